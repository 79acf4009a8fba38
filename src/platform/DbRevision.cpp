// The look at a database file before the program works with it.
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <optional>
#include <QUrl>
#include <QDateTime>
#include <QRegularExpression>
#include <atomic>
#include <optional>
#include <QtDebug>

#include "platform/Archivos.h"
#include "platform/Db.h"
#include "platform/DbInterno.h"

namespace db {

QStringList diariosPendientes(const QString& ruta) {
  QStringList r;
  // An empty one holds nothing to play back, nor a log with no committed
  // save: the engine plays only committed frames.
  if (const QFileInfo fi(ruta + QStringLiteral("-journal")); fi.isFile() && fi.size() > 0) r << fi.filePath();
  if (registroConGuardado(ruta + QStringLiteral("-wal"))) r << ruta + QStringLiteral("-wal");
  return r;
}

namespace {

// One connection of the look, closed when it goes.
class Vistazo {
 public:
  Vistazo(const QString& ruta, const std::function<bool()>& parar, bool sola = false)
      : ruta_(ruta), parar_(parar), sola_(sola) {}
  ~Vistazo() {
    sqlite3_close(bd_);
    if (!sola_) anotaCierre(ruta_);
  }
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
    if (!sola_) interno::vigilaRegistro(bd_, ruta_);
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

namespace {

// A rollback journal against the file it lies beside.
Origen origenDelDiarioDeRetroceso(const QString& ruta, const QString& diario) {
  QFile base(ruta), d(diario);
  if (!base.open(QIODevice::ReadOnly) || !d.open(QIODevice::ReadOnly)) return Origen::Indeciso;
  const QByteArray cabecera = base.read(100);
  const QByteArray dc = d.read(28);
  static const QByteArray magia("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  // One the engine would not play back changes nothing.
  if (cabecera.size() < 100 || dc.size() < 28 || !dc.startsWith(magia)) return Origen::Propio;
  const quint32 pagina = entero(dc, 24), sector = entero(dc, 20), paginasAlEmpezar = entero(dc, 16);
  if (int(pagina) != tamanoDePagina(cabecera)) return Origen::Ajeno;
  if (sector < 32 || sector > 65536 || pagina < 512 || pagina > 65536) return Origen::Propio;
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
    if (entero(cabecera, 92) != cambios) return Origen::Indeciso;
    return entero(cabecera, 28) == paginasAlEmpezar ? Origen::Propio : Origen::Ajeno;
  }
  // A transaction of this file adds one to the change counter as it ends.
  if (tamanoDePagina(primera) != int(pagina) || entero(cabecera, 56) != entero(primera, 56)) return Origen::Ajeno;
  const quint32 paso = cambios - entero(primera, 24);
  // A file with a write-ahead log (18 and 19 at 2) keeps no rollback
  // journal: one beside it is only that of its change to that mode, which
  // took one step.
  if (cabecera[18] != primera[18] || cabecera[19] != primera[19]) return paso == 1 ? Origen::Propio : Origen::Ajeno;
  return paso <= 1 ? Origen::Propio : Origen::Ajeno;
}

// The header of a write-ahead log: sequence and salts, as the engine wrote
// them; empty when it is none.
QByteArray cabeceraDeRegistro(const QString& diario, int* pagina = nullptr) {
  QFile f(diario);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray c = f.read(32);
  if (c.size() < 32 || (entero(c, 0) & 0xfffffffeu) != 0x377f0682u) return {};
  if (pagina) *pagina = int(entero(c, 8));
  return c.mid(12, 12);
}

QString rutaDeNotas(const QString& ruta) { return ruta + QStringLiteral(".registro-propio"); }

// The logs the program wrote to one file, tied to the file by its
// identity, so that notes copied along with another file decide nothing
// for it. The headers of those whose frames may not be in the file yet are
// kept whole (the last one is the log being written); once a log's frames
// are in the file (the log restarted after it, or was closed) it joins its
// run: the restarts of one log file each add one to its sequence and to its
// first salt, so a run is kept as their difference and a span of sequences,
// however many restarts it saw.
struct Tramo {
  quint32 base = 0, desde = 0, hasta = 0;
};
struct NotasDe {
  QString archivo;  // archivos::identidad of the file they are for
  QList<QByteArray> abiertos;
  QList<Tramo> tramos;
  bool leidas = false;
  bool pendientes = false;  // not yet written: tried again at the next commit
};

quint32 secuencia(const QByteArray& c) { return entero(c, 0); }
quint32 baseDe(const QByteArray& c) { return entero(c, 4) - entero(c, 0); }

bool enArchivo(const NotasDe& d, const QByteArray& c) {
  for (const Tramo& t : d.tramos)
    if (t.base == baseDe(c) && secuencia(c) >= t.desde && secuencia(c) <= t.hasta) return true;
  return false;
}

// The log whose header is `c` has its frames in the file.
void pasaAlArchivo(NotasDe& d, const QByteArray& c) {
  d.abiertos.removeAll(c);
  for (Tramo& t : d.tramos)
    if (t.base == baseDe(c)) {
      t.desde = qMin(t.desde, secuencia(c));
      t.hasta = qMax(t.hasta, secuencia(c));
      return;
    }
  d.tramos << Tramo{baseDe(c), secuencia(c), secuencia(c)};
}

// Every log noted is in the file; true when one was not.
bool todosAlArchivo(NotasDe& d) {
  const QList<QByteArray> abiertos = d.abiertos;
  for (const QByteArray& c : abiertos) pasaAlArchivo(d, c);
  return !abiertos.isEmpty();
}

struct Notas {
  QMutex m;
  QSet<QString> vigiladas;
  QHash<QString, NotasDe> de;
};
Notas& notas() {
  static Notas n;
  return n;
}
QString clave(const QString& ruta) { return QFileInfo(ruta).absoluteFilePath(); }

// The notes on the disk, when they are for the file now at `ruta` (or for
// the one `archivo` names); none otherwise. An earlier release kept each
// header with its mark ("…:1" once in the file).
std::optional<NotasDe> leeNotas(const QString& ruta, const QString& archivo = {}) {
  QFile f(rutaDeNotas(ruta));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonObject o = QJsonDocument::fromJson(f.read(16 << 20)).object();
  NotasDe r;
  r.archivo = o.value(QLatin1String("archivo")).toString();
  const QString ahora = archivos::identidad(ruta);
  if (r.archivo.isEmpty() || (r.archivo != ahora && r.archivo != archivo)) return std::nullopt;
  for (const QJsonValue& v : o.value(QLatin1String("tramos")).toArray()) {
    const QStringList t = v.toString().split(QLatin1Char(':'));
    bool a = false, b = false, c = false;
    const Tramo x{t.value(0).toUInt(&a, 16), t.value(1).toUInt(&b, 16), t.value(2).toUInt(&c, 16)};
    if (t.size() == 3 && a && b && c) r.tramos << x;
  }
  for (const QJsonValue& v : o.value(QLatin1String("registros")).toArray()) {
    const QString t = v.toString();
    const QByteArray c = QByteArray::fromHex(t.left(24).toLatin1());
    if (c.size() != 12) continue;
    if (t.endsWith(QLatin1String(":1")))
      pasaAlArchivo(r, c);
    else if (!r.abiertos.contains(c))
      r.abiertos << c;
  }
  r.leidas = true;
  return r;
}

// False when the notes could not be written: they are tried again at the
// next commit.
bool escribeNotas(const QString& ruta, NotasDe& n) {
  n.archivo = archivos::identidad(ruta);
  QJsonArray abiertos, tramos;
  for (const QByteArray& c : n.abiertos) abiertos << QString::fromLatin1(c.toHex() + ":0");
  for (const Tramo& t : n.tramos)
    tramos << QStringLiteral("%1:%2:%3").arg(t.base, 8, 16, QLatin1Char('0')).arg(t.desde, 8, 16, QLatin1Char('0'))
                  .arg(t.hasta, 8, 16, QLatin1Char('0'));
  QSaveFile f(rutaDeNotas(ruta));
  n.pendientes = n.archivo.isEmpty() || !f.open(QIODevice::WriteOnly) ||
                 f.write(QJsonDocument(QJsonObject{{"archivo", n.archivo}, {"registros", abiertos}, {"tramos", tramos}})
                             .toJson(QJsonDocument::Compact)) <= 0 ||
                 !f.commit();
  return !n.pendientes;
}

// The notes of `ruta` as this program keeps them, read from the disk the
// first time or when another file has taken its place.
NotasDe& notasDe(Notas& n, const QString& ruta) {
  NotasDe& d = n.de[clave(ruta)];
  if (!d.leidas || d.archivo != archivos::identidad(ruta)) {
    const bool pendientes = d.leidas && d.pendientes;
    d = leeNotas(ruta).value_or(NotasDe{});
    d.leidas = true;
    d.archivo = archivos::identidad(ruta);
    d.pendientes = pendientes;
  }
  return d;
}

}  // namespace

QByteArray cabeceraDelRegistro(const QString& diario) { return cabeceraDeRegistro(diario); }

Origen origenDelDiario(const QString& ruta, const QString& diario) {
  if (diario.endsWith(QLatin1String("-journal"))) return origenDelDiarioDeRetroceso(ruta, diario);
  int pagina = 0;
  const QByteArray w = cabeceraDeRegistro(diario, &pagina);
  if (w.isEmpty()) return Origen::Propio;  // the engine reads nothing from it
  {
    QFile base(ruta);
    if (base.open(QIODevice::ReadOnly) && pagina != tamanoDePagina(base.read(100))) return Origen::Ajeno;
  }
  // Only a note decides: a log whose frames are in the file already is old;
  // the one still open is the file's own; any other (ahead of the notes,
  // notes missing, unwritten or of another file) nothing decides.
  if (const std::optional<NotasDe> n = leeNotas(ruta)) {
    if (n->abiertos.contains(w)) return Origen::Propio;
    if (enArchivo(*n, w)) return Origen::Ajeno;
  }
  return Origen::Indeciso;
}

namespace {

// The frames of a write-ahead log as the engine reads them back: after a
// header it accepts, each frame of the same salts whose checksum runs on
// from the one before; read frame by frame, as a log can be far larger than
// memory should hold.
class Marcos {
 public:
  explicit Marcos(const QString& diario) : f_(diario) {
    if (!f_.open(QIODevice::ReadOnly)) return;
    abierto_ = true;
    const QByteArray c = f_.read(32);
    if (c.size() < 32 || (entero(c, 0) & 0xfffffffeu) != 0x377f0682u) return;
    grande_ = entero(c, 0) & 1;
    pagina_ = entero(c, 8);
    version_ = entero(c, 4);
    if (pagina_ < 512 || pagina_ > 65536 || (pagina_ & (pagina_ - 1))) return;
    sales_ = c.mid(16, 8);
    suma(c.constData(), 24, s0_, s1_);
    leible_ = s0_ == entero(c, 24) && s1_ == entero(c, 28);
  }
  // The file could be read; the engine reads its frames (else it ignores
  // them all); the format is the one it knows.
  bool abierto() const { return abierto_; }
  bool leible() const { return leible_; }
  bool conocido() const { return version_ == 3007000u; }
  // The next frame, in actual(): false at the end, or at the first frame
  // the engine would not play (then in actual() too, when whole).
  bool siguiente() {
    if (!leible_) return false;
    m_ = f_.read(pagina_ + 24);
    if (m_.size() < pagina_ + 24 || !sigue(m_, s0_, s1_)) return false;
    s0_ = entero(m_, 16);
    s1_ = entero(m_, 20);
    return true;
  }
  const QByteArray& actual() const { return m_; }
  // The frame ends a transaction: it gives the file's size after it.
  static bool confirma(const QByteArray& m) { return entero(m, 4) != 0; }
  // `m` is of this log and its checksum runs on from the frame `antes`.
  bool sigueA(const QByteArray& m, const QByteArray& antes) const {
    return sigue(m, entero(antes, 16), entero(antes, 20));
  }
  // The frame after the last one read, whatever it holds.
  QByteArray lee() { return leible_ ? f_.read(pagina_ + 24) : QByteArray(); }
  bool completo(const QByteArray& m) const { return leible_ && m.size() == pagina_ + 24; }

