/*
 * Collects newborn calves in a list and saves them together. The user fills in one calf, picks its
 * dam (which usually leads to a sire through her lots) and adds it as a row of gridToros;
 * GrabaPartos later writes all the rows. Until then each row has a provisional id under which its
 * traits can be filed, and whatever was filed must be removed if the window is left without
 * saving. VL_A_FichasM, VL_A_FichasP and idDestinoCria hold the choices for the calf being typed,
 * with -1 for none. Pickers answer through globals that are reset around each use.
 */
#include "reproduction/frmAnadirPartos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include "animals/CajasPelo.h"
#include "animals/frmAyuda.h"
#include "animals/frmSelecToro.h"
#include "platform/Dialogos.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Guarismo.h"
#include "core/Mensajes.h"
#include "lookup/frmDestinos.h"
#include "platform/Db.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/ApuntesRegistro.h"
#include "reproduction/ListaPartos.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace reproduction {

namespace {

QLabel* Rotulo(const char* nombre, const QString& texto = {}) {
  auto* l = new QLabel(texto);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}
QLabel* Dato(const char* nombre) {
  QLabel* l = Rotulo(nombre);
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(66);
  return l;
}
QDateEdit* Fecha(const char* nombre) {
  auto* d = new ui::CajaFecha(QDate::currentDate());
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}
QCheckBox* Casilla(const char* nombre, const QString& texto) {
  auto* c = new QCheckBox(texto);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

}  // namespace

// The order matters: widgets first, then layouts, which make them children of the window, then
// signals, and last the event filters, which are set on the children found at that moment.
frmAnadirPartos::frmAnadirPartos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmAnadirPartos"));
  setWindowTitle(g::tituloAplicacion);

  dtFechaNacimiento = Fecha("dtFechaNacimiento");
  dtFechaAlta = Fecha("dtFechaAlta");
  dtFechaBaja = Fecha("dtFechaBaja");
  cbSexo = new QComboBox;
  cbSexo->setObjectName(QStringLiteral("cbSexo"));
  cbSexo->addItems({QStringLiteral("Macho"), QStringLiteral("Hembra"), QStringLiteral("Aborto")});
  // Adding items selects the first one, so the choice is removed again: a calf is not complete
  // until the user picks a sex.
  cbSexo->setCurrentIndex(-1);
  txtNumeroId = ui::Caja("txtNumeroId", 16);
  txtNombre = ui::Caja("txtNombre", 30);
  txtCrotalAnt = ui::Caja("txtCrotalAnt", 4);
  txtNumeroExtremadura = ui::Caja("txtNumeroExtremadura", 4);
  txtDestino = ui::Caja("txtDestino", 40);
  txtDocumSanitario = ui::Caja("txtDocumSanitario", 20);
  txtNumHembra = ui::Caja("txtNumHembra");
  txtCrotalHembra = ui::Caja("txtCrotalHembra");
  txtNumMacho = ui::Caja("txtNumMacho");
  chkReproductor = Casilla("chkReproductor", QStringLiteral("Incluir en el libro de reproductores"));
  ckDeclarado = Casilla("ckDeclarado", QStringLiteral("Declarar"));
  chkAborto = Casilla("chkAborto", QStringLiteral("Marque esta casilla si quiere especificar un aborto"));
  lblResenas = Rotulo("lblResenas");
  lblCodDestino = Dato("lblCodDestino");
  lblDestino = Dato("lblDestino");
  lblFBaja = Rotulo("lblFBaja", QStringLiteral("F.Baja"));
  lblPulsar = Rotulo("lblPulsar", QStringLiteral("Pulse aquí"));
  lblSiglaM = Dato("lblSiglaM");
  lblNombreM = Dato("lblNombreM");
  lblIdenMadre = Dato("lblIdenMadre");
  lblSiglaP = Dato("lblSiglaP");
  lblNombreP = Dato("lblNombreP");
  lblIdenPadre = Dato("lblIdenPadre");
  lblCrotalMacho = Dato("lblCrotalMacho");
  btnAnadir = ui::Boton("btnAnadir", QStringLiteral("Añadir"));
  cmdPulsar = ui::Boton("cmdPulsar", QStringLiteral("Pulsar"));
  btnEliminar = ui::Boton("btnEliminar", QStringLiteral("Eliminar"));
  btnGrabar = ui::Boton("btnGrabar", QStringLiteral("Grabar"));
  btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  cmdExit = ui::Boton("cmdExit", QStringLiteral("X"));
  btnDestino = ui::Boton("btnDestino", QStringLiteral("..."));
  cmdSelecExplotacion = ui::Boton("cmdSelecExplotacion", QStringLiteral("..."));
  cmdCaracteristicas = ui::Boton("cmdCaracteristicas", QStringLiteral("Caracteristica"));
  cmdAyuda = ui::Boton("cmdAyuda", QStringLiteral("Ayuda"));
  btnMadre = ui::Boton("btnMadre", QStringLiteral("..."));
  btnPadre = ui::Boton("btnPadre", QStringLiteral("..."));
  // Adding goes through cmdPulsar, which shows up once the data are complete, or through Ctrl+A;
  // all three lead to btnAnadir_Click.
  btnAnadir->hide();
  for (QPushButton* b : {btnDestino, cmdSelecExplotacion, btnMadre, btnPadre}) b->setFixedWidth(40);
  for (QLineEdit* c : {txtNumHembra, txtCrotalHembra, txtNumMacho}) c->setMinimumWidth(60);

