/*
 * Drives the windows that take cows out of a lot and edit a lot, checking both what they show and
 * what reaches the database. The fixture stores an open lot with two cows and a closed one without
 * any, and the helpers create a window by name and hand it its inputs before it is shown. Answers
 * to dialogs are queued before the click that raises them, and the recorded calls then tell which
 * questions and messages came up. Database dumps compared before and after show that an action
 * wrote nothing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "animals/FechaOpcional.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmEditarLote2.h"
#include "reproduction/frmSacarVacas.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Apariencia.h"

using namespace reproduction;
using R = dlg::Respuesta;

namespace {

class VentanaEdicionLote : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  // Row ids, filled by SetUp once the database exists. lote has no end date and so counts as open;
  // cerrado has one.
  qint32 toro = 0, lote = 0, cerrado = 0;

  // The windows are registered first because the helpers ask forms::crea for them by name.
  void SetUp() override {
    RegistraVentanas();
    toro = ficha("TORO", "M", "7");
    lote = static_cast<qint32>(bd().insert(
        "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", "2020-03-01"}}));
    cerrado = static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", toro},
                                                          {"A_Ganaderias", g::idGanaderia},
                                                          {"FechaInicio", "2019-03-01"},
                                                          {"FechaFin", "2019-06-30"}}));
    for (const char* n : {"PALOMA", "ROSA"}) miembro(lote, ficha(n, "H", "12"), toro);
  }
  // Runs before the fixture's members are destroyed, so the windows close while the database and
  // the dialog script still exist.
  void TearDown() override { prueba::cierraVentanas(); }

  qint32 ficha(const QString& n, const QString& s, const QString& num) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                        {"Sexo", s},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", num},
                                                        {"FechaNacimiento", "2015-03-01"},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  // Inserts the membership directly, with none of the checks a window makes, which is how tests
  // can store rows under negative lot numbers.
  qint32 miembro(qint32 l, qint32 vaca, qint32 semental) {
    return static_cast<qint32>(
        bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", vaca}, {"A_Fichas_Semental", semental}}));
  }
  // The condition is pasted into the SQL text as it is, so callers build it from numeric ids.
  int cuenta(const QString& where) {
    return bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE " + where).toInt();
  }
  // The cast is unchecked: the name given to forms::crea and the type must be kept in step.
  frmSacarVacas* sacar() {
    auto* w = static_cast<frmSacarVacas*>(forms::crea("frmSacarVacas"));
    w->idLote = lote;
    w->show();
    return w;
  }
  // Inputs travel as named properties, so a misspelt name would not fail to compile. The default
  // end date is a null QDate, which stands for a lot still open.
  frmEditarLote2* editar(qint32 l, const QString& inicio, const QDate& fin = {}) {
    auto* w = static_cast<frmEditarLote2*>(forms::crea("frmEditarLote2"));
    w->setProperty("idLote", l);
    w->setProperty("idFichaSemental", toro);
    w->setProperty("fechaInicio", QDate::fromString(inicio, Qt::ISODate));
    w->setProperty("fechaFin", fin);
    w->setProperty("semental", "TORO");
    w->show();
    return w;
  }
};

TEST_F(VentanaEdicionLote, SacarMarcaSinEscribirYSalirOlvida) {
  const qint32 otra = miembro(-8, ficha("OTRA", "H", "3"), toro);  // no window deletes such rows
  frmSacarVacas* w = sacar();
  auto* izq = prueba::control<QTableView>(w, "gridHembras");
  auto* der = prueba::control<QTableView>(w, "TDBGrid1");
  EXPECT_EQ(prueba::columna(der, 1), QStringList{});
  EXPECT_EQ(w->dtFechaCambio->date(), QDate::currentDate());
  // Serves both comparisons below, so it covers leaving with the button as well as destroying the
  // window.
  const QString antes = prueba::volcado(bd());
  prueba::pulsa(w, "cmdSacaVaca");
  // The lot has two cows, so one mark leaves one on the left and puts one on the right.
  EXPECT_EQ(prueba::columna(izq, 1).size(), 1);
  EXPECT_EQ(prueba::columna(der, 1).size(), 1);
  EXPECT_EQ(prueba::volcado(bd()), antes);  // the mark lives in the window only
  prueba::pulsa(w, "cmdSalir");
  EXPECT_FALSE(w->isVisible());
  // Marked, then the window destroyed without leaving: nothing changed.
  w = sacar();
  prueba::pulsa(w, "cmdSacaVaca");
  delete w;
  EXPECT_EQ(prueba::volcado(bd()), antes);
  EXPECT_EQ(cuenta(QString("A_Hembras_Lote = %1").arg(otra)), 1);
}

TEST_F(VentanaEdicionLote, AceptarPreguntaYRenueva) {
  // Nothing marked: nothing happens.
  frmSacarVacas* w = sacar();
  // Without marks the window stays open and asks nothing, unlike the refusal further down, which
  // closes it.
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(guion->llamadas.empty());
  // No: the marks go back.
  prueba::pulsa(w, "cmdSacaVaca");
  guion->respuestas.push_back(R::No);
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
  // A fatal check, because the next lines index the first call and would read past an empty list.
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].texto,
            "¿Desea realmente sacar estas vacas de su lote lo cual implica que el lote se cerrara y se creara uno "
            "nuevo sin estas vacas?");
  EXPECT_EQ(guion->llamadas[0].titulo, "");
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES").toInt(), 2);
  EXPECT_EQ(cuenta(QString("A_Lotes = %1").arg(lote)), 2);
  // A change date before the lot's start is refused.
  w = sacar();
  prueba::pulsa(w, "cmdSacaVaca");
  // 2020 is a leap year, so 29 February exists and is exactly one day before the lot's start on 1
  // March: the latest date that must be refused.
  w->dtFechaCambio->setDate(QDate(2020, 2, 29));
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "La fecha del cambio no puede ser anterior a la fecha de inicio del lote (01/03/2020)");
  EXPECT_TRUE(w->isVisible());
  // Yes: the lot closes on the change date and a new one holds the other cow.
  w->dtFechaCambio->setDate(QDate(2021, 5, 5));
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {lote})), QDate(2021, 5, 5));
  // The window does not hand back the new lot's id, so the highest one is taken as the newest.
  const qint32 nuevo = bd().scalar("SELECT max(A_Lotes) FROM T_LOTES").toInt();
  // The closed lot keeps both memberships as history; the new one gets 2 - 1 = 1.
  EXPECT_EQ(cuenta(QString("A_Lotes = %1").arg(lote)), 2);
  EXPECT_EQ(cuenta(QString("A_Lotes = %1").arg(nuevo)), 1);
}

TEST_F(VentanaEdicionLote, EditarLoteCerradoNoPreguntaYGuarda) {
  miembro(cerrado, ficha("BLANCA", "H", "4"), toro);
  frmEditarLote2* w = editar(cerrado, "2019-03-01", QDate(2019, 6, 30));
  EXPECT_FALSE(w->dtFechaFin->isEnabled());
  EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 1");
  EXPECT_EQ(w->dtFechaFinGL1->date(), QDate(2019, 6, 30));
  EXPECT_EQ(w->txtSemental->text(), "TORO");
  prueba::pulsa(w, "cmdAceptar");
  // The end date was already fixed and its field is disabled, so the warning about setting one
  // does not appear.
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_FALSE(w->isVisible());
  // The location was left untouched, and it is stored as a single space, not as null or empty
  // text.
  EXPECT_EQ(bd().scalar("SELECT Explotacion FROM T_LOTES WHERE A_Lotes = ?", {cerrado}).toString(), " ");
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT fechafinGL1 FROM T_LOTES WHERE A_Lotes = ?", {cerrado})),
            QDate(2019, 6, 30));
}

// On the common laptop screen the editor reads at the program's size and
// shows fifteen cows without scrolling.
TEST_F(VentanaEdicionLote, LegibleConQuinceVacasALaVista) {
  // Sixteen more cows make eighteen with the fixture's two. The surplus matters: rowAt gives -1
  // below the last row, which would fail the check on the last visible row.
  for (int i = 0; i < 16; ++i) miembro(lote, ficha(QString("VACA%1").arg(i), "H", QString::number(20 + i)), toro);
  ui::SimulaPantalla({1366, 768});
  frmEditarLote2* w = editar(lote, "2020-03-01");
  // Lets the layout settle under the simulated screen before that setting is cleared for later
  // tests.
  QApplication::processEvents();
  ui::SimulaPantalla({});
  auto* grid = prueba::control<QTableView>(w, "gridHembras");
  EXPECT_GE(grid->font().pointSize(), 8);
  EXPECT_GE(w->lblNumVacas->font().pointSize(), 8);
  // Rows count from 0, so index 14 at the bottom edge means fifteen rows in view.
  EXPECT_GE(grid->rowAt(grid->viewport()->height() - 1), 14);
  EXPECT_LE(w->height(), 768 - 70);
}

TEST_F(VentanaEdicionLote, EditarFechaFinPreguntaYCompruebaFechas) {
  frmEditarLote2* w = editar(lote, "2020-03-01");
  EXPECT_TRUE(w->dtFechaFin->isEnabled());
  // The question comes before the date check: answering No ends the attempt with this bad date
  // still unreported, and Yes then brings the refusal.
  w->dtFechaFin->ponFecha(QDate(2020, 2, 29));
  guion->respuestas.push_back(R::No);
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].titulo, "Ferrumba");
  EXPECT_EQ(guion->llamadas[0].texto,
            "Ha establecido una fecha fin del lote, y no podrá ser modificada posteriormente salvo borrando y "
            "volviendo a crearlo.\n\n¿Está seguro?");
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "La fecha de fin debe ser posterior a la fecha de inicio");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {lote}).isNull());
  // The start day itself is accepted as the end, so a lot may last a single day.
  w->dtFechaFin->ponFecha(QDate(2020, 3, 1));
  w->txtUbicacion->setText("El Cercado");
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {lote})), QDate(2020, 3, 1));
  EXPECT_EQ(bd().scalar("SELECT Explotacion FROM T_LOTES WHERE A_Lotes = ?", {lote}).toString(), "El Cercado");
}

TEST_F(VentanaEdicionLote, VacasProvisionalesImpidenSalirYEliminarEsDefinitivo) {
  const qint32 nueva = ficha("NUEVA", "H", "20");
  // A bare dialog takes the place of the cow picker; the hook below does the picking.
  forms::registra("frmSelecVacaLote", [] { return new QDialog; });
  QVariant inicio;
  forms::alAbrirModal([&](QWidget* d) {
    inicio = d->property("FechaInicio");
    // Stages the cow as the picker would: -7 in place of both the lot and the sire until the user
    // decides.
    miembro(-7, nueva, -7);
  });
  frmEditarLote2* w = editar(lote, "2020-03-01");
  prueba::pulsa(w, "cmdAlta");
  EXPECT_EQ(inicio.toDate(), QDate(2020, 3, 1));
  // Two members plus the staged cow.
  EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 3");
  prueba::pulsa(w, "btnSalir");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(guion->ultimo(),
            "No puede salir de esta pantalla hasta que decida que hacer con las vacas del lote. Pulse en aceptar si "
            "esta  deacuerdo con el lote o en cancelar si desea anularlo.");
  // Removing the first cow is final, even after "Cancelar".
  w->gridHembras->setCurrentIndex(w->gridHembras->model()->index(0, 0));
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdEliminar");
  EXPECT_EQ(guion->ultimo(), "¿Desea eliminar a PALOMA de este lote?");
  EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 2");
  prueba::pulsa(w, "cmdCancelar");
  EXPECT_FALSE(w->isVisible());
  // Cancelling drops the staged cow but does not bring PALOMA back, so ROSA alone remains.
  EXPECT_EQ(cuenta("A_Lotes = -7"), 0);
  EXPECT_EQ(cuenta(QString("A_Lotes = %1").arg(lote)), 1);
  // "Aceptar" makes the staged cow one of the lot with its sire.
  miembro(-7, nueva, -7);
  w = editar(lote, "2020-03-01");
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
  // ROSA and NUEVA. Filtering by sire as well proves that the staged -7 was replaced in both
  // columns.
  EXPECT_EQ(cuenta(QString("A_Lotes = %1 AND A_Fichas_Semental = %2").arg(lote).arg(toro)), 2);
  // The registry outlives the test, so the substitute has to be taken out again.
  forms::olvidaRegistro("frmSelecVacaLote");
}

}  // namespace