 private:
  void suma(const char* p, qint64 n, quint32& s0, quint32& s1) const {
    for (qint64 i = 0; i + 8 <= n; i += 8) {
      const auto palabra = [&](qint64 en) {
        const uchar* b = reinterpret_cast<const uchar*>(p + en);
        return grande_ ? (quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3])
                       : (quint32(b[3]) << 24 | quint32(b[2]) << 16 | quint32(b[1]) << 8 | b[0]);
      };
      s0 += palabra(i) + s1;
      s1 += palabra(i + 4) + s0;
    }
  }
  bool sigue(const QByteArray& m, quint32 a0, quint32 a1) const {
    if (m.size() < pagina_ + 24 || entero(m, 0) == 0 || m.mid(8, 8) != sales_) return false;
    suma(m.constData(), 8, a0, a1);
    suma(m.constData() + 24, pagina_, a0, a1);
    return a0 == entero(m, 16) && a1 == entero(m, 20);
  }

  QFile f_;
  bool abierto_ = false, leible_ = false, grande_ = false;
  qint64 pagina_ = 0;
  quint32 version_ = 0, s0_ = 0, s1_ = 0;
  QByteArray sales_, m_;
};

// Past the frames the engine plays (`m` read up to the first that does
// not belong), a save was lost only when a frame that ends a transaction
// (it gives the file's size after it) follows, of this same log, whose
// checksum runs on from the frame before it: the chain as it was written,
// broken only by the damage. A save cut short leaves none: its frames may
// even have been rewritten in place, their checksums to be mended at its
// commit.
bool guardadoTrasElDano(Marcos& m) {
  QByteArray previo = m.actual();
  if (!m.completo(previo)) return false;
  for (QByteArray siguiente = m.lee(); m.completo(siguiente); siguiente = m.lee()) {
    if (Marcos::confirma(siguiente) && m.sigueA(siguiente, previo)) return true;
    previo = siguiente;
  }
  return false;
}

}  // namespace

bool registroConGuardado(const QString& diario) {
  if (!QFileInfo(diario).isFile() || QFileInfo(diario).size() == 0) return false;
  Marcos m(diario);
  // One that cannot be read, or of a format the engine would refuse, is
  // judged as any other.
  if (!m.abierto() || (m.leible() && !m.conocido())) return true;
  while (m.siguiente())
    if (Marcos::confirma(m.actual())) return true;
  // Or one past a damage (registroDanadoEnMedio, read on from here): saves
  // the engine would not play are still saves.
  return guardadoTrasElDano(m);
}

bool registroDanadoEnMedio(const QString& diario) {
  Marcos m(diario);
  // The frames the engine plays: up to the first that does not belong.
  while (m.siguiente()) {
  }
  return guardadoTrasElDano(m);
}

void anotaRegistrosDe(const QString& ruta) {
  Notas& n = notas();
  QMutexLocker l(&n.m);
  n.vigiladas.insert(clave(ruta));
}

void anotaRegistro(const QString& ruta) {
  const QByteArray w = cabeceraDeRegistro(ruta + QStringLiteral("-wal"));
  if (w.isEmpty()) return;
  Notas& n = notas();
  QMutexLocker l(&n.m);
  {
    const auto it = n.de.constFind(clave(ruta));
    if (it != n.de.cend() && it->leidas && !it->pendientes && !it->abiertos.isEmpty() && it->abiertos.last() == w)
      return;
  }
  NotasDe& d = notasDe(n, ruta);
  if (d.abiertos.isEmpty() || d.abiertos.last() != w) {
    // A log begins anew only once every frame of the one before is in the file.
    todosAlArchivo(d);
    d.abiertos << w;
  } else if (!d.pendientes) {
    return;
  }
  escribeNotas(ruta, d);
}

void anotaCierre(const QString& ruta) {
  Notas& n = notas();
  QMutexLocker l(&n.m);
  if (!n.vigiladas.contains(clave(ruta)) || !QFileInfo::exists(ruta)) return;
  // With no log holding a committed save beside it, every frame of every
  // log is in the file.
  if (registroConGuardado(ruta + QStringLiteral("-wal"))) return;
  NotasDe& d = notasDe(n, ruta);
  if (todosAlArchivo(d) || d.pendientes) escribeNotas(ruta, d);
}

void anotaRegistroAplicado(const QString& ruta, const QByteArray& cabecera, const QString& antes) {
  Notas& n = notas();
  QMutexLocker l(&n.m);
  NotasDe d = leeNotas(ruta, antes).value_or(NotasDe{});
  const auto it = n.de.constFind(clave(ruta));
  if (it != n.de.cend() && it->leidas && (it->archivo == antes || (d.abiertos.isEmpty() && d.tramos.isEmpty()))) {
    d.abiertos = it->abiertos;
    d.tramos = it->tramos;
  }
  todosAlArchivo(d);
  if (cabecera.size() == 12) pasaAlArchivo(d, cabecera);
  d.leidas = true;
  escribeNotas(ruta, d);
  n.de.insert(clave(ruta), d);
}

namespace pruebas {
void ataNotas(const QString& ruta) {
  QFile f(rutaDeNotas(ruta));
  if (!f.open(QIODevice::ReadOnly)) return;
  QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
  f.close();
  o.insert(QStringLiteral("archivo"), archivos::identidad(ruta));
  QSaveFile g(rutaDeNotas(ruta));
  if (g.open(QIODevice::WriteOnly) && g.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) > 0) g.commit();
  Notas& n = notas();
  QMutexLocker l(&n.m);
  n.de.remove(clave(ruta));
}
}  // namespace pruebas

void olvidaRegistros(const QString& ruta) {
  Notas& n = notas();
  QMutexLocker l(&n.m);
  n.de.remove(clave(ruta));
  QFile::remove(rutaDeNotas(ruta));
  // the mark of a rebuild left unfinished on the file that was there
  QFile::remove(ruta + QStringLiteral(".rehaciendo-indices"));
}

namespace interno {
namespace {
int alGuardar(void*, sqlite3* s, const char* base, int paginas) {
  if (const char* archivo = sqlite3_db_filename(s, base); archivo && *archivo) anotaRegistro(QString::fromUtf8(archivo));
  // What the engine's own hook does, which this one replaces.
  if (paginas >= 1000) sqlite3_wal_checkpoint_v2(s, base, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return SQLITE_OK;
}
}  // namespace

void vigilaRegistro(sqlite3* s, const QString& ruta) {
  Notas& n = notas();
  QMutexLocker l(&n.m);
  if (n.vigiladas.contains(clave(ruta))) sqlite3_wal_hook(s, alGuardar, nullptr);
}
}  // namespace interno

namespace {
// The rows of `sql` as text; false when it failed (the engine's words in `error`).
bool textos(sqlite3* c, const QByteArray& sql, QList<QStringList>& salida, QString* error = nullptr) {
  sqlite3_stmt* s = nullptr;
  int codigo = sqlite3_prepare_v2(c, sql.constData(), -1, &s, nullptr);
  if (codigo == SQLITE_OK)
    while ((codigo = sqlite3_step(s)) == SQLITE_ROW) {
      QStringList fila;
      for (int i = 0; i < sqlite3_column_count(s); ++i)
        fila << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
      salida << fila;
    }
  if (codigo != SQLITE_DONE && error) *error = QString::fromUtf8(sqlite3_errmsg(c));
  sqlite3_finalize(s);
  return codigo == SQLITE_DONE;
}

// rowid → its values, as `sql` gives them (the rowid first); a rowid given
// twice keeps a mark, so that it disagrees with any single row.
bool valores(sqlite3* c, const QByteArray& sql, QHash<qint64, QByteArray>& salida) {
  sqlite3_stmt* s = nullptr;
  int codigo = sqlite3_prepare_v2(c, sql.constData(), -1, &s, nullptr);
  if (codigo == SQLITE_OK)
    while ((codigo = sqlite3_step(s)) == SQLITE_ROW) {
      QByteArray v;
      for (int i = 1; i < sqlite3_column_count(s); ++i) {
        v += char('0' + sqlite3_column_type(s, i));
        v += QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i));
        v += '\x1f';
      }
      QByteArray& a = salida[sqlite3_column_int64(s, 0)];
      a = a.isEmpty() ? v : a + '\x1e' + v;
    }
  sqlite3_finalize(s);
  return codigo == SQLITE_DONE;
}

QByteArray entreComillas(const QString& n) { return '"' + QString(n).replace('"', QStringLiteral("\"\"")).toUtf8() + '"'; }

sqlite3* abreParaIndices(const QString& ruta, int modo) {
  sqlite3* c = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &c, modo | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close(c);
    return nullptr;
  }
  sqlite3_busy_timeout(c, interno::esperaBloqueo.load());
  registraExtensiones(c);  // the indexes are ordered by our collation
  interno::vigilaRegistro(c, ruta);
  return c;
}

