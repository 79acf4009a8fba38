// The book of one farm: cause positions, orders, searches and deletions.
#include "Apoyo.h"
#include "register/LibroRegistro.h"

using namespace prueba;

namespace {

// Fixture with two farms, finca (ES100, Dehesa) and otra (ES200, Monte), so a test can tell work
// on one book from changes leaking into the other. The members depend on their order: bd refers to
// what carpeta hands out, and both farms are inserted through bd while the fixture is being built.
class Libro : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");

  // Keeps the snapshot's row order, which is what the order tests compare. A null cell comes out
  // as an empty string here, unlike in orden().
  QStringList columna(const db::Snapshot& s, const char* campo) {
    QStringList r;
    for (int i = 0; i < s.recordCount(); ++i) r << s.filas()[i][s.columnas().indice(campo)].toString();
    return r;
  }
  // Keeps a missing position apart from position 0, which is the real position of an opening
  // entry; a plain toInt() would merge the two.
  QString orden(qint64 id) {
    const QVariant v = bd.scalar("SELECT OrdenRegistro FROM T_REGISTRO WHERE A_Registro = ?", {id});
    return v.isNull() ? "null" : v.toString();
  }
  int filas() { return bd.scalar("SELECT count(*) FROM T_REGISTRO").toInt(); }
};

// The position follows from the cause whatever its letter case: VENTA, Venta and venta share 12.
// ENCIERRO ends without a position and the opening of the book gets 0.
TEST_F(Libro, PosicionDeLaCausa) {
  const qint32 v = anadeFicha(bd, "ES1");
  const qint64 a = anadeApunte(bd, v, finca, dia(1), "BAJA", "VENTA");
  const qint64 b = anadeApunte(bd, v, finca, dia(2), "BAJA", "Venta");
  const qint64 c = anadeApunte(bd, v, finca, dia(3), "BAJA", "venta");
  const qint64 d = anadeApunte(bd, v, finca, dia(4), "BAJA", "BAJA TRASLADO TEMPORAL");
  const qint64 e = anadeApunte(bd, v, finca, dia(5), "BAJA", "ENCIERRO");
  const qint64 f = anadeApunte(bd, v, finca, dia(6), "ALTA", "Apertura del Libro");
  // Same cause as b but on the other farm: it stays null, because the numbering is limited to the
  // farm passed in.
  const qint64 ajena = anadeApunte(bd, v, otra, dia(1), "BAJA", "Venta");
  registro::NumerarRegistroExplotacion(finca);
  EXPECT_EQ(QStringList({orden(a), orden(b), orden(c), orden(d), orden(e), orden(f), orden(ajena)}),
            QStringList({"12", "12", "12", "9", "null", "0", "null"}));
  db::pruebas::escriturasContadas();
  registro::NumerarRegistroExplotacion(finca);
  EXPECT_EQ(orden(a), "12");
  EXPECT_TRUE(registro::bExisteCampo("OrdenRegistro"));
  // The field check is case sensitive, although unquoted SQL column names are not.
  EXPECT_FALSE(registro::bExisteCampo("ordenregistro"));
}

