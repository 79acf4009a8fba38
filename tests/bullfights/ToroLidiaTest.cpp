// Saving a bull of a bullfight: the animal's exit, its register entry, its
// farm, the bull row and its destino, all or nothing.

#include "bullfights/Apoyo.h"
#include "bullfights/ToroLidia.h"
#include "register/ApuntesRegistro.h"

namespace prueba {
namespace {

namespace bf = bullfights;

// Saves a bull through GuardaToro and checks the result code, the last message shown and the rows
// written. The fixture holds a bullfight on 1 May 2024, one animal, a farm of the herd and a
// trophy; alta() returns a complete form for them, and a test changes the fields it is about
// before saving. Answers to the questions are queued in `guion` before the call that will ask
// them. When a save is stopped, a dump of the database taken before and after shows that nothing
// was written.
class GuardaToro : public Lidias {
 protected:
  const QDate fecha{2024, 5, 1};
  qint64 l = 0;
  qint32 ficha = 0, finca = 0;
  qint64 trofeo = 0;
  void SetUp() override {
    Lidias::SetUp();
    l = lidia(fecha);
    ficha = animal("7");
    // alta() refers to this farm by its number "ES123", and the save has to turn that into the key
    // kept here.
    finca = static_cast<qint32>(inserta("T_EXPLOTACIONES", {{"NumExplotacion", "ES123"}, {"Nombre", "Dehesa"},
                                                            {"Propia", true}, {"A_Ganaderias", g::idGanaderia}}));
    trofeo = inserta("T_TROFEOS_TORO", {{"CODTROFEOSTORO", "VU"}, {"DESCRIPCION", "Vuelta"}});
  }
  // Prices and weights are text, as typed in the form. The carcass weight is not filled in, and
  // "-1" stands for no torero or no trophy. Tests that edit an existing bull set `alta` to false.
  bf::DatosToro alta() {
    bf::DatosToro d;
    d.ficha = ficha;
    d.idLidia = l;
    d.euros = "1500,5";
    d.pesoVivo = "520";
    d.numExplotacion = "ES123";
    // With the health document below, this ends up in the register entry, as CodigoProcenDest and
    // NumeroGuia.
    d.explotDestino = "PL01";
    d.documSanitario = "G-77";
    d.codTorero = "-1";
    d.codTrofeoToro = QString::number(trofeo);
    d.codTrofeoTorero = "-1";
    d.idDestino = 1;
    return d;
  }
  // Counts the entries of the current `ficha`, which some tests point at another animal.
  int apuntes() { return valor("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {ficha}).toInt(); }
};

TEST_F(GuardaToro, ToroLidiadoSaleConApunteFincaYDestino) {
  ASSERT_EQ(bf::GuardaToro(alta()), bf::ResultadoToro::Guardado);
  EXPECT_TRUE(textos().isEmpty());
  EXPECT_EQ(campoFicha(ficha, "CausaBaja").toString(), "L");
  EXPECT_EQ(campoFicha(ficha, "A_CausaBaja").toInt(), 10);
  EXPECT_EQ(campoFicha(ficha, "FechaBaja").toDate(), fecha);
  EXPECT_EQ(campoFicha(ficha, "fichacorvino").toInt(), 1);
  EXPECT_EQ(campoFicha(ficha, "a_explotaciones").toInt(), finca);
  EXPECT_EQ(campoFicha(ficha, "A_Destinos").toInt(), 1);
  // The animal keeps both the key and the code of the destino, and the two must agree.
  EXPECT_EQ(campoFicha(ficha, "codDestino").toString(),
            valor("SELECT codDestino FROM T_DESTINOS WHERE A_Destinos = 1").toString());
  // Besides a_explotaciones on the animal, the save records a link between animal and farm.
  EXPECT_TRUE(registro::ExisteFichaExplotacion(ficha, finca));
  auto rs = bd().snapshot("SELECT * FROM T_REGISTRO WHERE A_Fichas = ?", {ficha});
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.campo("AltaBaja").toString(), "BAJA");
  EXPECT_EQ(rs.campo("Causa").toString(), "LIDIA");
  EXPECT_EQ(rs.campo("NumeroGuia").toString(), "G-77");
  EXPECT_EQ(rs.campo("CodigoProcenDest").toString(), "PL01");
  auto t = bd().snapshot("SELECT * FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {ficha});
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_DOUBLE_EQ(t.campo("PrecioEuros").toDouble(), 1500.5);
  EXPECT_DOUBLE_EQ(t.campo("PesoVivo").toDouble(), 520);
  // A weight left blank is stored as 0, not as NULL.
  EXPECT_DOUBLE_EQ(t.campo("PesoCanal").toDouble(), 0);
  EXPECT_EQ(t.campo("A_Ganaderias").toInt(), g::idGanaderia);
  EXPECT_EQ(t.campo("a_trofeos_toro").toLongLong(), trofeo);
  EXPECT_EQ(t.campo("TrofeoToro").toString(), "VU");
  // The "-1" for no choice in the form is stored as 0, for the trophy and for the torero below.
  EXPECT_EQ(t.campo("a_trofeos_torero").toInt(), 0);
  EXPECT_EQ(t.campo("A_Toreros").toInt(), 0);

  // The browser then adjusts the price; the next bull is proposed the entry's data.
  ASSERT_TRUE(bf::AjustaPrecioLidia(l));
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 1500.5);
  QString guia, destino;
  // Reads back the guide and the destination from the entry the first bull left.
  ASSERT_TRUE(bf::DatosRegistroLidia(l, guia, destino));
  EXPECT_EQ(guia, "G-77");
  EXPECT_EQ(destino, "PL01");

  // A second save of the same animal stores nothing more.
  EXPECT_EQ(bf::GuardaToro(alta()), bf::ResultadoToro::Rechazado);
  EXPECT_EQ(guion->ultimo(), "Este ejemplar ya ha sido lidiado. No se ha guardado nada.");
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {ficha}).toInt(), 1);
}

TEST_F(GuardaToro, SobreroEIndultadoNoSalenNiApuntan) {
  struct Caso {
    bool sobrero, indultado;
  };
  // Keeps the last animal of the loop, so the order of the cases matters: the reserve bull must
  // come second, as it is the one used afterwards.
  qint32 reserva = 0;
  for (const Caso c : {Caso{false, true}, Caso{true, false}}) {
    SCOPED_TRACE(c.sobrero ? "sobrero" : "indultado");
    ficha = reserva = animal(c.sobrero ? "20" : "21");
    salida(ficha, fecha);  // left over from an earlier save of this bullfight
    auto d = alta();
    d.sobrero = c.sobrero;
    d.indultado = c.indultado;
    ASSERT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
    // Saving the bull as reserve or pardoned also undoes an exit that already bears this
    // bullfight's date.
    EXPECT_TRUE(campoFicha(ficha, "FechaBaja").isNull());
    EXPECT_TRUE(campoFicha(ficha, "CausaBaja").isNull());
    EXPECT_EQ(campoFicha(ficha, "fichacorvino").toInt(), 0);
    EXPECT_EQ(apuntes(), 0);
    // Only the exit and the entry are skipped; the farm is still updated.
    EXPECT_EQ(campoFicha(ficha, "a_explotaciones").toInt(), finca);
    EXPECT_EQ(valor("SELECT sobrero FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {ficha}).toBool(), c.sobrero);
  }
  // A reserve bull can be added to another bullfight, and fought there.
  ficha = reserva;
  auto d = alta();
  // alta() leaves `sobrero` unset, so here the animal is really fought. Its earlier row as a
  // reserve does not count as already fought, and the exit takes the new date.
  d.idLidia = lidia(QDate(2024, 8, 15));
  ASSERT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
  EXPECT_EQ(campoFicha(ficha, "FechaBaja").toDate(), QDate(2024, 8, 15));
}

TEST_F(GuardaToro, IndultarUnAnimalVendidoConservaLaVenta) {
  ASSERT_EQ(bf::GuardaToro(alta()), bf::ResultadoToro::Guardado);
  // The sale replaces the exit the first save wrote.
  salida(ficha, QDate(2024, 9, 1), 3, "V");
  const int antes = apuntes();
  auto d = alta();
  d.alta = false;
  d.indultado = true;
  ASSERT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
  // Pardoning undoes just the exit of this bullfight. Clearing it without looking at its date and
  // cause would bring a sold animal back to the herd.
  EXPECT_EQ(campoFicha(ficha, "CausaBaja").toString(), "V");
  EXPECT_EQ(campoFicha(ficha, "FechaBaja").toDate(), QDate(2024, 9, 1));
  // The entry made by the first save is neither removed nor repeated.
  EXPECT_EQ(apuntes(), antes);
  EXPECT_TRUE(valor("SELECT Indultado FROM T_TOROS_LIDIA WHERE A_Fichas = ?", {ficha}).toBool());
}

TEST_F(GuardaToro, PrecioOPesoConLetrasNoEscribeNada) {
  struct Caso {
    const char *euros, *peso, *mensaje;
  };
  // One wrong field at a time, so each message can be tied to its own field.
  for (const Caso c : {Caso{"12a", "", "Debe escribir números para el precio"},
                       Caso{"12", "kilos", "Debe escribir números para el peso"}}) {
    const QString antes = volcado(bd());
    auto d = alta();
    d.euros = c.euros;
    d.pesoCanal = c.peso;
    // The numbers are read before the first write, so a bad one stops the save with the database
    // as it was.
    EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Detenido);
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(volcado(bd()), antes);
  }
}

TEST_F(GuardaToro, UnAnimalQueYaSalioOUnaFechaImposibleNoSeGuardan) {
  const struct {
    const char* nombre;
    // SQL that puts the animal in the state that has to stop the save.
    const char* preparacion;
    QString mensaje;
  } casos[] = {
      {"vendido antes", "UPDATE T_FICHAS SET FechaBaja = '2024-03-01', CausaBaja = 'V', A_CausaBaja = 4 WHERE A_Fichas = ?",
       "El ejemplar TORO 7 ya no está en la ganadería: fue dado de baja el 01/03/2024. No se ha grabado nada."},
      {"lidiado antes de nacer", "UPDATE T_FICHAS SET FechaNacimiento = '2024-06-01' WHERE A_Fichas = ?",
       "La fecha de baja del ejemplar TORO 7 (01/05/2024) es anterior a su fecha de nacimiento (01/06/2024)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Undoes the previous case, since otherwise the sale in March would still be there when the
    // birth date is tested.
    bd().execute("UPDATE T_FICHAS SET FechaBaja = NULL, CausaBaja = NULL, A_CausaBaja = NULL, "
                 "FechaNacimiento = '2019-03-01' WHERE A_Fichas = ?",
                 {ficha});
    bd().execute(c.preparacion, {ficha});
    const QString antes = volcado(bd());
    // The first animal left on 1 March, before the bullfight of 1 May; the second would be born on
    // 1 June, after it.
    EXPECT_EQ(bf::GuardaToro(alta()), bf::ResultadoToro::Detenido);
    EXPECT_EQ(guion->ultimo(), c.mensaje);
    EXPECT_EQ(volcado(bd()), antes);
  }
  // Its own bullfight's exit is no obstacle to saving the bull again.
  bd().execute("UPDATE T_FICHAS SET FechaNacimiento = '2019-03-01' WHERE A_Fichas = ?", {ficha});
  ASSERT_EQ(bf::GuardaToro(alta()), bf::ResultadoToro::Guardado);
  auto d = alta();
  d.alta = false;
  d.pesoVivo = "530";
  // The animal already has an exit, but it is the one this same bullfight wrote, so the edit goes
  // through.
  EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
  // A weight out of range.
  d.pesoVivo = "1000000";
  // 1000000 is a number, yet it is refused with the message used for text that is not one.
  EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Detenido);
  EXPECT_EQ(guion->ultimo(), "Debe escribir números para el peso");
}

TEST_F(GuardaToro, PuntoYComaDanElMismoPrecio) {
  for (const char* t : {"12.5", "12,5"}) {
    double v = 0;
    ASSERT_TRUE(bf::LeeNumeroToro(t, v));
    EXPECT_DOUBLE_EQ(v, 12.5);
  }
  // Starts at 1 so that the 0 has to come from the call. Blank text is zero here, whereas
  // LeeImporte gives null.
  double v = 1;
  ASSERT_TRUE(bf::LeeNumeroToro("", v));
  EXPECT_DOUBLE_EQ(v, 0);
}

TEST_F(GuardaToro, PreguntasDelRegistro) {
  auto d = alta();
  d.explotDestino.clear();
  // First question answered No: nothing written.
  guion->respuestas.push_back(dlg::Respuesta::No);
  // Compared after both refusals, so neither of them may leave a trace.
  const QString antes = volcado(bd());
  EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Detenido);
  EXPECT_EQ(guion->ultimo(),
            "No ha rellenado todos los datos para el registro de explotaciones por lo que no se incluirá el "
            "apunte en el libro de explotación,¿desea continuar?");
  // Yes, then No to the missing destination.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  // Answers are used in the order they were queued: Yes to going on without the entry, No to the
  // missing destination.
  guion->respuestas.push_back(dlg::Respuesta::No);
  EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Detenido);
  EXPECT_EQ(guion->ultimo(),
            "El ejemplar seleccionado para su traslado no tiene una explotación asignada.¿Desea seguir adelante "
            "con el proceso o anularlo?");
  EXPECT_EQ(volcado(bd()), antes);
  // Yes to both: saved, without link or entry.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
  // Going on without a destination costs the entry and the farm link, but the animal's exit is
  // still written.
  EXPECT_EQ(apuntes(), 0);
  EXPECT_FALSE(registro::ExisteFichaExplotacion(ficha, finca));
  EXPECT_EQ(campoFicha(ficha, "CausaBaja").toString(), "L");
}

