/*
 * Declares the dialog that loads a book entry when first shown and saves it on accept. The
 * Q_PROPERTY names are bound to the public members, so an opener holding a plain QWidget can still
 * set them by name.
 */
#pragma once
// The correction of one entry of a farm's book, keeping its mirror in step.

#include <QDialog>

#include "register/CamposMovimiento.h"
#include "register/EntradasRegistro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace ui {
class CajaFecha;
}

namespace db {
class ModeloTabla;
}

class frmEditarRegistro : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen)
  Q_PROPERTY(qint64 idRegistro MEMBER idRegistro)
  Q_PROPERTY(qint32 idExplotaciones MEMBER idExplotaciones)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmEditarRegistro(QWidget* padre = nullptr);

  QString origen;
  qint64 idRegistro = 0;
  qint32 idExplotaciones = 0;
  // Origin farm of the entry: loaded from apunte_.origen and written back on accept.
  QString nombreExplotacion, municipioExplotacion, idProvincia;

 public slots:
  void cmdAceptar_Click();
  void btnProcedencia_Click();
  void cmdExplotacion_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void CargaApunte();

  bool cargado_ = false;
  // Set by a click on the breed grid; tells the user's choice from a row placed by code.
  bool razaElegida_ = false;
  // The entry as loaded; while its idRegistro is 0, cmdAceptar_Click does nothing.
  registro::ApunteEditado apunte_;
  ui::CajaFecha* dtaFecha_;  // empty for an entry stored with no date
  QLineEdit *txtNumeroIdentificativo_, *txtNombreEjemplar_, *txtProceDest_, *txtExplotacion_, *txtDocumSanitario_;
  QComboBox* cbCausa_;
  QLabel* Label10_;
  registro::CamposFinales finales_{};
  QTableView* gridRazas_;
  db::ModeloTabla* razas_;
};
