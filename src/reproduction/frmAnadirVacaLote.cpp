/*
 * Lets the user add a cow to a breeding lot or change her membership, and add a lot or change it,
 * its sire included. The base dialog builds the list, labels, searches and dates, and leaves the
 * query, the number search and the saving to its two subclasses. The id property must be set
 * before the dialog is shown: -1 means adding, another value means changing that record, and
 * showEvent picks the visible button from it. Data of the current lot comes from the open frmLotes
 * window, which is refreshed after a successful save, just before the dialog closes.
 */
#include "reproduction/frmAnadirVacaLote.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FechaOpcional.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "reproduction/DialogosLote.h"
#include "reproduction/frmLotes.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace reproduction {

namespace {
// The minimum width keeps the label's place in the grid while its text is empty.
QLabel* etiqueta(const char* nombre, QWidget* padre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setMinimumWidth(50);
  return l;
}
// Being void, it can be used as "return avisa(error)" in the void button handlers.
void avisa(const QString& texto) {
  if (!texto.isEmpty()) core::MuestraInformacion(texto);
}
}  // namespace

// Builds what both dialogs share but loads no rows: lista is pure virtual here and a call from
// this constructor would not reach the subclass. The subclasses load the list in their own
// constructors.
DialogoLote::DialogoLote(const QString& nombre, const QString& rotuloNumero, QWidget* padre) : QDialog(padre) {
  setObjectName(nombre);
  auto* raiz = new QVBoxLayout(this);
  // Pairs of heading and field name. A_Fichas has no column, yet the code below reads it from the
  // same rows through valor.
  fichas_ = new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Gmo."), QStringLiteral("Guarismo")},
                                 {QStringLiteral("S."), QStringLiteral("Sexo")},
                                 {QStringLiteral("Núm."), QStringLiteral("Numero")},
                                 {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Crotal"), QStringLiteral("NumeroCrotal")},
                                 {QStringLiteral("Dt."), QStringLiteral("codDestino")}},
                                this);
  gridFichas = new QTableView(this);
  gridFichas->setObjectName(QStringLiteral("gridFichas"));
  gridFichas->setModel(fichas_);
  gridFichas->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridFichas->setSelectionMode(QAbstractItemView::SingleSelection);
  gridFichas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridFichas->horizontalHeader()->setStretchLastSection(true);
  gridFichas->verticalHeader()->hide();
  // setModel gives the view its selection model, so this connection has to come after it.
  connect(gridFichas->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { alCambiarFila(); });
  raiz->addWidget(gridFichas, 1);

  auto* datos = new QGridLayout;
  int c = 0;
  // c is both the grid column and the index into nombres, so the two lists must keep the same
  // order: c = 2 pairs "Número" with lblNumero and the name "lblNumero". The second addWidget
  // increases c once both rows of the column are placed.
  for (auto [texto, lbl] : {std::pair{QStringLiteral("Sigla"), &lblSigla}, std::pair{QStringLiteral("S"), &lblSexo},
                            std::pair{QStringLiteral("Número"), &lblNumero},
                            std::pair{QStringLiteral("Gmo."), &lblGuarismo}}) {
    datos->addWidget(new QLabel(texto, this), 0, c);
    static const char* nombres[] = {"lblSigla", "lblSexo", "lblNumero", "lblGuarismo"};
    *lbl = etiqueta(nombres[c], this);
    datos->addWidget(*lbl, 1, c++);
  }
  raiz->addLayout(datos);

  auto* form = new QGridLayout;
  form->addWidget(new QLabel(QStringLiteral("Fecha Inicio"), this), 0, 0);
  dtFechaInicio = new ui::CajaFecha(QDate::currentDate(), this);
  dtFechaInicio->setObjectName(QStringLiteral("dtFechaInicio"));
  dtFechaInicio->setCalendarPopup(true);
  dtFechaInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  form->addWidget(dtFechaInicio, 0, 1);
  form->addWidget(new QLabel(QStringLiteral("Fecha Fin"), this), 0, 2);
  // The end date may be missing, hence a control that also takes and gives a null date.
  dtFechaFin = new animals::FechaOpcional("dtFechaFin", this);
  form->addWidget(dtFechaFin, 0, 3);
  form->addWidget(new QLabel(QStringLiteral("Buscar Nombre"), this), 1, 0);
  txtNombre = ui::Caja("txtNombre", 0, this);
  form->addWidget(txtNombre, 1, 1);
  auto* bn = ui::Boton("btnBuscar", QStringLiteral("..."), this);
  connect(bn, &QPushButton::clicked, this, &DialogoLote::btnBuscar_Click);
  form->addWidget(bn, 1, 2);
  form->addWidget(new QLabel(rotuloNumero, this), 2, 0);
  txtNumero = ui::Caja("txtNumero", 0, this);
  form->addWidget(txtNumero, 2, 1);
  auto* bnum = ui::Boton("btnBuscarNumero", QStringLiteral("..."), this);
  connect(bnum, &QPushButton::clicked, this, &DialogoLote::btnBuscarNumero_Click);
  form->addWidget(bnum, 2, 2);
  form->addWidget(new QLabel(QStringLiteral("Orden :"), this), 3, 0);
  O_Nombre = new QRadioButton(QStringLiteral("Nombre"), this);
  O_Nombre->setObjectName(QStringLiteral("O_Nombre"));
  O_Nombre->setChecked(true);
  O_Fecha_Nac = new QRadioButton(QStringLiteral("Fecha Nacimiento"), this);
  O_Fecha_Nac->setObjectName(QStringLiteral("O_Fecha_Nac"));
  form->addWidget(O_Nombre, 3, 1);
  form->addWidget(O_Fecha_Nac, 3, 2);
  raiz->addLayout(form);
  // clicked answers to the user and not to setChecked, so the initial check above loads nothing.
  // The order buttons do not sort the rows at hand: they query again, and carga then goes back to
  // the first row.
  connect(O_Nombre, &QRadioButton::clicked, this, [this] { carga(lista(false)); });
  connect(O_Fecha_Nac, &QRadioButton::clicked, this, [this] { carga(lista(false)); });

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"), this);
  btnModificar = ui::Boton("btnModificar", QStringLiteral("Modificar"), this);
  auto* cancelar = ui::Boton("btnCancelar", QStringLiteral("Cancelar"), this);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptar_Click(); });
  connect(btnModificar, &QPushButton::clicked, this, [this] { btnModificar_Click(); });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnModificar);
  botones->addWidget(cancelar);
  raiz->addLayout(botones);
  // Keys typed in the two search boxes go through eventFilter first, which turns Enter into a
  // search.
  txtNombre->installEventFilter(this);
  txtNumero->installEventFilter(this);
}

