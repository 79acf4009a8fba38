// The one-off conversions and repairs of particular installations.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "support/Entorno.h"
#include "support/HerramientasJet.h"
#include "support/Ventanas.h"
#include "tools/Migraciones.h"

namespace {

// Common ground for the conversions, which are called with file paths and open the databases
// themselves. Tests prepare the data through bd and read the outcome from it or from the target
// file.
struct Migraciones : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // Bound to the database inside carpeta, so carpeta must stay declared before it: members are
  // initialised in order of declaration.
  db::Database& bd = carpeta.bd();
  QTemporaryDir dir;

  // The tools that a test sets up live under dir, which is deleted with the fixture, so the
  // setting must not reach the next test.
  void TearDown() override { lectura::fijaCarpetaHerramientas({}); }

  // Takes the extra columns as a map and turns each value into its stored form before inserting.
  qint64 animal(const QString& nombre, const QVariantMap& mas = {}) {
    QVector<QPair<QString, QVariant>> v{{"Nombre", nombre}};
    for (auto it = mas.cbegin(); it != mas.cend(); ++it) v.append({it.key(), db::valorParaGuardar(it.value())});
    return bd.insert("T_FICHAS", v);
  }
  QStringList filas(const QString& sql) { return prueba::filas(bd, sql); }
};

// ---- Characteristics by identification number

struct ValoresCaracteristicas : Migraciones {
  qint64 uno = 0, dos = 0, tres = 0, corto = 0, largo = 0, ancho = 0;
  void SetUp() override {
    uno = animal("UNO", {{"NumeroIdentificacion", "ES01"}});
    dos = animal("DOS", {{"NumeroIdentificacion", "ES02"}});
    tres = animal("TRES", {{"NumeroIdentificacion", "ES03"}});
    animal("OTRO TRES", {{"NumeroIdentificacion", "ES03"}});  // only the first of a number counts
    // Its missing number must not pair up with the last row of T_VALORES_CARACT, whose number is
    // NULL as well.
    animal("SIN NUMERO");
    const auto tipo = [&](const QString& d) {
      return bd.insert("T_TIPOS_CARACTERISTICAS", {{"A_Apartados", 5}, {"Descripcion", d}});
    };
    corto = tipo("Costillar corto");
    largo = tipo("Costillar largo");
    ancho = tipo("Paletilla ancha");
    tipo("Paletilla ancha");  // a second type of the same wording is never used
    // Five rows that give four characteristics: ES01 gives two, despite the different case of its
    // second text; ES99 has no animal; ES02 gives only its second, as the first text matches no
    // type; ES03 gives only its first, as the second is NULL; the row without a number gives none.
    bd.executeScript(
        "DELETE FROM T_VALORES_CARACT;"
        "INSERT INTO T_VALORES_CARACT VALUES ('ES01', 'Costillar corto', 'paletilla ANCHA');"
        "INSERT INTO T_VALORES_CARACT VALUES ('ES99', 'Costillar corto', 'Paletilla ancha');"
        "INSERT INTO T_VALORES_CARACT VALUES ('ES02', 'Costillar de nadie', 'Paletilla ancha');"
        "INSERT INTO T_VALORES_CARACT VALUES ('ES03', 'Costillar largo', NULL);"
        "INSERT INTO T_VALORES_CARACT VALUES (NULL, 'Costillar largo', 'Paletilla ancha');");
  }
  QStringList dadas() {
    return filas(
        "SELECT A_Fichas, A_Apartados, A_SubApartados, A_Tipos_Caracteristicas, a_GANADERIAS, "
        "ifnull(CodCaracteristica, '-') FROM T_CARACTERISTICAS ORDER BY A_Caracteristricas");
  }
};

TEST_F(ValoresCaracteristicas, DaLosTiposHalladosYSaltaLoQueNoSeEncuentra) {
  tools::ImportaValoresCaracteristicas(carpeta.rutaBaseDatos());
  // The markers are the animal, the subsection and the type. arg() fills the lowest marker left,
  // so the calls below must follow that order. The first text column goes to subsection 4 and the
  // second to 5.
  const QString a = QStringLiteral("%1|5|%2|%3|277|-");
  const QStringList esperadas{a.arg(uno).arg(4).arg(corto), a.arg(uno).arg(5).arg(ancho), a.arg(dos).arg(5).arg(ancho),
                              a.arg(tres).arg(4).arg(largo)};
  EXPECT_EQ(dadas(), esperadas);
  // Nothing marks what was brought: a second run gives the same rows again.
  tools::ImportaValoresCaracteristicas(carpeta.rutaBaseDatos());
  EXPECT_EQ(dadas(), esperadas + esperadas);
}

