/*
 * Edits a two-level catalogue in three areas, each pairing a list with edit boxes. Form_Load fills
 * the apartados, and a change of the current one reloads the subapartados and tipos that hang from
 * it. Each area is either browsing or editing, switched by its HabilitaEdicion method, which also
 * empties boxes, so values must be read before the switch and written after it. Accepting passes
 * the box texts to the animals functions, which return either a refusal message or the key of the
 * saved row, on which the list is then requeried.
 */
#include "animals/frmCaracteristicas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/CatalogoCaracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "ui/TeclasPrevias.h"

using animals::Guardado;
using lookup::ColumnaLista;

namespace {

// Name of the current herd, which cmdEliminar_S_Click puts in its confirmation text. It queries
// the database, so it is called inside the block given to Intenta.
QString nombreGanaderia() {
  return core::bd()
      .scalar(QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia})
      .toString();
}

// A deletion goes ahead only if the user types the word CONTINUAR. Case doesn't matter but the
// text is not trimmed: "continuar" passes, while "continuar " with a trailing space, an empty text
// or an input box that returns no value all count as a refusal.
bool confirma(const animals::Confirmacion& c) {
  const auto r = dlg::dialogos().entrada(c.titulo, c.texto);
  return r && r->toUpper() == QLatin1String("CONTINUAR");
}

}  // namespace

