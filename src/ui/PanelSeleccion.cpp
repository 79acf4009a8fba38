/*
 * Lists animals of T_FICHAS in a grid where the user filters, sorts, searches and marks them, the
 * mark being the column sel in the database. carga() turns the filter boxes into a query kept in
 * select_ and params_, with the order apart in orden_; refresca() runs it again after a change of
 * marks or order, and lee() fills the model. Marking writes to the table first and then reads the
 * list again, so the grid shows what is stored. The set of animals that op_.conjunto() gives
 * bounds the list, the counts and the bulk marking alike.
 */
#include "ui/PanelSeleccion.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "ui/Constructores.h"
#include "ui/ControlesComunes.h"

namespace ui {

namespace {

// Ordered by sex first, and within it by the value of the number, a null one going in as an empty
// text.
const QString kOrdenNumero =
    QStringLiteral(" ORDER BY T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, '')), T_FICHAS.FechaNacimiento");
// Only the last four characters of the identification count, and a null one stands as '0'.
const QString kCrotal = QStringLiteral("val(substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4))");

}  // namespace

// filtro reads opciones and op_ moves it away, so filtro should come first; the order of
// declaration in the class decides this, not the order written here.
PanelSeleccion::PanelSeleccion(OpcionesSeleccion opciones, QWidget* ventana)
    : QObject(ventana), filtro(opciones.cifrasGuarismo, opciones.sinEleccion), op_(std::move(opciones)) {
  cuadroBuscar_ = new QGroupBox(QStringLiteral("Buscar por:"));
  auto* lb = new QHBoxLayout(cuadroBuscar_);
  opNumero = Opcion("opNumero", QStringLiteral("Número"), lb);
  opNombre = Opcion("opNombre", QStringLiteral("Sigla"), lb);
  opGuarismo = Opcion("opGuarismo", QStringLiteral("Guarismo"), lb);
  opCrotal = Opcion("opCrotal", QStringLiteral("Crotal"), lb);
  opNumero->setChecked(true);
  txtSexo = ctl::caja("txtSexo", 1);
  txtSexo->setMaximumWidth(30);
  txtSexo->setToolTip(QStringLiteral("Sexo (M o H)"));
  txtBusca = ctl::caja("txtBusca");
  txtBusca->setMinimumWidth(120);
  btnBusca = ctl::botonPuntos("btnBusca");
  lb->addWidget(txtSexo);
  lb->addWidget(txtBusca, 1);
  lb->addWidget(btnBusca);

  cuadroOrdenar_ = new QGroupBox(QStringLiteral("Ordenar por:"));
  auto* lo = new QHBoxLayout(cuadroOrdenar_);
  opOrdNumero = Opcion("opOrdNumero", QStringLiteral("Número"), lo);
  opOrdNombre = Opcion("opOrdNombre", QStringLiteral("Sigla"), lo);
  opOrdGuarismo = Opcion("opOrdGuarismo", QStringLiteral("Guarismo"), lo);
  opOrdCrotal = Opcion("opOrdCrotal", QStringLiteral("Crotal"), lo);
  optCodGenealogico = Opcion("optCodGenealogico", QStringLiteral("Cód. Genealogico"), lo);
  opOrdNumero->setChecked(true);

  modelo = new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                {QStringLiteral("GMO."), QStringLiteral("GUARISMO")},
                                {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                                {QStringLiteral("Número"), QStringLiteral("Numero")},
                                {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                {QStringLiteral("Num.Identificación"), QStringLiteral("NumIden")},
                                {QStringLiteral("Sel"), QStringLiteral("Marca")}},
                               this);
  gridSelecEjemplares = ctl::rejilla("gridSelecEjemplares", modelo);
  // A whole herd may be listed: widths from the first rows.
  if (op_.ajustaColumnas) gridSelecEjemplares->horizontalHeader()->setResizeContentsPrecision(100);
  // Lets eventFilter() take the space bar before the grid does.
  gridSelecEjemplares->installEventFilter(this);

  lblNumeroSeleccionados = new QLabel;
  lblNumeroSeleccionados->setObjectName(QStringLiteral("lblNumeroSeleccionados"));
  btnMarcarTodo = ctl::boton("btnMarcarTodo", QStringLiteral("Marcar TODO"));
  btnDesmarcarTodo = ctl::boton("btnDesmarcarTodo", QStringLiteral("Desmarcar TODO"));
  cmbMarcarFiltrados = ctl::boton("cmbMarcarFiltrados", QStringLiteral("Marcar FILTRADOS"));
  cmdDesmarcarFiltrados = ctl::boton("cmdDesmarcarFiltrados", QStringLiteral("Desmarcar FILTRADOS"));

  connect(filtro.btnFiltros, &QPushButton::clicked, this, [this] {
    carga(filtro.cmbMostrarModo->currentIndex());
    mostrarEstadisticasRegistros();
  });
  connect(filtro.btnBorrarFiltro, &QPushButton::clicked, this, [this] {
    filtro.borra();
    carga(0);
    mostrarEstadisticasRegistros();
  });
  // activated comes only from the user's own choice, not from setCurrentIndex, so alternaMarca()
  // can reset the combo and load the list once itself.
  connect(filtro.cmbMostrarModo, qOverload<int>(&QComboBox::activated), this, [this](int i) { carga(i); });
  connect(gridSelecEjemplares, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { alternaMarca(i.row()); });
  // A click puts the user back on a row, so the next space acts on it even after the end had been
  // reached.
  connect(gridSelecEjemplares, &QTableView::clicked, this, [this] { pasadoFin_ = false; });
  connect(btnMarcarTodo, &QPushButton::clicked, this, [this] { marcaConjunto(true); });
  connect(btnDesmarcarTodo, &QPushButton::clicked, this, [this] { marcaConjunto(false); });
  connect(cmbMarcarFiltrados, &QPushButton::clicked, this, [this] { marcaFiltrados(true); });
  connect(cmdDesmarcarFiltrados, &QPushButton::clicked, this, [this] { marcaFiltrados(false); });
  connect(btnBusca, &QPushButton::clicked, this, &PanelSeleccion::busca);
  connect(txtBusca, &QLineEdit::returnPressed, this, &PanelSeleccion::busca);
  connect(opNumero, &QRadioButton::clicked, this, [this] { txtSexo->show(); });
  for (QRadioButton* o : {opNombre, opGuarismo, opCrotal})
    connect(o, &QRadioButton::clicked, this, [this] { txtSexo->hide(); });
  ctl::conectaSexoBusqueda(txtSexo, txtBusca);

  connect(opOrdNumero, &QRadioButton::clicked, this, [this] { ordena(kOrdenNumero); });
  connect(opOrdNombre, &QRadioButton::clicked, this,
          [this] { ordena(QStringLiteral(" ORDER BY T_FICHAS.Sigla ASC")); });
  connect(opOrdGuarismo, &QRadioButton::clicked, this, [this] {
    ordena(QStringLiteral(
        " ORDER BY anioganadero(T_FICHAS.FechaNacimiento), T_FICHAS.Sexo, val(ifnull(T_FICHAS.Numero, ''))"));
    // Animals without a birth date sort first: the list starts after them.
    ctl::situaEn(gridSelecEjemplares, modelo->datos(), [](const db::Snapshot& s, int f) {
      return !s.filas()[f][s.columnas().indice(QStringLiteral("GUARISMO"))].toString().isEmpty();
    });
  });
  connect(opOrdCrotal, &QRadioButton::clicked, this,
          [this] { ordena(QStringLiteral(" ORDER BY substr(ifnull(T_FICHAS.NumeroIdentificacion, ''), -4) ASC")); });
  // Sorts by one text joined from sigla, guarismo, sex and number, then by the same text without
  // the sigla. Null sigla, sex and number become '' because in SQL || gives null when either side
  // is null, and the whole key would be lost.
  connect(optCodGenealogico, &QRadioButton::clicked, this, [this] {
    const QString sinSigla = op_.guarismo + QStringLiteral(
                                                " || ifnull(T_FICHAS.Sexo, '') || CASE WHEN T_FICHAS.Numero IS NULL "
                                                "THEN '' ELSE formato(val(T_FICHAS.Numero), '000') END");
    ordena(QStringLiteral(" ORDER BY ifnull(T_FICHAS.Sigla, '') || ") + sinSigla + QStringLiteral(", ") + sinSigla);
  });
}

namespace {
// A number bound: as whole numbers when the bound and the animal's number
// both are one ("1" to "19" takes 2 to 9, not 100), as text otherwise.
void numero(const QString& cota, const char* comparacion, QString& w, db::Params& p) {
  if (cota.isEmpty()) return;
  // Nine digits at most, so that toInt() below cannot overflow: 999999999 fits in an int.
  static const QRegularExpression entero(QStringLiteral("^[0-9]{1,9}$"));
  const QString c = QLatin1String(comparacion);
  if (!entero.match(cota.trimmed()).hasMatch()) {
    w += QStringLiteral(" AND T_FICHAS.Numero ") + c + QStringLiteral(" ?");
    p << cota;
    return;
  }
  // The CASE decides row by row. With "<=" and the bound "19", an animal numbered "100" is
  // compared as 100 <= 19 and left out, while "12B" is compared as text with "19" and kept.
  w += QStringLiteral(
           " AND (CASE WHEN trim(T_FICHAS.Numero) <> '' AND trim(T_FICHAS.Numero) NOT GLOB '*[^0-9]*' "
           "AND length(trim(T_FICHAS.Numero)) <= 9 THEN CAST(trim(T_FICHAS.Numero) AS INTEGER) %1 ? "
           "ELSE T_FICHAS.Numero %1 ? END)")
           .arg(c);
  // One value for each ? in the order they stand: the whole number for the THEN branch, the text
  // as typed for the ELSE.
  p << cota.trimmed().toInt() << cota;
}
}  // namespace

// Builds the WHERE clause and appends its values to p. The ? marks are matched by position, so
// each condition must add its value at the same moment as its text, and p should come in empty.
// The clause always starts with the set's own condition, which lets the later ones, and marca(),
// simply add " AND ...".
QString PanelSeleccion::devolverFiltro(int modo, db::Params& p) const {
  const auto [conjunto, valores] = op_.conjunto();
  QString w = QStringLiteral(" WHERE ") + conjunto;
  p += valores;
  const auto y = [&](const QString& condicion, const QVariant& v) {
    w += QStringLiteral(" AND ") + condicion;
    p << v;
  };
  if (!filtro.txtSigla->text().isEmpty()) y(QStringLiteral("T_FICHAS.Sigla = ?"), filtro.txtSigla->text());
  const QString sexo = filtro.cmbSexo->currentText();
  if (!sexo.isEmpty() && sexo != QLatin1String("Ambos"))
    y(QStringLiteral("T_FICHAS.Sexo = ?"), sexo == QLatin1String("Hembras") ? QStringLiteral("H") : QStringLiteral("M"));
  // As a year, an animal for which anioganadero gives null counts as 0: it fails a lower bound of
  // 2015 but passes an upper bound of 2015. Otherwise the bound is compared as text with the
  // expression op_.guarismo.
  const auto guarismo = [&](QLineEdit* caja, const char* comparacion) {
    if (caja->text().isEmpty()) return;
    if (op_.guarismoComoAnio)
      y(QStringLiteral("COALESCE(anioganadero(T_FICHAS.FechaNacimiento), 0) ") + QLatin1String(comparacion),
        int(db::val(caja->text())));
    else
      y(op_.guarismo + QLatin1Char(' ') + QLatin1String(comparacion), caja->text());
  };
  guarismo(filtro.txtGuarismoDesde, ">= ?");
  guarismo(filtro.txtGuarismoHasta, "<= ?");
  const QString estado = filtro.cmbEstado->currentText();
  if (!estado.isEmpty() && estado != QLatin1String("Todos"))
    w += estado == QLatin1String("Vivos") ? QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL")
                                          : QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  numero(filtro.txtNumeroDesde->text(), ">=", w, p);
  numero(filtro.txtNumeroHasta->text(), "<=", w, p);
  if (!filtro.txtCrotalDesde->text().isEmpty())
    y(kCrotal + QStringLiteral(" >= ?"), op_.numeroCrotal(filtro.txtCrotalDesde->text()));
  if (!filtro.txtCrotalHasta->text().isEmpty())
    y(kCrotal + QStringLiteral(" <= ?"), op_.numeroCrotal(filtro.txtCrotalHasta->text()));
  // Mode 1 keeps the marked animals and mode 2 the unmarked; another value sets no limit.
  if (modo == 1) w += QStringLiteral(" AND T_FICHAS.sel <> 0");
  if (modo == 2) w += QStringLiteral(" AND T_FICHAS.sel = 0");
  return w;
}

// With sinMarcas this one reading shows the mark column blank, but select_ still holds the query
// with marks, so the next refresca() brings them back.
void PanelSeleccion::carga(int modo, bool sinMarcas) {
  // devolverFiltro() appends, so the values of the previous query must go first.
  params_.clear();
  const QString inicio = QStringLiteral("SELECT T_FICHAS.A_Fichas, T_FICHAS.Sigla, ") + op_.guarismo +
                         QStringLiteral(
                             " AS GUARISMO, T_FICHAS.Sexo, T_FICHAS.Numero, T_FICHAS.Nombre, "
                             "ifnull(T_FICHAS.NumeroIdentificacion, '') AS NumIden, ");
  const QString resto = QStringLiteral(" AS Marca FROM T_FICHAS") + devolverFiltro(modo, params_);
  // arg() applies to this literal alone, so a % in the joined pieces is not touched.
  select_ = inicio + QStringLiteral("CASE WHEN T_FICHAS.sel <> 0 THEN '%1' ELSE '' END").arg(op_.textoMarca) + resto;
  // Every rebuild returns to the default order, whichever option is chosen.
  orden_ = kOrdenNumero;
  if (sinMarcas)
    lee(inicio + QStringLiteral("''") + resto);
  else
    refresca();
  if (op_.ajustaColumnas) gridSelecEjemplares->resizeColumnsToContents();
  if (modelo->rowCount() == 0)
    dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("No existen registros que cumplan con las condiciones")});
}