const char* kIndices =
    "SELECT i.name, i.tbl_name, coalesce(i.sql, '') FROM sqlite_master i JOIN sqlite_master t ON t.name = i.tbl_name "
    "AND t.type = 'table' WHERE i.type = 'index' AND t.sql NOT LIKE '%WITHOUT ROWID%' ORDER BY i.tbl_name, i.name";

// The statement that made an index, as the engine keeps it ("CREATE
// [UNIQUE] INDEX name rest"), cut after its name: {head, name, rest}.
struct Sentencia {
  QString cabeza, nombre, resto;
};
std::optional<Sentencia> partes(const QString& sql) {
  static const QRegularExpression cabeza(QStringLiteral(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\s+(IF\s+NOT\s+EXISTS\s+)?)"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = cabeza.match(sql);
  if (!m.hasMatch()) return std::nullopt;
  int i = int(m.capturedEnd());
  const QChar abre = i < sql.size() ? sql[i] : QChar();
  const QChar cierra = abre == u'[' ? QChar(u']') : abre;
  if (abre == u'"' || abre == u'`' || abre == u'[') {
    for (++i; i < sql.size(); ++i)
      if (sql[i] == cierra) {
        if (cierra != u']' && i + 1 < sql.size() && sql[i + 1] == cierra) ++i;
        else break;
      }
    ++i;
  } else {
    while (i < sql.size() && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$')) ++i;
  }
  if (i > sql.size() || i == int(m.capturedEnd())) return std::nullopt;
  return Sentencia{m.captured(0), sql.mid(int(m.capturedEnd()), i - int(m.capturedEnd())), sql.mid(i)};
}

// The terms of an index's key as its statement writes them (the column list
// after ON, split at its own commas, each without ASC or DESC).
QStringList terminos(const QString& resto) {
  QStringList r;
  QString actual;
  int hondura = 0;
  QChar comilla;
  for (const QChar ch : resto) {
    if (!comilla.isNull()) {
      if (ch == comilla) comilla = QChar();
    } else if (ch == u'\'' || ch == u'"' || ch == u'`') {
      comilla = ch;
    } else if (ch == u'[') {
      comilla = u']';
    } else if (ch == u'(') {
      if (++hondura == 1) continue;
    } else if (ch == u')') {
      if (--hondura == 0) {
        r << actual;
        break;
      }
    } else if (ch == u',' && hondura == 1) {
      r << actual;
      actual.clear();
      continue;
    }
    if (hondura >= 1) actual += ch;
  }
  static const QRegularExpression orden(QStringLiteral(R"(\s+(ASC|DESC)\s*$)"), QRegularExpression::CaseInsensitiveOption);
  for (QString& t : r) t = t.remove(orden).trimmed();
  return r;
}

// The rows of the table `tabla` that the expression index `indice`
// (statement `sql`) lacks with their values: for each row its terms are
// computed from the row, then looked up through the index with its rowid.
// False when the engine would not do it so.
bool sinEntrada(sqlite3* c, const QString& tabla, const QString& indice, const QString& sql, QSet<qint64>& filas) {
  const std::optional<Sentencia> s = partes(sql);
  const QStringList t = s ? terminos(s->resto) : QStringList();
  if (t.isEmpty()) return false;
  QByteArray valores, busca;
  for (int i = 0; i < t.size(); ++i) {
    const QByteArray v = "ferrumba_v" + QByteArray::number(i);
    valores += ", " + t[i].toUtf8() + " AS " + v;
    busca += " AND " + t[i].toUtf8() + " IS a." + v;
  }
  const QByteArray tb = entreComillas(tabla);
  QList<QStringList> r;
  if (!textos(c,
              "SELECT a.ferrumba_r FROM (SELECT rowid AS ferrumba_r" + valores + " FROM " + tb +
                  " NOT INDEXED) AS a WHERE NOT EXISTS (SELECT 1 FROM " + tb + " INDEXED BY " + entreComillas(indice) +
                  " WHERE rowid = a.ferrumba_r" + busca + ")",
              r))
    return false;
  for (const QStringList& f : r) filas.insert(f.value(0).toLongLong());
  return true;
}

// The mark of a rebuild that left the old pages of an index unused in the
// file: the next call rewrites the file, whatever else it finds.
QString rutaDeSueltas(const QString& ruta) { return ruta + QStringLiteral(".rehaciendo-indices"); }

// True when the last statement failed on a damaged page.
bool danado(sqlite3* c) { return (sqlite3_extended_errcode(c) & 0xff) == SQLITE_CORRUPT; }
}  // namespace

QList<Discordancia> entradasDiscordantes(const QString& ruta, QStringList* ilegibles) {
  QList<Discordancia> r;
  sqlite3* c = abreParaIndices(ruta, SQLITE_OPEN_READONLY);
  if (!c) return r;
  QList<QStringList> indices;
  textos(c, kIndices, indices);
  for (const QStringList& ix : indices) {
    const QString& indice = ix[0];
    const QString& tabla = ix[1];
    const QByteArray t = entreComillas(tabla);
    const QByteArray porEl = " FROM " + t + " INDEXED BY " + entreComillas(indice);
    // A partial index holds only some rows; its entries are not compared.
    if (ix[2].contains(QLatin1String(" WHERE "), Qt::CaseInsensitive)) continue;
    QList<QStringList> partesDelIndice;
    if (!textos(c, "PRAGMA index_xinfo(" + entreComillas(indice) + ")", partesDelIndice)) continue;
    QByteArray columnas;
    bool expresion = false;
    for (const QStringList& p : partesDelIndice) {
      if (p.value(5) != QLatin1String("1")) continue;
      if (p.value(1).toInt() < 0) expresion = true;
      columnas += ", " + entreComillas(p.value(2));
    }
    QHash<qint64, QByteArray> porIndice, porTabla;
    QSet<qint64> filas;
    if (expresion) {
      // Its values are not read back from it: its rowids are, and each row
      // is looked up through it by the values it computes.
      if (!valores(c, "SELECT rowid, rowid" + porEl, porIndice)) {
        if (ilegibles && danado(c)) *ilegibles << indice;
        continue;
      }
      if (!valores(c, "SELECT rowid, rowid FROM " + t + " NOT INDEXED", porTabla)) continue;
      if (!sinEntrada(c, tabla, indice, ix[2], filas)) continue;
      for (auto it = porIndice.cbegin(); it != porIndice.cend(); ++it)
        if (!porTabla.contains(it.key()) || it.value().contains('\x1e')) filas.insert(it.key());
    } else {
      if (!valores(c, "SELECT rowid" + columnas + porEl, porIndice)) {
        if (ilegibles && danado(c)) *ilegibles << indice;
        continue;
      }
      if (!valores(c, "SELECT rowid" + columnas + " FROM " + t + " NOT INDEXED", porTabla)) continue;
      for (auto it = porTabla.cbegin(); it != porTabla.cend(); ++it)
        if (porIndice.value(it.key()) != it.value()) filas.insert(it.key());
      for (auto it = porIndice.cbegin(); it != porIndice.cend(); ++it)
        if (!porTabla.contains(it.key())) filas.insert(it.key());
    }
    QList<qint64> orden(filas.begin(), filas.end());
    std::sort(orden.begin(), orden.end());
    for (qint64 f : orden) r << Discordancia{tabla, indice, f};
  }
  sqlite3_close(c);
  return r;
}

bool soloIndicesIlegibles(const QString& ruta) {
  QStringList ilegibles;
  entradasDiscordantes(ruta, &ilegibles);
  // Or a rebuild of them left their old pages unused, and its mark.
  if (ilegibles.isEmpty() && !QFileInfo::exists(rutaDeSueltas(ruta))) return false;
  sqlite3* c = abreParaIndices(ruta, SQLITE_OPEN_READONLY);
  if (!c) return false;
  QList<QStringList> tablas;
  bool bien = textos(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND rootpage > 0", tablas);
  for (const QStringList& t : tablas) {
    if (!bien) break;
    // Every value read, long ones too.
    sqlite3_stmt* st = nullptr;
    int codigo = sqlite3_prepare_v2(c, ("SELECT * FROM " + entreComillas(t[0]) + " NOT INDEXED").constData(), -1,
                                    &st, nullptr);
    if (codigo == SQLITE_OK)
      while ((codigo = sqlite3_step(st)) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(st); ++i) sqlite3_column_bytes(st, i);
    sqlite3_finalize(st);
    bien = codigo == SQLITE_DONE;
  }
  sqlite3_close(c);
  return bien;
}

namespace {
std::function<void(int)>& alPaso() {
  static std::function<void(int)> f;
  return f;
}
std::atomic<int> pasos{0};
void pasoDeIndices() {
  if (alPaso()) alPaso()(pasos++);
}

}  // namespace

namespace pruebas {
void alPasoDeIndices(std::function<void(int)> f) {
  pasos = 0;
  alPaso() = std::move(f);
}
}  // namespace pruebas

QString reconstruyeIndices(const QString& ruta) {
  sqlite3* c = abreParaIndices(ruta, SQLITE_OPEN_READWRITE);
  if (!c) return QStringLiteral("no se ha podido abrir el archivo");
  // Tests: points where a cut is tried, within the engine's work too.
  const auto vigila = [&c] {
    if (alPaso())
      sqlite3_progress_handler(c, 40000, [](void*) { return pasoDeIndices(), 0; }, nullptr);
  };
  vigila();
  const auto ejecuta = [&c](const QByteArray& sql, QString* error) {
    char* e = nullptr;
    const bool bien = sqlite3_exec(c, sql.constData(), nullptr, nullptr, &e) == SQLITE_OK;
    if (!bien) {
      qWarning().noquote() << "Reconstrucción de los índices:" << e << sql.left(200);
      if (error) *error = QString::fromUtf8(e ? e : "");
    }
    sqlite3_free(e);
    return bien;
  };
  const auto causa = [&c](const QString& motor) {
    const int codigo = sqlite3_extended_errcode(c) & 0xff;
    if (codigo == SQLITE_FULL) return QStringLiteral("no hay espacio libre suficiente en el disco");
    if (codigo == SQLITE_CONSTRAINT)
      return QStringLiteral("dos registros tienen el mismo valor donde un índice no admite repetidos (%1)").arg(motor);
    if (codigo == SQLITE_READONLY || codigo == SQLITE_PERM || codigo == SQLITE_CANTOPEN)
      return QStringLiteral("no se puede escribir en el archivo");
    return QStringLiteral("el motor de la base de datos no lo ha permitido (%1)").arg(motor);
  };
  const auto cierra = [&] {
    sqlite3_close(c);
    c = nullptr;
    anotaCierre(ruta);
  };
  const QString sueltas = rutaDeSueltas(ruta);
  const QString carpeta = QFileInfo(ruta).absolutePath();
  QString error, motivo;
  bool rehecho = ejecuta("REINDEX", &error);
  const QString primera = rehecho ? QString() : causa(error);
  if (!rehecho) {
    // An index whose own pages are damaged cannot be rebuilt where it
    // stands: in one transaction it is made anew beside it and the schema
    // points it at the new pages; its old ones are left unused, which the
    // file rewritten whole then drops. A cut before the commit leaves the
    // file as it was; after it, the mark written first has the next call
    // rewrite the file.
    QList<QStringList> indices;
    textos(c, kIndices, indices);
    bool cambiado = false;
    for (const QStringList& ix : indices) {
      if (ejecuta("REINDEX " + entreComillas(ix[0]), &error)) continue;
      // Only an index whose own pages cannot be read is replaced; a table's
      // own key only the table can make.
      const std::optional<Sentencia> s = partes(ix[2]);
      if (!danado(c) || !s) {
        motivo = causa(error);
        break;
      }
      if (!QFileInfo::exists(sueltas)) {
        // Its being there is what counts, whatever a cut left in it.
        QFile marca(sueltas);
        const bool escrita = marca.open(QIODevice::WriteOnly) && marca.write(ix[0].toUtf8() + '\n') > 0 && marca.flush();
        marca.close();
        if (!escrita || !archivos::vuelcaADisco(sueltas) || !archivos::vuelcaADisco(carpeta)) {
          QFile::remove(sueltas);
          motivo = archivos::discoLleno(carpeta) ? QStringLiteral("no hay espacio libre suficiente en el disco")
                                                 : QStringLiteral("no se puede escribir en la carpeta del archivo");
          break;
        }
      }
      pasoDeIndices();
      const QString nuevo = QStringLiteral("ferrumba_rehecho_") + QString::number(QDateTime::currentMSecsSinceEpoch());
      const QByteArray n = ix[0].toUtf8().replace('\'', "''"), nn = nuevo.toUtf8();
      bool bien = ejecuta("BEGIN IMMEDIATE", &error);
      bien = bien && ejecuta((s->cabeza + entreComillas(nuevo) + s->resto).toUtf8(), &error);
      bien = bien && ejecuta("PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM "
                             "sqlite_master WHERE type = 'index' AND name = '" + nn + "') WHERE type = 'index' AND "
                             "name = '" + n + "'; DELETE FROM sqlite_master WHERE type = 'index' AND name = '" + nn +
                                 "'; PRAGMA writable_schema = OFF",
                             &error);
      if (!bien) motivo = causa(error);
      bien = bien && ejecuta("COMMIT", &error);
      if (!bien) {
        if (motivo.isEmpty()) motivo = causa(error);
        ejecuta("ROLLBACK", nullptr);
        break;
      }
      cambiado = true;
      pasoDeIndices();
      // The schema read again, as it now stands.
      cierra();
      c = abreParaIndices(ruta, SQLITE_OPEN_READWRITE);
      if (!c) return QStringLiteral("no se ha podido abrir el archivo");
      vigila();
    }
    // Every other index was rebuilt on the way.
    rehecho = motivo.isEmpty() && cambiado;
    if (motivo.isEmpty() && !cambiado) motivo = primera;
  }
  // The unused pages go with the file rewritten whole (itself all or
  // nothing); the mark after it.
  if (rehecho && QFileInfo::exists(sueltas)) {
    pasoDeIndices();
    if (!ejecuta("VACUUM", &error)) {
      motivo = causa(error);
    } else {
      pasoDeIndices();
      QFile::remove(sueltas);
      archivos::vuelcaADisco(carpeta);
    }
  }
  cierra();
  return motivo;
}

}  // namespace db
