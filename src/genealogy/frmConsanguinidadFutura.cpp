/*
 * Shows the consanguinity computed for a sire and a cow that the user picks through the two ?
 * buttons. The pair is held as idmacho and idHembra, with read-only boxes for names and codes, and
 * Aceptar stores the pair, opens the panel and runs the calculation. g::bCancelarCalculo is shared
 * with code outside the class: it is cleared before a run, set by Cancela(), and read after the
 * run to decide whether there is a result to show.
 */
#include "genealogy/frmConsanguinidadFutura.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "core/Consanguinidad.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/ListasConsanguinidad.h"
#include "genealogy/frmMachos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/PanelConsanguinidad.h"

namespace {

QLabel* Rotulo(const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto);
  l->setObjectName(QString::fromUtf8(nombre));
  return l;
}

QLineEdit* SoloLectura(const char* nombre) {
  QLineEdit* c = ui::Caja(nombre);
  c->setReadOnly(true);
  // ClickFocus takes the box out of the Tab chain, yet its text can still be selected with the
  // mouse and setFocus() can still land on it.
  c->setFocusPolicy(Qt::ClickFocus);
  return c;
}

}  // namespace

frmConsanguinidadFutura::frmConsanguinidadFutura(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConsanguinidadFutura"));
  // Qt deletes the dialog when it closes, so it has to be created with new and not touched
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  txtNombre_ = SoloLectura("txtNombre");
  txtcodigo_ = SoloLectura("txtcodigo");
  txtnombrehembra_ = SoloLectura("txtnombrehembra");
  txtcodigohembra_ = SoloLectura("txtcodigohembra");
  auto* btnAyudaMacho = ui::Boton("btnAyudaMacho", QStringLiteral("?"));
  auto* btnAyudaHembra = ui::Boton("btnAyudaHembra", QStringLiteral("?"));
  for (QPushButton* b : {btnAyudaMacho, btnAyudaHembra}) b->setMinimumWidth(40);

  // Lays out one animal: the title over two rows, with the ? button spanning both. The widgets
  // have no parent until cuerpo->addLayout() takes the grid, which makes them children of the
  // dialog and so deleted with it.
  const auto grupo = [](QLabel* titulo, QLabel* rotNombre, QLineEdit* nombre, QLabel* rotCodigo, QLineEdit* codigo,
                        QPushButton* ayuda) {
    auto* g = new QGridLayout;
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    g->addWidget(titulo, 0, 0, 1, 3);
    g->addWidget(rotNombre, 1, 0);
    g->addWidget(nombre, 1, 1);
    g->addWidget(ayuda, 1, 2, 2, 1);
    g->addWidget(rotCodigo, 2, 0);
    g->addWidget(codigo, 2, 1);
    g->setColumnStretch(1, 1);
    return g;
  };
  auto* cuerpo = new QVBoxLayout(this);
  auto* imgLogo = Rotulo("imgLogo", {});
  cuerpo->addWidget(imgLogo, 0, Qt::AlignRight);
  cuerpo->addLayout(grupo(Rotulo("Label1", QStringLiteral("Macho:")), Rotulo("lblrotulopadre", QStringLiteral("Nombre")),
                          txtNombre_, Rotulo("lblCodigo", QStringLiteral("Código:")), txtcodigo_, btnAyudaMacho));
  cuerpo->addSpacing(12);
  cuerpo->addLayout(grupo(Rotulo("Label2", QStringLiteral("Hembra:")),
                          Rotulo("lblNombreHembra", QStringLiteral("Nombre")), txtnombrehembra_,
                          Rotulo("lblCodigoHembra", QStringLiteral("Código:")), txtcodigohembra_, btnAyudaHembra));
  cuerpo->addSpacing(12);
  auto* frmNiveles = new QFrame;
  frmNiveles->setObjectName(QStringLiteral("frmNiveles"));
  frmNiveles->setFrameShape(QFrame::StyledPanel);
  auto* niveles = new QHBoxLayout(frmNiveles);
  niveles->addWidget(Rotulo("LblConsanguinidad", QStringLiteral("Consanguinidad:")));
  txtConsanguinidad_ = Rotulo("txtConsanguinidad", {});
  QFont grande = txtConsanguinidad_->font();
  grande.setBold(true);
  // Scaled from the label's own font rather than fixed, so 9 pt becomes 13.5 pt.
  grande.setPointSizeF(grande.pointSizeF() * 1.5);
  txtConsanguinidad_->setFont(grande);
  niveles->addWidget(txtConsanguinidad_, 1);
  cuerpo->addWidget(frmNiveles);
  cuerpo->addStretch(1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdExit);
  cuerpo->addLayout(botones);

  // One panel serves every calculation; it is opened and closed per run and dies with the dialog.
  panel_ = new genealogy::PanelConsanguinidad(this);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmConsanguinidadFutura::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAyudaMacho, &QPushButton::clicked, this, &frmConsanguinidadFutura::btnAyudaMacho_Click);
  connect(btnAyudaHembra, &QPushButton::clicked, this, &frmConsanguinidadFutura::btnAyudaHembra_Click);
  connect(panel_, &genealogy::PanelConsanguinidad::salir, this, &frmConsanguinidadFutura::Cancela);
  // Return and the keypad's Enter are different keys in Qt, so each needs its shortcut. They act
  // on the whole window, which makes Enter calculate even when the focus is on a ? button or
  // Salir.
  for (const auto tecla : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* atajo = new QShortcut(QKeySequence(tecla), this);
    atajo->setContext(Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, &frmConsanguinidadFutura::cmdAceptar_Click);
  }
  ui::SecuenciaCarga(this);
}

