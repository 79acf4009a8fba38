/*
 * Shows an animal's tienta and lidia results in enlarged views and opens the windows that change
 * them. A button calls a shared helper, which checks the database where needed, passes the animal
 * on as properties and shows a modal window; the view then queries again so its grids match what
 * was stored. PanelTienta builds the tienta block for both views and must be created before
 * anything fills it. The choosers use the same helpers without grids of their own, and frmCanon
 * runs its calculation on loading.
 */
#include "grading/VistasAmpliadas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "grading/ResultadosAnimal.h"
#include "lookup/Lista.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"

namespace grading {

namespace {

const QString kSinEjemplar = QStringLiteral("No ha definido ningun ejemplar");
const QString kSinCategorias = QStringLiteral("No ha definido calificaciones.Hagalo desde ficheros auxiliares");

// Creates a window by its registered name, sets the given properties and shows it modally. The
// properties go in before the window is shown, so its load step can read them. If the name cannot
// be created, the user is told that the option is not available.
void abre(const char* nombre, const QString& opcion, std::initializer_list<std::pair<const char*, QVariant>> p) {
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) return forms::noDisponible(opcion);
  for (const auto& [k, v] : p) w->setProperty(k, v);
  forms::muestraModal(w);
}

// Builds a framed label whose text can be selected with the mouse, so a value can be copied but
// not edited.
QLabel* valor(const char* nombre) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromLatin1(nombre));
  l->setFrameShape(QFrame::StyledPanel);
  l->setMinimumWidth(140);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

QPlainTextEdit* observaciones(const char* nombre) {
  auto* t = new QPlainTextEdit;
  t->setObjectName(QString::fromLatin1(nombre));
  t->setMaximumHeight(90);
  return t;
}

// The grids of both views share these columns, so a query given to such a list has to supply them
// along with the "clave" key column. The list belongs to the given parent.
lookup::Lista* listaCalificaciones(const char* nombre, QObject* padre) {
  return new lookup::Lista(nombre, {{"Categoría", "Categoria"}, {"Subcategoría", "Subcategoria"}, {"Calificación", "Calificacion"}},
                           QStringLiteral("clave"), padre);
}
lookup::Lista* listaNotas(const char* nombre, QObject* padre) {
  return new lookup::Lista(nombre, {{"Apartado", "Apartado"}, {"Punt.", "Puntuacion"}}, QStringLiteral("clave"), padre);
}

// Frames a grid with its button at the lower right. A null button is allowed and leaves the grid
// alone in the frame.
QGroupBox* grupo(const QString& titulo, QWidget* contenido, QWidget* boton) {
  auto* g = new QGroupBox(titulo);
  auto* l = new QVBoxLayout(g);
  l->addWidget(contenido, 1);
  if (boton) l->addWidget(boton, 0, Qt::AlignRight);
  return g;
}

// The grades window of the trial for the animal: refused when its row is
// gone or the trial has no category. True when it opened.
bool abreCalificaciones(Modalidad m, qint32 ficha) {
  std::optional<FichaCalificable> f;
  bool hay = false;
  // Both reads share one guarded block, so if either fails nothing is opened and the callers leave
  // their grid as it is.
  if (!lookup::Intenta([&] {
        f = LeeFichaCalificable(ficha);
        hay = HayCategorias(m);
      }))
    return false;
  if (!f) {
    core::MuestraInformacion(kSinEjemplar);
    return true;
  }
  if (!hay) {
    core::MuestraInformacion(kSinCategorias);
    return false;
  }
  // Code and name come from the row just read, not from the caller, so the window opens with the
  // stored values.
  abre(m == Modalidad::Tienta ? "frmCalificacionesTientaAnimal" : "frmCalificacionesLidiaAnimal",
       QStringLiteral("Calificaciones"), {{"ficha", f->ficha}, {"CodGenealogico", f->codigo}, {"Nombre", f->nombre}});
  return true;
}

void abreNotas(Sistema s, qint32 ficha) {
  abre(s == Sistema::Lidia ? "frmPuntuacionesLidiaAnimal" : "frmPuntuacionesTientaAnimal",
       QStringLiteral("Puntuaciones"), {{"idFicha", ficha}});
}

