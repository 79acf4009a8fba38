// Backups of the data and the photos and their restore, with the backup
// window's dialogs.
#include <gtest/gtest.h>
#include <zip.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/Actualizaciones.h"
#include "core/Arranque.h"
#include "core/Instalacion.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "platform/LectorBase.h"
#include "platform/Zip.h"
#include "platform/ZipDeflado.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/HerramientasJet.h"
#include "support/Ventanas.h"
#include "tools/CopiaSeguridad.h"
#include "tools/CopiaSeguridadAutomatica.h"
#include "tools/frmCopiaSeguridad.h"
#include "ui/Progreso.h"

namespace {

using prueba::leeArchivo;

// The ASSERT leaves this helper alone and the calling test runs on, with the failure recorded.
// Callers count on missing folders being created, as when a photo is written after fotos has been
// removed whole.
void escribe(const QString& ruta, const QByteArray& datos) { ASSERT_TRUE(prueba::escribeArchivo(ruta, datos)); }

// Every file under a folder (hidden ones too) with its contents.
QMap<QString, QByteArray> contenido(const QString& carpeta) {
  // Keyed by relative path and sorted, so two maps are equal when names and bytes agree, whatever
  // order the folder was read in. A folder that does not exist gives an empty map, the same as an
  // empty one.
  QMap<QString, QByteArray> r;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    r.insert(QDir(carpeta).relativeFilePath(f), leeArchivo(f));
  }
  return r;
}

// An archive of (name, contents); the last entry a link when `enlace`.
void zipAMano(const QString& ruta, const QVector<QPair<QString, QByteArray>>& entradas, bool enlace = false) {
  int e = 0;
  // ZIP_TRUNCATE discards an archive already at that path, which lets a loop write copia.cop again
  // for every case.
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  ASSERT_NE(z, nullptr);
  for (int i = 0; i < entradas.size(); ++i) {
    // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees it
    // and reads it in zip_close, so entradas must live until then.
    zip_source_t* s = zip_source_buffer(z, entradas[i].second.constData(), entradas[i].second.size(), 0);
    const zip_int64_t idx = zip_file_add(z, entradas[i].first.toUtf8().constData(), s, 0);
    ASSERT_GE(idx, 0);
    // The Unix mode sits in the upper 16 bits of the external attributes: octal 0120000 marks a
    // symbolic link and 0777 is its permissions. The contents of the entry then serve as the
    // link's target.
    if (enlace && i == entradas.size() - 1)
      zip_file_set_external_attributes(z, idx, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
  }
  ASSERT_EQ(zip_close(z), 0);
}

struct Copias : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  QTemporaryDir fuera;
  QString fotos = carpeta.ruta() + "/fotos";

  void SetUp() override {
    prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    escribe(fotos + "/toro 1.jpg", QByteArray(50000, 't'));
    escribe(fotos + "/vaca.jpg", "vaca");
  }
  // The hooks set by the tests capture their local variables by reference, so they are emptied
  // before the windows are closed. The simulated free space (-1 for the real one) and the failing
  // move (0 for none) are global and would reach the next test.
  void TearDown() override {
    comprimido::pruebas::fijaEspacioLibre(-1);
    comprimido::pruebas::fallaMovimiento(0);
    frmCopiaSeguridad::fijaFinPrograma({});
    ui::alAvanzarProgreso({});
    lectura::fijaCarpetaHerramientas({});
    prueba::cierraVentanas();
  }
  // A backup of a fresh database (the live one plus `cambia`), as bytes.
  QByteArray baseDatos(const std::function<void(db::Database&)>& cambia = {}) {
    const QString ruta = fuera.filePath("otra.imp");
    // QFile::copy refuses to overwrite, so the file left by an earlier call has to go first.
    QFile::remove(ruta);
    QFile::copy(carpeta.rutaBaseDatos(), ruta);
    if (cambia) {
      cambia(db::Database::en(ruta));
      // Closing finishes the changes in the file itself; the bytes are read from disk just after,
      // not through the connection.
      db::Database::cierra(ruta);
    }
    return leeArchivo(ruta);
  }
  // A backup of the older program: a Jet database, whose tables the
  // stand-ins of the Jet tools play back, zipped as ferrumba.imp.
  QString copiaAnterior(const QString& sistema = "{\"VERSION\":\"6.03\",\"fechaactualizacion\":\"2003-09-24 00:00:00\"}\n") {
    // The schemas and rows follow the layout mdbtools prints. Apodo and T_ANTIGUA are there to
    // show that columns and tables of the older program survive, and Reproductor is -1, which is
    // how Jet stores Yes. Each call sets up the tools in jet again, so a test that swaps one of
    // them must do so after calling this.
    const QString jet = prueba::creaHerramientasJet(
        fuera.filePath("jet"),
        {{"t_sistema", {"\t[VERSION]\t\t\tText (10),\n\t[fechaactualizacion]\t\t\tDateTime", sistema}},
         {"T_GANADERIAS",
          {"\t[A_Ganaderias]\t\t\tLong Integer,\n\t[SIGLA]\t\t\tText (3),\n\t[NOMBRE]\t\t\tText (100),\n"
           "\t[Apodo]\t\t\tText (50)",
           "{\"A_Ganaderias\":12,\"SIGLA\":\"TOR\",\"NOMBRE\":\"Ganadería vieja\",\"Apodo\":\"la de siempre\"}\n"}},
         {"T_FICHAS",
          {"\t[A_Fichas]\t\t\tLong Integer,\n\t[Nombre]\t\t\tText (30),\n\t[FechaNacimiento]\t\t\tDateTime,\n"
           "\t[Reproductor]\t\t\tBoolean,\n\t[A_Ganaderias]\t\t\tLong Integer",
           "{\"A_Fichas\":7,\"Nombre\":\"Señorito\",\"FechaNacimiento\":\"2008-09-01 00:00:00\",\"Reproductor\":-1,"
           "\"A_Ganaderias\":12}\n"}},
         {"T_ANTIGUA", {"\t[clave]\t\t\tLong Integer,\n\t[texto]\t\t\tMemo/Hyperlink", "{\"clave\":1,\"texto\":\"se conserva\"}\n"}}});
    const QString cop = fuera.filePath("anterior.cop");
    zipAMano(cop, {{"ferrumba.imp", leeArchivo(jet)}});
    return cop;
  }
  QMap<QString, QByteArray> informes() { return contenido(carpeta.ruta() + "/Informes"); }
};

