/*
 * Drives a full-screen dialog with the breeding lots, the cows of the current lot and a panel that
 * shows either the sire or a cow. CargaLotes fills the lots and picks a row, which leads through
 * alCambiarLote to CargaHembrasLote, and that fills the cows and picks one in turn. idLote and
 * idHembra ask the next load to land on a given lot or cow; loading the cows clears them.
 * cargando_ mutes row changes and activation while a model is refilled. Many commands open another
 * window by name through abrePorNombre, which ends in Form_Activate, so the lists are read again
 * on return.
 */
#include "reproduction/frmLotes.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "animals/FiltroCaracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "platform/ModeloTabla.h"
#include "reproduction/Lotes.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"
#include "ui/TrabajoConProgreso.h"

namespace reproduction {

namespace {
// Yes/no question with the information icon. Anything but an explicit Si counts as no, so closing
// the box declines.
bool preguntaInformacion(const QString& texto) {
  return dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}
// Box the panel photo is fitted into, in pixels. muestraFoto uses it both to read the file and to
// scale the result.
const QSize kCajaFoto(320, 240);
const QString kCerrado = QStringLiteral("Este lote ya ha sido cerrado. Esta opción ya no esta disponible");

}  // namespace

// construye must come before CargaLotes, which writes straight to the models, grids and labels
// made there.
frmLotes::frmLotes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmLotes"));
  construye();
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  CargaLotes(false);
}

db::Database& frmLotes::bd() const { return core::bd(); }

