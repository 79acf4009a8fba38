// Lookups by id, the animal code and the web logins.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "core/Busquedas.h"
#include "core/FichasPrueba.h"
#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Secretos.h"
#include "support/Entorno.h"

namespace {

using prueba::anadeFicha;
using prueba::Carpeta;
using prueba::Ficha;
using prueba::GuionDialogos;

// An id that no lookup is meant to find. The test databases are filled by the tests with a handful
// of rows, so it stays far away from the keys in use.
constexpr qint32 kNoExiste = 999999;

// Each lookup is run against a row that exists, and most of them again against a missing id or a
// broken link. The rows form a chain, explotación to localidad to provincia, with extra rows that
// stop the chain at different points.
TEST(Busquedas, NombresPorId) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const qint32 gan = prueba::anadeGanaderia(bd, "ABC", "Los Álamos");
  // DameSiglaGanaderiaActual takes no id and depends on this global, so it has to be set before
  // the cases run.
  g::idGanaderia = gan;
  const qint32 prov = bd.insert("T_PROVINCIAS", {{"Provincia", "Salamanca"}});
  const qint32 loc = bd.insert("T_LOCALIDADES", {{"Localidad", "Vitigudino"}, {"A_Provincias", prov}});
  // Has no A_Provincias, so an explotación placed here has a locality but no province.
  const qint32 locSinProv = bd.insert("T_LOCALIDADES", {{"Localidad", "Sin provincia"}});
  const qint32 expl =
      bd.insert("T_EXPLOTACIONES", {{"Nombre", "El Cortijo"}, {"NumExplotacion", "ES37001"}, {"A_Localidades", loc}});
  // No A_Localidades: the explotación is found by its key, yet the walk to its locality ends at
  // once.
  const qint32 explSinLoc = bd.insert("T_EXPLOTACIONES", {{"Nombre", "Suelta"}, {"NumExplotacion", "ES37002"}});
  const qint32 explLocSinProv = bd.insert("T_EXPLOTACIONES", {{"Nombre", "Otra"}, {"A_Localidades", locSinProv}});
  const qint32 raza = bd.insert("T_RAZAS", {{"Descripcion", "Lidia"}});
  // The row exists but its description is null. The lookup must give an empty text, just as it
  // does for a missing id.
  const qint32 causa = bd.insert("T_CAUSABAJA", {{"Descripcion", db::nulo()}});
  const qint32 matadero = bd.insert("T_MATADEROS", {{"Nombre", "Matadero Sur"}});
  const qint32 conRaza = anadeFicha(bd, {.nombre = "Bravía"});
  // anadeFicha does not write a_razas, so the breed is linked afterwards. The other animal stays
  // without one for the "raza ficha sin" case.
  bd.execute("UPDATE T_FICHAS SET a_razas = ? WHERE A_Fichas = ?", {raza, conRaza});
  const qint32 sinNombre = anadeFicha(bd, {.nombre = ""});

