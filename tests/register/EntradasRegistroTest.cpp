// Hand entries: a new movement with its mirror, the correction of an entry
// and the replacement entries of reproducers.
#include "Apoyo.h"
#include "register/EntradasRegistro.h"

using namespace prueba;
using registro::ResultadoApunte;

namespace {

// Shared scene for hand entries: two own farms, finca (ES100) and otra (ES200), and one animal
// without entries. Members are initialised in declaration order, so bd must precede the inserts
// and provincia must precede localidad, which stores its key.
class Entradas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 provincia = static_cast<qint32>(bd.insert("T_PROVINCIAS", {{"Provincia", "Salamanca"}, {"idprovincia", "37"}}));
  qint32 localidad = static_cast<qint32>(bd.insert("T_LOCALIDADES", {{"Localidad", "Vitigudino"}, {"A_Provincias", provincia}}));
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");
  qint32 vaca = anadeFicha(bd, "ES0000000001");

  // Runs once finca and otra exist, so both get the localidad. Farms that a test adds later do not
  // have it.
  void SetUp() override { bd.execute("UPDATE T_EXPLOTACIONES SET A_Localidades = ?", {localidad}); }

  // Builds an entry of the animal in finca on day 10. Tests change only the fields they are about;
  // declarado stays at its default unless a test sets it.
  registro::NuevoApunte nuevo(const QString& causa, const QString& procedencia = {}) {
    registro::NuevoApunte a;
    a.idExplotacion = finca;
    a.idFicha = vaca;
    a.fecha = dia(10);
    a.causa = causa;
    a.procedencia = procedencia;
    a.explotacion = "ES100";
    a.guia = "G-1";
    return a;
  }
  db::Snapshot apunte(qint64 id) {
    db::Snapshot s = bd.snapshot("SELECT * FROM T_REGISTRO WHERE A_Registro = ?", {id});
    return s;
  }
  // Returns the entry with the highest key, that is, the last one inserted in the farm, whatever
  // its date.
  db::Snapshot de(qint32 explotacion) {
    return bd.snapshot("SELECT * FROM T_REGISTRO WHERE A_Explotaciones = ? ORDER BY A_Registro DESC LIMIT 1",
                       {explotacion});
  }
  int filas() { return bd.scalar("SELECT count(*) FROM T_REGISTRO").toInt(); }
};

