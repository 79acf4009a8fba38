/*
 * Lists the cows that can join a lot, lets the user mark them, and renews the lot with the marked
 * ones. The candidates and their marks are kept through the database: construye() recomputes the
 * set for the farm, FechaInicio and the check box, while muestra() only reads it back in a given
 * order. Marking by mouse, key, typed code or copied lot therefore writes first and calls
 * muestra() afterwards. orden_ remembers the last order, so a redraw after marking keeps it.
 * Nothing is loaded until the first show, which gives the opener time to set idLotes, idSemental
 * and FechaInicio.
 */
#include "reproduction/frmIncluirVaca.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "reproduction/EdicionLote.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/ModeloMarcas.h"

namespace reproduction {

namespace {
const QString kNoLocalizado = QStringLiteral("Ejemplar no localizado");
}  // namespace

frmIncluirVaca::frmIncluirVaca(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmIncluirVaca"));
  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(new QLabel(QStringLiteral("Fecha en la que se produce el cambio"), this));
  dtFechaCambio = new ui::CajaFecha(this);
  dtFechaCambio->setObjectName(QStringLiteral("dtFechaCambio"));
  dtFechaCambio->setCalendarPopup(true);
  dtFechaCambio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  cabecera->addWidget(dtFechaCambio);
  cabecera->addStretch(1);
  auto* label1 = new QLabel(QStringLiteral("Vacas disponibles para el lote"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  lblDisponible = new QLabel(QStringLiteral("0"), this);
  lblDisponible->setObjectName(QStringLiteral("lblDisponible"));
  cabecera->addWidget(label1);
  cabecera->addWidget(lblDisponible);
  raiz->addLayout(cabecera);

  // Each pair is a heading and the field it shows. vacaActual() also reads a_fichas, which has no
  // column here, so the rows loaded must still carry it.
  dynSementales = new ModeloMarcas({{QStringLiteral("Cod.Genealógico"), QStringLiteral("Guarismo")},
                                    {QStringLiteral("Numero"), QStringLiteral("Numero")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                    {QStringLiteral("Fin Último Lote"), QStringLiteral("maxFechaFin")},
                                    {QStringLiteral("Último Parto"), QStringLiteral("FechaUltimoParto")},
                                    {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                    {QStringLiteral("Sel"), QStringLiteral("sel")}},
                                   this);
  tdbSementales = movements::Rejilla("tdbSementales", dynSementales);
  // The table would otherwise handle its own key presses; the filter lets eventFilter() see Space
  // and Enter first.
  tdbSementales->installEventFilter(this);
  connect(tdbSementales, &QTableView::doubleClicked, this, &frmIncluirVaca::tdbSementales_DblClick);
  raiz->addWidget(tdbSementales, 1);

  auto* opciones = new QHBoxLayout;
  auto* frame1 = new QGroupBox(QStringLiteral("Ordenar Por: "), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QHBoxLayout(frame1);
  opOrdCrotal = ui::Opcion("opOrdCrotal", QStringLiteral("Crotal"), f1);
  opOrdGuarismo = ui::Opcion("opOrdGuarismo", QStringLiteral("Guarismo"), f1);
  opOrdNumero = ui::Opcion("opOrdNumero", QStringLiteral("Numero"), f1, true);
  // clicked answers to the user only, so checking a button from code does not reload the list.
  connect(opOrdCrotal, &QRadioButton::clicked, this, [this] { muestra(OrdenPosibles::Crotal); });
  connect(opOrdGuarismo, &QRadioButton::clicked, this, [this] { muestra(OrdenPosibles::Guarismo); });
  connect(opOrdNumero, &QRadioButton::clicked, this, [this] { muestra(OrdenPosibles::Numero); });
  opciones->addWidget(frame1);
  auto* frame2 = new QGroupBox(QStringLiteral("Buscar Por: "), this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QHBoxLayout(frame2);
  opNumero = ui::Opcion("opNumero", QStringLiteral("Número"), f2);
  opCrotal = ui::Opcion("opCrotal", QStringLiteral("Crotal"), f2, true);
  txtBuscar = ui::Caja("txtBuscar", 0, frame2);
  f2->addWidget(txtBuscar);
  auto* buscar = ui::Boton("cmdBuscar", QStringLiteral("Buscar"), frame2);
  f2->addWidget(buscar);
  connect(buscar, &QPushButton::clicked, this, &frmIncluirVaca::cmdBuscar_Click);
  connect(txtBuscar, &QLineEdit::returnPressed, this, &frmIncluirVaca::cmdBuscar_Click);
  opciones->addWidget(frame2, 1);
  raiz->addLayout(opciones);

  auto* porCodigo = new QHBoxLayout;
  txtVaca = ui::Caja("txtVaca", 10, this);
  auto* incluir = ui::Boton("cmdIncluirVaca", QStringLiteral("IncluirVaca"), this);
  connect(incluir, &QPushButton::clicked, this, &frmIncluirVaca::cmdIncluirVaca_Click);
  porCodigo->addWidget(new QLabel(QStringLiteral("Código de la vaca (sigla de 3 letras, 3 últimas cifras del "
                                                 "guarismo, sexo y número de 3 cifras: ABC015H007)"),
                                  this));
  porCodigo->addWidget(txtVaca);
  porCodigo->addWidget(incluir);
  porCodigo->addStretch(1);
  raiz->addLayout(porCodigo);
  chkMostrar = new QCheckBox(
      QStringLiteral("Marque esta casilla si quiere mostrar todas las vacas aunque no tengan destino ganadería."), this);
  chkMostrar->setObjectName(QStringLiteral("chkMostrar"));
  connect(chkMostrar, &QCheckBox::clicked, this, &frmIncluirVaca::chkMostrar_Click);
  raiz->addWidget(chkMostrar);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* sel = ui::Boton("cmdSeleccionar", QStringLiteral("Seleccionar"), this);
  auto* lotes = ui::Boton("cmdLotes", QStringLiteral("Lotes"), this);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(sel, &QPushButton::clicked, this, &frmIncluirVaca::cmdSeleccionar_Click);
  connect(lotes, &QPushButton::clicked, this, &frmIncluirVaca::cmdLotes_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  botones->addWidget(sel);
  botones->addWidget(lotes);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
}

// A window can receive several show events, for instance when it is restored, so cargado_ limits
// the set-up to the first. The order inside matters: old marks are cleared before the candidates
// are built, and the list is therefore drawn without them.
void frmIncluirVaca::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    dtFechaCambio->setDate(QDate::currentDate());
    // A start date given by the opener is kept; today is used only when none was set.
    if (!FechaInicio.isValid()) FechaInicio = QDate::currentDate();
    db::Database& bd = core::bd();
    DesmarcaFichas(bd);
    construye();
    dtFechaCambio->setKeyboardTracking(false);  // rebuild once the typed date is complete
    // Connected after setDate() above, because otherwise putting today in the box would run
    // dtFechaCambio_Change() and overwrite the FechaInicio received from the opener.
    connect(dtFechaCambio, &QDateEdit::dateChanged, this, &frmIncluirVaca::dtFechaCambio_Change);
  }
  QDialog::showEvent(e);
}

// Needed whenever the start date or the check box changes, since muestra() takes neither into
// account. The order goes back to Defecto.
void frmIncluirVaca::construye() {
  CargaVacasPosibles(core::bd(), g::idGanaderia, FechaInicio, chkMostrar->isChecked());
  muestra(OrdenPosibles::Defecto);
}

void frmIncluirVaca::muestra(OrdenPosibles orden) {
  orden_ = orden;
  // The current row is read before the reload so that it can be restored by position, not by cow:
  // after a change of order the same row may hold another animal.
  const int fila = movements::FilaActual(tdbSementales);
  dynSementales->carga(MuestraVacasPosibles(core::bd(), orden));
  lblDisponible->setText(QString::number(dynSementales->rowCount()));
  // qBound copes with a shorter list and with no previous row: row 7 with 5 rows left becomes 4,
  // and -1 becomes 0. The test for rows keeps the upper limit from falling to -1, below the lower
  // one.
  if (dynSementales->rowCount() > 0)
    tdbSementales->setCurrentIndex(dynSementales->index(qBound(0, fila, dynSementales->rowCount() - 1), 0));
}

void frmIncluirVaca::chkMostrar_Click() { construye(); }

void frmIncluirVaca::dtFechaCambio_Change() {
  // FechaInicio follows the box, so the later checks of the interval between lots use the new date
  // as well as the rebuilt list.
  FechaInicio = dtFechaCambio->date();
  construye();
}

// Gives 0 when no row is current, and callers take 0 as "no cow".
qint32 frmIncluirVaca::vacaActual() const {
  const int fila = movements::FilaActual(tdbSementales);
  return fila < 0 ? 0 : dynSementales->valor(fila, QStringLiteral("a_fichas")).toInt();
}

// Only informs. Both callers go on to change the mark after the user closes the message.
void frmIncluirVaca::avisoQuinceDias() {
  core::MuestraInformacion(QStringLiteral("Esta hembra ha estado en un lote en un intervalo de tiempo inferior a 15 dias"));
}

void frmIncluirVaca::tdbSementales_DblClick() {
  const qint32 v = vacaActual();
  if (!v) return;
  const int fila = movements::FilaActual(tdbSementales);
  // sel still holds the state before the click, so the interval is checked when the cow is about
  // to be marked and not when the mark is being removed.
  if (!dynSementales->valor(fila, QStringLiteral("sel")).toBool() && !CompruebaIntervaloLotes(core::bd(), v, FechaInicio))
    avisoQuinceDias();
  CambiaMarcaVaca(core::bd(), v);
  muestra(orden_);
}

// Space and Enter change the mark of the current cow and move down one row, so a run of cows can
// be marked from the keyboard.
bool frmIncluirVaca::eventFilter(QObject* o, QEvent* e) {
  if (o == tdbSementales && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      const qint32 v = vacaActual();
      if (v) {
        if (!CompruebaIntervaloLotes(core::bd(), v, FechaInicio)) avisoQuinceDias();
        CambiaMarcaVaca(core::bd(), v);
        const int fila = movements::FilaActual(tdbSementales);
        muestra(orden_);
        // muestra() has put the cursor back on the same row, and this moves it on. With 10 rows,
        // row 3 leads to 4, while row 9 stays at 9.
        tdbSementales->setCurrentIndex(dynSementales->index(qMin(fila + 1, dynSementales->rowCount() - 1), 0));
      }
      // The key is consumed even with no current cow; passed on, Enter could reach the dialog and
      // press its default button.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// Both searches reload the list first and then look in datos(), so the index found matches the row
// on screen. The order used for the search stays in orden_ and later redraws keep it.
void frmIncluirVaca::cmdBuscar_Click() {
  if (dynSementales->rowCount() == 0) return;
  const QString texto = txtBuscar->text();
  int fila = -1;
  if (opNumero->isChecked()) {
    muestra(OrdenPosibles::Defecto);
    bool exacto = false;
    fila = BuscaPosiblePorNumero(dynSementales->datos(), texto, exacto);
    if (fila >= 0) tdbSementales->setCurrentIndex(dynSementales->index(fila, 0));
    // The search by number can return a row without an exact match. That row is selected and the
    // message still appears, so fila and exacto must be tested separately.
    if (!exacto) core::MuestraInformacion(kNoLocalizado);
  } else {
    muestra(OrdenPosibles::BuscaCrotal);
    fila = BuscaPosiblePorCrotal(dynSementales->datos(), texto);
    if (fila >= 0)
      tdbSementales->setCurrentIndex(dynSementales->index(fila, 0));
    else
      core::MuestraInformacion(kNoLocalizado);
  }
}

// The two refusals return early and leave the code in the box, where it can be corrected. Success
// redraws the list in its present order and empties the box for the next code.
void frmIncluirVaca::cmdIncluirVaca_Click() {
  const QString codigo = txtVaca->text();
  switch (IncluyeVacaPorCodigo(core::bd(), g::idGanaderia, codigo)) {
    case InclusionCodigo::NoEncontrada:
      return core::MuestraInformacion(QStringLiteral("La vaca no ha sido encontrada en su ganadería"));
    case InclusionCodigo::EnLoteAbierto:
      return core::MuestraInformacion(QStringLiteral("Esta vaca se encuentra en un lote abierto"));
    case InclusionCodigo::Incluida: break;
  }
  muestra(orden_);
  core::MuestraInformacion(QStringLiteral("La vaca ") + codigo +
                           QStringLiteral(" ha sido incluida con éxito. Pulse aceptar cuando haya acabado de incluir "
                                          "las vacas."));
  txtVaca->clear();
  txtVaca->setFocus();
}

void frmIncluirVaca::cmdSeleccionar_Click() {
  // With no cow marked, neither the date check nor the question runs and the dialog just closes.
  if (VacasPosiblesMarcadas(core::bd()) > 0) {
    const QString error = CompruebaFechaCambio(core::bd(), idLotes, dtFechaCambio->date());
    // Returning before accept() keeps the dialog open, so the user can choose another date without
    // marking the cows again.
    if (!error.isEmpty()) return core::MuestraInformacion(error);
  }
  // The count comes first so that the question is asked only when there is something to add.
  if (VacasPosiblesMarcadas(core::bd()) > 0 &&
      dlg::dialogos().mensaje(
          {g::tituloAplicacion,
           QStringLiteral("Si continua con esta operación se cerrara el lote y se abrira uno nuevo con el mismo "
                          "semental y las mismas hembras con fecha de hoy como inicio y sin fecha de fin al que podra "
                          "añadir las vacas que desee.¿Desea continuar?"),
           dlg::Botones::SiNo, dlg::Icono::Ninguno}) == dlg::Respuesta::Si) {
    try {
      RenuevaLoteConVacas(core::bd(), idLotes, idSemental, g::idGanaderia, dtFechaCambio->date());
    } catch (const db::Error& e) {
      core::MuestraAviso(e.mensaje());
    }
  }
  accept();
}

// The living cows of the lot copied there come back marked, for the renewal.
void frmIncluirVaca::cmdLotes_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmCopiarLote"));
  if (!w) return forms::noDisponible(QStringLiteral("Lotes"));
  // The two windows share no type here: the request goes in and the answer comes back through
  // named properties, so a renamed property would break the exchange without a compile error.
  w->setProperty("modo", QStringLiteral("Nueva Vaca"));
  w->setProperty("idLote", idLotes);
  w->setProperty("devolverVacas", true);
  // Starts empty, so an empty list after the modal call means that no cows were handed back.
  w->setProperty("vacasCopiadas", QVariantList());
  forms::muestraModal(w);
  QList<qint32> ids;
  // Read after the window has closed, so w must still exist when muestraModal() returns.
  for (const QVariant& v : w->property("vacasCopiadas").toList()) ids << v.toInt();
  if (ids.isEmpty()) return;
  try {
    MarcaVacas(core::bd(), ids);
  } catch (const db::Error& e) {
    core::MuestraAviso(e.mensaje());
  }
  // Runs after a failed marking too, so the list shows what the database really holds.
  muestra(orden_);
}

}  // namespace reproduction
