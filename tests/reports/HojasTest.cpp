// The animal sheets: the text blocks, the read-only load (pedigree, record,
// calves, pictures), the one-page windows, the chooser, the group filter and
// the offspring lines table.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "core/Consanguinidad.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/LectorImagen.h"
#include "reports/BloquesHoja.h"
#include "reports/CargaHoja.h"
#include "reports/LineasFicha.h"
#include "reports/Ventanas.h"
#include "reports/VentanasHoja.h"
#include "reports/frmFiltroFichas.h"
#include "reports/frmMuestraFichasIndividual.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Fotos.h"
#include "support/Impresion.h"
#include "support/Ventanas.h"
#include "reports/ApoyoHojas.h"

using namespace prueba;
using namespace reports;

namespace {

// ---------------------------------------------------------------- blocks

// The characteristics catalogue of the cow sheet's example.
void caracteristicasVaca(Hojas& t, db::Database& bd, qint32 a) {
  auto ap = [&](int k, const char* cod, const char* d) {
    bd.insert("T_APARTADOS", {{"A_Apartados", k}, {"codApartados", cod}, {"Descripcion", QString::fromUtf8(d)}});
  };
  auto sub = [&](int k, int apartado, const char* cod, const char* d) {
    bd.insert("T_SUBAPARTADOS",
              {{"A_SubApartados", k}, {"A_Apartados", apartado}, {"CodCalificacion", cod}, {"Descripcion", QString::fromUtf8(d)}});
  };
  auto tipo = [&](int k, int apartado, int orden, const char* d) {
    bd.insert("T_TIPOS_CARACTERISTICAS",
              {{"A_Tipos_Caracteristicas", k}, {"A_Apartados", apartado}, {"Orden", orden}, {"Descripcion", QString::fromUtf8(d)}});
  };
  auto tiene = [&](int apartado, int subap, int tipo) {
    bd.insert("T_CARACTERISTICAS",
              {{"A_Fichas", a}, {"A_Apartados", apartado}, {"A_SubApartados", subap}, {"A_Tipos_Caracteristicas", tipo}});
  };
  (void)t;
  ap(1, "01", "Pelo");
  ap(2, "02", "Cuerna");
  ap(3, "03", "Defectos");
  tipo(11, 1, 1, "Negro");
  tipo(12, 1, 2, "Chorreado");
  tipo(13, 1, 3, "Listón");
  sub(21, 2, "FOR", "Forma");
  sub(22, 2, "TAM", "Tamaño");
  tipo(31, 2, 1, "Veleta");
  tipo(32, 2, 2, "Corta");
  tipo(33, 2, 3, "Brocha");
  sub(41, 3, "OJO", "Ojos");
  tiene(1, 0, 13);
  tiene(1, 0, 11);
  tiene(2, 21, 33);
  tiene(2, 21, 31);
  tiene(2, 22, 32);
  tiene(3, 41, 0);
  tiene(1, 0, -1);  // holds nothing
}

// A grade catalogue (tienta or lidia) and an animal's grades in it.
struct Grados {
  db::Database& bd;
  QString s;  // "Tienta" or "Lidia"
  void categoria(int k, const char* cod, const char* d) {
    bd.insert("T_CATEGORIAS_" + s, {{"A_Categorias_" + s, k}, {"CodCategorias" + s, cod}, {"Descripcion", QString::fromUtf8(d)}});
  }
  void sub(int k, int cat, const char* cod, const char* d) {
    bd.insert("T_SUBCATEGORIAS_" + s, {{"A_Subcategorias_" + s, k},
                                       {"A_Categorias_" + s, cat},
                                       {"CodCalificacion" + s, cod},
                                       {"Descripcion", QString::fromUtf8(d)}});
  }
  void tipo(int k, int cat, const char* orden, const char* m, const char* h) {
    bd.insert("T_TIPOS_CALIFICACIONES_" + s, {{"A_Tipos_Calificaciones_" + s, k},
                                              {"A_Categorias_" + s, cat},
                                              {"Orden", orden},
                                              {"Descripcion", QString::fromUtf8(m)},
                                              {"DescripcionH", QString::fromUtf8(h)}});
  }
  void nota(qint32 a, int cat, int sub, int tipo) {
    bd.insert("T_CALIFICACIONES_" + s, {{"A_Fichas", a},
                                        {"A_Categorias_" + s, cat},
                                        {"A_Subcategorias_" + s, sub},
                                        {"A_Tipos_Calificaciones_" + s, tipo}});
  }
};

// The cow sheet's grade example, in either catalogue.
void embestida(Grados g, qint32 a) {
  g.categoria(7, "01", "Embestida");
  g.categoria(9, "02", "Nobleza");
  g.categoria(4, "03", "Fijeza");
  g.sub(21, 7, "01", "Caballo");
  g.sub(22, 7, "02", "Muleta");
  g.tipo(31, 7, "1", "Bueno", "Buena");
  g.tipo(32, 7, "2", "Malo", "Mala");
  g.tipo(41, 9, "1", "Noble", "");
  g.tipo(42, 9, "2", "Con genio", "");
  for (auto [c, s, t] : {std::tuple{7, 21, 31}, {7, 22, 32}, {7, 22, 31}, {9, 0, 42}, {9, 0, 41}}) g.nota(a, c, s, t);
}

TEST_F(Hojas, BloquesDeLosEjemplosConAmbosFinales) {
  // Characteristics: the same text on one and two pages.
  const qint32 vaca = animal("ABC", "1", "H", "2010-03-01");
  caracteristicasVaca(*this, bd, vaca);
  const QString esperado = QString::fromUtf8(
      "Pelo:  Negro / Listón,  Cuerna-> Forma: Veleta / Brocha  -> Tamaño: Corta  ,  Defectos:  Ojos");
  EXPECT_EQ(ComponeBloque(bd, vaca, Familia::Caracteristicas, FinalBloque::UnaHoja), esperado);
  EXPECT_EQ(ComponeBloque(bd, vaca, Familia::Caracteristicas, FinalBloque::DosHojas), esperado);

  // The sire sheet's characteristics: types out of order, sub-categories only.
  const qint32 toro = animal("ABC", "2", "M", "2010-03-01");
  for (const char* t : {"T_APARTADOS", "T_SUBAPARTADOS", "T_TIPOS_CARACTERISTICAS"})
    bd.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
  auto ap = [&](int k, const char* cod, const char* d) {
    bd.insert("T_APARTADOS", {{"A_Apartados", k}, {"codApartados", cod}, {"Descripcion", QString::fromUtf8(d)}});
  };
  ap(1, "01", "Temperamento");
  ap(2, "02", "Defensas");
  ap(3, "03", "Hechuras");
  for (auto [k, a, o, d] : {std::tuple{11, 1, 2, "Noble"}, {12, 1, 1, "Bravo"}, {21, 2, 1, "Veleto"}, {22, 2, 2, "Cornicorto"}})
    bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Tipos_Caracteristicas", k}, {"A_Apartados", a}, {"Orden", o}, {"Descripcion", d}});
  for (auto [k, a, c, d] : {std::tuple{31, 2, "FOR", "Forma"}, {32, 2, "TAM", "Tamaño"}, {41, 3, "CUE", "Cuello"}, {42, 3, "LOM", "Lomo"}})
    bd.insert("T_SUBAPARTADOS", {{"A_SubApartados", k}, {"A_Apartados", a}, {"CodCalificacion", c}, {"Descripcion", QString::fromUtf8(d)}});
  for (auto [a, s, t] : {std::tuple{1, 0, 11}, {1, 0, 12}, {2, 31, 21}, {2, 32, 22}, {3, 41, 0}, {3, 42, 0}})
    bd.insert("T_CARACTERISTICAS", {{"A_Fichas", toro}, {"A_Apartados", a}, {"A_SubApartados", s}, {"A_Tipos_Caracteristicas", t}});
  EXPECT_EQ(ComponeCaracteristicas(bd, toro),
            QString::fromUtf8("Temperamento:  Bravo / Noble,  Defensas-> Forma: Veleto  -> Tamaño: Cornicorto  ,  "
                              "Hechuras:  Cuello / Lomo"));

  // Tienta grades take the female wording, lidia grades the male one; the
  // one-page sheet drops the final comma, the two-page ones keep it.
  const qint32 a = animal("ABC", "3", "H", "2010-03-01");
  embestida({bd, "Tienta"}, a);
  embestida({bd, "Lidia"}, a);
  const QString tienta =
      "Embestida-> Caballo: Buena  -> Muleta: Buena / Mala  ,  Nobleza:  Noble / Con genio";
  EXPECT_EQ(ComponeCalificacionesTienta(bd, a, FinalBloque::DosHojas), tienta + ",");
  EXPECT_EQ(ComponeCalificacionesTienta(bd, a, FinalBloque::UnaHoja), tienta);
  EXPECT_EQ(ComponeCalificacionesLidia(bd, a, FinalBloque::DosHojas),
            "Embestida-> Caballo: Bueno  -> Muleta: Bueno / Malo  ,  Nobleza:  Noble / Con genio,");

  // An orphan sub-category (its grade type no longer exists) names only
  // itself; a category whose sub-category and type name nothing, only itself.
  const qint32 b = animal("ABC", "4", "H", "2010-03-01");
  Grados t{bd, "Tienta"};
  t.sub(23, 4, "01", "Quieto");
  t.nota(b, 4, 23, 999);
  t.nota(b, 9, 0, 998);
  EXPECT_EQ(ComponeCalificacionesTienta(bd, b, FinalBloque::UnaHoja), "Nobleza,  Fijeza:  Quieto");
  EXPECT_EQ(ComponeCalificacionesTienta(bd, b, FinalBloque::DosHojas), "Nobleza,  Fijeza:  Quieto,");

  // No grades at all, or only value -1: empty.
  const qint32 c = animal("ABC", "5", "H", "2010-03-01");
  t.nota(c, 7, 21, -1);
  EXPECT_EQ(ComponeCalificacionesTienta(bd, c, FinalBloque::DosHojas), "");
  EXPECT_EQ(ComponeCaracteristicas(bd, c), "");
}

TEST_F(Hojas, LidiaOrdenaLasCategoriasComoTextoYNoTocaLasMarcas) {
  const qint32 toro = animal("ABC", "7", "M", "2010-03-01");
  Grados l{bd, "Lidia"};
  l.categoria(1, "1", "Varas");
  l.categoria(2, "2", "Muleta");
  l.categoria(3, "10", "Salida");
  l.sub(11, 1, "01", "Primera vara");
  l.sub(12, 1, "02", "Segunda vara");
  l.tipo(21, 1, "1", "Codicioso", "Codiciosa");
  l.tipo(22, 1, "2", "Manso", "");
  l.tipo(31, 2, "1", "Noble", "");
  l.tipo(32, 2, "2", "Repetidor", "");
  l.tipo(41, 3, "1", "Suelto", "");
  l.tipo(42, 3, "2", "Fijo", "");
  for (auto [c, s, t] : {std::tuple{1, 11, 21}, {1, 12, 22}, {1, 12, 21}, {2, 0, 32}, {2, 0, 31}, {3, 0, 42}})
    l.nota(toro, c, s, t);
  // The user's own marks, and a selection, stand before the sheet.
  bd.execute("UPDATE T_CATEGORIAS_LIDIA SET Datos = 1 WHERE A_Categorias_Lidia = 2");
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE A_Fichas = ?", {toro});
  const QString antes = datos();
  EXPECT_EQ(ComponeCalificacionesLidia(bd, toro, FinalBloque::DosHojas),
            "Varas-> Primera vara: Codicioso  -> Segunda vara: Codicioso / Manso  ,  Salida:  Fijo,  "
            "Muleta:  Noble / Repetidor,");
  HojaMaquetada h;
  ASSERT_TRUE(ConstruyeHoja(bd, "frmInformeFichaEjemplarPadres", toro, {}, h));
  ASSERT_TRUE(ConstruyeHoja(bd, "frmInformeFichaEjemplar", toro, {}, h));
  EXPECT_EQ(datos(), antes);
}

// ---------------------------------------------------------------- the load

TEST_F(Hojas, PedigriPorCodigosEnCualquierGanaderia) {
  const qint32 otra = anadeGanaderia(bd, "XYZ", "Otra");
  // The father is missing (-1); the mother's side goes four generations.
  const qint32 mmmm = animal("ABC", "90", "H", "1990-01-10", 0, QVariant(), "bisabuela");
  const qint32 mmm = animal("ABC", "80", "H", "1995-02-01", -1, mmmm, "tatarabuela");
  // A great-grandparent without a birth date is still found by its code.
  const qint32 mmf = animal("ABC", "81", "M", "", QVariant(), -1, "sinfecha");
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", mmf}, {"A_Puntuaciones_Tienta", QVariant()}});
  const qint32 mm = animal("ABC", "70", "H", "2000-03-01", mmf, mmm, "abuela");
  const qint32 mf = animal("ABC", "71", "M", "2000-03-01", -1, -1, "abuelo");
  // The same code in another herd, with an earlier key than the real one is
  // not possible here, so the shared code's first match is the lower key.
  const qint32 m = animal("ABC", "60", "H", "2005-03-01", mf, mm, "madre");
  const qint32 vaca = animal("ABC", "50", "H", "2010-03-01", -1, m, "Vaca");
  // A grandparent's code shared by an animal of another herd added later:
  // the lower key (the real one) gives the parents.
  animal("ABC", "70", "H", "2000-03-01", -1, -1, "impostora", otra);

  const DatosHoja h = CargaHoja(bd, vaca, {});
  EXPECT_TRUE(h.existe);
  EXPECT_EQ(h.cg, "ABC010H050");
  EXPECT_TRUE(h.antepasado("P").vacio());
  EXPECT_TRUE(h.antepasado("PP").vacio());
  EXPECT_TRUE(h.antepasado("PPPP").vacio());
  EXPECT_EQ(h.antepasado("M").cg, "ABC005H060");
  EXPECT_EQ(h.antepasado("M").nombre, "madre");
  EXPECT_EQ(h.antepasado("M").extra, "P60");
  EXPECT_EQ(h.antepasado("MM").nombre, "abuela");
  EXPECT_EQ(h.antepasado("MMP").cg, "ABCM081");
  EXPECT_EQ(h.antepasado("MMP").nombre, "SINFECHA");
  EXPECT_EQ(h.antepasado("MMM").nombre, "TATARABUELA");
  // Great-great-grandparents through the codes of their children.
  EXPECT_EQ(h.antepasado("MMMM").nombre, "BISABUELA");
  EXPECT_EQ(h.antepasado("MMMM").cg, "ABC990H090");
  EXPECT_TRUE(h.antepasado("MMMP").vacio());  // recorded as -1
  EXPECT_TRUE(h.antepasado("MMPP").vacio());  // Null
  EXPECT_TRUE(h.antepasado("MPPP").vacio());
  EXPECT_TRUE(h.antepasado("MFP").vacio());

  // The sheet shows every found position and nothing in the empty ones.
  const HojaMaquetada hoja = crInformeFicha(h, {});
  EXPECT_EQ(hoja.campo("txtNombreMMMM"), "BISABUELA");
  EXPECT_EQ(hoja.campo("txtCGMadre"), "ABC005H060");
  EXPECT_EQ(hoja.campo("txtPuntuaMadre"), "P60");
  EXPECT_EQ(hoja.campo("txtCGPadre"), "");
  EXPECT_EQ(hoja.campo("txtCodigosTientaMMP"), "");
  EXPECT_EQ(hoja.campo("txtCGMMP"), "ABCM081");
}

TEST_F(Hojas, ElCodigoCompartidoTomaElPrimerAnimal) {
  const qint32 otra = anadeGanaderia(bd, "XYZ", "Otra");
  const qint32 bueno = animal("ABC", "1", "M", "2001-01-01", -1, -1, "primero", otra);
  const qint32 abuelo = animal("ABC", "5", "M", "2000-01-01", bueno, -1, "abuelo", otra);
  animal("ABC", "5", "M", "2000-01-01", -1, -1, "segundo");  // same code, later key
  const qint32 p = animal("ABC", "6", "M", "2004-01-01", abuelo, -1);
  const qint32 toro = animal("ABC", "7", "M", "2008-01-01", p, 0);
  const DatosHoja h = CargaHoja(bd, toro, {Progenitor::Padre});
  EXPECT_EQ(h.antepasado("PP").nombre, "abuelo");
  EXPECT_EQ(h.antepasado("PPP").nombre, "PRIMERO");
}

TEST_F(Hojas, RegistroDeLidiaDeTientaONinguno) {
  const qint32 torero = static_cast<qint32>(bd.insert("T_TOREROS", {{"Nombre", "El Niño"}}));
  const qint32 plaza = static_cast<qint32>(bd.insert("T_PLAZAS", {{"Nombre", "Las Ventas"}}));
  const qint32 lidia = static_cast<qint32>(bd.insert("T_LIDIAS", {{"FechaLidia", "2015-05-15"}, {"A_Plazas", plaza}}));
  const qint32 ambos = animal("ABC", "1", "M", "2010-01-01");
  const qint32 tentado = animal("ABC", "2", "H", "2010-01-01");
  const qint32 nada = animal("ABC", "3", "H", "2010-01-01");
  for (qint32 a : {ambos, tentado})
    bd.insert("T_TIENTAS", {{"A_Fichas", a}, {"FechaTienta", "2013-04-02"}, {"A_Toreros", torero}, {"ObserAnimal", "Bravo"}});
  bd.insert("T_TOROS_LIDIA", {{"A_Fichas", ambos}, {"A_Lidias", lidia}, {"A_Toreros", torero}, {"ObservacionesA", "Gran toro"}});
  Grados l{bd, "Lidia"};
  l.categoria(1, "1", "Varas");
  l.tipo(2, 1, "1", "Codicioso", "");
  l.nota(ambos, 1, 0, 2);

  const DatosHoja a = CargaHoja(bd, ambos, {Progenitor::Padre});
  EXPECT_EQ(a.tituloRegistro, "Lidia");
  EXPECT_TRUE(a.lineaRegistro.contains("Las Ventas   El Niño   ")) << a.lineaRegistro.toStdString();
  EXPECT_EQ(a.detallesRegistro, QString("Gran toro") + QChar(13) + "Varas:  Codicioso");
  EXPECT_TRUE(a.tientaLidiado.endsWith(QString(" por El Niño") + QChar(13) + "Bravo")) << a.tientaLidiado.toStdString();
  const HojaMaquetada ha = crInformeFichaPadres(a, {});
  EXPECT_EQ(ha.campo("txtTituloTientaLidia"), "Lidia");
  EXPECT_TRUE(ha.tiene("txtTienta"));

  const DatosHoja t = CargaHoja(bd, tentado, {});
  EXPECT_EQ(t.tituloRegistro, "Tienta");
  EXPECT_TRUE(t.lineaRegistro.endsWith(" por El Niño")) << t.lineaRegistro.toStdString();
  EXPECT_EQ(t.detallesRegistro, QString("Bravo") + QChar(13));
  EXPECT_FALSE(crInformeFicha(t, {}).tiene("txtTienta"));

  const DatosHoja n = CargaHoja(bd, nada, {});
  EXPECT_EQ(n.tituloRegistro, "Tienta");
  EXPECT_EQ(n.lineaRegistro, "");
  EXPECT_EQ(n.detallesRegistro, "");
}

TEST_F(Hojas, CriasDeLaVacaYDelSemental) {
  const qint32 toro = animal("ABC", "1", "M", "2000-01-01", -1, -1, "Semental");
  const qint32 vaca20 = animal("ABC", "2", "H", "2000-01-01");
  const qint32 vaca21 = animal("ABC", "3", "H", "2000-01-01");
  for (int i = 0; i < 21; ++i) {
    const QString nace = QDate(2005, 1, 1).addDays(40 * (20 - i)).toString(Qt::ISODate);  // newest first
    if (i < 20) animal("ABC", QString::number(100 + i), "M", nace, toro, vaca20);
    animal("ABC", QString::number(200 + i), i % 2 ? "H" : "M", nace, toro, vaca21);
  }
  const QString antes = datos();
  const DatosHoja v20 = CargaHoja(bd, vaca20, {Progenitor::Madre, FinalBloque::UnaHoja, true});
  EXPECT_EQ(v20.crias.size(), 20);
  EXPECT_FALSE(v20.masDeVeinteHijos());
  const DatosHoja v21 = CargaHoja(bd, vaca21, {Progenitor::Madre, FinalBloque::UnaHoja, true});
  ASSERT_EQ(v21.crias.size(), 19);
  ASSERT_EQ(v21.criasResto.size(), 2);
  // By birth date: the first on the sheet is the oldest; the last two go on.
  EXPECT_EQ(v21.crias.first().nombre, "N220");
  EXPECT_EQ(v21.criasResto.last().nombre, "N200");
  EXPECT_EQ(v21.crias.first().nGuarismo, "220/05");
  EXPECT_EQ(v21.crias.first().siglaOtro, "ABC");
  EXPECT_EQ(v21.crias.first().nombreOtro, "Semental");
  EXPECT_EQ(datos(), antes);  // selgen untouched

  // The sire lists all 41 with their dams and their ids; his sheet runs over
  // as many pages as it takes.
  for (int i = 0; i < 260; ++i) animal("ABC", QString::number(300 + i), "H", "2009-01-01", toro, vaca20);
  bd.execute("UPDATE T_FICHAS SET NumeroIdentificacion = 'ES0123456789' WHERE A_Padre = ?", {toro});
  const DatosHoja s = CargaHoja(bd, toro, {Progenitor::Padre});
  EXPECT_EQ(s.crias.size(), 301);
  EXPECT_FALSE(s.masDeVeinteHijos());
  EXPECT_EQ(s.crias.first().idHijo, "6789");
  EXPECT_EQ(s.crias.first().nombreOtro, "N3");
  const HojaMaquetada hs = crInformeFichaPadres(s, {});
  EXPECT_GE(hs.documento.cuenta(), 4);
  EXPECT_TRUE(hs.documento.texto(hs.documento.cuenta() - 1).contains("N559"));
}

// The calves table cuts a name with "…" where the page would cut any of
// its ink, by the page's measure: a name of few wide letters is cut, one
// passing its column by the blank side of its last letter is not.
TEST_F(Hojas, LasCriasRecortanConPuntosLoQueNoCabe) {
  const qint32 toro = animal("ABC", "1", "M", "2000-01-01", -1, -1, "Semental");
  const qint32 ancha = animal("ABC", "2", "H", "2000-01-01", -1, -1, "MARAVILLOSA MORENA");
  const qint32 justa = animal("ABC", "3", "H", "2000-01-01", -1, -1, "Esperanza del Campo");
  animal("ABC", "100", "M", "2005-01-01", toro, ancha);
  animal("ABC", "101", "M", "2006-01-01", toro, justa);
  const HojaMaquetada hs = crInformeFichaPadres(CargaHoja(bd, toro, {Progenitor::Padre}), {});
  QStringList vistos;
  for (const informe::Pagina& p : hs.documento.paginas)
    for (const informe::Elemento& e : p.elementos) {
      if (!e.texto.startsWith(QLatin1String("MARAVILLOSA")) && !e.texto.startsWith(QLatin1String("Esperanza")))
        continue;
      vistos << e.texto;
      informe::MedidaTexto m(e.fuente);
      EXPECT_TRUE(m.parte(e.texto, e.rect.width(), e.alineacion).intacta) << e.texto.toStdString();
    }
  ASSERT_EQ(vistos.size(), 2);
  EXPECT_TRUE(vistos.contains(QStringLiteral("Esperanza del Campo")));
  EXPECT_TRUE(vistos.filter(QStringLiteral("MARAVILLOSA")).value(0).endsWith(QStringLiteral("…")));
}

TEST_F(Hojas, ElAnimalUnoNuncaEsCria) {
  const qint32 toro = animal("ABC", "9", "M", "2000-01-01");
  bd.execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = 1", {toro});
  if (bd.snapshot("SELECT 1 FROM T_FICHAS WHERE A_Fichas = 1").vacio())
    bd.insert("T_FICHAS", {{"A_Fichas", 1}, {"A_Padre", toro}, {"Sexo", "M"}});
  EXPECT_TRUE(CriasDe(bd, toro, Progenitor::Padre).isEmpty());
}

// A 48-megapixel photo comes at the size that prints sharp in its box, not
// at the camera's.
TEST_F(Hojas, UnaFotoGrandeSeLeeAlTamanoDeSuCaja) {
  ASSERT_TRUE(prueba::escribeFotoGrande(archivos::ruta("fotos/movil.jpg")));
  const qint32 a = animal("ABC", "1", "H", "2010-01-01");
  bd.insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "movil.jpg"}, {"predeterminada", true}});
  const DatosHoja h = CargaHoja(bd, a, {});
  ASSERT_FALSE(h.foto.isNull());
  EXPECT_EQ(h.foto.size(), prueba::kFotoGrande.scaled(imagen::PixelesImpresos(kCajaFotoHoja), Qt::KeepAspectRatio));
  EXPECT_TRUE(prueba::colorCercano(h.foto.pixelColor(5, 5), prueba::kIzquierdaFotoGrande));
}

