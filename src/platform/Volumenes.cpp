/*
 * Answers questions about drives through a replaceable Proveedor and checks folders without making
 * the caller wait for a slow one. The system provider combines QStorageInfo with Linux's device
 * lists to fill in a Volumen; the free functions ask the current provider and supply defaults for
 * empty fields. Reachability checks run in detached threads, one per folder, and the caller waits
 * for them up to a common deadline. The installed provider is the shared state, kept under a
 * mutex.
 */
#include "platform/Volumenes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QVector>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace vol {

namespace {

bool esRutaWindows(const QString& ruta) {
  return ruta.size() >= 2 && ruta.at(1) == QLatin1Char(':') && ruta.at(0).isLetter();
}

// The volume id of a device, from the system's list of volumes by id.
QByteArray idDeDispositivo(const QByteArray& dispositivo) {
#ifdef Q_OS_LINUX
  // Both sides are resolved to the real device node, because the mount table and the by-uuid
  // entries may reach it through different links. A network share has no such node and gives an
  // empty id, which FormaSerie turns into "0".
  const QString real = QFileInfo(QString::fromLocal8Bit(dispositivo)).canonicalFilePath();
  if (real.isEmpty()) return {};
  // QDir::System is needed because these links lead to block devices, which QDir::Files alone
  // leaves out.
  QDirIterator it(QStringLiteral("/dev/disk/by-uuid"), QDir::Files | QDir::System);
  while (it.hasNext()) {
    it.next();
    if (it.fileInfo().canonicalFilePath() == real) return it.fileName().toLatin1();
  }
#else
  Q_UNUSED(dispositivo);
#endif
  return {};
}

bool esExtraible(const QByteArray& dispositivo) {
#ifdef Q_OS_LINUX
  QString nombre = QFileInfo(QString::fromLocal8Bit(dispositivo)).canonicalFilePath().section(QLatin1Char('/'), -1);
  if (nombre.isEmpty()) return false;
  // sdb1 -> sdb; nvme0n1p2 -> nvme0n1; mmcblk0p1 -> mmcblk0
  static const QRegularExpression particion(QStringLiteral("^((?:nvme\\d+n\\d+|mmcblk\\d+))p\\d+$|^([a-z]+)\\d+$"));
  const auto m = particion.match(nombre);
  if (m.hasMatch()) nombre = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
  // The kernel keeps this mark for the whole disk, not for a partition, so the partition number
  // has to be gone by now.
  QFile f(QStringLiteral("/sys/block/%1/removable").arg(nombre));
  return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
#else
  Q_UNUSED(dispositivo);
  return false;
#endif
}

class ProveedorSistema : public Proveedor {
 public:
  Volumen volumen(const QString& ruta) override {
    Volumen v;
    QStorageInfo s(ruta);
    if (!s.isValid()) {
      // raiz stays empty here, and UnidadDe then answers "/".
      v.serie = QStringLiteral("0");
      v.tipo = kTipoNoExiste;
      return v;
    }
    return describe(s);
  }
  QList<Volumen> volumenes() override {
    QList<Volumen> r;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
      if (!s.isValid() || !s.isReady()) continue;
      const QByteArray fs = s.fileSystemType();
      // The root is listed before the filters, so it appears even when its file system is one of
      // those skipped below, such as overlay in a container.
      if (s.isRoot()) {
        r << describe(s);
        continue;
      }
      if (fs == "proc" || fs == "sysfs" || fs == "tmpfs" || fs == "devtmpfs" || fs == "overlay" ||
          fs.startsWith("cgroup") || s.rootPath().startsWith(QLatin1String("/proc")) ||
          s.rootPath().startsWith(QLatin1String("/sys")) || s.rootPath().startsWith(QLatin1String("/dev")) ||
          s.rootPath().startsWith(QLatin1String("/run")))
        continue;
      r << describe(s);
    }
    return r;
  }
  bool existe(const QString& ruta) override { return !ruta.isEmpty() && QFileInfo::exists(ruta); }

 private:
  static Volumen describe(const QStorageInfo& s) {
    Volumen v;
    v.raiz = s.rootPath();
    v.etiqueta = s.name();
    v.serie = FormaSerie(idDeDispositivo(s.device()));
    const QByteArray fs = s.fileSystemType().toLower();
    // The file system type is looked at first: network and optical volumes are told by it, and
    // only the rest need the removable mark.
    if (fs.startsWith("nfs") || fs == "cifs" || fs == "smb3" || fs == "smbfs" || fs.startsWith("fuse.sshfs") ||
        fs == "9p")
      v.tipo = kTipoRed;
    else if (fs == "iso9660" || fs == "udf")
      v.tipo = kTipoCd;
    else if (esExtraible(s.device()))
      v.tipo = kTipoExtraible;
    else
      v.tipo = kTipoFijo;
    return v;
  }
};

