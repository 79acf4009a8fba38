/*
 * Browses the videos of an animal in two tabs, one for files played in three panes and one for web
 * links. Each tab has a grid of animals whose current row decides what its second grid lists. On
 * the file tab, cursor is the next row to load and verVideos says whether the panes may be filled;
 * CargaVideos takes up to three rows from the cursor and moves it on. Editors and the large player
 * open as modal windows that receive their data as properties, and the lists are refreshed on
 * return unless estado says "Solo".
 */
#include "media/frmvideos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "media/Comun.h"
#include "media/Medios.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Reproductor.h"
#include "platform/Volumenes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using media::Modelo;
using ui::Etiqueta;

namespace {

const QString kSinEjemplar = QStringLiteral("No hay ningún ejemplar seleccionado");

QString texto(const QVariant& v) { return core::TextoDeValor(v); }

// The top of a tab: the animals under their search row (by name or number)
// on the left, the videos of the current one in the middle, and on the
// right Alta, Editar and Baja above the tab's own buttons.
struct Listas {
  QTableView *fichas, *videos;
  QRadioButton *porNombre, *porNumero;
  QLineEdit* busca;
  QPushButton *buscar, *alta, *editar, *baja;
};
// Object names for the widgets of one tab, so that both tabs can share the same building code. The
// tables below fill it by position, so its field order must match them.
struct NombresListas {
  const char *fichas, *videos, *porNombre, *porNumero, *busca, *buscar, *alta, *editar, *baja, *rotuloFichas,
      *rotuloVideos;
};
// Only creates the widgets; colocaListas places them. The split lets the caller create its own
// buttons in between and pass them in for the button column.
Listas creaListas(QWidget* marco, const NombresListas& n, const QVector<db::ColumnaGrid>& columnasVideos) {
  Listas l;
  l.fichas = media::Grid(n.fichas, media::ColumnasAnimales(), marco);
  l.videos = media::Grid(n.videos, columnasVideos, marco);
  l.porNombre = ui::Opcion(n.porNombre, QStringLiteral("Nombre"), marco);
  l.porNombre->setChecked(true);
  l.porNumero = ui::Opcion(n.porNumero, QStringLiteral("Numero"), marco);
  l.busca = ui::Caja(n.busca, 30, marco);
  l.buscar = ui::Boton(n.buscar, QStringLiteral("..."), marco);
  l.alta = ui::Boton(n.alta, QStringLiteral("Alta"), marco);
  l.editar = ui::Boton(n.editar, QStringLiteral("Editar"), marco);
  l.baja = ui::Boton(n.baja, QStringLiteral("Baja"), marco);
  return l;
}
// Builds three columns: animals with their search row, videos, and buttons. The video grid and the
// buttons span rows 1 and 2, so they line up with the search row and the animal grid together.
// Spare width is shared 3 to 2 between the two grids.
void colocaListas(QGridLayout* rejilla, QWidget* marco, const NombresListas& n, const Listas& l,
                  const QList<QPushButton*>& propios) {
  rejilla->addWidget(Etiqueta(n.rotuloFichas, QStringLiteral("Ejemplares"), marco), 0, 0);
  auto* buscador = new QHBoxLayout;
  buscador->addWidget(Etiqueta("Label2", QStringLiteral("Buscar Por:"), marco));
  buscador->addWidget(l.porNombre);
  buscador->addWidget(l.porNumero);
  buscador->addWidget(l.busca, 1);
  l.buscar->setFixedWidth(40);
  buscador->addWidget(l.buscar);
  rejilla->addLayout(buscador, 1, 0);
  rejilla->addWidget(l.fichas, 2, 0);
  rejilla->addWidget(Etiqueta(n.rotuloVideos, QStringLiteral("Videos Disponibles"), marco), 0, 1);
  rejilla->addWidget(l.videos, 1, 1, 2, 1);
  auto* botones = new QVBoxLayout;
  for (auto* b : {l.alta, l.editar, l.baja}) botones->addWidget(b);
  botones->addStretch(1);
  for (auto* b : propios) botones->addWidget(b);
  rejilla->addLayout(botones, 1, 2, 2, 1);
  rejilla->setColumnStretch(0, 3);
  rejilla->setColumnStretch(1, 2);
}

}  // namespace

