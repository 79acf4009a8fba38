// Damaged indexes of the live database: those of expressions in the
// program's collation are found and rebuilt as the others, and a rebuild
// cut at any point is finished by the next call.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Recuperacion.h"
#include "platform/Db.h"
#include "support/Cortes.h"
#include "support/Documentos.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

// Animals enough that the indexes of T_FICHAS take several leaves; their
// rows, read without any index, to compare after.
QString llenaFichas(db::Database& bd) {
  bd.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
             "INSERT INTO T_FICHAS (Nombre, NumeroCrotal, Sigla, Sexo, Numero, FechaNacimiento) "
             "SELECT printf('Ñandú%05d', i), printf('C%05d', i), substr('ABCÑÁ', 1 + i % 5, 1), substr('MH', 1 + i % 2, 1), "
             "printf('%03d', i % 1000), date('2000-01-01', '+' || i || ' days') FROM n");
  return prueba::filas(bd, "SELECT * FROM T_FICHAS NOT INDEXED ORDER BY A_Fichas").join('\n');
}

QString fichas(const QString& ruta) {
  return prueba::filas(db::Database::en(ruta), "SELECT * FROM T_FICHAS NOT INDEXED ORDER BY A_Fichas").join('\n');
}

// The index of genealogical codes is one of an expression in the program's
// own function and collation. Zeros over one of its leaves: the start
// rebuilds it, nothing lost, the file passes the full check; a bit flipped
// in one of its keys names the row it no longer agrees with.
TEST(IndicesDanados, UnIndiceDeExpresionEnLaIntercalacionDelProgramaSeRepara) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  const QString datos = llenaFichas(carpeta.bd());
  db::Database::cierraTodas();
  const QList<int> hojas = prueba::hojasDe(viva, "ix_fichas_cg");
  ASSERT_GT(hojas.size(), 3);

  QTemporaryDir otra;
  const QString cambiada = otra.filePath("ferrumba.imp");
  ASSERT_TRUE(QFile::copy(viva, cambiada));
  prueba::cambiaBitDeIndice(cambiada, "ix_fichas_cg");
  const QList<db::Discordancia> d = db::entradasDiscordantes(cambiada);
  ASSERT_FALSE(d.isEmpty());
  for (const db::Discordancia& x : d) {
    EXPECT_EQ(x.tabla, "T_FICHAS");
    EXPECT_EQ(x.indice, "ix_fichas_cg");
  }

  prueba::danaPagina(viva, hojas[1]);
  ASSERT_TRUE(db::soloIndicesIlegibles(viva));
  GuionDialogos guion;
  core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_EQ(core::ResultadoComprobacionBase(true).value_or("?"), core::MensajeIndicesReparados(viva));
  a.bloqueo.reset();
  db::Database::cierraTodas();
  EXPECT_EQ(db::revisa(viva, db::Examen::Entero), db::Revision::Sana);
  EXPECT_EQ(fichas(viva), datos);
  EXPECT_EQ(QDir(carpeta.ruta()).entryList({"ferrumba.imp.sin-recuperar-*", "ferrumba.imp.rehaciendo-*"}, QDir::Files), QStringList());
  db::Database::cierraTodas();
}

