// The genealogical data report: column layout, query, pages and exports.
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ApoyoArbol.h"
#include "core/Globales.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/InformeDatosGen.h"
#include "platform/Hoja.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

using namespace genealogy::datosgen;
using prueba::anadeAnimal;

TEST(ColocaColumnas, ColumnasDesdeLaIzquierdaConLasPuntuacionesEnSuSitio) {
  // Normal type, three columns, scores in place 2.
  ColocacionColumnas c = ColocaColumnas({1134, 567, 2000}, 0.21, true, 2);
  // Each column starts 42 after the end of the one before, and the first starts at 42 too.
  EXPECT_DOUBLE_EQ(c.campos[0].izquierda, 42);
  EXPECT_DOUBLE_EQ(c.campos[0].ancho, 1134);
  // The place of the scores is optional: it must be seen to hold a value before it is read.
  ASSERT_TRUE(c.puntuaciones);
  // The first column ends at 42 + 1134 = 1176 and the scores start 10 later. They end at 1186 +
  // 1630 = 2816, and the second column follows 62 later, at 2878.
  EXPECT_DOUBLE_EQ(c.puntuaciones->izquierda, 1186);
  EXPECT_DOUBLE_EQ(c.puntuaciones->ancho, 1630);
  EXPECT_DOUBLE_EQ(c.campos[1].izquierda, 2878);
  EXPECT_DOUBLE_EQ(c.campos[2].izquierda, 3487);
  // The place after the last column: 3487 + 2000 + 42 = 5529. It has no width because just three
  // were given.
  EXPECT_DOUBLE_EQ(c.campos[3].izquierda, 5529);
  EXPECT_DOUBLE_EQ(c.campos[3].ancho, 0);
  // The list has 34 places however many columns are asked for, so it can be indexed beyond the
  // ones in use.
  EXPECT_EQ(c.campos.size(), 34);
  EXPECT_DOUBLE_EQ(c.fuente, 10);
  EXPECT_DOUBLE_EQ(c.alto, 204);

  // Small type, scores first.
  c = ColocaColumnas({1134}, 0.15, true, 1);
  EXPECT_DOUBLE_EQ(c.puntuaciones->izquierda, 20);
  EXPECT_DOUBLE_EQ(c.puntuaciones->ancho, 1000);
  // In the small type the scores at 20 take 1000, and the column pushed behind them starts 40
  // further on: 20 + 1000 + 40 = 1060.
  EXPECT_DOUBLE_EQ(c.campos[0].izquierda, 1060);
  EXPECT_DOUBLE_EQ(c.fuente, 6.8);

  // After column 11 the scores take 1640; out of range or off: not placed.
  c = ColocaColumnas(QVector<double>(12, 100), 0.21, true, 12);
  // Place 12 puts the scores just before the twelfth column, whose index is 11.
  EXPECT_DOUBLE_EQ(c.campos[11].izquierda - (c.puntuaciones->izquierda + 1640), 42);
  // Place 35 lies beyond the 34 places, so the scores are left out instead of being moved to the
  // last one.
  EXPECT_FALSE(ColocaColumnas({100}, 0.21, true, 35).puntuaciones);
  EXPECT_FALSE(ColocaColumnas({100}, 0.21, false, 1).puntuaciones);
}

