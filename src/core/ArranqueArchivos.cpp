// The files beside the live database, as the start's steps handle them.
#include "core/ArranqueArchivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtDebug>

#include "platform/Archivos.h"

namespace core::inicio {

bool esSqlite(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The names the journal and the log of a database file kept aside take:
// no engine pairs them with the file, so that whoever opens it finds it as
// it was.
const QString kDiarioAparte = QStringLiteral(".diario-aparte");
const QString kRegistroAparte = QStringLiteral(".registro-aparte");
QString apartadoDe(const QString& copia, const QString& sufijo) {
  return copia + (sufijo == QLatin1String("-journal") ? kDiarioAparte : kRegistroAparte);
}

// A name beside `ruta` that no file has yet, nor any file the program puts
// beside it under that name (its journals kept apart, a copy being made).
QString nombreLibre(const QString& base) {
  const auto ocupado = [](const QString& r) {
    for (const QString& s : {QString(), QStringLiteral(".copiando"), kDiarioAparte, kRegistroAparte,
                             kDiarioAparte + QStringLiteral(".copiando"), kRegistroAparte + QStringLiteral(".copiando"),
                             QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
      if (QFileInfo::exists(r + s) || QFileInfo(r + s).isSymLink()) return true;
    return false;
  };
  QString r = base;
  for (int n = 2; ocupado(r); ++n) r = base + QStringLiteral("-%1").arg(n);
  return r;
}

// What the program keeps aside beside the live database: the copies made
// before a recovery, the previous databases of a restore, the logs set
// aside; each "name (size)", for the user to free room.
QStringList apartadosDelPrograma(const QString& carpeta) {
  QStringList r;
  const QDir dir(carpeta);
  for (const QFileInfo& fi :
       dir.entryInfoList({QStringLiteral("ferrumba.imp.sin-recuperar-*"), QStringLiteral("ferrumba.imp.anterior-*"),
                          QStringLiteral("ferrumba.imp.diario-ajeno-*")},
                         QDir::Files, QDir::Name))
    r << conTamano(fi);
  return r;
}

QString conTamano(const QFileInfo& archivo) {
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  return QStringLiteral("\"%1\" (%2)")
      .arg(QDir::toNativeSeparators(archivo.filePath()),
           es.formattedDataSize(archivo.size(), 1, QLocale::DataSizeTraditionalFormat));
}

// The sentence naming them, or "".
QString loQuePuedeBorrar(const QString& carpeta) {
  const QStringList apartados = apartadosDelPrograma(carpeta);
  if (apartados.isEmpty()) return {};
  return QStringLiteral(" En esa carpeta el programa guardó antes estas copias de la base de datos, que puede borrar "
                        "si ya no las necesita: %1.")
      .arg(apartados.join(QStringLiteral(", ")));
}

// Removes a file, also a read-only one. True when it is gone.
bool borra(const QString& ruta) {
  QFile f(ruta);
  f.setPermissions(f.permissions() | QFile::WriteOwner);
  f.remove();
  return !QFileInfo::exists(ruta);
}

// The journal files left beside a database file.
void quitaDiarios(const QString& ruta) {
  for (const char* sufijo : {"-wal", "-shm", "-journal"}) borra(ruta + QString::fromLatin1(sufijo));
}

void quitaTrabajo(const QString& ruta) {
  db::Database::cierra(ruta);
  for (const char* sufijo : {"", "-wal", "-shm", "-journal"}) QFile::remove(ruta + QString::fromLatin1(sufijo));
}

// Copies a file whole and out to the disk, in blocks; false when any of it
// failed (the copy is then removed).
bool copiaEntera(const QString& de, const QString& a, QCryptographicHash* suma) {
  QFile::remove(a);
  QFile origen(de), destino(a);
  if (!origen.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly)) return false;
  QByteArray bloque;
  bool bien = true;
  while (bien && !(bloque = origen.read(1 << 20)).isEmpty()) {
    bien = destino.write(bloque) == bloque.size();
    if (suma) suma->addData(bloque);
    puntoDeCorte();
  }
  bien = bien && origen.error() == QFileDevice::NoError && destino.flush();
  destino.close();
  bien = bien && archivos::vuelcaADisco(a);
  if (!bien) QFile::remove(a);
  return bien;
}

// The reason a database cannot be used, told in Spanish; the engine's own
// words go to the log only.
QString motivoDeError(const QString& ruta, const db::Error& e) {
  qWarning().noquote() << "Base de datos" << ruta << ":" << e.mensaje() << e.detalle();
  return QStringLiteral("el archivo está dañado o no se puede leer");
}



QString nativa(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

namespace {
std::function<void(int)>& alCorte() {
  static std::function<void(int)> f;
  return f;
}
int cortes = 0;
}  // namespace

void puntoDeCorte() {
  if (alCorte()) alCorte()(cortes++);
}

}  // namespace core::inicio

namespace core::pruebas {
void alPuntoDeCorte(std::function<void(int)> f) {
  inicio::cortes = 0;
  inicio::alCorte() = std::move(f);
}
}  // namespace core::pruebas