TEST_F(ValoresCaracteristicas, OtrosValoresPorParametro) {
  // The values are the section, the subsections of the first and second text, and the herd. The
  // types are still found although they are stored under section 5.
  tools::ImportaValoresCaracteristicas(carpeta.rutaBaseDatos(), {7, 1, 2, 9});
  EXPECT_EQ(dadas().first(), QStringLiteral("%1|7|1|%2|9|-").arg(uno).arg(corto));
}

TEST_F(ValoresCaracteristicas, TodoONada) {
  // One write for each characteristic given, hence 4.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [&] { tools::ImportaValoresCaracteristicas(carpeta.rutaBaseDatos()); }), 4);
}

// ---- Coat codes

struct Resenas : Migraciones {
  void SetUp() override {
    bd.executeScript(
        "DELETE FROM T_RESENAS; DELETE FROM T_RESENASANTIGUO;"
        "INSERT INTO T_RESENAS (A_Resenas, codResena) VALUES (7, 'AB'), (12, 'CD'), (30, 'EF'), (5, 'G');"
        "INSERT INTO T_RESENASANTIGUO VALUES ('q1', 12), ('Q1', 30), ('zz', 99), ('R', 30), ('nn', NULL);");
  }
};

TEST_F(Resenas, ClavesYCodigosAntiguosALosActuales) {
  // The text is read in pieces of two characters, each tried as a key and as an old code. In
  // "0507" the piece 05 becomes G, which shortens the text to G07; position 3 now holds only 7,
  // which is read as key 7 and becomes AB, giving G0AB.
  const struct {
    QVariant antes;
    QVariant despues;
  } casos[] = {
      {"07Q1", "ABCD"},          // a key and an old code (first row, case ignored) in one pass
      {"AB99XYnn", "AB99XYnn"},  // current code, missing key, unknown code, old code without key
      {"07zz", "ABzz"},          // an old code whose new row is missing
      {"07R", "ABEF"},           // the last single character on its own
      {"0507", "G0AB"},          // positions stay 1, 3...; the pieces are read as changed so far
      {"", ""},
      {db::nulo(), db::nulo()},
  };
  QVector<qint64> claves;
  // Every animal is added before the conversion, so one run has to deal with all the cases side by
  // side.
  for (const auto& c : casos) claves << animal("X", {{"Resena", c.antes}});
  tools::MigraResenas(carpeta.rutaBaseDatos());
  for (int i = 0; i < claves.size(); ++i) {
    const QVariant r = bd.scalar("SELECT Resena FROM T_FICHAS WHERE A_Fichas = ?", {claves[i]});
    // Compared apart from the text because toString() gives an empty text for Null too, and an
    // empty Resena must not turn into Null or the other way round.
    EXPECT_EQ(r.isNull(), casos[i].despues.isNull()) << i;
    EXPECT_EQ(r.toString(), casos[i].despues.toString()) << i;
  }
}

TEST_F(Resenas, TodoONada) {
  for (const char* r : {"07", "Q112", "0730"}) animal("X", {{"Resena", r}});
  // One write for each animal, not for each piece: "Q112" changes in both halves and still counts
  // once.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [&] { tools::MigraResenas(carpeta.rutaBaseDatos()); }), 3);
}

// ---- Exit repair

struct Bajas : Migraciones {
  // Set here because dir belongs to the base class and already exists when this member is
  // initialised.
  QString referencia = dir.filePath("referencia.imp");
  qint64 bien = 0, conNulos = 0, falta = 0, otra = 0, otroDia = 0;

