// Taking in an installation of the older program: the swap of the database
// and the picture folders, its undoing, and the window's detection.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Formularios.h"
#include "platform/LectorBase.h"
#include "platform/Zip.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/HerramientasJet.h"
#include "support/Ventanas.h"
#include "tools/ImportacionTorvela.h"
#include "tools/Ventanas.h"
#include "tools/frmImportarTorvela.h"
#include "ui/Progreso.h"

namespace {

// Every file under a folder with its contents, the engine's side files left
// out (they come and go with any reader).
QMap<QString, QByteArray> contenido(const QString& carpeta) {
  QMap<QString, QByteArray> r;
  QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    if (f.endsWith("-wal") || f.endsWith("-shm")) continue;
    r.insert(QDir(carpeta).relativeFilePath(f), QFileInfo(f).isDir() ? QByteArray("<carpeta>") : prueba::leeArchivo(f));
  }
  return r;
}

// Until the window's reading of the older database has ended.
void esperaDeteccion(QWidget* w) {
  auto* v = qobject_cast<tools::frmImportarTorvela*>(w);
  ASSERT_NE(v, nullptr);
  QElapsedTimer reloj;
  reloj.start();
  while (v->detectando() && reloj.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  QCoreApplication::processEvents();
  ASSERT_FALSE(v->detectando());
}

// Detection pressed, and waited for.
void detecta(QWidget* w) {
  prueba::pulsa(w, "cmdDetectaTorvela");
  esperaDeteccion(w);
}

struct Importacion : ::testing::Test {
  prueba::Carpeta carpeta;
  QTemporaryDir torvela;
  QString programa = carpeta.ruta();
  const QDateTime momento{QDate(2026, 3, 4), QTime(17, 5, 9)};

  void SetUp() override {
    creaTorvela("6.03");
    ASSERT_TRUE(QDir(torvela.path()).mkpath("DivHie"));
    ASSERT_TRUE(QDir(torvela.path()).mkpath("FOTOS/sub"));  // its case ignored
    ASSERT_TRUE(prueba::escribeArchivo(torvela.filePath("DivHie/ABC_h.bmp"), "hierro viejo"));
    ASSERT_TRUE(prueba::escribeArchivo(torvela.filePath("FOTOS/sub/toro.jpg"), "foto vieja"));
    ASSERT_TRUE(prueba::escribeArchivo(programa + "/DivHie/XYZ_h.bmp", "hierro nuestro"));
    ASSERT_TRUE(prueba::escribeArchivo(programa + "/fotos/vaca.jpg", "foto nuestra"));
    carpeta.bd().execute("UPDATE t_sistema SET fechaactualizacion = '2020-01-01'");
    db::Database::cierraTodas();
  }
  void TearDown() override {
    tools::pruebas::fallaRenombrado(0);
    comprimido::pruebas::fijaEspacioLibre(-1);
    tools::frmImportarTorvela::fijaFinPrograma({});
    ui::alAvanzarProgreso({});
    lectura::fijaCarpetaHerramientas({});
    prueba::cierraVentanas();
  }
  void creaTorvela(const QString& version, const QString& nombre = "torvela.imp") {
    const QString ruta = torvela.filePath(nombre);
    QFile::remove(ruta);
    db::Database& a = db::Database::en(ruta);
    a.executeScript(
        "CREATE TABLE t_sistema (VERSION TEXT, fechaactualizacion DATE);"
        "INSERT INTO t_sistema VALUES ('x', '2003-09-24');"
        "CREATE TABLE T_FICHAS (A_Fichas INTEGER, Nombre TEXT);"
        "INSERT INTO T_FICHAS VALUES (7, 'Toro viejo');"
        "CREATE TABLE T_GANADERIAS (A_Ganaderias INTEGER, SIGLA TEXT);");
    a.execute("UPDATE t_sistema SET VERSION = ?", {version});
    db::Database::cierra(ruta);
  }
};

TEST_F(Importacion, CambiaDatosYCarpetasYGuardaLasNuestrasConFecha) {
  EXPECT_EQ(tools::SelloFecha(momento), "030426170509");
  const QByteArray nuestra = prueba::leeArchivo(programa + "/ferrumba.imp");
  ASSERT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento), "");

  db::Database& bd = db::Database::en(programa + "/ferrumba.imp");
  EXPECT_EQ(bd.scalar("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = 7").toString(), "Toro viejo");
  EXPECT_EQ(bd.scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");  // the replaced one's
  EXPECT_EQ(bd.scalar("SELECT fechaactualizacion FROM t_sistema").toString(), "2003-09-24");
  db::Database::cierraTodas();

  const auto c = contenido(programa);
  EXPECT_EQ(prueba::leeArchivo(programa + "/ferrumba_030426170509.imp"), nuestra);
  EXPECT_EQ(c.value("DivHie/ABC_h.bmp"), "hierro viejo");
  EXPECT_FALSE(c.contains("DivHie/XYZ_h.bmp"));
  EXPECT_EQ(c.value("DivHie_030426170509/XYZ_h.bmp"), "hierro nuestro");
  EXPECT_EQ(c.value("fotos/sub/toro.jpg"), "foto vieja");
  EXPECT_EQ(c.value("Fotos_030426170509/vaca.jpg"), "foto nuestra");
  for (const QString& f : c.keys()) EXPECT_FALSE(f.contains(".importando")) << f.toStdString();
}

