/*
 * Encrypts passwords for storage with libsodium's secretbox, under a key kept in a file, and
 * reports which stored ones can no longer be read. A protected value is the prefix plus the base64
 * of nonce, authentication code and ciphertext; a value without the prefix is taken as plain text.
 * protege() makes the key file when it is missing, while descubre() only reads it and gives an
 * empty text on failure.
 */
#include "platform/Secretos.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

#include "platform/Archivos.h"
#include "platform/Db.h"

namespace secretos {

namespace {

// Stored values are recognised by this prefix: if it changed, those already saved would be
// returned as if they were plain text.
const QString kPrefijo = QStringLiteral("$fs1$");
constexpr qsizetype kLargoClave = crypto_secretbox_KEYBYTES;
constexpr QFile::Permissions kSoloUsuario = QFile::ReadOwner | QFile::WriteOwner;

void iniciaSodium() {
  // The static runs sodium_init() once. It returns 1 when the library was already started, so only
  // a negative result is a failure.
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw std::runtime_error("No se puede iniciar la biblioteca de cifrado.");
}

// The key, wiped from memory when it goes out of scope.
struct Clave {
  // Starts uninitialised: leeClave() or the key generator must fill it before use. Copying is
  // deleted so that no second copy escapes the wipe.
  unsigned char bytes[kLargoClave];
  Clave() = default;
  Clave(const Clave&) = delete;
  ~Clave() { sodium_memzero(bytes, sizeof bytes); }
};

// Reads the key file into k; false when it does not exist or is not a key.
bool leeClave(const QString& ruta, Clave& k) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // The size must match exactly, so a cut or overlong file is not taken for a key. After a false
  // return the buffer may be partly filled and must not be used.
  if (f.size() != kLargoClave || f.read(reinterpret_cast<char*>(k.bytes), kLargoClave) != kLargoClave) return false;
  // Only the user may read it.
  if (f.permissions() & ~(kSoloUsuario | QFile::ReadUser | QFile::WriteUser)) f.setPermissions(kSoloUsuario);
  return true;
}

// A free name beside `ruta` for a key kept aside.
QString nombreAparte(const QString& ruta) {
  const QString base = ruta + QStringLiteral(".anterior-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString r = base;
  // exists() follows links and says no for a dangling one, hence the second test. If the base name
  // is taken, the next tried ends in "-2".
  for (int n = 2; QFileInfo::exists(r) || QFileInfo(r).isSymLink(); ++n) r = base + QStringLiteral("-%1").arg(n);
  return r;
}

// Writes a new key: temporary file readable by the user only, then linked in
// place, so the file is whole or absent and an existing key is never replaced.
bool escribeClave(const QString& ruta, const Clave& k) {
  const QByteArray destino = QFile::encodeName(ruta);
  // The process number keeps two processes starting together from writing the same temporary file.
  const QByteArray temporal = destino + ".tmp-" + QByteArray::number(getpid());
  ::unlink(temporal.constData());
  // O_EXCL refuses a name that already exists, and 0600 applies from creation, so the key is at no
  // moment readable by other users.
  const int fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  // The bytes are flushed before the file gets its final name; otherwise a crash could leave that
  // name on an incomplete key.
  bool ok = ::write(fd, k.bytes, kLargoClave) == kLargoClave && ::fsync(fd) == 0;
  // close() stands first so that it runs even when the write failed.
  ok = ::close(fd) == 0 && ok;
  // Unlike a rename, link() fails when the target exists, so of two processes only one puts its
  // key in place.
  ok = ok && ::link(temporal.constData(), destino.constData()) == 0;
  ::unlink(temporal.constData());
  if (ok) archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
  return ok;
}

// Reads the key, creating the file when missing. A damaged key file is kept
// aside (never overwritten) before a new key is made.
void dameClave(const QString& ruta, Clave& k) {
  if (leeClave(ruta, k)) return;
  if (QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink()) {
    // Values encrypted with the old key cannot be read with the new one, so the old file is
    // renamed, and a failed rename stops everything.
    if (!QFile::rename(ruta, nombreAparte(ruta)))
      throw std::runtime_error(
          QStringLiteral(
              "El archivo de clave %1 está dañado y no se puede apartar: no se pueden cifrar las contraseñas.")
              .arg(ruta)
              .toStdString());
  }
  crypto_secretbox_keygen(k.bytes);
  if (escribeClave(ruta, k)) return;
  // Another process may have created it meanwhile: use that one.
  if (leeClave(ruta, k)) return;
  throw std::runtime_error(
      QStringLiteral("No se puede crear el archivo de clave %1: no se pueden cifrar las contraseñas.")
          .arg(ruta)
          .toStdString());
}

// A static inside a function is built at first use, whatever the order in which other globals
// start.
std::unique_ptr<Almacen>& instalado() {
  static std::unique_ptr<Almacen> a;
  return a;
}

}  // namespace

bool Almacen::estaProtegido(const QString& guardado) { return guardado.startsWith(kPrefijo); }

// Makes the key-file store on first use if none was installed.
Almacen& almacen() {
  auto& a = instalado();
  if (!a) a = std::make_unique<AlmacenArchivoClave>();
  return *a;
}

// Destroys the previous store, so references obtained earlier from almacen() become invalid.
// Installing a null pointer brings the default back on the next call.
void instala(std::unique_ptr<Almacen> a) { instalado() = std::move(a); }

QString rutaClavePorDefecto() { return archivos::ruta(QStringLiteral("ferrumba.clave")); }

AlmacenArchivoClave::AlmacenArchivoClave(QString rutaClave) : rutaClave_(std::move(rutaClave)) {}

QString AlmacenArchivoClave::ruta() const { return rutaClave_.isEmpty() ? rutaClavePorDefecto() : rutaClave_; }

QString AlmacenArchivoClave::protege(const QString& claro) {
  // An empty password stays empty and needs no key file.
  if (claro.isEmpty()) return {};
  iniciaSodium();
  Clave k;
  dameClave(ruta(), k);
  QByteArray mensaje = claro.toUtf8();
  // Laid out as nonce (24 bytes), code (16), then ciphertext as long as the message: 8 bytes of
  // password make 48, or 64 characters in base64.
  QByteArray caja(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + mensaje.size(), Qt::Uninitialized);
  auto* p = reinterpret_cast<unsigned char*>(caja.data());
  // A nonce must not repeat under one key. A new random one each time also makes equal passwords
  // give different stored texts.
  randombytes_buf(p, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(p + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(mensaje.constData()),
                        mensaje.size(), p, k.bytes);
  // Wipes the UTF-8 copy made here; the caller's text is untouched.
  sodium_memzero(mensaje.data(), mensaje.size());
  return kPrefijo + QString::fromLatin1(caja.toBase64());
}

QString AlmacenArchivoClave::descubre(const QString& guardado) {
  if (!estaProtegido(guardado)) return guardado;
  iniciaSodium();
  const QByteArray caja = QByteArray::fromBase64(guardado.mid(kPrefijo.size()).toLatin1());
  // Keeps the subtraction below from going negative.
  if (caja.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return {};
  Clave k;
  if (!leeClave(ruta(), k)) return {};
  const auto* p = reinterpret_cast<const unsigned char*>(caja.constData());
  QByteArray claro(caja.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, Qt::Uninitialized);
  // The code is checked before anything is decrypted: a wrong key or an altered byte fails here
  // instead of yielding garbage.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()), p + crypto_secretbox_NONCEBYTES,
                                 caja.size() - crypto_secretbox_NONCEBYTES, p, k.bytes) != 0)
    return {};
  QString r = QString::fromUtf8(claro);
  sodium_memzero(claro.data(), claro.size());
  return r;
}

// Tries the stored passwords with the given store and names those that fail. rutaClave serves only
// to explain the cause, so it should be the file that store uses.
QString AvisoClavePerdida(db::Database& bd, Almacen& almacen, const QString& rutaClave) {
  struct Fuente {
    const char* tabla;
    const char* columna;
    const char* nombre;
  };
  // Table and column names go into the SQL text, since bound parameters can stand only for values;
  // they come from this fixed list.
  static const Fuente fuentes[] = {{"T_CORREO", "clave", "la contraseña del servidor de correo"},
                                   {"T_CLAVES", "pass", "la clave de acceso a la web"},
                                   {"T_CLAVES_Ipad", "pass", "la clave de acceso del iPad"},
                                   {"T_SERVICIOS_WEB", "valor", "la contraseña de la cuenta FTP"},
                                   {"APP_CONFIG", "Password", "la contraseña de la cuenta de la aplicación móvil"},
                                   {"T_REGISTRO_EXTERNO", "clave", "la contraseña de la conexión con el registro externo"}};
  QStringList perdidas;
  for (const Fuente& f : fuentes) {
    const QString tabla = QString::fromLatin1(f.tabla);
    if (!bd.existeTabla(tabla)) continue;
    // Only protected values are fetched. An empty one would look lost, because descubre() also
    // answers failure with an empty text.
    const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE substr(\"%1\", 1, ?) = ?")
                                            .arg(QString::fromLatin1(f.columna), tabla),
                                        {kPrefijo.size(), kPrefijo});
    for (const auto& fila : rs.filas())
      if (almacen.descubre(fila.value(0).toString()).isEmpty()) {
        // One unreadable row is enough to name the password; leaving the loop keeps it from being
        // listed twice.
        perdidas << QString::fromUtf8(f.nombre);
        break;
      }
  }
  // A missing key file alone gives no warning while nothing stored depends on it.
  if (perdidas.isEmpty()) return {};
  Clave k;
  // Tested from missing to damaged; if the key reads well and values still fail, it is a different
  // key.
  const QString causa =
      !QFileInfo::exists(rutaClave) ? QStringLiteral("Falta el archivo de clave %1.").arg(rutaClave)
      : !leeClave(rutaClave, k)
          ? QStringLiteral("El archivo de clave %1 está dañado.").arg(rutaClave)
          : QStringLiteral("El archivo de clave %1 no es el que cifró las contraseñas guardadas.").arg(rutaClave);
  return causa + QStringLiteral(" No se pueden leer las contraseñas guardadas; hay que escribir de nuevo: %1.")
                     .arg(perdidas.join(QStringLiteral(", ")));
}

}  // namespace secretos
