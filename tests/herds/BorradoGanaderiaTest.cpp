// Deleting an own herd: the confirmations, everything of the herd gone, the
// other herds' rows untouched, and the refusals that keep other herds whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <chrono>
#include <thread>

#include "core/Globales.h"
#include "core/Recuperacion.h"
#include "herds/Ayudas.h"
#include "herds/BorradoGanaderia.h"
#include "herds/frmSelectGanaderia.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

// One herd with a farm, two animals and rows hanging from all of them.
struct Herd {
  // The ids that the database gave to the rows, filled in by llena. They stay valid as numbers
  // after the rows are deleted, which lets filasDe count what is left of a herd.
  qint32 id = 0, finca = 0, vaca = 0, toro = 0;
};

// Builds a complete herd, parents before children: the farm needs the herd's id, the animals need
// both, and the remaining rows need the animals or the farm. A table added here needs its line in
// filasDe too, or the tests will not look at it.
Herd llena(db::Database& bd, const QString& sigla) {
  Herd h;
  h.id = prueba::anadeGanaderia(bd, sigla, "GANADERÍA " + sigla);
  h.finca = static_cast<qint32>(bd.insert(
      "T_EXPLOTACIONES", {{"Sigla", sigla}, {"Nombre", "FINCA " + sigla}, {"A_Ganaderias", h.id}, {"Propia", 1}}));
  auto ficha = [&](const QString& sexo) {
    return static_cast<qint32>(bd.insert(
        "T_FICHAS", {{"A_Ganaderias", h.id}, {"Sigla", sigla}, {"Sexo", sexo}, {"A_Explotaciones", h.finca}}));
  };
  h.vaca = ficha("H");
  h.toro = ficha("M");
  // A parent link inside the herd. It must not stop the deletion, unlike the same link coming from
  // another herd's animal.
  bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = ?", {h.toro, h.vaca});
  for (const char* t : {"T_FOTOS", "T_VIDEOS"}) bd.insert(t, {{"A_FICHAS", h.vaca}});
  bd.insert("T_HISTORICO", {{"a_fichas", h.vaca}});
  // Two register rows, one for each animal, both on the herd's own farm. The refusal test relies
  // on at least these two still being there.
  for (qint32 f : {h.vaca, h.toro}) bd.insert("T_REGISTRO", {{"A_Fichas", f}, {"A_Explotaciones", h.finca}});
  bd.insert("T_REGISTROTEMP", {{"A_Fichas", h.vaca}, {"A_Explotaciones", h.finca}});
  // This row is tied to the herd only through the farm, so a deletion that followed just the
  // animals and the herd id would miss it.
  bd.insert("T_REGISTROCONF", {{"a_Explotaciones", h.finca}});
  bd.insert("T_FICHAS_EXPLOTACIONES", {{"a_ficha", h.vaca}, {"a_explotacion", h.finca}});
  bd.insert("T_TIENTAS", {{"A_Fichas", h.vaca}, {"A_Ganaderias", h.id}});
  // The id is kept because the bull's row in T_TOROS_LIDIA refers to it.
  const qint64 lidia = bd.insert("T_LIDIAS", {{"A_Ganaderias", h.id}});
  bd.insert("T_TOROS_LIDIA", {{"A_Fichas", h.toro}, {"A_Lidias", lidia}, {"A_Ganaderias", h.id}});
  bd.insert("T_CUBRICIONES", {{"A_Fichas", h.vaca}, {"A_Ganaderias", h.id}});
  bd.insert("T_INFOCONS", {{"a_ganaderia", h.id}});
  bd.insert("T_CLAVES", {{"a_ganaderia", h.id}, {"usuario", "USR"}});
  return h;
}