TEST_F(Importacion, UnFalloEnCualquierPasoLoDejaTodoComoEstaba) {
  const auto antes = contenido(programa);
  // Each of the six renames of the swap failing in turn.
  for (int n = 1; n <= 6; ++n) {
    tools::pruebas::fallaRenombrado(n);
    const QString error = tools::ImportaTorvela(torvela.path(), programa, momento);
    EXPECT_TRUE(error.startsWith("No se ha podido mover")) << n << " " << error.toStdString();
    EXPECT_EQ(contenido(programa), antes) << "renombrado " << n;
  }
  tools::pruebas::fallaRenombrado(0);
  // A rename that cannot be undone in its turn is named, with where the
  // item was left: the user must put it back before the next start.
  tools::pruebas::fallaRenombrado(3, 2);
  const QString error = tools::ImportaTorvela(torvela.path(), programa, momento);
  EXPECT_TRUE(error.contains("No se ha podido devolver " +
                             QDir::toNativeSeparators(programa + "/ferrumba_030426170509.imp") + " a " +
                             QDir::toNativeSeparators(programa + "/ferrumba.imp")))
      << error.toStdString();
  EXPECT_TRUE(QFile::exists(programa + "/ferrumba_030426170509.imp"));
  ASSERT_TRUE(QFile::rename(programa + "/ferrumba_030426170509.imp", programa + "/ferrumba.imp"));
  EXPECT_EQ(contenido(programa), antes);
  tools::pruebas::fallaRenombrado(0);
  // Failures before the swap: the conversion, and an older installation
  // without its photos.
  {
    prueba::FalloEscritura fallo(3);
    EXPECT_NE(tools::ImportaTorvela(torvela.path(), programa, momento), "");
  }
  EXPECT_EQ(contenido(programa), antes);
  QDir(torvela.filePath("FOTOS")).removeRecursively();
  EXPECT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento),
            "No existe la carpeta " + QDir::toNativeSeparators(torvela.filePath("Fotos")) + ".");
  EXPECT_EQ(contenido(programa), antes);
}

