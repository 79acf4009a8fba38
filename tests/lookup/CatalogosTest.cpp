// The lookup tables' rules: deletions refused while rows use the key, the
// literal searches, the causes of exit, destinos and the province number.

#include "Apoyo.h"
#include "lookup/Catalogos.h"
#include "lookup/Destinos.h"
#include "lookup/Lugares.h"

using namespace lookup;
using prueba::Lookup;

namespace {
// Checks the rules of the lookup tables through free functions, with no window open: rows are
// written to a fresh program folder, the function is called, and SQL reads show what it changed.
// The deletion functions answer with a text, which is empty when the row is gone and otherwise
// gives the reason it stayed. The first test runs on a table of cases, each pairing a catalogue
// with one table and column that point to it and the exact refusal expected. The later tests cover
// literal searches, causes of exit, destinos, provinces and localities.
struct CasoUso {
  const Catalogo* catalogo;
  const char* tabla;
  const char* columna;
  const char* esperado;
};
}  // namespace

// Each case uses two catalogue rows: `clave`, which two rows point to, and `otra`, which none
// does. The message changes with the catalogue's gender (\"lo utilizan\", \"la utilizan\") and
// with the table that holds the uses, so it is compared whole.
TEST_F(Lookup, UnaFilaEnUsoNoSeEliminaYLibreSi) {
  const CasoUso casos[] = {
      {&cat::Toreros, "T_TIENTAS", "A_Toreros", "No se puede eliminar este torero porque lo utilizan 2 tientas."},
      {&cat::Toreros, "T_TOROS_LIDIA", "A_Toreros", "No se puede eliminar este torero porque lo utilizan 2 toros lidiados."},
      {&cat::TrofeosToro, "T_TOROS_LIDIA", "a_trofeos_toro", "No se puede eliminar este trofeo porque lo utilizan 2 toros lidiados."},
      {&cat::TrofeosTorero, "T_TOROS_LIDIA", "a_trofeos_torero", "No se puede eliminar este trofeo porque lo utilizan 2 toros lidiados."},
      {&cat::Razas, "T_FICHAS", "a_razas", "No se puede eliminar esta raza porque la utilizan 2 ejemplares."},
      {&cat::Razas, "T_REGISTRO", "a_razas", "No se puede eliminar esta raza porque la utilizan 2 apuntes del libro de registro."},
      {&cat::FormasPago, "T_GRUPOS_VENTA", "A_FORMAS_PAGO", "No se puede eliminar esta forma de pago porque la utilizan 2 ventas."},
      {&cat::Destinos, "T_LIDIAS", "a_destinos", "No se puede eliminar este destino porque lo utilizan 2 lidias."},
      {&cat::Empresarios, "T_LIDIAS", "A_Empresarios", "No se puede eliminar este empresario porque lo utilizan 2 lidias."},
      {&cat::Empresarios, "T_ENCIERROS", "A_Empresarios", "No se puede eliminar este empresario porque lo utilizan 2 encierros."},
      {&cat::Representantes, "T_ENCIERROS", "A_Representantes", "No se puede eliminar este representante porque lo utilizan 2 encierros."},
      {&cat::Paises, "T_PROVINCIAS", "A_Paises", "No se puede eliminar este país porque lo utilizan 2 provincias."},
      {&cat::Provincias, "T_LOCALIDADES", "A_Provincias", "No se puede eliminar esta provincia porque la utilizan 2 localidades."},
      {&cat::Localidades, "T_EXPLOTACIONES", "A_Localidades", "No se puede eliminar esta localidad porque la utilizan 2 explotaciones."},
      {&cat::Localidades, "T_PLAZAS", "A_LOCALIDADES", "No se puede eliminar esta localidad porque la utilizan 2 plazas."},
      {&cat::Localidades, "T_MATADEROS", "A_LOCALIDADES", "No se puede eliminar esta localidad porque la utilizan 2 mataderos."},
      {&cat::Localidades, "T_EMPRESARIOS", "A_Localidades", "No se puede eliminar esta localidad porque la utilizan 2 empresarios."},
      {&cat::Localidades, "T_LIDIAS", "A_Localidades", "No se puede eliminar esta localidad porque la utilizan 2 lidias."},
      {&cat::Plazas, "T_LIDIAS", "A_Plazas", "No se puede eliminar esta plaza porque la utilizan 2 lidias."},
      {&cat::Plazas, "T_ENCIERROS", "A_Plazas", "No se puede eliminar esta plaza porque la utilizan 2 encierros."},
      {&cat::Mataderos, "T_FICHAS", "A_Matadero", "No se puede eliminar este matadero porque lo utilizan 2 ejemplares."},
  };
  for (const CasoUso& c : casos) {
    SCOPED_TRACE(std::string(c.tabla) + "." + c.columna);
    const qint64 clave = bd().insert(c.catalogo->tabla, {});
    const qint64 otra = bd().insert(c.catalogo->tabla, {});
    for (int i = 0; i < 2; ++i) inserta(c.tabla, {{c.columna, clave}});
    // A third row points to a key that is neither of the two. The message must still say 2: a
    // count of all the rows in the table would say 3.
    inserta(c.tabla, {{c.columna, otra + 1000}});

    // A refusal has to leave the row in place, so both the text and the table are checked.
    EXPECT_EQ(EliminaFila(*c.catalogo, clave), QString::fromUtf8(c.esperado));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(c.catalogo->tabla, c.catalogo->clave),
                    {clave}).toInt(), 1);
    EXPECT_EQ(EliminaFila(*c.catalogo, otra), QString());
    // Removes the uses, so the key refused above can now be deleted. It also leaves the table
    // empty for the next case, since several cases share one, such as T_TOROS_LIDIA.
    bd().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.tabla)));
    EXPECT_EQ(EliminaFila(*c.catalogo, clave), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IN (?, ?)").arg(c.catalogo->tabla, c.catalogo->clave),
                    {clave, otra}).toInt(), 0);
  }
}

