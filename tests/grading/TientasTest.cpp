// Tientas: the browser's list, the lookup of untested animals, saving on a
// new or a blank row, re-tests, cancelling and deleting, all or nothing.

#include "Apoyo.h"
#include "core/Puntuaciones.h"
#include "grading/Tientas.h"

namespace t = grading::tientas;

namespace {

// Checks the tienta operations directly, without windows: listing and searching animals, saving,
// cancelling and deleting. The fixture makes a ganadería of its own and the helpers add animals,
// tientas and scores to it; each test then calls the function and reads T_TIENTAS and T_FICHAS,
// and the scores where they matter. A tienta touches several tables, so compruebaAtomicidad is run
// on the writing operations to show that a failure in the middle leaves nothing behind. It
// restores the data afterwards, so the same operation can be run again for real.
class Tientas : public prueba::Grading {
 protected:
  qint32 gan = 0;
  void SetUp() override {
    gan = prueba::anadeGanaderia(bd(), "TTT", "Tientas");
    g::idGanaderia = gan;
  }
  // A ganaderia of 0 means the fixture's own. Other values are stored as given, which is how a
  // test gets an animal with -1.
  qint32 animal(const QString& sexo, const QVariant& numero, const QString& nombre, QDate nacido = {2020, 3, 1},
                qint32 ganaderia = 0) {
    prueba::Ficha f;
    f.sexo = sexo;
    f.numero = numero;
    f.nombre = nombre;
    f.nacimiento = nacido;
    f.ganaderia = ganaderia ? ganaderia : gan;
    return ficha(f);
  }
  qint64 tienta(qint32 f, const QString& fecha, const QString& lugar = "PLAZA") {
    return inserta("T_TIENTAS", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"FechaTienta", fecha}, {"Lugar", lugar}, {"A_Toreros", 0}});
  }
  // Each call creates a new BRAVURA item and value besides the note, so two calls for one animal
  // give two notes of different items.
  void nota(qint32 f, const QString& cod) {
    const qint64 it = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}});
    const qint64 v = inserta("T_PUNTUACIONES_TIENTA",
                             {{"A_Tipos_Puntuaciones_Tienta", it}, {"CodPuntuacionTienta", cod}, {"Valor", 5}});
    inserta("T_NOTAS_TIENTA", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"Puntuacion", cod}, {"A_Puntuaciones_Tienta", v}});
  }
  // Table and column are placed in the text because a ? can bind values but not names. For the
  // same reason c may be an expression, as count(*) or ifnull(...) are in the tests below.
  QVariant col(const char* tabla, const char* c, qint32 f) {
    return valor(QStringLiteral("SELECT %1 FROM %2 WHERE A_Fichas = ?").arg(QLatin1String(c), QLatin1String(tabla)), {f});
  }
  // Builds a complete save request. The quotes in the texts are deliberate: they must reach the
  // database unchanged, as "L'ALEGRE" and "Bravo 'de' verdad" show after saving.
  t::Entrada entrada(qint32 f, bool alta) {
    t::Entrada e;
    e.ficha = f;
    e.alta = alta;
    e.fecha = QDate(2024, 5, 6);
    e.lugar = "CERRADO";
    e.obserAnimal = "Bravo 'de' verdad";
    e.obserTorero = "bien";
    e.nombre = "L'ALEGRE";
    return e;
  }
};

