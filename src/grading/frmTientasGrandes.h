#pragma once
// The tienta entry window: frmTientasGrandes2 adds a tienta ("Alta") or
// changes one chosen in the browser; frmTientasGrandes3 changes the tienta of
// the animal its caller names. Animal lookup, parents, scores, grades,
// characteristics and photo.

#include <QDate>
#include <QDialog>
#include <QPixmap>

#include "grading/Tientas.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
namespace db {
class ModeloTabla;
}
namespace ui {
class CajaFecha;
class ListaEleccion;
}

namespace grading {

class frmTientasGrandes : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString opcion MEMBER opcion)
  Q_PROPERTY(QString codTorero MEMBER codTorero)
  Q_PROPERTY(qint64 codDestino MEMBER codDestino)
  Q_PROPERTY(qint32 ficha MEMBER ficha)
  Q_PROPERTY(QString sexo MEMBER sexo)
  Q_PROPERTY(bool cancelar MEMBER cancelar)

 public:
  // edicion: frmTientasGrandes3.
  explicit frmTientasGrandes(bool edicion, QWidget* padre = nullptr);
  QString opcion;
  QString codTorero;
  qint64 codDestino = 0;
  qint32 ficha = -1;
  QString sexo;
  bool cancelar = false;

  void Form_Load();
  Q_INVOKABLE void ActualizaCamposToro();
  Q_INVOKABLE void MuestraFoto();
  Q_INVOKABLE void LimpiaCamposAnimal();
  void txtNumero_LostFocus();
  void cmdSelecToro_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdDestino_Click();
  void cmdMuestraProvincia_Click();
  void cmdSelecExplota_Click();
  void cmdCalificaciones_Click();
  void cmdCaracteristicas_Click();
  void cmdPanatalla_Click();
  void cmdEliminaPuntua_Click();
  void cmdAyuda_Click();
  void gridPuntuaciones_Click();
  void List1_Click();
  Q_INVOKABLE void CargaTiposPuntuacion();
  bool fotoCargada() const { return bFotoCargada_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void cargaModificar();
  void llenaValores();
  void abreAnimal(const QString& opcionTexto, const char* ventana, const char* mensajeSinAnimal,
                  const QString& catalogo, const char* mensajeSinCatalogo);
  QString nombreLista() const;
  // A new tienta keeps each animal's scores and grades as they were before
  // it first wrote for it, for a cancel to put back.
  void guardaPrevias();

  bool edicion_;
  bool numeroBuscado_ = false;
  bool bFotoCargada_ = false;
  bool cargando_ = false;
  qint64 idPadre_ = 0, idMadre_ = 0;
  QComboBox* cmbSexo_;
  QLineEdit *txtNumero_, *txtGuarismo_, *txtNombre_, *txtDestino_, *txtNumExplotacion_, *txtLugarTienta_, *txtTorero_;
  ui::CajaFecha* dtTienta_;  // empty for a tienta stored with no date
  QPlainTextEdit *txtObserAnimal_, *txtObservTorero_;
  QLabel *lblSiglaP_, *lblNombreP_, *lblNotasP_, *lblSiglaM_, *lblNombreM_, *lblNotasM_;
  QLabel *imagen_, *lblFoto_;
  QString rutaFoto_;  // the photo shown, "" when none
  QTableView* grid_;
  db::ModeloTabla* modelo_;
  ui::ListaEleccion* list1_;
  QPushButton* cmdSelecToro_;
  QHash<qint32, tientas::NotasPrevias> previas_;
};

class frmTientasGrandes2 : public frmTientasGrandes {
  Q_OBJECT
 public:
  explicit frmTientasGrandes2(QWidget* padre = nullptr) : frmTientasGrandes(false, padre) {}
};

class frmTientasGrandes3 : public frmTientasGrandes {
  Q_OBJECT
 public:
  explicit frmTientasGrandes3(QWidget* padre = nullptr) : frmTientasGrandes(true, padre) {}
};

}  // namespace grading