// Uses from several tables are joined in one sentence, and a table with no uses is left out of it.
// The verb follows the total: 1 tienta gives \"utiliza\", while 1 tienta and 2 toros make 3 and
// give \"utilizan\".
TEST_F(Lookup, ElRechazoNombraCadaUsoConSuNumero) {
  const qint64 torero = bd().insert(QStringLiteral("T_TOREROS"), {{"Nombre", "Juan"}});
  inserta("T_TIENTAS", {{"A_Toreros", torero}});
  EXPECT_EQ(UsosDe(cat::Toreros, torero), "No se puede eliminar este torero porque lo utiliza 1 tienta.");
  inserta("T_TOROS_LIDIA", {{"A_Toreros", torero}});
  inserta("T_TOROS_LIDIA", {{"A_Toreros", torero}});
  EXPECT_EQ(UsosDe(cat::Toreros, torero),
            "No se puede eliminar este torero porque lo utilizan 1 tienta y 2 toros lidiados.");
}

TEST_F(Lookup, EliminarEsUnaSolaTransaccion) {
  // A failure after the rows were freed leaves them as they were.
  const qint64 destino = AnadeDestino({.descripcion = "X", .codigo = "X"});
  // A ficha does not block the deletion of a destino, so the call gets past the check of uses and
  // reaches the callback.
  const qint64 ficha = inserta("T_FICHAS", {{"A_Destinos", destino}});
  EXPECT_THROW(EliminaFila(cat::Destinos, destino,
                           [&] {
                             // This first update succeeds and clears the link; the next one names
                             // a table that does not exist and throws. The link can only be back
                             // afterwards if both ran in the same transaction as the deletion and
                             // were rolled back with it.
                             bd().execute(QStringLiteral("UPDATE T_FICHAS SET A_Destinos = NULL"));
                             bd().execute(QStringLiteral("UPDATE T_NO_EXISTE SET a = 1"));
                           }),
               db::Error);
  EXPECT_EQ(valor(QStringLiteral("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?"), {ficha}).toLongLong(), destino);
}

