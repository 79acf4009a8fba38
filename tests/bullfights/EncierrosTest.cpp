// Encierros: the list, saving the record, the animals with their exits and
// register entries, and undoing them.

#include "bullfights/Apoyo.h"
#include "bullfights/Encierros.h"
#include "register/Apoyo.h"
#include "register/ApuntesRegistro.h"

namespace prueba {
namespace {

namespace bf = bullfights;

// T_ENCIERROS has its key in A_Tientas and its day in FechaTienta. Its animals share T_TOROS_LIDIA
// with the bulls of bullfights, under Encierro = 1.
class Encierros : public Lidias {
 protected:
  void SetUp() override {
    Lidias::SetUp();
    // The current herd has to exist before the helpers run, since encierro, animal and fila read
    // g::idGanaderia.
    g::idGanaderia = anadeGanaderia(bd(), QStringLiteral("ABC"), QStringLiteral("Los Llanos"));
    // An activation date already past lets a save write entries in the book; the test for a
    // missing or future date overwrites it.
    bd().execute(QStringLiteral("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'"));
    finca = anadeExplotacion(bd(), QStringLiteral("ES001"));
  }
  // Without contrato the contract date is NULL, which the list test uses for its first row.
  qint64 encierro(const QDate& fecha, QVariant contrato = {}) {
    return inserta("T_ENCIERROS", {{"FechaTienta", fecha},
                                   {"FechaContrato", contrato.isValid() ? contrato : db::nulo()},
                                   {"A_Ganaderias", g::idGanaderia}});
  }
  // Gives the animal a farm, which its entry in the book needs; a plain animal() has none and its
  // save ends in a message.
  qint32 animalEnFinca(const QString& numero) {
    const qint32 f = animal(numero);
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Fichas = ?"), {finca, f});
    return f;
  }
  // Reads the candidate list afresh and turns the animal's line into the row a save takes, so the
  // animal must still be a candidate when this is called.
  bf::EjemplarEncierro fila(qint32 ficha) {
    const db::Snapshot c = bf::CandidatosEncierro(g::idGanaderia, bf::OrdenCandidatos::Ninguno);
    for (int i = 0; i < c.recordCount(); ++i)
      if (c.filas()[i][c.columnas().indice("A_Fichas")].toInt() == ficha) return bf::EjemplarDeCandidato(c, i);
    // The function returns a value, so a fatal ASSERT cannot be used: the test is marked as failed
    // and goes on with an empty row.
    ADD_FAILURE() << "no es candidato";
    return {};
  }
  // The animal's entry into the farm's book.
  void alta(qint32 ficha, const QDate& fecha) {
    // Needed where the date of an encierro is changed, because the book then wants an ALTA before
    // the BAJA. The other tests save their animals without it.
    inserta("T_REGISTRO", {{"A_Fichas", ficha}, {"A_Explotaciones", finca}, {"FechaAltaBaja", fecha},
                           {"AltaBaja", "ALTA"}, {"Causa", "NACIMIENTO"}});
  }
  // Counts the exits written by an encierro; the ALTA rows from alta() are left out by both
  // conditions.
  int apuntes(qint32 ficha) {
    return valor("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ? AND AltaBaja = 'BAJA' AND Causa = 'ENCIERRO'",
                 {ficha})
        .toInt();
  }
  qint32 finca = 0;
  const QDate dia{2024, 7, 7};
};

// Covers three kinds of destination in one save: a full one, one with its own number but no name,
// and none. The same animals are then saved again to show that a second save leaves their exits
// and entries alone.
TEST_F(Encierros, TresAnimalesSalenConCausa13YApunteDeBaja) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1"), b = animalEnFinca("2"), c = animalEnFinca("3");
  auto fa = fila(a), fb = fila(b), fc = fila(c);
  fa.destino = "PL-09";
  fa.nombreExplotacion = "Plaza de Pamplona";
  fa.municipioExplotacion = "Pamplona";
  fa.idProvincia = "31";
  fa.documSanitario = "G-77";
  fb.destino = "OTRO";  // its own number, no name: the entry keeps its own, empty name
  fc.observaciones = "Corrió bien";
  bf::GrabaEjemplaresEncierro(e, dia, {fa, fb, fc}, true, g::idGanaderia);

  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ?", {e}).toInt(), 3);
  for (qint32 f : {a, b, c}) {
    EXPECT_EQ(campoFicha(f, "date(FechaBaja)").toString(), "2024-07-07");
    // An encierro exit has cause 13 and leaves the letter in CausaBaja NULL, while the bullfight
    // exit made by salida() has cause 10 and the letter L. The cause is what tells the two apart
    // later.
    EXPECT_EQ(campoFicha(f, "A_CausaBaja").toInt(), 13);
    EXPECT_EQ(campoFicha(f, "fichacorvino").toInt(), 1);
    EXPECT_TRUE(campoFicha(f, "CausaBaja").isNull());
    EXPECT_EQ(apuntes(f), 1);
    // Besides the exit entry, the save links the animal to its farm, which is checked apart
    // because the link can exist without an entry.
    EXPECT_TRUE(registro::ExisteFichaExplotacion(f, finca));
  }
  // Selects by animal alone. That is enough here because no ALTA was inserted, so each animal has
  // a single row in the book.
  auto apunte = [&](qint32 f, const char* campo) {
    return valor(QStringLiteral("SELECT %1 FROM T_REGISTRO WHERE A_Fichas = ?").arg(campo), {f}).toString();
  };
  // A row without destination takes the first row's as a whole; the
  // document too.
  EXPECT_EQ(apunte(c, "CODIGOPROCENDEST"), "PL-09");
  // c was passed with observations but no destination, so number, name, town, province and
  // document all come from fa.
  EXPECT_EQ(apunte(c, "nombreexplotacion"), "Plaza de Pamplona");
  EXPECT_EQ(apunte(c, "municipioexplotacion"), "Pamplona");
  EXPECT_EQ(apunte(c, "idprovincia"), "31");
  EXPECT_EQ(apunte(c, "Numeroguia"), "G-77");
  EXPECT_EQ(apunte(b, "CODIGOPROCENDEST"), "OTRO");
  // b has its own number OTRO, so its empty name is kept; taking the name from fa would pair OTRO
  // with the wrong place.
  EXPECT_EQ(apunte(b, "nombreexplotacion"), "");
  EXPECT_EQ(apunte(a, "date(FECHAALTABAJA)"), "2024-07-07");
  EXPECT_EQ(valor("SELECT Declarado FROM T_REGISTRO WHERE A_Fichas = ?", {a}).toInt(), 1);
  EXPECT_EQ(valor("SELECT ObservacionesA FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {c}).toString(), "Corrió bien");
  // With a past activation date and a farm for each animal, the save has nothing to tell the user.
  EXPECT_TRUE(textos().isEmpty());

  // Edited: only the observations change; no second exit or entry.
  auto guardados = bf::EjemplaresEncierro(e);
  ASSERT_EQ(guardados.size(), 3);
  guardados[0].observaciones = "Nuevo";
  // The exit date is changed by hand so that a rewritten exit would show: the save passes 7 July,
  // and the date must still read 1 August afterwards.
  bd().execute("UPDATE T_FICHAS SET FechaBaja = '2024-08-01' WHERE A_Fichas = ?", {a});
  bf::GrabaEjemplaresEncierro(e, dia, guardados, false, g::idGanaderia);
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE Encierro = 1").toInt(), 3);
  EXPECT_EQ(valor("SELECT ObservacionesA FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {a}).toString(), "Nuevo");
  EXPECT_EQ(campoFicha(a, "date(FechaBaja)").toString(), "2024-08-01");
  EXPECT_EQ(apuntes(a), 1);
}

// The duplicate is dropped within a single call: two equal rows give one row in T_TOROS_LIDIA and
// one entry in the book.
TEST_F(Encierros, UnAnimalPasadoDosVecesSeGuardaUnaVez) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1");
  bf::GrabaEjemplaresEncierro(e, dia, {fila(a), fila(a)}, false, g::idGanaderia);
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {a}).toInt(), 1);
  EXPECT_EQ(apuntes(a), 1);
}

// The exit itself does not depend on the book. Without an activation date the user is told and no
// entry is written; with a date still to come, neither message, link nor entry appears. In both
// cases the animal leaves with cause 13.
TEST_F(Encierros, SinFechaDeActivacionSinFincaOActivacionFutura) {
  const qint64 e = encierro(dia);
  const qint32 sinFinca = animal("1");
  const qint32 conFinca = animalEnFinca("2");
  bd().execute("UPDATE T_GANADERIAS SET fechaactivacion = NULL");
  bf::GrabaEjemplaresEncierro(e, dia, {fila(conFinca), fila(sinFinca)}, false, g::idGanaderia);
  // The message about the date comes once and first, then one for the animal without a farm,
  // although that animal was passed second.
  EXPECT_EQ(textos(), QStringList{registro::TextoSinFechaActivacion()} +
                          QStringList{"El ejemplar TORO 1 no se ha podido introducir automáticamente en el registro "
                                      "puesto que no tenia ninguna explotación definida"});
  EXPECT_EQ(campoFicha(sinFinca, "A_CausaBaja").toInt(), 13);
  EXPECT_TRUE(registro::ExisteFichaExplotacion(conFinca, finca));  // linked, no entry
  EXPECT_EQ(apuntes(conFinca), 0);

  // Forgets the dialogs shown so far, so that textos() holds just those of the next save.
  guion->llamadas.clear();
  // Counted from today, so the date is still in the future on whatever day the test runs.
  bd().execute("UPDATE T_GANADERIAS SET fechaactivacion = ?", {QDate::currentDate().addDays(3)});
  const qint32 otro = animalEnFinca("3");
  bf::GrabaEjemplaresEncierro(e, dia, {fila(otro)}, false, g::idGanaderia);
  EXPECT_TRUE(textos().isEmpty());
  EXPECT_EQ(campoFicha(otro, "A_CausaBaja").toInt(), 13);
  // Unlike the case without a date, the animal is not even linked to its farm.
  EXPECT_FALSE(registro::ExisteFichaExplotacion(otro, finca));
  EXPECT_EQ(apuntes(otro), 0);

  // An empty list still shows the message when there is no date.
  guion->llamadas.clear();
  bd().execute("UPDATE T_GANADERIAS SET fechaactivacion = NULL");
  bf::GrabaEjemplaresEncierro(e, dia, {}, false, g::idGanaderia);
  EXPECT_EQ(textos(), QStringList{registro::TextoSinFechaActivacion()});
}

TEST_F(Encierros, UnFalloEnMedioDelGuardadoNoDejaNada) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1"), b = animalEnFinca("2");
  // The rows are built outside the lambda, so the save gets the same input however often it is
  // run.
  const auto fa = fila(a), fb = fila(b);
  const int n = compruebaAtomicidad(bd(), [&] { bf::GrabaEjemplaresEncierro(e, dia, {fa, fb}, true, g::idGanaderia); });
  // This count is a minimum; the tests of the date change, the deletion and the removal expect
  // exact numbers.
  EXPECT_GE(n, 6);
}

// Deleting must undo an exit only if it is still the one the encierro gave. The test sets two
// traps: an animal with a newer exit, and a bullfight whose key equals the encierro's.
TEST_F(Encierros, EliminarDevuelveSoloLasSalidasDelEncierro) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1"), vendido = animalEnFinca("2"), c = animalEnFinca("3");
  bf::GrabaEjemplaresEncierro(e, dia, {fila(a), fila(vendido), fila(c)}, false, g::idGanaderia);
  // Sold since, and a bullfight with the same key as the encierro.
  salida(vendido, QDate(2024, 9, 1), 7, "V");
  bd().execute("DELETE FROM T_LIDIAS");
  bd().execute("DELETE FROM sqlite_sequence WHERE name = 'T_LIDIAS'");
  const qint64 l = lidia(QDate(2024, 6, 1));
  // The key is set by hand after the insert, so the clash does not depend on the number the insert
  // happened to give.
  bd().execute("UPDATE T_LIDIAS SET A_Lidias = ? WHERE A_Lidias = ?", {e, l});
  const qint32 toroLidia = animal("9");
  // This row has A_Lidias = e but Encierro = 0. A deletion that looked at the key alone would take
  // it away and bring a fought bull back to the herd.
  toro(e, toroLidia);
  salida(toroLidia, QDate(2024, 6, 1));

