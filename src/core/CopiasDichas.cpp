// The copies of a recovery the user has been told about, and those no
// message has named yet.
#include "core/RecuperacionInterna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace core::recuperacion {

using namespace inicio;

// Beside the live file, one name a line: what a message has named, so that
// a copy no record names is named once.
QString rutaDeDichas(const QString& ruta) { return ruta + QStringLiteral(".copias-dichas"); }

QStringList leeDichas(const QString& ruta) {
  QFile f(rutaDeDichas(ruta));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.read(1 << 20)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void anotaDichas(const QString& ruta, const QStringList& nombres) {
  if (nombres.isEmpty()) return;
  const QDir dir(QFileInfo(ruta).absolutePath());
  QStringList todas;
  // Those gone from the folder are forgotten.
  for (const QString& n : leeDichas(ruta) + nombres)
    if (!todas.contains(n) && QFileInfo::exists(dir.filePath(n))) todas << n;
  QSaveFile f(rutaDeDichas(ruta));
  if (!f.open(QIODevice::WriteOnly) || f.write((todas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) <= 0 ||
      !f.commit())
    qWarning().noquote() << "No se ha podido anotar" << rutaDeDichas(ruta);
}

// The copies a recovery made and nothing has named yet (a record lost or
// damaged left them): each "name (size)".
QStringList copiasSinNombrar(const QString& ruta) {
  const QFileInfo base(ruta);
  const QDir dir(base.absolutePath());
  QStringList dichas = leeDichas(ruta);
  {
    // Those a message of this start names already.
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    dichas << e.nombradas;
  }
  QStringList r;
  for (const QFileInfo& fi : dir.entryInfoList({base.fileName() + QStringLiteral(".sin-recuperar-*"),
                                                base.fileName() + QStringLiteral(".reproduciendo-*")},
                                               QDir::Files, QDir::Name)) {
    const QString n = fi.fileName();
    // The logs kept with a copy go with its name.
    QString de = n;
    for (const QString& s : {kDiarioAparte, kRegistroAparte})
      if (n.endsWith(s)) de = n.chopped(s.size());
    if (dichas.contains(n) || dichas.contains(de)) continue;
    bool resto = false;
    for (const QString& s : {QStringLiteral(".copiando"), QStringLiteral("-wal"), QStringLiteral("-shm"),
                             QStringLiteral("-journal")})
      resto = resto || n.endsWith(s);
    if (!resto) r << n;
  }
  return r;
}

}  // namespace core::recuperacion
