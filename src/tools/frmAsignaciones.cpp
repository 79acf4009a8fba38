/*
 * Assigns one value (destino, reproductive state, breed, farm or herd) to many animals at once.
 * Each window adds its own controls above a shared filter panel and handles its accept button.
 * Destino, reproductive state and breed turn the filter straight into a list of animals and write
 * to it. Farm and herd work in two steps: the filter marks candidates, a picker window lets the
 * user choose among them, and accept works on the animals chosen. Checks come before any write,
 * and a failed check or save leaves the window open.
 */
#include "tools/frmAsignaciones.h"

#include <optional>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/ControlesComunes.h"
#include "ui/ModeloMarcas.h"
#include "tools/frmEjemplaresFiltros.h"
#include "ui/Constructores.h"
#include "ui/OrdenTabulador.h"

namespace ctl = ui::ctl;

namespace tools {

using asignacion::Criterio;

namespace {

// Shown when the user filters by characteristic but the panel has none to offer.
const QString kSinCaracteristicas = QStringLiteral("Debe definir primero las características en ficheros auxiliares");

// The Yes/No question without icon of the destino window.
bool Pregunta(const QString& texto) {
  return dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Ninguno}) ==
         dlg::Respuesta::Si;
}

// Takes away the margins so that the controls line up with the rest of the window. The layout
// belongs to the widget passed in.
QGridLayout* rejillaPropia(QWidget* propios) {
  auto* l = new QGridLayout(propios);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

QString NoEncontrados(Criterio c) {
  switch (c) {
    case Criterio::Numeros:
      return QStringLiteral("No se han encontrado ejemplares con el número especificado");
    case Criterio::Guarismo:
      return QStringLiteral("No se han encontrado ejemplares con el guarismo especificado");
    case Criterio::Destino:
      return QStringLiteral("No se han encontrado ejemplares con el destino especificado");
    // Serves the characteristic criterion; the callers stop earlier when no criterion is ticked.
    default:
      return QStringLiteral("No se han encontrado ejemplares con las características especificadas");
  }
}

// The common end of the reproductive-state and breed windows: the selection
// of the ticked criterion, to be written at once. Nothing when there is
// nothing to write and the window stays open.
std::optional<QVector<qint64>> SeleccionDirecta(PanelFiltro* panel, bool exitoSinCoincidencias) {
  const asignacion::Filtro f = panel->filtro();
  // Ends without a message here; the caller sees no value and leaves the window open.
  if (f.criterio == Criterio::Destino && !panel->hayDestinos()) return std::nullopt;
  const asignacion::Seleccion s = asignacion::Selecciona(f, g::idGanaderia);
  // An empty result normally ends with a message. With `exitoSinCoincidencias`, a characteristic
  // filter that has candidates but selects none returns an empty list instead. That is not the
  // same as no value: the caller goes on to save and reports success.
  if (s.fichas.isEmpty() &&
      !(exitoSinCoincidencias && f.criterio == Criterio::Caracteristica &&
        asignacion::HayCandidatosCaracteristica(f, g::idGanaderia))) {
    core::MuestraInformacion(NoEncontrados(f.criterio));
    return std::nullopt;
  }
  return s.fichas;
}

}  // namespace

// ---------------------------------------------------------------------------
// Destino

frmAsignarDestinos::frmAsignarDestinos(QWidget* padre)
    : VentanaAsignacion("frmAsignarDestinos", QStringLiteral("Asignar Destino a Ejemplares"), {}, padre) {
  auto* propios = new QWidget;
  auto* l = new QHBoxLayout(propios);
  l->setContentsMargins(0, 0, 0, 0);
  auto* label1 = ui::Etiqueta("Label1", QStringLiteral("Destino"));
  txtDestino_ = ctl::caja("txtDestino", 0, true);
  txtDestino_->setMinimumWidth(240);
  auto* cmdExplotaciones = ctl::botonPuntos("cmdExplotaciones");
  chkQuitarDestino_ = ui::Casilla("chkQuitarDestino", QStringLiteral("Quitar Destino de Ejemplares"));
  l->addWidget(label1);
  l->addWidget(txtDestino_);
  l->addWidget(cmdExplotaciones);
  l->addSpacing(20);
  l->addWidget(chkQuitarDestino_);
  ponPropios(propios);
  connect(cmdExplotaciones, &QPushButton::clicked, this, &frmAsignarDestinos::cmdExplotaciones_Click);
  panel_->carga();
  // Comes last, once the window's own controls and the panel are all in place, as the tab order is
  // worked out over the whole window.
  ui::OrdenaTabulador(this);
}

