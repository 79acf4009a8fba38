// Passwords stored encrypted with the installation's key file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Secretos.h"

namespace {

using secretos::AlmacenArchivoClave;

TEST(Secretos, ProtegeYDescubre) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("clave");
  AlmacenArchivoClave a(ruta);
  EXPECT_EQ(a.protege(""), "");
  EXPECT_EQ(a.descubre(""), "");
  const QString guardado = a.protege("contraseña ñ'\"<");
  EXPECT_FALSE(guardado.contains("contra"));
  EXPECT_TRUE(secretos::Almacen::estaProtegido(guardado));
  EXPECT_EQ(a.descubre(guardado), "contraseña ñ'\"<");
  // A fresh nonce each time: equal passwords are not recognisable.
  EXPECT_NE(a.protege("x"), a.protege("x"));
  // The key file exists, holds a key and only the user may read it.
  QFile f(ruta);
  EXPECT_EQ(f.size(), 32);
  EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
  // A value stored in the clear by an earlier installation is read as is.
  EXPECT_EQ(a.descubre("antigua"), "antigua");
}

TEST(Secretos, OtraClaveOValorDanado) {
  QTemporaryDir dir;
  AlmacenArchivoClave a(dir.filePath("clave1")), b(dir.filePath("clave2"));
  const QString guardado = a.protege("secreto");
  EXPECT_EQ(b.descubre(guardado), "");  // another installation's key
  QString danado = guardado;
  danado[danado.size() - 3] = danado[danado.size() - 3] == 'A' ? 'B' : 'A';
  EXPECT_EQ(a.descubre(danado), "");
  EXPECT_EQ(a.descubre(guardado.left(10)), "");
  // Without its key file a protected value cannot be read, and reading does
  // not make a new key.
  AlmacenArchivoClave sinClave(dir.filePath("no-existe"));
  EXPECT_EQ(sinClave.descubre(guardado), "");
  EXPECT_FALSE(QFile::exists(dir.filePath("no-existe")));
}

TEST(Secretos, ClaveDanadaNoSeSustituye) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("clave");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("corta");
  f.close();
  AlmacenArchivoClave a(ruta);
  EXPECT_THROW(a.protege("secreto"), std::runtime_error);
  EXPECT_EQ(QFile(ruta).size(), 5);  // left for the user to see, not replaced
}

}  // namespace
