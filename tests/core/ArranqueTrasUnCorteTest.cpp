// What a program killed at an ordinary moment leaves, met by the next
// start: a lock file cut while written, the unfinished tail of a large save.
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
// pages already spilled), and is killed before the commit. Earlier saves
// of the same connection are committed into the same log.
void cortaUnGuardadoGrande(const QString& ruta) {
  db::Database::cierraTodas();
  core::ParaComprobacionBase();
  const pid_t hijo = fork();
  if (hijo == 0) {
    alarm(30);
    sqlite3* c = nullptr;
    sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c, SQLITE_OPEN_READWRITE, nullptr);
    db::registraExtensiones(c);
    const auto ejecuta = [&](const char* sql) {
      if (sqlite3_exec(c, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
    };
    ejecuta("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = 10");
    ejecuta("CREATE TABLE zz (x BLOB)");
    ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G1', 'GUARDADA')");
    // As the program notes each log it writes.
    db::anotaRegistro(ruta);
    ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G2', 'GUARDADA')");
    ejecuta("BEGIN");
    ejecuta("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO zz SELECT randomblob(600) FROM n");
    ejecuta("UPDATE zz SET x = randomblob(600) WHERE rowid % 7 = 0");
    ejecuta("INSERT INTO T_GANADERIAS (SIGLA, NOMBRE) VALUES ('G3', 'CORTADA')");
    raise(SIGKILL);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
}

// That cut is an ordinary one: the log holds no damage, every committed
// save is played back, no copy is kept and nothing is told. A byte flipped
// in a committed save with others after it is damage.
TEST(ArranqueTrasUnCorte, ElFinalSinConfirmarDeUnGuardadoGrandeNoEsUnRegistroDanado) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  db::anotaRegistrosDe(viva);
  cortaUnGuardadoGrande(viva);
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

}  // namespace