  void SetUp() override {
    // Cause and day that the repair looks for when it is given no others. con() adds them to every
    // animal but otroDia, whose exit is one day later.
    const QVariantMap baja{{"A_CausaBaja", 2}, {"FechaBaja", QDate(2003, 9, 24)}};
    const auto con = [&](QVariantMap m) {
      m.insert(baja);
      return m;
    };
    bien =
        animal("BIEN", con({{"Numero", "12"}, {"codMadre", "AAA 98 H 003"}, {"FechaNacimiento", QDate(2001, 2, 3)}}));
    conNulos = animal("NULOS", con({}));
    falta = animal("FALTA", con({}));
    otra = animal("OTRA", con({{"Numero", "14"}}));
    otroDia = animal("OTRO DIA", {{"A_CausaBaja", 2}, {"FechaBaja", QDate(2003, 9, 25)}});
    // Copied once the animals are in, so both databases share their keys; from here on only the
    // copy is changed.
    bd.copiaCompleta(referencia);
    db::Database& ref = db::Database::en(referencia);
    const auto pon = [&](qint64 k, const QString& sql, const db::Params& p = {}) {
      ref.execute("UPDATE T_FICHAS SET " + sql + " WHERE A_Fichas = ?", p + db::Params{k});
    };
    pon(bien, "FechaBaja = '2004-01-10', A_CausaBaja = 5");
    // The copy has an empty codPadre where the original has Null, and the two must count as the
    // same identity. The Null exit date is to be copied like any other value.
    pon(conNulos, "FechaBaja = NULL, A_CausaBaja = 3, codPadre = '', Nombre = 'NULOS'");
    // Numero is 14 in the original and 41 here, so the identity differs and this exit must not be
    // copied.
    pon(otra, "Numero = '41', FechaBaja = '2005-05-05', A_CausaBaja = 4");
    pon(otroDia, "FechaBaja = '2005-05-05', A_CausaBaja = 4");
    ref.execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {falta});
    // Closed so that the repair opens the reference by its path, with all the changes already in
    // the file.
    db::Database::cierra(referencia);
  }
  QStringList estado() {
    return filas(
        "SELECT Nombre, ifnull(FechaBaja, '-'), A_CausaBaja FROM T_FICHAS WHERE Nombre IS NOT NULL "
        "ORDER BY A_Fichas");
  }
};

TEST_F(Bajas, CopiaFechaYCausaSoloSiLaIdentidadCoincide) {
  tools::ReparaBajas(carpeta.rutaBaseDatos(), referencia);
  // BIEN and NULOS take the date and cause of the copy. FALTA has no row there and OTRA does not
  // match, so both keep theirs; OTRO DIA is not looked at, having another exit day.
  EXPECT_EQ(estado(), (QStringList{"BIEN|2004-01-10|5", "NULOS|-|3", "FALTA|2003-09-24|2", "OTRA|2003-09-24|2",
                                   "OTRO DIA|2003-09-25|2"}));
  ASSERT_EQ(guion->llamadas.size(), 2u);
  EXPECT_EQ(guion->textosMostrados(), (QStringList{"Esto que es?", "No puede ser"}));
  for (const auto& l : guion->llamadas) {
    EXPECT_EQ(l.titulo, g::tituloAplicacion);
    EXPECT_EQ(l.botones, dlg::Botones::Aceptar);
    EXPECT_EQ(l.icono, dlg::Icono::Ninguno);
  }
}

