// The work report of a farm's book: filters, orders, last-entry mode.
#include "Apoyo.h"
#include "register/InformeRegistroTrabajo.h"

using namespace prueba;
using F = registro::FiltrosInformeRegistro;

namespace {

// One farm's book with seven entries of three animals, built so that each filter and order gives a
// recognisable list. The keys stay unset until SetUp fills them.
class InformeTrabajo : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");
  // A: male alive, three entries ending in a baja; B: female dead, alta;
  // C: female alive, alta then baja then alta.
  qint32 a = anadeFicha(bd, "ES11110005", "M");
  qint32 b = anadeFicha(bd, "ES22220005", "H");
  qint32 c = anadeFicha(bd, "ES00001234", "H");
  qint64 a1, a2, a3, b1, c1, c2, c3;

  void SetUp() override {
    bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-03-01' WHERE A_Fichas = ?", {b});
    a1 = anadeApunte(bd, a, finca, dia(1), "ALTA");
    a2 = anadeApunte(bd, a, finca, dia(5), "Baja", "Venta");
    // Inserted after a2 but dated before it, which separates date order from key order: by date a
    // ends in the baja a2, not in a3.
    a3 = anadeApunte(bd, a, finca, dia(3), "Alta", "Compra");
    b1 = anadeApunte(bd, b, finca, dia(2), "ALTA");
    c1 = anadeApunte(bd, c, finca, dia(4), "ALTA");
    c2 = anadeApunte(bd, c, finca, dia(6), "BAJA");
    // Same day as c2, so the key decides and c3, an alta, is the last entry of c.
    c3 = anadeApunte(bd, c, finca, dia(6), "ALTA");
    // An entry of a in the other farm, which must not reach the report of finca.
    anadeApunte(bd, a, otra, dia(9), "ALTA");
    // The guide falls as the key rises: key 1 gives G9 and key 2 gives G8. The list expected for
    // NumeroGuia, a1 to c3, therefore runs from the highest guide to the lowest.
    bd.execute("UPDATE T_REGISTRO SET NumeroGuia = 'G' || (10 - A_Registro)");
  }
  QList<qint64> claves(const db::Snapshot& s) {
    QList<qint64> l;
    for (const auto& f : s.filas()) l << f[s.columnas().indice("A_Registro")].toLongLong();
    return l;
  }
};

TEST_F(InformeTrabajo, FiltrosOrdenesYCuentas) {
  struct Caso {
    std::function<void(F&)> pon;
    QList<qint64> esperado;
    qint64 animales, machos, hembras;
  };
  // The counts are of animals, not entries: seven rows give 3. In last-entry mode the last entry
  // is picked before the sense is filtered, so Bajas leaves only a2; c ends in an alta, and its
  // earlier c2 does not take its place.
  const std::vector<Caso> casos = {
      {[](F&) {}, {a1, b1, a3, c1, a2, c2, c3}, 3, 1, 2},
      {[](F& f) { f.estado = F::Estado::Altas; }, {a1, b1, a3, c1, c3}, 3, 1, 2},
      {[](F& f) { f.estado = F::Estado::Bajas; }, {a2, c2}, 2, 1, 1},
      {[](F& f) { f.sexo = F::Sexo::Machos; }, {a1, a3, a2}, 1, 1, 0},
      {[](F& f) { f.sexo = F::Sexo::Hembras; }, {b1, c1, c2, c3}, 2, 0, 2},
      {[](F& f) { f.ejemplares = F::Ejemplares::Vivos; }, {a1, a3, c1, a2, c2, c3}, 2, 1, 1},
      {[](F& f) { f.ejemplares = F::Ejemplares::Muertos; }, {b1}, 1, 0, 1},
      {[](F& f) { f.orden = F::Orden::Identificacion; }, {c1, c2, c3, a1, a3, a2, b1}, 3, 1, 2},
      {[](F& f) { f.orden = F::Orden::NumeroGuia; }, {a1, a2, a3, b1, c1, c2, c3}, 3, 1, 2},
      {[](F& f) { f.orden = F::Orden::OchoDigitos; }, {c1, c2, c3, a1, a3, a2, b1}, 3, 1, 2},
      {[](F& f) { f.orden = F::Orden::CuatroDigitos; }, {a1, b1, a3, a2, c1, c2, c3}, 3, 1, 2},
      {[](F& f) { f.registrosUnicos = true; }, {b1, a2, c3}, 3, 1, 2},
      {[](F& f) { f.registrosUnicos = true; f.estado = F::Estado::Bajas; }, {a2}, 1, 1, 0},
      {[](F& f) { f.registrosUnicos = true; f.ejemplares = F::Ejemplares::Vivos; f.orden = F::Orden::Identificacion; },
       {c3, a2}, 2, 1, 1},
  };
  for (size_t i = 0; i < casos.size(); ++i) {
    F f;
    casos[i].pon(f);
    const auto d = registro::DameDatosInformeRegistroTrabajo(finca, f);
    EXPECT_EQ(claves(d.filas), casos[i].esperado) << "caso " << i;
    EXPECT_EQ(QList<qint64>({d.animales, d.machos, d.hembras}),
              QList<qint64>({casos[i].animales, casos[i].machos, casos[i].hembras}))
        << "caso " << i;
  }
}

TEST_F(InformeTrabajo, ColumnasTablaTemporalYPaginas) {
  F f;
  f.registrosUnicos = true;
  auto d = registro::DameDatosInformeRegistroTrabajo(finca, f);
  EXPECT_EQ(d.filas.columnas().cuenta(), 22);
  EXPECT_EQ(d.filas.columnas().nombre(0), "idMatadero");
  EXPECT_EQ(d.filas.columnas().nombre(21), "Descripcion");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_TEMP").toInt(), 3);
  // T_TEMP has one column more than the 22 that the report returns.
  EXPECT_EQ(bd.columnas("T_TEMP").size(), 23);
  // The next report replaces the table.
  registro::DameDatosInformeRegistroTrabajo(otra, f);
  // Only the entry of otra is left. If the table were added to instead of replaced, there would be
  // 4 rows.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_TEMP").toInt(), 1);
  // An empty farm: no rows, counts at 0.
  d = registro::DameDatosInformeRegistroTrabajo(anadeExplotacion(bd, "ES300"), F{});
  EXPECT_TRUE(d.filas.vacio());
  // The document is built from the title and d alone, and a farm without entries still produces a
  // first page with its title and zero counts.
  const auto doc = registro::InformeRegistroTrabajo("Dehesa ES300", d);
  EXPECT_TRUE(doc.texto(0).contains("Nº Ejemplares: 0     Machos: 0     Hembras: 0"));
  EXPECT_TRUE(doc.texto(0).startsWith("Dehesa ES300"));
}

}  // namespace
