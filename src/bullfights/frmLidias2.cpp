/*
 * Browses bullfights, the bulls of the selected one and the details of the selected bull, and runs
 * the commands on them. CargaLidias queries the bullfights; a row change there runs cambiaLidia,
 * which queries the bulls, and a change of bull runs cambiaToro, which fills labels, photo file,
 * grades and scores. Adding or changing a bull opens another window, passes it properties and then
 * reads the lists again by key. Labels are found by object name, so the constructor and the
 * methods that fill them must agree on those names.
 */
#include "bullfights/frmLidias2.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "bullfights/HojaLidia.h"
#include "bullfights/Lidias.h"
#include "bullfights/Paneles.h"
#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/Comun.h"
#include "lookup/frmDestinos.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "platform/LectorImagen.h"
#include "ui/OrdenTabulador.h"

using lookup::ColumnaLista;
using lookup::Lista;
namespace bf = bullfights;

namespace {


// Opens a window of another area with its properties; false when it is not
// available.
bool abre(const char* nombre, const QString& opcion, std::initializer_list<std::pair<const char*, QVariant>> props) {
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) {
    forms::noDisponible(opcion);
    return false;
  }
  // The properties go in before the window is shown, so it already has them when it loads.
  for (const auto& [p, v] : props) w->setProperty(p, v);
  forms::muestraModal(w);
  // True says only that the window was shown, not that the user saved anything in it; callers read
  // their lists again in either case.
  return true;
}

}  // namespace

