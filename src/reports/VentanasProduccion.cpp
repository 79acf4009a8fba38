/*
 * Takes the production report from its parameters to a PDF. The set-up dialog calls
 * RellenaInfoProduccion and opens a picker limited to the cows in T_INFOPRODUCCION; the picker
 * hands destination, calving age and years to the menu, which runs the calculation and opens a
 * viewer on a filled data struct. Windows create one another by name and get a plain QWidget, so
 * values travel as Qt properties. They share that work table and g::idGanaderia, and the table has
 * to be prepared before the menu counts cows per lot. The other dialogs mark rows of the same
 * table or show related reports.
 */
#include "reports/VentanasProduccion.h"

#include "reports/VentanasCalidad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "platform/Numeros.h"
#include "ui/InformeEnLote.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"


// ---- set-up ----

frmConfInfoProduccion::frmConfInfoProduccion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConfInfoProduccion"));
  // Qt destroys the dialog once it closes, so it has to live on the heap and its fields must not
  // be read after closing. The same holds for every window here that sets this attribute.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Configuración Informe Producción"));
  cmbDestino = new QComboBox(this);
  cmbDestino->setObjectName(QStringLiteral("cmbDestino"));
  cmbDestino->setEditable(true);
  auto* estado = new QWidget(this);
  auto* le = new QHBoxLayout(estado);
  optVivas = ui::Opcion("optVivas", QStringLiteral("Vivas"), le);
  optTodas = ui::Opcion("optTodas", QStringLiteral("Todas"), le);
  txtAnosPartos = ui::Caja("txtAnosPartos", 0, this);
  txtAnosPartos->setText(QStringLiteral("3"));
  ntAnos = new QSpinBox(this);
  ntAnos->setObjectName(QStringLiteral("ntAnos"));
  // The spin box cannot leave 1 to 10, which is why cmdAceptar_Click uses its value without
  // checking it, unlike the free text of the calving age.
  ntAnos->setRange(1, 10);
  ntAnos->setValue(5);
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Destino:"), this), 0, 0);
  g->addWidget(cmbDestino, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Estado de las vacas"), this), 1, 0);
  g->addWidget(estado, 1, 1);
  auto* edad = new QLabel(QStringLiteral("¿Con qué edad (nº años) considera que las vacas han de parir por primera vez?"), this);
  edad->setWordWrap(true);
  g->addWidget(edad, 2, 0);
  g->addWidget(txtAnosPartos, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Años a controlar"), this), 3, 0);
  g->addWidget(ntAnos, 3, 1);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmConfInfoProduccion::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(g);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  b->addWidget(btnSalir);
  raiz->addLayout(b);
  optVivas->setChecked(true);
  // Rows without a description are left out so that the list has no blank entries. They come in
  // rowid order, not alphabetically.
  const db::Snapshot destinos = core::bd().snapshot(
      QStringLiteral("SELECT Descripcion FROM T_DESTINOS WHERE Descripcion IS NOT NULL ORDER BY rowid"));
  for (const auto& f : destinos.filas()) cmbDestino->addItem(f[0].toString());
  // Qt makes the first item current when an empty combo is filled, and this text replaces it. The
  // combo is editable, so the text need not match a row. With no destinations the box stays empty.
  if (!destinos.vacio()) cmbDestino->setEditText(QStringLiteral("Ganadería"));
}

// A window can receive several show events in its life, for instance when it is hidden and shown
// again. The flag keeps sizing and title to the first one, so that a later event does not undo
// what the user changed.
void frmConfInfoProduccion::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Divisores{1.8, 1.8});
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

