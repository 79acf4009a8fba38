/*
 * Forks children that run a piece of work, and reads from their wait status how they ended. The
 * parent's threads and database connections are stopped before each fork, and children leave
 * through _exit, so the parent's exit handlers do not run twice.
 */
#include "support/Cortes.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>

#include "core/Arranque.h"
#include "core/Recuperacion.h"
#include "platform/Db.h"
#include "support/Entorno.h"

namespace prueba {

namespace {
// A child of this process with nothing of its threads going on.
pid_t hijo() {
  // Only the calling thread survives fork, so a lock held by another would stay locked in the
  // child.
  db::Database::cierraTodas();
  core::ParaComprobacionBase();
  return fork();
}
}  // namespace

bool muereEnUnHijo(const std::function<void()>& trabajo, int segundos) {
  const pid_t h = hijo();
  if (h == 0) {
    // A hung child dies of SIGALRM, which fails the expectation below.
    alarm(segundos);
    trabajo();
    _exit(7);
  }
  int estado = 0;
  waitpid(h, &estado, 0);
  // Ended by itself, or killed where it was told.
  EXPECT_TRUE(WIFSIGNALED(estado) ? WTERMSIG(estado) == SIGKILL : WIFEXITED(estado) && WEXITSTATUS(estado) == 7)
      << estado;
  return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

bool arrancaYMuere(const QString& carpeta, const std::function<void()>& ponCorte, int segundos) {
  return muereEnUnHijo(
      [&] {
        GuionDialogos guion;
        ponCorte();
        core::Main(carpeta);
        core::ResultadoComprobacionBase(true);
      },
      segundos);
}

int comoUsuario(const QString& carpeta, const std::function<int()>& trabajo, int segundos) {
  if (geteuid() != 0) return trabajo();
  constexpr uid_t kNadie = 65534;
  const pid_t h = hijo();
  if (h == 0) {
    alarm(segundos);
    bool bien = chown(QFile::encodeName(carpeta).constData(), kNadie, kNadie) == 0;
    for (QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
      bien = bien && lchown(QFile::encodeName(it.next()).constData(), kNadie, kNadie) == 0;
    // Groups go first: after setuid the process may no longer change them. Code 126 is kept for
    // this failure and becomes -1 in the parent.
    if (!bien || setgroups(0, nullptr) != 0 || setgid(kNadie) != 0 || setuid(kNadie) != 0 || geteuid() == 0 ||
        access(QFile::encodeName(carpeta).constData(), R_OK | W_OK | X_OK) != 0)
      _exit(126);
    const int r = trabajo();
    // _exit runs no destructors, so the check and the connections are ended by hand.
    core::ParaComprobacionBase();
    db::Database::cierraTodas();
    _exit(r);
  }
  int estado = 0;
  waitpid(h, &estado, 0);
  EXPECT_TRUE(WIFEXITED(estado)) << estado;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) == 126) return -1;
  return WEXITSTATUS(estado);
}

}  // namespace prueba