frmLidias2::frmLidias2(QWidget* padre) : Ventana("frmLidias2", padre) {
  // Each entry pairs a caption with a query field, and Casilla marks a yes/no column. The name
  // after the columns is the key field, which lidiaActual relies on through clave().
  lidias_ = new Lista("gridLidias",
                      {{"F.Lidia", "FechaLidia"},
                       {"F.Contrato", "FechaContrato"},
                       {"Plaza", "Plaza"},
                       {"Representante", "Representante"},
                       {"Empresario", "Empresario"},
                       {"Pesetas", "PrecioPesetas"},
                       {"Euros", "PrecioEuros"},
                       {"Pd", "Pendiente", ColumnaLista::Tipo::Casilla},
                       {"Com.", "Observaciones"},
                       {"Nov.", "novillada", ColumnaLista::Tipo::Casilla}},
                      "A_Lidias", this);
  toros_ = new Lista("gridToros",
                     {{"Sigla", "Sigla"},
                      {"Gmo.", "Guarismo"},
                      {"Sx.", "Sexo"},
                      {"Numero", "Numero"},
                      {"Nombre", "Nombre"},
                      {"Or.", "OrdenSalida"},
                      {"Ind.", "Indultado", ColumnaLista::Tipo::Casilla}},
                     "A_Toros_Lidia", this);
  calificaciones_ = new Lista(
      "GridCalificaciones",
      {{"Categoría", "Categoria"}, {"Subcategoría", "Subcategoria"}, {"Calificación", "Calificacion"}},
      "A_Calificaciones_Lidia", this);
  notas_ = new Lista("GridNotas", {{"Apartado", "Descripcion"}, {"Punt.", "Puntuacion"}}, "A_Notas_Calificaciones",
                     this);

  for (Lista* l : {lidias_, toros_}) bf::paneles::MideSoloPrimerasFilas(*l);

  // Upper part: order, plaza search, the bullfight list and its commands.
  opLidia_ = new QRadioButton(QStringLiteral("F.Lidia"), this);
  opLidia_->setObjectName(QStringLiteral("opLidia"));
  // setChecked does not emit clicked, so marking the initial order runs no query. The first one
  // comes from Form_Load.
  opLidia_->setChecked(true);
  opPlaza_ = new QRadioButton(QStringLiteral("Plaza"), this);
  opPlaza_->setObjectName(QStringLiteral("opPlaza"));
  txtBuscaPlaza_ = caja("txtBuscaPlaza");
  auto* btnBuscaPlaza = boton("btnBuscaPlaza", QStringLiteral("..."));
  btnBuscaPlaza->setFixedWidth(32);
  auto* barra = new QHBoxLayout;
  barra->addWidget(logo());
  barra->addSpacing(12);
  barra->addWidget(etiqueta(QStringLiteral("ORDEN:")));
  barra->addWidget(opLidia_);
  barra->addWidget(opPlaza_);
  barra->addSpacing(24);
  barra->addWidget(etiqueta(QStringLiteral("BUSCAR PLAZA:")));
  barra->addWidget(txtBuscaPlaza_, 1);
  barra->addWidget(btnBuscaPlaza);
  barra->addStretch();

  // Two columns of commands, so that the whole window fits a 768-pixel screen.
  auto* comandos = new QGridLayout;
  // The order in this array matters: the layout and the connections below pick the buttons by
  // index, so a button inserted in the middle shifts both.
  QPushButton* b[6] = {boton("cmdAnadir", QStringLiteral("Anadir")), boton("cmdModificar", QStringLiteral("Modificar")),
                       boton("cmdEliminar", QStringLiteral("Eliminar")),
                       boton("cmdImprimir", QStringLiteral("Imprimir")), boton("cmdAyuda", QStringLiteral("?")),
                       boton("cmdExit", QStringLiteral("Salir"))};
  // Two per row: index 3 goes to row 3 / 2 = 1, column 3 % 2 = 1. Row 2 is left empty and takes
  // the spare height, which pushes help and exit down to row 3.
  for (int i = 0; i < 4; ++i) comandos->addWidget(b[i], i / 2, i % 2);
  comandos->setRowStretch(2, 1);
  comandos->addWidget(b[4], 3, 0);
  comandos->addWidget(b[5], 3, 1);
  connect(b[0], &QPushButton::clicked, this, &frmLidias2::cmdAnadir_Click);
  connect(b[1], &QPushButton::clicked, this, &frmLidias2::cmdModificar_Click);
  connect(b[2], &QPushButton::clicked, this, &frmLidias2::cmdEliminar_Click);
  connect(b[3], &QPushButton::clicked, this, &frmLidias2::cmdImprimir_Click);
  connect(b[4], &QPushButton::clicked, this, &frmLidias2::cmdAyuda_Click);
  connect(b[5], &QPushButton::clicked, this, &QWidget::close);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(lidias_->grid(), 1);
  arriba->addLayout(comandos);

  tbLidias_ = new QTabWidget(this);
  tbLidias_->setObjectName(QStringLiteral("tbLidias"));

  // "Toros"
  auto* toros = new QWidget;
  auto* panelToro = new QFormLayout;
  lblObservacionesToro_ = new QPlainTextEdit;
  lblObservacionesToro_->setObjectName(QStringLiteral("lblObservacionesToro"));
  lblObservacionesMatador_ = new QPlainTextEdit;
  lblObservacionesMatador_->setObjectName(QStringLiteral("lblObservacionesMatador"));
  // With the height capped at 60 pixels, a long remark scrolls inside its box and does not stretch
  // the panel.
  for (QPlainTextEdit* t : {lblObservacionesToro_, lblObservacionesMatador_}) {
    t->setReadOnly(true);
    t->setMaximumHeight(60);
  }
  panelToro->addRow(QStringLiteral("Trofeo Torero"), valor("lblTrofeoMatador"));
  panelToro->addRow(QStringLiteral("Trofeo Toro"), valor("lblTrofeoToro"));
  panelToro->addRow(QStringLiteral("Torero"), valor("lblTorero"));
  panelToro->addRow(QStringLiteral("Video"), valor("lblcVideo"));
  panelToro->addRow(QStringLiteral("Observaciones Toro"), lblObservacionesToro_);
  panelToro->addRow(QStringLiteral("Observaciones Torero"), lblObservacionesMatador_);
  // Captions over their values, in one row.
  auto* totales = new QGridLayout;
  // The two arrays run in parallel: position i gives the object name of a value and the caption
  // placed above it. MuestraTotalesLidia and cambiaToro look these names up.
  const char* const nombresTotales[] = {"lblTotalPesoVivo", "lblTotalPesoCanal", "lblTotalEuros"};
  const char* const titulosTotales[] = {"Total Peso Vivo", "Total Peso Canal", "Total Euros"};
  for (int i = 0; i < 3; ++i) {
    totales->addWidget(new QLabel(QString::fromUtf8(titulosTotales[i])), 0, i);
    totales->addWidget(valor(nombresTotales[i]), 1, i);
  }
  auto* grupoTotales = new QGroupBox(QStringLiteral("Totales de la lidia"));
  grupoTotales->setLayout(totales);
  txtDestino_ = caja("txtDestino");
  // Read-only, so the user changes the destination with the two buttons beside it and not by
  // typing a text that has no key behind it.
  txtDestino_->setReadOnly(true);
  auto* cmdDestino = boton("cmdDestino", QStringLiteral("..."));
  cmdDestino->setFixedWidth(32);
  auto* cmdQuitarDestino = boton("cmdQuitarDestino", QStringLiteral("Quitar"));
  auto* destino = new QHBoxLayout;
  destino->addWidget(etiqueta(QStringLiteral("Establecer destino en grupo")));
  destino->addWidget(txtDestino_, 1);
  destino->addWidget(cmdDestino);
  destino->addWidget(cmdQuitarDestino);
  auto* btnAjustar = boton("btnAjustar", QStringLiteral("Ajustar"));
  auto* ajustar = new QHBoxLayout;
  ajustar->addWidget(btnAjustar);
  ajustar->addWidget(etiqueta(QStringLiteral("Ajustar precio Total en función de precios de Toros")), 1);
  auto* marcoToros = new QFrame;
  marcoToros->setFrameShape(QFrame::StyledPanel);
  marcoToros->setObjectName(QStringLiteral("frToros"));
  auto* botonesToro = new QHBoxLayout(marcoToros);
  auto* btnAnadirToro = boton("btnAnadirToro", QStringLiteral("AnadirToro"));
  auto* btnEliminarToro = boton("btnEliminarToro", QStringLiteral("EliminarToro"));
  auto* btnModificarToro = boton("btnModificarToro", QStringLiteral("Modificar"));
  botonesToro->addWidget(btnAnadirToro);
  botonesToro->addWidget(btnEliminarToro);
  botonesToro->addWidget(btnModificarToro);
  auto* derecha = new QVBoxLayout;
  derecha->addLayout(panelToro);
  derecha->addWidget(grupoTotales);
  derecha->addLayout(destino);
  derecha->addLayout(ajustar);
  derecha->addWidget(marcoToros);
  derecha->addStretch();
  auto* hToros = new QHBoxLayout(toros);
  hToros->addWidget(toros_->grid(), 3);
  hToros->addLayout(derecha, 2);
  tbLidias_->addTab(toros, QStringLiteral("Toros"));

  // PaginaEjemplar sets this pointer to the button it creates, so the connection to
  // vd3Panatalla_Click further down must stay after that call.
  QPushButton* vd3 = nullptr;
  tbLidias_->addTab(bf::paneles::PaginaDatos(&chPendiente_), QStringLiteral("Datos"));
  tbLidias_->addTab(bf::paneles::PaginaEjemplar(&Imagen_, &vd3), QStringLiteral("Datos del Ejemplar"));
  tbLidias_->addTab(bf::paneles::PaginaGenealogia(), QStringLiteral("Genealogia"));

  // "Calificaciones y Puntuaciones"
  auto* cyp = new QWidget;
  auto* gCyp = new QGridLayout(cyp);
  auto* cmdCalificaciones = boton("cmdCalificaciones", QStringLiteral("Añadir Calificaciones"));
  auto* cmdPuntuaciones = boton("cmdPuntuaciones", QStringLiteral("Añadir Puntuaciones"));
  gCyp->addWidget(etiqueta(QStringLiteral("Calificaciones")), 0, 0);
  gCyp->addWidget(etiqueta(QStringLiteral("Puntuaciones")), 0, 1);
  gCyp->addWidget(calificaciones_->grid(), 1, 0);
  gCyp->addWidget(notas_->grid(), 1, 1);
  gCyp->addWidget(cmdCalificaciones, 2, 0, Qt::AlignLeft);
  gCyp->addWidget(cmdPuntuaciones, 2, 1, Qt::AlignLeft);
  gCyp->setColumnStretch(0, 3);
  gCyp->setColumnStretch(1, 2);
  tbLidias_->addTab(cyp, QStringLiteral("Calificaciones y Puntuaciones"));

  auto* v = new QVBoxLayout(this);
  v->addLayout(barra);
  v->addLayout(arriba, 2);
  v->addWidget(tbLidias_, 3);

  connect(btnBuscaPlaza, &QPushButton::clicked, this, &frmLidias2::btnBuscaPlaza_Click);
  // clicked is also emitted when the option is already marked, so pressing the current order again
  // runs its query again.
  connect(opLidia_, &QRadioButton::clicked, this, [this] { CargaLidias(bf::Orden::Lidia); });
  connect(opPlaza_, &QRadioButton::clicked, this, [this] { CargaLidias(bf::Orden::Plaza); });
  connect(cmdDestino, &QPushButton::clicked, this, &frmLidias2::cmdDestino_Click);
  connect(cmdQuitarDestino, &QPushButton::clicked, this, &frmLidias2::cmdQuitarDestino_Click);
  connect(btnAjustar, &QPushButton::clicked, this, &frmLidias2::btnAjustar_Click);
  connect(btnAnadirToro, &QPushButton::clicked, this, &frmLidias2::btnAnadirToro_Click);
  connect(btnEliminarToro, &QPushButton::clicked, this, &frmLidias2::btnEliminarToro_Click);
  connect(btnModificarToro, &QPushButton::clicked, this, &frmLidias2::btnModificarToro_Click);
  connect(cmdCalificaciones, &QPushButton::clicked, this, &frmLidias2::cmdCalificaciones_Click);
  connect(cmdPuntuaciones, &QPushButton::clicked, this, &frmLidias2::cmdPuntuaciones_Click);
  connect(vd3, &QPushButton::clicked, this, &frmLidias2::vd3Panatalla_Click);
  // The row handlers need the labels and tabs to exist, since etiquetaDe results are used without
  // a check. They are therefore connected after the pages are built and before Form_Load runs the
  // first query.
  connect(lidias_, &Lista::filaCambiada, this, &frmLidias2::cambiaLidia);
  connect(toros_, &Lista::filaCambiada, this, &frmLidias2::cambiaToro);

  // Ctrl shortcuts for the same slots as the buttons, so the checks inside those slots apply to
  // both. Returning true marks the letter as handled, and false leaves it alone. The letters are
  // repeated as text in cmdAyuda_Click, and a change here must be made there too.
  new grading::TeclasCtrl(this, [this](char c) {
    switch (c) {
      case 'A': cmdAnadir_Click(); return true;
      case 'B': cmdEliminar_Click(); return true;
      case 'C': cmdCalificaciones_Click(); return true;
      case 'D': btnEliminarToro_Click(); return true;
      case 'E': cmdModificar_Click(); return true;
      case 'G': btnAnadirToro_Click(); return true;
      case 'N': cmdPuntuaciones_Click(); return true;
      case 'P': btnAjustar_Click(); return true;
      case 'U': btnModificarToro_Click(); return true;
      default: return false;
    }
  });
  dimensiona(1, 1);
  ui::OrdenaTabulador(this);
}

