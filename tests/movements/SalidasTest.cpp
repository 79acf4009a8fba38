// Exits by sale, death and slaughter: the exits, sale groups and lines,
// farm links and register entries, all or nothing; the sales editor's save
// and deletion.
#include "Apoyo.h"
#include "core/Comprobaciones.h"
#include "movements/Salidas.h"
#include "register/ApuntesRegistro.h"

using namespace prueba;
using movements::AnimalSalida;

namespace {

// Checks sales, deaths and slaughters against a small herd by reading back the tables they write.
// Each test builds its input with animales() or venta(), takes an activation date from
// activacion(), calls one of the saving functions, and compares the result through salida(),
// apuntes() and enlaces(), which turn exits, register entries and farm links into short texts or
// counts. The activation date decides whether links and entries are written, so it is set for each
// save. Refused or failed saves are checked by comparing a dump of the database before and after.
// EditorVentas builds on the same data and starts from a sale already saved.
class Salidas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Refers to carpeta's database, so it has to be declared after carpeta.
  db::Database& bd = carpeta.bd();
  qint32 finca = 0, otra = 0, comprador = 0, matadero = 0;
  qint32 toro = 0, vaca = 0, sinFinca = 0;
  // A fixed day handed to the saving functions as today, so that checks for future dates do not
  // depend on the machine's clock.
  const QDate hoy = QDate(2024, 6, 1);
  void SetUp() override {
    formatoSpanish();
    // Has to come before the calls to ficha(), which puts each animal in the herd held in this
    // global.
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Mia");
    comprador = anadeGanaderia(bd, "XYZ", "Compradora", "");
    finca = anadeExplotacion(bd, "ES001", "Dehesa", true, anadeLocalidad(bd, "Villa", "41"));
    otra = anadeExplotacion(bd, "ES002", "Monte", true);
    matadero = static_cast<qint32>(
        bd.insert("T_MATADEROS", {{"NOMBRE", "Matadero Sur"}, {"NUMEXPLOTACION", "MAT9"},
                                  {"A_LOCALIDADES", anadeLocalidad(bd, "Sevilla", "41")}}));
    toro = ficha("Bravo", "ES01", finca);
    vaca = ficha("Linda", "ES02", otra);
    // An animal with farm 0: its exit is saved, but it gets no link or entry, only a notice.
    sinFinca = ficha("Suelta", "ES03", 0);
    // Makes the cow a breeder, which shows as the 1 after the declared flag in her register
    // entries; the bull's show 0.
    bd.execute("UPDATE T_FICHAS SET Reproductor = 1 WHERE A_Fichas = ?", {vaca});
  }
  qint32 ficha(const QString& nombre, const QString& id, qint32 expl) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", "M"},
                                                      {"Numero", "7"},
                                                      {"NumeroIdentificacion", id},
                                                      {"A_Ganaderias", g::idGanaderia},
                                                      {"A_Explotaciones", expl}}));
  }
  // Writes the date to the herd and has the register code read it back, so the stored value is
  // tested along with the save. It changes the database, so call it before taking a dump to
  // compare against.
  registro::Activacion activacion(const QVariant& fecha) {
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = ? WHERE A_Ganaderias = ?", {fecha, g::idGanaderia});
    return registro::CompruebaFechaActivacion();
  }
  // Looks each id up in the current list of candidates, keeping the order asked for. A repeated id
  // gives a repeated animal, and an id that is not a candidate is left out without any failure.
  QList<AnimalSalida> animales(const QList<qint32>& fichas) {
    const auto c = movements::CandidatosSalida(movements::OrdenSalida::Ninguno);
    QList<AnimalSalida> r;
    for (qint32 f : fichas)
      for (int i = 0; i < c.recordCount(); ++i)
        if (movements::AnimalSalidaDeCandidato(c, i).idFicha == f) r << movements::AnimalSalidaDeCandidato(c, i);
    return r;
  }
  // A ready sale of 2 May 2024 to the buyer herd. All its animals go to DEST1, but only the first
  // has a price and the destination's name, town and province, which lets the tests see what the
  // others borrow.
  movements::Venta venta(const QList<qint32>& fichas) {
    movements::Venta v;
    v.fecha = QDate(2024, 5, 2);
    v.idComprador = comprador;
    v.sigla = "XYZ";
    v.comision = "2.5";
    v.declarado = true;
    v.animales = animales(fichas);
    for (AnimalSalida& a : v.animales) {
      a.documento = "D" + QString::number(a.idFicha);
      a.destino = "DEST1";
    }
    // Indexing an empty list is an error in Qt, and animales() may return nothing.
    if (!v.animales.isEmpty()) {
      v.animales[0].nombreExplotacion = "Finca Compradora";
      v.animales[0].municipioExplotacion = "Utrera";
      v.animales[0].idProvincia = "41";
      v.animales[0].precio = "1500,5";
    }
    return v;
  }
  // Gives date, cause letter, cause code and slaughterhouse joined by bars: a sale reads
  // "02/05/2024|V|4|" and an animal without an exit "|||".
  QString salida(qint32 f) {
    const auto s = bd.snapshot("SELECT FechaBaja, CausaBaja, A_CausaBaja, A_Matadero FROM T_FICHAS WHERE A_Fichas = ?",
                               {f});
    QStringList c;
    for (int i = 0; i < 4; ++i) c << core::TextoDeValor(s.campo(i));
    return c.join('|');
  }
  // One comma-joined text per entry, in the order of the register's key, so tests can compare the
  // sequence as well as the contents. Empty fields leave adjacent commas.
  QStringList apuntes() {
    QStringList r;
    const auto s = bd.snapshot(
        "SELECT A_Fichas, A_Explotaciones, AltaBaja, Causa, CodigoProcenDest, Numeroguia, Declarado, Reproductor, "
        "nombreexplotacion, municipioexplotacion, idprovincia, FechaAltaBaja FROM T_REGISTRO ORDER BY A_Registro");
    for (const auto& f : s.filas()) {
      QStringList c;
      for (const QVariant& v : f) c << core::TextoDeValor(v);
      r << c.join(',');
    }
    return r;
  }
  int enlaces() { return bd.scalar("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES").toInt(); }
};

