// Registering and editing an animal: the four kinds of save, identity
// checks, the register book, the dams' last calvings and the tienta.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "animals/AltaEjemplar.h"
#include "animals/FechaOpcional.h"
#include "animals/Ventanas.h"
#include "animals/frmAltaEjemplar.h"
#include "animals/frmSelecToro.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/CajaFecha.h"

namespace {

using animals::DatosEjemplar;
using animals::Grabacion;
using dlg::Respuesta;

// Data shared by the tests: two herds, a breed, a farm of herd A, two cows and a bull. Dialogs are
// answered from guion, which also records what was shown, so tests queue their answers before the
// call that asks.
struct Alta : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // Taken from carpeta, so it has to stay declared after it: members are initialised in order of
  // declaration.
  db::Database& bd = carpeta.bd();
  // Ids of the rows SetUp inserts; 0 until it has run.
  qint32 herd = 0, otra = 0, raza = 0, granja = 0, vaca = 0, vaca2 = 0, toro = 0;
  // Read once per fixture, so that the dates relative to today which a test writes and the
  // messages it expects start from the same day.
  const QDate hoy = QDate::currentDate();

  void SetUp() override {
    herd = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    otra = prueba::anadeGanaderia(bd, "BBB", "Ganadería B");
    // The current herd is a global that outlives a test, so it is set again for each one.
    g::idGanaderia = herd;
    raza = static_cast<qint32>(bd.insert("T_RAZAS", {{"Descripcion", "LIDIA"}, {"Abrevia", "LI"}}));
    granja = static_cast<qint32>(bd.insert(
        "T_EXPLOTACIONES",
        {{"NumExplotacion", "ES060000001"}, {"Nombre", "La Dehesa"}, {"A_Ganaderias", herd}, {"Propia", 1}}));
    vaca = animal("VACA", "H", {2015, 3, 1}, "12");
    vaca2 = animal("VACA2", "H", {2014, 3, 1}, "13");
    toro = animal("TORO", "M", {2012, 3, 1}, "5");
    // VACA2 starts with a calf of 2020-02-02; when NUEVO, born 2024-01-10, is moved to her, the
    // later date has to win.
    bd.execute("INSERT INTO T_FICHAS (Nombre, A_Madre, FechaNacimiento, A_Ganaderias) VALUES ('CRIA', ?, '2020-02-02', ?)",
               {vaca2, herd});
    // With this past date a new animal gets its register entry. FechaDeActivacion replaces it with
    // no date and with tomorrow to reach the other two paths.
    ponActivacion(QDate(2003, 6, 1));
    animals::RegistraVentanas();
  }
  // Runs while the fixture's members still exist, so the windows are closed before the database
  // they work on goes away.
  void TearDown() override { prueba::cierraVentanas(); }

  // The -2 means the fixture's herd, since a default argument cannot name a member. Other values
  // are stored as given, among them the -1 of ABUELO. An identification left out is stored as
  // NULL, not as empty text.
  qint32 animal(const QString& nombre, const QString& sexo, const QDate& nacido, const QString& numero,
                qint32 ganaderia = -2, const QString& sigla = "AAA", const QVariant& ident = {}) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", sexo},
                                                      {"FechaNacimiento", db::fechaIso(nacido)},
                                                      {"Numero", numero},
                                                      {"Sigla", sigla},
                                                      {"NumeroIdentificacion", ident.isValid() ? ident : db::nulo()},
                                                      {"A_Ganaderias", ganaderia == -2 ? herd : ganaderia}}));
  }
  // A null QVariant becomes SQL NULL, which is the "no activation date" case; a date is stored as
  // ISO text.
  void ponActivacion(const QVariant& fecha) {
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = ? WHERE A_Ganaderias = ?",
               {fecha.isNull() ? db::nulo() : QVariant(db::fechaIso(fecha.toDate())), herd});
  }
  // A complete birth that saves without a question: younger than both parents, entered on the day
  // it was born, with a full movement from the herd's own farm. Tests alter a field or two of it,
  // so a refusal can be traced to that change.
  DatosEjemplar nuevo() {
    DatosEjemplar d;
    d.nombre = "NUEVO";
    d.sigla = "AAA";
    d.sexo = "H";
    d.numero = "44";
    d.numeroIdentificacion = "ES0600000044";
    d.fechaNacimiento = {2024, 1, 10};
    d.fechaAlta = {2024, 1, 10};
    d.madre = vaca;
    d.padre = toro;
    d.raza = raza;
    d.explotacion = granja;
    // Seven coat codes, joined in this order into Resena: NE, BR and five empty ones give "NEBR".
    d.pelo = QStringList{"NE", "BR", "", "", "", "", ""};
    d.expAntiguo = "OLD";
    d.numeroExtremadura = "77";
    d.reproductor = true;
    d.fechaMovimiento = {2024, 1, 12};
    d.procedencia = "ES060000001";
    d.documento = "G-1";
    d.causaMovimiento = "Nacimiento";
    return d;
  }
  // A column name cannot be a bound parameter, so it is pasted into the SQL; the id is bound.
  QVariant col(qint32 id, const QString& c) {
    return bd.scalar("SELECT " + c + " FROM T_FICHAS WHERE A_Fichas = ?", {id});
  }
  // Gives the first value as an int, so it also reads ids, as with A_Bajas below. NULL comes out
  // as 0.
  int cuenta(const QString& sql, const db::Params& p = {}) { return bd.scalar(sql, p).toInt(); }
};

