#pragma once
// The report generator: the user picks the animals' fields and up to three
// conditions in four steps and previews the report they describe. The
// fields come from a catalogue in code, keyed by the T_INFORMES rows; the
// query is built from the catalogue's expressions, fixed operators and
// bound values only. Also the two reports built at run time: the scores of
// CONSULTAAHORA and the tienta scores of every animal.

#include <QDialog>
#include <QString>
#include <optional>

#include "platform/Db.h"
#include "platform/InformeUsuario.h"
#include "ui/VisorInforme.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

// The generator's fields, keyed by A_INFORMES.
const informe::Catalogo& CatalogoGenerador();

// The operators offered, in their order.
QStringList OperadoresGenerador();

// One condition as the user typed it.
struct CriterioGenerador {
  QString campo;     // the field's key ("" no condition)
  QString nombre;    // the field's caption, for messages
  QString operador;  // one of OperadoresGenerador(), "" none
  QString valor;     // as typed; "entre": "a y b"
};

// The description of the report of the chosen fields (keys, in order) and
// conditions, or the reason it cannot be built (a Spanish message naming
// the field).
struct Generado {
  informe::DescripcionInforme descripcion;
  QString error;
};
Generado DescripcionGenerador(const QStringList& campos, const QVector<CriterioGenerador>& criterios);

// The report of a valid description (every animal but the reserved one).
informe::Documento DocumentoGenerador(db::Database& bd, const informe::DescripcionInforme& d);

// The scores of CONSULTAAHORA by apartado (d1 descending within each).
informe::Documento DocumentoConsultaAhora(db::Database& bd);
// One line per tienta score of every animal, grouped by the animal's code.
db::Snapshot FilasGenerador(db::Database& bd);
informe::Documento DocumentoTientasGenerador(db::Database& bd);

}  // namespace reports

class frmGeneradorInforme : public QDialog {
  Q_OBJECT
 public:
  explicit frmGeneradorInforme(QWidget* padre = nullptr);

  void pasaTabla();
  void eliminaTabla();
  void pasaCampo();
  void eliminaCampo();
  void pasaCampoCondicion();
  void eliminaCondicion();
  void cmdPasarACriterios_Click();
  void cmdPreview_Click();

  // The chosen fields' keys and the typed conditions.
  QStringList camposElegidos() const;
  QVector<reports::CriterioGenerador> criterios() const;
  int espacioDisponible() const { return espacio_; }

  QListWidget *lstTablasOrigen, *lstTablasDestino, *lstCamposOrigen, *lstCamposDestino, *lstCamposCondicionOrigen,
      *lstcamposCondicionDestino;
  QLineEdit *txtCriterio[3], *txtCondicion[3], *txtEspacioDisponible;
  QComboBox* cmbCriterio[3];
  QPushButton *cmdPasarTablas, *cmdEliminaTablaDestino, *cmdPasarCampos, *cmdEliminaCampos, *cmdPasarCamposCondicion,
      *cmdEliminaCondiciones, *cmdPasarACriterios, *cmdPreview;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void muestraEspacio();
  int tamano(const QVariant& clave);
  short espacio_ = 200;
};

// The generator's preview: the report of the choices, or nothing.
class frmInformeFicha : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeFicha(QWidget* padre = nullptr);
  // Builds the report on a worker thread; false when cancelled or refused.
  bool prepara(const informe::DescripcionInforme& d);
};

class frmInformeGenerador : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeGenerador(QWidget* padre = nullptr);
  void cmdEjecutar_Click();
};

class frmGenerador : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmGenerador(QWidget* padre = nullptr);
  void cmdVistaPrevia_Click();
};