TEST_F(Salidas, VentaAOtraGanaderiaEscribeGrupoLineasSalidasYApuntes) {
  const auto r = movements::GrabaVenta(venta({toro, vaca}), activacion("2020-01-01"), hoy);
  const auto g = bd.snapshot("SELECT FechaVenta, A_Ganaderias, Sigla, COMISION, A_FORMAS_PAGO FROM T_GRUPOS_VENTA");
  ASSERT_EQ(g.recordCount(), 1);
  EXPECT_EQ(g.campo(0).toString(), "2024-05-02");
  EXPECT_EQ(g.campo(1).toInt(), comprador);
  EXPECT_EQ(g.campo(2).toString(), "XYZ");
  EXPECT_DOUBLE_EQ(g.campo(3).toDouble(), 2.5);
  const auto l = bd.snapshot(
      "SELECT A_FICHAS, A_GRUPOS_VENTA, SIGLA, A_GANADERIAS, PRECIOEUROS, FECHAVENTA FROM T_EJEMPLARES_GRUPO_VENTA "
      "ORDER BY 1");
  ASSERT_EQ(l.recordCount(), 2);
  EXPECT_EQ(l.filas()[0][1].toLongLong(), r.idGrupo);
  EXPECT_EQ(l.filas()[0][2].toString(), "XYZ");
  EXPECT_DOUBLE_EQ(l.filas()[0][4].toDouble(), 1500.5);
  // The cow was given no price, and a missing price is stored as 0 instead of stopping the sale.
  EXPECT_DOUBLE_EQ(l.filas()[1][4].toDouble(), 0);
  EXPECT_EQ(salida(toro), "02/05/2024|V|4|");
  EXPECT_EQ(salida(vaca), "02/05/2024|V|4|");
  // The second animal borrows the first one's destination name, town and province.
  EXPECT_EQ(apuntes(), QStringList({QString("%1,%2,BAJA,VENTA,DEST1,D%1,1,0,Finca Compradora,Utrera,41,"
                                            "02/05/2024").arg(toro).arg(finca),
                                    QString("%1,%2,BAJA,VENTA,DEST1,D%1,1,1,Finca Compradora,Utrera,41,"
                                            "02/05/2024").arg(vaca).arg(otra)}));
  EXPECT_EQ(enlaces(), 2);
  EXPECT_EQ(r.resumen, "ES01,  Bravo\rES02,  Linda\r");
  EXPECT_TRUE(r.avisos.isEmpty());
}

