// The register book writer, its numbering, the farm links and the
// activation date of the book.
#include "Apoyo.h"
#include "register/ApuntesRegistro.h"

using namespace prueba;
using registro::Movimiento;

namespace {

// Members are built in order of declaration, and bd refers into carpeta, so carpeta must stay
// above it. The functions under test take no database, yet their effects are read back through bd,
// so both have to reach the same one.
class Escritor : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();

  // Sets just the five fields that place an entry; the others keep the defaults of Movimiento
  // until a test fills them in.
  Movimiento mov(qint32 ficha, qint32 explotacion, const QDate& fecha, const QString& sentido,
                 const QString& causa = QStringLiteral("NACIMIENTO")) {
    Movimiento m;
    m.idFicha = ficha;
    m.idExplotacion = explotacion;
    m.fecha = fecha;
    m.altaBaja = sentido;
    m.causa = causa;
    return m;
  }
  // Line and sheet of an entry as text ("null" for Null).
  QString lineaHoja(qint64 id) {
    const db::Snapshot r =
        bd.snapshot(QStringLiteral("SELECT numero_madrid, Hoja FROM T_REGISTRO WHERE A_Registro = ?"), {id});
    auto t = [](const QVariant& v) { return v.isNull() ? QStringLiteral("null") : v.toString(); };
    return t(r.campo(0)) + QLatin1Char('/') + t(r.campo(1));
  }
  // Inside the tests this member hides prueba::filas, which is why that one is called with its
  // namespace.
  int filas() { return bd.scalar(QStringLiteral("SELECT count(*) FROM T_REGISTRO")).toInt(); }
};

// Lines run across the farm's animals; ten lines a sheet, 1 to 10 on the first.
TEST_F(Escritor, NumeraLineasYHojasDesdeLaHojaBase) {
  struct Caso {
    const char* nombre;
    int conf;  // -1 no row, -2 row with empty last sheet, else HojaInicial
    int altas;
    const char* ultima;
  };
  const Caso casos[] = {{"sin configuracion", -1, 1, "1/0"},  {"hoja vacia", -2, 1, "1/1"},
                        {"ultima hoja 4", 4, 1, "1/5"},       {"linea 10", 4, 10, "10/5"},
                        {"linea 11", 4, 11, "11/6"},          {"linea 20 sin conf", -1, 20, "20/1"}};
  int n = 0;
  for (const Caso& c : casos) {
    // A new farm for each case restarts the lines at 1, so no case depends on the ones before it.
    const qint32 e = anadeExplotacion(bd, QStringLiteral("ES%1").arg(++n));
    if (c.conf != -1) anadeConf(bd, e, c.conf == -2 ? db::nulo() : QVariant(c.conf));
    qint64 id = 0;
    // Each alta needs its own animal, because a repeated entry of one animal would be refused and
    // return 0. Only the last id is kept, as the case describes the last line.
    for (int i = 0; i < c.altas; ++i) id = registro::AnadeApunteRegistro(mov(anadeFicha(bd, "X"), e, dia(1), "ALTA"));
    EXPECT_EQ(lineaHoja(id), QString::fromLatin1(c.ultima)) << c.nombre;
  }
}

// A baja does not take a new line: it repeats the line and sheet of the alta it closes, matched by
// animal and farm.
TEST_F(Escritor, LaBajaTomaLaLineaDeSuAltaAbiertaEnLaMismaExplotacion) {
  const qint32 a = anadeExplotacion(bd, "A"), b = anadeExplotacion(bd, "B");
  anadeConf(bd, a, 0);
  const qint32 vaca = anadeFicha(bd, "V1"), otra = anadeFicha(bd, "V2");
  registro::AnadeApunteRegistro(mov(otra, a, dia(1), "ALTA"));
  const qint64 alta = registro::AnadeApunteRegistro(mov(vaca, a, dia(2), "ALTA"));
  EXPECT_EQ(lineaHoja(alta), "2/1");
  // A baja of another farm's book with the same line does not close it.
  anadeApunte(bd, vaca, b, dia(3), "BAJA", "Venta", 2);
  // The mixed case "Baja" must be recognised as a baja and still be stored as it was given.
  const qint64 baja = registro::AnadeApunteRegistro(mov(vaca, a, dia(4), "Baja", "VENTA"));
  EXPECT_EQ(lineaHoja(baja), "2/1");
  EXPECT_EQ(bd.scalar("SELECT AltaBaja FROM T_REGISTRO WHERE A_Registro = ?", {baja}).toString(), "Baja");
  // Nothing open any more: a second baja gets neither line nor sheet.
  const qint64 otraBaja = registro::AnadeApunteRegistro(mov(vaca, a, dia(5), "BAJA", "MUERTE"));
  EXPECT_EQ(lineaHoja(otraBaja), "null/null");
}

