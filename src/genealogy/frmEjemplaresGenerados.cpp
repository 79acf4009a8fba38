/*
 * Shows the herd's animals that match a filter, lets the user mark or unmark them, and opens the
 * report. The owner fills in filtro and idInforme and then calls carga, which sets the marks in
 * the database and has Relee fill the grid. The marks live in T_FICHAS.SelGen and the grid is just
 * a view of them, so marking writes to the table first and then refreshes what is shown. Relee
 * also rebuilds ids_ and datos_, which run parallel to the grid rows: toggling uses the former,
 * the search boxes the latter.
 */
#include "genealogy/frmEjemplaresGenerados.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/ResenasEjemplar.h"
#include "genealogy/RejillaDatosGen.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/SelectorEjemplares.h"
#include "ui/TeclasPrevias.h"
#include "ui/TrabajoConProgreso.h"

using namespace genealogy::datosgen;

namespace {

// The parts are joined into one text key, so sex weighs most, then the year, then the number. The
// ifnull calls matter because joining a null would make the whole key null. The leading space is
// needed too, since Relee appends this text straight after a parameter mark.
const QString kOrdenInicial = QStringLiteral(
    " ORDER BY t_fichas.Sexo || ifnull(anioganadero(t_fichas.FechaNacimiento), '') || "
    "val(ifnull(t_fichas.Numero, 0))");

// Returns an SQL expression, not a value; t is the table alias that replaces every %1, which lets
// Relee use it for the animal, the mother and the father. A Sigla AB, a year 2004, sex H and
// number 7 give "AB 004 H 007". Each part has its own ifnull, so a missing one leaves a gap
// instead of turning the whole code null.
QString codigo(const QString& t) {
  return QStringLiteral(
             "trim(ifnull(%1.Sigla, '') || ' ' || ifnull(substr(anioganadero(%1.FechaNacimiento), -3), '') || ' ' || "
             "ifnull(%1.Sexo, '') || ' ' || ifnull(formato(%1.Numero, '000'), ''))")
      .arg(t);
}

// BuscaNumero passes both the typed text and the row's number through here, so they are compared
// as numbers and not as text.
int valor(const QString& t) { return static_cast<int>(db::val(t)); }

}  // namespace

