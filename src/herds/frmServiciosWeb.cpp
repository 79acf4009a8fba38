/*
 * Edits the settings of the outside services in one dialog. The constructor builds the fields
 * first and then fills them with what servicios::lee returns for the open database. Accepting
 * gathers the fields into a new servicios::Ajustes, has servicios::comprueba judge it and hands it
 * to servicios::guarda. The dialog closes as accepted only after a save that did not throw, while
 * Cancelar rejects and writes nothing.
 */
#include "herds/frmServiciosWeb.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Servicios.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

namespace ctl = ui::ctl;

frmServiciosWeb::frmServiciosWeb(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmServiciosWeb"));
  // Qt deletes the dialog once it closes, so it must be created with new, and a caller must not
  // read its fields after that.
  setAttribute(Qt::WA_DeleteOnClose);
  txtGremioServidor = ctl::caja("txtGremioServidor", 253);
  txtGremioEspacio = ctl::caja("txtGremioEspacio", 250);
  txtTabletaServidor = ctl::caja("txtTabletaServidor", 253);
  txtTabletaEspacio = ctl::caja("txtTabletaEspacio", 250);
  txtTabletaWeb = ctl::caja("txtTabletaWeb", 250);
  txtFtpServidor = ctl::caja("txtFtpServidor", 253);
  txtFtpPuerto = new QSpinBox;
  txtFtpPuerto->setObjectName(QStringLiteral("txtFtpPuerto"));
  // The spin box clamps whatever setValue receives, so a stored port outside 1 to 65535 shows up
  // as the nearest bound.
  txtFtpPuerto->setRange(1, 65535);
  txtFtpUsuario = ctl::caja("txtFtpUsuario", 100);
  txtFtpClave = ctl::caja("txtFtpClave", 100);
  txtFtpClave->setEchoMode(QLineEdit::Password);
  txtFtpCarpeta = ctl::caja("txtFtpCarpeta", 200);

  // Giving the group box to the form layout installs it as the box's layout, and addRow then makes
  // the box the parent of each field.
  auto grupo = [](const QString& titulo, const QList<QPair<QString, QWidget*>>& filas) {
    auto* g = new QGroupBox(titulo);
    auto* f = new QFormLayout(g);
    for (const auto& [rotulo, w] : filas) f->addRow(rotulo, w);
    return g;
  };
  auto* ftpServidor = new QHBoxLayout;
  ftpServidor->addWidget(txtFtpServidor, 1);
  ftpServidor->addWidget(new QLabel(QStringLiteral("Puerto:")));
  ftpServidor->addWidget(txtFtpPuerto);
  auto* ftp = grupo(QStringLiteral("Fotos de la web del IPAD (FTP cifrado)"),
                    {{QStringLiteral("Usuario:"), txtFtpUsuario},
                     {QStringLiteral("Contraseña:"), txtFtpClave},
                     {QStringLiteral("Carpeta base:"), txtFtpCarpeta}});
  // The server row holds two fields side by side and so is a layout, which grupo cannot take in
  // its list of widgets. It goes in afterwards at row 0, pushing Usuario to row 1. The cast holds
  // because grupo installs a QFormLayout.
  static_cast<QFormLayout*>(ftp->layout())->insertRow(0, QStringLiteral("Servidor:"), ftpServidor);

  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ctl::boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grupo(
      QStringLiteral("Servicio web del libro genealógico"),
      {{QStringLiteral("Servidor:"), txtGremioServidor}, {QStringLiteral("Espacio de nombres:"), txtGremioEspacio}}));
  raiz->addWidget(
      grupo(QStringLiteral("Servicio web del IPAD"), {{QStringLiteral("Servidor:"), txtTabletaServidor},
                                                      {QStringLiteral("Espacio de nombres:"), txtTabletaEspacio},
                                                      {QStringLiteral("Dirección de la web:"), txtTabletaWeb}}));
  raiz->addWidget(ftp);
  raiz->addStretch();
  raiz->addLayout(ctl::fila({}, {cmdAceptar, cmdCancelar}));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosWeb::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

  const servicios::Ajustes a = servicios::lee(core::bd());
  txtGremioServidor->setText(a.gremioHost);
  txtGremioEspacio->setText(a.gremioEspacio);
  txtTabletaServidor->setText(a.tabletaHost);
  txtTabletaEspacio->setText(a.tabletaEspacio);
  txtTabletaWeb->setText(a.tabletaWeb);
  txtFtpServidor->setText(a.ftpServidor);
  txtFtpPuerto->setValue(a.ftpPuerto);
  txtFtpUsuario->setText(a.ftpUsuario);
  txtFtpClave->setText(a.ftpClave);
  txtFtpCarpeta->setText(a.ftpCarpeta);
  setMinimumWidth(560);
  ui::SecuenciaCarga(this, ui::Tamano::Diseno);
  setWindowTitle(QStringLiteral("Servicios web"));
}

void frmServiciosWeb::cmdAceptar_Click() {
  // Starts from a default Ajustes, not from the one read at opening, so a new setting needs a line
  // here as well as in the constructor.
  servicios::Ajustes a;
  a.gremioHost = txtGremioServidor->text().trimmed();
  a.gremioEspacio = txtGremioEspacio->text().trimmed();
  a.tabletaHost = txtTabletaServidor->text().trimmed();
  a.tabletaEspacio = txtTabletaEspacio->text().trimmed();
  a.tabletaWeb = txtTabletaWeb->text().trimmed();
  a.ftpServidor = txtFtpServidor->text().trimmed();
  a.ftpPuerto = txtFtpPuerto->value();
  // User and password are kept exactly as typed, since a blank can belong to them; the other texts
  // lose their outer blanks.
  a.ftpUsuario = txtFtpUsuario->text();
  a.ftpClave = txtFtpClave->text();
  a.ftpCarpeta = txtFtpCarpeta->text().trimmed();
  // An empty text means the settings passed. Otherwise the dialog stays open with everything typed
  // still in place.
  if (const QString error = servicios::comprueba(a); !error.isEmpty()) {
    core::MuestraInformacion(error);
    return;
  }
  // A failed save is told here and leaves the dialog open for another try; the exception must not
  // escape into Qt's event handling.
  try {
    servicios::guarda(core::bd(), a);
  } catch (const std::exception& e) {
    core::MuestraError(QStringLiteral("No se pudo guardar la configuración: %1").arg(QString::fromUtf8(e.what())));
    return;
  }
  accept();
}
