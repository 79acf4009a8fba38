/*
 * Lists the current herd's females, lets the user mark them and recalculates the last calving of
 * the marked ones. The marks live in T_FICHAS.sel rather than in the widgets: conmuta and
 * marcaTodas write them to the database and carga reads the list again. The four searches move the
 * current row through situa. cmdCalcularParto_Click hands the work to CalculaUltimosPartosMarcados
 * behind a progress dialog and then closes the window.
 */
#include "tools/frmLocalizarPartos.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "animals/AltaEjemplar.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "ui/ModeloMarcas.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/Progreso.h"

namespace ctl = ui::ctl;

namespace tools {

namespace {

// Shared by the list and by marcaTodas, so that marking all follows the same conditions as the
// list. It starts with FROM and holds one question mark, the herd. A row whose Nombre is NULL
// drops out too, as the comparison is then not true.
const QString kDesde =
    QStringLiteral(" FROM T_FICHAS WHERE Sexo = 'H' AND A_Ganaderias = ? AND Nombre <> 'XXXXArbolZeloXXXXXX'");

}  // namespace

// Takes every row with sel set, whatever its herd or sex, inside one transaction, and returns how
// many there were. With three marked, avance gets (1, 3), (2, 3) and (3, 3); with none it is not
// called and the result is 0.
int CalculaUltimosPartosMarcados(const std::function<void(int, int)>& avance) {
  db::Database& bd = core::bd();
  int n = 0;
  bd.transaccion([&] {
    const db::Snapshot vacas = bd.snapshot(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel <> 0"));
    n = vacas.recordCount();
    int hechas = 0;
    for (const auto& fila : vacas.filas()) {
      animals::ActualizaUltimosPartos(fila[0].toInt());
      if (avance) avance(++hechas, n);
    }
  });
  return n;
}

frmLocalizarPartos::frmLocalizarPartos(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmLocalizarPartos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  // "sel" shows as a check box, as in the program's other marking lists.
  modelo_ = new reproduction::ModeloMarcas({{QStringLiteral("Número"), QStringLiteral("Numero")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Guarismo"), QStringLiteral("Guarismo")},
                                 {QStringLiteral("Identificación"), QStringLiteral("NumeroIdentificacion")},
                                 {QStringLiteral("Explotacion"), QStringLiteral("Explotacion")},
                                 {QStringLiteral("Fecha Nacimiento"), QStringLiteral("FechaNacimiento")},
                                 {QStringLiteral("sel"), QStringLiteral("sel")}},
                                this);
  gridCompras_ = ctl::rejilla("gridCompras", modelo_);
  gridCompras_->installEventFilter(this);
  connect(gridCompras_, &QTableView::doubleClicked, this, [this] { conmuta(false); });

  auto* orden = new QGroupBox(QStringLiteral("Orden:"));
  auto* lo = new QHBoxLayout(orden);
  const auto opcion = [&](const char* nombre, const QString& t, const QString& clausula) {
    auto* o = new QRadioButton(t);
    o->setObjectName(QLatin1String(nombre));
    lo->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, clausula] {
      orden_ = clausula;
      carga(true);
    });
  };
  opcion("O_Nombre", QStringLiteral("Nombre"), QStringLiteral(" ORDER BY Nombre"));
  opcion("O_Fecha_Nac", QStringLiteral("Fecha Nacimiento"), QStringLiteral(" ORDER BY FechaNacimiento DESC"));
  opcion("O_Numero", QStringLiteral("Numero"), QStringLiteral(" ORDER BY val(ifnull(T_FICHAS.Numero, 0))"));

  auto* busquedas = new QHBoxLayout;
  const auto busqueda = [&](const QString& rotulo, const char* caja, const char* boton,
                            void (frmLocalizarPartos::*f)()) {
    auto* c = ctl::caja(caja);
    c->setMaximumWidth(120);
    auto* b = ctl::botonPuntos(boton);
    busquedas->addWidget(new QLabel(rotulo));
    busquedas->addWidget(c);
    busquedas->addWidget(b);
    connect(b, &QPushButton::clicked, this, f);
    connect(c, &QLineEdit::returnPressed, this, f);
    return c;
  };
  txtCrotal_ =
      busqueda(QStringLiteral("Buscar Crotal:"), "txtCrotal", "btnBuscarCrotal", &frmLocalizarPartos::buscaCrotal);
  txtBusNumIden_ =
      busqueda(QStringLiteral("Buscar N. Iden.:"), "txtBusNumIden", "btnBusNumIden", &frmLocalizarPartos::buscaNumIden);
  txtBuscaNumero_ =
      busqueda(QStringLiteral("Buscar Número:"), "txtBuscaNumero", "btnBuscarNumero", &frmLocalizarPartos::buscaNumero);
  txtNombre_ = busqueda(QStringLiteral("Buscar nombre:"), "txtNombre", "btnBuscar", &frmLocalizarPartos::buscaNombre);
  busquedas->addStretch();

  auto* cmdMarcarTodos = ctl::boton("cmdMarcarTodos", QStringLiteral("MarcarTodos"));
  auto* cmdDesmarcar = ctl::boton("cmdDesmarcar", QStringLiteral("Desmarcar"));
  auto* cmdCalcularParto = ctl::boton("cmdCalcularParto", QStringLiteral("CalcularParto"));
  auto* btnSalir = ctl::boton("btnSalir", QStringLiteral("Salir"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(ctl::cabecera(QStringLiteral("Localizar último parto de vacas"), btnSalir));
  raiz->addWidget(gridCompras_, 1);
  raiz->addWidget(orden);
  raiz->addLayout(busquedas);
  raiz->addLayout(ctl::fila({cmdMarcarTodos, cmdDesmarcar}, {cmdCalcularParto}));
  connect(cmdMarcarTodos, &QPushButton::clicked, this, [this] { marcaTodas(true); });
  connect(cmdDesmarcar, &QPushButton::clicked, this, [this] { marcaTodas(false); });
  connect(cmdCalcularParto, &QPushButton::clicked, this, &frmLocalizarPartos::cmdCalcularParto_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::close);

  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  try {
    // Clears the marks of all herds, because the calculation looks at sel alone and would also
    // take marks left from elsewhere. A failure is shown and the list is loaded all the same.
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  carga(true);
}

// Reloading replaces the rows, so the current one is noted first and then held within the new
// length: row 4 with three rows left becomes 2.
void frmLocalizarPartos::carga(bool primeraFila) {
  const int fila = ctl::filaActual(gridCompras_);
  // Guarismo is the last three digits of the cattle year, 2019 giving 019, and a number 7 becomes
  // 007. A_Fichas is not a column of the grid, but conmuta needs it to find the animal.
  modelo_->carga(core::bd().snapshot(
      QStringLiteral("SELECT A_Fichas, (sel <> 0) AS sel, "
                     "CASE WHEN FechaNacimiento IS NULL THEN '' ELSE substr(CAST(anioganadero(FechaNacimiento) AS "
                     "TEXT), -3) END AS Guarismo, Sexo, CASE WHEN Numero IS NULL THEN '' ELSE formato(val(Numero), "
                     "'000') END AS Numero, NumeroIdentificacion, Nombre, Explotacion, FechaNacimiento, "
                     "FechaUltimoParto") +
          kDesde + orden_,
      {g::idGanaderia}));
  if (modelo_->rowCount() > 0) ctl::ponFila(gridCompras_, primeraFila ? 0 : qMin(fila, modelo_->rowCount() - 1));
}

void frmLocalizarPartos::marcaTodas(bool valor) {
  try {
    // The values follow the question marks: first the mark, then the herd inside kDesde.
    core::bd().execute(
        QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas IN (SELECT A_Fichas") + kDesde + QLatin1Char(')'),
        {valor ? 1 : 0, g::idGanaderia});
  } catch (const db::Error& e) {
    return core::MuestraError(e.mensaje());
  }
  carga(true);
}

// Flips the mark in the table, reloads and puts the row back. With avanza it goes one down,
// stopping at the last: in a list of five, row 4 stays 4.
void frmLocalizarPartos::conmuta(bool avanza) {
  // An empty list has no row to take A_Fichas from.
  if (modelo_->rowCount() == 0) return;
  const int fila = ctl::filaActual(gridCompras_);
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = NOT sel WHERE A_Fichas = ?"),
                     {modelo_->valor(fila, QStringLiteral("A_Fichas"))});
  carga(false);
  ctl::ponFila(gridCompras_, avanza ? qMin(fila + 1, modelo_->rowCount() - 1) : fila);
}

bool frmLocalizarPartos::eventFilter(QObject* o, QEvent* e) {
  if (o == gridCompras_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      conmuta(true);
      // Swallowed, so that Return does not go on to the dialog and press a default button.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

QString frmLocalizarPartos::texto(int fila, const char* campo) const {
  return modelo_->valor(fila, QLatin1String(campo)).toString();
}

// Walks from the top and selects the first row that fits; without one the current row stays and
// the result is false.
bool frmLocalizarPartos::situa(const std::function<bool(int)>& cumple) {
  for (int f = 0; f < modelo_->rowCount(); ++f)
    if (cumple(f)) {
      ctl::ponFila(gridCompras_, f);
      return true;
    }
  return false;
}

// Compares only the last four characters of the identification, with 0 standing for a missing one.
// An equal row wins; failing that, the first larger one in list order: among 1200 and 1350, typing
// 1300 selects 1350. With neither, the first row stays selected.
void frmLocalizarPartos::buscaCrotal() {
  const QString t = txtCrotal_->text();
  txtCrotal_->clear();
  const auto crotal = [&](int f) {
    const QString n = texto(f, "NumeroIdentificacion");
    return n.isEmpty() ? QStringLiteral("0") : n.right(4);
  };
  if (modelo_->rowCount() == 0) return;
  ctl::ponFila(gridCompras_, 0);
  if (!situa([&](int f) { return db::comparaTexto(crotal(f), t) == 0; }))
    situa([&](int f) { return db::comparaTexto(crotal(f), t) > 0; });
}

void frmLocalizarPartos::buscaNumIden() {
  const QString t = txtBusNumIden_->text();
  txtBusNumIden_->clear();
  if (modelo_->rowCount() == 0) return;
  ctl::ponFila(gridCompras_, 0);
  if (!situa([&](int f) { return db::comparaTexto(texto(f, "NumeroIdentificacion"), t) == 0; }))
    situa([&](int f) { return db::comparaTexto(texto(f, "NumeroIdentificacion"), t) > 0; });
}

void frmLocalizarPartos::buscaNumero() {
  const QString t = txtBuscaNumero_->text();
  if (modelo_->rowCount() == 0) return;
  ctl::ponFila(gridCompras_, 0);
  const QString sinCeros = QString::number(qint64(db::val(t)));
  // The list pads numbers to three digits, so typing 7 finds 007 by its ending; 017 fits as well,
  // and the first in the list is taken.
  if (!situa([&](int f) { return texto(f, "Numero").endsWith(t, Qt::CaseInsensitive); }))
    situa([&](int f) { return db::comparaTexto(texto(f, "Numero"), sinCeros) > 0; });
}

// Finds a name by its beginning, both sides folded alike. With no match the current row stays
// where it was, as nothing moves it to the top first.
void frmLocalizarPartos::buscaNombre() {
  const QString t = txtNombre_->text();
  if (modelo_->rowCount() == 0) return;
  txtNombre_->clear();
  situa([&](int f) { return db::pliegaTexto(texto(f, "Nombre")).startsWith(db::pliegaTexto(t)); });
}

void frmLocalizarPartos::cmdCalcularParto_Click() {
  if (core::PreguntaSiNo(QStringLiteral("¿Está seguro calcular del último parto de las vacas seleccionadas?"))) {
    int n = 0;
    bool terminado = false;
    try {
      // An exception skips the assignment, so terminado stays false and no success message follows
      // the error.
      terminado = ui::ejecutaConProgreso(
          g::tituloAplicacion, QStringLiteral("Calculando el último parto de las vacas..."),
          [&n](ui::Avance& a) {
            n = CalculaUltimosPartosMarcados(a.paso());
          },
          this);
    } catch (const db::Error& e) {
      core::MuestraError(e.mensaje());
    }
    // A cancelled run wrote nothing and says nothing.
    if (terminado)
      core::MuestraInformacion(QStringLiteral("Se han calculado la fecha del último parto de %1 vaca/s").arg(n));
  }
  // Closes after a calculation, a cancel, a database error or a No alike.
  close();
}

}  // namespace tools