// The latest tienta comes first, so ANTIGUO of 2023 is last. Among those of the same day the
// animal without birth date leads, then the cow goes before the bulls, and number 10 before 9.
// Asking for the order by number puts 9 before 10.
TEST_F(Tientas, ListaDeLaGanaderiaOrdenadaPorFechaGuarismoSexoYNumero) {
  const qint32 a = animal("M", "9", "NUEVE");
  const qint32 b = animal("M", "10", "DIEZ");
  const qint32 c = animal("H", "10", "VACA");
  const qint32 d = animal("M", "1", "SINFECHA", QDate());
  const qint32 e = animal("M", "2", "ANTIGUO");
  const qint32 ajeno = animal("M", "3", "AJENO", {2020, 3, 1}, prueba::anadeGanaderia(bd(), "OTR", "Otra"));
  // The row for ajeno carries this ganadería like the others, yet it is not listed: the animal's
  // own ganadería decides.
  for (qint32 f : {a, b, c, d, ajeno}) tienta(f, "2024-05-01");
  tienta(e, "2023-01-01");
  db::Snapshot s = t::ListaTientas(true, 0);
  QStringList nombres;
  for (s.moveFirst(); !s.eof(); s.moveNext()) nombres << s.campo("NOMBRE").toString();
  EXPECT_EQ(nombres, (QStringList{"SINFECHA", "VACA", "DIEZ", "NUEVE", "ANTIGUO"}));
  s.moveFirst();
  // The first row is SINFECHA, stored with number 1 and listed with three digits.
  EXPECT_EQ(s.campo("NUMERO").toString(), "001");

  s = t::ListaTientas(true, 0, t::OrdenTientas::Numero);
  nombres.clear();
  for (s.moveFirst(); !s.eof(); s.moveNext()) nombres << s.campo("NOMBRE").toString();
  EXPECT_EQ(nombres.indexOf("NUEVE") < nombres.indexOf("DIEZ"), true);

  // With false and an animal's key the list is reduced to that animal.
  s = t::ListaTientas(false, b);
  ASSERT_EQ(s.recordCount(), 1);
  EXPECT_EQ(s.campo("A_FICHAS").toInt(), b);
}

// Numbers are compared by value, so "7", "07", "007" and " 7" find the same cow. The other animals
// also have a 7, but each fails one condition: sex, being alive, not being tested yet, or
// belonging to the ganadería.
TEST_F(Tientas, BuscaPorSexoYValorDelNumero) {
  const qint32 siete = animal("H", "7", "SIETE");
  animal("M", "7", "TORO");
  const qint32 muerta = animal("H", "07", "MUERTA");
  bd().execute("UPDATE T_FICHAS SET FechaBaja = '2023-01-01' WHERE A_Fichas = ?", {muerta});
  const qint32 tentada = animal("H", "007", "TENTADA");
  bd().execute("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?", {tentada});
  animal("H", "7", "AJENA", {2020, 3, 1}, prueba::anadeGanaderia(bd(), "OTR", "Otra"));
  for (const char* n : {"7", "07", "007", " 7"}) {
    const db::Snapshot s = t::BuscaSinTienta("H", n);
    ASSERT_EQ(s.recordCount(), 1) << n;
    EXPECT_EQ(s.campo("A_Fichas").toInt(), siete) << n;
  }
  EXPECT_EQ(t::BuscaSinTienta("H", "8").recordCount(), 0);
}