TEST_F(Hojas, ImagenesDeLaGanaderiaActualYFoto) {
  QDir().mkpath(archivos::ruta("DivHie"));
  QDir().mkpath(archivos::ruta("fotos"));
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(archivos::ruta("DivHie/ABC_c.bmp")));
  ASSERT_TRUE(img.save(archivos::ruta("fotos/buena.png")));
  const qint32 a = animal("ABC", "1", "H", "2010-01-01");
  // The first default photo whose file reads: a missing file and a name
  // that would leave the folder are passed over.
  bd.insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "falta.png"}, {"predeterminada", true}});
  bd.insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "../fuera.png"}, {"predeterminada", true}});
  bd.insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "otra.png"}, {"predeterminada", false}});
  bd.insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "buena.png"}, {"predeterminada", true}});
  const DatosHoja h = CargaHoja(bd, a, {});
  EXPECT_TRUE(h.hierro.isNull());
  EXPECT_EQ(h.divisa.size(), QSize(40, 30));
  EXPECT_EQ(h.foto.size(), QSize(40, 30));
  const DatosHoja sin = CargaHoja(bd, animal("ABC", "2", "H", "2010-01-01"), {});
  EXPECT_TRUE(sin.foto.isNull());
}

// ---------------------------------------------------------------- windows