  bf::EliminaEncierro(e);
  for (qint32 f : {a, c}) {
    EXPECT_TRUE(campoFicha(f, "FechaBaja").isNull());
    EXPECT_EQ(campoFicha(f, "fichacorvino").toInt(), 0);
    EXPECT_TRUE(campoFicha(f, "A_CausaBaja").isNull());  // back in the herd without an exit cause
    EXPECT_EQ(apuntes(f), 1);  // the book keeps its entries
  }
  EXPECT_EQ(campoFicha(vendido, "date(FechaBaja)").toString(), "2024-09-01");
  // The sale with cause 7 replaced cause 13, so this exit no longer belongs to the encierro and
  // stays, although the animal's row in the encierro goes.
  EXPECT_EQ(campoFicha(vendido, "A_CausaBaja").toInt(), 7);
  EXPECT_EQ(campoFicha(toroLidia, "date(FechaBaja)").toString(), "2024-06-01");
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0", {e}).toInt(), 1);
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE Encierro = 1").toInt(), 0);
  EXPECT_EQ(cuenta("T_ENCIERROS"), 0);
}

// Moving the encierro to another day moves its animals' exits and their
// entries in the book, so that taking one out later gives it back to the herd.
TEST_F(Encierros, CambiarLaFechaMueveLasSalidasYLosApuntesDeSusAnimales) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1"), vendido = animalEnFinca("2");
  // With the ALTA in January, moving the BAJA to 14 July keeps the order the book asks for.
  for (qint32 f : {a, vendido}) alta(f, QDate(2024, 1, 10));
  bf::GrabaEjemplaresEncierro(e, dia, {fila(a), fila(vendido)}, false, g::idGanaderia);
  // Same day as the encierro, so the date cannot tell the two exits apart: a, with cause 13, moves
  // to the 14th, and this one, with cause 7, stays on the 7th.
  salida(vendido, dia, 7, "V");  // a sale recorded on that day
  bf::DatosEncierro d;
  ASSERT_TRUE(bf::LeeEncierro(e, d));
  const QDate nuevo(2024, 7, 14);
  d.fechaEncierro = nuevo;
  EXPECT_EQ(compruebaAtomicidad(bd(), [&] { bf::GuardaEncierro(e, d, g::idGanaderia); }), 5);
  // The line above checks the move for atomicity; this plain call is the one whose result the
  // checks below read.
  bf::GuardaEncierro(e, d, g::idGanaderia);
  EXPECT_EQ(campoFicha(a, "FechaBaja").toDate(), nuevo);
  EXPECT_EQ(campoFicha(vendido, "FechaBaja").toDate(), dia);
  const auto fechaApunte = [&](qint32 f) {
    return valor("SELECT date(FechaAltaBaja) FROM T_REGISTRO WHERE A_Fichas = ? AND Causa = 'ENCIERRO'", {f})
        .toString();
  };
  EXPECT_EQ(fechaApunte(a), "2024-07-14");
  EXPECT_EQ(fechaApunte(vendido), "2024-07-14");  // the entry is the encierro's, whatever the exit now
  // A day that cannot be true for its animals changes nothing.
  bd().execute("UPDATE T_FICHAS SET FechaNacimiento = '2024-07-10' WHERE A_Fichas = ?", {a});
  const QString antes = volcado(bd());
  // 9 July is the day before the birth just set, and tomorrow has not come yet. The first follows
  // from the animal and the second from the calendar, and both end in DatoErroneo.
  for (const QDate& imposible : {QDate(2024, 7, 9), QDate::currentDate().addDays(1)}) {
    d.fechaEncierro = imposible;
    EXPECT_THROW(bf::GuardaEncierro(e, d, g::idGanaderia), bf::DatoErroneo);
    // Compares a dump of the database, so a change in any table it covers would show, not just in
    // the exits.
    EXPECT_EQ(volcado(bd()), antes);
  }
  // d still holds the last refused day, tomorrow, while the exit of a is on 14 July. The animal
  // goes back to the herd all the same, so the removal does not hang on the date passed.
  bf::GrabaEjemplaresEncierro(e, d.fechaEncierro, {}, false, g::idGanaderia, {a});
  EXPECT_TRUE(campoFicha(a, "FechaBaja").isNull());
}