// Condicion is set before carga(), and the list is loaded before the window is shown;
// btnAyudaHembra_Click() keeps the same order.
void frmConsanguinidadFutura::btnAyudaMacho_Click() {
  auto* w = new frmMachos(this);
  w->Condicion = QStringLiteral("Todos");
  w->carga();
  forms::muestraModal(w);
}

void frmConsanguinidadFutura::btnAyudaHembra_Click() {
  auto* w = new frmHembras(this);
  w->Condicion = QStringLiteral("Todos");
  w->carga();
  forms::muestraModal(w);
}

void frmConsanguinidadFutura::cmdAceptar_Click() {
  // Drops a second click or Enter that arrives while a calculation is still running.
  if (calculando_) return;
  // The previous run ended in Cancela(), which leaves the flag true; without this reset every
  // later result would be taken as cancelled.
  g::bCancelarCalculo = false;
  // An empty code box counts as no animal picked, whatever the ids hold. The focus then goes to
  // the name box of the missing one, sire first.
  if (txtcodigo_->text().isEmpty()) {
    txtNombre_->setFocus();
    return;
  }
  if (txtcodigohembra_->text().isEmpty()) {
    txtnombrehembra_->setFocus();
    return;
  }
  calculando_ = true;
  try {
    genealogy::EscribeFilaReservada(core::bd(), idmacho, idHembra);
  } catch (const db::Error& e) {
    // Without this reset a failed write would leave Aceptar ignored until the window was reopened.
    // The panel is not open yet, so there is nothing to close.
    calculando_ = false;
    core::MuestraError(QStringLiteral("No se ha podido preparar el cálculo: ") + e.mensaje());
    return;
  }
  panel_->abre(QStringLiteral("Semental ") + txtNombre_->text() + QStringLiteral(" y Hembra ") +
               txtnombrehembra_->text());
  genealogy::CalculaConsanguinidadPareja(idmacho, idHembra, panel_);
  // Has to come before Cancela(), which sets the flag: in the other order the text would be blank
  // after every run. A cancelled run clears any earlier result.
  txtConsanguinidad_->setText(g::bCancelarCalculo ? QString() : genealogy::textoConsanguinidad);
  Cancela();
  calculando_ = false;
}

// Serves both as the answer to the panel's salir signal and as the normal end of a run, so the
// flag being true afterwards does not by itself mean that the user cancelled.
void frmConsanguinidadFutura::Cancela() {
  g::bCancelarCalculo = true;
  panel_->cierra();
  unsetCursor();
}