// Rows that belong to the herd, table by table.
QMap<QString, int> filasDe(db::Database& bd, const Herd& h) {
  const QString fichas = QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = %1").arg(h.id);
  // Each pair is a table and its condition, where %1 is the herd's id, %2 the query for its
  // animals and %3 its farm. With herd 5 and farm 9, T_REGISTRO is counted with A_Fichas IN
  // (SELECT ... = 5) OR A_Explotaciones = 9; a row that meets both halves counts once.
  const QList<QPair<QString, QString>> consultas = {{"T_GANADERIAS", "A_Ganaderias = %1"},
                                                    {"T_FICHAS", "A_Ganaderias = %1"},
                                                    {"T_EXPLOTACIONES", "A_Ganaderias = %1"},
                                                    {"T_FOTOS", "A_FICHAS IN (%2)"},
                                                    {"T_VIDEOS", "A_FICHAS IN (%2)"},
                                                    {"T_HISTORICO", "a_fichas IN (%2)"},
                                                    {"T_REGISTRO", "A_Fichas IN (%2) OR A_Explotaciones = %3"},
                                                    {"T_REGISTROTEMP", "A_Fichas IN (%2) OR A_Explotaciones = %3"},
                                                    {"T_REGISTROCONF", "a_Explotaciones = %3"},
                                                    {"T_FICHAS_EXPLOTACIONES", "a_ficha IN (%2) OR a_explotacion = %3"},
                                                    {"T_TIENTAS", "A_Ganaderias = %1"},
                                                    {"T_LIDIAS", "A_Ganaderias = %1"},
                                                    {"T_TOROS_LIDIA", "A_Ganaderias = %1"},
                                                    {"T_CUBRICIONES", "A_Ganaderias = %1"},
                                                    {"T_INFOCONS", "a_ganaderia = %1"},
                                                    {"T_CLAVES", "a_ganaderia = %1"}};
  QMap<QString, int> r;
  // The markers are filled by replace, not arg, because a condition may lack some of them and arg
  // always fills the lowest one present: in "a_Explotaciones = %3" it would put the herd's id.
  // replace changes the string in place, so it works on a copy of the constant text.
  for (const auto& [tabla, donde] : consultas)
    r[tabla] = bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE ").arg(tabla) +
                         QString(donde)
                             .replace("%1", QString::number(h.id))
                             .replace("%2", fichas)
                             .replace("%3", QString::number(h.finca)))
                   .toInt();
  return r;
}

// Gives the same tables with a count of 0. Comparing whole maps checks them all at once, and a
// failure prints the table that still has rows.
QMap<QString, int> ceros(const QMap<QString, int>& m) {
  QMap<QString, int> r;
  for (auto it = m.begin(); it != m.end(); ++it) r[it.key()] = 0;
  return r;
}

// Two equal herds share one database: A is the one to delete and B the witness. antesB_ holds B's
// counts before the test acts, so any change to them afterwards is damage done to another herd.
class BorradoGanaderia : public ::testing::Test {
 protected:
  // B is counted only after both herds are in. The provinces belong to no herd, so their number
  // has to be the same after a deletion.
  void SetUp() override {
    a_ = llena(carpeta_.bd(), "AAA");
    b_ = llena(carpeta_.bd(), "BBB");
    antesB_ = filasDe(carpeta_.bd(), b_);
    provincias_ = carpeta_.bd().scalar("SELECT count(*) FROM T_PROVINCIAS").toInt();
  }
  // Runs before the fixture's members are destroyed, so the windows are closed while the database
  // in carpeta_ still exists.
  void TearDown() override { prueba::cierraVentanas(); }
  // Presses "Eliminar" on the chooser with herd A selected.
  void pulsaEliminar(frmSelectGanaderia& f) {
    auto* grid = f.findChild<QTableView*>("gridSelecInformes");
    grid->setCurrentIndex(grid->model()->index(0, 0));  // AAA, by sigla
    // A failed ASSERT leaves only this helper: the button is not pressed, but the test that called
    // it goes on.
    ASSERT_EQ(f.ganaderiaActual(), a_.id);
    f.findChild<QPushButton*>("cmdElmiminar")->click();
  }
  // For B every table of filasDe is compared; for A the sign is that both of its animals are still
  // there.
  void esperaIntacta() {
    EXPECT_EQ(filasDe(carpeta_.bd(), b_), antesB_);
    EXPECT_EQ(carpeta_.bd().scalar("SELECT count(*) FROM T_FICHAS WHERE A_Ganaderias = ?", {a_.id}).toInt(), 2);
  }