// Something still holding our database at the swap keeps its write-ahead
// log open: the log goes with the file it belongs to, never stays beside
// the imported one for the next start to read into it.
TEST_F(Importacion, ElDiarioDeNuestraBaseSeVaConElla) {
  {
    QSqlDatabase otro = QSqlDatabase::addDatabase("QSQLITE", "otro");
    otro.setDatabaseName(programa + "/ferrumba.imp");
    ASSERT_TRUE(otro.open());
    QSqlQuery q(otro);
    ASSERT_TRUE(q.exec("PRAGMA journal_mode = WAL"));
    ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint = 0"));
    ASSERT_TRUE(q.exec("UPDATE t_sistema SET fechaactualizacion = '2021-02-02'"));
  }
  ASSERT_TRUE(QFileInfo::exists(programa + "/ferrumba.imp-wal"));
  ASSERT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento), "");
  EXPECT_FALSE(QFileInfo::exists(programa + "/ferrumba.imp-wal"));
  EXPECT_TRUE(QFileInfo::exists(programa + "/ferrumba_030426170509.imp-wal"));
  {
    db::Database& bd = db::Database::en(programa + "/ferrumba.imp");
    EXPECT_EQ(bd.scalar("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = 7").toString(), "Toro viejo");
    EXPECT_EQ(bd.scalar("SELECT fechaactualizacion FROM t_sistema").toString(), "2003-09-24");
    db::Database::cierraTodas();
  }
  QSqlDatabase::database("otro", false).close();
  QSqlDatabase::removeDatabase("otro");
  db::Database& nuestra = db::Database::en(programa + "/ferrumba_030426170509.imp");
  EXPECT_EQ(nuestra.scalar("SELECT fechaactualizacion FROM t_sistema").toString(), "2021-02-02");
}

TEST_F(Importacion, EnlacesYFaltaDeSitioSeRechazanSinTocarNada) {
  const auto antes = contenido(programa);
  const QString divHie = QDir::toNativeSeparators(torvela.filePath("DivHie"));
  const QString fotos = QDir::toNativeSeparators(torvela.filePath("FOTOS"));
  // A link in either folder, to a file or to a folder, even deep down.
  const struct {
    QString enlace;
    QString destino;
    QString error;
  } casos[] = {
      {"DivHie/hierro.bmp", programa + "/ferrumba.imp",
       "La carpeta " + divHie + " contiene un enlace (hierro.bmp), que no se copia."},
      {"FOTOS/sub/otra", programa + "/fotos", "La carpeta " + fotos + " contiene un enlace (otra), que no se copia."},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(QFile::link(c.destino, torvela.filePath(c.enlace)));
    EXPECT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento), c.error);
    EXPECT_EQ(contenido(programa), antes) << c.enlace.toStdString();
    QFile::remove(torvela.filePath(c.enlace));
  }

  // Room for the converted database and both folders, or nothing is done.
  const qint64 necesario = QFileInfo(torvela.filePath("torvela.imp")).size() + QByteArray("hierro viejo").size() +
                           QByteArray("foto vieja").size();
  comprimido::pruebas::fijaEspacioLibre(necesario - 1);
  EXPECT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento),
            "No hay espacio suficiente en el disco para importar los datos.");
  EXPECT_EQ(contenido(programa), antes);
  comprimido::pruebas::fijaEspacioLibre(necesario);
  EXPECT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento), "");
}