// Builds the widgets in code. Object names matter here: the panel labels are looked up again by
// name in llenaPanel and LimpiaDatosEjemplar, so a renamed label must be renamed there too.
void frmLotes::construye() {
  auto* raiz = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  raiz->addLayout(arriba, 1);

  auto* izquierda = new QVBoxLayout;
  arriba->addLayout(izquierda, 3);
  izquierda->addWidget(new QLabel(QStringLiteral("Lotes de Cubrición"), this));
  gridLotes = new QTableView(this);
  gridLotes->setObjectName(QStringLiteral("gridLotes"));
  // Each pair is a column title and the field it shows. The rows also carry fields without a
  // column, such as A_Lotes, A_Fichas and Explotacion, which campoLote reads by name.
  lotes_ = new db::ModeloTabla({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                                {QStringLiteral("F. Fin"), QStringLiteral("FechaFin")},
                                {QStringLiteral("F. GL1"), QStringLiteral("FechaGL1")},
                                {QStringLiteral("Cod. Genealógico"), QStringLiteral("CodGen")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
                               this);
  gridLotes->setModel(lotes_);
  izquierda->addWidget(gridLotes, 1);
  auto* info = new QGridLayout;
  info->addWidget(new QLabel(QStringLiteral("Ubicación del lote:"), this), 0, 0);
  lblUbicacion = ui::Etiqueta("lblUbicacion", {}, this);
  info->addWidget(lblUbicacion, 0, 1);
  info->addWidget(new QLabel(QStringLiteral("Número de vacas que lo integran:"), this), 1, 0);
  lblNumVaca = ui::Etiqueta("lblNumVaca", QStringLiteral("0"), this);
  info->addWidget(lblNumVaca, 1, 1);
  izquierda->addLayout(info);
  gridHembras = new QTableView(this);
  gridHembras->setObjectName(QStringLiteral("gridHembras"));
  // As with the lots, the rows hold more than the grid shows: A_Hembras_Lote identifies the cow's
  // place in this lot, A_Fichas_Vaca the animal itself. The commands below depend on not mixing
  // the two.
  hembras_ = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("CodGen2")},
                                  {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                  {QStringLiteral("Crotal"), QStringLiteral("Crotal")},
                                  {QStringLiteral("F. Parto"), QStringLiteral("FechaUltimoParto")},
                                  {QStringLiteral("Hijos"), QStringLiteral("CuentaDeA_Fichas")},
                                  {QStringLiteral("Con"), QStringLiteral("cons")},
                                  {QStringLiteral("Vacía"), QStringLiteral("vacia")}},
                                 this);
  gridHembras->setModel(hembras_);
  izquierda->addWidget(gridHembras, 1);
  // Whole-row, single selection lets the current row stand for the chosen lot or cow, which is how
  // filaLote and filaVaca read it.
  for (QTableView* t : {gridLotes, gridHembras}) {
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
  }
  // Must follow setModel: a view gets a new selection model with its model, so a connection made
  // earlier would hang on the old one and no row change would arrive.
  connect(gridLotes->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { alCambiarLote(); });
  connect(gridHembras->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { alCambiarVaca(); });

  // Detail panel.
  auto* derecha = new QVBoxLayout;
  arriba->addLayout(derecha, 2);
  auto* botonesPanel = new QHBoxLayout;
  auto* sem = ui::Boton("cmdO_Semental", QStringLiteral("Semental"), this);
  auto* vac = ui::Boton("cmdO_Vaca", QStringLiteral("Vaca"), this);
  connect(sem, &QPushButton::clicked, this, &frmLotes::cmdO_Semental_Click);
  connect(vac, &QPushButton::clicked, this, &frmLotes::cmdO_Vaca_Click);
  botonesPanel->addWidget(sem);
  botonesPanel->addWidget(vac);
  derecha->addLayout(botonesPanel);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  panelDatos_ = new QWidget(SSTab1);
  auto* datos = new QGridLayout(panelDatos_);
  // Each entry is caption name, caption text and value label name, one grid row per entry except
  // for txtR1, which takes two.
  const QList<QPair<QPair<const char*, QString>, const char*>> campos = {
      {{"lblGenealogico", QStringLiteral("Código Genealógico")}, "txtSigla"},
      {{"lblNombreG", QStringLiteral("Nombre")}, "txtNombre"},
      {{"lblFNaci", QStringLiteral("F.Nac.")}, "txtNacimiento"},
      {{"lblCrotal", QStringLiteral("Crotal")}, "txtCrotal"},
      {{"lblNumIden", QStringLiteral("Nº Identificación")}, "txtNumeroId"},
      {{"lblPelo", QStringLiteral("Pelo")}, "txtR1"},
      {{"lblCodDestino2", QStringLiteral("Cód.")}, "txtcodDestino"},
      {{"lblDestino", QStringLiteral("Destino")}, "txtDestino"},
      {{"lblExplotacion2", QStringLiteral("Explotación")}, "lblExplotacion"},
      {{"lblAlta", QStringLiteral("F.Alta")}, "txtFechaAlta"},
      {{"lblBaja", QStringLiteral("F.Baja")}, "txtFechaBaja"},
      {{"lblCausaBaja", QStringLiteral("Causa Baja")}, "txtCausaBaja"}};
  int fila = 0;
  for (const auto& c : campos) {
    datos->addWidget(ui::Etiqueta(c.first.first, c.first.second, panelDatos_), fila, 0);
    // The coat entry becomes seven small labels on its own row and the wrapped description on the
    // next. It is the sixth entry, so the labels sit in row 5, lblResenas in row 6, and the extra
    // increment puts the following entry in row 7.
    if (QLatin1String(c.second) == QLatin1String("txtR1")) {
      auto* pelo = new QHBoxLayout;
      for (int i = 1; i <= 7; ++i)
        pelo->addWidget(ui::Etiqueta(QStringLiteral("txtR%1").arg(i).toLatin1().constData(), {}, panelDatos_));
      datos->addLayout(pelo, fila, 1);
      ++fila;
      auto* res = ui::Etiqueta("lblResenas", {}, panelDatos_);
      res->setWordWrap(true);
      datos->addWidget(res, fila, 1);
    } else {
      datos->addWidget(ui::Etiqueta(c.second, {}, panelDatos_), fila, 1);
    }
    ++fila;
  }
  // fila is now one past the last used row. Giving that empty row the stretch keeps the labels
  // packed at the top.
  datos->setRowStretch(fila, 1);
  SSTab1->addTab(panelDatos_, QStringLiteral("Datos Ejemplar"));
  auto* foto = new QWidget(SSTab1);
  auto* fl = new QVBoxLayout(foto);
  fl->addWidget(new QLabel(QStringLiteral("Fotografía no disponible"), foto));
  Imagen = ui::Etiqueta("Imagen", {}, foto);
  // muestraFoto already scales the picture with its proportions kept. Scaled contents would
  // stretch the pixmap to the label's own shape.
  Imagen->setScaledContents(false);
  Imagen->setAlignment(Qt::AlignCenter);
  fl->addWidget(Imagen, 1);
  auto* vd3 = ui::Boton("vd3Panatalla", QStringLiteral("Pantalla completa"), foto);
  // Opens the current photo in a window of its own. It takes the code from the panel label and the
  // path from the "ruta" property, so both belong to whichever animal the panel was last filled
  // with.
  connect(vd3, &QPushButton::clicked, this, [this] {
    QWidget* w = forms::crea(QStringLiteral("frmFotoSolo"));
    if (!w) return forms::noDisponible(QStringLiteral("Fotografía"));
    w->setProperty("cg", findChild<QLabel*>(QStringLiteral("txtSigla"))->text());
    // "ruta" is empty when muestraFoto found no readable picture; the window then opens without a
    // pixmap set. Otherwise the file is read again at full-screen size instead of enlarging the
    // small copy.
    const QString ruta = Imagen->property("ruta").toString();
    if (auto* f = w->findChild<QLabel*>(QStringLiteral("fotosolo")); f && !ruta.isEmpty())
      f->setPixmap(QPixmap::fromImage(imagen::Imagen(ruta, imagen::kPantallaCompleta)));
    forms::muestraModal(w);
    Form_Activate();
  });
  fl->addWidget(vd3);
  SSTab1->addTab(foto, QStringLiteral("Fotografia"));
  derecha->addWidget(SSTab1, 1);
  derecha->addStretch(0);

  // Searches.
  auto* busca = new QGridLayout;
  busca->addWidget(new QLabel(QStringLiteral("Localiza un ejemplar"), this), 0, 0, 1, 4);
  busca->addWidget(new QLabel(QStringLiteral("Fecha de Inicio"), this), 1, 0);
  cmbFechaP = new ui::CajaFecha(QDate::currentDate(), this);
  cmbFechaP->setObjectName(QStringLiteral("cmbFechaP"));
  cmbFechaP->setCalendarPopup(true);
  cmbFechaP->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  busca->addWidget(cmbFechaP, 1, 1);
  busca->addWidget(new QLabel(QStringLiteral("Nombre"), this), 2, 0);
  txtNombreToro = ui::Caja("txtNombreToro", 0, this);
  busca->addWidget(txtNombreToro, 2, 1);
  busca->addWidget(new QLabel(QStringLiteral("Ubicación"), this), 3, 0);
  txtDestinoBus = ui::Caja("txtDestinoBus", 0, this);
  busca->addWidget(txtDestinoBus, 3, 1);
  auto* sel = ui::Boton("cmdSelecExplotacion", QStringLiteral("..."), this);
  connect(sel, &QPushButton::clicked, this, &frmLotes::cmdSelecExplotacion_Click);
  busca->addWidget(sel, 3, 2);
  auto* buscar = ui::Boton("cmdBuscar", QStringLiteral("Buscar"), this);
  connect(buscar, &QPushButton::clicked, this, &frmLotes::cmdBuscar_Click);
  busca->addWidget(buscar, 3, 3);
  busca->addWidget(new QLabel(QStringLiteral("Localizar ejemplar en histórico de lotes"), this), 4, 0, 1, 4);
  busca->addWidget(new QLabel(QStringLiteral("Sexo+Número"), this), 5, 0);
  txtBusSexo = ui::Caja("txtBusSexo", 1, this);
  txtNumero = ui::Caja("txtNumero", 0, this);
  busca->addWidget(txtBusSexo, 5, 1);
  busca->addWidget(txtNumero, 5, 2);
  auto* bn = ui::Boton("cmdBuscarNumero", QStringLiteral("Buscar Numero"), this);
  connect(bn, &QPushButton::clicked, this, &frmLotes::cmdBuscarNumero_Click);
  busca->addWidget(bn, 5, 3);
  busca->addWidget(new QLabel(QStringLiteral("Sexo"), this), 6, 0);
  txtSexo = ui::Caja("txtSexo", 1, this);
  txtSexo->setText(QStringLiteral("H"));
  busca->addWidget(txtSexo, 6, 1);
  derecha->addLayout(busca);
  derecha->addStretch(1);
  // Both boxes pass their keys through eventFilter first: one to accept just H or M, the other to
  // start the search on Enter.
  txtBusSexo->installEventFilter(this);
  txtNumero->installEventFilter(this);
  // setText fires textChanged again, so the test is what ends the recursion: "h" is replaced by
  // "H", the second call finds nothing to change and stops. This also covers text that arrives
  // without a key press, such as a paste.
  connect(txtBusSexo, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t != t.toUpper()) txtBusSexo->setText(t.toUpper());
  });
  // textEdited comes from the user's edits and not from setText, so neither the initial "H" nor
  // the capital written back here runs this again. An emptied box passes without a message, which
  // lets the user delete the letter and type another.
  connect(txtSexo, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString m = t.toUpper();
    if (m == QLatin1String("H") || m == QLatin1String("M")) {
      txtSexo->setText(m);
      txtNumero->setFocus();
    } else if (!t.isEmpty()) {
      core::MuestraInformacion(QStringLiteral("El sexo debe ser H o M."));
    }
  });

  // Commands.
  auto* cmds = new QGridLayout;
  // Name, caption and handler of each command button, in screen order. A null handler stands for
  // closing the dialog, as btnSalir does.
  const QList<QPair<QPair<const char*, QString>, void (frmLotes::*)()>> botones = {
      {{"cmdAnadir", QStringLiteral("Anadir")}, &frmLotes::cmdAnadir_Click},
      {{"cmdModificar", QStringLiteral("Modificar")}, &frmLotes::cmdModificar_Click},
      {{"cmdEliminar", QStringLiteral("Eliminar")}, &frmLotes::cmdEliminar_Click},
      {{"cmdNuevaVaca", QStringLiteral("Nueva Vaca")}, &frmLotes::cmdNuevaVaca_Click},
      {{"btnEliminarVaca", QStringLiteral("Eliminar Vaca")}, &frmLotes::btnEliminarVaca_Click},
      {{"btnModificarVaca", QStringLiteral("Modificar Vaca")}, &frmLotes::btnModificarVaca_Click},
      {{"cmdSacaVaca", QStringLiteral("Saca Vaca")}, &frmLotes::cmdSacaVaca_Click},
      {{"cmdIncluirVaca", QStringLiteral("Incluir Vaca")}, &frmLotes::cmdIncluirVaca_Click},
      {{"btnMover", QStringLiteral("Mover")}, &frmLotes::btnMover_Click},
      {{"cmdConsaguinidad", QStringLiteral("Consaguinidad")}, &frmLotes::cmdConsaguinidad_Click},
      {{"cmdDocumGL1", QStringLiteral("Documento GL1")}, &frmLotes::cmdDocumGL1_Click},
      {{"cmdControlCubriciones", QStringLiteral("Control Cubriciones")}, &frmLotes::cmdControlCubriciones_Click},
      {{"cmdInformeLote", QStringLiteral("Informe Lote")}, &frmLotes::cmdInformeLote_Click},
      {{"cmdFotos", QStringLiteral("Fotos")}, &frmLotes::cmdFotos_Click},
      {{"cmdFotosVaca", QStringLiteral("Fotos")}, &frmLotes::cmdFotosVaca_Click},
      {{"cmdFiltrar", QStringLiteral("Filtrar")}, &frmLotes::cmdFiltrar_Click},
      {{"cmdQuitarFiltro", QStringLiteral("Quitar Filtro")}, &frmLotes::cmdQuitarFiltro_Click},
      {{"cmdAyuda", QStringLiteral("?")}, &frmLotes::cmdAyuda_Click},
      {{"btnSalir", QStringLiteral("Salir")}, nullptr}};
  int i = 0;
  for (const auto& b : botones) {
    auto* p = ui::Boton(b.first.first, b.first.second, this);
    p->setMinimumWidth(p->minimumSizeHint().width());  // ten to a row must fit a 1024-pixel screen
    if (b.second)
      connect(p, &QPushButton::clicked, this, b.second);
    else
      connect(p, &QPushButton::clicked, this, &QDialog::reject);
    // Ten buttons to a row: cmdDocumGL1 is at index 10 and so opens the second row at column 0,
    // and btnSalir at index 18 lands in row 1, column 8.
    cmds->addWidget(p, i / 10, i % 10);
    ++i;
  }
  raiz->addLayout(cmds);
  // This list and the switch in teclaCtrl must agree. A key added just here would call teclaCtrl
  // and get false back with nothing done; one added just there would have no shortcut to reach it.
  for (int tecla : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G, Qt::Key_I, Qt::Key_L,
                    Qt::Key_N, Qt::Key_O, Qt::Key_R, Qt::Key_S, Qt::Key_V}) {
    auto* atajo = new QShortcut(QKeySequence(static_cast<int>(Qt::CTRL) | tecla), this);
    atajo->setContext(Qt::WindowShortcut);
    // tecla is captured by value because the loop variable is gone by the time the shortcut fires.
    connect(atajo, &QShortcut::activated, this, [this, tecla] { teclaCtrl(tecla); });
  }
  // Enter moves on from every control, the buttons too; an empty number
  // opens no finder
  ui::EnterComoTab(this);
  ui::VaciaSoloPasa(txtNumero);

  // Moving frame.
  frMover = new QFrame(this);
  frMover->setObjectName(QStringLiteral("frMover"));
  frMover->setFrameShape(QFrame::Box);
  auto* ml = new QGridLayout(frMover);
  ml->addWidget(new QLabel(QStringLiteral("Lista de Vacas a mover de Lote"), frMover), 0, 0, 1, 3);
  // Waiting list for moving cows between lots. It holds its own copies of the identifiers, so it
  // does not depend on which lot is current while cows are gathered.
  gridMover = new QTableWidget(0, 3, frMover);
  gridMover->setObjectName(QStringLiteral("gridMover"));
  gridMover->setHorizontalHeaderLabels({QStringLiteral("Cod. Genealógico"), QStringLiteral("Nombre"), QStringLiteral("Ficha")});
  // The hidden third column holds the animal's A_Fichas_Vaca as text, which moverUna turns back
  // into a number.
  gridMover->setColumnHidden(2, true);
  gridMover->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridMover->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ml->addWidget(gridMover, 1, 0, 1, 3);
  ml->addWidget(new QLabel(QStringLiteral("Fecha del Cambio"), frMover), 2, 0);
  dtFechaCambio = new ui::CajaFecha(frMover);
  dtFechaCambio->setObjectName(QStringLiteral("dtFechaCambio"));
  dtFechaCambio->setCalendarPopup(true);
  dtFechaCambio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  ml->addWidget(dtFechaCambio, 2, 1);
  const QList<QPair<QPair<const char*, QString>, void (frmLotes::*)()>> mover = {
      {{"btnDer", QStringLiteral("Der")}, &frmLotes::btnDer_Click},
      {{"btnIzq", QStringLiteral("Izq")}, &frmLotes::btnIzq_Click},
      {{"btnIzqTodas", QStringLiteral("IzqTodas")}, &frmLotes::btnIzqTodas_Click},
      {{"FWCoolButton1", QStringLiteral("Quitar")}, &frmLotes::FWCoolButton1_Click},
      {{"btnCerrar", QStringLiteral("Cerrar")}, &frmLotes::btnCerrar_Click}};
  i = 0;
  for (const auto& b : mover) {
    auto* p = ui::Boton(b.first.first, b.first.second, frMover);
    connect(p, &QPushButton::clicked, this, b.second);
    // The buttons go three to a row below the date, from row 3 on: index 4, btnCerrar, gives row
    // 4, column 1.
    ml->addWidget(p, 3 + i / 3, i % 3);
    ++i;
  }
  frMover->hide();
  izquierda->addWidget(frMover);  // under the cows, so the window keeps within the screen

  // Consanguinity menu.
  frConsanguinidad = new QFrame(this);
  frConsanguinidad->setObjectName(QStringLiteral("frConsanguinidad"));
  auto* cl = new QHBoxLayout(frConsanguinidad);
  cl->addWidget(ui::Etiqueta("lblNombreC", QStringLiteral("Nombre del ejemplar:"), frConsanguinidad));
  lblEjemplarC = ui::Etiqueta("lblEjemplarC", {}, frConsanguinidad);
  cl->addWidget(lblEjemplarC, 1);
  auto* solo = ui::Boton("cmdMenuSolo", QStringLiteral("Solo"), frConsanguinidad);
  auto* todo = ui::Boton("cmdMenuTodo", QStringLiteral("Todo"), frConsanguinidad);
  auto* salir = ui::Boton("cmdMenuSalir", QStringLiteral("Salir"), frConsanguinidad);
  connect(solo, &QPushButton::clicked, this, &frmLotes::ConsangSolo);
  connect(todo, &QPushButton::clicked, this, &frmLotes::ConsanguinidadLote);
  connect(salir, &QPushButton::clicked, frConsanguinidad, &QWidget::hide);
  cl->addWidget(solo);
  cl->addWidget(todo);
  cl->addWidget(salir);
  frConsanguinidad->hide();
  raiz->addWidget(frConsanguinidad);
}