// Runs the same filter again, so under mode 1 an animal just unmarked drops out of the list.
void PanelSeleccion::refresca() { lee(select_); }

void PanelSeleccion::lee(const QString& select) {
  pasadoFin_ = false;
  // Taken before the model is filled again, to put the user back at the same height. If row 9 was
  // current and 6 rows remain, qBound gives row 5; with no current row (-1) it gives row 0.
  const int fila = ctl::filaActual(gridSelecEjemplares);
  try {
    modelo->carga(core::bd().snapshot(select + orden_, params_));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  if (modelo->rowCount() > 0) ctl::ponFila(gridSelecEjemplares, qBound(0, fila, modelo->rowCount() - 1));
}

// The chosen order lasts through later refreshes until carga() sets the default again. The list
// goes to its first row, since the old row number would now hold another animal.
void PanelSeleccion::ordena(const QString& orden) {
  orden_ = orden;
  refresca();
  if (modelo->rowCount() > 0) ctl::ponFila(gridSelecEjemplares, 0);
}

void PanelSeleccion::mostrarEstadisticasRegistros() {
  // both counts in one pass
  const auto [conjunto, valores] = op_.conjunto();
  // A comparison is 1 or 0 in SQLite, so each sum counts rows. These two cover the whole set
  // whatever the filter says; only the third figure, the model's row count, follows the filter.
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT sum(T_FICHAS.sel <> 0), sum(T_FICHAS.sel = 0) FROM T_FICHAS WHERE ") + conjunto, valores);
  lblNumeroSeleccionados->setText(QStringLiteral("Registros: seleccionados: %1 / No seleccionados: %2 / Total "
                                                 "filtrados: %3")
                                      .arg(rs.campo(0).toLongLong())
                                      .arg(rs.campo(1).toLongLong())
                                      .arg(modelo->rowCount()));
}

// donde must already be a WHERE clause, as another condition is added with AND. That condition
// limits the update to the animals whose mark really changes.
void PanelSeleccion::marca(bool marca, const QString& donde, const db::Params& valores) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = %1").arg(marca ? 1 : 0) + donde +
                         (marca ? QStringLiteral(" AND T_FICHAS.sel = 0") : QStringLiteral(" AND T_FICHAS.sel <> 0")),
                     valores);
  refresca();
  mostrarEstadisticasRegistros();
}