// A new date that would put the encierro's exit before the animal's entry
// into the book is refused as the book refuses it, and nothing changes.
TEST_F(Encierros, UnaFechaQueElLibroNoAdmiteNoMueveNada) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1");
  alta(a, QDate(2024, 6, 1));
  bf::GrabaEjemplaresEncierro(e, dia, {fila(a)}, false, g::idGanaderia);
  ASSERT_EQ(apuntes(a), 1);
  bf::DatosEncierro d;
  ASSERT_TRUE(bf::LeeEncierro(e, d));
  const QString antes = volcado(bd());
  d.fechaEncierro = QDate(2024, 5, 20);
  try {
    bf::GuardaEncierro(e, d, g::idGanaderia);
    // Reached only if no exception came; without it the test would pass over a change that was
    // accepted in part.
    ADD_FAILURE() << "admitida";
  } catch (const bf::DatoErroneo& x) {
    // Just the book's reason and the closing sentence are fixed here; the text around them is free
    // to change.
    EXPECT_TRUE(x.mensaje.contains("BAJA sin existir ANTES un registro de ALTA")) << x.mensaje.toStdString();
    EXPECT_TRUE(x.mensaje.endsWith("No se ha grabado nada.")) << x.mensaje.toStdString();
  }
  EXPECT_EQ(volcado(bd()), antes);
}