TEST_F(Bajas, OtraCausaYFechaPorParametroSinNadieQueReparar) {
  // Only OTRO DIA left on this day, and its identity matches, so it takes the exit from the copy.
  tools::ReparaBajas(carpeta.rutaBaseDatos(), referencia, {2, QDate(2003, 9, 25)});
  EXPECT_EQ(estado().last(), "OTRO DIA|2005-05-05|4");
  const QStringList antes = estado();
  // No animal has cause 9, so there is nothing to compare and no box is shown.
  tools::ReparaBajas(carpeta.rutaBaseDatos(), referencia, {9, QDate(2003, 9, 24)});
  EXPECT_EQ(estado(), antes);
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST_F(Bajas, TodoONada) {
  // Two writes, for BIEN and NULOS; the animals that cannot be matched cause none.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [&] { tools::ReparaBajas(carpeta.rutaBaseDatos(), referencia); }), 2);
}

TEST_F(Bajas, ReferenciaQueNoSirve) {
  const QString volcado = prueba::volcado(bd);
  // Runs the repair with a reference it has to refuse. Finishing without an exception is a failure
  // as well, reported with the path.
  const auto falla = [&](const QString& ruta, const QString& mensaje) {
    try {
      tools::ReparaBajas(carpeta.rutaBaseDatos(), ruta);
      ADD_FAILURE() << ruta.toStdString();
    } catch (const db::Error& e) {
      EXPECT_EQ(e.mensaje(), mensaje);
    }
  };
  const QString sinCausa = dir.filePath("sin_causa.imp");
  // Has every column the repair needs except A_CausaBaja, so the message must name that one.
  db::Database::en(sinCausa).execute(
      "CREATE TABLE T_FICHAS (A_Fichas INTEGER, codMadre TEXT, codPadre TEXT, FechaNacimiento DATE, Nombre TEXT, "
      "Numero TEXT, FechaBaja DATE)");
  db::Database::cierra(sinCausa);
  falla(sinCausa, QStringLiteral("No existe el campo A_CausaBaja en la tabla t_fichas de %1.")
                      .arg(QDir::toNativeSeparators(sinCausa)));
  QFile texto(dir.filePath("notas.txt"));
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  texto.write("no es una base");
  // Closed before the repair reads it, so that the text is on disk and not just in the buffer.
  texto.close();
  falla(texto.fileName(), QStringLiteral("No se puede leer la base de datos \"%1\": no es una base de datos.")
                              .arg(QDir::toNativeSeparators(texto.fileName())));
  EXPECT_EQ(prueba::volcado(bd), volcado);
  EXPECT_TRUE(guion->llamadas.empty());
}

// ---- Animals from a customer's file

struct EjemplaresDatos : Migraciones {
  // Only a path at first: tests decide whether a database, an Access file or nothing is there when
  // the import starts.
  QString destino = dir.filePath("TorvelaArvelo.imp");
  QString datos;
  void SetUp() override {
    // The customer's file is an Access database, read through the tools.
    datos = prueba::creaHerramientasJet(
        dir.path(),
        {{"datos",
          {"\t[A_Fichas]\t\t\tLong Integer,\n\t[propietario]\t\t\tText (3),\n\t[situacion]\t\t\tText (10),\n"
           "\t[NOMBRE]\t\t\tText (30),\n\t[Numero]\t\t\tLong Integer,\n\t[FechaNacimiento]\t\t\tDateTime,\n"
           "\t[A_Ganaderias]\t\t\tLong Integer,\n\t[Reproductor]\t\t\tBoolean",
           "{\"A_Fichas\":1,\"propietario\":\"ARV\",\"situacion\":\"MUERTO\",\"NOMBRE\":\"Cañero\",\"Numero\":12,"
           "\"FechaNacimiento\":\"2010-02-03 00:00:00\",\"A_Ganaderias\":40,\"Reproductor\":-1}\n"
           "{\"A_Fichas\":2,\"propietario\":\"XYZ\",\"situacion\":\"VIVO\",\"NOMBRE\":\"Otro\"}\n"
           "{\"A_Fichas\":3,\"situacion\":\"VENDIDO\",\"NOMBRE\":\"Sin dueño\"}\n"}}});
  }
  // Takes the base as a parameter because the animals land in the target and not in bd. The filter
  // on Nombre leaves out rows without a name.
  QStringList anadidas(db::Database& base) {
    return prueba::filas(base,
                         "SELECT Nombre, ifnull(Numero, '-'), ifnull(FechaNacimiento, '-'), A_Ganaderias, "
                         "Reproductor, ifnull(FechaBaja, '-'), ifnull(A_CausaBaja, '-') FROM T_FICHAS "
                         "WHERE Nombre IS NOT NULL ORDER BY A_Fichas");
  }
  // The herd follows the owner and not the source's own A_Ganaderias, which is 40 for the first
  // animal: ARV gives 1, any other owner or none gives 2. The stored -1 of Reproductor becomes 1,
  // and situacion brings no exit date or cause.
  const QStringList esperadas{"Cañero|12|2010-02-03|1|1|-|-", "Otro|-|-|2|0|-|-", "Sin dueño|-|-|2|0|-|-"};
};

TEST_F(EjemplaresDatos, CreaElDestinoYCopiaLasColumnasComunes) {
  tools::ImportaEjemplaresDatos(datos, destino);
  db::Database& d = db::Database::en(destino);
  EXPECT_EQ(anadidas(d), esperadas);
  // The target did not exist, so the import also had to give it the program's tables and version.
  EXPECT_EQ(d.scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");
  db::Database::cierra(destino);
}

TEST_F(EjemplaresDatos, AnadeAUnaBaseExistenteConOtroPropietario) {
  bd.copiaCompleta(destino);
  db::Database& d = db::Database::en(destino);
  const qint64 viejo = d.insert("T_FICHAS", {{"Nombre", "Viejo"}, {"A_Ganaderias", 1}});
  // With these values owner XYZ goes to herd 10 and the rest to 20, the reverse of the default
  // split for these animals.
  tools::ImportaEjemplaresDatos(datos, destino, {"XYZ", 10, 20});
  EXPECT_EQ(anadidas(d), (QStringList{"Viejo|-|-|1|0|-|-", "Cañero|12|2010-02-03|20|1|-|-", "Otro|-|-|10|0|-|-",
                                      "Sin dueño|-|-|20|0|-|-"}));
  // The source's keys are not kept: the new animals are numbered on from the one already there.
  EXPECT_EQ(d.scalar("SELECT MIN(A_Fichas) FROM T_FICHAS WHERE Nombre <> 'Viejo'").toLongLong(), viejo + 1);
  EXPECT_EQ(prueba::compruebaAtomicidad(d, [&] { tools::ImportaEjemplaresDatos(datos, destino); }), 3);
  db::Database::cierra(destino);
}

TEST_F(EjemplaresDatos, UnFalloNoDejaElDestinoNuevo) {
  // A first complete run counts the writes, so that the second can be made to fail at the last of
  // them, when nearly everything has been done.
  db::pruebas::fallaEscritura(0);
  tools::ImportaEjemplaresDatos(datos, destino);
  const int escrituras = db::pruebas::escriturasContadas();
  // The target is closed and removed because the second run must start, like the first, without
  // one.
  db::Database::cierra(destino);
  QFile::remove(destino);
  {
    prueba::FalloEscritura fallo(escrituras);  // the last animal
    EXPECT_THROW(tools::ImportaEjemplaresDatos(datos, destino), db::Error);
  }
  // The pattern also catches files with the same beginning, so a leftover beside the target fails
  // the test too.
  EXPECT_EQ(QDir(dir.path()).entryList({"TorvelaArvelo*"}, QDir::Files), QStringList{});
}

TEST_F(EjemplaresDatos, DestinoOrigenQueNoSirven) {
  // An Access target cannot be written; it is left as it was.
  QFile::copy(datos, destino);
  // Gives the text of the error, or an empty one when nothing was thrown, which then fails the
  // comparison.
  const auto mensaje = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const db::Error& e) {
      return e.mensaje();
    }
    return QString();
  };
  EXPECT_EQ(mensaje([&] { tools::ImportaEjemplaresDatos(datos, destino); }),
            QStringLiteral("No se puede escribir en %1: no es una base de datos de este programa.")
                .arg(QDir::toNativeSeparators(destino)));
  EXPECT_EQ(lectura::ClaseDeArchivo(destino), lectura::Clase::Jet);
  // Removed so that the last check can tell whether the import created a target before finding
  // that the source lacks the table.
  QFile::remove(destino);
  // A source without the table: nothing is created.
  EXPECT_EQ(mensaje([&] { tools::ImportaEjemplaresDatos(carpeta.rutaBaseDatos(), destino); }),
            QStringLiteral("No existe la tabla datos en %1.").arg(QDir::toNativeSeparators(carpeta.rutaBaseDatos())));
  EXPECT_FALSE(QFile::exists(destino));
}

