// Farm register configuration, the register menu's list and the numbering of
// declared entries.
#include "Apoyo.h"
#include "register/ConfRegistro.h"

using namespace prueba;

namespace {

// bd is a reference obtained from carpeta, so carpeta has to stay declared before it. GoogleTest
// builds a new fixture for each test, which is why the row counts below start from zero.
class Conf : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  int filasConf() { return bd.scalar("SELECT count(*) FROM T_REGISTROCONF").toInt(); }
};

// Own farms A and B each gain a row with HojaInicial null. C is not own and gains none, and the
// row for 777 goes because no such farm exists, leaving 2.
TEST_F(Conf, SincronizaCreaFilasYBorraSoloLasDeExplotacionesQueNoExisten) {
  const qint32 a = anadeExplotacion(bd, "A"), b = anadeExplotacion(bd, "B"), ajena = anadeExplotacion(bd, "C", false);
  anadeConf(bd, 777, 3);  // farm deleted long ago
  registro::SincronizaConfRegistro();
  EXPECT_EQ(filasConf(), 2);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTROCONF WHERE a_Explotaciones IN (?, ?) AND HojaInicial IS NULL",
                      {a, b})
                .toInt(),
            2);
  // A second run must change nothing: existing rows are neither duplicated nor reset.
  registro::SincronizaConfRegistro();
  EXPECT_EQ(filasConf(), 2);
  // A farm no longer own keeps its sheets and balances.
  bd.execute("UPDATE T_REGISTROCONF SET HojaInicial = 9 WHERE a_Explotaciones = ?", {b});
  // The row of b survives with its 9 because deletion depends on the farm being gone from
  // T_EXPLOTACIONES, not on Propia. Both lists do look at Propia, so only a remains in them.
  bd.execute("UPDATE T_EXPLOTACIONES SET Propia = 0 WHERE A_Explotaciones = ?", {b});
  registro::SincronizaConfRegistro();
  EXPECT_EQ(bd.scalar("SELECT HojaInicial FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {b}).toInt(), 9);
  EXPECT_EQ(registro::DameConfiguracionesRegistro().recordCount(), 1);
  EXPECT_EQ(registro::DameExplotacionesRegistro().recordCount(), 1);
  Q_UNUSED(ajena);
}

// A and B are own, while A and C belong to g::idGanaderia. A list filtering on both conditions
// would return 1, so the two counts of 2 show that each list applies just one.
TEST_F(Conf, ListasDeExplotaciones) {
  const qint32 otraGanaderia = anadeGanaderia(bd, "XYZ", "Otra");
  g::idGanaderia = anadeGanaderia(bd, "ABC", "Propia");
  const qint32 a = anadeExplotacion(bd, "A", true, "Uno", g::idGanaderia);
  anadeExplotacion(bd, "B", true, "Dos", otraGanaderia);
  anadeExplotacion(bd, "C", false, "Tres", g::idGanaderia);
  anadeConf(bd, a, 4);
  const db::Snapshot menu = registro::DameExplotacionesRegistro();
  ASSERT_EQ(menu.recordCount(), 2);
  EXPECT_EQ(menu.campo("HojaInicial").toInt(), 4);
  const db::Snapshot antigua = registro::DameExplotacionesGanaderia();
  EXPECT_EQ(antigua.recordCount(), 2);
}

TEST_F(Conf, CompruebaYGuardaLasCajas) {
  QStringList textos(18, "0");
  EXPECT_EQ(registro::CompruebaConfRegistro(textos), -1);
  // Boxes 9 and 0 are both wrong here, and the check returns the lowest bad index, 0. Once box 0
  // is corrected it returns 9; -1 means that all 18 are valid.
  textos[9] = "x";
  textos[0] = "a";
  EXPECT_EQ(registro::CompruebaConfRegistro(textos), 0);
  textos[0] = "12";
  EXPECT_EQ(registro::CompruebaConfRegistro(textos), 9);
  EXPECT_EQ(QString::fromUtf8(registro::CamposConfRegistro()[9].caja), "txtBIMNoReprod");
  // Each box must hold a whole signed 32-bit number. 2147483648 is one above the maximum, whereas
  // -2147483648 is exactly the minimum and passes.
  for (const char* malo : {"2147483648", "1,5", "", "3e2"}) {
    textos[9] = malo;
    EXPECT_EQ(registro::CompruebaConfRegistro(textos), 9) << malo;
  }
  textos[9] = "-2147483648";
  EXPECT_EQ(registro::CompruebaConfRegistro(textos), -1);

  const qint32 a = anadeExplotacion(bd, "A");
  registro::SincronizaConfRegistro();
  // Box i holds i + 1, so a stored value reveals its box: HojaInicial = 3 came from box 2. Box 3
  // feeds two columns, ordenportugal and ordenextremadura, hence 4 in both.
  for (int i = 0; i < 18; ++i) textos[i] = QString::number(i + 1);
  registro::GuardaConfRegistro(a, textos);
  const db::Snapshot c = bd.snapshot("SELECT * FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {a});
  EXPECT_EQ(c.campo("BalanceInicialH").toInt(), 1);
  EXPECT_EQ(c.campo("HojaInicial").toInt(), 3);
  EXPECT_EQ(c.campo("ordenportugal").toInt(), 4);
  EXPECT_EQ(c.campo("ordenextremadura").toInt(), 4);
  EXPECT_EQ(c.campo("BIHembrasNoReprod").toInt(), 18);
  EXPECT_EQ(filasConf(), 1);
}

TEST_F(Conf, NumeraApuntesDeclarados) {
  const qint32 a = anadeExplotacion(bd, "A"), b = anadeExplotacion(bd, "B");
  const QString sinNada = "No existen ejemplares a mostrar o bien no ha configurado los datos para esta explotación";
  EXPECT_FALSE(registro::NumeraApuntesDeclarados(a));
  EXPECT_EQ(guion->ultimo(), sinNada);
  bd.execute("INSERT INTO T_REGISTROCONF (a_Explotaciones, HojaInicial, BalanceInicialM, BalanceInicialH) "
             "VALUES (?, 4, 10, 7)",
             {a});
  const qint32 macho = anadeFicha(bd, "M1", "M"), hembra = anadeFicha(bd, "H1", "H"), sinSexo = anadeFicha(bd, "X", "");
  const qint32 minuscula = anadeFicha(bd, "m1", "m");
  QVector<qint64> ids;
  ids << anadeApunte(bd, macho, a, dia(1), "alta") << anadeApunte(bd, hembra, a, dia(2), "Baja")
      << anadeApunte(bd, sinSexo, a, dia(3), "ALTA") << anadeApunte(bd, minuscula, a, dia(4), "");
  for (int i = 0; i < 40; ++i) ids << anadeApunte(bd, macho, a, dia(5), "ALTA");
  // Two entries that must stay unnumbered: this one is not declared, and the next is declared but
  // belongs to farm b.
  const qint64 noDeclarado = anadeApunte(bd, macho, a, dia(6), "ALTA");
  const qint64 deOtra = anadeApunte(bd, macho, b, dia(6), "ALTA");
  bd.execute("UPDATE T_REGISTRO SET Declarado = 1 WHERE A_Registro <> ?", {noDeclarado});
  EXPECT_TRUE(registro::NumeraApuntesDeclarados(a));
  // Writes null as a word, so that an entry never numbered cannot be confused with one holding 0.
  auto fila = [&](qint64 id) {
    const db::Snapshot r =
        bd.snapshot("SELECT Numero, Hoja, BalanceM, BalanceH FROM T_REGISTRO WHERE A_Registro = ?", {id});
    QStringList t;
    for (int i = 0; i < 4; ++i) t << (r.campo(i).isNull() ? "null" : r.campo(i).toString());
    return t.join(' ');
  };
  // Numero starts at 0 and the balances include the entry itself: 10 males plus this alta give 11.
  // The sense ignores case, as this entry says "alta".
  EXPECT_EQ(fila(ids[0]), "0 4 11 7");
  EXPECT_EQ(fila(ids[1]), "1 4 11 6");
  // Only a capital M counts as male. The animal without sex raises the female balance from 6 to 7,
  // and the "m" one, whose empty sense counts as a baja, lowers it back to 6.
  EXPECT_EQ(fila(ids[2]), "2 4 11 7");
  EXPECT_EQ(fila(ids[3]), "3 4 11 6");
  EXPECT_EQ(fila(ids[19]), "19 4 27 6");
  // A sheet holds 20 entries, so Hoja is 4 + Numero / 20: number 19 is still on sheet 4, 20 opens
  // sheet 5 and 40 opens sheet 6.
  EXPECT_EQ(fila(ids[20]), "20 5 28 6");
  EXPECT_EQ(fila(ids[40]), "40 6 48 6");
  EXPECT_EQ(fila(noDeclarado), "null null null null");
  EXPECT_EQ(fila(deOtra), "null null null null");
  // Empty configuration values count as 0.
  bd.execute("UPDATE T_REGISTROCONF SET HojaInicial = NULL, BalanceInicialM = NULL, BalanceInicialH = NULL");
  EXPECT_TRUE(registro::NumeraApuntesDeclarados(a));
  EXPECT_EQ(fila(ids[0]), "0 0 1 0");
  const int n = compruebaAtomicidad(bd, [&] { registro::NumeraApuntesDeclarados(a); });
  // One write for each declared entry of a: the first 4 plus the 40 of the loop.
  EXPECT_EQ(n, 44);
}

}  // namespace
