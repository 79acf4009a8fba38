#pragma once
// The single-instance lock: one running program per program folder.
//
// An advisory lock on the open file "ferrumba.lock", held while the process
// lives: the system lets it go when the process ends in any way, so that
// what a killed program leaves (an empty file, any content) never keeps the
// next one from starting. The file itself stays in the folder.

#include <QString>

namespace instancia {

class Bloqueo {
 public:
  explicit Bloqueo(const QString& carpeta);
  ~Bloqueo();
  Bloqueo(const Bloqueo&) = delete;
  Bloqueo& operator=(const Bloqueo&) = delete;
  // False when another instance holds the folder.
  bool adquirido() const { return adquirido_; }
  // Not acquired because another instance holds it (not because the
  // folder cannot be written).
  bool otraInstancia() const { return otra_; }

 private:
#ifdef Q_OS_WIN
  void* archivo_ = nullptr;
#else
  int archivo_ = -1;
#endif
  bool adquirido_ = false;
  bool otra_ = false;
};

}  // namespace instancia
