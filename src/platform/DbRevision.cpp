// The look at a database file before the program works with it.
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <atomic>

#include "platform/Db.h"
#include "platform/DbInterno.h"

namespace db {

using interno::esperaBloqueo;

Revision revisa(const QString& ruta, bool paginas, const std::atomic<bool>* parar, QStringList* tablas) {
  const QFileInfo fi(ruta);
  if (fi.isDir()) return Revision::Ilegible;
  {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return Revision::Ilegible;
    if (f.size() == 0) return Revision::Vacia;
    if (f.read(16) != QByteArray("SQLite format 3\0", 16)) return Revision::NoEsBase;
  }
  sqlite3* bd = nullptr;
  // Opened to read and write, created never: a journal left by a cut is
  // recovered as the program's own connection would.
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &bd, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    qWarning().noquote() << "Revisión de" << ruta << ":" << (bd ? sqlite3_errmsg(bd) : "");
    sqlite3_close(bd);
    return Revision::Ilegible;
  }
  sqlite3_busy_timeout(bd, esperaBloqueo.load());
  registraExtensiones(bd);  // the indexes are ordered by our collation
  if (parar)
    sqlite3_progress_handler(
        bd, 1000, [](void* p) { return static_cast<const std::atomic<bool>*>(p)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(parar));
  Revision r = Revision::Sana;
  const auto filas = [&](const char* sql, QStringList& salida) {
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(bd, sql, -1, &s, nullptr);
    if (c == SQLITE_OK)
      while ((c = sqlite3_step(s)) == SQLITE_ROW)
        salida << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    if (c != SQLITE_DONE) c = sqlite3_errcode(bd);
    sqlite3_finalize(s);
    if (c != SQLITE_DONE && c != SQLITE_OK) {
      qWarning().noquote() << "Revisión de" << ruta << ":" << sqlite3_errmsg(bd);
      r = (c & 0xff) == SQLITE_INTERRUPT  ? Revision::Interrumpida
          : (c & 0xff) == SQLITE_CORRUPT || (c & 0xff) == SQLITE_NOTADB ? Revision::Danada
                                                                         : Revision::Ilegible;
    }
  };
  QStringList nombres;
  filas("SELECT name FROM sqlite_master WHERE type = 'table'", nombres);
  if (r == Revision::Sana && tablas) *tablas = nombres;
  if (r == Revision::Sana && paginas) {
    QStringList resultado;
    filas("PRAGMA quick_check", resultado);
    if (r == Revision::Sana && resultado != QStringList{QStringLiteral("ok")}) {
      qWarning().noquote() << "Revisión de" << ruta << ":" << resultado.mid(0, 5).join(QStringLiteral("; "));
      r = Revision::Danada;
    }
  }
  sqlite3_close(bd);
  return r;
}

}  // namespace db
