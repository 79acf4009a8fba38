/*
 * Lists one animal's history entries in a chosen order and edits them through a second, modal
 * window. The list window hands its animal, the mode and, for a correction, the entry's key to the
 * editor as properties, so they must be set before the editor is shown and loads. A save in the
 * editor refreshes the list window if it is open. Deletion depends on age: the newest entry is
 * undone as well as removed, an older one is only removed.
 */
#include "animals/frmHistoricoCaracteristicas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "animals/HistoricoCaracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

using animals::OrdenHistorico;
using lookup::ColumnaLista;

frmHistoricoCaracteristicas::frmHistoricoCaracteristicas(QWidget* padre)
    : Ventana("frmHistoricoCaracteristicas", padre) {
  // Each pair is a heading and the field shown under it. The rows are keyed by a_historico, which
  // the editor later uses to read the entry back.
  lista_ = new lookup::Lista("gridDespaarsitado",
                             {{"Fecha", "Fecha"},
                              {"APARTADO", "Apartado"},
                              {"SUBAPARTADO", "subApartado"},
                              {"CARACTERISTICA", "Caracteristica"},
                              {"ALTA/BAJA", "Estado"}},
                             QStringLiteral("a_historico"), this);
  // Connected to clicked, which setChecked does not emit, so ticking O_Fecha_ below runs no query
  // while idFicha is still 0.
  const auto opcion = [this](const char* n, const QString& t) {
    auto* o = ui::Opcion(n, t, this);
    connect(o, &QRadioButton::clicked, this, &frmHistoricoCaracteristicas::Refresca);
    return o;
  };
  O_Fecha_ = opcion("O_Fecha", QStringLiteral("Fecha"));
  O_Apartado_ = opcion("O_Apartado", QStringLiteral("Apartado"));
  O_Subapartado_ = opcion("O_Subapartado", QStringLiteral("Subapartado"));
  O_Caracteristica_ = opcion("O_Caracteristica", QStringLiteral("Caracteristica"));
  O_Fecha_->setChecked(true);
  auto* cmdAnadir = boton("cmdAnadir", QStringLiteral("Anadir"));
  auto* cmdModificar = boton("cmdModificar", QStringLiteral("Modificar"));
  auto* cmdEliminar = boton("cmdEliminar", QStringLiteral("Eliminar"));
  auto* cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));

  auto* orden = new QHBoxLayout;
  orden->addWidget(etiqueta(QStringLiteral("Orden:"), "Label1"));
  for (QRadioButton* o : {O_Fecha_, O_Apartado_, O_Subapartado_, O_Caracteristica_}) orden->addWidget(o);
  orden->addStretch();
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {cmdAnadir, cmdModificar, cmdEliminar}) botones->addWidget(b);
  botones->addStretch();
  botones->addWidget(cmdSalir);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo());
  arriba->addLayout(orden, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addWidget(lista_->grid(), 1);
  raiz->addLayout(botones);

  connect(cmdAnadir, &QPushButton::clicked, this, &frmHistoricoCaracteristicas::cmdAnadir_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &frmHistoricoCaracteristicas::cmdModificar_Click);
  connect(cmdEliminar, &QPushButton::clicked, this, &frmHistoricoCaracteristicas::cmdEliminar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
  ui::EnterComoTab(this);
  dimensiona(1.5, 1.5);
}

void frmHistoricoCaracteristicas::Form_Load() { Refresca(); }

// Fecha holds unless one of the other three options is checked. The animal goes in as a bound
// value, so idFicha must be set before the first load.
void frmHistoricoCaracteristicas::Refresca() {
  OrdenHistorico o = OrdenHistorico::Fecha;
  if (O_Apartado_->isChecked()) o = OrdenHistorico::Apartado;
  if (O_Subapartado_->isChecked()) o = OrdenHistorico::Subapartado;
  if (O_Caracteristica_->isChecked()) o = OrdenHistorico::Caracteristica;
  lookup::Intenta([&] { lista_->consulta(animals::SqlHistorico(o), {idFicha}); });
}

// No idHistorico is passed for a new entry, so the editor keeps its default of -1 and estado alone
// marks it as new.
void frmHistoricoCaracteristicas::cmdAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmHistoricoEditar"));
  if (!w) return forms::noDisponible(QStringLiteral("Anadir"));
  w->setProperty("idFicha", idFicha);
  w->setProperty("estado", QStringLiteral("NUEVO"));
  forms::muestraModal(w);
  Refresca();
}

