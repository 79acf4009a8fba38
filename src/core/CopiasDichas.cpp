// The copies of a recovery the user has been told about, and those no
// message has named yet.
#include "core/RecuperacionInterna.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
    for (const AvisoPendiente& a : e.avisos) dichas << a.copias;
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

namespace {
QString rutaDePendientes(const QString& ruta) { return ruta + QStringLiteral(".avisos-pendientes"); }

bool escribePendientes(const QString& ruta, const QList<AvisoPendiente>& avisos) {
  if (avisos.isEmpty()) return borra(rutaDePendientes(ruta));
  QJsonArray l;
  for (const AvisoPendiente& a : avisos)
    l << QJsonObject{{"texto", a.texto}, {"copias", QJsonArray::fromStringList(a.copias)}};
  QSaveFile f(rutaDePendientes(ruta));
  const bool bien = f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(l).toJson()) > 0 && f.commit() &&
                    archivos::vuelcaADisco(QFileInfo(ruta).absolutePath());
  if (!bien) qWarning().noquote() << "No se ha podido anotar" << rutaDePendientes(ruta);
  return bien;
}
}  // namespace

QList<AvisoPendiente> leeAvisosPendientes(const QString& ruta) {
  QFile f(rutaDePendientes(ruta));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<AvisoPendiente> r;
  for (const QJsonValue& v : QJsonDocument::fromJson(f.read(4 << 20)).array()) {
    AvisoPendiente a{v.toObject().value("texto").toString(), {}};
    for (const QJsonValue& c : v.toObject().value("copias").toArray()) a.copias << c.toString();
    if (!a.texto.isEmpty()) r << a;
  }
  return r;
}

void guardaAvisoPendiente(const QString& ruta, const AvisoPendiente& aviso) {
  QList<AvisoPendiente> l = leeAvisosPendientes(ruta);
  for (const AvisoPendiente& a : l)
    if (a.texto == aviso.texto) return;
  escribePendientes(ruta, l << aviso);
}

void quitaAvisosPendientes(const QString& ruta, const QStringList& textos) {
  const QList<AvisoPendiente> antes = leeAvisosPendientes(ruta);
  QList<AvisoPendiente> quedan;
  for (const AvisoPendiente& a : antes)
    if (!textos.contains(a.texto)) quedan << a;
  if (quedan.size() != antes.size()) escribePendientes(ruta, quedan);
}

}  // namespace core::recuperacion
