// The field catalogue, the sort clause and the stored definitions of the
// genealogical data reports.
#include <gtest/gtest.h>

#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/DefinicionDatosGen.h"
#include "ApoyoArbol.h"
#include "support/Entorno.h"

namespace {

using namespace genealogy::datosgen;

// One catalogue entry holding two sort keys split by the outer comma: the number, with 0 for a
// missing one, and the last two digits of the birth year, counted as the next year from July on. A
// birth on 2010-08-01 gives 11; a missing date gives ''.
const QString kNg = QStringLiteral(
    "val(IIf(IsNull(T_FICHAS.numero), 0, T_FICHAS.numero)),iif(isnull(t_fichas.fechanacimiento),'',"
    "Right$(IIf(Month([T_fichas].[fechanacimiento])>6,Year([t_fichas].[fechanacimiento])+1,"
    "Year([t_fichas].[fechanacimiento])),2))");
// The last eight characters of the identification, '' when there is none.
const QString kOcho =
    QStringLiteral("iif(isnull(t_fichas.numeroidentificacion),'',Right([T_FICHAS]![NumeroIdentificacion],8))");

// The names are lookup keys, so their spacing is part of the contract: "Nombre  (Padre)" has two
// spaces, "Nombre (Abuelo Materno)" one. Adding or dropping a catalogue field means changing the
// 53 here.
TEST(CatalogoDatosGen, NombresExactosYSusColumnas) {
  ASSERT_EQ(CatalogoCampos().size(), 53);
  struct Caso {
    const char* nombre;
    // What DameCampoSQL must return. It can be an alias such as fbajamadre, which is why the sort
    // expression is held apart.
    const char* campo;
    // Compared letter by letter, capitals included.
    const char* orden;
  } casos[] = {
      {"Nombre  (Padre)", "t_padres.nombre", "t_padres.nombre"},
      {"Nombre (Abuelo Materno)", "t_abuelomaterno.nombre", "T_abuelomaterno.nombre"},
      {"Fecha Baja  (Madre)", "fbajamadre", "t_madres.fechabaja"},
      {"Causa Baja  (Padre)", "t_causabaja_p.descripcion", "t_causabaja_p.descripcion"},
      {"Destino (Padre)", "t_destinos_p.descripcion", "t_destinos_p.descripcion"},  // older spelling
      {"Cod. Genelógico (Madre)", "codgenm",
       R"(t_madres.sigla & IIf(Month(t_madres.FechaNacimiento)>6,Year(t_madres.FechaNacimiento)+1,Year(t_madres.FechaNacimiento)) & t_madres.sexo & Format(t_madres.numero,"000"))"},
      {"Crotal  (Padre)", "crotalp", "iif(isnull(t_padres.numeroidentificacion),'',Right([t_padres]![NumeroIdentificacion],4))"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DameCampoSQL(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.campo));
    EXPECT_EQ(DameExpresionOrden(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.orden));
  }
  EXPECT_TRUE(DameExpresionOrden(QStringLiteral("Nº/Guarismo (Abuela Paterna)")).contains("t_abuelapaterna.numero"));
  // LasClavesDeOrdenSeEjecutan below sorts by the whole catalogue, so an entry without a sort
  // expression would break it too.
  for (const CampoDatosGen& e : CatalogoCampos()) EXPECT_FALSE(e.orden.isEmpty()) << e.nombre.toStdString();

  // Starts false so that the true checked below can only come from the call.
  bool caracteristica = false;
  EXPECT_EQ(DameCampoSQL(QStringLiteral("Tipo Característica"), &caracteristica), "DescripcionTC");
  EXPECT_TRUE(caracteristica);
  // Spaces around the name are ignored, unlike those inside it.
  EXPECT_EQ(DameExpresionOrden(QStringLiteral("  Nº Identificación ")), "t_fichAS.NumeroIdentificacion");
  // With true as second argument the identification sorts by its last eight characters instead of
  // the whole column.
  EXPECT_EQ(DameExpresionOrden(QStringLiteral("Nº Identificación"), true), kOcho);

  // Must exist before the next lookup, since an unknown name raises a message that is read back
  // from here.
  prueba::GuionDialogos guion;
  EXPECT_EQ(DameCampoSQL(QStringLiteral("Nombre (Padre)")), "");  // one space: not a field
  EXPECT_EQ(guion->ultimo(), "Ha seleccionado un campo que el programa no esperaba, lo estamos solucionando.");
  EXPECT_EQ(DameExpresionOrden(QStringLiteral("Nombre (Padre)")), "");
}

// The width depends on the name and on the second argument, but not in proportion to it: from 7 to
// 10 Nombre grows by 1.4 (1701 to 2381.4), not by 10/7.
TEST(CatalogoDatosGen, AnchosPorDefecto) {
  EXPECT_DOUBLE_EQ(DameTamanoCampo(QStringLiteral("Nombre"), 7), 1701);
  EXPECT_NEAR(DameTamanoCampo(QStringLiteral("Nombre"), 10), 2381.4, 1e-9);
  EXPECT_NEAR(DameTamanoCampo(QStringLiteral("Sexo"), 7), 85.05, 1e-9);
  EXPECT_NEAR(DameTamanoCampo(QStringLiteral("Raza"), 10), 1190.7, 1e-9);
  // An unknown name gets a default width, where the SQL lookups answer it with an empty text.
  EXPECT_NEAR(DameTamanoCampo(QStringLiteral("no existe"), 7), 850.5, 1e-9);
}

TEST(CatalogoDatosGen, ClausulaDeOrdenYSuLectura) {
  // The second argument picks DESC for every field listed; the third adds the eight-character
  // identification key.
  const QString a = clausulaOrden({"Nombre", "Fecha Nacimiento"}, true, false);
  EXPECT_EQ(a, " order by t_fichas.nombre DESC,t_fichas.fechanacimiento DESC");
  // The identification key alone makes a clause, and carries no direction.
  EXPECT_EQ(clausulaOrden({}, false, true), " order by " + kOcho);
  EXPECT_EQ(clausulaOrden({}, false, false), "");
  const QString b = clausulaOrden({"Nº/Guarismo", "Nombre"}, false, false);
  // The single ASC follows both keys of kNg, so in SQL it applies to the guarismo only.
  EXPECT_EQ(b, " order by " + kNg + " ASC,t_fichas.nombre ASC");

  // Read back by matching the catalogue: the direction of a two-key field
  // goes to its second key (the guarismo), the number sorts ascending.
  const OrdenLeido l = leeOrden(clausulaOrden({"Nº/Guarismo"}, true, true));
  ASSERT_EQ(l.error, "");
  ASSERT_EQ(l.claves.size(), 2);
  // Nº/Guarismo counts as one key although it sorts by two expressions. The second key is the
  // identification added by the flag; it is no listed field, hence -1.
  EXPECT_EQ(l.claves[1].campo, -1);
  // sql() does not return the stored text: IIf, Right$ and Month come back as ifnull, case and
  // substr, which SQLite can run.
  EXPECT_TRUE(l.sql().startsWith("val(ifnull(t_fichas.numero, 0)) ASC, (case"));
  EXPECT_TRUE(l.sql().contains("end) DESC, ifnull(substr(t_fichas.numeroidentificacion, -8), '') ASC"));
  EXPECT_EQ(leeOrden(a.toUpper()).claves.size(), 2);  // identifiers' case does not count

  // In turn: a second statement, a subquery, no "order by", no direction, a trailing comma. One
  // bad piece rejects the whole clause, leaving no keys and no SQL, even where a valid key comes
  // first.
  for (const QString& malo :
       {QString(" order by t_fichas.nombre ASC; DELETE FROM T_FICHAS"),
        QString(" order by (SELECT max(a_fichas) FROM t_fichas) ASC"), QString("t_fichas.nombre ASC"),
        QString(" order by t_fichas.nombre"), QString(" order by t_fichas.nombre ASC,")}) {
    const OrdenLeido r = leeOrden(malo);
    EXPECT_FALSE(r.error.isEmpty()) << malo.toStdString();
    EXPECT_TRUE(r.claves.isEmpty());
    EXPECT_EQ(r.sql(), "");
  }
}

// Every stored sort runs on the report's tables: an animal with its parents
// and grandparents, sorted by number then guarismo, descending.
TEST(CatalogoDatosGen, LasClavesDeOrdenSeEjecutan) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  // Guarismos 11, 12 and 05. The wanted order b, a, c differs from the order of insertion, and 7
  // before 12 holds only if numbers compare as numbers: as text, "12" would come first.
  const qint32 a = prueba::anadeAnimal(bd, {{"Numero", "7"}, {"FechaNacimiento", "2010-08-01"}});
  const qint32 b = prueba::anadeAnimal(bd, {{"Numero", "7"}, {"FechaNacimiento", "2012-01-01"}});
  const qint32 c = prueba::anadeAnimal(bd, {{"Numero", "12"}, {"FechaNacimiento", "2005-01-01"}});
  QStringList todos;
  for (const CampoDatosGen& e : CatalogoCampos()) todos << e.nombre;
  // Every catalogue name goes through the stored form and back, so a sort expression that leeOrden
  // cannot match fails at the next line.
  const OrdenLeido l = leeOrden(clausulaOrden(todos, false, true));
  ASSERT_EQ(l.error, "");
  // The aliases are the ones the sort expressions name. Grandparents hang from t_padres and
  // t_madres, so those joins come first. Tables joined ON 0 never match: their columns exist, as
  // NULL, which is enough for the SQL to be prepared.
  const QString origen = QStringLiteral(
      " FROM T_FICHAS LEFT JOIN T_FICHAS AS t_padres ON t_padres.a_fichas = T_FICHAS.A_Padre"
      " LEFT JOIN T_FICHAS AS t_madres ON t_madres.a_fichas = T_FICHAS.A_Madre"
      " LEFT JOIN T_FICHAS AS t_abuelopaterno ON t_abuelopaterno.a_fichas = t_padres.A_Padre"
      " LEFT JOIN T_FICHAS AS t_abuelapaterna ON t_abuelapaterna.a_fichas = t_padres.A_Madre"
      " LEFT JOIN T_FICHAS AS t_abuelomaterno ON t_abuelomaterno.a_fichas = t_madres.A_Padre"
      " LEFT JOIN T_FICHAS AS t_abuelamaterna ON t_abuelamaterna.a_fichas = t_madres.A_Madre"
      " LEFT JOIN T_DESTINOS ON T_DESTINOS.A_Destinos = T_FICHAS.A_Destinos"
      " LEFT JOIN T_DESTINOS AS T_DESTINOS_P ON T_DESTINOS_P.A_Destinos = t_padres.A_Destinos"
      " LEFT JOIN T_DESTINOS AS T_DESTINOS_M ON T_DESTINOS_M.A_Destinos = t_madres.A_Destinos"
      " LEFT JOIN T_CAUSABAJA ON 0 LEFT JOIN T_CAUSABAJA AS T_CAUSABAJA_P ON 0"
      " LEFT JOIN T_CAUSABAJA AS T_CAUSABAJA_M ON 0 LEFT JOIN T_RAZAS ON 0"
      " LEFT JOIN T_APARTADOS AS TA ON 0 LEFT JOIN T_SUBAPARTADOS AS TS ON 0"
      " LEFT JOIN T_TIPOS_CARACTERISTICAS AS TTC ON 0");
  // Checks only that the clause runs; a misspelt column or function would throw. numexplotacion is
  // given as an alias because ORDER BY can refer to names of the select list.
  EXPECT_NO_THROW(bd.snapshot("SELECT T_FICHAS.a_fichas, '' AS numexplotacion" + origen + " ORDER BY " + l.sql()));