TEST_F(Escritor, LaBajaCierraLaAltaMasAntiguaYSinLineaDaNulo) {
  const qint32 a = anadeExplotacion(bd, "A");
  const qint32 vaca = anadeFicha(bd, "V1"), toro = anadeFicha(bd, "T1");
  anadeApunte(bd, vaca, a, dia(5), "ALTA", "Compra", 7);
  anadeApunte(bd, vaca, a, dia(1), "alta", "Nacimiento", 3);
  EXPECT_EQ(lineaHoja(registro::AnadeApunteRegistro(mov(vaca, a, dia(9), "BAJA", "VENTA"))), "3/null");
  // An open alta that has no line passes that Null on; the baja is written all the same and gets
  // no number of its own.
  anadeApunte(bd, toro, a, dia(1), "ALTA");
  EXPECT_EQ(lineaHoja(registro::AnadeApunteRegistro(mov(toro, a, dia(9), "BAJA", "VENTA"))), "null/null");
}

// The writer returns the new id, or 0 when it writes nothing, so callers can tell a refusal
// without an exception.
TEST_F(Escritor, NoEscribeDosVecesNiEnExplotacionesAjenas) {
  const qint32 a = anadeExplotacion(bd, "A"), b = anadeExplotacion(bd, "B"), ajena = anadeExplotacion(bd, "C", false);
  const qint32 vaca = anadeFicha(bd, "V1");
  // The apostrophe would end the literal early if the cause were pasted into the SQL text, either
  // in the insert or in the search for duplicates.
  EXPECT_GT(registro::AnadeApunteRegistro(mov(vaca, a, dia(1), "ALTA", "Compra d'Oro")), 0);
  EXPECT_EQ(registro::AnadeApunteRegistro(mov(vaca, a, dia(1), "ALTA", "Compra d'Oro")), 0);
  // Letter case does not make an entry new, and neither does another own farm, as the next call
  // with b shows.
  EXPECT_EQ(registro::AnadeApunteRegistro(mov(vaca, a, dia(1), "alta", "COMPRA D'ORO")), 0);
  EXPECT_EQ(registro::AnadeApunteRegistro(mov(vaca, b, dia(1), "ALTA", "compra d'oro")), 0);
  // The date changes here so that the duplicate check cannot be what stops the entry: a farm that
  // is not own and a farm that does not exist are each refused for themselves.
  EXPECT_EQ(registro::AnadeApunteRegistro(mov(vaca, ajena, dia(2), "ALTA")), 0);
  EXPECT_EQ(registro::AnadeApunteRegistro(mov(vaca, 999, dia(2), "ALTA")), 0);
  EXPECT_EQ(filas(), 1);
}

TEST_F(Escritor, GuardaLosCamposComoLlegan) {
  const qint32 a = anadeExplotacion(bd, "A");
  // Day and month differ, so swapping them would show in the stored date. The animal has no alta,
  // and the baja is still written.
  Movimiento m = mov(anadeFicha(bd, "V1"), a, dia(3, 2), "BAJA", "SACRIFICIO");
  m.codigoProcenDest = "ES999";
  m.declarado = true;
  m.idMatadero = "12";
  m.nombreExplotacion = "Matadero Sur";
  m.municipioExplotacion = "Écija";
  m.idprovincia = "41";
  const qint64 id = registro::AnadeApunteRegistro(m);
  const db::Snapshot r = bd.snapshot("SELECT * FROM T_REGISTRO WHERE A_Registro = ?", {id});
  EXPECT_EQ(r.campo("FechaAltaBaja").toString(), "2024-02-03");
  EXPECT_EQ(r.campo("CodigoProcenDest").toString(), "ES999");
  // A text field nobody filled is stored as empty text, not as Null; toString() gives "" for both,
  // hence the second check.
  EXPECT_EQ(r.campo("NumeroGuia").toString(), "");
  EXPECT_FALSE(r.campo("NumeroGuia").isNull());
  EXPECT_EQ(r.campo("Declarado").toInt(), 1);
  EXPECT_EQ(r.campo("Reproductor").toInt(), 0);
  EXPECT_EQ(r.campo("idMatadero").toString(), "12");
  EXPECT_EQ(r.campo("municipioExplotacion").toString(), "Écija");
  EXPECT_EQ(r.campo("idprovincia").toString(), "41");
}