TEST_F(Hojas, ConsanguinidadOcultaAunqueHayaUnCalculoAnterior) {
  const qint32 a = animal("ABC", "1", "H", "2010-01-01", -1, -1, "Lucera");
  genealogy::textoConsanguinidad = "12,50%";
  forms::cierraModalesSinAccion(true);
  for (bool consang : {false, true}) {
    auto* w = new frmInformeFichaEjemplar;
    w->pantalla = true;
    w->consang = consang;
    w->idFicha = a;
    QPointer<VentanaHoja> p(w);
    forms::alAbrirModal([&](QWidget*) {
      EXPECT_EQ(p->hoja().tiene("txtConsanguinidad"), consang);
      EXPECT_EQ(p->hoja().tiene("txtTituloConsanguinidad"), consang);
      EXPECT_EQ(p->documento().texto(0).contains("12,50%"), consang);
      EXPECT_EQ(p->hoja().campo("txtNombre"), "Lucera");
    });
    forms::muestraModal(w);
  }
}

TEST_F(Hojas, ImprimeSinVentanaYGuardaPdf) {
  const qint32 a = animal("ABC", "1", "M", "2010-01-01", -1, -1, "Bravío");
  const QString impreso = carpeta.ruta() + "/impreso.pdf";
  informe::fijaImpresoraArchivo(impreso);
  forms::cierraModalesSinAccion(true);
  auto* w = forms::crea("frmInformeFichaEjemplarPadres");
  w->setProperty("pantalla", false);
  w->setProperty("consang", false);
  w->setProperty("idFicha", a);
  QPointer<QWidget> p(w);
  forms::muestraModal(w);
  EXPECT_TRUE(p.isNull() || !p->isVisible());
  ASSERT_TRUE(QFile::exists(impreso));
  if (hayPrograma("pdftotext")) { EXPECT_TRUE(textoPdf(impreso).contains("Bravío")); }

  // On screen: the PDF proposes "Ficha Individual"; a cancelled dialog
  // writes nothing, a chosen name gets ".pdf".
  auto* v = new frmInformeFichaEjemplarPadres;
  v->pantalla = true;
  v->idFicha = a;
  forms::alAbrirModal([&](QWidget* ventana) {
    const int antes = QDir(carpeta.ruta()).entryList(QDir::Files).size();
    guion->textos.push_back(std::nullopt);
    pulsa(ventana, "cmdGuardarPDF");
    EXPECT_EQ(QDir(carpeta.ruta()).entryList(QDir::Files).size(), antes);
    guion->textos.push_back(carpeta.ruta() + "/Ficha Individual");
    pulsa(ventana, "cmdGuardarPDF");
    EXPECT_TRUE(QFile::exists(carpeta.ruta() + "/Ficha Individual.pdf"));
  });
  forms::muestraModal(v);
}