// Case and accents are ignored, but Ñ is a letter of its own and does not match N. The characters
// *, ?, % and _ stand for themselves, so \"0%\" is found in \"100% Lidia\" while \"%\" is not
// found in \"Semental\". An empty text is contained in any stored text, even an empty one, but a
// null value does not match it.
TEST_F(Lookup, LasBusquedasTomanElTextoTalCual) {
  struct Caso {
    QVariant valor;
    const char* texto;
    Busqueda modo;
    bool coincide;
  };
  const Caso casos[] = {
      {"Lidia en calle", "LIDIA", Busqueda::Contiene, true},
      {"Lidia en calle", "lidia", Busqueda::Empieza, true},
      {"Lidia en calle", "lidia", Busqueda::Igual, false},
      {"Ganadería", "ganaderia", Busqueda::Igual, true},
      {"Muñoz", "MUNOZ", Busqueda::Igual, false},
      {"Muñoz", "MUÑ", Busqueda::Empieza, true},
      {"Semental", "Se*", Busqueda::Empieza, false},
      {"Semental", "S?m", Busqueda::Empieza, false},
      {"Semental", "%", Busqueda::Contiene, false},
      {"Semental", "_", Busqueda::Contiene, false},
      {"100% Lidia", "0%", Busqueda::Contiene, true},
      {"D'Alba", "d'al", Busqueda::Empieza, true},
      {"D'Alba", "' OR '1'='1", Busqueda::Contiene, false},
      {"Sin nombre", "", Busqueda::Contiene, true},
      {QVariant(), "", Busqueda::Contiene, false},
      {QString(""), "", Busqueda::Igual, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor.toString().toStdString() + " / " + c.texto);
    // An invalid QVariant in the table stands for a database null, so it is swapped for
    // `db::nulo()` here.
    EXPECT_EQ(Coincide(c.valor.isValid() ? c.valor : db::nulo(), QString::fromUtf8(c.texto), c.modo), c.coincide);
  }
}

TEST_F(Lookup, CausasDeBajaFijasYBusquedaExactaPorTexto) {
  const auto& causas = CausasBaja();
  // An ASSERT, because the lines below index up to 13 and would read past the end of a shorter
  // list.
  ASSERT_EQ(causas.size(), 14);
  EXPECT_EQ(causas[4].codigo, "T");
  EXPECT_EQ(causas[4].texto, "DESECHO TIENTA");
  // Causes 4 and 13 share the code \"T\", so a code does not identify a cause. That is why the row
  // is looked up by its text.
  EXPECT_EQ(causas[13].codigo, "T");
  EXPECT_EQ(causas[13].texto, "TEMPORAL");
  EXPECT_EQ(causas[2].texto, "CAMPAÑA SANEAMIENTO");

  // "LIDIA" is the cause 10, never "LIDIA EN CALLE" (13).
  const QString lidia = valor("SELECT A_CausaBaja FROM T_CAUSABAJA WHERE Descripcion = 'LIDIA'").toString();
  const QString calle = valor("SELECT A_CausaBaja FROM T_CAUSABAJA WHERE Descripcion = 'LIDIA EN CALLE'").toString();
  ASSERT_NE(lidia, calle);
  EXPECT_EQ(SacaCodCausaBajaTabla("LIDIA"), lidia);
  EXPECT_EQ(SacaCodCausaBajaTabla("lidia en calle"), calle);
  // The whole text has to match, apart from case: a beginning such as \"LIDIA EN\", a wildcard or
  // an empty text finds nothing and gives an empty key.
  EXPECT_EQ(SacaCodCausaBajaTabla("LIDIA EN"), QString());
  EXPECT_EQ(SacaCodCausaBajaTabla("%"), QString());
  EXPECT_EQ(SacaCodCausaBajaTabla(""), QString());
  // Every text of the picker finds its own row.
  for (const CausaBaja& c : causas) {
    SCOPED_TRACE(c.texto.toStdString());
    // Ties the fixed list to the table: the row found by the text must hold that same text and the
    // same code, so a change to one side has to be made on the other.
    const QString k = SacaCodCausaBajaTabla(c.texto);
    ASSERT_FALSE(k.isEmpty());
    EXPECT_EQ(valor("SELECT Descripcion FROM T_CAUSABAJA WHERE A_CausaBaja = ?", {k}).toString(), c.texto);
    EXPECT_EQ(valor("SELECT codcausabaja FROM T_CAUSABAJA WHERE A_CausaBaja = ?", {k}).toString(), c.codigo);
  }
}