// The four kinds of save: new or edit, with or without an exit date.
TEST_F(Alta, LosCuatroCasosDeGrabacion) {
  struct Caso {
    const char* nombre;
    bool editar;
    bool salida;
  };
  // The plain new animal has to come first, because both edits work on the id it leaves in
  // editado. E-exit goes before E-plain so that the last save meets a row that already has an
  // exit.
  const Caso casos[] = {{"N-plain", false, false}, {"N-exit", false, true}, {"E-exit", true, true}, {"E-plain", true, false}};
  qint32 editado = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosEjemplar d = nuevo();
    d.editar = c.editar;
    if (c.editar) {
      // Both edits write number 45 to the same row, so the second one finds its own values already
      // stored.
      d.idFicha = editado;
      d.numero = "45";
      d.numeroIdentificacion = "ES0600000045";
    } else {
      // Each new animal needs its own number and identification, as a repeated one would make the
      // save ask.
      d.numero = c.salida ? "46" : "47";
      d.numeroIdentificacion = c.salida ? "ES0600000046" : "ES0600000047";
    }
    if (c.salida) {
      d.fechaBaja = {2024, 6, 1};
      d.causaBaja = "MUERTE NATURAL";
      d.codCausaBaja = "M";
    }
    const auto r = animals::GrabaEjemplar(d);
    // A save that stops gives its reason in a dialog, so the last one is printed. It is an ASSERT
    // because the reads below need a real id.
    ASSERT_EQ(r.estado, Grabacion::Grabado) << guion->ultimo().toStdString();
    if (!c.editar && !c.salida) editado = r.idFicha;
    const qint32 id = r.idFicha;
    EXPECT_EQ(col(id, "Resena").toString(), "NEBR");
    // The column Explotacion receives expAntiguo, not the farm id held in explotacion.
    EXPECT_EQ(col(id, "Explotacion").toString(), "OLD");
    EXPECT_EQ(col(id, "numeroextremadura").toString(), "77");
    EXPECT_EQ(col(id, "Reproductor").toInt(), 1);
    EXPECT_EQ(col(id, "A_Madre").toInt(), vaca);
    EXPECT_EQ(col(id, "a_razas").toInt(), raza);
    EXPECT_EQ(col(id, "A_Ganaderias").toInt(), herd);
    const int bajas = cuenta("SELECT count(*) FROM T_BAJAS WHERE A_Fichas = ?", {id});
    if (c.salida) {
      EXPECT_EQ(col(id, "FechaBaja").toString(), "2024-06-01");
      EXPECT_EQ(col(id, "CausaBaja").toString(), "M");
      // The cause is kept in two forms on the animal, the letter M and a numeric id, expected to
      // be 2 for MUERTE NATURAL.
      EXPECT_EQ(col(id, "A_CausaBaja").toInt(), 2);
      EXPECT_EQ(bajas, 1);
      // Animal and exit row point at each other: A_Bajas must be the key of the row whose A_Fichas
      // is this animal.
      EXPECT_EQ(col(id, "A_Bajas").toInt(), cuenta("SELECT A_Bajas FROM T_BAJAS WHERE A_Fichas = ?", {id}));
      EXPECT_EQ(bd.scalar("SELECT CausaBaja || '/' || CodCausaBaja FROM T_BAJAS WHERE A_Fichas = ?", {id}).toString(),
                "MUERTE NATURAL/M");
    } else {
      // For E-plain these columns held the exit written by E-exit, so the save has to clear them
      // to NULL and delete the row in T_BAJAS, not merely leave them alone.
      EXPECT_TRUE(col(id, "FechaBaja").isNull());
      EXPECT_TRUE(col(id, "CausaBaja").isNull());
      EXPECT_TRUE(col(id, "A_CausaBaja").isNull());
      EXPECT_TRUE(col(id, "A_Bajas").isNull());
      EXPECT_EQ(bajas, 0);
    }
  }
  // Saving again with an exit date keeps exactly one exit row.
  DatosEjemplar d = nuevo();
  // The row has no exit at this point: the first save below adds one and the second finds it
  // already there.
  d.editar = true;
  d.idFicha = editado;
  d.fechaBaja = {2024, 7, 1};
  d.causaBaja = "LIDIA";
  d.codCausaBaja = "L";
  ASSERT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Grabado);
  ASSERT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Grabado);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_BAJAS WHERE A_Fichas = ?", {editado}), 1);
  // "LIDIA" is its own cause, not "LIDIA EN CALLE".
  EXPECT_EQ(bd.scalar("SELECT Descripcion FROM T_CAUSABAJA WHERE A_CausaBaja = ?", {col(editado, "A_CausaBaja")})
                .toString(),
            "LIDIA");
}

TEST_F(Alta, UnEjemplarNuevoLlevaApunteVinculoYCaracteristicas) {
  // The heading is marked M and the dam alone has a characteristic under it, so the one row
  // counted for the calf must come from her.
  const qint32 ap = static_cast<qint32>(bd.insert("T_APARTADOS", {{"Descripcion", "CAPA"}, {"Hereda", "M"}}));
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", vaca}, {"A_Apartados", ap}, {"a_GANADERIAS", herd}});
  const auto r = animals::GrabaEjemplar(nuevo());
  ASSERT_EQ(r.estado, Grabacion::Grabado);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {r.idFicha}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = ? AND a_explotacion = ?",
                   {r.idFicha, granja}),
            1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {r.idFicha}), 1);
  // Saving the calf also writes to its dam: the birth date becomes her last calving.
  EXPECT_EQ(col(vaca, "FechaUltimoParto").toString(), "2024-01-10");
  EXPECT_EQ(col(r.idFicha, "Tentado").toInt(), 0);
}

TEST_F(Alta, ReescrituraDelNumeroDeIdentificacion) {
  // Long numbers lose their first four digits and gain "ES": 16 digits give 14 characters, just
  // within the limit, while 19 give 17, which the save would refuse. In the 9-digit example the
  // leading 123 is dropped and 45678 is kept.
  const std::pair<const char*, const char*> casos[] = {
      {"1234567890123456", "ES567890123456"},   // 16 digits
      {"123456789", "ES0945678"},               // 9 digits
      {"es123456789012", "ES123456789012"},     // only upper-cased
      {"12345678", "12345678"},                 // 8 stays
      {"ab12345678", "AB12345678"},             // letters first stay
      {"1234567890123456789", "ES567890123456789"},  // 19: still too long
      {"", ""},
  };
  for (const auto& [entrada, salida] : casos)
    EXPECT_EQ(animals::ReescribeIdentificacion(entrada), salida) << entrada;
}

TEST_F(Alta, ComprobacionesQueDetienenLaGrabacion) {
  // Compared again after the refusals, to show that none of them left anything in the database.
  const QString antes = prueba::volcado(bd);
  DatosEjemplar d = nuevo();
  d.numeroIdentificacion = "ES123456789012X";  // 15
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Detenido);
  EXPECT_EQ(guion->ultimo(), "El número de identificación no puede tener más de 14 caracteres.");
  d = nuevo();
  // The flag arrives with the data and gives a state of its own, SiglaMal, where the other
  // refusals here give Detenido.
  d.siglaMalPuesta = true;
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::SiglaMal);
  EXPECT_EQ(guion->ultimo(), "La ganadería introducida, es incorrecta o no existe");
  d = nuevo();
  // Two blanks count as an empty document number. The check applies because the activation date
  // lies in the past.
  d.documento = "  ";
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Detenido);
  EXPECT_EQ(guion->ultimo(),
            "Los campos procedencia,número de documento,explotación y causa son obligatorios para que el movimiento "
            "pueda ser dado de alta en el registro.");
  d = nuevo();
  // The herd has a single farm, ES060000001, so this code cannot be one of its own.
  d.procedencia = "ES999";
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Detenido);
  EXPECT_EQ(guion->ultimo(), "Tiene que seleccionar una explotación perteneciente a su ganadería.");
  bd.execute("DELETE FROM T_RAZAS");
  EXPECT_EQ(animals::GrabaEjemplar(nuevo()).estado, Grabacion::Detenido);
  EXPECT_EQ(guion->ultimo(), "Debe crear al menos una raza en ficheros auxiliares");
  // The breed returns under its old id; with a new one the dump would differ from antes, and the
  // save below would name a breed that is gone.
  bd.insert("T_RAZAS", {{"a_Razas", raza}, {"Descripcion", "LIDIA"}, {"Abrevia", "LI"}});
  EXPECT_EQ(prueba::volcado(bd), antes);
  d = nuevo();
  d.numeroIdentificacion = "ES123456789012";  // 14 is accepted
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Grabado);
}

