// Start-up: single instance, installation, the staged database swap, the
// version gate and the upgrade steps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/Actualizaciones.h"
#include "core/Arranque.h"
#include "core/ArranqueArchivos.h"
#include "core/Globales.h"
#include "core/Instalacion.h"
#include "platform/Archivos.h"
#include "platform/DbInterno.h"
#include "platform/Instancia.h"
#include "platform/Pantalla.h"
#include "platform/Secretos.h"
#include "support/Cortes.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

// The previous databases kept beside the live one by swaps (a journal or
// log of the live file goes with it, kept apart).
int anteriores(const QString& carpeta) {
  int n = 0;
  for (const QString& f : QDir(carpeta).entryList({"ferrumba.imp.anterior-*"}, QDir::Files))
    n += !f.endsWith(".registro-aparte") && !f.endsWith(".diario-aparte");
  return n;
}

// Stages a copy of a fresh database changed by `cambia` as a restore does.
QString preparaPendiente(const QString& carpeta, const std::function<void(db::Database&)>& cambia) {
  const QString pendiente = carpeta + "/Informes/ferrumba.imp";
  core::CreaBaseDatos(pendiente, carpeta);
  cambia(db::Database::en(pendiente));
  db::Database::cierra(pendiente);
  return pendiente;
}

TEST(Arranque, PrimerArranqueCreaLasBasesDeDatos) {
  Carpeta carpeta(false);
  GuionDialogos guion;
  const core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_TRUE(a.instalacionNueva);
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_TRUE(QFileInfo::exists(carpeta.ruta() + "/ferrumba.imp"));
  EXPECT_TRUE(QFileInfo::exists(carpeta.ruta() + "/ferrumbagenealogia.imp"));
  for (const char* sub : {"Informes", "img", "fotos", "DivHie"})
    EXPECT_TRUE(QFileInfo(carpeta.ruta() + "/" + sub).isDir()) << sub;
  EXPECT_EQ(core::DameVersionBaseDatos(), "4.19");
  EXPECT_EQ(core::bd().scalar("SELECT fechaactualizacion FROM t_sistema").toString(),
            QDate::currentDate().toString("yyyy-MM-dd"));
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM t_sistema").toInt(), 1);
}

TEST(Arranque, ContrasenasIlegiblesSinArchivoDeClaveSeAvisan) {
  Carpeta carpeta;
  secretos::AlmacenArchivoClave a(secretos::rutaClavePorDefecto());
  carpeta.bd().execute("INSERT INTO T_CLAVES (a_ganaderia, usuario, pass) VALUES (1, 'ABC', ?)", {a.protege("web1")});
  ASSERT_TRUE(QFile::remove(secretos::rutaClavePorDefecto()));
  GuionDialogos guion;
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  ASSERT_EQ(guion->llamadas.size(), 1u) << qPrintable(guion->textosMostrados().join("\n"));
  EXPECT_EQ(guion->llamadas[0].texto, "Falta el archivo de clave " + secretos::rutaClavePorDefecto() +
                                          ". No se pueden leer las contraseñas guardadas; hay que escribir de nuevo: "
                                          "la clave de acceso a la web.");
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Aviso);
}

TEST(Arranque, SegundaInstanciaSeRechaza) {
  Carpeta carpeta;
  GuionDialogos guion;
  instancia::Bloqueo primera(carpeta.ruta());
  ASSERT_TRUE(primera.adquirido());
  const core::Arranque a = core::Main(carpeta.ruta());
  EXPECT_EQ(a.resultado, core::Resultado::OtraInstancia);
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].texto, "Hay otra instancia de FERRUMBA abierta.");
  EXPECT_EQ(guion->llamadas[0].titulo, "Ferrumba");
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Ninguno);
}

TEST(Arranque, VersionDistintaSeRechazaSinTocarNada) {
  for (const char* v : {"4.18", "4.19 ", "4.190"}) {
    Carpeta carpeta;
    GuionDialogos guion;
    carpeta.bd().execute("UPDATE t_sistema SET VERSION = ?", {QString(v)});
    carpeta.bd().execute("ALTER TABLE t_sistema DROP COLUMN copiaSeguridadAutoModo");
    db::Database::cierraTodas();
    const core::Arranque a = core::Main(carpeta.ruta());
    EXPECT_EQ(a.resultado, core::Resultado::VersionIncorrecta) << v;
    EXPECT_EQ(guion->ultimo(), core::kMensajeVersion);
    EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
    // No upgrade step ran.
    EXPECT_FALSE(db::Database::en(carpeta.rutaBaseDatos()).existeColumna("t_sistema", "copiaSeguridadAutoModo"));
  }
}

TEST(Arranque, BaseDatosPendienteSeColocaConservandoLaVersion) {
  Carpeta carpeta;
  GuionDialogos guion;
  carpeta.bd().execute("UPDATE t_sistema SET fechaactualizacion = '2024-05-01'");
  // A restored backup made by an older release, with a herd of its own.
  const QString pendiente = carpeta.ruta() + "/Informes/ferrumba.imp";
  core::CreaBaseDatos(pendiente, carpeta.ruta());
  {
    db::Database& p = db::Database::en(pendiente);
    p.execute("UPDATE t_sistema SET VERSION = '4.10', fechaactualizacion = '2019-01-01'");
    prueba::anadeGanaderia(p, "RES", "RESTAURADA");
    // Data the program does not know (as a converted older database keeps
    // it) goes along.
    p.executeScript("CREATE TABLE T_ANTIGUA (clave INTEGER, texto TEXT); INSERT INTO T_ANTIGUA VALUES (1, 'vieja');"
                    "ALTER TABLE T_GANADERIAS ADD COLUMN Apodo TEXT; UPDATE T_GANADERIAS SET Apodo = 'el viejo';"
                    "CREATE TABLE virtual (x);");  // a plain table, whatever its name
    db::Database::cierra(pendiente);
  }
  // Journal files left beside the staged file go with it.
  for (const char* sufijo : {"-wal", "-shm"}) ASSERT_TRUE(QFile(pendiente + sufijo).open(QIODevice::WriteOnly));
  db::Database::cierraTodas();
  const core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_EQ(QDir(carpeta.ruta() + "/Informes").entryList(QDir::Files), QStringList());
  EXPECT_EQ(anteriores(carpeta.ruta()), 1);
  EXPECT_EQ(core::bd().scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");
  EXPECT_EQ(core::bd().scalar("SELECT fechaactualizacion FROM t_sistema").toString(), "2024-05-01");
  EXPECT_EQ(core::bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'RES'").toString(), "RESTAURADA");
  EXPECT_EQ(core::bd().scalar("SELECT Apodo FROM T_GANADERIAS WHERE SIGLA = 'RES'").toString(), "el viejo");
  EXPECT_EQ(core::bd().scalar("SELECT texto FROM T_ANTIGUA").toString(), "vieja");
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST(Arranque, BaseDatosPendienteInvalidaSeRechazaYSeConservaLaActual) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;  // empty: an SQLite file without t_sistema rows; "+": run on a fresh database
    QString motivo = {};
  };
  const Caso casos[] = {{"texto", "esto no es una base de datos"},
                        {"sin configuración", {}},
                        // The engine's English stays out of the message.
                        {"dañada", QByteArray("SQLite format 3\0", 16) + QByteArray(8192, '\x55'),
                         "(el archivo está dañado"},
                        {"solo t_sistema",
                         "CREATE TABLE t_sistema (VERSION TEXT, fechaactualizacion DATE);"
                         "INSERT INTO t_sistema VALUES ('4.19', '2020-01-01');"},
                        {"de otro programa",
                         "CREATE TABLE clientes (id INTEGER PRIMARY KEY, nombre TEXT);"
                         "CREATE TABLE t_sistema (VERSION TEXT, fechaactualizacion DATE);"
                         "INSERT INTO t_sistema VALUES ('4.19', '2020-01-01');"},
                        {"sin columnas de ganaderías", "-"},
                        // Any table or column of the program, not only those the start reads.
                        {"sin una tabla", "+DROP TABLE T_TOREROS;", "(le falta la tabla T_TOREROS)"},
                        {"sin una columna", "+DROP INDEX ix_toreros_cod; ALTER TABLE T_TOREROS DROP COLUMN codTorero;",
                         "(le falta la columna codTorero de la tabla T_TOREROS)"},
                        {"con desencadenador",
                         "+CREATE TRIGGER vacia AFTER UPDATE ON t_sistema BEGIN DELETE FROM T_GANADERIAS; END;",
                         "(contiene el desencadenador vacia)"},
                        {"con consulta", "+CREATE VIEW ganaderias AS SELECT * FROM T_GANADERIAS;",
                         "(contiene la consulta ganaderias, que no es del programa)"},
                        {"con consulta del programa cambiada",
                         "+DROP VIEW Q_VIDEOS; CREATE VIEW Q_VIDEOS AS SELECT 1 AS A_FICHAS;",
                         "(contiene la consulta Q_VIDEOS, que no es del programa)"},
                        {"con tabla en lugar de una consulta",
                         "+DROP VIEW Q_VIDEOS; CREATE TABLE Q_VIDEOS (A_FICHAS INTEGER);",
                         "(contiene la tabla Q_VIDEOS, que no es del programa)"},
                        {"con tabla virtual", "+CREATE VIRTUAL TABLE busqueda USING fts5(texto);",
                         "(contiene la tabla busqueda, que no es del programa)"},
                        // The schema text is the file's own: a comment does not hide what it is.
                        {"con tabla virtual disimulada",
                         "+CREATE VIRTUAL TABLE busqueda USING fts5(texto); PRAGMA writable_schema = ON;"
                         "UPDATE sqlite_master SET sql = 'CREATE/**/VIRTUAL TABLE busqueda USING fts5(texto)' "
                         "WHERE name = 'busqueda';",
                         "(contiene la tabla busqueda, que no es del programa)"}};
  for (const auto& c : casos) {
    Carpeta carpeta;
    GuionDialogos guion;
    prueba::anadeGanaderia(carpeta.bd(), "VIV", "VIVA");
    db::Database::cierraTodas();
    const QString pendiente = carpeta.ruta() + "/Informes/ferrumba.imp";
    if (c.contenido == "-") {
      preparaPendiente(carpeta.ruta(), [](db::Database& p) { p.execute("ALTER TABLE T_GANADERIAS DROP COLUMN FAX"); });
    } else if (c.contenido.startsWith("+")) {
      preparaPendiente(carpeta.ruta(), [&](db::Database& p) {
        core::EjecutaActualizaciones(p, carpeta.ruta());
        p.executeScript(QString::fromUtf8(c.contenido.mid(1)));
      });
    } else if (c.contenido.isEmpty()) {
      db::Database::en(pendiente).execute("CREATE TABLE t_sistema (VERSION TEXT)");
      db::Database::cierra(pendiente);
    } else if (c.contenido.startsWith("CREATE")) {
      db::Database::en(pendiente).executeScript(QString::fromUtf8(c.contenido));
      db::Database::cierra(pendiente);
    } else {
      QFile f(pendiente);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.contenido);
    }
    core::Arranque a = core::Main(carpeta.ruta());
    EXPECT_EQ(a.resultado, core::Resultado::Correcto) << c.nombre;
    a.bloqueo.reset();
    EXPECT_EQ(core::bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'VIV'").toString(), "VIVA");
    ASSERT_EQ(guion->textosMostrados().size(), 1) << c.nombre;
    EXPECT_TRUE(guion->ultimo().startsWith("La base de datos restaurada no se ha podido usar")) << c.nombre;
    EXPECT_TRUE(guion->ultimo().contains(c.motivo)) << guion->ultimo().toStdString();
    EXPECT_FALSE(guion->ultimo().contains("malformed") || guion->ultimo().contains("not a database"))
        << guion->ultimo().toStdString();
    EXPECT_FALSE(QFileInfo::exists(pendiente));
    EXPECT_TRUE(QFileInfo::exists(pendiente + ".rechazada"));
    EXPECT_EQ(anteriores(carpeta.ruta()), 0);
    db::Database::cierraTodas();
    // The next start uses the live database without a word.
    guion->llamadas.clear();
    EXPECT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto) << c.nombre;
    EXPECT_TRUE(guion->llamadas.empty()) << c.nombre;
  }
}

