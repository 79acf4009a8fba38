/*
 * Offers the cows that can join a lot, lets the user filter, sort, search and mark them, and
 * stages the marked ones. The marks are kept in the database, not in the widgets: a handler
 * changes them there, then muestra() rereads the grid and cuenta() the counter. carga() is the
 * wider step, which first has the candidates worked out again from the filters and the lot's
 * dates. The caller must set the lot's dates before the window is shown, because showEvent makes
 * the first load.
 */
#include "reproduction/frmSelecVacaLote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "movements/VentanaMovimiento.h"
#include "platform/Formularios.h"
#include "reproduction/Lotes.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/ModeloMarcas.h"

namespace reproduction {

namespace {
const QString kNoLocalizado = QStringLiteral("Ejemplar no localizado");
}

frmSelecVacaLote::frmSelecVacaLote(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelecVacaLote"));
  auto* raiz = new QVBoxLayout(this);
  auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
  auto* fl = new QGridLayout(filtros);
  chkFiltrarSigla = ui::Casilla("chkFiltrarSigla", QStringLiteral("SIGLA Vacas:"), this);
  cmbSiglas = new QComboBox(this);
  cmbSiglas->setObjectName(QStringLiteral("cmbSiglas"));
  chkFiltrarDestino = ui::Casilla("chkFiltrarDestino", QStringLiteral("Destino de la vaca:"), this);
  cmbDestinos = new QComboBox(this);
  cmbDestinos->setObjectName(QStringLiteral("cmbDestinos"));
  chkFiltrarGMO = ui::Casilla("chkFiltrarGMO", QStringLiteral("Filtrar GMO Desde"), this);
  txtGMODesde = ui::Caja("txtGMODesde", 0, this);
  txtGMOHasta = ui::Caja("txtGMOHasta", 0, this);
  // Accepts digits in any number, also none, because a half-typed value must be allowed while
  // typing. The minimum of four digits is checked later, in cmdFiltrar_Click.
  for (QLineEdit* c : {txtGMODesde, txtGMOHasta})
    c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c));
  chkTodasGanaderias = ui::Casilla("chkTodasGanaderias", QStringLiteral("Todas las ganaderías"), this);
  auto* filtrar = ui::Boton("cmdFiltrar", QStringLiteral("Filtrar"), this);
  fl->addWidget(chkFiltrarSigla, 0, 0);
  fl->addWidget(cmbSiglas, 0, 1);
  fl->addWidget(chkFiltrarDestino, 0, 2);
  fl->addWidget(cmbDestinos, 0, 3);
  fl->addWidget(chkFiltrarGMO, 1, 0);
  fl->addWidget(txtGMODesde, 1, 1);
  fl->addWidget(new QLabel(QStringLiteral("Hasta"), this), 1, 2);
  fl->addWidget(txtGMOHasta, 1, 3);
  fl->addWidget(chkTodasGanaderias, 2, 0, 1, 2);
  fl->addWidget(filtrar, 2, 3);
  // Ties some boxes to a check box: they start disabled, which assumes the check box starts clear,
  // and then follow it. The toggled signal is used so that changes made from code count too. The
  // widgets are copied into a QList because the array behind an initializer_list does not outlive
  // the call.
  auto habilita = [](QCheckBox* c, std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) w->setEnabled(false);
    QObject::connect(c, &QCheckBox::toggled, c, [ws = QList<QWidget*>(ws)](bool si) {
      for (QWidget* w : ws) w->setEnabled(si);
    });
  };
  habilita(chkFiltrarSigla, {cmbSiglas});
  habilita(chkFiltrarDestino, {cmbDestinos});
  habilita(chkFiltrarGMO, {txtGMODesde, txtGMOHasta});
  raiz->addWidget(filtros);

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(new QLabel(QStringLiteral("Fecha en la que se produce el cambio"), this));
  dtFechaCambio = new ui::CajaFecha(this);
  dtFechaCambio->setObjectName(QStringLiteral("dtFechaCambio"));
  dtFechaCambio->setCalendarPopup(true);
  dtFechaCambio->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtFechaCambio->setDate(QDate::currentDate());  // a caller may set another before showing
  cabecera->addWidget(dtFechaCambio);
  cabecera->addStretch(1);
  cabecera->addWidget(new QLabel(QStringLiteral("Vacas disponibles para el lote"), this));
  lblDisponible = new QLabel(QStringLiteral("0"), this);
  lblDisponible->setObjectName(QStringLiteral("lblDisponible"));
  cabecera->addWidget(lblDisponible);
  cabecera->addWidget(new QLabel(QStringLiteral("Seleccionadas"), this));
  lblSeleccionadas = new QLabel(QStringLiteral("0"), this);
  lblSeleccionadas->setObjectName(QStringLiteral("lblSeleccionadas"));
  cabecera->addWidget(lblSeleccionadas);
  raiz->addLayout(cabecera);

  dynSementales = new ModeloMarcas({{QStringLiteral("Cod. Genealógico"), QStringLiteral("guarismo")},
                                    {QStringLiteral("Nº Identificación"), QStringLiteral("NumeroIdentificacion")},
                                    {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                    {QStringLiteral("Fin Último Lote"), QStringLiteral("maxFechaFin")},
                                    {QStringLiteral("Último Parto"), QStringLiteral("FechaUltimoParto")},
                                    {QStringLiteral("Sel"), QStringLiteral("sel")}},
                                   this);
  tdbSementales = movements::Rejilla("tdbSementales", dynSementales);
  tdbSementales->installEventFilter(this);
  connect(tdbSementales, &QTableView::doubleClicked, this, &frmSelecVacaLote::tdbSementales_DblClick);
  raiz->addWidget(tdbSementales, 1);

  auto* opciones = new QHBoxLayout;
  auto* orden = new QGroupBox(QStringLiteral("Ordenar Por: "), this);
  auto* ol = new QHBoxLayout(orden);
  opOrdNumero = ui::Opcion("opOrdNumero", QStringLiteral("Numero"), ol, true);
  opOrdGuarismo = ui::Opcion("opOrdGuarismo", QStringLiteral("Guarismo"), ol);
  opOrdCrotal = ui::Opcion("opOrdCrotal", QStringLiteral("Crotal"), ol);
  connect(opOrdNumero, &QRadioButton::clicked, this, [this] { muestra(OrdenPosibles::Numero); });
  connect(opOrdGuarismo, &QRadioButton::clicked, this, [this] { muestra(OrdenPosibles::Guarismo); });
  connect(opOrdCrotal, &QRadioButton::clicked, this, [this] { muestra(OrdenPosibles::Crotal); });
  opciones->addWidget(orden);
  auto* busca = new QGroupBox(QStringLiteral("Buscar Por: "), this);
  auto* bl = new QHBoxLayout(busca);
  opNumero = ui::Opcion("opNumero", QStringLiteral("Número"), bl, true);
  opCrotal = ui::Opcion("opCrotal", QStringLiteral("Crotal"), bl);
  txtBuscar = ui::Caja("txtBuscar", 0, this);
  bl->addWidget(txtBuscar);
  auto* buscar = ui::Boton("cmdBuscar", QStringLiteral("Buscar"), this);
  bl->addWidget(buscar);
  connect(buscar, &QPushButton::clicked, this, &frmSelecVacaLote::cmdBuscar_Click);
  connect(txtBuscar, &QLineEdit::returnPressed, this, &frmSelecVacaLote::cmdBuscar_Click);
  opciones->addWidget(busca, 1);
  raiz->addLayout(opciones);

  auto* botones = new QHBoxLayout;
  auto* selFiltro = ui::Boton("cmbFiltroSeleccion", QStringLiteral("Sel Filtro"), this);
  auto* quitar = ui::Boton("cmdAnularSeleccion", QStringLiteral("Quitar Sel"), this);
  chkVerSeleccion = ui::Casilla("chkVerSeleccion", QStringLiteral("Ver Selección"), this);
  botones->addWidget(selFiltro);
  botones->addWidget(quitar);
  botones->addWidget(chkVerSeleccion);
  botones->addStretch(1);
  auto* sel = ui::Boton("cmdSeleccionar", QStringLiteral("Seleccionar"), this);
  auto* lotes = ui::Boton("cmdLotes", QStringLiteral("Lotes"), this);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  botones->addWidget(sel);
  botones->addWidget(lotes);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  connect(filtrar, &QPushButton::clicked, this, &frmSelecVacaLote::cmdFiltrar_Click);
  connect(selFiltro, &QPushButton::clicked, this, &frmSelecVacaLote::cmbFiltroSeleccion_Click);
  connect(quitar, &QPushButton::clicked, this, &frmSelecVacaLote::cmdAnularSeleccion_Click);
  connect(chkVerSeleccion, &QCheckBox::clicked, this, &frmSelecVacaLote::chkVerSeleccion_Click);
  connect(sel, &QPushButton::clicked, this, &frmSelecVacaLote::cmdSeleccionar_Click);
  connect(lotes, &QPushButton::clicked, this, &frmSelecVacaLote::cmdLotes_Click);
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
}