TEST_F(Salidas, OtroDestinoNoTomaPrestadosLosDatosDelPrimero) {
  auto v = venta({toro, vaca});
  v.animales[1].destino = "OTRO";
  movements::GrabaVenta(v, activacion("2020-01-01"), hoy);
  EXPECT_TRUE(apuntes()[1].contains(",OTRO,D")) << apuntes()[1].toStdString();
  // With a different destination nothing is borrowed: after the declared and breeder flags come
  // three empty fields for name, town and province, then the date.
  EXPECT_TRUE(apuntes()[1].endsWith(",1,1,,,,02/05/2024")) << apuntes()[1].toStdString();
}

TEST_F(Salidas, VentaAlParticular) {
  auto v = venta({toro});
  v.idComprador = movements::kCompradorParticular;
  v.sigla = "PAR";
  v.destinatario = "Juan";
  v.comision = "";
  movements::GrabaVenta(v, activacion("2020-01-01"), hoy);
  const auto g = bd.snapshot("SELECT A_Ganaderias, Sigla, destinatarioparticular, COMISION FROM T_GRUPOS_VENTA");
  // Pins the stored number of the private buyer: existing sales carry 33, so kCompradorParticular
  // cannot change freely.
  EXPECT_EQ(g.campo(0).toInt(), 33);
  EXPECT_EQ(g.campo(1).toString(), "PAR");
  EXPECT_EQ(g.campo(2).toString(), "Juan");
  // An empty commission is valid and counts as 0, unlike the text "abc", which is refused further
  // down.
  EXPECT_DOUBLE_EQ(g.campo(3).toDouble(), 0);
  // In SQL, joining with NULL gives NULL, so this one comparison also fails if either column was
  // left unset.
  EXPECT_EQ(bd.scalar("SELECT A_GANADERIAS || SIGLA FROM T_EJEMPLARES_GRUPO_VENTA").toString(), "33PAR");
  // The private buyer comes first in the list.
  EXPECT_EQ(movements::CompradoresVenta().first().first, movements::kNombreParticular);
  EXPECT_EQ(movements::CompradoresVenta()[1].first, QString("XYZ---> %1, Compradora").arg(comprador));
}

TEST_F(Salidas, ActivacionYAnimalSinFinca) {
  struct Caso {
    QVariant fecha;
    int enlaces, apuntes, avisos;
  };
  // No date: links without entries; a date after today: nothing; before: all.
  const Caso casos[] = {{db::nulo(), 2, 0, 1}, {"2025-01-01", 0, 0, 0}, {"2020-01-01", 2, 2, 1}};
  for (const Caso& c : casos) {
    for (const char* t : {"T_REGISTRO", "T_FICHAS_EXPLOTACIONES", "T_EJEMPLARES_GRUPO_VENTA", "T_GRUPOS_VENTA"})
      bd.execute(QString("DELETE FROM ") + t);
    // Without this the second round would be refused, because the three animals already left in
    // the first.
    bd.execute("UPDATE T_FICHAS SET FechaBaja = NULL");
    const auto r = movements::GrabaVenta(venta({toro, vaca, sinFinca}), activacion(c.fecha), hoy);
    EXPECT_EQ(enlaces(), c.enlaces) << c.fecha.toString().toStdString();
    EXPECT_EQ(apuntes().size(), c.apuntes) << c.fecha.toString().toStdString();
    // The notice about the animal without a farm goes with the links: it appears even when no date
    // is set, but not when the activation is still to come.
    EXPECT_EQ(r.avisos.size(), c.avisos);
    // The exit itself does not depend on the activation date or on having a farm.
    EXPECT_EQ(salida(sinFinca), "02/05/2024|V|4|");
    if (c.avisos) {
      EXPECT_EQ(r.avisos[0], "El ejemplar ES03 no se ha podido introducir automáticamente en el registro puesto que "
                             "no tenia ninguna explotación definida");
    }
  }
}