TEST(Arranque, BaseDatosActualIlegibleNoImpideRestaurar) {
  Carpeta carpeta(false);
  GuionDialogos guion;
  {
    QFile f(carpeta.ruta() + "/ferrumba.imp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
  }
  preparaPendiente(carpeta.ruta(), [](db::Database& p) {
    p.execute("UPDATE t_sistema SET VERSION = '4.10', fechaactualizacion = '2019-01-01'");
    prueba::anadeGanaderia(p, "RES", "RESTAURADA");
  });
  db::Database::cierraTodas();
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_EQ(core::bd().scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");
  EXPECT_EQ(core::bd().scalar("SELECT fechaactualizacion FROM t_sistema").toString(),
            QDate::currentDate().toString("yyyy-MM-dd"));
  EXPECT_EQ(core::bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'RES'").toString(), "RESTAURADA");
  // The broken file is kept aside.
  const QStringList aparte = QDir(carpeta.ruta()).entryList({"ferrumba.imp.anterior-*"}, QDir::Files);
  ASSERT_EQ(aparte.size(), 1);
  QFile f(carpeta.ruta() + "/" + aparte[0]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(8192, 'x'));
}

TEST(Arranque, DosRestauracionesGuardanAmbasBasesAnteriores) {
  Carpeta carpeta;
  GuionDialogos guion;
  for (const char* sigla : {"UNA", "DOS"}) {
    preparaPendiente(carpeta.ruta(), [&](db::Database& p) { prueba::anadeGanaderia(p, sigla, sigla); });
    db::Database::cierraTodas();
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = ?", {QString(sigla)}).toInt(), 1);
    db::Database::cierraTodas();
  }
  EXPECT_EQ(anteriores(carpeta.ruta()), 2);
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST(Arranque, PendienteQueNoSePuedeBorrarNoSeUsa) {
  if (geteuid() == 0) GTEST_SKIP() << "the administrator can delete any file";
  Carpeta carpeta;
  GuionDialogos guion;
  prueba::anadeGanaderia(carpeta.bd(), "VIV", "VIVA");
  const QString pendiente =
      preparaPendiente(carpeta.ruta(), [](db::Database& p) { prueba::anadeGanaderia(p, "RES", "RESTAURADA"); });
  db::Database::cierraTodas();
  QFile::setPermissions(carpeta.ruta() + "/Informes", QFile::ReadOwner | QFile::ExeOwner);
  const core::Arranque a = core::Main(carpeta.ruta());
  QFile::setPermissions(carpeta.ruta() + "/Informes", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'VIV'").toInt(), 1);
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'RES'").toInt(), 0);
  EXPECT_TRUE(guion->ultimo().startsWith("La base de datos restaurada no se ha podido usar: el archivo "));
}

// The swap cut dead at each of its steps, as a killed program would be:
// the live file opens with the old data or the new, and the next start
// finishes the swap, saying so when it had begun.
TEST(Arranque, CambioCortadoEnCualquierPuntoSeTerminaAlArrancar) {
  for (int corte = 0; corte <= 6; ++corte) {
    SCOPED_TRACE(corte);
    Carpeta carpeta;
    GuionDialogos guion;
    prueba::anadeGanaderia(carpeta.bd(), "VIV", "VIVA");
    preparaPendiente(carpeta.ruta(), [](db::Database& p) { prueba::anadeGanaderia(p, "RES", "RESTAURADA"); });
    db::Database::cierraTodas();
    core::pruebas::cortaCambioEn(corte);
    core::PasaBaseDatosPendiente(carpeta.ruta());
    core::pruebas::cortaCambioEn(-1);
    db::Database::cierraTodas();
    {
      db::Database& viva = db::Database::en(carpeta.ruta() + "/ferrumba.imp");
      const QString sigla = viva.scalar("SELECT SIGLA FROM T_GANADERIAS WHERE SIGLA IN ('VIV', 'RES')").toString();
      EXPECT_EQ(sigla, corte < 5 ? "VIV" : "RES");
      db::Database::cierraTodas();
    }
    EXPECT_TRUE(guion->llamadas.empty());
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto);
    EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'RES'").toInt(), 1);
    EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'VIV'").toInt(), 0);
    EXPECT_EQ(core::bd().scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");
    EXPECT_EQ(guion->textosMostrados(),
              corte == 0 || corte == 6 ? QStringList() : QStringList{core::kMensajeRestauracionCompletada});
    // Cut after the previous database was saved, the swap saves it again.
    EXPECT_EQ(anteriores(carpeta.ruta()), corte == 3 ? 2 : 1);
    // Nothing of the swap is left over.
    EXPECT_EQ(QDir(carpeta.ruta() + "/Informes").entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(carpeta.ruta()).entryList({"ferrumba.imp.*"}, QDir::Files).filter(QRegularExpression("restaurada|copiando")),
              QStringList());
    a.bloqueo.reset();
    db::Database::cierraTodas();
  }
}

// What a restore or an import cut short leaves behind goes at the next start;
// the restored database keeps the permissions the live one had.
TEST(Arranque, RestosDeUnaPreparacionSeQuitanYLosPermisosSeConservan) {
  Carpeta carpeta;
  GuionDialogos guion;
  const QString informes = carpeta.ruta() + "/Informes";
  const QStringList restos = {informes + "/.restaurando-abc123.imp", informes + "/.restaurando-abc123.imp-wal",
                              informes + "/.restaurando-abc123.imp-shm",
                              informes + "/.restaurando-abc123.imp.nueva.convirtiendo",
                              carpeta.ruta() + "/ferrumba.imp.anterior-20260101-101010.copiando",
                              carpeta.ruta() + "/ferrumba.imp.sin-recuperar-20260101-101010-journal.copiando",
                              carpeta.ruta() + "/ferrumba.imp.importando",
                              carpeta.ruta() + "/fotos.importando/toro.jpg"};
  for (const QString& r : restos) ASSERT_TRUE(prueba::escribeArchivo(r, "resto"));
  ASSERT_TRUE(prueba::escribeArchivo(informes + "/informe.pdf", "del usuario"));
  preparaPendiente(carpeta.ruta(), [](db::Database& p) { prueba::anadeGanaderia(p, "RES", "RESTAURADA"); });
  db::Database::cierraTodas();
  const QFileDevice::Permissions permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(carpeta.ruta() + "/ferrumba.imp", permisos));
  core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  for (const QString& r : restos) EXPECT_FALSE(QFileInfo::exists(r)) << r.toStdString();
  EXPECT_FALSE(QFileInfo::exists(carpeta.ruta() + "/fotos.importando"));
  EXPECT_TRUE(QFileInfo::exists(informes + "/informe.pdf"));
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'RES'").toInt(), 1);
  const QFileDevice::Permissions todos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                         QFile::ExeOther;
  EXPECT_EQ(QFile::permissions(carpeta.ruta() + "/ferrumba.imp") & todos, permisos);
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST(Arranque, CarpetaSinPermisoDeEscrituraLoDice) {
  Carpeta carpeta(false);
  GuionDialogos guion;
  const QString imposible = "/dev/null/ferrumba";
  const core::Arranque a = core::Main(imposible);
  EXPECT_EQ(a.resultado, core::Resultado::Error);
  EXPECT_EQ(guion->ultimo(),
            "No se puede escribir en la carpeta de datos del programa (/dev/null/ferrumba). "
            "Compruebe que existe y que tiene permiso para escribir en ella.");
}

TEST(Arranque, PantallaDe800OcultaLaBarraDeTareas) {
  for (int ancho : {800, 799, 1024}) {
    Carpeta carpeta;
    GuionDialogos guion;
    pantalla::simulaAncho(ancho);
    const int antes = pantalla::vecesOcultada();
    core::Main(carpeta.ruta());
    EXPECT_EQ(pantalla::vecesOcultada() - antes, ancho == 800 ? 1 : 0) << ancho;
    pantalla::simulaAncho(0);
  }
}

// A database as an older release left it: the columns and tables that the
// start-up steps add are missing, the month columns are numbers.
void envejece(db::Database& bd) {
  const char* quitar[][2] = {{"t_sistema", "repararCaracteristicas"}, {"t_sistema", "copiaSeguridadAutoModo"},
                             {"T_FICHAS", "FechaUltimoParto2"},       {"T_LOTES", "fechafinGL1"},
                             {"T_APARTADOS", "NoImprimir"},           {"T_CONTROL_CUBRICIONES", "mes4"}};
  for (const auto& q : quitar)
    if (bd.existeColumna(q[0], q[1])) bd.execute(QString("ALTER TABLE %1 DROP COLUMN \"%2\"").arg(q[0], q[1]));
  bd.executeScript(
      "UPDATE t_sistema SET copiaSeguridadAuto = 0;"
      "DROP VIEW IF EXISTS Q_VIDEOS;"
      "DROP TABLE IF EXISTS T_VIDEOS_URL;"
      "DROP TABLE IF EXISTS T_AUX_LOTE_3;"
      "DROP TABLE IF EXISTS T_FILTRO_CARACTERISTICAS;"
      "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4 INTEGER;");
  bd.execute("INSERT INTO T_CONTROL_CUBRICIONES (mes1, mes4) VALUES ('X', 12)");
  bd.execute("INSERT INTO T_CONTROL_CUBRICIONES (mes1, mes4) VALUES ('Y', NULL)");
}

QString esquema(db::Database& bd) {
  QStringList r;
  const db::Snapshot s = bd.snapshot("SELECT type, name, sql FROM sqlite_master ORDER BY name");
  for (const auto& f : s.filas()) r << f[0].toString() + f[1].toString() + f[2].toString();
  return r.join('\n');
}

TEST(Actualizaciones, DosVecesSobreUnaBaseAntiguaYLaSegundaNoCambiaNada) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  envejece(bd);
  const QString carpetaConApostrofo = "/datos/O'Hara";
  core::EjecutaActualizaciones(bd, carpetaConApostrofo);

  EXPECT_TRUE(bd.existeColumna("T_FICHAS", "FechaUltimoParto2"));
  EXPECT_TRUE(bd.existeColumna("T_LOTES", "fechafinGL1"));
  EXPECT_TRUE(bd.existeColumna("T_APARTADOS", "NoImprimir"));
  EXPECT_TRUE(bd.existeTabla("T_VIDEOS_URL"));
  EXPECT_TRUE(bd.existeTabla("T_AUX_LOTE_3"));
  EXPECT_TRUE(bd.existeTabla("T_FILTRO_CARACTERISTICAS"));
  EXPECT_TRUE(bd.existeTabla("Q_VIDEOS"));
  // New columns get their first values; an existing one keeps its own.
  const db::Snapshot s = bd.snapshot("SELECT * FROM t_sistema");
  EXPECT_EQ(s.campo("repararCaracteristicas").toInt(), 1);
  EXPECT_EQ(s.campo("copiaSeguridadAutoModo").toInt(), 0);
  EXPECT_EQ(s.campo("copiaSeguridadAuto").toInt(), 0);
  // mes4 became text: 12 -> "12", Null -> "".
  EXPECT_TRUE(bd.tipoColumna("T_CONTROL_CUBRICIONES", "mes4").startsWith("TEXT"));
  const db::Snapshot m = bd.snapshot("SELECT mes1, mes4 FROM T_CONTROL_CUBRICIONES ORDER BY mes1");
  EXPECT_EQ(m.filas()[0][1].toString(), "12");
  EXPECT_EQ(m.filas()[1][1].toString(), "");
  EXPECT_FALSE(m.filas()[1][1].isNull());
  EXPECT_EQ(m.filas()[0][0].toString(), "X");

  const QString despuesPrimera = esquema(bd);
  const int filas = bd.scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES").toInt();
  core::EjecutaActualizaciones(bd, carpetaConApostrofo);
  EXPECT_EQ(esquema(bd), despuesPrimera);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES").toInt(), filas);
}

// An older file kept the farm's link counter in the book's last number used:
// the step gives the counter its own column and the book its number back.
TEST(Actualizaciones, ContadorDeEnlacesAparteDelUltimoNumeroDelLibro) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.execute("ALTER TABLE T_REGISTROCONF DROP COLUMN ordenfichas");
  const auto conf = [&](int finca, const QVariant& portugal, const QVariant& extremadura) {
    bd.insert("T_REGISTROCONF", {{"a_Explotaciones", finca}, {"ordenportugal", portugal}, {"ordenextremadura", extremadura}});
  };
  const auto enlaces = [&](int finca, std::initializer_list<int> numeros) {
    for (int n : numeros) bd.insert("T_FICHAS_EXPLOTACIONES", {{"a_ficha", 100 + n}, {"a_explotacion", finca}, {"numExtremadura", n}});
  };
  conf(1, 125, 120);  // saved as 120, five links since
  enlaces(1, {121, 122, 123, 124, 125});
  conf(2, 8, {});     // no copy: the run of links 3 to 8 (an older one is 1)
  enlaces(2, {1, 3, 4, 5, 6, 7, 8});
  conf(3, 50, {});    // no link holds 50: kept
  enlaces(3, {12});
  conf(4, {}, {});
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [&] { core::SeparaOrdenFichas(bd); }), 4);
  EXPECT_FALSE(bd.existeColumna("T_REGISTROCONF", "ordenfichas"));
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  const QStringList esperado{"1|120|120|125", "2|2|2|8", "3|50|50|50", "4|<null>|<null>|<null>"};
  const QString sql = "SELECT a_Explotaciones, ordenportugal, ordenextremadura, ordenfichas FROM T_REGISTROCONF "
                      "ORDER BY a_Explotaciones";
  EXPECT_EQ(prueba::filas(bd, sql), esperado);
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  EXPECT_EQ(prueba::filas(bd, sql), esperado);
  // A row a conversion copied from an older file, the column already there.
  conf(5, 3, {});
  enlaces(5, {1, 2, 3});
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  EXPECT_EQ(prueba::filas(bd, sql), esperado + QStringList{"5|0|0|3"});
}

// An older database's index of the animal's characteristics grows to the
// four columns a repeated characteristic repeats, so that asking whether
// any is repeated reads that index alone; the herd's index of the animals
// takes the sigla.
TEST(Actualizaciones, IndiceDeCaracteristicasRepetidas) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.executeScript(
      "DROP INDEX ix_caracteristicas_ficha;"
      "CREATE INDEX ix_caracteristicas_ficha ON T_CARACTERISTICAS (A_Fichas, A_Apartados);"
      "DROP INDEX ix_fichas_ganaderia;"
      "CREATE INDEX ix_fichas_ganaderia ON T_FICHAS (A_Ganaderias, FechaBaja);");
  bd.execute("INSERT INTO T_CARACTERISTICAS (A_Fichas, A_Apartados, A_SubApartados, A_Tipos_Caracteristicas) "
             "VALUES (7, 1, 2, 3)");
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  EXPECT_TRUE(bd.scalar("SELECT sql FROM sqlite_master WHERE name = 'ix_caracteristicas_ficha'")
                  .toString()
                  .contains("A_Tipos_Caracteristicas"));
  EXPECT_TRUE(
      bd.scalar("SELECT sql FROM sqlite_master WHERE name = 'ix_fichas_ganaderia'").toString().contains("Sigla"));
  QStringList plan;
  const db::Snapshot s = bd.snapshot(
      "EXPLAIN QUERY PLAN SELECT A_FICHAS, A_APARTADOS, A_SUBAPARTADOS, A_TIPOS_CARACTERISTICAS FROM "
      "T_CARACTERISTICAS GROUP BY 1, 2, 3, 4 HAVING count(*) > 1");
  for (const auto& f : s.filas()) plan << f.last().toString();
  EXPECT_EQ(plan, QStringList{"SCAN T_CARACTERISTICAS USING COVERING INDEX ix_caracteristicas_ficha"});
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CARACTERISTICAS").toInt(), 1);
  EXPECT_EQ(bd.scalar("PRAGMA integrity_check").toString(), "ok");
}

