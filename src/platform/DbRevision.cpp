// The look at a database file before the program works with it.
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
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
  Vistazo(const QString& ruta, const std::function<bool()>& parar, bool sola = false)
      : ruta_(ruta), parar_(parar), sola_(sola) {}
  ~Vistazo() { sqlite3_close(bd_); }
  Vistazo(const Vistazo&) = delete;
  Vistazo& operator=(const Vistazo&) = delete;

  // Opened to read and write, created never: a journal beside it is played
  // back as the program's own connection would. Alone: read-only, as a file
  // that nothing changes, so that the engine looks for no journal or log.
  bool abre() {
    const QByteArray nombre = sola_ ? QUrl::fromLocalFile(QFileInfo(ruta_).absoluteFilePath()).toEncoded() +
                                          QByteArrayLiteral("?immutable=1")
                                    : QFile::encodeName(ruta_);
    const int modo = sola_ ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(nombre.constData(), &bd_, modo | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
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
  bool sola_ = false;
  sqlite3* bd_ = nullptr;
  Revision fallo_ = Revision::Sana;
};

Revision revisaCon(const QString& ruta, Examen examen, const std::function<bool()>& parar, QStringList* tablas,
                    bool sola) {
  const QFileInfo fi(ruta);
  if (fi.isDir()) return Revision::Ilegible;
  {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return Revision::Ilegible;
    if (f.size() == 0) return Revision::Vacia;
    if (f.read(16) != QByteArray("SQLite format 3\0", 16)) return Revision::NoEsBase;
  }
  Vistazo v(ruta, parar, sola);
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

quint32 entero(const QByteArray& b, int en) {
  if (b.size() < en + 4) return 0;
  return (quint32(uchar(b[en])) << 24) | (quint32(uchar(b[en + 1])) << 16) | (quint32(uchar(b[en + 2])) << 8) |
         quint32(uchar(b[en + 3]));
}

int tamanoDePagina(const QByteArray& cabecera) {
  if (cabecera.size() < 18) return 0;
  const int t = (uchar(cabecera[16]) << 8) | uchar(cabecera[17]);
  return t == 1 ? 65536 : t;
}

}  // namespace

Revision revisa(const QString& ruta, Examen examen, const std::function<bool()>& parar, QStringList* tablas) {
  return revisaCon(ruta, examen, parar, tablas, false);
}

Revision revisaSola(const QString& ruta, Examen examen, QStringList* tablas) {
  return revisaCon(ruta, examen, {}, tablas, true);
}

bool diarioPuedeSerAjeno(const QString& ruta, const QString& diario) {
  if (!diario.endsWith(QLatin1String("-journal"))) return true;
  QFile base(ruta), d(diario);
  if (!base.open(QIODevice::ReadOnly) || !d.open(QIODevice::ReadOnly)) return false;
  const QByteArray cabecera = base.read(100);
  const QByteArray dc = d.read(28);
  static const QByteArray magia("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  // One the engine would not play back changes nothing.
  if (cabecera.size() < 100 || dc.size() < 28 || !dc.startsWith(magia)) return false;
  const quint32 pagina = entero(dc, 24), sector = entero(dc, 20), paginasAlEmpezar = entero(dc, 16);
  if (int(pagina) != tamanoDePagina(cabecera)) return true;
  if (sector < 32 || sector > 65536 || pagina < 512 || pagina > 65536) return false;
  // The image of the first page, when the journal holds one: the file as its
  // transaction began.
  quint32 registros = entero(dc, 8);
  const qint64 registro = qint64(pagina) + 8;
  if (registros == 0 || registros == 0xffffffffu) registros = quint32((d.size() - sector) / registro);
  QByteArray primera;
  for (quint32 i = 0; i < registros && primera.isEmpty(); ++i) {
    if (!d.seek(sector + i * registro)) break;
    const QByteArray r = d.read(registro);
    if (r.size() < registro) break;
    if (entero(r, 0) == 1) primera = r.mid(4, 100);
  }
  const quint32 cambios = entero(cabecera, 24);
  if (primera.isEmpty()) {
    // The file's first page is then as the transaction found it; its size
    // in pages counts only where the header says it is kept up to date.
    return entero(cabecera, 92) == cambios && entero(cabecera, 28) != paginasAlEmpezar;
  }
  // A transaction of this file adds one to its change counter and at most
  // one to its schema's.
  const auto paso = [&](int en) {
    const quint32 d = entero(cabecera, en) - entero(primera, en);
    return d <= 1;
  };
  return !paso(24) || !paso(40) || entero(cabecera, 56) != entero(primera, 56) || tamanoDePagina(primera) != int(pagina);
}

bool reconstruyeIndices(const QString& ruta) {
  sqlite3* c = nullptr;
  bool bien = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                              nullptr) == SQLITE_OK;
  if (bien) {
    sqlite3_busy_timeout(c, interno::esperaBloqueo.load());
    registraExtensiones(c);  // the indexes are ordered by our collation
    char* error = nullptr;
    bien = sqlite3_exec(c, "REINDEX", nullptr, nullptr, &error) == SQLITE_OK;
    if (!bien) qWarning().noquote() << "Reconstrucción de los índices de" << ruta << ":" << error;
    sqlite3_free(error);
  }
  sqlite3_close(c);
  return bien;
}

}  // namespace db
