// The coherence check of the books and the summary of the last check.
#include <map>

#include "Apoyo.h"
#include "register/CoherenciaRegistro.h"

using namespace prueba;

namespace {

// finca is inserted while the fixture is being built, so it must be declared after bd, and bd
// after carpeta.
class Coherencia : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");

  // Descriptions written, by animal, in the order of the table.
  std::map<qint32, QStringList> porFicha() {
    // An animal without findings gets no key, so comparing the whole map also proves that the
    // correct animals were left alone. Ordering by rowid keeps each list in the order the check
    // wrote it.
    std::map<qint32, QStringList> r;
    const db::Snapshot s = bd.snapshot("SELECT a_fichas, descripcion FROM t_coherencia_registro ORDER BY rowid");
    for (const auto& f : s.filas()) r[f[0].toInt()] << f[1].toString();
    return r;
  }
};

// These texts are compared whole, accents and punctuation included, so a change of wording in the
// check has to be repeated here.
const QString kBajaSinAlta = "El ejemplar está de BAJA con esta fecha y no existe apunte previo de ALTA";
const QString kBajaAnterior = "POSIBLE ERROR DE FECHA: Existe una BAJA con fecha anterior al ALTA correlativa.";
const QString kDiferente =
    "El ejemplar tiene un registro con una causa diferente de ALTA/BAJA con esta fecha - Debe ser ALTA o BAJA.";
// In the cases below this text appears when altas outnumber bajas, as in ALTA, ALTA. The date
// variant appears when they balance, as in ALTA, ALTA, BAJA, BAJA: nothing is missing, so the
// order is suspected. The texts for bajas split in the same way.
const QString kDosAltas = "El ejemplar tiene un alta con esta fecha, estando ya de ALTA en el registro anterior.";
const QString kDosAltasFecha =
    "POSIBLE ERROR DE FECHA: Existen dos altas consecutivas que no están ordenadas con las bajas existentes.";
const QString kDosBajas = "El ejemplar tiene una baja con esta fecha, estando ya de BAJA en el registro anterior.";
const QString kDosBajasFecha =
    "POSIBLE ERROR DE FECHA: Existen dos bajas consecutivas que deberían ordenarse con las altas existentes.";

TEST_F(Coherencia, CadaDescripcion) {
  struct Caso {
    QStringList sentidos;  // one entry a day from the 1st
    // Outside the last two cases this agrees with the final entry, or that entry is neither ALTA
    // nor BAJA, so no warning about the final state is added to the list.
    bool salida;           // the animal has left the herd (10/02/2024)
    QStringList esperado;
  };
  const std::vector<Caso> casos = {
      {{"ALTA", "BAJA"}, true, {}},
      {{"Alta", "Baja", "alta"}, false, {}},
      {{"BAJA"}, true, {kBajaSinAlta}},
      {{"Baja", "ALTA"}, false, {kBajaAnterior}},
      {{"ENCIERRO"}, false, {kDiferente}},
      {{"ALTA", "ALTA"}, false, {kDosAltas}},
      {{"ALTA", "ALTA", "BAJA", "BAJA"}, true, {kDosAltasFecha, kDosBajasFecha}},
      {{"ALTA", "BAJA", "BAJA"}, true, {kDosBajas}},
      {{"ALTA", "OTRA", "OTRA", "ALTA"}, false, {kDiferente, kDiferente}},
      {{"ALTA", "BAJA"}, false, {"AVISO: Estado GANADERÍA: ALTA - Estado REGISTRO: BAJA (02/01/2024)"}},
      {{"ALTA"}, true, {"AVISO: Estado GANADERÍA: BAJA (10/02/2024) - Estado REGISTRO: ALTA (01/01/2024)"}},
  };
  // Filled only for animals that should be reported, to match the missing keys of porFicha().
  std::map<qint32, QStringList> esperado;
  for (size_t i = 0; i < casos.size(); ++i) {
    const qint32 f = anadeFicha(bd, QString("ES%1").arg(i));
    if (casos[i].salida) bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-02-10' WHERE A_Fichas = ?", {f});
    for (int d = 0; d < casos[i].sentidos.size(); ++d) anadeApunte(bd, f, finca, dia(d + 1), casos[i].sentidos[d]);
    if (!casos[i].esperado.isEmpty()) esperado[f] = casos[i].esperado;
  }
  // One run covers all the animals, so state carried from one to the next would show: the animal
  // with ALTA, ALTA is followed by one that starts with ALTA, which would then earn an extra line.
  EXPECT_FALSE(registro::CompruebaCoherenciaRegistro(bd));
  EXPECT_EQ(porFicha(), esperado);
}

// The herd holds one state for an animal while each farm has its own entries, so only the farm of
// the latest entry can be compared with it.
TEST_F(Coherencia, EstadoFinalSoloEnLaExplotacionDelUltimoApunte) {
  const qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");
  const qint32 ajena = anadeExplotacion(bd, "ES300", false, "Ajena");
  const qint32 v = anadeFicha(bd, "ES1"), w = anadeFicha(bd, "ES2");
  // v leaves this farm for another own farm: its state is judged there.
  anadeApunte(bd, v, finca, dia(1), "ALTA");
  // Judged on this farm alone, v would be BAJA against a herd state of ALTA and would be reported.
  // The alta in otra on the same day is what makes it agree.
  anadeApunte(bd, v, finca, dia(2), "BAJA");
  anadeApunte(bd, v, otra, dia(2), "ALTA");
  // A farm not own is not walked and breaks nothing.
  anadeApunte(bd, w, ajena, dia(1), "BAJA");
  anadeApunte(bd, w, ajena, dia(2), "BAJA");
  EXPECT_TRUE(registro::CompruebaCoherenciaRegistro(bd));
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM t_coherencia_registro").toInt(), 0);
  // The last entry of the walk is tested too.
  anadeApunte(bd, v, otra, dia(3), "BAJA");
  // The new baja leaves v out of the book while the herd still has it, and no further entry
  // follows to trigger the comparison.
  EXPECT_FALSE(registro::CompruebaCoherenciaRegistro(bd));
  EXPECT_EQ(porFicha()[v], QStringList{"AVISO: Estado GANADERÍA: ALTA - Estado REGISTRO: BAJA (03/01/2024)"});
}