// A first tienta writes its own row and also updates the animal: name, destination, farm, and the
// marks Tentado and fichacorvino.
TEST_F(Tientas, AltaNuevaEscribeTientaYAnimal) {
  const qint32 f = animal("H", "7", "ANTES");
  const qint64 exp = inserta("T_EXPLOTACIONES", {{"numexplotacion", "ES123"}, {"PROPIA", 1}});
  const qint64 dest = inserta("T_DESTINOS", {{"Descripcion", "VIENTRE"}, {"codDestino", "V"}});
  t::Entrada e = entrada(f, true);
  e.numExplotacion = "ES123";
  e.destino = "VIENTRE";
  e.codDestino = dest;
  e.torero = "JUAN";
  // The key of the torero travels as text and is stored as the number 12. The farm goes by its
  // number, and the save looks up its key: "ES123" becomes exp.
  e.codTorero = "12";
  ASSERT_TRUE(t::GuardaTienta(e));
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_TIENTAS WHERE A_Fichas = ?", {f});
  ASSERT_EQ(s.recordCount(), 1);
  EXPECT_EQ(s.campo("Lugar").toString(), "CERRADO");
  EXPECT_TRUE(s.campo("LugarRetienta").isNull());
  EXPECT_EQ(s.campo("ObserAnimal").toString(), "Bravo 'de' verdad");
  EXPECT_EQ(s.campo("A_Toreros").toInt(), 12);
  EXPECT_EQ(s.campo("FechaTienta").toString(), "2024-05-06");
  EXPECT_EQ(col("T_FICHAS", "Tentado", f).toInt(), 1);
  EXPECT_EQ(col("T_FICHAS", "fichacorvino", f).toInt(), 1);
  EXPECT_EQ(col("T_FICHAS", "Nombre", f).toString(), "L'ALEGRE");
  EXPECT_EQ(col("T_FICHAS", "A_Explotaciones", f).toLongLong(), exp);
  EXPECT_EQ(col("T_FICHAS", "A_Destinos", f).toLongLong(), dest);
  // Without a chosen animal, key -1, the save returns false.
  EXPECT_FALSE(t::GuardaTienta(entrada(-1, true)));
}

TEST_F(Tientas, AltaSobreFilaEnBlancoEsPrimeraTiendaYRetientaSoloLugar) {
  const qint32 blanca = animal("H", "7", "BLANCA");
  tienta(blanca, "2022-03-01", "");
  ASSERT_TRUE(t::GuardaTienta(entrada(blanca, true)));
  // The row already there is filled in instead of a second one being added, and the animal is
  // treated as tested for the first time: it is marked and takes the new name.
  EXPECT_EQ(valor("SELECT count(*) FROM T_TIENTAS WHERE A_Fichas = ?", {blanca}).toInt(), 1);
  EXPECT_EQ(col("T_TIENTAS", "Lugar", blanca).toString(), "CERRADO");
  EXPECT_EQ(col("T_FICHAS", "Tentado", blanca).toInt(), 1);
  EXPECT_EQ(col("T_FICHAS", "Nombre", blanca).toString(), "L'ALEGRE");

  // This animal is already tested, so the same call is a re-test. The first place stays, the new
  // one goes to LugarRetienta, the date is replaced, and the animal's name and fichacorvino are
  // left alone.
  const qint32 re = animal("M", "8", "RETENTADO");
  tienta(re, "2022-03-01", "PRIMERA");
  bd().execute("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?", {re});
  ASSERT_TRUE(t::GuardaTienta(entrada(re, true)));
  EXPECT_EQ(col("T_TIENTAS", "Lugar", re).toString(), "PRIMERA");
  EXPECT_EQ(col("T_TIENTAS", "LugarRetienta", re).toString(), "CERRADO");
  EXPECT_EQ(col("T_TIENTAS", "FechaTienta", re).toString(), "2024-05-06");
  EXPECT_EQ(col("T_FICHAS", "Nombre", re).toString(), "RETENTADO");
  EXPECT_EQ(col("T_FICHAS", "fichacorvino", re).toInt(), 0);
}

// A change, with alta false, sets fichacorvino but leaves Tentado as it was. The name in the
// request is written only when ventanaEdicion says that it comes from the edit window.
TEST_F(Tientas, ModificarGuardaElNombreSoloEnLaVentanaDeEdicion) {
  const qint32 f = animal("H", "7", "ORIGINAL");
  tienta(f, "2022-03-01");
  t::Entrada e = entrada(f, false);
  ASSERT_TRUE(t::GuardaTienta(e));
  EXPECT_EQ(col("T_FICHAS", "Nombre", f).toString(), "ORIGINAL");
  EXPECT_EQ(col("T_FICHAS", "fichacorvino", f).toInt(), 1);
  EXPECT_EQ(col("T_FICHAS", "Tentado", f).toInt(), 0);
  e.ventanaEdicion = true;
  ASSERT_TRUE(t::GuardaTienta(e));
  EXPECT_EQ(col("T_FICHAS", "Nombre", f).toString(), "L'ALEGRE");
  EXPECT_EQ(col("T_TIENTAS", "Lugar", f).toString(), "CERRADO");
}