// Creates a value label under the given object name; etiquetaDe later finds it by that same name.
QLabel* frmLidias2::valor(const char* nombre) { return bf::paneles::valor(this, QString::fromLatin1(nombre)); }

// Gives null when no label has the name. The callers use the result directly, so a name passed
// here must be one created in the constructor.
QLabel* frmLidias2::etiquetaDe(const char* nombre) const {
  return findChild<QLabel*>(QString::fromLatin1(nombre));
}

// The first load asks for the default order, which is a separate value from the two that the radio
// buttons request.
void frmLidias2::Form_Load() {
  CargaLidias(bf::Orden::Defecto);
  lidias_->grid()->setFocus();
}

qint64 frmLidias2::lidiaActual() const { return lidias_->clave(); }

// Builds and runs a new query for the bullfights in the given order and remembers that order in
// orden_. It does not touch the radio buttons, so a caller other than them leaves their mark as it
// was.
void frmLidias2::CargaLidias(bf::Orden orden) {
  orden_ = orden;
  db::Params p;
  // ConsultaLidias also fills p, so it is called before consulta receives the text and its values.
  const QString sql = bf::ConsultaLidias(modo, idFicha, g::idGanaderia, orden, p);
  lidias_->consulta(sql, p);
}

// Reads the list again and goes to the given bullfight. Unlike CargaLidias it builds no new query,
// so the chosen order is kept.
void frmLidias2::muestraLidia(qint64 idLidia) {
  lidias_->requeryEn(idLidia);
}