  gridRazas = new QTableWidget(0, 2);
  gridRazas->setObjectName(QStringLiteral("gridRazas"));
  gridRazas->setProperty("tipoControl", QStringLiteral("TDBGrid"));
  gridRazas->setHorizontalHeaderLabels({QStringLiteral("Raza"), QStringLiteral("Abreviatura")});
  gridRazas->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridRazas->setSelectionMode(QAbstractItemView::SingleSelection);
  gridRazas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridRazas->verticalHeader()->hide();
  gridRazas->horizontalHeader()->setStretchLastSection(true);
  {
    db::Snapshot r = RazasParto();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
      const int i = gridRazas->rowCount();
      gridRazas->insertRow(i);
      auto* d = new QTableWidgetItem(r.campo(QStringLiteral("Descripcion")).toString());
      // The breed's id travels in the first cell, where btnAnadir_Click reads it from the current
      // row.
      d->setData(Qt::UserRole, r.campo(QStringLiteral("a_Razas")));
      gridRazas->setItem(i, 0, d);
      gridRazas->setItem(i, 1, new QTableWidgetItem(r.campo(QStringLiteral("Abrevia")).toString()));
    }
    // Starting on the first breed gives a calf one even if the user does not touch the grid; with
    // no breeds the value stays empty.
    if (gridRazas->rowCount() > 0) gridRazas->setCurrentCell(0, 0);
  }

  // The list: row 0 holds the captions.
  gridToros = new QTableWidget(1, kColumnasParto);
  gridToros->setObjectName(QStringLiteral("gridToros"));
  gridToros->setProperty("tipoControl", QStringLiteral("MSFlexGrid"));
  gridToros->horizontalHeader()->hide();
  gridToros->verticalHeader()->hide();
  gridToros->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridToros->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridToros->setSelectionMode(QAbstractItemView::SingleSelection);
  const QStringList cab = CabecerasParto();
  const QVector<int> anchos = AnchosParto();
  // A width of 0 hides the column but keeps its cells, because the hidden ones carry the ids and
  // flags needed on saving. The other widths are in twips and get 12 pixels of slack.
  for (int c = 0; c < kColumnasParto; ++c) {
    auto* it = new QTableWidgetItem(cab[c]);
    QFont f = it->font();
    f.setBold(true);
    it->setFont(f);
    gridToros->setItem(0, c, it);
    if (anchos[c] == 0)
      gridToros->setColumnHidden(c, true);
    else
      gridToros->setColumnWidth(c, anchos[c] / ui::kTwipsPorPixel + 12);
  }
  // Starting on the caption row means that deleting or editing traits does nothing until a calf is
  // chosen.
  gridToros->setCurrentCell(0, 0);

  auto* pelo = new QWidget;
  lblResenas->setWordWrap(true);
  // The sex is passed as a function, so it is read when needed instead of being fixed while the
  // list is still empty.
  pelo_ = new animals::CajasPelo(lblResenas, true, [this] { return cbSexo->currentText() == QLatin1String("Macho"); });
  {
    auto* h = new QHBoxLayout(pelo);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(pelo_);
  }

  // Calf data.
  auto* cria = new QGroupBox(QStringLiteral("Datos del ternero"));
  auto* gc = new QGridLayout(cria);
  int f = 0;
  // `f` is captured by reference, so both halves of a line share a row until the ++f that follows.
  auto fila = [&](const QString& r, QWidget* w, int col = 0, int ancho = 1) {
    gc->addWidget(new QLabel(r), f, col);
    gc->addWidget(w, f, col + 1, 1, ancho);
  };
  fila(QStringLiteral("Fecha Nacimiento"), dtFechaNacimiento);
  fila(QStringLiteral("Fecha Alta"), dtFechaAlta, 2);
  ++f;
  fila(QStringLiteral("Sexo"), cbSexo);
  gc->addWidget(lblFBaja, f, 2);
  gc->addWidget(dtFechaBaja, f, 3);
  ++f;
  gc->addWidget(chkAborto, f, 0, 1, 4);
  ++f;
  fila(QStringLiteral("N. Identificación"), txtNumeroId);
  fila(QStringLiteral("Nombre"), txtNombre, 2);
  ++f;
  fila(QStringLiteral("Crotal Ant."), txtCrotalAnt);
  fila(QStringLiteral("Número (Sólo para\nExtremadura)"), txtNumeroExtremadura, 2);
  ++f;
  {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(txtDestino, 1);
    h->addWidget(cmdSelecExplotacion);
    fila(QStringLiteral("NºExpl.Destino"), w, 0, 3);
  }
  ++f;
  {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Cód.")));
    h->addWidget(lblCodDestino);
    h->addWidget(new QLabel(QStringLiteral("Destino")));
    h->addWidget(lblDestino, 1);
    h->addWidget(btnDestino);
    gc->addWidget(w, f, 0, 1, 4);
  }
  ++f;
  fila(QStringLiteral("Pelo"), pelo, 0, 3);
  ++f;
  gc->addWidget(lblResenas, f, 1, 1, 3);
  ++f;
  gc->addWidget(chkReproductor, f, 0, 1, 4);
  gc->setRowStretch(f + 1, 1);

  // Dam and sire.
  auto* padres = new QGroupBox(QStringLiteral("Padres"));
  auto* gp = new QGridLayout(padres);
  gp->addWidget(new QLabel(QStringLiteral("<b>Datos de la Madre</b>")), 0, 0, 1, 2);
  gp->addWidget(new QLabel(QStringLiteral("Núm.")), 1, 0);
  gp->addWidget(txtNumHembra, 1, 1);
  gp->addWidget(new QLabel(QStringLiteral("Crotal")), 1, 2);
  gp->addWidget(txtCrotalHembra, 1, 3);
  gp->addWidget(btnMadre, 1, 4);
  // One line per datum, so codes and numbers show whole on a small screen.
  int fp = 2;
  // Unlike `fila`, this moves to the next row by itself.
  auto dato = [&](const QString& r, QLabel* l) {
    gp->addWidget(new QLabel(r), fp, 0);
    gp->addWidget(l, fp++, 1, 1, 4);
  };
  dato(QStringLiteral("Cód. Genealógico"), lblSiglaM);
  dato(QStringLiteral("Nombre"), lblNombreM);
  dato(QStringLiteral("N. Identificación"), lblIdenMadre);
  gp->addWidget(new QLabel(QStringLiteral("<b>Datos del Padre</b>")), fp++, 0, 1, 2);
  gp->addWidget(new QLabel(QStringLiteral("Núm.")), fp, 0);
  gp->addWidget(txtNumMacho, fp, 1);
  gp->addWidget(btnPadre, fp++, 4);
  dato(QStringLiteral("Cód. Genealógico"), lblSiglaP);
  dato(QStringLiteral("Nombre"), lblNombreP);
  dato(QStringLiteral("N. Identificación"), lblIdenPadre);
  dato(QStringLiteral("Crotal"), lblCrotalMacho);

  // What the calf inherits.
  opMadre = new QRadioButton(QStringLiteral("Características de la Madre"));
  opMadre->setObjectName(QStringLiteral("opMadre"));
  opMadre->setChecked(true);
  opPadre = new QRadioButton(QStringLiteral("Características del Padre"));
  opPadre->setObjectName(QStringLiteral("opPadre"));
  DC_Caracteristicas = new db::ModeloTabla({{QStringLiteral("Apartado"), QStringLiteral("Apartado")},
                                            {QStringLiteral("Subapartado"), QStringLiteral("Subapartado")},
                                            {QStringLiteral("Descripción"), QStringLiteral("Descripcion")},
                                            {QStringLiteral("Cod."), QStringLiteral("Cod")}},
                                           this);
  gridCaracteristicas = new QTableView;
  gridCaracteristicas->setObjectName(QStringLiteral("gridCaracteristicas"));
  gridCaracteristicas->setProperty("tipoControl", QStringLiteral("TDBGrid"));
  gridCaracteristicas->setModel(DC_Caracteristicas);
  gridCaracteristicas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridCaracteristicas->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridCaracteristicas->setFocusPolicy(Qt::NoFocus);
  gridCaracteristicas->setMaximumHeight(150);
  gridCaracteristicas->verticalHeader()->hide();
  gridCaracteristicas->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  gridCaracteristicas->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
  auto* herencia = new QGroupBox(QStringLiteral("Características heredables"));
  auto* gh = new QGridLayout(herencia);
  gh->addWidget(opMadre, 0, 0);
  gh->addWidget(opPadre, 0, 1);
  gh->addWidget(gridCaracteristicas, 1, 0, 1, 2);
  gp->addWidget(herencia, fp, 0, 1, 5);
  gp->setRowStretch(fp, 1);

  // Breed and register details.
  auto* registro = new QGroupBox(QStringLiteral("Raza y libro de registro"));
  auto* gr = new QGridLayout(registro);
  gr->addWidget(gridRazas, 0, 0, 1, 2);
  gr->addWidget(ckDeclarado, 1, 0, 1, 2);
  gr->addWidget(new QLabel(QStringLiteral("Nº de Docum. Sanitario")), 2, 0, 1, 2);
  gr->addWidget(txtDocumSanitario, 3, 0, 1, 2);

  auto* botones = new QHBoxLayout;
  botones->addWidget(lblPulsar);
  botones->addWidget(cmdPulsar);
  botones->addWidget(btnAnadir);
  botones->addWidget(btnEliminar);
  botones->addWidget(cmdCaracteristicas);
  botones->addStretch(1);
  botones->addWidget(cmdAyuda);
  botones->addWidget(btnGrabar);
  botones->addWidget(btnSalir);
  botones->addWidget(cmdExit);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(cria, 3);
  arriba->addWidget(padres, 2);
  arriba->addWidget(registro, 2);
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addLayout(botones);
  v->addWidget(gridToros, 1);

  lblFBaja->hide();
  dtFechaBaja->hide();
  lblPulsar->hide();
  cmdPulsar->hide();
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  // Blinks the prompt by flipping it at each tick; the timer runs only between MuestraPulsar(true)
  // and MuestraPulsar(false).
  connect(Timer1, &QTimer::timeout, this, [this] { lblPulsar->setVisible(!lblPulsar->isVisible()); });

  connect(btnAnadir, &QPushButton::clicked, this, &frmAnadirPartos::btnAnadir_Click);
  connect(cmdPulsar, &QPushButton::clicked, this, &frmAnadirPartos::btnAnadir_Click);
  connect(btnEliminar, &QPushButton::clicked, this, &frmAnadirPartos::btnEliminar_Click);
  connect(btnGrabar, &QPushButton::clicked, this, &frmAnadirPartos::btnGrabar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &frmAnadirPartos::btnSalir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmAnadirPartos::cmdExit_Click);
  ui::EscComoSalir(this, btnSalir);
  connect(btnMadre, &QPushButton::clicked, this, &frmAnadirPartos::btnMadre_Click);
  connect(btnPadre, &QPushButton::clicked, this, &frmAnadirPartos::btnPadre_Click);
  for (QRadioButton* o : {opMadre, opPadre})
    connect(o, &QRadioButton::clicked, this, &frmAnadirPartos::MuestraCaracteristicasHeredables);
  connect(btnDestino, &QPushButton::clicked, this, &frmAnadirPartos::btnDestino_Click);
  connect(cmdCaracteristicas, &QPushButton::clicked, this, &frmAnadirPartos::cmdCaracteristicas_Click);
  // The picker finds this window through its "receptor" property. A farm number it writes while
  // the box has no focus is checked at once by the textChanged handler below.
  connect(cmdSelecExplotacion, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmSelProcedenciaDestino"));
    if (!w) return forms::noDisponible(QStringLiteral("Explotación"));
    // The picker writes the farm back into this window.
    w->setProperty("origen", QStringLiteral("Partos"));
    w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
    forms::muestraModal(w);
  });
  connect(cmdAyuda, &QPushButton::clicked, this, [] {
    auto* w = qobject_cast<::frmAyuda*>(forms::crea(QStringLiteral("frmAyuda")));
    if (!w) return forms::noDisponible(QStringLiteral("Ayuda"));
    const QStringList l{"Ctrl+A Alta", "Ctrl+B Baja", "Ctrl+G Guardar", "Ctrl+S Salir"};
    for (int i = 0; i < l.size(); ++i) w->Ayuda(i)->setText(l[i]);
    forms::muestraModal(w);
  });
  // textEdited is sent for typing only, so the setText here does not call the handler again.
  // Replacing the text moves the cursor, which is then put at the end.
  connect(txtNumeroId, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) {
      txtNumeroId->setText(t.toUpper());
      txtNumeroId->setCursorPosition(txtNumeroId->text().size());
    }
  });
  // A typed number is checked once typed, not at each key; one the picker
  // writes is checked at once.
  connect(txtDestino, &QLineEdit::textChanged, this, [this] {
    if (!txtDestino->hasFocus()) txtDestino_Change();
  });
  connect(txtDestino, &QLineEdit::editingFinished, this, &frmAnadirPartos::txtDestino_Change);
  // Every choice ticks or clears the box, also choosing again what the list
  // already reads (the box is cleared after each calf added).
  const auto sexoElegido = [this] { chkAborto->setChecked(cbSexo->currentText() == QLatin1String("Aborto")); };
  connect(cbSexo, &QComboBox::currentTextChanged, this, sexoElegido);
  connect(cbSexo, &QComboBox::activated, this, sexoElegido);
  // Ticking the box proposes the birth date as the leaving date. Unticking only hides the date;
  // the row still carries it, together with the flag that tells whether there was an abortion.
  connect(chkAborto, &QCheckBox::toggled, this, [this](bool si) {
    lblFBaja->setVisible(si);
    dtFechaBaja->setVisible(si);
    if (si) dtFechaBaja->setDate(dtFechaNacimiento->date());
  });
  // A new birth date overwrites the registration and leaving dates, so those two have to be
  // adjusted after it.
  connect(dtFechaNacimiento, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    dtFechaBaja->setDate(d);
    dtFechaAlta->setDate(d);
  });
  // This must follow the layouts: a widget not yet placed in the window would be missed, and its
  // focus changes would not reach eventFilter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget* foco) { return tecla(k, foco); });
  // Enter moves on; in the parents' boxes it looks them up first, the
  // sire's number also when nothing was typed (number 0). An empty dam's box
  // looks nothing up: the ear tag would open the picker, the number replace
  // the dam already chosen.
  ui::EnterComoTab(this);
  for (QLineEdit* c : {txtNumHembra, txtCrotalHembra}) ui::VaciaSoloPasa(c);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // A check box fills its background from the button colour: these two take
  // the window colour their text was chosen against.
  for (QCheckBox* c : {chkReproductor, ckDeclarado}) c->setBackgroundRole(QPalette::Window);
}