TEST_F(Libro, Ordenes) {
  const qint32 x = anadeFicha(bd, "ES0000000B0123"), y = anadeFicha(bd, "ES0000000A9999");
  const qint32 sinId = static_cast<qint32>(bd.insert("T_FICHAS", {{"Sexo", "M"}}));
  const qint64 baja = anadeApunte(bd, x, finca, dia(5), "BAJA", "Baja Traslado");
  const qint64 alta = anadeApunte(bd, y, finca, dia(5), "ALTA", "Alta Traslado");
  const qint64 encierro = anadeApunte(bd, x, finca, dia(5), "BAJA", "ENCIERRO");
  const qint64 primera = anadeApunte(bd, sinId, finca, dia(9), "ALTA", "Compra");
  bd.execute("UPDATE T_REGISTRO SET NumeroGuia = 'G' || A_Registro");
  registro::NumerarRegistroExplotacion(finca);
  auto claves = [&](registro::OrdenLibro o) {
    return columna(registro::DameLibroExplotacion(finca, o), "A_Registro");
  };
  auto t = [](std::initializer_list<qint64> l) {
    QStringList r;
    for (qint64 i : l) r << QString::number(i);
    return r;
  };
  // Date leads. Within day 5 the ENCIERRO entry, which gets no position, comes ahead of the
  // transfer in and the transfer out; insertion order would have given baja, alta, encierro.
  EXPECT_EQ(claves(registro::OrdenLibro::FechaMovimiento), t({encierro, alta, baja, primera}));
  // Entries in come first within a day, but the date still leads: primera is an ALTA too and stays
  // last because it falls on day 9.
  EXPECT_EQ(claves(registro::OrdenLibro::Apertura), t({alta, encierro, baja, primera}));
  // The final digits decide, not the whole identification: 0123 comes before 9999, while as full
  // texts the A9999 animal would precede the B0123 one. The animal without identification goes
  // first.
  EXPECT_EQ(claves(registro::OrdenLibro::Crotal), t({primera, encierro, baja, alta}));
  // Guides are 'G' plus the entry key, so this expects them in falling order: the last entry
  // inserted heads the list.
  EXPECT_EQ(claves(registro::OrdenLibro::NumeroGuia), t({primera, encierro, alta, baja}));
  const db::Snapshot s = registro::DameLibroExplotacion(finca, registro::OrdenLibro::Crotal);
  EXPECT_EQ(columna(s, "NumExplotacion").first(), "ES100");
  // Rows of this listing are 0 primera, 1 encierro, 2 baja, 3 alta. An animal without
  // identification has the key "0", not an empty one.
  EXPECT_EQ(registro::ClaveBusqueda(s, 0, true), "0");
  EXPECT_EQ(registro::ClaveBusqueda(s, 1, true), "0123");
  EXPECT_EQ(registro::BuscaEnLibro(s, true, "0123", false), 1);
  EXPECT_EQ(registro::BuscaEnLibro(s, true, "12", false), -1);
  // With the last flag set, a search that has no exact match lands on the first key not below the
  // text. Keys compare as text: "0" and "0123" sort before "12", so the hit is "9999" in row 3. As
  // numbers, 123 would already have passed 12.
  EXPECT_EQ(registro::BuscaEnLibro(s, true, "12", true), 3);
  // The first flag off searches by guide instead of identification, and a lower case "g" still
  // finds the guide stored with "G".
  EXPECT_EQ(registro::BuscaEnLibro(s, false, QString("g%1").arg(alta), false), 3);
}

TEST_F(Libro, BusquedaEnTodasLasExplotaciones) {
  const qint32 a = anadeFicha(bd, "ES0000000A0112"), b = anadeFicha(bd, "AB%12");
  anadeApunte(bd, a, finca, dia(1), "ALTA");
  anadeApunte(bd, a, otra, dia(2), "ALTA");
  anadeApunte(bd, b, otra, dia(2), "ALTA");
  EXPECT_EQ(registro::BuscaCrotalEnExplotaciones("12"),
            "Explotación: (ES200) - Monte - Número identificación: AB%12\r\n"
            "Explotación: (ES100) - Dehesa - Número identificación: ES0000000A0112\r\n"
            "Explotación: (ES200) - Monte - Número identificación: ES0000000A0112");
  // The percent sign is taken literally. As an SQL wildcard it would also match the ES0000000A0112
  // entries, and "_12" below would match instead of giving an empty text.
  EXPECT_EQ(registro::BuscaCrotalEnExplotaciones("%12"), "Explotación: (ES200) - Monte - Número identificación: AB%12");
  EXPECT_EQ(registro::BuscaCrotalEnExplotaciones("_12"), "");
  bd.execute("UPDATE T_REGISTRO SET NumeroGuia = 'GU-77'");
  // Three entries carry this guide, but two of them are on the same farm: the guide search gives
  // one line per farm, not one per entry.
  EXPECT_EQ(registro::BuscaGuiaEnExplotaciones("-77").count("Número Guía: GU-77"), 2);

  // The last argument is the text a search returned, and its line count picks the message: empty
  // means not found, one line gives the singular wording and several lines give the plural one.
  EXPECT_EQ(registro::TextoBusquedaExplotaciones(true, "12", ""),
            "El Crotal 12 no se encuentra en ninguna explotación de esta ganadería.");
  EXPECT_EQ(registro::TextoBusquedaExplotaciones(false, "77", "L1"),
            "Se ha encontrado el código de Guía 77 en la L1\r\n\r\nDebe cambiar al libro de dicha explotación para "
            "consultar sus datos.");
  EXPECT_EQ(registro::TextoBusquedaExplotaciones(true, "12", "L1\r\nL2"),
            "Se han encontrado equivalencias al crotal 12 en las siguientes explotaciones: \r\n\r\nL1\r\nL2\r\n\r\n"
            "Debe cambiar al libro de alguna de dichas explotaciones para consultar sus datos.");
}