// A child process rebuilds the indexes and is killed (SIGKILL) at the cut
// point `n`; true when it was killed there, false when it ended first.
bool reconstruyeYMuereEn(const QString& ruta, int n) {
  db::Database::cierraTodas();
  const pid_t hijo = fork();
  if (hijo == 0) {
    alarm(60);
    db::pruebas::alPasoDeIndices([n](int i) {
      if (i == n) raise(SIGKILL);
    });
    _exit(db::reconstruyeIndices(ruta).isEmpty() ? 7 : 8);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  EXPECT_TRUE(WIFSIGNALED(estado) ? WTERMSIG(estado) == SIGKILL : WEXITSTATUS(estado) == 7) << estado;
  return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

// Two indexes with zeroed leaves, one of names and one of an expression.
// Killed at each point of their rebuild in turn, then called again: the
// file passes the full check with every row, and nothing of the rebuild
// is left beside it.
TEST(IndicesDanados, UnCorteEnCualquierPuntoDeLaReconstruccionSeTerminaAlVolverALlamarla) {
  Carpeta modelo;
  const QString datos = llenaFichas(modelo.bd());
  db::Database::cierraTodas();
  const QString origen = modelo.rutaBaseDatos();
  prueba::danaPagina(origen, prueba::hojasDe(origen, "ix_fichas_cg")[1]);
  prueba::danaPagina(origen, prueba::hojasDe(origen, "ix_fichas_nombre")[2]);
  ASSERT_EQ(db::revisa(origen, db::Examen::Entero), db::Revision::Danada);
  int puntos = 0;
  for (int n = 0; n < 100; ++n) {
    SCOPED_TRACE(n);
    QTemporaryDir temporal(QDir("/dev/shm").exists() ? "/dev/shm/ferrumba-XXXXXX"
                                                      : QDir::tempPath() + "/ferrumba-XXXXXX");
    const QString ruta = temporal.filePath("ferrumba.imp");
    ASSERT_TRUE(QFile::copy(origen, ruta));
    const bool cortado = reconstruyeYMuereEn(ruta, n);
    // What the cut left is still a file to repair, or one repaired.
    const db::Revision tras = db::revisa(ruta, db::Examen::Entero);
    EXPECT_NE(tras, db::Revision::Ilegible);
    if (cortado) {
      EXPECT_TRUE(tras == db::Revision::Sana || db::soloIndicesIlegibles(ruta)) << int(tras);
      EXPECT_EQ(db::reconstruyeIndices(ruta), "");
    }
    EXPECT_EQ(db::revisa(ruta, db::Examen::Entero), db::Revision::Sana);
    EXPECT_EQ(fichas(ruta), datos);
    db::Database::cierraTodas();
    EXPECT_EQ(QDir(temporal.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ferrumba.imp"});
    if (!cortado) break;
    ++puntos;
  }
  EXPECT_GT(puntos, 4);
  EXPECT_LT(puntos, 100);
}

}  // namespace

namespace {

// The same through the program's start: killed inside the rebuild it runs
// behind the herd chooser, then started again, the file is whole, passes
// the full check, and is not told as one that cannot be read.
TEST(IndicesDanados, UnArranqueCortadoEnLaReconstruccionLaTerminaAlArrancarDeNuevo) {
  Carpeta modelo;
  const QString datos = llenaFichas(modelo.bd());
  db::Database::cierraTodas();
  const QString origen = modelo.rutaBaseDatos();
  prueba::danaPagina(origen, prueba::hojasDe(origen, "ix_fichas_cg")[1]);
  int puntos = 0;
  for (int n = 0; n < 100; ++n) {
    SCOPED_TRACE(n);
    QTemporaryDir temporal(QDir("/dev/shm").exists() ? "/dev/shm/ferrumba-XXXXXX"
                                                      : QDir::tempPath() + "/ferrumba-XXXXXX");
    const QString carpeta = temporal.path();
    for (const QFileInfo& fi : QDir(modelo.ruta()).entryInfoList(QDir::Files | QDir::Hidden))
      ASSERT_TRUE(QFile::copy(fi.filePath(), carpeta + "/" + fi.fileName()));
    const bool cortado = prueba::arrancaYMuere(
        carpeta,
        [n] {
          db::pruebas::alPasoDeIndices([n](int i) {
            if (i == n) raise(SIGKILL);
          });
        },
        60);
    GuionDialogos guion;
    core::Arranque a = core::Main(carpeta);
    ASSERT_EQ(a.resultado, core::Resultado::Correcto) << qPrintable(guion->textosMostrados().join("\n"));
    const QString dicho = core::ResultadoComprobacionBase(true).value_or("?");
    EXPECT_FALSE(dicho.contains("no se puede leer") || dicho.contains("dañada")) << qPrintable(dicho);
    a.bloqueo.reset();
    db::Database::cierraTodas();
    const QString viva = carpeta + "/ferrumba.imp";
    EXPECT_EQ(db::revisa(viva, db::Examen::Entero), db::Revision::Sana);
    EXPECT_EQ(fichas(viva), datos);
    db::Database::cierraTodas();
    EXPECT_FALSE(QFileInfo::exists(viva + ".rehaciendo-indices"));
    EXPECT_FALSE(QFileInfo::exists(viva + ".recuperacion"));
    if (!cortado) break;
    ++puntos;
  }
  EXPECT_GT(puntos, 4);
  EXPECT_LT(puntos, 100);
}

}  // namespace

// The mark of a rebuild cut short belongs to the file it was made for: a new
// or restored database in its place is not rewritten nor told as repaired.
TEST(IndicesDanados, LaMarcaDeUnaReconstruccionNoPasaAOtraBase) {
  Carpeta carpeta;
  const QString viva = carpeta.rutaBaseDatos();
  llenaFichas(carpeta.bd());
  db::Database::cierraTodas();
  QFile marca(viva + ".rehaciendo-indices");
  ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
  marca.close();
  ASSERT_TRUE(db::soloIndicesIlegibles(viva));
  core::inicio::olvidaBaseAnterior(viva);
  EXPECT_FALSE(QFileInfo::exists(marca.fileName()));
  EXPECT_FALSE(db::soloIndicesIlegibles(viva));
}