TEST(Actualizaciones, ColumnasSiNoNuevasSonFalsoYNoNulo) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.executeScript(
      "INSERT INTO T_APARTADOS (Descripcion) VALUES ('CAPA');"
      "ALTER TABLE T_APARTADOS DROP COLUMN NoImprimir;"
      "ALTER TABLE t_sistema DROP COLUMN copiaSeguridadAuto;");
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_APARTADOS WHERE NoImprimir = 0").toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT copiaSeguridadAuto FROM t_sistema").toInt(), 1);
  bd.execute("INSERT INTO T_APARTADOS (Descripcion, NoImprimir) VALUES ('NULA', NULL)");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_APARTADOS WHERE NOT NoImprimir").toInt(), 2);
}

// mes4 left in each state an interrupted conversion can leave it: no value
// is lost and numbers read as the conversion writes them.
TEST(Actualizaciones, MesesAMedioConvertirConservanSusValores) {
  struct Caso {
    const char* estado;
    const char* preparacion;
  };
  const Caso casos[] = {
      {"número sin copia",
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4 REAL;"
       "INSERT INTO T_CONTROL_CUBRICIONES (a_fichas_vaca, mes4) VALUES (1, 3.0), (2, 2.5), (3, NULL), (4, 123456);"},
      {"número con copia a medias",
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4 REAL;"
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4_text TEXT(5);"
       "INSERT INTO T_CONTROL_CUBRICIONES (a_fichas_vaca, mes4, mes4_text) VALUES (1, 3, '3'), (2, 2.5, NULL), (3, "
       "NULL, NULL), (4, 123456, NULL);"},
      {"solo la copia",
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4_text TEXT(5);"
       "INSERT INTO T_CONTROL_CUBRICIONES (a_fichas_vaca, mes4_text) VALUES (1, '3'), (2, '2,5'), (3, ''), (4, "
       "'123456');"},
      {"texto nuevo vacío y la copia",
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4_text TEXT(5);"
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4 TEXT(5);"
       "INSERT INTO T_CONTROL_CUBRICIONES (a_fichas_vaca, mes4_text) VALUES (1, '3'), (2, '2,5'), (3, ''), (4, "
       "'123456');"},
      {"texto lleno y la copia",
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4_text TEXT(5);"
       "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4 TEXT(5);"
       "INSERT INTO T_CONTROL_CUBRICIONES (a_fichas_vaca, mes4_text, mes4) VALUES (1, '3', '3'), (2, '2,5', '2,5'), "
       "(3, '', ''), (4, '123456', '123456');"},
  };
  for (const auto& c : casos) {
    Carpeta carpeta;
    db::Database& bd = carpeta.bd();
    bd.execute("ALTER TABLE T_CONTROL_CUBRICIONES DROP COLUMN mes4");
    bd.executeScript(c.preparacion);
    core::EjecutaActualizaciones(bd, carpeta.ruta());
    EXPECT_FALSE(bd.existeColumna("T_CONTROL_CUBRICIONES", "mes4_text")) << c.estado;
    EXPECT_TRUE(bd.tipoColumna("T_CONTROL_CUBRICIONES", "mes4").startsWith("TEXT")) << c.estado;
    EXPECT_EQ(bd.scalar("SELECT group_concat(mes4, '|') FROM (SELECT mes4 FROM T_CONTROL_CUBRICIONES "
                        "ORDER BY a_fichas_vaca)")
                  .toString(),
              "3|2,5||123456")
        << c.estado;
  }
}

TEST(Actualizaciones, BaseAlDiaNoSeEscribe) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  prueba::FalloEscritura contar(0);
  core::EjecutaActualizaciones(bd, carpeta.ruta());
  EXPECT_EQ(db::pruebas::escriturasContadas(), 0);
}

TEST(Actualizaciones, RutaDeCopiaConApostrofoSeGuardaTalCual) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.execute("ALTER TABLE t_sistema DROP COLUMN copiaSeguridadAutoRuta");
  core::AnadeCamposCopiaSeguridad(bd, "/datos/O'Hara");
  EXPECT_EQ(bd.scalar("SELECT copiaSeguridadAutoRuta FROM t_sistema").toString(), "/datos/O'Hara");
}

TEST(Actualizaciones, ExisteCampoSistemaDistingueMayusculas) {
  Carpeta carpeta;
  EXPECT_TRUE(core::ExisteCampoSistema(carpeta.bd(), "repararCaracteristicas"));
  EXPECT_FALSE(core::ExisteCampoSistema(carpeta.bd(), "REPARARCARACTERISTICAS"));
}


