// What a program killed at an ordinary moment leaves, met by the next
// start: a lock file cut while written, the unfinished tail of a large save,
// a large save cut before its first commit, a log beside a file the user
// protected.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Recuperacion.h"
#include "platform/Db.h"
#include "platform/DbInterno.h"
#include "support/Cortes.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

QStringList sinRecuperar(const QString& carpeta) {
  return QDir(carpeta).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files, QDir::Name);
}

// A start that finds what the last one left goes on as the only instance.
TEST(ArranqueTrasUnCorte, UnArchivoDeBloqueoQueDejoUnCorteNoImpideArrancar) {
  for (const QByteArray& contenido : {QByteArray(), QByteArray("\x01\x02", 2)}) {
    Carpeta carpeta;
    db::Database::cierraTodas();
    ASSERT_TRUE(prueba::escribeArchivo(carpeta.ruta() + "/ferrumba.lock", contenido));
    GuionDialogos guion;
    core::Arranque a = core::Main(carpeta.ruta());
    EXPECT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
    core::ResultadoComprobacionBase(true);
    EXPECT_EQ(guion->textosMostrados(), QStringList());
    // While it runs, a second start is refused before it touches anything.
    GuionDialogos otro;
    EXPECT_EQ(core::Main(carpeta.ruta()).resultado, core::Resultado::OtraInstancia);
    EXPECT_EQ(otro->textosMostrados(), QStringList{core::kMensajeOtraInstancia});
    a.bloqueo.reset();
    db::Database::cierraTodas();
  }
}

// A child process writes a save far larger than its cache, which the
// engine spills into the log before the commit (and in which it rewrites
// pages already spilled), and is killed before the commit. `antes`, the
// saves committed first, in the same log (none: the save is the first
// write of a new log).
void cortaUnGuardadoGrande(const QString& ruta, const std::function<void(const std::function<void(const char*)>&)>& antes) {
  const bool cortado = prueba::muereEnUnHijo([&] {
    sqlite3* c = nullptr;
    sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c, SQLITE_OPEN_READWRITE, nullptr);
    db::registraExtensiones(c);
    const auto ejecuta = [&](const char* sql) {
      if (sqlite3_exec(c, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
    };
    ejecuta("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = 10");
    antes(ejecuta);
    ejecuta("BEGIN");
    ejecuta("CREATE TABLE IF NOT EXISTS zz (x BLOB)");
    ejecuta("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO zz SELECT randomblob(600) FROM n");
    ejecuta("UPDATE zz SET x = randomblob(600) WHERE rowid % 7 = 0");
    ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G3', 'CORTADA')");
    raise(SIGKILL);
  });
  ASSERT_TRUE(cortado);
}

// Saves committed into the log before the large one; each noted as the
// program notes the logs it writes.
void dosGuardados(const std::function<void(const char*)>& ejecuta, const QString& ruta) {
  ejecuta("CREATE TABLE zz (x BLOB)");
  ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G1', 'GUARDADA')");
  db::anotaRegistro(ruta);
  ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G2', 'GUARDADA')");
}

// That cut is an ordinary one: the log holds no damage, every committed
// save is played back, no copy is kept and nothing is told. A byte flipped
// in a committed save with others after it is damage.
TEST(ArranqueTrasUnCorte, ElFinalSinConfirmarDeUnGuardadoGrandeNoEsUnRegistroDanado) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  db::anotaRegistrosDe(viva);
  cortaUnGuardadoGrande(viva, [&](const auto& ejecuta) { dosGuardados(ejecuta, viva); });
  const QByteArray registro = prueba::leeArchivo(viva + "-wal");
  ASSERT_GT(registro.size(), 100 * 4096);
  EXPECT_FALSE(db::registroDanadoEnMedio(viva + "-wal"));

  // The same log with a byte flipped in the page of its first frame: the
  // committed saves after it would be lost.
  QTemporaryDir otra;
  QByteArray danado = registro;
  danado[32 + 24 + 200] = char(danado[32 + 24 + 200] ^ 0x04);
  ASSERT_TRUE(prueba::escribeArchivo(otra.filePath("x-wal"), danado));
  EXPECT_TRUE(db::registroDanadoEnMedio(otra.filePath("x-wal")));

  GuionDialogos guion;
  core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
  EXPECT_EQ(guion->textosMostrados(), QStringList());
  EXPECT_EQ(sinRecuperar(carpeta.ruta()), QStringList());
  EXPECT_EQ(prueba::filas(core::bd(), "SELECT SIGLA FROM T_GANADERIAS WHERE NOMBRE IN ('GUARDADA', 'CORTADA') "
                                      "ORDER BY SIGLA"),
            (QStringList{"G1", "G2"}));
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM zz").toInt(), 0);
  EXPECT_EQ(core::bd().scalar("PRAGMA integrity_check").toString(), "ok");
  a.bloqueo.reset();
  db::Database::cierraTodas();
}