  struct Caso {
    const char* que;
    // Holds the call instead of its result, so the lookup runs inside the loop and a mismatch is
    // reported beside its own label.
    std::function<QString()> f;
    const char* esperado;
  };
  // A name lookup that finds nothing gives "", whatever the reason: no row, no link or a null
  // text. The animal stored as "Bravía" comes back as "BRAVÍA", so the change to capitals must
  // also cover accented letters.
  const Caso casos[] = {
      {"ganaderia", [&] { return core::DameNombreGanaderia(gan); }, "Los Álamos"},
      {"ganaderia no", [&] { return core::DameNombreGanaderia(kNoExiste); }, ""},
      {"ganaderia por id", [&] { return core::SacaNombreGanaderiaPorId(gan); }, "Los Álamos"},
      {"sigla actual", [&] { return core::DameSiglaGanaderiaActual(); }, "ABC"},
      {"explotacion", [&] { return core::DameNombreExplotacion(expl); }, "El Cortijo"},
      {"explotacion no", [&] { return core::DameNombreExplotacion(kNoExiste); }, ""},
      {"localidad", [&] { return core::DameLocalidadExplotacion(expl); }, "Vitigudino"},
      {"localidad sin", [&] { return core::DameLocalidadExplotacion(explSinLoc); }, ""},
      {"localidad no", [&] { return core::DameLocalidadExplotacion(kNoExiste); }, ""},
      {"raza", [&] { return core::DameDescripcionRaza(raza); }, "Lidia"},
      {"raza no", [&] { return core::DameDescripcionRaza(kNoExiste); }, ""},
      {"raza ficha", [&] { return core::DameRazaFicha(conRaza); }, "Lidia"},
      {"raza ficha sin", [&] { return core::DameRazaFicha(sinNombre); }, ""},
      {"raza ficha no", [&] { return core::DameRazaFicha(kNoExiste); }, ""},
      {"causa nula", [&] { return core::DameDescripcionCausaBaja(causa); }, ""},
      {"causa no", [&] { return core::DameDescripcionCausaBaja(kNoExiste); }, ""},
      {"matadero", [&] { return core::DameNombreMatadero(matadero); }, "Matadero Sur"},
      {"matadero no", [&] { return core::DameNombreMatadero(kNoExiste); }, ""},
      {"nombre", [&] { return core::DameNombreFicha(conRaza); }, "BRAVÍA"},
      {"nombre vacio", [&] { return core::DameNombreFicha(sinNombre); }, ""},
      {"nombre no", [&] { return core::DameNombreFicha(kNoExiste); }, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.f(), QString::fromUtf8(c.esperado)) << c.que;

  // The province tells two kinds of absence apart. nullopt means the explotación exists but no
  // province is reached, through a missing locality or a locality without province; -1 means the
  // explotación itself does not exist.
  EXPECT_EQ(core::DameProvinciaExplotacion(expl), std::optional<qint32>(prov));
  EXPECT_EQ(core::DameProvinciaExplotacion(explSinLoc), std::nullopt);
  EXPECT_EQ(core::DameProvinciaExplotacion(explLocSinProv), std::nullopt);
  EXPECT_EQ(core::DameProvinciaExplotacion(kNoExiste), std::optional<qint32>(-1));
  // This lookup goes the other way, from the official number to the key, and answers 0 when
  // nothing matches, unlike the -1 of the animal lookups.
  EXPECT_EQ(core::SacaIdExplotacion("ES37002"), explSinLoc);
  EXPECT_EQ(core::SacaIdExplotacion("ES99999"), 0);
  // The quotes must be compared as plain text. Pasted into the SQL, they would end the literal and
  // make the condition true for each row, giving some explotación's key instead of 0.
  EXPECT_EQ(core::SacaIdExplotacion("x' OR '1'='1"), 0);
}

TEST(Busquedas, SiglasDeLasGanaderiasDelUsuario) {
  Carpeta carpeta;
  EXPECT_EQ(core::DameSiglasGanaderiasUsuario(), "");
  prueba::anadeGanaderia(carpeta.bd(), "ABC", "Uno");
  // The fourth argument, "O", marks a herd that is not the user's own; the calls without it add
  // own herds.
  prueba::anadeGanaderia(carpeta.bd(), "OTR", "Ajena", "O");
  prueba::anadeGanaderia(carpeta.bd(), "XYZ", "Dos");
  // Each sigla is preceded by a space, the first one included, so the result starts with a space.
  // OTR is left out although it was added between the other two.
  EXPECT_EQ(core::DameSiglasGanaderiasUsuario(), " ABC XYZ");
}

// The code joins the sigla, three digits of the cattle year, the sex and the number padded to
// three digits. A part with no data is dropped without a filler.
TEST(Busquedas, CodigoGenealogicoDeUnaFicha) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  // August already belongs to the next cattle year, so 2011 gives 012, and the number 7 becomes
  // 007.
  const qint32 a = anadeFicha(bd, {.nacimiento = QDate(2011, 8, 15), .numero = "7"});
  // 30 June is the last day of cattle year 2011, hence 011. A number longer than three digits is
  // kept whole.
  const qint32 b = anadeFicha(bd, {.nacimiento = QDate(2011, 6, 30), .sexo = "M", .numero = "1234"});
  const qint32 c = anadeFicha(bd, {.numero = "12"});
  // An invalid QVariant makes anadeFicha store null in place of its default "7", so the code ends
  // at the sex.
  const qint32 d = anadeFicha(bd, {.numero = QVariant()});
  EXPECT_EQ(core::SacaCodigoGenealogico(a), "ABC012H007");
  EXPECT_EQ(core::SacaCodigoGenealogico(b), "ABC011M1234");
  EXPECT_EQ(core::SacaCodigoGenealogico(c), "ABCH012");
  EXPECT_EQ(core::SacaCodigoGenealogico(d), "ABCH");
  EXPECT_EQ(core::SacaCodigoGenealogico(kNoExiste), "");
}