TEST_F(Copias, IdaYVueltaDejaTodoComoEstaba) {
  core::EjecutaActualizaciones(carpeta.bd(), carpeta.ruta());  // as the next start leaves it
  escribe(fotos + "/.oculta.jpg", "oculta");
  escribe(fotos + "/sub/dentro.jpg", "dentro");
  const QString datos = fuera.filePath("datos.cop"), imagenes = fuera.filePath("fotos.cof");
  ASSERT_EQ(tools::CopiaDatos(datos), "");
  ASSERT_EQ(tools::CopiaFotografias(imagenes), "");
  EXPECT_EQ(comprimido::lista(datos), QStringList{"ferrumba.imp"});
  // The hidden photo and the one in a subfolder are not in the archive: the backup takes the
  // visible pictures directly inside fotos.
  EXPECT_EQ(comprimido::lista(imagenes), QStringList({"fotos/toro 1.jpg", "fotos/vaca.jpg"}));
  const QString antes = prueba::volcado(carpeta.bd());
  const auto fotosAntes = contenido(fotos);

  // Work after the backup, then the restore.
  prueba::anadeGanaderia(carpeta.bd(), "BBB", "Ganadería B");
  // One photo is changed and the other removed, so the restore has to both overwrite and add.
  escribe(fotos + "/vaca.jpg", "otra vaca");
  QFile::remove(fotos + "/toro 1.jpg");
  ASSERT_EQ(tools::RestauraDatos(datos), "");
  ASSERT_EQ(tools::RestauraFotografias(imagenes), "");
  // The comparison also covers .oculta.jpg and sub/dentro.jpg, which the archive does not hold:
  // the restore lays its photos over the folder and leaves the other files in place.
  EXPECT_EQ(contenido(fotos), fotosAntes);
  EXPECT_EQ(QDir(carpeta.ruta() + "/Informes").entryList(QDir::Files | QDir::Hidden), QStringList{"ferrumba.imp"});

  // Main replaces the live file with the staged one, so no connection may still be open on the old
  // file.
  db::Database::cierraTodas();
  core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  // Herd BBB was added after the dump, so equality shows the staged database really took the place
  // of the live one.
  EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST_F(Copias, CopiaQueNoTerminaDejaLaAnterior) {
  const QString datos = fuera.filePath("datos.cop"), imagenes = fuera.filePath("fotos.cof");
  escribe(datos, "copia anterior");
  escribe(imagenes, "fotos anteriores");
  // Ten photos of 300,000 bytes make about 3 MB, so the progress passes 0.2 while there is still
  // plenty left to write.
  for (int i = 0; i < 10; ++i) escribe(fotos + QString("/%1.jpg").arg(i), QByteArray(300000, char('a' + i)));
  // The copy goes on while the callback returns true; at a fraction of 0.2 or above it returns
  // false and the copy ends as cancelled.
  auto corta = [](double f) { return f < 0.2; };
  EXPECT_EQ(tools::CopiaDatos(datos, corta), "Cancelado por el usuario.");
  EXPECT_EQ(tools::CopiaFotografias(imagenes, corta), "Cancelado por el usuario.");
  // a folder that cannot take the archive
  EXPECT_FALSE(tools::CopiaDatos(fuera.filePath("no/existe.cop")).isEmpty());
  EXPECT_EQ(leeArchivo(datos), "copia anterior");
  EXPECT_EQ(leeArchivo(imagenes), "fotos anteriores");
  // Hidden files are listed too, so a temporary left by any of the three failed copies would show.
  EXPECT_EQ(QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"datos.cop", "fotos.cof"}));
  // No photo to copy is a failure too.
  QDir(fotos).removeRecursively();
  EXPECT_EQ(tools::CopiaFotografias(imagenes), "No hay fotografías que copiar.");
  EXPECT_EQ(leeArchivo(imagenes), "fotos anteriores");
}

// The data archive deflated in small pieces on several threads holds the
// consistent copy of the database byte for byte, and restores.
TEST_F(Copias, CopiaEnPiezasSeRestauraByteAByte) {
  core::EjecutaActualizaciones(carpeta.bd(), carpeta.ruta());
  const QString datos = fuera.filePath("datos.cop"), copia = fuera.filePath("copia.imp");
  comprimido::pruebas::fijaPiezas(16384, 4);
  const QString error = tools::CopiaDatos(datos);
  // Put back before the ASSERT, which leaves the test when it fails; TearDown does not reset the
  // piece size or the number of threads.
  comprimido::pruebas::fijaPiezas(0, 0);
  ASSERT_EQ(error, "");
  // Nothing is written to the database between the backup and this copy, so both must hold the
  // same bytes.
  carpeta.bd().copiaCompleta(copia);
  // More than 131,072 bytes, that is over eight pieces for four threads, so the joins between
  // pieces are really put to the test.
  ASSERT_GT(QFileInfo(copia).size(), 8 * 16384);
  ASSERT_EQ(comprimido::extraeEntrada(datos, "ferrumba.imp", fuera.filePath("extraida.imp"), {}), "");
  // EXPECT_TRUE on the comparison, since EXPECT_EQ would print both databases when they differ.
  EXPECT_TRUE(leeArchivo(fuera.filePath("extraida.imp")) == leeArchivo(copia));

  const QString antes = prueba::volcado(carpeta.bd());
  prueba::anadeGanaderia(carpeta.bd(), "BBB", "Ganadería B");
  ASSERT_EQ(tools::RestauraDatos(datos), "");
  db::Database::cierraTodas();
  core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);
}

