#pragma once
// Where the outside services are: the union's web service, the tablet web
// service and application, and the FTP account of the tablet web host.

#include <QDialog>

class QLineEdit;
class QSpinBox;

class frmServiciosWeb : public QDialog {
  Q_OBJECT
 public:
  explicit frmServiciosWeb(QWidget* padre = nullptr);

  QLineEdit *txtGremioServidor, *txtGremioEspacio, *txtTabletaServidor, *txtTabletaEspacio, *txtTabletaWeb,
      *txtFtpServidor, *txtFtpUsuario, *txtFtpClave, *txtFtpCarpeta;
  QSpinBox* txtFtpPuerto;
  void cmdAceptar_Click();
};
