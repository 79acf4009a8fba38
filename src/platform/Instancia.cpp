#include "platform/Instancia.h"

#include <QDir>
#include <QLockFile>

namespace instancia {

Bloqueo::Bloqueo(const QString& carpeta)
    : lock_(std::make_unique<QLockFile>(QDir(carpeta).filePath(QStringLiteral("ferrumba.lock")))) {
  lock_->setStaleLockTime(0);
  adquirido_ = lock_->tryLock(0);
  otra_ = !adquirido_ && lock_->error() == QLockFile::LockFailedError;
}

Bloqueo::~Bloqueo() {
  if (adquirido_) lock_->unlock();
}

}  // namespace instancia
