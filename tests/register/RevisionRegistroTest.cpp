// The revision of provisional entries and the declared lists.
#include "Apoyo.h"
#include "register/RevisionRegistro.h"

using namespace prueba;
using namespace registro;

namespace {

class Revision : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");

  // Dates are QVariant so that a test can store a null alta or baja. The identification is the
  // same for every animal made here, so tests must tell them apart by key.
  qint32 ficha(const QString& sexo, const QVariant& alta, const QVariant& baja = db::nulo()) {
    return static_cast<qint32>(
        bd.insert("T_FICHAS", {{"Sexo", sexo}, {"FechaAlta", alta}, {"FechaBaja", baja}, {"NumeroIdentificacion", "ES1"}}));
  }
  // The sex is written on the provisional row itself, independently of the animal's own record,
  // which lets a test make the two disagree.
  qint64 provisional(qint32 f, qint32 explotacion, const QString& causa, const QVariant& fecha, const QString& sexo = "H") {
    return bd.insert("T_REGISTROTEMP", {{"A_Fichas", f},
                                        {"A_Explotaciones", explotacion},
                                        {"Causa", causa},
                                        {"FechaAltaBaja", fecha},
                                        {"NumeroGuia", "G7"},
                                        {"CodigoProcenDest", "ES9"},
                                        {"SEXO", sexo}});
  }
};

TEST_F(Revision, BalancesDelDia) {
  const QDate d(2020, 3, 5);
  ficha("M", QDate(2020, 1, 1));
  ficha("M", QDate(2020, 1, 1), QDate(2020, 4, 1));
  ficha("M", QDate(2020, 3, 5));                     // alta that very day
  ficha("H", QDate(2019, 1, 1), QDate(2020, 3, 5));  // baja that very day
  ficha("H", db::nulo());                            // no alta date
  ficha("H", QDate(2019, 1, 1));
  // An animal counts when its alta is before the day and its baja is missing or after it. Of the
  // three males, the one entering on 5 March is left out, giving 2. Of the females, the one
  // leaving that day and the one without an alta date drop out, giving 1.
  EXPECT_EQ(CalculaBalance("M", d), "2");
  EXPECT_EQ(CalculaBalance("H", d), "1");
  EXPECT_EQ(CalculaBalance("H", QDate(2000, 1, 1)), "0");
}

TEST_F(Revision, ActualizaCopiaSoloLoListado) {
  const qint32 v = ficha("H", QDate(2019, 1, 1));
  ficha("M", QDate(2019, 1, 1));
  provisional(v, finca, "Compra", QDate(2020, 3, 5));
  provisional(v, finca, "Venta", QDate(2020, 3, 5), "M");
  const qint64 ajena = provisional(v, otra, "Compra", QDate(2020, 3, 5));
  // Three provisional rows share one female animal, but the sale carries "M". The sex filter reads
  // the row and not the animal, so just the purchase in finca is listed.
  const db::Snapshot lista = DameListaRevision({VistaRevision::Normal, finca, SexoRevision::Hembras});
  ASSERT_EQ(lista.recordCount(), 1);
  EXPECT_EQ(ActualizaLibroRegistro(lista), 1);
  const db::Snapshot r = bd.snapshot("SELECT * FROM T_REGISTRO");
  ASSERT_EQ(r.recordCount(), 1);
  EXPECT_EQ(r.campo("AltaBaja").toString(), "ALTA");
  EXPECT_EQ(r.campo("NumeroGuia").toString(), "G7");
  EXPECT_EQ(r.campo("CodigoProcenDest").toString(), "ES9");
  EXPECT_EQ(r.campo("numero_madrid").toInt(), 1);
  // Both animals entered in 2019 and are still present on 5 March 2020, so the copied entry
  // records one male and one female.
  EXPECT_EQ(r.campo("BalanceM").toInt(), 1);
  EXPECT_EQ(r.campo("BalanceH").toInt(), 1);
  // Rows that were copied leave the provisional table; the sale and the other holding's purchase
  // stay because they were not in the list.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTROTEMP").toInt(), 2);
  EXPECT_FALSE(bd.scalar("SELECT 1 FROM T_REGISTROTEMP WHERE A_REGISTRO = ?", {ajena}).isNull());
  // Without a sex filter the sale left in finca is now listed, while the row of ES200 remains
  // outside.
  const db::Snapshot resto = DameListaRevision({VistaRevision::Normal, finca});
  EXPECT_EQ(compruebaAtomicidad(bd, [&] { ActualizaLibroRegistro(resto); }), 2);
}

TEST_F(Revision, VistasYDeclarado) {
  const qint32 v = ficha("H", QDate(2019, 1, 1));
  const qint64 p = provisional(v, finca, "Compra", QDate(2020, 3, 5));
  // Each call flips the flag, so a second one undoes the first. The view chooses the table: Normal
  // acts on the provisional rows and Registro on the book.
  CambiaDeclaradoRevision(VistaRevision::Normal, p);
  EXPECT_EQ(bd.scalar("SELECT Declarado FROM T_REGISTROTEMP").toInt(), 1);
  CambiaDeclaradoRevision(VistaRevision::Normal, p);
  EXPECT_EQ(bd.scalar("SELECT Declarado FROM T_REGISTROTEMP").toInt(), 0);
  const qint64 r1 = anadeApunte(bd, v, finca, dia(1), "ALTA");
  const qint64 r2 = anadeApunte(bd, v, otra, dia(2), "ALTA");
  // A holding of -1 lists every holding. The provisional row created above is not counted, since
  // this view reads the book.
  EXPECT_EQ(DameListaRevision({VistaRevision::Registro, -1}).recordCount(), 2);
  EXPECT_EQ(DameListaRevision({VistaRevision::Registro, finca, SexoRevision::Hembras}).recordCount(), 1);
  CambiaDeclaradoRevision(VistaRevision::Registro, r2);
  EXPECT_EQ(DameListaRevision({VistaRevision::Declarado, -1}).recordCount(), 1);
  EXPECT_EQ(DameListaRevision({VistaRevision::NoDeclarado, -1}).campo("A_REGISTRO").toLongLong(), r1);
  EXPECT_EQ(DameMovimientosDeclarados(true).campo("A_REGISTRO").toLongLong(), r2);
  // Hiding a movement clears its declared state instead of deleting it, so r2 moves to the
  // undeclared list, which then holds both entries.
  OcultaMovimiento(r2);
  EXPECT_TRUE(DameMovimientosDeclarados(true).vacio());
  EXPECT_EQ(DameMovimientosDeclarados(false).recordCount(), 2);
}

}  // namespace
