#pragma once
// The filter panel of the bulk-assignment windows: one criterion at a time
// (characteristic, current destino, guarismo range, number range) narrowed
// by state and sex, and the window frame around it with "Aceptar" and
// "Salir".

#include <QDialog>
#include <QWidget>
#include <functional>

#include "tools/AsignacionMasiva.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class QVBoxLayout;

namespace db {
class ModeloTabla;
}
namespace ui {
class Avance;
}

namespace tools {

class RejillasCaracteristicas;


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
    // What "Por Caracteristica" chooses from: the catalogue's rows used by
    // characteristics, the characteristics the herd's animals have (with
    // their three keys), or the three linked grids of the Datos flags.
    enum class Lista { Filas, DeLaGanaderia, Rejillas };
    Lista lista = Lista::Filas;
    bool criterioNombre = false;  // "Por Nombre" with its box
    // The guarismo range applies to every criterion: "Por Guarismo" only
    // makes the boxes checked, and stays ticked beside the characteristic,
    // destino and number criteria.
    bool guarismoComun = false;
  };
  explicit PanelFiltro(Variante variante, QWidget* padre = nullptr);

  // Reads the characteristics and destinos grids again.
  void carga();
  // The first ticked criterion (characteristic, destino, guarismo, numbers;
  // with the common guarismo: characteristic, destino, numbers, name).
  asignacion::Criterio criterio() const;
  // Tests the boxes of the ticked ranges; a failure shows its message and
  // puts the focus on the box at fault.
  bool compruebaRangos();
  // The guarismo range every selection of the candidate windows needs: both
  // boxes filled (else the focus goes to the start box when `foco`) and
  // digits only.
  bool compruebaGuarismoTexto(bool foco, bool soloDigitos = true);
  // Enables a criterion only while its list has rows.
  void habilitaSegunListas();
  bool hayCaracteristicas() const;
  bool hayDestinos() const;
  // The filter of the ticked criterion; `clave` is 0 for a grid row with no
  // key (a sub-section row).
  asignacion::Filtro filtro() const;
  // The same with the guarismo range boxes applied whatever the criterion,
  // every animal taken when none is ticked, and a characteristic looked for
  // among the herd's animals: what the candidate windows select by.
  asignacion::Filtro filtroConGuarismo() const;
  // The current row of the herd's characteristics list; keys -1 and empty
  // texts when it has none.
  asignacion::FilaCaracteristica filaCaracteristica() const;
  // Back to the opening state: criteria unticked, boxes empty, both option
  // groups on their first choice, the lists read again.
  void reinicia();

  // The two guarismo boxes as typed, start first.
  QLineEdit* txtGuarismoIni() const { return txtGuarismoIni_; }
  QLineEdit* txtGuarismofin() const { return txtGuarismofin_; }
  QTableView* gridCaracteristicas() const { return gridCaracteristicas_; }
  QTableView* gridDestinos() const { return gridDestinos_; }
  RejillasCaracteristicas* rejillas() const { return rejillas_; }

 private:
  void exclusivo(QCheckBox* marcado);
  void conGuarismo(asignacion::Filtro& f) const;
  Variante variante_;
  db::ModeloTabla* caracteristicas_;
  db::ModeloTabla* destinos_;
  QTableView* gridCaracteristicas_;
  QTableView* gridDestinos_;
  RejillasCaracteristicas* rejillas_ = nullptr;
  QCheckBox *ckCaracteristica_, *ckDestino_, *ckGuarismo_, *ckNumeros_, *chkNombre_ = nullptr;
  QLineEdit *txtGuarismoIni_, *txtGuarismofin_, *txtNumeroIni_, *txtNumeroFin_, *txtNombre_ = nullptr;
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
  // Places the window's own controls; call once from the constructor. With
  // `ocupa` they take the room the panel leaves beside "Aceptar".
  void ponPropios(QWidget* propios, bool ocupa = false);
  // Runs `trabajo` on a worker thread (with its own database connection)
  // behind a progress dialog with "Cancelar"; a database failure is shown.
  // True when the work ended, false when it failed or was cancelled (and so
  // wrote nothing).
  bool EnSegundoPlano(const std::function<void(ui::Avance&)>& trabajo);
  // Clears the picks (`selgen`) other windows left, on every herd, showing
  // a failure.
  static void OlvidaElegidos();
  // The writes of `valores`, run that way.
  bool Guarda(const QVector<qint64>& fichas, const asignacion::Valores& valores);
  PanelFiltro* panel_;

 private:
  QVBoxLayout* raiz_;
  QHBoxLayout* fila_;
  QVBoxLayout* pie_;
};

}  // namespace tools
