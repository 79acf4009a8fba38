#pragma once
// Secrets kept in the database (web passwords) are stored encrypted. Every
// read and write of such a value goes through this interface; nothing here
// logs or keeps a secret.

#include <QString>
#include <memory>

namespace db {
class Database;
}

namespace secretos {

class Almacen {
 public:
  virtual ~Almacen() = default;
  // The text to store for the secret; "" stays "". Throws
  // std::runtime_error (with a Spanish message) when it cannot encrypt.
  virtual QString protege(const QString& claro) = 0;
  // The secret behind a stored value. A value that was stored in the clear
  // by an earlier installation comes back as it is; a protected value that
  // cannot be opened (another installation's key, damaged) gives "".
  virtual QString descubre(const QString& guardado) = 0;
  // True when the stored value is a protected one.
  static bool estaProtegido(const QString& guardado);
};

// The installed implementation (the key file one unless another was
// installed).
Almacen& almacen();
void instala(std::unique_ptr<Almacen> a);

// Authenticated encryption (libsodium secretbox) with a per-installation key
// of 32 random bytes kept in a file outside the database, readable by the
// user only. The file is created on first use, written whole or not at all;
// a damaged one is kept aside (.anterior-<fecha>), never overwritten.
class AlmacenArchivoClave : public Almacen {
 public:
  // rutaClave "" uses rutaClavePorDefecto() at each call.
  explicit AlmacenArchivoClave(QString rutaClave = {});
  QString protege(const QString& claro) override;
  QString descubre(const QString& guardado) override;

 private:
  QString ruta() const;
  QString rutaClave_;
};

// The key file of the program folder.
QString rutaClavePorDefecto();

// "" when every encrypted password in the database can be read; otherwise a
// Spanish message saying why (key file missing, damaged, another one) and
// which passwords must be typed again.
QString AvisoClavePerdida(db::Database& bd, Almacen& almacen, const QString& rutaClave);

}  // namespace secretos
