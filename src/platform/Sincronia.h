#pragma once
// Writes that need not wait for the disk.

#include <functional>

namespace db {

class Database;

// Runs f with the connection's commits not waiting for the disk, in the
// write-ahead log only (the file stays whole whatever happens): for scratch
// marks, whose last change a power cut may undo without harm. Outside a
// transaction; inside one, f runs as it is. The setting comes back after.
void sinEsperarAlDisco(Database& bd, const std::function<void()>& f);

}  // namespace db