  const OrdenLeido ng = leeOrden(clausulaOrden({"Nº/Guarismo"}, true, false));
  // Limited to the three animals above, so no other row of the table can enter the comparison.
  db::Snapshot s = bd.snapshot("SELECT T_FICHAS.a_fichas" + origen + " WHERE T_FICHAS.a_fichas IN (?, ?, ?) ORDER BY " + ng.sql(), {a, b, c});
  QList<qint32> orden;
  for (; !s.eof(); s.moveNext()) orden << s.campo("a_fichas").toInt();
  EXPECT_EQ(orden, (QList<qint32>{b, a, c}));  // 7/12, 7/11, then 12
}

// gtest builds the fixture anew for each test, so each one starts with its own folder and
// database. carpeta has to stay declared before bd, which is a reference obtained from it.
class DefinicionDatosGenTest : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  static QVector<ColumnaDatosGen> columnas() {
    return {{"Nombre", "t_fichas.nombre", 2381.4}, {"Sexo", "t_fichas.sexo", 85.05}, {"Raza", "t_razas.descripcion", 1190.7}};
  }
  // Table and key names are pasted into the SQL, as they cannot be bound; pass literals only. The
  // id is bound.
  int filas(const char* tabla, const char* clave, qint64 id) {
    return bd.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(tabla, clave), {id}).toInt();
  }
};