// Each call to DameSiguienteOrden uses up a number when the farm has a counter, so it is not a way
// to peek at the next one.
TEST_F(Escritor, EnlacesYNumerosDeOrden) {
  const qint32 conContador = anadeExplotacion(bd, "A"), sinFila = anadeExplotacion(bd, "B"),
               vacio = anadeExplotacion(bd, "C");
  anadeConf(bd, conContador, 1, 7);
  anadeConf(bd, vacio, 1);
  // The links' counter starts after the book's last number used, which stays.
  EXPECT_EQ(registro::DameSiguienteOrden(conContador), 8);
  EXPECT_EQ(prueba::filas(bd, "SELECT ordenportugal, ordenfichas FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {conContador}),
            QStringList{"7|8"});
  // Without a settings row there is nowhere to store the counter, so the answer stays 1 however
  // often it is asked.
  EXPECT_EQ(registro::DameSiguienteOrden(sinFila), 1);
  EXPECT_EQ(registro::DameSiguienteOrden(sinFila), 1);
  // A row whose ordenportugal is Null is a farm that does not number: the answer is 0 and the Null
  // must survive the call.
  EXPECT_EQ(registro::DameSiguienteOrden(vacio), 0);
  EXPECT_TRUE(bd.scalar("SELECT ordenportugal FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {vacio}).isNull());

  const qint32 vaca = anadeFicha(bd, "V1");
  EXPECT_FALSE(registro::ExisteFichaExplotacion(vaca, conContador));
  registro::AnadeFichaExplotacion(vaca, conContador);
  EXPECT_TRUE(registro::ExisteFichaExplotacion(vaca, conContador));
  EXPECT_FALSE(registro::ExisteFichaExplotacion(vaca, sinFila));
  // Adding the link draws its number from the same counter: 8 was taken above, so this link gets 9
  // and ordenfichas moves to 9 while ordenportugal stays at 7.
  EXPECT_EQ(bd.scalar("SELECT numExtremadura FROM T_FICHAS_EXPLOTACIONES").toInt(), 9);
  EXPECT_EQ(prueba::filas(bd, "SELECT ordenportugal, ordenfichas FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {conContador}),
            QStringList{"7|9"});
}

TEST_F(Escritor, ProcedimientosPequenos) {
  const qint32 a = anadeExplotacion(bd, "ES123"), sinNumero = anadeExplotacion(bd, "", false);
  // The farm was inserted with an empty number, which is not Null, so the Null has to be set by
  // hand. It must read back as empty text, like a farm that does not exist.
  bd.execute("UPDATE T_EXPLOTACIONES SET NumExplotacion = NULL WHERE A_Explotaciones = ?", {sinNumero});
  EXPECT_TRUE(registro::EsExplotacionPropia(a));
  EXPECT_FALSE(registro::EsExplotacionPropia(sinNumero));
  EXPECT_EQ(registro::SacaNumExplotacion(a), "ES123");
  EXPECT_EQ(registro::SacaNumExplotacion(QString::number(a)), "ES123");
  EXPECT_EQ(registro::SacaNumExplotacion(sinNumero), "");
  EXPECT_EQ(registro::SacaNumExplotacion(9999), "");
  EXPECT_EQ(registro::SacaIdProvincia("Provincia que no existe"), -1);

  // Only empty text and Null become Null. A blank, the text "0" and the number 0 are values and
  // must come through unchanged.
  EXPECT_TRUE(registro::CambiaVacioPorNulo(QString("")).isNull());
  EXPECT_TRUE(registro::CambiaVacioPorNulo(db::nulo()).isNull());
  EXPECT_EQ(registro::CambiaVacioPorNulo(QString(" ")).toString(), " ");
  EXPECT_EQ(registro::CambiaVacioPorNulo(QString("0")).toString(), "0");
  EXPECT_EQ(registro::CambiaVacioPorNulo(0).toInt(), 0);
  EXPECT_FALSE(registro::CambiaVacioPorNulo(0).isNull());
}

TEST_F(Escritor, FechaDeActivacion) {
  // The activation date belongs to the current herd, so this global must name an existing row
  // before anything is asked or saved.
  g::idGanaderia = anadeGanaderia(bd, "ABC", "Herederos");
  const QString texto = registro::TextoSinFechaActivacion();
  EXPECT_EQ(texto,
            QStringLiteral("La fecha de activación del libro de registro no se ha indicado.\r"
                           "Para poder realizar algún apunte debe de indicar primero la fecha de activación del libro\r"
                           "así como configurar cada una de las explotaciones existentes.\r\r"
                           "Esta opción la puede encontrar dentro de Utilidades->Configurar registro de explotaciones."));

  // In the default mode the missing date is only announced: the caller may go on, but must not
  // write entries.
  registro::Activacion a = registro::CompruebaFechaActivacion();
  EXPECT_TRUE(a.seguir);
  EXPECT_FALSE(a.escribeApuntes());
  EXPECT_EQ(guion->ultimo(), texto);
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);

  // The scripted answer has to be queued before the call that shows the question.
  guion->respuestas.push_back(dlg::Respuesta::No);
  EXPECT_FALSE(registro::CompruebaFechaActivacion(registro::AvisoActivacion::Pregunta).seguir);
  EXPECT_EQ(guion->ultimo(), texto + "\r\n\r\n¿Desea continuar?");
  EXPECT_EQ(guion->llamadas.back().botones, dlg::Botones::SiNo);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  a = registro::CompruebaFechaActivacion(registro::AvisoActivacion::Pregunta);
  EXPECT_TRUE(a.seguir);
  EXPECT_FALSE(a.escribeApuntes());
  // With no date stored the effective one falls back to 1 June 2003, so today counts as after
  // activation even though entries are still not written.
  EXPECT_EQ(a.efectiva(), QDate(2003, 6, 1));
  EXPECT_TRUE(a.hoyDesdeActivacion());

  // A future date separates the two answers: having a date is enough for escribeApuntes(), while
  // hoyDesdeActivacion() also compares it with today.
  ASSERT_TRUE(registro::GuardaFechaActivacion(QDate::currentDate().addDays(3)));
  const size_t mostrados = guion->llamadas.size();
  a = registro::CompruebaFechaActivacion(registro::AvisoActivacion::Pregunta);
  EXPECT_EQ(guion->llamadas.size(), mostrados);
  EXPECT_TRUE(a.escribeApuntes());
  EXPECT_FALSE(a.hoyDesdeActivacion());

  g::idGanaderia = 9999;  // no herd row: nothing shown, nothing stored
  EXPECT_FALSE(registro::GuardaFechaActivacion(QDate::currentDate()));
  EXPECT_FALSE(registro::CompruebaFechaActivacion().escribeApuntes());
  EXPECT_EQ(guion->llamadas.size(), mostrados);
}

// Link, counter and entry of one save go together or not at all.
TEST_F(Escritor, EnlaceContadorYApunteEnUnaTransaccion) {
  const qint32 a = anadeExplotacion(bd, "A");
  anadeConf(bd, a, 2, 40);
  const qint32 vaca = anadeFicha(bd, "V1");
  const int n = compruebaAtomicidad(bd, [&] {
    bd.transaccion([&] {
      // The check for an existing link sits inside the transaction with the writes that depend on
      // it. The expected 3 matches the counter going from 40 to 41, the link and the entry.
      if (!registro::ExisteFichaExplotacion(vaca, a)) registro::AnadeFichaExplotacion(vaca, a);
      registro::AnadeApunteRegistro(mov(vaca, a, dia(1), "ALTA"));
    });
  });
  EXPECT_EQ(n, 3);
}

}  // namespace