TEST_F(Encierros, UnAnimalQueYaSalioNoEntra) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1"), b = animalEnFinca("2");
  // Both rows are taken while the animals are still in the herd. They go stale with the sale
  // below, so the save has to look at the animals again and not rely on the rows it is given.
  const auto fa = fila(a), fb = fila(b);
  salida(b, QDate(2024, 7, 1), 7, "V");  // sold while the window was open
  const QString antes = volcado(bd());
  try {
    bf::GrabaEjemplaresEncierro(e, dia, {fa, fb}, false, g::idGanaderia);
    ADD_FAILURE() << "sin rechazo";
  } catch (const bf::DatoErroneo& x) {
    // The message names the animal and the date of its present exit, 1 July, not the day of the
    // encierro.
    EXPECT_EQ(x.mensaje, "El ejemplar " + fb.nombre +
                             " ya no está en la ganadería: fue dado de baja el 01/07/2024. No se ha grabado nada.");
  }
  // fa is valid and comes first in the list, yet nothing of it is stored either: one refused
  // animal stops the whole save.
  EXPECT_EQ(volcado(bd()), antes);
}

TEST_F(Encierros, EliminarEsTodoONada) {
  const qint64 e = encierro(dia);
  bf::GrabaEjemplaresEncierro(e, dia, {fila(animalEnFinca("1")), fila(animalEnFinca("2"))}, false, g::idGanaderia);
  // Both animals and the encierro itself go in one transaction, so a failure at any step must
  // leave the encierro complete.
  EXPECT_EQ(compruebaAtomicidad(bd(), [&] { bf::EliminaEncierro(e); }), 4);
}