TEST_F(Alta, FechasYGenealogiasImposiblesNoSeGraban) {
  // HIJA is a daughter of VACA, and NIETA is a daughter of HIJA by TORO, so NIETA descends from
  // both VACA and TORO. JOVEN and NOVILLO are born after NUEVO (2024-01-10), too late to be its
  // parents.
  const qint32 hija = animal("HIJA", "H", {2018, 3, 1}, "20");
  const qint32 nieta = animal("NIETA", "H", {2021, 3, 1}, "21");
  const qint32 joven = animal("JOVEN", "H", {2024, 6, 1}, "22");
  const qint32 novillo = animal("NOVILLO", "M", {2025, 1, 1}, "23");
  bd.execute("UPDATE T_FICHAS SET A_Madre = ? WHERE A_Fichas = ?", {vaca, hija});
  bd.execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = ?", {toro, hija, nieta});
  const QString manana = hoy.addDays(1).toString("dd/MM/yyyy");
  struct Caso {
    const char* nombre;
    std::function<void(DatosEjemplar&)> cambia;
    QString mensaje;
  };
  // Returns a change that turns the data into an edit of the given row, used as edita(id)(d). The
  // id is captured by value because the parameter no longer exists when the inner lambda runs.
  const auto edita = [](qint32 id) {
    return [id](DatosEjemplar& d) {
      d.editar = true;
      d.idFicha = id;
    };
  };
  // Some cases break two rules and so fix the order of the checks. Editing VACA with the birth
  // date of nuevo(), 2024-01-10, makes her younger than HIJA (2018), yet the message about descent
  // is expected. In "un hijo como padre" the sire is cleared to -1, because nuevo() names TORO and
  // he would be stopped first as his own father. HIJA moved to 2021-04-01 is one month younger
  // than her calf NIETA.
  const QList<Caso> casos = {
      {"su propio padre", [&](DatosEjemplar& d) { edita(toro)(d), d.padre = toro; },
       "Un ejemplar no puede ser su propio padre ni su propia madre."},
      {"su propia madre", [&](DatosEjemplar& d) { edita(vaca)(d), d.madre = vaca; },
       "Un ejemplar no puede ser su propio padre ni su propia madre."},
      {"un macho como madre", [&](DatosEjemplar& d) { d.madre = toro; },
       "La madre elegida, TORO, es un macho: la madre tiene que ser una hembra."},
      {"una hembra como padre", [&](DatosEjemplar& d) { d.padre = vaca2; },
       "El padre elegido, VACA2, es una hembra: el padre tiene que ser un macho."},
      {"una nieta como madre", [&](DatosEjemplar& d) { edita(vaca)(d), d.madre = nieta; },
       "La madre elegida, NIETA, desciende de este ejemplar y no puede ser su madre."},
      {"un hijo como padre", [&](DatosEjemplar& d) { edita(toro)(d), d.padre = -1, d.madre = nieta; },
       "La madre elegida, NIETA, desciende de este ejemplar y no puede ser su madre."},
      {"una madre nacida después", [&](DatosEjemplar& d) { d.madre = joven; },
       "La madre elegida, JOVEN, nació después que este ejemplar y no puede ser su madre."},
      {"un padre nacido después", [&](DatosEjemplar& d) { d.padre = novillo; },
       "El padre elegido, NOVILLO, nació después que este ejemplar y no puede ser su padre."},
      {"nacido después que su cría", [&](DatosEjemplar& d) { edita(hija)(d), d.fechaNacimiento = {2021, 4, 1}; },
       "La cría NIETA nació antes que este ejemplar: su fecha de nacimiento no puede ser posterior a la de sus "
       "crías."},
      {"alta mañana", [&](DatosEjemplar& d) { d.fechaAlta = hoy.addDays(1); },
       "La fecha de alta del ejemplar NUEVO (ES0600000044) (" + manana + ") es posterior a la fecha de hoy."},
      {"alta antes de nacer", [&](DatosEjemplar& d) { d.fechaAlta = {2024, 1, 9}; },
       "La fecha de alta del ejemplar NUEVO (ES0600000044) (09/01/2024) es anterior a su fecha de nacimiento "
       "(10/01/2024)."},
      {"nacido mañana", [&](DatosEjemplar& d) { d.fechaNacimiento = d.fechaAlta = hoy.addDays(1); },
       "La fecha de nacimiento del ejemplar NUEVO (ES0600000044) (" + manana + ") es posterior a la fecha de hoy."},
      {"destete antes de nacer", [&](DatosEjemplar& d) { d.destete = {2023, 12, 31}; },
       "La fecha de destete del ejemplar NUEVO (ES0600000044) (31/12/2023) es anterior a su fecha de nacimiento "
       "(10/01/2024)."},
      {"baja dentro de cuatro años", [&](DatosEjemplar& d) { d.fechaBaja = hoy.addYears(4); },
       "La fecha de baja del ejemplar NUEVO (ES0600000044) (" + hoy.addYears(4).toString("dd/MM/yyyy") +
           ") es posterior a la fecha de hoy."},
  };
  const QString antes = prueba::volcado(bd);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Built afresh for each case, so that one change does not carry over into the next.
    DatosEjemplar d = nuevo();
    c.cambia(d);
    EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Detenido);
    EXPECT_EQ(guion->ultimo(), c.mensaje);
    // Compared inside the loop, so that the trace names the case that wrote something.
    EXPECT_EQ(prueba::volcado(bd), antes);
  }
  // The dam's own granddaughter's sire is still a fit sire for a new calf.
  DatosEjemplar d = nuevo();
  d.madre = nieta;
  // The -1 is an animal without an id yet, and an empty text means no objection. TORO is here both
  // the father of NIETA and the sire of her calf, which is allowed.
  EXPECT_EQ(animals::CompruebaGenealogia(-1, toro, nieta, d.fechaNacimiento), "");
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Grabado);
}

