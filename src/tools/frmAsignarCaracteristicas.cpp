/*
 * Gives characteristics to animals of the current herd through two windows that share the filter
 * panel and a set of change grids. The first window filters and writes in one step: accepting
 * reads the grids, checks the panel, then swaps one characteristic for another or adds the new one
 * to the animals found. The second works in two steps, marking candidates and opening a picker
 * first, then changing only the picked animals. Those picks are kept outside the window, so its
 * constructor clears them. Both hand the write to EnSegundoPlano and stop without a message of
 * their own when it returns false.
 */
#include "tools/frmAsignarCaracteristicas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "tools/RejillasCaracteristicas.h"
#include "tools/frmEjemplaresFiltros.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"
#include "ui/Progreso.h"

namespace ctl = ui::ctl;

namespace tools {

using asignacion::Criterio;
using Juego = RejillasCaracteristicas::Juego;

namespace {

const QString kTitulo = QStringLiteral("Asignar características a ejemplares");

// The button "Seleccionar Ejemplares" and the count label beside it.
QHBoxLayout* seleccion(QPushButton* boton) {
  auto* l = new QHBoxLayout;
  l->addWidget(boton);
  l->addWidget(ui::Etiqueta("lblEjemplaresSeleccionados", QStringLiteral("0 Ejemplares seleccionados")));
  l->addStretch();
  return l;
}

// The change grids under their heading.
QWidget* cambio(RejillasCaracteristicas*& rejillas, bool jerarquica, QHBoxLayout* arriba) {
  // The grids pointer is an output: the caller's member is unset until this has run, so this call
  // has to come before any use of cambio_.
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->addLayout(arriba);
  l->addWidget(new QLabel(QStringLiteral("Seleccione el apartado, subapartado y/o caracteristica")));
  rejillas = new RejillasCaracteristicas(Juego::Cambio, jerarquica);
  rejillas->setMinimumHeight(150);
  l->addWidget(rejillas, 1);
  return w;
}

// A check box whose long caption wraps in the label beside it; a click on
// the label ticks it too.
class RotuloDeCasilla : public QObject {
 public:
  // The label is the parent, so the filter is destroyed with it and the caller need not keep a
  // pointer. The check box has to live as long as the label.
  RotuloDeCasilla(QCheckBox* casilla, QLabel* rotulo) : QObject(rotulo), casilla_(casilla) {
    rotulo->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // click() acts like a user's press, so it toggles the box and emits its signals, which
    // setChecked would not do in full.
    if (e->type() == QEvent::MouseButtonRelease) casilla_->click();
    // Returning false lets the label go on handling the event itself.
    return false;
  }

