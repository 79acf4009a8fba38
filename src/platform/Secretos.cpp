#include "platform/Secretos.h"

#include <sodium.h>

#include <QByteArray>
#include <QFile>
#include <stdexcept>

#include "platform/Archivos.h"

namespace secretos {

namespace {

const QString kPrefijo = QStringLiteral("$fs1$");
constexpr qsizetype kLargoClave = crypto_secretbox_KEYBYTES;
constexpr QFile::Permissions kSoloUsuario = QFile::ReadOwner | QFile::WriteOwner;

void iniciaSodium() {
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw std::runtime_error("No se puede iniciar la biblioteca de cifrado.");
}

// The key, wiped from memory when it goes out of scope.
struct Clave {
  unsigned char bytes[kLargoClave];
  Clave() = default;
  Clave(const Clave&) = delete;
  ~Clave() { sodium_memzero(bytes, sizeof bytes); }
};

// Reads the key file into k; false when it does not exist or is not a key.
bool leeClave(const QString& ruta, Clave& k) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return false;
  if (f.size() != kLargoClave || f.read(reinterpret_cast<char*>(k.bytes), kLargoClave) != kLargoClave) return false;
  // Only the user may read it.
  if (f.permissions() & ~(kSoloUsuario | QFile::ReadUser | QFile::WriteUser)) f.setPermissions(kSoloUsuario);
  return true;
}

// Reads the key, creating the file (readable by the user only) when missing.
void dameClave(const QString& ruta, Clave& k) {
  if (leeClave(ruta, k)) return;
  if (QFile::exists(ruta))
    throw std::runtime_error(QStringLiteral("El archivo de clave %1 está dañado: no se pueden cifrar las contraseñas.")
                                 .arg(ruta)
                                 .toStdString());
  crypto_secretbox_keygen(k.bytes);
  QFile f(ruta);
  // NewOnly: if another process created it meanwhile, use that one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kSoloUsuario)) {
    if (leeClave(ruta, k)) return;
    throw std::runtime_error(
        QStringLiteral("No se puede crear el archivo de clave %1: no se pueden cifrar las contraseñas.")
            .arg(ruta)
            .toStdString());
  }
  const bool escrito = f.write(reinterpret_cast<const char*>(k.bytes), kLargoClave) == kLargoClave && f.flush();
  f.close();
  if (!escrito) {
    f.remove();
    throw std::runtime_error(QStringLiteral("No se puede escribir el archivo de clave %1.").arg(ruta).toStdString());
  }
}

std::unique_ptr<Almacen>& instalado() {
  static std::unique_ptr<Almacen> a;
  return a;
}

}  // namespace

bool Almacen::estaProtegido(const QString& guardado) { return guardado.startsWith(kPrefijo); }

Almacen& almacen() {
  auto& a = instalado();
  if (!a) a = std::make_unique<AlmacenArchivoClave>();
  return *a;
}

void instala(std::unique_ptr<Almacen> a) { instalado() = std::move(a); }

QString rutaClavePorDefecto() { return archivos::ruta(QStringLiteral("ferrumba.clave")); }

AlmacenArchivoClave::AlmacenArchivoClave(QString rutaClave) : rutaClave_(std::move(rutaClave)) {}

QString AlmacenArchivoClave::ruta() const { return rutaClave_.isEmpty() ? rutaClavePorDefecto() : rutaClave_; }

QString AlmacenArchivoClave::protege(const QString& claro) {
  if (claro.isEmpty()) return {};
  iniciaSodium();
  Clave k;
  dameClave(ruta(), k);
  QByteArray mensaje = claro.toUtf8();
  QByteArray caja(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + mensaje.size(), Qt::Uninitialized);
  auto* p = reinterpret_cast<unsigned char*>(caja.data());
  randombytes_buf(p, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(p + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(mensaje.constData()),
                        mensaje.size(), p, k.bytes);
  sodium_memzero(mensaje.data(), mensaje.size());
  return kPrefijo + QString::fromLatin1(caja.toBase64());
}

QString AlmacenArchivoClave::descubre(const QString& guardado) {
  if (!estaProtegido(guardado)) return guardado;
  iniciaSodium();
  const QByteArray caja = QByteArray::fromBase64(guardado.mid(kPrefijo.size()).toLatin1());
  if (caja.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return {};
  Clave k;
  if (!leeClave(ruta(), k)) return {};
  const auto* p = reinterpret_cast<const unsigned char*>(caja.constData());
  QByteArray claro(caja.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, Qt::Uninitialized);
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()), p + crypto_secretbox_NONCEBYTES,
                                 caja.size() - crypto_secretbox_NONCEBYTES, p, k.bytes) != 0)
    return {};
  QString r = QString::fromUtf8(claro);
  sodium_memzero(claro.data(), claro.size());
  return r;
}

}  // namespace secretos
