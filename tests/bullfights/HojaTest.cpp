// The bull sheet: wrapped text lines, page breaks and the lines of a bull.

#include "bullfights/Apoyo.h"
#include "bullfights/HojaLidia.h"

namespace prueba {
namespace {

namespace bf = bullfights;

QString x(int n) { return QString(n, QLatin1Char('x')); }

// Up to 84 characters go on one line with a margin of 28, filled to 112. Longer text is split with
// other margins.
TEST(LineasFicha, CortaYPartidaSegunLoPasado) {
  QStringList f;
  bf::AnadeLineaFicha(f, x(84));
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0], QString(28, ' ') + x(84));

  const QString abc = QStringLiteral("abc");
  f.clear();
  bf::AnadeLineaFicha(f, abc);
  EXPECT_EQ(f, QStringList{(QString(28, ' ') + abc).leftJustified(112, ' ')});

  // A first piece of 84 after 31 blanks and later pieces of 68 after 47 both end at column 115. So
  // 152 characters, 84 + 68, fill two lines exactly, and 153 need a third.
  const struct {
    int largo;
    QStringList esperadas;
  } casos[] = {
      {85, {QString(31, ' ') + x(84), QString(47, ' ') + x(1)}},
      {152, {QString(31, ' ') + x(84), QString(47, ' ') + x(68)}},
      {153, {QString(31, ' ') + x(84), QString(47, ' ') + x(68), QString(47, ' ') + x(1)}},
  };
  for (const auto& c : casos) {
    f.clear();
    bf::AnadeLineaFicha(f, x(c.largo));
    EXPECT_EQ(f, c.esperadas) << c.largo;
  }
}

TEST(LineasFicha, LosSaltosDeLineaCuentanYSeQuitan) {
  // 80 visible characters and three CR LF pairs: 86 as passed, so wrapped.
  const QString t = x(20) + "\r\n" + x(20) + "\r\n" + x(20) + "\r\n" + x(20);
  QStringList f;
  bf::AnadeLineaFicha(f, t);
  ASSERT_EQ(f.size(), 2);
  // The cut is made on the text as passed: its first 84 characters hold the three pairs, 6
  // characters, which leaves 78 visible ones and 2 for the next line.
  EXPECT_EQ(f[0], QString(31, ' ') + x(78));
  EXPECT_EQ(f[1], QString(47, ' ') + x(2));
  // Every character exactly once when the pairs lie past the 84th.
  const QString largo = x(90) + "\r\n" + QString(70, 'y');
  f.clear();
  bf::AnadeLineaFicha(f, largo);
  QString junto;
  // Trimming takes off just margins and filling, because the text itself has no blanks.
  for (const QString& l : f) junto += l.trimmed();
  EXPECT_EQ(junto, x(90) + QString(70, 'y'));
}

// Rows are counted from 1, and an empty one closes a block. The positions must lie between 1 and
// total.
QStringList conSeparadores(int total, std::initializer_list<int> vacias) {
  QStringList f;
  for (int i = 1; i <= total; ++i) f << QStringLiteral("linea");
  for (int v : vacias) f[v - 1] = QString();
  return f;
}

// Gives the rows that begin a page, counted from 1 like the separators above.
QVector<int> saltos(const QStringList& f) {
  QVector<int> r;
  const QVector<bool> s = bf::SaltosDePagina(f);
  for (int i = 0; i < s.size(); ++i)
    if (s[i]) r << i + 1;
  return r;
}

TEST(SaltosDePagina, ElBloqueQueNoCabeEmpiezaPagina) {
  // The block closing at row 38 still fits and the one closing at 47 does not, so the page begins
  // at 38, the blank row before that block.
  EXPECT_EQ(saltos(conSeparadores(60, {5, 12, 25, 38, 47, 60})), QVector<int>{38});
  // A block that closes at row 80 or 81 stays; one closing at 82 breaks.
  EXPECT_EQ(saltos(conSeparadores(81, {5, 30, 50, 80})), QVector<int>{30});
  EXPECT_EQ(saltos(conSeparadores(81, {5, 30, 50, 81})), QVector<int>{30});
  EXPECT_EQ(saltos(conSeparadores(82, {5, 30, 50, 82})), (QVector<int>{30, 50}));
  EXPECT_TRUE(saltos(conSeparadores(10, {10})).isEmpty());
}

class Hoja : public Lidias {};