  Carpeta carpeta_;
  GuionDialogos guion_;
  Herd a_, b_;
  QMap<QString, int> antesB_;
  int provincias_ = 0;
};

TEST_F(BorradoGanaderia, BorraTodoLoDeLaGanaderiaYNadaDeOtra) {
  frmSelectGanaderia f;
  // The answers are queued before the press, since both dialogs open and close inside the click.
  guion_->respuestas.push_back(dlg::Respuesta::Si);
  guion_->textos.push_back(QStringLiteral("continuar"));  // any case
  pulsaEliminar(f);

  // An ASSERT, because the next lines index the first two calls and would read past the end if
  // there were fewer.
  ASSERT_GE(guion_->llamadas.size(), 2u);
  EXPECT_EQ(guion_->llamadas[0].texto, herds::kPreguntaEliminar);
  EXPECT_EQ(guion_->llamadas[0].botones, dlg::Botones::SiNo);
  EXPECT_EQ(guion_->llamadas[1].titulo, "Eliminar Ganadería");
  EXPECT_EQ(guion_->llamadas[1].texto, "Teclee continuar para eliminar la ganadería seleccionada");
  // The typed confirmation appears among the calls but not among the shown texts. One shown text
  // is thus the question alone, with no error message after it.
  EXPECT_TRUE(guion_->textosMostrados().size() == 1) << guion_->ultimo().toStdString();

  const QMap<QString, int> despuesA = filasDe(carpeta_.bd(), a_);
  EXPECT_EQ(despuesA, ceros(despuesA));
  EXPECT_EQ(filasDe(carpeta_.bd(), b_), antesB_);
  EXPECT_EQ(carpeta_.bd().scalar("SELECT count(*) FROM T_PROVINCIAS").toInt(), provincias_);
  // The list re-read: B alone, current.
  EXPECT_EQ(f.findChild<QTableView*>("gridSelecInformes")->model()->rowCount(), 1);
  // The window has to move on to B by itself: the id it had as current no longer exists.
  EXPECT_EQ(f.ganaderiaActual(), b_.id);
}

TEST_F(BorradoGanaderia, SinConfirmarNoSeBorraNada) {
  struct Caso {
    dlg::Respuesta pregunta;
    std::optional<QString> tecleado;
  };
  const Caso casos[] = {{dlg::Respuesta::No, std::nullopt},
                        {dlg::Respuesta::Si, std::nullopt},  // cancelled
                        {dlg::Respuesta::Si, QStringLiteral(" CONTINUAR")},
                        {dlg::Respuesta::Si, QStringLiteral("CONTINUAR ")},
                        {dlg::Respuesta::Si, QStringLiteral("SEGUIR")}};
  // One window serves all the cases. Each refusal must leave it usable, with A again on the first
  // row for the next press.
  frmSelectGanaderia f;
  for (const Caso& c : casos) {
    guion_->respuestas.push_back(c.pregunta);
    guion_->textos.push_back(c.tecleado);
    pulsaEliminar(f);
    esperaIntacta();
    EXPECT_EQ(f.ganaderiaActual(), a_.id);  // re-read, first row current
  }
}

TEST_F(BorradoGanaderia, ConListaVaciaNoPregunta) {
  // Without a type no herd is listed. The rows are changed before the window is created, so that
  // it opens with an empty list and no current herd.
  carpeta_.bd().execute("UPDATE T_GANADERIAS SET TIPOGANADERIA = NULL");
  frmSelectGanaderia f;
  f.findChild<QPushButton*>("cmdElmiminar")->click();
  EXPECT_TRUE(guion_->llamadas.empty());
}

