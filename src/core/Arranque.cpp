#include "core/Arranque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Actualizaciones.h"
#include "core/Globales.h"
#include "core/Instalacion.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Dialogos.h"
#include "platform/Instancia.h"
#include "platform/Pantalla.h"

namespace core {

namespace {

// The staged file must be one of our databases with its configuration row.
bool esBaseDatosValida(const QString& ruta, QString& motivo) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16)) {
    motivo = QStringLiteral("no es una base de datos");
    return false;
  }
  f.close();
  try {
    db::Database& bd = db::Database::en(ruta);
    const bool ok = bd.existeTabla(QStringLiteral("t_sistema")) &&
                    bd.scalar(QStringLiteral("SELECT count(*) FROM t_sistema")).toInt() > 0 &&
                    bd.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    db::Database::cierra(ruta);
    if (!ok) motivo = QStringLiteral("no tiene la configuración del programa");
    return ok;
  } catch (const db::Error& e) {
    db::Database::cierra(ruta);
    motivo = e.mensaje();
    return false;
  }
}

}  // namespace

bool PasaBaseDatosPendiente(const QString& carpeta) {
  const QDir dir(carpeta);
  const QString pendiente = dir.filePath(QStringLiteral("Informes/ferrumba.imp"));
  const QString viva = dir.filePath(QStringLiteral("ferrumba.imp"));
  if (!QFileInfo::exists(pendiente)) return true;

  db::Database::cierra(viva);
  db::Database::cierra(pendiente);

  QString motivo;
  if (!esBaseDatosValida(pendiente, motivo)) {
    const QString apartada = pendiente + QStringLiteral(".rechazada");
    QFile::remove(apartada);
    QFile::rename(pendiente, apartada);
    MuestraAviso(QStringLiteral("La base de datos restaurada no se ha podido usar (%1). Se sigue trabajando con "
                                "la base de datos actual. El archivo restaurado se ha apartado como %2.")
                     .arg(motivo, QDir::toNativeSeparators(apartada)));
    return false;
  }

  // Work on a copy beside the live file; it replaces the live one only when
  // it is complete.
  const QString nueva = viva + QStringLiteral(".restaurada");
  QFile::remove(nueva);
  if (!QFile::copy(pendiente, nueva)) throw db::Error(QStringLiteral("No se pudo copiar la base de datos restaurada."));
  QFile(nueva).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  try {
    if (QFileInfo::exists(viva)) {
      db::Database& actual = db::Database::en(viva);
      const db::Snapshot rs = actual.snapshot(QStringLiteral("SELECT VERSION, fechaactualizacion FROM t_sistema LIMIT 1"));
      const QVariant version = rs.vacio() ? db::nulo() : rs.campo(0);
      const QVariant fecha = rs.vacio() ? db::nulo() : rs.campo(1);
      db::Database::cierra(viva);
      db::Database& bd = db::Database::en(nueva);
      bd.execute(QStringLiteral("UPDATE t_sistema SET VERSION = ?, fechaactualizacion = ?"), {version, fecha});
      db::Database::cierra(nueva);
    }
  } catch (...) {
    db::Database::cierra(viva);
    db::Database::cierra(nueva);
    QFile::remove(nueva);
    throw;
  }
  const QString error = archivos::reemplazaArchivo(nueva, viva, viva + QStringLiteral(".anterior"));
  QFile::remove(nueva);
  if (!error.isEmpty()) throw db::Error(error);
  QFile f(pendiente);
  f.setPermissions(f.permissions() | QFile::WriteOwner);
  f.remove();
  return true;
}

QString DameVersionBaseDatos() {
  const db::Snapshot rs = bd().snapshot(QStringLiteral("SELECT version FROM t_sistema"));
  return LeeCampo(rs, QStringLiteral("version"));
}

bool CompruebaVersionBaseDatos() {
  const db::Snapshot rs = bd().snapshot(QStringLiteral("SELECT VERSION FROM t_sistema"));
  if (rs.vacio()) throw db::Error(QStringLiteral("La tabla t_sistema no tiene ninguna fila."));
  const QVariant v = rs.campo(0);
  if (v.isNull() || v.toString() != kVersionBaseDatos) {
    MuestraInformacion(kMensajeVersion);
    return false;
  }
  return true;
}

Arranque Main(const QString& carpeta) {
  Arranque r;
  archivos::fijaCarpetaPrograma(carpeta);
  archivos::creaCarpetas();

  r.bloqueo = std::make_shared<instancia::Bloqueo>(archivos::carpetaPrograma());
  if (!r.bloqueo->adquirido()) {
    dlg::dialogos().mensaje({kTitulo, kMensajeOtraInstancia, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    r.resultado = Resultado::OtraInstancia;
    r.bloqueo.reset();
    return r;
  }

  try {
    PasaBaseDatosPendiente(archivos::carpetaPrograma());

    if (pantalla::anchoPantalla() == 800) {
      g::estadoBarraTareas = false;
      pantalla::ocultaBarraTareas();
    }

    g::rutaBaseDatos = archivos::ruta(QStringLiteral("ferrumba.imp"));
    g::rutaBaseGenealogia = archivos::ruta(QStringLiteral("ferrumbagenealogia.imp"));

    if (!QFileInfo::exists(g::rutaBaseDatos)) {
      CreaBaseDatos(g::rutaBaseDatos, QDir::toNativeSeparators(archivos::carpetaPrograma()));
      r.instalacionNueva = true;
    }
    if (!QFileInfo::exists(g::rutaBaseGenealogia)) CreaBaseGenealogia(g::rutaBaseGenealogia);

    if (!CompruebaVersionBaseDatos()) {
      r.resultado = Resultado::VersionIncorrecta;
      db::Database::cierra(g::rutaBaseDatos);
      return r;
    }
    EjecutaActualizaciones(bd(), QDir::toNativeSeparators(archivos::carpetaPrograma()));
  } catch (const db::Error& e) {
    MuestraError(e.mensaje());
    r.resultado = Resultado::Error;
    return r;
  }
  r.resultado = Resultado::Correcto;
  return r;
}

}  // namespace core