// Reads the bulls again and selects the first row whose A_Fichas_Toro equals ficha. This is the
// animal's value and not the key of the list, hence the search row by row. When no row matches,
// the selection stays where the new reading left it.
void frmLidias2::muestraToro(qint64 ficha) {
  toros_->requery();
  for (int f = 0; f < toros_->cuenta(); ++f)
    if (toros_->valorEn(f, QStringLiteral("A_Fichas_Toro")).toLongLong() == ficha) {
      toros_->irA(f);
      break;
    }
}

void frmLidias2::cambiaLidia() {
  db::Params p;
  // With no bullfight selected, -3 takes the place of the key and the query still runs, so the
  // bulls of the previous one do not remain in the list.
  const QString sql = bf::ConsultaToros(lidias_->hayFila() ? lidias_->clave() : -3, p);
  toros_->consulta(sql, p);
  if (lidias_->hayFila())
    MuestraDatosLidia();
  else
    LimpiaDatosLidia();
}

void frmLidias2::MuestraDatosLidia() {
  bf::paneles::MuestraDatosLidia(this, *lidias_);
  // codDestino follows the selected bullfight, with -1 meaning no destination. A value of 7 leaves
  // 7 here and shows its description; -1 leaves the box empty without a lookup.
  codDestino = bf::ClaveDe(lidias_->valor(QStringLiteral("a_destinos")));
  txtDestino_->setText(codDestino == -1 ? QString() : bf::DameDescripcionDestino(codDestino));
}