TEST_F(Importacion, LaVentanaDetectaYSoloImportaLaVersionBuena) {
  prueba::GuionDialogos guion;
  tools::RegistraVentanas();  // opened by name, as the utilities window does
  auto* w = forms::crea("frmImportarTorvela");
  ASSERT_NE(w, nullptr);
  auto* torvelaCaja = prueba::control(w, "txtRutaTORVELA");
  auto* ferrumbaCaja = prueba::control(w, "txtRutaFerrumba");
  auto* lblT = prueba::control<QLabel>(w, "lblBDTorvela");
  auto* lblF = prueba::control<QLabel>(w, "lblBDFerrumba");
  auto* importar = prueba::control<QPushButton>(w, "cmdImportar");
  // No default older folder here: the detection asks to check the path.
  EXPECT_EQ(torvelaCaja->text(), "");
  EXPECT_EQ(ferrumbaCaja->text(), QDir::toNativeSeparators(programa));
  EXPECT_EQ(lblT->text(), "No se ha detectado ninguna instalación de TORVELA: REVISAR RUTA.");
  EXPECT_EQ(lblF->text(), "Se ha detectado una instalación correcta de ferrumba.");
  EXPECT_FALSE(importar->isEnabled());

  torvelaCaja->setText(torvela.path());
  const struct {
    QString version;
    QString texto;
    bool activo;
  } casos[] = {
      {"6.3", "La versión de TORVELA es incorrecta (6.3): Debe ser versión 6.03.", false},
      {"6.03 ", "La versión de TORVELA es incorrecta (6.03 ): Debe ser versión 6.03.", false},
      {"6.03", "Se ha detectado una instalación correcta de TORVELA (6.03).", true},
  };
  for (const auto& c : casos) {
    creaTorvela(c.version);
    detecta(w);
    EXPECT_EQ(lblT->text(), c.texto);
    EXPECT_EQ(importar->isEnabled(), c.activo) << c.version.toStdString();
  }
  EXPECT_EQ(lblF->text(), "Se ha detectado una Instalación correcta de ferrumba.");
  EXPECT_TRUE(guion->textosMostrados().isEmpty());

  // A wrong program folder: the older file is not even read.
  ASSERT_TRUE(prueba::escribeArchivo(torvela.filePath("torvela.imp"), "no es una base de datos"));
  ferrumbaCaja->setText(torvela.filePath("nada"));
  detecta(w);
  EXPECT_EQ(lblF->text(), "La ruta Ferrumba es incorrecta: REVISAR RUTA.");
  EXPECT_FALSE(importar->isEnabled());
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  // With both there, a file that is no database is refused with a message.
  ferrumbaCaja->setText(programa);
  detecta(w);
  EXPECT_EQ(guion->textosMostrados().size(), 1);
  EXPECT_FALSE(importar->isEnabled());

  // The import: its message, then the end of the program, failed or not.
  int fines = 0;
  tools::frmImportarTorvela::fijaFinPrograma([&] { ++fines; });
  importar->setEnabled(true);
  prueba::pulsa(w, "cmdImportar");
  EXPECT_TRUE(guion->ultimo().startsWith("Se ha producido un error: ")) << guion->ultimo().toStdString();
  EXPECT_TRUE(guion->ultimo().endsWith(" - FERRUMBA se cerrará..."));
  creaTorvela("6.03");
  prueba::pulsa(w, "cmdImportar");
  EXPECT_EQ(guion->ultimo(), "Importación correcta. FERRUMBA se cerrará...");
  EXPECT_EQ(fines, 2);
  EXPECT_EQ(QDir(programa).entryList({"ferrumba_*.imp"}).size(), 1);
}