TEST_F(Alta, Duplicados) {
  // AJENO is in the other herd and has its number stored as 044, yet it must clash with number 44
  // below: the search crosses herds and disregards leading zeros.
  const qint32 ajeno = animal("AJENO", "H", {2023, 9, 1}, "044", otra, "AAA", "ES0600000099");
  DatosEjemplar d = nuevo();
  d.fechaNacimiento = {2023, 8, 1};  // same cattle year as AJENO
  auto dup = animals::CompruebaDuplicados(d);
  // The flag cg covers sigla, sex, number and cattle year together; nIdentificacion looks at the
  // identification alone, which still differs here.
  EXPECT_TRUE(dup.cg);
  EXPECT_FALSE(dup.nIdentificacion);
  d.numeroIdentificacion = "ES0600000099";
  dup = animals::CompruebaDuplicados(d);
  EXPECT_TRUE(dup.cg && dup.nIdentificacion);
  d.numeroIdentificacion = "es0600000099";  // case counts
  EXPECT_FALSE(animals::CompruebaDuplicados(d).nIdentificacion);
  // The sigla is compared with its case too, so "aaa" does not match the stored AAA.
  d.sigla = "aaa";
  EXPECT_FALSE(animals::CompruebaDuplicados(d).cg);
  // Editing the animal itself finds nothing.
  DatosEjemplar propio;
  propio.editar = true;
  propio.idFicha = ajeno;
  propio.sigla = "AAA";
  propio.sexo = "H";
  // Since 44 matches the stored 044, it is the id in idFicha that keeps the animal from being its
  // own duplicate.
  propio.numero = "44";
  propio.fechaNacimiento = {2023, 9, 1};
  propio.numeroIdentificacion = "ES0600000099";
  EXPECT_FALSE(animals::CompruebaDuplicados(propio).alguno());
  // An empty identification never matches animals without one.
  DatosEjemplar vacio = nuevo();
  vacio.numeroIdentificacion.clear();
  EXPECT_FALSE(animals::CompruebaDuplicados(vacio).nIdentificacion);

  // The save asks; No writes nothing, an empty number does not ask.
  const QString antes = prueba::volcado(bd);
  // Both kinds of duplicate at once: one question covers the two, and its No stops the save.
  d = nuevo();
  d.fechaNacimiento = {2023, 8, 1};
  d.numeroIdentificacion = "ES0600000099";
  guion->respuestas = {Respuesta::No};
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Detenido);
  EXPECT_EQ(guion->ultimo(), "El número de identificación y el código genealógico ya existen,¿desea seguir?");
  EXPECT_EQ(prueba::volcado(bd), antes);
  // The identification is still that of AJENO, but without a number the save does not ask about it
  // either; the count of dialogs has to stay the same.
  d.numero.clear();
  const int mensajes = static_cast<int>(guion->llamadas.size());
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Grabado);
  EXPECT_EQ(static_cast<int>(guion->llamadas.size()), mensajes);
}

TEST_F(Alta, FechaDeActivacion) {
  // No date, answer No: nothing written.
  ponActivacion(QVariant());
  const QString antes = prueba::volcado(bd);
  // Without an activation date the save has to ask before it writes, so a No leaves the database
  // as it was.
  guion->respuestas = {Respuesta::No};
  EXPECT_EQ(animals::GrabaEjemplar(nuevo()).estado, Grabacion::Detenido);
  EXPECT_TRUE(guion->ultimo().endsWith("\r\n\r\n¿Desea continuar?"));
  EXPECT_EQ(prueba::volcado(bd), antes);
  // Yes: saved and linked, no entry.
  guion->respuestas = {Respuesta::Si};
  auto r = animals::GrabaEjemplar(nuevo());
  ASSERT_EQ(r.estado, Grabacion::Grabado);
  // The link to the farm does not depend on the register: it is written although no entry is.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = ?", {r.idFicha}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {r.idFicha}), 0);
  // A date after today: no completeness check, no link, no entry.
  ponActivacion(hoy.addDays(1));
  DatosEjemplar d = nuevo();
  // Number 44 has just been saved above; using it again would bring up the question about
  // duplicates.
  d.numero = "90";
  d.numeroIdentificacion = "ES0600000090";
  // With the register in force an empty document stops the save, so being saved here shows that
  // the check was skipped.
  d.documento.clear();
  r = animals::GrabaEjemplar(d);
  ASSERT_EQ(r.estado, Grabacion::Grabado);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = ?", {r.idFicha}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {r.idFicha}), 0);
}

TEST_F(Alta, CambiarLaMadreRecalculaAmbasVacas) {
  const auto r = animals::GrabaEjemplar(nuevo());
  ASSERT_EQ(r.estado, Grabacion::Grabado);
  // A date planted by hand that belongs to no calf. It has to be NULL after the save, which shows
  // that the calving columns of the new dam are rewritten.
  bd.execute("UPDATE T_FICHAS SET FechaUltimoParto1 = '2001-01-01' WHERE A_Fichas = ?", {vaca2});
  DatosEjemplar d = nuevo();
  d.editar = true;
  d.idFicha = r.idFicha;
  // Names the cow that loses the calf, so that her dates can be worked out again as well as those
  // of the new dam.
  d.madreAnterior = vaca;
  d.madre = vaca2;
  ASSERT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::Grabado);
  // NUEVO was her one calf, so no last calving is left.
  EXPECT_TRUE(col(vaca, "FechaUltimoParto").isNull());
  EXPECT_EQ(col(vaca2, "FechaUltimoParto").toString(), "2024-01-10");
  EXPECT_TRUE(col(vaca2, "FechaUltimoParto1").isNull());
}

TEST_F(Alta, EditarUnEjemplarBorradoNoEscribeNada) {
  DatosEjemplar d = nuevo();
  d.editar = true;
  // No row has this id. The exit date is there so that an exit row written before the animal is
  // looked up would show in the dump.
  d.idFicha = 99999;
  d.fechaBaja = {2024, 2, 1};
  const QString antes = prueba::volcado(bd);
  EXPECT_EQ(animals::GrabaEjemplar(d).estado, Grabacion::NoExiste);
  EXPECT_EQ(guion->ultimo(), "Error no se encuentra el ejemplar a editar");
  EXPECT_EQ(prueba::volcado(bd), antes);
}

TEST_F(Alta, GrabarEsTodoONada) {
  // Marked P, with the characteristic on the bull, so this calf inherits from its sire, the
  // counterpart of the M case above.
  const qint32 ap = static_cast<qint32>(bd.insert("T_APARTADOS", {{"Descripcion", "CAPA"}, {"Hereda", "P"}}));
  bd.insert("T_CARACTERISTICAS", {{"A_Fichas", toro}, {"A_Apartados", ap}, {"a_GANADERIAS", herd}});
  DatosEjemplar d = nuevo();
  d.fechaBaja = {2024, 6, 1};
  d.causaBaja = "MUERTE NATURAL";
  d.codCausaBaja = "M";
  // A new animal with an exit and an inherited characteristic spreads the save over several
  // tables. The lower bound below keeps the check from passing on a save that hardly wrote
  // anything.
  const int n = prueba::compruebaAtomicidad(bd, [&] { animals::GrabaEjemplar(d); });
  EXPECT_GE(n, 6);
  const auto r = animals::GrabaEjemplar(nuevo());
  bd.insert("T_TIENTAS", {{"A_Fichas", r.idFicha}, {"FechaTienta", "2024-02-02"}});
  // This edit joins a change of dam, an exit and a new tienta date, so its writes go beyond the
  // animal's own row to both cows, the exit and the tienta.
  DatosEjemplar e = nuevo();
  e.editar = true;
  e.idFicha = r.idFicha;
  e.madreAnterior = vaca;
  e.madre = vaca2;
  e.fechaBaja = {2024, 6, 1};
  e.tienta = {2024, 3, 3};
  EXPECT_GE(prueba::compruebaAtomicidad(bd, [&] { animals::GrabaEjemplar(e); }), 5);
}