// The lists and boxes are created before the frames that hold them, and the signals are connected
// near the end, when every pointer the handlers use has been assigned. No data is read here; that
// waits for Form_Load.
frmCaracteristicas::frmCaracteristicas(QWidget* padre) : Ventana("frmCaracteristicas", padre) {
  using T = ColumnaLista::Tipo;
  apartados_ = new lookup::Lista("gridApartados", {{"Descripcion", "Descripcion", T::Texto}},
                                 QStringLiteral("A_Apartados"), this);
  subapartados_ = new lookup::Lista("gridSubapartados",
                                    {{"Codigo", "CodCalificacion", T::Texto},
                                     {"Descripcion", "Descripcion", T::Texto},
                                     {"DescripcionHembra", "DescripcionHembra", T::Texto},
                                     {"Orden", "Orden", T::Texto}},
                                    QStringLiteral("A_SubAPartados"), this);
  tipos_ = new lookup::Lista("gridTiposCaracteristicas",
                             {{"Codigo", "CodCaracteristica", T::Texto},
                              {"Descripcion", "Descripcion", T::Texto},
                              {"DescripcionH", "DescripcionH", T::Texto},
                              {"Orden", "Orden", T::Texto}},
                             QStringLiteral("A_Tipos_Caracteristicas"), this);

  auto* Label5 = etiqueta(QStringLiteral("Apartados, Subapartados, Tipos de características"), "Label5");
  // The label's font can't be changed in place, so a copy is altered and set back. A 9 point font
  // becomes 13 point bold.
  QFont f = Label5->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  Label5->setFont(f);

  const auto cabecera = [this](const QString& t, const char* n) {
    auto* l = etiqueta(t, n);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(24);
    return l;
  };
  const auto rotulo = [this](const QString& t, const char* n) {
    auto* l = etiqueta(t, n);
    l->setMinimumWidth(110);
    return l;
  };
  // One area: heading, list, commands, edit boxes, inside a frame.
  const auto area = [&](QLabel* titulo, lookup::Lista* lista, QVector<QPushButton*> botones, QGridLayout* edicion,
                        const char* marco) {
    auto* fr = new QFrame(this);
    fr->setObjectName(QString::fromLatin1(marco));
    fr->setFrameShape(QFrame::Box);
    // This layout belongs to the frame, so the widgets put into it become children of fr even
    // though they were created with another parent or none.
    auto* v = new QVBoxLayout(fr);
    v->addWidget(titulo);
    v->addWidget(lista->grid(), 1);
    auto* b = new QHBoxLayout;
    // All the buttons of an area share one row. The HabilitaEdicion methods show either the add,
    // modify and remove buttons or the accept and cancel pair, so the two groups take turns in the
    // same place.
    for (QPushButton* p : botones) b->addWidget(p);
    b->addStretch();
    v->addLayout(b);
    v->addLayout(edicion);
    return fr;
  };

  // Apartados.
  txtOrdenA_ = caja("txtOrdenA", 2);
  txtDescripcion_ = caja("txtDescripcion");
  chMostrar_ = new QCheckBox(this);
  chMostrar_->setObjectName(QStringLiteral("chMostrar"));
  chNoImprimir_ = new QCheckBox(this);
  chNoImprimir_->setObjectName(QStringLiteral("chNoImprimir"));
  cmbHereda_ = new QComboBox(this);
  cmbHereda_->setObjectName(QStringLiteral("cmbHereda"));
  cmbHereda_->setEditable(true);
  // NoInsert keeps text typed by the user out of the drop-down list. Because the box is editable,
  // setCurrentText can show a text that is not among the items, and index -1 starts it blank.
  cmbHereda_->setInsertPolicy(QComboBox::NoInsert);
  cmbHereda_->addItems(animals::TextosHereda());
  cmbHereda_->setCurrentIndex(-1);
  cmdAnadir_A_ = boton("cmdAnadir_A", QStringLiteral("Anadir_A"));
  cmdModificar_A_ = boton("cmdModificar_A", QStringLiteral("Modificar_A"));
  cmdEliminar_A_ = boton("cmdEliminar_A", QStringLiteral("Eliminar_A"));
  cmdOK_ = boton("cmdOK", QStringLiteral("Aceptar"));
  cmdCancelar_ = boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* edA = new QGridLayout;
  edA->addWidget(rotulo(QStringLiteral("ORDEN"), "lblOrdenApart"), 0, 0);
  edA->addWidget(txtOrdenA_, 0, 1);
  edA->addWidget(rotulo(QStringLiteral("DESCRIPCIÓN"), "lblDescripcion"), 1, 0);
  edA->addWidget(txtDescripcion_, 1, 1, 1, 3);
  edA->addWidget(rotulo(QStringLiteral("MOSTRAR"), "Label6"), 2, 0);
  edA->addWidget(chMostrar_, 2, 1);
  edA->addWidget(rotulo(QStringLiteral("NO IMPRIMIR"), "Label7"), 2, 2);
  edA->addWidget(chNoImprimir_, 2, 3);
  edA->addWidget(cmbHereda_, 3, 0, 1, 4);
  auto* frA = area(cabecera(QStringLiteral("APARTADOS"), "Label1"), apartados_,
                   {cmdAnadir_A_, cmdModificar_A_, cmdEliminar_A_, cmdOK_, cmdCancelar_}, edA, "Shape1");

  // Subapartados and tipos: code, two descriptions, a hidden order.
  struct Nombres {
    // The initializers below fill these members by position, and all the char pointers have the
    // same type, so two swapped names would still compile and merely name the wrong widgets. In
    // the first call "Label3" falls on cabecera and "Shape2" on marco.
    const char *codigo, *macho, *hembra, *orden, *anadir, *modificar, *eliminar, *ok, *cancelar, *rotCodigo,
        *rotMacho, *rotHembra, *cabecera, *marco;
    // titulo is the heading the user sees; sufijo completes the button captions, so "S" gives
    // "Anadir_S", "Modificar_S" and "Eliminar_S".
    QString titulo, sufijo;
  };
  // The boxes and buttons are taken as references to pointers, so this lambda assigns the window's
  // own members. The arguments of each call must follow this order, for the same reason as the
  // names.
  const auto entradas = [&](const Nombres& n, lookup::Lista* lista, QLineEdit*& codigo, QLineEdit*& macho,
                            QLineEdit*& hembra, QLineEdit*& orden, QPushButton*& anadir, QPushButton*& modificar,
                            QPushButton*& eliminar, QPushButton*& ok, QPushButton*& cancelar) {
    codigo = caja(n.codigo, 4);
    macho = caja(n.macho, 20);
    hembra = caja(n.hembra, 20);
    orden = caja(n.orden);
    // Hidden from the user but still in use: it carries the row's Orden from loading to saving,
    // and its enabled state is what the Muestra methods test to know whether an edit is in
    // progress. Removing it would break both.
    orden->hide();
    anadir = boton(n.anadir, QStringLiteral("Anadir_") + n.sufijo);
    modificar = boton(n.modificar, QStringLiteral("Modificar_") + n.sufijo);
    eliminar = boton(n.eliminar, QStringLiteral("Eliminar_") + n.sufijo);
    ok = boton(n.ok, QStringLiteral("Aceptar"));
    cancelar = boton(n.cancelar, QStringLiteral("Cancelar"));
    auto* ed = new QGridLayout;
    ed->addWidget(rotulo(QStringLiteral("CODIGO"), n.rotCodigo), 0, 0);
    ed->addWidget(codigo, 0, 1);
    ed->addWidget(rotulo(QStringLiteral("DESC. MACHO"), n.rotMacho), 1, 0);
    ed->addWidget(macho, 1, 1);
    ed->addWidget(rotulo(QStringLiteral("DESC. HEMBRA"), n.rotHembra), 2, 0);
    ed->addWidget(hembra, 2, 1);
    ed->addWidget(orden, 3, 1);
    return area(cabecera(n.titulo, n.cabecera), lista, {anadir, modificar, eliminar, ok, cancelar}, ed, n.marco);
  };
  auto* frS = entradas({"txtCodigoS", "txtDescripcionM", "txtDescripcionH", "txtOrdenS", "cmdAnadir_S",
                        "cmdModificar_S", "cmdEliminar_S", "cmdOkSub", "cmdCancelarSub", "Label2", "lblDescMachoSub",
                        "lblDescHembraSub", "Label3", "Shape2", QStringLiteral("SUBAPARTADOS"), QStringLiteral("S")},
                       subapartados_, txtCodigoS_, txtDescripcionM_, txtDescripcionH_, txtOrdenS_, cmdAnadir_S_,
                       cmdModificar_S_, cmdEliminar_S_, cmdOkSub_, cmdCancelarSub_);
  auto* frT = entradas({"txtCodigoTC", "txtDescripcionTC_M", "txtDescripcionTC_H", "txtOrdenTC", "cmdAnadir_TC",
                        "cmdModificar_TC", "cmdEliminar_TC", "cmdOkCarac", "cmdCancelarCara", "Label8",
                        "lblDescMachoCarac", "lblDescHembraCarac", "Label4", "Shape3",
                        QString::fromUtf8("TIPOS DE CARACTERÍSTICAS"), QStringLiteral("TC")},
                       tipos_, txtCodigoTC_, txtDescripcionTC_M_, txtDescripcionTC_H_, txtOrdenTC_, cmdAnadir_TC_,
                       cmdModificar_TC_, cmdEliminar_TC_, cmdOkCarac_, cmdCancelarCara_);

  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo());
  arriba->addWidget(Label5, 1, Qt::AlignCenter);
  arriba->addWidget(btnSalir, 0, Qt::AlignTop);
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(frA, 0, 0);
  rejilla->addWidget(frS, 0, 1);
  rejilla->addWidget(frT, 1, 0, 1, 2);
  rejilla->setColumnStretch(0, 2);
  rejilla->setColumnStretch(1, 3);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(rejilla, 1);

  using F = frmCaracteristicas;
  // One table ties each command button to its slot. The type of the pointer requires a slot
  // without parameters that returns nothing; the checked flag that clicked carries is dropped by
  // connect. A new button needs a row here to do anything.
  const QVector<QPair<QPushButton*, void (F::*)()>> acciones{
      {cmdAnadir_A_, &F::cmdAnadir_A_Click},       {cmdModificar_A_, &F::cmdModificar_A_Click},
      {cmdEliminar_A_, &F::cmdEliminar_A_Click},   {cmdOK_, &F::cmdOK_Click},
      {cmdCancelar_, &F::cmdCancelar_Click},       {cmdAnadir_S_, &F::cmdAnadir_S_Click},
      {cmdModificar_S_, &F::cmdModificar_S_Click}, {cmdEliminar_S_, &F::cmdEliminar_S_Click},
      {cmdOkSub_, &F::cmdOkSub_Click},             {cmdCancelarSub_, &F::cmdCancelarSub_Click},
      {cmdAnadir_TC_, &F::cmdAnadir_TC_Click},     {cmdModificar_TC_, &F::cmdModificar_TC_Click},
      {cmdEliminar_TC_, &F::cmdEliminar_TC_Click}, {cmdOkCarac_, &F::cmdOkCarac_Click},
      {cmdCancelarCara_, &F::cmdCancelarCara_Click}};
  for (const auto& [b, s] : acciones) connect(b, &QPushButton::clicked, this, s);
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
  ui::EscComoSalir(this, btnSalir, {{cmdCancelar_}, {cmdCancelarSub_}, {cmdCancelarCara_}});
  connect(apartados_, &lookup::Lista::filaCambiada, this, &F::ApartadoCambiado);
  // With a current row its values are shown; with none, as when the new apartado has no
  // subapartados, the boxes are emptied so they don't keep text of an earlier row.
  connect(subapartados_, &lookup::Lista::filaCambiada, this, [this] {
    subapartados_->hayFila() ? MuestraSubapartado() : LimpiaSubapartado();
  });
  connect(tipos_, &lookup::Lista::filaCambiada, this, [this] {
    tipos_->hayFila() ? MuestraTipoCaracteristica() : LimpiaTipoCaracteristica();
  });
  // Leaving the male description gives the female one the same text.
  connect(txtDescripcionM_, &QLineEdit::editingFinished, this, [this] {
    // An empty male text is skipped so that it can't wipe the female one. Only the user's own
    // editing emits editingFinished, so the setText calls that load a row don't start this copy
    // and a stored female text that differs survives loading.
    if (!txtDescripcionM_->text().isEmpty()) txtDescripcionH_->setText(txtDescripcionM_->text());
  });
  connect(txtDescripcionTC_M_, &QLineEdit::editingFinished, this, [this] {
    if (!txtDescripcionTC_M_->text().isEmpty()) txtDescripcionTC_H_->setText(txtDescripcionTC_M_->text());
  });
  dimensiona(1, 1);
}

