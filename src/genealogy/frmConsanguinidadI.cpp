/*
 * Shows the inbreeding coefficient of the animal in idFicha, calculated at the first show, and
 * hands that id to the animal card on closing. The caller has to set idFicha before showing the
 * window.
 */
#include "genealogy/frmConsanguinidadI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Consanguinidad.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmConsanguinidadI::frmConsanguinidadI(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConsanguinidadI"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* frmNiveles = new QFrame;
  frmNiveles->setObjectName(QStringLiteral("frmNiveles"));
  frmNiveles->setFrameShape(QFrame::StyledPanel);
  auto* LblConsanguinidad = new QLabel(QStringLiteral("Consanguinidad:"));
  LblConsanguinidad->setObjectName(QStringLiteral("LblConsanguinidad"));
  txtConsanguinidad_ = new QLabel;
  txtConsanguinidad_->setObjectName(QStringLiteral("txtConsanguinidad"));
  QFont f = txtConsanguinidad_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.5);
  txtConsanguinidad_->setFont(f);
  auto* niveles = new QHBoxLayout(frmNiveles);
  niveles->addWidget(LblConsanguinidad);
  niveles->addWidget(txtConsanguinidad_, 1);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  botones->addWidget(cmdSalir);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addStretch(1);
  cuerpo->addWidget(frmNiveles);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

// Runs before the base handler, and only if Calcula() has not been called already; hiding and
// showing the window again keeps the first result.
void frmConsanguinidadI::showEvent(QShowEvent* e) {
  if (!calculado_) Calcula();
  QDialog::showEvent(e);
}

void frmConsanguinidadI::Calcula() {
  // Marked before the work starts, so a show event arriving during the calculation does not start
  // it again. A direct call to Calcula() does recalculate.
  calculado_ = true;
  genealogy::CalculaConsanguinidad(idFicha);
  txtConsanguinidad_->setText(genealogy::textoConsanguinidad);
}

// Salir, Esc and the title bar button all arrive here through reject(). The card is found by name
// and written through a property, so its class is not needed here; if it is not open, nothing is
// written.
void frmConsanguinidadI::done(int r) {
  // The card looks this animal up at its next reload.
  if (QWidget* card = forms::busca(QStringLiteral("frmFichas"))) card->setProperty("idFicha", idFicha);
  QDialog::done(r);
}