// A stored animal taken out leaves with the save, in its one transaction,
// and gets back every mark the encierro gave it; its entry in the book stays.
TEST_F(Encierros, QuitarUnAnimalGuardadoAlGrabarDevuelveTodasSusMarcas) {
  const qint64 e = encierro(dia);
  const qint32 a = animalEnFinca("1"), b = animalEnFinca("2"), c = animalEnFinca("3");
  // The removal below needs stored animals: b will stay, a will be taken out, and c arrives in the
  // same save.
  bf::GrabaEjemplaresEncierro(e, dia, {fila(a), fila(b)}, false, g::idGanaderia);
  const qint64 l = lidia(QDate(2023, 1, 1));
  toro(l, a);  // a bullfight row of the same animal stays
  QVector<bf::EjemplarEncierro> quedan;
  for (const bf::EjemplarEncierro& x : bf::EjemplaresEncierro(e))
    if (x.idFicha == b) quedan << x;
  quedan << fila(c);
  // The last argument lists the stored animals to take out, so a is both absent from the rows and
  // named here.
  const auto graba = [&] { bf::GrabaEjemplaresEncierro(e, dia, quedan, false, g::idGanaderia, {a}); };
  EXPECT_EQ(compruebaAtomicidad(bd(), graba), 7);
  graba();
  EXPECT_TRUE(campoFicha(a, "FechaBaja").isNull());
  EXPECT_EQ(campoFicha(a, "fichacorvino").toInt(), 0);
  EXPECT_TRUE(campoFicha(a, "A_CausaBaja").isNull());
  // The row left is that of the 2023 bullfight. The removal goes by the Encierro mark as well as
  // by the animal.
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {a}).toInt(), 1);
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ? AND Encierro = 1", {a}).toInt(), 0);
  EXPECT_EQ(apuntes(a), 1);
  // b was stored already and c is new; both end with the same exit, so the removal of a did not
  // touch its companions.
  for (qint32 f : {b, c}) {
    EXPECT_EQ(campoFicha(f, "A_CausaBaja").toInt(), 13);
    EXPECT_EQ(campoFicha(f, "fichacorvino").toInt(), 1);
  }
  // Taken out and passed again before the save: it stays in the encierro.
  const QString antes = volcado(bd());
  // b is named for removal and is also among the rows, and the row wins: the dump stays the same,
  // without an exit undone and made again.
  bf::GrabaEjemplaresEncierro(e, dia, bf::EjemplaresEncierro(e), false, g::idGanaderia, {b});
  EXPECT_EQ(volcado(bd()), antes);
}