// Edit mode is switched off before the query. Widgets are created enabled, and MuestraApartado
// returns at once while txtOrdenA_ is enabled, so with the order reversed a row that became
// current during the load would not be shown.
void frmCaracteristicas::Form_Load() {
  HabilitaEdicionApartado(false);
  HabilitaEdicionSubapartado(false);
  HabilitaEdicionTipo(false);
  lookup::Intenta([&] { apartados_->consulta(animals::SqlApartadosCatalogo()); });
}

qint64 frmCaracteristicas::apartadoActual() const { return apartados_->clave(); }

void frmCaracteristicas::ApartadoCambiado() {
  // -1 stands for no current apartado, the same value the idEditado members start with. The
  // dependent lists are queried even then, so that they don't go on showing rows of the apartado
  // just left.
  const qint64 a = apartados_->hayFila() ? apartadoActual() : -1;
  lookup::Intenta([&] {
    // Both queries take the apartado key as their single bound parameter. They share one Intenta
    // block, so an error in the first skips the second.
    subapartados_->consulta(animals::SqlSubapartados(), {a});
    tipos_->consulta(animals::SqlTipos(), {a});
  });
  if (apartados_->hayFila())
    MuestraApartado();
  else
    LimpiaApartado();
}

void frmCaracteristicas::MuestraApartado() {
  // An enabled order box means an edit is in progress, and the typed text must not be overwritten
  // by a row change. This is why the accept handlers leave edit mode before they requery.
  if (txtOrdenA_->isEnabled()) return;
  txtDescripcion_->setText(apartados_->texto(QStringLiteral("Descripcion")));
  // Any non-zero number ticks the box, so 1 and -1 read the same; a null converts to 0 and leaves
  // it clear.
  chMostrar_->setChecked(apartados_->valor(QStringLiteral("Mostrar")).toInt() != 0);
  chNoImprimir_->setChecked(apartados_->valor(QStringLiteral("NoImprimir")).toInt() != 0);
  // The combo shows a text translated from the stored value. Saving hands the shown text to
  // GuardaApartado, not the stored value.
  cmbHereda_->setCurrentText(animals::DameTextoHereda(apartados_->texto(QStringLiteral("Hereda"))));
  txtOrdenA_->setText(apartados_->texto(QStringLiteral("Orden")));
}

