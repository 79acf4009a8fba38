// Passwords stored encrypted with the installation's key file.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Secretos.h"
#include "support/Entorno.h"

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

TEST(Secretos, ClaveDanadaSeApartaYLaNuevaSeEscribeEntera) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("clave");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("corta");
  f.close();
  AlmacenArchivoClave a(ruta);
  const QString guardado = a.protege("secreto");
  EXPECT_EQ(a.descubre(guardado), "secreto");
  // The damaged key is kept aside, not overwritten; no temporary file is left.
  const QStringList archivos = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(archivos.size(), 2) << archivos.join(",").toStdString();
  EXPECT_EQ(archivos[0], "clave");
  EXPECT_TRUE(archivos[1].startsWith("clave.anterior-" + QDate::currentDate().toString("yyyyMMdd")));
  QFile aparte(dir.filePath(archivos[1]));
  ASSERT_TRUE(aparte.open(QIODevice::ReadOnly));
  EXPECT_EQ(aparte.readAll(), "corta");
  EXPECT_EQ(QFile(ruta).size(), 32);
  EXPECT_EQ(QFile(ruta).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
}

TEST(Secretos, AvisoDeContrasenasQueHayQueEscribirDeNuevo) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  QTemporaryDir dir;
  const QString ruta = dir.filePath("clave");
  AlmacenArchivoClave a(ruta);
  bd.executeScript("CREATE TABLE IF NOT EXISTS T_CORREO (id INTEGER, clave TEXT);");
  bd.execute("INSERT INTO T_CORREO (id, clave) VALUES (1, ?)", {a.protege("correo1")});
  bd.execute("INSERT INTO T_CLAVES (a_ganaderia, usuario, pass) VALUES (1, 'ABC', ?)", {a.protege("web1")});
  bd.execute("INSERT INTO T_CLAVES_IPAD (a_ganaderia, usuario, pass) VALUES (1, 'x', 'en claro')");
  // The other places that keep a password protected.
  bd.executeScript("CREATE TABLE IF NOT EXISTS APP_CONFIG (Usuario TEXT, Password TEXT);"
                   "CREATE TABLE IF NOT EXISTS T_REGISTRO_EXTERNO (id INTEGER, clave TEXT);");
  bd.execute("INSERT INTO APP_CONFIG (Usuario, Password) VALUES ('ganadero', ?)", {a.protege("movil1")});
  bd.execute("INSERT INTO T_REGISTRO_EXTERNO (id, clave) VALUES (1, ?)", {a.protege("registro1")});
  EXPECT_EQ(secretos::AvisoClavePerdida(bd, a, ruta), "");
  const QString lista =
      " No se pueden leer las contraseñas guardadas; hay que escribir de nuevo: la contraseña del servidor de correo, "
      "la clave de acceso a la web, la contraseña de la cuenta de la aplicación móvil, la contraseña de la conexión "
      "con el registro externo.";
  // Another installation's key.
  QFile::remove(ruta);
  AlmacenArchivoClave otra(ruta);
  otra.protege("x");
  EXPECT_EQ(secretos::AvisoClavePerdida(bd, otra, ruta),
            "El archivo de clave " + ruta + " no es el que cifró las contraseñas guardadas." + lista);
  // Damaged.
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("corta");
  f.close();
  EXPECT_EQ(secretos::AvisoClavePerdida(bd, a, ruta), "El archivo de clave " + ruta + " está dañado." + lista);
  // Missing.
  QFile::remove(ruta);
  EXPECT_EQ(secretos::AvisoClavePerdida(bd, a, ruta), "Falta el archivo de clave " + ruta + "." + lista);
  // Without encrypted values nothing is reported.
  bd.executeScript("DELETE FROM T_CORREO; DELETE FROM T_CLAVES; DELETE FROM APP_CONFIG; DELETE FROM T_REGISTRO_EXTERNO;");
  EXPECT_EQ(secretos::AvisoClavePerdida(bd, a, ruta), "");
}

}  // namespace