frmvideos::frmvideos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmvideos"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = Etiqueta("imgLogo", {}, this);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  auto* Frame1 = new QWidget(TabStrip1);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* Frame3 = new QWidget(TabStrip1);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  TabStrip1->addTab(Frame1, QStringLiteral("Ubicación LOCAL"));
  TabStrip1->addTab(Frame3, QStringLiteral("Ubicación en la NUBE (URL)"));

  // First tab: video files.
  const NombresListas nombres1{"gridFichas", "gridVideos", "optNombre", "optNumero", "txtBusca", "cmdOkBusca",
                               "cmdAlta",    "cmdEditar",  "cmdBaja",   "Label1",    "Label3"};
  const Listas l1 = creaListas(
      Frame1, nombres1,
      {{QStringLiteral("Titulo"), QStringLiteral("Titulo")}, {QStringLiteral("Medio"), QStringLiteral("Medio")}});
  gridFichas = l1.fichas;
  gridVideos = l1.videos;
  optNombre = l1.porNombre;
  optNumero = l1.porNumero;
  txtBusca = l1.busca;
  auto* cmdVervideos = ui::Boton("cmdVervideos", QStringLiteral("Ver videos"), Frame1);
  auto* cmdSiguiente = ui::Boton("cmdSiguiente", QStringLiteral("Siguiente"), Frame1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), Frame1);
  auto* listas = new QGridLayout;
  colocaListas(listas, Frame1, nombres1, l1, {cmdVervideos, cmdSiguiente});
  auto* paneles = new QHBoxLayout;
  reproductor::Ajustes ajustes;
  ajustes.volumenDb = -6.0;
  ajustes.pantallaCompleta = false;  // the "V" button beside each pane
  for (int i = 0; i < 3; ++i) {
    video[i] = reproductor::crea(ajustes, Frame1);
    // The three players share one object name and are told apart by their Index property, from 0
    // to 2, whereas the button names count from 1: pane 0 goes with cmdaudio1a and cmdaudio1b.
    video[i]->setObjectName(QStringLiteral("video"));
    video[i]->setProperty("Index", i);
    video[i]->setMinimumSize(160, 120);
    auto* v = ui::Boton(QStringLiteral("cmdvd%1Panatalla").arg(i + 1).toLatin1().constData(), QStringLiteral("V"),
                        Frame1);
    audioA[i] = ui::Boton(QStringLiteral("cmdaudio%1a").arg(i + 1).toLatin1().constData(), QStringLiteral("Audio"),
                          Frame1);
    audioB[i] = ui::Boton(QStringLiteral("cmdaudio%1b").arg(i + 1).toLatin1().constData(), QStringLiteral("Audio"),
                          Frame1);
    auto* lado = new QGridLayout;
    lado->addWidget(v, 0, 0);
    lado->addWidget(audioA[i], 1, 0);
    lado->addWidget(audioB[i], 1, 0);  // in front of its "a" button
    lado->setRowStretch(2, 1);
    paneles->addWidget(video[i], 1);
    paneles->addLayout(lado);
    // The pane number is captured by value, since i changes on each pass and is gone when a click
    // arrives.
    connect(v, &QPushButton::clicked, this, [this, i] { cmdPantalla_Click(i); });
    connect(video[i], &reproductor::Reproductor::fallo, this, [](const QString& m) { core::MuestraInformacion(m); });
    connect(audioA[i], &QPushButton::clicked, this, [this, i] { audio(i, true); });
    connect(audioB[i], &QPushButton::clicked, this, [this, i] { audio(i, false); });
  }
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  pie->addWidget(cmdAceptar);
  auto* f1 = new QVBoxLayout(Frame1);
  f1->addLayout(listas, 2);
  f1->addLayout(paneles, 3);
  f1->addLayout(pie);

  // Second tab: links.
  const NombresListas nombres3{"gridFichasURL", "grdVideosURL", "optNombreU", "optNumeroU", "txtBuscarU", "cmdBuscaU",
                               "cmdAltaU",      "cmdEditarU",   "cmdBajaU",   "Label4",     "Label5"};
  const Listas l3 = creaListas(
      Frame3, nombres3,
      {{QStringLiteral("Titulo"), QStringLiteral("Titulo")}, {QStringLiteral("URL"), QStringLiteral("url")}});
  gridFichasURL = l3.fichas;
  grdVideosURL = l3.videos;
  optNombreU = l3.porNombre;
  optNumeroU = l3.porNumero;
  txtBuscarU = l3.busca;
  auto* cmdURL = ui::Boton("cmdURL", QStringLiteral("ABRIR URL"), Frame3);
  // Here the grid layout is installed on the frame itself, while on the first tab it is nested in
  // a column above the panes.
  colocaListas(new QGridLayout(Frame3), Frame3, nombres3, l3, {cmdURL});

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(imgLogo);
  arriba->addStretch(1);
  arriba->addWidget(cmdSalir, 0, Qt::AlignTop);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addWidget(TabStrip1, 1);

  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(l1.buscar, &QPushButton::clicked, this, &frmvideos::BuscaVideosEjemplar);
  connect(l3.buscar, &QPushButton::clicked, this, &frmvideos::BuscaURLEjemplar);
  connect(cmdVervideos, &QPushButton::clicked, this, &frmvideos::cmdVervideos_Click);
  connect(cmdSiguiente, &QPushButton::clicked, this, &frmvideos::cmdSiguiente_Click);
  connect(l1.alta, &QPushButton::clicked, this, &frmvideos::cmdAlta_Click);
  connect(l1.editar, &QPushButton::clicked, this, &frmvideos::cmdEditar_Click);
  connect(l1.baja, &QPushButton::clicked, this, &frmvideos::cmdBaja_Click);
  connect(l3.alta, &QPushButton::clicked, this, &frmvideos::cmdAltaU_Click);
  connect(l3.editar, &QPushButton::clicked, this, &frmvideos::cmdEditarU_Click);
  connect(l3.baja, &QPushButton::clicked, this, &frmvideos::cmdBajaU_Click);
  connect(cmdURL, &QPushButton::clicked, this, &frmvideos::cmdURL_Click);
  // On this tab, clicking either option also lists the whole farm in that order. The signal is
  // clicked, not toggled, so setting an option from code does not trigger the query. The options
  // of the link tab only select how its search works.
  connect(optNombre, &QRadioButton::clicked, this, [this] { listaGanaderia(true); });
  connect(optNumero, &QRadioButton::clicked, this, [this] { listaGanaderia(false); });
  // A new current animal reloads its videos and allows the panes to be filled, as if "Ver videos"
  // had been pressed. The connection belongs to the grid's present selection model; calling
  // setModel on the grid would replace that model and silence this handler.
  connect(gridFichas->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    leeVideos();
    verVideos = true;
    MuestraVideos();
    txtBusca->clear();
  });
  connect(gridFichasURL->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    leeEnlaces();
    txtBuscarU->clear();
  });
  // Keeps cursor on the row the user picks, which Editar and Baja then act on. An invalid index
  // leaves cursor alone, so a position past the last row survives when no row is current.
  connect(gridVideos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& i) { cursor = i.isValid() ? i.row() : cursor; });
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmvideos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (cargado_) return;
  cargado_ = true;
  if (!Form_Load()) {
    // Closing is queued so that it happens after the show event has finished, not in the middle of
    // it.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
}