void frmCaracteristicas::MuestraSubapartado() {
  // Tests the hidden order box, which HabilitaEdicionSubapartado enables and disables together
  // with the visible ones.
  if (txtOrdenS_->isEnabled()) return;
  txtDescripcionM_->setText(subapartados_->texto(QStringLiteral("Descripcion")));
  txtDescripcionH_->setText(subapartados_->texto(QStringLiteral("DescripcionHembra")));
  txtOrdenS_->setText(subapartados_->texto(QStringLiteral("Orden")));
  txtCodigoS_->setText(subapartados_->texto(QStringLiteral("CodCalificacion")));
}

void frmCaracteristicas::MuestraTipoCaracteristica() {
  // Same guard as in the other two areas: while a tipo is being edited its boxes belong to the
  // user.
  if (txtOrdenTC_->isEnabled()) return;
  txtDescripcionTC_M_->setText(tipos_->texto(QStringLiteral("Descripcion")));
  txtDescripcionTC_H_->setText(tipos_->texto(QStringLiteral("DescripcionH")));
  txtOrdenTC_->setText(tipos_->texto(QStringLiteral("Orden")));
  txtCodigoTC_->setText(tipos_->texto(QStringLiteral("CodCaracteristica")));
}

void frmCaracteristicas::LimpiaApartado() {
  txtDescripcion_->clear();
  txtOrdenA_->clear();
  chMostrar_->setChecked(false);
}

