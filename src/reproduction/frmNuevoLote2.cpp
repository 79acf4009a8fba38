/*
 * Builds the dialog that creates a breeding lot and keeps its chosen cows staged in the database
 * while the user works. The first show drops staged cows and sets the default dates; after that
 * each picker opens modally and the cow grid is reloaded from the database when it returns. The
 * sire lives in A_fichas_Semental, where 0 means none, and changing a date can clear both sire and
 * cows. Accepting validates, confirms, writes the lot and passes its id to frmLotes, while
 * cancelling discards the staged cows. Any other way of closing is refused as long as staged cows
 * remain.
 */
#include "reproduction/frmNuevoLote2.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FechaOpcional.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reproduction/ControlesLote.h"
#include "reproduction/EdicionLote.h"
#include "reproduction/Lotes.h"
#include "reproduction/NuevoLote.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

namespace {
void informa(const QString& texto) {
  dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}
// True only for an explicit Yes; closing the box or any other answer counts as No.
bool pregunta(const QString& texto, dlg::Icono icono) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, icono}) == dlg::Respuesta::Si;
}
}  // namespace

// Only builds and connects widgets; loading data and connecting the date signals wait for the
// first showEvent.
frmNuevoLote2::frmNuevoLote2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmNuevoLote2"));
  auto* raiz = new QVBoxLayout(this);

  auto* datos = new QGroupBox(QStringLiteral("Datos del lote"), this);
  auto* dl = new QGridLayout(datos);
  // The start is a plain QDateEdit and so holds a date at all times, while the two end dates are
  // optional and can be blank, which reads back as an invalid QDate.
  dtFechaInicio = FechaLote("dtFechaInicio", datos);
  dtFechaFin = new animals::FechaOpcional("dtFechaFin", datos);
  dtFechaFinGL1 = new animals::FechaOpcional("dtFechaFinGL1", datos);
  txtUbicacion = ui::Caja("txtUbicacion", 50, datos);
  txtSemental = ui::Caja("txtSemental", 0, datos);
  // The name only mirrors the sire whose id is in A_fichas_Semental; typing here would let the two
  // drift apart.
  txtSemental->setReadOnly(true);
  auto* puntos = ui::Boton("cmdSelecExplotacion", QStringLiteral("..."), datos);
  puntos->setToolTip(QStringLiteral("Elegir el semental"));
  puntos->setFixedWidth(36);
  auto* caracteristicas =
      ui::Boton("cmdCaracteristicasSemental", QStringLiteral("Caracteristicas Semental"), datos);
  dl->addWidget(new QLabel(QStringLiteral("F. Inicio"), datos), 0, 0);
  dl->addWidget(dtFechaInicio, 0, 1);
  dl->addWidget(new QLabel(QStringLiteral("Fecha Final"), datos), 0, 2, Qt::AlignRight);
  dl->addWidget(dtFechaFin, 0, 3);
  dl->addWidget(new QLabel(QStringLiteral("Fecha Final (GL1):"), datos), 1, 0);
  dl->addWidget(dtFechaFinGL1, 1, 1);
  dl->addWidget(NotaLote(QStringLiteral("NOTA: Esta fecha sólo aparece al imprimir el GL1, y puede modificarse"), datos), 1,
                2, 1, 3);
  dl->addWidget(new QLabel(QStringLiteral("Lugar del Lote"), datos), 2, 0);
  dl->addWidget(txtUbicacion, 2, 1, 1, 4);
  dl->addWidget(new QLabel(QStringLiteral("Semental"), datos), 3, 0);
  auto* sem = new QHBoxLayout;
  sem->addWidget(txtSemental, 1);
  sem->addWidget(puntos);
  dl->addLayout(sem, 3, 1, 1, 3);
  dl->addWidget(caracteristicas, 3, 4);
  dl->setColumnStretch(1, 1);
  dl->setColumnStretch(3, 1);
  raiz->addWidget(datos);

  // Each pair is a heading and the field it shows. The rows must also carry A_Hembras_Lote, which
  // has no column but is the key cmdEliminar_Click deletes by.
  DC_Hembras = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("cg")},
                                    {QStringLiteral("Nº Identificación"), QStringLiteral("numeroidentificacion")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                    {QStringLiteral("Último Parto"), QStringLiteral("FechaUltimoParto")},
                                    {QStringLiteral("Tipo"), QStringLiteral("edad")}},
                                   this);
  gridHembras = movements::Rejilla("gridHembras", DC_Hembras);
  auto* vacas = new QGroupBox(QStringLiteral("Vacas del lote"), this);
  auto* vl = new QGridLayout(vacas);
  vl->addWidget(gridHembras, 0, 0, 4, 1);
  auto* alta = ui::Boton("cmdAlta", QStringLiteral("Alta"), vacas);
  auto* eliminar = ui::Boton("cmdEliminar", QStringLiteral("Eliminar"), vacas);
  auto* lotes = ui::Boton("cmdLotes", QStringLiteral("Lotes"), vacas);
  alta->setToolTip(QStringLiteral("Elegir vacas disponibles para el lote"));
  lotes->setToolTip(QStringLiteral("Copiar las vacas vivas de un lote cerrado"));
  vl->addWidget(alta, 0, 1);
  vl->addWidget(eliminar, 1, 1);
  vl->addWidget(lotes, 2, 1);
  vl->setRowStretch(3, 1);
  vl->setColumnStretch(0, 1);
  lblNumVacas = new QLabel(vacas);
  lblNumVacas->setObjectName(QStringLiteral("lblNumVacas"));
  vl->addWidget(lblNumVacas, 4, 0, 1, 2);
  raiz->addWidget(vacas, 1);

  const BotonesCierre pie = PieAceptarCancelarSalir(raiz, this);

  connect(puntos, &QPushButton::clicked, this, &frmNuevoLote2::cmdSelecExplotacion_Click);
  connect(caracteristicas, &QPushButton::clicked, this, &frmNuevoLote2::cmdCaracteristicasSemental_Click);
  connect(alta, &QPushButton::clicked, this, &frmNuevoLote2::cmdAlta_Click);
  connect(eliminar, &QPushButton::clicked, this, &frmNuevoLote2::cmdEliminar_Click);
  connect(lotes, &QPushButton::clicked, this, &frmNuevoLote2::cmdLotes_Click);
  connect(pie.aceptar, &QPushButton::clicked, this, &frmNuevoLote2::cmdAceptar_Click);
  connect(pie.cancelar, &QPushButton::clicked, this, &frmNuevoLote2::cmdCancelar_Click);
  // Goes through closeEvent, so it is refused while cows are staged, unlike "Cancelar", which
  // discards them first.
  connect(pie.salir, &QPushButton::clicked, this, &QDialog::close);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
}