// SacaFichaPorCodigo looks in the current herd alone, while BuscaFichaPorCodigo is told the herd,
// with -1 for any. Two animals share one code here so that a lookup ignoring the herd would be
// noticed.
TEST(Busquedas, FichaPorCodigoEntreGanaderias) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const qint32 propia = prueba::anadeGanaderia(bd, "ABC", "Propia");
  const qint32 otra = prueba::anadeGanaderia(bd, "XYZ", "Otra", "O");
  g::idGanaderia = propia;
  const qint32 vaca = anadeFicha(bd, {.nacimiento = QDate(2011, 8, 15), .numero = "7", .ganaderia = propia});
  // The same code filed under another herd, and an animal of that herd.
  const qint32 copia = anadeFicha(bd, {.nacimiento = QDate(2011, 8, 15), .numero = "7", .ganaderia = otra});
  const qint32 ajena =
      anadeFicha(bd, {.sigla = "XYZ", .nacimiento = QDate(2011, 8, 15), .numero = "8", .ganaderia = otra});
  EXPECT_EQ(core::SacaFichaPorCodigo("ABC012H007"), vaca);
  // Letter case does not matter, but the spaces of the spaced form do: the code with blanks is not
  // found.
  EXPECT_EQ(core::SacaFichaPorCodigo("abc012h007"), vaca);
  EXPECT_EQ(core::SacaFichaPorCodigo("XYZ012H008"), -1);  // another herd's
  EXPECT_EQ(core::SacaFichaPorCodigo("ABC 012 H 007"), -1);
  EXPECT_EQ(core::SacaFichaPorCodigo(""), -1);
  EXPECT_EQ(core::BuscaFichaPorCodigo("xyz012h008", -1), ajena);
  // Naming the herd selects the copy, although the animal added first has the same code.
  EXPECT_EQ(core::BuscaFichaPorCodigo("ABC012H007", otra), copia);
  EXPECT_EQ(core::BuscaFichaPorCodigo("ABC012H007", -1), vaca);  // the first
  // The code is computed: a new birth date gives a new code.
  bd.execute("UPDATE T_FICHAS SET FechaNacimiento = ? WHERE A_Fichas = ?", {QDate(2012, 8, 15), vaca});
  // August 2012 falls in cattle year 2013, so 012 turns into 013. The copy in the other herd still
  // has the old code, and the answer is -1 because that herd is not the current one.
  EXPECT_EQ(core::SacaFichaPorCodigo("ABC012H007"), -1);
  EXPECT_EQ(core::SacaFichaPorCodigo("ABC013H007"), vaca);
}

