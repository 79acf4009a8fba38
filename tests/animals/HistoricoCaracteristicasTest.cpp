// The history of an animal's characteristics: its orders, the undo of the
// most recent entry, and the lists of the entry editor.
#include "animals/CaracteristicasAnimal.h"
#include "animals/CaracteristicasPrueba.h"
#include "animals/HistoricoCaracteristicas.h"

namespace {

using namespace animals;

// Seeds an animal's live characteristics and its history entries, then checks how an operation on
// one side affects the other. An undo reads the texts and state of an entry, reverses it on the
// live rows and drops the entry, while a hand edit touches the history alone. historia adds an
// entry and returns its key and da adds a live row; historial and de give the two sides back as
// text. A chain of changes is undone newest first, through HistoricoMasReciente.
class Historico : public prueba::CatalogoPrueba {};

TEST_F(Historico, OrdenesYMasReciente) {
  // a and b share a date, so b, inserted later, wins the tie. The cow's 2025 entry is newer but
  // belongs to another animal and must not show up.
  const qint64 a = historia(toro, "2024-01-02", "Pelo", "", "Negro", "ALTA");
  const qint64 b = historia(toro, "2024-01-02", "Encornadura", "", "Cornalon", "ALTA");
  const qint64 c = historia(toro, "2023-12-31", "Pelo", "Bragado", "", "BAJA");
  historia(vaca, "2025-01-01", "Pelo", "", "Negro", "ALTA");
  EXPECT_EQ(HistoricoMasReciente(toro), b);
  EXPECT_EQ(HistoricoMasReciente(-9), -1);
  const auto claves = [&](OrdenHistorico o) {
    QList<qint64> r;
    const db::Snapshot rs = bd().snapshot(SqlHistorico(o), {toro});
    for (const auto& f : rs.filas()) r << f[0].toLongLong();
    return r;
  };
  // Dates run newest first and texts ascending, with empty text ahead. By subapartado a and b are
  // both empty and precede Bragado; by characteristic the order is empty, Cornalon, Negro.
  EXPECT_EQ(claves(OrdenHistorico::Fecha), QList<qint64>({b, a, c}));
  EXPECT_EQ(claves(OrdenHistorico::Apartado), QList<qint64>({b, a, c}));
  EXPECT_EQ(claves(OrdenHistorico::Subapartado), QList<qint64>({b, a, c}));
  EXPECT_EQ(claves(OrdenHistorico::Caracteristica), QList<qint64>({c, b, a}));
}

TEST_F(Historico, DeshacerAltaQuitaLaFilaMasNueva) {
  da(toro, pelo, 0, negro, 3);
  // Two rows that differ in the last field alone: undoing the ALTA takes the later one, 4, and the
  // texts match whatever their case.
  da(toro, pelo, 0, negro, 4);
  const qint64 e = historia(toro, "2024-01-02", "pelo", "", "NEGRO", "ALTA");
  EXPECT_TRUE(DeshazYEliminaHistorico(e));
  EXPECT_EQ(de(toro), QStringList{"pelo/0/negro/3"});
  EXPECT_TRUE(historial(toro).isEmpty());
}

TEST_F(Historico, DeshacerBajaDevuelveLaFilaConLaGanaderiaActual) {
  const qint64 e = historia(toro, "2024-01-02", "Pelo", "Bragado", "Negro", "BAJA");
  EXPECT_TRUE(DeshazYEliminaHistorico(e));
  EXPECT_EQ(de(toro), QStringList{"pelo/bragado/negro/7"});
  // Texts no longer in the catalogue give 0; an unknown apartado undoes nothing.
  EXPECT_TRUE(DeshazYEliminaHistorico(historia(toro, "2024-01-03", "Pelo", "Otro", "Otra", "BAJA")));
  EXPECT_EQ(de(toro).last(), "pelo/0/0/7");
  const QString antes = QStringList(de(toro)).join(',');
  EXPECT_FALSE(DeshazYEliminaHistorico(historia(toro, "2024-01-04", "Hechuras", "", "Negro", "BAJA")));
  EXPECT_FALSE(DeshazYEliminaHistorico(historia(toro, "2024-01-04", "Hechuras", "", "Negro", "ALTA")));
  // An entry added by hand has no state: nothing to undo.
  EXPECT_TRUE(DeshazYEliminaHistorico(historia(toro, "2024-01-04", "Pelo", "", "Negro", "")));
  EXPECT_TRUE(DeshazYEliminaHistorico(historia(toro, "2024-01-04", "Pelo", "", "Negro", "alta")));
  EXPECT_EQ(de(toro).join(','), antes);
  // A false result does not keep the entry: the two Hechuras entries above are gone as well.
  EXPECT_TRUE(historial(toro).isEmpty());
}

TEST_F(Historico, DeshacerUnReemplazoLoDevuelve) {
  const QDate hoy(2024, 5, 6);
  DaAltaCaracteristica(toro, pelo, true, bragado, negro, hoy);
  DaAltaCaracteristica(toro, pelo, true, bragado, colorado, hoy);
  // The replacement left two entries of its own, so it takes two undos, newest first, to bring
  // negro back; the first ALTA remains.
  DeshazYEliminaHistorico(HistoricoMasReciente(toro));
  DeshazYEliminaHistorico(HistoricoMasReciente(toro));
  EXPECT_EQ(de(toro), QStringList{"pelo/bragado/negro/7"});
  EXPECT_EQ(historial(toro).size(), 1);
}

TEST_F(Historico, DeshacerEsTodoONada) {
  da(toro, pelo, 0, negro);
  const qint64 alta = historia(toro, "2024-01-02", "Pelo", "", "Negro", "ALTA");
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { DeshazYEliminaHistorico(alta); }), 2);
}