// --- Current rows ---

int frmLotes::filaLote() const { return gridLotes->currentIndex().isValid() ? gridLotes->currentIndex().row() : -1; }
// Gives -1 when the grid has no current row, as filaLote does, so a result must be checked with
// hayVaca before it is used as a row.
int frmLotes::filaVaca() const {
  return gridHembras->currentIndex().isValid() ? gridHembras->currentIndex().row() : -1;
}
// The upper bound also rejects a current row that lies beyond the rows now loaded. The grid row
// doubles as the row of the model's data because the model sits directly on the view; a sorting
// proxy between them would break that match.
bool frmLotes::hayLote() const { return filaLote() >= 0 && filaLote() < lotes_->rowCount(); }
bool frmLotes::hayVaca() const { return filaVaca() >= 0 && filaVaca() < hembras_->rowCount(); }
// Without a current lot this yields the database null instead of reading a row that is not there,
// so callers may ask first and test afterwards.
QVariant frmLotes::campoLote(const QString& c) const { return hayLote() ? lotes_->valor(filaLote(), c) : db::nulo(); }
QVariant frmLotes::campoVaca(const QString& c) const { return hayVaca() ? hembras_->valor(filaVaca(), c) : db::nulo(); }
// An out-of-range row is ignored. Setting a different current row raises currentRowChanged and so
// loads the cows; setting the same one again raises nothing, which CargaLotes has to allow for.
void frmLotes::seleccionaLote(int fila) {
  if (fila >= 0 && fila < lotes_->rowCount()) gridLotes->setCurrentIndex(lotes_->index(fila, 0));
}
// Ignoring bad rows matters here too: CargaHembrasLote asks for row 0 even when the lot has no
// cows.
void frmLotes::seleccionaVaca(int fila) {
  if (fila >= 0 && fila < hembras_->rowCount()) gridHembras->setCurrentIndex(hembras_->index(fila, 0));
}