std::mutex mutexProveedor;
std::shared_ptr<Proveedor> proveedor_;

// Creates the system provider on first use, and again after fijaProveedor({}) has emptied the
// pointer. Callers get a shared pointer, so a provider replaced meanwhile lives until they finish.
std::shared_ptr<Proveedor> actual() {
  std::lock_guard<std::mutex> l(mutexProveedor);
  if (!proveedor_) proveedor_ = std::make_shared<ProveedorSistema>();
  return proveedor_;
}

}  // namespace

// The reference does not keep the provider alive: use it only while that provider stays installed.
Proveedor& proveedor() { return *actual(); }

void fijaProveedor(std::shared_ptr<Proveedor> p) {
  std::lock_guard<std::mutex> l(mutexProveedor);
  proveedor_ = std::move(p);
}

QString FormaSerie(const QByteArray& idVolumen) {
  QString hex;
  for (QChar c : QString::fromLatin1(idVolumen))
    if (c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))) hex += c.toUpper();
  // Cut to eight digits first, then the zeros go, so the result may be shorter: "00a1-b2c3-d4"
  // becomes "00A1B2C3" and then "A1B2C3". All zeros, or no digits, give "0".
  hex = hex.left(8);
  while (hex.startsWith(QLatin1Char('0'))) hex.remove(0, 1);
  return hex.isEmpty() ? QStringLiteral("0") : hex;
}

QString DameNumeroSerieUnidad(const QString& ruta) {
  const QString s = actual()->volumen(ruta).serie;
  return s.isEmpty() ? QStringLiteral("0") : s;
}

QString TipoUnidad(const QString& ruta) {
  const QString t = actual()->volumen(ruta).tipo;
  return t.isEmpty() ? kTipoDesconocido : t;
}

QString TextoUnidad(const Volumen& v) {
  return v.etiqueta.isEmpty() ? v.raiz : QStringLiteral("%1 [%2]").arg(v.raiz, v.etiqueta);
}

QString UnidadDe(const QString& ruta) {
  // Recognised by its letter and colon alone, without asking the provider, so "D:/fotos" gives
  // "D:" on Linux too.
  if (esRutaWindows(ruta)) return ruta.left(2);
  const QString raiz = actual()->volumen(ruta).raiz;
  return raiz.isEmpty() ? QStringLiteral("/") : raiz;
}

namespace {
// The thread may outlive the call, so it owns all it uses: the provider and the promise by shared
// pointer, the path by copy. A future taken from a promise does not wait when destroyed, as one
// from std::async would, so the caller can simply drop it.
std::future<bool> pruebaEnSegundoPlano(const QString& ruta) {
  auto p = actual();
  auto promesa = std::make_shared<std::promise<bool>>();
  std::future<bool> f = promesa->get_future();
  std::thread([p, promesa, ruta] {
    bool r = false;
    // An exception leaving the thread would end the program; here it counts as "not there".
    try {
      r = p->existe(ruta);
    } catch (...) {
    }
    promesa->set_value(r);
  }).detach();
  return f;
}
}  // namespace

bool ExisteConEspera(const QString& ruta, int esperaMs) { return ExistenConEspera({ruta}, esperaMs).value(0); }

QVector<bool> ExistenConEspera(const QStringList& rutas, int esperaMs) {
  QVector<bool> r(rutas.size(), false);
  std::vector<std::future<bool>> pruebas;
  pruebas.reserve(rutas.size());
  // An empty path gets a future without state, which valid() tells apart below, and costs no
  // thread.
  for (const QString& ruta : rutas) pruebas.push_back(ruta.isEmpty() ? std::future<bool>() : pruebaEnSegundoPlano(ruta));
  // One deadline for the whole list: three dead folders with 2000 ms take about 2000 ms, not 6000.
  // Once it has passed, wait_until returns at once, and checks already finished still count.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
  for (int i = 0; i < int(pruebas.size()); ++i)
    if (pruebas[i].valid() && pruebas[i].wait_until(limite) == std::future_status::ready) r[i] = pruebas[i].get();
  return r;
}

}  // namespace vol
