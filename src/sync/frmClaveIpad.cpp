/*
 * Shows the web account stored for the current herd and saves it when the user confirms. The
 * constructor fills the boxes, and the button and Enter in the password box share one handler,
 * which checks, stores and then accepts.
 */
#include "sync/frmClaveIpad.h"

#include <QLineEdit>
#include <QPushButton>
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
  const ui::CajasClave c = ui::DialogoClave(this, 50);
  txtNombre = c.txtNombre;
  txtClave = c.txtClave;
  connect(c.btnEntrar, &QPushButton::clicked, this, &frmClaveIpad::btnEntrar_Click);
  connect(txtClave, &QLineEdit::returnPressed, this, &frmClaveIpad::btnEntrar_Click);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  const sincro::ClaveIpad cuenta = sincro::LeeClaveIpad(g::idGanaderia);
  txtNombre->setText(cuenta.usuario);
  txtClave->setText(cuenta.clave);
}

void frmClaveIpad::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The flag is cleared at once, so it empties the password for one showing and a later one keeps
  // what was typed.
  if (property("sinClave").toBool()) {
    setProperty("sinClave", false);
    txtClave->clear();
    txtClave->setFocus();
  }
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
    // Saving comes before accept(): if it fails, the window stays open with the typed values, and
    // an accepted result means the account was stored.
    sincro::GuardaClaveIpad(g::idGanaderia, txtNombre->text(), txtClave->text());
  } catch (const std::exception& e) {
    core::MuestraError(QString::fromUtf8(e.what()));
    return;
  }
  accept();
}