void frmSelecVacaLote::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    // This is the date against which marca() checks the gap between lots, so it needs a valid
    // value before a cow can be marked.
    if (!FechaInicio.isValid()) FechaInicio = QDate::currentDate();
    db::Database& bd = core::bd();
    cmbDestinos->addItems(DestinosCandidatas(bd));
    cmbSiglas->addItems(SiglasCandidatas(bd, g::idGanaderia));
    // The marks are in the database and cancelling this window does not clear them, so this runs
    // before the first load.
    DesmarcaFichas(bd);
    carga(false);
    dtFechaCambio->setKeyboardTracking(false);  // marks go once the typed date is complete
    // Connected only after the first load, so a date that the caller sets before showing the
    // window does not set it off. A new date drops the selection because the gap check of the cows
    // already marked was made against the old one.
    connect(dtFechaCambio, &QDateEdit::dateChanged, this, [this](const QDate& d) {
      FechaInicio = d;
      QuitaSeleccion(core::bd());  // both marks of a cow go together
      carga(false);
    });
  }
  QDialog::showEvent(e);
}

// conservar is passed on to CargaVacasCandidatas. It is false on the first load, after a new date
// of change and after Quitar Sel, and true for Filtrar and Ver Selección, where the marks have to
// stay.
void frmSelecVacaLote::carga(bool conservar) {
  FiltroCandidatas f;
  // Only ticked filters are filled in; the others keep the defaults of FiltroCandidatas. The count
  // check keeps a combo without entries from acting as a filter with an empty text.
  if (chkFiltrarDestino->isChecked() && cmbDestinos->count() > 0) f.destino = cmbDestinos->currentText();
  if (chkFiltrarSigla->isChecked() && cmbSiglas->count() > 0) f.sigla = cmbSiglas->currentText();
  if (chkFiltrarGMO->isChecked()) {
    f.gmoDesde = txtGMODesde->text();
    f.gmoHasta = txtGMOHasta->text();
  }
  f.todas = chkTodasGanaderias->isChecked();
  // The period comes from the lot's own dates and not from FechaInicio. finLote counts only
  // together with a valid inicioLote: with no start and an end of 31/12, the search still runs
  // from today with no end.
  const QDate inicio = inicioLote.isValid() ? inicioLote : QDate::currentDate();
  const QDate fin = inicioLote.isValid() ? finLote : QDate();
  if (CargaVacasCandidatas(core::bd(), g::idGanaderia, inicio, fin, f, conservar) == 0)
    core::MuestraInformacion(MensajeSinCandidatas(!fin.isValid()));
  // Every load goes back to the default order, and orden_ with it.
  muestra(OrdenPosibles::Defecto, chkVerSeleccion->isChecked());
  // muestra() leaves this label alone when the grid is empty, so it is set here as well to be able
  // to show 0.
  lblDisponible->setText(QString::number(dynSementales->rowCount()));
  cuenta();
}

