// The canon summary: one line per animal of the herd with its parents, its
// tienta grades as codes and its three scores.

#include "Apoyo.h"
#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"
#include "grading/ResultadosAnimal.h"
#include "grading/VistasAmpliadas.h"

using prueba::Abierta;

namespace {

// Fixture for the canon tests. SetUp leaves the tienta catalogue with one category, one
// subcategory and two grade types, so any grade text in T_CANON can be worked out from those few
// codes. The helpers then add grades and scores and read a line back.
class Canon : public prueba::Grading {
 protected:
  qint64 cat = 0, sub = 0, tipo = 0, sinDesc = 0;
  void SetUp() override {
    vacia({"T_CATEGORIAS_TIENTA", "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_CALIFICACIONES_TIENTA",
           "T_TIPOS_PUNTUACIONES_TIENTA", "T_PUNTUACIONES_TIENTA", "T_NOTAS_TIENTA", "T_CANON"});
    g::idGanaderia = 4;
    // Codes are padded to three places when the canon prints them: category 5, subcategory 12 and
    // type B come out as "  5- 12-B".
    cat = categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "5", "Caballo");
    sub = inserta("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "12"}});
    tipo = inserta("T_TIPOS_CALIFICACIONES_TIENTA",
                   {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "B"}, {"Descripcion", "Bravo"}});
    // The type without a Descripcion exists to be rejected: a grade that points at it must take no
    // Calificacion column.
    sinDesc = inserta("T_TIPOS_CALIFICACIONES_TIENTA", {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "X"}});
  }
  // The category and subcategory are QVariant so that a test can store a null ({}) as well as a
  // key that matches no row (0). The two reach the canon by different ways, a null link and a
  // failed join.
  void grado(qint32 f, QVariant c, QVariant s, qint64 t) {
    inserta("T_CALIFICACIONES_TIENTA",
            {{"A_Fichas", f}, {"A_Categorias_Tienta", c}, {"A_Subcategorias_Tienta", s}, {"A_Tipos_Calificaciones_Tienta", t}});
  }
  void nota(qint32 f, const QString& item, const QVariant& desc) {
    qint64 i = valor("SELECT A_Tipos_Puntuaciones_Tienta FROM T_TIPOS_PUNTUACIONES_TIENTA WHERE Descripcion = ?", {item})
                   .toLongLong();
    // The item is created on first use and shared afterwards, while the score and the note are new
    // on each call. Two calls with the same item therefore give the animal two competing scores.
    if (i == 0) i = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", item}});
    const qint64 v = inserta("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", i}, {"Descripcion", desc}});
    inserta("T_NOTAS_TIENTA", {{"A_Fichas", f}, {"A_Puntuaciones_Tienta", v}});
  }
  QStringList linea(qint32 f, int calificaciones = 3) {
    QString sql = "SELECT nombreejem, codejem, nombrep, codp, nombrem, codm, caballo, torero, conjunto";
    for (int i = 1; i <= calificaciones; ++i) sql += QString(", Calificacion%1").arg(i);
    const db::Snapshot rs = bd().snapshot(sql + " FROM T_CANON WHERE a_fichas = ?", {f});
    QStringList r;
    if (rs.vacio()) return r;
    // Null and empty must stay apart here: an unused grade column is null, whereas a missing name,
    // code or score is an empty text.
    for (const QVariant& v : rs.filas()[0]) r << (v.isNull() ? "<nulo>" : v.toString());
    return r;
  }
};