TEST_F(Alta, TientaDelEjemplar) {
  bd.insert("T_TIENTAS", {{"A_Fichas", vaca}, {"FechaTienta", "2019-05-04"}});
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", vaca}});
  bd.insert("T_CALIFICACIONES_TIENTA", {{"A_Fichas", vaca}});
  // The bull has notes but no tienta. His row has to survive the deletion for VACA, which is why
  // one note is left at the end.
  bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", toro}});
  bd.execute("UPDATE T_FICHAS SET Tentado = 1, PuntuaTemp = 'X' WHERE A_Fichas = ?", {vaca});
  // The date is given as text for the screen: 2019-05-04 reads 04/05/2019. An animal without a
  // tienta gives an empty text.
  EXPECT_EQ(animals::DameFechaTienta(vaca), "04/05/2019");
  EXPECT_EQ(animals::DameFechaTienta(toro), "");
  animals::ActualizaFechaTienta(vaca, {2019, 6, 6});
  // An update for an animal without a tienta must not create one: the count below stays at 1.
  animals::ActualizaFechaTienta(toro, {2019, 6, 6});
  EXPECT_EQ(animals::DameFechaTienta(vaca), "06/06/2019");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_TIENTAS"), 1);
  // The deletion reaches four tables: the tienta, its notes, its marks and the animal's row, where
  // Tentado goes back to 0.
  EXPECT_GE(prueba::compruebaAtomicidad(bd, [&] { animals::BorraTienta(vaca); }), 4);
  animals::BorraTienta(vaca);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_TIENTAS"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_NOTAS_TIENTA"), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CALIFICACIONES_TIENTA"), 0);
  EXPECT_EQ(col(vaca, "Tentado").toInt(), 0);
  EXPECT_EQ(col(vaca, "PuntuaTemp").toString(), "");
}

// The window.
struct Ventana : Alta {
  // Takes the window through its opening steps by hand. The two properties must be set before
  // Form_Load, which loads the animal they name; with editar false the id is not needed. The
  // window is left open for the test, and TearDown closes it.
  frmAltaEjemplar* abre(bool editar, qint32 id = 0) {
    auto* f = qobject_cast<frmAltaEjemplar*>(forms::crea("frmAltaEjemplar"));
    f->setProperty("editar", editar);
    f->setProperty("idFicha", id);
    f->Form_Load();
    f->Form_Activate();
    return f;
  }
  // Sigla AAA, number 3 and the register entry of a birth: what a new
  // animal needs to be saved.
  void registroMinimo(frmAltaEjemplar* f) {
    prueba::control(f, "txtSigla")->setText("AAA");
    // Filling the box from code moves no focus, so the check of the sigla is called directly.
    f->CompruebaSigla();
    prueba::control(f, "txtNumero")->setText("3");
    prueba::control(f, "txtProcedencia")->setText("ES060000001");
    prueba::control(f, "txtDocumento")->setText("G-9");
    prueba::control<QComboBox>(f, "cbCausa")->setCurrentText("Nacimiento");
    // The chosen farm is an id in a member of the window, not text in a box, so it is set apart
    // from the controls.
    f->VL_A_Explotaciones = granja;
  }
  // Labels are the default; for another control T has to be its class, as with QLineEdit or
  // QPushButton, and must have text().
  template <class T = QLabel>
  QString texto(QWidget* w, const char* n) {
    return prueba::control<T>(w, n)->text();
  }
};

TEST_F(Ventana, NuevoEmpiezaVacioConLosValoresPorDefecto) {
  auto* f = abre(false);
  EXPECT_EQ(prueba::control<QComboBox>(f, "cbSexo")->currentText(), "M");
  for (const char* n : {"dtFechaNacimiento", "dtFechaAlta", "dtFMovimiento"})
    EXPECT_EQ(prueba::control<QDateEdit>(f, n)->date(), hoy) << n;
  // The value -1 stands for "none chosen" in parents, destination and farm, and as text in the
  // cause of exit.
  EXPECT_EQ(f->padre(), -1);
  EXPECT_EQ(f->madre(), -1);
  EXPECT_EQ(f->VL_A_Destinos, -1);
  EXPECT_EQ(f->VL_A_Explotaciones, -1);
  EXPECT_EQ(f->codCausaBaja(), "-1");
  EXPECT_FALSE(prueba::control<QWidget>(f, "Shape4")->isHidden());
  EXPECT_EQ(texto<QPushButton>(f, "btnCancelar"), "Cancelar");
  // A tienta date on a new animal is refused.
  prueba::control<animals::FechaOpcional>(f, "dtTienta")->marca()->setChecked(true);
  // Ticking the box is enough to bring the refusal, and the box must be left without a date
  // afterwards.
  EXPECT_EQ(guion->ultimo(), "Este ejemplar aún no ha sido tentado");
  EXPECT_FALSE(prueba::control<animals::FechaOpcional>(f, "dtTienta")->fecha().isValid());
  // The cause needs an exit date.
  f->btnBaja_Click();
  EXPECT_EQ(guion->ultimo(), "Debe indicar una fecha de baja");
}