// Covers the ways out that do not pass through reject or btnSalir_Click, such as accepting with
// nothing included.
frmAnadirPartos::~frmAnadirPartos() { descartaProvisionales(); }

// Row 0 holds the captions, so an empty list has one row and gives 0.
int frmAnadirPartos::filasCria() const { return gridToros->rowCount() - 1; }

// A missing cell reads as empty text, so the result has one entry per column and can be indexed by
// column number. The other methods rely on that: 3 is the identification number, 14 the
// provisional id.
QStringList frmAnadirPartos::celdas(int fila) const {
  QStringList r;
  for (int c = 0; c < kColumnasParto; ++c) {
    const QTableWidgetItem* it = gridToros->item(fila, c);
    r << (it ? it->text() : QString());
  }
  return r;
}

// Whatever was filed under the rows' provisional ids goes when the window is
// left without saving.
void frmAnadirPartos::descartaProvisionales() {
  // After a save the filed data are no longer discarded. Otherwise the list is cut back to its
  // captions, so a second call, for instance from the destructor after reject, finds nothing to
  // do.
  if (grabado_) return;
  for (int i = 1; i < gridToros->rowCount(); ++i) BorraDatosProvisionales(celdas(i).value(14).toInt());
  gridToros->setRowCount(1);
}

// Returns true when the key was one of its own. Ctrl+A, B, G and S act from any field, while Enter
// counts only in the three parent boxes, where it starts the search.
bool frmAnadirPartos::tecla(QKeyEvent* k, QWidget* foco) {
  if (k->modifiers() & Qt::ControlModifier) {
    switch (k->key()) {
      case Qt::Key_A: btnAnadir_Click(); return true;
      case Qt::Key_B: btnEliminar_Click(); return true;
      case Qt::Key_G: btnGrabar_Click(); return true;
      case Qt::Key_S: btnSalir_Click(); return true;
      default: return false;
    }
  }
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
  if (foco != txtNumHembra && foco != txtCrotalHembra && foco != txtNumMacho) return false;
  if (foco == txtNumHembra) BuscaMadre(false);
  if (foco == txtCrotalHembra) BuscaMadre(true);
  if (foco == txtNumMacho) BuscaPadrePorNumero();
  // A search may have supplied the last missing parent, so completeness is tested again straight
  // after it.
  CompruebaDatosCompletos();
  return true;
}

