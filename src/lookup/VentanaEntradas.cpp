/*
 * Maintains a catalogue by asking for each value in its own input box. Adding and modifying walk
 * the definition's questions in order, gather pairs of field and answer, and pass them to the
 * catalogue in a single write, after which the list is brought up to date. The definition is held
 * by reference, must outlive the window and needs at least one question.
 */
#include "lookup/VentanaEntradas.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/Dialogos.h"

namespace lookup {

VentanaEntradas::VentanaEntradas(const DefinicionEntradas& def, QWidget* padre)
    : Ventana(def.nombre, padre), def_(def), lista_(new Lista(def.grid, def.columnas, def.catalogo->clave, this)) {
  // Both size buttons are masked out after the fixed-size hint is added, while the other branch
  // asks for them explicitly.
  if (def.bordeFijo)
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  else
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAnadir = boton("cmdAnadir", QStringLiteral("Anadir"));
  auto* cmdModificar = boton("cmdModificar", QStringLiteral("Modificar"));
  auto* cmdEliminar = boton("cmdEliminar", QStringLiteral("Eliminar"));
  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdExit);
  botones->addSpacing(24);
  botones->addWidget(cmdAnadir);
  botones->addWidget(cmdModificar);
  botones->addWidget(cmdEliminar);
  botones->addStretch();
  if (def.conAceptar) {
    auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
    botones->addWidget(cmdAceptar);
    connect(cmdAceptar, &QPushButton::clicked, this, &VentanaEntradas::cmdExit_Click);
  }

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addWidget(lista_->grid(), 1, 0);
  rejilla->addLayout(botones, 0, 1, 2, 1);
  if (!def.nota.isEmpty()) rejilla->addWidget(etiqueta(def.nota), 2, 0);
  rejilla->setRowStretch(1, 1);
  rejilla->setColumnStretch(0, 1);

  connect(cmdAnadir, &QPushButton::clicked, this, &VentanaEntradas::cmdAnadir_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &VentanaEntradas::cmdModificar_Click);
  connect(cmdEliminar, &QPushButton::clicked, this, &VentanaEntradas::cmdEliminar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &VentanaEntradas::cmdExit_Click);
  dimensiona(def.divisorAlto, def.divisorAncho);
}

void VentanaEntradas::Form_Load() { lista_->consulta(def_.consulta); }

void VentanaEntradas::cmdAnadir_Click() {
  Valores valores;
  // A cancelled box counts as an empty answer and the remaining questions are still asked; only an
  // empty first answer drops the addition.
  for (const auto& p : def_.preguntas)
    valores.append({p.campo, dlg::dialogos().entrada(p.titulo, p.texto).value_or(QString())});
  if (valores.first().second.toString().isEmpty()) return;
  qint64 nueva = -1;
  if (!Intenta([&] { nueva = Inserta(*def_.catalogo, valores); })) return;
  lista_->requeryEn(nueva);
}

void VentanaEntradas::cmdModificar_Click() {
  if (!lista_->hayFila()) {
    if (!def_.modificarSinFilas.isEmpty()) Informa(def_.modificarSinFilas);
    return;
  }
  Valores valores;
  // With two questions, answering "Lince" and cancelling the second leaves one pair in valores, so
  // only the first field is sent. Confirming the second box empty adds its pair and sends an empty
  // text. Cancelling the first adds an empty answer, which stops the update below.
  for (const auto& p : def_.preguntas) {
    const QString actual = lista_->texto(p.campo);
    const auto r = dlg::dialogos().entrada(p.titulo, p.texto, def_.ofreceValores ? actual : QString());
    // A cancelled later question keeps what is stored.
    if (!r && !valores.isEmpty()) continue;
    valores.append({p.campo, r.value_or(QString())});
  }
  if (valores.first().second.toString().isEmpty()) return;
  if (Intenta([&] { Actualiza(*def_.catalogo, lista_->clave(), valores); })) lista_->refrescaFila();
}

void VentanaEntradas::cmdEliminar_Click() {
  // With a minimum of 2, a list of one row is refused, as 1 < 2, and a list of two goes on to the
  // confirmation. Having no current row gives the same message.
  if (lista_->cuenta() < def_.minimoParaEliminar || !lista_->hayFila()) {
    Informa(def_.noSePuedeEliminar);
    return;
  }
  const QString titulo = def_.tituloEliminar + lista_->texto(def_.preguntas.first().campo);
  if (EliminaConfirmando(*def_.catalogo, lista_->clave(), titulo)) lista_->requery();
}

void VentanaEntradas::cmdExit_Click() { close(); }

}  // namespace lookup
