// The lidia record text: pedigree rows, wrapped rows, the grading sections.

#include "ApoyoHojas.h"
#include "reports/FichasTexto.h"
#include "reports/LineasTexto.h"
#include "platform/Informe.h"

namespace prueba {
namespace {

namespace fx = reports::fichas;

// Fixture for both record texts, lidia and tienta. Many checks address rows by position, so a row
// added to or dropped from the generators shifts the indexes used below.
class FichaLidiaTexto : public Hojas {
 protected:
  // Puts "#" before rows whose apartado flag is set, so one string comparison covers both the text
  // and the flag.
  QStringList lineas(qint32 id, const QString& mostrar = "Codigo") {
    QStringList r;
    for (const auto& l : fx::GeneraFichaLidia(bd, id, mostrar)) r << (l.apartado ? "#" : "") + l.linea;
    return r;
  }
  // Grade codes and orders are padded to three digits because they are text: unpadded, "10" would
  // sort before "2". Datos = 1 marks the rows as chosen. The category code is "01" in each call,
  // so a test with two categories has to change one through the returned key.
  qint64 categoria(const QString& nombre, int grados, int subs) {
    const qint64 c = bd.insert("T_CATEGORIAS_LIDIA", {{"CodCategoriasLidia", "01"}, {"Descripcion", nombre}, {"Datos", 1}});
    for (int i = 0; i < grados; ++i)
      bd.insert("T_TIPOS_CALIFICACIONES_LIDIA", {{"A_Categorias_Lidia", c},
                                                 {"CodCalificacionLidia", QStringLiteral("%1").arg(i, 3, 10, QChar('0'))},
                                                 {"Orden", QStringLiteral("%1").arg(i, 3, 10, QChar('0'))},
                                                 {"Descripcion", QStringLiteral("Grado %1").arg(i)},
                                                 {"Datos", 1}});
    for (int i = 0; i < subs; ++i)
      bd.insert("T_SUBCATEGORIAS_LIDIA", {{"A_Categorias_Lidia", c},
                                          {"CodCalificacionLidia", QString::number(i)},
                                          {"Descripcion", QStringLiteral("Sub %1").arg(i)},
                                          {"Datos", 1}});
    return c;
  }
};

TEST_F(FichaLidiaTexto, PedigriYFilasCortadas) {
  bd.execute("DELETE FROM T_TIPOS_PUNTUACIONES_LIDIA");
  // The year in the code is not always the calendar one: March 2015 gives ABC015M007, while
  // October 2019 gives ABC020M012.
  const qint32 padre = animal("ABC", "7", "M", "2015-03-01", -1, -1, "PADRE");
  const qint32 toro = animal("ABC", "12", "M", "2019-10-10", padre, -1, "TORO");
  // Sized to overflow one row: a 39-character lead plus 90 + 1 + 20 of observations, 150 in all.
  // The first row takes the lead and 61 of the "o"; the other 50 characters go to the second.
  bd.insert("T_TIENTAS", {{"A_Fichas", toro}, {"ObserAnimal", QString(90, 'o') + "\r\n" + QString(20, 'p')}});
  const QStringList l = lineas(toro);
  ASSERT_GE(l.size(), 12);
  EXPECT_TRUE(l[0].startsWith("            Ejemplar:   ABC020M012  TORO           "));
  EXPECT_TRUE(l[0].endsWith(" F.Nac. : 10/10/19"));
  EXPECT_EQ(l[1], "               Padre:   ABC015M007  PADRE            P7");
  // No mother is set (-1), yet her row stays, with blanks for the code (10), a gap (2), the name
  // (15) and another gap (2). The father's row has the same widths: PADRE and 12 blanks fill 15 +
  // 2.
  EXPECT_EQ(l[2], "               Madre:   " + QString(10 + 2 + 15 + 2, ' '));
  // left(24) comes out shorter only when the row itself is, so this checks that rows 1 to 6 at
  // least fill the label column.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(l[i].left(24).size(), 24);
  // Score and observations cut at exactly 100 after 20 blanks; CR LF as one blank.
  const QString punt = "Punt.: P12 Observaciones de la tienta: " + QString(90, 'o') + " " + QString(20, 'p');
  EXPECT_EQ(l[8], QString(20, ' ') + punt.left(100));
  EXPECT_EQ(l[9], QString(20, ' ') + reports::texto::Ajusta(punt.mid(100), 100));
  EXPECT_EQ(l[10], QString(148, '_'));
  EXPECT_TRUE(l[11].startsWith("Lugar:   "));  // no score types: the bullfight row follows the rule
  EXPECT_EQ(l.size(), 12);                     // no category chosen
}

TEST_F(FichaLidiaTexto, SeccionesDeCalificacion) {
  const qint32 toro = animal("ABC", "12", "M", "2019-10-10");
  // Row count of the same bull with no category chosen; mid(base) then leaves the grading sections
  // alone.
  const int base = lineas(toro).size();
  // 40 codes, no sub-categories: 19, 19 and 2 a row after 14 blanks.
  categoria("Comportamiento en varas", 40, 0);
  QStringList l = lineas(toro).mid(base);
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0], "#Comportamiento");  // a long name: its first 14
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(l[i].startsWith(QString(14, ' ')));
  // split keeps empty parts, so 19 also shows that a full row has no trailing separator.
  EXPECT_EQ(l[1].mid(14).split("  ").size(), 19);
  EXPECT_EQ(l[2].mid(14).split("  ").size(), 19);
  EXPECT_EQ(l[3].mid(14), "038  039");
  bd.execute("DELETE FROM T_CATEGORIAS_LIDIA");
  // Sub-categories only: four boxes a row, the last ending in the box.
  categoria("Salida", 0, 6);
  l = lineas(toro).mid(base);
  ASSERT_EQ(l.size(), 3);
  // Short headings are filled to 12 characters, whereas the long one above is cut at 14.
  EXPECT_EQ(l[0], "#Salida      ");
  // A cell is the name filled to 14, brackets around nine blanks and a gap of two, 27 characters.
  // A full row keeps its last gap; the closing row does not.
  EXPECT_EQ(l[1], "Sub 0         [         ]  Sub 1         [         ]  Sub 2         [         ]  Sub 3       "
                  "  [         ]  ");
  EXPECT_EQ(l[2], "Sub 4         [         ]  Sub 5         [         ]");
  bd.execute("DELETE FROM T_CATEGORIAS_LIDIA");
  // Neither: one heading with its box. Both, with descriptions: 4 on the
  // first row of a sub-category, 5 on the next.
  categoria("Muerte", 0, 0);
  const qint64 c = categoria("Banderillas", 9, 1);
  // Both categories were inserted with code "01"; moving this one to "02" fixes Muerte before
  // Banderillas.
  bd.execute("UPDATE T_CATEGORIAS_LIDIA SET CodCategoriasLidia = '02' WHERE A_Categorias_Lidia = ?", {c});
  l = lineas(toro, "Descripcion").mid(base);
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0], "#Muerte        [         ]");
  EXPECT_EQ(l[1], "#Banderillas ");
  EXPECT_EQ(l[2], "Sub 0        :  Grado 0             Grado 1             Grado 2             Grado 3           ");
  EXPECT_TRUE(l[3].startsWith(QString(14, ' ') + "Grado 4 "));
  EXPECT_EQ(l[3].count("Grado"), 5);
}