void frmLidias2::LimpiaDatosLidia() { bf::paneles::LimpiaDatosLidia(this); }

qint64 frmLidias2::animalActual() const {
  // -2 means that no bull is selected. It is kept apart from -1, which cmdPuntuaciones_Click tests
  // on a selected bull to decide whether the scores window may open.
  if (!toros_->hayFila()) return -2;
  return bf::ClaveDe(toros_->valor(QStringLiteral("A_Fichas")));
}

// Refreshes whatever depends on the selected bull. Without one, the labels are cleared, the totals
// go to 0 and the method ends before the lookups, which read fields of the current row.
void frmLidias2::cambiaToro() {
  if (!toros_->hayFila()) {
    LimpiaDatosEjemplar();
    for (const char* n : {"lblTotalPesoVivo", "lblTotalPesoCanal", "lblTotalEuros"})
      etiquetaDe(n)->setText(QStringLiteral("0"));
    LimpiaDatosToro();
    // Loading an empty set clears the two grids directly, without a query.
    calificaciones_->modelo()->carga({});
    notas_->modelo()->carga({});
    return;
  }
  MuestraDatosEjemplar();
  MuestraTotalesLidia();
  MuestraDatosToro();
  CargaCalificacionesToro();
  CargaPuntuacionesToro();
}

// Adds up the whole bullfight, not the selected bull, so moving between bulls of one bullfight
// shows the same figures.
void frmLidias2::MuestraTotalesLidia() {
  const bf::Totales t = bf::TotalesLidia(lidiaActual());
  etiquetaDe("lblTotalPesoVivo")->setText(core::TextoDeValor(t.pesoVivo));
  etiquetaDe("lblTotalPesoCanal")->setText(core::TextoDeValor(t.pesoCanal));
  etiquetaDe("lblTotalEuros")->setText(core::TextoDeValor(t.euros));
}

