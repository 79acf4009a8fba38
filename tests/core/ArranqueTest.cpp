// Start-up: single instance, installation, the staged database swap, the
// version gate and the upgrade steps.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/Actualizaciones.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Instalacion.h"
#include "platform/Archivos.h"
#include "platform/Instancia.h"
#include "platform/Pantalla.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

TEST(Arranque, PrimerArranqueCreaLasBasesDeDatos) {
  Carpeta carpeta(false);
  GuionDialogos guion;
  const core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_TRUE(a.instalacionNueva);
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_TRUE(QFileInfo::exists(carpeta.ruta() + "/ferrumba.imp"));
  EXPECT_TRUE(QFileInfo::exists(carpeta.ruta() + "/ferrumbagenealogia.imp"));
  for (const char* sub : {"Informes", "img", "fotos", "DivHie"})
    EXPECT_TRUE(QFileInfo(carpeta.ruta() + "/" + sub).isDir()) << sub;
  EXPECT_EQ(core::DameVersionBaseDatos(), "4.19");
  EXPECT_EQ(core::bd().scalar("SELECT fechaactualizacion FROM t_sistema").toString(),
            QDate::currentDate().toString("yyyy-MM-dd"));
  EXPECT_EQ(core::bd().scalar("SELECT count(*) FROM t_sistema").toInt(), 1);
}

TEST(Arranque, SegundaInstanciaSeRechaza) {
  Carpeta carpeta;
  GuionDialogos guion;
  instancia::Bloqueo primera(carpeta.ruta());
  ASSERT_TRUE(primera.adquirido());
  const core::Arranque a = core::Main(carpeta.ruta());
  EXPECT_EQ(a.resultado, core::Resultado::OtraInstancia);
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_EQ(guion->llamadas[0].texto, "Hay otra instancia de FERRUMBA abierta.");
  EXPECT_EQ(guion->llamadas[0].titulo, "Ferrumba");
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Ninguno);
}

TEST(Arranque, VersionDistintaSeRechazaSinTocarNada) {
  for (const char* v : {"4.18", "4.19 ", "4.190"}) {
    Carpeta carpeta;
    GuionDialogos guion;
    carpeta.bd().execute("UPDATE t_sistema SET VERSION = ?", {QString(v)});
    carpeta.bd().execute("ALTER TABLE t_sistema DROP COLUMN copiaSeguridadAutoModo");
    db::Database::cierraTodas();
    const core::Arranque a = core::Main(carpeta.ruta());
    EXPECT_EQ(a.resultado, core::Resultado::VersionIncorrecta) << v;
    EXPECT_EQ(guion->ultimo(), core::kMensajeVersion);
    EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
    // No upgrade step ran.
    EXPECT_FALSE(db::Database::en(carpeta.rutaBaseDatos()).existeColumna("t_sistema", "copiaSeguridadAutoModo"));
  }
}

TEST(Arranque, BaseDatosPendienteSeColocaConservandoLaVersion) {
  Carpeta carpeta;
  GuionDialogos guion;
  carpeta.bd().execute("UPDATE t_sistema SET fechaactualizacion = '2024-05-01'");
  // A restored backup made by an older release, with a herd of its own.
  const QString pendiente = carpeta.ruta() + "/Informes/ferrumba.imp";
  core::CreaBaseDatos(pendiente, carpeta.ruta());
  {
    db::Database& p = db::Database::en(pendiente);
    p.execute("UPDATE t_sistema SET VERSION = '4.10', fechaactualizacion = '2019-01-01'");
    prueba::anadeGanaderia(p, "RES", "RESTAURADA");
    db::Database::cierra(pendiente);
  }
  db::Database::cierraTodas();
  const core::Arranque a = core::Main(carpeta.ruta());
  ASSERT_EQ(a.resultado, core::Resultado::Correcto);
  EXPECT_FALSE(QFileInfo::exists(pendiente));
  EXPECT_TRUE(QFileInfo::exists(carpeta.ruta() + "/ferrumba.imp.anterior"));
  EXPECT_EQ(core::bd().scalar("SELECT VERSION FROM t_sistema").toString(), "4.19");
  EXPECT_EQ(core::bd().scalar("SELECT fechaactualizacion FROM t_sistema").toString(), "2024-05-01");
  EXPECT_EQ(core::bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'RES'").toString(), "RESTAURADA");
  EXPECT_TRUE(guion->llamadas.empty());
}

TEST(Arranque, BaseDatosPendienteInvalidaSeRechazaYSeConservaLaActual) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;  // empty: an SQLite file without t_sistema rows
  };
  const Caso casos[] = {{"texto", "esto no es una base de datos"}, {"sin configuración", {}}};
  for (const auto& c : casos) {
    Carpeta carpeta;
    GuionDialogos guion;
    prueba::anadeGanaderia(carpeta.bd(), "VIV", "VIVA");
    db::Database::cierraTodas();
    const QString pendiente = carpeta.ruta() + "/Informes/ferrumba.imp";
    if (c.contenido.isEmpty()) {
      db::Database::en(pendiente).execute("CREATE TABLE t_sistema (VERSION TEXT)");
      db::Database::cierra(pendiente);
    } else {
      QFile f(pendiente);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.contenido);
    }
    const core::Arranque a = core::Main(carpeta.ruta());
    EXPECT_EQ(a.resultado, core::Resultado::Correcto) << c.nombre;
    EXPECT_EQ(core::bd().scalar("SELECT NOMBRE FROM T_GANADERIAS WHERE SIGLA = 'VIV'").toString(), "VIVA");
    ASSERT_EQ(guion->textosMostrados().size(), 1) << c.nombre;
    EXPECT_TRUE(guion->ultimo().startsWith("La base de datos restaurada no se ha podido usar")) << c.nombre;
    EXPECT_FALSE(QFileInfo::exists(pendiente));
    EXPECT_TRUE(QFileInfo::exists(pendiente + ".rechazada"));
  }
}