frmEjemplaresGenerados::frmEjemplaresGenerados(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEjemplaresGenerados"));
  // The window frees itself on closing, so it has to be created with new and not used after it
  // closes.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  gridEjemplares = rejillaLectura("gridEjemplares",
                                  {QStringLiteral("Codigo"), QStringLiteral("Nº Identificación"),
                                   QStringLiteral("Nombre"), QStringLiteral("F. Naci"),
                                   QStringLiteral("Cod. de la Madre"), QStringLiteral("Cod. del Padre"),
                                   QStringLiteral("Sel.")},
                                  2);
  // The filter sees key presses before the table does, which is how eventFilter can take Enter and
  // Space for marking.
  gridEjemplares->installEventFilter(this);
  v->addWidget(gridEjemplares, 1);

  auto* b = new QGridLayout;
  // The label goes in col and the box in col + 1. With an empty label nothing is put in col, so
  // txtBuscaNumero, given column 3, lands in column 4, right beside the sex box that txtBusSexo's
  // column 2 puts in 3.
  const auto caja = [&](const char* nombre, int maximo, const QString& etiqueta, int fila, int col) {
    QLineEdit* c = ui::Caja(nombre, maximo);
    if (!etiqueta.isEmpty()) b->addWidget(new QLabel(etiqueta), fila, col);
    b->addWidget(c, fila, col + 1);
    return c;
  };
  txtNombre = caja("txtNombre", 0, QStringLiteral("Buscar nombre:"), 0, 0);
  txtCrotal = caja("txtCrotal", 4, QStringLiteral("Buscar Crotal:"), 1, 0);
  txtBusSexo = caja("txtBusSexo", 1, QStringLiteral("Buscar Sexo+Número:"), 0, 2);
  txtBuscaNumero = caja("txtBuscaNumero", 3, QString(), 0, 3);
  // an empty Enter with no sex finds nothing: the animal found stays current
  ui::VaciaSoloPasa(txtBuscaNumero, txtBusSexo);
  txtBusNumIden = caja("txtBusNumIden", 0, QStringLiteral("Buscar N. Iden.:"), 1, 2);
  connect(txtNombre, &QLineEdit::returnPressed, this, &frmEjemplaresGenerados::BuscaNombre);
  connect(txtCrotal, &QLineEdit::returnPressed, this, &frmEjemplaresGenerados::BuscaCrotal);
  connect(txtBuscaNumero, &QLineEdit::returnPressed, this, &frmEjemplaresGenerados::BuscaNumero);
  connect(txtBusNumIden, &QLineEdit::returnPressed, this, &frmEjemplaresGenerados::BuscaNumIden);
  // textEdited fires for typing but not for setText, so writing the capitals back does not call
  // this again.
  connect(txtBusNumIden, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) txtBusNumIden->setText(t.toUpper());
  });
  reports::SelectorEjemplares::compruebaSexo(txtBusSexo, txtBuscaNumero);
  auto* ordenes = new QHBoxLayout;
  ordenes->addWidget(new QLabel(QStringLiteral("Orden:")));
  // The orders of the shared animal picker, on the same rows.
  const auto opcion = [&](const char* nombre, const QString& texto) {
    auto* o = ui::Opcion(nombre, texto, ordenes);
    // The text is captured by value because the handler outlives this constructor. clicked is used
    // since toggled would also fire for the option that loses its check, and the list would be
    // read twice.
    connect(o, &QRadioButton::clicked, this, [this, texto] {
      orden_ = reports::SelectorEjemplares::ordenDeOpcion(texto);
      Relee(0);
    });
    return o;
  };
  O_Crotal = opcion("O_Crotal", QStringLiteral("Crotal"));
  O_Fecha_Nac = opcion("O_Fecha_Nac", QStringLiteral("Fecha Nacimiento"));
  O_Nombre = opcion("O_Nombre", QStringLiteral("Nombre"));
  O_Numero = opcion("O_Numero", QStringLiteral("Numero"));
  b->addLayout(ordenes, 2, 0, 1, 4);
  v->addLayout(b);

  auto* botones = new QHBoxLayout;
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  auto* cmdMarcarTodos = ui::Boton("cmdMarcarTodos", QStringLiteral("MarcarTodos"));
  auto* cmdDesmarcar = ui::Boton("cmdDesmarcar", QStringLiteral("Desmarcar"));
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  for (QPushButton* x : {cmdMarcarTodos, cmdDesmarcar, cmdImprimir, cmdExit}) botones->addWidget(x);
  v->addLayout(botones);
  connect(cmdMarcarTodos, &QPushButton::clicked, this, [this] { MarcaTodos(true); });
  connect(cmdDesmarcar, &QPushButton::clicked, this, [this] { MarcaTodos(false); });
  connect(cmdImprimir, &QPushButton::clicked, this, &frmEjemplaresGenerados::cmdImprimir_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  // A double click in any column toggles the row, not just in the "Sel." one.
  connect(gridEjemplares, &QTableWidget::cellDoubleClicked, this, [this](int fila) { Cambia(fila); });
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  // Stays in force until an order option is clicked.
  orden_ = kOrdenInicial;
}

// If marking fails, the error is shown and the list is still read, with the marks as the table
// holds them.
void frmEjemplaresGenerados::carga() {
  try {
    marcaSeleccion(core::bd(), condicion(filtro), g::idGanaderia);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se han podido marcar los ejemplares: ") + e.mensaje());
  }
  Relee(0);
}

