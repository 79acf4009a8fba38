#include "sync/frmClaveIpad.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "sync/ClavesIpad.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmClaveIpad::frmClaveIpad(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmClaveIpad"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  txtNombre = ui::Caja("txtNombre", 50);
  txtClave = ui::Caja("txtClave", 50);
  txtClave->setEchoMode(QLineEdit::Password);
  auto etiqueta = [](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  auto* campos = new QFormLayout;
  campos->addRow(etiqueta("lblNombre", QStringLiteral("Nombre de Usuario:")), txtNombre);
  campos->addRow(etiqueta("lblClave", QStringLiteral("Clave de entrada:")), txtClave);
  auto* btnEntrar = ui::Boton("btnEntrar", QStringLiteral("Entrar"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  auto* btnCerrar = ui::Boton("btnCerrar", QStringLiteral("Cerrar"));
  btnEntrar->setAutoDefault(false);
  btnSalir->setAutoDefault(false);
  btnCerrar->setAutoDefault(false);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnEntrar);
  botones->addWidget(btnSalir);
  botones->addWidget(btnCerrar);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(imgLogo, 0, Qt::AlignHCenter);
  cuerpo->addStretch(1);
  cuerpo->addLayout(campos);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);
  connect(btnEntrar, &QPushButton::clicked, this, &frmClaveIpad::btnEntrar_Click);
  connect(txtClave, &QLineEdit::returnPressed, this, &frmClaveIpad::btnEntrar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnCerrar, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  const sincro::ClaveIpad c = sincro::LeeClaveIpad(g::idGanaderia);
  txtNombre->setText(c.usuario);
  txtClave->setText(c.clave);
}

void frmClaveIpad::btnEntrar_Click() {
  if (txtNombre->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe indicar el nombre de usuario de entrada a la web del IPAD"));
    txtNombre->setFocus();
    return;
  }
  if (txtClave->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("Debe indicar la clave de entrada a la web del IPAD"));
    txtClave->setFocus();
    return;
  }
  try {
    sincro::GuardaClaveIpad(g::idGanaderia, txtNombre->text(), txtClave->text());
  } catch (const std::exception& e) {
    core::MuestraError(QString::fromUtf8(e.what()));
    return;
  }
  accept();
}