// Each archive must be refused with its exact message and leave three things as they were: the
// database staged earlier in Informes, the photos and the live data. The end of the test restores
// a valid archive, to show that the refusals come from the contents.
TEST_F(Copias, RestauracionesRechazadasNoTocanNada) {
  const QByteArray buena = baseDatos();
  const QByteArray conDisparador = baseDatos([](db::Database& bd) {
    bd.executeScript("CREATE TRIGGER t AFTER UPDATE ON t_sistema BEGIN DELETE FROM T_GANADERIAS; END;");
  });
  // One step above 4.19, the version a start leaves in t_sistema, which is enough to be refused as
  // later.
  const QByteArray posterior = baseDatos([](db::Database& bd) { bd.execute("UPDATE t_sistema SET VERSION = '4.20'"); });
  QByteArray jet(2048, '\0');
  // The text is 15 characters long and replaces 15 zeros, so the size stays at 2048. It sits at
  // offset 4, where a Jet file carries its signature, and this is enough to send the file down the
  // conversion path.
  jet.replace(4, 15, "Standard Jet DB");
  const QString noEsCopia =
      "El archivo elegido no es una copia de seguridad de los datos de Ferrumba. No se ha restaurado nada.";
  const QString danado = "El archivo elegido está dañado o no es una copia de seguridad. No se ha restaurado nada.";
  struct Caso {
    const char* nombre;
    QVector<QPair<QString, QByteArray>> entradas;
    QString error;
    bool enlace = false;
    // The free space the restore is told of; -1 leaves the real one. The case without room gives
    // the size of the database plus kReservaRestauracion less one byte, so being a single byte
    // short is already refused.
    qint64 libre = -1;
  };
  const Caso casos[] = {
      {"sin base de datos", {{"otra.imp", buena}}, noEsCopia},
      {"con otro archivo", {{"ferrumba.imp", buena}, {"leeme.txt", "x"}}, noEsCopia},
      {"con dos", {{"a/ferrumba.imp", buena}, {"b/ferrumba.imp", buena}}, noEsCopia},
      {"fuera de la carpeta", {{"../ferrumba.imp", buena}}, noEsCopia},
      {"absoluto", {{"/ferrumba.imp", buena}}, noEsCopia},
      {"enlace", {{"ferrumba.imp", "/etc/passwd"}}, noEsCopia, true},
      {"no es una base de datos", {{"ferrumba.imp", "hola"}},
       "La copia de seguridad no se puede restaurar (no es una base de datos). No se ha restaurado nada."},
      {"con desencadenador", {{"ferrumba.imp", conDisparador}},
       "La copia de seguridad no se puede restaurar (contiene el desencadenador t). No se ha restaurado nada."},
      {"del programa anterior sin sus herramientas", {{"ferrumba.imp", jet}},
       "La copia de seguridad de la versión anterior del programa no se ha podido convertir: No se puede leer la base "
       "de datos \"" + QDir::toNativeSeparators(fuera.filePath("copia.cop")) +
           "\": falta el programa mdb-tables (paquete mdbtools). No se ha restaurado nada."},
      // 8 MiB of zeros in a few KiB: refused before a byte is written.
      {"que crecería demasiado", {{"ferrumba.imp", QByteArray(8 << 20, '\0')}},
       "El archivo elegido no es una copia de seguridad válida: al extraerla ocuparía demasiado. No se ha restaurado "
       "nada."},
      {"de una versión posterior", {{"ferrumba.imp", posterior}},
       "La copia de seguridad es de una versión posterior del programa (4.20) y esta versión no la puede restaurar. "
       "No se ha restaurado nada."},
      {"sin sitio en el disco", {{"ferrumba.imp", buena}},
       "No hay espacio suficiente en el disco para restaurar la copia de seguridad. No se ha restaurado nada.", false,
       buena.size() + tools::kReservaRestauracion - 1},
  };
  // A staged file from an earlier restore stays as it was too.
  escribe(carpeta.ruta() + "/Informes/ferrumba.imp", buena);
  const auto informes = contenido(carpeta.ruta() + "/Informes");
  const auto fotosAntes = contenido(fotos);
  const QString viva = prueba::volcado(carpeta.bd());
  // Points at a folder that does not exist, so the Jet case misses mdb-tables even on a machine
  // with mdbtools installed.
  lectura::fijaCarpetaHerramientas(fuera.filePath("sin herramientas"));
  for (const Caso& c : casos) {
    const QString archivo = fuera.filePath("copia.cop");
    zipAMano(archivo, c.entradas, c.enlace);
    comprimido::pruebas::fijaEspacioLibre(c.libre);
    // The name of the archive must stay copia.cop, as the message expected for the missing tool
    // quotes its full path.
    EXPECT_EQ(tools::RestauraDatos(archivo), c.error) << c.nombre;
    comprimido::pruebas::fijaEspacioLibre(-1);
    EXPECT_EQ(contenido(carpeta.ruta() + "/Informes"), informes) << c.nombre;
    EXPECT_EQ(contenido(fotos), fotosAntes) << c.nombre;
    EXPECT_EQ(prueba::volcado(carpeta.bd()), viva) << c.nombre;
  }
  // A truncated archive, and one that is no archive at all.
  zipAMano(fuera.filePath("copia.cop"), {{"ferrumba.imp", buena}});
  // A zip keeps its directory at the end of the file, so half the archive has entries but no list
  // of them.
  QByteArray cortado = leeArchivo(fuera.filePath("copia.cop"));
  escribe(fuera.filePath("copia.cop"), cortado.left(cortado.size() / 2));
  EXPECT_EQ(tools::RestauraDatos(fuera.filePath("copia.cop")), danado);
  EXPECT_EQ(tools::RestauraDatos(fuera.filePath("no está.cop")), "El archivo solicitado no existe.");
  EXPECT_EQ(contenido(carpeta.ruta() + "/Informes"), informes);
  // The database counts whatever folder it was stored under, in any case.
  zipAMano(fuera.filePath("copia.cop"), {{"Archivos de programa/Ferrumba/", ""}, {"Archivos de programa/Ferrumba/FERRUMBA.IMP", buena}});
  // The entry of the folder itself does not count as another file, whereas leeme.txt beside the
  // database made the archive be refused above. This restore also replaces the file staged
  // earlier.
  EXPECT_EQ(tools::RestauraDatos(fuera.filePath("copia.cop")), "");
}

TEST_F(Copias, FotografiasQueFallanAMitadDejanLaCarpetaComoEstaba) {
  const QString archivo = fuera.filePath("fotos.cof");
  // One entry replaces a photo and the other is new, so undoing has to bring back the old contents
  // in one case and remove a file in the other. The backslashes of the first name count as folder
  // separators.
  zipAMano(archivo, {{"C:\\Ferrumba\\fotos\\vaca.jpg", "vaca nueva"}, {"fotos/nueva.jpg", "nueva"}});
  const auto antes = contenido(fotos);
  // Fails the first, second and third file move in turn. All three must be reported, so restoring
  // these two photos takes at least three moves, and the folder has to come back whole after each.
  for (int n = 1; n <= 3; ++n) {
    comprimido::pruebas::fallaMovimiento(n);
    EXPECT_FALSE(tools::RestauraFotografias(archivo).isEmpty()) << n;
    EXPECT_EQ(contenido(fotos), antes) << n;
  }
  comprimido::pruebas::fallaMovimiento(0);
  ASSERT_EQ(tools::RestauraFotografias(archivo), "");
  // The expected result starts from the earlier contents, so toro 1.jpg, which the archive lacks,
  // must still be there.
  auto despues = antes;
  despues["vaca.jpg"] = "vaca nueva";
  despues["nueva.jpg"] = "nueva";
  EXPECT_EQ(contenido(fotos), despues);
  EXPECT_EQ(tools::RestauraFotografias(fuera.filePath("no.cof")), "El archivo solicitado no existe.");
}