// --- Loading ---

bool frmLotes::event(QEvent* e) {
  // Qt sends this whenever the window becomes the active one, also on return from a modal window,
  // so the lists follow changes made elsewhere.
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(e);
}

// Reloads the lists according to the filter state. It does nothing while a model is being filled
// or the consanguinity of a lot is being calculated, since a reload then would replace the rows in
// the middle of that work.
void frmLotes::Form_Activate() {
  if (calculandoConsanguinidad || cargando_) return;
  // A lot the GL1 left for this window while it was closed.
  if (const qint32 pendiente = reproduction::TomaLotePendiente()) idLote = pendiente;
  mostrarSemental = true;
  // flag tells whether the user asked for the filter. With it set but no filtered animals present,
  // the user is told, the complete list is loaded and the sire's data are shown; flag itself stays
  // set.
  if (!flag) return CargaLotes(false);
  if (animals::HayFiltrados(bd())) return CargaLotes(true);
  core::MuestraInformacion(
      QStringLiteral("No ha filtrado por ninguna caracteristica o no existen resultados con los filtros determinados"));
  CargaLotes(false);
  MuestraPanelEjemplar(true);
  MuestraDatosSemental();
  mostrarVaca = false;
}

// Refills the lots, lands on the lot asked for in idLote or else on the first, and makes sure its
// cows are loaded. It leaves the detail panel hidden, so a caller that wants it visible must show
// it afterwards.
void frmLotes::CargaLotes(bool filtrado) {
  cargando_ = true;
  // The cows waiting to be moved survive a reload, but the picked row does not: btnIzq_Click will
  // ask for a new choice.
  gridMover->clearSelection();
  gridMover->setCurrentCell(-1, -1);
  lotes_->carga(ListaLotes(bd(), g::idGanaderia, filtrado));
  cargando_ = false;
  ui::AjustaColumnas(gridLotes);
  // With no lots there is no row change to clear the rest, so the cows, the count, the location
  // and the panel are emptied here by hand.
  if (lotes_->rowCount() == 0) {
    hembras_->carga({});
    ponNumVacas();
    lblUbicacion->clear();
    MuestraPanelEjemplar(false);
    return;
  }
  int fila = 0;
  // A lot that is no longer in the list, for instance one hidden by the filter, is simply not
  // found and row 0 stands.
  if (idLote != 0) {
    for (int i = 0; i < lotes_->rowCount(); ++i)
      if (lotes_->valor(i, QStringLiteral("A_Lotes")).toInt() == idLote) {
        fila = i;
        break;
      }
  }
  // Compared before selecting, because a row that was already current raises no signal and its
  // cows would not be loaded. The second half of the test below covers a selection that did not
  // take. In the remaining case alCambiarLote has already done the load.
  const bool mismo = filaLote() == fila;
  seleccionaLote(fila);
  if (mismo || filaLote() != fila) CargaHembrasLote();
  MuestraPanelEjemplar(mostrarSemental && false);
}

// Row changes that come from refilling the model are skipped; CargaLotes makes its own selection
// once the data are in.
void frmLotes::alCambiarLote() {
  if (!cargando_) CargaHembrasLote();
}

// Loads the cows of the current lot, puts the panel back on the sire and chooses the cow to land
// on.
void frmLotes::CargaHembrasLote() {
  try {
    if (!hayLote()) {
      hembras_->carga({});
      if (mostrarSemental) LimpiaDatosEjemplar();
    } else {
      MuestraPanelEjemplar(mostrarSemental);
      MuestraDatosSemental();
      // Cleared before the cows arrive, so the selection at the end does not overwrite the sire's
      // data with those of the first cow.
      mostrarVaca = false;
      ReseteaFichaReservada(bd());
      // Keeps alCambiarVaca and Form_Activate quiet while the rows are being replaced.
      cargando_ = true;
      hembras_->carga(VacasLote(bd(), campoLote(QStringLiteral("A_Lotes")).toInt()));
      cargando_ = false;
      ui::AjustaColumnas(gridHembras);
    }
    ponNumVacas();
    if (!hayVaca() && mostrarVaca) {
      MuestraPanelEjemplar(false);
      mostrarVaca = false;
    }
    lblUbicacion->setText(core::TextoDeValor(campoLote(QStringLiteral("Explotacion"))));
    // The request has been served. Left set, it would pull later reloads back to this lot after
    // the user had moved on.
    idLote = 0;
    // A requested cow is remembered for one more load. With idHembra 42, the first call looks for
    // 42 and stores it in idHembraSeleccionada, the second looks for 42 again and clears it, and
    // the third goes to row 0. A second reload right after the first therefore does not lose the
    // cow.
    qint32 buscada = idHembra ? idHembra : idHembraSeleccionada;
    if (idHembra) idHembraSeleccionada = idHembra;
    else idHembraSeleccionada = 0;
    idHembra = 0;
    int fila = 0;
    // buscada at zero means no request, so the loop is skipped and row 0 is taken. A cow that is
    // not in this lot gives row 0 as well.
    for (int i = 0; buscada && i < hembras_->rowCount(); ++i)
      if (hembras_->valor(i, QStringLiteral("A_Fichas_Vaca")).toInt() == buscada) {
        fila = i;
        break;
      }
    seleccionaVaca(fila);
  } catch (const db::Error& e) {
    // The error may have come from the load above with the flag still up. Left so, it would block
    // row changes and every later Form_Activate.
    cargando_ = false;
    core::MuestraInformacion(QStringLiteral("%1, %2").arg(e.codigo()).arg(e.mensaje()));
  }
}

// Refreshes the cows, their number and the location after a change to the lot, without choosing a
// cow, touching the panel or using up idLote and idHembra.
void frmLotes::RefrescaHembrasSinPosicionar() {
  if (!hayLote()) {
    hembras_->carga({});
  } else {
    cargando_ = true;
    hembras_->carga(VacasLote(bd(), campoLote(QStringLiteral("A_Lotes")).toInt()));
    cargando_ = false;
  }
  ponNumVacas();
  lblUbicacion->setText(core::TextoDeValor(campoLote(QStringLiteral("Explotacion"))));
}

