#pragma once
// The filter panel of the bulk-assignment windows: one criterion at a time
// (characteristic, current destino, guarismo range, number range) narrowed
// by state and sex, and the window frame around it with "Aceptar" and
// "Salir".

#include <QDialog>
#include <QWidget>

#include "tools/AsignacionMasiva.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class QVBoxLayout;

namespace db {
class ModeloTabla;
}

namespace tools {

class PanelFiltro : public QWidget {
  Q_OBJECT
 public:
  struct Variante {
    // Every sub-section listed, also those no characteristic uses.
    bool todosLosSubapartados = false;
    QString mensajeNumero = QStringLiteral("El número debe de ser un número.");
    // "Por Guarismo" offered as a criterion (else the range boxes only).
    bool criterioGuarismo = true;
    bool empiezaEnVivos = false;  // the state group starts on "Vivos"
  };
  explicit PanelFiltro(Variante variante, QWidget* padre = nullptr);

  // Reads the characteristics and destinos grids again.
  void carga();
  // The first ticked criterion (characteristic, destino, guarismo, numbers).
  asignacion::Criterio criterio() const;
  // Tests the boxes of the ticked ranges; a failure shows its message and
  // puts the focus on the box at fault.
  bool compruebaRangos();
  // The guarismo range every selection of the candidate windows needs: both
  // boxes filled (else the focus goes to the start box when `foco`) and
  // digits only.
  bool compruebaGuarismoTexto(bool foco);
  // Enables a criterion only while its list has rows.
  void habilitaSegunListas();
  bool hayCaracteristicas() const;
  bool hayDestinos() const;
  // The filter of the ticked criterion; `clave` is 0 for a grid row with no
  // key (a sub-section row).
  asignacion::Filtro filtro() const;

  // The two guarismo boxes as typed, start first.
  QLineEdit* txtGuarismoIni() const { return txtGuarismoIni_; }
  QLineEdit* txtGuarismofin() const { return txtGuarismofin_; }
  QTableView* gridCaracteristicas() const { return gridCaracteristicas_; }
  QTableView* gridDestinos() const { return gridDestinos_; }

 private:
  void exclusivo(QCheckBox* marcado);
  Variante variante_;
  db::ModeloTabla* caracteristicas_;
  db::ModeloTabla* destinos_;
  QTableView* gridCaracteristicas_;
  QTableView* gridDestinos_;
  QCheckBox *ckCaracteristica_, *ckDestino_, *ckGuarismo_, *ckNumeros_;
  QLineEdit *txtGuarismoIni_, *txtGuarismofin_, *txtNumeroIni_, *txtNumeroFin_;
  QRadioButton *opVivos_, *opMuertos_, *opTodos_, *opMachos_, *opHembras_, *opAmbos_;
};

// A bulk-assignment window: the panel, the window's own value chooser at the
// bottom left, "Aceptar" at the bottom right and "Salir" at the top.
class VentanaAsignacion : public QDialog {
  Q_OBJECT
 public:
  VentanaAsignacion(const char* nombre, const QString& titulo, PanelFiltro::Variante variante, QWidget* padre);
  PanelFiltro* panel() const { return panel_; }

 public slots:
  virtual void cmdAceptar_Click() = 0;

 protected:
  // Places the window's own controls; call once from the constructor.
  void ponPropios(QWidget* propios);
  // Runs the writes, reporting a failure; true when they were saved.
  static bool Guarda(const QVector<qint64>& fichas, const asignacion::Valores& valores);
  PanelFiltro* panel_;

 private:
  QVBoxLayout* pie_;
};

}  // namespace tools