// Sees the events of all child widgets. Leaving one of the listed fields tests whether the calf is
// complete, and leaving the identification box also tidies and checks the number.
bool frmAnadirPartos::eventFilter(QObject* o, QEvent* e) {
  const bool panel = o == txtNumHembra || o == txtCrotalHembra || o == txtNumMacho;
  // A letter typed in the sex list that finds the choice it already reads
  // changes nothing in the list; the box follows it all the same.
  if (o == cbSexo && e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().trimmed().isEmpty())
    QMetaObject::invokeMethod(
        this, [this] { chkAborto->setChecked(cbSexo->currentText() == QLatin1String("Aborto")); },
        Qt::QueuedConnection);
  if (e->type() == QEvent::FocusOut &&
      (panel || o == cbSexo || o == txtNombre || o == txtDestino || o == dtFechaNacimiento))
    CompruebaDatosCompletos();
  // Entering the sire's box with no dam shown sends the user back to the dam's number, because the
  // search for a sire starts from the dam's lots.
  if (o == txtNumMacho && e->type() == QEvent::FocusIn && lblSiglaM->text().isEmpty() &&
      lblNombreM->text().isEmpty() && lblIdenMadre->text().isEmpty()) {
    dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("Debe buscar una madre ANTES de buscar un padre")});
    txtNumHembra->setFocus();
    return false;
  }
  if (o == txtNumeroId && e->type() == QEvent::FocusOut) txtNumeroId_LostFocus();
  return QDialog::eventFilter(o, e);
}