TEST_F(Tientas, CancelarDevuelveLasNotasYCalificacionesDeAntesYConservaLaLidia) {
  const qint32 f = animal("H", "7", "X");
  nota(f, "A");
  inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"Codigo", "BUENA"}});
  const qint64 it = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}});
  const qint64 v = inserta("T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", it}, {"Descripcion", "ALTA"}, {"Valor", 8}});
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", f}, {"A_Puntuaciones_Lidia", v}, {"Puntuacion", "8"}});
  core::ActualizaPuntuacionFicha(f);
  // The summary has the tienta codes before the slash and the lidia ones after it. Cancelling must
  // rebuild the first part and keep the 8.
  ASSERT_EQ(col("T_FICHAS", "PuntuaTemp", f).toString(), "A/8");
  const auto notas = [&] {
    // Whole rows are compared, keys included, so putting back equal scores under new keys would
    // not pass.
    return filas({"SELECT * FROM T_NOTAS_TIENTA ORDER BY 1", "SELECT * FROM T_CALIFICACIONES_TIENTA ORDER BY 1"});
  };
  const QStringList antes = notas();
  // The copy has to be read before the changes; it is what CancelaTienta restores from, and its
  // map has one entry per animal.
  QHash<qint32, t::NotasPrevias> previas{{f, t::LeeNotasTienta(f)}};
  // The tienta changes the score, deletes the grade and adds another.
  bd().execute("UPDATE T_NOTAS_TIENTA SET Puntuacion = 'Z' WHERE A_Fichas = ?", {f});
  bd().execute("DELETE FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?", {f});
  inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", f}, {"A_Ganaderias", gan}, {"Codigo", "NUEVA"}});
  nota(f, "C");
  core::ActualizaPuntuacionFicha(f);
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::CancelaTienta(previas); }), 5);
  t::CancelaTienta(previas);
  EXPECT_EQ(notas(), antes);
  EXPECT_EQ(col("T_FICHAS", "PuntuaTemp", f).toString(), "A/8");
  // An animal it did not write for is left alone.
  t::CancelaTienta({});
  // An empty map restores nothing and deletes nothing, so the note is still there.
  EXPECT_EQ(col("T_NOTAS_TIENTA", "count(*)", f).toInt(), 1);
}

// Deleting takes the row with the given key, but scores, grades, marks and summary belong to the
// animal and go with it. The tienta of 2023 remains, and even so Tentado returns to 0.
TEST_F(Tientas, BajaBorraSoloLaFilaElegidaYTodoLoDelAnimal) {
  const qint32 f = animal("H", "7", "X");
  const qint64 t1 = tienta(f, "2022-03-01");
  tienta(f, "2023-03-01");
  nota(f, "A");
  inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", f}, {"A_Ganaderias", gan}});
  bd().execute("UPDATE T_FICHAS SET Tentado = 1, fichacorvino = 1 WHERE A_Fichas = ?", {f});
  core::ActualizaPuntuacionFicha(f);
  EXPECT_EQ(t::BajaTienta(t1), f);
  EXPECT_EQ(col("T_TIENTAS", "count(*)", f).toInt(), 1);
  EXPECT_EQ(col("T_NOTAS_TIENTA", "count(*)", f).toInt(), 0);
  EXPECT_EQ(col("T_CALIFICACIONES_TIENTA", "count(*)", f).toInt(), 0);
  EXPECT_EQ(col("T_FICHAS", "Tentado", f).toInt(), 0);
  EXPECT_EQ(col("T_FICHAS", "fichacorvino", f).toInt(), 0);
  EXPECT_EQ(col("T_FICHAS", "ifnull(PuntuaTemp,'')", f).toString(), "");
}