// The conversion of an older Jet database runs behind the progress dialog;
// a cancel there changes nothing, leaves no staged or temporary file, and
// the program goes on. Run again to its end, the import is made.
TEST_F(Importacion, CancelarLaConversionNoCambiaNadaYElProgramaSigue) {
  QTemporaryDir jet;
  const QString antigua = prueba::creaHerramientasJet(
      jet.path(), {{"t_sistema", {"\t[VERSION]\t\t\tText (10),\n\t[fechaactualizacion]\t\t\tDateTime",
                                  "{\"VERSION\":\"6.03\",\"fechaactualizacion\":\"2003-09-24 00:00:00\"}\n"}},
                   {"T_FICHAS", {"\t[A_Fichas]\t\t\tLong Integer,\n\t[Nombre]\t\t\tText (30)",
                                 "{\"A_Fichas\":7,\"Nombre\":\"Señorito\"}\n"}},
                   {"T_GANADERIAS", {"\t[A_Ganaderias]\t\t\tLong Integer", ""}}});
  QFile::remove(torvela.filePath("torvela.imp"));
  ASSERT_TRUE(QFile::copy(antigua, torvela.filePath("torvela.imp")));
  prueba::GuionDialogos guion;
  int fines = 0;
  tools::frmImportarTorvela::fijaFinPrograma([&] { ++fines; });
  auto* w = new tools::frmImportarTorvela;
  prueba::control(w, "txtRutaTORVELA")->setText(torvela.path());
  detecta(w);
  ASSERT_TRUE(prueba::control<QPushButton>(w, "cmdImportar")->isEnabled());
  const auto antes = contenido(programa);

  // Rows read slowly enough for the cancel to land while a table is read.
  const QByteArray rapida = prueba::leeArchivo(jet.filePath("mdb-json"));
  ASSERT_TRUE(prueba::escribeArchivo(jet.filePath("mdb-json"),
                                     QByteArray(rapida).replace("#!/bin/sh\n", "#!/bin/sh\nsleep 1\n")));
  QStringList rotulos;
  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    if (rotulos.isEmpty() || rotulos.last() != d->labelText()) rotulos << d->labelText();
    if (d->labelText().startsWith("Convirtiendo")) d->findChild<QPushButton*>()->click();
  });
  prueba::pulsa(w, "cmdImportar");
  EXPECT_TRUE(rotulos.contains("Convirtiendo t_sistema...") || rotulos.contains("Convirtiendo T_FICHAS..."))
      << rotulos.join(" | ").toStdString();
  EXPECT_EQ(fines, 0);
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_EQ(contenido(programa), antes);  // no staged nor temporary file either
  EXPECT_EQ(carpeta.bd().scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");

  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    if (rotulos.last() != d->labelText()) rotulos << d->labelText();
  });
  ASSERT_TRUE(prueba::escribeArchivo(jet.filePath("mdb-json"), rapida));
  prueba::pulsa(w, "cmdImportar");
  EXPECT_EQ(guion->ultimo(), "Importación correcta. FERRUMBA se cerrará...");
  EXPECT_EQ(fines, 1);
  EXPECT_TRUE(rotulos.contains("Copiando la carpeta Fotos...")) << rotulos.join(" | ").toStdString();
  db::Database& bd = db::Database::en(programa + "/ferrumba.imp");
  EXPECT_EQ(bd.scalar("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = 7").toString(), "Señorito");
  EXPECT_EQ(contenido(programa).value("fotos/sub/toro.jpg"), "foto vieja");
}

// Dates the older database holds outside any calendar arrive blank, and the
// closing message says how many.
TEST_F(Importacion, LasFechasImposiblesSeDejanEnBlancoYSeCuentan) {
  QTemporaryDir jet;
  const QString antigua = prueba::creaHerramientasJet(
      jet.path(), {{"t_sistema", {"\t[VERSION]\t\t\tText (10)", "{\"VERSION\":\"6.03\"}\n"}},
                   {"T_FICHAS", {"\t[A_Fichas]\t\t\tLong Integer,\n\t[FechaNacimiento]\t\t\tDateTime",
                                 "{\"A_Fichas\":7,\"FechaNacimiento\":\"1900-01-00 00:00:00\"}\n"
                                 "{\"A_Fichas\":8,\"FechaNacimiento\":\"2008-09-01 00:00:00\"}\n"}},
                   {"T_GANADERIAS", {"\t[A_Ganaderias]\t\t\tLong Integer", ""}}});
  QFile::remove(torvela.filePath("torvela.imp"));
  ASSERT_TRUE(QFile::copy(antigua, torvela.filePath("torvela.imp")));
  prueba::GuionDialogos guion;
  tools::frmImportarTorvela::fijaFinPrograma([] {});
  auto* w = new tools::frmImportarTorvela;
  prueba::control(w, "txtRutaTORVELA")->setText(torvela.path());
  detecta(w);
  prueba::pulsa(w, "cmdImportar");
  EXPECT_EQ(guion->ultimo(),
            "Importación correcta. FERRUMBA se cerrará...\n\nUna fecha de la base de datos anterior no era una fecha "
            "válida y se ha dejado en blanco.");
  db::Database& bd = db::Database::en(programa + "/ferrumba.imp");
  EXPECT_TRUE(bd.scalar("SELECT FechaNacimiento FROM T_FICHAS WHERE A_Fichas = 7").isNull());
  EXPECT_EQ(bd.scalar("SELECT FechaNacimiento FROM T_FICHAS WHERE A_Fichas = 8").toString(), "2008-09-01");
}