// Loads the animal named by the ficha property into both tabs and prepares the panes. It returns
// false, after telling the user, when the query fails or the animal does not belong to the current
// farm; showEvent then closes the window.
bool frmvideos::Form_Load() {
  db::Snapshot animal;
  try {
    animal = core::bd().snapshot(media::SelectAnimales() + QStringLiteral("WHERE A_FICHAS = ? AND A_Ganaderias = ?"),
                                 {property("ficha").toInt(), g::idGanaderia});
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return false;
  }
  if (animal.vacio()) {
    core::MuestraInformacion(QStringLiteral("Ejemplar no disponible en esta ganaderia"));
    return false;
  }
  Modelo(gridFichas)->carga(animal);
  Modelo(gridFichasURL)->carga(animal);
  media::SeleccionaFila(gridFichas, 0);
  media::SeleccionaFila(gridFichasURL, 0);
  try {
    // A failure here is shown but is not fatal: the videos are still listed with the media data as
    // it stands.
    media::ActualizaRutasMedios();
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Read after the media update above, because the query keeps only media with HAYRUTA = 1.
  leeVideos();
  // The panes start with only the first one audible, so three soundtracks do not play at once.
  video[0]->fijaSilencio(false);
  video[1]->fijaSilencio(true);
  video[2]->fijaSilencio(true);
  // Selecting the first animal above can run the selection handler, which sets this flag, so it is
  // cleared only afterwards.
  verVideos = false;
  leeEnlaces();
  TabStrip1->setCurrentIndex(0);
  return true;
}

// currentIndex().row() is -1 when nothing is current, and the upper bound also covers an empty
// grid. Callers use this before reading the current row.
bool frmvideos::hayFila(const QTableView* grid) const {
  const int f = grid->currentIndex().row();
  return f >= 0 && f < grid->model()->rowCount();
}

// Tests cursor instead of the grid's current row, because paging can leave cursor equal to the row
// count. With 3 videos, cursor 2 is a video and cursor 3 is not.
bool frmvideos::hayVideo() const { return cursor >= 0 && cursor < gridVideos->model()->rowCount(); }

// Refills the video grid for the current animal and goes back to its first row. With no current
// animal the snapshot stays empty, so loading it clears the previous animal's videos. The inner
// join leaves out videos whose medium does not have HAYRUTA = 1.
void frmvideos::leeVideos() {
  db::Snapshot s;
  if (hayFila(gridFichas)) {
    const QVariant id = Modelo(gridFichas)->valor(gridFichas->currentIndex().row(), QStringLiteral("A_FICHAS"));
    s = core::bd().snapshot(
        QStringLiteral("SELECT T_VIDEOS.*, T_MEDIOS.TITULO AS Medio FROM T_VIDEOS INNER JOIN T_MEDIOS "
                       "ON T_MEDIOS.A_MEDIO = T_VIDEOS.A_MEDIO WHERE T_VIDEOS.A_FICHAS = ? AND T_MEDIOS.HAYRUTA = 1 "
                       "ORDER BY T_VIDEOS.A_VIDEO"),
        {id});
  }
  Modelo(gridVideos)->carga(s);
  cursor = 0;
  media::SeleccionaFila(gridVideos, 0);
}

// The counterpart of leeVideos for the link tab: the same empty snapshot clears the grid when no
// animal is current. Links have no medium, so nothing is filtered by availability.
void frmvideos::leeEnlaces() {
  db::Snapshot s;
  if (hayFila(gridFichasURL)) {
    const QVariant id = Modelo(gridFichasURL)->valor(gridFichasURL->currentIndex().row(), QStringLiteral("A_FICHAS"));
    s = core::bd().snapshot(QStringLiteral("SELECT * FROM T_VIDEOS_URL WHERE A_Fichas = ? ORDER BY rowid"), {id});
  }
  Modelo(grdVideosURL)->carga(s);
  media::SeleccionaFila(grdVideosURL, 0);
}

// Called by the methods that open a modal window, once it has closed, to pick up changes. When
// estado is "Solo" the refresh is skipped, so the panes keep their files.
void frmvideos::Form_Activate() {
  const bool solo = property("estado").toString() == QLatin1String("Solo");
  setProperty("estado", QString());  // read once: later returns refresh again
  if (solo) return;
  leeVideos();
  MuestraVideos();
}

void frmvideos::LimpiaVideos() {
  for (auto* v : video) v->fijaArchivo({});
}

void frmvideos::MuestraVideos() {
  // Until the user asks for videos or changes animal, the panes are left untouched, even when a
  // refresh passes through here.
  if (!verVideos) return;
  const int n = gridVideos->model()->rowCount();
  if (n > 0) cursor = 0;
  LimpiaVideos();
  CargaVideos();
  leeVideos();
}

// Fills the panes from cursor onwards and leaves cursor on the row after the last one used. With 7
// videos and cursor at 6, only pane 0 is filled and cursor becomes 7; entering with 7 starts again
// at row 0.
void frmvideos::CargaVideos() {
  auto* m = Modelo(gridVideos);
  const int n = m->rowCount();
  if (verVideos) {
    LimpiaVideos();
    if (n > 0 && cursor >= n) cursor = 0;
    for (int k = 0; k < 3 && cursor >= 0 && cursor < n; ++k, ++cursor) {
      const QString ruta = media::RutaVideo(texto(m->valor(cursor, QStringLiteral("UNIDAD"))),
                                            texto(m->valor(cursor, QStringLiteral("RUTADIRECTORIO"))),
                                            texto(m->valor(cursor, QStringLiteral("NOMBREARCHIVO"))));
      // A video whose file is missing still uses up its pane and its row: the pane stays empty,
      // the user is told about the medium, and the loop goes on with the next video.
      if (!media::ExisteVideo(ruta))
        AvisaMedioNoDisponible(m->valor(cursor, QStringLiteral("A_MEDIO")).toLongLong());
      else
        video[k]->fijaArchivo(ruta);
    }
    media::SeleccionaFila(gridVideos, cursor);
  }
  if (n > 0 && cursor >= n) AjustaReproductores();
}

void frmvideos::AjustaReproductores() {
  // The loaded panes start; the heard one is the one the Audio buttons chose.
  for (auto* v : video)
    if (!v->archivo().isEmpty()) v->reproduce();
  update();
}

void frmvideos::AvisaMedioNoDisponible(qint64 idMedio) {
  const db::Snapshot m = core::bd().snapshot(
      QStringLiteral("SELECT TITULO, DRIVERTYPE FROM T_MEDIOS WHERE A_MEDIO = ? AND HAYRUTA = 1"), {idMedio});
  // If the medium is gone or no longer has HAYRUTA = 1, there is no title or drive type to build
  // the message from, so nothing is said.
  if (m.vacio()) return;
  core::MuestraInformacion(media::TextoMedioNoDisponible(texto(m.campo("TITULO")), texto(m.campo("DRIVERTYPE")),
                                                         QStringLiteral(" este estropeado")));
}

void frmvideos::cmdVervideos_Click() {
  verVideos = true;
  MuestraVideos();
}

void frmvideos::cmdSiguiente_Click() {
  // CargaVideos clears the panes only while verVideos is set; clearing them here as well empties
  // them in either case.
  LimpiaVideos();
  CargaVideos();
}

// Switches the sound of the panes; p is the pane clicked and a tells which of its two buttons it
// was. With p = 1 and a true, pane 1 is unmuted, its "b" button is the only one left visible, and
// no other pane can be chosen. Clicking that button mutes all three panes and brings back the
// three "a" buttons. Choosing a pane thus always passes through silence, which keeps two from
// being heard together.
void frmvideos::audio(int p, bool a) {
  for (int i = 0; i < 3; ++i) {
    if (a) {
      if (i == p) video[i]->fijaSilencio(false);
      audioA[i]->hide();
      audioB[i]->setVisible(i == p);
    } else {
      video[i]->fijaSilencio(true);
      audioA[i]->show();
      audioB[i]->hide();
    }
  }
}

// Lists every animal of the current farm by name or by number. Numbers are sorted through val, so
// 9 comes before 10, and a missing number counts as 0; A_FICHAS settles ties. Only fixed text is
// joined into the SQL, while the farm id is bound as a parameter.
void frmvideos::listaGanaderia(bool porNombre) {
  const db::Snapshot s = core::bd().snapshot(
      media::SelectAnimales() + QStringLiteral("WHERE A_Ganaderias = ? ORDER BY ") +
          (porNombre ? QStringLiteral("Nombre, A_FICHAS") : QStringLiteral("ifnull(val(Numero), 0), A_FICHAS")),
      {g::idGanaderia});
  Modelo(gridFichas)->carga(s);
  // No animal is selected after listing the farm, so the user has to pick one before its videos
  // are read.
  media::SeleccionaFila(gridFichas, -1);
}

// Searches for an exact name, or for a number compared by its val, and puts the matches in the
// given grid with the first one selected. Animals without a number are left out of number
// searches. When nothing matches, the grid ends up empty, a message is shown and false is
// returned.
bool frmvideos::buscaAnimales(QTableView* grid, bool porNombre, const QString& t) {
  const db::Snapshot s = core::bd().snapshot(
      media::SelectAnimales() +
          (porNombre ? QStringLiteral("WHERE Nombre = ? ORDER BY A_FICHAS")
                     : QStringLiteral("WHERE Numero IS NOT NULL AND val(Numero) = ? ORDER BY A_FICHAS")),
      {porNombre ? QVariant(t) : QVariant(db::val(t))});
  Modelo(grid)->carga(s);
  media::SeleccionaFila(grid, s.vacio() ? -1 : 0);
  if (s.vacio()) {
    dlg::dialogos().mensaje({core::kTitulo,
                             porNombre ? QStringLiteral("No hay ningún ejemplar con ese nombre")
                                       : QStringLiteral("No hay ningún ejemplar con ese número"),
                             dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    return false;
  }
  return true;
}

void frmvideos::BuscaVideosEjemplar() {
  // The search text is passed as a copy, so it stays intact even though selecting the found animal
  // clears the search box while the search is still running.
  if (buscaAnimales(gridFichas, optNombre->isChecked(), txtBusca->text())) leeVideos();
}

void frmvideos::BuscaURLEjemplar() {
  if (buscaAnimales(gridFichasURL, optNombreU->isChecked(), txtBuscarU->text())) leeEnlaces();
}

// Creates the video editor with the properties common to adding and editing, but does not show it.
// The caller must first make sure an animal is current, since its code is read from that row, and
// must then add the id it needs. Null means the user has already been told.
QWidget* frmvideos::editorVideo(const QString& situacion) {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirVideo"));
  if (!w) {
    forms::noDisponible(QStringLiteral("Videos"));
    return nullptr;
  }
  const int f = gridFichas->currentIndex().row();
  w->setProperty("situacion", situacion);
  w->setProperty("codgen", texto(Modelo(gridFichas)->valor(f, QStringLiteral("CG"))));
  return w;
}

void frmvideos::cmdAlta_Click() {
  if (!hayFila(gridFichas)) return core::MuestraInformacion(kSinEjemplar);
  QWidget* w = editorVideo(QStringLiteral("Anadir"));
  if (!w) return;
  // Adding passes the animal's id, since there is no video yet; editing passes idVideo instead.
  w->setProperty("ficha", Modelo(gridFichas)->valor(gridFichas->currentIndex().row(), QStringLiteral("A_FICHAS")));
  forms::muestraModal(w);
  Form_Activate();
}

void frmvideos::cmdEditar_Click() {
  // Both checks are needed: the video id comes from the row at cursor, and editorVideo reads the
  // animal's code from the current animal.
  if (!hayVideo()) return core::MuestraInformacion(QStringLiteral("No hay videos para editar"));
  if (!hayFila(gridFichas)) return core::MuestraInformacion(kSinEjemplar);
  QWidget* w = editorVideo(QStringLiteral("Editar"));
  if (!w) return;
  w->setProperty("idVideo", Modelo(gridVideos)->valor(cursor, QStringLiteral("A_VIDEO")));
  forms::muestraModal(w);
  Form_Activate();
}

namespace {
// Only an explicit yes confirms; any other reply, such as closing the question, counts as no.
bool confirmaBaja(const QString& titulo) {
  return dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("¿Esta seguro que desea eliminar ") + titulo + "?",
                                  dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si;
}
}  // namespace

void frmvideos::cmdBaja_Click() {
  if (!hayVideo()) return core::MuestraInformacion(QStringLiteral("No hay videos para borrar"));
  if (!confirmaBaja(texto(Modelo(gridVideos)->valor(cursor, QStringLiteral("TITULO"))))) return;
  try {
    media::BorraVideo(Modelo(gridVideos)->valor(cursor, QStringLiteral("A_VIDEO")).toLongLong());
  } catch (const db::Error& e) {
    // On a database error the list is left as it was, without reading it again.
    return core::MuestraError(e.mensaje());
  }
  leeVideos();
}

void frmvideos::cmdBajaU_Click() {
  if (!hayFila(grdVideosURL)) return core::MuestraInformacion(QStringLiteral("No hay videos para borrar"));
  const int f = grdVideosURL->currentIndex().row();
  auto* m = Modelo(grdVideosURL);
  if (!confirmaBaja(texto(m->valor(f, QStringLiteral("Titulo"))))) return;
  try {
    // A link is identified by animal and title together, the same values frmVideoURL passes on to
    // find the link it edits.
    media::BorraEnlace(m->valor(f, QStringLiteral("A_Fichas")).toInt(), texto(m->valor(f, QStringLiteral("Titulo"))));
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  leeEnlaces();
}

void frmvideos::cmdAltaU_Click() { editaEnlace(true); }
void frmvideos::cmdEditarU_Click() { editaEnlace(false); }

// Opens the link dialog for a new link or for the selected one. Editing needs a current link as
// well as a current animal, whereas adding needs only the animal. All properties are set before
// showing, because the dialog reads them in its first show event.
void frmvideos::editaEnlace(bool alta) {
  if (!alta && !hayFila(grdVideosURL)) {
    dlg::dialogos().mensaje(
        {core::kTitulo, QStringLiteral("No hay URL para editar"), dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    return;
  }
  if (!hayFila(gridFichasURL)) return core::MuestraInformacion(kSinEjemplar);
  QWidget* w = forms::crea(QStringLiteral("frmVideoURL"));
  if (!w) return forms::noDisponible(QStringLiteral("Videos"));
  auto* a = Modelo(gridFichasURL);
  const int f = gridFichasURL->currentIndex().row();
  w->setProperty("sModo", alta ? QStringLiteral("ADD") : QStringLiteral("EDIT"));
  w->setProperty("idFicha", a->valor(f, QStringLiteral("A_FICHAS")));
  w->setProperty("dFechaNacimiento", texto(a->valor(f, QStringLiteral("FechaNacimiento"))));
  w->setProperty("sNombre", texto(a->valor(f, QStringLiteral("Nombre"))));
  w->setProperty("sCG", texto(a->valor(f, QStringLiteral("CG"))));
  // When adding, this row may be -1; it is harmless because the conditions below read the grid
  // only when editing.
  const int l = grdVideosURL->currentIndex().row();
  // This text both fills the description box and serves as the key of the link being edited, so it
  // has to be the stored title unchanged.
  w->setProperty("sDescripcion", alta ? QString() : texto(Modelo(grdVideosURL)->valor(l, QStringLiteral("Titulo"))));
  w->setProperty("sUrl", alta ? QString() : texto(Modelo(grdVideosURL)->valor(l, QStringLiteral("url"))));
  forms::muestraModal(w);
  // The links are read again however the dialog was closed, so a saved change appears at once.
  leeEnlaces();
}

void frmvideos::cmdURL_Click() {
  if (!hayFila(grdVideosURL)) return core::MuestraInformacion(QStringLiteral("No hay URL para abrir"));
  const QString url = texto(Modelo(grdVideosURL)->valor(grdVideosURL->currentIndex().row(), QStringLiteral("url")));
  if (!media::AbreEnlace(url)) core::MuestraInformacion(media::kEnlaceNoValido);
}

// Opens the file of pane p in the larger player. The file is set after the window is created and
// before it is shown, and the player is found by its object name, so renaming mdSoloVideo would
// leave the window without a file.
void frmvideos::cmdPantalla_Click(int p) {
  QWidget* w = forms::crea(QStringLiteral("frmsoloVideo"));
  if (!w) return forms::noDisponible(QStringLiteral("Videos"));
  if (auto* r = w->findChild<reproductor::Reproductor*>(QStringLiteral("mdSoloVideo")))
    r->fijaArchivo(video[p]->archivo());
  forms::muestraModal(w);
  // The player window announced "Solo" when it was built, so this call uses up that mark and
  // leaves the three panes as they are.
  Form_Activate();
}

// Return and Enter open the dialog for adding a video instead of reaching QDialog, which would
// press its default button. Other keys keep their usual meaning, so Escape still closes the
// window.
void frmvideos::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    cmdAlta_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}