void frmNuevoLote2::showEvent(QShowEvent* e) {
  // A dialog can be shown more than once; without this guard a later show would wipe the user's
  // entries and connect the date handlers twice.
  if (!cargado_) {
    cargado_ = true;
    try {
      // Staged cows already in the database would otherwise be listed as part of this new lot. A
      // failure is reported and the window still opens.
      DescartaVacasProvisionales(core::bd());
    } catch (const db::Error& err) {
      core::MuestraAviso(err.mensaje());
    }
    A_fichas_Semental = 0;
    CargaVacasNuevoLote();
    const QDate hoy = QDate::currentDate();
    {
      const QSignalBlocker b(dtFechaInicio);
      dtFechaInicio->setDate(hoy);
    }
    // These are the values cambiaFecha compares against and restores when the user declines a
    // change.
    fechaInicioAnterior = hoy;
    fechaFinAnterior = {};
    dtFechaFinGL1->ponFecha(hoy);
    dtFechaFin->ponFecha({});
    txtSemental->clear();
    txtUbicacion->clear();
    dtFechaInicio->setKeyboardTracking(false);  // ask once the typed date is complete
    // Connected last, so that setting the initial dates above cannot trigger the question in
    // cambiaFecha.
    connect(dtFechaInicio, &QDateEdit::dateChanged, this, [this] { cambiaFecha(true); });
    connect(dtFechaFin, &animals::FechaOpcional::cambiada, this, [this] { cambiaFecha(false); });
  }
  QDialog::showEvent(e);
}

// The database is the source of the list, so this has to run after anything that may have staged
// or removed cows. With rows, the first becomes current; with none, the label shows 0.
void frmNuevoLote2::CargaVacasNuevoLote() {
  DC_Hembras->carga(VacasNuevoLote(core::bd()));
  if (DC_Hembras->rowCount() > 0) gridHembras->setCurrentIndex(DC_Hembras->index(0, 0));
  lblNumVacas->setText(QStringLiteral("Nº de vacas en el Lote: ") + QString::number(DC_Hembras->rowCount()));
}

// Clears the sire and the staged cows but keeps the dates and the place. If the discard fails, the
// reload shows the cows that are still staged.
void frmNuevoLote2::BorraDatosLote() {
  A_fichas_Semental = 0;
  txtSemental->clear();
  try {
    DescartaVacasProvisionales(core::bd());
  } catch (const db::Error& e) {
    core::MuestraAviso(e.mensaje());
  }
  CargaVacasNuevoLote();
}