TEST_F(Salidas, FalloEnElTercerAnimalNoDejaNada) {
  const auto a = activacion("2020-01-01");
  // Taken after activacion(), whose own update would otherwise show up as a difference.
  const QString antes = volcado(bd);
  {
    // Group, then per animal exit + line + link (+counter) + entry; the third
    // animal's exit is the 10th writing statement.
    FalloEscritura f(10);
    EXPECT_THROW(movements::GrabaVenta(venta({toro, vaca, sinFinca}), a, hoy), db::Error);
  }
  // Compared after the inner block, when the forced failure is out of scope and the dump can run
  // normally.
  EXPECT_EQ(volcado(bd), antes);
  // The sale is built inside the lambda, so the candidates are read afresh whenever the action
  // runs.
  compruebaAtomicidad(bd, [&] { movements::GrabaVenta(venta({toro, vaca, sinFinca}), a, hoy); });
}

TEST_F(Salidas, MuertesLetrasClaveYFincaPropia) {
  movements::Muertes m;
  m.fecha = QDate(2024, 4, 1);
  m.accidente = true;
  m.animales = animales({toro, sinFinca});
  m.animales[0].documento = "DOC";
  const auto r = movements::GrabaMuertes(m, activacion("2030-01-01"));
  // An accident gives the letter A and any other death M, both with cause code 2.
  EXPECT_EQ(salida(toro), "01/04/2024|A|2|");
  EXPECT_EQ(salida(sinFinca), "01/04/2024|A|2|");
  // No date comparison: an activation date after today still writes.
  EXPECT_EQ(apuntes(), QStringList({QString("%1,%2,BAJA,MUERTE,ES001,DOC,0,0,Dehesa,Villa,41,01/04/2024")
                                        .arg(toro)
                                        .arg(finca)}));
  EXPECT_EQ(r.avisos.size(), 1);
  EXPECT_EQ(r.resumen, "ES01,  Bravo\rES03,  Suelta\r");
  m.accidente = false;
  m.animales = animales({vaca});
  movements::GrabaMuertes(m, activacion(db::nulo()));
  EXPECT_EQ(salida(vaca), "01/04/2024|M|2|");
  // With no activation date the cow gets her link but no entry: entries stay at one while links
  // rise to two.
  EXPECT_EQ(apuntes().size(), 1);
  EXPECT_EQ(enlaces(), 2);
  // The three animals of the fixture are dead by now, so the atomicity check needs a new one.
  const qint32 otraVaca = ficha("Otra", "ES04", finca);
  compruebaAtomicidad(bd, [&] {
    movements::Muertes d = m;
    d.animales = animales({otraVaca});
    // The activation is built in place because activacion() would update the herd inside the
    // action, a write that is not part of the save being checked.
    movements::GrabaMuertes(d, registro::Activacion{true, QDate(2020, 1, 1)});
  });
}

