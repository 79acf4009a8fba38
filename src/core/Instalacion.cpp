/*
 * Builds a new database file from the SQL scripts in the program's resources. The work is done in
 * a temporary file, in one transaction, and the file takes its final name only after its
 * connection is closed. A failure on the way removes the temporary file and reaches the caller as
 * an exception.
 */
#include "core/Instalacion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Db.h"

namespace core {

namespace {

QString leeRecurso(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) throw db::Error(QStringLiteral("Falta el archivo de instalación %1.").arg(ruta));
  return QString::fromUtf8(f.readAll());
}

QStringList scripts(const QString& carpeta) {
  QDir d(carpeta);
  QStringList r;
  // Sorting by name sets the running order, so a script must sort after those it depends on.
  for (const QString& f : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) r << d.filePath(f);
  return r;
}

// Builds the file beside `ruta` and moves it in when every script ran.
void creaDesdeScripts(const QString& ruta, const QStringList& lista,
                      const std::function<void(db::Database&)>& despues) {
  const QString temporal = ruta + QStringLiteral(".instalando");
  // An interrupted run may have left this file; the scripts have to start from an empty one.
  db::Database::cierra(temporal);
  QFile::remove(temporal);
  try {
    db::Database& bd = db::Database::en(temporal);
    bd.transaccion([&] {
      for (const QString& s : lista) bd.executeScript(leeRecurso(s));
      if (despues) despues(bd);
    });
    db::Database::cierra(temporal);
  } catch (...) {
    db::Database::cierra(temporal);
    QFile::remove(temporal);
    throw;
  }
  // QFile::rename does not overwrite, so a file already at ruta is kept and the call ends in the
  // error below.
  if (!QFile::rename(temporal, ruta)) {
    QFile::remove(temporal);
    throw db::Error(QStringLiteral("No se pudo crear %1.").arg(QDir::toNativeSeparators(ruta)));
  }
}

}  // namespace

QStringList scriptsBaseDatos() { return scripts(QStringLiteral(":/schema")); }
QStringList scriptsGenealogia() { return scripts(QStringLiteral(":/schema/genealogia")); }

void CreaBaseDatos(const QString& ruta, const QString& carpetaPrograma) {
  creaDesdeScripts(ruta, scriptsBaseDatos(), [&](db::Database& bd) {
    // Runs in the same transaction as the scripts; rows they put in t_sistema go, leaving the one
    // inserted next.
    bd.execute(QStringLiteral("DELETE FROM t_sistema"));
    bd.execute(QStringLiteral("INSERT INTO t_sistema (VERSION, fechaactualizacion, repararCaracteristicas, "
                              "copiaSeguridadAuto, copiaSeguridadAutoModo, copiaSeguridadAutoRuta) "
                              "VALUES (?, ?, 1, 1, 0, ?)"),
               {kVersionBaseDatos, QDate::currentDate(), carpetaPrograma});
  });
}

void CreaBaseGenealogia(const QString& ruta) { creaDesdeScripts(ruta, scriptsGenealogia(), {}); }

}  // namespace core