TEST_F(Ventana, EditarCargaElEjemplar) {
  // The row is stored in forms the window does not show as they are: the number is a bare 7, the
  // identification begins in lower case and the coat code has an odd length.
  const qint32 hija = animal("HIJA", "H", {2019, 8, 10}, "7", -2, "AAA", "es0600000007");
  bd.execute("UPDATE T_FICHAS SET A_Madre = ?, A_Padre = ?, Resena = 'NEBRX', FechaAlta = '2019-09-01', "
             "FechaBaja = '2023-01-01', A_CausaBaja = 2, A_Explotaciones = ? WHERE A_Fichas = ?",
             {vaca, toro, granja, hija});
  bd.insert("T_BAJAS", {{"A_Fichas", hija}, {"CodCausaBaja", "M"}, {"CausaBaja", "MUERTE NATURAL"}});
  bd.insert("T_RESENAS", {{"codResena", "NE"}, {"Desc_M", "NEGRO"}, {"Desc_H", "NEGRA"}});
  auto* f = abre(true, hija);
  EXPECT_EQ(texto<QLineEdit>(f, "txtNombre"), "HIJA");
  EXPECT_EQ(texto<QLineEdit>(f, "txtNumero"), "007");
  EXPECT_EQ(texto<QLineEdit>(f, "txtNumeroIdentificacion"), "ES0600000007");
  // The code joins sigla, cattle year, sex and number. Born on 2019-08-10 she has 020, as August
  // already counts for the following year, while VACA, born in March 2015, has 015.
  EXPECT_EQ(texto(f, "lblSigla"), "AAA020H007");
  EXPECT_EQ(texto(f, "lblGanaderia"), "Ganadería A");
  EXPECT_EQ(texto(f, "lblNombreM"), "VACA");
  EXPECT_EQ(texto(f, "lblNumeroM"), "012");
  EXPECT_EQ(texto(f, "lblGuarismoM"), "015");
  EXPECT_EQ(texto(f, "lblNombreP"), "TORO");
  EXPECT_EQ(texto(f, "lblCausaBaja"), "MUERTE NATURAL");
  EXPECT_EQ(texto(f, "lblCodExplotacion"), "ES060000001");
  EXPECT_EQ(f->codCausaBaja(), "M");
  EXPECT_EQ(texto<QLineEdit>(f, "txtP1"), "NE");
  // The stored code is cut every two characters: NE, BR and X. The lone X is padded on the left,
  // so saving writes "NEBR X" where "NEBRX" was read.
  EXPECT_EQ(texto<QLineEdit>(f, "txtP3"), " X");
  // T_RESENAS describes NE alone, so the other two codes add nothing, and the sex H picks the
  // feminine text.
  EXPECT_EQ(texto(f, "lblResenas"), "NEGRA");
  EXPECT_TRUE(prueba::control<QWidget>(f, "Shape4")->isHidden());
  EXPECT_FALSE(f->SiglaMalPuesta);

  // "Quitar Padre" empties the sire.
  prueba::pulsa(f, "cmdQuitarPadre");
  EXPECT_EQ(f->padre(), -1);
  EXPECT_EQ(texto(f, "lblNombreP"), "");
  // A dam search cancelled keeps the dam.
  forms::alAbrirModal([](QWidget* w) { prueba::pulsa(w, "btnCancelar"); });
  // The search is modal and runs inside this call, so the callback that cancels it had to be set
  // beforehand.
  f->btnBuscarMadre_Click();
  EXPECT_EQ(f->madre(), vaca);
  EXPECT_EQ(texto(f, "lblNombreM"), "VACA");
  EXPECT_EQ(g::idFichaSel, -1);

  // Saving writes the form back and keeps the exit.
  f->btnGrabar_Click();
  // A sire taken away is stored as -1, not as NULL.
  EXPECT_EQ(col(hija, "A_Padre").toInt(), -1);
  EXPECT_EQ(col(hija, "Resena").toString(), "NEBR X");
  // The update above never set this column; the letter was read from T_BAJAS when the window
  // loaded and is written here from there.
  EXPECT_EQ(col(hija, "CausaBaja").toString(), "M");
  EXPECT_EQ(col(hija, "A_CausaBaja").toInt(), 2);
  EXPECT_EQ(col(hija, "FechaAlta").toString(), "2019-09-01");
}

TEST_F(Ventana, UnEjemplarQueNoExisteAvisa) {
  auto* f = abre(true, 4242);
  EXPECT_EQ(guion->ultimo(), "Error no se encuentra el ejemplar a editar");
  // The window still opens after the message, with its boxes empty.
  EXPECT_EQ(texto<QLineEdit>(f, "txtNombre"), "");
}

TEST_F(Ventana, CajasDePeloYNumeroDeIdentificacion) {
  bd.insert("T_RESENAS", {{"codResena", "NE"}, {"Desc_M", "NEGRO"}, {"Desc_H", "NEGRA"}});
  // A one-letter code is stored with a blank in front, the form the box has to produce on leaving.
  bd.insert("T_RESENAS", {{"codResena", " B"}, {"Desc_M", "BRAGADO"}, {"Desc_H", "BRAGADA"}});
  auto* f = abre(false);
  auto* p1 = prueba::control(f, "txtP1");
  auto* p2 = prueba::control(f, "txtP2");
  auto* p3 = prueba::control(f, "txtP3");
  // Letters turn to capitals as soon as the text changes, and the description follows at once, in
  // the masculine because a new window starts with sex M.
  p1->setText("ne");
  EXPECT_EQ(p1->text(), "NE");
  EXPECT_EQ(texto(f, "lblResenas"), "NEGRO");
  p2->setText("zz");
  // The event is sent straight to the box, so its leaving code runs without moving the real focus.
  // ZZ is in no row of T_RESENAS, so the box is emptied.
  QFocusEvent fuera(QEvent::FocusOut);
  QCoreApplication::sendEvent(p2, &fuera);
  EXPECT_EQ(p2->text(), "");
  p3->setText("b");
  QCoreApplication::sendEvent(p3, &fuera);
  EXPECT_EQ(p3->text(), " B");
  // The emptied second box leaves no gap or extra comma between the two descriptions.
  EXPECT_EQ(texto(f, "lblResenas"), "NEGRO, BRAGADO");

  auto* ident = prueba::control(f, "txtNumeroIdentificacion");
  ident->setText("123456789");
  f->txtNumeroIdentificacion_LostFocus();
  EXPECT_EQ(ident->text(), "ES0945678");
  // Rewritten it becomes ES567890123456789, 17 characters, still over the limit of 14.
  ident->setText("1234567890123456789");
  f->txtNumeroIdentificacion_LostFocus();
  EXPECT_EQ(guion->ultimo(), "El número de identificación no puede tener más de 14 caracteres.");
}

TEST_F(Ventana, TientaDeUnEjemplarEditado) {
  bd.insert("T_TIENTAS", {{"A_Fichas", vaca}, {"FechaTienta", "2019-05-04"}});
  auto* f = abre(true, vaca);
  auto* tienta = prueba::control<animals::FechaOpcional>(f, "dtTienta");
  EXPECT_EQ(tienta->fecha(), QDate(2019, 5, 4));
  // The question comes up while setDate runs, so the answer must be waiting before the call.
  guion->respuestas = {Respuesta::No};
  tienta->editor()->setDate({2019, 5, 9});
  EXPECT_TRUE(guion->ultimo().startsWith("¡¡¡ATENCIÓN!!! Se va a proceder a eliminar todos los datos de la tienta"));
  EXPECT_EQ(tienta->fecha(), QDate(2019, 5, 4));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_TIENTAS"), 1);
  guion->respuestas = {Respuesta::Si};
  // After Yes the date just set is not kept either: the stored tienta is deleted and the box is
  // left empty.
  tienta->editor()->setDate({2019, 5, 9});
  EXPECT_FALSE(tienta->fecha().isValid());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_TIENTAS"), 0);
}