TEST_F(Salidas, SacrificioConYSinNumeroDeMatadero) {
  movements::Sacrificio s;
  s.fecha = QDate(2024, 2, 3);
  s.idMatadero = matadero;
  s.declarado = true;
  s.animales = animales({toro, sinFinca});
  // The slaughterhouse has a farm number at this point, so there is nothing to warn about before
  // saving.
  EXPECT_TRUE(movements::AvisosMatadero(s).isEmpty());
  const auto r = movements::GrabaSacrificio(s, activacion("2020-01-01"), hoy);
  // Only a slaughter fills the fourth field, the key of the slaughterhouse, next to letter S and
  // code 12.
  EXPECT_EQ(salida(toro), QString("03/02/2024|S|12|%1").arg(matadero));
  EXPECT_EQ(apuntes(), QStringList({QString("%1,%2,BAJA,SACRIFICIO,MAT9,,1,0,Matadero Sur,Sevilla,41,"
                                            "03/02/2024").arg(toro).arg(finca)}));
  EXPECT_EQ(r.avisos.size(), 1);

  // Without a farm number: exits only, and the note once per animal.
  bd.execute("UPDATE T_MATADEROS SET NUMEXPLOTACION = NULL");
  s.animales = animales({vaca});
  EXPECT_EQ(movements::AvisosMatadero(s),
            QStringList({"El matadero seleccionado no tiene definido un número de explotación"}));
  movements::GrabaSacrificio(s, activacion("2020-01-01"), hoy);
  EXPECT_EQ(salida(vaca), QString("03/02/2024|S|12|%1").arg(matadero));
  // Still the bull's entry alone: the cow's exit was saved, but without a slaughterhouse number
  // she gets no entry.
  EXPECT_EQ(apuntes().size(), 1);
  // A key that matches no slaughterhouse gives a different message from one whose number is empty.
  s.idMatadero = 999;
  EXPECT_EQ(movements::AvisosMatadero(s),
            QStringList({"El matadero de destino no tiene un número de explotación válido."}));
}

TEST_F(Salidas, SacrificioConActivacionPosteriorAHoyNoEnlaza) {
  movements::Sacrificio s;
  s.fecha = QDate(2024, 5, 3);
  s.idMatadero = matadero;
  s.animales = animales({toro});
  movements::GrabaSacrificio(s, activacion("2025-01-01"), hoy);
  // An activation later than hoy stops both links and entries here, whereas GrabaMuertes, called
  // above without a day, wrote them.
  EXPECT_EQ(enlaces(), 0);
  EXPECT_TRUE(apuntes().isEmpty());
  compruebaAtomicidad(bd, [&] {
    movements::Sacrificio t = s;
    t.animales = animales({vaca});
    movements::GrabaSacrificio(t, registro::Activacion{true, QDate(2020, 1, 1)}, hoy);
  });
}

TEST_F(Salidas, TextosDelResumen) {
  // The first argument picks singular or plural, and the asterisk lines change with it: 40 for one
  // animal, 43 for two.
  EXPECT_EQ(movements::TextoResumen(1, "Toro seleccionado para vender: ", "Toros seleccionados para vender: ", "x\r"),
            QString(40, '*') + "\rToro seleccionado para vender: \r" + QString(40, '*') + "\rx\r");
  EXPECT_EQ(movements::TextoResumen(2, "Toro seleccionado para vender: ", "Toros seleccionados para vender: ", ""),
            QString(43, '*') + "\rToros seleccionados para vender: \r" + QString(43, '*') + "\r");
  EXPECT_EQ(movements::LeeComision("2,5").toDouble(), 2.5);
  // Unreadable text comes back as null and not as 0, so a caller can tell a mistake from a
  // commission of zero.
  EXPECT_TRUE(movements::LeeComision("dos").isNull());
  // A cause that matches nothing gives 0 instead of an error.
  EXPECT_EQ(movements::SacaCodCausaBajaTabla("NADA QUE SE PAREZCA"), 0);
}