void frmLotes::ponNumVacas() { lblNumVaca->setText(QString::number(hembras_->rowCount())); }

// The panel follows the cow grid just while mostrarVaca is on. With the sire on show, walking
// through the cows leaves his data in place.
void frmLotes::alCambiarVaca() {
  if (cargando_ || !mostrarVaca) return;
  if (!hayVaca())
    LimpiaDatosEjemplar();
  else
    MuestraDatosVaca();
}

// --- Detail panel ---

void frmLotes::MuestraPanelEjemplar(bool visible) { SSTab1->setVisible(visible); }

void frmLotes::LimpiaDatosEjemplar() {
  for (const char* n : {"txtSigla", "txtNombre", "txtNacimiento", "txtCrotal", "txtDestino", "lblResenas", "txtNumeroId"})
    findChild<QLabel*>(QString::fromLatin1(n))->clear();
}

// Fills the panel from one row of a snapshot, for both kinds of animal. esVaca picks the field
// names that differ: CodGen2 and ExplotacionVaca for a cow, CodGen and ExplotacionSemental for a
// sire.
void frmLotes::llenaPanel(const db::Snapshot& s, int fila, bool esVaca) {
  // An unknown column or a row outside the snapshot gives an empty value, so a field that the
  // query does not bring shows as blank.
  auto valor = [&](const QString& c) {
    const int i = s.columnas().indice(c);
    return i < 0 || fila < 0 || fila >= s.recordCount() ? QVariant() : s.filas()[fila][i];
  };
  auto pon = [&](const char* n, const QString& t) { findChild<QLabel*>(QString::fromLatin1(n))->setText(t); };
  pon("txtSigla", core::TextoDeValor(valor(esVaca ? QStringLiteral("CodGen2") : QStringLiteral("CodGen"))));
  pon("txtNombre", core::TextoDeValor(valor(QStringLiteral("Nombre"))));
  pon("txtNacimiento", core::TextoDeValor(valor(QStringLiteral("FechaNacimiento"))));
  pon("txtCrotal", core::TextoDeValor(valor(QStringLiteral("NumeroCrotal"))));
  pon("txtNumeroId", core::TextoDeValor(valor(QStringLiteral("NumeroIdentificacion"))));
  const QString resena = valor(QStringLiteral("Resena")).toString();
  // The coat code is cut into two-character pieces, one per label: "ABCDEF" puts AB, CD and EF in
  // txtR1 to txtR3. mid past the end gives an empty string, so a short code blanks the remaining
  // labels.
  for (int i = 0; i < 7; ++i)
    findChild<QLabel*>(QStringLiteral("txtR%1").arg(i + 1))->setText(resena.mid(i * 2, 2));
  pon("lblResenas", core::DameTextoResenas(resena, valor(QStringLiteral("Sexo")).toString() == QLatin1String("M")));
  // The row holds identifiers, so code, description and holding name are looked up here. A null
  // identifier matches no row in SQL, and the two destination labels are then blanked.
  const QVariant destino = valor(QStringLiteral("A_Destinos"));
  const db::Snapshot d =
      bd().snapshot(QStringLiteral("SELECT CodDestino, Descripcion FROM T_DESTINOS WHERE A_Destinos = ?"), {destino});
  pon("txtcodDestino", d.hayFila() ? core::TextoDeValor(d.campo(0)) : QString());
  pon("txtDestino", d.hayFila() ? core::TextoDeValor(d.campo(1)) : QString());
  const QVariant expl = valor(esVaca ? QStringLiteral("ExplotacionVaca") : QStringLiteral("ExplotacionSemental"));
  pon("lblExplotacion", core::TextoDeValor(
                            bd().scalar(QStringLiteral("SELECT Nombre FROM T_EXPLOTACIONES WHERE A_explotaciones = ?"),
                                        {expl})));
  if (esVaca) {
    auto fecha = [&](const QString& c) {
      // A missing date comes out invalid and is shown as empty text; 5 March 2020 shows as
      // 05-03-2020.
      const QDate f = db::aFecha(valor(c));
      return f.isValid() ? f.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    };
    pon("txtFechaAlta", fecha(QStringLiteral("FechaAlta")));
    pon("txtFechaBaja", fecha(QStringLiteral("FechaBaja")));
  }
}

