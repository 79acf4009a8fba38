// The data documents of the tablet upload: every one parses, rows and values
// as the tablet expects them, the split of the own animals.
#include <gtest/gtest.h>

#include <QMap>
#include <QXmlStreamReader>

#include "core/Globales.h"
#include "platform/Db.h"
#include "support/Entorno.h"
#include "sync/DocumentosTableta.h"

namespace {

// One row element with its attributes by name. The map sorts them, so comparisons do not depend on
// the order in which they were written.
struct Fila {
  QString elemento;
  QMap<QString, QString> a;
};

// The rows of a document; fails the test when it does not parse.
QList<Fila> filas(const sincro::DocumentoTableta& d) {
  EXPECT_TRUE(d.texto.startsWith("<?xml version=\"1.0\"?><DS>")) << d.texto.left(60).toStdString();
  EXPECT_TRUE(d.texto.endsWith("</DS>") || d.texto.endsWith("<DS/>")) << d.texto.right(60).toStdString();
  // Each document is a single line: breaks inside a value have to be written as character
  // references, since a parser turns raw ones in an attribute into spaces.
  EXPECT_FALSE(d.texto.contains('\n'));
  QList<Fila> r;
  QXmlStreamReader x(d.texto);
  // Every element but the DS root counts as a row, in document order. A parse error also makes
  // atEnd() true, so the loop ends on a broken document and the check after it reports the error.
  while (!x.atEnd()) {
    if (x.readNext() != QXmlStreamReader::StartElement || x.name() == QLatin1String("DS")) continue;
    Fila f{x.name().toString(), {}};
    for (const auto& at : x.attributes()) f.a.insert(at.name().toString(), at.value().toString());
    r << f;
  }
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return r;
}

// One document can mix several kinds of row, such as GANADERIA, LIDIA and TOROS_LIDIA; this picks
// one kind and keeps its order.
QList<Fila> deTipo(const QList<Fila>& l, const QString& elemento) {
  QList<Fila> r;
  for (const Fila& f : l)
    if (f.elemento == elemento) r << f;
  return r;
}

// GoogleTest builds the fixture anew for each test, so each begins with its own folder and
// database, two herds and `propia` as the current one. The "&" and the accent in its name are
// there to go through the XML writing.
class Documentos : public ::testing::Test {
 protected:
  void SetUp() override {
    propia = prueba::anadeGanaderia(bd(), "ABC", "Los Álamos & Cía", "U");
    otra = prueba::anadeGanaderia(bd(), "XYZ", "Otra", "");
    g::idGanaderia = propia;
  }
  // Adds an animal whose Sigla follows from its herd and gives its id. A null `nacimiento` leaves
  // it without a birth date.
  qint64 animal(qint32 ganaderia, const QString& nombre, const QString& sexo, const QVariant& nacimiento,
                const QString& numero = "45") {
    return bd().insert("T_FICHAS", {{"Sigla", ganaderia == propia ? "ABC" : "XYZ"},
                                    {"Numero", numero},
                                    {"Sexo", sexo},
                                    {"Nombre", nombre},
                                    {"FechaNacimiento", nacimiento},
                                    {"A_Ganaderias", ganaderia}});
  }
  // Generates for `propia` with a fresh progress object, so nothing is cancelled; the cancellation
  // test calls the generator itself for that reason.
  QList<sincro::DocumentoTableta> genera() {
    ui::Avance avance;
    return sincro::GeneraDocumentosTableta(bd(), propia, avance);
  }
  db::Database& bd() { return carpeta.bd(); }
  prueba::Carpeta carpeta;
  qint32 propia = 0, otra = 0;
};

TEST_F(Documentos, LosEjemplaresLlevanSusValoresConLosCambiosDelTexto) {
  bd().insert("T_RESENAS", {{"codResena", "ZZ"}, {"Desc_M", "Zaino"}, {"Desc_H", "Zaina"}});
  const qint64 toro = animal(propia, "JOSÉ Ó'NEIL", "M", "2015-10-12");
  bd().execute("UPDATE T_FICHAS SET Resena = 'ZZ', NumeroIdentificacion = 'ES\"12<3', A_Padre = 7 WHERE A_Fichas = ?",
               {toro});
  // A lower-case sex and an empty number, to see what the code and the coat description do with
  // them.
  const qint64 vaca = animal(propia, "lúcida", "h", "2015-06-30", "");
  bd().execute("UPDATE T_FICHAS SET Resena = 'ZZ' WHERE A_Fichas = ?", {vaca});
  const qint64 sinFecha = animal(propia, "SIN FECHA", "M", QVariant(), "7");
  const qint64 ajeno = animal(otra, "AJENO", "M", "2010-07-01", "3");

  const auto docs = genera();
  // With few animals there are five: own animals, those of other herds, the herd with its fights,
  // the tientas, and the photos.
  ASSERT_EQ(docs.size(), 5);
  const QList<Fila> propios = filas(docs[0]);
  QMap<QString, Fila> porId;
  for (const Fila& f : propios) porId.insert(f.a["ID"], f);
  EXPECT_FALSE(porId.contains("1"));
  ASSERT_TRUE(porId.contains(QString::number(toro)));
  const Fila t = porId[QString::number(toro)];
  // The year in the code turns on 1 July: born 2015-10-12 gives 2016, while 2015-06-30 below gives
  // 2015 and 2010-07-01 gives 2011. The number is padded to three digits, 45 to 045.
  EXPECT_EQ(t.a["COD"], "ABC2016M045");
  // The accented capitals lose their accents and the apostrophe is doubled; the small "ú" of
  // "lúcida" below stays as it is.
  EXPECT_EQ(t.a["NOM"], "JOSE O''NEIL");
  // A double quote becomes "~" and "<" becomes "-", so ES"12<3 comes out as ES~12-3.
  EXPECT_EQ(t.a["CROTAL"], "ES~12-3");
  EXPECT_EQ(t.a["NACIMIENTO"], "2015-10-12");
  EXPECT_EQ(t.a["IDPADRE"], "7");
  // This animal has no dam: a null id is sent as -1, not as an empty value.
  EXPECT_EQ(t.a["IDMADRE"], "-1");
  // The coat text follows the sex: Desc_M for the bull and Desc_H for the cow, whose "h" counts as
  // female too.
  EXPECT_EQ(t.a["PELO"], "Zaino");
  EXPECT_EQ(t.a["GENEALOGICO"], "0");
  // Fixes the number of attributes, so one added or dropped is noticed even though not all are
  // checked by name.
  EXPECT_EQ(t.a.size(), 16);
  const Fila v = porId[QString::number(vaca)];
  // Without a number the code ends at the sex, written as stored, with no zeros in its place.
  EXPECT_EQ(v.a["COD"], "ABC2015h");
  EXPECT_EQ(v.a["NOM"], "lúcida");
  EXPECT_EQ(v.a["PELO"], "Zaina");
  const Fila s = porId[QString::number(sinFecha)];
  // Without a birth date the year is left out, and the number follows the sex directly.
  EXPECT_EQ(s.a["COD"], "ABCM007");
  EXPECT_EQ(s.a["NACIMIENTO"], "");

  const QList<Fila> ajenos = filas(docs[1]);
  ASSERT_EQ(ajenos.size(), 1);
  EXPECT_EQ(ajenos[0].a["ID"], QString::number(ajeno));
  EXPECT_EQ(ajenos[0].a["COD"], "XYZ2011M003");
  // Marks an animal of another herd; the own ones carry 0.
  EXPECT_EQ(ajenos[0].a["GENEALOGICO"], "1");
  EXPECT_EQ(docs[0].accion, "ENVIANDO DATOS DE EJEMPLARES");
  EXPECT_EQ(docs[1].porcentaje, "Segunda parte");
  EXPECT_EQ(docs[4].accion, "ENVIANDO DATOS DE FOTOS");
}

TEST_F(Documentos, LidiasTientasYFotosDeLaGanaderia) {
  const qint64 toro = animal(propia, "BRAVÍO", "M", "2015-10-12");
  const qint64 vaca = animal(propia, "LUCERA", "H", "2016-01-02", "8");
  const qint64 ajeno = animal(otra, "AJENO", "M", "2010-07-01", "3");
  const qint64 plaza = bd().insert("T_PLAZAS", {{"NOMBRE", "Las Ventas"}});
  const qint64 lidia =
      bd().insert("T_LIDIAS", {{"A_Ganaderias", propia}, {"FechaLidia", "2020-05-15"}, {"A_Plazas", plaza}});
  // Neither date nor bullring: the fight must still be listed, with both values empty.
  const qint64 sinPlaza = bd().insert("T_LIDIAS", {{"A_Ganaderias", propia}});
  const qint64 deOtra = bd().insert("T_LIDIAS", {{"A_Ganaderias", otra}});
  // The bull belongs to `propia` but fought under the other herd, and the next row is the reverse
  // case. Only the first may come out, which shows that the animal's herd decides and not the
  // fight's.
  bd().insert("T_TOROS_LIDIA", {{"A_Fichas", toro},
                                {"A_Lidias", deOtra},
                                {"PrecioEuros", 1500.5},
                                {"Indultado", 1},
                                {"ObservacionesA", "Bravo \"muy\" <fijo> & 'noble'\r\nsegunda"}});
  bd().insert("T_TOROS_LIDIA", {{"A_Fichas", ajeno}, {"A_Lidias", lidia}});
  bd().insert("T_NOTAS_LIDIA", {{"A_Fichas", toro}, {"A_Puntuaciones_Lidia", 4}});
  // Differs from the row before only in its score, -1 against 4; one of the two must be left out.
  bd().insert("T_NOTAS_LIDIA", {{"A_Fichas", toro}, {"A_Puntuaciones_Lidia", -1}});
  bd().insert("T_TIENTAS", {{"A_Fichas", vaca}, {"FechaTienta", "2018-03-04"}, {"ObserAnimal", "Noble & <fija>"}});
  bd().insert("T_TIENTAS", {{"A_Fichas", ajeno}});
  bd().insert("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "a.jpg"}, {"predeterminada", 0}});
  // The default photo sits between two others, so taking simply the first or the last one would
  // fail.
  bd().insert("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "b.jpg"}, {"predeterminada", 1}});
  bd().insert("T_FOTOS", {{"A_FICHAS", vaca}, {"archivo", "c.jpg"}, {"predeterminada", 0}});
  bd().insert("T_FOTOS", {{"A_FICHAS", ajeno}, {"archivo", "x.jpg"}});
  bd().insert("T_PUNTUACIONES_LIDIA",
              {{"A_Tipos_Puntuaciones_Lidia", 3}, {"CodPuntuacionLidia", "B"}, {"Descripcion", "Bravo"}});
  bd().insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "Caballo"}, {"PuntuaTempDes", "x'y"}});

