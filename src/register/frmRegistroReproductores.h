/*
 * Declares a dialog that is driven through its public members. They are also Qt properties, so an
 * opener can set them by name without knowing the class, and it has to do so before the first
 * showing, which reads them.
 */
#pragma once
// The pair of entries of an animal passing between a farm's reproducers and
// non-reproducers (or to another farm).

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace db {
class ModeloTabla;
}

class frmRegistroReproductores : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
  Q_PROPERTY(bool reproductor MEMBER reproductor)
  Q_PROPERTY(qint32 VL_A_Explotaciones MEMBER VL_A_Explotaciones)
  Q_PROPERTY(QString sCodigoExplotacion MEMBER sCodigoExplotacion)
  Q_PROPERTY(qint32 VG_A_Explotaciones MEMBER VG_A_Explotaciones)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmRegistroReproductores(QWidget* padre = nullptr);

  qint32 idFicha = -1;
  bool reproductor = false;
  // Key of the farm the animal leaves; it is saved as the origin and also gives the first value of
  // the destination.
  qint32 VL_A_Explotaciones = 0;
  QString sCodigoExplotacion;
  // Key of the destination farm, overwritten with VL_A_Explotaciones at the first showing.
  qint32 VG_A_Explotaciones = 0;
  QString nombreExplotacion, municipioExplotacion, idProvincia;

 public slots:
  void btnGrabar_Click();
  void cmdSelecExplotacion_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
  // Stays empty until a selection changes the farm or the code; typing in the box alone does not
  // fill it.
  QString numeroElegido_;
  QLineEdit *txtProcedencia_, *txtDocumento_;
  QDateEdit* dtFMovimiento_;
  QCheckBox* ckDeclarado_;
  db::ModeloTabla* razas_;
};