void frmHistoricoCaracteristicas::cmdModificar_Click() {
  // An empty list gets a message, while a list with entries but no current row is left without
  // one.
  if (lista_->cuenta() == 0) return core::MuestraInformacion(animals::TextoSinHistorico());
  if (!lista_->hayFila()) return;
  QWidget* w = forms::crea(QStringLiteral("frmHistoricoEditar"));
  if (!w) return forms::noDisponible(QStringLiteral("Modificar"));
  w->setProperty("idHistorico", lista_->clave());
  w->setProperty("idFicha", idFicha);
  w->setProperty("estado", QStringLiteral("EDITAR"));
  forms::muestraModal(w);
  Refresca();
}

// The key is read before any question is asked, so the entry deleted is the one that was current
// at the click. If the newest entry can't be looked up, nothing is deleted, because the choice
// between the two paths rests on it.
void frmHistoricoCaracteristicas::cmdEliminar_Click() {
  if (!lista_->hayFila()) return;
  const qint64 k = lista_->clave();
  qint64 reciente = -1;
  if (!lookup::Intenta([&] { reciente = animals::HistoricoMasReciente(idFicha); })) return;
  if (k == reciente) {
    if (dlg::dialogos().mensaje({core::kTitulo, animals::PreguntaEliminarHistorico(), dlg::Botones::SiNo,
                                 dlg::Icono::Informacion}) != dlg::Respuesta::Si)
      return;
    // Starts as true so that the notice below appears only when the undo ran through and returned
    // false. A failed undo leaves earlier, without refreshing.
    bool apartadoExiste = true;
    if (!lookup::Intenta([&] { apartadoExiste = animals::DeshazYEliminaHistorico(k); })) return;
    if (!apartadoExiste) core::MuestraInformacion(animals::TextoApartadoNoExiste());
    Refresca();
    return;
  }
  // Older entries need the word typed exactly: "continuar" in lower case is refused, and so is a
  // cancelled box, which returns no value.
  const auto r = dlg::dialogos().entrada(animals::TituloAdvertenciaHistorico(), animals::TextoAdvertenciaHistorico());
  if (!r || *r != QLatin1String("Continuar")) return core::MuestraInformacion(animals::TextoNoSeElimina());
  if (!lookup::Intenta([&] { animals::EliminaHistorico(k); })) return;
  Refresca();
  core::MuestraInformacion(animals::TextoSoloHistorico());
}

// The entry editor.