// Rows of other herds that would be lost or left pointing at deleted rows
// stop the deletion whole.
TEST_F(BorradoGanaderia, EliminarEsTodoONada) {
  // EliminaGanaderia reports failure as text, while the helper works with exceptions, so the text
  // is thrown as a db::Error. The helper also has to undo a run that succeeds, as both herds are
  // expected whole afterwards.
  const int n = prueba::compruebaAtomicidad(carpeta_.bd(), [&] {
    const QString error = herds::EliminaGanaderia(a_.id);
    if (!error.isEmpty()) throw db::Error(error);
  });
  EXPECT_GT(n, 10);
  esperaIntacta();
}

// In the sales the herd column is the buyer: the herd's own sales go with
// it; another herd's sale to it is refused, never deleted.
TEST_F(BorradoGanaderia, VentasPropiasSeVanYLasDeOtrasLoImpiden) {
  db::Database& bd = carpeta_.bd();
  // Records a sale the way the tables hold it: the herd columns carry the buyer, and the seller is
  // known only through the animal sold. Returns the id of the sale group.
  auto vende = [&](const Herd& vendedor, const Herd& comprador) {
    const qint64 g = bd.insert("T_GRUPOS_VENTA", {{"A_Ganaderias", comprador.id}});
    bd.insert("T_EJEMPLARES_GRUPO_VENTA",
              {{"A_GRUPOS_VENTA", g}, {"A_FICHAS", vendedor.vaca}, {"A_GANADERIAS", comprador.id}});
    return g;
  };
  // A sells to B, so both rows carry B's id. They must go with A all the same, because the animal
  // is A's; a search by herd column alone would leave them.
  vende(a_, b_);
  EXPECT_EQ(herds::EliminaGanaderia(a_.id), "");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_VENTA").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 0);

  // B now has a sale of its own, to CCC, and a purchase from DDD. Only the purchase stands in the
  // way, hence "1 ventas" in the message and not 2.
  const qint64 venta = vende(b_, llena(bd, "CCC"));
  const qint64 aB = vende(llena(bd, "DDD"), b_);
  const QString error = herds::EliminaGanaderia(b_.id);
  EXPECT_TRUE(error.contains("1 ventas de otras ganaderías a esta")) << error.toStdString();
  // Both groups remain, B's own sale included: a refusal must come before any row is deleted.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA IN (?, ?)", {venta, aB}).toInt(), 2);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 2);
}

