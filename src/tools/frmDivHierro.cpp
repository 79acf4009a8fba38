/*
 * Shows a dialog with a logo and one button that runs tools::ReparaNombresDivisaHierro; a
 * db::Error raised by it ends up in a message, and the dialog stays open afterwards.
 */
#include "tools/frmDivHierro.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "platform/Db.h"
#include "tools/Utilidades.h"
#include "ui/Constructores.h"

frmDivHierro::frmDivHierro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmDivHierro"));
  // The dialog frees itself on closing, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Form1"));
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* command1 = ui::Boton("Command1", QStringLiteral("Command1"), this);
  connect(command1, &QPushButton::clicked, this, &frmDivHierro::Command1_Click);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo);
  raiz->addWidget(command1);
}

void frmDivHierro::Command1_Click() {
  try {
    tools::ReparaNombresDivisaHierro();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}