// A large save that is the first write of its log (after a start, or when
// the log begins anew after a checkpoint), cut before its commit, leaves a
// log of frames the engine never plays: an ordinary cut, with nothing
// played, copied, kept or told, and no room asked for it.
TEST(ArranqueTrasUnCorte, UnGuardadoGrandeCortadoAlEmpezarSuRegistroNoSeGuardaNiSeDice) {
  struct Caso {
    const char* nombre;
    bool reinicia;
  };
  for (const Caso& caso : {Caso{"primera escritura tras un arranque", false}, Caso{"tras un punto de control", true}}) {
    SCOPED_TRACE(caso.nombre);
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    db::anotaRegistrosDe(viva);
    cortaUnGuardadoGrande(viva, [&](const auto& ejecuta) {
      if (!caso.reinicia) return;
      dosGuardados(ejecuta, viva);
      // Every frame in the file: the next save begins the log anew.
      ejecuta("PRAGMA wal_checkpoint");
    });
    const QByteArray registro = prueba::leeArchivo(viva + "-wal");
    ASSERT_GT(registro.size(), 100 * 4096);
    EXPECT_EQ(db::diariosPendientes(viva), QStringList());
    const char* ganaderias = "SELECT SIGLA || NOMBRE FROM T_GANADERIAS ORDER BY 1";
    const QStringList antes = prueba::filas(carpeta.bd(), ganaderias);
    db::Database::cierraTodas();
    // As the log played back whole was left as it was.
    ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", registro));

    GuionDialogos guion;
    // Not even a copy's room is asked for.
    prueba::DiscoLleno lleno(qint64(1) << 40, (qint64(1) << 20) + 4096);
    core::Arranque a = core::Main(carpeta.ruta());
    ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
    EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), "");
    EXPECT_EQ(guion->textosMostrados(), QStringList());
    EXPECT_EQ(QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*", "ferrumba.imp.reproduciendo-*",
                                              "ferrumba.imp.diario-ajeno-*"},
                                             QDir::Files),
              QStringList());
    EXPECT_EQ(prueba::filas(core::bd(), ganaderias), antes);
    EXPECT_EQ(prueba::filas(core::bd(), "SELECT NOMBRE FROM T_GANADERIAS WHERE NOMBRE IN ('GUARDADA', 'CORTADA')"),
              (caso.reinicia ? QStringList{"GUARDADA", "GUARDADA"} : QStringList()));
    EXPECT_EQ(core::bd().existeTabla("zz"), caso.reinicia);
    a.bloqueo.reset();
    db::Database::cierraTodas();
  }
}

// The program's own log of a cut save beside a file whose permissions the
// user set: a file that may be written keeps them through the recovery; a
// read-only one is not touched (nor its log) and the start says so, as an
// ordinary user meets it.
TEST(ArranqueTrasUnCorte, LaRecuperacionRespetaLosPermisosDelArchivo) {
  struct Caso {
    QFileDevice::Permissions permisos;
    bool soloLectura;
  };
  for (const Caso& caso : {Caso{QFile::ReadOwner | QFile::WriteOwner, false},
                           Caso{QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, true}}) {
    SCOPED_TRACE(caso.soloLectura ? "de solo lectura" : "solo para su dueño");
    Carpeta carpeta;
    const QString viva = carpeta.rutaBaseDatos();
    db::Database::cierraTodas();
    const prueba::Corte corte =
        prueba::corta(viva, "INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('NUE', 'GUARDADA')", true);
    ASSERT_TRUE(prueba::escribeArchivo(viva, corte.base));
    ASSERT_TRUE(prueba::escribeArchivo(viva + "-wal", corte.diario));
    ASSERT_TRUE(QFile::setPermissions(viva, caso.permisos));
    const QString textos = carpeta.ruta() + "/textos";
    const int resultado = prueba::comoUsuario(carpeta.ruta(), [&] {
      GuionDialogos guion;
      core::Arranque a = core::Main(carpeta.ruta());
      core::ResultadoComprobacionBase(true);
      prueba::escribeArchivo(textos, guion->textosMostrados().join("\n").toUtf8());
      return int(a.resultado);
    });
    if (resultado < 0) GTEST_SKIP() << "no hay un usuario corriente con el que probarlo";
    const QString dicho = QString::fromUtf8(prueba::leeArchivo(textos));
    // Those of its owner, group and others (not what this user may do).
    EXPECT_EQ(QFile::permissions(viva) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), caso.permisos);
    EXPECT_EQ(QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*", "ferrumba.imp.reproduciendo-*",
                                              "ferrumba.imp.diario-ajeno-*"},
                                             QDir::Files),
              QStringList());
    if (caso.soloLectura) {
      EXPECT_EQ(resultado, int(core::Resultado::Error));
      EXPECT_TRUE(dicho.contains("es de solo lectura")) << qPrintable(dicho);
      EXPECT_EQ(prueba::leeArchivo(viva), corte.base);
      EXPECT_EQ(prueba::leeArchivo(viva + "-wal"), corte.diario);
    } else {
      EXPECT_EQ(resultado, int(core::Resultado::Correcto));
      EXPECT_EQ(dicho, "");
      EXPECT_EQ(prueba::filas(db::Database::en(viva), "SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'NUE'"),
                QStringList{"GUARDADA"});
      db::Database::cierraTodas();
    }
  }
}

}  // namespace