const QString kPrimeraBaja =
    "No se puede eliminar este registro ya que al eliminarlo el primer registro para el ejemplar sería una BAJA";
const QString kConsecutivos =
    "No se puede eliminar este registro ya que al eliminarlo van a quedar dos registros consecutivos con ";
// The farm name is a parameter because a deletion can also be refused on account of the other
// farm, where the mirror entry lives.
QString rechazo(const QString& nombre, const QString& texto) {
  return "Explotación " + nombre + "\r\n\r\n" + texto + "\r\n\r\nSe anulará la operación.";
}
const QString kPregunta = "Esta seguro de querer eliminar esta entrada en el registro?";

TEST_F(Libro, BorradoSegunLaSecuencia) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, const char*>> secuencia;  // day and sense
    int borrar;                                          // index in the sequence
    QString texto;                                       // "" = deleted
  };
  // An entry may go if what remains neither starts with a BAJA nor puts two equal senses side by
  // side. In the last case, removing the ALTA of day 5 from ALTA 1, BAJA 5, ALTA 5, BAJA 8 leaves
  // BAJA 5 next to BAJA 8. The "alta" in lower case counts as ALTA.
  const Caso casos[] = {
      {"unica", {{1, "ALTA"}}, 0, ""},
      {"ultima baja", {{1, "ALTA"}, {5, "BAJA"}}, 1, ""},
      {"primera alta", {{1, "ALTA"}, {5, "BAJA"}}, 0, kPrimeraBaja},
      {"baja en medio", {{1, "ALTA"}, {5, "BAJA"}, {9, "alta"}}, 1, kConsecutivos + "ALTA"},
      {"misma fecha", {{5, "ALTA"}, {5, "BAJA"}}, 0, kPrimeraBaja},
      {"misma fecha en medio", {{1, "ALTA"}, {5, "BAJA"}, {5, "ALTA"}, {8, "BAJA"}}, 2, kConsecutivos + "BAJA"},
  };
  for (const Caso& c : casos) {
    // A new animal per case keeps the sequences apart, since the cases share one farm and one
    // table.
    const qint32 v = anadeFicha(bd, c.nombre);
    std::vector<qint64> ids;
    for (const auto& [d, s] : c.secuencia) ids.push_back(anadeApunte(bd, v, finca, dia(d), s));
    guion->llamadas.clear();
    guion->respuestas.push_back(dlg::Respuesta::Si);
    const bool borrado = registro::BajaApunteRegistro(ids[c.borrar]);
    EXPECT_EQ(borrado, c.texto.isEmpty()) << c.nombre;
    if (c.texto.isEmpty()) {
      EXPECT_EQ(guion->textosMostrados(), QStringList{kPregunta}) << c.nombre;
    } else {
      // A refused deletion asks nothing, so the queued Si is still there and would answer a later
      // case. For the same reason the refusal is the one text shown.
      guion->respuestas.clear();
      EXPECT_EQ(guion->textosMostrados(), QStringList{rechazo("Dehesa", c.texto)}) << c.nombre;
      EXPECT_EQ(guion->llamadas.back().titulo, "Error al intentar eliminar");
    }
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {v}).toInt(),
              static_cast<int>(c.secuencia.size()) - (borrado ? 1 : 0));
  }
}

