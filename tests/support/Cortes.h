#pragma once
// A start of the program in a child process, killed (SIGKILL) where a test
// says: what a cut at any point of a recovery leaves for the next start.

#include <QString>
#include <functional>

namespace prueba {

// Runs core::Main on `carpeta` in a child process that first calls
// `ponCorte` (where it sets the hook that raises SIGKILL at its point) and
// waits for the check of the database. True when the child was killed;
// false when it ended by itself first. Expects (gtest) one or the other.
bool arrancaYMuere(const QString& carpeta, const std::function<void()>& ponCorte, int segundos = 30);

}  // namespace prueba