// The window is created by name and told what to do through properties, which must be set before
// it is shown modally. `setProperty` does not complain about a name the window lacks, so a
// misspelt one would pass unnoticed.
void frmAsignarDestinos::cmdExplotaciones_Click() {
  QWidget* v = forms::crea(QStringLiteral("frmDestinos"));
  if (!v) return forms::noDisponible(QStringLiteral("Destinos"));
  v->setProperty("opcion", QStringLiteral("AsignarDestino"));
  v->setProperty("sexo", QString());
  v->setProperty("modo", false);
  v->setProperty("bPermiteSeleccionar", true);
  forms::muestraModal(v);
}

// Checks the destino, the ranges and the characteristics in that order, then counts the animals
// and asks before writing. With no criterion ticked nothing is written and the window just closes.
// When removing a destino none needs to be chosen, so the first check is skipped.
void frmAsignarDestinos::cmdAceptar_Click() {
  const bool quitar = chkQuitarDestino_->isChecked();
  if (!quitar && codDestino == 0) return core::MuestraInformacion(QStringLiteral("Debe seleccionar un destino."));
  if (!panel_->compruebaRangos()) return;
  asignacion::Filtro f = panel_->filtro();
  if (f.criterio == Criterio::Caracteristica && !panel_->hayCaracteristicas())
    return core::MuestraInformacion(kSinCaracteristicas);
  // Set in this window alone; the others leave the filter as the panel gives it.
  f.caracteristicaDeLaGanaderia = true;
  if (f.criterio != Criterio::Ninguno) {
    const asignacion::Seleccion s = asignacion::Selecciona(f, g::idGanaderia);
    QString pregunta;
    const QString id = QString::number(codDestino);
    // The question states how many males and females will change. By number and by guarismo it is
    // made only if some animal was found, and stays empty otherwise, which skips the asking. The
    // other two ask even for 0 and 0.
    switch (f.criterio) {
      case Criterio::Numeros:
        if (!s.fichas.isEmpty())
          pregunta = QStringLiteral("Asignar por número - Se van a asignar al destino con código ") + id +
                     QStringLiteral(" a %1 machos y a %2 hembras - \r\n¿Desea continuar?").arg(s.machos).arg(s.hembras);
        break;
      case Criterio::Guarismo:
        if (!s.fichas.isEmpty())
          pregunta = QStringLiteral("Filtro por guarismo - Se va a asociar el destino con código ") + codigoDestino +
                     QStringLiteral(" a %1 machos y a %2 hembras - \r\n¿Desea continuar?").arg(s.machos).arg(s.hembras);
        break;
      case Criterio::Destino:
        pregunta = QStringLiteral("Se van a asignar al destino con código ") + codigoDestino +
                   QStringLiteral(" a %1 Machos y a %2 Hembras.\r\n¿Desea continuar").arg(s.machos).arg(s.hembras);
        break;
      default:
        pregunta = QStringLiteral("Asignar por caracteristica - Se van a asignar al destino con código ") + id +
                   QStringLiteral(" a %1 Machos, y a %2 Hembras.\r\n¿Está seguro?").arg(s.machos).arg(s.hembras);
        break;
    }
    // Answering No gives up the whole operation and closes the window, rather than going back to
    // the filter.
    if (!pregunta.isEmpty() && !Pregunta(pregunta)) {
      close();
      return;
    }
    // The code and the key of the destino are two columns of the animal and are written together,
    // so that they keep naming the same one. Removing it sets the key to -1.
    const asignacion::Valores valores = quitar ? asignacion::Valores{{QStringLiteral("codDestino"), QString(QLatin1String(""))},
                                                                     {QStringLiteral("A_Destinos"), -1}}
                                               : asignacion::Valores{{QStringLiteral("codDestino"), codigoDestino},
                                                                     {QStringLiteral("A_Destinos"), codDestino}};
    // If the save doesn't go through, the window stays open with its filter and no success message
    // appears.
    if (!Guarda(s.fichas, valores)) return;
    core::MuestraInformacion(
          quitar ? QStringLiteral("Se ha eliminado correctamente el destino de los ejemplares con los filtros establecidos")
                 : QStringLiteral(
                       "Se ha asignado correctamente el destino seleccionado a los ejemplares con los filtros establecidos"));
  }
  close();
}