void frmSelecVacaLote::muestra(OrdenPosibles orden, bool soloMarcadas) {
  // Remembered so that marca() and cmbFiltroSeleccion_Click can redraw the grid in the order the
  // user last saw.
  orden_ = orden;
  // Read before the reload, which replaces the rows. Afterwards the position is clamped to the new
  // size: row 7 with 5 rows left becomes row 4, and -1, no current row, becomes row 0.
  const int fila = movements::FilaActual(tdbSementales);
  dynSementales->carga(soloMarcadas ? VacasSeleccionadas(core::bd()) : MuestraVacasPosibles(core::bd(), orden));
  if (dynSementales->rowCount() > 0) lblDisponible->setText(QString::number(dynSementales->rowCount()));
  if (dynSementales->rowCount() > 0)
    tdbSementales->setCurrentIndex(dynSementales->index(qBound(0, fila, dynSementales->rowCount() - 1), 0));
}

// The figure comes from the database and not from the rows on view, so this must be called after
// each change of the marks.
void frmSelecVacaLote::cuenta() { lblSeleccionadas->setText(QString::number(CuentaSeleccionadas(core::bd()))); }

// Flips the mark of the current cow. siempreAviso asks for the gap check on unmarking too: the
// keyboard passes true, while a double click passes false and checks only when the cow is about to
// be marked.
void frmSelecVacaLote::marca(bool siempreAviso) {
  const int fila = movements::FilaActual(tdbSementales);
  if (fila < 0) return;
  const qint32 v = dynSementales->valor(fila, QStringLiteral("a_fichas")).toInt();
  const bool marcada = dynSementales->valor(fila, QStringLiteral("sel")).toBool();
  // This only informs: the mark is changed whatever the answer. For a marked cow that is
  // double-clicked, the short circuit also spares the query.
  if ((siempreAviso || !marcada) && !CompruebaIntervaloLotes(core::bd(), v, FechaInicio))
    core::MuestraInformacion(QStringLiteral("Esta hembra ha estado en un lote en un intervalo de tiempo inferior a 15 dias"));
  // The change is made in the database, so the grid shows it only once muestra() has read the rows
  // again.
  CambiaSeleccionVaca(core::bd(), v);
  muestra(orden_, chkVerSeleccion->isChecked());
  tdbSementales->setCurrentIndex(dynSementales->index(fila, 0));
  cuenta();
}

