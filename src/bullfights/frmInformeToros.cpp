/*
 * Shows a two-button menu in front of the bullfight reports. Both choices open their window by
 * name through forms::abreModal, so this code does not depend on those classes. Form_Load applies
 * the half-screen load sequence.
 */
#include "bullfights/frmInformeToros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Formularios.h"
#include "ui/Apariencia.h"

frmInformeToros::frmInformeToros(QWidget* padre) : VentanaMovimiento("frmInformeToros", padre) {
  auto* cmdToreros = boton("cmdToreros", QStringLiteral("Toreros"));
  auto* cmdPlaza = boton("cmdPlaza", QStringLiteral("Plaza"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  for (QPushButton* b : {cmdToreros, cmdPlaza}) b->setMinimumSize(180, 40);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(etiqueta(QString(), "imgLogo"));
  arriba->addStretch();
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);
  // Building the layout on this installs it in the window, and Qt then makes the window the parent
  // of the widgets placed in it, so they are destroyed with it.
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addStretch();
  v->addWidget(cmdToreros, 0, Qt::AlignHCenter);
  v->addWidget(cmdPlaza, 0, Qt::AlignHCenter);
  v->addStretch();
  connect(cmdToreros, &QPushButton::clicked, this, [] {
    forms::abreModal(QStringLiteral("frmTorerosEspectaculos"), QStringLiteral("Informe por toreros"));
  });
  connect(cmdPlaza, &QPushButton::clicked, this, [] {
    forms::abreModal(QStringLiteral("frmPlazasEspectaculos"), QStringLiteral("Informe por plazas"));
  });
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmInformeToros::Form_Load() { ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla); }