TEST_F(GuardaToro, FincaDesconocidaNoSeEscribe) {
  // The animal starts with a known farm, so an unknown number that cleared the column would be
  // noticed.
  bd().execute("UPDATE T_FICHAS SET a_explotaciones = ? WHERE A_Fichas = ?", {finca, ficha});
  auto d = alta();
  d.numExplotacion = "NO-EXISTE";
  ASSERT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
  EXPECT_EQ(campoFicha(ficha, "a_explotaciones").toInt(), finca);
  EXPECT_EQ(apuntes(), 0);
}

TEST_F(GuardaToro, EdicionDesdeSelLidiaCreaLaFilaSinTocarElPrecio) {
  auto d = alta();
  d.alta = false;
  d.desdeSelLidia = true;
  // Would stop the save if it were read, as "12a" does above; on this path the price is skipped
  // and stays null.
  d.euros = "no se lee";
  ASSERT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Guardado);
  auto t = bd().snapshot("SELECT * FROM T_TOROS_LIDIA WHERE A_Fichas = ? AND A_Lidias = ?", {ficha, l});
  // The bull had no row in this bullfight: an edit that comes from there creates it instead of
  // being rejected.
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_TRUE(t.campo("PrecioEuros").isNull());
  EXPECT_EQ(apuntes(), 0);  // editing writes no entry
  EXPECT_EQ(campoFicha(ficha, "CausaBaja").toString(), "L");
  // Without sLlamada and without a row, nothing is stored.
  d.desdeSelLidia = false;
  // A bullfight in which this animal has no row to edit.
  d.idLidia = lidia(QDate(2025, 1, 1));
  EXPECT_EQ(bf::GuardaToro(d), bf::ResultadoToro::Rechazado);
  EXPECT_EQ(guion->ultimo(), "El toro que estaba modificando ya no está en esta lidia. No se ha guardado nada.");

  // Reads the first bullfight again, where the row does exist. The number 7 comes back padded as
  // "007", the trophy as its description and the farm as its number.
  const auto leido = bf::LeeToro(ficha, l);
  ASSERT_TRUE(leido.existe);
  EXPECT_EQ(leido.numero, "007");
  EXPECT_EQ(leido.trofeoToro, "Vuelta");
  EXPECT_EQ(leido.numExplotacion, "ES123");
  // No torero went in as "-1" and comes back as "0", so code using it has to accept both.
  EXPECT_EQ(leido.codTorero, "0");
}

TEST_F(GuardaToro, UnFalloAMitadNoDejaNada) {
  const int n = compruebaAtomicidad(bd(), [&] {
    // A failure may come out of GuardaToro as an exception; it is swallowed here because what
    // matters is the state of the database afterwards.
    try {
      bf::GuardaToro(alta());
    } catch (const std::exception&) {
    }
  });
  // The exit, the farm link, the register entry and the bull row are all part of this save, so a
  // smaller count would mean the form no longer goes through the full path.
  EXPECT_GE(n, 5);
}

}  // namespace
}  // namespace prueba