TEST_F(DefinicionDatosGenTest, EnCursoSeReemplazaYSeLeeEnOrden) {
  PreguntasFiltro p;
  p.sexo = true;
  // A first definition with one column, there to be replaced: if the second write added to it,
  // carga would find four columns.
  DefinicionDatosGen::escribeEnCurso(bd, {{"Crotal", "Crotal", 340.2}}, {});
  DefinicionDatosGen::escribeEnCurso(bd, columnas(), p);
  // The definition being edited is stored under id -1.
  const DefinicionDatosGen d = DefinicionDatosGen::carga(bd, -1);
  ASSERT_EQ(d.columnas.size(), 3);
  EXPECT_EQ(d.columnas[0].nombre, "Nombre");
  EXPECT_EQ(d.columnas[2].campo, "t_razas.descripcion");
  EXPECT_DOUBLE_EQ(d.columnas[1].tamano, 85.05);
  EXPECT_TRUE(d.filtros.hay && d.filtros.sexo && !d.filtros.numero);
  // Two writes leave one filter row.
  EXPECT_EQ(filas("T_INFOCONSFILTRO", "a_informe", -1), 1);
}

TEST_F(DefinicionDatosGenTest, GuardarDosVecesSobrescribeYConservaColumnas) {
  // guarda takes the columns from the definition in progress: d never gets any of its own, yet
  // three are read back under the new id.
  DefinicionDatosGen::escribeEnCurso(bd, columnas(), {});
  DefinicionDatosGen d;
  d.nombre = "Sementales";
  d.observaciones = "primeras";
  d.orden = clausulaOrden({"Nombre"}, false, false);
  d.cuartilla = true;
  d.fechacreacion = QDate(2026, 3, 1);
  d.guarda(bd);
  // guarda fills in d.id on the first save; with the id set, the next save overwrites that report.
  const qint64 id = d.id;
  ASSERT_GT(id, 0);
  d.nombre = "Sementales 2";
  d.observaciones = "otras";
  d.guarda(bd);
  EXPECT_EQ(d.id, id);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFORMES_DATOS_GENEALOGIA").toInt(), 1);
  const DefinicionDatosGen l = DefinicionDatosGen::carga(bd, id);
  EXPECT_EQ(l.nombre, "Sementales 2");
  EXPECT_EQ(l.observaciones, "primeras");  // notes are written once
  EXPECT_EQ(l.orden, " order by t_fichas.nombre ASC");
  EXPECT_TRUE(l.cuartilla);
  EXPECT_EQ(l.fechacreacion, QDate(2026, 3, 1));
  // The second save found no columns in progress, and must not wipe those stored by the first.
  EXPECT_EQ(l.columnas.size(), 3);
  // hay is true although no filter was chosen: it does not tell that one is set.
  EXPECT_TRUE(l.filtros.hay);
  // Saving leaves no columns behind under -1.
  EXPECT_EQ(filas("T_INFORMEDATOSGEN_CONF", "idinforme", -1), 0);

  // The report, its columns and its filters sit in three tables, and all must go.
  DefinicionDatosGen::borra(bd, id);
  EXPECT_EQ(filas("T_INFORMES_DATOS_GENEALOGIA", "idinforme", id), 0);
  EXPECT_EQ(filas("T_INFORMEDATOSGEN_CONF", "idinforme", id), 0);
  EXPECT_EQ(filas("T_INFOCONSFILTRO", "a_informe", id), 0);
}

TEST_F(DefinicionDatosGenTest, CadaEscrituraEsTodoONada) {
  DefinicionDatosGen::escribeEnCurso(bd, columnas(), {});
  EXPECT_GE(prueba::compruebaAtomicidad(bd, [&] { DefinicionDatosGen::escribeEnCurso(bd, columnas(), {}); }), 4);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [&] {
              // Built inside the lambda so that each run starts without an id and saves a new
              // report.
              DefinicionDatosGen d;
              d.nombre = "x";
              d.guarda(bd);
            }),
            3);
  // Saved only to have an id for the two checks that follow.
  DefinicionDatosGen d;
  d.guarda(bd);
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [&] { DefinicionDatosGen::borra(bd, d.id); }), 3);
  EXPECT_GE(prueba::compruebaAtomicidad(bd, [&] { DefinicionDatosGen::reescribeColumnas(bd, d.id, columnas()); }), 2);
}

}  // namespace