// Keeps the window open unless the user confirms. The provisional data go before the base class
// closes the window.
void frmAnadirPartos::reject() {
  if (pregunteSalir()) {
    descartaProvisionales();
    QDialog::reject();
  }
}

// Gives the chosen animal, or -1 when nothing was chosen or the picker is not available. The
// picker answers through g::idFichaSel, which is set to -1 before, so that a cancel is not taken
// for an older choice, and again after, so that no later reader sees this one.
qint32 frmAnadirPartos::eligeEnSelector(const animals::CondicionSeleccion& c, const QString& sexo,
                                        const QString& titulo, bool todos) {
  auto* w = qobject_cast<::frmSelecToro*>(forms::crea(QStringLiteral("frmSelecToro")));
  if (!w) {
    forms::noDisponible(titulo);
    return -1;
  }
  w->Cond = c;
  w->sexo = sexo;
  // Only the search for a dam passes the birth date on to the picker.
  if (sexo == QLatin1String("H")) w->fecha = dtFechaNacimiento->date();
  if (todos) w->Todos = false;
  w->setWindowTitle(titulo);
  g::idFichaSel = -1;
  forms::muestraModal(w);
  const qint32 id = g::idFichaSel;
  g::idFichaSel = -1;
  return id;
}

// The old dam is dropped before the picker opens, so cancelling leaves the calf without one.
void frmAnadirPartos::btnMadre_Click() {
  for (QLineEdit* c : {txtNumHembra, txtCrotalHembra}) c->clear();
  for (QLabel* l : {lblSiglaM, lblNombreM, lblIdenMadre}) l->clear();
  VL_A_FichasM = -1;
  const qint32 id = eligeEnSelector(animals::CondicionMadre(dtFechaNacimiento->date()), QStringLiteral("H"),
                                    QStringLiteral("Seleccione la Madre"), true);
  if (id != -1) {
    VL_A_FichasM = id;
    tomaMadre();
  }
  CompruebaDatosCompletos();
}

// One match is taken straight away, several open the picker with the same condition, and none
// leaves the dam chosen earlier in place. The box is emptied in each case, as it is only a search
// field: the dam herself is shown in the labels.
void frmAnadirPartos::BuscaMadre(bool porCrotal) {
  g::idFichaSel = -1;
  animals::CondicionSeleccion c = animals::CondicionMadre(dtFechaNacimiento->date());
  QLineEdit* caja = porCrotal ? txtCrotalHembra : txtNumHembra;
  (porCrotal ? c.crotal : c.numero) = caja->text();
  if (porCrotal) c.conNumero = false;
  const QVector<qint32> ids = BuscaProgenitores(c);
  qint32 id = -1;
  if (ids.size() == 1)
    id = ids.first();
  else if (ids.size() > 1)
    id = eligeEnSelector(c, QStringLiteral("H"), QStringLiteral("Seleccione la Madre"), false);
  if (id != -1) {
    VL_A_FichasM = id;
    tomaMadre();
  }
  caja->clear();
}