class InformeDatosGenTest : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  QTemporaryDir dir;
  // Keys of the family that SetUp adds; the tests hang notes and characteristics from them.
  qint32 padre = 0, madre = 0, hijo = 0, hija = 0;

  void SetUp() override {
    // Unmarks whatever the database already holds, so the report has just the animals that a test
    // marks with SelGen.
    bd.execute("UPDATE T_FICHAS SET SelGen = 0");
    // Born in September 1998, he counts in 1999, which gives the 003/99 expected for the paternal
    // grandsire.
    const qint32 abuelo = anadeAnimal(bd, {{"Nombre", "Abuelo"}, {"Numero", "3"}, {"FechaNacimiento", "1998-09-01"}});
    padre = anadeAnimal(bd, {{"Nombre", "Bravío"}, {"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "7"},
                             {"FechaNacimiento", "2004-08-01"}, {"A_Padre", abuelo}});
    madre = anadeAnimal(bd, {{"Nombre", "Paloma"}, {"Sexo", "H"}, {"Numero", "21"}, {"FechaBaja", "2015-03-02"}});
    hijo = anadeAnimal(bd, {{"Nombre", "Lucero"}, {"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "5"},
                            {"FechaNacimiento", "2010-02-01"}, {"NumeroIdentificacion", "ES0123456789"},
                            {"Resena", "AABBCC"}, {"A_Padre", padre}, {"A_Madre", madre}, {"SelGen", 1}});
    // Without birth date, sigla or dam, to see how the derived columns look when their data is
    // missing.
    hija = anadeAnimal(bd, {{"Nombre", "Alba"}, {"Sexo", "H"}, {"Numero", "9"}, {"A_Padre", padre},
                            {"SelGen", 1}});
  }
  // Takes the expression and the width of each column from the catalogue by its name, so the names
  // must be written exactly as there, double blanks included.
  static QVector<ColumnaDatosGen> columnasDe(const QStringList& nombres) {
    QVector<ColumnaDatosGen> c;
    for (const QString& n : nombres) c.append({n, DameCampoSQL(n), DameTamanoCampo(n, 10)});
    return c;
  }
};

TEST_F(InformeDatosGenTest, FilasDeLosMarcadosConPadresYAbuelos) {
  // Writes the definition in course, the one leeDatosGen reads when the parameters name no stored
  // report.
  DefinicionDatosGen::escribeEnCurso(
      bd, columnasDe({"Cod. Genealógico", "Nº/Guarismo", "Nombre  (Padre)", "Nº/Guarismo (Abuelo Paterno)",
                      "Nombre  (Madre)", "Fecha Baja  (Madre)", "Reseña", "Crotal", "Guarismo"}),
      {});
  ParametrosDatosGen p;
  p.orden = clausulaOrden({"Nombre"}, false, false);
  DatosInformeGen d = leeDatosGen(bd, p);
  EXPECT_EQ(d.errorOrden, "");
  EXPECT_TRUE(d.desconocidos.isEmpty());
  ASSERT_EQ(d.filas.recordCount(), 2);
  EXPECT_EQ(d.total, 2);
  EXPECT_EQ(d.machos, 1);
  EXPECT_EQ(d.hembras, 1);
  d.filas.move(1);  // Lucero after Alba
  // indices leads from a column of the definition to its place in the rows read. The lambda looks
  // at d itself, so it gives the values of the row that move last chose.
  const auto v = [&](int columna) { return d.filas.campo(d.indices[columna]).toString(); };
  // Sigla, year, sex and number: ABC + 010 + M + 005. February 2010 falls before July and stays in
  // 2010.
  EXPECT_EQ(v(0), "ABC010M005");
  EXPECT_EQ(v(1), "005/10");
  EXPECT_EQ(v(2), "Bravío");
  EXPECT_EQ(v(3), "003/99");
  EXPECT_EQ(v(4), "Paloma");
  EXPECT_EQ(v(6), "AA-BB-CC");
  // The last four digits of ES0123456789.
  EXPECT_EQ(v(7), "6789");
  EXPECT_EQ(v(8), "010");
  d.filas.move(0);  // no birth date: number alone, empty guarismo
  EXPECT_EQ(v(1), "009");
  EXPECT_EQ(v(8), "");
  EXPECT_EQ(v(6), "");

  // A stored column the query lacks is an empty column, told once.
  bd.execute("INSERT INTO T_INFORMEDATOSGEN_CONF (idinforme, nombre, campo, tamano) VALUES (-1, 'x', 'nada', 100)");
  // The rows with idinforme -1 are the definition in course. The same unknown field goes in twice,
  // to check that it is named once.
  bd.execute("INSERT INTO T_INFORMEDATOSGEN_CONF (idinforme, nombre, campo, tamano) VALUES (-1, 'y', 'nada', 100)");
  // Not a clause that clausulaOrden would write: it must be reported in errorOrden and not be run,
  // and the two rows must still come.
  p.orden = " order by t_fichas.nombre ASC; DELETE FROM T_FICHAS";
  d = leeDatosGen(bd, p);
  EXPECT_EQ(d.desconocidos, QStringList{"nada"});
  EXPECT_FALSE(d.errorOrden.isEmpty());
  EXPECT_EQ(d.filas.recordCount(), 2);
}

// The columns made from an animal's number, birth date and reseña give what the stored expressions give in
// the engine, odd values included: a date that cannot be read, one stored as a number, a number with blanks
// or letters, a reseña longer than six codes or with characters outside the basic plane.
TEST_F(InformeDatosGenTest, ColumnasHechasComoLasExpresionesDelMotor) {
  // Unmarks the two animals of SetUp, so that the eight added below are the whole report.
  bd.execute("UPDATE T_FICHAS SET SelGen = 0");
  // The three lists go in parallel: animal i takes the value i of each, so they must keep the same
  // length.
  const QVariantList fechas = {db::nulo(), "2010-07-01", "1999-06-30", "31/12/1999", "2010-13-45", "", 20100201, "0001-01-01"};
  const QVariantList numeros = {" 7 ", db::nulo(), "abc", "-5", "", "12345", "007", "  "};
  // The long one has seven pairs and loses the last: CA-AL-BB-CC-DD-EE. The one with emojis counts
  // characters, Ñ😀-ab-😀c-de-f, although a QString holds each emoji as two units and cutting by
  // units would split them elsewhere.
  const QVariantList resenas = {db::nulo(), "", " N", "CAALBBCCDDEEFF", QString::fromUtf8("Ñ😀ab😀cdef"), "C", "CAA", "CAALB"};
  // Each animal is the sire of the next, except where i is a multiple of 4, so the sire's columns
  // meet the same odd values as the animal's own, and also no sire.
  qint32 anterior = 0;
  for (int i = 0; i < fechas.size(); ++i)
    anterior = anadeAnimal(bd, {{"Nombre", "x"}, {"Sigla", i % 3 ? QVariant("ABC") : db::nulo()},
                                {"Sexo", i % 2 ? QVariant("M") : db::nulo()}, {"Numero", numeros[i]},
                                {"FechaNacimiento", fechas[i]}, {"Resena", resenas[i]},
                                {"A_Padre", i % 4 ? QVariant(anterior) : db::nulo()}, {"SelGen", 1}});
  const QStringList nombres = {"Número", "Nº/Guarismo", "Guarismo", "Cod. Genealógico", "Mes de Nacimiento",
                               "Reseña", "Cod. Genealógico (Padre)", "Nº/Guarismo (Padre)", "Nombre"};
  DefinicionDatosGen::escribeEnCurso(bd, columnasDe(nombres), {});
  ParametrosDatosGen p;
  // The animals share one name, so the comparison row by row also asks for the same order of equal
  // keys on both sides.
  p.orden = clausulaOrden({"Nombre"}, false, false);
  const DatosInformeGen d = leeDatosGen(bd, p);
  ASSERT_EQ(d.filas.recordCount(), fechas.size());

  // The last n digits of the herd year: 2010-07-01 counts as 2011 and gives 011 with three digits,
  // 11 with two.
  const auto guarismo = [](const QString& t, int n) {
    return QString("(case when %1.FechaNacimiento is null then '' else substr(anioganadero(%1.FechaNacimiento), -%2) end)")
        .arg(t)
        .arg(n);
  };
  // The bar goes together with the year, so an animal without a birth date keeps its number alone.
  const auto nGuarismo = [](const QString& t) {
    return QString("amp(formato(%1.Numero, '000'), (case when %1.FechaNacimiento is null then '' else '/' || "
                   "substr(anioganadero(%1.FechaNacimiento), -2) end))")
        .arg(t);
  };
  const auto codGen = [&](const QString& t) {
    return QString("amp(%1.Sigla, %2, %1.Sexo, formato(%1.Numero, '000'))").arg(t, guarismo(t, 3));
  };
  // A hyphen is added before a pair only when that pair has something in it, so a short reseña
  // does not end in loose hyphens. It stops after six pairs.
  const QString resena =
      "(case when f.Resena is null then '' else substr(f.Resena, 1, 2) || (case when substr(f.Resena, 3, 2) <> '' "
      "then '-' else '' end) || substr(f.Resena, 3, 2) || (case when substr(f.Resena, 5, 2) <> '' then '-' else '' "
      "end) || substr(f.Resena, 5, 2) || (case when substr(f.Resena, 7, 2) <> '' then '-' else '' end) || "
      "substr(f.Resena, 7, 2) || (case when substr(f.Resena, 9, 2) <> '' then '-' else '' end) || "
      "substr(f.Resena, 9, 2) || (case when substr(f.Resena, 11, 2) <> '' then '-' else '' end) || "
      "substr(f.Resena, 11, 2) end)";
  // The columns follow the order of nombres, since the loop compares them by position. The left
  // join keeps the animals without a sire.
  const db::Snapshot motor = bd.snapshot(
      QString("SELECT (case when f.Numero is null then '' else formato(f.Numero, '000') end), %1, %2, %3, "
              "(case when f.FechaNacimiento is null then '' else mes(f.FechaNacimiento) end), %4, %5, %6, f.Nombre "
              "FROM T_FICHAS f LEFT JOIN T_FICHAS p ON f.A_Padre = p.A_Fichas WHERE f.SelGen <> 0 ORDER BY f.Nombre")
          .arg(nGuarismo("f"), guarismo("f", 3), codGen("f"), resena, codGen("p"), nGuarismo("p")));
  ASSERT_EQ(motor.recordCount(), d.filas.recordCount());
  for (int fila = 0; fila < motor.recordCount(); ++fila)
    for (int n = 0; n < nombres.size(); ++n) {
      const QVariant esperado = motor.filas()[fila][n], hecho = d.filas.filas()[fila][d.indices[n]];
      const std::string donde = QString("%1, fila %2: %3").arg(nombres[n]).arg(fila).arg(esperado.toString()).toStdString();
      // Type and nullness are compared apart from the value, so that an empty text does not pass
      // for Null nor a text for a number.
      EXPECT_EQ(hecho.typeId(), esperado.typeId()) << donde;
      EXPECT_EQ(hecho.isNull(), esperado.isNull()) << donde;
      EXPECT_EQ(hecho, esperado) << donde;
    }
}

// Narrow columns in the small type: captions readable within their column, values never past it, rows as
// tall as their type.
// The rows come in the order the stored sort gives in the engine, equal keys included: texts by the
// Spanish collation where the engine orders a column by it (accents, ñ, letter case), Null and '' first,
// numbers before texts; the parents' values with each child.
TEST_F(InformeDatosGenTest, OrdenComoElDelMotor) {
  // Two sires whose names and siglas differ just in accents, tilde and letter case, so a sort by
  // the sire's columns has to tell them apart by the collation.
  const qint32 semental = anadeAnimal(bd, {{"Nombre", "Ñandú"}, {"Sigla", "ÑAB"}, {"Sexo", "M"}, {"Numero", "4"}});
  const qint32 otro = anadeAnimal(bd, {{"Nombre", "nandu"}, {"Sigla", "nab"}, {"Sexo", "M"}, {"Numero", "4"}});
  // The lists have different lengths, 15, 10, 11, 6, 7 and 7, and are gone round by remainder, so
  // the values combine differently in each animal: number 12 takes date 2, number 1, sex 0 and
  // reseña 5. Repeated values give the equal keys.
  const QVariantList nombres = {"Ñandú", "nandu", "Nandu", "Álamo", "alamo", "", db::nulo(), "Zorro", "ñu", "Oso",
                                "Lucero", "lucero", "Lucero", "Ánade", "Nube"};
  const QVariantList fechas = {"2010-07-01", db::nulo(), "2010-02-01", "31/12/1999", "2010-13-45", "2009-08-30",
                               "2010-07-01", db::nulo(), "2011-01-01", "2010-07-01"};
  const QVariantList numeros = {"7", " 7", db::nulo(), "abc", "007", "12", "7", "", "3", "12", "7"};
  const QVariantList sexos = {"M", "H", "h", db::nulo(), "m", "H"};
  const QVariantList resenas = {"AA", db::nulo(), "", "ÑA", "aa", "AB", "AA"};
  const QVariantList padres = {semental, otro, db::nulo(), semental, padre, otro, semental};
  for (int i = 0; i < nombres.size(); ++i)
    anadeAnimal(bd, {{"Nombre", nombres[i]}, {"Sigla", i % 3 ? QVariant("ABC") : QVariant("ÁBC")},
                     {"FechaNacimiento", fechas[i % fechas.size()]}, {"Numero", numeros[i % numeros.size()]},
                     {"Sexo", sexos[i % sexos.size()]}, {"Resena", resenas[i % resenas.size()]},
                     {"NumeroIdentificacion", i % 4 ? QVariant(QString("ES%1").arg(i % 5, 10, 10, QChar('0'))) : db::nulo()},
                     {"A_Padre", padres[i % padres.size()]}, {"SelGen", 1}});
  QVector<ColumnaDatosGen> columnas = columnasDe({"Nombre  (Padre)"});
  // The key goes first to tell apart animals that share a name. The fields of the sorts are mostly
  // not columns of this report, so sorting must not depend on their being shown.
  columnas.prepend({"Ficha", "T_FICHAS.A_Fichas", 100});
  DefinicionDatosGen::escribeEnCurso(bd, columnas, {});

  struct Caso {
    QStringList campos;
    bool descendente = false, ochoDigitos = false;
  };
  // Sorts by one and by two fields, in both directions, by the animal's columns and by the sire's;
  // one of them asks for the eight digits of the identification.
  const QVector<Caso> casos = {
      {{"Nombre"}},
      {{"Nombre"}, true},
      {{"Nombre  (Padre)"}},
      {{"Nombre  (Padre)", "Nombre"}, true},
      {{"Sexo", "Reseña"}},
      {{"Nº/Guarismo"}, true},
      {{"Número", "Guarismo"}},
      {{"Cod. Genealógico"}},
      {{"Mes de Nacimiento"}},
      {{"Crotal"}, true},
      {{"Nº Identificación"}, true, true},
      {{"Cod. Genealógico (Padre)", "Sexo"}, true},
  };
  for (const Caso& c : casos) {
    ParametrosDatosGen p;
    p.orden = clausulaOrden(c.campos, c.descendente, c.ochoDigitos);
    const DatosInformeGen d = leeDatosGen(bd, p);
    ASSERT_EQ(d.errorOrden, "");
    // The engine sorts by the same clause, turned into SQL by leeOrden, so the two lists differ
    // only if the report sorts in another way.
    const db::Snapshot motor = bd.snapshot(
        "SELECT T_FICHAS.A_Fichas, t_padres.Nombre FROM T_FICHAS LEFT JOIN T_FICHAS AS t_padres ON T_FICHAS.A_Padre = "
        "t_padres.A_Fichas WHERE T_FICHAS.SelGen <> 0 ORDER BY " + leeOrden(p.orden).sql());
    // Each row becomes the key and the sire's name. The lists are compared in order, which also
    // checks that the sire's value stayed with its child.
    QStringList esperado, hecho;
    for (const auto& f : motor.filas()) esperado << f[0].toString() + " " + f[1].toString();
    for (const auto& f : d.filas.filas()) hecho << f[d.indices[0]].toString() + " " + f[d.indices[1]].toString();
    EXPECT_EQ(hecho, esperado) << p.orden.toStdString();
  }
}

// The scores of each animal: its notes' codes joined by "-" in the order of the notes, an empty code for a
// note without one or whose score is gone; "" for an animal without notes.
TEST_F(InformeDatosGenTest, PuntuacionesComoLasDaElMotor) {
  // The four kinds of score: two with a code, one with Null and one with an empty text.
  const qint64 b = bd.insert("T_PUNTUACIONES_TIENTA", {{"CodPuntuacionTienta", "B"}});
  const qint64 mb = bd.insert("T_PUNTUACIONES_TIENTA", {{"CodPuntuacionTienta", "MB"}});
  const qint64 sinCodigo = bd.insert("T_PUNTUACIONES_TIENTA", {{"CodPuntuacionTienta", db::nulo()}});
  const qint64 vacia = bd.insert("T_PUNTUACIONES_TIENTA", {{"CodPuntuacionTienta", ""}});
  const qint32 otra = anadeAnimal(bd, {{"Nombre", "Otra"}, {"SelGen", 1}});
  const qint32 sola = anadeAnimal(bd, {{"Nombre", "Sola"}, {"SelGen", 1}});
  const qint32 vacias = anadeAnimal(bd, {{"Nombre", "Vacías"}, {"SelGen", 1}});
  // Keys out of the order of writing.
  const QVector<std::tuple<qint64, QVariant, QVariant>> notas = {
      {50, hijo, mb},        {10, hijo, b},          {30, hijo, sinCodigo}, {40, otra, db::nulo()}, {20, otra, 999},
      {60, otra, vacia},     {70, sola, vacia},      {80, vacias, vacia},   {90, vacias, vacia},   {5, db::nulo(), b},
      {15, madre, b},        {25, hijo, vacia},
  };
  // The keys are given explicitly, so the order of the notes differs from the order of writing.
  // One note has no animal and another is the dam's, who is not marked; neither may appear in the
  // report.
  for (const auto& [clave, ficha, puntuacion] : notas)
    bd.insert("T_NOTAS_TIENTA", {{"A_Notas_Calificaciones", clave}, {"A_Fichas", ficha}, {"A_Puntuaciones_Tienta", puntuacion}});
  DefinicionDatosGen::escribeEnCurso(bd, {{"Ficha", "T_FICHAS.A_Fichas", 100}}, {});
  ParametrosDatosGen p;
  p.puntuaciones = true;
  const DatosInformeGen d = leeDatosGen(bd, p);
  ASSERT_GE(d.columnaPuntuaciones, 0);
  // The same list made by the engine: the inner query puts the notes in key order before joining
  // them, the left join keeps a note whose score is gone, and the outer ifnull turns an animal
  // without notes into an empty text.
  const db::Snapshot motor = bd.snapshot(
      "SELECT T_FICHAS.A_Fichas, ifnull(tp.codigos, '') FROM T_FICHAS LEFT JOIN (SELECT n.A_Fichas, "
      "group_concat(ifnull(p.CodPuntuacionTienta, ''), '-') AS codigos FROM (SELECT * FROM T_NOTAS_TIENTA ORDER BY "
      "A_Notas_Calificaciones) AS n LEFT JOIN T_PUNTUACIONES_TIENTA AS p ON n.A_Puntuaciones_Tienta = "
      "p.A_Puntuaciones_Tienta GROUP BY n.A_Fichas) AS tp ON tp.A_Fichas = T_FICHAS.A_Fichas WHERE T_FICHAS.SelGen <> 0");
  // Neither side asks for an order of animals, so the rows are matched by key.
  QMap<qint64, QVariant> esperado, hecho;
  for (const auto& f : motor.filas()) esperado.insert(f[0].toLongLong(), f[1]);
  for (const auto& f : d.filas.filas()) hecho.insert(f[d.indices[0]].toLongLong(), f[d.columnaPuntuaciones]);
  EXPECT_EQ(hecho, esperado);
  // By key his notes are 10 B, 25 empty, 30 without code and 50 MB: four codes and three hyphens.
  // Three empty codes give "--" and two give "-"; a single one gives "", the same as no notes.
  EXPECT_EQ(hecho.value(hijo).toString(), "B---MB");
  EXPECT_EQ(hecho.value(otra).toString(), "--");
  EXPECT_EQ(hecho.value(vacias).toString(), "-");
  EXPECT_EQ(hecho.value(hija).toString(), "");
}

TEST_F(InformeDatosGenTest, RotulosYValoresCabenEnSusColumnas) {
  // 0.15 * 567 = 85.05, the width of one character in the small type; the columns are one, three
  // and ten characters wide, 85.05, 255.15 and 850.5.
  const double caracter = 0.15 * 567;
  DefinicionDatosGen::escribeEnCurso(bd,
                                     {{"Sexo", DameCampoSQL("Sexo"), caracter},
                                      {"Nombre", DameCampoSQL("Nombre"), 3 * caracter},
                                      {"Cod. Genealógico", DameCampoSQL("Cod. Genealógico"), 10 * caracter}},
                                     {});
  ParametrosDatosGen p;
  p.tam = 0.15;
  p.vertical = true;
  const DatosInformeGen datos = leeDatosGen(bd, p);
  const informe::Documento d = documentoDatosGen(p, datos, {});
  // Recomputes the places with the same widths and type and without scores, to know where each
  // column of the page must start.
  const ColocacionColumnas col = ColocaColumnas({caracter, 3 * caracter, 10 * caracter}, 0.15, false, 1);
  ASSERT_EQ(d.cuenta(), 1);
  bool sexo = false, nombres = false;
  for (const informe::Elemento& e : d.paginas[0].elementos) {
    if (e.tipo != informe::Elemento::Tipo::Texto) continue;
    for (int n = 0; n < 3; ++n) {
      // A text belongs to a column when its left edge matches the page margin plus the column's
      // place, within 1. Titles and other texts that start elsewhere are passed over.
      const double izquierda = informe::mm(8) + col.campos[n].izquierda;
      if (std::abs(e.rect.left() - izquierda) > 1) continue;
      // Every line of the text within its column, in the type it is drawn with (a wrapped caption by words).
      for (const QString& l : e.texto.split(e.ajustar ? QRegularExpression("[\\n ]") : QRegularExpression("\\n")))
        EXPECT_LE(informe::ancho(l, e.fuente), col.campos[n].ancho + 0.5) << e.texto.toStdString();
      // The half unit allows for rounding. A text that does not wrap is measured with width 0, by
      // its own line breaks alone.
      EXPECT_GE(e.rect.height() + 0.5, informe::alto(e.texto, e.fuente, e.ajustar ? e.rect.width() : 0))
          << e.texto.toStdString();
      // In a column one character wide the caption is broken into several lines, so the breaks are
      // taken out before comparing.
      if (n == 0 && QString(e.texto).remove('\n') == "Sexo") sexo = true;
      // The values may be cut to fit three characters, so their first letters are enough.
      if (n == 1 && (e.texto.startsWith("Luc") || e.texto.startsWith("Alb"))) nombres = true;
    }
  }
  // Without these two flags the test would pass even if no text had matched a column.
  EXPECT_TRUE(sexo);
  EXPECT_TRUE(nombres);
}

TEST_F(InformeDatosGenTest, ConCaracteristicasUnaFilaPorCaracteristicaImprimible) {
  // Two sections, one printed and one marked as not to be printed.
  const qint64 imprime = bd.insert("T_APARTADOS", {{"Descripcion", "Capa"}, {"NoImprimir", 0}});
  const qint64 oculto = bd.insert("T_APARTADOS", {{"Descripcion", "Oculto"}, {"NoImprimir", 1}});
  const qint64 tipo = bd.insert("T_TIPOS_CARACTERISTICAS",
                                {{"A_Apartados", imprime}, {"Descripcion", "Negro"}, {"DescripcionH", "Negra"}});
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", hijo}, {"A_Apartados", imprime}, {"A_Tipos_Caracteristicas", tipo}});
  // A characteristic without a type: it still gives a row, with the type empty.
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", hijo}, {"A_Apartados", imprime}});
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", hija}, {"A_Apartados", oculto}});
  DefinicionDatosGen::escribeEnCurso(bd, columnasDe({"Nombre", "Tipo Característica"}), {});
  DefinicionDatosGen d;
  // Saves the definition in course as a report of its own; its new id, passed in p, makes
  // leeDatosGen read that one.
  d.guarda(bd);
  ParametrosDatosGen p;
  p.idInforme = d.id;
  const DatosInformeGen datos = leeDatosGen(bd, p);
  // The test does not set this: reading a report with a characteristic column must leave it on in
  // p.
  EXPECT_TRUE(p.caracteristicas);
  ASSERT_EQ(datos.filas.recordCount(), 2);  // Alba's only one is not printed
  // The totals count animals and not rows: Lucero's two rows are one animal.
  EXPECT_EQ(datos.total, 1);
  EXPECT_EQ(datos.hembras, 0);
  QStringList tipos;
  for (const auto& f : datos.filas.filas()) tipos << f[datos.indices[1]].toString();
  // The order of an animal's characteristics is not fixed by the query's parameters, so the values
  // are sorted before comparing.
  tipos.sort();
  EXPECT_EQ(tipos, (QStringList{"", "Negra"}));
}

TEST_F(InformeDatosGenTest, PdfYHojaDeCalculoConFechasYPuntuaciones) {
  const qint64 punt = bd.insert("T_PUNTUACIONES_TIENTA", {{"CodPuntuacionTienta", "B"}});
  const qint64 punt2 = bd.insert("T_PUNTUACIONES_TIENTA", {{"CodPuntuacionTienta", "MB"}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", hijo}, {"A_Puntuaciones_Tienta", punt}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", hijo}, {"A_Puntuaciones_Tienta", punt2}});
  DefinicionDatosGen::escribeEnCurso(bd, columnasDe({"Nombre", "Fecha Nacimiento", "Nombre  (Padre)"}), {});
  ParametrosDatosGen p;
  p.nombreInforme = "Hijos de Bravío";
  p.puntuaciones = true;
  // Puts the scores in second place, which is column B of the sheet, and moves the birth date to C
  // and the sire to D.
  p.ordenPuntuaciones = 2;
  p.vertical = true;
  // Descending by name, so Lucero is in row 2 of the sheet and Alba in row 3.
  p.orden = clausulaOrden({"Nombre"}, true, false);
  p.descripcionFiltro = "Sexo: Ambos,Ejemplares: Todos";
  const DatosInformeGen datos = leeDatosGen(bd, p);
  informe::Documento doc = documentoDatosGen(p, datos);
  EXPECT_EQ(doc.papel, informe::Papel::A4);
  EXPECT_FALSE(doc.apaisado);

  const QString pdf = dir.filePath("informe.pdf");
  // An empty answer means that the file was written; otherwise it is the error, which the failed
  // check shows.
  ASSERT_EQ(informe::exportaPdf(doc, pdf), "");
  const QString texto = prueba::textoPdf(pdf);
  // The date is printed day first, 01/02/2010 for 1 February. "(Padre)" is looked for alone
  // because the caption may be split into lines.
  for (const char* t : {"Hijos de Bravío", "Lucero", "01/02/2010", "B-MB", "Puntuaciones", "Sexo: Ambos",
                        "(Padre)"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;

  const QString xlsx = dir.filePath("informe.xlsx");
  ASSERT_EQ(hoja::escribe(xlsx, {doc.tablaExcel()}), "");
  const auto celdas = prueba::leeHoja(xlsx);
  EXPECT_EQ(celdas.value("A1").valor, "Nombre");
  EXPECT_EQ(celdas.value("B1").valor, "Puntuaciones");
  EXPECT_EQ(celdas.value("C1").valor, "Fecha Nacimiento");
  EXPECT_EQ(celdas.value("A2").valor, "Lucero");  // descending
  EXPECT_EQ(celdas.value("B2").valor, "B-MB");
  // The birth date goes as a true date cell, so the sheet can sort and calculate with it. Alba has
  // none and her cell, C3, stays empty.
  EXPECT_EQ(celdas.value("C2").tipo, "d");
  EXPECT_EQ(celdas.value("D2").valor, "Bravío");
  EXPECT_EQ(celdas.value("C3").valor, "");
}

// The coefficient, kept as text, goes to the sheet as a number in per cent.
TEST_F(InformeDatosGenTest, ConsanguinidadComoPorcentajeEnLaHoja) {
  // Stored as a text with a decimal comma and the per cent sign, which a sheet would not take as a
  // number.
  bd.execute("UPDATE T_FICHAS SET Consanguinidad = '24,65%' WHERE A_Fichas = ?", {hijo});
  DefinicionDatosGen::escribeEnCurso(bd, columnasDe({"Nombre", "Consanguinidad"}), {});
  ParametrosDatosGen p;
  p.nombreInforme = "Consanguinidad";
  p.orden = clausulaOrden({"Nombre"}, true, false);
  const informe::Documento doc = documentoDatosGen(p, leeDatosGen(bd, p));
  const QString xlsx = dir.filePath("cons.xlsx");
  ASSERT_EQ(hoja::escribe(xlsx, {doc.tablaExcel()}), "");
  const auto celdas = prueba::leeHoja(xlsx);
  EXPECT_EQ(celdas.value("B1").valor, "Consanguinidad");
  EXPECT_EQ(celdas.value("A2").valor, "Lucero");
  EXPECT_EQ(celdas.value("B2").tipo, "n");
  // The cell holds the fraction, 24.65 / 100, and its format shows it as a percentage; leaving
  // 24.65 with this format would read as 2465.00%.
  EXPECT_NEAR(celdas.value("B2").valor.toDouble(), 0.2465, 1e-9);
  EXPECT_EQ(celdas.value("B2").formato, "0.00%");
}

}  // namespace