void PanelSeleccion::marcaConjunto(bool marca) {
  const auto [conjunto, valores] = op_.conjunto();
  // The parameter hides the method of the same name, hence this->.
  this->marca(marca, QStringLiteral(" WHERE ") + conjunto, valores);
}

// Uses the filter boxes and the mode as they stand now, even if the list has not been loaded with
// them. Under mode 1 marking changes nothing, since the clause asks for sel <> 0 and marca() adds
// sel = 0.
void PanelSeleccion::marcaFiltrados(bool marca) {
  db::Params p;
  const QString donde = devolverFiltro(filtro.cmbMostrarModo->currentIndex(), p);
  this->marca(marca, donde, p);
}

void PanelSeleccion::alterna(int fila) {
  // NOT gives 1 for 0, and 0 for a nonzero mark. The key is read from the loaded data by name,
  // though the grid has no column for it.
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT sel WHERE A_Fichas = ?"),
                     {modelo->valor(fila, QStringLiteral("A_Fichas"))});
  refresca();
}

void PanelSeleccion::alternaMarca(int fila) {
  if (fila < 0 || fila >= modelo->rowCount())
    return core::MuestraInformacion(QStringLiteral("No hay ejemplares disponibles"));
  alterna(fila);
  mostrarEstadisticasRegistros();
  // After a double click the list may return to all animals. By default this happens when a mode
  // other than 0 was chosen; with dobleClicSiempreATodos it happens whenever rows remain after the
  // refresh, and that load also restores the default order.
  if (op_.dobleClicSiempreATodos ? modelo->rowCount() > 0 : filtro.cmbMostrarModo->currentIndex() != 0) {
    filtro.cmbMostrarModo->setCurrentIndex(0);
    carga(0);
  }
}