void frmCaracteristicas::LimpiaSubapartado() {
  txtDescripcionM_->clear();
  txtDescripcionH_->clear();
  txtOrdenS_->clear();
}

void frmCaracteristicas::LimpiaTipoCaracteristica() {
  txtDescripcionTC_M_->clear();
  txtDescripcionTC_H_->clear();
  txtOrdenTC_->clear();
}

// Switches the area between browsing (false) and editing (true). The description, order and both
// ticks are emptied in either direction, so a caller that wants a row's values in them must write
// them after this call.
void frmCaracteristicas::HabilitaEdicionApartado(bool h) {
  cmdOK_->setVisible(h);
  cmdCancelar_->setVisible(h);
  for (QPushButton* b : {cmdAnadir_A_, cmdEliminar_A_, cmdModificar_A_}) b->setVisible(!h);
  for (QWidget* w : std::initializer_list<QWidget*>{txtDescripcion_, txtOrdenA_, chMostrar_, chNoImprimir_, cmbHereda_})
    w->setEnabled(h);
  txtDescripcion_->clear();
  txtOrdenA_->clear();
  chMostrar_->setChecked(false);
  chNoImprimir_->setChecked(false);
  // The list is locked during an edit so that the user can't move to another row while the boxes
  // describe the one being edited.
  apartados_->grid()->setEnabled(!h);
}

// Works as in the apartados area, on its own widgets only: the other two areas keep their state,
// so their lists stay usable while a subapartado is being edited.
void frmCaracteristicas::HabilitaEdicionSubapartado(bool h) {
  cmdOkSub_->setVisible(h);
  cmdCancelarSub_->setVisible(h);
  for (QPushButton* b : {cmdAnadir_S_, cmdEliminar_S_, cmdModificar_S_}) b->setVisible(!h);
  for (QLineEdit* w : {txtDescripcionH_, txtDescripcionM_, txtOrdenS_, txtCodigoS_}) w->setEnabled(h);
  for (QLineEdit* w : {txtDescripcionH_, txtDescripcionM_, txtOrdenS_}) w->clear();
  subapartados_->grid()->setEnabled(!h);
}

// The tipos counterpart. The order box is emptied here too, so a proposed order has to be set
// after this call, as cmdAnadir_TC_Click does.
void frmCaracteristicas::HabilitaEdicionTipo(bool h) {
  cmdOkCarac_->setVisible(h);
  cmdCancelarCara_->setVisible(h);
  for (QPushButton* b : {cmdAnadir_TC_, cmdEliminar_TC_, cmdModificar_TC_}) b->setVisible(!h);
  for (QLineEdit* w : {txtDescripcionTC_H_, txtDescripcionTC_M_, txtOrdenTC_, txtCodigoTC_}) w->setEnabled(h);
  tipos_->grid()->setEnabled(!h);
  for (QLineEdit* w : {txtDescripcionTC_H_, txtDescripcionTC_M_, txtOrdenTC_}) w->clear();
}