TEST_F(Salidas, UnaSalidaImposibleNoEscribeNada) {
  const auto a = activacion("2020-01-01");
  // Born on 24 May 2024, so the sale dated the 23rd below is one day too early and the one on the
  // 30th is valid.
  bd.execute("UPDATE T_FICHAS SET FechaNacimiento = '2024-05-24' WHERE A_Fichas = ?", {vaca});
  // Really sells the bull, on 2 May, which is the date that yaVendido quotes.
  movements::GrabaVenta(venta({toro}), a, hoy);
  const auto muerte = [&](const QList<qint32>& fichas, const QDate& fecha) {
    movements::Muertes m;
    m.fecha = fecha;
    m.animales = animales(fichas);
    return movements::GrabaMuertes(m, a, hoy);
  };
  // The sold bull, as a window that still lists it would hand it in.
  AnimalSalida vendido;
  vendido.idFicha = toro;
  vendido.nombre = "Bravo";
  vendido.identificacion = "ES01";
  vendido.idExplotacion = finca;
  struct Caso {
    const char* nombre;
    std::function<void()> graba;
    QString mensaje;
  };
  const QString yaVendido = "El ejemplar Bravo (ES01) ya no está en la ganadería: fue dado de baja el 02/05/2024. "
                            "No se ha grabado nada.";
  const QList<Caso> casos = {
      {"vendido otra vez",
       [&] {
         auto v = venta({vaca});
         // The sold bull goes in front of a cow that could be sold; one bad animal refuses the
         // whole sale, hers included.
         v.animales.prepend(vendido);
         movements::GrabaVenta(v, a, hoy);
       },
       yaVendido},
      {"vendido y luego muerto",
       [&] {
         movements::Muertes m;
         m.fecha = QDate(2024, 5, 20);
         // Here the valid animal comes first and the refused one second, so the dump would show if
         // the first one's exit were kept.
         m.animales = animales({sinFinca}) << vendido;
         movements::GrabaMuertes(m, a, hoy);
       },
       yaVendido},
      {"vendido y luego sacrificado",
       [&] {
         movements::Sacrificio s;
         s.fecha = QDate(2024, 5, 20);
         s.idMatadero = matadero;
         s.animales = {vendido};
         movements::GrabaSacrificio(s, a, hoy);
       },
       yaVendido},
      {"el mismo animal dos veces en una lista",
       [&] {
         movements::Muertes m;
         m.fecha = QDate(2024, 5, 20);
         // The second copy is refused because of the first: the message quotes 20/05/2024, the
         // date of this very save, and yet nothing of it may remain.
         m.animales = animales({sinFinca, sinFinca});
         movements::GrabaMuertes(m, a, hoy);
       },
       "El ejemplar Suelta (ES03) ya no está en la ganadería: fue dado de baja el 20/05/2024. No se ha grabado nada."},
      {"muerte cuatro años después de hoy", [&] { muerte({vaca}, hoy.addYears(4)); },
       "La fecha de baja del ejemplar Linda (ES02) (01/06/2028) es posterior a la fecha de hoy."},
      {"venta antes de nacer",
       [&] {
         auto v = venta({vaca});
         v.fecha = QDate(2024, 5, 23);
         movements::GrabaVenta(v, a, hoy);
       },
       "La fecha de baja del ejemplar Linda (ES02) (23/05/2024) es anterior a su fecha de nacimiento (24/05/2024)."},
      {"comisión con letras",
       [&] {
         auto v = venta({vaca});
         v.comision = "abc";
         movements::GrabaVenta(v, a, hoy);
       },
       "Revise la comisión: no es un número. Escríbalo con coma decimal, por ejemplo 1.000,50."},
      {"precio negativo",
       [&] {
         auto v = venta({vaca});
         v.animales[0].precio = "-100";
         movements::GrabaVenta(v, a, hoy);
       },
       "Revise el precio de Linda (ES02): no puede ser un número negativo."},
  };
  // Taken after the birth date and the bull's sale are in place; the refused cases must all leave
  // exactly this state.
  const QString antes = volcado(bd);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      c.graba();
      // Reached only if the save went through, which would otherwise pass unnoticed because the
      // checks sit in the catch.
      ADD_FAILURE() << "sin rechazo";
    } catch (const core::Rechazo& e) {
      EXPECT_EQ(e.mensaje, c.mensaje);
    }
    EXPECT_EQ(volcado(bd), antes);
  }
  // Thousands with points and a decimal comma are a commission.
  auto v = venta({vaca});
  v.fecha = QDate(2024, 5, 30);
  v.comision = "1.000,50";
  // A point before three digits marks thousands here, so "2.500" is 2500, while the "2.5" that
  // venta() uses is read as two and a half.
  v.animales[0].precio = "2.500";
  movements::GrabaVenta(v, a, hoy);
  // The bull's sale left a group too, so the descending order puts the new one first for scalar()
  // to read.
  EXPECT_DOUBLE_EQ(bd.scalar("SELECT COMISION FROM T_GRUPOS_VENTA ORDER BY A_GRUPOS_VENTA DESC").toDouble(), 1000.5);
  EXPECT_DOUBLE_EQ(bd.scalar("SELECT PRECIOEUROS FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?", {vaca}).toDouble(),
                   2500);
}