TEST_F(Copias, VentanaDeCopias) {
  auto* v = new frmCopiaSeguridad;
  EXPECT_TRUE(v->ckDatos()->isChecked());
  EXPECT_FALSE(v->ckFotografias()->isChecked());
  // Nothing checked: nothing happens.
  v->ckDatos()->setChecked(false);
  prueba::pulsa(v, "cmdHacerCopia");
  EXPECT_TRUE(guion->llamadas.empty());

  // Cancelled dialog, then a copy, then the same name refused and accepted.
  const QString datos = fuera.filePath("mis datos");
  v->ckDatos()->setChecked(true);
  // One answer for each of the next four presses of the button: the save dialog cancelled, and
  // then the same name three times. Only the last two presses find a file there and ask about
  // replacing it.
  guion->textos = {std::nullopt, datos, datos, datos};
  prueba::pulsa(v, "cmdHacerCopia");
  prueba::pulsa(v, "cmdHacerCopia");
  // The name was given without an extension; the window adds .cop, and the check for an existing
  // file has to use the completed name.
  EXPECT_TRUE(QFileInfo::exists(datos + ".cop"));
  // Known contents in place of the real copy, so that answering No can be told apart from copying
  // again.
  escribe(datos + ".cop", "anterior");
  guion->respuestas = {dlg::Respuesta::No};
  prueba::pulsa(v, "cmdHacerCopia");
  EXPECT_EQ(leeArchivo(datos + ".cop"), "anterior");
  guion->respuestas = {dlg::Respuesta::Si};
  prueba::pulsa(v, "cmdHacerCopia");
  EXPECT_EQ(comprimido::lista(datos + ".cop"), QStringList{"ferrumba.imp"});
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"La copia de seguridad no se ha podido realizar con éxito. Puede que haya seleccionado "
                         "cancelar en vez de guardar, sino es asi asegurese de que ha elegido una carpeta válida y de "
                         "que tiene espacio suficiente en disco",
                         "La copia de seguridad de los datos ha concluido con éxito",
                         "Ya existe un fichero con ese nombre.¿Desea sustituirlo?",
                         "Seleccione otra carpeta y vuelva a intentarlo",
                         "Ya existe un fichero con ese nombre.¿Desea sustituirlo?",
                         "La copia de seguridad de los datos ha concluido con éxito"}));
  // guion->llamadas also records the file dialogs: entry 0 is the cancelled save dialog and entry
  // 1 the message that follows it. textosMostrados holds just the messages.
  EXPECT_EQ(guion->llamadas[1].icono, dlg::Icono::Critico);
  const auto guardar = std::find_if(guion->llamadas.begin(), guion->llamadas.end(),
                                    [](const prueba::Llamada& l) { return l.tipo == prueba::Llamada::Tipo::GuardarArchivo; });
  ASSERT_NE(guardar, guion->llamadas.end());
  EXPECT_EQ(guardar->titulo, "Carpeta para Datos");
  EXPECT_TRUE(guardar->texto.startsWith("Datos(")) << guardar->texto.toStdString();

  // Restoring both: the photos come back and the program ends.
  ASSERT_EQ(tools::CopiaFotografias(fuera.filePath("f.cof")), "");
  QFile::remove(fotos + "/vaca.jpg");
  bool terminado = false;
  // Stands in for the end of the program, which would otherwise take the test run with it.
  frmCopiaSeguridad::fijaFinPrograma([&] { terminado = true; });
  v->ckFotografias()->setChecked(true);
  guion->llamadas.clear();
  // The data archive is asked for first and the photos second, so the answers have to come in that
  // order.
  guion->textos = {datos + ".cop", fuera.filePath("f.cof")};
  prueba::pulsa(v, "cmdRestaurarCopia");
  EXPECT_TRUE(terminado);
  EXPECT_EQ(leeArchivo(fotos + "/vaca.jpg"), "vaca");
  // The photos are back at once, but the database is only staged, which is why the window ends the
  // program.
  EXPECT_TRUE(QFileInfo::exists(carpeta.ruta() + "/Informes/ferrumba.imp"));
  EXPECT_EQ(guion->ultimo(),
            "La copia de seguridad se ha restaurado correctamente. FERRUMBA se cerrará ahora para que los cambios "
            "surjan efecto...");
}

TEST_F(Copias, RestauracionRechazadaNoCierraElPrograma) {
  auto* v = new frmCopiaSeguridad;
  bool terminado = false;
  frmCopiaSeguridad::fijaFinPrograma([&] { terminado = true; });
  zipAMano(fuera.filePath("x.cop"), {{"otra.imp", "x"}});
  guion->textos = {fuera.filePath("x.cop")};
  prueba::pulsa(v, "cmdRestaurarCopia");
  // A path that does not exist is refused just as a wrong archive is, and the window shows the
  // text RestauraDatos returned as it stands.
  guion->textos = {fuera.filePath("no hay.cop")};
  prueba::pulsa(v, "cmdRestaurarCopia");
  // Ending the program is tied to a restore that worked; after a refusal the user can go on and
  // choose another file.
  EXPECT_FALSE(terminado);
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"El archivo elegido no es una copia de seguridad de los datos de Ferrumba. No se ha "
                         "restaurado nada.",
                         "El archivo solicitado no existe."}));
  EXPECT_FALSE(QFileInfo::exists(carpeta.ruta() + "/Informes/ferrumba.imp"));
}

