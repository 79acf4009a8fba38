/*
 * Shows a small menu with two large buttons that open the photo browser or the video browser for
 * one animal. The animal's id travels as a dynamic property: the opener sets idFicha on the menu,
 * and each click copies it into ficha on the new window. The windows are created by name through
 * forms, so the menu needs no header of either browser.
 */
#include "media/frmMultimedia.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "media/Comun.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmMultimedia::frmMultimedia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMultimedia"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = ui::Etiqueta("imgLogo", {}, this);
  auto* cmdFotografias = ui::Boton("cmdFotografias", QStringLiteral("Fotografias"), this);
  auto* cmdVideos = ui::Boton("cmdVideos", QStringLiteral("Videos"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  for (auto* b : {cmdFotografias, cmdVideos}) b->setMinimumHeight(60);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cmdFotografias);
  botones->addWidget(cmdVideos);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo, 0, Qt::AlignHCenter);
  raiz->addStretch(1);
  raiz->addLayout(botones);
  raiz->addStretch(1);
  raiz->addWidget(cmdExit, 0, Qt::AlignRight);
  connect(cmdFotografias, &QPushButton::clicked, this, &frmMultimedia::cmdFotografias_Click);
  connect(cmdVideos, &QPushButton::clicked, this, &frmMultimedia::cmdVideos_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  ui::CentraFormulario(this);
}

namespace {
void abre(const char* ventana, const QString& opcion, const QVariant& ficha) {
  QWidget* w = forms::crea(QString::fromLatin1(ventana));
  // A null window means that nothing could be created under that name; opcion is then reported
  // instead of opening anything.
  if (!w) return forms::noDisponible(opcion);
  // ficha has to be set before the window is shown, because the video browser reads it during its
  // first show event.
  w->setProperty("ficha", ficha);
  forms::muestraModal(w);
}
}  // namespace

void frmMultimedia::cmdFotografias_Click() { abre("frmFotos", QStringLiteral("Fotografias"), property("idFicha")); }
void frmMultimedia::cmdVideos_Click() { abre("frmvideos", QStringLiteral("Videos"), property("idFicha")); }