TEST_F(Entradas, VentaConSuCompraEnLaOtraExplotacion) {
  anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 7);
  // Must run before the next insert, so that only the alta of vaca gets sheet 5 and the entry in
  // otra does not.
  bd.execute("UPDATE T_REGISTRO SET Hoja = 5");
  anadeApunte(bd, anadeFicha(bd, "ES9"), otra, dia(1), "ALTA", "Nacimiento", 12);
  auto a = nuevo("Venta", "ES200");
  a.declarado = true;
  a.recrotalacion = "2";
  qint64 clave = 0;
  ASSERT_EQ(registro::AnadeMovimientoRegistro(a, &clave), ResultadoApunte::Escrito);
  const db::Snapshot v = apunte(clave);
  EXPECT_EQ(v.campo("Causa").toString(), "Venta");
  EXPECT_EQ(v.campo("AltaBaja").toString(), "Baja");
  // A baja takes its number and sheet from the animal's alta in the same farm, here 7 and 5,
  // instead of using a new number.
  EXPECT_EQ(v.campo("numero_madrid").toInt(), 7);
  EXPECT_EQ(v.campo("Hoja").toInt(), 5);
  EXPECT_EQ(v.campo("CodigoProcenDest").toString(), "ES200");
  EXPECT_EQ(v.campo("nombreExplotacion").toString(), "Monte");
  EXPECT_EQ(v.campo("recrotalacion").toString(), "2");
  EXPECT_EQ(v.campo("idMatadero").toString(), "");
  // Without a slaughterhouse a new entry stores empty text, not null. Saving an edited entry
  // differs: there the column ends up null.
  EXPECT_FALSE(v.campo("idMatadero").isNull());
  const db::Snapshot c = de(otra);
  EXPECT_EQ(c.campo("Causa").toString(), "COMPRA");
  EXPECT_EQ(c.campo("AltaBaja").toString(), "ALTA");
  EXPECT_EQ(c.campo("CodigoProcenDest").toString(), "ES100");
  // The mirror is an alta in otra, so it takes the next number of that farm: the highest there is
  // 12, giving 13.
  EXPECT_EQ(c.campo("numero_madrid").toInt(), 13);
  EXPECT_EQ(c.campo("Hoja").toInt(), 1);
  EXPECT_EQ(c.campo("NumeroGuia").toString(), "G-1");
  EXPECT_EQ(c.campo("Declarado").toInt(), 1);
  EXPECT_EQ(c.campo("nombreExplotacion").toString(), "Monte");
  EXPECT_EQ(c.campo("municipioExplotacion").toString(), "Vitigudino");
  EXPECT_EQ(c.campo("idprovincia").toString(), "37");
  // A sale to a known farm, with an earlier alta in the origin, must go through without any
  // dialog.
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST_F(Entradas, CausasSinEspejoYExplotacionesAjenas) {
  const qint32 ajena = anadeExplotacion(bd, "ES300", false, "Ajena");
  // Nacimiento: never a mirror, whatever the box holds.
  ASSERT_EQ(registro::AnadeMovimientoRegistro(nuevo("Nacimiento", "ES200")), ResultadoApunte::Escrito);
  EXPECT_EQ(filas(), 1);
  // The first alta of a farm without entries gets number 1.
  EXPECT_EQ(de(finca).campo("numero_madrid").toInt(), 1);
  // To a known farm that is not own: the mirror goes there unchecked.
  auto b = nuevo("Baja Traslado", "ES300");
  // Two days after the birth, because a baja needs an earlier alta in the farm. The 3 rows at the
  // end are the birth, this baja and its mirror in ES300.
  b.fecha = dia(12);
  ASSERT_EQ(registro::AnadeMovimientoRegistro(b), ResultadoApunte::Escrito);
  EXPECT_EQ(de(ajena).campo("Causa").toString(), "ALTA TRASLADO");
  EXPECT_EQ(filas(), 3);
}

TEST_F(Entradas, RechazosSinEscribir) {
  auto sinAnimal = nuevo("Nacimiento");
  // -1 stands for no animal chosen. It has its own result, SinEjemplar, apart from Rechazado.
  sinAnimal.idFicha = -1;
  EXPECT_EQ(registro::AnadeMovimientoRegistro(sinAnimal), ResultadoApunte::SinEjemplar);
  EXPECT_EQ(guion->ultimo(), "Tiene que elegir primero un ejemplar");
  // The register is still empty, so this death has no earlier alta in ES100 and the coherence
  // check refuses it.
  EXPECT_EQ(registro::AnadeMovimientoRegistro(nuevo("Muerte")), ResultadoApunte::Rechazado);
  EXPECT_EQ(guion->ultimo(),
            "ERROR EN EXPLOTACIÓN ES100:\r\n\r\nSe está intentando insertar un registro de BAJA sin existir ANTES "
            "un registro de ALTA.\r\n\r\nSe anulará la operación..");
  EXPECT_EQ(registro::AnadeMovimientoRegistro(nuevo("Compra", "ES999")), ResultadoApunte::Rechazado);
  EXPECT_EQ(guion->ultimo(), "No existe número de explotación");
  // An empty origin: a question with Declarar clear, a refusal with it set.
  EXPECT_EQ(registro::AnadeMovimientoRegistro(nuevo("Compra")), ResultadoApunte::Rechazado);
  EXPECT_TRUE(guion->ultimo().startsWith("Se ha especificado una causa de alta que implica traslado pero no"));
  auto declarada = nuevo("Compra");
  declarada.declarado = true;
  EXPECT_EQ(registro::AnadeMovimientoRegistro(declarada), ResultadoApunte::Rechazado);
  // None of the five refusals may leave a row behind, neither the entry nor a mirror.
  EXPECT_EQ(filas(), 0);
  // The same purchase that was refused above is written once the question is answered with Si. It
  // adds a single row, since without an origin there is no farm to hold a mirror.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  EXPECT_EQ(registro::AnadeMovimientoRegistro(nuevo("Compra")), ResultadoApunte::Escrito);
  EXPECT_EQ(filas(), 1);
}