TEST_F(Lookup, CodigoDeDestinoSinDistinguirMayusculasNiAcentos) {
  vacia({"T_DESTINOS"});
  AnadeDestino({.descripcion = "Semental", .codigo = "Sé"});
  // The stored code is \"Sé\". Case and accents do not tell codes apart, but a leading blank does,
  // and % is an ordinary character.
  EXPECT_EQ(CuentaCodigoDestino("SÉ"), 1);
  EXPECT_EQ(CuentaCodigoDestino("se"), 1);
  EXPECT_EQ(CuentaCodigoDestino(" SE"), 0);
  EXPECT_EQ(CuentaCodigoDestino("S%"), 0);
}

TEST_F(Lookup, EliminarDestinoDesasignaLosEjemplares) {
  const qint64 d = AnadeDestino({.descripcion = "Tentadero", .codigo = "TT"});
  const qint64 otro = AnadeDestino({.descripcion = "Otro", .codigo = "OT"});
  const qint64 a = inserta("T_FICHAS", {{"A_Destinos", d}, {"codDestino", "TT"}});
  const qint64 b = inserta("T_FICHAS", {{"A_Destinos", otro}, {"codDestino", "OT"}});
  EXPECT_EQ(CuentaFichasConDestino(d), 1);
  EXPECT_EQ(EliminaDestino(d), QString());
  EXPECT_TRUE(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {a}).isNull());
  // Only the key is cleared; the code text copied into the ficha stays as a record of the destino
  // it had.
  EXPECT_EQ(valor("SELECT codDestino FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "TT");
  EXPECT_EQ(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {b}).toLongLong(), otro);

  // Held by a bullfight: refused, and its animals keep it.
  const qint64 c = inserta("T_FICHAS", {{"A_Destinos", otro}});
  inserta("T_LIDIAS", {{"a_destinos", otro}});
  // Two fichas point to this destino by now, yet the message names only the lidia: fichas are
  // unlinked on deletion, not counted as uses.
  EXPECT_EQ(EliminaDestino(otro), "No se puede eliminar este destino porque lo utiliza 1 lidia.");
  EXPECT_EQ(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {c}).toLongLong(), otro);
}

TEST_F(Lookup, DestinoDeLosTorosDeUnaLidia) {
  const qint64 d = AnadeDestino({.descripcion = "Lidiado", .codigo = "LD"});
  const qint64 lidia = inserta("T_LIDIAS", {});
  const qint64 otraLidia = inserta("T_LIDIAS", {});
  QList<qint64> toros;
  for (int i = 0; i < 3; ++i) {
    toros << inserta("T_FICHAS", {});
    inserta("T_TOROS_LIDIA", {{"A_Lidias", lidia}, {"A_Fichas", toros.last()}});
  }
  // An encierro with the same key number is not this bullfight.
  const qint64 corredor = inserta("T_FICHAS", {});
  // This row has the same A_Lidias as the three bulls, so only the Encierro flag keeps its ficha
  // from being given the destino.
  inserta("T_TOROS_LIDIA", {{"A_Lidias", lidia}, {"A_Fichas", corredor}, {"Encierro", true}});

  // Writes the key and the code into the ficha of each bull, and the key into the lidia itself.
  AsignaDestinoTorosLidia(lidia, d, "LD");
  for (qint64 t : toros) {
    EXPECT_EQ(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {t}).toLongLong(), d);
    EXPECT_EQ(valor("SELECT codDestino FROM T_FICHAS WHERE A_Fichas = ?", {t}).toString(), "LD");
  }
  EXPECT_TRUE(valor("SELECT A_Destinos FROM T_FICHAS WHERE A_Fichas = ?", {corredor}).isNull());
  EXPECT_EQ(valor("SELECT a_destinos FROM T_LIDIAS WHERE A_Lidias = ?", {lidia}).toLongLong(), d);

  AsignaDestinoTorosLidia(otraLidia, d, "LD");  // no bulls: nothing written
  EXPECT_TRUE(valor("SELECT a_destinos FROM T_LIDIAS WHERE A_Lidias = ?", {otraLidia}).isNull());
}