TEST_F(FichaLidiaTexto, ColaDeLaTienta) {
  const qint32 vaca = animal("ABC", "12", "H", "2019-10-10");
  bd.execute("DELETE FROM T_TIPOS_PUNTUACIONES_TIENTA");
  bd.insert("T_APARTADOS", {{"Descripcion", "Pelo"}, {"codApartados", "2"}});
  bd.insert("T_APARTADOS", {{"Descripcion", db::nulo()}, {"codApartados", "3"}});
  // No score types: the rule, then the characteristics.
  auto filas = [&] {
    QStringList r;
    for (const auto& l : fx::GeneraFichaTienta(bd, vaca, "Codigo")) r << (l.apartado ? "#" : "") + l.linea;
    return r;
  };
  QStringList l = filas();
  EXPECT_TRUE(l[0].endsWith("  F.Nac. : 10/10/19"));
  EXPECT_EQ(l[0].size() + 1, fx::GeneraFichaLidia(bd, vaca, "Codigo").first().linea.size());  // no leading blank
  // mid(7) skips the pedigree rows. The cow has no tienta, which leaves "Reseñas: " blank but
  // present, and the section with a null description still gets its row, " : ".
  EXPECT_EQ(l.mid(7), (QStringList{QString(20, ' ') + reports::texto::Ajusta("Reseñas: ", 100), QString(148, '_'),
                                   "#Características : ", "Pelo : ", " : "}));
  // With score types: the tienta row, "Calificaciones : " and an empty row;
  // grades with an empty order first, then by code.
  bd.insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", " Caballo "}, {"Orden", "1"}});
  const qint64 c = bd.insert("T_CATEGORIAS_TIENTA", {{"CodCategoriasTienta", "1"}, {"Descripcion", "Caballo"}, {"Datos", 1}});
  // Inserted as B, Z, A so that insertion order cannot pass for the expected one: A and Z, with an
  // empty order, sort by code, then comes B with order 1.
  for (auto [cod, orden] : {std::pair{"B", "1"}, {"Z", ""}, {"A", ""}})
    bd.insert("T_TIPOS_CALIFICACIONES_TIENTA",
              {{"A_Categorias_Tienta", c}, {"CodCalificacionTienta", cod}, {"Orden", orden}, {"Datos", 1}});
  l = filas();
  EXPECT_EQ(l.mid(9), (QStringList{"Puntuaciones :   Caballo :           ",
                                   "Lugar:   " + QString(8 + 9, ' ') + "Torero: " + QString(17 + 7, ' ') + "Fecha: " +
                                       QString(13, ' '),
                                   "#Calificaciones : ", "", "#Caballo     ", QString(14, ' ') + "A    Z    B  ",
                                   "#Características : ", "Pelo : ", " : "}));
}