// A date changed after a sire or cows were chosen: they were chosen for the
// old dates, so they go, or the date goes back.
void frmNuevoLote2::cambiaFecha(bool inicio) {
  const QDate nueva = inicio ? dtFechaInicio->date() : dtFechaFin->fecha();
  // A start date counts when it differs from the last one; an end date also counts whenever it is
  // blank, even if it was blank before. Example: start 1 March with one cow staged, changed to 5
  // March, asks. "No" puts 1 March back; "Yes" stores 5 March and clears sire and cows. With
  // nothing chosen, 5 March is simply stored.
  const bool cuenta = inicio ? nueva != fechaInicioAnterior : (!nueva.isValid() || nueva != fechaFinAnterior);
  if (cuenta && (A_fichas_Semental != 0 || DC_Hembras->rowCount() > 0)) {
    const QString texto = inicio ? QStringLiteral("Si modifica la fecha de inicio se borrarán los datos introducidos en "
                                                  "el lote hasta ahora.")
                                 : QStringLiteral("Si modifica la fecha de fin se borrarán los datos introducidos en el "
                                                  "lote hasta ahora.");
    if (!pregunta(texto + QStringLiteral("\n¿Está seguro?"), dlg::Icono::Pregunta)) {
      if (inicio) {
        // Without the blocker, putting the old date back would emit dateChanged and re-enter this
        // method.
        const QSignalBlocker b(dtFechaInicio);
        dtFechaInicio->setDate(fechaInicioAnterior);
      } else {
        dtFechaFin->ponFecha(fechaFinAnterior);
      }
      return;
    }
    (inicio ? fechaInicioAnterior : fechaFinAnterior) = nueva;
    // The new date is already stored as the reference, so the next change is compared with it and
    // not with the replaced one.
    return BorraDatosLote();
  }
  (inicio ? fechaInicioAnterior : fechaFinAnterior) = nueva;
}

// No result is read from the picker here: the sire's id is a writable property and its name box a
// public member, and this method only refreshes the cows.
void frmNuevoLote2::cmdSelecExplotacion_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmSelecSementales"));
  if (!w) return forms::noDisponible(QStringLiteral("Semental"));
  w->setProperty("modo", QStringLiteral("Nuevo"));
  forms::muestraModal(w);
  CargaVacasNuevoLote();
}

void frmNuevoLote2::cmdCaracteristicasSemental_Click() {
  // Both checks come before the window is created: it is given the sire's id, and it needs
  // characteristics to be defined.
  if (A_fichas_Semental == 0) return informa(QStringLiteral("Debe indicar primero un semental"));
  if (!HayCaracteristicasDefinidas(core::bd()))
    return informa(QStringLiteral("Debe definir caracteristicas en ficheros auxiliares"));
  QWidget* w = forms::crea(QStringLiteral("frmCaracteristicasTientaAnimal"));
  if (!w) return forms::noDisponible(QStringLiteral("Caracteristicas Semental"));
  w->setProperty("ficha", A_fichas_Semental);
  w->setProperty("Nombre", txtSemental->text());
  w->setProperty("CodGenealogico", core::SacaCodigoGenealogico(A_fichas_Semental));
  forms::muestraModal(w);
  CargaVacasNuevoLote();
}

// The cows are chosen for this lot's dates.
void frmNuevoLote2::cmdAlta_Click() {
  // The picker gets the lot's dates before it is shown; finLote is an invalid date when the end is
  // blank.
  QWidget* w = forms::crea(QStringLiteral("frmSelecVacaLote"));
  if (!w) return forms::noDisponible(QStringLiteral("Alta"));
  w->setProperty("FechaInicio", dtFechaInicio->date());
  w->setProperty("inicioLote", dtFechaInicio->date());
  w->setProperty("finLote", dtFechaFin->fecha());
  // The date box is looked up by object name and skipped if absent. Blocking its signals presets
  // the date without setting off handlers connected to it.
  if (auto* d = w->findChild<QDateEdit*>(QStringLiteral("dtFechaCambio"))) {
    const QSignalBlocker b(d);
    d->setDate(dtFechaInicio->date());
  }
  forms::muestraModal(w);
  CargaVacasNuevoLote();
}

void frmNuevoLote2::cmdLotes_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmCopiarLote"));
  if (!w) return forms::noDisponible(QStringLiteral("Lotes"));
  w->setProperty("modo", QStringLiteral("Nuevo"));
  forms::muestraModal(w);
  CargaVacasNuevoLote();
}

