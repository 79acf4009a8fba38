/*
 * Runs the handheld export from its constructor, once the full-screen window with the logo has
 * been prepared.
 */
#include "sync/frmConverPalm.h"

#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/Mensajes.h"
#include "sync/Palm.h"
#include "ui/Apariencia.h"

frmConverPalm::frmConverPalm(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConverPalm"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(imgLogo, 1, Qt::AlignCenter);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // An exception leaving a constructor would undo the window. Catching it here reports the failure
  // and still leaves a usable window behind.
  try {
    sincro::ExportaPalm();
  } catch (const std::exception& e) {
    core::MuestraError(QStringLiteral("No se ha podido escribir el archivo del terminal portátil: ") +
                       QString::fromUtf8(e.what()));
  }
}