TEST_F(BorradoGanaderia, RehusaSiOtraGanaderiaDependeDeElla) {
  db::Database& bd = carpeta_.bd();
  // Each case ties the two herds with one row: A's cow as the mother of B's, B's cow on A's farm,
  // B's cow in the register of A's farm, A's cow in the register of B's farm, and a covering of
  // A's cow kept under B. The second text is what the refusal must mention.
  const QList<QPair<QString, QString>> casos = {
      {"UPDATE T_FICHAS SET A_Madre = %1 WHERE A_Fichas = %3", "con padre o madre de esta"},
      {"UPDATE T_FICHAS SET A_Explotaciones = %2 WHERE A_Fichas = %3", "en explotaciones de esta"},
      {"INSERT INTO T_REGISTRO (A_Fichas, A_Explotaciones) VALUES (%3, %2)", "apuntes del libro de registro"},
      {"INSERT INTO T_REGISTRO (A_Fichas, A_Explotaciones) VALUES (%1, %4)", "apuntes del libro de registro"},
      {"INSERT INTO T_CUBRICIONES (A_Fichas, A_Ganaderias) VALUES (%1, %5)", "T_CUBRICIONES"}};
  for (const auto& [sql, texto] : casos) {
    try {
      // Each case runs in a transaction that always ends by throwing, so its row is undone and the
      // next case starts from clean herds. Failed EXPECTs are not lost, as they are recorded
      // without throwing. EliminaGanaderia therefore has to work inside a transaction already
      // open.
      bd.transaccion([&] {
        bd.execute(QString(sql)
                       .replace("%1", QString::number(a_.vaca))
                       .replace("%2", QString::number(a_.finca))
                       .replace("%3", QString::number(b_.vaca))
                       .replace("%4", QString::number(b_.finca))
                       .replace("%5", QString::number(b_.id)));
        const QString error = herds::EliminaGanaderia(a_.id);
        EXPECT_TRUE(error.startsWith("No se puede eliminar la ganadería")) << error.toStdString();
        EXPECT_TRUE(error.contains(texto)) << error.toStdString();
        EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GANADERIAS WHERE A_Ganaderias = ?", {a_.id}).toInt(), 1);
        // At least 2 and not exactly 2, because the third case adds one more row on this farm.
        EXPECT_GE(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE A_Explotaciones = ?", {a_.finca}).toInt(), 2);
        throw db::Error("deshace el caso");
      });
    } catch (const db::Error&) {
    }
  }
}

// A row of the herd that only mentions another herd's animal goes with the
// herd; the animal stays.
TEST_F(BorradoGanaderia, LasFilasPropiasQueNombranOtraGanaderiaSeBorran) {
  db::Database& bd = carpeta_.bd();
  // Here the links point the other way: A's lot and A's cow name B's bull. Deleting A leaves
  // nothing of B's pointing at a missing row, so there is no reason to refuse.
  bd.insert("T_LOTES", {{"A_Fichas", b_.toro}, {"A_Ganaderias", a_.id}});
  bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = ?", {b_.toro, a_.vaca});
  EXPECT_EQ(herds::EliminaGanaderia(a_.id), "");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_LOTES").toInt(), 0);
  EXPECT_EQ(filasDe(bd, b_), antesB_);
}

TEST_F(BorradoGanaderia, UnFalloDejaTodoComoEstaba) {
  db::Database& bd = carpeta_.bd();
  // The trigger makes SQLite refuse to delete the herd's own row. ABORT undoes only the statement
  // that failed, so whatever was deleted earlier in the operation comes back only if the whole
  // transaction is rolled back.
  bd.execute("CREATE TRIGGER falla BEFORE DELETE ON T_GANADERIAS BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
  const QMap<QString, int> antesA = filasDe(bd, a_);
  const QString error = herds::EliminaGanaderia(a_.id);
  EXPECT_TRUE(error.startsWith("No se pudo eliminar la ganadería; no se ha eliminado nada.")) << error.toStdString();
  EXPECT_EQ(filasDe(bd, a_), antesA);
  EXPECT_EQ(filasDe(bd, b_), antesB_);
}

// The start's full check of the database still running behind the
// chooser: deleting a herd, which reads and deletes its animals, waits for
// the verdict first, as the card does.
TEST_F(BorradoGanaderia, EsperaElVeredictoDeLaComprobacionDeLaBase) {
  // Makes the check last at least 300 ms, so that it is still running when the button is pressed.
  // The hook is set before the check starts.
  core::pruebas::alComprobarBaseEntera([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
  core::inicio::iniciaComprobacion(g::rutaBaseDatos);
  // The answer is No because the test is about the waiting, not the deletion; both herds must end
  // whole.
  guion_->respuestas.push_back(dlg::Respuesta::No);
  frmSelectGanaderia f;
  pulsaEliminar(f);
  // There is a verdict as soon as the press returns. Had the window not waited, the delayed check
  // would normally still be without one.
  EXPECT_TRUE(core::ResultadoComprobacionBase().has_value());
  EXPECT_EQ(guion_->llamadas.size(), 1u);  // the question, after the verdict
  core::ResultadoComprobacionBase(true);
  // The hook and the check live in core, outside the fixture, so they are put back by hand. A hook
  // left in place would slow the checks of later tests.
  core::pruebas::alComprobarBaseEntera({});
  core::ParaComprobacionBase();
  esperaIntacta();
}

}  // namespace