void frmNuevoLote2::cmdEliminar_Click() {
  if (DC_Hembras->rowCount() == 0) return;
  // With no current row the index would be negative, so the first row is taken; the empty check
  // above guarantees that row exists. The question names the cow, so the user sees which one is
  // meant.
  const int fila = qMax(0, movements::FilaActual(gridHembras));
  const QString nombre = DC_Hembras->valor(fila, QStringLiteral("Nombre")).toString();
  if (!pregunta(QStringLiteral("¿Desea eliminar a ") + nombre + QStringLiteral(" de este lote?"), dlg::Icono::Pregunta))
    return;
  try {
    EliminaVacaLote(core::bd(), DC_Hembras->valor(fila, QStringLiteral("A_Hembras_Lote")).toInt());
  } catch (const db::Error& e) {
    core::MuestraAviso(e.mensaje());
  }
  CargaVacasNuevoLote();
}

// Nothing is written until every check and question has passed, and each early return leaves the
// dialog open with its entries intact.
void frmNuevoLote2::cmdAceptar_Click() {
  const DatosNuevoLote d{A_fichas_Semental, dtFechaInicio->date(), dtFechaFin->fecha(), dtFechaFinGL1->fecha(),
                         txtUbicacion->text()};
  // An empty text means the data passed; otherwise it is the message to show.
  const QString error = CompruebaLote(A_fichas_Semental, {d.inicio, d.fin, {}, d.finGL1, d.ubicacion});
  if (!error.isEmpty()) return informa(error);
  const QString confirma =
      d.fin.isValid()
          ? QStringLiteral("Debe asegurarse que la fecha de inicio y fecha de fin son correctas, ya que posteriormeente "
                           "no se podrán editar, salvo que elimine el lote y lo vuelva a crear.\n\n¿Está seguro de "
                           "confirmar la creación del lote con estos datos?")
          : QStringLiteral("Debe asegurarse que la fecha de inicio es correcta, ya que posteriormeente no se podrá "
                           "editar, salvo que elimine el lote y lo vuelva a crear.\n\nSin embargo, la al dejar la fecha "
                           "de fin en blanco es posible posteriormente fijarla.\n¿Está seguro de confirmar la creación "
                           "del lote con estos datos?");
  if (!pregunta(confirma, dlg::Icono::Informacion)) return;
  // This only warns, and equal dates count too: start and GL1 end both default to today, so
  // leaving them untouched asks the question. A blank GL1 date skips it.
  if (d.finGL1.isValid() && d.inicio >= d.finGL1 &&
      !pregunta(QStringLiteral("La fecha fin del lote que aparecerá en el GL1 debería ser mayor que la fecha de inicio "
                               "del mismo. ¿Está seguro de continuar?\n(Tenga que en cuenta que esta fecha se podrá "
                               "modificar posteriormente en cualquier momento)"),
                dlg::Icono::Informacion))
    return;
  qint32 nuevo = 0;
  try {
    nuevo = GrabaNuevoLote(core::bd(), g::idGanaderia, d);
  } catch (const db::Error& e) {
    // On failure the dialog stays open, so the user can try again or cancel.
    return core::MuestraAviso(e.mensaje());
  }
  // Done only if the lots window exists; it then holds the new lot's id.
  if (QWidget* lotes = forms::busca(QStringLiteral("frmLotes"))) lotes->setProperty("idLote", nuevo);
  QDialog::accept();
}

// The cows must be discarded before closing; if that fails, the dialog stays open. The qualified
// QDialog::reject skips this class's override and its check for staged cows.
void frmNuevoLote2::cmdCancelar_Click() {
  try {
    DescartaVacasProvisionales(core::bd());
  } catch (const db::Error& e) {
    return core::MuestraAviso(e.mensaje());
  }
  QDialog::reject();
}

// Asks the database, not the grid. Only staged cows block closing: a sire, dates or place entered
// without cows are dropped with no question.
bool frmNuevoLote2::puedeCerrar() {
  if (!HayVacasProvisionales(core::bd())) return true;
  informa(QStringLiteral("No puede salir de esta pantalla hasta que decida que hacer con las vacas del lote. Pulse en "
                         "aceptar si esta  de acuerdo con el lote o en cancelar si desea anularlo."));
  return false;
}

// Escape arrives here, so it obeys the same rule as the window's close button.
void frmNuevoLote2::reject() {
  if (puedeCerrar()) QDialog::reject();
}

// For a visible dialog QDialog::closeEvent calls reject(), so the check runs a second time and
// gives the same answer. Ignoring the event keeps the window open.
void frmNuevoLote2::closeEvent(QCloseEvent* e) {
  if (puedeCerrar())
    QDialog::closeEvent(e);
  else
    e->ignore();
}

}  // namespace reproduction
