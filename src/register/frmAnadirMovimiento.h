/*
 * The dialog takes its farm, and optionally an animal, through properties that can be set by name,
 * and the pickers it opens write their choices back to it. The protected overrides exist to time
 * the crotal search correctly around key, focus and closing events.
 */
#pragma once
// A movement of one animal typed by hand into the book of one farm, with its
// mirror on the farm at the other end.

#include <QDialog>

#include "register/CamposMovimiento.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class frmAnadirMovimiento : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen)
  Q_PROPERTY(qint32 idExplotacion MEMBER idExplotacion)
  Q_PROPERTY(qint32 idFicha MEMBER idFicha)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmAnadirMovimiento(QWidget* padre = nullptr);

  QString origen;
  qint32 idExplotacion = -1;
  // -1 means that no animal is chosen; the constructor and each edit of the crotal return it to
  // that value.
  qint32 idFicha = -1;
  QString nombreExplotacion, municipioExplotacion, idProvincia;

 public slots:
  void cmdAceptar_Click();
  void cmdSelecEjemplar_Click();
  void frmSelecProcedencia_Click();
  void BuscaEjemplarPorCrotal();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void abreSelector(bool opcion, const QString& crotal);

  bool busquedaCrotalHecha_ = false;
  bool cerrando_ = false;
  // The number left by the last choice in the origin picker; typing in the box does not change it.
  QString numeroElegido_;
  QLineEdit *txtCrotal_, *txtNumIdentificacion_, *txtProceDest_, *txtExplotacion_, *txtDocumSanitario_;
  QDateEdit* dtaFecha_;
  QComboBox* cbCausa_;
  QLabel* Label10_;
  registro::CamposFinales finales_{};
};
