/*
 * Drives a list of codes and the boxes of its current row from one definition. A change of row
 * refills the boxes; the commands send the boxes' values to the catalogue and bring the list up to
 * date. With sinEntrada false, Anadir and Modificar only open the boxes and set modo_, and OK does
 * the write that modo_ names. With it true, Modificar writes directly and OK can only insert.
 */
#include "lookup/VentanaCodigos.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "ui/TeclasPrevias.h"

namespace lookup {

// def_ is a reference, so the definition must outlive the window.
VentanaCodigos::VentanaCodigos(const DefinicionCodigos& def, QWidget* padre)
    : Ventana(def.nombre, padre),
      def_(def),
      lista_(new Lista(def.grid, def.columnas, def.catalogo->clave, this)),
      campos_(def.campos, this) {
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  cmdAnadir_ = boton("cmdAnadir", QStringLiteral("Anadir"));
  cmdEliminar_ = boton("cmdEliminar", QStringLiteral("Eliminar"));
  cmdModificar_ = boton("cmdModificar", QStringLiteral("Modificar"));
  cmdOk_ = boton(def.ok, def.textoOk);
  cmdCancelar_ = boton("cmdCancelar", QStringLiteral("Cancelar"));

  auto* comandos = new QVBoxLayout;
  comandos->addWidget(cmdAnadir_);
  comandos->addWidget(cmdEliminar_);
  comandos->addWidget(cmdModificar_);
  comandos->addStretch();
  auto* entrada = new QVBoxLayout;
  entrada->addWidget(cmdOk_);
  entrada->addWidget(cmdCancelar_);
  entrada->addStretch();

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addWidget(cmdExit, 0, 1, Qt::AlignTop);
  rejilla->addWidget(lista_->grid(), 1, 0);
  rejilla->addLayout(comandos, 1, 1);
  rejilla->addLayout(campos_.formulario(), 2, 0);
  rejilla->addLayout(entrada, 2, 1);
  rejilla->setRowStretch(1, 1);
  rejilla->setColumnStretch(0, 1);

  connect(cmdAnadir_, &QPushButton::clicked, this, &VentanaCodigos::cmdAnadir_Click);
  connect(cmdModificar_, &QPushButton::clicked, this, &VentanaCodigos::cmdModificar_Click);
  connect(cmdEliminar_, &QPushButton::clicked, this, &VentanaCodigos::cmdEliminar_Click);
  connect(cmdOk_, &QPushButton::clicked, this, &VentanaCodigos::cmdOk_Click);
  connect(cmdCancelar_, &QPushButton::clicked, this, &VentanaCodigos::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &VentanaCodigos::cmdExit_Click);
  ui::EscComoSalir(this, cmdExit, {{cmdCancelar_}});
  connect(lista_, &Lista::filaCambiada, this, [this] { campos_.muestra(*lista_); });
  // The filter goes on txtCodigo only when there is a message for a missing code, and a panel
  // without that box is accepted.
  if (!def.codigoObligatorio.isEmpty())
    if (QWidget* c = campos_.caja("txtCodigo")) c->installEventFilter(this);

  dimensiona(def.divisor, def.divisor);
}

void VentanaCodigos::Form_Load() {
  lista_->consulta(def_.consulta);
  switch (def_.apertura) {
    case DefinicionCodigos::Apertura::Consulta: entrada(false); break;
    case DefinicionCodigos::Apertura::SoloLecturaConOk:
      campos_.soloLectura(true);
      cmdOk_->show();
      cmdCancelar_->show();
      break;
    case DefinicionCodigos::Apertura::Editable:
      campos_.soloLectura(false);
      cmdOk_->hide();
      cmdCancelar_->hide();
      break;
  }
  // Comes after the switch because sinEntrada wins over the opening: SoloLecturaConOk has just
  // locked the boxes, and this unlocks them.
  if (def_.sinEntrada) campos_.soloLectura(false);
}

// Opens or closes the entry state. OK and Cancelar follow si, and so does editing, except under
// sinEntrada, where the boxes are left editable and the three commands hide instead.
void VentanaCodigos::entrada(bool si) {
  if (!def_.sinEntrada) campos_.soloLectura(!si);
  cmdOk_->setVisible(si);
  cmdCancelar_->setVisible(si);
  if (def_.sinEntrada) comandos(!si);
}

void VentanaCodigos::comandos(bool visibles) {
  cmdAnadir_->setVisible(visibles);
  cmdEliminar_->setVisible(visibles);
  cmdModificar_->setVisible(visibles);
}

void VentanaCodigos::foco(const char* caja) {
  if (!caja) return;
  if (QWidget* w = campos_.caja(caja)) w->setFocus();
}

void VentanaCodigos::cmdAnadir_Click() {
  entrada(true);
  // The boxes keep their values here, so a new row can start from the current one; modo_ is left
  // alone because OK does not read it under sinEntrada.
  if (def_.sinEntrada) return;
  if (def_.anadirVacia) campos_.limpia();
  foco(def_.focoAnadir);
  modo_ = QStringLiteral("Alta");
}

void VentanaCodigos::cmdModificar_Click() {
  if (def_.sinEntrada) {
    if (!lista_->hayFila()) {
      Informa(def_.seleccionaParaModificar);
      return;
    }
    if (Intenta([&] { Actualiza(*def_.catalogo, lista_->clave(), campos_.valores()); })) lista_->refrescaFila();
    return;
  }
  entrada(true);
  foco(def_.focoModificar);
  modo_ = QStringLiteral("Editar");
}

void VentanaCodigos::cmdOk_Click() {
  if (def_.comprueba && !def_.comprueba(campos_)) return;
  if (def_.sinEntrada) {
    // A failed insert returns with the boxes and buttons as they were, so the typed values can be
    // corrected and OK pressed again.
    if (!Intenta([&] { Inserta(*def_.catalogo, campos_.valores()); })) return;
    lista_->requery();
    // Comes after the reread, since a row change raised by it would fill the boxes again.
    campos_.limpia();
    entrada(false);
    return;
  }
  // With modo_ still empty, as when SoloLecturaConOk shows OK from the start, neither branch runs
  // and OK just closes the entry state.
  if (modo_ == QLatin1String("Alta")) {
    if (!Intenta([&] { Inserta(*def_.catalogo, campos_.valores()); })) return;
    lista_->requery();
  } else if (modo_ == QLatin1String("Editar")) {
    if (!lista_->hayFila()) {
      Informa(def_.seleccionaParaModificar);
    } else {
      if (!Intenta([&] { Actualiza(*def_.catalogo, lista_->clave(), campos_.valores()); })) return;
      lista_->refrescaFila();
    }
  }
  entrada(false);
  if (def_.focoEnGridTrasOk) lista_->grid()->setFocus();
}

void VentanaCodigos::cmdCancelar_Click() {
  entrada(false);
  if (def_.sinEntrada) campos_.limpia();
  if (def_.focoEnGridTrasOk) lista_->grid()->setFocus();
  if (def_.cancelarRelee) lista_->requery();
}

void VentanaCodigos::cmdEliminar_Click() {
  if (!lista_->hayFila()) {
    Informa(def_.seleccionaAntesEliminar);
    return;
  }
  if (EliminaConfirmando(*def_.catalogo, lista_->clave(), def_.tituloEliminar + lista_->texto(def_.campoNombre)))
    lista_->requery();
}

void VentanaCodigos::cmdExit_Click() { close(); }

bool VentanaCodigos::teclaEnter(QWidget*) {
  cmdAnadir_Click();
  return true;
}

// Switching windows or opening a popup also takes the focus away, but the user has not left the
// box, so those two reasons are skipped. An empty code with the name "Norte" brings the message
// and a call to return the focus; with both empty, leaving is allowed.
bool VentanaCodigos::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut && o->objectName() == QLatin1String("txtCodigo") &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
      campos_.texto("txtCodigo").isEmpty() && !campos_.texto("txtNombre").isEmpty()) {
    Informa(def_.codigoObligatorio);
    static_cast<QWidget*>(o)->setFocus();
  }
  return Ventana::eventFilter(o, e);
}

}  // namespace lookup