// Shows the animal's default photo, or clears the label when there is none or it cannot be read.
void frmLotes::muestraFoto(qint32 ficha) {
  const QString archivo = FotoPredeterminadaLote(bd(), QDir(archivos::carpetaPrograma()).filePath(QStringLiteral("fotos")), ficha);
  const QImage p = archivo.isEmpty() ? QImage() : imagen::Imagen(archivo, kCajaFoto);
  // Set in both cases, so the full-screen button cannot pick up the path of the animal shown
  // before.
  Imagen->setProperty("ruta", p.isNull() ? QString() : archivo);
  if (p.isNull())
    Imagen->clear();
  else
    Imagen->setPixmap(QPixmap::fromImage(p.scaled(kCajaFoto, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frmLotes::MuestraDatosSemental() {
  if (!hayLote()) return;
  llenaPanel(lotes_->datos(), filaLote(), false);
  lblUbicacion->setText(core::TextoDeValor(campoLote(QStringLiteral("Explotacion"))));
  muestraFoto(campoLote(QStringLiteral("A_Fichas")).toInt());
}

void frmLotes::MuestraDatosVaca() {
  if (!hayVaca()) return;
  llenaPanel(hembras_->datos(), filaVaca(), true);
  muestraFoto(campoVaca(QStringLiteral("A_Fichas_Vaca")).toInt());
}

// Switches the sire's data on and off. The panel is filled even when it is being hidden, and
// mostrarVaca goes off so that cow changes stop rewriting it.
void frmLotes::cmdO_Semental_Click() {
  if (!hayLote()) return;
  MuestraPanelEjemplar(!mostrarSemental);
  MuestraDatosSemental();
  mostrarSemental = !mostrarSemental;
  mostrarVaca = false;
}

// Same switch for the cow, with one difference: without a current cow it hides the panel and
// leaves both flags alone. Once mostrarVaca is on, alCambiarVaca keeps the panel in step with the
// grid.
void frmLotes::cmdO_Vaca_Click() {
  if (!hayVaca()) return MuestraPanelEjemplar(false);
  MuestraPanelEjemplar(!mostrarVaca);
  MuestraDatosVaca();
  mostrarVaca = !mostrarVaca;
  mostrarSemental = false;
}

// --- Commands ---

void frmLotes::abrePorNombre(const QString& nombre, const QString& opcion,
                             const QList<QPair<const char*, QVariant>>& propiedades) {
  // Opens a window by its registered name and reloads on return. When the name cannot be created
  // the user is told, and the reload still takes place.
  QWidget* w = forms::crea(nombre);
  if (!w) {
    forms::noDisponible(opcion);
  } else {
    // Set before the window is shown, so it can read them while opening. The names must match the
    // target's Q_PROPERTY names exactly: Qt stores an unknown name as a dynamic property and the
    // window's own member stays unset.
    for (const auto& p : propiedades) w->setProperty(p.first, p.second);
    forms::muestraModal(w);
  }
  Form_Activate();
}

void frmLotes::cmdAnadir_Click() { abrePorNombre(QStringLiteral("frmNuevoLote2"), QStringLiteral("Anadir")); }

void frmLotes::cmdModificar_Click() {
  if (!hayLote()) return core::MuestraInformacion(QStringLiteral("Seleccione un lote a modificar"));
  // Stored so that the reload after the window closes finds this lot again instead of going to the
  // first. The values passed below are read from the current row before the window opens.
  idLote = campoLote(QStringLiteral("A_Lotes")).toInt();
  abrePorNombre(QStringLiteral("frmEditarLote2"), QStringLiteral("Modificar"),
                {{"idFichaSemental", campoLote(QStringLiteral("A_Fichas"))},
                 {"idLote", idLote},
                 {"fechaFin", db::aFecha(campoLote(QStringLiteral("FechaFin")))},
                 {"fechaGL1", db::aFecha(campoLote(QStringLiteral("FechaGL1")))},
                 {"fechaInicio", db::aFecha(campoLote(QStringLiteral("FechaInicio")))},
                 {"semental", campoLote(QStringLiteral("Nombre")).toString()},
                 {"ubicacion", core::TextoDeValor(campoLote(QStringLiteral("Explotacion")))}});
}

// Asks first, then deletes. The list is reloaded after a database error too, so it shows what is
// really stored.
void frmLotes::cmdEliminar_Click() {
  if (!hayLote()) return core::MuestraAviso(QStringLiteral("Seleccione un lote para eliminar"));
  if (!core::PreguntaSiNo(QStringLiteral("¿Desea eliminar este lote con todos sus vacas relacionadas?"))) return;
  try {
    EliminaLote(bd(), campoLote(QStringLiteral("A_Lotes")).toInt());
  } catch (const db::Error& e) {
    core::MuestraAviso(e.mensaje());
  }
  // Passing flag keeps the current filter in force.
  CargaLotes(flag);
}

// Lets the user pick cows, which are first held as provisional, and then confirms them for the lot
// or discards them.
void frmLotes::cmdNuevaVaca_Click() {
  if (!hayLote()) {
    core::MuestraInformacion(QStringLiteral("Seleccione un lote"));
  } else if (!campoLote(QStringLiteral("FechaFin")).isNull()) {
    // A closed lot keeps the cows it had: new ones go to an open lot.
    core::MuestraInformacion(kCerrado);
  } else {
    idLote = campoLote(QStringLiteral("A_Lotes")).toInt();
    // A local copy is needed: if the window is activated around the modal one, the reload sets
    // idLote back to 0, and the steps after it must still know which lot was meant.
    const qint32 lote = idLote;
    QWidget* w = forms::crea(QStringLiteral("frmSelecVacaLote"));
    if (!w) {
      forms::noDisponible(QStringLiteral("Nueva Vaca"));
    } else {
      w->setProperty("FechaInicio", QDate::currentDate());
      // The cows are chosen for the selected lot's dates.
      w->setProperty("inicioLote", db::aFecha(campoLote(QStringLiteral("FechaInicio"))));
      w->setProperty("finLote", db::aFecha(campoLote(QStringLiteral("FechaFin"))));
      w->setProperty("idLote", lote);
      forms::muestraModal(w);
    }
    // Either answer settles the provisional cows, by adding them to the lot or by discarding them,
    // so they do not carry over to another lot.
    if (HayVacasProvisionales(bd())) {
      // Read from the table by lot number and not from the grid, whose current row may have
      // changed during a reload.
      const qint32 semental =
          bd().scalar(QStringLiteral("SELECT A_Fichas FROM T_LOTES WHERE A_Lotes = ?"), {lote}).toInt();
      if (preguntaInformacion(QStringLiteral("Ha añadido vacas nuevas a este lote,¿Desea realmente añadirlas?")))
        IncorporaVacasProvisionales(bd(), lote, semental);
      else
        DescartaVacasProvisionales(bd());
    }
  }
  // Reached in each branch, including the refusals for no lot or a closed one.
  RefrescaHembrasSinPosicionar();
  idLote = 0;
}

void frmLotes::btnEliminarVaca_Click() {
  if (!hayVaca()) return core::MuestraAviso(QStringLiteral("Seleccione una vaca para eliminar"));
  if (!core::PreguntaSiNo(QStringLiteral("¿Desea eliminar esta vaca de su lote?"))) return;
  // Takes the identifier of the cow's place in the lot, A_Hembras_Lote, not that of the animal.
  EliminaVacaLote(bd(), campoVaca(QStringLiteral("A_Hembras_Lote")).toInt());
  RefrescaHembrasSinPosicionar();
}

void frmLotes::btnModificarVaca_Click() {
  if (!hayVaca()) return core::MuestraInformacion(QStringLiteral("Este lote no tiene ninguna vaca"));
  // The target calls its property VL_A_Vacas_Lote, yet the value it gets is A_Hembras_Lote.
  abrePorNombre(QStringLiteral("frmAnadirVacaLote"), QStringLiteral("Modificar Vaca"),
                {{"VL_A_Vacas_Lote", campoVaca(QStringLiteral("A_Hembras_Lote"))}});
}

void frmLotes::cmdSacaVaca_Click() {
  if (!hayLote()) return;
  // A lot with an end date counts as closed, the same rule cmdNuevaVaca_Click and
  // cmdIncluirVaca_Click apply.
  if (!campoLote(QStringLiteral("FechaFin")).isNull()) return core::MuestraInformacion(kCerrado);
  idLote = campoLote(QStringLiteral("A_Lotes")).toInt();
  abrePorNombre(QStringLiteral("frmSacarVacas"), QStringLiteral("Saca Vaca"), {{"idLote", idLote}});
}

void frmLotes::cmdIncluirVaca_Click() {
  if (!hayLote()) return;
  if (!campoLote(QStringLiteral("FechaFin")).isNull()) return core::MuestraInformacion(kCerrado);
  idLote = campoLote(QStringLiteral("A_Lotes")).toInt();
  // This window's property is idLotes, whereas frmSacarVacas takes idLote.
  abrePorNombre(QStringLiteral("frmIncluirVaca"), QStringLiteral("Incluir Vaca"),
                {{"idLotes", idLote},
                 {"FechaInicio", QDate::currentDate()},
                 {"idSemental", campoLote(QStringLiteral("A_Fichas"))}});
}

void frmLotes::cmdDocumGL1_Click() {
  if (!hayLote()) return;
  abrePorNombre(QStringLiteral("frmGL1"), QStringLiteral("Documento GL1"),
                {{"idLote", campoLote(QStringLiteral("A_Lotes"))}, {"modo", QStringLiteral("Lotes")}});
}

void frmLotes::cmdControlCubriciones_Click() {
  if (!hayLote()) return core::MuestraInformacion(QStringLiteral("Debe dar de alta al menos un lote"));
  abrePorNombre(QStringLiteral("frmControlCubriciones"), QStringLiteral("Control Cubriciones"));
}

void frmLotes::cmdInformeLote_Click() {
  if (!hayLote()) return;
  abrePorNombre(QStringLiteral("frmOpcionInformeLotes"), QStringLiteral("Informe Lote"));
}

void frmLotes::cmdFotos_Click() {
  if (!hayLote()) return;
  abrePorNombre(QStringLiteral("frmFotos"), QStringLiteral("Fotos"), {{"ficha", campoLote(QStringLiteral("A_Fichas"))}});
}

void frmLotes::cmdFotosVaca_Click() {
  if (!hayVaca()) return;
  abrePorNombre(QStringLiteral("frmFotos"), QStringLiteral("Fotos"),
                {{"ficha", campoVaca(QStringLiteral("A_Fichas_Vaca"))}});
}

void frmLotes::cmdFiltrar_Click() {
  // Raised before the filter window opens, because activation on return may already run
  // Form_Activate, which chooses its list by this flag.
  flag = true;
  QWidget* w = forms::crea(QStringLiteral("frmFiltroCaracteristicas"));
  if (w)
    forms::muestraModal(w);
  else
    forms::noDisponible(QStringLiteral("Filtrar"));
  CargaLotes(true);
}

void frmLotes::cmdQuitarFiltro_Click() {
  // Lowered before loading, so that later activations also show the complete list.
  flag = false;
  CargaLotes(false);
  MuestraPanelEjemplar(!mostrarSemental);
  MuestraDatosSemental();
  mostrarSemental = !mostrarSemental;
  mostrarVaca = false;
}

// Looks for a lot by start date and by the name of its sire or of one of its cows. The first match
// in list order wins.
void frmLotes::cmdBuscar_Click() {
  if (txtDestinoBus->text().isEmpty()) {
    core::MuestraInformacion(
        QStringLiteral("El destino es obligatorio. Se refiere a la Explotación en la que estuvo el lote."));
    txtDestinoBus->setFocus();
    return;
  }
  if (txtNombreToro->text().isEmpty()) {
    core::MuestraInformacion(QStringLiteral("El nombre del ejemplar es obligatorio."));
    txtNombreToro->setFocus();
    return;
  }
  if (lotes_->rowCount() == 0) return;
  const QString nombre = txtNombreToro->text();
  // A null name does not match. The comparison goes through the database layer's comparaTexto
  // rather than QString's operator.
  auto igual = [&](const QVariant& v) { return !v.isNull() && db::comparaTexto(v.toString(), nombre) == 0; };
  for (int i = 0; i < lotes_->rowCount(); ++i) {
    // Lots that start on another day are skipped before their cows are read from the database.
    if (db::aFecha(lotes_->valor(i, QStringLiteral("FechaInicio"))) != cmbFechaP->date()) continue;
    seleccionaLote(i);
    // If this row was already current, selecting it raised no signal, and hembras_ might not hold
    // this lot's latest cows. The loop below needs them loaded.
    if (filaLote() == i) CargaHembrasLote();
    // A match on the sire ends the search with his lot selected; a match on a cow also selects her
    // row.
    if (igual(lotes_->valor(i, QStringLiteral("Nombre")))) return;
    for (int v = 0; v < hembras_->rowCount(); ++v)
      if (igual(hembras_->valor(v, QStringLiteral("Nombre")))) return seleccionaVaca(v);
  }
  // Nothing matched, but the search may have moved through several lots. Reloading returns to the
  // first row, or to the lot in idLote if one is waiting.
  CargaLotes(flag);
}

void frmLotes::cmdBuscarNumero_Click() {
  if (!hayLote()) return;
  // Exactly "H" searches the cows; anything else, an empty box included, searches the sires. The
  // two windows declare numero differently: qint64 for cows, hence the conversion by
  // NumeroBuscado, and QString for sires, who get the text as typed.
  if (txtBusSexo->text() == QLatin1String("H"))
    abrePorNombre(QStringLiteral("frmLocalizaVacasLote"), QStringLiteral("Buscar Numero"),
                  {{"numero", NumeroBuscado(txtNumero->text())}});
  else
    abrePorNombre(QStringLiteral("frmLocalizaSementalLote"), QStringLiteral("Buscar Numero"),
                  {{"numero", txtNumero->text()}});
}

void frmLotes::cmdSelecExplotacion_Click() {
  abrePorNombre(QStringLiteral("frmSelProcedenciaDestino"), QStringLiteral("..."),
                {{"origen", QStringLiteral("BuscarLotes")}});
}

// Fixed text, not derived from teclaCtrl: a shortcut that changes there has to be changed here by
// hand.
QStringList frmLotes::LineasAyuda() {
  return {QStringLiteral("Ctrl+I Informe Lote"),    QStringLiteral("Ctrl+C Consanguinidad"),
          QStringLiteral("Ctrl+G GL-1 P.Cubrición"), QStringLiteral("Ctrl+O Ver Fotos Machos"),
          QStringLiteral("Ctrl+A Alta Lote"),        QStringLiteral("Ctrl+E Editar Lote"),
          QStringLiteral("Ctrl+B Baja Lote"),        QStringLiteral("Ctrl+S Datos Semental"),
          QStringLiteral("Ctrl+V Datos Vaca"),       QStringLiteral("Ctrl+N Nueva Vaca"),
          QStringLiteral("Ctrl+D Eliminar Vaca"),    QStringLiteral("Ctrl+L Incluir Vacas"),
          QStringLiteral("Ctrl+R Sacar Vacas")};
}

void frmLotes::cmdAyuda_Click() {
  abrePorNombre(QStringLiteral("frmAyuda"), QStringLiteral("?"), {{"lineas", LineasAyuda()}});
}

// Runs the command of a Ctrl shortcut and tells whether the key had one. The commands do their own
// checks for a current lot or cow, so nothing is tested here.
bool frmLotes::teclaCtrl(int codigo) {
  switch (codigo) {
    case Qt::Key_A: cmdAnadir_Click(); return true;
    case Qt::Key_B: cmdEliminar_Click(); return true;
    case Qt::Key_C: cmdConsaguinidad_Click(); return true;
    case Qt::Key_D: btnEliminarVaca_Click(); return true;
    case Qt::Key_E: cmdModificar_Click(); return true;
    case Qt::Key_F: cmdFotosVaca_Click(); return true;
    case Qt::Key_G: cmdDocumGL1_Click(); return true;
    case Qt::Key_I: cmdInformeLote_Click(); return true;
    case Qt::Key_L: cmdIncluirVaca_Click(); return true;
    case Qt::Key_N: cmdNuevaVaca_Click(); return true;
    case Qt::Key_O: cmdFotos_Click(); return true;
    case Qt::Key_R: cmdSacaVaca_Click(); return true;
    case Qt::Key_S: cmdO_Semental_Click(); return true;
    case Qt::Key_V: cmdO_Vaca_Click(); return true;
    default: return false;
  }
}

bool frmLotes::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    // Tab keys and Ctrl combinations pass, so focus changes and shortcuts still work. Backspace
    // reaches the box. H or M replaces its content and moves on to the number: "m" leaves "M".
    // Other keys, arrows included, are consumed with no effect.
    if (o == txtBusSexo && !tab && !(k->modifiers() & Qt::ControlModifier)) {
      const QString t = k->text().toUpper();
      if (k->key() == Qt::Key_Backspace) return false;
      if (t == QLatin1String("H") || t == QLatin1String("M")) {
        txtBusSexo->setText(t);
        txtNumero->setFocus();
      }
      return true;
    }
    // Consumed after searching, so the same Enter does not go on to the dialog's own handling,
    // which could press a default button.
    if (o == txtNumero && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      cmdBuscarNumero_Click();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// --- Moving cows ---

void frmLotes::btnMover_Click() {
  frMover->show();
  // Proposes the lot's start date as the date of the change; the user can edit it before moving.
  if (hayLote()) dtFechaCambio->setDate(db::aFecha(campoLote(QStringLiteral("FechaInicio"))));
}

// Copies the current cow to the waiting list. Nothing changes in the database yet: the user next
// selects the destination lot, then uses btnIzq or btnIzqTodas.
void frmLotes::btnDer_Click() {
  if (!hayVaca()) return core::MuestraInformacion(QStringLiteral("Debe selecciona una hembra del lote primero"));
  const int r = gridMover->rowCount();
  gridMover->insertRow(r);
  auto* a = new QTableWidgetItem(core::TextoDeValor(campoVaca(QStringLiteral("CodGen2"))));
  // The first cell carries the cow's place in the lot she comes from, since by the time of the
  // move the grid may show another lot.
  a->setData(Qt::UserRole, campoVaca(QStringLiteral("A_Hembras_Lote")));
  gridMover->setItem(r, 0, a);
  gridMover->setItem(r, 1, new QTableWidgetItem(core::TextoDeValor(campoVaca(QStringLiteral("Nombre")))));
  gridMover->setItem(r, 2, new QTableWidgetItem(campoVaca(QStringLiteral("A_Fichas_Vaca")).toString()));
}

// Moves one waiting cow to the given lot. False means she was already there; the user has been
// told, and her row is left for the caller to deal with.
bool frmLotes::moverUna(int fila, qint32 lote, qint32 semental, const QDate& fecha) {
  const qint32 vaca = gridMover->item(fila, 2)->text().toInt();
  const qint32 membresia = gridMover->item(fila, 0)->data(Qt::UserRole).toInt();
  if (!MueveVaca(bd(), membresia, vaca, lote, semental, fecha)) {
    core::MuestraInformacion(QStringLiteral("La vaca ") + gridMover->item(fila, 1)->text() +
                             QStringLiteral(" ya está en el lote de destino y no se moverá"));
    return false;
  }
  return true;
}

void frmLotes::btnIzq_Click() {
  const int fila = gridMover->currentRow();
  // Both tests are needed: a current cell can exist without a selection, and a row the user did
  // not visibly pick must not be moved.
  if (fila < 0 || gridMover->selectedItems().isEmpty())
    return core::MuestraInformacion(QStringLiteral("Seleccione una vaca a mover de la lista temporal"));
  if (!hayLote()) return;
  // The destination is the lot that is current now, not the one the cow came from. If she is
  // refused, her row stays in the waiting list.
  if (!moverUna(fila, campoLote(QStringLiteral("A_Lotes")).toInt(), campoLote(QStringLiteral("A_Fichas")).toInt(),
                dtFechaCambio->date()))
    return;
  RefrescaHembrasSinPosicionar();
  gridMover->removeRow(fila);
  // Removing a row can make its neighbour current. Clearing that forces a new choice before the
  // next move.
  gridMover->setCurrentCell(-1, -1);
}

void frmLotes::btnIzqTodas_Click() {
  if (gridMover->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No hay vacas en la lista temporal"));
  if (!hayLote()) return;
  // Read once before the loop: a message from moverUna can reactivate this window and reload the
  // lots, and the remaining cows must still go to the same lot on the same date.
  const qint32 lote = campoLote(QStringLiteral("A_Lotes")).toInt();
  const qint32 semental = campoLote(QStringLiteral("A_Fichas")).toInt();
  const QDate fecha = dtFechaCambio->date();
  for (int i = 0; i < gridMover->rowCount(); ++i) moverUna(i, lote, semental, fecha);
  // Refused cows leave the waiting list too; unlike in btnIzq_Click, the result of moverUna is not
  // looked at.
  gridMover->setRowCount(0);
  RefrescaHembrasSinPosicionar();
}

void frmLotes::FWCoolButton1_Click() {
  const int fila = gridMover->currentRow();
  // Takes a cow off the waiting list without touching the database.
  if (fila < 0 || gridMover->selectedItems().isEmpty()) return;
  gridMover->removeRow(fila);
  gridMover->setCurrentCell(-1, -1);
}

void frmLotes::btnCerrar_Click() {
  frMover->hide();
  // Closing drops the waiting list, so cows not yet moved stay in their lots.
  gridMover->setRowCount(0);
}

// --- Consanguinity ---

void frmLotes::cmdConsaguinidad_Click() {
  idLote = hayLote() ? campoLote(QStringLiteral("A_Lotes")).toInt() : 0;
  idHembra = hayVaca() ? campoVaca(QStringLiteral("A_Fichas_Vaca")).toInt() : 0;
  lblEjemplarC->clear();
  frConsanguinidad->show();
}

// Calculates for the current sire and cow alone, after confirmation. The lists are reloaded
// whether the user accepts or not.
void frmLotes::ConsangSolo() {
  bCancelarConsanguinidad = false;
  frConsanguinidad->hide();
  if (!hayLote() || !hayVaca()) return;
  const QString sem = core::TextoDeValor(campoLote(QStringLiteral("CodGen")));
  const QString vac = core::TextoDeValor(campoVaca(QStringLiteral("CodGen2")));
  if (preguntaInformacion(QStringLiteral("¿Desea calcular la consaguinidad del Semental ") + sem +
                        QStringLiteral(" y Hembra ") + vac + QStringLiteral(" seleccionados?"))) {
    lblEjemplarC->setText(QStringLiteral("Semental ") + sem + QStringLiteral(" y Hembra ") + vac);
    ConsanguinidadVacaLote(bd(), campoLote(QStringLiteral("A_Lotes")).toInt(),
                           campoVaca(QStringLiteral("A_Fichas_Vaca")).toInt());
  }
  idLote = campoLote(QStringLiteral("A_Lotes")).toInt();
  CargaLotes(flag);
}

// Calculates for the whole lot under a progress window, reports the outcome unless it was
// cancelled, and reloads.
void frmLotes::ConsanguinidadLote() {
  bCancelarConsanguinidad = false;
  g::bCancelarCalculo = false;
  frConsanguinidad->hide();
  if (!hayLote()) return core::MuestraInformacion(QStringLiteral("No ha definido ningún lote."));
  if (!preguntaInformacion(QStringLiteral("Este proceso puede tardar mucho tiempo dependiendo del número de hembras que "
                                    "compongan el lote,¿desea continuar?")))
    return;
  const qint32 lote = campoLote(QStringLiteral("A_Lotes")).toInt();
  idLote = lote;
  // Holds off Form_Activate while the job runs, as its progress window could otherwise trigger a
  // reload of the lists on each activation.
  calculandoConsanguinidad = true;
  const QString ruta = g::rutaBaseDatos;
  ResultadoLote resultado;
  // The job captures ruta, lote and resultado by reference, so they must stay alive until it ends.
  // It gets its database through the path instead of bd().
  const bool completo = genealogy::EjecutaConProgreso(
      this, QStringLiteral("Calculando Consanguinidad . . ."), [&](genealogy::Progreso& p) {
        // The qualification is needed: a plain ConsanguinidadLote would find this member function,
        // which hides the free function of the same name.
        resultado = reproduction::ConsanguinidadLote(db::Database::en(ruta), lote, &p);
      });
  // Cancelling shows up in two ways, as a run that did not complete or as a mark in the result;
  // either one suppresses the final message.
  const bool cancelado = !completo || resultado.cancelado;
  calculandoConsanguinidad = false;
  if (!cancelado) core::MuestraInformacion(MensajeFinConsanguinidadLote(resultado));
  // Set again because closing the message can activate the window, and that reload would have used
  // up the value stored before the job.
  idLote = lote;
  CargaLotes(flag);
}

}  // namespace reproduction