TEST_F(Canon, LineasDeLaGanaderia) {
  const qint32 padre = ficha({"XYZ", QDate(2000, 3, 1), "M", "1", 8, {}, {}, "Semental"});  // other herd
  const qint32 madre = ficha({"ABC", QDate(2004, 8, 1), "H", "7", 4, {}, {}, "Golosa"});
  // Without a birth date the code simply loses its year digits, hence "ABCH 012" below. The
  // mother, born in August 2004, carries 005 because her birth counts for the following year.
  const qint32 hija = ficha({"ABC", {}, "H", "12", 4, padre, madre, "Hija"});
  const qint32 huerfana = ficha({"ABC", QDate(2010, 1, 1), "H", "3", 4, -1, 0});
  grado(hija, cat, sub, tipo);
  grado(hija, {}, {}, tipo);  // empty codes
  grado(hija, cat, 0, sinDesc);  // no description: left out
  grado(hija, cat, 0, -1);
  nota(hija, "CABALLO", "Bueno");
  nota(hija, "CABALLO", "Malo");  // the first one read counts
  nota(hija, "conjunto", {});
  Abierta<frmCanon> w;
  // Opening the form is enough to fill T_CANON; no button is pressed.
  w.get();
  EXPECT_EQ(cuenta("T_CANON"), 3);
  // Of the four grades two survive and close up into columns 1 and 2, so column 3 is null. The
  // conjunto score has a null description and reads as an empty text, like the torero score that
  // was never given.
  EXPECT_EQ(linea(hija), QStringList({"Hija", "ABCH 012", "Semental", "XYZ000M 001", "Golosa", "ABC005H 007", "Bueno", "",
                                      "", "  5- 12-B", "   -   -B", "<nulo>"}));
  EXPECT_EQ(linea(huerfana), QStringList({"", "ABC010H 003", "", "", "", "", "", "", "", "<nulo>", "<nulo>", "<nulo>"}));
  EXPECT_TRUE(linea(padre).isEmpty());
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(Canon, MasDeCientoVeinteCalificaciones) {
  const qint32 vaca = ficha({"ABC", QDate(2010, 1, 1), "H", "3", 4});
  // One grade more than the table has columns for: the 120th must still be stored and the 121st
  // must be reported with the animal's code.
  for (int i = 0; i < 121; ++i) grado(vaca, cat, sub, tipo);
  Abierta<frmCanon> w;
  w.get();
  const QStringList l = linea(vaca, 120);
  EXPECT_EQ(l.last(), "  5- 12-B");
  EXPECT_EQ(guion->ultimo(),
            "Solo caben 120 calificaciones por ejemplar. Se han guardado las 120 primeras de: ABC010H 003");
}

// The lines as the canon was filled row by row: the animals, then each
// one's grades and first score of each item read apart.
QList<QVariantList> lineasFilaAFila(db::Database& bd, qint32 herd) {
  const QString cod = cg::expresionSql("f", cg::Variante::BlancoNumero);
  // The parents are left-joined without a herd condition, so a father from another herd still
  // gives his name and code. The CASE keeps the code of an absent parent empty whatever the code
  // expression yields on nulls.
  const db::Snapshot fichas = bd.snapshot(
      QString("SELECT f.A_Fichas, ifnull(f.Nombre, ''), %1, ifnull(p.Nombre, ''), CASE WHEN p.A_Fichas IS NULL THEN "
              "'' ELSE %2 END, ifnull(m.Nombre, ''), CASE WHEN m.A_Fichas IS NULL THEN '' ELSE %3 END FROM T_FICHAS f "
              "LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
              "WHERE f.A_Ganaderias = ? AND f.A_Fichas <> 1 ORDER BY f.A_Fichas")
          .arg(cod, cg::expresionSql("p", cg::Variante::BlancoNumero), cg::expresionSql("m", cg::Variante::BlancoNumero)),
      {herd});
  // The order by grade key decides which column each grade takes. The test on Descripcion also
  // drops grades whose type is not in the catalogue, since the left join leaves it null.
  const db::Snapshot grados = bd.snapshot(
      "SELECT c.A_Fichas, ca.CodCategoriasTienta, s.CodCalificacionTienta, k.CodCalificacionTienta "
      "FROM T_CALIFICACIONES_TIENTA c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas "
      "LEFT JOIN T_TIPOS_CALIFICACIONES_TIENTA k ON k.A_Tipos_Calificaciones_Tienta = c.A_Tipos_Calificaciones_Tienta "
      "LEFT JOIN T_SUBCATEGORIAS_TIENTA s ON s.A_Subcategorias_Tienta = c.A_Subcategorias_Tienta "
      "LEFT JOIN T_CATEGORIAS_TIENTA ca ON ca.A_Categorias_Tienta = c.A_Categorias_Tienta "
      "WHERE f.A_Ganaderias = ? AND ifnull(k.Descripcion, '') <> '' AND c.A_Tipos_Calificaciones_Tienta <> -1 "
      "ORDER BY c.A_Fichas, c.A_Calificaciones_Tienta",
      {herd});
  const db::Snapshot notas = bd.snapshot(
      "SELECT n.A_Fichas, upper(i.Descripcion), ifnull(v.Descripcion, '') FROM T_NOTAS_TIENTA n "
      "JOIN T_FICHAS f ON f.A_Fichas = n.A_Fichas "
      "LEFT JOIN T_PUNTUACIONES_TIENTA v ON v.A_Puntuaciones_Tienta = n.A_Puntuaciones_Tienta "
      "LEFT JOIN T_TIPOS_PUNTUACIONES_TIENTA i ON i.A_Tipos_Puntuaciones_Tienta = v.A_Tipos_Puntuaciones_Tienta "
      "WHERE f.A_Ganaderias = ? AND i.Descripcion IN ('CABALLO', 'TORERO', 'CONJUNTO') "
      "ORDER BY n.A_Fichas, n.A_Notas_Calificaciones",
      {herd});
  QHash<qint64, QStringList> cal;
  for (const auto& f : grados.filas())
    cal[f[0].toLongLong()] << grading::TextoCalificacionCanon(f[1].toString(), f[2].toString(), f[3].toString());
  // An invalid QVariant means that no score has been read yet for that item, which is not the same
  // as a score with an empty description.
  QHash<qint64, std::array<QVariant, 3>> pu;
  for (const auto& f : notas.filas()) {
    const QString it = f[1].toString();
    // Whatever is neither CABALLO nor TORERO after upper() falls into conjunto. An accented
    // "Cabállo" that the IN condition lets through thus lands in the third place.
    const int i = it == "CABALLO" ? 0 : it == "TORERO" ? 1 : 2;
    auto& a = pu[f[0].toLongLong()];
    // The description comes through ifnull, so an empty one is already valid and blocks later
    // scores of the same item.
    if (!a[i].isValid()) a[i] = f[2];
  }
  QList<QVariantList> r;
  for (const auto& f : fichas.filas()) {
    QVariantList l(f.begin(), f.end());
    for (const QVariant& v : pu.value(f[0].toLongLong())) l << (v.isValid() ? v.toString() : QString(""));
    const QStringList c = cal.value(f[0].toLongLong());
    // Grades past 120 are cut and unused columns are filled with nulls, so a line has 130 values:
    // the key, six texts, three scores and 120 grades.
    for (int i = 0; i < 120; ++i) l << (i < c.size() ? QVariant(c[i]) : QVariant());
    r << l;
  }
  return r;
}

// The lines are those of the row-by-row fill on awkward animals, grades and
// scores.
TEST_F(Canon, LasLineasSonLasDeSiempre) {
  const qint32 padre = ficha({"XYZ", QDate(2000, 3, 1), "M", "1", 8, {}, {}, "Señor"});
  const qint32 madre = ficha({"ABC", QDate(2004, 8, 1), "H", "7", 4, {}, {}, "Golosa"});
  const qint32 hija = ficha({"ABC", {}, "H", "12a", 4, padre, madre, "Ñora"});
  // Father 999 does not exist and the mother is a male of another herd: the first must give empty
  // texts, the second is printed like any other parent.
  const qint32 otra = ficha({"ABC", QDate(2010, 1, 1), "", "", 4, 999, padre});
  const qint32 ajena = ficha({"XYZ", QDate(2010, 1, 1), "M", "2", 8});
  // The daughter comes twice, with other animals in between, so her grades are not contiguous by
  // key and must still be gathered in order.
  for (qint32 f : {hija, otra, madre, ajena, hija}) {
    grado(f, cat, sub, tipo);
    grado(f, {}, {}, tipo);
    grado(f, cat, 0, sinDesc);
  }
  // With the two valid grades from the loop above the mother reaches 123, which makes her the one
  // animal to be cut.
  for (int i = 0; i < 121; ++i) grado(madre, cat, i % 2 ? sub : QVariant(), tipo);
  nota(hija, "Cabállo", "Bueno");  // the accent folds for the choice, not for the item
  nota(hija, "CABALLO", "Malo");
  nota(hija, "torero", {});
  nota(otra, "TORERO", "Regular");
  nota(otra, "TORERO", "Bueno");
  nota(otra, "Conjunto", "Bien");
  nota(ajena, "CABALLO", "Bueno");
  const auto esperadas = lineasFilaAFila(bd(), 4);
  const grading::ResultadoCanon r = grading::LlenaCanon(4);
  QString sql = "SELECT a_fichas, nombreejem, codejem, nombrep, codp, nombrem, codm, caballo, torero, conjunto";
  for (int i = 1; i <= 120; ++i) sql += QString(", Calificacion%1").arg(i);
  // Reading by rowid checks the order in which the lines were written too, against the order by
  // animal key of the expected list.
  const db::Snapshot hechas = bd().snapshot(sql + " FROM T_CANON ORDER BY rowid");
  ASSERT_EQ(hechas.recordCount(), esperadas.size());
  const auto texto = [](const QVariantList& l) {
    QStringList r;
    for (const QVariant& v : l) r << (v.isNull() ? "<nulo>" : v.toString());
    return r;
  };
  for (int i = 0; i < esperadas.size(); ++i) EXPECT_EQ(texto(hechas.filas()[i]), texto(esperadas[i])) << i;
  EXPECT_EQ(r.ejemplares, esperadas.size());
  EXPECT_EQ(r.recortados, QStringList{"ABC005H 007"});
}

TEST_F(Canon, UnFalloDejaElCanonAnterior) {
  const qint32 a = ficha({"ABC", QDate(2010, 1, 1), "H", "3", 4});
  ficha({"ABC", QDate(2011, 1, 1), "H", "4", 4});
  // The first fill leaves two lines. The animal and the grade added next would change the canon,
  // so a fill that was only partly undone shows up in the dump.
  grading::LlenaCanon(4);
  ficha({"ABC", QDate(2012, 1, 1), "H", "5", 4});
  grado(a, cat, sub, tipo);
  const QString antes = prueba::volcado(bd());
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { grading::LlenaCanon(4); }), 5);
  EXPECT_EQ(prueba::volcado(bd()), antes);
  {
    // The failure is set before the window opens, because the fill happens on opening, and the
    // block ends its life before the checks.
    prueba::FalloEscritura f(3);
    Abierta<frmCanon> w;
    w.get();
  }
  // Only the fixed start of the message is compared, its first 40 characters.
  EXPECT_EQ(guion->ultimo().left(40), "No se ha podido completar la operación e");
  EXPECT_EQ(cuenta("T_CANON"), 2);
}

}  // namespace
