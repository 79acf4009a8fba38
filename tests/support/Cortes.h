#pragma once
// Work of the program in a child process, killed (SIGKILL) where a test
// says: what a cut at any point leaves for the next start; and work done
// as an ordinary user, so that a file's permissions apply to it.

#include <QString>
#include <functional>

namespace prueba {

// Runs `trabajo` in a child process, which raises SIGKILL where it means
// to die. True when the child was killed; false when it ended by itself
// (with the code 7 when `trabajo` returned). Expects (gtest) one or the other.
bool muereEnUnHijo(const std::function<void()>& trabajo, int segundos = 30);

// Runs core::Main on `carpeta` in a child process that first calls
// `ponCorte` (where it sets the hook that raises SIGKILL at its point) and
// waits for the check of the database. True when the child was killed;
// false when it ended by itself first.
bool arrancaYMuere(const QString& carpeta, const std::function<void()>& ponCorte, int segundos = 30);

// Runs `trabajo` as an ordinary user, `carpeta` and what it holds made
// that user's: as it is when the tests do not run as the administrator,
// else in a child process that becomes the user "nobody". Its result (0 to
// 125), or -1 when no such user can be taken.
int comoUsuario(const QString& carpeta, const std::function<int()>& trabajo, int segundos = 60);

}  // namespace prueba
