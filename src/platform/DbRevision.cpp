// The look at a database file before the program works with it.
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include "platform/Db.h"
#include "platform/DbInterno.h"

namespace db {

QStringList diariosPendientes(const QString& ruta) {
  QStringList r;
  // An empty one holds nothing to play back.
  for (const char* sufijo : {"-journal", "-wal"})
    if (const QFileInfo fi(ruta + QLatin1String(sufijo)); fi.isFile() && fi.size() > 0) r << fi.filePath();
  return r;
}

namespace {

// One connection of the look, closed when it goes.
class Vistazo {
 public:
  Vistazo(const QString& ruta, const std::function<bool()>& parar) : ruta_(ruta), parar_(parar) {}
  ~Vistazo() { sqlite3_close(bd_); }
  Vistazo(const Vistazo&) = delete;
  Vistazo& operator=(const Vistazo&) = delete;

  // Opened to read and write, created never: a journal beside it is played
  // back as the program's own connection would.
  bool abre() {
    if (sqlite3_open_v2(QFile::encodeName(ruta_).constData(), &bd_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      qWarning().noquote() << "Revisión de" << ruta_ << ":" << (bd_ ? sqlite3_errmsg(bd_) : "");
      return false;
    }
    sqlite3_busy_timeout(bd_, interno::esperaBloqueo.load());
    registraExtensiones(bd_);  // the indexes are ordered by our collation
    if (parar_)
      sqlite3_progress_handler(
          bd_, 1000, [](void* p) { return (*static_cast<const std::function<bool()>*>(p))() ? 1 : 0; },
          const_cast<std::function<bool()>*>(&parar_));
    return true;
  }

  // The first column of every row of `sql`; on a failure, what it means.
  QStringList filas(const char* sql) {
    QStringList salida;
    sqlite3_stmt* s = nullptr;
    int c = sqlite3_prepare_v2(bd_, sql, -1, &s, nullptr);
    if (c == SQLITE_OK)
      while ((c = sqlite3_step(s)) == SQLITE_ROW)
        salida << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    if (c != SQLITE_DONE) c = sqlite3_errcode(bd_);
    sqlite3_finalize(s);
    if (c != SQLITE_DONE && c != SQLITE_OK) {
      qWarning().noquote() << "Revisión de" << ruta_ << ":" << sqlite3_errmsg(bd_);
      fallo_ = (c & 0xff) == SQLITE_INTERRUPT                                     ? Revision::Interrumpida
               : (c & 0xff) == SQLITE_CORRUPT || (c & 0xff) == SQLITE_NOTADB ? Revision::Danada
                                                                                : Revision::Ilegible;
    }
    return salida;
  }

  // The engine's check: true when it says the file is sound.
  bool comprueba(const char* pragma) {
    const QStringList resultado = filas(pragma);
    if (fallo_ != Revision::Sana || resultado == QStringList{QStringLiteral("ok")}) return fallo_ == Revision::Sana;
    qWarning().noquote() << "Revisión de" << ruta_ << ":" << resultado.mid(0, 5).join(QStringLiteral("; "));
    return false;
  }

  Revision fallo() const { return fallo_; }
  // After a check that did not pass: why (its failure, or the damage found).
  Revision veredicto() const { return fallo_ == Revision::Sana ? Revision::Danada : fallo_; }

 private:
  QString ruta_;
  std::function<bool()> parar_;
  sqlite3* bd_ = nullptr;
  Revision fallo_ = Revision::Sana;
};

}  // namespace

Revision revisa(const QString& ruta, Examen examen, const std::function<bool()>& parar, QStringList* tablas) {
  const QFileInfo fi(ruta);
  if (fi.isDir()) return Revision::Ilegible;
  {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return Revision::Ilegible;
    if (f.size() == 0) return Revision::Vacia;
    if (f.read(16) != QByteArray("SQLite format 3\0", 16)) return Revision::NoEsBase;
  }
  Vistazo v(ruta, parar);
  if (!v.abre()) return Revision::Ilegible;
  const QStringList nombres = v.filas("SELECT name FROM sqlite_master WHERE type = 'table'");
  if (v.fallo() != Revision::Sana) return v.fallo();
  if (tablas) *tablas = nombres;
  if (examen == Examen::Esquema) return Revision::Sana;
  if (examen == Examen::Paginas) return v.comprueba("PRAGMA quick_check") ? Revision::Sana : v.veredicto();
  if (v.comprueba("PRAGMA integrity_check")) return Revision::Sana;
  if (v.fallo() != Revision::Sana) return v.fallo();
  // What the full check adds to the quick one is the indexes against their
  // tables: when the quick one finds nothing, only an index is wrong.
  if (v.comprueba("PRAGMA quick_check")) return Revision::IndiceDanado;
  return v.veredicto();
}

}  // namespace db