TEST(Arranque, PantallaDe800OcultaLaBarraDeTareas) {
  for (int ancho : {800, 799, 1024}) {
    Carpeta carpeta;
    GuionDialogos guion;
    pantalla::simulaAncho(ancho);
    const int antes = pantalla::vecesOcultada();
    core::Main(carpeta.ruta());
    EXPECT_EQ(pantalla::vecesOcultada() - antes, ancho == 800 ? 1 : 0) << ancho;
    pantalla::simulaAncho(0);
  }
}

// A database as an older release left it: the columns and tables that the
// start-up steps add are missing, the month columns are numbers.
void envejece(db::Database& bd) {
  const char* quitar[][2] = {{"t_sistema", "repararCaracteristicas"}, {"t_sistema", "copiaSeguridadAutoModo"},
                             {"T_FICHAS", "FechaUltimoParto2"},       {"T_LOTES", "fechafinGL1"},
                             {"T_APARTADOS", "NoImprimir"},            {"T_CONTROL_CUBRICIONES", "mes4"}};
  for (const auto& q : quitar)
    if (bd.existeColumna(q[0], q[1])) bd.execute(QString("ALTER TABLE %1 DROP COLUMN \"%2\"").arg(q[0], q[1]));
  bd.executeScript(
      "UPDATE t_sistema SET copiaSeguridadAuto = 0;"
      "DROP VIEW IF EXISTS Q_VIDEOS;"
      "DROP TABLE IF EXISTS T_VIDEOS_URL;"
      "DROP TABLE IF EXISTS T_AUX_LOTE_3;"
      "ALTER TABLE T_CONTROL_CUBRICIONES ADD COLUMN mes4 INTEGER;");
  bd.execute("INSERT INTO T_CONTROL_CUBRICIONES (mes1, mes4) VALUES ('X', 12)");
  bd.execute("INSERT INTO T_CONTROL_CUBRICIONES (mes1, mes4) VALUES ('Y', NULL)");
}

QString esquema(db::Database& bd) {
  QStringList r;
  const db::Snapshot s = bd.snapshot("SELECT type, name, sql FROM sqlite_master ORDER BY name");
  for (const auto& f : s.filas()) r << f[0].toString() + f[1].toString() + f[2].toString();
  return r.join('\n');
}

TEST(Actualizaciones, DosVecesSobreUnaBaseAntiguaYLaSegundaNoCambiaNada) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  envejece(bd);
  const QString carpetaConApostrofo = "/datos/O'Hara";
  core::EjecutaActualizaciones(bd, carpetaConApostrofo);

  EXPECT_TRUE(bd.existeColumna("T_FICHAS", "FechaUltimoParto2"));
  EXPECT_TRUE(bd.existeColumna("T_LOTES", "fechafinGL1"));
  EXPECT_TRUE(bd.existeColumna("T_APARTADOS", "NoImprimir"));
  EXPECT_TRUE(bd.existeTabla("T_VIDEOS_URL"));
  EXPECT_TRUE(bd.existeTabla("T_AUX_LOTE_3"));
  EXPECT_TRUE(bd.existeTabla("Q_VIDEOS"));
  // New columns get their first values; an existing one keeps its own.
  const db::Snapshot s = bd.snapshot("SELECT * FROM t_sistema");
  EXPECT_EQ(s.campo("repararCaracteristicas").toInt(), 1);
  EXPECT_EQ(s.campo("copiaSeguridadAutoModo").toInt(), 0);
  EXPECT_EQ(s.campo("copiaSeguridadAuto").toInt(), 0);
  // mes4 became text: 12 -> "12", Null -> "".
  EXPECT_TRUE(bd.tipoColumna("T_CONTROL_CUBRICIONES", "mes4").startsWith("TEXT"));
  const db::Snapshot m = bd.snapshot("SELECT mes1, mes4 FROM T_CONTROL_CUBRICIONES ORDER BY mes1");
  EXPECT_EQ(m.filas()[0][1].toString(), "12");
  EXPECT_EQ(m.filas()[1][1].toString(), "");
  EXPECT_FALSE(m.filas()[1][1].isNull());
  EXPECT_EQ(m.filas()[0][0].toString(), "X");

  const QString despuesPrimera = esquema(bd);
  const int filas = bd.scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES").toInt();
  core::EjecutaActualizaciones(bd, carpetaConApostrofo);
  EXPECT_EQ(esquema(bd), despuesPrimera);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CONTROL_CUBRICIONES").toInt(), filas);
}

TEST(Actualizaciones, RutaDeCopiaConApostrofoSeGuardaTalCual) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.execute("ALTER TABLE t_sistema DROP COLUMN copiaSeguridadAutoRuta");
  core::AnadeCamposCopiaSeguridad(bd, "/datos/O'Hara");
  EXPECT_EQ(bd.scalar("SELECT copiaSeguridadAutoRuta FROM t_sistema").toString(), "/datos/O'Hara");
}

TEST(Actualizaciones, ExisteCampoSistemaDistingueMayusculas) {
  Carpeta carpeta;
  EXPECT_TRUE(core::ExisteCampoSistema(carpeta.bd(), "repararCaracteristicas"));
  EXPECT_FALSE(core::ExisteCampoSistema(carpeta.bd(), "REPARARCARACTERISTICAS"));
}

}  // namespace