// The tienta's place is written whole; the 148-character rule fits the page of the printed record.
TEST_F(FichaLidiaTexto, LugarEnteroYReglaDentroDeLaPagina) {
  const qint32 vaca = animal("ABC", "12", "H", "2019-10-10");
  bd.insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "Caballo"}, {"Orden", "1"}});
  bd.insert("T_TIENTAS", {{"A_Fichas", vaca}, {"Lugar", "Placa de San Juan"}, {"FechaTienta", "2021-04-05"}});
  const QVector<fx::LineaInforme> l = fx::GeneraFichaTienta(bd, vaca, "Codigo");
  QString lugar;
  for (const auto& x : l)
    if (x.linea.startsWith("Lugar:")) lugar = x.linea;
  // The place has 17 characters, over the 8 blanks that stand for an empty one; it pushes the rest
  // of the row to the right and keeps the gap of 9.
  EXPECT_TRUE(lugar.startsWith("Lugar:   Placa de San Juan" + QString(9, ' ') + "Torero: ")) << lugar.toStdString();
  // The same rows go to both page sizes. The right edge of a text is its left plus the width
  // measured in its own font, and that must stay within the page.
  for (const bool cuartilla : {false, true}) {
    const informe::Documento d = fx::DocumentoFicha(l, cuartilla, "Ganadería");
    for (int p = 0; p < d.cuenta(); ++p)
      for (const informe::Elemento& e : d.paginas[p].elementos)
        if (e.tipo == informe::Elemento::Tipo::Texto)
          EXPECT_LE(e.rect.left() + informe::ancho(e.texto, e.fuente), d.tamano(p).width())
              << cuartilla << " " << e.texto.toStdString();
  }
}

TEST_F(FichaLidiaTexto, GuardarEsTodoONada) {
  const qint32 toro = animal("ABC", "12", "M", "2019-10-10");
  // An earlier row that saving has to replace: the count below equals the new rows alone, so a
  // leftover would fail it.
  bd.insert("T_INFORME_CALIFICACIONES", {{"linea", "anterior"}});
  const auto l = fx::GeneraFichaLidia(bd, toro, "Codigo");
  compruebaAtomicidad(bd, [&] { fx::GuardaInformeCalificaciones(bd, l); });
  fx::GuardaInformeCalificaciones(bd, l);
  const db::Snapshot s = bd.snapshot("SELECT linea FROM T_INFORME_CALIFICACIONES ORDER BY A_Informe_Calificaciones");
  ASSERT_EQ(s.recordCount(), l.size());
  EXPECT_EQ(s.filas().first()[0].toString(), l.first().linea);
}

}  // namespace
}  // namespace prueba