TEST_F(Copias, CopiaDelProgramaAnteriorSeConvierteYSeRestaura) {
  // Differs on purpose from the 2003-09-24 inside the backup, so the last checks can tell which of
  // the two dates was kept.
  carpeta.bd().execute("UPDATE t_sistema SET fechaactualizacion = '2024-05-01'");
  ASSERT_EQ(tools::RestauraDatos(copiaAnterior()), "");
  EXPECT_EQ(QDir(carpeta.ruta() + "/Informes").entryList(QDir::Files | QDir::Hidden), QStringList{"ferrumba.imp"});

  // The next start takes it, with its table and column of its own.
  db::Database::cierraTodas();
  core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  db::Database& bd = carpeta.bd();
  // The herds of the backup replace the live ones and are not merged with them, so AAA is gone.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'AAA'").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT Apodo FROM T_GANADERIAS WHERE A_Ganaderias = 12").toString(), "la de siempre");
  const db::Snapshot ficha =
      bd.snapshot("SELECT Nombre, FechaNacimiento, Reproductor, A_Ganaderias FROM T_FICHAS WHERE A_Fichas = 7");
  ASSERT_FALSE(ficha.vacio());
  EXPECT_EQ(ficha.campo(0).toString(), "Señorito");
  EXPECT_EQ(ficha.campo(1).toString(), "2008-09-01");
  // The backup says -1 and the restored database holds 1, the value ours uses for true.
  EXPECT_EQ(ficha.campo(2).toInt(), 1);
  EXPECT_EQ(ficha.campo(3).toInt(), 12);
  EXPECT_EQ(bd.scalar("SELECT texto FROM T_ANTIGUA WHERE clave = 1").toString(), "se conserva");
  // The converted file brings 6.03, a higher number than ours, and must not be refused as a later
  // version; after the start it reads 4.19.
  EXPECT_EQ(bd.scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");
  // The live database's date is kept, not the one from the older program.
  EXPECT_EQ(bd.scalar("SELECT fechaactualizacion FROM t_sistema").toString(), "2024-05-01");
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST_F(Copias, CopiaDelProgramaAnteriorQueNoSeConvierteNoDejaNada) {
  escribe(carpeta.ruta() + "/Informes/ferrumba.imp", baseDatos());  // staged by an earlier restore
  const auto antes = informes();
  const QString viva = prueba::volcado(carpeta.bd());
  const QString noConvertida = "La copia de seguridad de la versión anterior del programa no se ha podido convertir: ";
  const struct {
    const char* nombre;
    // Null and empty differ here: {} gives a null string and the default rows are used, while ""
    // gives a t_sistema with no rows.
    QString sistema;   // t_sistema's rows
    QByteArray json;   // mdb-json in place of the stand-in
    // Which database write fails during the restore: 0 for none, 3 for the third.
    int falloEscritura;
    QString error;
  } casos[] = {
      {"sin configuración", "", {}, 0,
       "El archivo elegido no es una copia de seguridad de los datos de Ferrumba. No se ha restaurado nada."},
      {"herramienta que falla", {}, "#!/bin/sh\nexit 1\n", 0,
       noConvertida + "No se puede leer la base de datos \"" +
           QDir::toNativeSeparators(fuera.filePath("anterior.cop")) +
           "\": el programa mdb-json ha fallado. No se ha restaurado nada."},
      {"escritura que falla", {}, {}, 3, noConvertida},
  };
  for (const auto& c : casos) {
    const QString cop = c.sistema.isNull() ? copiaAnterior() : copiaAnterior(c.sistema);
    if (!c.json.isEmpty()) escribe(fuera.filePath("jet/mdb-json"), c.json);
    // Armed once the backup has been built, and undone at the end of the pass when fallo goes out
    // of scope.
    prueba::FalloEscritura fallo(c.falloEscritura);
    const QString error = tools::RestauraDatos(cop);
    // Compared by its beginning, because for the failed write the reason that follows is not fixed
    // in the table; the ending is checked apart.
    EXPECT_TRUE(error.startsWith(c.error)) << c.nombre << ": " << error.toStdString();
    EXPECT_TRUE(error.endsWith("No se ha restaurado nada.")) << c.nombre;
    EXPECT_EQ(informes(), antes) << c.nombre;
    EXPECT_EQ(prueba::volcado(carpeta.bd()), viva) << c.nombre;
  }
}

// Through the window: the conversion shows its progress and can be
// cancelled, leaving nothing; run again to its end, it stages the database.
TEST_F(Copias, VentanaConvierteLaCopiaDelProgramaAnteriorConProgreso) {
  auto* v = new frmCopiaSeguridad;
  int fines = 0;
  frmCopiaSeguridad::fijaFinPrograma([&] { ++fines; });
  const QString cop = copiaAnterior();
  // Slow enough for the cancel to land while a table is read.
  const QByteArray rapida = leeArchivo(fuera.filePath("jet/mdb-json"));
  // The added second applies to each run of mdb-json, so there is time for the click to be handled
  // while a table is still being read.
  escribe(fuera.filePath("jet/mdb-json"), QByteArray(rapida).replace("#!/bin/sh\n", "#!/bin/sh\nsleep 1\n"));
  QStringList rotulos;
  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    // The hook runs many times with the same caption, so repeats are dropped and rotulos keeps the
    // order of the stages.
    if (rotulos.isEmpty() || rotulos.last() != d->labelText()) rotulos << d->labelText();
    // Once cancelled, the caption says so: the cancel comes as a table is read.
    if (d->labelText().startsWith("Convirtiendo T_")) d->findChild<QPushButton*>()->click();
  });
  guion->textos = {cop};
  prueba::pulsa(v, "cmdRestaurarCopia");
  // A cancelled restore neither ends the program nor shows a message, as the user already knows;
  // the caption turning to "Cancelando..." is the answer to the click.
  EXPECT_EQ(fines, 0);
  EXPECT_EQ(rotulos.value(0), "Restaurando la copia de seguridad de los datos...");
  EXPECT_TRUE(rotulos.contains("Convirtiendo T_ANTIGUA...")) << rotulos.join(" | ").toStdString();
  EXPECT_EQ(rotulos.last(), "Cancelando...");
  EXPECT_TRUE(informes().isEmpty()) << informes().keys().join(" ").toStdString();
  EXPECT_TRUE(guion->textosMostrados().isEmpty());

  // The hook would press cancel again on the second run, so it goes first, and then the quick tool
  // is put back.
  ui::alAvanzarProgreso({});
  escribe(fuera.filePath("jet/mdb-json"), rapida);
  guion->textos = {cop};
  prueba::pulsa(v, "cmdRestaurarCopia");
  EXPECT_EQ(fines, 1);
  EXPECT_EQ(informes().keys(), QStringList{"ferrumba.imp"});
  EXPECT_EQ(guion->ultimo(),
            "La copia de seguridad se ha restaurado correctamente. FERRUMBA se cerrará ahora para que los cambios "
            "surjan efecto...");
}