  const auto docs = genera();
  ASSERT_EQ(docs.size(), 5);
  const QList<Fila> cuatro = filas(docs[2]);
  ASSERT_FALSE(cuatro.isEmpty());
  EXPECT_EQ(cuatro[0].elemento, "GANADERIA");
  EXPECT_EQ(cuatro[0].a["SIGLA_GANADERIA"], "ABC");
  EXPECT_EQ(cuatro[0].a["NOM"], "Los Álamos & Cía");
  const QList<Fila> lidias = deTipo(cuatro, "LIDIA");
  ASSERT_EQ(lidias.size(), 2);
  EXPECT_EQ(lidias[0].a["ID_LIDIA"], QString::number(lidia));
  EXPECT_EQ(lidias[0].a["PLAZA"], "Las Ventas");
  EXPECT_EQ(lidias[0].a["FECHA_LIDIA"], "2020-05-15");
  EXPECT_EQ(lidias[1].a["ID_LIDIA"], QString::number(sinPlaza));
  EXPECT_EQ(lidias[1].a["PLAZA"], "");
  EXPECT_EQ(lidias[1].a["FECHA_LIDIA"], "");
  const QList<Fila> toros = deTipo(cuatro, "TOROS_LIDIA");
  ASSERT_EQ(toros.size(), 1);  // the herd's bull, fought under another herd
  EXPECT_EQ(toros[0].a["ID_LIDIA"], QString::number(deOtra));
  // The price is written with a decimal comma: 1500.5 becomes 1500,5.
  EXPECT_EQ(toros[0].a["PRECIO"], "1500,5");
  EXPECT_EQ(toros[0].a["INDULTADO"], "1");
  // Quotes, "<" and apostrophes are replaced, while ">", "&" and the line break come back
  // unchanged after parsing.
  EXPECT_EQ(toros[0].a["OBSERVACIONESA"], "Bravo ~muy~ -fijo> & ''noble''\r\nsegunda");
  EXPECT_EQ(deTipo(cuatro, "NOTAS_LIDIA").size(), 1);
  const QList<Fila> valores = deTipo(cuatro, "PUNTUACIONES_LIDIA");
  ASSERT_EQ(valores.size(), 1);
  // APARTADO was not given on insert and still appears: an unset column keeps its attribute. The
  // expected names are alphabetical because the map sorts its keys.
  EXPECT_EQ(valores[0].a.keys(), (QStringList{"APARTADO", "CODPUNTUACIONLIDIA", "DESCRIPCION", "ID_PUNTUACIONES_LIDIA",
                                              "ID_TIPOS_PUNTUACIONES_LIDIA"}));
  EXPECT_EQ(valores[0].a["ID_TIPOS_PUNTUACIONES_LIDIA"], "3");
  const QList<Fila> items = deTipo(filas(docs[3]), "TIPOS_PUNTUACIONES_TIENTA");
  ASSERT_EQ(items.size(), 1);
  // ORDEN and PUNTUAEXP were never set; these columns come out as -1, unlike the missing date and
  // bullring above, which come out empty.
  EXPECT_EQ(items[0].a["ORDEN"], "-1");
  EXPECT_EQ(items[0].a["PUNTUATEMPDES"], "x''y");
  EXPECT_EQ(items[0].a["PUNTUAEXP"], "-1");

