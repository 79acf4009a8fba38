// The single-instance lock is the system's: held while a process lives,
// whatever the lock file holds; released when it dies, however it dies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Instancia.h"
#include "support/Documentos.h"

namespace {

// A child process that takes the lock of `carpeta` and then waits until it
// is killed; it tells through a pipe whether it got it.
struct Hijo {
  pid_t pid = -1;
  bool adquirido = false;
  explicit Hijo(const QString& carpeta) {
    int tubo[2];
    if (pipe(tubo) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(tubo[0]);
      instancia::Bloqueo b(carpeta);
      const char c = b.adquirido() ? 'S' : 'N';
      if (write(tubo[1], &c, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(tubo[1]);
    char c = 0;
    adquirido = read(tubo[0], &c, 1) == 1 && c == 'S';
    close(tubo[0]);
  }
  void mata() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~Hijo() { mata(); }
};

TEST(Instancia, UnaInstanciaVivaSeRechazaYAlMorirDejaArrancar) {
  QTemporaryDir carpeta;
  Hijo hijo(carpeta.path());
  ASSERT_TRUE(hijo.adquirido);
  {
    instancia::Bloqueo b(carpeta.path());
    EXPECT_FALSE(b.adquirido());
    EXPECT_TRUE(b.otraInstancia());
  }
  // Killed while holding it: nothing is left that refuses the next one.
  hijo.mata();
  instancia::Bloqueo b(carpeta.path());
  EXPECT_TRUE(b.adquirido());
  // And this one, alive, refuses another, in this process too.
  instancia::Bloqueo otra(carpeta.path());
  EXPECT_FALSE(otra.adquirido());
  EXPECT_TRUE(otra.otraInstancia());
  Hijo tercero(carpeta.path());
  EXPECT_FALSE(tercero.adquirido);
}

TEST(Instancia, LoQueDejeUnCorteEnElArchivoNoImpideArrancar) {
  const struct {
    const char* nombre;
    QByteArray contenido;
  } casos[] = {{"vacío", ""},
               {"basura", QByteArray("\x00\xff\x13zz\n", 6)},
               {"el de un proceso que ya no existe", "999999\nferrumba\nequipo\n"},
               {"el de este mismo proceso", QByteArray::number(qint64(getpid())) + "\nferrumba\n"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QTemporaryDir carpeta;
    ASSERT_TRUE(prueba::escribeArchivo(carpeta.filePath("ferrumba.lock"), c.contenido));
    instancia::Bloqueo b(carpeta.path());
    EXPECT_TRUE(b.adquirido());
    EXPECT_FALSE(b.otraInstancia());
  }
}

// A folder that cannot be written is told as such, not as another
// instance, whatever lock file lies in it; one a live instance holds is.
TEST(Instancia, CarpetaDeSoloLecturaNoSeTomaPorOtraInstancia) {
  if (geteuid() == 0) GTEST_SKIP() << "the administrator writes in any folder";
  QTemporaryDir carpeta;
  const QFile::Permissions lectura = QFile::ReadOwner | QFile::ExeOwner;
  const QFile::Permissions todo = lectura | QFile::WriteOwner;
  QFile::setPermissions(carpeta.path(), lectura);
  {
    instancia::Bloqueo b(carpeta.path());
    EXPECT_FALSE(b.adquirido());
    EXPECT_FALSE(b.otraInstancia());
  }
  QFile::setPermissions(carpeta.path(), todo);
  ASSERT_TRUE(prueba::escribeArchivo(carpeta.filePath("ferrumba.lock"), ""));
  QFile::setPermissions(carpeta.filePath("ferrumba.lock"), QFile::ReadOwner);
  QFile::setPermissions(carpeta.path(), lectura);
  {
    instancia::Bloqueo b(carpeta.path());
    EXPECT_FALSE(b.adquirido());
    EXPECT_FALSE(b.otraInstancia());
  }
  QFile::setPermissions(carpeta.path(), todo);
  QFile::setPermissions(carpeta.filePath("ferrumba.lock"), QFile::ReadOwner | QFile::WriteOwner);
  Hijo hijo(carpeta.path());
  ASSERT_TRUE(hijo.adquirido);
  QFile::setPermissions(carpeta.filePath("ferrumba.lock"), QFile::ReadOwner);
  QFile::setPermissions(carpeta.path(), lectura);
  instancia::Bloqueo b(carpeta.path());
  EXPECT_FALSE(b.adquirido());
  EXPECT_TRUE(b.otraInstancia());
  QFile::setPermissions(carpeta.path(), todo);
}

}  // namespace