// The result can be null when that window is not open, so callers test it before use.
frmLotes* DialogoLote::lotes() { return forms::busca<frmLotes>(QStringLiteral("frmLotes")); }

// Gives -1 when there is no current row, which the save buttons take as "nothing selected".
int DialogoLote::filaActual() const {
  const QModelIndex i = gridFichas->currentIndex();
  return i.isValid() && i.row() < fichas_->rowCount() ? i.row() : -1;
}

// A row outside the list is ignored. Callers can therefore pass the -1 of a failed search, and the
// current row stays where it was.
void DialogoLote::seleccionaFila(int fila) {
  if (fila >= 0 && fila < fichas_->rowCount()) gridFichas->setCurrentIndex(fichas_->index(fila, 0));
}

// Makes row 0 current after loading, so a caller that wants another row must select it after this
// call. On an empty list nothing is selected and filaActual gives -1.
void DialogoLote::carga(db::Snapshot s) {
  fichas_->carga(std::move(s));
  seleccionaFila(0);
}

// Runs on clicks and keys as well as on seleccionaFila, so the labels need no update elsewhere.
// Without a current row they keep their text.
void DialogoLote::alCambiarFila() {
  const int f = filaActual();
  if (f < 0) return;
  lblSigla->setText(core::TextoDeValor(fichas_->valor(f, QStringLiteral("Sigla"))));
  lblSexo->setText(core::TextoDeValor(fichas_->valor(f, QStringLiteral("Sexo"))));
  lblNumero->setText(core::TextoDeValor(fichas_->valor(f, QStringLiteral("Numero"))));
  lblGuarismo->setText(core::TextoDeValor(fichas_->valor(f, QStringLiteral("Guarismo"))));
}

// todas_ becomes true before the query and nothing in these dialogs sets it back, so later
// reloads, such as a change of order, see it too. If the search gives a negative row, row 0,
// already chosen by carga, stays current.
void DialogoLote::btnBuscar_Click() {
  todas_ = true;
  carga(lista(false));
  seleccionaFila(BuscaPorInicio(fichas_->datos(), QStringLiteral("Nombre"), txtNombre->text()));
}

void DialogoLote::btnBuscarNumero_Click() {
  todas_ = true;
  // Must be read before carga, which moves to row 0. Without a match this position is used again:
  // with row 7 current, row 7 of the reloaded list is selected, provided the list is that long.
  const int anterior = filaActual();
  carga(lista(true));
  const int f = buscaNumero(fichas_->datos(), txtNumero->text());
  seleccionaFila(f >= 0 ? f : anterior);
}

// Return and the keypad's Enter start the search that belongs to the box. The key is then
// consumed, because QDialog could otherwise take it as a press of its default button and save or
// close the dialog.
bool DialogoLote::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      if (o == txtNombre) btnBuscar_Click();
      if (o == txtNumero) btnBuscarNumero_Click();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// --- Cow dialog ---