// The code is looked up in a fixed order: first as a farm, then as the slaughterhouse given in the
// second argument, and otherwise the three texts come back empty.
TEST_F(Entradas, TextosDeLaOtraExplotacion) {
  const registro::TextosOrigen elegidos{"Matadero Sur", "Ledesma", "37"};
  // ES200 is a stored farm, so its own name and municipio win over the chosen texts.
  auto t = registro::TextosOrigenDestino("ES200", "M-1", elegidos);
  EXPECT_EQ(QStringList({t.nombre, t.municipio, t.idProvincia}), QStringList({"Monte", "Vitigudino", "37"}));
  // The code equals the slaughterhouse code, so the chosen texts are returned as they came.
  t = registro::TextosOrigenDestino("M-1", "M-1", elegidos);
  EXPECT_EQ(t.nombre, "Matadero Sur");
  t = registro::TextosOrigenDestino("X-9", "M-1", elegidos);
  EXPECT_EQ(QStringList({t.nombre, t.municipio, t.idProvincia}), QStringList({"", "", ""}));
}

TEST_F(Entradas, ApunteYEspejoJuntosONinguno) {
  // The purchase mirrors a sale in otra, and this alta gives that sale something to leave from.
  // The expected 2 are the writes of the entry and of its mirror.
  anadeApunte(bd, vaca, otra, dia(1), "ALTA");
  EXPECT_EQ(compruebaAtomicidad(bd, [&] { registro::AnadeMovimientoRegistro(nuevo("Compra", "ES200")); }), 2);
}

// Editing an entry.
class Edicion : public Entradas {
 protected:
  qint32 raza = static_cast<qint32>(bd.insert("T_RAZAS", {{"Descripcion", "Lidia"}}));
  // EXPECT records a failed load without stopping the test, so a fails later checks rather than
  // ending the run here.
  registro::ApunteEditado carga(qint64 id) {
    registro::ApunteEditado a;
    EXPECT_TRUE(registro::CargaApunte(id, a));
    return a;
  }
};