// The list takes in encierros of other herds too: e1 belongs to otra and still appears.
TEST_F(Encierros, ListaOrdenPrecioYDosGanaderias) {
  const qint32 otra = anadeGanaderia(bd(), "XYZ", "Otra");
  const qint64 e1 = encierro(dia, QDate(2024, 3, 1));
  const qint64 e2 = encierro(dia);
  const qint64 e3 = encierro(dia, QDate(2023, 3, 1));
  bd().execute("UPDATE T_ENCIERROS SET A_Ganaderias = ?, PrecioEuros = 12000 WHERE A_Tientas = ?", {otra, e1});
  bd().execute("UPDATE T_ENCIERROS SET PrecioEuros = 50 WHERE A_Tientas = ?", {e2});
  bd().execute("UPDATE T_ENCIERROS SET PrecioEuros = 1234567.6 WHERE A_Tientas = ?", {e3});
  const db::Snapshot s = bf::ListaEncierros();
  ASSERT_EQ(s.recordCount(), 3);
  QList<qint64> orden;
  QStringList precios;
  for (const auto& f : s.filas()) {
    orden << f[s.columnas().indice("A_Tientas")].toLongLong();
    precios << f[s.columnas().indice("Precio")].toString();
  }
  // The three share the same day and come by contract date: e2 without one, e3 in 2023, e1 in
  // 2024.
  EXPECT_EQ(orden, (QList<qint64>{e2, e3, e1}));
  // Prices are rounded to whole euros, grouped by points and filled with zeros up to three digits:
  // 50 gives 050€ and 1234567.6 gives 1.234.568€.
  EXPECT_EQ(precios, (QStringList{"050€", "1.234.568€", "12.000€"}));
  EXPECT_EQ(bf::FormatoPrecioEncierro(db::nulo()), "");
  // The result is a position counted from 0 in the snapshot: e3 is the second row, so 1. A date
  // that is not there gives -1.
  EXPECT_EQ(bf::BuscaFechaEncierro(s, "FechaContrato", QDate(2023, 3, 1)), 1);
  EXPECT_EQ(bf::BuscaFechaEncierro(s, "FechaContrato", QDate(2020, 3, 1)), -1);
}