// Only the older program's database of version 6.03 is taken in, whatever
// the window detected: another program's database, one of this program,
// or another version is refused before anything is staged.
TEST_F(Importacion, SoloSeImportaLaBaseDeDatosDelProgramaAnterior) {
  const auto antes = contenido(programa);
  const QString archivo = QDir::toNativeSeparators(torvela.filePath("torvela.imp"));
  const QString noEs = "El archivo " + archivo + " no es una base de datos de TORVELA.";
  const struct {
    const char* nombre;
    QString guion;  // the older database's tables; "" keeps the fixture's
    QString version;
    QString error;
  } casos[] = {
      {"de otro programa", "CREATE TABLE clientes (id INTEGER, nombre TEXT);", "6.03", noEs},
      {"sin fichas", "CREATE TABLE t_sistema (VERSION TEXT); INSERT INTO t_sistema VALUES ('6.03');"
                     "CREATE TABLE T_GANADERIAS (A_Ganaderias INTEGER);", "6.03", noEs},
      {"sin configuración", "CREATE TABLE t_sistema (VERSION TEXT); CREATE TABLE T_FICHAS (A_Fichas INTEGER);"
                            "CREATE TABLE T_GANADERIAS (A_Ganaderias INTEGER);", "6.03", noEs},
      {"otra versión", "", "4.19", "La versión de TORVELA es incorrecta (4.19): Debe ser versión 6.03."},
  };
  for (const auto& c : casos) {
    creaTorvela(c.version);
    if (!c.guion.isEmpty()) {
      QFile::remove(torvela.filePath("torvela.imp"));
      db::Database::en(torvela.filePath("torvela.imp")).executeScript(c.guion);
      db::Database::cierraTodas();
    }
    EXPECT_EQ(tools::PreparaImportacion(torvela.path(), programa), c.error) << c.nombre;
    EXPECT_EQ(contenido(programa), antes) << c.nombre;
  }
  // An Access file of another program, through the Jet tools.
  QTemporaryDir jet;
  const QString otra = prueba::creaHerramientasJet(
      jet.path(), {{"Clientes", {"\t[Id]\t\t\tLong Integer,\n\t[Nombre]\t\t\tText (30)", "{\"Id\":1,\"Nombre\":\"Ana\"}\n"}}});
  QFile::remove(torvela.filePath("torvela.imp"));
  ASSERT_TRUE(QFile::copy(otra, torvela.filePath("torvela.imp")));
  EXPECT_EQ(tools::PreparaImportacion(torvela.path(), programa), noEs);
  EXPECT_EQ(contenido(programa), antes);
  // The detection says the same, in plain words.
  EXPECT_EQ(tools::ImportaTorvela(torvela.path(), programa, momento), noEs);
  try {
    tools::LeeVersion(torvela.filePath("torvela.imp"));
    ADD_FAILURE();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.mensaje(), noEs);
  }
}

// A path edited after a detection leaves "Importar" off until the next
// detection.
TEST_F(Importacion, CambiarUnaRutaDesactivaImportar) {
  prueba::GuionDialogos guion;
  auto* w = new tools::frmImportarTorvela;
  auto* importar = prueba::control<QPushButton>(w, "cmdImportar");
  for (const char* caja : {"txtRutaTORVELA", "txtRutaFerrumba"}) {
    prueba::control(w, "txtRutaTORVELA")->setText(torvela.path());
    prueba::control(w, "txtRutaFerrumba")->setText(programa);
    detecta(w);
    ASSERT_TRUE(importar->isEnabled()) << caja;
    prueba::control(w, caja)->setText(prueba::control(w, caja)->text() + "/otra");
    EXPECT_FALSE(importar->isEnabled()) << caja;
  }
  // A detection still reading when a path changes does not turn it on.
  prueba::control(w, "txtRutaTORVELA")->setText(torvela.path());
  prueba::pulsa(w, "cmdDetectaTorvela");
  prueba::control(w, "txtRutaTORVELA")->setText(torvela.path() + "/");
  esperaDeteccion(w);
  EXPECT_FALSE(importar->isEnabled());
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

}  // namespace