 private:
  QCheckBox* casilla_;
};

}  // namespace

// ---------------------------------------------------------------------------
// By criteria

frmAsignarCaracteristicas::frmAsignarCaracteristicas(QWidget* padre)
    : VentanaAsignacion("frmAsignarCaracteristicas", kTitulo, {.lista = PanelFiltro::Variante::Lista::Rejillas},
                        padre) {
  // The base constructor has already run, so the button can be found by its first name; from here
  // on a lookup has to use cmdExit.
  if (auto* salir = findChild<QPushButton*>(QStringLiteral("cmdSalir"))) salir->setObjectName(QStringLiteral("cmdExit"));
  // Kept as the window has them: nothing uses a picked set here.
  auto* cmdSeleccionarEjemplares = ctl::boton("cmdSeleccionarEjemplares", QStringLiteral("Seleccionar Ejemplares"));
  ponPropios(cambio(cambio_, false, seleccion(cmdSeleccionarEjemplares)), true);
  panel_->carga();
  cambio_->Inicia();
}

void frmAsignarCaracteristicas::reinicia() {
  panel_->reinicia();
  cambio_->Inicia();
}

// Checks run from cheap to costly and each refusal returns before anything is written, leaving the
// user's choices in place. Only a finished job reaches the final message and the reset.
void frmAsignarCaracteristicas::cmdAceptar_Click() {
  const asignacion::ClavesCaracteristica nueva = RejillasCaracteristicas::Eleccion(Juego::Cambio);
  if (nueva.vacia()) return core::MuestraInformacion(asignacion::kSinCaracteristica);
  if (!panel_->compruebaRangos()) return;
  asignacion::Filtro f = panel_->filtro();
  // This test has to precede the guarismo branch below, which sets the criterion to Ninguno on
  // purpose.
  if (f.criterio == Criterio::Ninguno)
    return core::MuestraInformacion(QStringLiteral("Debe elegir un criterio de asignación."));
  bool hecho = false;
  if (f.criterio == Criterio::Caracteristica) {
    // Each level is marked on both sides or on neither.
    const asignacion::ClavesCaracteristica vieja = RejillasCaracteristicas::Eleccion(Juego::Filtro);
    const struct {
      qint64 filtro, cambio;
      const char *paraElCambio, *queQuiereCambiar;
    } niveles[] = {
        {vieja.apartado, nueva.apartado, "Debe indicar un apartado para el cambio",
         "Debe indicar el apartado que quiere cambiar"},
        {vieja.subapartado, nueva.subapartado, "Debe indicar un subapartado para el cambio",
         "Debe indicar el subapartado que quiere cambiar"},
        {vieja.caracteristica, nueva.caracteristica, "Debe indicar una caracteristica para el cambio",
         "Debe indicar la caracteristica que quiere cambiar"},
    };
    // A level holds -1 when nothing is marked. With 3, 7, -1 in the filter and 5, 9, -1 in the
    // change, all levels pair up and the job runs. With 5, 9, 2 in the change, the third level has
    // a new value but no old one, so the user is asked which característica to change.
    for (const auto& n : niveles) {
      if (n.filtro != -1 && n.cambio == -1) return core::MuestraInformacion(QString::fromUtf8(n.paraElCambio));
      if (n.filtro == -1 && n.cambio != -1) return core::MuestraInformacion(QString::fromUtf8(n.queQuiereCambiar));
    }
    // The job holds locals by reference, so it relies on EnSegundoPlano not returning before the
    // work has ended.
    hecho = EnSegundoPlano(
        [&](ui::Avance& a) { asignacion::SustituyeCaracteristica(vieja, nueva, f, g::idGanaderia, &a); });
  } else {
    if (f.criterio == Criterio::Guarismo) {
      // The four-digit cattle year compared with the boxes as texts.
      f.criterio = Criterio::Ninguno;
      // With the criterion now Ninguno, this flag tells the selection that the missing criterion
      // is intended and the two text bounds do the filtering.
      f.sinCriterioTodos = true;
      f.guarismoDesde = panel_->txtGuarismoIni()->text().trimmed();
      f.guarismoHasta = panel_->txtGuarismofin()->text().trimmed();
    }
    QVector<qint64> fichas;
    try {
      // With the Destino criterion and no destinos in the panel the query is skipped and the list
      // stays empty.
      if (f.criterio != Criterio::Destino || panel_->hayDestinos())
        fichas = asignacion::Selecciona(f, g::idGanaderia).fichas;
    } catch (const db::Error& e) {
      return core::MuestraError(e.mensaje());
    }
    // An empty list counts as done without starting a job.
    hecho = fichas.isEmpty() || EnSegundoPlano([&](ui::Avance& a) {
              asignacion::AnadeCaracteristica(fichas, nueva, g::idGanaderia, &a);
            });
  }
  if (!hecho) return;
  core::MuestraInformacion(QStringLiteral("Características asignadas correctamente"));
  reinicia();
}

// ---------------------------------------------------------------------------
// To a group

frmAsignarCaractGrupo::frmAsignarCaractGrupo(QWidget* padre)
    : VentanaAsignacion("frmAsignarCaractGrupo", kTitulo,
                        {.mensajeNumero = QStringLiteral("El número debe ser numérico."),
                         .lista = PanelFiltro::Variante::Lista::DeLaGanaderia,
                         .criterioNombre = true,
                         .guarismoComun = true},
                        padre) {
  auto* cmdSeleccionarEjemplares = ctl::boton("cmdSeleccionarEjemplares", QStringLiteral("Seleccionar Ejemplares"));
  auto* propios = new QWidget;
  auto* l = new QHBoxLayout(propios);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(cambio(cambio_, true, seleccion(cmdSeleccionarEjemplares)), 1);

  auto* derecha = new QVBoxLayout;
  txtFecha_ = new ui::CajaFecha(QDate::currentDate());
  txtFecha_->setObjectName(QStringLiteral("txtFecha"));
  txtFecha_->setCalendarPopup(true);
  txtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* fecha = new QHBoxLayout;
  fecha->addWidget(new QLabel(QStringLiteral("Fecha del cambio")));
  fecha->addWidget(txtFecha_);
  fecha->addStretch();
  derecha->addLayout(fecha);
  chkQuitarCaracteristicas_ =
      ui::Casilla("chkQuitarCaracteristicas", QStringLiteral("Quitar Características de Ejemplares"));
  derecha->addWidget(chkQuitarCaracteristicas_);
  // The box has no caption because QCheckBox does not wrap text; the label beside it carries the
  // explanation.
  chkSustituir_ = new QCheckBox;
  chkSustituir_->setObjectName(QStringLiteral("chkSustituir"));
  auto* lblSustituir = ui::Etiqueta(
      "lblSustituir",
      QStringLiteral("Si marca ésta casilla y ha indicado el filtro por característica lo que hará será sustituir las "
                     "características de los ejemplares filtrados por las que indique aquí abajo. Si ha marcada la "
                     "opción Quitar Características y marca ésta opción se eliminarán solo las características "
                     "marcadas en el filtro."));
  lblSustituir->setWordWrap(true);
  new RotuloDeCasilla(chkSustituir_, lblSustituir);
  auto* sustituir = new QHBoxLayout;
  sustituir->addWidget(chkSustituir_, 0, Qt::AlignTop);
  sustituir->addWidget(lblSustituir, 1);
  derecha->addLayout(sustituir);
  derecha->addStretch();
  auto* columna = new QWidget;
  columna->setLayout(derecha);
  // The fixed width makes the long label wrap, and leaves the remaining space to the grids, which
  // have the stretch.
  columna->setFixedWidth(380);
  l->addWidget(columna);
  ponPropios(propios, true);
  connect(cmdSeleccionarEjemplares, &QPushButton::clicked, this, &frmAsignarCaractGrupo::cmdSeleccionarEjemplares_Click);

  // Picks left by other windows (of any herd) are not this window's.
  OlvidaElegidos();
  panel_->carga();
  cambio_->Inicia();
}

void frmAsignarCaractGrupo::cmdSeleccionarEjemplares_Click() {
  try {
    // The candidates are set to an empty list before the checks, so a refused range does not leave
    // those of an earlier search behind.
    asignacion::MarcaCandidatos({});
    if (!panel_->compruebaRangos()) return;
    const asignacion::Filtro f = panel_->filtro();
    // A refused range ends the method above, but when one of these conditions fails only the
    // marking is skipped and the picker still opens.
    if (panel_->compruebaGuarismoTexto(true, false) && (f.criterio != Criterio::Destino || panel_->hayDestinos()))
      asignacion::MarcaCandidatos(asignacion::Selecciona(f, g::idGanaderia).fichas, false);
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  auto* picker = new frmEjemplaresFiltros(this);
  // The mode is set before the picker is shown, since muestraModal comes last.
  picker->modo = QStringLiteral("Caracteristicas");
  forms::muestraModal(picker);
}

void frmAsignarCaractGrupo::cmdAceptar_Click() {
  using Accion = asignacion::CambioGrupo::Accion;
  asignacion::CambioGrupo c;
  QVector<qint64> elegidos;
  try {
    c.nueva = RejillasCaracteristicas::Eleccion(Juego::Cambio);
    // The animals come from the stored picks, not from the panel, so changing the filter after
    // picking does not change who is affected.
    elegidos = asignacion::Elegidos(g::idGanaderia);
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  if (elegidos.isEmpty()) return core::MuestraInformacion(QStringLiteral("No ha seleccionado ningún ejemplar"));
  const bool quitar = chkQuitarCaracteristicas_->isChecked();
  const bool sustituir = chkSustituir_->isChecked();
  // Giving nothing would write blank characteristic and history rows.
  if (!quitar && c.nueva.vacia()) return core::MuestraInformacion(asignacion::kSinCaracteristica);
  // Without Quitar the action is Dar, whatever the other box says. Quitar alone gives QuitarTodas,
  // and both boxes together give QuitarUna.
  c.accion = !quitar ? Accion::Dar : sustituir ? Accion::QuitarUna : Accion::QuitarTodas;
  // Substitution needs a characteristic to replace, so the tick counts only while the panel
  // filters by one; with the name criterion it stays false and the new one is simply given.
  c.sustituye = sustituir && panel_->criterio() == Criterio::Caracteristica;
  c.filtro = panel_->filaCaracteristica();
  c.fecha = txtFecha_->date();
  c.ganaderia = g::idGanaderia;
  if (!EnSegundoPlano([&](ui::Avance& a) { asignacion::CambiaCaracteristicasGrupo(elegidos, c, &a); })) return;
  core::MuestraInformacion(
      quitar ? QStringLiteral("Se ha eliminado correctamente las características a los ejemplares con los filtros "
                              "establecidos")
             : QStringLiteral("Se ha asignado correctamente las características seleccionadas a los ejemplares con "
                              "los filtros establecidos"));
  // Unlike the first window, this one closes after success instead of resetting, and the next one
  // opened starts with no picks.
  close();
}

}  // namespace tools