void frmEjemplaresGenerados::Relee(int fila) {
  const Condicion c = condicion(filtro);
  db::Params p = c.params;
  // The herd goes last because its mark comes after those of the condition.
  p << g::idGanaderia;
  db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT t_fichas.A_Fichas, ") + codigo(QStringLiteral("t_fichas")) +
          QStringLiteral(" AS CodGen, t_fichas.NumeroIdentificacion, t_fichas.Nombre, t_fichas.FechaNacimiento, ") +
          codigo(QStringLiteral("t_madres")) + QStringLiteral(" AS CodGenM, ") + codigo(QStringLiteral("t_padres")) +
          QStringLiteral(" AS CodGenP, t_fichas.SelGen, t_fichas.Sexo, t_fichas.Numero,"
                         " ifnull(substr(t_fichas.NumeroIdentificacion, -4), '0') AS Crotal"
                         " FROM T_FICHAS AS t_fichas"
                         " LEFT JOIN T_FICHAS AS t_padres ON t_fichas.A_Padre = t_padres.A_Fichas"
                         " LEFT JOIN T_FICHAS AS t_madres ON t_fichas.A_Madre = t_madres.A_Fichas") +
          c.sql + QStringLiteral(" AND t_fichas.A_Ganaderias = ?") + orden_,
      p);
  // Both lists are emptied and refilled together with the grid; row i must mean the same animal in
  // all three.
  ids_.clear();
  datos_.clear();
  gridEjemplares->setRowCount(s.recordCount());
  for (int i = 0; !s.eof(); s.moveNext(), ++i) {
    ids_ << s.campo("A_Fichas").toInt();
    // The search functions read these values by position, so the order must not change. Crotal is
    // the last four characters of the identification: ES0811112345 gives 2345, and a null one
    // gives 0.
    datos_ << QVariantList{s.campo("Nombre"), s.campo("Crotal"), s.campo("Sexo"), s.campo("Numero"),
                           s.campo("NumeroIdentificacion")};
    const QStringList textos{s.campo("CodGen").toString(), s.campo("NumeroIdentificacion").toString(),
                             s.campo("Nombre").toString(), informe::fecha(s.campo("FechaNacimiento")),
                             s.campo("CodGenM").toString(), s.campo("CodGenP").toString()};
    for (int col = 0; col < textos.size(); ++col) gridEjemplares->setItem(i, col, new QTableWidgetItem(textos[col]));
    auto* sel = new QTableWidgetItem;
    sel->setCheckState(s.campo("SelGen").toBool() ? Qt::Checked : Qt::Unchecked);
    // Column 6 is "Sel."; Cambia expects an item to exist there.
    gridEjemplares->setItem(i, 6, sel);
  }
  // With five rows, 20 selects row 4, and -1, meaning no current row, selects row 0. The empty
  // list is left out because clamp needs an upper limit not below the lower one.
  if (!ids_.isEmpty()) gridEjemplares->selectRow(std::clamp<int>(fila, 0, ids_.size() - 1));
}

// Repeats the filter in the database instead of going through ids_, so it also reaches animals
// that have come to match since the last reading.
void frmEjemplaresGenerados::MarcaTodos(bool marca) {
  if (ids_.isEmpty()) return;
  const Condicion c = condicion(filtro);
  // The mark goes first because SET comes before the subquery's own parameters.
  db::Params p{marca ? 1 : 0};
  p << c.params << g::idGanaderia;
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = ? WHERE A_Fichas IN (SELECT t_fichas.A_Fichas FROM "
                                    "T_FICHAS AS t_fichas") +
                         c.sql + QStringLiteral(" AND t_fichas.A_Ganaderias = ?)"),
                     p);
  Relee(gridEjemplares->currentRow());
}

// The range check also covers the -1 that currentRow gives when no row is current.
void frmEjemplaresGenerados::Cambia(int fila) {
  if (fila < 0 || fila >= ids_.size()) return;
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = NOT SelGen WHERE A_Fichas = ?"), {ids_[fila]});
  // The new mark is read back, so the check box shows what the table holds.
  const bool marca = core::bd().scalar(QStringLiteral("SELECT SelGen FROM T_FICHAS WHERE A_Fichas = ?"), {ids_[fila]}).toBool();
  gridEjemplares->item(fila, 6)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
}