// The card as the chooser sees it.
struct CardFalsa : animals::FichaActual {
  qint32 id = -1;
  void RefrescaCaracteristicas() override {}
  QString SexoMostrado() const override { return {}; }
  qint32 IdFichaMostrada() const override { return id; }
};

TEST_F(Hojas, ElegidorAbreLaHojaDelSexoExacto) {
  CardFalsa card;
  animals::fijaFichaActual(&card);
  forms::cierraModalesSinAccion(true);
  struct Caso {
    const char* sexo;
    bool dos;
    const char* ventana;
  };
  const Caso casos[] = {{"H", false, "frmInformeFichaEjemplar"},
                        {"h", false, "frmInformeFichaEjemplarPadres"},
                        {"", false, "frmInformeFichaEjemplarPadres"},
                        {"M", true, "frmInformeFichaEjemplarPadres2Pag1"},
                        {"H", true, "frmInformeFichaEjemplar2Pag1"}};
  for (const Caso& c : casos) {
    card.id = animal("ABC", "1", c.sexo, "2010-01-01");
    for (const char* n : {"frmInformeFichaEjemplar2Pag1", "frmInformeFichaEjemplarPadres2Pag1"})
      forms::registra(n, [n] {
        auto* d = new QDialog;
        d->setObjectName(n);
        d->setAttribute(Qt::WA_DeleteOnClose);
        return d;
      });
    frmMuestraFichasIndividual dlg;
    control<QRadioButton>(&dlg, c.dos ? "OpDos" : "OpUna")->setChecked(true);
    QVariantMap props;
    forms::olvidaModales();
    forms::alAbrirModal([&](QWidget* w) {
      for (const char* p : {"pantalla", "consang", "idFicha"}) props[p] = w->property(p);
    });
    dlg.cmdAceptar_Click();
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{c.ventana}) << c.sexo;
    EXPECT_EQ(props["pantalla"].toBool(), true);
    EXPECT_EQ(props["consang"].toBool(), false);
    EXPECT_EQ(props["idFicha"].toInt(), card.id);
  }
  // No animal on the card.
  card.id = -1;
  frmMuestraFichasIndividual dlg;
  forms::olvidaModales();
  dlg.cmdAceptar_Click();
  EXPECT_EQ(guion->ultimo(), QString::fromUtf8("No ha seleccionado ningún ejemplar"));
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
}