// Each kind of file in the place of the live database is told before the
// user types anything, and the file stays as it was.
TEST(Arranque, BaseDatosQueNoSirveSeDiceAlEmpezarSinTocarla) {
  enum class Tipo { Vacia, Carpeta, Texto, TextoConDiario, Esquema, SoloLectura, SinConfiguracion, SistemaVacio, ListaLibre };
  const struct {
    const char* nombre;
    Tipo tipo;
    QString dice;
  } casos[] = {
      {"vacía", Tipo::Vacia, "está vacía: el archivo tiene 0 bytes"},
      {"carpeta", Tipo::Carpeta, "hay una carpeta"},
      {"texto", Tipo::Texto, "no es una base de datos."},
      // nothing is played back into it, so nothing is copied aside either
      {"texto con un diario al lado", Tipo::TextoConDiario, "no es una base de datos."},
      {"esquema dañado", Tipo::Esquema, "está dañada y el programa no puede trabajar con ella"},
      {"solo lectura", Tipo::SoloLectura, "es de solo lectura"},
      {"de otro programa", Tipo::SinConfiguracion, "no es una base de datos de Ferrumba"},
      {"t_sistema vacía", Tipo::SistemaVacio, "no tiene la configuración del programa: su tabla t_sistema está vacía"},
      // found by the first write of the start, an upgrade step
      {"lista de páginas libres dañada", Tipo::ListaLibre, "está dañada y el programa no puede trabajar con ella"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta carpeta(c.tipo == Tipo::Esquema || c.tipo == Tipo::SoloLectura || c.tipo == Tipo::SistemaVacio ||
                    c.tipo == Tipo::ListaLibre);
    const QString viva = carpeta.ruta() + "/ferrumba.imp";
    switch (c.tipo) {
      case Tipo::Vacia: ASSERT_TRUE(prueba::escribeArchivo(viva, "")); break;
      case Tipo::Carpeta: ASSERT_TRUE(QDir().mkpath(viva)); break;
      case Tipo::Texto: ASSERT_TRUE(prueba::escribeArchivo(viva, QByteArray(5000, 'x'))); break;
      case Tipo::TextoConDiario:
        ASSERT_TRUE(prueba::escribeArchivo(viva, QByteArray(5000, 'x')));
        ASSERT_TRUE(prueba::escribeArchivo(viva + "-journal", QByteArray(4096, 'j')));
        break;
      case Tipo::Esquema:
        carpeta.bd().execute("PRAGMA writable_schema = ON");
        carpeta.bd().execute("UPDATE sqlite_master SET sql = 'CREATE TABLE T_TOREROS (' WHERE name = 'T_TOREROS'");
        break;
      case Tipo::SoloLectura: break;
      case Tipo::SinConfiguracion:
        db::Database::en(viva).execute("CREATE TABLE clientes (id INTEGER PRIMARY KEY)");
        break;
      case Tipo::SistemaVacio: carpeta.bd().execute("DELETE FROM t_sistema"); break;
      case Tipo::ListaLibre:
        carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
        carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                             "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
        carpeta.bd().execute("DELETE FROM zz");
        break;
    }
    db::Database::cierraTodas();
    if (c.tipo == Tipo::ListaLibre) {
      // The first page of the list of free pages says it lists far too many.
      QFile f(viva);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      f.seek(32);
      const QByteArray h = f.read(4);
      const quint32 primera = (uchar(h[0]) << 24) | (uchar(h[1]) << 16) | (uchar(h[2]) << 8) | uchar(h[3]);
      ASSERT_GT(primera, 0u);
      f.seek(qint64(primera - 1) * 4096 + 4);
      f.write(QByteArray("\x7f\xff\xff\xff", 4));
    }
    if (c.tipo == Tipo::SoloLectura) QFile(viva).setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray antes = prueba::leeArchivo(viva);
    GuionDialogos guion;
    EXPECT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Error);
    ASSERT_EQ(guion->llamadas.size(), 1u);
    EXPECT_TRUE(guion->ultimo().contains(c.dice)) << qPrintable(guion->ultimo());
    EXPECT_TRUE(guion->ultimo().contains(QDir::toNativeSeparators(viva))) << qPrintable(guion->ultimo());
    for (const char* ingles : {"no such table", "malformed", "unable to open", "Detalle"})
      EXPECT_FALSE(guion->ultimo().contains(ingles)) << qPrintable(guion->ultimo());
    db::Database::cierraTodas();
    // An upgrade step may have been saved before the damage was met.
    if (c.tipo == Tipo::ListaLibre)
      EXPECT_FALSE(guion->ultimo().contains("no ha modificado")) << qPrintable(guion->ultimo());
    else
      EXPECT_EQ(prueba::leeArchivo(viva), antes);
    if (c.tipo == Tipo::TextoConDiario) {
      EXPECT_TRUE(guion->ultimo().contains("El programa no ha modificado")) << qPrintable(guion->ultimo());
      EXPECT_FALSE(guion->ultimo().contains("diario de cambios")) << qPrintable(guion->ultimo());
      EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files).isEmpty());
    }
    EXPECT_EQ(QFileInfo(viva).isDir(), c.tipo == Tipo::Carpeta);
    EXPECT_FALSE(QFileInfo::exists(viva + "-wal"));
    QFile(viva).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
}

// The full check of the start finds a page of zeros and one bit flipped
// in an index (which the quick check of pages misses): the damaged page is
// told once the first window is up, the index is rebuilt before any window
// opens; a sound file says nothing.
TEST(Arranque, DanoDeUnaPaginaODeUnIndiceSeDiceTrasElArranque) {
  enum class Dano { Ninguno, Pagina, Indice };
  const struct {
    const char* nombre;
    Dano dano;
  } casos[] = {{"sana", Dano::Ninguno}, {"página de ceros", Dano::Pagina}, {"un bit de un índice", Dano::Indice}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
    carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    carpeta.bd().execute("CREATE INDEX ix_zz ON zz (x)");
    db::Database::cierraTodas();
    if (c.dano == Dano::Pagina) prueba::danaPagina(viva, prueba::hojasDe(viva, "zz")[5]);
    if (c.dano == Dano::Indice) prueba::cambiaBitDeIndice(viva, "ix_zz");
    GuionDialogos guion;
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    EXPECT_EQ(guion->textosMostrados(), QStringList());
    const std::optional<QString> r = core::ResultadoComprobacionBase(true);
    ASSERT_TRUE(r.has_value());
    if (c.dano == Dano::Indice) {
      // The row whose entry disagreed is named; the copy from before stays.
      EXPECT_TRUE(r->contains("no coincidían con los datos de estos registros: el registro")) << qPrintable(*r);
      EXPECT_TRUE(r->contains("de la tabla zz")) << qPrintable(*r);
      EXPECT_FALSE(r->contains("no se ha perdido ninguno")) << qPrintable(*r);
      EXPECT_EQ(core::bd().scalar("PRAGMA integrity_check").toString(), "ok");
      EXPECT_EQ(QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files).size(), 1);
    } else {
      EXPECT_EQ(*r, c.dano == Dano::Pagina ? core::MensajeBaseDanada(viva) : QString());
      EXPECT_EQ(QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files), QStringList());
    }
  }
}

// One bit flipped in a leaf of the index of the animals' history: the start
// rebuilds it, and every animal's history, read through it, lists its own
// rows.
TEST(Arranque, IndiceDelHistoricoDanadoSeReparaAlIniciar) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  // Each animal's two rows carry its number.
  carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
                       "INSERT INTO T_HISTORICO (a_fichas, Fecha, Apartado) SELECT i / 2 + 1, '2020-01-01', "
                       "i / 2 + 1 FROM n");
  // The rows the card lists for each animal, read through the index.
  const auto historias = [](db::Database& bd) {
    QStringList r;
    for (int ficha = 1; ficha <= 1500; ++ficha)
      r << prueba::filas(bd, "SELECT Apartado FROM T_HISTORICO INDEXED BY ix_historico_ficha WHERE a_fichas = ? "
                             "ORDER BY Fecha DESC, a_historico DESC",
                         {ficha})
               .join(',');
    return r;
  };
  QStringList propias;
  for (int ficha = 1; ficha <= 1500; ++ficha) propias << QString("%1,%1").arg(ficha);
  ASSERT_EQ(historias(carpeta.bd()), propias);
  db::Database::cierraTodas();
  prueba::cambiaBitDeIndice(viva, "ix_historico_ficha");
  ASSERT_NE(historias(db::Database::en(viva)), propias);
  db::Database::cierraTodas();
  GuionDialogos guion;
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  const QString dicho = core::ResultadoComprobacionBase(true).value_or("?");
  EXPECT_TRUE(dicho.contains("de la tabla T_HISTORICO")) << qPrintable(dicho);
  EXPECT_EQ(core::bd().scalar("PRAGMA integrity_check").toString(), "ok");
  EXPECT_EQ(historias(core::bd()), propias);
  // Rows disagreed with the index: the copy made before the repair stays,
  // named.
  const QStringList copias = QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files);
  ASSERT_EQ(copias.size(), 1);
  EXPECT_TRUE(dicho.contains(QDir::toNativeSeparators(carpeta.ruta() + "/" + copias[0]))) << qPrintable(dicho);
  EXPECT_FALSE(QFileInfo::exists(viva + ".recuperacion"));
}

// One bit flipped in an animal's name: the rebuilt index follows the
// damaged row, so the animal is named and the copy from before stays.
// Zeros over a page of an index with every row whole: the index is made
// again from the schema, nothing disagreed, the copy goes and backups go
// on. Two equal keys under a unique index: the repair fails, and says why.
TEST(Arranque, ReparacionFallidaDiceSuCausa) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
  carpeta.bd().execute("INSERT INTO zz VALUES ('igual'), ('igual'), ('otro')");
  carpeta.bd().execute("CREATE INDEX ix_zz ON zz (x)");
  carpeta.bd().execute("PRAGMA writable_schema = ON");
  carpeta.bd().execute("UPDATE sqlite_master SET sql = 'CREATE UNIQUE INDEX ix_zz ON zz (x)' WHERE name = 'ix_zz'");
  db::Database::cierraTodas();
  ASSERT_EQ(db::revisa(viva, db::Examen::Entero), db::Revision::IndiceDanado);
  GuionDialogos guion;
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  const QString dicho = core::ResultadoComprobacionBase(true).value_or("?");
  EXPECT_TRUE(dicho.contains("el programa no ha podido repararlos: dos registros tienen el mismo valor donde un "
                             "índice no admite repetidos"))
      << qPrintable(dicho);
  EXPECT_FALSE(dicho.contains("no se puede leer")) << qPrintable(dicho);
  // The file as it was, and the copy made before, named.
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM zz").toInt(), 3);
  const QStringList copias = QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files);
  ASSERT_EQ(copias.size(), 1);
  EXPECT_TRUE(dicho.contains(copias[0])) << qPrintable(dicho);
}

TEST(Arranque, UnaReparacionDeIndicesDiceLoQueCambio) {
  for (const bool nombre : {true, false}) {
    SCOPED_TRACE(nombre ? "un bit del nombre de un animal" : "una página de un índice a ceros");
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    prueba::anadeGanaderia(carpeta.bd(), "SUY", "LA DEL USUARIO");
    carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO T_FICHAS (Nombre, NumeroCrotal) SELECT printf('Animal%05d', i), printf('C%05d', i) "
                         "FROM n");
    carpeta.bd().execute("UPDATE T_FICHAS SET Nombre = 'Serrana' WHERE NumeroCrotal = 'C01000'");
    const qint64 ficha =
        carpeta.bd().scalar("SELECT A_Fichas FROM T_FICHAS WHERE NumeroCrotal = 'C01000'").toLongLong();
    const auto fichas = [](db::Database& bd) {
      return prueba::filas(bd, "SELECT A_Fichas || '|' || Nombre FROM T_FICHAS NOT INDEXED ORDER BY A_Fichas").join(',');
    };
    const QString datos = fichas(carpeta.bd());
    db::Database::cierraTodas();
    if (nombre) {
      QByteArray todo = prueba::leeArchivo(viva);
      // The row holds the name and the tag one after the other; the index
      // of names, the name and the row's key.
      const int fila = todo.indexOf("SerranaC01000");
      ASSERT_GT(fila, 0);
      todo[fila] = char(todo[fila] ^ 0x02);  // "Qerrana"
      ASSERT_TRUE(prueba::escribeArchivo(viva, todo));
    } else {
      prueba::danaPagina(viva, prueba::hojasDe(viva, "ix_fichas_nombre")[2]);
    }
    GuionDialogos guion;
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    const QString dicho = core::ResultadoComprobacionBase(true).value_or("?");
    EXPECT_EQ(core::bd().scalar("PRAGMA integrity_check").toString(), "ok");
    const QStringList copias = QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files);
    if (nombre) {
      EXPECT_TRUE(dicho.contains(QString("el animal \"Qerrana\" (ficha %1)").arg(ficha)))
          << qPrintable(dicho);
      EXPECT_FALSE(dicho.contains("no se ha perdido ninguno")) << qPrintable(dicho);
      ASSERT_EQ(copias.size(), 1);
      EXPECT_TRUE(dicho.contains(copias[0])) << qPrintable(dicho);
    } else {
      EXPECT_EQ(dicho, core::MensajeIndicesReparados(viva));
      EXPECT_EQ(fichas(core::bd()), datos);
      EXPECT_EQ(copias, QStringList());
    }
    EXPECT_FALSE(QFileInfo::exists(viva + ".recuperacion"));
  }
}