void frmLidias2::MuestraDatosToro() {
  // The trophies and the torero are stored as keys, so their texts are looked up; the video and
  // the remarks below come straight from the row.
  etiquetaDe("lblTrofeoMatador")->setText(bf::DameTrofeoTorero(bf::ClaveDe(toros_->valor(QStringLiteral("a_trofeos_torero")))));
  etiquetaDe("lblTrofeoToro")->setText(bf::DameTrofeoToro(bf::ClaveDe(toros_->valor(QStringLiteral("a_trofeos_toro")))));
  etiquetaDe("lblTorero")->setText(bf::DameNombreTorero(bf::ClaveDe(toros_->valor(QStringLiteral("A_Toreros")))));
  etiquetaDe("lblcVideo")->setText(toros_->texto(QStringLiteral("cVideo")));
  lblObservacionesToro_->setPlainText(toros_->texto(QStringLiteral("ObservacionesA")));
  lblObservacionesMatador_->setPlainText(toros_->texto(QStringLiteral("ObservacionesT")));
}

void frmLidias2::LimpiaDatosToro() {
  for (const char* n : {"lblTrofeoMatador", "lblTrofeoToro", "lblTorero", "lblcVideo"}) etiquetaDe(n)->clear();
  lblObservacionesToro_->clear();
  lblObservacionesMatador_->clear();
}

// Clears the photo file along with the labels, so that foto_ does not keep naming the previous
// bull's photo.
void frmLidias2::LimpiaDatosEjemplar() {
  bf::paneles::LimpiaDatosEjemplar(this);
  foto_.clear();
}

// Fills the animal's tabs from the current row and keeps the returned photo file, which
// vd3Panatalla_Click needs later to show it large.
void frmLidias2::MuestraDatosEjemplar() { foto_ = bf::paneles::MuestraDatosEjemplar(this, *toros_); }

// Can also be called without a bull, as cmdCalificaciones_Click does: animalActual then gives -2
// and the query runs with that value. CargaPuntuacionesToro works the same way.
void frmLidias2::CargaCalificacionesToro() {
  db::Params p;
  const QString sql = bf::ConsultaCalificaciones(animalActual(), p);
  calificaciones_->consulta(sql, p);
}

void frmLidias2::CargaPuntuacionesToro() {
  db::Params p;
  const QString sql = bf::ConsultaPuntuaciones(animalActual(), p);
  notas_->consulta(sql, p);
}

// Takes the key as text. Surrounding blanks are ignored, so " 12 " looks up 12, while a text that
// is not a whole number gives an empty string without a lookup.
QString frmLidias2::DameTrofeoToro(const QString& id) {
  bool ok = false;
  const qint64 n = id.trimmed().toLongLong(&ok);
  return ok ? bf::DameTrofeoToro(n) : QString();
}

// Turns an empty description into an invalid QVariant, so the caller can tell a missing trophy
// from a text with isValid.
QVariant frmLidias2::DameTrofeoTorero(qint64 id) {
  const QString t = bf::DameTrofeoTorero(id);
  return t.isEmpty() ? QVariant() : QVariant(t);
}

// Enter in the plaza box starts the search, as its button does. True reports the key as used; for
// other widgets false leaves it to the normal handling.
bool frmLidias2::teclaEnter(QWidget* foco) {
  if (foco == txtBuscaPlaza_) {
    btnBuscaPlaza_Click();
    return true;
  }
  return false;
}

// Escape closes the window and goes no further; the base class receives the other keys.
void frmLidias2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  Ventana::keyPressEvent(e);
}

void frmLidias2::cmdAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmAnadirLidia"));
  // -1 stands in the place where cmdModificar_Click sends the key of the selected bullfight.
  w->setProperty("VL_A_Lidias", -1);
  w->setProperty("sLlamada", QString());
  forms::muestraModal(w);
}

void frmLidias2::cmdModificar_Click() {
  if (!lidias_->hayFila()) return core::MuestraInformacion(QStringLiteral("No hay lidias disponibles"));
  QWidget* w = forms::crea(QStringLiteral("frmAnadirLidia"));
  w->setProperty("VL_A_Lidias", lidiaActual());
  w->setProperty("sLlamada", QString());
  forms::muestraModal(w);
}

void frmLidias2::cmdEliminar_Click() { bf::paneles::EliminaLidiaDeLista(*lidias_); }