TEST_F(Hojas, ElegidorCalculaLaConsanguinidadOPasaAlGrupo) {
  const qint32 p = animal("ABC", "1", "M", "2000-01-01");
  const qint32 m = animal("ABC", "2", "H", "2000-01-01", p, -1);
  const qint32 hija = animal("ABC", "3", "H", "2005-01-01", p, m);
  CardFalsa card;
  card.id = hija;
  animals::fijaFichaActual(&card);
  forms::cierraModalesSinAccion(true);
  frmMuestraFichasIndividual dlg;
  control<QCheckBox>(&dlg, "chkConsanguinidad")->setChecked(true);
  QString visto;
  forms::alAbrirModal([&](QWidget* w) { visto = static_cast<VentanaHoja*>(w)->hoja().campo("txtConsanguinidad"); });
  dlg.cmdAceptar_Click();
  EXPECT_EQ(visto, "25,00%");

  // A group goes to the filter with the pages and the consanguinity.
  control<QRadioButton>(&dlg, "opGrupo")->setChecked(true);
  control<QRadioButton>(&dlg, "OpDos")->setChecked(true);
  QVariantMap props;
  forms::olvidaModales();
  forms::alAbrirModal([&](QWidget* w) {
    for (const char* n : {"hojas", "consang", "modo"}) props[n] = w->property(n);
  });
  dlg.cmdAceptar_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmFiltroFichas"});
  EXPECT_EQ(props["hojas"], "Dos");
  EXPECT_EQ(props["consang"], true);
  EXPECT_EQ(props["modo"], "FichaIndividual");
}