// Shows why a save was refused. The accept handlers return right after it without leaving edit
// mode, so the user can correct the text and accept again. The result of the save decides whether
// the message carries an icon.
void frmCaracteristicas::muestraRechazo(const QString& m, bool sinIcono) {
  dlg::dialogos().mensaje(
      {core::kTitulo, m, dlg::Botones::Aceptar, sinIcono ? dlg::Icono::Ninguno : dlg::Icono::Informacion});
}

// Adding.

void frmCaracteristicas::cmdAnadir_A_Click() {
  // The mode stays "Alta" after a successful save, which is what lets cmdOK_Click open the next
  // addition by itself.
  modoApartado = QStringLiteral("Alta");
  HabilitaEdicionApartado(true);
  txtOrdenA_->setFocus();
}

void frmCaracteristicas::cmdAnadir_S_Click() {
  // The new row will be stored under apartadoActual(), so adding makes no sense without a current
  // apartado.
  if (!apartados_->hayFila()) {
    core::MuestraInformacion(QStringLiteral("Seleccione un apartado antes de asignarle un subapartado"));
    return;
  }
  modoSubapartado = QStringLiteral("Alta");
  HabilitaEdicionSubapartado(true);
  txtCodigoS_->setFocus();
}

void frmCaracteristicas::cmdAnadir_TC_Click() {
  if (!apartados_->hayFila()) {
    core::MuestraInformacion(QStringLiteral("Seleccione un apartado antes de asignarle un subapartado"));
    return;
  }
  modoTipo = QStringLiteral("Alta");
  HabilitaEdicionTipo(true);
  // The order box is hidden, so the user can't fill it in; the value is asked for here. It must
  // come after HabilitaEdicionTipo, which has just emptied the box.
  lookup::Intenta([&] { txtOrdenTC_->setText(animals::OrdenNuevoTipo(apartadoActual())); });
  txtCodigoTC_->setFocus();
}

// Modifying.

void frmCaracteristicas::cmdModificar_A_Click() {
  // An empty list and a list without a current row get different messages, so the user knows
  // whether there is anything to select. The other modify and remove commands make the same two
  // checks.
  if (apartados_->cuenta() == 0) return core::MuestraInformacion(QStringLiteral("No existen apartados a Modificar."));
  if (!apartados_->hayFila())
    return core::MuestraInformacion(QStringLiteral("Seleccione un apartado para modificar"));
  modoApartado = QStringLiteral("Editar");
  // The key is remembered now and used on accepting, so the save doesn't depend on which row is
  // current by then.
  idApartadoEditado = apartados_->clave();
  HabilitaEdicionApartado(true);
  txtDescripcion_->setText(apartados_->texto(QStringLiteral("Descripcion")));
  txtOrdenA_->setText(apartados_->texto(QStringLiteral("Orden")));
  cmbHereda_->setCurrentText(animals::DameTextoHereda(apartados_->texto(QStringLiteral("Hereda"))));
  chMostrar_->setChecked(apartados_->valor(QStringLiteral("Mostrar")).toInt() != 0);
  chNoImprimir_->setChecked(apartados_->valor(QStringLiteral("NoImprimir")).toInt() != 0);
}

void frmCaracteristicas::cmdModificar_S_Click() {
  if (subapartados_->cuenta() == 0)
    return core::MuestraInformacion(QStringLiteral("No existe un subaparatdo a Modificar."));
  if (!subapartados_->hayFila())
    return core::MuestraInformacion(QStringLiteral("Seleccione un SubApartado para modificar"));
  modoSubapartado = QStringLiteral("Editar");
  idSubapartadoEditado = subapartados_->clave();
  HabilitaEdicionSubapartado(true);
  // The row is read again because HabilitaEdicionSubapartado has just emptied the descriptions and
  // the order, and MuestraSubapartado would do nothing now that the boxes are enabled.
  txtDescripcionM_->setText(subapartados_->texto(QStringLiteral("Descripcion")));
  txtDescripcionH_->setText(subapartados_->texto(QStringLiteral("DescripcionHembra")));
  txtOrdenS_->setText(subapartados_->texto(QStringLiteral("Orden")));
  txtCodigoS_->setText(subapartados_->texto(QStringLiteral("CodCalificacion")));
}