// Text from which LeeEntero gets no number becomes -1 and is refused together with real negatives,
// so one test covers both. An age of 0 passes. After a refusal the dialog stays open with the
// focus on the box to correct.
void frmConfInfoProduccion::cmdAceptar_Click() {
  const int edad = numeros::LeeEntero(txtAnosPartos->text()).value_or(-1);
  if (edad < 0) {
    core::MuestraInformacion(QStringLiteral("Debe indicar el año en el que considera han de parir las vacas por primera vez"));
    txtAnosPartos->setFocus();
    return;
  }
  // Has to run before the picker is created, because the picker's own filter selects from
  // T_INFOPRODUCCION.
  reports::RellenaInfoProduccion(core::bd(), cmbDestino->currentText(), optVivas->isChecked(), ntAnos->value(),
                                 g::idGanaderia, QDate::currentDate());
  QWidget* w = forms::crea(QStringLiteral("frmEjemplaresInformeGuarismos"));
  if (!w) return forms::noDisponible(QStringLiteral("Informe Producción"));
  // These names must match the Q_PROPERTY declarations of the picker letter for letter. With a
  // wrong name Qt would just add a dynamic property to the object, and the member would silently
  // keep its default, such as 3 for anosparto.
  w->setProperty("txtDestino", cmbDestino->currentText());
  w->setProperty("anosparto", edad);
  w->setProperty("anos", ntAnos->value());
  w->setProperty("modo", QStringLiteral("NoGuarismo"));
  forms::muestraModal(w);
}

// ---- picker ----

frmEjemplaresInformeGuarismos::frmEjemplaresInformeGuarismos(QWidget* padre)
    : SelectorEjemplares(QStringLiteral("frmEjemplaresInformeGuarismos"),
                         {QStringLiteral("selgen"), Ganaderia::Actual, false, true}, padre) {
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"), this);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresInformeGuarismos::cmdImprimir_Click);
  // Inserts before the last item already in the row: with three items the index is 2, so Imprimir
  // becomes the third and the former last one moves to fourth.
  botones_->insertWidget(botones_->count() - 1, cmdImprimir);
}

// The text is a fragment that starts with AND, so it can only follow a condition that is already
// there. It has no placeholders, hence the empty parameter list.
QPair<QString, db::Params> frmEjemplaresInformeGuarismos::filtroPropio() const {
  return {QStringLiteral(" AND T_FICHAS.A_Fichas IN (SELECT a_fichas FROM T_INFOPRODUCCION)"), {}};
}

// Passes on the set-up's values but no list of cows. The menu finds the chosen ones through the
// selgen marks in the database when it counts cows per lot.
void frmEjemplaresInformeGuarismos::cmdImprimir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmMenuProduccion"));
  if (!w) return forms::noDisponible(QStringLiteral("Informe Producción"));
  w->setProperty("txtDestino", txtDestino);
  w->setProperty("anosparto", anosparto);
  w->setProperty("anos", anos);
  forms::muestraModal(w);
}

// ---- menu ----

