/*
 * Lays a panel over a window while a coefficient is computed, and carries the computation's
 * progress and its cancelling. abre() locks the window's controls and resets the bars; the
 * computation then calls fase() at the start of each phase, avance() within it and cancelado() to
 * learn whether to stop. The button and cancelado() meet in the global flag g::bCancelarCalculo.
 * cierra() unlocks the window and hides the panel.
 */
#include "ui/PanelConsanguinidad.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "ui/Constructores.h"
#include "ui/Controles.h"

namespace genealogy {

namespace {

// Controls skipped by name, both when locking and when unlocking: their enabled state is left to
// other code.
const QStringList kExentos = {"frCancelar",  "lblCancelar", "frConsanguinidad",       "lblNombreC", "lblEjemplarC",
                              "frProgreso",  "lblCargando", "PgbGeneral",             "lblParcial", "PgbParcial",
                              "cmdSalirConsanguinidad",     "cmdMenuSolo",            "cmdMenuTodo", "cmdMenuSalir"};

QLabel* Rotulo(const char* nombre, const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromUtf8(nombre));
  return l;
}

QProgressBar* Barra(const char* nombre, QWidget* padre) {
  auto* b = new QProgressBar(padre);
  b->setObjectName(QString::fromUtf8(nombre));
  // The finer steps let the bar move smoothly; avance() scales its counts to this same 100000.
  b->setRange(0, 100000);
  b->setTextVisible(false);
  return b;
}

}  // namespace

void MuestraPanelConsanguinidad(QWidget* ventana, bool mostrar) {
  for (QWidget* c : ui::Controles(ventana)) {
    if (kExentos.contains(c->objectName())) continue;
    // A container of the panel would lock it with itself.
    if (mostrar && c->findChild<QWidget*>(QStringLiteral("frConsanguinidad"))) continue;
    c->setEnabled(!mostrar);
  }
  ventana->update();
}

PanelConsanguinidad::PanelConsanguinidad(QWidget* ventana, bool conResultado) : QFrame(ventana) {
  setObjectName(QStringLiteral("frConsanguinidad"));
  setFrameShape(QFrame::Panel);
  setAutoFillBackground(true);

  auto* lblNombreC = Rotulo("lblNombreC", QStringLiteral("Nombre del ejemplar:"), this);
  lblEjemplarC_ = Rotulo("lblEjemplarC", {}, this);
  QFont negrita = lblEjemplarC_->font();
  negrita.setBold(true);
  lblEjemplarC_->setFont(negrita);
  lblEjemplarC_->setWordWrap(true);
  auto* imgLogoC = Rotulo("imgLogoC", {}, this);

  frProgreso_ = new QFrame(this);
  frProgreso_->setObjectName(QStringLiteral("frProgreso"));
  frProgreso_->setFrameShape(QFrame::StyledPanel);
  auto* lblCargando = Rotulo("lblCargando", QStringLiteral("Calculando Consanguinidad . . ."), frProgreso_);
  lblParcial_ = Rotulo("lblParcial", QStringLiteral("Cargando datos . . ."), frProgreso_);
  PgbGeneral_ = Barra("PgbGeneral", frProgreso_);
  PgbParcial_ = Barra("PgbParcial", frProgreso_);
  auto* prog = new QVBoxLayout(frProgreso_);
  prog->addWidget(lblCargando);
  prog->addWidget(PgbGeneral_);
  prog->addWidget(lblParcial_);
  prog->addWidget(PgbParcial_);

  cmdSalirConsanguinidad = ui::Boton("cmdSalirConsanguinidad", QStringLiteral("Salir"), this);

  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(24, 24, 24, 24);
  rejilla->addWidget(imgLogoC, 0, 0, 2, 1, Qt::AlignTop);
  rejilla->addWidget(lblNombreC, 0, 1);
  rejilla->addWidget(lblEjemplarC_, 1, 1);
  rejilla->addWidget(frProgreso_, 2, 0, 1, 2);
  // Without the result strip txtConsanguinidad_ stays null, which ponResultado() checks for.
  if (conResultado) {
    auto* frmNiveles = new QFrame(this);
    frmNiveles->setObjectName(QStringLiteral("frmNiveles"));
    auto* fila = new QHBoxLayout(frmNiveles);
    fila->addWidget(Rotulo("LblConsanguinidad", QStringLiteral("Consanguinidad:"), frmNiveles));
    txtConsanguinidad_ = Rotulo("txtConsanguinidad", {}, frmNiveles);
    txtConsanguinidad_->setFont(negrita);
    fila->addWidget(txtConsanguinidad_, 1);
    rejilla->addWidget(frmNiveles, 3, 0, 1, 2);
  }
  rejilla->setRowStretch(4, 1);
  rejilla->addWidget(cmdSalirConsanguinidad, 5, 1, Qt::AlignRight);

  connect(cmdSalirConsanguinidad, &QPushButton::clicked, this, [this] {
    g::bCancelarCalculo = true;
    emit salir();
  });
  // No layout of the window holds the panel, so it watches the window's resizes to keep covering
  // it.
  ventana->installEventFilter(this);
  hide();
}

bool PanelConsanguinidad::eventFilter(QObject* o, QEvent* e) {
  if (o == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QFrame::eventFilter(o, e);
}

void PanelConsanguinidad::abre(const QString& ejemplar) {
  lblEjemplarC_->setText(ejemplar);
  lblParcial_->setText(QStringLiteral("Cargando datos . . ."));
  PgbGeneral_->setValue(0);
  PgbParcial_->setValue(0);
  faseActual_ = 0;
  setGeometry(parentWidget()->rect());
  MuestraPanelConsanguinidad(parentWidget(), true);
  // The lock goes by name, and children such as imgLogoC or frmNiveles are not in kExentos, so the
  // panel's own controls are enabled again after it.
  for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(true);
  frProgreso_->show();
  show();
  raise();
}

void PanelConsanguinidad::cierra() {
  MuestraPanelConsanguinidad(parentWidget(), false);
  hide();
}

// A non-empty result replaces the progress frame, which the next abre() shows again; an empty text
// only clears the label.
void PanelConsanguinidad::ponResultado(const QString& texto) {
  if (txtConsanguinidad_) txtConsanguinidad_->setText(texto);
  if (!texto.isEmpty()) frProgreso_->hide();
}

// The general bar gives each phase a third: the first call sets 0, the second 33333, the third
// 66666. faseActual_ is raised afterwards, so during a phase it holds that phase's number counted
// from 1.
void PanelConsanguinidad::fase(const QString& texto) {
  lblParcial_->setText(texto);
  PgbParcial_->setValue(0);
  PgbGeneral_->setValue(std::min(100000, faseActual_ * 33333));
  ++faseActual_;
}

// With 50 of 200 done in the second phase, parcial is 25000 and the general bar shows 33333 + 8333
// = 41666. The product is taken in 64 bits, as 100000 * hecho passes the int range from 21475 on.
// A total of zero or less leaves the bars as they are.
void PanelConsanguinidad::avance(int hecho, int total) {
  if (total <= 0) return;
  const int parcial = static_cast<int>(100000LL * hecho / total);
  PgbParcial_->setValue(parcial);
  PgbGeneral_->setValue(std::min(100000, std::max(0, faseActual_ - 1) * 33333 + parcial / 3));
}

// The computation keeps the event loop waiting, so pending events are handled here; without this
// the click on the button would not arrive and the bars would not repaint.
bool PanelConsanguinidad::cancelado() const {
  QApplication::processEvents();
  return g::bCancelarCalculo;
}

}  // namespace genealogy