void frmCaracteristicas::cmdModificar_TC_Click() {
  if (tipos_->cuenta() == 0)
    return core::MuestraInformacion(QStringLiteral("No existe una caracteristica a Modificar."));
  if (!tipos_->hayFila())
    return core::MuestraInformacion(QString::fromUtf8("Seleccione una Característica para modificar"));
  modoTipo = QStringLiteral("Editar");
  idTipoEditado = tipos_->clave();
  HabilitaEdicionTipo(true);
  // Filled by hand after the switch, for the same reason as in the subapartados. The order goes
  // into its hidden box so that it is handed back on accepting.
  txtDescripcionTC_M_->setText(tipos_->texto(QStringLiteral("Descripcion")));
  txtDescripcionTC_H_->setText(tipos_->texto(QStringLiteral("DescripcionH")));
  txtOrdenTC_->setText(tipos_->texto(QStringLiteral("Orden")));
  txtCodigoTC_->setText(tipos_->texto(QStringLiteral("CodCaracteristica")));
}

// Accepting.

void frmCaracteristicas::cmdOK_Click() {
  Guardado r;
  // A failed save returns here with edit mode still on and the typed text intact. A refusal by
  // GuardaApartado is not a failure in this sense: it arrives in r and is shown below.
  if (!lookup::Intenta([&] {
        r = animals::GuardaApartado(modoApartado, idApartadoEditado,
                                    {txtOrdenA_->text(), txtDescripcion_->text(), cmbHereda_->currentText(),
                                     chMostrar_->isChecked(), chNoImprimir_->isChecked()});
      }))
    return;
  if (!r.ok()) return muestraRechazo(r.mensaje, r.sinIcono);
  // Anything but "Editar" counts as an addition. The inheritance text is copied now because the
  // requery may show the saved row and so change the combo.
  const bool alta = modoApartado != QLatin1String("Editar");
  const QString hereda = cmbHereda_->currentText();
  HabilitaEdicionApartado(false);
  // Edit mode is already off here, so the row that becomes current can be shown. Passing the key
  // of the saved row, new or edited, lets the list return to it.
  lookup::Intenta([&] { apartados_->requeryEn(r.clave); });
  if (alta) {
    // Additions come in runs: the area reopens empty, keeps the inheritance just used and waits at
    // the order box. The user ends the run with the cancel button. After an edit the area simply
    // stays closed.
    HabilitaEdicionApartado(true);
    cmbHereda_->setCurrentText(hereda);
    txtOrdenA_->setFocus();
  }
}

void frmCaracteristicas::cmdOkSub_Click() {
  Guardado r;
  if (!lookup::Intenta([&] {
        // The apartado is read at this moment, while the key of the row comes from the start of
        // the edit. The texts must be taken before HabilitaEdicionSubapartado(false), which would
        // empty them.
        r = animals::GuardaSubapartado(
            modoSubapartado, idSubapartadoEditado, apartadoActual(),
            {txtCodigoS_->text(), txtDescripcionM_->text(), txtDescripcionH_->text(), txtOrdenS_->text()});
      }))
    return;
  if (!r.ok()) return muestraRechazo(r.mensaje, r.sinIcono);
  HabilitaEdicionSubapartado(false);
  lookup::Intenta([&] { subapartados_->requeryEn(r.clave); });
  // modoSubapartado is not touched by saving, so it still tells whether to open the next addition.
  if (modoSubapartado != QLatin1String("Editar")) {
    HabilitaEdicionSubapartado(true);
    txtCodigoS_->setFocus();
  }
}