void PanelSeleccion::conmutaYAvanza() {
  // pasadoFin_ stands for a position after the last row. With 5 rows, space on row 4 toggles it
  // and sets the flag; the next space gets fila 5 and only shows the message.
  const int fila = pasadoFin_ ? modelo->rowCount() : ctl::filaActual(gridSelecEjemplares);
  if (modelo->rowCount() == 0) return core::MuestraInformacion(QStringLiteral("No hay ejemplares disponibles."));
  if (fila < 0 || fila >= modelo->rowCount()) return core::MuestraInformacion(QStringLiteral("No hay mas ejemplares"));
  // Must come before the flag is set below, because the refresh inside it goes through lee(),
  // which clears pasadoFin_.
  alterna(fila);
  // Past the last row there is no current animal until the list moves back.
  if (fila + 1 < modelo->rowCount())
    ctl::ponFila(gridSelecEjemplares, fila + 1);
  else
    pasadoFin_ = true;
  mostrarEstadisticasRegistros();
}

bool PanelSeleccion::eventFilter(QObject* o, QEvent* e) {
  if (o == gridSelecEjemplares && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    conmutaYAvanza();
    // The key ends here, so the grid does not also use the space for its own selection or search.
    return true;
  }
  return QObject::eventFilter(o, e);
}

// The search moves the list to a matching animal; the typed text is compared
// as it stands, never as part of a query.
void PanelSeleccion::busca() {
  const QString t = txtBusca->text();
  if (t.isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe escribir un texto a buscar"));
  using ctl::BuscaPor;
  BuscaPor por;
  if (opNumero->isChecked())
    por = BuscaPor::Numero;
  else if (opNombre->isChecked())
    por = BuscaPor::Sigla;
  else if (opGuarismo->isChecked())
    por = BuscaPor::Guarismo;
  else if (opCrotal->isChecked())
    por = BuscaPor::Crotal;
  else
    return;
  // The search may move the current row, so a space after it acts on the grid's row again.
  pasadoFin_ = false;
  // The text is cleared only when an animal is found, so a failed search can be corrected. The sex
  // is raised to capitals, "h" becoming "H".
  if (ctl::buscaEjemplar(gridSelecEjemplares, modelo->datos(), por, t, txtSexo->text().toUpper())) txtBusca->clear();
  // The sex goes with a search by number only, and is cleared whether or not the animal was found.
  if (por == BuscaPor::Numero) txtSexo->clear();
}

}  // namespace ui