// An index on the code serves the lookup and joins on the code.
TEST(Busquedas, IndiceSobreElCodigo) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  // SQLite uses an index on an expression when the query repeats that expression under the same
  // collation. Both the index and the queries below therefore take their text from
  // cg::expresionSql and name COLLATE ES; a difference in either would bring back the full scan.
  bd.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ix_prueba_cg ON T_FICHAS (%1 COLLATE ES)")
                 .arg(cg::expresionSql(QString())));
  const qint32 gan = prueba::anadeGanaderia(bd, "ABC", "Propia");
  g::idGanaderia = gan;
  // Added after the index exists, so the lookup below also depends on the index being kept up to
  // date by the insert.
  const qint32 vaca = anadeFicha(bd, {.nacimiento = QDate(2011, 8, 15), .ganaderia = gan});
  EXPECT_EQ(core::SacaFichaPorCodigo("ABC012H007"), vaca);
  // Gives the planner's description of a query as one text. The bound value just fills the
  // placeholder, since EXPLAIN QUERY PLAN does not run the query itself.
  const auto plan = [&](const QString& sql) {
    QString r;
    const db::Snapshot rs = bd.snapshot("EXPLAIN QUERY PLAN " + sql, {"ABC012H007"});
    // The fourth column of EXPLAIN QUERY PLAN is the readable detail, one row for each table
    // access.
    for (const auto& f : rs.filas()) r += f[3].toString() + ";";
    return r;
  };
  const QString porCodigo =
      plan(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE %1 = ? COLLATE ES").arg(cg::expresionSql()));
  // Both checks are needed: SQLite can also report a SCAN that goes through an index from end to
  // end, which would satisfy the first check without being a direct search.
  EXPECT_TRUE(porCodigo.contains("USING INDEX")) << porCodigo.toStdString();
  EXPECT_FALSE(porCodigo.contains("SCAN")) << porCodigo.toStdString();
  // Here h is found by its key and m by the code computed from h, so the index has to serve a
  // value that is known only while the join runs.
  const QString union_ = plan(QStringLiteral("SELECT h.A_Fichas FROM T_FICHAS h JOIN T_FICHAS m ON %1 = %2 COLLATE ES "
                                             "WHERE h.A_Fichas = ?")
                                  .arg(cg::expresionSql("m"), cg::expresionSql("h")));
  EXPECT_TRUE(union_.contains("USING INDEX")) << union_.toStdString();
  EXPECT_FALSE(union_.contains("SCAN")) << union_.toStdString();
}

// Each animal marked here must sort ahead of those before it, so the expected answer changes at
// each step and shows one level of the order: missing birth date, guarismo, sex, then number.
TEST(Busquedas, PrimeraFichaSeleccionada) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  EXPECT_EQ(core::DamePrimeraFichaSeleccionada(), -1);
  // Ficha has no field for the selection mark, so it is set by an update once the row exists.
  const auto marcada = [&](Ficha f) {
    const qint32 id = anadeFicha(bd, f);
    bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {id});
    return id;
  };
  // Its sigla and birth date would put it ahead of the next animals if the mark were ignored.
  anadeFicha(bd, {.sigla = "AAA", .nacimiento = QDate(2000, 1, 1)});  // not selected
  const qint32 m10 = marcada({.nacimiento = QDate(2006, 3, 1), .sexo = "M", .numero = "10"});
  EXPECT_EQ(core::DamePrimeraFichaSeleccionada(), m10);
  // The number is stored as text but must be ordered by value; compared as text, "10" would come
  // before "9".
  const qint32 m9 = marcada({.nacimiento = QDate(2006, 3, 1), .sexo = "M", .numero = "9"});
  EXPECT_EQ(core::DamePrimeraFichaSeleccionada(), m9);  // 9 before 10
  const qint32 h = marcada({.nacimiento = QDate(2006, 3, 1), .sexo = "H", .numero = "50"});
  EXPECT_EQ(core::DamePrimeraFichaSeleccionada(), h);  // H before M
  // Guarismo 005 wins over 006 even though XYZ follows ABC and M follows H, so the cattle year is
  // compared before both.
  const qint32 otraHerd = marcada({.sigla = "XYZ", .nacimiento = QDate(2005, 3, 1), .sexo = "M", .ganaderia = 77});
  EXPECT_EQ(core::DamePrimeraFichaSeleccionada(), otraHerd);  // older guarismo, any herd
  const qint32 sinFecha = marcada({.sexo = "M", .numero = QVariant()});
  EXPECT_EQ(core::DamePrimeraFichaSeleccionada(), sinFecha);  // no birth date first
}

