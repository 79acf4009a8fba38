#pragma once
// The single-instance lock: one running program per program folder.

#include <QString>
#include <memory>

class QLockFile;

namespace instancia {

class Bloqueo {
 public:
  explicit Bloqueo(const QString& carpeta);
  ~Bloqueo();
  // False when another instance holds the folder.
  bool adquirido() const { return adquirido_; }
  // Not acquired because another instance holds it (not because the
  // folder cannot be written).
  bool otraInstancia() const { return otra_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool adquirido_ = false;
  bool otra_ = false;
};

}  // namespace instancia