// ---- The card's hidden buttons

TEST_F(Migraciones, LaFichaTieneLosBotonesOcultos) {
  bd.executeScript(
      "DELETE FROM T_RESENAS; DELETE FROM T_RESENASANTIGUO;"
      "INSERT INTO T_RESENAS (A_Resenas, codResena) VALUES (7, 'AB');");
  const qint64 k = animal("X", {{"Resena", "07"}});
  auto* f = new frmFichas;
  f->show();
  const struct {
    const char* nombre;
    const char* texto;
  } botones[] = {{"cmdOrlisa", "Reseñas Orlisa"}, {"cmdFichaTienta", "Command1"}};
  for (const auto& b : botones) {
    auto* boton = prueba::control<QPushButton>(f, b.nombre);
    // Stops the test before the pointer is used if the card has no such button.
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->text(), QString::fromUtf8(b.texto));
    // The card itself is shown, so a button that is not visible has been hidden on its own
    // account.
    EXPECT_FALSE(boton->isVisible()) << b.nombre;
  }
  prueba::pulsa(f, "cmdOrlisa");
  EXPECT_EQ(bd.scalar("SELECT Resena FROM T_FICHAS WHERE A_Fichas = ?", {k}).toString(), "AB");
  // The repair's reference copy is looked for in the program folder.
  prueba::pulsa(f, "cmdFichaTienta");
  // No such copy exists in the test's folder, so the button ends in a message naming the full path
  // where it was looked for.
  EXPECT_TRUE(
      guion->ultimo().contains(QDir::toNativeSeparators(QDir(carpeta.ruta()).filePath("ferrumba_referencia.imp"))))
      << guion->ultimo().toStdString();
  // This fixture's TearDown does not close windows, so the card has to be closed here.
  prueba::cierraVentanas();
}

}  // namespace