// Expects VL_A_FichasM to be set already. After showing the dam it looks at the lots she was in
// for the birth date: none asks for a sire by hand, exactly one proposes its sire, and several
// open a window to decide.
void frmAnadirPartos::tomaMadre() {
  const Progenitor m = DatosProgenitor(VL_A_FichasM, QStringLiteral("H"));
  if (m.existe) {
    lblSiglaM->setText(m.cg);
    lblNombreM->setText(m.nombre);
    // A name already typed is kept. The proposal depends on the sex, so it is only as good as the
    // choice made before the dam was picked.
    if (txtNombre->text().isEmpty()) txtNombre->setText(NombrePropuesto(m.nombre, cbSexo->currentText()));
    lblIdenMadre->setText(m.identificacion);
  }
  const QDate nac = dtFechaNacimiento->date();
  if (!nac.isValid()) return;
  const PadreEnLotes p = BuscaPadreEnLotes(VL_A_FichasM, nac);
  if (p.lotes == 0) {
    padreAutomatico = QStringLiteral("No");
    core::MuestraInformacion(
        QStringLiteral("El sistema no puede hallar el padre automaticamente,debe seleccionarlo manualmente"));
  } else if (p.lotes == 1) {
    // The origin is noted before MuestraPadre runs, because the wording of its question depends on
    // it.
    padreAutomatico = QStringLiteral("Si");
    VL_A_FichasP = p.semental;
    MuestraPadre();
  } else {
    padreAutomatico = QStringLiteral("No");
    QWidget* w = forms::crea(QStringLiteral("frmmuestralotes"));
    if (!w) return forms::noDisponible(QStringLiteral("Lotes"));
    w->setProperty("idMadre", VL_A_FichasM);
    w->setProperty("fechaNacimiento", nac);
    forms::muestraModal(w);
    // Looked at only after the modal window has closed; -1 means there is still no sire, and his
    // labels are emptied to match.
    if (VL_A_FichasP != -1)
      MuestraPadre();
    else
      borraPadre();
  }
}

void frmAnadirPartos::borraPadre() {
  VL_A_FichasP = -1;
  for (QLabel* l : {lblSiglaP, lblNombreP, lblIdenPadre}) l->clear();
}

// Callers set VL_A_FichasP and padreAutomatico first; this asks the user to confirm. The labels
// are filled only on yes, and a no resets the id to -1, so an animal that was turned down cannot
// be stored with the calf.
void frmAnadirPartos::MuestraPadre() {
  const Progenitor p = DatosProgenitor(VL_A_FichasP, QStringLiteral("M"));
  if (!p.existe) return;
  const QString texto = QStringLiteral("¿Desea asignar como padre a: ") + p.cg + QStringLiteral(", ") + p.nombre +
                        (padreAutomatico == QLatin1String("Si") ? QStringLiteral(" encontrado automaticamente?")
                                                                 : QStringLiteral("?"));
  if (dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
      dlg::Respuesta::Si) {
    lblSiglaP->setText(p.cg);
    lblNombreP->setText(p.nombre);
    lblIdenPadre->setText(p.identificacion);
  } else {
    borraPadre();
  }
}

// The present sire is dropped first, so cancelling leaves none. The picker offers only animals
// with the destino for siring or insemination, while the search by number accepts any.
void frmAnadirPartos::btnPadre_Click() {
  borraPadre();
  txtNumMacho->clear();
  animals::CondicionSeleccion c = animals::CondicionPadre(dtFechaNacimiento->date());
  c.destino = animals::CondicionSeleccion::Destino::SementalOInseminar;
  const qint32 id = eligeEnSelector(c, QStringLiteral("M"), QStringLiteral("Seleccione el Padre"), true);
  if (id != -1) {
    VL_A_FichasP = id;
    padreAutomatico = QStringLiteral("No");
    MuestraPadre();
  }
  CompruebaDatosCompletos();
}

// An empty box looks for number 0. As with the dam, a single match is taken at once, several open
// the picker and none changes nothing; a sire found still has to be confirmed in MuestraPadre.
void frmAnadirPartos::BuscaPadrePorNumero() {
  animals::CondicionSeleccion c = animals::CondicionPadre(dtFechaNacimiento->date());
  c.destino = animals::CondicionSeleccion::Destino::Cualquiera;
  c.conNumero = false;
  c.numero = txtNumMacho->text().isEmpty() ? QStringLiteral("0") : txtNumMacho->text();
  const QVector<qint32> ids = BuscaProgenitores(c);
  qint32 id = -1;
  if (ids.size() == 1)
    id = ids.first();
  else if (ids.size() > 1)
    id = eligeEnSelector(c, QStringLiteral("M"), QStringLiteral("Seleccione el Padre"), false);
  if (id != -1) {
    VL_A_FichasP = id;
    padreAutomatico = QStringLiteral("No");
    MuestraPadre();
  }
  txtNumMacho->clear();
}

// A calf needs a birth date, a sex and both parents before the prompt appears; name and number are
// not required for it. This only turns the prompt on: btnAnadir_Click turns it off once the calf
// is listed.
void frmAnadirPartos::CompruebaDatosCompletos() {
  if (dtFechaNacimiento->date().isValid() && !cbSexo->currentText().isEmpty() && VL_A_FichasM != -1 &&
      VL_A_FichasP != -1)
    MuestraPulsar(true);
  MuestraCaracteristicasHeredables();
}

// The two buttons choose which parent's traits are shown, and the sex passed on must agree with
// the id taken.
void frmAnadirPartos::MuestraCaracteristicasHeredables() {
  const bool madre = opMadre->isChecked();
  const qint32 id = madre ? VL_A_FichasM : VL_A_FichasP;
  if (id == -1) return;
  DC_Caracteristicas->carga(CaracteristicasHeredables(id, madre));
}