frmAnadirVacaLote::frmAnadirVacaLote(QWidget* padre)
    : DialogoLote(QStringLiteral("frmAnadirVacaLote"), QStringLiteral("Buscar Número"), padre) {
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  carga(lista(false));
}

// Just the order button shapes this query. porNumero and todas_ are not used, so a search reloads
// the same choice of cows and then looks through it.
db::Snapshot frmAnadirVacaLote::lista(bool) { return VacasParaLote(core::bd(), O_Fecha_Nac->isChecked()); }

// Empty text counts as not found, so btnBuscarNumero_Click goes back to the row it had.
int frmAnadirVacaLote::buscaNumero(const db::Snapshot& s, const QString& texto) {
  return texto.isEmpty() ? -1 : BuscaPorInicio(s, QStringLiteral("Numero"), texto);
}

// The id property is not known in the constructor, so whatever depends on it waits for the first
// show. preparado_ keeps a later show from overwriting dates the user has entered.
void frmAnadirVacaLote::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  frmLotes* l = lotes();
  if (!preparado_) {
    preparado_ = true;
    const bool anade = VL_A_Vacas_Lote == -1;
    btnAceptar->setVisible(anade);
    btnModificar->setVisible(!anade);
    // A membership opens with its own dates; without a start of its own, the lot's.
    QDate inicio, fin;
    if (!anade) FechasVacaLote(core::bd(), VL_A_Vacas_Lote, inicio, fin);
    if (!anade && !inicio.isValid() && l) inicio = db::aFecha(l->campoLote(QStringLiteral("FechaInicio")));
    // Example: a membership without a start, in a lot that began on 1 March, opens with 1 March;
    // if the lot has none either, today is used. When adding, both dates are still null here,
    // which gives today and no end.
    dtFechaInicio->setDate(inicio.isValid() ? inicio : QDate::currentDate());
    dtFechaFin->ponFecha(fin);
  }
  // Looks for the cow that is current in frmLotes, so that the list opens on the membership being
  // changed. If she is not listed, the row already current stays.
  if (VL_A_Vacas_Lote != -1 && l) {
    const qint32 vaca = l->campoVaca(QStringLiteral("A_Fichas_Vaca")).toInt();
    for (int i = 0; i < fichas_->rowCount(); ++i)
      if (fichas_->valor(i, QStringLiteral("A_Fichas")).toInt() == vaca) return seleccionaFila(i);
  }
}

void frmAnadirVacaLote::btnAceptar_Click() {
  frmLotes* l = lotes();
  // The lot id and the sire are read from the current lot in frmLotes, so without that window or a
  // lot there is nothing to add to.
  if (filaActual() < 0 || !l || !l->hayLote())
    return core::MuestraInformacion(QStringLiteral("Seleccione una vaca para añadir a el lote"));
  // The lot's A_Fichas is its sire, the row's A_Fichas the cow. An empty error means success;
  // otherwise the dialog stays open with the data as entered.
  const QString error = AnadeVacaLote(core::bd(), l->campoLote(QStringLiteral("A_Lotes")).toInt(),
                                      l->campoLote(QStringLiteral("A_Fichas")).toInt(),
                                      fichas_->valor(filaActual(), QStringLiteral("A_Fichas")).toInt(),
                                      dtFechaInicio->date(), dtFechaFin->fecha());
  if (!error.isEmpty()) return avisa(error);
  l->RefrescaHembrasSinPosicionar();
  accept();
}

void frmAnadirVacaLote::btnModificar_Click() {
  frmLotes* l = lotes();
  if (filaActual() < 0 || !l || !l->hayLote())
    return core::MuestraInformacion(QStringLiteral("Seleccione una vaca para añadir a el lote"));
  // Passes the membership's id and no sire. The cow is taken from the selected row, so moving to
  // another row before accepting sends a different cow.
  const QString error = ModificaVacaLote(core::bd(), VL_A_Vacas_Lote, l->campoLote(QStringLiteral("A_Lotes")).toInt(),
                                         fichas_->valor(filaActual(), QStringLiteral("A_Fichas")).toInt(),
                                         dtFechaInicio->date(), dtFechaFin->fecha());
  if (!error.isEmpty()) return avisa(error);
  l->RefrescaHembrasSinPosicionar();
  accept();
}

// --- Lot dialog ---

