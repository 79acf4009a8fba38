// The made-up herd of the benchmarks: what it writes must be data the
// program could have written, the same for the same semilla.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "synthetic/Sintetico.h"

namespace {

// Generated once per test program; every test opens and closes its own
// connection, so nothing is left open when the program ends.
struct Generada {
  QTemporaryDir dir;
  sintetico::Resumen resumen;
  QString ruta() const { return QDir(dir.path()).filePath("ferrumba.imp"); }
};

const Generada& generada() {
  static Generada g;
  static bool hecha = false;
  if (!hecha) {
    sintetico::Opciones o;
    o.animales = 3000;
    o.semilla = 42;
    g.resumen = sintetico::Genera(g.dir.path(), o);
    hecha = true;
  }
  return g;
}

class Conexion {
 public:
  explicit Conexion(QString ruta) : ruta_(std::move(ruta)) {}
  ~Conexion() { db::Database::cierra(ruta_); }
  db::Database& bd() { return db::Database::en(ruta_); }

 private:
  QString ruta_;
};

QByteArray huella(db::Database& bd) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  const db::Snapshot tablas = bd.snapshot(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('t_sistema', 'sqlite_sequence') "
      "ORDER BY name");
  for (const auto& t : tablas.filas()) {
    const db::Snapshot s = bd.snapshot(QString("SELECT * FROM %1 ORDER BY rowid").arg(t[0].toString()));
    for (const auto& f : s.filas())
      for (const QVariant& v : f) h.addData((v.isNull() ? QString("<nulo>") : v.toString()).toUtf8() + '|');
  }
  return h.result();
}

TEST(Sintetico, CuentaYGeneracionesPedidas) {
  const Generada& g = generada();
  Conexion c(g.ruta());
  db::Database& bd = c.bd();
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas <> 1").toInt(), 3000);
  EXPECT_EQ(g.resumen.animales, 3000);
  EXPECT_GE(g.resumen.generaciones, 12);
  EXPECT_GT(g.resumen.mediosHermanos, 0);
  EXPECT_EQ(bd.scalar("PRAGMA integrity_check").toString(), "ok");
  // Every kind of record a breeder keeps is there.
  for (const char* t : {"T_TIENTAS", "T_CALIFICACIONES_TIENTA", "T_NOTAS_TIENTA", "T_LIDIAS", "T_TOROS_LIDIA",
                        "T_NOTAS_LIDIA", "T_ENCIERROS", "T_CARACTERISTICAS", "T_HISTORICO", "T_LOTES", "T_HEMBRAS_LOTE",
                        "T_REGISTRO", "T_FICHAS_EXPLOTACIONES", "T_FOTOS", "T_BAJAS", "T_GRUPOS_VENTA",
                        "T_EJEMPLARES_GRUPO_VENTA", "T_EXPLOTACIONES", "T_REGISTROCONF"})
    EXPECT_GT(bd.scalar(QString("SELECT count(*) FROM %1").arg(t)).toInt(), 0) << t;
}