TEST(Busquedas, FechaNacimientoParaExportar) {
  Carpeta carpeta;
  // Records the dialogs in place of showing them, and has to exist before the first call that may
  // warn.
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  const qint32 con = anadeFicha(bd, {.nacimiento = QDate(2010, 5, 4)});
  const qint32 sin = anadeFicha(bd, {.nombre = "Brava"});
  // The warning names the animal by this identification and its name, and Ficha has no field for
  // it.
  bd.execute("UPDATE T_FICHAS SET NumeroIdentificacion = 'ES123' WHERE A_Fichas = ?", {sin});
  EXPECT_EQ(core::DameFechaNacimientoExportacion(con), QDate(2010, 5, 4));
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  // A missing birth date does not stop the export: the caller gets this fixed date and the user
  // gets one warning.
  EXPECT_EQ(core::DameFechaNacimientoExportacion(sin), QDate(1899, 12, 30));
  // Asserted, not just expected, because the next line reads the first element and must not run on
  // an empty list.
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Aviso);
  EXPECT_EQ(guion->ultimo(),
            "ADVERTENCIA: No existe fecha de nacimiento definida para el ejemplar ES123 - Brava\r\n"
            "Se continuará con el proceso de exportacion sin este dato");
}

// The flag chooses what is returned: false gives the user, true the password. With no row for the
// current herd both are empty.
TEST(Busquedas, ClavesWebDeLaGanaderiaActual) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const qint32 gan = prueba::anadeGanaderia(bd, "ABC", "Propia");
  const qint32 otra = prueba::anadeGanaderia(bd, "XYZ", "Otra");
  g::idGanaderia = gan;
  EXPECT_EQ(core::DameClaveWeb(false), "");
  EXPECT_EQ(core::DameClaveWeb(true), "");
  // Stored in its protected form, so DameClaveWeb(true) must undo the protection to give back
  // "s3creta". The tablet password below was stored as plain text and must come back unchanged.
  const QString protegida = secretos::almacen().protege("s3creta");
  bd.insert("T_CLAVES", {{"a_ganaderia", gan}, {"Usuario", "ABC"}, {"pass", protegida}});
  // A second herd's login, there to show that the lookup filters by the current herd.
  bd.insert("T_CLAVES", {{"a_ganaderia", otra}, {"Usuario", "XYZ"}, {"pass", "otra"}});
  // An earlier installation stored the tablet password in the clear.
  bd.insert("T_CLAVES_Ipad", {{"a_ganaderia", gan}, {"Usuario", "tablet"}, {"pass", "antigua"}});
  EXPECT_EQ(core::DameClaveWeb(false), "ABC");
  EXPECT_EQ(core::DameClaveWeb(true), "s3creta");
  EXPECT_EQ(core::DameClaveIpad(false), "tablet");
  EXPECT_EQ(core::DameClaveIpad(true), "antigua");
  // The database keeps no clear text of the protected password.
  QFile f(carpeta.rutaBaseDatos());
  // The connections are closed first so that the file is read as they leave it on disk. The
  // reference bd must not be used after this point.
  db::Database::cierraTodas();
  // If the file did not open, readAll would give no bytes and the next check would pass without
  // having looked at anything.
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains("s3creta"));
}

}  // namespace