// --- Sales editor

class EditorVentas : public Salidas {
 protected:
  qint64 grupo = 0;
  void SetUp() override {
    Salidas::SetUp();
    // The base SetUp has to run first, since the sale needs its animals and its buyer.
    grupo = movements::GrabaVenta(venta({toro, vaca}), activacion("2020-01-01"), hoy).idGrupo;
  }
  // Rebuilds the stored sale as the editor would send it, reading the lines from the database on
  // each call. The commission is 3.5 against the saved 2.5, so even an otherwise untouched edit
  // has something to write.
  movements::EdicionVenta edicion() {
    movements::EdicionVenta e;
    e.idGrupo = grupo;
    e.fecha = QDate(2024, 5, 2);
    e.sigla = "XYZ";
    e.comision = "3.5";
    const auto l = movements::EjemplaresVenta(grupo);
    for (const auto& f : l.filas()) {
      movements::LineaVenta v;
      // Columns are taken by position: 0 is the line, 4 the animal, 8 and 9 its identification and
      // name, and 2 the price. A change in the column order of EjemplaresVenta breaks this without
      // a compile error.
      v.idLinea = f[0].toLongLong();
      v.idFicha = f[4].toInt();
      v.identificacion = core::TextoDeValor(f[8]);
      v.nombre = core::TextoDeValor(f[9]);
      v.euros = core::TextoDeValor(f[2]);
      e.lineas << v;
    }
    return e;
  }
};

TEST_F(EditorVentas, GuardaActualizaEnSitioAnadeYQuita) {
  // Noted before the edit to prove later that the bull's line was updated and not deleted and
  // inserted again.
  const qint64 lineaToro = bd.scalar("SELECT A_Ejemplares_Grupo FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?",
                                     {toro}).toLongLong();
  auto e = edicion();
  e.lineas.removeAt(1);  // the cow leaves the sale
  e.lineas[0].euros = "10,5";
  e.lineas << lineaVentaNueva();
  movements::GuardaVenta(e);
  EXPECT_DOUBLE_EQ(bd.scalar("SELECT COMISION FROM T_GRUPOS_VENTA").toDouble(), 3.5);
  // Ordered by the line's key, so the kept line comes first and the added one second.
  const auto l = bd.snapshot(
      "SELECT A_Ejemplares_Grupo, A_FICHAS, PRECIOEUROS, FECHAVENTA, A_GANADERIAS, SIGLA FROM "
      "T_EJEMPLARES_GRUPO_VENTA ORDER BY 1");
  ASSERT_EQ(l.recordCount(), 2);
  EXPECT_EQ(l.filas()[0][0].toLongLong(), lineaToro);  // kept in place
  EXPECT_DOUBLE_EQ(l.filas()[0][2].toDouble(), 10.5);
  EXPECT_EQ(l.filas()[0][3].toString(), "2024-05-02");
  EXPECT_EQ(l.filas()[0][5].toString(), "XYZ");
  const qint64 creada = l.filas()[1][1].toLongLong();
  EXPECT_EQ(l.filas()[1][4].toInt(), comprador);
  // An animal added in the editor gets the exit of the sale it joins, with the sale's date and
  // cause.
  EXPECT_EQ(salida(static_cast<qint32>(creada)), "02/05/2024|V|4|");
  EXPECT_EQ(bd.scalar("SELECT Nombre || Sigla || FechaAlta FROM T_FICHAS WHERE A_Fichas = ?", {creada}).toString(),
            "NuevaXYZ2020-01-01");
  EXPECT_EQ(salida(vaca), "|||");  // removed: its exit undone
  EXPECT_EQ(apuntes().size(), 2);   // the book keeps its entries
  compruebaAtomicidad(bd, [&] { movements::GuardaVenta(edicion()); });
}