frmAnadirLote::frmAnadirLote(QWidget* padre)
    : DialogoLote(QStringLiteral("frmAnadirLote"), QStringLiteral("Buscar Numero"), padre) {
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("NºExpl.Destino"), this));
  txtDestino = ui::Caja("txtDestino", 9, this);
  // Not for typing: showEvent fills it when a lot is changed, and btnModificar_Click turns its
  // text back into an id.
  txtDestino->setEnabled(false);
  fila->addWidget(txtDestino);
  auto* sel = ui::Boton("cmdSelecExplotacion", QStringLiteral("..."), this);
  connect(sel, &QPushButton::clicked, this, &frmAnadirLote::cmdSelecExplotacion_Click);
  fila->addWidget(sel);
  fila->addStretch(1);
  // The base layout holds four items: list, labels, form and buttons. Index 4 - 1 = 3 places this
  // row between the form and the buttons. The cast relies on the base creating a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->insertLayout(layout()->count() - 1, fila);
  // Enter moves on from every control; a search box searches on it first
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  carga(lista(false));
}

// Here both flags count: todas_ is false until the first search, and porNumero is true just for
// the number search, whose rows then go to BuscaNumeroSemental.
db::Snapshot frmAnadirLote::lista(bool porNumero) {
  return SementalesParaLote(core::bd(), g::idGanaderia, todas_, porNumero);
}

int frmAnadirLote::buscaNumero(const db::Snapshot& s, const QString& texto) { return BuscaNumeroSemental(s, texto); }

// Puts the row and the dates back to those of the current lot. When adding it does nothing, so the
// user's choice is kept. The loop ends with break and not return because the dates must be set
// even if the sire is not in the list.
void frmAnadirLote::vuelveALote() {
  frmLotes* l = lotes();
  if (VL_A_Lotes == -1 || !l) return;
  const qint32 sem = l->campoLote(QStringLiteral("A_Fichas")).toInt();
  for (int i = 0; i < fichas_->rowCount(); ++i)
    if (fichas_->valor(i, QStringLiteral("A_Fichas")).toInt() == sem) {
      seleccionaFila(i);
      break;
    }
  dtFechaInicio->setDate(db::aFecha(l->campoLote(QStringLiteral("FechaInicio"))));
  dtFechaFin->ponFecha(db::aFecha(l->campoLote(QStringLiteral("FechaFin"))));
}

void frmAnadirLote::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!preparado_) {
    preparado_ = true;
    const bool anade = VL_A_Lotes == -1;
    btnAceptar->setVisible(anade);
    btnModificar->setVisible(!anade);
    // Cleared in both modes; when changing, vuelveALote below then puts in the lot's own end date.
    dtFechaFin->ponFecha({});
    if (anade) {
      dtFechaInicio->setDate(QDate::currentDate());
    } else if (frmLotes* l = lotes()) {
      txtDestino->setText(registro::SacaNumExplotacion(l->campoLote(QStringLiteral("A_Explotaciones"))));
    }
  }
  vuelveALote();
}

void frmAnadirLote::cmdSelecExplotacion_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
  if (!w) return forms::noDisponible(QStringLiteral("..."));
  w->setProperty("origen", QStringLiteral("Lotes"));
  forms::muestraModal(w);
  // After the selection window closes, a lot being changed shows its own sire and dates again;
  // when adding, this has no effect.
  vuelveALote();
}

void frmAnadirLote::btnAceptar_Click() {
  if (filaActual() < 0) return core::MuestraInformacion(QStringLiteral("Seleccione un Semental para crear el lote"));
  QString error;
  // Failure is told through error; the return value is not used.
  AnadeLote(core::bd(), fichas_->valor(filaActual(), QStringLiteral("A_Fichas")).toInt(), g::idGanaderia,
            dtFechaInicio->date(), dtFechaFin->fecha(), &error);
  if (!error.isEmpty()) return avisa(error);
  // Handing the window its own flag back reloads the lots under the setting it already had.
  if (frmLotes* l = lotes()) l->CargaLotes(l->flag);
  accept();
}

void frmAnadirLote::btnModificar_Click() {
  if (filaActual() < 0) return core::MuestraInformacion(QStringLiteral("Debe seleccionar un semental en el lote"));
  // Read once, so the question and the save work with the same end date. With no end date the &&
  // below skips the question and ajusta is false.
  const QDate fin = dtFechaFin->fecha();
  const qint32 explotacion = core::SacaIdExplotacion(txtDestino->text());
  // The question comes first so that the lot and its cows change together.
  const bool ajusta = fin.isValid() &&
                      core::PreguntaSiNo(QStringLiteral("¿Desea que las vacas que tengan fecha de fin posterior a la "
                                                        "fecha de fin del lote se actualizen?"));
  const QString error = ModificaLote(core::bd(), VL_A_Lotes, fichas_->valor(filaActual(), QStringLiteral("A_Fichas")).toInt(),
                                     g::idGanaderia, dtFechaInicio->date(), fin, explotacion, ajusta);
  if (!error.isEmpty()) return avisa(error);
  if (frmLotes* l = lotes()) l->CargaLotes(l->flag);
  accept();
}

}  // namespace reproduction