frmMenuProduccion::frmMenuProduccion(QWidget* padre, const QDate& hoy) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMenuProduccion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Configuración Informe Producción"));
  auto* frImprimir = new QGroupBox(QStringLiteral("Informe"), this);
  auto* li = new QGridLayout(frImprimir);
  optInformeAnosNacimiento = new QRadioButton(QStringLiteral("INFORME POR AÑOS DE NACIMIENTO HASTA:"), frImprimir);
  optInformeAnosNacimiento->setObjectName(QStringLiteral("optInformeAnosNacimiento"));
  optInformeGMOsNacimiento = new QRadioButton(QStringLiteral("INFORME POR GMO DE NACIMIENTO HASTA:"), frImprimir);
  optInformeGMOsNacimiento->setObjectName(QStringLiteral("optInformeGMOsNacimiento"));
  txtAnoNacimientoHasta = ui::Caja("txtAnoNacimientoHasta", 4, frImprimir);
  txtGMONacimientoHasta = ui::Caja("txtGMONacimientoHasta", 4, frImprimir);
  li->addWidget(optInformeAnosNacimiento, 0, 0);
  li->addWidget(txtAnoNacimientoHasta, 0, 1);
  li->addWidget(optInformeGMOsNacimiento, 1, 0);
  li->addWidget(txtGMONacimientoHasta, 1, 1);
  // Checked before the toggled signal is connected further down, so cambiaTipo does not run for
  // it. The next line therefore disables the year box by hand to match.
  optInformeGMOsNacimiento->setChecked(true);
  txtAnoNacimientoHasta->setEnabled(false);
  txtAnoNacimientoHasta->setText(QString::number(hoy.year()));
  // The GMO year starts in July: on 30 June 2024 the box proposes 2024, on 1 July 2024 it proposes
  // 2025. The calendar-year box above proposes 2024 on both days.
  txtGMONacimientoHasta->setText(QString::number(hoy.year() + (hoy.month() >= 7 ? 1 : 0)));
  const auto cambiaTipo = [this] {
    txtAnoNacimientoHasta->setEnabled(optInformeAnosNacimiento->isChecked());
    txtGMONacimientoHasta->setEnabled(optInformeGMOsNacimiento->isChecked());
  };
  // One connection is enough. The two buttons share a parent and exclude each other, so choosing
  // either one toggles this one, and the lambda then sets both boxes from the current state.
  connect(optInformeAnosNacimiento, &QRadioButton::toggled, this, cambiaTipo);

  auto* frFiltro = new QGroupBox(QStringLiteral("Filtros (informes por años y por GMO)"), this);
  auto* lf = new QVBoxLayout(frFiltro);
  chkFiltroPorSemental = new QCheckBox(QStringLiteral("Filtrar por Lote (Semental)"), frFiltro);
  chkFiltroPorSemental->setObjectName(QStringLiteral("chkFiltroPorSemental"));
  lf->addWidget(chkFiltroPorSemental);
  // The column order is part of the contract with loteElegido, which reads start, end, code and
  // name as columns 0, 1, 2 and 3. Moving a column here means changing the numbers there.
  lotes_ = new db::ModeloTabla({{QStringLiteral("F. Inicio"), QStringLiteral("FechaInicio")},
                                {QStringLiteral("F. Fin"), QStringLiteral("FechaFin")},
                                {QStringLiteral("Cod. Genealógico"), QStringLiteral("codgen")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                {QStringLiteral("Num.Vacas"), QStringLiteral("numVacas")}},
                               this);
  gridSemental = new QTableView(frFiltro);
  gridSemental->setObjectName(QStringLiteral("gridSemental"));
  gridSemental->setModel(lotes_);
  gridSemental->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSemental->setSelectionMode(QAbstractItemView::SingleSelection);
  gridSemental->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridSemental->horizontalHeader()->setStretchLastSection(true);
  lf->addWidget(gridSemental);
  auto* orden = new QHBoxLayout;
  auto* lblOrdenar = new QLabel(QStringLiteral("ORDENAR SEMENTALES  POR:"), frFiltro);
  orden->addWidget(lblOrdenar);
  o_Sementales_Codigo = ui::Opcion("o_Sementales_Codigo", QStringLiteral("Código"), orden);
  o_Sementales_Fecha_Inicio = ui::Opcion("o_Sementales_Fecha_Inicio", QStringLiteral("Fecha Inicio"), orden);
  // A default must be set before CargaLotesProduccion runs at the end of the constructor, since
  // that method reads these buttons to choose its ORDER BY.
  o_Sementales_Fecha_Inicio->setChecked(true);
  lf->addLayout(orden);
  const auto cambiaFiltro = [this, lblOrdenar] {
    const bool on = chkFiltroPorSemental->isChecked();
    // The list type is spelled out because the pointers have different classes and the compiler
    // could not deduce a common element type from them.
    for (QWidget* w : std::initializer_list<QWidget*>{gridSemental, lblOrdenar, o_Sementales_Codigo, o_Sementales_Fecha_Inicio})
      w->setEnabled(on);
    gridSemental->setStyleSheet(on ? QStringLiteral("QTableView { background: rgb(255, 255, 200); }") : QString());
  };
  // Run once by hand because toggled fires only on a change; otherwise the grid and the sort
  // buttons would start enabled while the filter is unticked.
  cambiaFiltro();
  connect(chkFiltroPorSemental, &QCheckBox::toggled, this, cambiaFiltro);
  // Uses clicked, not toggled: a change of choice toggles both buttons and would run the query
  // twice, while clicked comes once, from the button pressed. It also stays quiet when code sets
  // the button, as above.
  connect(o_Sementales_Codigo, &QRadioButton::clicked, this, &frmMenuProduccion::CargaLotesProduccion);
  connect(o_Sementales_Fecha_Inicio, &QRadioButton::clicked, this, &frmMenuProduccion::CargaLotesProduccion);

  auto* frOrden = new QGroupBox(QStringLiteral("ORDENAR LISTADO DE VACAS POR:"), this);
  auto* lo = new QHBoxLayout(frOrden);
  O_CodGen = ui::Opcion("O_CodGen", QStringLiteral("Guarismo + Número"), lo);
  O_Tasa = ui::Opcion("O_Tasa", QStringLiteral("Tasa"), lo);
  O_CodGen->setChecked(true);

  auto* btnImprimir = ui::Boton("btnImprimir", QStringLiteral("IMPRIMIR INFORME SELECCIONADO"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(btnImprimir, &QPushButton::clicked, this, &frmMenuProduccion::btnImprimir_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(frImprimir);
  raiz->addWidget(frFiltro, 1);
  raiz->addWidget(frOrden);
  auto* b = new QHBoxLayout;
  b->addWidget(btnImprimir);
  b->addStretch();
  b->addWidget(btnSalir);
  raiz->addLayout(b);
  // Comes last because it needs the model, the grid and the sort buttons. The properties are not
  // set yet at this point, so the query may depend only on the global ganaderia.
  CargaLotesProduccion();
}

void frmMenuProduccion::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Divisores{1.1, 1.5});
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

// Lists the lots of the current ganaderia with the animal each lot points to; a lot whose animal
// has no T_FICHAS row drops out through the inner join. numVacas counts work-table rows that are
// marked with selgen and belong to the lot. If 12 of a lot's 30 females have one row each in
// T_INFOPRODUCCION and 8 of those are marked, it shows 8.
void frmMenuProduccion::CargaLotesProduccion() {
  // Filled in two stages: the variant number goes in here, then the finished expression replaces
  // the placeholder of the query below. The alias codgen lets ORDER BY sort on the result without
  // repeating the call.
  const QString codigo =
      QStringLiteral("cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, %1)")
          .arg(static_cast<int>(cg::Variante::Compacto));
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT T_LOTES.A_Lotes AS A_Lotes, T_FICHAS.A_Fichas AS A_Fichas, T_LOTES.FechaInicio AS "
                     "FechaInicio, T_LOTES.FechaFin AS FechaFin, %1 AS codgen, T_FICHAS.Nombre AS Nombre, "
                     "(SELECT COUNT(*) FROM T_INFOPRODUCCION i JOIN T_FICHAS v ON v.A_Fichas = i.a_fichas "
                     "WHERE v.selgen <> 0 AND i.a_fichas IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE h "
                     "WHERE h.A_Lotes = T_LOTES.A_Lotes)) AS numVacas "
                     "FROM T_LOTES JOIN T_FICHAS ON T_LOTES.A_Fichas = T_FICHAS.A_Fichas WHERE T_LOTES.A_Ganaderias = ?")
              .arg(codigo) +
          (o_Sementales_Codigo->isChecked() ? QStringLiteral(" ORDER BY codgen")
                                            : QStringLiteral(" ORDER BY T_LOTES.FechaInicio DESC")),
      {g::idGanaderia});
  lotes_->carga(s);
  // selectRow also moves the current index, which is what loteElegido reads, so ticking the filter
  // has a lot ready without a click. Changing the order goes back to the first row and does not
  // restore an earlier choice.
  if (lotes_->rowCount() > 0) gridSemental->selectRow(0);
}