// The number is rewritten first, so the length is judged on the final form: 14 characters pass and
// 15 bring the message and send the focus back.
void frmAnadirPartos::txtNumeroId_LostFocus() {
  txtNumeroId->setText(ReescribeNumeroIdentificacion(txtNumeroId->text()));
  CompruebaDatosCompletos();
  if (txtNumeroId->text().size() > 14) {
    core::MuestraInformacion(QStringLiteral("El número de identificación no puede tener más de 14 caracteres."));
    txtNumeroId->setFocus();
  }
}

// A number that does not lead to a farm is wiped, so an empty box afterwards means it was refused;
// btnAnadir_Click relies on that. The early return matters because clearing the box sends
// textChanged, which may lead straight back here.
void frmAnadirPartos::txtDestino_Change() {
  const QString t = txtDestino->text();
  if (t.isEmpty()) return;
  if (core::SacaIdExplotacion(t) <= 0) {
    txtDestino->clear();
    core::MuestraInformacion(QStringLiteral("Debe seleccionar una explotación de su propiedad"));
  }
}

void frmAnadirPartos::MuestraPulsar(bool mostrar) {
  // While the prompt shows, the blinking label keeps its room, so the
  // buttons beside it stay still.
  QSizePolicy sitio = lblPulsar->sizePolicy();
  sitio.setRetainSizeWhenHidden(mostrar);
  lblPulsar->setSizePolicy(sitio);
  lblPulsar->setVisible(mostrar);
  cmdPulsar->setVisible(mostrar);
  // The timer has to stop when the prompt is hidden, or its next tick would show the label again.
  if (mostrar)
    Timer1->start();
  else
    Timer1->stop();
}