namespace {

QComboBox* combo(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  // Text only from the list or from the entry: typing is refused.
  c->setEditable(true);
  // lineEdit() is null until the combo is editable, so setEditable must come first. Read-only
  // stops typing but not setEditText, which can still show a stored value that is not in the list.
  c->lineEdit()->setReadOnly(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMinimumWidth(220);
  c->setMaximumWidth(380);
  return c;
}

// Replaces the list, keeping the text shown.
void llena(QComboBox* c, const QStringList& elementos) {
  // Clearing an editable combo also wipes its text, and adding items to an empty one selects the
  // first. Saving the text, going back to index -1 and restoring it avoids both: a box showing "X"
  // given the items A and B still shows "X", with no item current.
  const QString texto = c->currentText();
  c->blockSignals(true);
  c->clear();
  c->addItems(elementos);
  c->setCurrentIndex(-1);
  c->setEditText(texto);
  c->blockSignals(false);
}

}  // namespace

frmHistoricoEditar::frmHistoricoEditar(QWidget* padre) : Ventana("frmHistoricoEditar", padre) {
  dtaFecha_ = new ui::CajaFecha(QDate::currentDate(), this);
  dtaFecha_->setObjectName(QStringLiteral("dtaFecha"));
  dtaFecha_->setCalendarPopup(true);
  dtaFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtaFecha_->setMaximumWidth(160);
  cmbApartados_ = combo(this, "cmbApartados");
  cmbSubApartados_ = combo(this, "cmbSubApartados");
  cmbCaracteristicas_ = combo(this, "cmbCaracteristicas");
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
  auto* form = new QFormLayout;
  form->addRow(etiqueta(QStringLiteral("Fecha"), "Label1"), dtaFecha_);
  form->addRow(etiqueta(QStringLiteral("Apartado"), "Label2"), cmbApartados_);
  form->addRow(etiqueta(QStringLiteral("SubApartado"), "Label3"), cmbSubApartados_);
  form->addRow(etiqueta(QString::fromUtf8("Característica"), "Label4"), cmbCaracteristicas_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(logo());
  raiz->addLayout(form);
  raiz->addStretch();
  raiz->addLayout(botones);
  // activated fires only when the user picks an item, so the texts set by Form_Load don't trigger
  // it and Form_Load has to call RefrescaCombos itself.
  connect(cmbApartados_, &QComboBox::activated, this, &frmHistoricoEditar::RefrescaCombos);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmHistoricoEditar::cmdAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
  ui::EnterComoTab(this);
  dimensiona(2, 2);
}

void frmHistoricoEditar::Form_Load() {
  if (estado == QLatin1String("EDITAR")) {
    lookup::Intenta([&] {
      const db::Snapshot rs =
          core::bd().snapshot(QStringLiteral("SELECT * FROM T_HISTORICO WHERE a_historico = ?"), {idHistorico});
      // If the entry is no longer found, the box keeps today's date from the constructor.
      if (rs.hayFila()) dtaFecha_->ponFecha(db::aFecha(rs.campo(QStringLiteral("Fecha"))));
      cmbApartados_->setEditText(core::LeeCampo(rs, QStringLiteral("Apartado")));
      cmbSubApartados_->setEditText(core::LeeCampo(rs, QStringLiteral("subApartado")));
      cmbCaracteristicas_->setEditText(core::LeeCampo(rs, QStringLiteral("Caracteristica")));
    });
  }
  // Must follow the reading of the entry, since the lists depend on the apartado shown. For a new
  // entry that text is still blank.
  RefrescaCombos();
}

void frmHistoricoEditar::RefrescaCombos() {
  // The sex that filters the lists comes from the current card, with "M" used when there is none.
  animals::FichaActual* card = animals::fichaActual();
  const QString sexo = card ? card->SexoMostrado() : QStringLiteral("M");
  animals::ListasHistorico l;
  if (!lookup::Intenta([&] { l = animals::DameListasHistorico(cmbApartados_->currentText(), sexo); })) return;
  if (l.apartados.isEmpty()) return;
  // The apartados are loaded only while their box has no items. The other two lists are replaced
  // on each call, with llena keeping the stored texts on show during a correction.
  if (cmbApartados_->count() == 0) llena(cmbApartados_, l.apartados);
  llena(cmbSubApartados_, l.subapartados);
  llena(cmbCaracteristicas_, l.caracteristicas);
}

// A failed save returns before close(), so the window stays open with what was entered.
void frmHistoricoEditar::cmdAceptar_Click() {
  if (!lookup::Intenta([&] {
        animals::GuardaHistorico(estado, idHistorico, idFicha, dtaFecha_->fecha(), cmbApartados_->currentText(),
                                 cmbSubApartados_->currentText(), cmbCaracteristicas_->currentText());
      }))
    return;
  // qobject_cast gives null when the list window isn't found, and the editor then just closes.
  if (auto* h = qobject_cast<frmHistoricoCaracteristicas*>(forms::busca(QStringLiteral("frmHistoricoCaracteristicas"))))
    h->Refresca();
  close();
}

