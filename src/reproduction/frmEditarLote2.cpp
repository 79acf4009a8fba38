/*
 * Edits an existing lot: its dates, its place and its cows. The opener sets the properties, the
 * first show copies them to the controls, and cmdAceptar_Click gathers the controls into a
 * DatosLote, checks it and saves it. Cows are added through other windows opened by abre and
 * removed here directly, and the list is read again after each. Every way out goes through
 * puedeCerrar, which keeps the window open while the database still holds provisional cows, so
 * these have to be settled by accepting or cancelling.
 */
#include "reproduction/frmEditarLote2.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/FechaOpcional.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "movements/VentanaMovimiento.h"
#include "platform/ModeloTabla.h"
#include "reproduction/ControlesLote.h"
#include "reproduction/EdicionLote.h"
#include "reproduction/Lotes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TextoEntero.h"

namespace reproduction {

namespace {
void informa(const QString& texto) {
  dlg::dialogos().mensaje({QString(), texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}
}  // namespace

frmEditarLote2::frmEditarLote2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarLote2"));
  auto* raiz = new QVBoxLayout(this);
  auto* datos = new QGridLayout;
  dtFechaInicio = FechaLote("dtFechaInicio", this);
  txtSemental = new QLineEdit(this);
  txtSemental->setObjectName(QStringLiteral("txtSemental"));
  ui::LimitaTexto(txtSemental, 30);
  // The sire is shown but not editable, so both the box and its button are disabled.
  // cmdAceptar_Click takes idFichaSemental, not this text.
  txtSemental->setEnabled(false);
  auto* puntos = ui::Boton("cmdSemental", QStringLiteral("..."), this);
  puntos->setEnabled(false);
  txtUbicacion = new QLineEdit(this);
  txtUbicacion->setObjectName(QStringLiteral("txtUbicacion"));
  ui::LimitaTexto(txtUbicacion, 30);
  dtFechaFin = new animals::FechaOpcional("dtFechaFin", this);
  dtFechaFinGL1 = FechaLote("dtFechaFinGL1", this);
  DTFechaGL1 = new animals::FechaOpcional("DTFechaGL1", this);

  datos->addWidget(new QLabel(QStringLiteral("F. Inicio"), this), 0, 0);
  datos->addWidget(dtFechaInicio, 0, 1);
  datos->addWidget(new QLabel(QStringLiteral("Semental"), this), 0, 2);
  auto* sem = new QHBoxLayout;
  sem->addWidget(txtSemental, 1);
  sem->addWidget(puntos);
  datos->addLayout(sem, 0, 3);
  datos->addWidget(NotaLote(QStringLiteral("* La fecha de inicio y el semental no son modificables."), this), 1, 0, 1, 4);
  datos->addWidget(new QLabel(QStringLiteral("Ubicación del Lote"), this), 2, 0);
  datos->addWidget(txtUbicacion, 2, 1, 1, 3);
  datos->addWidget(new QLabel(QStringLiteral("Fecha Final"), this), 3, 0);
  datos->addWidget(dtFechaFin, 3, 1);
  datos->addWidget(NotaLote(QStringLiteral("* Sólo se puede modificar la fecha fin si se creó vacía a fin de control"), this),
                   3, 2, 1, 2);
  datos->addWidget(new QLabel(QStringLiteral("F. Fin GL-1"), this), 4, 0);
  datos->addWidget(dtFechaFinGL1, 4, 1);
  datos->addWidget(NotaLote(QStringLiteral("* Esta fecha de fin del será la que APAREZCA EN EL GL1, y siempre será "
                                       "MODIFICABLE "),
                        this),
                   4, 2, 1, 2);
  datos->addWidget(new QLabel(QStringLiteral("Impresión GL-1"), this), 5, 0);
  datos->addWidget(DTFechaGL1, 5, 1);
  datos->addWidget(NotaLote(QStringLiteral("* Esta fecha aparecerá con la fecha de impresión del GL1 si se marcó como "
                                       "CORRECTA"),
                        this),
                   5, 2, 1, 2);
  datos->setColumnStretch(3, 1);
  raiz->addLayout(datos);

  DC_Hembras = new db::ModeloTabla({{QStringLiteral("Cod. Genealógico"), QStringLiteral("cg")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                    {QStringLiteral("Último Parto"), QStringLiteral("FechaUltimoParto")},
                                    {QStringLiteral("Tipo"), QStringLiteral("edad")}},
                                   this);
  gridHembras = movements::Rejilla("gridHembras", DC_Hembras);
  auto* lista = new QHBoxLayout;
  lista->addWidget(gridHembras, 1);
  auto* acciones = new QVBoxLayout;
  auto* alta = ui::Boton("cmdAlta", QStringLiteral("Alta"), this);
  auto* eliminar = ui::Boton("cmdEliminar", QStringLiteral("Eliminar"), this);
  auto* lotes = ui::Boton("cmdLotes", QStringLiteral("Lotes"), this);
  acciones->addWidget(alta);
  acciones->addWidget(eliminar);
  acciones->addWidget(lotes);
  acciones->addStretch(1);
  lista->addLayout(acciones);
  raiz->addLayout(lista, 1);
  lblNumVacas = new QLabel(this);
  lblNumVacas->setObjectName(QStringLiteral("lblNumVacas"));
  raiz->addWidget(lblNumVacas);

  const BotonesCierre pie = PieAceptarCancelarSalir(raiz, this);
  connect(alta, &QPushButton::clicked, this, &frmEditarLote2::cmdAlta_Click);
  connect(eliminar, &QPushButton::clicked, this, &frmEditarLote2::cmdEliminar_Click);
  connect(lotes, &QPushButton::clicked, this, &frmEditarLote2::cmdLotes_Click);
  connect(pie.aceptar, &QPushButton::clicked, this, &frmEditarLote2::cmdAceptar_Click);
  connect(pie.cancelar, &QPushButton::clicked, this, &frmEditarLote2::cmdCancelar_Click);
  connect(pie.salir, &QPushButton::clicked, this, &frmEditarLote2::btnSalir_Click);
  ui::SecuenciaCarga(this, ui::Divisores{2.5, 1.4});
  // rows as tall as their text, and room for fifteen cows
  gridHembras->verticalHeader()->setMinimumSectionSize(1);
  gridHembras->verticalHeader()->setDefaultSectionSize(gridHembras->fontMetrics().height() + 6);
  // With a text height of 14 a row takes 20 pixels and fifteen rows 300. The header, both frame
  // edges and the horizontal scroll bar are added below so that they do not eat into those rows.
  const int filas = 15 * gridHembras->verticalHeader()->defaultSectionSize();
  gridHembras->setMinimumHeight(gridHembras->horizontalHeader()->sizeHint().height() + filas +
                                2 * gridHembras->frameWidth() + gridHembras->horizontalScrollBar()->sizeHint().height());
  setWindowTitle(g::tituloAplicacion);
}

void frmEditarLote2::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    // The properties are only known after construction, so the controls are filled here, and once,
    // to keep a later show from overwriting what was typed. Without a valid start date, today is
    // shown.
    dtFechaInicio->setDate(fechaInicio.isValid() ? fechaInicio : QDate::currentDate());
    dtFechaFin->ponFecha(fechaFin);
    // The end date can be edited only if the lot came without one. The property fechaFin keeps
    // that original value and cmdAceptar_Click compares against it.
    dtFechaFin->setEnabled(!fechaFin.isValid());
    DTFechaGL1->ponFecha(fechaGL1);
    txtSemental->setText(semental);
    txtUbicacion->setText(ubicacion);
    CargaVacasLote();
  }
  QDialog::showEvent(e);
}

void frmEditarLote2::CargaVacasLote() {
  // The qualified name is needed: inside the class the plain one finds this method, which takes no
  // arguments, and hides the function of the namespace.
  DC_Hembras->carga(reproduction::CargaVacasLote(core::bd(), idLote, idFichaSemental, g::idGanaderia));
  if (DC_Hembras->rowCount() > 0) gridHembras->setCurrentIndex(DC_Hembras->index(0, 0));
  lblNumVacas->setText(QStringLiteral("Nº de vacas en el Lote: ") + QString::number(DC_Hembras->rowCount()));
  // Each reload puts the proposed date in dtFechaFinGL1 in place of what it held, since the
  // proposal is asked for again whenever the cows may have changed.
  dtFechaFinGL1->setDate(FechaFinGL1Propuesta(core::bd(), idLote));
}

// Opens a window by its name with the given properties and then reads the cows again. The result
// of the window is not looked at, so the list is reloaded after a cancel too. The property names
// must match those the window declares; setProperty does not stop on an unknown one.
void frmEditarLote2::abre(const QString& nombre, const QString& opcion,
                          const QList<QPair<const char*, QVariant>>& propiedades) {
  QWidget* w = forms::crea(nombre);
  if (!w) return forms::noDisponible(opcion);
  for (const auto& p : propiedades) w->setProperty(p.first, p.second);
  forms::muestraModal(w);
  CargaVacasLote();
}

// The cows are chosen for the lot's dates as they stand here.
void frmEditarLote2::cmdAlta_Click() {
  // An empty end date travels as an invalid QDate, and the start date goes under two property
  // names.
  abre(QStringLiteral("frmSelecVacaLote"), QStringLiteral("Alta"),
       {{"FechaInicio", dtFechaInicio->date()},
        {"inicioLote", dtFechaInicio->date()},
        {"finLote", dtFechaFin->fecha()},
        {"idLote", idLote}});
}

void frmEditarLote2::cmdLotes_Click() {
  // With devolverVacas left at false, "Nuevo" makes frmCopiarLote stage the living cows of the
  // chosen lot for idLote.
  abre(QStringLiteral("frmCopiarLote"), QStringLiteral("Lotes"), {{"modo", QStringLiteral("Nuevo")}, {"idLote", idLote}});
}

void frmEditarLote2::cmdEliminar_Click() {
  if (DC_Hembras->rowCount() == 0) return;
  const int fila = movements::FilaActual(gridHembras);
  const QString nombre = DC_Hembras->valor(fila, QStringLiteral("Nombre")).toString();
  if (dlg::dialogos().mensaje({QString(), QStringLiteral("¿Desea eliminar a ") + nombre + QStringLiteral(" de este lote?"),
                               dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  // The removal is sent to the database as soon as the user says yes, without waiting for
  // cmdAceptar_Click. A_Hembras_Lote identifies the cow's entry in the lot and is not one of the
  // columns shown.
  EliminaVacaLote(core::bd(), DC_Hembras->valor(fila, QStringLiteral("A_Hembras_Lote")).toInt());
  CargaVacasLote();
}

void frmEditarLote2::cmdAceptar_Click() {
  const DatosLote d{dtFechaInicio->date(), dtFechaFin->fecha(), DTFechaGL1->fecha(), dtFechaFinGL1->date(),
                    txtUbicacion->text()};
  // Asks only when an end date is being set for the first time. A lot that already had one, or
  // still has none, goes straight to the checks. Any answer but yes returns before anything is
  // saved.
  if (d.fin.isValid() && !fechaFin.isValid() &&
      dlg::dialogos().mensaje({g::tituloAplicacion,
                               QStringLiteral("Ha establecido una fecha fin del lote, y no podrá ser modificada "
                                              "posteriormente salvo borrando y volviendo a crearlo.\n\n¿Está seguro?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
    return;
  // CompruebaLote gives the text of the problem, and an empty text lets the saving go on.
  const QString error = CompruebaLote(idFichaSemental, d);
  if (!error.isEmpty()) return informa(error);
  try {
    GuardaLote(core::bd(), idLote, idFichaSemental, g::idGanaderia, d);
  } catch (const db::Error& e) {
    // After a database error the window stays open with the data as typed, so the user can try
    // again.
    return core::MuestraAviso(e.mensaje());
  }
  // The provisional cows are asked about again after saving, and the window closes only if none
  // are left.
  if (puedeCerrar()) QDialog::accept();
}

void frmEditarLote2::cmdCancelar_Click() {
  // The provisional cows must be discarded before puedeCerrar, which would otherwise refuse to
  // close because of them.
  DescartaVacasProvisionales(core::bd());
  if (puedeCerrar()) QDialog::reject();
}

void frmEditarLote2::btnSalir_Click() {
  // The base class is named on purpose: a plain reject() would come back to this method through
  // the override and never end.
  if (puedeCerrar()) QDialog::reject();
}

// Has a side effect: when it answers false it has already told the user why, so callers add no
// message of their own.
bool frmEditarLote2::puedeCerrar() {
  if (!HayVacasProvisionales(core::bd())) return true;
  informa(QStringLiteral("No puede salir de esta pantalla hasta que decida que hacer con las vacas del lote. Pulse en "
                         "aceptar si esta  deacuerdo con el lote o en cancelar si desea anularlo."));
  return false;
}

// QDialog calls this for the Escape key, which therefore gets the same check as the exit button.
void frmEditarLote2::reject() { btnSalir_Click(); }

// Covers the window's own close button. The base closeEvent calls reject() while the dialog is
// visible, so puedeCerrar is asked a second time there; ignoring the event leaves the window open.
void frmEditarLote2::closeEvent(QCloseEvent* e) {
  if (puedeCerrar())
    QDialog::closeEvent(e);
  else
    e->ignore();
}

}  // namespace reproduction