TEST_F(Hojas, FiltroDeGrupoConValoresLigados) {
  forms::cierraModalesSinAccion(true);
  const qint32 vivaH = animal("ABC", "1", "H", "2004-03-01");
  animal("ABC", "2", "M", "2004-03-01");
  const qint32 muerta = animal("ABC", "3", "H", "2005-08-01");  // cattle year 2006
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2012-01-01' WHERE A_Fichas = ?", {muerta});
  animal("ABC", "4", "H", "");          // no birth date: never in a range
  animal("ABC", "5", "H", "2007-08-01");  // 2008
  auto cuenta = [&](const QVariantMap& f) {
    const auto [sql, p] = CondicionFiltroFichas(f);
    db::Params todos{herd};
    todos << p;
    return bd.scalar("SELECT count(*) FROM T_FICHAS WHERE T_FICHAS.A_Ganaderias = ?" + sql, todos).toInt();
  };
  frmFiltroFichas f;
  auto* ini = control<QLineEdit>(&f, "txtGuarismoIni");
  auto* fin = control<QLineEdit>(&f, "txtGuarismoFin");
  // Initial state: everything.
  EXPECT_EQ(cuenta(*f.filtro()), 5);
  control<QRadioButton>(&f, "opHembras")->setChecked(true);
  ini->setText("2004");
  fin->setText("2006");
  EXPECT_EQ(cuenta(*f.filtro()), 2);
  control<QRadioButton>(&f, "opEjemVivos")->setChecked(true);
  EXPECT_EQ(cuenta(*f.filtro()), 1);
  control<QRadioButton>(&f, "opEjemMuertos")->setChecked(true);
  EXPECT_EQ(cuenta(*f.filtro()), 1);
  // Only one bound: no range.
  fin->clear();
  control<QRadioButton>(&f, "opEjemTodos")->setChecked(true);
  EXPECT_EQ(cuenta(*f.filtro()), 4);
  (void)vivaH;
  // A quote or letters in a bound: "Revise los datos", the box emptied.
  for (const char* malo : {"20'4", "abcd"}) {
    fin->setText("2006");
    ini->setText(malo);
    EXPECT_FALSE(f.filtro().has_value());
    EXPECT_EQ(guion->ultimo(), "Revise los datos");
    EXPECT_EQ(ini->text(), "");
  }
  // Aceptar hands the four values to the listing.
  QWidget* listado = nullptr;
  QVariantMap props;
  forms::registra("frmEjemplaresTientaLidia", [&] {
    auto* d = new QDialog;
    d->setObjectName("frmEjemplaresTientaLidia");
    d->setAttribute(Qt::WA_DeleteOnClose);
    return listado = d;
  });
  forms::alAbrirModal([&](QWidget* w) {
    for (const char* n : {"consang", "hojas", "filtro", "modo"}) props[n] = w->property(n);
  });
  auto* dlg = new frmFiltroFichas;
  dlg->modo = "FichaIndividual";
  dlg->hojas = "Una";
  dlg->consang = true;
  control<QLineEdit>(dlg, "txtGuarismoIni")->setText("2004");
  control<QLineEdit>(dlg, "txtGuarismoFin")->setText("2006");
  dlg->cmdAceptar_Click();
  ASSERT_NE(listado, nullptr);
  EXPECT_EQ(props["modo"], "FichaIndividual");
  EXPECT_EQ(props["hojas"], "Una");
  EXPECT_EQ(props["consang"], true);
  EXPECT_EQ(props["filtro"].toMap().value("desde"), 2004);
}