// Enter or Space toggles the current row and moves down one, so a run of animals can be marked
// from the keyboard; on the last row the selection stays. Returning true keeps Enter from reaching
// the dialog, where it could press a default button.
bool frmEjemplaresGenerados::eventFilter(QObject* o, QEvent* e) {
  if (o == gridEjemplares && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
      const int fila = gridEjemplares->currentRow();
      Cambia(fila);
      if (fila + 1 < ids_.size()) gridEjemplares->selectRow(fila + 1);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The exact test runs over the whole list before the greater one starts, so an exact match further
// down wins over a greater value higher up. With 1200, 1350 and 1400 listed in that order, 1300
// selects 1350. The greater test takes the first row that passes in the order shown. If nothing
// passes, the selection stays.
void frmEjemplaresGenerados::situa(const std::function<bool(const QVariantList&)>& exacto,
                                   const std::function<bool(const QVariantList&)>& mayor) {
  for (int i = 0; i < datos_.size(); ++i)
    if (exacto(datos_[i])) return gridEjemplares->selectRow(i);
  if (!mayor) return;
  for (int i = 0; i < datos_.size(); ++i)
    if (mayor(datos_[i])) return gridEjemplares->selectRow(i);
}

// Searches by the start of the name, with no fallback to a greater one. An empty box selects the
// first row, since any name starts with an empty text.
void frmEjemplaresGenerados::BuscaNombre() {
  if (ids_.isEmpty()) return;
  const QString t = txtNombre->text();
  situa([&](const QVariantList& d) { return d[0].toString().startsWith(t, Qt::CaseInsensitive); });
  txtNombre->clear();
}

// Compares as text, so a short entry works as a start: 12 equals no four-digit crotal but can stop
// at 1200, which sorts after it.
void frmEjemplaresGenerados::BuscaCrotal() {
  const QString t = txtCrotal->text();
  situa([&](const QVariantList& d) { return d[1].toString() == t; },
        [&](const QVariantList& d) { return d[1].toString() > t; });
  txtCrotal->clear();
}

// Both tests require the same sex, so the fallback cannot land on the other one: with H 3, H 7 and
// H 9 in that order, H 5 selects H 7. The focus returns to the sex box, ready for another search.
void frmEjemplaresGenerados::BuscaNumero() {
  const QString sexo = txtBusSexo->text().toUpper();
  const int n = valor(txtBuscaNumero->text());
  situa([&](const QVariantList& d) { return d[2].toString().toUpper() == sexo && valor(d[3].toString()) == n; },
        [&](const QVariantList& d) { return d[2].toString().toUpper() == sexo && valor(d[3].toString()) > n; });
  txtBusSexo->clear();
  txtBuscaNumero->clear();
  txtBusSexo->setFocus();
}

// The typed text is already in capitals, while the row's identification is compared as stored.
void frmEjemplaresGenerados::BuscaNumIden() {
  const QString t = txtBusNumIden->text();
  situa([&](const QVariantList& d) { return d[4].toString() == t; },
        [&](const QVariantList& d) { return d[4].toString() > t; });
  txtBusNumIden->clear();
}

void frmEjemplaresGenerados::cmdImprimir_Click() {
  db::Database& bd = core::bd();
  try {
    const bool hay = bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE SelGen <> 0")).toInt() > 0;
    // The question is asked only when something is marked and the report includes consanguinity.
    // It decides just the calculation; the code goes on to the report with either answer.
    if (hay && compruebaCampoConsanguinidad(bd, idInforme) &&
        core::PreguntaSiNo(QStringLiteral("Al seleccionar el campo consanguinidad es posible que el informe tarde en "
                                          "relación al número de animales seleccionados para el informe,\r\n\r\n"
                                          "¿desea continuar sacando el informe?"))) {
      // The job gets its database from this path instead of using bd.
      const QString ruta = g::rutaBaseDatos;
      genealogy::EjecutaConProgreso(this, QStringLiteral("Calculando consanguinidad..."), [&](genealogy::Progreso& p) {
        calculaConsanguinidadMarcados(db::Database::en(ruta), p);
      });
    }
    animals::ActualizaResenaAbreviada();
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido preparar el informe: ") + e.mensaje());
    return;
  }
  // The report's id travels through the shared properties, so it must be set before the window
  // loads.
  frmInformeDatosGenealogicos::propiedades().idInforme = idInforme;
  auto* r = new frmInformeDatosGenealogicos(this);
  r->setAttribute(Qt::WA_DeleteOnClose);
  // When loading fails the window is not shown; close still frees it because of the attribute set
  // above.
  if (r->carga())
    forms::muestraModal(r);
  else
    r->close();
  // Saved from the report: the working definition became that one, so printing or saving again goes on with it.
  idInforme = frmInformeDatosGenealogicos::propiedades().idInforme;
}