// A stored line's new price is written in place, to the cent, all or nothing.
TEST_F(EditorVentas, ElPrecioDeUnaLineaAlCentimo) {
  // Both ways of typing decimals are tried, comma and point, and both must end up with the same
  // two decimals in the table.
  for (const auto& [tecleado, guardado] : {std::pair{"1234,56", "1234.56"}, std::pair{"2500.75", "2500.75"}}) {
    SCOPED_TRACE(tecleado);
    auto e = edicion();
    e.lineas[0].euros = tecleado;
    compruebaAtomicidad(bd, [&] { movements::GuardaVenta(e); });
    // Saved once more on its own, so the price read below does not depend on what state the
    // atomicity check leaves behind.
    movements::GuardaVenta(e);
    // Formatting to two decimals in SQL compares the cents as text, free of binary rounding in a
    // double.
    EXPECT_EQ(bd.scalar("SELECT printf('%.2f', PRECIOEUROS) FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?", {toro})
                  .toString(),
              guardado);
    // The count stays at two: changing a price must not add a line or lose the cow's.
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 2);
    EXPECT_EQ(salida(toro), "02/05/2024|V|4|");
  }
}

// An added animal never repeats the identification number of a line of the
// sale or of an animal of the herd: the save is refused with nothing written.
// Another herd's animal does not count.
TEST_F(EditorVentas, UnaIdentificacionUnSoloEjemplar) {
  // The ids are spelled with care: "es01" must match ES01 despite its case, and " ES03" must match
  // despite the leading space. In the last case the two added animals clash with each other, not
  // with stored data.
  const struct {
    const char* caso;
    QStringList ids;
    QString mensaje;
  } casos[] = {
      {"en la venta", {"es01"}, "El número de identificación es01 ya está en esta venta (Bravo). No se ha grabado nada."},
      {"en la ganadería", {" ES03"},
       "El número de identificación ES03 ya es el de un ejemplar de la ganadería (Suelta). No se ha grabado nada."},
      {"dos añadidos", {"ES09", "ES09"},
       "El número de identificación ES09 ya está en esta venta (Nueva). No se ha grabado nada."},
  };
  const QString antes = volcado(bd);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto e = edicion();
    for (const QString& id : c.ids) e.lineas << lineaVentaNueva(id);
    try {
      movements::GuardaVenta(e);
      ADD_FAILURE() << "sin rechazo";
    } catch (const core::Rechazo& r) {
      EXPECT_EQ(r.mensaje, c.mensaje);
    }
    EXPECT_EQ(volcado(bd), antes);
  }
  // Asked directly, with no lines of a sale, it searches the herd alone. The text lacks "No se ha
  // grabado nada.", which appears when the save itself refuses.
  EXPECT_EQ(movements::MotivoIdentificacionRepetida({}, -1, "ES02"),
            "El número de identificación ES02 ya es el de un ejemplar de la ganadería (Linda).");
  bd.insert("T_FICHAS", {{"Nombre", "Ajena"}, {"NumeroIdentificacion", "ES77"}, {"A_Ganaderias", comprador}});
  auto e = edicion();
  e.lineas << lineaVentaNueva("ES77");
  movements::GuardaVenta(e);
  // Two are expected: the buyer herd's own animal and the one just added to the sale.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE NumeroIdentificacion = 'ES77'").toInt(), 2);
}

TEST_F(EditorVentas, BorrarDeshaceSoloLasSalidasDeLaVenta) {
  // The cow's exit was changed since: kept.
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-06-01', A_CausaBaja = 2 WHERE A_Fichas = ?", {vaca});
  compruebaAtomicidad(bd, [&] { movements::BorraVenta(grupo); });
  movements::BorraVenta(grupo);
  // The bull's exit still matched the sale, so deleting the sale clears it and he counts as
  // present again.
  EXPECT_EQ(salida(toro), "|||");
  // The letter V remains because the update above changed only date and code; that was enough for
  // the deletion to leave her exit alone.
  EXPECT_EQ(salida(vaca), "01/06/2024|V|2|");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_VENTA").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 0);
  // Deleting the sale removes its group and lines, but the two register entries stay, as they do
  // when a line is removed in the editor.
  EXPECT_EQ(apuntes().size(), 2);
}

}  // namespace