// An empty result has two meanings: the filter is off, or it is on but no row is current. Callers
// that must tell them apart have to look at the checkbox too, as preparaInforme does.
std::optional<reports::LoteProduccion> frmMenuProduccion::loteElegido() const {
  if (!chkFiltroPorSemental->isChecked()) return std::nullopt;
  const QModelIndex i = gridSemental->currentIndex();
  if (!i.isValid()) return std::nullopt;
  const int f = i.row();
  reports::LoteProduccion l;
  // The two keys are not grid columns, so they are fetched by field name from the loaded row. The
  // texts after them come from the model's display data and reach the report as the user sees
  // them.
  l.lote = lotes_->valor(f, QStringLiteral("A_Lotes")).toInt();
  l.semental = lotes_->valor(f, QStringLiteral("A_Fichas")).toInt();
  l.nombre = lotes_->index(f, 3).data().toString();
  l.codgen = lotes_->index(f, 2).data().toString();
  l.inicio = lotes_->index(f, 0).data().toString();
  l.fin = lotes_->index(f, 1).data().toString();
  return l;
}

// All refusals come first, so a wrong year or a missing lot leaves modo and the database
// untouched. The viewer returned is a child of this menu and not yet shown; showing it is left to
// the caller.
QWidget* frmMenuProduccion::preparaInforme() {
  const bool porAno = optInformeAnosNacimiento->isChecked();
  // Only the box of the chosen report type is read, so whatever stands in the disabled one cannot
  // block the report.
  const std::optional<int> ano = reports::AnoDeCaja((porAno ? txtAnoNacimientoHasta : txtGMONacimientoHasta)->text());
  if (!ano) {
    core::MuestraInformacion(porAno ? QStringLiteral("Debe especificar un año a partir del cual se calcularán los valores anteriores")
                                    : QStringLiteral("Debe especificar un GMO a partir del cual se calcularán los valores anteriores"));
    return nullptr;
  }
  const std::optional<reports::LoteProduccion> lote = loteElegido();
  if (chkFiltroPorSemental->isChecked() && !lote) {
    core::MuestraInformacion(QStringLiteral("Debe seleccionar un lote (semental) para filtrar el informe"));
    return nullptr;
  }
  modo = porAno ? QStringLiteral("ano") : QStringLiteral("gmo");
  // The local g does not get in the way of g::idGanaderia in its own initialiser: before a double
  // colon C++ looks up only namespaces and types, never variables.
  const db::Snapshot g = core::bd().snapshot(
      QStringLiteral("SELECT Hierro, Divisa FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia});
  reports::DatosInformeProduccion d;
  d.hierro = core::LeeCampo(g, QStringLiteral("Hierro"));
  d.divisa = core::LeeCampo(g, QStringLiteral("Divisa"));
  // One missing logo is enough for the notice, but it is no refusal: the report goes on after the
  // user accepts.
  if (d.hierro.isEmpty() || d.divisa.isEmpty())
    core::MuestraInformacion(QStringLiteral("No se mostrarán los logotipos de Hierro y/o Divisa en el informe, al no estar "
                                            "disponibles en la Base de Datos de la ganaderia.\nPulse ACEPTAR para continuar"));
  d.tipoInforme = modo;
  d.anoFinal = *ano;
  d.orden = O_Tasa->isChecked() ? reports::OrdenProduccion::Tasa : reports::OrdenProduccion::GuarismoNumero;
  d.destino = txtDestino;
  d.anosParto = anosparto;
  d.lote = lote;
  d.ganaderia = g::idGanaderia;
  // Must be finished before the viewer is shown, because the viewer builds its document from the
  // database. It gets the same age, mode, year and lot as the data struct; different values would
  // make figures and headings disagree.
  reports::CalculaProduccionVacas(core::bd(), anosparto, modo, *ano, lote);
  auto* v = new frmInformeProduccion(this);
  v->datos = d;
  return v;
}

void frmMenuProduccion::btnImprimir_Click() {
  // A null result needs no message here, since preparaInforme has already told the user why.
  if (QWidget* v = preparaInforme()) forms::muestraModal(v);
}

// ---- viewer ----

frmInformeProduccion::frmInformeProduccion(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeProduccion"));
  setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* b = anadeBotonPdf(QStringLiteral("Informe"));
  // The button arrives with the base class's own click handler. Without this disconnect one click
  // would run that one as well as GuardaPdf.
  disconnect(b, &QPushButton::clicked, this, nullptr);
  connect(b, &QPushButton::clicked, this, &frmInformeProduccion::GuardaPdf);
  setWindowTitle(g::tituloAplicacion);
  // Two stages on purpose. The outer function reads datos late, because preparaInforme assigns it
  // after the constructor has run. The inner one carries its own copy, so building the document no
  // longer depends on the member.
  preparaAlMostrar([this] {
    return [d = datos] { return reports::DocumentoProduccion(core::bd(), d); };
  });
}

QString frmInformeProduccion::GuardaPdf() {
  // The whole document first; the file is replaced only after the user
  // agreed, and a failure leaves it as it was.
  const informe::Documento* doc = documentoTerminado();
  // Without a finished document the user is not even asked for a path.
  if (!doc) return {};
  const QString ruta = guardado::pideRuta(QStringLiteral("Salvar documento de pdf"), QStringLiteral("Informe"),
                                          QStringLiteral("Documento de PDF|*.pdf"));
  if (ruta.isEmpty()) return {};
  // The export has to write to destino, the path handed in by escribeSeguro, and not to ruta;
  // going straight to ruta would bypass the replacement step.
  const QString error = guardado::escribeSeguro(
      ruta, [this, doc](const QString& destino) { return ui::exportaConProgreso(*doc, destino, ui::escribePdf, this); });
  // Cancelling comes back as a particular text in the same string as the errors, so it is tested
  // first; otherwise the user's own choice would be shown as an error.
  if (error == guardado::cancelado()) return {};
  if (!error.isEmpty()) {
    // The cause every save gives; a file held by another program in this
    // window's own words.
    core::MuestraError(error == guardado::mensajeEnUso(ruta)
                           ? QStringLiteral("El archivo destino está en uso por otra aplicación. Cierre el archivo e "
                                            "inténtelo de nuevo")
                           : error);
    return {};
  }
  return ruta;
}

// ---- small windows ----

frmHembrasDisponibles::frmHembrasDisponibles(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmHembrasDisponibles"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Hembras disponibles para el Informe de Producción"));
  modelo_ = new db::ModeloTabla({{QStringLiteral("Marca"), QStringLiteral("Marca")},
                                 {QStringLiteral("F. Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("N. Identificación"), QStringLiteral("NumeroIdentificacion")}},
                                this);
  gridSelecEjemplares = new QTableView(this);
  gridSelecEjemplares->setObjectName(QStringLiteral("gridSelecEjemplares"));
  gridSelecEjemplares->setModel(modelo_);
  gridSelecEjemplares->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSelecEjemplares->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(gridSelecEjemplares, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (!i.isValid()) return;
    // Flips one row, found by the rowid that the query delivers as fila: a mark of 1 becomes 0,
    // and 0 becomes 1.
    core::bd().execute(QStringLiteral("UPDATE T_INFOPRODUCCION SET sel = NOT sel WHERE rowid = ?"),
                       {modelo_->valor(i.row(), QStringLiteral("fila"))});
    // The grid shows a snapshot, so the new mark appears only after reading the table again. The
    // two buttons below reload for the same reason.
    CargaHembrasDisponibles();
  });
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(gridSelecEjemplares, 1);
  auto* b = new QHBoxLayout;
  auto* todas = ui::Boton("cmdSelecTodas", QStringLiteral("Selecciona Todas"), this);
  auto* ninguna = ui::Boton("cmdDeselecTodas", QStringLiteral("Deselecciona Todas"), this);
  auto* aceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* salir = ui::Boton("cmdSalir", QStringLiteral("Salir"), this);
  connect(todas, &QPushButton::clicked, this, [this] {
    core::bd().execute(QStringLiteral("UPDATE T_INFOPRODUCCION SET sel = 1"));
    CargaHembrasDisponibles();
  });
  connect(ninguna, &QPushButton::clicked, this, [this] {
    core::bd().execute(QStringLiteral("UPDATE T_INFOPRODUCCION SET sel = 0"));
    CargaHembrasDisponibles();
  });
  // Opens the menu without passing any values, so it works with its defaults: anosparto 3, anos 5
  // and an empty txtDestino.
  connect(aceptar, &QPushButton::clicked, this,
          [] { forms::abreModal(QStringLiteral("frmMenuProduccion"), QStringLiteral("Informe Producción")); });
  connect(salir, &QPushButton::clicked, this, &QDialog::reject);
  for (QWidget* w : {todas, ninguna, aceptar, salir}) b->addWidget(w);
  raiz->addLayout(b);
  CargaHembrasDisponibles();
}

void frmHembrasDisponibles::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

// The left join keeps work rows whose animal has no T_FICHAS record; they appear with empty
// columns. The column fila must stay in the query although the grid does not show it, because the
// double click updates by it.
void frmHembrasDisponibles::CargaHembrasDisponibles() {
  modelo_->carga(core::bd().snapshot(QStringLiteral(
      "SELECT i.rowid AS fila, i.a_fichas, T_FICHAS.Nombre, T_FICHAS.FechaNacimiento, T_FICHAS.NumeroIdentificacion, "
      "CASE WHEN i.sel <> 0 THEN 'True' ELSE 'False' END AS Marca "
      "FROM T_INFOPRODUCCION i LEFT JOIN T_FICHAS ON i.a_fichas = T_FICHAS.A_Fichas")));
}

frmConfInformeProduccion::frmConfInformeProduccion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConfInformeProduccion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Configurar Informe de Producción"));
  auto* l = new QVBoxLayout(this);
  auto* exit = ui::Boton("cmdExit", QStringLiteral("Exit"), this);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  l->addWidget(exit);
}

// ---- empty cows, sire index, short list ----

frmInformeGuarismoProduccion::frmInformeGuarismoProduccion(QWidget* padre, bool agrupado)
    : VisorInforme(padre) {
  setObjectName(agrupado ? QStringLiteral("frmInformeGuarismoProduccion") : QStringLiteral("frmInformeGuarismo"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  // Figures and totals are computed here once: showing, printing and
  // saving all lay the same values.
  preparaAlMostrar([this, agrupado] {
    // Works on a copy, so filling in the current ganaderia does not alter opciones. A ganaderia
    // set by the caller is kept.
    reports::OpcionesGuarismo o = opciones;
    if (!o.ganaderia) o.ganaderia = g::idGanaderia;
    return [o, agrupado] {
      return agrupado ? reports::DocumentoGuarismoProduccion(core::bd(), o) : reports::DocumentoGuarismo(core::bd(), o);
    };
  });
}

frmInformeAbreviado::frmInformeAbreviado(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeAbreviado"));
  setAttribute(Qt::WA_DeleteOnClose);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  preparaAlMostrar([this] {
    // Takes years, order and ganaderia at the moment of showing, so the caller can still set the
    // members after construction.
    return [a = anos, o = orden, ganaderia = g::idGanaderia] {
      return reports::DocumentoAbreviado(core::bd(), a, o, ganaderia);
    };
  });
}
