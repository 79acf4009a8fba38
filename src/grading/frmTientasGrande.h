#pragma once
// The simple tienta window of one animal: date, torero, two remarks and the
// animal's scores, for a new tienta or the browser's current one.

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
namespace db {
class ModeloTabla;
}

namespace ui {
class CajaFecha;
}

namespace grading {

class frmTientasGrande : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString opcion MEMBER opcion)
  Q_PROPERTY(qint32 ficha MEMBER ficha)
  Q_PROPERTY(QString codTorero MEMBER codTorero)
  Q_PROPERTY(bool Activo MEMBER Activo)

 public:
  explicit frmTientasGrande(QWidget* padre = nullptr);
  QString opcion;
  qint32 ficha = 0;
  QString codTorero;
  bool Activo = false;

  void Form_Load();
  void cmdSelecToro_Click();
  void cmdMuestraProvincia_Click();
  void cmdSelecExplota_Click();
  void cmdAceptar_Click();
  void txtAltaPuntuacionTienta_Click();
  void txtModifPuntuacionTienta_Click();
  void txtBajaPuntuacionTienta_Click();
  Q_INVOKABLE void LimpiaCamposAnimal() {}

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool guardaNueva();
  void cargaNotas();
  void abreEditor(const QString& modo, qint64 nota);

  QComboBox* cmbSexo_;
  QLineEdit *txtNumExplotacion_, *txtNumero_, *txtSigla_, *txtGuarismo_, *txtNombre_, *txtDestino_, *txtTorero_;
  ui::CajaFecha* dtTienta_;  // empty for a tienta stored with no date
  QPlainTextEdit *txtObserAnimal_, *txtObservTorero_;
  QTableView* grid_;
  db::ModeloTabla* modelo_;
};

}  // namespace grading