// The files kept aside before a journal was played back into the live one.
QStringList sinRecuperar(const QString& carpeta) {
  return QDir(carpeta).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files, QDir::Name);
}

// No journal or log lies under a name the engine pairs with a file other
// than the two live databases: whoever opens a file kept aside finds it as
// it was.
QStringList armados(const QString& carpeta) {
  QStringList r;
  for (const QString& f : QDir(carpeta).entryList(QDir::Files))
    for (const char* sufijo : {"-journal", "-wal", "-shm"})
      if (f.endsWith(sufijo) && f != "ferrumba.imp" + QString(sufijo) && f != "ferrumbagenealogia.imp" + QString(sufijo))
        r << f;
  return r;
}

// The program ends while the start's repair still runs behind the herd
// chooser: its warning (the rows that may have changed, the copy kept) is
// given at the next start, and only once it has been shown does the copy
// count as told.
TEST(Arranque, ElAvisoDeUnaReparacionQueNoSeMostroSeDaEnElArranqueSiguiente) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO T_FICHAS (Nombre, NumeroCrotal) SELECT printf('Animal%05d', i), printf('C%05d', i) "
                       "FROM n");
  carpeta.bd().execute("UPDATE T_FICHAS SET Nombre = 'Serrana' WHERE NumeroCrotal = 'C01000'");
  db::Database::cierraTodas();
  QByteArray todo = prueba::leeArchivo(viva);
  const int fila = todo.indexOf("SerranaC01000");
  ASSERT_GT(fila, 0);
  todo[fila] = char(todo[fila] ^ 0x02);  // "Qerrana"
  ASSERT_TRUE(prueba::escribeArchivo(viva, todo));
  {
    GuionDialogos guion;
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto);
    ASSERT_NE(core::ResultadoComprobacionBase(true).value_or(""), "");
    // The program ends before anything showed it.
    a.bloqueo.reset();
    core::ParaComprobacionBase();
    db::Database::cierraTodas();
    EXPECT_EQ(guion->textosMostrados(), QStringList());
  }
  const QStringList copias = sinRecuperar(carpeta.ruta());
  ASSERT_EQ(copias.size(), 1);
  for (const bool primera : {true, false}) {
    GuionDialogos guion;
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto);
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    const QString dicho = guion->textosMostrados().join("\n");
    if (primera) {
      EXPECT_TRUE(dicho.contains("el animal \"Qerrana\"") && dicho.contains(copias[0])) << qPrintable(dicho);
    } else {
      EXPECT_EQ(dicho, "");
    }
    a.bloqueo.reset();
    db::Database::cierraTodas();
  }
  EXPECT_EQ(sinRecuperar(carpeta.ruta()), copias);
}

// A journal or log of another database beside the live one (a folder or a
// file copied by hand): the genealogy database of a new installation cut
// half-way by a killed writer, or another file's log. The start gives the
// live database back as it was, sets the log aside and says so.
TEST(Arranque, DiarioDeOtraBaseSeApartaYLaBaseQuedaComoEstaba) {
  for (const bool wal : {false, true}) {
    SCOPED_TRACE(wal ? "registro de otra base" : "diario de la base de genealogía");
    Carpeta carpeta;
    core::EjecutaActualizaciones(carpeta.bd(), carpeta.ruta());
    prueba::anadeGanaderia(carpeta.bd(), "SUY", "LA DEL USUARIO");
    carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
    carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    const QString datos = prueba::volcado(carpeta.bd());
    db::Database::cierraTodas();
    QTemporaryDir otraCarpeta;
    const QString otra = otraCarpeta.filePath("ferrumbagenealogia.imp");
    core::CreaBaseGenealogia(otra);
    {
      db::Database& o = db::Database::en(otra);
      o.execute("CREATE TABLE otra (x BLOB)");
      for (int i = 0; i < 20; ++i) o.execute("INSERT INTO otra VALUES (randomblob(4000))");
      db::Database::cierra(otra);
    }
    const prueba::Corte corte = prueba::corta(otra, "UPDATE otra SET x = randomblob(4000)", wal);
    const QString viva = carpeta.rutaBaseDatos();
    const QString diario = viva + (wal ? "-wal" : "-journal");
    ASSERT_TRUE(prueba::escribeArchivo(diario, corte.diario));
    const QByteArray antes = prueba::leeArchivo(viva);

    GuionDialogos guion;
    if (wal) {
      // No room for the copy: nothing is played back and the start stops.
      {
        prueba::DiscoLleno lleno(-1, 1000);
        EXPECT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Error);
      }
      db::Database::cierraTodas();
      ASSERT_EQ(guion->llamadas.size(), 1u);
      EXPECT_TRUE(guion->ultimo().contains("no hay espacio libre suficiente en el disco")) << qPrintable(guion->ultimo());
      EXPECT_TRUE(guion->ultimo().contains("El programa no ha modificado")) << qPrintable(guion->ultimo());
      EXPECT_EQ(prueba::leeArchivo(viva), antes);
      EXPECT_EQ(prueba::leeArchivo(diario), corte.diario);
      EXPECT_TRUE(sinRecuperar(carpeta.ruta()).isEmpty());
      guion->llamadas.clear();
    }

    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
    const QStringList apartados = QDir(carpeta.ruta()).entryList({"ferrumba.imp.diario-ajeno-*"}, QDir::Files);
    ASSERT_EQ(apartados.size(), 1);
    const QString apartado = carpeta.ruta() + "/" + apartados[0];
    EXPECT_EQ(prueba::leeArchivo(apartado), corte.diario);
    EXPECT_EQ(guion->textosMostrados(), QStringList{core::MensajeDiarioAjenoApartado(viva, apartado)});
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    EXPECT_EQ(prueba::volcado(core::bd()), datos);
    EXPECT_EQ(core::bd().scalar("PRAGMA integrity_check").toString(), "ok");
    // Nothing kept beside it would be played back into anything.
    EXPECT_TRUE(sinRecuperar(carpeta.ruta()).isEmpty()) << qPrintable(sinRecuperar(carpeta.ruta()).join(" "));
    EXPECT_EQ(armados(carpeta.ruta()), QStringList());
    a.bloqueo.reset();
    db::Database::cierraTodas();
    // The next start has nothing to say.
    guion->llamadas.clear();
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    EXPECT_TRUE(guion->llamadas.empty()) << qPrintable(guion->textosMostrados().join("\n"));
    EXPECT_EQ(prueba::volcado(core::bd()), datos);
  }
}

// When neither the file the foreign journal left nor the copy is sound, the
// damage is told, naming the copy first; the copy is kept, never armed.
TEST(Arranque, DiarioAjenoSobreUnaBaseDanadaNombraLaCopia) {
  Carpeta carpeta;
  carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
  carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                       "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
  db::Database::cierraTodas();
  const QString viva = carpeta.rutaBaseDatos();
  prueba::danaPagina(viva, prueba::hojasDe(viva, "zz")[5]);
  QTemporaryDir otraCarpeta;
  const QString otra = otraCarpeta.filePath("otra.imp");
  {
    db::Database& o = db::Database::en(otra);
    o.execute("CREATE TABLE otra (x BLOB)");
    while (o.scalar("PRAGMA page_count").toInt() < 57) o.execute("INSERT INTO otra VALUES (randomblob(4000))");
    db::Database::cierra(otra);
  }
  const prueba::Corte corte = prueba::corta(otra, "UPDATE otra SET x = randomblob(4000)", true);
  ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
  const QByteArray antes = prueba::leeArchivo(viva);
  GuionDialogos guion;
  core::Main(carpeta.ruta());
  db::Database::cierraTodas();
  const QStringList copias = sinRecuperar(carpeta.ruta());
  ASSERT_EQ(copias.size(), 2) << qPrintable(copias.join(" "));
  const QString copia = carpeta.ruta() + "/" + copias[0];
  EXPECT_EQ(copias[1], copias[0] + ".registro-aparte");
  EXPECT_EQ(prueba::leeArchivo(copia), antes);
  EXPECT_EQ(prueba::leeArchivo(copia + ".registro-aparte"), corte.diario);
  EXPECT_EQ(armados(carpeta.ruta()), QStringList());
  const QString dicho = guion->textosMostrados().join("\n") + core::ResultadoComprobacionBase(true).value_or("");
  EXPECT_TRUE(dicho.contains(QDir::toNativeSeparators(copia))) << qPrintable(dicho);
  EXPECT_TRUE(dicho.contains("es la copia que conserva más datos")) << qPrintable(dicho);
}

// The program's own log played back into a file whose index pages alone
// are damaged: the repair behind the chooser holds, and the copy made
// before the playback, which stays, is named with it.
TEST(Arranque, TrasElRegistroPropioLaReparacionNombraLaCopiaQueQueda) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
  carpeta.bd().execute("CREATE INDEX ix_zz ON zz (x)");
  carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                       "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
  db::Database::cierraTodas();
  const auto hoja = prueba::hojasDe(viva, "ix_zz")[2];
  const prueba::Corte corte =
      prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'GUARDADA')", true);
  ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
  prueba::danaPagina(viva, hoja);
  ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
  GuionDialogos guion;
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  const QString dicho = guion->textosMostrados().join("\n") + core::ResultadoComprobacionBase(true).value_or("?");
  EXPECT_EQ(core::bd().scalar("PRAGMA integrity_check").toString(), "ok");
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'NUE'").toInt(), 1);
  const QStringList copias = sinRecuperar(carpeta.ruta());
  ASSERT_EQ(copias.size(), 2) << qPrintable(copias.join(" "));
  EXPECT_TRUE(dicho.startsWith(core::MensajeIndicesReparados(viva))) << qPrintable(dicho);
  EXPECT_TRUE(dicho.contains(QDir::toNativeSeparators(carpeta.ruta() + "/" + copias[0]))) << qPrintable(dicho);
}

// The journal of a save of this very file cut short is played back as
// ever: a transaction cut half-way is undone, one saved into the log is
// kept; nothing is said, and the file as it stood is kept too.
TEST(Arranque, DiarioDeUnGuardadoCortadoSeRecupera) {
  for (const bool wal : {false, true}) {
    SCOPED_TRACE(wal ? "registro de escritura anticipada" : "diario de una transacción cortada");
    Carpeta carpeta;
    prueba::anadeGanaderia(carpeta.bd(), "ANT", "ANTES");
    carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
    carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    db::Database::cierraTodas();
    const QString viva = carpeta.rutaBaseDatos();
    const prueba::Corte corte =
        wal ? prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'GUARDADA')", true)
            : prueba::corta(viva, "UPDATE zz SET x = x || 'cortada'; DELETE FROM T_GANADERIAS", false);
    ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
    ASSERT_TRUE(prueba::escribeArchivo(viva + (wal ? "-wal" : "-journal"), corte.diario));

    GuionDialogos guion;
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    EXPECT_TRUE(guion->llamadas.empty()) << qPrintable(guion->textosMostrados().join("\n"));
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    EXPECT_EQ(carpeta.bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'ANT'").toString(), "ANTES");
    EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM zz WHERE x LIKE '%cortada'").toInt(), 0);
    EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'NUE'").toInt(), wal ? 1 : 0);
    // The recovered file passed the full check: the copy made before goes.
    EXPECT_EQ(sinRecuperar(carpeta.ruta()), QStringList());
  }
}