TEST_F(Hoja, LineasDeLosTorosEnOrdenDeSalidaYSinElEncierro) {
  // The name is longer than its column: the heading keeps the first 30 characters, up to SANTO and
  // a blank.
  const qint64 pl = plaza(QStringLiteral("LAS VENTAS DEL ESPIRITU SANTO DE MADRID"));
  const qint64 l = lidia(QDate(2024, 5, 15), pl);
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET Observaciones = 'Buena corrida' WHERE A_Lidias = ?"), {l});
  Ficha p;
  p.numero = "12";
  p.sexo = "M";
  p.nacimiento = QDate(2010, 8, 1);
  p.nombre = "SEMENTAL";
  const qint32 padre = anadeFicha(bd(), p);
  Ficha t;
  t.numero = "5";
  t.sexo = "M";
  t.nacimiento = QDate(2019, 7, 10);
  t.nombre = "BRAVO";
  t.padre = padre;
  const qint32 bravo = anadeFicha(bd(), t);
  const qint32 segundo = animal("8");
  const qint64 t1 = toro(l, bravo);
  const qint64 t2 = toro(l, segundo);
  // BRAVO has an exit order and the other bull has none, so BRAVO comes second although it was
  // inserted first.
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET OrdenSalida = '2', PesoVivo = 520, PesoCanal = 300 "
                              "WHERE A_Toros_Lidia = ?"),
               {t1});
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET ObservacionesA = 'Noble' WHERE A_Toros_Lidia = ?"), {t2});
  toro(l, animal("9"), 50, true);  // encierro under the same key
  const QStringList f = bf::PreparaFichaLidia(l);
  // Thirteen lines: 0 to 4 are the heading, 5 to 7 the bull without order and the blank that
  // closes it, BRAVO starts at 8, and the last has the remarks on the bullfight.
  ASSERT_EQ(f.size(), 5 + 2 + 2 + 3 + 1);
  EXPECT_EQ(f[0], QString(6, ' ') + "Lugar : " + QStringLiteral("LAS VENTAS DEL ESPIRITU SANTO").leftJustified(30) +
                      "Pesos medios : Vivo. 520  Canal. 300" + QString(13, ' ') + "Fecha : 15/05/2024" +
                      QString(14, ' '));
  EXPECT_EQ(f[3], QString(6, ' ') + "________________________ _____________ _____ ______ _____ "
                                    "______________________ _____________________ ___ ___");
  EXPECT_EQ(f[4], "");
  // No exit order first: the second bull, with its remark and no parents.
  const QString segundaLinea = QString(6, ' ') + QStringLiteral("008/19 TORO 8").leftJustified(25) + QString(14, ' ') +
                               QString(6, ' ') + QStringLiteral("/").leftJustified(7) + QString(6, ' ') +
                               QString(" ").leftJustified(23) + QString(" ").leftJustified(23) + QString(5, ' ') +
                               QString(4, ' ');
  EXPECT_EQ(f[5], segundaLinea);
  EXPECT_EQ(f[6], (QString(28, ' ') + "Observaciones : (Toro) Noble").leftJustified(112));
  EXPECT_EQ(f[7], "");
  // Number and year of birth: 10 July 2019 counts as 20, and the father's 1 August 2010 as 11,
  // while 1 March 2019 above stays 19.
  EXPECT_EQ(f[8].mid(6, 25), QStringLiteral("005/20 BRAVO").leftJustified(25));
  EXPECT_EQ(f[8].mid(6 + 25 + 14 + 6 + 7 + 6 + 23, 23), QStringLiteral("012/11 SEMENTAL").leftJustified(23));
  EXPECT_EQ(f[8].right(9), QStringLiteral("520  300 "));
  EXPECT_EQ(f.last(), (QString(28, ' ') + "Observaciones de la lidia : Buena corrida").leftJustified(112));
  EXPECT_EQ(cuenta("CORVINO"), f.size());
  // The stored rows follow the order of the lines, so skipping 5 gives the same text as f[5].
  EXPECT_EQ(valor("SELECT columna1 FROM CORVINO ORDER BY A_Corvino LIMIT 1 OFFSET 5").toString(), segundaLinea);
  // A second print gives the same rows.
  EXPECT_EQ(bf::PreparaFichaLidia(l), f);
  // The rows of the first print are replaced; otherwise there would be twice as many.
  EXPECT_EQ(cuenta("CORVINO"), f.size());
}

// The bull forms store an empty weight as 0: an unweighed bull does not pull
// the averages down; with no weight at all they are empty.
TEST_F(Hoja, LosPesosMediosNoCuentanLosTorosSinPesar) {
  const qint64 l = lidia(QDate(2024, 5, 15), plaza("LAS VENTAS"));
  const qint64 pesado = toro(l, animal("1"));
  toro(l, animal("2"));
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET PesoVivo = 0, PesoCanal = 0"));
  EXPECT_TRUE(bf::PreparaFichaLidia(l)[0].contains("Pesos medios : Vivo.   Canal. "));
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET PesoVivo = 540, PesoCanal = 310 WHERE A_Toros_Lidia = ?"),
               {pesado});
  // Counting the bull stored with 0 would give 270 and 155 instead of 540 and 310.
  EXPECT_TRUE(bf::PreparaFichaLidia(l)[0].contains("Pesos medios : Vivo. 540  Canal. 310"));
}

TEST_F(Hoja, CorvinoSeEscribeEnUnaTransaccion) {
  const qint64 l = lidia(QDate(2024, 5, 15));
  toro(l, animal("1"));
  // A row left from before makes the clearing of CORVINO part of what must be undone on failure.
  inserta("CORVINO", {{"columna1", "antigua"}});
  EXPECT_GE(compruebaAtomicidad(bd(), [&] { bf::PreparaFichaLidia(l); }), 3);
}

TEST(DocumentoHoja, PaginaNuevaConTresLineasEnBlanco) {
  const QStringList f = conSeparadores(60, {5, 12, 25, 38, 47, 60});
  const informe::Documento d = bf::DocumentoFichaLidia(f);
  ASSERT_EQ(d.cuenta(), 2);
  // The break at row 38 leaves rows 1 to 37 on the first page and 38 to 60, 23 rows, on the
  // second.
  EXPECT_EQ(d.paginas[0].elementos.size(), 37);
  EXPECT_EQ(d.paginas[1].elementos.size(), 23);
  // Row 38 is an empty separator, and it is written as a line of 85 blanks.
  EXPECT_EQ(d.paginas[1].elementos[0].texto, QString(85, ' '));
  EXPECT_GT(d.paginas[1].elementos[0].rect.top(), d.paginas[0].elementos[0].rect.top());
}

}  // namespace
}  // namespace prueba