TEST_F(Coherencia, FilaConDatosDelApunte) {
  const qint32 v = static_cast<qint32>(bd.insert("T_FICHAS", {{"NumeroIdentificacion", "ES0001"},
                                                              {"Nombre", "Lucera"},
                                                              {"Sigla", "ABC"},
                                                              {"Sexo", "H"},
                                                              {"Numero", "7"},
                                                              {"FechaNacimiento", QDate(2019, 3, 1)}}));
  // With no name, birth date, sex or number, this animal shows what the composed code becomes when
  // its parts are missing.
  const qint32 sinDatos = static_cast<qint32>(bd.insert("T_FICHAS", {{"NumeroIdentificacion", "ES0002"}}));
  const qint64 a = anadeApunte(bd, v, finca, dia(4), "BAJA");
  anadeApunte(bd, sinDatos, finca, dia(4), "BAJA");
  // Both animals leave the herd, which agrees with their BAJA, so each yields one row, for the
  // baja without an alta, and the count below is 2.
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-01-05'");
  EXPECT_FALSE(registro::CompruebaCoherenciaRegistro(bd));
  const db::Snapshot s = bd.snapshot("SELECT * FROM t_coherencia_registro ORDER BY a_fichas");
  ASSERT_EQ(s.recordCount(), 2);
  // This is the day of the check; the date of the entry goes in fechaaltabaja.
  EXPECT_EQ(s.campo("fecha").toString(), db::fechaIso(QDate::currentDate()));
  EXPECT_EQ(s.campo("a_explotaciones").toInt(), finca);
  EXPECT_EQ(s.campo("nombre_explotacion").toString(), "Dehesa");
  EXPECT_EQ(s.campo("numeroexplotacion").toString(), "ES100");
  EXPECT_EQ(s.campo("nombre_ficha").toString(), "Lucera");
  EXPECT_EQ(s.campo("numeroidentificacion").toString(), "ES0001");
  // ABC, then 019 from the birth year 2019, H, and 7 padded to 007.
  EXPECT_EQ(s.campo("codigoG").toString(), "ABC019H007");
  EXPECT_EQ(s.campo("a_registro").toLongLong(), a);
  EXPECT_EQ(s.campo("fechaaltabaja").toString(), "2024-01-04");
  // campo() read the first row above, so the second is reached by position. Missing parts keep
  // their width as blanks: 3 for the year, 1 for the sex and 3 for the number make 7, and the
  // empty Sigla adds none.
  EXPECT_EQ(s.filas()[1][s.columnas().indice("codigoG")].toString(), "       ");
}

TEST_F(Coherencia, ResumenDeLaUltimaComprobacion) {
  // Reads the summary afresh on each use, so every expectation sees the state left by the step
  // before it.
  auto resumen = [&] { return registro::DameUltimaComprobacion(bd); };
  EXPECT_EQ(resumen().texto, "No se ha realizado ninguna comprobación anterior.");
  EXPECT_FALSE(resumen().hayInforme);
  const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
  // An empty book is a clean check; the marker records it.
  ASSERT_TRUE(registro::CompruebaCoherenciaRegistro(bd));
  EXPECT_EQ(resumen().texto, "No se ha realizado ninguna comprobación anterior.");
  // The check does not record its own outcome: the summary was unchanged after it ran, so the
  // caller must note the result afterwards.
  registro::AnotaResultadoCoherencia(bd, true);
  EXPECT_EQ(resumen().texto, hoy + " - Se realizó una comprobación CORRECTA.");
  EXPECT_FALSE(resumen().hayInforme);
  const qint32 v = anadeFicha(bd, "ES1");
  anadeApunte(bd, v, finca, dia(1), "BAJA");
  ASSERT_FALSE(registro::CompruebaCoherenciaRegistro(bd));
  registro::AnotaResultadoCoherencia(bd, false);
  EXPECT_EQ(resumen().texto, hoy + " - Se realizó una comprobación CON ERRORES.");
  // A report is offered only after a check with errors; the correct one above left hayInforme
  // false.
  EXPECT_TRUE(resumen().hayInforme);
  // Altas minus bajas of the animal on that farm: 0 - 1 = -1. The farm goes first in the
  // arguments.
  EXPECT_EQ(registro::DameBalanceAltasBajas(finca, v, bd), -1);
}

TEST_F(Coherencia, UnFalloNoDejaLaTablaAMedias) {
  // Two animals with a finding each mean more than one row to write, so a failure can fall between
  // them.
  anadeApunte(bd, anadeFicha(bd, "ES1"), finca, dia(1), "BAJA");
  anadeApunte(bd, anadeFicha(bd, "ES2"), finca, dia(1), "BAJA");
  // This first run fills the table, so the runs below start from existing results and not from an
  // empty table.
  ASSERT_FALSE(registro::CompruebaCoherenciaRegistro(bd));
  compruebaAtomicidad(bd, [&] {
    try {
      registro::CompruebaCoherenciaRegistro(bd);
    } catch (const db::Error&) {
    }
  });
}

}  // namespace