TEST_F(Historico, GuardarAMano) {
  GuardaHistorico("NUEVO", -1, toro, QDate(2024, 2, 3), "Pelo", "", "");
  const qint64 k = HistoricoMasReciente(toro);
  EXPECT_EQ(historial(toro), QStringList{"2024-02-03|Pelo|||"});
  // A hand-made entry has no state, so one is set here to show that an edit keeps it.
  bd().execute("UPDATE T_HISTORICO SET Estado = 'ALTA'");
  GuardaHistorico("EDITAR", k, toro, QDate(2024, 2, 4), "Pelo", "Bragado", "Negro d'ala");
  EXPECT_EQ(historial(toro), QStringList{"2024-02-04|Pelo|Bragado|Negro d'ala|ALTA"});
  EXPECT_TRUE(de(toro).isEmpty());
}

TEST_F(Historico, ListasDelEditorSegunSexo) {
  // colorado loses its female text and cardeno its male one. A female list falls back to the male
  // text, giving Colorado, but a male list leaves cardeno out.
  bd().execute("UPDATE T_TIPOS_CARACTERISTICAS SET DescripcionH = NULL WHERE A_Tipos_Caracteristicas = ?", {colorado});
  bd().execute("UPDATE T_TIPOS_CARACTERISTICAS SET Descripcion = NULL WHERE A_Tipos_Caracteristicas = ?", {cardeno});
  const ListasHistorico m = DameListasHistorico("PELO", "M");
  EXPECT_TRUE(m.encontrado);
  EXPECT_EQ(m.apartados, QStringList({"Pelo", "Encornadura"}));
  EXPECT_EQ(m.subapartados, QStringList({"Bragado", "Lucero"}));
  EXPECT_EQ(m.caracteristicas, QStringList({"Negro", "Colorado"}));
  EXPECT_EQ(DameListasHistorico("Pelo", "H").caracteristicas, QStringList({"Negra", "Colorado", "Cardena"}));
  const ListasHistorico nada = DameListasHistorico("Ya no existe", "H");
  EXPECT_FALSE(nada.encontrado);
  EXPECT_TRUE(nada.subapartados.isEmpty() && nada.caracteristicas.isEmpty());
  EXPECT_EQ(nada.apartados.size(), 2);
}

}  // namespace
