#include "platform/Instancia.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace instancia {

namespace {
QString rutaDelBloqueo(const QString& carpeta) { return QDir(carpeta).filePath(QStringLiteral("ferrumba.lock")); }
}  // namespace

#ifdef Q_OS_WIN

Bloqueo::Bloqueo(const QString& carpeta) {
  const std::wstring ruta = QDir::toNativeSeparators(rutaDelBloqueo(carpeta)).toStdWString();
  const auto abre = [&](DWORD acceso, DWORD creacion) {
    return CreateFileW(ruta.c_str(), acceso, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       creacion, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE h = abre(GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
  // A folder that cannot be written: only whether another instance holds it.
  const bool escribible = h != INVALID_HANDLE_VALUE;
  if (!escribible) h = abre(GENERIC_READ, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE) return;
  OVERLAPPED o{};
  if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o)) {
    if (escribible) {
      archivo_ = h;
      adquirido_ = true;
      return;
    }
    UnlockFileEx(h, 0, 1, 0, &o);
  } else {
    otra_ = GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING;
  }
  CloseHandle(h);
}

Bloqueo::~Bloqueo() {
  if (archivo_) CloseHandle(static_cast<HANDLE>(archivo_));
}

#else

Bloqueo::Bloqueo(const QString& carpeta) {
  const QByteArray ruta = QFile::encodeName(rutaDelBloqueo(carpeta));
  // Not inherited by a program it starts, which could outlive it.
  int f = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be written: only whether another instance holds it.
  const bool escribible = f >= 0;
  if (!escribible) f = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
  if (f < 0) return;
  // flock belongs to this open file, not to the process: another opening of
  // it, in this process too, is refused.
  int r;
  while ((r = ::flock(f, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r == 0 && escribible) {
    archivo_ = f;
    adquirido_ = true;
    return;
  }
  otra_ = r != 0 && errno == EWOULDBLOCK;
  ::close(f);
}

Bloqueo::~Bloqueo() {
  if (archivo_ >= 0) ::close(archivo_);
}

#endif

}  // namespace instancia