// ---------------------------------------------------------------------------
// Reproductive state

frmAsignarReproductores::frmAsignarReproductores(QWidget* padre)
    : VentanaAsignacion("frmAsignarReproductores", QStringLiteral("Asignar Reproductores/No Reproductores"),
                        {true, QStringLiteral("El número debe de ser un número.")}, padre) {
  auto* propios = new QWidget;
  auto* l = new QVBoxLayout(propios);
  l->setContentsMargins(0, 0, 0, 0);
  auto* label1 = ui::Etiqueta("Label1", QStringLiteral("Reproductor/No Reproductor"));
  opReproductor_ = ui::Opcion("opReproductor", QStringLiteral("Reproductor"));
  OpNoReproductor_ = ui::Opcion("OpNoReproductor", QStringLiteral("No Reproductor"));
  l->addWidget(label1);
  l->addWidget(opReproductor_);
  l->addWidget(OpNoReproductor_);
  ponPropios(propios);
  panel_->carga();
  ui::OrdenaTabulador(this);
}

// Checks ranges first, then the state to assign, then the criterion. Unlike the destino window, it
// stays open and does nothing when no criterion is ticked.
void frmAsignarReproductores::cmdAceptar_Click() {
  if (!panel_->compruebaRangos()) return;
  if (!opReproductor_->isChecked() && !OpNoReproductor_->isChecked())
    return core::MuestraInformacion(QStringLiteral("Debe indicar un estado reproductivo primero"));
  const Criterio c = panel_->criterio();
  if (c == Criterio::Ninguno) return;
  if (c == Criterio::Caracteristica && !panel_->hayCaracteristicas())
    return core::MuestraInformacion(kSinCaracteristicas);
  std::optional<QVector<qint64>> fichas;
  try {
    // Passing true accepts a characteristic filter that has candidates but selects none of them.
    fichas = SeleccionDirecta(panel_, true);
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  // The order matters: `fichas` is tested before it is read, since it has no value when the
  // selection already ended with a message. One column takes both states: true for Reproductor,
  // false for No Reproductor.
  if (!fichas || !Guarda(*fichas, {{QStringLiteral("Reproductor"), opReproductor_->isChecked()}})) return;
  core::MuestraInformacion(QStringLiteral("Estados reproductivos asignados con exito"));
  close();
}

// ---------------------------------------------------------------------------
// Breed

frmAsignarRaza::frmAsignarRaza(QWidget* padre)
    : VentanaAsignacion("frmAsignarRaza", QStringLiteral("Asignar Raza"),
                        {true, QStringLiteral("El número debe de ser un número.")}, padre) {
  // The breed's mark shows as a check box.
  razas_ = new reproduction::ModeloMarcas({{QStringLiteral("Descripcion"), QStringLiteral("Descripcion")},
                                {QStringLiteral("Abreviatura"), QStringLiteral("Abrevia")},
                                {QStringLiteral("Sel."), QStringLiteral("sel")}},
                               this);
  gridRazas_ = ctl::rejilla("gridRazas", razas_);
  gridRazas_->setMinimumHeight(140);
  auto* propios = new QWidget;
  auto* l = new QVBoxLayout(propios);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Raza")));
  l->addWidget(gridRazas_);
  propios->setMinimumWidth(420);
  ponPropios(propios);
  connect(gridRazas_, &QTableView::doubleClicked, this, &frmAsignarRaza::gridRazas_DblClick);
  try {
    // The chosen breed is kept as a mark in the table, so one left from an earlier opening has to
    // be cleared or accept would use it.
    core::bd().execute(QStringLiteral("UPDATE T_RAZAS SET sel = 0 WHERE sel = 1"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  // Waits for the event loop because `refresca` may ask a question, open another window or close
  // this one, none of which suits a constructor.
  QTimer::singleShot(0, this, [this] { refresca(); });
}

// Reads the breeds and the panel again, and offers to define breeds when there are none. The flag
// stops it from entering itself: closing the question or the breeds window activates this one, and
// `event` would call it again halfway through.
bool frmAsignarRaza::refresca() {
  if (refrescando_) return true;
  refrescando_ = true;
  const int fila = qMax(0, ctl::filaActual(gridRazas_));
  razas_->carga(core::bd().snapshot(QStringLiteral("SELECT a_Razas, Descripcion, Abrevia, sel FROM T_RAZAS")));
  // Keeps the current row where it can: from row 4, with 3 breeds left, it goes to row 2. With no
  // breeds the row is -1.
  ctl::ponFila(gridRazas_, qMin(fila, razas_->rowCount() - 1));
  panel_->carga();
  bool abierta = true;
  if (razas_->rowCount() == 0) {
    if (dlg::dialogos().mensaje({g::tituloAplicacion,
                                 QStringLiteral("No ha definido aun ninguna Raza,¿Desea definirla ahora?"),
                                 dlg::Botones::SiNo, dlg::Icono::Informacion}) == dlg::Respuesta::Si) {
      forms::abreModal(QStringLiteral("frmRazas"), QStringLiteral("Razas"));
      // The flag must be lowered before the nested call, which would otherwise return at once
      // without reading the new breeds. If still none was defined, the question comes up again,
      // until there is one or the user answers No.
      refrescando_ = false;
      return refresca();
    }
    abierta = false;
    close();
  }
  refrescando_ = false;
  return abierta;
}

bool frmAsignarRaza::event(QEvent* e) {
  // Coming back from another window reads the lists again, so breeds added or changed there show
  // up.
  if (e->type() == QEvent::WindowActivate) refresca();
  return VentanaAsignacion::event(e);
}

void frmAsignarRaza::gridRazas_DblClick() {
  const int fila = ctl::filaActual(gridRazas_);
  if (razas_->rowCount() == 0 || fila < 0) return;
  const qint64 id = razas_->valor(fila, QStringLiteral("a_Razas")).toLongLong();
  try {
    db::Database& bd = core::bd();
    // Clearing and marking go in one transaction, so that a failure between the two does not leave
    // the table with no breed marked.
    bd.transaccion([&] {
      bd.execute(QStringLiteral("UPDATE T_RAZAS SET sel = 0 WHERE sel = 1"));
      bd.execute(QStringLiteral("UPDATE T_RAZAS SET sel = 1 WHERE a_Razas = ?"), {id});
    });
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  // The mark shown comes from the snapshot, so the grid is read again; loading loses the current
  // row, which is then put back.
  razas_->carga(core::bd().snapshot(QStringLiteral("SELECT a_Razas, Descripcion, Abrevia, sel FROM T_RAZAS")));
  ctl::ponFila(gridRazas_, fila);
}

void frmAsignarRaza::cmdAceptar_Click() {
  // The breed comes from the mark in the table and not from the grid's current row, so selecting a
  // row without a double click does not choose it. If more than one were marked, the lowest key
  // would be taken.
  const QVariant raza = core::bd().scalar(QStringLiteral("SELECT a_Razas FROM T_RAZAS WHERE sel = 1 ORDER BY a_Razas"));
  if (raza.isNull()) return core::MuestraInformacion(QStringLiteral("Debe seleccionar una Raza"));
  if (!panel_->compruebaRangos()) return;
  const Criterio c = panel_->criterio();
  if (c == Criterio::Ninguno) return;
  if (c == Criterio::Caracteristica && !panel_->hayCaracteristicas())
    return core::MuestraInformacion(kSinCaracteristicas);
  std::optional<QVector<qint64>> fichas;
  try {
    // Passing false means that an empty selection always ends with the not-found message, also by
    // characteristic.
    fichas = SeleccionDirecta(panel_, false);
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  // Saves only if the selection gave a list; on failure the window stays open and the marked breed
  // is kept.
  if (!fichas || !Guarda(*fichas, {{QStringLiteral("a_razas"), raza.toLongLong()}})) return;
  core::MuestraInformacion(QStringLiteral("Razas asignadas con exito"));
  close();
}

// ---------------------------------------------------------------------------
// Farm

frmAsiganrExlotacion::frmAsiganrExlotacion(QWidget* padre)
    : VentanaAsignacion("frmAsiganrExlotacion", QStringLiteral("Asignar Explotación a Ejemplares"),
                        {false, QStringLiteral("El número debe ser numérico."), false}, padre) {
  auto* propios = new QWidget;
  auto* l = rejillaPropia(propios);
  txtExplotacionOrigen_ = ctl::caja("txtExplotacionOrigen", 0, true);
  txtExplotacion_ = ctl::caja("txtExplotacion", 0, true);
  for (auto* c : {txtExplotacionOrigen_, txtExplotacion_}) c->setMinimumWidth(260);
  auto* cmdBuscarExplotacionOrigen = ctl::botonPuntos("cmdBuscarExplotacionOrigen");
  auto* cmdExplotaciones = ctl::botonPuntos("cmdExplotaciones");
  auto* cmdSeleccionarEjemplares = ctl::boton("cmdSeleccionarEjemplares", QStringLiteral("Seleccionar Ejemplares"));
  chkQuitarExplotacion_ = ui::Casilla("chkQuitarExplotacion", QStringLiteral("Quitar Explotación de Ejemplares"));
  l->addWidget(ui::Etiqueta("Label8", QStringLiteral("Explotación Origen")), 0, 0);
  l->addWidget(txtExplotacionOrigen_, 0, 1);
  l->addWidget(cmdBuscarExplotacionOrigen, 0, 2);
  l->addWidget(cmdSeleccionarEjemplares, 1, 0);
  l->addWidget(ui::Etiqueta("lblEjemplaresSeleccionados", QStringLiteral("0 Ejemplares seleccionados")), 1, 1);
  l->addWidget(ui::Etiqueta("Label1", QStringLiteral("Explotación Destino")), 2, 0);
  l->addWidget(txtExplotacion_, 2, 1);
  l->addWidget(cmdExplotaciones, 2, 2);
  l->addWidget(chkQuitarExplotacion_, 3, 0, 1, 3);
  ponPropios(propios);
  // Origin and destination share one help window, and `modo` tells it which of the two is being
  // chosen. Enter in the destination box opens it as well.
  connect(cmdBuscarExplotacionOrigen, &QPushButton::clicked, this, [this] { abreAyuda(QStringLiteral("Origen")); });
  connect(cmdExplotaciones, &QPushButton::clicked, this, [this] { abreAyuda(QStringLiteral("Destino")); });
  connect(txtExplotacion_, &QLineEdit::returnPressed, this, [this] { abreAyuda(QStringLiteral("Destino")); });
  connect(cmdSeleccionarEjemplares, &QPushButton::clicked, this, &frmAsiganrExlotacion::cmdSeleccionarEjemplares_Click);
  // Picks left by other windows (of any herd) are not this window's.
  OlvidaElegidos();
  panel_->carga();
  ui::OrdenaTabulador(this);
}

// `modo` is set before the modal show, so the window already knows its purpose when it appears. If
// it cannot be created, the user is told and nothing changes.
void frmAsiganrExlotacion::abreAyuda(const QString& modo) {
  QWidget* v = forms::crea(QStringLiteral("frmAyudaExplotaciones"));
  if (!v) return forms::noDisponible(QStringLiteral("Explotaciones"));
  v->setProperty("modo", modo);
  forms::muestraModal(v);
}

// Turns the filter into marked candidates for the picker. It returns false only if the text of the
// guarismo is not valid; a destino filter with no destinos returns true but marks nothing.
bool frmAsiganrExlotacion::marca() {
  if (!panel_->compruebaGuarismoTexto(true)) return false;
  asignacion::Filtro f = panel_->filtroConGuarismo();
  // The origin farm counts only when no criterion is ticked. With a number range ticked, for
  // instance, a farm in the origin box does not narrow the result.
  if (f.criterio == Criterio::Ninguno && !txtExplotacionOrigen_->text().isEmpty())
    f.explotacionOrigen = codExplotacionOrigen;
  if (f.criterio == Criterio::Destino && !panel_->hayDestinos()) return true;
  asignacion::MarcaCandidatos(asignacion::Selecciona(f, g::idGanaderia).fichas);
  return true;
}

void frmAsiganrExlotacion::cmdSeleccionarEjemplares_Click() {
  try {
    // The candidates of the previous run are dropped before any check, so stopping at one of them
    // leaves none behind. Each run therefore starts afresh, whereas the herd window adds to what
    // is there.
    asignacion::MarcaCandidatos({});
    if (!panel_->compruebaRangos()) return;
    if (panel_->criterio() == Criterio::Caracteristica && !panel_->hayCaracteristicas())
      return core::MuestraInformacion(kSinCaracteristicas);
    marca();
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  // A new picker is built for each run. Its `modo` must be set before it is shown, as it tells the
  // picker which window it works for.
  auto* picker = new frmEjemplaresFiltros(this);
  picker->modo = QStringLiteral("Explotaciones");
  forms::muestraModal(picker);
}

// Works on the animals chosen in the picker and does not look at the filter again, so changing the
// filter after choosing has no effect on what is saved.
void frmAsiganrExlotacion::cmdAceptar_Click() {
  const bool quitar = chkQuitarExplotacion_->isChecked();
  if (!quitar && codExplotacion == 0)
    return core::MuestraInformacion(QStringLiteral("Debe seleccionar una explotación."));
  const QVector<qint64> elegidos = asignacion::Elegidos(g::idGanaderia);
  if (elegidos.isEmpty()) return core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
  // Removing the farm stores 0, the same number that stands for no farm chosen in the check above;
  // the destino window uses -1 for its key.
  if (!Guarda(elegidos, {{QStringLiteral("A_Explotaciones"), quitar ? 0 : codExplotacion}})) return;
  core::MuestraInformacion(
      quitar ? QStringLiteral("Se ha eliminado correctamente la explotación de los ejemplares con los filtros establecidos")
             : QStringLiteral(
                   "Se ha asignado correctamente la explotación seleccionada a los ejemplares con los filtros establecidos"));
  close();
}

// ---------------------------------------------------------------------------
// Herd

frmAsignarGanaderia::frmAsignarGanaderia(QWidget* padre)
    : VentanaAsignacion("frmAsignarGanaderia", QStringLiteral("Asignar Ganadería a Ejemplares"),
                        {false, QStringLiteral("El número debe ser numérico."), false, true}, padre) {
  auto* propios = new QWidget;
  auto* l = rejillaPropia(propios);
  txtGanaderiaOrigen_ = ctl::caja("txtGanaderiaOrigen", 0, true);
  txtGanaderiaDestino_ = ctl::caja("txtGanaderiaDestino", 0, true);
  for (auto* c : {txtGanaderiaOrigen_, txtGanaderiaDestino_}) c->setMinimumWidth(260);
  auto* cmdBuscarGanaderiaOrigen = ctl::botonPuntos("cmdBuscarGanaderiaOrigen");
  auto* cmdGanaderiaDestino = ctl::botonPuntos("cmdGanaderiaDestino");
  cmdBuscarGanaderiaOrigen->setToolTip(QStringLiteral("BuscarGanaderiaOrigen"));
  cmdGanaderiaDestino->setToolTip(QStringLiteral("GanaderiaDestino"));
  auto* cmdSeleccionarEjemplares = ctl::boton("cmdSeleccionarEjemplares", QStringLiteral("Seleccionar Ejemplares"));
  auto* cmdAnularSeleccion = ctl::boton("cmdAnularSeleccion", QStringLiteral("Anular Seleccion"));
  // Kept as a member because `cmdAnularSeleccion_Click` puts its count back to 0.
  lblEjemplaresSeleccionados_ =
      ui::Etiqueta("lblEjemplaresSeleccionados", QStringLiteral("0 Ejemplares seleccionados"));
  l->addWidget(ui::Etiqueta("Label8", QStringLiteral("Ganaderia Origen")), 0, 0);
  l->addWidget(txtGanaderiaOrigen_, 0, 1);
  l->addWidget(cmdBuscarGanaderiaOrigen, 0, 2);
  l->addWidget(cmdSeleccionarEjemplares, 1, 0);
  l->addWidget(cmdAnularSeleccion, 2, 0);
  l->addWidget(lblEjemplaresSeleccionados_, 1, 1, 2, 1);
  l->addWidget(ui::Etiqueta("Label1", QStringLiteral("Ganaderia Destino")), 3, 0);
  l->addWidget(txtGanaderiaDestino_, 3, 1);
  l->addWidget(cmdGanaderiaDestino, 3, 2);
  ponPropios(propios);
  connect(cmdBuscarGanaderiaOrigen, &QPushButton::clicked, this,
          [this] { abreAyuda(QStringLiteral("TraspasoGanaderiaOrigen")); });
  connect(cmdGanaderiaDestino, &QPushButton::clicked, this,
          [this] { abreAyuda(QStringLiteral("TraspasoGanaderiaDestino")); });
  connect(cmdSeleccionarEjemplares, &QPushButton::clicked, this, &frmAsignarGanaderia::cmdSeleccionarEjemplares_Click);
  connect(cmdAnularSeleccion, &QPushButton::clicked, this, &frmAsignarGanaderia::cmdAnularSeleccion_Click);
  panel_->carga();
  panel_->habilitaSegunListas();
  // The herd in use is offered as origin. If its row is not found, the box stays empty and
  // `codGanaderiaOrigen` keeps the value it had.
  const db::Snapshot gan = core::bd().snapshot(
      QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia});
  if (!gan.vacio()) {
    codGanaderiaOrigen = g::idGanaderia;
    txtGanaderiaOrigen_->setText(core::LeeCampo(gan, QStringLiteral("Nombre")));
  }
  try {
    db::Database& bd = core::bd();
    // Clears both marks on the animals of every herd, not just the origin, so the window opens
    // with nothing chosen. The conditions limit the writes to rows that carry a mark. If this
    // fails, the error is shown and the window still opens.
    bd.transaccion([&] {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen <> 0"));
    });
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  ui::OrdenaTabulador(this);
}

// Serves both herd buttons; `origen` says whether the herd picked is the source or the destination
// of the transfer.
void frmAsignarGanaderia::abreAyuda(const QString& origen) {
  QWidget* v = forms::crea(QStringLiteral("frmAyudaGanaderias"));
  if (!v) return forms::noDisponible(QStringLiteral("Ganaderías"));
  v->setProperty("origen", origen);
  forms::muestraModal(v);
}

void frmAsignarGanaderia::cmdSeleccionarEjemplares_Click() {
  if (!panel_->compruebaRangos()) return;
  const asignacion::Filtro f = panel_->filtroConGuarismo();
  try {
    // A guarismo text that is not valid, or a destino filter with no destinos, only skips the
    // marking. The picker opens all the same, with the candidates of earlier runs.
    if (panel_->compruebaGuarismoTexto(f.criterio != Criterio::Ninguno) &&
        !(f.criterio == Criterio::Destino && !panel_->hayDestinos())) {
      // Candidates add up over the runs of one opening.
      asignacion::MarcaCandidatos(asignacion::Selecciona(f, codGanaderiaOrigen).fichas, false);
    }
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  auto* picker = new frmEjemplaresFiltros(this);
  picker->modo = QStringLiteral("gan.Ganaderias");
  // The picker needs the origin herd as well as its `modo`, because here the animals may come from
  // a herd other than the one in use.
  picker->ganaderia = codGanaderiaOrigen;
  forms::muestraModal(picker);
}

// Clears `selgen` alone and leaves `sel` as it is. The count goes back to 0 only after the update
// has worked, so after an error the label still shows the earlier number.
void frmAsignarGanaderia::cmdAnularSeleccion_Click() {
  try {
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen <> 0"));
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  lblEjemplaresSeleccionados_->setText(QStringLiteral("0 Ejemplares seleccionados"));
}

// Reads the chosen animals from the origin herd, so changing the origin after picking changes
// which ones are found. The destination is checked by the text of its box, while the transfer uses
// `codGanaderiaDestino`; the two must be set together.
void frmAsignarGanaderia::cmdAceptar_Click() {
  if (txtGanaderiaDestino_->text().isEmpty())
    return core::MuestraInformacion(QStringLiteral("Debe Especificar una Ganadería destino para realizar el traspaso"));
  const QVector<qint64> elegidos = asignacion::Elegidos(codGanaderiaOrigen);
  if (elegidos.isEmpty()) return core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
  // A transfer is more than one column written with `Guarda`, so it has its own operation and runs
  // in the background with a progress object. If it doesn't finish well, the window stays open and
  // no success message is shown.
  if (!EnSegundoPlano([&](ui::Avance& a) { asignacion::TraspasaGanaderia(elegidos, codGanaderiaDestino, &a); }))
    return;
  core::MuestraInformacion(
      QStringLiteral("Se ha asignado correctamente la ganadería destino seleccionada a los ejemplares con los filtros "
                     "establecidos"));
  close();
}

}  // namespace tools