TEST_F(Encierros, GuardarNuevoYModificar) {
  // The apostrophe in the locality's name would break a statement that put the text between quotes
  // without escaping it.
  const qint64 prov = inserta("T_PROVINCIAS", {{"Provincia", "Tierra Estella"}, {"idprovincia", "31"}});
  const qint64 loc = inserta("T_LOCALIDADES", {{"Localidad", "Villava d'Arriba"}, {"A_Provincias", prov}});
  bf::DatosEncierro d;
  d.fechaEncierro = dia;
  d.fechaContrato = QDate(2024, 1, 2);
  d.precio = "1500,5";
  d.formaPagoResto = "Al contado";
  d.idLocalidadElegida = loc;
  // Key 0 means a new encierro, and the call returns the key it was given.
  const qint64 primero = bf::GuardaEncierro(0, d, g::idGanaderia);
  // With the only row gone, a key worked out as the highest one plus 1 would be used again; the
  // second insert must give a larger one.
  bd().execute("DELETE FROM T_ENCIERROS WHERE A_Tientas = ?", {primero});
  d.idEmpresario = 4;
  const qint64 id = bf::GuardaEncierro(0, d, g::idGanaderia);
  EXPECT_GT(id, primero);  // the insert's own key
  bf::DatosEncierro l;
  ASSERT_TRUE(bf::LeeEncierro(id, l));
  EXPECT_EQ(l.fechaEncierro, dia);
  EXPECT_EQ(l.precio, "1500,5");
  EXPECT_EQ(valor("SELECT PrecioEuros FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toDouble(), 1500.5);
  // A deposit left empty is stored as NULL and not as 0.
  EXPECT_TRUE(valor("SELECT SenalEuros FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).isNull());
  EXPECT_EQ(valor("SELECT A_Localidades FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toLongLong(), loc);
  EXPECT_EQ(l.localidad, "Villava d'Arriba");
  // d carried just the key of the locality; both names are looked up when the record is read.
  EXPECT_EQ(l.provincia, "Tierra Estella");
  EXPECT_EQ(l.idEmpresario, 0);  // no such empresario

  // Changed from another herd, with no locality chosen (or one that has
  // gone): the locality stays, the herd becomes the current one.
  const qint32 otra = anadeGanaderia(bd(), "XYZ", "Otra");
  bd().execute("UPDATE T_ENCIERROS SET SenalEuros = 12000 WHERE A_Tientas = ?", {id});
  ASSERT_TRUE(bf::LeeEncierro(id, l));
  // In the editor the amount has no thousands point, while the list shows the same figure as
  // 12.000€.
  EXPECT_EQ(l.senal, "12000");
  bf::GuardaEncierro(id, l, otra);
  EXPECT_EQ(valor("SELECT A_Localidades FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toLongLong(), loc);
  // No locality has this key. Storing it would leave the encierro pointing at nothing, so the old
  // one is kept.
  l.idLocalidadElegida = 99999;
  bf::GuardaEncierro(id, l, otra);
  EXPECT_EQ(valor("SELECT SenalEuros FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toDouble(), 12000);
  EXPECT_EQ(valor("SELECT A_Localidades FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toLongLong(), loc);
  EXPECT_EQ(valor("SELECT A_Ganaderias FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toInt(), otra);
  EXPECT_EQ(valor("SELECT FormaPagoResto FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toString(), "Al contado");

  // Prices as typed or as the editor shows them, at every size, are saved as they read and shown back.
  const struct {
    const char* tecleado;
    double guardado;
    const char* mostrado;
  } precios[] = {{"1500.5", 1500.5, "1500,5"},
                 {"0,01", 0.01, "0,01"},
                 {"12.000", 12000, "12000"},
                 {"2.054.147,5", 2054147.5, "2054147,5"},
                 {"9999999999,99", 9999999999.99, "9999999999,99"}};
  for (const auto& c : precios) {
    SCOPED_TRACE(c.tecleado);
    l.precio = c.tecleado;
    l.senal = c.tecleado;
    bf::GuardaEncierro(id, l, otra);
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toDouble(), c.guardado);
    EXPECT_DOUBLE_EQ(valor("SELECT SenalEuros FROM T_ENCIERROS WHERE A_Tientas = ?", {id}).toDouble(), c.guardado);
    // Reads into the same l, so each round starts from a record as the form would hold it.
    ASSERT_TRUE(bf::LeeEncierro(id, l));
    EXPECT_EQ(l.precio, c.mostrado);
    EXPECT_EQ(l.senal, c.mostrado);
  }

  struct Caso {
    QString senal, precio, mensaje;
  };
  // In the first case both amounts are wrong and the deposit is the one reported. In the second
  // the empty deposit is accepted, so the price is reported.
  for (const Caso& c : {Caso{"x", "12a", "Debe indicar la señal de forma numérica"},
                        Caso{"", "12a", "Debe indicar el precio total de forma numérica"}}) {
    l.senal = c.senal;
    l.precio = c.precio;
    try {
      bf::GuardaEncierro(id, l, otra);
      ADD_FAILURE();
    } catch (const bf::DatoErroneo& e) {
      EXPECT_EQ(e.mensaje, c.mensaje);
    }
  }
}

TEST_F(Encierros, BusquedasDeCandidatosYVisor) {
  const qint32 a = animal("12"), b = animal("3"), c = animal("40");
  bd().execute("UPDATE T_FICHAS SET Nombre = 'O''Hara', NumeroIdentificacion = 'ES0001230' WHERE A_Fichas = ?", {a});
  bd().execute("UPDATE T_FICHAS SET Nombre = 'OLIVO', NumeroIdentificacion = 'ES0001229' WHERE A_Fichas = ?", {b});
  bd().execute("UPDATE T_FICHAS SET Nombre = 'OLI', NumeroIdentificacion = 'ES0009999' WHERE A_Fichas = ?", {c});
  // The search returns a position that means something only in the snapshot it was given, so it is
  // turned into the animal's key before that snapshot goes.
  auto ficha = [&](bf::OrdenCandidatos o, int (*busca)(const db::Snapshot&, const QString&), const QString& t) {
    const db::Snapshot s = bf::CandidatosEncierro(g::idGanaderia, o);
    const int i = busca(s, t);
    return i < 0 ? -1 : s.filas()[i][s.columnas().indice("A_Fichas")].toInt();
  };
  // By name the order is O'Hara, OLI, OLIVO. Typing oli stops at OLI, the first that begins so,
  // and one more letter moves on to OLIVO; case does not matter.
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Nombre, bf::BuscaCandidatoNombre, "oli"), c);
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Nombre, bf::BuscaCandidatoNombre, "oliv"), b);
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Nombre, bf::BuscaCandidatoNombre, "o'h"), a);
  // The percent sign is looked for as a plain character; taken as a LIKE wildcard it would match
  // the first row.
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Nombre, bf::BuscaCandidatoNombre, "%"), -1);
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Numero, bf::BuscaCandidatoNumero, "12"), a);
  // With numbers 3, 12 and 40, a search for 13 finds no equal and stops at the next one above, 40.
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Numero, bf::BuscaCandidatoNumero, "13"), c);
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Crotal, bf::BuscaCandidatoCrotal, "1230"), a);
  // Likewise for the last digits of the identification: after 1229 and 1230, the next above 1231
  // is 9999.
  EXPECT_EQ(ficha(bf::OrdenCandidatos::Crotal, bf::BuscaCandidatoCrotal, "1231"), c);

  // The viewer lists every animal of the encierro, also without birth date.
  const qint64 e = encierro(dia);
  bd().execute("UPDATE T_FICHAS SET FechaNacimiento = '2009-08-10' WHERE A_Fichas = ?", {b});
  bd().execute("UPDATE T_FICHAS SET FechaNacimiento = NULL WHERE A_Fichas = ?", {c});
  bf::GrabaEjemplaresEncierro(e, dia, {fila(b), fila(c)}, false, g::idGanaderia);
  const db::Snapshot v = bf::VerEjemplaresEncierro(e);
  ASSERT_EQ(v.recordCount(), 2);
  // Herd ABC, year 10, sex M, number 3. The birth was in August 2009, and it counts towards the
  // following year.
  EXPECT_EQ(v.filas()[0][0].toString(), "ABC10M3");
  EXPECT_EQ(bf::EjemplaresEncierro(e).size(), 2);
  // The stored code has fixed widths: three characters for the herd, then 010 for the year, M, and
  // 003 for the number. a was not saved in the encierro, so it can still be read as a candidate.
  EXPECT_EQ(bf::EjemplaresEncierro(e)[0].codGen, fila(a).codGen.left(3) + "010M003");
}

}  // namespace
}  // namespace prueba