// ---------------------------------------------------------------- lines table

TEST_F(Hojas, LineasDeLasCriasEnLaTablaDeTrabajo) {
  const qint32 vaca = animal("ABC", "1", "H", "2000-01-01");
  const qint32 toro = animal("XYZ", "7", "M", "1998-09-01", -1, -1, "Padrote");
  const qint32 semental = static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "Semental"}}));
  // A daughter with scores and two tientas; a sire son; a son with neither
  // (left out); a daughter without scores (left out).
  const qint32 hija = animal("ABC", "10", "H", "2006-02-01", toro, vaca, "Una becerra de nombre largo");
  for (const char* obs : {"Brava", ""})
    bd.insert("T_TIENTAS", {{"A_Fichas", hija}, {"FechaTienta", "2008-05-06"}, {"ObserAnimal", obs}});
  const qint32 hijo = animal("ABC", "11", "M", "2007-02-01", toro, vaca, "Sultán");
  bd.execute("UPDATE T_FICHAS SET A_Destinos = ?, PuntuaTemp = NULL WHERE A_Fichas = ?", {semental, hijo});
  animal("ABC", "12", "M", "2008-02-01", toro, vaca);
  const qint32 sinPuntos = animal("ABC", "13", "H", "2009-02-01", toro, vaca);
  bd.execute("UPDATE T_FICHAS SET PuntuaTemp = '' WHERE A_Fichas = ?", {sinPuntos});

  lineas::LlenaInformeFicha(bd, vaca);
  const db::Snapshot rs =
      bd.snapshot("SELECT linea, linea2, linea3, apartado FROM T_INFORME_FICHA ORDER BY A_Informe_Ficha");
  QStringList l;
  for (const auto& f : rs.filas())
    l << (f[0].isNull() ? "~" : f[0].toString()) + "|" + (f[1].isNull() ? "~" : f[1].toString()) + "|" +
             (f[2].isNull() ? "~" : QString::number(f[2].toString().size())) + "|" + f[3].toString();
  const QString cab = "P10" + QString(27, ' ') + QString(17, ' ') + "007-Padrote" + QString(7, ' ') + "/999";
  EXPECT_EQ(l, (QStringList{"H  ABC 006 H 010  Una becerra de|06/05/2008    " + cab + "|~|1",
                            "~|Brava|~|0", "~|~|110|0",
                            "H  ABC 006 H 010  Una becerra de|06/05/2008    " + cab + "|~|1",
                            "~||~|0", "~|~|110|0",
                            "M  ABC 007 M 011  Sultán|" + QString(10, ' ') + QString(30, ' ') + "Semental" +
                                QString(9, ' ') + "007-Padrote" + QString(7, ' ') + "/999|~|1",
                            "~|~|110|0"}));
  // An animal that does not exist empties the table; a failure part-way
  // leaves it as it was.
  lineas::LlenaInformeFicha(bd, 999999);
  EXPECT_TRUE(bd.snapshot("SELECT 1 FROM T_INFORME_FICHA").vacio());
  lineas::LlenaInformeFicha(bd, vaca);
  EXPECT_GT(compruebaAtomicidad(bd, [&] { lineas::LlenaInformeFicha(bd, toro); }), 3);
}

}  // namespace