// Save, kill and start, again and again: every committed change is there
// and no copy piles up. What a copy cut short left goes, its names are not
// taken again, and a copy an earlier release kept beside its journal is
// disarmed.
TEST(Arranque, CortesRepetidosNoAmontonanCopias) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  db::Database::cierraTodas();
  const QString vieja = carpeta.ruta() + "/ferrumba.imp.sin-recuperar-20250101-101010";
  ASSERT_TRUE(QFile::copy(viva, vieja));
  ASSERT_TRUE(prueba::escribeArchivo(vieja + "-journal", "diario de la copia"));
  GuionDialogos guion;
  for (int vez = 0; vez < 4; ++vez) {
    SCOPED_TRACE(vez);
    const prueba::Corte corte =
        prueba::corta(viva, QString("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('C%1', 'CORTE')").arg(vez), true);
    ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
    ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
    // A copy killed half-way, under the names the next copies would take.
    const QDateTime ahora = QDateTime::currentDateTime();
    for (int s = 0; s < 3; ++s) {
      const QString nombre = viva + ".sin-recuperar-" + ahora.addSecs(s).toString("yyyyMMdd-HHmmss");
      ASSERT_TRUE(prueba::escribeArchivo(nombre + ".registro-aparte", "resto"));
      ASSERT_TRUE(prueba::escribeArchivo(nombre + "-wal", "resto"));
      ASSERT_TRUE(prueba::escribeArchivo(nombre + ".copiando", "resto"));
    }
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
    // The copy no record names is named once.
    EXPECT_EQ(guion->llamadas.size(), vez == 0 ? 1u : 0u) << qPrintable(guion->textosMostrados().join("\n"));
    if (vez == 0) {
      EXPECT_TRUE(guion->ultimo().contains(QDir::toNativeSeparators(vieja))) << qPrintable(guion->ultimo());
    }
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE NOMBRE = 'CORTE'").toInt(), vez + 1);
    // Only the copy an earlier release kept stays (disarmed): nothing
    // tells what it holds.
    EXPECT_EQ(sinRecuperar(carpeta.ruta()), QStringList({QFileInfo(vieja).fileName(),
                                                         QFileInfo(vieja).fileName() + ".diario-aparte"}));
    EXPECT_EQ(armados(carpeta.ruta()), QStringList());
    a.bloqueo.reset();
    db::Database::cierraTodas();
    guion->llamadas.clear();
  }
}

// With no room for the copy before a recovery, the message names what the
// program itself keeps aside in the folder, with its size.
TEST(Arranque, SinEspacioParaLaCopiaNombraLasCopiasDelPrograma) {
  // Less room than the copy takes, below a megabyte and above it.
  for (const qint64 libre : {qint64(1000), qint64(2) << 20}) {
    SCOPED_TRACE(libre);
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    carpeta.bd().execute("CREATE TABLE relleno (x BLOB)");
    carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800) "
                         "INSERT INTO relleno SELECT randomblob(4000) FROM n");
    db::Database::cierraTodas();
    ASSERT_GT(QFileInfo(viva).size(), libre + (qint64(1) << 20));
    const QString anterior = viva + ".anterior-20250101-101010";
    ASSERT_TRUE(prueba::escribeArchivo(anterior, QByteArray(3000, 'a')));
    ASSERT_TRUE(prueba::escribeArchivo(carpeta.ruta() + "/notas.txt", "del usuario"));
    const prueba::Corte corte =
        prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'N')", true);
    ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
    ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
    GuionDialogos guion;
    {
      prueba::DiscoLleno lleno(-1, libre);
      EXPECT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Error);
    }
    ASSERT_EQ(guion->llamadas.size(), 1u);
    const QString texto = guion->ultimo();
    EXPECT_TRUE(texto.contains("no hay espacio libre suficiente")) << qPrintable(texto);
    EXPECT_FALSE(texto.contains("permiso")) << qPrintable(texto);
    const QString tamano =
        QLocale(QLocale::Spanish, QLocale::Spain).formattedDataSize(3000, 1, QLocale::DataSizeTraditionalFormat);
    EXPECT_TRUE(texto.contains("que puede borrar si ya no las necesita: \"" + QDir::toNativeSeparators(anterior) +
                               "\" (" + tamano + ")."))
        << qPrintable(texto);
    EXPECT_FALSE(texto.contains("notas.txt")) << qPrintable(texto);
    EXPECT_EQ(prueba::leeArchivo(viva + "-wal"), corte.diario);
  }
}