void frmLidias2::btnAnadirToro_Click() {
  // A bull is added to the selected bullfight, so there has to be one before the window opens.
  if (!lidias_->hayFila()) return core::MuestraInformacion(QStringLiteral("Debe definir primero una lidia"));
  // The key is kept before the window opens, so the list can return to the same bullfight
  // afterwards. If the window is not available, abre returns false and nothing is read again.
  const qint64 lidia = lidiaActual();
  if (abre("frmLidiasGrandes2", QStringLiteral("Añadir toro"), {{"VL_A_Toros_Lidia", -1}, {"opcion", "Alta"}}))
    muestraLidia(lidia);
}

void frmLidias2::btnModificarToro_Click() {
  if (!toros_->hayFila()) return core::MuestraInformacion(QStringLiteral("No hay toros disponibles"));
  const qint64 lidia = lidiaActual();
  // Taken from A_Fichas_Toro, the same field that muestraToro compares, so the value can be used
  // afterwards to find the bull again.
  const qint64 ficha = toros_->valor(QStringLiteral("A_Fichas_Toro")).toLongLong();
  if (abre("frmLidiasGrandes3", QStringLiteral("Modificar toro"),
           {{"ficha", ficha}, {"opcion", "Editar"}, {"sLlamada", QString()}})) {
    // The order matters: reading the bullfights again can reload the bulls through cambiaLidia,
    // which would lose a bull selected earlier. The bull is therefore selected last.
    muestraLidia(lidia);
    muestraToro(ficha);
  }
}

void frmLidias2::btnEliminarToro_Click() {
  // Both values are read before the deletion, because the row may be gone afterwards. The count
  // tells whether a bull was really removed: going from 6 to 5 refreshes the card window, while
  // staying at 6 leaves it alone.
  const qint64 animal = bf::ClaveDe(toros_->valor(QStringLiteral("A_Fichas_Toro")));
  const int antes = toros_->cuenta();
  bf::paneles::EliminaToroDeLista(*toros_);
  // The card's list shows the animal's exit: read it again on the animal.
  if (toros_->cuenta() < antes)
    if (auto* card = forms::busca<frmFichas>(QStringLiteral("frmFichas"))) {
      card->FiltraFichas();
      card->posiciona(static_cast<qint32>(animal));
    }
}