// Every way out but the save (Ctrl+S, Esc, Salir, Cancel, the close box)
// closes at once when nothing was typed and asks when something was: No
// keeps the window and its text, Yes closes writing nothing.
TEST_F(Ventana, CadaSalidaPreguntaAntesDePerderLoEscrito) {
  using Salida = std::function<void(QWidget*)>;
  // Keys go to the widget with the focus, as in real typing, and to the window when none has it.
  // Key and modifiers are captured by value because the returned lambda outlives this call.
  const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [k, m](QWidget* f) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, k, m); };
  };
  const auto boton = [](const char* nombre) {
    return [nombre](QWidget* f) { QTest::mouseClick(prueba::control<QPushButton>(f, nombre), Qt::LeftButton); };
  };
  const std::pair<const char*, Salida> salidas[] = {{"Ctrl+S", tecla(Qt::Key_S, Qt::ControlModifier)},
                                                    {"Esc", tecla(Qt::Key_Escape)},
                                                    {"Salir", boton("cmdSalir")},
                                                    {"Cancel", boton("btnCancelar")},
                                                    {"cierre", [](QWidget* f) { f->close(); }}};
  const QString pregunta = "Ha escrito datos que no se han grabado. ¿Desea salir sin grabarlos?";
  for (const auto& [nombre, sal] : salidas) {
    SCOPED_TRACE(nombre);
    // Closing may delete the window. A QPointer then turns null, where a plain pointer would
    // dangle in the checks below.
    QPointer<frmAltaEjemplar> f = abre(false);
    ASSERT_TRUE(prueba::activa(f));
    const size_t antes = guion->llamadas.size();
    sal(f);
    // With nothing typed the exit must not open a dialog.
    EXPECT_EQ(guion->llamadas.size(), antes);
    EXPECT_TRUE(f.isNull() || !f->isVisible());

    f = abre(false);
    ASSERT_TRUE(prueba::activa(f));
    ASSERT_EQ(QApplication::focusWidget(), prueba::control(f, "txtNombre"));
    QTest::keyClicks(QApplication::focusWidget(), "Prueba");
    // Emptied so that the comparison after the exit sees the dialogs of that exit alone, and so
    // that asking twice would fail.
    guion->llamadas.clear();
    guion->respuestas = {Respuesta::No};
    sal(f);
    EXPECT_EQ(guion->textosMostrados(), QStringList{pregunta});
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(texto<QLineEdit>(f, "txtNombre"), "Prueba");
    // The same window goes out a second time: the No left the text in place, so the question has
    // to come again.
    guion->llamadas.clear();
    guion->respuestas = {Respuesta::Si};
    sal(f);
    EXPECT_EQ(guion->textosMostrados(), QStringList{pregunta});
    EXPECT_TRUE(f.isNull() || !f->isVisible());
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE Nombre = 'Prueba'"), 0);
    // Clears what this way out left behind, so that the focus checks of the next one are not
    // disturbed by an older window.
    prueba::cierraVentanas();
  }
}

TEST_F(Ventana, NuevoPreguntaSiAnadirOtro) {
  auto* f = abre(false);
  prueba::control(f, "txtNombre")->setText("PRIMERO");
  prueba::control(f, "txtSigla")->setText("aaa");
  prueba::control(f, "txtNumero")->setText("3");
  prueba::control(f, "txtProcedencia")->setText("ES060000001");
  prueba::control(f, "txtDocumento")->setText("G-9");
  prueba::control<QComboBox>(f, "cbCausa")->setCurrentText("Nacimiento");
  f->VL_A_Explotaciones = granja;
  f->CompruebaSigla();
  // CompruebaSigla also rewrites the box: "aaa" was put in and AAA is left.
  EXPECT_EQ(texto<QLineEdit>(f, "txtSigla"), "AAA");
  // Yes empties the form and keeps the window, which the second half of the test goes on using.
  guion->respuestas = {Respuesta::Si};
  f->btnGrabar_Click();
  EXPECT_EQ(guion->ultimo(), "¿Desea añadir otro ejemplar?");
  EXPECT_EQ(texto<QLineEdit>(f, "txtNombre"), "");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE Nombre = 'PRIMERO' AND Sexo = 'M' AND Numero = '3'"), 1);
  // The cause goes to the register in capitals, although "Nacimiento" was chosen in the list.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE Causa = 'NACIMIENTO'"), 1);
  // A sigla of no herd is refused and emptied.
  prueba::control(f, "txtSigla")->setText("ZZZ");
  f->CompruebaSigla();
  f->btnGrabar_Click();
  EXPECT_EQ(guion->ultimo(), "La ganadería introducida, es incorrecta o no existe");
  EXPECT_EQ(texto<QLineEdit>(f, "txtSigla"), "");
}

}  // namespace