// A staged restore that finds the disk full is kept for a later start, not
// set aside as refused.
TEST(Arranque, RestauracionSinEspacioSeConservaParaOtroArranque) {
  Carpeta carpeta;
  GuionDialogos guion;
  const QString pendiente =
      preparaPendiente(carpeta.ruta(), [](db::Database& p) { prueba::anadeGanaderia(p, "RES", "RESTAURADA"); });
  const QByteArray preparada = prueba::leeArchivo(pendiente);
  db::Database::cierraTodas();
  {
    prueba::DiscoLleno lleno(-1, 1000);
    EXPECT_FALSE(core::PasaBaseDatosPendiente(carpeta.ruta()));
  }
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_TRUE(guion->ultimo().contains("no hay espacio libre suficiente en el disco")) << qPrintable(guion->ultimo());
  EXPECT_EQ(prueba::leeArchivo(pendiente), preparada);
  EXPECT_TRUE(QDir(carpeta.ruta() + "/Informes").entryList({"*.rechazada*"}, QDir::Files).isEmpty());
  // With room again, the next start puts it in place.
  ASSERT_TRUE(core::PasaBaseDatosPendiente(carpeta.ruta()));
  EXPECT_EQ(carpeta.bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'RES'").toString(), "RESTAURADA");
}

TEST(Arranque, DiscoLlenoAlEmpezarSeNombra) {
  Carpeta carpeta(false);
  GuionDialogos guion;
  prueba::DiscoLleno lleno(-1, 0);
  EXPECT_EQ(core::Main("/dev/null/ferrumba").resultado, core::Resultado::Error);
  EXPECT_TRUE(guion->ultimo().contains("no hay espacio libre suficiente en el disco")) << qPrintable(guion->ultimo());
}

// A start killed at the cut point `n` of its recovery; true when it was
// killed there, false when it ended first.
bool arrancaYMuereEn(const QString& carpeta, int n) {
  return prueba::arrancaYMuere(carpeta, [n] {
    core::pruebas::alPuntoDeCorte([n](int i) {
      if (i == n) raise(SIGKILL);
    });
  });
}

// Copies every file of `de` into `a`.
void copiaCarpeta(const QString& de, const QString& a) {
  for (const QFileInfo& fi : QDir(de).entryInfoList(QDir::Files | QDir::Hidden))
    ASSERT_TRUE(QFile::copy(fi.filePath(), a + "/" + fi.fileName())) << qPrintable(fi.fileName());
}

// What the folder holds: the program's copies (their logs apart), the logs
// set aside, and anything half made.
QStringList nombres(const QString& carpeta, const QString& patron) {
  return QDir(carpeta).entryList({patron}, QDir::Files, QDir::Name);
}

// A 4-byte big-endian number of a file's bytes, and one written there.
quint32 entero(const QByteArray& b, int en) {
  return (quint32(uchar(b[en])) << 24) | (quint32(uchar(b[en + 1])) << 16) | (quint32(uchar(b[en + 2])) << 8) |
         quint32(uchar(b[en + 3]));
}
void ponEntero(QByteArray& b, int en, quint32 v) {
  for (int i = 0; i < 4; ++i) b[en + i] = char(v >> (24 - 8 * i));
}

// A rollback journal of another database that the change counter does not
// catch (the live file's is set one past its image of page 1), whose
// playback leaves a file whose schema cannot be read: the image says the
// file has one page ("malformed database schema … invalid rootpage").
QByteArray diarioQueRompeElEsquema(const QString& viva, const QString& carpetaOtra) {
  const QString otra = carpetaOtra + "/otra.imp";
  {
    db::Database& o = db::Database::en(otra);
    o.execute("CREATE TABLE otra (x BLOB)");
    for (int i = 0; i < 20; ++i) o.execute("INSERT INTO otra VALUES (randomblob(4000))");
    db::Database::cierra(otra);
  }
  QByteArray diario = prueba::corta(otra, "INSERT INTO otra SELECT randomblob(4000) FROM otra", false).diario;
  const int sector = int(entero(diario, 20)), pagina = int(entero(diario, 24));
  int primera = -1;
  for (int en = sector; en + pagina + 8 <= diario.size() && primera < 0; en += pagina + 8)
    if (entero(diario, en) == 1) primera = en + 4;
  EXPECT_GE(primera, 0);
  if (primera < 0) return {};
  // Not a byte its checksum reads.
  ponEntero(diario, primera + 28, 1);
  QByteArray base = prueba::leeArchivo(viva);
  ponEntero(base, 24, entero(diario, primera + 24) + 1);
  ponEntero(base, 92, entero(diario, primera + 24) + 1);
  EXPECT_TRUE(prueba::escribeArchivo(viva, base));
  return diario;
}

// The start killed at every point of its recovery, one after another, then
// started twice: the live file holds every committed change and passes the
// full check, nothing that held data is gone, one copy at most is kept for
// the event, every copy left is named, and no step is left written down.
TEST(Arranque, UnCorteEnCualquierPuntoDeLaRecuperacionNoPierdeNada) {
  enum class Caso {
    RegistroPropio,
    RegistroDeOtraBase,
    DiarioDeUnaCopiaAnterior,
    IndiceDanado,
    RegistroYaRecuperado,
    NotasAtrasadas,
    DiarioQueRompeElEsquema
  };
  const struct {
    const char* nombre;
    Caso caso;
    int copias;  // kept after the last start
    int apartados;
  } casos[] = {{"registro propio cortado", Caso::RegistroPropio, 0, 0},
               {"registro de otra base", Caso::RegistroDeOtraBase, 0, 1},
               {"diario de una copia anterior", Caso::DiarioDeUnaCopiaAnterior, 0, 1},
               {"índice dañado", Caso::IndiceDanado, 1, 0},
               {"registro propio que un arranque ya recuperó, puesto otra vez", Caso::RegistroYaRecuperado, 0, 1},
               {"registro propio dos reinicios por delante de sus notas", Caso::NotasAtrasadas, 1, 0},
               {"diario ajeno que rompe el esquema", Caso::DiarioQueRompeElEsquema, 0, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta modelo;
    const QString viva = modelo.rutaBaseDatos();
    core::EjecutaActualizaciones(modelo.bd(), modelo.ruta());
    prueba::anadeGanaderia(modelo.bd(), "SUY", "LA DEL USUARIO");
    modelo.bd().execute("CREATE TABLE zz (x TEXT)");
    modelo.bd().execute("CREATE INDEX ix_zz ON zz (x)");
    modelo.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                        "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    QTemporaryDir otraCarpeta;
    switch (c.caso) {
      case Caso::RegistroPropio:
      case Caso::RegistroYaRecuperado: {
        db::Database::cierraTodas();
        const prueba::Corte corte =
            prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'GUARDADA')", true);
        ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
        ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
        if (c.caso == Caso::RegistroPropio) break;
        // A start recovers it, later saves follow, and the log is laid
        // beside the file again.
        GuionDialogos guion;
        core::Arranque a = core::Main(modelo.ruta());
        ASSERT_EQ(a.resultado, core::Resultado::Correcto);
        core::ResultadoComprobacionBase(true);
        for (const char* t : {"111111111", "222222222", "333333333"})
          core::bd().execute("UPDATE T_GANADERIAS SET TELEFONO2 = ? WHERE SIGLA = 'SUY'", {QString(t)});
        a.bloqueo.reset();
        db::Database::cierraTodas();
        ASSERT_FALSE(QFileInfo::exists(viva + "-wal"));
        ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
        break;
      }
      case Caso::NotasAtrasadas: {
        // The notes saw the first log; two restarts of it went unnoted.
        db::Database::cierraTodas();
        sqlite3* s = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(viva).constData(), &s, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        db::registraExtensiones(s);
        const auto ejecuta = [&](const char* sql) { ASSERT_EQ(sqlite3_exec(s, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; };
        ejecuta("PRAGMA wal_autocheckpoint = 0");
        ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G1', 'UNA')");
        db::anotaRegistro(viva);
        ejecuta("PRAGMA wal_checkpoint(TRUNCATE)");
        ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G2', 'DOS')");
        ejecuta("PRAGMA wal_checkpoint(TRUNCATE)");
        ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G3', 'TRES')");
        const QByteArray base = prueba::leeArchivo(viva), diario = prueba::leeArchivo(viva + "-wal");
        sqlite3_close(s);
        ASSERT_TRUE(prueba::escribeArchivo(viva, base));
        ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", diario));
        QFile::remove(viva + "-shm");
        break;
      }
      case Caso::RegistroDeOtraBase: {
        db::Database::cierraTodas();
        const QString otra = otraCarpeta.filePath("otra.imp");
        {
          db::Database& o = db::Database::en(otra);
          o.execute("CREATE TABLE otra (x BLOB)");
          for (int i = 0; i < 20; ++i) o.execute("INSERT INTO otra VALUES (randomblob(4000))");
          db::Database::cierra(otra);
        }
        ASSERT_TRUE(
            prueba::escribeArchivo(viva + "-wal", prueba::corta(otra, "UPDATE otra SET x = randomblob(4000)", true).diario));
        break;
      }
      case Caso::DiarioDeUnaCopiaAnterior: {
        db::Database::cierraTodas();
        const QString anterior = otraCarpeta.filePath("ferrumba.imp");
        ASSERT_TRUE(QFile::copy(viva, anterior));
        const prueba::Corte corte =
            prueba::corta(anterior, "UPDATE zz SET x = x || 'vieja'; CREATE TABLE yy (x)", false);
        for (const char* t : {"111111111", "222222222", "333333333"})
          modelo.bd().execute("UPDATE T_GANADERIAS SET TELEFONO2 = ? WHERE SIGLA = 'SUY'", {QString(t)});
        db::Database::cierraTodas();
        ASSERT_TRUE(prueba::escribeArchivo(viva + "-journal", corte.diario));
        break;
      }
      case Caso::DiarioQueRompeElEsquema: {
        db::Database::cierraTodas();
        const QByteArray diario = diarioQueRompeElEsquema(viva, otraCarpeta.path());
        ASSERT_FALSE(diario.isEmpty());
        ASSERT_TRUE(prueba::escribeArchivo(viva + "-journal", diario));
        break;
      }
      case Caso::IndiceDanado:
        db::Database::cierraTodas();
        prueba::cambiaBitDeIndice(viva, "ix_zz");
        break;
    }
    db::Database::cierraTodas();
    const auto comprueba = [&](const QString& carpeta) {
      db::Database& bd = core::bd();
      EXPECT_EQ(bd.scalar("PRAGMA integrity_check").toString(), "ok");
      EXPECT_EQ(bd.scalar("SELECT count(*) FROM zz").toInt(), 3000);
      EXPECT_EQ(bd.scalar("SELECT count(*) FROM zz WHERE x LIKE '%vieja'").toInt(), 0);
      EXPECT_EQ(bd.scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'SUY'").toString(), "LA DEL USUARIO");
      if (c.caso == Caso::RegistroPropio || c.caso == Caso::RegistroYaRecuperado) {
        EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'NUE'").toInt(), 1);
      }
      if (c.caso == Caso::DiarioDeUnaCopiaAnterior || c.caso == Caso::RegistroYaRecuperado) {
        EXPECT_EQ(bd.scalar("SELECT TELEFONO2 FROM T_GANADERIAS WHERE SIGLA = 'SUY'").toString(), "333333333");
      }
      if (c.caso == Caso::NotasAtrasadas) {
        EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA IN ('G1', 'G2', 'G3')").toInt(), 3);
      }
      const QStringList copias = nombres(carpeta, "ferrumba.imp.sin-recuperar-*");
      QStringList enteras;
      for (const QString& f : copias) {
        EXPECT_FALSE(f.endsWith(".copiando")) << qPrintable(f);
        if (!f.endsWith(".registro-aparte") && !f.endsWith(".diario-aparte")) enteras << f;
      }
      EXPECT_EQ(enteras.size(), c.copias) << qPrintable(copias.join(" "));
      EXPECT_EQ(nombres(carpeta, "ferrumba.imp.reproduciendo-*"), QStringList());
      EXPECT_EQ(nombres(carpeta, "ferrumba.imp.diario-ajeno-*").size(), c.apartados);
      EXPECT_FALSE(QFileInfo::exists(carpeta + "/ferrumba.imp.recuperacion"));
      EXPECT_EQ(armados(carpeta), QStringList());
      return enteras;
    };
    int puntos = 0;
    for (int n = 0; n < 80; ++n) {
      SCOPED_TRACE(n);
      // In memory where the system has it: every step is flushed to the disk.
      QTemporaryDir temporal(QDir("/dev/shm").exists() ? "/dev/shm/ferrumba-XXXXXX" : QDir::tempPath() + "/ferrumba-XXXXXX");
      const QString carpeta = temporal.path();
      copiaCarpeta(modelo.ruta(), carpeta);
      // The same folder to the program: its notes go with its file.
      db::pruebas::ataNotas(carpeta + "/ferrumba.imp");
      const bool cortado = arrancaYMuereEn(carpeta, n);
      QStringList dicho;
      for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        GuionDialogos guion;
        core::Arranque a = core::Main(carpeta);
        ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
        const QString resultado = core::ResultadoComprobacionBase(true).value_or("?");
        EXPECT_FALSE(resultado.contains("está dañada")) << qPrintable(resultado);
        // The second start has nothing more to tell.
        if (vez == 1) {
          EXPECT_EQ(guion->textosMostrados().join("\n") + resultado, "");
        }
        dicho << guion->textosMostrados() << resultado;
        const QStringList enteras = comprueba(carpeta);
        // A start that was not cut told its copy itself.
        for (const QString& f : enteras)
          if (cortado) {
            EXPECT_TRUE(dicho.join("\n").contains(QDir::toNativeSeparators(carpeta + "/" + f)))
                << qPrintable(f) << "\n" << qPrintable(dicho.join("\n"));
          }
        a.bloqueo.reset();
        db::Database::cierraTodas();
      }
      if (!cortado) break;
      ++puntos;
    }
    // The recovery has points to cut at, and every one was tried.
    EXPECT_GT(puntos, 2);
    EXPECT_LT(puntos, 80);
  }
}

// A start cut short as it played back a log, and the live file then set
// aside by the user: the new database the next start makes is not the one
// the record was about, and no later start removes the copy that holds the
// old file and its log.
TEST(Arranque, UnaRecuperacionCortadaNoQuitaLaCopiaSiOtraBaseOcupaSuLugar) {
  Carpeta modelo;
  const QString viva = modelo.rutaBaseDatos();
  prueba::anadeGanaderia(modelo.bd(), "SUY", "LA DEL USUARIO");
  db::Database::cierraTodas();
  const prueba::Corte corte =
      prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'GUARDADA')", true);
  ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
  ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
  QTemporaryDir temporal;
  const QString carpeta = temporal.path();
  bool reproduciendo = false;
  for (int n = 0; n < 40 && !reproduciendo; ++n) {
    for (const QString& f : QDir(carpeta).entryList(QDir::Files | QDir::Hidden)) QFile::remove(carpeta + "/" + f);
    copiaCarpeta(modelo.ruta(), carpeta);
    if (!arrancaYMuereEn(carpeta, n)) break;
    reproduciendo = prueba::leeArchivo(carpeta + "/ferrumba.imp.recuperacion").contains("\"reproduciendo\"");
  }
  ASSERT_TRUE(reproduciendo);
  const QStringList copias = sinRecuperar(carpeta);
  ASSERT_EQ(copias.size(), 2) << qPrintable(copias.join(" "));
  // The user moves the file away; a start makes a new one, and another
  // start follows.
  for (const char* s : {"", "-wal", "-shm", "-journal"})
    QFile::rename(carpeta + "/ferrumba.imp" + s, temporal.filePath("apartada.imp") + s);
  for (int vez = 0; vez < 2; ++vez) {
    GuionDialogos guion;
    core::Arranque a = core::Main(carpeta);
    ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
    core::ResultadoComprobacionBase(true);
    a.bloqueo.reset();
    db::Database::cierraTodas();
  }
  EXPECT_EQ(sinRecuperar(carpeta), copias);
  EXPECT_FALSE(QFileInfo::exists(carpeta + "/ferrumba.imp.recuperacion"));
}

// How a message names a file: its path and size.
QString conSuTamano(const QString& ruta) {
  return "\"" + QDir::toNativeSeparators(ruta) + "\" (" +
         QLocale(QLocale::Spanish, QLocale::Spain)
             .formattedDataSize(QFileInfo(ruta).size(), 1, QLocale::DataSizeTraditionalFormat) +
         ")";
}

// Every file of a folder and its bytes.
QMap<QString, QByteArray> contenido(const QString& carpeta) {
  QMap<QString, QByteArray> r;
  for (const QFileInfo& fi : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden)) r[fi.fileName()] = prueba::leeArchivo(fi.filePath());
  return r;
}

// A start cut short as it played back a log it could not place (its copy
// made); then the user puts a backup in place of the live file, or copies
// the whole program folder and starts on the copy. The record is not of those files: nothing it kept is
// removed, each is named with its size, the record is forgotten, and the
// original folder is left as it was for its own start.
TEST(Arranque, UnaRecuperacionCortadaSoloSigueSobreSuArchivoYSuCarpeta) {
  for (const bool copiada : {false, true}) {
    SCOPED_TRACE(copiada ? "carpeta copiada" : "copia de seguridad puesta en su lugar");
    Carpeta modelo;
    const QString viva = modelo.rutaBaseDatos();
    db::Database::cierraTodas();
    const QByteArray respaldo = prueba::leeArchivo(viva);
    prueba::anadeGanaderia(modelo.bd(), "SUY", "LA DEL USUARIO");
    modelo.bd().execute("CREATE TABLE zz (x TEXT)");
    modelo.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                        "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    db::Database::cierraTodas();
    const prueba::Corte corte =
        prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'GUARDADA')", true);
    ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
    ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
    ASSERT_TRUE(QFile::remove(viva + ".registro-propio"));
    QTemporaryDir temporal, otra;
    const QString carpeta = temporal.path();
    const auto cortaEn = [&](int n) {
      for (const QString& f : QDir(carpeta).entryList(QDir::Files | QDir::Hidden)) QFile::remove(carpeta + "/" + f);
      copiaCarpeta(modelo.ruta(), carpeta);
      db::pruebas::ataNotas(carpeta + "/ferrumba.imp");
      return arrancaYMuereEn(carpeta, n) &&
             prueba::leeArchivo(carpeta + "/ferrumba.imp.recuperacion").contains("\"reproduciendo\"");
    };
    // The second cut of that step: its twin half made, a log beside no file.
    int n = 0;
    while (n < 40 && !cortaEn(n)) ++n;
    ASSERT_LT(n, 40);
    ASSERT_TRUE(cortaEn(n + 1));
    ASSERT_FALSE(QDir(carpeta).entryList({"ferrumba.imp.reproduciendo-*-wal"}, QDir::Files).isEmpty());
    const QStringList guardadas = sinRecuperar(carpeta);
    ASSERT_EQ(guardadas.size(), 2) << qPrintable(guardadas.join(" "));
    const QMap<QString, QByteArray> antes = contenido(carpeta);
    QString donde = carpeta;
    if (copiada) {
      donde = otra.path();
      copiaCarpeta(carpeta, donde);
    } else {
      ASSERT_TRUE(QFile::remove(carpeta + "/ferrumba.imp"));
      ASSERT_TRUE(prueba::escribeArchivo(carpeta + "/ferrumba.imp", respaldo));
    }
    QStringList dicho;
    for (int vez = 0; vez < 2; ++vez) {
      GuionDialogos guion;
      core::Arranque a = core::Main(donde);
      ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
      dicho << guion->textosMostrados() << core::ResultadoComprobacionBase(true).value_or("?");
      a.bloqueo.reset();
      db::Database::cierraTodas();
    }
    EXPECT_FALSE(QFileInfo::exists(donde + "/ferrumba.imp.recuperacion"));
    EXPECT_EQ(armados(donde), QStringList());
    for (const QString& f : guardadas) {
      EXPECT_EQ(prueba::leeArchivo(donde + "/" + f), antes.value(f)) << qPrintable(f);
      EXPECT_TRUE(dicho.join("\n").contains(conSuTamano(donde + "/" + f))) << qPrintable(dicho.join("\n"));
    }
    if (copiada) {
      // The folder it was written for is as the cut left it, and its own
      // start finishes the recovery there.
      EXPECT_EQ(contenido(carpeta), antes);
      GuionDialogos guion;
      core::Arranque a = core::Main(carpeta);
      ASSERT_EQ(a.resultado, core::Resultado::Correcto);
      EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
      EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'NUE'").toInt(), 1);
      // The log it could not place: the copy from before stays, told.
      EXPECT_EQ(sinRecuperar(carpeta), guardadas);
      EXPECT_EQ(guion->textosMostrados().size(), 1);
      a.bloqueo.reset();
      db::Database::cierraTodas();
    }
  }
}