TEST_F(Lookup, NumeroOficialDeProvincia) {
  // A single digit is padded to two and blanks around it are dropped, so \" 7\" becomes \"07\".
  // Text that is not a plain number is kept as typed.
  const std::pair<const char*, const char*> formatos[] = {
      {"6", "06"}, {"06", "06"}, {"12", "12"}, {"", ""}, {"6a", "6a"}, {"ab", "ab"}, {" 7", "07"}};
  for (const auto& [tecleado, guardado] : formatos) EXPECT_EQ(FormateaIdProvincia(tecleado), guardado) << tecleado;

  vacia({"T_PROVINCIAS"});
  const qint64 badajoz = inserta("T_PROVINCIAS", {{"Provincia", "Badajoz"}, {"idprovincia", "06"}});
  const qint64 caceres = inserta("T_PROVINCIAS", {{"Provincia", "Cáceres"}, {"idprovincia", "10"}});
  const qint64 sinId = inserta("T_PROVINCIAS", {{"Provincia", "Sin número"}});
  struct Caso {
    const char* tecleado;
    bool alta;
    qint64 editada;
    const char* guardado;
    bool existe;
  };
  // In an alta a number is taken when a row has it: \"6\" clashes with Badajoz's \"06\", and so
  // does \"6a\", although the formatter leaves that text unchanged. An empty number is not taken,
  // even though one province has none. When modifying, the province's own stored number is
  // accepted, but another's is refused: Badajoz may keep \"06\" and may not take \"10\".
  const Caso casos[] = {
      {"06", true, -1, "", true},          {"6", true, -1, "", true},
      {"6a", true, -1, "", true},          {"07", true, -1, "", false},
      {"", true, -1, "", false},           {"06", false, badajoz, "06", false},
      {"10", false, badajoz, "06", true},  {"06", false, caceres, "10", true},
      {"06", false, sinId, "", true},      {"11", false, sinId, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tecleado) + (c.alta ? " alta" : " modificar"));
    EXPECT_EQ(ExisteIdProvincia(c.tecleado, c.alta, c.editada, c.guardado), c.existe);
  }
  // A province that shares its number with another may keep it.
  inserta("T_PROVINCIAS", {{"Provincia", "Otra"}, {"idprovincia", "06"}});
  // Two rows hold \"06\" now, so the answer depends on the number being unchanged from the stored
  // one, not on how many rows have it.
  EXPECT_FALSE(ExisteIdProvincia("06", false, badajoz, "06"));
}

TEST_F(Lookup, LocalidadConSuProvincia) {
  const qint64 prov = inserta("T_PROVINCIAS", {{"Provincia", "Sevilla"}});
  const qint64 loc = inserta("T_LOCALIDADES", {{"Localidad", "Utrera"}, {"A_Provincias", prov}});
  // Points to a province that is not in the table; its province must read as an empty text.
  const qint64 huerfana = inserta("T_LOCALIDADES", {{"Localidad", "Sola"}, {"A_Provincias", 9999}});
  const LocalidadYProvincia lp = BuscaLocalidad(loc);
  EXPECT_TRUE(lp.existe);
  EXPECT_EQ(lp.localidad, "Utrera");
  EXPECT_EQ(lp.provincia, "Sevilla");
  EXPECT_EQ(BuscaLocalidad(huerfana).provincia, "");
  // Null, zero, a negative key and an unknown key all answer with `existe` false rather than with
  // an error.
  for (const QVariant& nada : {db::nulo(), QVariant(0), QVariant(-1), QVariant(123456)})
    EXPECT_FALSE(BuscaLocalidad(nada).existe);
}
