#include "support/Cortes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Arranque.h"
#include "core/Recuperacion.h"
#include "platform/Db.h"
#include "support/Entorno.h"

namespace prueba {

bool arrancaYMuere(const QString& carpeta, const std::function<void()>& ponCorte, int segundos) {
  db::Database::cierraTodas();
  // No thread of this process goes on in the child.
  core::ParaComprobacionBase();
  const pid_t hijo = fork();
  if (hijo == 0) {
    alarm(segundos);
    GuionDialogos guion;
    ponCorte();
    core::Main(carpeta);
    core::ResultadoComprobacionBase(true);
    _exit(7);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  // Ended by itself, or killed where it was told.
  EXPECT_TRUE(WIFSIGNALED(estado) ? WTERMSIG(estado) == SIGKILL : WIFEXITED(estado) && WEXITSTATUS(estado) == 7)
      << estado;
  return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

}  // namespace prueba