// A sale to ES200 and the purchase from ES100 on the same day are two sides of one movement.
// Answering No keeps the three entries; answering Si removes both sides after a single question
// and leaves the first ALTA.
TEST_F(Libro, BorradoConEspejo) {
  const qint32 v = anadeFicha(bd, "ES1");
  anadeApunte(bd, v, finca, dia(1), "ALTA");
  const qint64 venta = anadeApunte(bd, v, finca, dia(5), "Baja", "Venta", {}, "ES200");
  anadeApunte(bd, v, otra, dia(5), "ALTA", "COMPRA", {}, "ES100");
  guion->respuestas.push_back(dlg::Respuesta::No);
  EXPECT_FALSE(registro::BajaApunteRegistro(venta));
  EXPECT_EQ(filas(), 3);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  EXPECT_TRUE(registro::BajaApunteRegistro(venta));
  EXPECT_EQ(guion->textosMostrados(), QStringList({kPregunta, kPregunta}));
  EXPECT_EQ(filas(), 1);
}

// The sale could go from Dehesa, but its mirror is Monte's first entry and removing it would leave
// the BAJA of day 9 first there. The mirror's book is checked before asking, so no answer is
// queued and the four entries stay.
TEST_F(Libro, EspejoQueDejariaUnaBajaPrimeroEnLaOtraExplotacion) {
  const qint32 v = anadeFicha(bd, "ES1");
  anadeApunte(bd, v, finca, dia(1), "ALTA");
  const qint64 venta = anadeApunte(bd, v, finca, dia(5), "BAJA", "VENTA", {}, "ES200");
  anadeApunte(bd, v, otra, dia(5), "ALTA", "Compra", {}, "ES100");
  anadeApunte(bd, v, otra, dia(9), "BAJA", "Muerte");
  EXPECT_FALSE(registro::BajaApunteRegistro(venta));
  EXPECT_EQ(guion->textosMostrados(), QStringList{rechazo("Monte", kPrimeraBaja)});
  EXPECT_EQ(filas(), 4);
}

// Neither entry drags another along: ES999 is no farm of the fixture, and a birth has no mirror
// even though it carries ES200. The sale goes first because deleting the birth before it would
// leave a BAJA first. The purchase on the other farm survives.
TEST_F(Libro, SinEspejo) {
  const qint32 v = anadeFicha(bd, "ES1");
  anadeApunte(bd, v, otra, dia(5), "ALTA", "Compra");
  const qint64 venta = anadeApunte(bd, v, finca, dia(5), "BAJA", "Venta", {}, "ES999");
  const qint64 nacimiento = anadeApunte(bd, v, finca, dia(1), "ALTA", "NACIMIENTO", {}, "ES200");
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  EXPECT_TRUE(registro::BajaApunteRegistro(venta));
  EXPECT_TRUE(registro::BajaApunteRegistro(nacimiento));
  EXPECT_EQ(filas(), 1);
  // The entry is already gone, so the deletion returns false with a message instead of a question.
  EXPECT_FALSE(registro::BajaApunteRegistro(venta));
  EXPECT_EQ(guion->ultimo(), "No hay entradas en el registro");
}

TEST_F(Libro, EntradaYEspejoSeBorranJuntos) {
  const qint32 v = anadeFicha(bd, "ES1");
  const qint64 traslado = anadeApunte(bd, v, finca, dia(5), "ALTA", "Alta Traslado", {}, "ES200");
  anadeApunte(bd, v, otra, dia(1), "ALTA");
  anadeApunte(bd, v, otra, dia(5), "BAJA", "Baja Traslado", {}, "ES100");
  // The answer is queued inside the lambda so that a repeated run has its own. Two writes are
  // expected: the entry and its mirror.
  const int n = compruebaAtomicidad(bd, [&] {
    guion->respuestas.push_back(dlg::Respuesta::Si);
    registro::BajaApunteRegistro(traslado);
  });
  EXPECT_EQ(n, 2);
}

}  // namespace