TEST_F(Edicion, VentaYCompraSeCorrigenJuntas) {
  // The sale needs this earlier alta in finca, because saving an edit checks the coherence of the
  // farm's entries again.
  anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 1);
  const qint64 venta = anadeApunte(bd, vaca, finca, dia(10), "Baja", "Venta", 1, "ES200");
  const qint64 compra = anadeApunte(bd, vaca, otra, dia(10), "ALTA", "COMPRA", 4, "ES100");
  auto a = carga(venta);
  // The two rows were inserted separately and share the animal, the day and crossed farm codes.
  // Loading the sale is enough to find the purchase.
  EXPECT_EQ(a.idRegistroTraslado, compra);
  EXPECT_EQ(a.explotacion, "ES100");
  EXPECT_EQ(a.identificacion, "ES0000000001");
  a.fecha = dia(11);
  a.guia = "G-9";
  a.declarado = true;
  a.reproductor = true;
  a.recrotalacion = "1";
  a.matadero = "MT";
  // The farm text of the sale is what its mirror shows as origin. It therefore ends in
  // CodigoProcenDest of the purchase, while the sale itself stays in finca.
  a.explotacion = "ES100-B";
  a.raza = raza;
  ASSERT_TRUE(registro::GuardaApunte(a));
  for (const qint64 id : {venta, compra}) {
    const db::Snapshot s = apunte(id);
    EXPECT_EQ(s.campo("FechaAltaBaja").toString(), "2024-01-11");
    EXPECT_EQ(s.campo("NumeroGuia").toString(), "G-9");
    // Both flags are 0 or 1, so a sum of 2 means that both were set.
    EXPECT_EQ(s.campo("Declarado").toInt() + s.campo("Reproductor").toInt(), 2);
    EXPECT_EQ(s.campo("recrotalacion").toString(), "1");
    EXPECT_EQ(s.campo("idMatadero").toString(), "MT");
    EXPECT_EQ(s.campo("a_razas").toInt(), raza);
  }
  EXPECT_EQ(apunte(compra).campo("CodigoProcenDest").toString(), "ES100-B");
  // The correction copies the shared data but leaves each entry its own number: the purchase keeps
  // 4.
  EXPECT_EQ(apunte(compra).campo("numero_madrid").toInt(), 4);
  EXPECT_EQ(apunte(venta).campo("A_Explotaciones").toInt(), finca);
  // The breed is stored in the animal's record as well as in both entries, so the three places
  // have to change together.
  EXPECT_EQ(bd.scalar("SELECT a_razas FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toInt(), raza);
}

TEST_F(Edicion, CompraSinVentaPreguntaSiInsertarla) {
  const qint64 compra = anadeApunte(bd, vaca, finca, dia(10), "ALTA", "Compra", 1, "ES200");
  auto a = carga(compra);
  // -1 means that no matching movement was found in the other farm. This value is what leads
  // GuardaApunte to ask about inserting one.
  EXPECT_EQ(a.idRegistroTraslado, -1);
  a.guia = "";
  // No answer has been queued in guion, which acts as No. Declining does not cancel the save: the
  // entry is still written, just without a mirror.
  ASSERT_TRUE(registro::GuardaApunte(a));  // No: only the entry
  EXPECT_EQ(guion->ultimo(),
            "Se ha detectado una causa que implica traslado a la explotación ES200 pero sin embargo no existe "
            "movimiento correlativo en dicha explotación.\r\n\r\n¿Desea insertar automáticamente dicho movimiento?");
  EXPECT_EQ(guion->llamadas.back().titulo, "Advertencia de Edición");
  EXPECT_EQ(filas(), 1);
  // An emptied guide is stored as empty text, whereas a slaughterhouse or breed that is not set
  // becomes null.
  EXPECT_EQ(apunte(compra).campo("NumeroGuia").toString(), "");
  EXPECT_TRUE(apunte(compra).campo("idMatadero").isNull());
  EXPECT_TRUE(apunte(compra).campo("a_razas").isNull());
  // Saving again with Si inserts the missing sale in otra, with the cause turned round from Compra
  // to VENTA. That farm holds no entry of the animal, and the sale is left without a number.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  ASSERT_TRUE(registro::GuardaApunte(a));
  const db::Snapshot v = de(otra);
  EXPECT_EQ(v.campo("Causa").toString(), "VENTA");
  EXPECT_EQ(v.campo("AltaBaja").toString(), "Baja");
  EXPECT_TRUE(v.campo("numero_madrid").isNull());
  EXPECT_EQ(v.campo("A_Fichas").toInt(), vaca);
}

TEST_F(Edicion, RechazosSinEscribir) {
  const qint64 alta = anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 1);
  const qint64 baja = anadeApunte(bd, vaca, finca, dia(10), "Baja", "Venta", 1, "ES200");
  anadeApunte(bd, vaca, otra, dia(10), "ALTA", "COMPRA", 4, "ES100");
  // The whole database is dumped before the attempts and compared after them, so a partial write
  // in any table would show up.
  const QString antes = volcado(bd);
  // The baja moved before its alta.
  auto a = carga(baja);
  // The alta is on 2024-01-01, so a baja on 2023-12-01 would come first and break the
  // alta-then-baja order.
  a.fecha = QDate(2023, 12, 1);
  EXPECT_FALSE(registro::GuardaApunte(a));
  EXPECT_EQ(guion->llamadas.back().titulo, "Comprobación de Coherencias");
  EXPECT_TRUE(guion->ultimo().startsWith("ERROR EN EXPLOTACIÓN ES100:"));
  // A mirror would lose its cause or its farm.
  a = carga(baja);
  // A death involves no transfer, so the purchase in otra would be left without its counterpart.
  // An unknown farm such as ES999 below has the same effect.
  a.causa = "Muerte";
  EXPECT_FALSE(registro::GuardaApunte(a));
  a = carga(baja);
  a.procedencia = "ES999";
  EXPECT_FALSE(registro::GuardaApunte(a));
  EXPECT_EQ(guion->ultimo(),
            "Este apunte tiene un movimiento correlativo en otra explotación. Para guardarlo, la causa debe implicar "
            "traslado y la explotación de ORIGEN / DESTINO debe existir.");
  EXPECT_EQ(volcado(bd), antes);
  // A cause outside the list keeps the stored sense.
  a = carga(alta);
  // This cause does not say whether the entry is an alta or a baja, so AltaBaja has to come from
  // the stored row.
  a.causa = "ENCIERRO";
  ASSERT_TRUE(registro::GuardaApunte(a));
  EXPECT_EQ(apunte(alta).campo("AltaBaja").toString(), "ALTA");
  EXPECT_EQ(apunte(alta).campo("Causa").toString(), "ENCIERRO");
}