// A backup of ours whose schema holds what ours does not (a cascading
// foreign key, a check, unique or partial indexes, a generated column, a
// default of its own) comes back as our schema with its data: nothing of
// its schema survives to act on later work.
TEST_F(Copias, EsquemaAjenoDeUnaCopiaNoSobrevive) {
  const QString modelo = fuera.filePath("modelo.imp");
  // Builds a database the way the program does and brings it up to date. Its list of indexes is
  // the one every restored copy must show, so the test needs no list of its own that would have to
  // follow the schema.
  core::CreaBaseDatos(modelo, carpeta.ruta());
  core::EjecutaActualizaciones(db::Database::en(modelo), carpeta.ruta());
  const QStringList indicesNuestros =
      prueba::filas(db::Database::en(modelo), "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
  db::Database::cierra(modelo);
  // Each case adds one foreign element with guion and, after the restore, does work in prueba that
  // the element would have blocked or changed. The two unique indexes, for example, cover
  // TIPOGANADERIA, so they would get in the way of a second herd of the same type.
  struct Caso {
    const char* nombre;
    QString guion;  // run on the backed-up database
    std::function<void(db::Database&)> prueba;  // ordinary work afterwards, and what it must leave
  };
  const Caso casos[] = {
      {"clave ajena con borrado en cascada",
       "CREATE TABLE T_DUENA (clave INTEGER PRIMARY KEY);  INSERT INTO T_DUENA VALUES (1);"
       "ALTER TABLE T_GANADERIAS ADD COLUMN duena INTEGER REFERENCES T_DUENA(clave) ON DELETE CASCADE;"
       "UPDATE T_GANADERIAS SET duena = 1;",
       [](db::Database& bd) {
         // With the cascade alive this would delete the herd as well. The herd must stay and keep
         // 1 in duena, though the row it named is gone: the column is now plain data.
         bd.execute("DELETE FROM T_DUENA");
         EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'AAA'").toInt(), 1);
         EXPECT_EQ(bd.scalar("SELECT duena FROM T_GANADERIAS WHERE SIGLA = 'AAA'").toInt(), 1);  // its data stays
       }},
      {"comprobación",
       "PRAGMA writable_schema = ON;"
       "UPDATE sqlite_master SET sql = substr(rtrim(sql), 1, length(rtrim(sql)) - 1) || ', CHECK (SIGLA <> ''NUE''))'"
       " WHERE name = 'T_GANADERIAS';",
       [](db::Database& bd) { prueba::anadeGanaderia(bd, "NUE", "Nueva"); }},
      {"índice único", "CREATE UNIQUE INDEX solo_una ON T_GANADERIAS (TIPOGANADERIA);",
       [](db::Database& bd) { prueba::anadeGanaderia(bd, "NUE", "Nueva"); }},
      {"índice parcial", "CREATE UNIQUE INDEX parcial ON T_GANADERIAS (TIPOGANADERIA) WHERE SIGLA <> '';",
       [](db::Database& bd) { prueba::anadeGanaderia(bd, "NUE", "Nueva"); }},
      {"columna generada", "ALTER TABLE T_GANADERIAS ADD COLUMN doble TEXT GENERATED ALWAYS AS (NOMBRE || NOMBRE);",
       [](db::Database& bd) {
         EXPECT_EQ(bd.scalar("SELECT count(*) FROM pragma_table_xinfo('T_GANADERIAS') WHERE hidden <> 0").toInt(), 0);
       }},
      {"valor por omisión", "ALTER TABLE T_GANADERIAS ADD COLUMN origen TEXT DEFAULT 'suyo';",
       [](db::Database& bd) {
         prueba::anadeGanaderia(bd, "NUE", "Nueva");
         // The old row got 'suyo' from the default when the column was added and keeps it as data;
         // the new herd gets null, because the default itself is not carried over.
         EXPECT_EQ(bd.scalar("SELECT origen FROM T_GANADERIAS WHERE SIGLA = 'AAA'").toString(), "suyo");
         EXPECT_TRUE(bd.scalar("SELECT origen FROM T_GANADERIAS WHERE SIGLA = 'NUE'").isNull());
       }},
  };
  // Every case backs up the same database: the live one as it is now.
  db::Database::cierraTodas();
  const QString limpia = fuera.filePath("limpia.imp");
  // Kept apart because each restore replaces the live database; starting from this file stops the
  // additions of one case from reaching the next.
  ASSERT_TRUE(QFile::copy(carpeta.rutaBaseDatos(), limpia));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString ruta = fuera.filePath("otra.imp");
    QFile::remove(ruta);
    ASSERT_TRUE(QFile::copy(limpia, ruta));
    // Brought up to date before the script, so the script's changes are made on tables that
    // already have our current layout.
    core::EjecutaActualizaciones(db::Database::en(ruta), carpeta.ruta());
    db::Database::en(ruta).executeScript(c.guion);
    // Closing writes the file out before it is read into the archive, and also ends the connection
    // on which a script may have turned writable_schema on.
    db::Database::cierraTodas();
    const QString cop = fuera.filePath("copia.cop");
    zipAMano(cop, {{"ferrumba.imp", leeArchivo(ruta)}});
    ASSERT_EQ(tools::RestauraDatos(cop), "");
    db::Database::cierraTodas();
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto);
    a.bloqueo.reset();
    db::Database& bd = carpeta.bd();
    // Comparing the whole list shows two things at once: the added indexes are gone and none of
    // ours was lost in the rebuild.
    EXPECT_EQ(prueba::filas(bd, "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
              indicesNuestros);
    // SQLite keeps a null sql for the indexes it creates on its own, so those rows are left out.
    for (const QString& sql : prueba::filas(bd, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL"))
      for (const char* ajeno : {"REFERENCES", "CHECK", "GENERATED", "'suyo'"})
        EXPECT_FALSE(sql.contains(ajeno, Qt::CaseInsensitive)) << sql.toStdString();
    c.prueba(bd);
    EXPECT_TRUE(guion->llamadas.empty());
    db::Database::cierraTodas();
  }
}

// An Access file that is not the older program's database is refused before
// anything is staged, in plain words.
TEST_F(Copias, ArchivoDeAccessAjenoNoSeRestaura) {
  // The file has a t_sistema with a VERSION, just as ours does, so that table alone must not be
  // enough to take it for the older program's database.
  const QString otra = prueba::creaHerramientasJet(
      fuera.filePath("otra"),
      {{"Clientes", {"\t[Id]\t\t\tLong Integer,\n\t[Nombre]\t\t\tText (30)", "{\"Id\":1,\"Nombre\":\"Ana\"}\n"}},
       {"t_sistema", {"\t[VERSION]\t\t\tText (10)", "{\"VERSION\":\"1.0\"}\n"}}});
  const QString cop = fuera.filePath("otra.cop");
  zipAMano(cop, {{"ferrumba.imp", leeArchivo(otra)}});
  const QString viva = prueba::volcado(carpeta.bd());
  EXPECT_EQ(tools::RestauraDatos(cop),
            "El archivo elegido no es una copia de seguridad de los datos de Ferrumba. No se ha restaurado nada.");
  // The refusal comes before any file is staged, so Informes is still empty and the next start has
  // nothing to pick up.
  EXPECT_TRUE(informes().isEmpty());
  EXPECT_EQ(prueba::volcado(carpeta.bd()), viva);
}

// Damage the page and record check finds while the schema reads well: it is
// what the user is told, whatever the rebuild met meanwhile, and nothing is
// staged.
TEST_F(Copias, PaginasDanadasConElEsquemaSanoSeRechazan) {
  qint64 raiz = 0;
  QByteArray danada = baseDatos([&](db::Database& bd) {
    // A single transaction, since 3000 separate ones would each wait for the disk. The rows are
    // many enough for the table to spread over a tree of pages.
    bd.transaccion([&] {
      for (int i = 0; i < 3000; ++i)
        bd.insert("T_FICHAS", {{"Nombre", QString("TORO %1 ").arg(i).repeated(8)}, {"Sigla", "ABC"}});
    });
    raiz = bd.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'T_FICHAS'").toLongLong();
  });
  // Pages count from 1 and the first holds the schema, which has to stay readable in this test.
  ASSERT_GT(raiz, 1);
  // Page n starts at byte (n - 1) * 4096, so for root page 5 the damage would start at 16384 + 12
  // = 16396. The 12 bytes skipped are the header of an interior page, so the page still looks like
  // part of a tree while the pointers after it are spoilt.
  danada.replace((raiz - 1) * 4096 + 12, 400, QByteArray(400, '\x7f'));
  zipAMano(fuera.filePath("copia.cop"), {{"ferrumba.imp", danada}});
  EXPECT_EQ(tools::RestauraDatos(fuera.filePath("copia.cop")),
            "La copia de seguridad no se puede restaurar (el archivo está dañado). No se ha restaurado nada.");
  EXPECT_TRUE(informes().isEmpty());
}

// A damaged database says so in Spanish; the engine's own words stay out.
TEST_F(Copias, CopiaDanadaLoDiceEnCastellano) {
  QByteArray danada = baseDatos();
  // Starts at byte 4096, the second page, so the file header on the first still identifies it as
  // SQLite and it is refused as damaged, not as something other than a database.
  for (int i = 4096; i < danada.size(); i += 4096) danada.replace(i, 200, QByteArray(200, '\x7f'));
  zipAMano(fuera.filePath("copia.cop"), {{"ferrumba.imp", danada}});
  const QString error = tools::RestauraDatos(fuera.filePath("copia.cop"));
  // The closing parenthesis is left out of the comparison, so a detail may follow the word; the
  // loop below then makes sure that the detail holds none of the engine's English.
  EXPECT_TRUE(error.startsWith("La copia de seguridad no se puede restaurar (el archivo está dañado"))
      << error.toStdString();
  for (const char* ingles : {"malformed", "database", "disk image", "not a"})
    EXPECT_FALSE(error.contains(ingles)) << error.toStdString();
  EXPECT_TRUE(informes().isEmpty());
}

// The photo restore takes pictures straight in a fotos folder and nothing
// else; a data backup, or an archive without a photo, is refused; an
// archive whose whole would grow past its limits writes nothing.
TEST_F(Copias, FotografiasSoloLasFotosDeLaCopia) {
  const auto antes = contenido(fotos);
  const QString cof = fuera.filePath("fotos.cof");
  // Two entries qualify: nueva.jpg, and otra.JPEG, whose folder and extension are in capitals and
  // which lies under other folders. The rest fail for one reason each: hidden, not a picture, in a
  // subfolder, in another folder, or in none. They are skipped without making the restore fail.
  zipAMano(cof, {{"fotos/nueva.jpg", "nueva"},
                 {"Archivos de programa/Ferrumba/FOTOS/otra.JPEG", "otra"},
                 {"fotos/.oculta.jpg", "oculta"},
                 {"fotos/leeme.txt", "texto"},
                 {"fotos/sub/honda.jpg", "honda"},
                 {"otra/fuera.jpg", "fuera"},
                 {"suelta.png", "suelta"}});
  ASSERT_EQ(tools::RestauraFotografias(cof), "");
  auto despues = antes;
  despues["nueva.jpg"] = "nueva";
  despues["otra.JPEG"] = "otra";
  EXPECT_EQ(contenido(fotos), despues);

  // Leaves a single known photo, so that the refused archives below are compared with a small
  // folder.
  QDir(fotos).removeRecursively();
  escribe(fotos + "/vaca.jpg", "vaca");
  const auto ahora = contenido(fotos);
  // 400 entries of 200 KiB of zeros, each small enough to pass on its own.
  QVector<QPair<QString, QByteArray>> bomba;
  // Each entry is 204,800 bytes and together they make 81,920,000, so the limit that refuses them
  // has to apply to the sum. The message names 399.jpg, the last one.
  for (int i = 0; i < 400; ++i) bomba.append({QString("fotos/%1.jpg").arg(i), QByteArray(200 << 10, '\0')});
  // The second case puts a photo first and the database after it, with its name in capitals: one
  // data file anywhere makes it a data backup, even with photos inside.
  const struct {
    const char* nombre;
    QVector<QPair<QString, QByteArray>> entradas;
    QString error;
  } casos[] = {
      {"copia de los datos", {{"ferrumba.imp", baseDatos()}},
       "El archivo elegido es una copia de seguridad de los datos, no de las fotografías."},
      {"copia de los datos con fotos", {{"fotos/a.jpg", "a"}, {"x/FERRUMBA.IMP", "x"}},
       "El archivo elegido es una copia de seguridad de los datos, no de las fotografías."},
      {"sin fotos", {{"leeme.txt", "x"}, {"fotos/.oculta.jpg", "y"}}, "El archivo elegido no contiene fotografías."},
      {"que crecería demasiado", bomba,
       "El archivo comprimido no es válido: al extraerlo ocuparía demasiado (\"fotos/399.jpg\"). No se ha extraído "
       "nada."},
  };
  for (const auto& c : casos) {
    zipAMano(cof, c.entradas);
    EXPECT_EQ(tools::RestauraFotografias(cof), c.error) << c.nombre;
    // The archive of 400 photos is checked as a whole before extracting, so not even its first
    // entries may reach the folder.
    EXPECT_EQ(contenido(fotos), ahora) << c.nombre;
  }
}

// The backup window tells each failure with its reason.
TEST_F(Copias, VentanaDiceElMotivoDelFallo) {
  auto* v = new frmCopiaSeguridad;
  // The data box is checked from the start, so both copies are asked for with one press, and each
  // uses one of the two paths below.
  v->ckFotografias()->setChecked(true);
  QDir(fotos).removeRecursively();
  guion->textos = {fuera.filePath("no existe/datos.cop"), fuera.filePath("fotos.cof")};
  prueba::pulsa(v, "cmdHacerCopia");
  const QStringList textos = guion->textosMostrados();
  // Two messages show that the failure of the data copy does not keep the window from trying the
  // photos.
  ASSERT_EQ(textos.size(), 2);
  const QString problema =
      "Ha ocurrido un problema haciendo la copia de seguridad, intentelo de nuevo y si sigue ocurriendo contacte con "
      "Soporte Tecnico.\n\n";
  // The reason depends on the system, so the test asks just for more than ten characters after the
  // fixed text.
  EXPECT_TRUE(textos[0].startsWith(problema) && textos[0].size() > problema.size() + 10) << textos[0].toStdString();
  EXPECT_EQ(textos[1],
            "La copia de seguridad no se ha podido realizar con éxito. Puede que haya seleccionado cancelar en vez de "
            "guardar, sino es asi asegurese de que ha elegido una carpeta válida y de que tiene espacio suficiente en "
            "disco\n\nNo hay fotografías que copiar.");
}

}  // namespace

namespace {

// A database damaged as a failing disk leaves it is never zipped as a good
// backup: the user is told so and no archive is written.
TEST_F(Copias, BaseDanadaNoSeCopia) {
  enum class Dano { PaginaDeTabla, PaginaDeIndice, EntradaDelEsquema };
  const struct {
    const char* nombre;
    Dano dano;
  } casos[] = {{"página de una tabla", Dano::PaginaDeTabla},
               {"página de un índice", Dano::PaginaDeIndice},
               {"entrada del esquema", Dano::EntradaDelEsquema}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A folder of its own for each case, so the damage never reaches the fixture's database.
    // CopiaDatos receives no path to the database, so the test relies on the newest Carpeta being
    // the one in use.
    prueba::Carpeta otra;
    const QString viva = otra.rutaBaseDatos();
    otra.bd().execute("CREATE TABLE zz (x TEXT)");
    db::Database::cierraTodas();
    // The page count before and after filling zz marks out the pages the table added. With 200
    // before and 280 after, page 240 would be damaged, which lies well inside the table.
    const int antes = prueba::paginasDe(viva);
    otra.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                      "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    db::Database::cierraTodas();
    const int conTabla = prueba::paginasDe(viva);
    switch (c.dano) {
      case Dano::PaginaDeTabla: prueba::danaPagina(viva, (antes + conTabla) / 2); break;
      case Dano::PaginaDeIndice: {
        // Created after the table was counted, so the pages beyond conTabla belong to the index
        // and their midpoint falls inside it.
        otra.bd().execute("CREATE INDEX ix_zz ON zz (x)");
        db::Database::cierraTodas();
        prueba::danaPagina(viva, (conTabla + prueba::paginasDe(viva)) / 2);
        break;
      }
      case Dano::EntradaDelEsquema:
        otra.bd().execute("PRAGMA writable_schema = ON");
        // The missing parenthesis makes the entry impossible to parse. The open connection still
        // has the schema in memory, so it is closed for the next one to meet the damage.
        otra.bd().execute("UPDATE sqlite_master SET sql = 'CREATE TABLE zz (x TEXT' WHERE name = 'zz'");
        db::Database::cierraTodas();
        break;
    }
    // Taken after the damage, to check at the end that the failed backup neither repaired nor
    // altered the live file.
    const QByteArray danada = leeArchivo(viva);
    const QString datos = fuera.filePath("datos.cop");
    EXPECT_EQ(tools::CopiaDatos(datos), tools::MensajeCopiaBaseDanada());
    EXPECT_FALSE(QFileInfo::exists(datos));
    EXPECT_TRUE(QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    db::Database::cierraTodas();
    EXPECT_EQ(leeArchivo(viva), danada);
  }
}

}  // namespace

namespace {

// The history of 1,500 animals, two rows each, each row naming its animal
// in Apartado; and the rows found through its index that name the animal
// the index gives: all 3,000 when the index is sound.
int historialPorIndice(db::Database& bd) {
  // INDEXED BY obliges SQLite to go through this index, or the query fails. A plan that read the
  // table directly would count 3000 even with the index damaged.
  return bd
      .scalar("SELECT count(*) FROM T_HISTORICO INDEXED BY ix_historico_ficha "
              "WHERE a_fichas BETWEEN 1 AND 1500 AND CAST(Apartado AS INTEGER) = a_fichas")
      .toInt();
}
void llenaHistorial(db::Database& bd) {
  // Integer division pairs the rows: i = 0 and 1 give animal 1, and 2998 and 2999 give 1500.
  // Apartado gets the same number, which is what the count compares.
  bd.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
             "INSERT INTO T_HISTORICO (a_fichas, Fecha, Apartado) SELECT i / 2 + 1, '2020-01-01', i / 2 + 1 FROM n");
  ASSERT_EQ(historialPorIndice(bd), 3000);
}

// A database whose only damage is an index is backed up (the quick check
// of pages lets it through) and the restore gives it back whole, its
// indexes built anew.
TEST_F(Copias, IndiceDanadoSeCopiaYSeRestauraEntero) {
  core::EjecutaActualizaciones(carpeta.bd(), carpeta.ruta());
  llenaHistorial(carpeta.bd());
  // Dumped before the damage, so the final comparison is with sound data and not with what the
  // broken index would show.
  const QString antes = prueba::volcado(carpeta.bd());
  db::Database::cierraTodas();
  prueba::cambiaBitDeIndice(carpeta.rutaBaseDatos(), "ix_historico_ficha");
  // Makes sure the changed bit really affects a lookup; without this the test could pass with an
  // index that still worked.
  ASSERT_LT(historialPorIndice(carpeta.bd()), 3000);

  const QString datos = fuera.filePath("datos.cop");
  ASSERT_EQ(tools::CopiaDatos(datos), "");
  ASSERT_EQ(tools::RestauraDatos(datos), "");
  db::Database::cierraTodas();
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  EXPECT_EQ(carpeta.bd().scalar("PRAGMA integrity_check").toString(), "ok");
  // Back to 3000 through the index, which is only possible if it was rebuilt from the table, as
  // the backup itself carried the damaged one.
  EXPECT_EQ(historialPorIndice(carpeta.bd()), 3000);
  EXPECT_EQ(prueba::volcado(carpeta.bd()), antes);
  // An empty text means a check that finished with nothing to report; "?" would appear if there
  // were no result.
  EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
}

// The user's cancel stops the check of the backup's pages at once: the
// restore ends as cancelled, not after the check has read the whole file
// and found its damage.
TEST_F(Copias, CancelarLaRestauracionParaLaComprobacion) {
  llenaHistorial(carpeta.bd());
  db::Database::cierraTodas();
  const QString danada = fuera.filePath("danada.imp");
  ASSERT_TRUE(QFile::copy(carpeta.rutaBaseDatos(), danada));
  // Damages the third leaf page of the index, a page the check reaches by reading through the file
  // and not on opening it.
  prueba::danaPagina(danada, prueba::hojasDe(danada, "ix_historico_ficha").value(2));
  // Without a cancel the check does find the damage. So the cancelled message further down can
  // come only from the cancel being heeded first.
  ASSERT_EQ(core::CompruebaPaginasBaseRestaurada(danada), "el archivo está dañado");
  zipAMano(fuera.filePath("copia.cop"), {{"ferrumba.imp", leeArchivo(danada)}});

  ui::Avance avance;
  // Cancels from inside the check, once it is under way, so the restore does not end earlier for
  // having been cancelled from the start.
  core::pruebas::alComprobarPaginas([&avance] { avance.cancela(); });
  const QString error = tools::RestauraDatos(fuera.filePath("copia.cop"), &avance);
  // The hook refers to the local avance and TearDown does not clear it, so it has to go before the
  // test ends.
  core::pruebas::alComprobarPaginas({});
  EXPECT_EQ(error, "Cancelado por el usuario.");
  EXPECT_TRUE(informes().isEmpty());
}

// The consistent copy a data backup zips is made beside the backup: a
// system temporary folder that cannot be used does not matter, and a full
// disk is the disk of the backup's folder, named.
TEST_F(Copias, LaCopiaDeLosDatosSePreparaJuntoALaCopiaDeSeguridad) {
  const QString datos = fuera.filePath("datos.cop");
  const QByteArray tmp = qgetenv("TMPDIR");
  // Qt and SQLite both look at TMPDIR for their temporary folder on Unix, so a backup prepared
  // there would fail.
  qputenv("TMPDIR", QFile::encodeName(fuera.filePath("no existe")));
  const QString error = tools::CopiaDatos(datos);
  qputenv("TMPDIR", tmp);
  // qgetenv gives an empty array for a variable that was not set, and putting that back would
  // leave it set but empty. This happens before the ASSERT, so a failure does not spoil the later
  // tests.
  if (tmp.isEmpty()) qunsetenv("TMPDIR");
  ASSERT_EQ(error, "");
  EXPECT_EQ(comprimido::lista(datos), QStringList{"ferrumba.imp"});
  // Removed so that the last check can ask for an entirely empty folder after the copy that found
  // no room.
  QFile::remove(datos);
  {
    // The block limits the simulated full disk to this one copy; it ends when lleno goes out of
    // scope.
    prueba::DiscoLleno lleno(-1, 1000);
    EXPECT_EQ(tools::CopiaDatos(datos), guardado::mensajeSinEspacio(datos));
  }
  EXPECT_TRUE(guardado::mensajeSinEspacio(datos).contains(QDir::toNativeSeparators(fuera.path())));
  EXPECT_TRUE(QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A backup into a folder of the user removes only what this program left
// there: its own marked temporaries of a backup cut short, never a file of
// the user that looks like one.
TEST_F(Copias, UnaCopiaSoloQuitaLosRestosDelPrograma) {
  const QStringList ajenos = prueba::ajenosComoTemporales();
  // The user's files are given the same third argument as the program's leftovers below, so that
  // the name alone decides which ones go.
  for (const QString& n : ajenos) ASSERT_TRUE(prueba::dejaArchivo(fuera.path(), n, 11 * 60));
  const QString resto = ".~ferrumba-00000000deadbeef~.tmp";
  // Three forms of the same leftover: the temporary itself, the journal SQLite writes beside it,
  // and one with a further ending. The backup has to remove the three.
  for (const char* cola : {"", "-journal", ".k2x9aq"})
    ASSERT_TRUE(prueba::dejaArchivo(fuera.path(), resto + cola, 11 * 60));
  ASSERT_EQ(tools::CopiaDatos(fuera.filePath("datos.cop")), "");
  QStringList esperados = ajenos;
  esperados << "datos.cop";
  esperados.sort();
  QStringList hay = QDir(fuera.path()).entryList(QDir::Files | QDir::Hidden);
  // Both lists are sorted with the same method, because entryList orders names by rules of its own
  // and the comparison is about which files exist.
  hay.sort();
  EXPECT_EQ(hay, esperados);
}

}  // namespace