// Checks come first and change nothing in the list, so a refused calf stays on screen to be
// corrected. Then the row is written in column order and the fields that belong to this calf are
// emptied.
void frmAnadirPartos::btnAnadir_Click() {
  // A farm number still being typed is checked before the calf is listed.
  if (!txtDestino->text().isEmpty()) {
    txtDestino_Change();
    if (txtDestino->text().isEmpty()) return;
  }
  // The numbers already in the list are passed along because those calves are not saved yet, so a
  // repeat among them would not be found among stored animals.
  QStringList numeros;
  for (int i = 1; i < gridToros->rowCount(); ++i) numeros << celdas(i).value(3);
  const QString numero = txtNumeroId->text();
  if (ExisteNumeroIdentificacion(numero, numeros)) {
    if (!numero.trimmed().isEmpty())
      core::MuestraInformacion(
          QStringLiteral("El número identificativo ya existe, por favor, modifiquelo y vuelva a intentarlo"));
    return;
  }
  // An unknown farm is stored as 0, whatever value at or below 0 the search gave.
  const qint32 finca = std::max<qint32>(core::SacaIdExplotacion(txtDestino->text()), 0);
  // An abortion skips the farm check. For other calves the question comes up only when the farm is
  // not an own one: yes returns to the form with the prompt on, no goes on to list the calf.
  if (cbSexo->currentText() != QLatin1String("Aborto") && !registro::EsExplotacionPropia(finca) &&
      core::PreguntaSiNo(QStringLiteral(
          "Las entradas en el registro de explotaciones no se han guardado correctamente, ¿desea incluir los "
          "datos del libro de registro?, elija una opción y pulse el botón"))) {
    MuestraPulsar(true);
    return;
  }
  if (numero.size() > 14) {
    core::MuestraInformacion(QStringLiteral("El número de identificación no puede tener más de 14 caracteres."));
    return;
  }
  // Taken after the last check, so a refused calf uses up no id.
  const qint32 provisional = NuevoIdProvisional();
  QString raza;
  if (QTableWidgetItem* r = gridRazas->item(gridRazas->currentRow(), 0)) raza = r->data(Qt::UserRole).toString();
  // The position of each value is its column: it must agree with CabecerasParto, AnchosParto and
  // FilaDeCeldas, and with the indexes used in this class. The provisional id, for one, is value
  // 14. Birth and registration dates are written as dd/MM/yyyy but the leaving date in ISO form,
  // so they must be read back differently.
  const QStringList valores{
      core::DameSiglaGanaderiaActual(),
      dtFechaNacimiento->date().toString(QStringLiteral("dd/MM/yyyy")),
      cbSexo->currentText().left(1),
      numero,
      txtNombre->text(),
      lblNombreM->text(),
      lblIdenMadre->text(),
      lblNombreP->text(),
      lblIdenPadre->text(),
      QString::number(VL_A_FichasM),
      QString::number(VL_A_FichasP),
      QString::number(finca),
      raza,
      pelo_->resena(),
      QString::number(provisional),
      QString::number(idDestinoCria),
      txtDestino->text(),
      chkReproductor->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
      txtNumeroExtremadura->text().isEmpty() ? QStringLiteral("0") : txtNumeroExtremadura->text(),
      nombreExplotacion,
      municipioExplotacion,
      idProvincia,
      chkAborto->isChecked() ? QStringLiteral("Verdadero") : QStringLiteral("Falso"),
      dtFechaBaja->date().toString(Qt::ISODate),
      dtFechaAlta->date().toString(QStringLiteral("dd/MM/yyyy")),
      txtCrotalAnt->text()};
  const int fila = gridToros->rowCount();
  gridToros->insertRow(fila);
  for (int c = 0; c < kColumnasParto; ++c) {
    auto* it = new QTableWidgetItem(valores[c]);
    it->setTextAlignment((c == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    it->setForeground(palette().highlight());
    gridToros->setItem(fila, c, it);
  }

  // Birth date, sex and breed are left in place, which saves retyping when several calves are
  // entered in a row.
  txtNumeroId->clear();
  txtNombre->clear();
  // a calf's own numbers, not the next one's
  txtCrotalAnt->clear();
  txtNumeroExtremadura->clear();
  for (QLineEdit* c : pelo_->cajas()) c->clear();
  lblResenas->clear();
  for (QLabel* l : {lblSiglaM, lblNombreM, lblIdenMadre, lblSiglaP, lblNombreP, lblIdenPadre, lblCrotalMacho,
                    lblCodDestino, lblDestino})
    l->clear();
  nombreExplotacion.clear();
  municipioExplotacion.clear();
  idProvincia.clear();
  // Back to -1, so the prompt does not return until the next calf has its own parents.
  VL_A_FichasM = VL_A_FichasP = idDestinoCria = -1;
  DC_Caracteristicas->carga({});  // what the listed calf inherits goes with its parents
  chkAborto->setChecked(false);
  MuestraPulsar(false);
}

// Row 0 is the captions and cannot be deleted. The filed data go first, because their id is known
// only from the row about to vanish.
void frmAnadirPartos::btnEliminar_Click() {
  const int fila = gridToros->currentRow();
  if (filasCria() < 1 || fila < 1) return;
  BorraDatosProvisionales(celdas(fila).value(14).toInt());
  gridToros->removeRow(fila);
}

// Traits are entered before the calf has a record, so the window is given the provisional id as
// its ficha. Without trait types defined there is nothing to choose, and the user is told so.
void frmAnadirPartos::cmdCaracteristicas_Click() {
  const int fila = gridToros->currentRow();
  if (filasCria() < 1 || fila < 1) return;
  if (!HayTiposCaracteristicas()) {
    core::MuestraInformacion(QStringLiteral("Debe definir caracteristicas en ficheros auxiliares"));
    return;
  }
  const QStringList c = celdas(fila);
  QWidget* w = forms::crea(QStringLiteral("frmCaracteristicasTientaAnimal"));
  if (!w) return forms::noDisponible(QStringLiteral("Características"));
  // The cell's 05/03/2024 becomes 2024-03-05, the form handed to DameGuarismo. The genealogical
  // code is then put together from sigla, year mark and sex letter.
  const QString nacimiento =
      QDate::fromString(c[1], QStringLiteral("dd/MM/yyyy")).toString(QStringLiteral("yyyy-MM-dd"));
  w->setProperty("ficha", c[14].toInt());
  w->setProperty("Nombre", c[4]);
  w->setProperty("CodGenealogico", c[0] + core::DameGuarismo(nacimiento, 3, false) + c[2]);
  forms::muestraModal(w);
}

// The picker answers through globals, and -1 set beforehand makes a cancel keep the present
// destino.
void frmAnadirPartos::btnDestino_Click() {
  g::idDestinoSel = -1;
  auto* w = qobject_cast<::frmDestinos*>(forms::crea(QStringLiteral("frmDestinos")));
  if (!w) return forms::noDisponible(QStringLiteral("Destinos"));
  // Whatever is not "Macho" asks for the female destinos, so an abortion or a sex not yet chosen
  // does too.
  w->sexo = cbSexo->currentText() == QLatin1String("Macho") ? QStringLiteral("M") : QStringLiteral("H");
  w->modo = true;
  w->bPermiteSeleccionar = true;
  forms::muestraModal(w);
  if (g::idDestinoSel == -1) return;
  idDestinoCria = g::idDestinoSel;
  lblCodDestino->setText(g::codDestinoSel);
  lblDestino->setText(g::descripcionDestinoSel);
}

// Turns each row into a FilaParto, skipping the captions, and saves them all in one call. Any
// state other than Grabado leaves the window open with its list intact.
void frmAnadirPartos::btnGrabar_Click() {
  QVector<FilaParto> filas;
  for (int i = 1; i < gridToros->rowCount(); ++i) filas << FilaDeCeldas(celdas(i));
  const ResultadoPartos r = GrabaPartos(filas, txtDocumSanitario->text(), ckDeclarado->isChecked());
  if (r.estado != ResultadoPartos::Estado::Grabado) return;
  if (r.incluidos > 0) {
    // Set before accept, so that the destructor does not delete what was filed under the calves
    // just saved.
    grabado_ = true;
    // Leaves the last new record in the global for whoever shows an animal next.
    if (r.ultimaFicha > 0) g::idFichaMostrar = r.ultimaFicha;
    core::MuestraInformacion(QStringLiteral("Se han incluido ") + QString::number(r.incluidos) +
                             QStringLiteral(" ejemplares."));
    accept();
  } else if (core::PreguntaSiNo(QStringLiteral("No ha incluido ningún ejemplar, ¿desea salir?"))) {
    accept();
  }
}

bool frmAnadirPartos::pregunteSalir() {
  return core::PreguntaAntesDePerder(QStringLiteral("¿Desea salir sin declarar ningún nacimiento?"), dlg::Icono::Informacion);
}

// Calls the base class's reject and not its own, which would ask the same question a second time.
void frmAnadirPartos::btnSalir_Click() {
  if (!pregunteSalir()) return;
  descartaProvisionales();
  QDialog::reject();
}

void frmAnadirPartos::cmdExit_Click() { btnSalir_Click(); }

}  // namespace reproduction
