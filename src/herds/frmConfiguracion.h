#pragma once
// The program's settings: the repair of duplicated characteristics, the
// automatic backup of the database file, the mail server and the outside
// registry read for the pre-registration report.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class frmConfiguracion : public QDialog {
  Q_OBJECT
 public:
  explicit frmConfiguracion(QWidget* padre = nullptr);

  // Loads the stored settings into the controls.
  void CargarValoresConfiguracion();

 public slots:
  void chkCopiaSeguridadAuto_Click();
  void cmdExplorarRuta_Click();
  void cmdRutaDefecto_Click();
  void cmdAceptar_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QCheckBox *chkReparaCaracteristicas_, *chkCopiaSeguridadAuto_;
  QComboBox* cmbDestinoCopia_;
  QLineEdit* txtRutaCopiaSeguridad_;
  QPushButton *cmdExplorarRuta_, *cmdRutaDefecto_;
  QLineEdit *txtServidorCorreo_, *txtUsuarioCorreo_, *txtClaveCorreo_, *txtNombreRemitente_,
      *txtDireccionRemitente_;
  QSpinBox* txtPuertoCorreo_;
  QComboBox* cmbSeguridadCorreo_;
  QLineEdit *txtControladorRegistro_, *txtOrigenRegistro_, *txtServidorRegistro_, *txtBaseRegistro_,
      *txtUsuarioRegistro_, *txtClaveRegistro_;
};
