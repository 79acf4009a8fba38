// The canon summary: one line per animal of the herd with its parents, its
// tienta grades as codes and its three scores.

#include "Apoyo.h"
#include "core/Globales.h"
#include "grading/ResultadosAnimal.h"
#include "grading/VistasAmpliadas.h"

using prueba::Abierta;

namespace {

class Canon : public prueba::Grading {
 protected:
  qint64 cat = 0, sub = 0, tipo = 0, sinDesc = 0;
  void SetUp() override {
    vacia({"T_CATEGORIAS_TIENTA", "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_CALIFICACIONES_TIENTA",
           "T_TIPOS_PUNTUACIONES_TIENTA", "T_PUNTUACIONES_TIENTA", "T_NOTAS_TIENTA", "T_CANON"});
    g::idGanaderia = 4;
    cat = categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "5", "Caballo");
    sub = inserta("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "12"}});
    tipo = inserta("T_TIPOS_CALIFICACIONES_TIENTA",
                   {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "B"}, {"Descripcion", "Bravo"}});
    sinDesc = inserta("T_TIPOS_CALIFICACIONES_TIENTA", {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "X"}});
  }
  void grado(qint32 f, QVariant c, QVariant s, qint64 t) {
    inserta("T_CALIFICACIONES_TIENTA",
            {{"A_Fichas", f}, {"A_Categorias_Tienta", c}, {"A_Subcategorias_Tienta", s}, {"A_Tipos_Calificaciones_Tienta", t}});
  }
  void nota(qint32 f, const QString& item, const QVariant& desc) {
    qint64 i = valor("SELECT A_Tipos_Puntuaciones_Tienta FROM T_TIPOS_PUNTUACIONES_TIENTA WHERE Descripcion = ?", {item})
                   .toLongLong();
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
    for (const QVariant& v : rs.filas()[0]) r << (v.isNull() ? "<nulo>" : v.toString());
    return r;
  }
};

TEST_F(Canon, LineasDeLaGanaderia) {
  const qint32 padre = ficha({"XYZ", QDate(2000, 3, 1), "M", "1", 8, {}, {}, "Semental"});  // other herd
  const qint32 madre = ficha({"ABC", QDate(2004, 8, 1), "H", "7", 4, {}, {}, "Golosa"});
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
  w.get();
  EXPECT_EQ(cuenta("T_CANON"), 3);
  EXPECT_EQ(linea(hija), QStringList({"Hija", "ABCH 012", "Semental", "XYZ000M 001", "Golosa", "ABC005H 007", "Bueno", "",
                                      "", "  5- 12-B", "   -   -B", "<nulo>"}));
  EXPECT_EQ(linea(huerfana), QStringList({"", "ABC010H 003", "", "", "", "", "", "", "", "<nulo>", "<nulo>", "<nulo>"}));
  EXPECT_TRUE(linea(padre).isEmpty());
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(Canon, MasDeCientoVeinteCalificaciones) {
  const qint32 vaca = ficha({"ABC", QDate(2010, 1, 1), "H", "3", 4});
  for (int i = 0; i < 121; ++i) grado(vaca, cat, sub, tipo);
  Abierta<frmCanon> w;
  w.get();
  const QStringList l = linea(vaca, 120);
  EXPECT_EQ(l.last(), "  5- 12-B");
  EXPECT_EQ(guion->ultimo(),
            "Solo caben 120 calificaciones por ejemplar. Se han guardado las 120 primeras de: ABC010H 003");
}

TEST_F(Canon, UnFalloDejaElCanonAnterior) {
  const qint32 a = ficha({"ABC", QDate(2010, 1, 1), "H", "3", 4});
  ficha({"ABC", QDate(2011, 1, 1), "H", "4", 4});
  grading::LlenaCanon(4);
  ficha({"ABC", QDate(2012, 1, 1), "H", "5", 4});
  grado(a, cat, sub, tipo);
  const QString antes = prueba::volcado(bd());
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { grading::LlenaCanon(4); }), 4);
  EXPECT_EQ(prueba::volcado(bd()), antes);
  {
    prueba::FalloEscritura f(3);
    Abierta<frmCanon> w;
    w.get();
  }
  EXPECT_EQ(guion->ultimo().left(40), "No se ha podido completar la operación e");
  EXPECT_EQ(cuenta("T_CANON"), 2);
}

}  // namespace