  const QList<Fila> tientas = deTipo(filas(docs[3]), "TIENTAS");
  ASSERT_EQ(tientas.size(), 1);
  EXPECT_EQ(tientas[0].a["CODIGO_TIENTA"], "ABC2016H008");
  EXPECT_EQ(tientas[0].a["OBSERVACIONESA"], "Noble & -fija>");
  EXPECT_EQ(tientas[0].a["FECHA_TIENTA"], "2018-03-04");

  const QList<Fila> fotos = filas(docs[4]);
  ASSERT_EQ(fotos.size(), 1);
  EXPECT_EQ(fotos[0].a["ID_EJEMPLAR_FOTO"], QString::number(vaca));
  EXPECT_EQ(fotos[0].a["ARCHIVO"], "b.jpg");
}

TEST_F(Documentos, LosPropiosSeRepartenEnDocumentosDe6001) {
  // One prepared statement inside one transaction keeps thousands of inserts quick. Numbers start
  // again at 0 on each call, so codes repeat between calls, which does not matter here.
  auto anade = [&](int n) {
    bd().transaccion([&] {
      db::Preparada p(
          bd(), "INSERT INTO T_FICHAS (Sigla, Numero, Sexo, Nombre, A_Ganaderias) VALUES ('ABC', ?, 'H', 'V', ?)");
      for (int i = 0; i < n; ++i) p.ejecuta({i, propia});
    });
  };
  // The cases build on each other, as nothing is deleted between them: 0, 6000, 6001 and 6002 own
  // animals in all. A document closes on reaching 6001 rows and another opens at once, so exactly
  // 6001 animals give a second one with no rows. -1 means there is no second document of own
  // animals.
  const struct {
    int anade;
    int documentos;
    int filasPrimero;
    int filasSegundo;
  } casos[] = {{0, 5, 0, -1}, {6000, 5, 6000, -1}, {1, 6, 6001, 0}, {1, 6, 6001, 1}};
  for (const auto& c : casos) {
    anade(c.anade);
    const auto docs = genera();
    ASSERT_EQ(docs.size(), c.documentos);
    EXPECT_EQ(filas(docs[0]).size(), c.filasPrimero);
    EXPECT_EQ(docs[0].porcentaje, "Primera parte");
    if (c.filasSegundo >= 0) {
      EXPECT_EQ(filas(docs[1]).size(), c.filasSegundo);
      // This text tells the second document of own animals from that of the other herds, which
      // would say "Segunda parte" in this place.
      EXPECT_EQ(docs[1].porcentaje, "Primera parte");
    }
  }
}

TEST_F(Documentos, UnaCancelacionDetieneLaConstruccion) {
  animal(propia, "A", "M", "2015-10-12");
  ui::Avance avance;
  // Cancelled before the work begins: the generator must throw ui::Cancelado rather than give back
  // part of the documents.
  avance.cancela();
  EXPECT_THROW(sincro::GeneraDocumentosTableta(bd(), propia, avance), ui::Cancelado);
}

}  // namespace