TEST_F(Tientas, GuardarCancelarYBorrarSonTodoONada) {
  const qint32 f = animal("H", "7", "X");
  const qint64 t1 = tienta(f, "2022-03-01");
  nota(f, "A");
  inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", f}, {"A_Ganaderias", gan}});
  bd().execute("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?", {f});
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::BajaTienta(t1); }), 4);
  // nueva serves for both checks below because the first leaves no tienta row and no mark on the
  // animal.
  const qint32 nueva = animal("M", "3", "NUEVA");
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::GuardaTienta(entrada(nueva, true)); }), 2);
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::AltaTientaSimple(nueva, "", QDate(2024, 1, 1), "a", "b"); }), 2);
}

// Each score change writes the score and the animal's summary together.
TEST_F(Tientas, LasNotasDelPanelSonTodoONada) {
  const qint32 f = animal("H", "7", "X");
  const qint64 it = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}});
  const qint64 v = inserta("T_PUNTUACIONES_TIENTA",
                           {{"A_Tipos_Puntuaciones_Tienta", it}, {"CodPuntuacionTienta", "B"}, {"Valor", 3}});
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::GuardaNotaTienta(f, it, v, "B"); }), 2);
  t::GuardaNotaTienta(f, it, v, "B");
  const qint64 otro = inserta("T_PUNTUACIONES_TIENTA",
                              {{"A_Tipos_Puntuaciones_Tienta", it}, {"CodPuntuacionTienta", "C"}, {"Valor", 4}});
  // The item already has a score, so this save replaces it.
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::GuardaNotaTienta(f, it, otro, "C "); }), 2);  // rewrite
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::BorraNotaDeValor(f, v); }), 2);
  // The four checks leave the data as it was, so the single note stored for real is the one found
  // here and its "B" is still the summary at the end.
  const qint64 clave =
      valor("SELECT A_Notas_Calificaciones FROM T_NOTAS_TIENTA WHERE A_Fichas = ?", {f}).toLongLong();
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { t::BorraNotaTienta(clave, f); }), 2);
  EXPECT_EQ(col("T_FICHAS", "PuntuaTemp", f).toString(), "B");
}

// Shows how each view combines with the number. By value, "005" matches both "5" and "5A"; the
// dead animal with "05" appears only in ConMuertos, and the cow with 5 in none of these lists.
TEST_F(Tientas, ListasSinTiendaPorVistaYCandidato) {
  animal("M", "5", "CINCO");
  animal("M", "5A", "CINCOA");
  animal("M", "6", "SEIS", QDate());
  const qint32 muerto = animal("M", "05", "MUERTO");
  bd().execute("UPDATE T_FICHAS SET FechaBaja = '2023-01-01' WHERE A_Fichas = ?", {muerto});
  animal("M", "9", "GENEALOGICO", {2020, 3, 1}, -1);
  animal("H", "5", "VACA");
  // The names are sorted here, so these checks are about which animals are listed and not about
  // their order.
  auto nombres = [](db::Snapshot s) {
    QStringList r;
    for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo("NOMBRE").toString();
    r.sort();
    return r;
  };
  EXPECT_EQ(nombres(t::ListaSinTienta("M", t::VistaSinTienta::Vivos, false, {})), (QStringList{"CINCO", "CINCOA", "SEIS"}));
  EXPECT_EQ(nombres(t::ListaSinTienta("M", t::VistaSinTienta::Vivos, true, "005")), (QStringList{"CINCO", "CINCOA"}));
  EXPECT_EQ(nombres(t::ListaSinTienta("M", t::VistaSinTienta::ConMuertos, true, "5")),
            (QStringList{"CINCO", "CINCOA", "MUERTO"}));
  // The animal has number 9 and is still found with "5": this view is not narrowed by the number.
  EXPECT_EQ(nombres(t::ListaSinTienta("M", t::VistaSinTienta::Genealogicos, true, "5")), (QStringList{"GENEALOGICO"}));
}

}  // namespace
