#pragma once
// The mobile app's web service: the account, the equipo registration and
// the upload of the data file.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmAPP : public QDialog {
  Q_OBJECT
 public:
  explicit frmAPP(QWidget* padre = nullptr);

  QLabel *lblUsuario, *lblPassword, *lblNombreEquipo, *lblReultadoGuardarLogin, *lblResultadoGuardarNombre;
  QLineEdit *txtUsuario, *txtPassword, *txtNombreEquipo;
  QPushButton *wkGuardarLogin, *wkGuardarNombre, *wkSalir, *wkActualizarAPP;
  QCheckBox *chkActualizaBD, *chkEliminarTemporal, *chkEncriptarPassword;
  QListWidget* lstTareas;

  void AplicaEstadoConfiguracion();
  void wkGuardarLogin_Click();
  void wkGuardarNombre_Click();
  void wkActualizarAPP_Click();

 private:
  void anota(const QString& linea);
  QString wsURL, ws_CreaEquipo, ws_SubeBD;
};