// Copies of a recovery whose record was lost are named once, with their
// sizes, and kept.
TEST(Arranque, LasCopiasQueNingunRegistroNombraSeNombranUnaVez) {
  Carpeta carpeta;
  db::Database::cierraTodas();
  const QString copia = carpeta.rutaBaseDatos() + ".sin-recuperar-20250101-101010";
  ASSERT_TRUE(QFile::copy(carpeta.rutaBaseDatos(), copia));
  ASSERT_TRUE(prueba::escribeArchivo(copia + ".registro-aparte", QByteArray(5000, 'r')));
  for (int vez = 0; vez < 2; ++vez) {
    GuionDialogos guion;
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto);
    const QString dicho = guion->textosMostrados().join("\n") + core::ResultadoComprobacionBase(true).value_or("?");
    if (vez == 0)
      EXPECT_TRUE(dicho.contains(conSuTamano(copia))) << qPrintable(dicho);
    else
      EXPECT_EQ(dicho, "");
    a.bloqueo.reset();
    db::Database::cierraTodas();
  }
  EXPECT_EQ(sinRecuperar(carpeta.ruta()),
            QStringList({QFileInfo(copia).fileName(), QFileInfo(copia).fileName() + ".registro-aparte"}));
}

// A log of an older copy of this very database laid beside it: the rollback
// journal's first page is three saves behind the file; the write-ahead log
// is one the program had closed. Neither is played back: the later saves
// stay, the log is set aside and the user is told where.
TEST(Arranque, UnDiarioDeUnaCopiaAnteriorNoDeshaceLosCambios) {
  // The program's own log, set back however many times the log began anew
  // after it.
  struct Caso {
    bool wal;
    int reinicios;
  };
  for (const Caso caso : {Caso{false, 0}, Caso{true, 0}, Caso{true, 310}}) {
    const bool wal = caso.wal;
    SCOPED_TRACE(wal ? QString("registro de una copia anterior, %1 reinicios después").arg(caso.reinicios).toStdString()
                     : std::string("diario de una copia anterior"));
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    prueba::anadeGanaderia(carpeta.bd(), "SUY", "LA DEL USUARIO");
    carpeta.bd().execute("UPDATE T_GANADERIAS SET TELEFONO2 = '111111111'");
    carpeta.bd().execute("CREATE TABLE zz (x TEXT)");
    carpeta.bd().execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO zz SELECT printf('%0100d', i) FROM n");
    db::Database::cierraTodas();
    QByteArray diario;
    if (wal) {
      // The program's own log, copied with the folder while it ran.
      GuionDialogos guion;
      core::Arranque a = core::Main(carpeta.ruta());
      ASSERT_EQ(a.resultado, core::Resultado::Correcto);
      core::ResultadoComprobacionBase(true);
      core::bd().execute("UPDATE T_GANADERIAS SET TELEFONO1 = 'copiado'");
      diario = prueba::leeArchivo(viva + "-wal");
      ASSERT_FALSE(diario.isEmpty());
      core::bd().execute("UPDATE T_GANADERIAS SET TELEFONO2 = '222222222'");
      for (int i = 0; i < caso.reinicios; ++i) {
        core::bd().scalar("PRAGMA wal_checkpoint(TRUNCATE)");
        core::bd().execute("UPDATE T_GANADERIAS SET TELEFONO1 = ?", {QString("copiado %1").arg(i % 2)});
      }
      if (caso.reinicios > 0) core::bd().execute("UPDATE T_GANADERIAS SET TELEFONO1 = 'copiado'");
      a.bloqueo.reset();
      db::Database::cierraTodas();
      ASSERT_FALSE(QFileInfo::exists(viva + "-wal"));
      ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", diario));
    } else {
      QTemporaryDir otra;
      const QString anterior = otra.filePath("ferrumba.imp");
      ASSERT_TRUE(QFile::copy(viva, anterior));
      // A save of the older copy, big enough to reach its file before it was cut.
      diario = prueba::corta(anterior, "UPDATE zz SET x = x || 'vieja'; UPDATE T_GANADERIAS SET TELEFONO2 = 'x'",
                             false)
                   .diario;
      for (const char* t : {"222222222", "222222222", "222222222"})
        db::Database::en(viva).execute("UPDATE T_GANADERIAS SET TELEFONO2 = ?", {QString(t)});
      db::Database::cierraTodas();
      ASSERT_TRUE(prueba::escribeArchivo(viva + "-journal", diario));
    }
    GuionDialogos guion;
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    EXPECT_EQ(core::bd().scalar("SELECT TELEFONO2 FROM T_GANADERIAS").toString(), "222222222");
    EXPECT_EQ(core::bd().scalar("SELECT TELEFONO1 FROM T_GANADERIAS").toString(), wal ? "copiado" : "");
    const QStringList apartados = nombres(carpeta.ruta(), "ferrumba.imp.diario-ajeno-*");
    ASSERT_EQ(apartados.size(), 1);
    EXPECT_EQ(prueba::leeArchivo(carpeta.ruta() + "/" + apartados[0]), diario);
    EXPECT_EQ(guion->textosMostrados(),
              QStringList{core::MensajeDiarioAjenoApartado(viva, carpeta.ruta() + "/" + apartados[0])});
    EXPECT_EQ(sinRecuperar(carpeta.ruta()), QStringList());
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    // The same log laid there again is not kept twice.
    db::Database::cierraTodas();
    ASSERT_TRUE(prueba::escribeArchivo(viva + (wal ? "-wal" : "-journal"), diario));
    guion->llamadas.clear();
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    core::ResultadoComprobacionBase(true);
    EXPECT_EQ(nombres(carpeta.ruta(), "ferrumba.imp.diario-ajeno-*"), apartados);
    EXPECT_EQ(guion->textosMostrados(),
              QStringList{core::MensajeDiarioAjenoApartado(viva, carpeta.ruta() + "/" + apartados[0])});
  }
}

// A log nothing decides on (no start of this program wrote it) is played
// back, and the copy from before stays, told; one damaged before its end
// keeps the copy that held the whole log, told.
TEST(Arranque, UnRegistroQueNadaDecideOQueEstaDanadoGuardaLaCopia) {
  for (const bool danado : {false, true}) {
    SCOPED_TRACE(danado ? "dañado en medio" : "sin notas del programa");
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    db::Database::cierraTodas();
    const prueba::Corte corte = prueba::corta(
        viva,
        "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G1', 'UNA'); "
        "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G2', 'DOS'); "
        "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G3', 'TRES'); "
        "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G4', 'CUATRO')",
        true);
    QByteArray diario = corte.diario;
    if (danado) {
      // A byte of the page of the second frame's transaction.
      const int pagina = int((uchar(diario[8]) << 24) | (uchar(diario[9]) << 16) | (uchar(diario[10]) << 8) |
                             uchar(diario[11]));
      int marcos = (diario.size() - 32) / (pagina + 24);
      ASSERT_GE(marcos, 4);
      const int en = 32 + (pagina + 24) * 1 + 24 + 100;
      diario[en] = char(diario[en] ^ 0x10);
    } else {
      QFile::remove(viva + ".registro-propio");
    }
    ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
    ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", diario));
    GuionDialogos guion;
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    const QStringList copias = sinRecuperar(carpeta.ruta());
    ASSERT_EQ(copias.size(), 2) << qPrintable(copias.join(" "));
    EXPECT_EQ(prueba::leeArchivo(carpeta.ruta() + "/" + copias[1]), diario);
    ASSERT_EQ(guion->textosMostrados().size(), 1);
    const QString dicho = guion->textosMostrados()[0];
    EXPECT_TRUE(dicho.contains(QDir::toNativeSeparators(carpeta.ruta() + "/" + copias[0]))) << qPrintable(dicho);
    EXPECT_TRUE(dicho.contains(danado ? "estaba dañado antes de su final" : "no sabe si es suyo"))
        << qPrintable(dicho);
    EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE SIGLA = 'G4'").toInt(), danado ? 0 : 1);
    // A later start keeps the copy it told about.
    db::Database::cierraTodas();
    guion->llamadas.clear();
    ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
    core::ResultadoComprobacionBase(true);
    EXPECT_EQ(sinRecuperar(carpeta.ruta()), copias);
  }
}

// The herd chooser does not wait for the full check: the start is over
// while it runs, and its verdict comes after.
TEST(Arranque, LaComprobacionEnteraVaDetrasDelSelector) {
  Carpeta carpeta;
  db::Database::cierraTodas();
  std::mutex m;
  std::condition_variable cv;
  bool suelta = false;
  core::pruebas::alComprobarBaseEntera([&] {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return suelta; });
  });
  GuionDialogos guion;
  ASSERT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::Correcto);
  EXPECT_FALSE(core::ResultadoComprobacionBase().has_value());
  {
    std::lock_guard<std::mutex> l(m);
    suelta = true;
  }
  cv.notify_all();
  EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
  core::MuestraAvisoComprobacionBase();
  EXPECT_EQ(guion->textosMostrados(), QStringList());
  core::pruebas::alComprobarBaseEntera({});
}

}  // namespace