void frmCaracteristicas::cmdOkCarac_Click() {
  Guardado r;
  if (!lookup::Intenta([&] {
        r = animals::GuardaTipo(
            modoTipo, idTipoEditado, apartadoActual(),
            {txtCodigoTC_->text(), txtDescripcionTC_M_->text(), txtDescripcionTC_H_->text(), txtOrdenTC_->text()});
      }))
    return;
  if (!r.ok()) return muestraRechazo(r.mensaje, r.sinIcono);
  HabilitaEdicionTipo(false);
  lookup::Intenta([&] { tipos_->requeryEn(r.clave); });
  if (modoTipo != QLatin1String("Editar")) {
    HabilitaEdicionTipo(true);
    // Each tipo added in a run needs its own order value, and the switch has just emptied the box,
    // so it is asked for again after the save.
    lookup::Intenta([&] { txtOrdenTC_->setText(animals::OrdenNuevoTipo(apartadoActual())); });
    txtCodigoTC_->setFocus();
  }
}

// Nothing has to be undone in the database: what the user typed lives only in the boxes until it
// is accepted. The same holds for the other two cancel commands.
void frmCaracteristicas::cmdCancelar_Click() { HabilitaEdicionApartado(false); }
void frmCaracteristicas::cmdCancelarSub_Click() { HabilitaEdicionSubapartado(false); }
void frmCaracteristicas::cmdCancelarCara_Click() { HabilitaEdicionTipo(false); }

// Removing.

void frmCaracteristicas::cmdEliminar_A_Click() {
  if (apartados_->cuenta() == 0) return core::MuestraInformacion(QStringLiteral("No existen aparatados a Eliminar."));
  if (!apartados_->hayFila())
    return core::MuestraInformacion(QStringLiteral("Seleccione un apartado antes de eliminar"));
  const qint64 a = apartadoActual();
  lookup::Intenta([&] {
    // Counted before asking, so that the confirmation can tell the user how many characteristics
    // are involved. The key was copied beforehand, so the count and the deletion refer to the same
    // apartado.
    const int n = animals::CuentaCaracteristicasApartado(a);
    // This return leaves only the lambda, with nothing deleted and the list not requeried.
    if (!confirma(animals::ConfirmacionApartado(apartados_->texto(QStringLiteral("Descripcion")), n))) return;
    animals::EliminaApartado(a);
    apartados_->requery();
  });
}

void frmCaracteristicas::cmdEliminar_S_Click() {
  if (subapartados_->cuenta() == 0)
    return core::MuestraInformacion(QStringLiteral("No existe un subaparatdo a Eliminar."));
  if (!subapartados_->hayFila())
    return core::MuestraInformacion(QStringLiteral("Seleccione un Subapartado antes de eliminar."));
  const qint64 a = apartadoActual(), s = subapartados_->clave();
  lookup::Intenta([&] {
    // Rows of other herds would be left pointing at nothing.
    if (const int otras = animals::CuentaSubapartadoOtrasGanaderias(a, s, g::idGanaderia); otras > 0)
      return core::MuestraInformacion(animals::TextoSubapartadoEnOtrasGanaderias(otras));
    const int n = animals::CuentaCaracteristicasSubapartado(a, s, g::idGanaderia);
    if (!confirma(animals::ConfirmacionSubapartado(subapartados_->texto(QStringLiteral("Descripcion")),
                                                   apartados_->texto(QStringLiteral("Descripcion")), n,
                                                   nombreGanaderia())))
      return;
    animals::EliminaSubapartado(a, s, g::idGanaderia);
    subapartados_->requery();
  });
}

void frmCaracteristicas::cmdEliminar_TC_Click() {
  if (tipos_->cuenta() == 0)
    return core::MuestraInformacion(QStringLiteral("No existe una caracteristica a Eliminar."));
  if (!tipos_->hayFila())
    return core::MuestraInformacion(QString::fromUtf8("Seleccione una Carcaterística antes de eliminar"));
  const qint64 a = apartadoActual(), t = tipos_->clave();
  lookup::Intenta([&] {
    // No herd is passed to this count or to the deletion, unlike in cmdEliminar_S_Click; the
    // apartado and tipo keys alone select the rows.
    const int n = animals::CuentaCaracteristicasTipo(a, t);
    if (!confirma(animals::ConfirmacionTipo(tipos_->texto(QStringLiteral("Descripcion")),
                                            apartados_->texto(QStringLiteral("Descripcion")), n)))
      return;
    animals::EliminaTipo(a, t);
    tipos_->requery();
  });
}