void frmSelecVacaLote::tdbSementales_DblClick() { marca(false); }

// Lets Space and Enter mark cows from the keyboard. Returning true keeps the key from the table
// and so from the dialog, where Enter could press a default button; this holds even when there is
// no current row.
bool frmSelecVacaLote::eventFilter(QObject* o, QEvent* e) {
  if (o == tdbSementales && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      const int fila = movements::FilaActual(tdbSementales);
      if (fila >= 0) {
        marca(true);
        // Steps down one row, so that pressing the key repeatedly marks consecutive cows. qMin
        // stops at the end: with 10 rows, row 9 stays at row 9.
        tdbSementales->setCurrentIndex(dynSementales->index(qMin(fila + 1, dynSementales->rowCount() - 1), 0));
      }
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmSelecVacaLote::cmdFiltrar_Click() {
  // An empty bound is let through and one to three digits are refused: "99" is stopped, "2019"
  // passes.
  const auto corto = [](const QString& t) { return !t.isEmpty() && t.size() < 4; };
  if (corto(txtGMODesde->text()) || corto(txtGMOHasta->text()))
    return core::MuestraInformacion(QStringLiteral("Para filtrar por GMO debe introducir valores numéricos con 4 dígitos"));
  carga(true);
}

void frmSelecVacaLote::cmdBuscar_Click() {
  if (dynSementales->rowCount() == 0) return;
  if (opNumero->isChecked()) {
    // Reloads before searching, because the row found is an index into the rows just read.
    // soloMarcadas is left false, so the search also covers cows without a mark.
    muestra(OrdenPosibles::Defecto);
    bool exacto = false;
    const int fila = BuscaPosiblePorNumero(dynSementales->datos(), QString::number(NumeroBuscado(txtBuscar->text())),
                                           exacto);
    // With no hit the first row becomes current. A row found without exacto is selected too, but
    // the message still appears.
    tdbSementales->setCurrentIndex(dynSementales->index(fila >= 0 ? fila : 0, 0));
    if (!exacto) core::MuestraInformacion(kNoLocalizado);
  } else if (opCrotal->isChecked()) {
    // The crotal search has its own order, which also stays in orden_ for later redraws.
    muestra(OrdenPosibles::BuscaCrotal);
    const int fila = BuscaPosiblePorCrotal(dynSementales->datos(), txtBuscar->text());
    tdbSementales->setCurrentIndex(dynSementales->index(fila >= 0 ? fila : 0, 0));
    if (fila < 0) core::MuestraInformacion(kNoLocalizado);
  }
}

void frmSelecVacaLote::cmbFiltroSeleccion_Click() {
  QList<qint32> ids;
  // Collects the ids from the grid itself, so what gets marked is exactly what the filters and Ver
  // Selección leave on view.
  for (int i = 0; i < dynSementales->rowCount(); ++i)
    ids << dynSementales->valor(i, QStringLiteral("a_fichas")).toInt();
  if (ids.isEmpty()) return;
  MarcaVacas(core::bd(), ids);
  muestra(orden_, chkVerSeleccion->isChecked());
  cuenta();
}

void frmSelecVacaLote::cmdAnularSeleccion_Click() {
  QuitaSeleccion(core::bd());
  cuenta();
  // Has to come before carga(), which reads this box and would otherwise list only marked cows
  // just after the marks were dropped. setChecked does not emit clicked, so chkVerSeleccion_Click
  // does not add a second load.
  chkVerSeleccion->setChecked(false);
  carga(false);
}

// carga() reads the box itself and shows either the marked cows or all candidates; true keeps the
// marks across the reload.
void frmSelecVacaLote::chkVerSeleccion_Click() { carga(true); }

void frmSelecVacaLote::cmdSeleccionar_Click() {
  try {
    // No ids are passed from the grid: the selection is taken from the marks in the database, so
    // cows hidden from view need no special care here.
    PasaVacasSeleccionadas(core::bd(), g::idGanaderia);
  } catch (const db::Error& e) {
    core::MuestraAviso(e.mensaje());
  }
  accept();
}

void frmSelecVacaLote::cmdLotes_Click() {
  // The window is created by name and set up through properties before it is shown. When it
  // closes, this one closes as accepted, whatever was done there; if it cannot be created, this
  // one stays open after the notice.
  if (QWidget* w = forms::crea(QStringLiteral("frmCopiarLote"))) {
    w->setProperty("modo", QStringLiteral("Nueva Vaca"));
    w->setProperty("idLote", idLote);
    forms::muestraModal(w);
    accept();
  } else {
    forms::noDisponible(QStringLiteral("Lotes"));
  }
}

}  // namespace reproduction