// The tienta editor of the animal, after a blank tienta when it has none.
// False when the animal's row is gone or the user declined.
bool abreDatosTienta(qint32 ficha) {
  EstadoTienta e = EstadoTienta::SinFicha;
  if (!lookup::Intenta([&] { e = EstadoTientaFicha(ficha); })) return false;
  // The starting value is also SinFicha, so only a state really read from the database leads any
  // further.
  if (e == EstadoTienta::SinFicha) return false;
  if (e == EstadoTienta::SinTienta) {
    if (dlg::dialogos().mensaje({core::kTitulo,
                                 QStringLiteral("Este ejemplar no ha sido tentado. ¿Desea crear una tienta ahora para "
                                                "este ejemplar con los datos en blanco?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
      return false;
    // The blank tienta has to exist before the editor opens, because the editor is always started
    // in "Modificar" mode. If creating it fails, the editor does not open.
    if (!lookup::Intenta([&] { CreaTientaEnBlanco(ficha); })) return false;
  }
  abre("frmTientasGrandes3", QStringLiteral("Tientas"), {{"ficha", ficha}, {"opcion", QStringLiteral("Modificar")}});
  return true;
}

// A missing record is replaced by a default one, so every field is overwritten and nothing from an
// earlier load stays on screen.
void ponDatosTienta(PanelTienta& p, const std::optional<DatosTienta>& d) {
  const DatosTienta v = d.value_or(DatosTienta{});
  p.lblFechaTienta->setText(v.fecha);
  p.lblTorero->setText(v.torero);
  p.lblLugar->setText(v.lugar);
  p.obsAnimal->setPlainText(v.obsAnimal);
  p.obsTorero->setPlainText(v.obsTorero);
}

}  // namespace

// Builds the block and fills the panel's pointers, so it must run before RellenaDatosTienta or any
// use of the two lists. The widgets end up under the returned one through its layouts, while the
// lists are owned by the window v. The caller supplies the buttons and names because the two views
// differ in them.
QWidget* PanelTienta::crea(QWidget* padre, lookup::Ventana* v, QWidget* cmdCalif, QWidget* cmdNotas, const char* obsA,
                           const char* obsT, const char* gridCalif, const char* gridNotas) {
  auto* w = new QWidget(padre);
  lblFechaTienta = valor("lblFechaTienta");
  lblTorero = valor("lblTorero");
  lblLugar = valor("lblLugar");
  obsAnimal = observaciones(obsA);
  obsTorero = observaciones(obsT);
  calificaciones = listaCalificaciones(gridCalif, v);
  notas = listaNotas(gridNotas, v);
  auto* datos = new QGridLayout;
  datos->addWidget(new QLabel(QStringLiteral("Fecha Tienta:")), 0, 0);
  datos->addWidget(lblFechaTienta, 0, 1);
  datos->addWidget(new QLabel(QStringLiteral("Torero:")), 0, 2);
  datos->addWidget(lblTorero, 0, 3);
  datos->addWidget(new QLabel(QStringLiteral("Lugar:")), 1, 0);
  // Spans three columns, so the place takes the rest of the row under the date and the
  // bullfighter.
  datos->addWidget(lblLugar, 1, 1, 1, 3);
  datos->addWidget(new QLabel(QStringLiteral("Observaciones del Ejemplar:")), 2, 0, 1, 2);
  datos->addWidget(new QLabel(QStringLiteral("Obervaciones del Torero:")), 2, 2, 1, 2);
  datos->addWidget(obsAnimal, 3, 0, 1, 2);
  datos->addWidget(obsTorero, 3, 2, 1, 2);
  datos->setColumnStretch(1, 1);
  datos->setColumnStretch(3, 1);
  auto* grids = new QHBoxLayout;
  grids->addWidget(grupo(QStringLiteral("Calificaciones"), calificaciones->grid(), cmdCalif), 3);
  grids->addWidget(grupo(QStringLiteral("Puntuaciones"), notas->grid(), cmdNotas), 2);
  auto* l = new QVBoxLayout(w);
  l->addLayout(datos);
  l->addLayout(grids, 1);
  return w;
}

// A failed read leaves d empty, and the fields are then blanked just as for an animal without a
// tienta.
void PanelTienta::RellenaDatosTienta(qint32 ficha) {
  std::optional<DatosTienta> d;
  lookup::Intenta([&] { d = LeeDatosTienta(ficha); });
  ponDatosTienta(*this, d);
}

}  // namespace grading

using namespace grading;

// ---- frmAmpliaTienta

frmAmpliaTienta::frmAmpliaTienta(QWidget* padre) : Ventana("frmAmpliaTienta", padre) {
  auto* cmdDatosTienta = boton("cmdDatosTienta", QStringLiteral("Modificar Datos de la Tienta"));
  auto* cmdCalif = boton("cmdCalificacionTienta", QStringLiteral("Modificar Calificaciones"));
  auto* cmdNotas = boton("cmdPuntuacionTienta", QStringLiteral("Modificar Puntuaciones"));
  auto* cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
  connect(cmdDatosTienta, &QPushButton::clicked, this, &frmAmpliaTienta::cmdDatosTienta_Click);
  connect(cmdCalif, &QPushButton::clicked, this, &frmAmpliaTienta::cmdCalificacionTienta_Click);
  connect(cmdNotas, &QPushButton::clicked, this, &frmAmpliaTienta::cmdPuntuacionTienta_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &frmAmpliaTienta::cmdSalir_Click);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addStretch();
  cabecera->addWidget(cmdDatosTienta);
  cabecera->addWidget(cmdSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  // crea() has to come before the two object names below, since it creates the lists they are set
  // on.
  raiz->addWidget(panel_.crea(this, this, cmdCalif, cmdNotas, "txtObsAnimal", "txtObsTorero", "GridCalificaciones",
                              "GridNotas"),
                  1);
  panel_.calificaciones->setObjectName(QStringLiteral("DC_Calificaciones"));
  panel_.notas->setObjectName(QStringLiteral("DC_Notas"));
  dimensiona(1, 1);
}

void frmAmpliaTienta::Form_Load() { recargaTodo(); }

// Refills the fields and both grids. Each step guards its own query, so one that fails does not
// stop the others.
void frmAmpliaTienta::recargaTodo() {
  panel_.RellenaDatosTienta(ficha());
  RellenaCalificacionesTienta();
  RellenaPuntuacionesTienta();
}

// Keeps the grades query in one place for the full reload and for the return from the grades
// window. This view passes true as the second argument, where the lidia view passes false for the
// same grid.
void frmAmpliaTienta::RellenaCalificacionesTienta() {
  lookup::Intenta([&] { panel_.calificaciones->consulta(ConsultaCalificacionesAnimal(Modalidad::Tienta, true), {ficha()}); });
}

void frmAmpliaTienta::RellenaPuntuacionesTienta() {
  lookup::Intenta([&] { panel_.notas->consulta(ConsultaNotasVista(Sistema::Tienta, true), {ficha()}); });
}

void frmAmpliaTienta::cmdDatosTienta_Click() {
  if (EstadoTientaFicha(ficha()) == EstadoTienta::SinFicha) return;
  abreDatosTienta(ficha());
  // Reloads whatever the outcome, as a tienta may have been created or edited in between.
  recargaTodo();
}

void frmAmpliaTienta::cmdCalificacionTienta_Click() {
  // On false, which means a failed read or a trial without categories, nothing can have changed
  // and the grid is left alone.
  if (abreCalificaciones(Modalidad::Tienta, ficha())) RellenaCalificacionesTienta();
}

// The scores window reports no result, so the grid is queried again every time.
void frmAmpliaTienta::cmdPuntuacionTienta_Click() {
  abreNotas(Sistema::Tienta, ficha());
  RellenaPuntuacionesTienta();
}

void frmAmpliaTienta::cmdSalir_Click() { close(); }

// ---- frmAmpliaLidia

frmAmpliaLidia::frmAmpliaLidia(QWidget* padre) : Ventana("frmAmpliaLidia", padre) {
  auto* cmdModificar = boton("cmdModificar", QStringLiteral("Modificar Datos de la Lidia"));
  auto* cmdDatosTienta = boton("cmdDatosTienta", QStringLiteral("Modificar Datos de la Tienta"));
  auto* cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
  auto* cmdCalif = boton("cmdCalificaciones", QStringLiteral("Modificar Calificaciones"));
  auto* cmdNotas = boton("cmdPuntuaciones", QStringLiteral("Modificar Puntuaciones"));
  auto* cmdCalifT = boton("cmdCalificacionTienta", QStringLiteral("Añadir Calificaciones"));
  auto* cmdNotasT = boton("cmdPuntuacionTienta", QStringLiteral("Añadir Puntuaciones"));
  connect(cmdModificar, &QPushButton::clicked, this, &frmAmpliaLidia::cmdModificar_Click);
  connect(cmdDatosTienta, &QPushButton::clicked, this, &frmAmpliaLidia::cmdDatosTienta_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &frmAmpliaLidia::cmdSalir_Click);
  connect(cmdCalif, &QPushButton::clicked, this, &frmAmpliaLidia::cmdCalificaciones_Click);
  connect(cmdNotas, &QPushButton::clicked, this, &frmAmpliaLidia::cmdPuntuaciones_Click);
  connect(cmdCalifT, &QPushButton::clicked, this, &frmAmpliaLidia::cmdCalificacionTienta_Click);
  connect(cmdNotasT, &QPushButton::clicked, this, &frmAmpliaLidia::cmdPuntuacionTienta_Click);

  SSTab1_ = new QTabWidget;
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  // The tienta page must be added first: the tab indexes used further down count on tienta being 0
  // and lidia 1.
  SSTab1_->addTab(panel_.crea(SSTab1_, this, cmdCalifT, cmdNotasT, "txtComEjemplarTienta", "txtComtoreroTienta",
                              "gridCalifTienta", "gridPuntTienta"),
                  QStringLiteral("Datos Tienta"));
  // The tienta lists carry a T suffix here because the lidia lists of the same window take the
  // plain names.
  panel_.calificaciones->setObjectName(QStringLiteral("DC_CalificacionesT"));
  panel_.notas->setObjectName(QStringLiteral("DC_NotasT"));

  auto* lidia = new QWidget;
  // These names are also the keys under which RellenaDatosLidia finds the labels, so a name
  // changed here must be changed there as well.
  const std::pair<const char*, const char*> campos[] = {
      {"lblTrofeoMatador", "Trofeo Matador:"}, {"lblTrofeoToro", "Trofeo Toro:"},   {"lblPesoVivo", "Peso Vivo:"},
      {"lblPesoCanal", "Peso Canal:"},         {"lblIndultado", "Indultado:"},      {"lblEncierro", "Encierro:"},
      {"lblOrdenSalida", "Orden de Salida:"},  {"lblEmpresario", "Empresario:"},    {"lblRepresentante", "Representante:"},
      {"lblFechaContrato", "Fecha Contrato:"}, {"lblFechaLidia", "Fecha Lidia:"},   {"lblToreroL", "Torero:"},
      {"lblPlaza", "Plaza:"}};
  auto* datos = new QGridLayout;
  int i = 0;
  for (const auto& [nombre, titulo] : campos) {
    QLabel* l = valor(nombre);
    etiquetas_.insert(QString::fromLatin1(nombre), l);
    // Places three title and value pairs on each row. Field 4, Indultado, gives row 4 / 3 = 1 and
    // column (4 % 3) * 2 = 2, with its value in column 3; field 12, Plaza, starts row 4.
    datos->addWidget(new QLabel(QString::fromUtf8(titulo)), i / 3, (i % 3) * 2);
    datos->addWidget(l, i / 3, (i % 3) * 2 + 1);
    ++i;
  }
  // Only the value columns stretch; the titles in 0, 2 and 4 keep their natural width.
  for (int c : {1, 3, 5}) datos->setColumnStretch(c, 1);
  txtObsAnimal_ = observaciones("txtObsAnimal");
  txtObsTorero_ = observaciones("txtObsTorero");
  auto* obs = new QGridLayout;
  obs->addWidget(new QLabel(QStringLiteral("Observaciones del Ejemplar:")), 0, 0);
  obs->addWidget(new QLabel(QStringLiteral("Obervaciones del Torero:")), 0, 1);
  obs->addWidget(txtObsAnimal_, 1, 0);
  obs->addWidget(txtObsTorero_, 1, 1);
  califLidia_ = listaCalificaciones("GridCalificaciones", this);
  notasLidia_ = listaNotas("GridNotas", this);
  califLidia_->setObjectName(QStringLiteral("DC_Calificaciones"));
  notasLidia_->setObjectName(QStringLiteral("DC_Notas"));
  auto* grids = new QHBoxLayout;
  grids->addWidget(grupo(QStringLiteral("Calificaciones"), califLidia_->grid(), cmdCalif), 3);
  grids->addWidget(grupo(QStringLiteral("Puntuaciones"), notasLidia_->grid(), cmdNotas), 2);
  auto* l = new QVBoxLayout(lidia);
  l->addLayout(datos);
  l->addLayout(obs);
  l->addLayout(grids, 1);
  SSTab1_->addTab(lidia, QStringLiteral("Datos Lidia"));

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addStretch();
  cabecera->addWidget(cmdModificar);
  cabecera->addWidget(cmdDatosTienta);
  cabecera->addWidget(cmdSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addWidget(SSTab1_, 1);
  dimensiona(1, 1);
}

// Picks the first page by content, after the reload since the row counts come from it. Lidia wins
// if it has grades or scores, then tienta. With neither, the page chosen by RellenaDatosTienta
// stays, for example tienta for an animal that was tested but never graded.
void frmAmpliaLidia::Form_Load() {
  recargaTodo();
  if (califLidia_->cuenta() > 0 || notasLidia_->cuenta() > 0)
    SSTab1_->setCurrentIndex(1);
  else if (panel_.calificaciones->cuenta() > 0 || panel_.notas->cuenta() > 0)
    SSTab1_->setCurrentIndex(0);
}

void frmAmpliaLidia::RellenaDatosLidia() {
  std::optional<DatosLidia> d;
  // If the read fails or finds no row, the default record below blanks all the fields.
  lookup::Intenta([&] { d = LeeDatosLidia(ficha()); });
  const DatosLidia v = d.value_or(DatosLidia{});
  const std::pair<const char*, QString> textos[] = {
      {"lblTrofeoMatador", v.trofeoMatador}, {"lblTrofeoToro", v.trofeoToro},   {"lblPesoVivo", v.pesoVivo},
      {"lblPesoCanal", v.pesoCanal},         {"lblIndultado", v.indultado},     {"lblEncierro", v.encierro},
      {"lblOrdenSalida", v.ordenSalida},     {"lblEmpresario", v.empresario},   {"lblRepresentante", v.representante},
      {"lblFechaContrato", v.fechaContrato}, {"lblFechaLidia", v.fechaLidia},   {"lblToreroL", v.torero},
      {"lblPlaza", v.plaza}};
  // The lookup yields a null pointer for an unknown name, so each name in this table must exist
  // among the labels built in the constructor.
  for (const auto& [n, t] : textos) etiquetas_.value(QString::fromLatin1(n))->setText(t);
  txtObsAnimal_->setPlainText(v.obsAnimal);
  txtObsTorero_->setPlainText(v.obsTorero);
}

void frmAmpliaLidia::RellenaDatosTienta() {
  std::optional<DatosTienta> d;
  lookup::Intenta([&] { d = LeeDatosTienta(ficha()); });
  ponDatosTienta(panel_, d);
  // Also moves the user to a page: tienta when a record was found, lidia otherwise. Since
  // recargaTodo calls this, coming back from an edit can switch pages.
  SSTab1_->setCurrentIndex(d ? 0 : 1);
}

// The lidia and tienta queries sit in separate guarded blocks, so a failure in the first does not
// keep the second from loading. Inside a block, a failing first query skips the next one.
void frmAmpliaLidia::recargaTodo() {
  RellenaDatosLidia();
  lookup::Intenta([&] {
    // The button handlers repeat these queries for a single grid. The flags must agree with the
    // ones used here, or the grid would change its contents after an edit.
    califLidia_->consulta(ConsultaCalificacionesAnimal(Modalidad::Lidia, false), {ficha()});
    notasLidia_->consulta(ConsultaNotasVista(Sistema::Lidia, true), {ficha()});
  });
  RellenaDatosTienta();
  lookup::Intenta([&] {
    panel_.calificaciones->consulta(ConsultaCalificacionesAnimal(Modalidad::Tienta, false), {ficha()});
    panel_.notas->consulta(ConsultaNotasVista(Sistema::Tienta, false), {ficha()});
  });
}

// Opens the lidia data when the animal has a lidia row, and otherwise offers to register an
// express one. Both checks are read before any question is asked, and a failed read ends the
// action without a reload.
void frmAmpliaLidia::cmdModificar_Click() {
  bool toro = false;
  std::optional<FichaCalificable> f;
  if (!lookup::Intenta([&] {
        toro = TieneFilaToro(ficha());
        f = LeeFichaCalificable(ficha());
      }))
    return;
  if (!toro) {
    if (dlg::dialogos().mensaje({core::kTitulo,
                                 QStringLiteral("Este ejemplar no ha sido lidiado. ¿Desea registrar una lidia EXPRESS "
                                                "para introducir puntuaciones?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si) {
      // The animal's own herd when the caller gave none.
      qint32 ganaderia = property("idGanaderia").toInt();
      // With idGanaderia unset or 0 and the animal in herd 7, 7 is passed on; a caller's 3 would
      // be kept. If the animal's row was not found, the value stays 0.
      if (ganaderia == 0 && f) ganaderia = f->ganaderia;
      abre("frmSelLidia", QStringLiteral("Lidia EXPRESS"), {{"idGanaderia", ganaderia}, {"idFicha", ficha()}});
    }
  } else {
    abre("frmLidias2", QStringLiteral("Lidias"), {{"modo", QStringLiteral("INDIVIDUAL")}, {"idFicha", ficha()}});
  }
  // Reached on every path past the checks, including when the user declines.
  recargaTodo();
}

void frmAmpliaLidia::cmdDatosTienta_Click() {
  // The result is not needed, because the whole view is reloaded in any case.
  abreDatosTienta(ficha());
  recargaTodo();
}

void frmAmpliaLidia::cmdCalificaciones_Click() {
  if (abreCalificaciones(Modalidad::Lidia, ficha()))
    lookup::Intenta([&] { califLidia_->consulta(ConsultaCalificacionesAnimal(Modalidad::Lidia, false), {ficha()}); });
}

// Refreshes just the lidia scores, which leaves the current page alone, unlike a full reload.
void frmAmpliaLidia::cmdPuntuaciones_Click() {
  abreNotas(Sistema::Lidia, ficha());
  lookup::Intenta([&] { notasLidia_->consulta(ConsultaNotasVista(Sistema::Lidia, true), {ficha()}); });
}

void frmAmpliaLidia::cmdCalificacionTienta_Click() {
  if (abreCalificaciones(Modalidad::Tienta, ficha()))
    lookup::Intenta(
        [&] { panel_.calificaciones->consulta(ConsultaCalificacionesAnimal(Modalidad::Tienta, false), {ficha()}); });
}

void frmAmpliaLidia::cmdPuntuacionTienta_Click() {
  abreNotas(Sistema::Tienta, ficha());
  lookup::Intenta([&] { panel_.notas->consulta(ConsultaNotasVista(Sistema::Tienta, false), {ficha()}); });
}

void frmAmpliaLidia::cmdSalir_Click() { close(); }

// ---- Result choosers

SelectorResultados::SelectorResultados(const char* nombre, Modalidad m, QWidget* padre)
    : Ventana(nombre, padre), modalidad_(m) {
  auto* calif = boton("cmdCalificacionesLidia", QStringLiteral("CalificacionesLidia"));
  auto* lista = boton("cmdlida", QStringLiteral("lida"));
  auto* notas = boton("cmdPuntuacionesLidia", QStringLiteral("PuntuacionesLidia"));
  auto* salir = boton("btnSalir", QStringLiteral("Salir"));
  connect(calif, &QPushButton::clicked, this, &SelectorResultados::cmdCalificacionesLidia_Click);
  connect(lista, &QPushButton::clicked, this, &SelectorResultados::cmdlida_Click);
  connect(notas, &QPushButton::clicked, this, &SelectorResultados::cmdPuntuacionesLidia_Click);
  connect(salir, &QPushButton::clicked, this, &SelectorResultados::btnSalir_Click);
  auto* img = logo();
  img->setObjectName(QStringLiteral("imgLogo"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(img, 0, Qt::AlignHCenter);
  for (QPushButton* b : {calif, lista, notas, salir}) {
    b->setMinimumHeight(36);
    raiz->addWidget(b);
  }
  resize(320, 260);
}

// No load sequence: the window keeps its own caption.
void SelectorResultados::Form_Load() {
  setWindowTitle(modalidad_ == Modalidad::Tienta ? QStringLiteral("Tientas") : QStringLiteral("Seleccione Opción"));
}

// Takes the animal from the card currently on display and not from idFicha, which the other two
// buttons use. Having no card open counts as -1, the same as a card showing no animal.
void SelectorResultados::cmdCalificacionesLidia_Click() {
  const animals::FichaActual* card = animals::fichaActual();
  const qint32 id = card ? card->IdFichaMostrada() : -1;
  if (id < 0) return core::MuestraInformacion(kSinEjemplar);
  // There is no grid here to refresh, so the result is dropped.
  abreCalificaciones(modalidad_, id);
}

// The two trials expect different property names for the same animal: idejemplar for the tienta
// window and idFicha for the lidia one.
void SelectorResultados::cmdlida_Click() {
  if (modalidad_ == Modalidad::Tienta)
    abre("frmTientas", QStringLiteral("Tientas"), {{"TiCalificaciones", false}, {"idejemplar", property("idFicha")}});
  else
    abre("frmLidias2", QStringLiteral("Lidias"), {{"modo", QStringLiteral("INDIVIDUAL")}, {"idFicha", property("idFicha")}});
}

void SelectorResultados::cmdPuntuacionesLidia_Click() {
  // Scores are addressed by Sistema and grades by Modalidad, so the trial is translated here.
  abreNotas(modalidad_ == Modalidad::Tienta ? Sistema::Tienta : Sistema::Lidia, property("idFicha").toInt());
}

void SelectorResultados::btnSalir_Click() { close(); }

frmSelecTienta::frmSelecTienta(QWidget* padre) : SelectorResultados("frmSelecTienta", Modalidad::Tienta, padre) {}
frmSelecLidia::frmSelecLidia(QWidget* padre) : SelectorResultados("frmSelecLidia", Modalidad::Lidia, padre) {}

// ---- frmCanon

frmCanon::frmCanon(QWidget* padre) : Ventana("frmCanon", padre) { dimensiona(1, 1); }

// The calculation runs for the herd in g::idGanaderia as soon as the window loads, and a failure
// ends the method at once. The user hears of animals whose grades were cut short, listed by
// joining the returned names with commas. The 120 in the message is only text; the cut itself is
// made in LlenaCanon, so the two have to be kept equal.
void frmCanon::Form_Load() {
  ResultadoCanon r;
  if (!lookup::Intenta([&] { r = LlenaCanon(g::idGanaderia); })) return;
  if (!r.recortados.isEmpty())
    core::MuestraInformacion(QStringLiteral("Solo caben 120 calificaciones por ejemplar. Se han guardado las 120 "
                                            "primeras de: ") +
                             r.recortados.join(QStringLiteral(", ")));
}