void frmLidias2::AjustarPrecio() {
  if (!toros_->hayFila()) return core::MuestraInformacion(QStringLiteral("No hay toros en esta lidia"));
  // The key is kept so that muestraLidia can come back to this bullfight. The list is read again
  // after a database error as well, once the message has been shown, so the prices on screen are
  // the stored ones.
  const qint64 id = lidiaActual();
  try {
    bf::AjustaPrecioLidia(id);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  muestraLidia(id);
}

void frmLidias2::btnAjustar_Click() { AjustarPrecio(); }

// Reached from the search button and, through teclaEnter, from Enter in the box. The search works
// on the bullfight list already loaded and needs no new query from this class.
void frmLidias2::btnBuscaPlaza_Click() {
  bf::paneles::BuscaPlazaEnLista(*lidias_, txtBuscaPlaza_);
}

void frmLidias2::cmdCalificaciones_Click() {
  if (!toros_->hayFila()) {
    core::MuestraInformacion(QStringLiteral("No ha seleccionado aún ningún ejemplar"));
    CargaCalificacionesToro();
    return;
  }
  // The grades window is not opened until categories exist; the message sends the user to the
  // auxiliary files to define them.
  if (!bf::HayCategoriasLidia())
    return core::MuestraInformacion(QStringLiteral("No ha definido calificaciones.Hagalo desde ficheros auxiliares"));
  // Joins the four parts without separators: "AB", "5", "M" and "12" give "AB5M12". An empty part
  // simply leaves no gap.
  const QString cg = toros_->texto(QStringLiteral("Sigla")) + toros_->texto(QStringLiteral("Guarismo")) +
                     toros_->texto(QStringLiteral("Sexo")) + toros_->texto(QStringLiteral("Numero"));
  abre("frmCalificacionesLidiaAnimal", QStringLiteral("Calificaciones"),
       {{"ficha", animalActual()}, {"CodGenealogico", cg}, {"Nombre", toros_->texto(QStringLiteral("Nombre"))}});
  // Read again after the window returns, so that grades added there appear in the grid.
  CargaCalificacionesToro();
}

void frmLidias2::cmdPuntuaciones_Click() {
  if (!toros_->hayFila())
    core::MuestraInformacion(QStringLiteral("Aún no ha seleccionado ningún ejemplar"));
  else if (animalActual() != -1)
    abre("frmPuntuacionesLidiaAnimal", QStringLiteral("Puntuaciones"), {{"idFicha", animalActual()}});
  CargaPuntuacionesToro();
}

void frmLidias2::cmdDestino_Click() {
  if (!toros_->hayFila())
    return core::MuestraInformacion(QStringLiteral("Debe introducir al menos un ejemplar en la lidia"));
  // Created directly and not through forms::crea, because its members are set by type here. They
  // must have their values before the window is shown.
  auto* w = new frmDestinos;
  w->opcion = QStringLiteral("LidiaPrincipal");
  w->sexo = QStringLiteral("M");
  w->modo = false;
  w->bPermiteSeleccionar = true;
  forms::muestraModal(w);
}

void frmLidias2::cmdQuitarDestino_Click() {
  if (!toros_->hayFila())
    return core::MuestraInformacion(QStringLiteral("Debe introducir al menos un ejemplar en la lidia"));
  codDestino = -1;
  // The shared selection is emptied along with codDestino, so the removed destination does not
  // stay behind as the current choice in g::codDestinoSel.
  g::codDestinoSel.clear();
  try {
    bf::QuitaDestinosLidia(lidiaActual());
    core::MuestraInformacion(QStringLiteral("Destino quitados con éxito"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  txtDestino_->clear();
}

// Shows the photo of the selected bull in its own window. The image is read again from foto_ at
// the full-screen size, and foto_ matches the bull because cambiaToro renews it at each change of
// row.
void frmLidias2::vd3Panatalla_Click() {
  if (!toros_->hayFila()) return core::MuestraInformacion(QStringLiteral("No hay toros disponibles"));
  QWidget* w = forms::crea(QStringLiteral("frmFotoSolo"));
  if (!w) return forms::noDisponible(QStringLiteral("Foto"));
  w->setProperty("cg", toros_->texto(QStringLiteral("Nombre")));
  if (auto* f = w->findChild<QLabel*>(QStringLiteral("fotosolo")))
    f->setPixmap(QPixmap::fromImage(imagen::Imagen(foto_, imagen::kPantallaCompleta)));
  forms::muestraModal(w);
}

void frmLidias2::cmdImprimir_Click() {
  // Checked first because the sheet is prepared from the key of the selected bullfight, which
  // needs a row.
  if (lidias_->cuenta() == 0) return core::MuestraInformacion(QStringLiteral("No hay lidias dadas de alta"));
  QStringList filas;
  try {
    filas = bf::PreparaFichaLidia(lidiaActual());
  } catch (const db::Error& e) {
    // When the data cannot be read, the error is shown and nothing goes to the printer.
    return core::MuestraError(e.mensaje());
  }
  // The printing layer has already told why a sheet was not printed.
  if (filas.size() > 5 && !informe::imprime(bf::DocumentoFichaLidia(filas), this, true)) return;
  core::MuestraInformacion(
      QStringLiteral("La ficha se está enviando a la impresora, esta operación puede tardar unos minutos"));
}

// Lists the shortcuts handled by the TeclasCtrl object made in the constructor. The texts are
// written by hand, so they do not follow a change of letter there.
void frmLidias2::cmdAyuda_Click() {
  grading::MuestraAyuda({QStringLiteral("Ctrl+A Alta Lidia"), QStringLiteral("Ctrl+B Baja Lidia"),
                         QStringLiteral("Ctrl+E Editar Lidia"), QStringLiteral("Ctrl+G Alta Toro"),
                         QStringLiteral("Ctrl+D Baja Toro"), QStringLiteral("Ctrl+U Editar Toro"),
                         QStringLiteral("Ctrl+P Ajustar"), QStringLiteral("Ctrl+N Añadir Puntuaciones"),
                         QStringLiteral("Ctrl+C Añadir Calificaciones")});
}
