/*
 * Drives the windows that build a breeding lot against a fresh database, from choosing a sire and
 * cows to accepting, cancelling or copying. Tests press buttons by name, queue answers in guion
 * before the press that asks, and read back widgets and tables. A modal window is handled by a
 * function given to forms::alAbrirModal before the press that opens it; a window opened from
 * inside another needs its own function, set within the first. Cows picked for a lot that does not
 * exist yet wait in T_HEMBRAS_LOTE under lot -7, and the tests share that key with the windows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "animals/FechaOpcional.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/NuevoLote.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmCopiarLote.h"
#include "reproduction/frmIncluirVaca.h"
#include "reproduction/frmNuevoLote2.h"
#include "reproduction/frmSelecSementales.h"
#include "reproduction/frmSelecVacaLote.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;
using R = dlg::Respuesta;

namespace {

// The dates sit on the edges of the fixture's lots: S is the last day of the closed one, and E is
// the day before 2021-06-11, when the other begins. Moving either by a day changes who counts as
// free.
const QDate S(2021, 5, 20), E(2021, 6, 10);
const QString kNoSalir = "No puede salir de esta pantalla hasta que decida que hacer con las vacas del lote. Pulse en "
                         "aceptar si esta  de acuerdo con el lote o en cancelar si desea anularlo.";

class VentanaNuevoLote : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  qint32 toro = 0, libre = 0, ganaderia = 0, cerrado = 0, abierta = 0, muerta = 0;

  // Order matters here: the herd key must be set before ficha and lote read it, ganaderia before
  // cows are created with the default destination, and toro before lote, which stores him as sire.
  void SetUp() override {
    RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "PRUEBA");
    const qint32 semental = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "SEMENTAL"}, {"Sexo", "M"}}));
    ganaderia = static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", "GANADERIA"}, {"Sexo", "H"}}));
    toro = ficha("OCUPADO", "M", "7", semental);
    libre = ficha("LIBRE", "M", "9", semental);
    // A closed lot of OCUPADO that ends on S: he and his cows are free only
    // for an open lot from S.
    cerrado = lote("2021-01-01", "2021-05-20");
    abierta = ficha("ABIERTA", "H", "1");
    // Her leaving date, 2021-05-25, falls between S and E. She belongs to the closed lot, so the
    // copy test can see her listed there and yet not copied.
    muerta = ficha("MUERTA", "H", "2", ganaderia, "2021-05-25");
    en(cerrado, abierta);
    en(cerrado, muerta);
    // A cow whose only lot starts after E: free only for the closed lot.
    en(lote("2021-06-11", db::nulo()), ficha("CERRADA", "H", "3"));
  }
  void TearDown() override {
    forms::olvidaModales();
    prueba::cierraVentanas();
  }
  // A destino of -1 stands for the fixture's own ganaderia, so 0 remains usable as a real
  // argument: one test passes it for a bull without a destination. A null baja means the animal is
  // still in the herd.
  qint32 ficha(const QString& n, const QString& s, const QString& num, qint32 destino = -1,
               const QVariant& baja = db::nulo()) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                        {"Sexo", s},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", num},
                                                        {"FechaNacimiento", "2014-09-10"},
                                                        {"FechaBaja", baja},
                                                        {"A_Destinos", destino == -1 ? ganaderia : destino},
                                                        {"A_Ganaderias", g::idGanaderia}}));
  }
  // A null fin makes an open lot. The sire is toro in all of them, so libre stays without lots
  // until a test gives him one.
  qint32 lote(const QVariant& inicio, const QVariant& fin) {
    return static_cast<qint32>(bd().insert(
        "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", g::idGanaderia}, {"FechaInicio", inicio}, {"FechaFin", fin}}));
  }
  void en(qint32 l, qint32 v) {
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", v}, {"A_Fichas_Semental", toro}});
  }
  // Counts the staged cows. Accepting moves them to the new lot's key and cancelling deletes them,
  // so a figure above 0 means a lot is still being put together.
  int provisionales() { return bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7").toInt(); }
  // Shown without a modal loop, so the test gets the pointer back at once and can work the window
  // step by step. TearDown closes it.
  frmNuevoLote2* abre() {
    auto* w = static_cast<frmNuevoLote2*>(forms::crea("frmNuevoLote2"));
    w->show();
    return w;
  }
  // The end date is optional: with the box unticked the lot is open, so the box has to be ticked
  // for the date in the editor to count.
  static void fechaFin(frmNuevoLote2* w, const QDate& d) {
    w->dtFechaFin->marca()->setChecked(true);
    w->dtFechaFin->editor()->setDate(d);
  }
};

TEST_F(VentanaNuevoLote, AnadirCreaElLoteConSementalYVacasDeSusFechas) {
  QWidget* lotes = forms::crea("frmLotes");
  lotes->show();
  // Filled inside the nested windows and compared after the outer press returns, when those
  // windows are gone.
  QStringList sementales, vacas;
  forms::alAbrirModal([&](QWidget* v) {
    auto* w = static_cast<frmNuevoLote2*>(v);
    EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 0");
    // Both dates are set before anything is picked, because the pickers offer only animals free
    // between them and a later change would ask to discard the choice.
    w->dtFechaInicio->setDate(S);
    fechaFin(w, E);
    EXPECT_TRUE(guion->llamadas.empty());  // nothing chosen yet: no question
    forms::alAbrirModal([&](QWidget* s) {
      auto* p = static_cast<frmSelecSementales*>(s);
      sementales = prueba::columna(p->tdbSementales, 2);
      prueba::pulsa(p, "cmdSeleccionar");
    });
    prueba::pulsa(w, "cmdSelecExplotacion");
    EXPECT_EQ(w->txtSemental->text(), "LIBRE");
    EXPECT_EQ(w->A_fichas_Semental, libre);
    forms::alAbrirModal([&](QWidget* s) {
      auto* p = static_cast<frmSelecVacaLote*>(s);
      EXPECT_EQ(p->dtFechaCambio->date(), S);
      vacas = prueba::columna(p->tdbSementales, 2);
      // Marks all the listed cows at once. Only one is on offer, so exactly one is staged.
      prueba::pulsa(p, "cmbFiltroSeleccion");
      prueba::pulsa(p, "cmdSeleccionar");
    });
    prueba::pulsa(w, "cmdAlta");
    EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 1");
    // The code joins the brand, the breeding year in three digits, the sex and the padded number.
    // Birth on 2014-09-10 belongs to breeding year 2015, hence ABC015H 003.
    EXPECT_EQ(prueba::columna(w->gridHembras, 0), QStringList{"ABC015H 003"});
    // The age expected is the difference between calendar years, whatever the day: in 2024 it
    // reads 10 años both before and after her September birthday.
    EXPECT_EQ(prueba::columna(w->gridHembras, 4), QStringList{QString::number(QDate::currentDate().year() - 2014) + " años"});
    w->txtUbicacion->setText("La Dehesa");
    guion->respuestas.push_back(R::Si);
    prueba::pulsa(w, "cmdAceptar");
    EXPECT_FALSE(w->isVisible());
  });
  prueba::pulsa(lotes, "cmdAnadir");
  // For a lot with an end, sharing one day is enough to be busy: OCUPADO's lot ends on S, the day
  // this one starts, so he is left out. CERRADA's lot starts on 2021-06-11, one day after E, so
  // she is offered, while ABIERTA and MUERTA are held back by the closed lot.
  EXPECT_EQ(sementales, QStringList{"LIBRE"});
  EXPECT_EQ(vacas, QStringList{"CERRADA"});
  EXPECT_EQ(guion->ultimo(),
            "Debe asegurarse que la fecha de inicio y fecha de fin son correctas, ya que posteriormeente no se podrán "
            "editar, salvo que elimine el lote y lo vuelva a crear.\n\n¿Está seguro de confirmar la creación del lote "
            "con estos datos?");
  // SetUp already stored two lots, so the new one is picked by its highest key.
  const db::Snapshot l = bd().snapshot("SELECT * FROM T_LOTES ORDER BY A_Lotes DESC LIMIT 1");
  EXPECT_EQ(l.campo("A_Fichas").toInt(), libre);
  EXPECT_EQ(db::aFecha(l.campo("FechaInicio")), S);
  EXPECT_EQ(db::aFecha(l.campo("FechaFin")), E);
  EXPECT_EQ(l.campo("Explotacion").toString(), "La Dehesa");
  // Staged rows carry -7 as sire too. Accepting has to replace both keys, and this checks that the
  // sire was replaced and that the cow's row reached the new lot.
  EXPECT_EQ(bd().scalar("SELECT A_Fichas_Semental FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {l.campo("A_Lotes")}).toInt(),
            libre);
  // The lots window shows the new lot.
  auto* grid = prueba::control<QTableView>(lotes, "gridLotes");
  EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 4).data().toString(), "LIBRE");
}

TEST_F(VentanaNuevoLote, SinSementalOFechasAlReves) {
  frmNuevoLote2* w = abre();
  prueba::pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Primero debe seleccionar un Semental");
  prueba::pulsa(w, "cmdCaracteristicasSemental");
  EXPECT_EQ(guion->ultimo(), "Debe indicar primero un semental");
  w->dtFechaInicio->setDate(S);
  fechaFin(w, S.addDays(-1));
  // The sire is assigned after the dates on purpose: had he been there first, changing a date
  // would have raised the question about losing the data.
  w->A_fichas_Semental = libre;
  guion->llamadas.clear();
  prueba::pulsa(w, "cmdAceptar");
  // The whole list is compared, so the date message must be the only one: with an end on
  // 2021-05-19 and a start on 2021-05-20 the confirmation is never reached.
  EXPECT_EQ(guion->textosMostrados(), QStringList{"La fecha de fin debe ser posterior a la fecha de inicio"});
  prueba::pulsa(w, "cmdCaracteristicasSemental");
  EXPECT_EQ(guion->ultimo(), "Debe definir caracteristicas en ficheros auxiliares");
  // Still the two lots of SetUp: neither refused attempt stored anything.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES").toInt(), 2);
  // The layout-only lots window only closes.
  QWidget* l = forms::crea("frmNuevoLotes");
  ASSERT_NE(l, nullptr);
  l->show();
  prueba::pulsa(l, "btnSalir");
  EXPECT_FALSE(l->isVisible());
}

TEST_F(VentanaNuevoLote, CambiarUnaFechaPreguntaYBorraLoElegido) {
  frmNuevoLote2* w = abre();
  w->A_fichas_Semental = libre;
  w->txtSemental->setText("LIBRE");
  guion->respuestas.push_back(R::No);
  w->dtFechaInicio->setDate(S);
  EXPECT_EQ(guion->ultimo(), "Si modifica la fecha de inicio se borrarán los datos introducidos en el lote hasta "
                             "ahora.\n¿Está seguro?");
  // Answering No puts back the date the window opened with, today, and keeps the sire.
  EXPECT_EQ(w->dtFechaInicio->date(), QDate::currentDate());
  EXPECT_EQ(w->A_fichas_Semental, libre);
  // The cow is staged directly in the table, so the window must be told to read its rows again
  // before its count and grid show her.
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", -7}, {"A_Fichas_Vaca", abierta}, {"A_Fichas_Semental", -7}});
  w->CargaVacasNuevoLote();
  guion->respuestas.push_back(R::Si);
  fechaFin(w, E);
  EXPECT_EQ(guion->ultimo(), "Si modifica la fecha de fin se borrarán los datos introducidos en el lote hasta "
                             "ahora.\n¿Está seguro?");
  // Answering Si empties sire, name and cows together but keeps the new end date, since the old
  // choice was made for other dates.
  EXPECT_EQ(w->A_fichas_Semental, 0);
  EXPECT_EQ(w->txtSemental->text(), "");
  EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 0");
  EXPECT_EQ(w->dtFechaFin->fecha(), E);
  // With nothing chosen a change asks nothing.
  const size_t n = guion->llamadas.size();
  w->dtFechaInicio->setDate(S);
  EXPECT_EQ(guion->llamadas.size(), n);
}

TEST_F(VentanaNuevoLote, UnaFechaTecleadaPreguntaUnaSolaVezAlTerminarla) {
  frmNuevoLote2* w = abre();
  w->A_fichas_Semental = libre;
  w->txtSemental->setText("LIBRE");
  w->dtFechaInicio->setFocus();
  // Selecting the day section makes the typed digits replace the day alone. The half-typed date
  // must not ask, so the call count is compared before Return and after it.
  w->dtFechaInicio->setSelectedSection(QDateTimeEdit::DaySection);
  const size_t n = guion->llamadas.size();
  QTest::keyClicks(w->dtFechaInicio, "20");
  EXPECT_EQ(guion->llamadas.size(), n);
  guion->respuestas.push_back(R::No);
  QTest::keyClick(w->dtFechaInicio, Qt::Key_Return);
  EXPECT_EQ(guion->llamadas.size(), n + 1);
  EXPECT_EQ(w->dtFechaInicio->date(), QDate::currentDate());
  EXPECT_EQ(w->A_fichas_Semental, libre);
}

TEST_F(VentanaNuevoLote, ConVacasNoSeSaleSinAceptarOCancelar) {
  // A leftover from an earlier session, with an unrelated sire. Opening clears by lot key alone,
  // so real staging has to come after abre.
  bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", -7}, {"A_Fichas_Vaca", muerta}, {"A_Fichas_Semental", 99}});
  frmNuevoLote2* w = abre();
  EXPECT_EQ(provisionales(), 0);  // leftovers go when the window opens
  for (qint32 v : {abierta, muerta})
    bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", -7}, {"A_Fichas_Vaca", v}, {"A_Fichas_Semental", -7}});
  w->CargaVacasNuevoLote();
  prueba::pulsa(w, "btnSalir");
  EXPECT_EQ(guion->ultimo(), kNoSalir);
  EXPECT_TRUE(w->isVisible());
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdEliminar");
  // The first row is current after loading, so the question names ABIERTA. Only her place in the
  // lot goes; the count on T_FICHAS below proves that her record stays.
  EXPECT_EQ(guion->ultimo(), "¿Desea eliminar a ABIERTA de este lote?");
  EXPECT_EQ(w->lblNumVacas->text(), "Nº de vacas en el Lote: 1");
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {abierta}).toInt(), 1);
  // The sire and an open lot: the first question, then the GL1 one (today).
  w->A_fichas_Semental = libre;
  guion->respuestas.push_back(R::Si);
  // Answers are used in the order queued: Si to the confirmation, No to the GL1 question, which
  // then stops the creation.
  guion->respuestas.push_back(R::No);
  guion->llamadas.clear();
  prueba::pulsa(w, "cmdAceptar");
  ASSERT_EQ(guion->llamadas.size(), 2u);
  EXPECT_EQ(guion->llamadas[0].texto,
            "Debe asegurarse que la fecha de inicio es correcta, ya que posteriormeente no se podrá editar, salvo que "
            "elimine el lote y lo vuelva a crear.\n\nSin embargo, la al dejar la fecha de fin en blanco es posible "
            "posteriormente fijarla.\n¿Está seguro de confirmar la creación del lote con estos datos?");
  EXPECT_EQ(guion->llamadas[1].texto,
            "La fecha fin del lote que aparecerá en el GL1 debería ser mayor que la fecha de inicio del mismo. ¿Está "
            "seguro de continuar?\n(Tenga que en cuenta que esta fecha se podrá modificar posteriormente en cualquier "
            "momento)");
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES").toInt(), 2);
  // Closing the window by other means obeys the same rule as btnSalir while a cow is staged;
  // cmdCancelar is the way out that drops the rows.
  w->close();
  EXPECT_TRUE(w->isVisible());
  prueba::pulsa(w, "cmdCancelar");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(provisionales(), 0);
}

TEST_F(VentanaNuevoLote, SementalesSinCandidatoYBusqueda) {
  frmNuevoLote2* w = abre();
  w->dtFechaInicio->setDate(S);
  fechaFin(w, E);
  auto* p = static_cast<frmSelecSementales*>(forms::crea("frmSelecSementales"));
  // Mode and filter are set before show because the list is filled while the window opens.
  p->modo = "Nuevo";
  p->chkMostrarTodosDestinos->setChecked(false);
  // LIBRE now leaves on 2021-06-01, inside S to E, so no bull can serve for the whole lot and the
  // empty-list message appears.
  bd().execute("UPDATE T_FICHAS SET FechaBaja = '2021-06-01' WHERE A_Fichas = ?", {libre});
  p->show();
  EXPECT_EQ(guion->ultimo(), MensajeSinSementales(false));
  prueba::pulsa(p, "cmdSeleccionar");  // empty list: nothing written back
  EXPECT_EQ(w->A_fichas_Semental, 0);
  bd().execute("UPDATE T_FICHAS SET FechaBaja = NULL");
  ficha("SIN DESTINO", "M", "5", 0);
  w->dtFechaFin->marca()->setChecked(false);
  p->chkMostrarTodosDestinos->click();
  // Ticking the box brings in the bull with destination 0. Rows go by number, 5 before 9, which is
  // what lets a search for 8 stop at the next one.
  EXPECT_EQ(prueba::columna(p->tdbSementales, 2), (QStringList{"SIN DESTINO", "LIBRE"}));
  p->txtBuscar->setText("8");
  prueba::pulsa(p, "cmdBuscar");
  EXPECT_EQ(guion->ultimo(), "Ejemplar no localizado");
  EXPECT_EQ(p->tdbSementales->currentIndex().row(), 1);  // the next number, 9
  prueba::pulsa(p, "cmdSeleccionar");
  EXPECT_EQ(w->A_fichas_Semental, libre);
  EXPECT_EQ(w->txtSemental->text(), "LIBRE");
}

TEST_F(VentanaNuevoLote, CopiarLasVivasDeUnLoteCerrado) {
  frmNuevoLote2* w = abre();
  QStringList lotes, vacas;
  QString cuenta;
  forms::alAbrirModal([&](QWidget* v) {
    auto* c = static_cast<frmCopiarLote*>(v);
    lotes = prueba::columna(c->gridLotes, 4);
    vacas = prueba::columna(c->gridHembras, 1);
    cuenta = c->lblNumVaca->text();
    prueba::pulsa(c, "cmdCopiarLote");
  });
  prueba::pulsa(w, "cmdLotes");
  // Of the two lots in SetUp only the closed one is listed; the one from 2021-06-11 has no end.
  EXPECT_EQ(lotes, QStringList{"OCUPADO"});
  EXPECT_EQ(vacas, (QStringList{"ABIERTA", "MUERTA"}));
  EXPECT_EQ(cuenta, "2");
  EXPECT_EQ(guion->ultimo(),
            "¡¡¡ATENCION!!!\n\nNo se copiarán las hembras muertas ni ejemplares de otras ganaderías.");
  // The preview showed two cows, but MUERTA has a leaving date, so only ABIERTA is staged.
  EXPECT_EQ(prueba::columna(w->gridHembras, 2), QStringList{"ABIERTA"});
  // Copied again: she is staged once.
  forms::alAbrirModal([&](QWidget* v) { prueba::pulsa(v, "cmdCopiarLote"); });
  prueba::pulsa(w, "cmdLotes");
  EXPECT_EQ(provisionales(), 1);
  // Without a mode the copy writes nothing.
  auto* c = static_cast<frmCopiarLote*>(forms::crea("frmCopiarLote"));
  c->show();
  // The rows from the earlier copies are removed first; otherwise a count of 0 could not show that
  // this copy wrote nothing.
  bd().execute("DELETE FROM T_HEMBRAS_LOTE WHERE A_Lotes = -7");
  prueba::pulsa(c, "cmdCopiarLote");
  EXPECT_FALSE(c->isVisible());
  EXPECT_EQ(provisionales(), 0);
}

// From the window that adds cows, the copied cows come back marked for
// the renewal; nothing is staged.
TEST_F(VentanaNuevoLote, CopiarDesdeIncluirVacaMarcaParaLaRenovacion) {
  const qint32 abiertoHoy = lote(db::fechaIso(QDate::currentDate().addDays(-30)), db::nulo());
  auto* w = static_cast<frmIncluirVaca*>(forms::crea("frmIncluirVaca"));
  // The lot and its sire must be known before show. The lot started 30 days ago, which is the
  // limit for the change date tested below.
  w->idLotes = abiertoHoy;
  w->idSemental = toro;
  w->show();
  forms::alAbrirModal([&](QWidget* v) { prueba::pulsa(v, "cmdCopiarLote"); });
  prueba::pulsa(w, "cmdLotes");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(provisionales(), 0);
  EXPECT_EQ(bd().scalar("SELECT a_fichas FROM T_POSIBLESVACASLOTE WHERE sel").toInt(), abierta);
  // A change date before the lot's start is refused.
  auto* cambio = prueba::control<QDateEdit>(w, "dtFechaCambio");
  // Signals are blocked so that the window does not react to the date being set, and the check
  // made by cmdSeleccionar is what gets tested. Thirty-one days back is one day before the lot's
  // start.
  cambio->blockSignals(true);
  cambio->setDate(QDate::currentDate().addDays(-31));
  prueba::pulsa(w, "cmdSeleccionar");
  EXPECT_TRUE(guion->ultimo().startsWith("La fecha del cambio no puede ser anterior a la fecha de inicio del lote"));
  EXPECT_TRUE(w->isVisible());
  cambio->setDate(QDate::currentDate());
  cambio->blockSignals(false);
  guion->respuestas.push_back(R::Si);
  prueba::pulsa(w, "cmdSeleccionar");
  // The renewal creates another lot, which has the highest key. group_concat joins all its cows,
  // so equality with a single key proves that she is the only one in it.
  const qint32 nuevo = bd().scalar("SELECT max(A_Lotes) FROM T_LOTES").toInt();
  EXPECT_EQ(bd().scalar("SELECT group_concat(A_Fichas_Vaca) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {nuevo}).toString(),
            QString::number(abierta));
}

}  // namespace