TEST_F(Edicion, ApunteEspejoYRazaJuntosONinguno) {
  anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 1);
  const qint64 venta = anadeApunte(bd, vaca, finca, dia(10), "Baja", "Venta", 1, "ES200");
  anadeApunte(bd, vaca, otra, dia(10), "ALTA", "COMPRA", 4, "ES100");
  auto a = carga(venta);
  a.raza = raza;
  a.guia = "G-2";
  // Three writes: the sale, its mirror and the breed in the animal's record.
  EXPECT_EQ(compruebaAtomicidad(bd, [&] { registro::GuardaApunte(a); }), 3);
}

// Replacement entries.
class Reposiciones : public Entradas {
 protected:
  void SetUp() override {
    // This override hides the base SetUp, so it must be called explicitly. Without it the farms
    // would lack a localidad and the idprovincia check of 37 would fail.
    Entradas::SetUp();
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Herd");
    // Replacement entries depend on the herd's activation date. 2020 lies well before the entries
    // of 2024, so by default they are written.
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'");
    bd.execute("UPDATE T_FICHAS SET A_Explotaciones = ?", {finca});
    anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 3);
  }
  // Builds a valid replacement on day 20 that stays in finca: origin and destination are the same
  // farm. Tests of a move change destino, procedencia and numeroElegido together.
  registro::Reposicion pase(bool reproductor) {
    registro::Reposicion r;
    r.idFicha = vaca;
    r.reproductor = reproductor;
    r.origen = r.destino = finca;
    r.procedencia = "ES100";
    r.documento = "D-1";
    r.fecha = dia(20);
    return r;
  }
  // Reads only the entries dated on day 20, the date used by pase, so the initial alta is left
  // out. Ordering by key also checks that the baja is written before the alta.
  QStringList apuntes() {
    QStringList l;
    const db::Snapshot s = bd.snapshot(
        "SELECT A_Explotaciones, Causa, AltaBaja, CodigoProcenDest, Reproductor, numero_madrid FROM T_REGISTRO "
        "WHERE FechaAltaBaja = '2024-01-20' ORDER BY A_Registro");
    for (const auto& f : s.filas()) {
      QStringList c;
      for (const auto& v : f) c << v.toString();
      l << c.join("|");
    }
    return l;
  }
  qint32 explotacionDeLaVaca() { return bd.scalar("SELECT A_Explotaciones FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toInt(); }
};

TEST_F(Reposiciones, PasesEnLaMismaExplotacion) {
  ASSERT_EQ(registro::GuardaReposicion(pase(true)), registro::ResultadoReposicion::Guardado);
  const QString f = QString::number(finca);
  // A change of group is a baja followed by an alta. The baja carries the flag of the group left
  // (0) and the number of the existing alta, 3; the alta carries the new flag (1) and the next
  // number, 4.
  EXPECT_EQ(apuntes(), QStringList({f + "|Baja por reposicion en no reproductores|BAJA|ES100|0|3",
                                    f + "|Alta por reposicion en reproductores|ALTA|ES100|1|4"}));
  // Removing the first pair brings the highest number back to 3, so the opposite change again
  // yields 3 and 4.
  bd.execute("DELETE FROM T_REGISTRO WHERE FechaAltaBaja = '2024-01-20'");
  ASSERT_EQ(registro::GuardaReposicion(pase(false)), registro::ResultadoReposicion::Guardado);
  EXPECT_EQ(apuntes(), QStringList({f + "|Baja por reposicion en reproductores|BAJA|ES100|1|3",
                                    f + "|Alta por reposicion en no reproductores|ALTA|ES100|0|4"}));
  EXPECT_EQ(bd.scalar("SELECT idprovincia FROM T_REGISTRO WHERE AltaBaja = 'BAJA'").toString(), "37");
  // Two saves in the same farm leave a single link between the animal and finca; repeating one
  // must not duplicate it.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES").toInt(), 1);
}

TEST_F(Reposiciones, HaciaOtraExplotacion) {
  const qint32 ajena = anadeExplotacion(bd, "ES300", false, "Ajena");
  auto r = pase(true);
  r.destino = otra;
  // The chosen number must be that of the farm in destino, as GuardaReposicion compares the two.
  r.procedencia = r.numeroElegido = "ES200";
  r.elegidos = {"Monte", "Vitigudino", "37"};
  ASSERT_EQ(registro::GuardaReposicion(r), registro::ResultadoReposicion::Guardado);
  EXPECT_EQ(apuntes().size(), 2);
  EXPECT_EQ(de(otra).campo("nombreExplotacion").toString(), "Monte");
  EXPECT_EQ(explotacionDeLaVaca(), otra);
  // A farm not own gets no alta; the animal still moves.
  bd.execute("DELETE FROM T_REGISTRO WHERE FechaAltaBaja = '2024-01-20'");
  r.destino = ajena;
  r.procedencia = r.numeroElegido = "ES300";
  // The first save moved the animal to otra, so the second one has to start from there.
  r.origen = otra;
  ASSERT_EQ(registro::GuardaReposicion(r), registro::ResultadoReposicion::Guardado);
  EXPECT_EQ(apuntes().size(), 1);
  EXPECT_EQ(explotacionDeLaVaca(), ajena);
}

TEST_F(Reposiciones, ActivacionYCamposObligatorios) {
  const QString obligatorio =
      "Los campos procedencia,número de documento,explotación y causa son obligatorios para que el movimiento "
      "pueda ser dado de alta en el registro.";
  const QString antes = volcado(bd);
  // Each function spoils one required field of an otherwise valid replacement, so each refusal is
  // due to that field alone.
  for (auto cambio : std::vector<std::function<void(registro::Reposicion&)>>{
           [](auto& r) { r.documento.clear(); }, [](auto& r) { r.procedencia.clear(); },
           [](auto& r) { r.destino = 0; }}) {
    auto r = pase(true);
    cambio(r);
    EXPECT_EQ(registro::GuardaReposicion(r), registro::ResultadoReposicion::Rechazado);
    EXPECT_EQ(guion->ultimo(), obligatorio);
  }
  // A slaughterhouse picked: its key is no farm of that number.
  auto r = pase(true);
  r.destino = otra;
  // destino still holds the key of a real farm, otra, but the chosen number is not the number of
  // that farm. Relying on the key alone would move the animal to the wrong place.
  r.numeroElegido = r.procedencia = "MAT-1";
  EXPECT_EQ(registro::GuardaReposicion(r), registro::ResultadoReposicion::Rechazado);
  EXPECT_EQ(guion->ultimo(), "El destino elegido no es una explotación. Elija una explotación para el ejemplar.");
  EXPECT_EQ(volcado(bd), antes);
  // An activation date after today: nothing at all.
  bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = ?", {QDate::currentDate().addDays(2)});
  const QString futura = volcado(bd);
  // Cerrar is neither a save nor a refusal: the animal does not move and no link is written
  // either.
  EXPECT_EQ(registro::GuardaReposicion(pase(true)), registro::ResultadoReposicion::Cerrar);
  EXPECT_EQ(volcado(bd), futura);
  // No date: the message, no entries, but the animal moves.
  bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = NULL");
  r = pase(true);
  r.destino = otra;
  r.procedencia = r.numeroElegido = "ES200";
  EXPECT_EQ(registro::GuardaReposicion(r), registro::ResultadoReposicion::Guardado);
  EXPECT_TRUE(guion->ultimo().startsWith("La fecha de activación del libro de registro no se ha indicado."));
  EXPECT_TRUE(apuntes().isEmpty());
  EXPECT_EQ(explotacionDeLaVaca(), otra);
  // Origin and destination differ here, so both farms end up linked to the animal, even though no
  // entries were written.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES").toInt(), 2);
}

TEST_F(Reposiciones, EnlacesApuntesYTrasladoJuntosONinguno) {
  auto r = pase(true);
  r.destino = otra;
  // With a different destination, one save touches the links, an entry in each farm and the
  // animal's current farm, which is the widest set of writes to keep together.
  r.procedencia = r.numeroElegido = "ES200";
  compruebaAtomicidad(bd, [&] { registro::GuardaReposicion(r); });
}

}  // namespace
