/*
 * Exercises editing a lot, taking cows out of it, renewing it and deleting a renewed one. A
 * renewal closes the old lot on the change date and opens a new one from that same date with the
 * cows that remain; deleting the new lot undoes that link. Cows picked before the lot is saved
 * wait as memberships with lot -7, and saving moves them into the lot. The writes are first run
 * through the atomicity helper and then for real, so the checks that follow see the effect of one
 * complete run.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "reproduction/EdicionLote.h"
#include "reproduction/Lotes.h"
#include "support/Entorno.h"

using namespace reproduction;

namespace {

class EdicionLote : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  qint32 gan = 0;
  qint32 toro = 0;

  void SetUp() override {
    // The herd must be set before the first call to ficha, which reads gan when its herd argument
    // is left at -99; toro in turn must exist before lote uses it as sire.
    gan = g::idGanaderia;
    toro = ficha("TORO", "M", "7");
  }

  qint32 ficha(const QString& nombre, const QString& sexo, const QVariant& numero = "1",
               const QVariant& nacimiento = "2015-03-01", qint32 ganaderia = -99) {
    return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", nombre},
                                                        {"Sexo", sexo},
                                                        {"Sigla", "ABC"},
                                                        {"Numero", numero},
                                                        {"FechaNacimiento", nacimiento},
                                                        {"A_Ganaderias", ganaderia == -99 ? gan : ganaderia}}));
  }
  // FechaGL1 and A_Explotaciones get fixed values so that a renewed or saved lot can be checked
  // for keeping them. Explotacion and Observaciones default to NULL, which is a case of its own in
  // a renewal.
  qint32 lote(const QString& inicio, const QVariant& fin = db::nulo(), const QVariant& explotacion = db::nulo(),
              const QVariant& observaciones = db::nulo()) {
    return static_cast<qint32>(bd().insert("T_LOTES", {{"A_Fichas", toro},
                                                       {"A_Ganaderias", gan},
                                                       {"FechaInicio", inicio},
                                                       {"FechaFin", fin},
                                                       {"FechaGL1", "2020-02-02"},
                                                       {"A_Explotaciones", 5},
                                                       {"Explotacion", explotacion},
                                                       {"Observaciones", observaciones}}));
  }
  // Cow and sire are T_FICHAS keys, but the result is the key of the membership row. That
  // membership key is what the functions for removed cows expect.
  qint32 miembro(qint32 lote, qint32 vaca, qint32 semental, const QVariant& cons = db::nulo()) {
    return static_cast<qint32>(bd().insert("T_HEMBRAS_LOTE", {{"A_Lotes", lote},
                                                              {"A_Fichas_Vaca", vaca},
                                                              {"A_Fichas_Semental", semental},
                                                              {"A_Ganaderias", gan},
                                                              {"Consanguinidad", cons}}));
  }
  QStringList vacasDe(qint32 l) {
    QStringList r;
    // The inner join drops a membership whose cow has no record, so a size taken from this list
    // counts just the cows that can be named.
    const db::Snapshot s = bd().snapshot(
        "SELECT T_FICHAS.Nombre FROM T_HEMBRAS_LOTE H JOIN T_FICHAS ON T_FICHAS.A_Fichas = H.A_Fichas_Vaca "
        "WHERE H.A_Lotes = ? ORDER BY T_FICHAS.Nombre",
        {l});
    for (const auto& f : s.filas()) r << f[0].toString();
    return r;
  }
  QStringList columna(const db::Snapshot& s, const QString& campo) {
    QStringList r;
    for (const auto& f : s.filas()) r << f[s.columnas().indice(campo)].toString();
    return r;
  }
};

TEST_F(EdicionLote, ListasDeSacarConSusCodigos) {
  const qint32 l = lote("2020-01-01");
  miembro(l, ficha("B", "H", "5", "2014-03-01"), toro);
  const qint32 a = miembro(l, ficha("A", "H", "12", "2015-03-01"), toro);
  miembro(l, 999999, toro);  // no cow record: not listed
  // The code joins Sigla, a three-digit year, the sex and the number padded to three digits: ABC,
  // 2014, H and 5 give ABC014H005. The order here is not by name, as B comes before A.
  EXPECT_EQ(columna(VacasParaSacar(bd(), l, {}), "codgen2"), (QStringList{"ABC014H005", "ABC015H012"}));
  // The same list of membership keys splits the lot in two: here those cows are left out, and in
  // VacasSacadas they are the ones returned. An empty list there gives no rows.
  EXPECT_EQ(columna(VacasParaSacar(bd(), l, {a}), "Nombre"), QStringList{"B"});
  EXPECT_EQ(columna(VacasSacadas(bd(), {a}), "codgen2"), QStringList{"ABC015H012"});
  EXPECT_TRUE(VacasSacadas(bd(), {}).vacio());
  // The starting day itself is allowed as change date; one day earlier is refused, with the lot's
  // start written into the message.
  EXPECT_EQ(CompruebaFechaCambio(bd(), l, QDate(2020, 1, 1)), "");
  EXPECT_EQ(CompruebaFechaCambio(bd(), l, QDate(2019, 12, 31)),
            "La fecha del cambio no puede ser anterior a la fecha de inicio del lote (01/01/2020)");
}

TEST_F(EdicionLote, RenovarCierraElLoteYAbreOtroConLasQueQuedan) {
  const qint32 l = lote("2020-01-01");
  miembro(l, ficha("QUEDA", "H"), toro, "6,25");
  const qint32 sale = miembro(l, ficha("SALE", "H"), toro);
  const qint32 n = RenuevaLote(bd(), l, QDate(2020, 12, 1), {sale});
  // A renewal that fails returns 0, as the next test shows, so the test stops here before using n
  // as a lot.
  ASSERT_GT(n, l);
  // The cow taken out keeps her membership in the closed lot; she is merely not copied to the new
  // one.
  EXPECT_EQ(vacasDe(l), (QStringList{"QUEDA", "SALE"}));
  EXPECT_EQ(vacasDe(n), QStringList{"QUEDA"});
  const db::Snapshot viejo = bd().snapshot("SELECT * FROM T_LOTES WHERE A_Lotes = ?", {l});
  EXPECT_EQ(db::aFecha(viejo.campo("FechaFin")), QDate(2020, 12, 1));
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_LOTES WHERE A_Lotes = ?", {n});
  EXPECT_EQ(db::aFecha(s.campo("FechaInicio")), QDate(2020, 12, 1));
  // The renewal starts open: neither end date is carried over, while FechaGL1, the sire and
  // A_Explotaciones are.
  EXPECT_TRUE(s.campo("FechaFin").isNull());
  EXPECT_TRUE(s.campo("fechafinGL1").isNull());
  EXPECT_EQ(db::aFecha(s.campo("FechaGL1")), QDate(2020, 2, 2));
  EXPECT_EQ(s.campo("A_Fichas").toInt(), toro);
  EXPECT_EQ(s.campo("A_Explotaciones").toInt(), 5);
  // A NULL text in the old lot arrives as one space in the new one; the next test shows that real
  // text is copied unchanged.
  EXPECT_EQ(s.campo("Explotacion").toString(), " ");
  EXPECT_EQ(s.campo("Observaciones").toString(), " ");
  // The stored consanguinity travels with the cow as text, decimal comma included, so it need not
  // be computed again for the same sire.
  EXPECT_EQ(bd().scalar("SELECT Consanguinidad FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?", {n}).toString(), "6,25");
}

TEST_F(EdicionLote, RenovarConTodasSacadasYEsAtomico) {
  const qint32 l = lote("2020-01-01", db::nulo(), "FINCA", "OBS");
  QList<qint32> sacadas;
  for (const char* n : {"A", "B", "C"}) sacadas << miembro(l, ficha(n, "H"), toro);
  miembro(l, ficha("D", "H"), toro);
  // The helper must leave the database as it found it: the count at the end of the test is 2, the
  // original lot plus the one real renewal.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { RenuevaLote(bd(), l, QDate(2021, 1, 1), sacadas); }), 3);
  const qint32 n = RenuevaLote(bd(), l, QDate(2021, 1, 1), sacadas);
  EXPECT_EQ(vacasDe(l), (QStringList{"A", "B", "C", "D"}));
  EXPECT_EQ(vacasDe(n), QStringList{"D"});
  EXPECT_EQ(bd().scalar("SELECT Explotacion || '/' || Observaciones FROM T_LOTES WHERE A_Lotes = ?", {n}).toString(),
            "FINCA/OBS");
  // An unknown lot gives 0 and adds no row, which the count below confirms.
  EXPECT_EQ(RenuevaLote(bd(), 999999, QDate(2021, 1, 1), {}), 0);
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES").toInt(), 2);
}

// Only the cows that are still in the lot on the change date go on: not one
// a move took out, nor one that died or was sold before.
TEST_F(EdicionLote, RenovarSoloLlevaLasVacasQueSiguenEnElLote) {
  const qint32 l = lote("2020-01-01");
  miembro(l, ficha("QUEDA", "H"), toro);
  const qint32 movida = miembro(l, ficha("MOVIDA", "H"), toro);
  // This membership ends on 1 June, before the change date of 1 December, so the cow is no longer
  // in the lot to be carried over.
  bd().execute("UPDATE T_HEMBRAS_LOTE SET FechaFin = '2020-06-01' WHERE A_Hembras_Lote = ?", {movida});
  const qint32 muerta = ficha("MUERTA", "H");
  bd().execute("UPDATE T_FICHAS SET FechaBaja = '2020-05-01' WHERE A_Fichas = ?", {muerta});
  miembro(l, muerta, toro);
  const qint32 despues = ficha("VENDIDA DESPUES", "H");  // still there on the change date
  // A FechaBaja after the change date does not count: on 1 December 2020 this cow was still
  // present, unlike MUERTA, whose date is in May.
  bd().execute("UPDATE T_FICHAS SET FechaBaja = '2021-02-01' WHERE A_Fichas = ?", {despues});
  miembro(l, despues, toro);
  const qint32 n = RenuevaLote(bd(), l, QDate(2020, 12, 1), {});
  EXPECT_EQ(vacasDe(n), (QStringList{"QUEDA", "VENDIDA DESPUES"}));
  EXPECT_EQ(vacasDe(l).size(), 4);  // the closed lot keeps its history
}

// Deleting the lot a renewal opened gives its end back to the lot it closed.
TEST_F(EdicionLote, BorrarUnLoteRenovadoReabreElAnterior) {
  // Reads the end date afresh at each call, since the deletions below change it.
  const auto fin = [&](qint32 l) { return bd().scalar("SELECT FechaFin FROM T_LOTES WHERE A_Lotes = ?", {l}); };
  const qint32 l = lote("2020-01-01");
  miembro(l, ficha("QUEDA", "H"), toro);
  const qint32 n = RenuevaLote(bd(), l, QDate(2020, 6, 1), {});
  // This makes a chain of three: l ends on 1 June where n starts, and n ends on 1 September where
  // m starts.
  const qint32 m = RenuevaLote(bd(), n, QDate(2020, 9, 1), {});
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { EliminaLote(bd(), m); }), 3);
  // The result is the key of the lot that was reopened. The deleted lot had no end, so n becomes
  // open again.
  EXPECT_EQ(EliminaLote(bd(), m), n);
  EXPECT_TRUE(fin(n).isNull());
  EXPECT_EQ(db::aFecha(fin(l)), QDate(2020, 6, 1));  // only the one it closed
  // A closed renewed lot passes its own end on.
  bd().execute("UPDATE T_LOTES SET FechaFin = '2020-10-15' WHERE A_Lotes = ?", {n});
  // Here n ends on 15 October, and that date replaces the 1 June that the renewal had written in
  // l.
  EXPECT_EQ(EliminaLote(bd(), n), l);
  EXPECT_EQ(db::aFecha(fin(l)), QDate(2020, 10, 15));

  // A lot made by hand the day another lot of the sire closed is no renewal.
  const qint32 cerrado = lote("2021-01-01", "2021-03-01");
  const qint32 aMano = static_cast<qint32>(bd().insert(
      "T_LOTES", {{"A_Fichas", toro}, {"A_Ganaderias", gan}, {"FechaInicio", "2021-03-01"}, {"A_Explotaciones", 5}}));
  // Sire, herd, A_Explotaciones and the matching date are all the same as in a renewal, so those
  // alone must not be taken as proof of one. The result 0 means no lot was reopened.
  EXPECT_EQ(EliminaLote(bd(), aMano), 0);
  EXPECT_EQ(db::aFecha(fin(cerrado)), QDate(2021, 3, 1));
}

TEST_F(EdicionLote, ListaDeEdicionConProvisionalesYSoloLaGanaderia) {
  const qint32 l = lote("2020-01-01");
  miembro(l, ficha("PROPIA", "H", "3", "2010-08-01"), toro);
  // Lot and sire are both -7 for a cow picked while no sire is settled; the list accepts her. The
  // provisional row with sire 12345 is left out because it belongs to another bull.
  miembro(-7, ficha("NUEVA", "H", "4"), -7);
  miembro(l, ficha("AJENA", "H", "5", "2015-03-01", gan + 100), toro);
  miembro(-7, ficha("OTRO TORO", "H", "6"), 12345);
  const db::Snapshot s = CargaVacasLote(bd(), l, toro, gan);
  EXPECT_EQ(columna(s, "Nombre"), (QStringList{"PROPIA", "NUEVA"}));
  // A birth in August 2010 counts for 011, whereas the March births above keep their own year.
  // This code also has a space before the number, which codgen2 lacks.
  EXPECT_EQ(columna(s, "cg")[0], "ABC011H 003");
  // The age is a plain difference of years that ignores the month, so the expected text has to
  // follow the current date.
  EXPECT_EQ(columna(s, "edad")[0], QString::number(QDate::currentDate().year() - 2010) + " años");
}

TEST_F(EdicionLote, FechaFinGL1Propuesta) {
  const qint32 l = lote("2020-01-01", "2020-05-05");
  // The proposal falls back in steps: fechafinGL1 if it is set, otherwise FechaFin, otherwise
  // FechaInicio.
  EXPECT_EQ(FechaFinGL1Propuesta(bd(), l), QDate(2020, 5, 5));
  bd().execute("UPDATE T_LOTES SET fechafinGL1 = '2020-06-06' WHERE A_Lotes = ?", {l});
  EXPECT_EQ(FechaFinGL1Propuesta(bd(), l), QDate(2020, 6, 6));
  EXPECT_EQ(FechaFinGL1Propuesta(bd(), lote("2020-03-03")), QDate(2020, 3, 3));
  // This clears the start of the lots that exist now. The lot inserted in the next line comes
  // later and keeps its start, while l is answered from fechafinGL1 without needing one.
  bd().execute("UPDATE T_LOTES SET FechaInicio = NULL");
  EXPECT_EQ(FechaFinGL1Propuesta(bd(), lote("2020-03-03")), QDate(2020, 3, 3));
  EXPECT_EQ(FechaFinGL1Propuesta(bd(), l), QDate(2020, 6, 6));
}

TEST_F(EdicionLote, ComprobacionesAlGuardar) {
  const QDate ini(2020, 3, 10);
  struct Caso {
    qint32 semental;
    QDate fin, gl1;
    QString msg;
  } casos[] = {
      {0, {}, {}, "Primero debe seleccionar un Semental"},
      {toro, ini, ini, ""},
      {toro, {}, {}, ""},
      {toro, ini.addDays(-1), {}, "La fecha de fin debe ser posterior a la fecha de inicio"},
      {toro, {}, ini.addDays(-1), "La fecha de gl1 debe ser posterior a la fecha de inicio"},
  };
  // The checks reject a date before the start but accept the same day and a missing date, even
  // though the messages say "posterior". A sire key of 0 is refused with its own message.
  for (const Caso& c : casos)
    EXPECT_EQ(CompruebaLote(c.semental, {ini, c.fin, c.gl1, {}, {}}), c.msg) << c.msg.toStdString();
}

TEST_F(EdicionLote, GuardarEsAtomicoYDaElSementalATodas) {
  const qint32 l = lote("2020-01-01", db::nulo(), "FINCA", "OBS");
  const qint32 otro = ficha("OTRO", "M", "8");
  // The two members start with another sire, one of them from a foreign herd that the edit list
  // would not show, and a third cow is still provisional.
  miembro(l, ficha("PROPIA", "H"), otro);
  miembro(l, ficha("AJENA", "H", "5", "2015-03-01", gan + 100), otro);
  miembro(-7, ficha("NUEVA", "H"), -7);
  // In order: start, end, FechaGL1, fechafinGL1 and Explotacion. The empty end must be stored as
  // NULL.
  const DatosLote d{QDate(2020, 1, 2), {}, QDate(2020, 2, 1), QDate(2020, 9, 9), ""};
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { GuardaLote(bd(), l, toro, gan, d); }), 3);
  GuardaLote(bd(), l, toro, gan, d);
  EXPECT_EQ(vacasDe(l), (QStringList{"AJENA", "NUEVA", "PROPIA"}));
  // Saving gives the chosen sire to every membership, including the foreign cow and the one that
  // had been provisional.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Semental <> ?", {toro}).toInt(), 0);
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_LOTES WHERE A_Lotes = ?", {l});
  EXPECT_EQ(db::aFecha(s.campo("FechaInicio")), QDate(2020, 1, 2));
  EXPECT_TRUE(s.campo("FechaFin").isNull());
  EXPECT_EQ(db::aFecha(s.campo("FechaGL1")), QDate(2020, 2, 1));
  EXPECT_EQ(db::aFecha(s.campo("fechafinGL1")), QDate(2020, 9, 9));
  // An empty text is stored as one space. Observaciones and A_Explotaciones are not part of the
  // saved data and so keep their old values.
  EXPECT_EQ(s.campo("Explotacion").toString(), " ");
  EXPECT_EQ(s.campo("Observaciones").toString(), "OBS");
  EXPECT_EQ(s.campo("A_Explotaciones").toInt(), 5);
}

}  // namespace