TEST(Sintetico, PedigriCoherente) {
  Conexion c(generada().ruta());
  db::Database& bd = c.bd();
  // Parents exist, are older than their calves, sires are males and dams females.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS f LEFT JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre "
                      "WHERE f.A_Padre > 0 AND (p.A_Fichas IS NULL OR p.Sexo <> 'M' OR "
                      "p.FechaNacimiento >= f.FechaNacimiento)")
                .toInt(),
            0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS f LEFT JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre "
                      "WHERE f.A_Madre > 0 AND (m.A_Fichas IS NULL OR m.Sexo <> 'H' OR "
                      "m.FechaNacimiento >= f.FechaNacimiento)")
                .toInt(),
            0);
  // A closed herd: few sires, each used on many cows.
  const int sementales = bd.scalar(
                               "SELECT count(DISTINCT A_Padre) FROM T_FICHAS WHERE A_Ganaderias > 0 "
                               "AND A_Padre > 0")
                             .toInt();
  const int hijos = bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Ganaderias > 0 AND A_Padre > 0").toInt();
  EXPECT_GT(hijos, 20 * sementales);
  // The code of an animal (sigla, guarismo, sex, number) is unique.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM (SELECT 1 FROM T_FICHAS WHERE A_Fichas <> 1 "
                      "GROUP BY Sigla, guarismo(FechaNacimiento), Sexo, Numero HAVING count(*) > 1)")
                .toInt(),
            0);
  // Exits carry their cause, and run or fought animals a date no later than today.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE (FechaBaja IS NULL) <> (A_CausaBaja IS NULL)").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS f JOIN T_TOROS_LIDIA t ON t.A_Fichas = f.A_Fichas "
                      "WHERE f.A_CausaBaja NOT IN (10, 13)")
                .toInt(),
            0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS f JOIN T_BAJAS b ON b.A_Bajas = f.A_Bajas "
                      "WHERE b.A_Fichas <> f.A_Fichas OR b.FechaBaja <> f.FechaBaja")
                .toInt(),
            0);
  // A purchase's price in pesetas is its price in euros.
  EXPECT_GT(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_COMPRA").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_COMPRA "
                      "WHERE PrecioPesetas IS NOT round(PrecioEuros * 166.386)")
                .toInt(),
            0);
}

TEST(Sintetico, LibroDeRegistroNumeradoPorExplotacion) {
  Conexion c(generada().ruta());
  db::Database& bd = c.bd();
  // One line per alta on each farm; a baja takes its alta's line.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM (SELECT 1 FROM T_REGISTRO WHERE AltaBaja = 'ALTA' "
                      "GROUP BY A_Explotaciones, numero_madrid HAVING count(*) > 1)")
                .toInt(),
            0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO b WHERE AltaBaja = 'BAJA' AND NOT EXISTS "
                      "(SELECT 1 FROM T_REGISTRO a WHERE a.AltaBaja = 'ALTA' AND a.A_Fichas = b.A_Fichas AND "
                      "a.numero_madrid = b.numero_madrid AND a.FechaAltaBaja <= b.FechaAltaBaja)")
                .toInt(),
            0);
  // The census never goes below zero.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE BalanceM < 0 OR BalanceH < 0").toInt(), 0);
}

// The installed country and provinces are used, not added again: no two
// provinces share a name, and every town is in one of them.
TEST(Sintetico, PaisYProvinciasLosInstalados) {
  Conexion c(generada().ruta());
  db::Database& bd = c.bd();
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_PAISES").toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_PROVINCIAS").toInt(), 52);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM (SELECT Provincia FROM T_PROVINCIAS GROUP BY Provincia "
                      "HAVING count(*) > 1)")
                .toInt(),
            0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_LOCALIDADES L JOIN T_PROVINCIAS P ON P.A_Provincias = L.A_Provincias "
                      "JOIN T_PAISES S ON S.A_Paises = P.A_Paises WHERE S.Pais = 'ESPAÑA'")
                .toInt(),
            bd.scalar("SELECT count(*) FROM T_LOCALIDADES").toInt());
  EXPECT_GT(bd.scalar("SELECT count(*) FROM T_LOCALIDADES").toInt(), 0);
}

TEST(Sintetico, MismaSemillaMismaBaseYNoPisaUnaExistente) {
  Conexion primera(generada().ruta());
  QTemporaryDir otra;
  sintetico::Opciones o;
  o.animales = 3000;
  o.semilla = 42;
  sintetico::Genera(otra.path(), o);
  const QString ruta = QDir(otra.path()).filePath("ferrumba.imp");
  {
    Conexion nueva(ruta);
    EXPECT_EQ(huella(nueva.bd()), huella(primera.bd()));
  }

  EXPECT_THROW(sintetico::Genera(otra.path(), o), db::Error);
  EXPECT_TRUE(QFile::exists(ruta));

  QTemporaryDir pequena;
  o.animales = 50;
  EXPECT_THROW(sintetico::Genera(pequena.path(), o), db::Error);
  EXPECT_FALSE(QFile::exists(QDir(pequena.path()).filePath("ferrumba.imp")));
}

}  // namespace