namespace {

// The birth date typed key by key into the real box, then "Grabar" clicked.
TEST_F(Ventana, LaFechaDeNacimientoTecleadaEsLaQueSeGraba) {
  const QString kAbril = QStringLiteral(
      "La fecha 31/04/2024 no existe: abril de 2024 tiene 30 días.\n\nCorríjala, o pulse Esc para volver a la fecha "
      "anterior.");
  // One date that does not exist and one that does. As 10/03 would also be valid read month first,
  // the stored 2021-03-10 proves that the day is taken first.
  for (const char* fecha : {"31/04/2024", "10/03/2021"}) {
    auto* f = abre(false);
    ASSERT_TRUE(prueba::activa(f));
    prueba::control(f, "txtNombre")->setText("TECLEADO");
    registroMinimo(f);
    guion->llamadas.clear();
    auto* caja = prueba::control<QDateEdit>(f, "dtFechaNacimiento");
    prueba::tecleaFecha(caja, fecha);
    // A real click, not a call to the handler: the box must hold back the impossible date before
    // the save gets to run.
    QTest::mouseClick(prueba::control<QPushButton>(f, "btnGrabar"), Qt::LeftButton);
    const QStringList filas = prueba::filas(bd, "SELECT FechaNacimiento FROM T_FICHAS WHERE Nombre = 'TECLEADO'");
    if (QString(fecha) == "10/03/2021") {
      EXPECT_EQ(filas, QStringList{"2021-03-10"});
      EXPECT_EQ(guion->ultimo(), "¿Desea añadir otro ejemplar?");
    } else {
      EXPECT_TRUE(filas.isEmpty());
      EXPECT_EQ(guion->textosMostrados(), QStringList{kAbril});
      // After the one message the focus is back in the date box, ready for the correction.
      EXPECT_TRUE(caja->hasFocus());
      EXPECT_TRUE(f->isVisible());
    }
    prueba::cierraVentanas();
  }
}

// A name of 30 characters ending in an emoji, and one with a pasted NUL,
// read back as valid text.
TEST_F(Ventana, UnNombreConEmojiOConNulSeGuardaEntero) {
  // This character takes two QChars, a surrogate pair, so largo has 30 characters but 31 QChars.
  const QString emoji = QString::fromUtf8("🐂");
  const QString largo = QString(29, u'N') + emoji;
  int numero = 30;
  // The first text has 31 characters: the X must go and the emoji must stay, while a cut at 30
  // QChars would split the pair. The second must lose its NUL and keep the letters on both sides,
  // giving TORO.
  for (const QString& pegado : {QString(29, u'N') + emoji + "X", QStringLiteral("TO") + QChar(0) + "RO"}) {
    auto* f = abre(false);
    prueba::control(f, "txtNombre")->insert(pegado);
    prueba::control(f, "txtSigla")->setText("AAA");
    f->CompruebaSigla();
    // Raised before use, so the two animals get 31 and 32, the numbers the query below looks for.
    prueba::control(f, "txtNumero")->setText(QString::number(++numero));
    prueba::control(f, "txtProcedencia")->setText("ES060000001");
    prueba::control(f, "txtDocumento")->setText("G-9");
    prueba::control<QComboBox>(f, "cbCausa")->setCurrentText("Nacimiento");
    f->VL_A_Explotaciones = granja;
    f->btnGrabar_Click();
    prueba::cierraVentanas();
  }
  const QStringList nombres =
      prueba::filas(bd, "SELECT Nombre FROM T_FICHAS WHERE Numero IN ('31', '32') ORDER BY A_Fichas");
  // An ASSERT, because the lines below index both names; on failure the dialogs shown tell why a
  // save stopped.
  ASSERT_EQ(nombres.size(), 2) << guion->textosMostrados().join("|").toStdString();
  EXPECT_EQ(nombres[0], largo);
  EXPECT_EQ(nombres[1], "TORO");
  // stored as valid UTF-8, the emoji whole
  EXPECT_EQ(bd.scalar("SELECT hex(Nombre) FROM T_FICHAS WHERE Numero = '31'").toString(),
            QString(largo.toUtf8().toHex().toUpper()));
}

}  // namespace

namespace {

// By keys: the name typed, Enter on to the birth date, Tab on in screen
// order to the sex list, "H" chosen with Down, and Ctrl+O saves from the
// list itself. What is stored is what was typed and chosen.
TEST_F(Ventana, CtrlOGrabaDesdeLaListaDelSexo) {
  auto* f = abre(false);
  ASSERT_TRUE(prueba::activa(f));
  f->Form_Activate();
  registroMinimo(f);
  const auto foco = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
    // Lets pending events run, so that foco() reads the focus after the key has taken full effect.
    QApplication::processEvents();
  };
  ASSERT_EQ(foco(), "txtNombre");
  QTest::keyClicks(QApplication::focusWidget(), "LUCERO");
  tecla(Qt::Key_Return);
  EXPECT_EQ(foco(), "dtFechaNacimiento");
  QStringList paso;
  // Twenty steps at most: if Tab never reaches the list, the loop still ends and the assert below
  // prints the path taken.
  for (int i = 0; i < 20 && foco() != "cbSexo"; ++i) {
    tecla(Qt::Key_Tab);
    paso << foco();
  }
  ASSERT_EQ(foco(), "cbSexo") << paso.join(", ").toStdString();
  EXPECT_FALSE(paso.contains("cmdAyuda")) << paso.join(", ").toStdString();
  // A new window starts with M, and one step down the list is H.
  tecla(Qt::Key_Down);
  guion->respuestas = {Respuesta::No};  // no other animal
  // The key goes to the list itself, which has the focus, and must still start the save.
  tecla(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(guion->ultimo(), "¿Desea añadir otro ejemplar?");
  // The four columns in one text: name LUCERO, sex H, and the number 3 and sigla AAA set by
  // registroMinimo.
  EXPECT_EQ(prueba::filas(bd, "SELECT Nombre || Sexo || Numero || Sigla FROM T_FICHAS WHERE Nombre = 'LUCERO'"),
            QStringList{"LUCEROH3AAA"});
}

}  // namespace

namespace {

// An ancestor stored with no entry date opens with the box empty; Grabar and
// Ctrl+O refuse it and write nothing, and a date typed there is stored
// with the rest of the row as it was.
TEST_F(Ventana, SinFechaDeAltaLaCajaQuedaVaciaYNoSeInventa) {
  // The helper never writes FechaAlta, so the row has NULL there; the -1 leaves the animal outside
  // both herds.
  const qint32 abuelo = animal("ABUELO", "M", {2005, 2, 1}, "9", -1);
  ASSERT_TRUE(col(abuelo, "FechaAlta").isNull());
  auto* f = abre(true, abuelo);
  ASSERT_TRUE(prueba::activa(f));
  auto* caja = prueba::control<ui::CajaFecha>(f, "dtFechaAlta");
  EXPECT_TRUE(caja->text().trimmed().isEmpty()) << caja->text().toStdString();
  // An empty box has to come out as an invalid date, not as today, or the save could not tell that
  // it is missing.
  EXPECT_FALSE(f->datos().fechaAlta.isValid());

  const QString antes = prueba::volcado(bd);
  // The button and the shortcut are tried apart, as both must meet the same refusal. Each lambda
  // looks up its target when it runs.
  const std::pair<const char*, std::function<void()>> grabar[] = {
      {"Grabar", [&] { QTest::mouseClick(prueba::control<QPushButton>(f, "btnGrabar"), Qt::LeftButton); }},
      {"Ctrl+O", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier); }}};
  for (const auto& [nombre, pulsa] : grabar) {
    SCOPED_TRACE(nombre);
    guion->llamadas.clear();
    pulsa();
    EXPECT_EQ(guion->textosMostrados(), QStringList{"Debe indicar una fecha de alta"});
    EXPECT_EQ(prueba::volcado(bd), antes);
    EXPECT_TRUE(f->isVisible());
  }

  prueba::tecleaFecha(caja, "05/06/2021");
  // the number shown as 009 and left so keeps its stored form
  EXPECT_EQ(prueba::control<QLineEdit>(f, "txtNumero")->text(), "009");
  QTest::mouseClick(prueba::control<QPushButton>(f, "btnGrabar"), Qt::LeftButton);
  // The columns come joined by bars, with NULL as <null>: the exit date is still missing, and the
  // number is 9, not the 009 on screen.
  EXPECT_EQ(prueba::filas(bd, "SELECT FechaAlta, FechaBaja, Numero FROM T_FICHAS WHERE A_Fichas = ?", {abuelo}),
            QStringList{"2021-06-05|<null>|9"});
}

}  // namespace

