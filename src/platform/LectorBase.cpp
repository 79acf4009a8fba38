#include "platform/LectorBase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <atomic>

#include "platform/Db.h"

namespace lectura {

namespace {

QString& carpetaHerramientas() {
  static QString c;
  return c;
}
std::atomic<int> espera{120000};
// mdb-tables and mdb-schema answer at once on a sound file.
constexpr int kEsperaCorta = 15000;
// What the tools may write: the list of tables and a table's schema are
// small; a table's rows at most so many times the file (names repeat on
// every row, binary values grow by a third in base64).
constexpr qint64 kSalidaCorta = 4 << 20;
constexpr qint64 kVecesArchivo = 16;
constexpr qint64 kSalidaMinima = qint64(64) << 20;
// One row: a picture of the older program is far smaller.
constexpr qint64 kFilaMaxima = qint64(256) << 20;
// The end of the tool's error output kept for the log.
constexpr qsizetype kColaErrores = 4096;
// A latido and a look at the clock at least this often while a tool runs.
constexpr int kPaso = 10;

const QString kNoSeLee = QStringLiteral("No se puede leer la base de datos \"%1\": %2");

// ---- Our own kind, read-only.

class LectorSqlite : public Lector {
 public:
  explicit LectorSqlite(const QString& ruta)
      : ruta_(ruta), nombre_(QStringLiteral("lectura-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    c.setDatabaseName(ruta);
    c.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!c.open()) throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta), QStringLiteral("no se puede abrir.")));
    db::registraExtensiones(c);
  }
  ~LectorSqlite() override {
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  // Virtual tables are left out: reading one would run its module on what
  // the file says.
  QStringList tablas() override {
    QStringList r;
    for (const auto& f : consulta(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name "
                                                 "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")))
      if (!EsTablaVirtual(f[1].toString())) r << f[0].toString();
    return r;
  }
  QVector<Columna> columnas(const QString& tabla) override {
    QVector<Columna> r;
    for (const auto& f : consulta(QStringLiteral("PRAGMA table_info(%1)").arg(db::cita(tabla)))) {
      const QString t = f[2].toString().toUpper();
      Tipo tipo = Tipo::Texto;
      if (t.contains(QLatin1String("BOOL")))
        tipo = Tipo::SiNo;
      else if (t.contains(QLatin1String("INT")))
        tipo = Tipo::Entero;
      else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("DOUB")) ||
               t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")))
        tipo = Tipo::Real;
      else if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        tipo = Tipo::Fecha;
      else if (t.contains(QLatin1String("BLOB")))
        tipo = Tipo::Binario;
      r.append({f[1].toString(), tipo});
    }
    return r;
  }
  void recorre(const QString& tabla, const std::function<void(QVector<QVariant>&)>& fila) override {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM %1").arg(db::cita(tabla))))
      throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta_), QStringLiteral("está dañada.")));
    const int n = q.record().count();
    QVector<QVariant> f(n);
    for (int k = 1; q.next(); ++k) {
      f.resize(n);
      for (int i = 0; i < n; ++i) f[i] = q.value(i);
      fila(f);
      if (latido_ && k % 1000 == 0) latido_();
    }
    if (q.lastError().isValid())
      throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta_), QStringLiteral("está dañada.")));
  }
  bool integro() override {
    try {
      const auto r = consulta(QStringLiteral("PRAGMA quick_check"));
      return !r.isEmpty() && r.first().first().toString() == QLatin1String("ok");
    } catch (const db::Error&) {
      return false;
    }
  }

 private:
  QVector<QVector<QVariant>> consulta(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    q.setForwardOnly(true);
    if (!q.exec(sql)) throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta_), QStringLiteral("está dañada.")));
    QVector<QVector<QVariant>> r;
    const int n = q.record().count();
    while (q.next()) {
      QVector<QVariant> f(n);
      for (int i = 0; i < n; ++i) f[i] = q.value(i);
      r << f;
    }
    return r;
  }
  QString ruta_, nombre_;
};

// ---- Jet and ACE files, through mdbtools.

// What the tools write on their error output when the file is damaged:
// reads past its end, pages that are not what they should be.
bool hablaDeDano(const QByteArray& errores) {
  static const QRegularExpression dano(
      QStringLiteral("beyond EOF|unable to|failed|unrecognized format|not a valid|doesn't match"),
      QRegularExpression::CaseInsensitiveOption);
  return dano.match(QString::fromUtf8(errores)).hasMatch();
}

class LectorJet : public Lector {
 public:
  explicit LectorJet(const QString& ruta) : ruta_(ruta), tamano_(QFileInfo(ruta).size()) {}

  QStringList tablas() override {
    if (tablas_.isEmpty()) {
      QByteArray salida;
      ejecuta(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), ruta_}, kSalidaCorta,
              [&](const QByteArray& trozo) { salida += trozo; });
      for (const QString& l : QString::fromUtf8(salida).split(u'\n'))
        if (!l.trimmed().isEmpty()) tablas_ << l.trimmed();
      // A file cut before its catalogue lists nothing and says nothing.
      if (tablas_.isEmpty())
        throw db::Error(
            kNoSeLee.arg(QDir::toNativeSeparators(ruta_), QStringLiteral("el archivo está dañado o incompleto.")));
    }
    return tablas_;
  }

  QVector<Columna> columnas(const QString& tabla) override {
    auto it = columnas_.constFind(tabla);
    if (it != columnas_.constEnd()) return *it;
    QByteArray salida;
    ejecuta(QStringLiteral("mdb-schema"),
            {QStringLiteral("-T"), tabla, QStringLiteral("--no-indexes"), QStringLiteral("--no-relations"),
             QStringLiteral("--no-comments"), QStringLiteral("--no-drop-table"), ruta_, QStringLiteral("access")},
            kSalidaCorta, [&](const QByteArray& trozo) { salida += trozo; });
    // "[name]  type," where the type may hold a comma of its own ("Numeric (18, 2)").
    static const QRegularExpression linea(QStringLiteral("^\\s*\\[([^\\]]+)\\]\\s+(.+?)\\s*,?\\s*$"));
    QVector<Columna> r;
    bool dentro = false;
    for (const QString& l : QString::fromUtf8(salida).split(u'\n')) {
      if (l.trimmed().startsWith(QLatin1String("CREATE TABLE"))) {
        dentro = true;
        continue;
      }
      if (!dentro) continue;
      if (l.trimmed().startsWith(u')')) break;
      const auto m = linea.match(l);
      if (m.hasMatch()) r.append({m.captured(1), tipoJet(m.captured(2))});
    }
    if (r.isEmpty())
      throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta_), QStringLiteral("no tiene la tabla %1.").arg(tabla)));
    columnas_.insert(tabla, r);
    return r;
  }

  void recorre(const QString& tabla, const std::function<void(QVector<QVariant>&)>& fila) override {
    const QVector<Columna> cols = columnas(tabla);
    // The table's own count of its rows: on a file that ends early
    // mdb-json may leave out the rows it cannot reach and say nothing.
    QByteArray cuenta;
    ejecuta(QStringLiteral("mdb-count"), {ruta_, tabla}, kSalidaCorta,
            [&](const QByteArray& trozo) { cuenta += trozo; });
    bool numero = false;
    const qint64 tiene = cuenta.trimmed().toLongLong(&numero);
    const auto incompleta = [&](qint64 leidas) {
      return db::Error(
          kNoSeLee.arg(QDir::toNativeSeparators(ruta_), QStringLiteral("el archivo está dañado o incompleto.")), 0,
          QStringLiteral("%1: %2 filas de %3").arg(tabla).arg(leidas).arg(QString::fromUtf8(cuenta.trimmed())));
    };
    if (!numero || tiene < 0) throw incompleta(0);
    if (tiene == 0) return;
    QHash<QString, int> posicion;
    for (int i = 0; i < cols.size(); ++i) posicion.insert(cols[i].nombre, i);
    const auto noSeEntienden = [&] {
      return db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta_),
                                    QStringLiteral("los datos de la tabla %1 no se entienden.").arg(tabla)));
    };
    // One JSON object a line; a line may arrive in several pieces.
    QByteArray resto;
    QVector<QVariant> f;
    qint64 leidas = 0;
    const auto lineaLeida = [&](const QByteArray& l) {
      if (l.trimmed().isEmpty()) return;
      QJsonParseError e;
      const QJsonDocument d = QJsonDocument::fromJson(l, &e);
      if (e.error != QJsonParseError::NoError || !d.isObject()) throw noSeEntienden();
      const QJsonObject o = d.object();
      f.fill(QVariant(), cols.size());
      for (auto v = o.constBegin(); v != o.constEnd(); ++v) {
        const int i = posicion.value(v.key(), -1);
        if (i < 0) continue;
        bool entendido = true;
        f[i] = valor(v.value(), cols[i].tipo, entendido);
        if (!entendido) throw noSeEntienden();
      }
      ++leidas;
      fila(f);
    };
    ejecuta(QStringLiteral("mdb-json"),
            {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d"), QStringLiteral("-T"),
             QStringLiteral("%Y-%m-%d %H:%M:%S"), ruta_, tabla},
            std::max(kSalidaMinima, kVecesArchivo * tamano_), [&](const QByteArray& trozo) {
              resto += trozo;
              qsizetype desde = 0;
              for (qsizetype fin; (fin = resto.indexOf('\n', desde)) >= 0; desde = fin + 1)
                lineaLeida(QByteArray::fromRawData(resto.constData() + desde, fin - desde));
              resto.remove(0, desde);
              if (resto.size() > kFilaMaxima) throw noSeEntienden();
            });
    lineaLeida(resto);
    if (leidas < tiene) throw incompleta(leidas);
  }

 private:
  // The type as mdb-schema names it, maybe with a size and NOT NULL after
  // it ("Text (50)", "Byte NOT NULL", "Numeric (18, 2)").
  static Tipo tipoJet(const QString& t) {
    QString u = t.toUpper();
    u = u.left(u.indexOf(u'(')).trimmed();
    if (u.endsWith(QLatin1String(" NOT NULL"))) u.chop(9);
    static const QHash<QString, Tipo> tipos = {
        {QStringLiteral("BOOLEAN"), Tipo::SiNo},      {QStringLiteral("BYTE"), Tipo::Entero},
        {QStringLiteral("INTEGER"), Tipo::Entero},    {QStringLiteral("LONG INTEGER"), Tipo::Entero},
        {QStringLiteral("CURRENCY"), Tipo::Real},     {QStringLiteral("SINGLE"), Tipo::Real},
        {QStringLiteral("DOUBLE"), Tipo::Real},       {QStringLiteral("NUMERIC"), Tipo::Real},
        {QStringLiteral("DECIMAL"), Tipo::Real},      {QStringLiteral("DATETIME"), Tipo::Fecha},
        {QStringLiteral("OLE"), Tipo::Binario},       {QStringLiteral("BINARY"), Tipo::Binario},
    };
    return tipos.value(u.trimmed(), Tipo::Texto);
  }

  // One value of mdb-json's output as we store it; `entendido` false when
  // it is not of the column's kind.
  QVariant valor(const QJsonValue& v, Tipo tipo, bool& entendido) {
    if (v.isUndefined() || v.isNull()) return {};
    switch (tipo) {
      case Tipo::SiNo:
        if (v.isBool()) return v.toBool() ? 1 : 0;
        return v.toDouble() != 0 ? 1 : 0;
      case Tipo::Entero:
        return v.isString() ? QVariant(v.toString().toLongLong()) : QVariant(qint64(v.toDouble()));
      case Tipo::Real:
        return v.isString() ? QVariant(db::val(v.toString())) : QVariant(v.toDouble());
      case Tipo::Fecha: {
        QString t = v.toString();
        // Outside the tools' calendar (before 1899-12-30 or past the year
        // 4637) the date comes as day 0 of January 1900.
        if (t.startsWith(QLatin1String("1900-01-00"))) {
          ++fechasImposibles_;
          return {};
        }
        if (t.endsWith(QLatin1String(" 00:00:00"))) t.chop(9);
        return t;
      }
      case Tipo::Binario: {
        // {"$binary": "<base64>", "$type": "00"}
        if (v.isString()) return v.toString().toUtf8();
        const QJsonValue b = v.toObject().value(QLatin1String("$binary"));
        const auto bytes = QByteArray::fromBase64Encoding(b.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!b.isString() || !bytes) {
          entendido = false;
          return {};
        }
        return *bytes;
      }
      case Tipo::Texto:
        break;
    }
    if (v.isObject() || v.isArray()) {
      entendido = false;
      return {};
    }
    return v.isString() ? v.toString() : v.toVariant().toString();
  }

  // Runs one of the tools, handing its output in pieces to `trozo` as it
  // comes. Only the end of its error output is kept; past `tope` bytes of
  // output, past its time or on a word of damage the tool is stopped and
  // the file refused. mdb-json's time counts from its last output: a big
  // table takes long, and endless output meets `tope`.
  void ejecuta(const QString& programa, const QStringList& argumentos, qint64 tope,
               const std::function<void(const QByteArray&)>& trozo) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP1252"));
    p.setProcessEnvironment(entorno);
    const QString ruta =
        carpetaHerramientas().isEmpty() ? programa : QDir(carpetaHerramientas()).filePath(programa);
    const QString base = QDir::toNativeSeparators(ruta_);
    // Whatever leaves this function, the tool does not outlive it.
    struct Para {
      QProcess& p;
      ~Para() {
        if (p.state() != QProcess::NotRunning) {
          p.kill();
          p.waitForFinished(2000);
        }
      }
    } para{p};
    p.start(ruta, argumentos, QIODevice::ReadOnly);
    // Woken by every piece of error output, which is then dropped at once.
    p.setReadChannel(QProcess::StandardError);
    if (!p.waitForStarted(10000))
      throw db::Error(kNoSeLee.arg(base, QStringLiteral("falta el programa %1 (paquete mdbtools).").arg(programa)));
    const bool filas = programa == QLatin1String("mdb-json");
    const int limite = filas ? espera.load() : std::min(espera.load(), kEsperaCorta);
    const QString danado = kNoSeLee.arg(base, QStringLiteral("el archivo está dañado o incompleto."));
    QByteArray cola;
    qint64 leidos = 0;
    QElapsedTimer reloj;
    reloj.start();
    const auto recoge = [&] {
      const QByteArray salida = p.readAllStandardOutput();
      if (!salida.isEmpty()) {
        leidos += salida.size();
        if (filas) reloj.restart();
        if (leidos > tope) throw db::Error(danado, 0, QStringLiteral("%1: más de %2 bytes").arg(programa).arg(tope));
        trozo(salida);
      }
      const QByteArray errores = p.readAllStandardError();
      if (!errores.isEmpty()) {
        cola += errores;
        if (hablaDeDano(cola)) throw db::Error(danado, 0, QString::fromUtf8(cola.right(kColaErrores)));
        if (cola.size() > kColaErrores) {
          // From the first whole line on.
          cola = cola.right(kColaErrores);
          cola.remove(0, cola.indexOf('\n') + 1);
        }
      }
    };
    for (;;) {
      const bool hay = p.waitForReadyRead(kPaso);
      recoge();
      if (!hay && p.state() == QProcess::NotRunning) break;
      if (latido_) latido_();
      if (reloj.elapsed() > limite)
        throw db::Error(kNoSeLee.arg(base, QStringLiteral("el programa %1 no ha terminado a tiempo.").arg(programa)),
                        0, QString::fromUtf8(cola));
    }
    recoge();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
      throw db::Error(kNoSeLee.arg(base, QStringLiteral("el programa %1 ha fallado.").arg(programa)), 0,
                      QString::fromUtf8(cola));
  }

  QString ruta_;
  qint64 tamano_;
  QStringList tablas_;
  QHash<QString, QVector<Columna>> columnas_;
};

// The size of a Jet file's pages: 2 KB in the first version of the format,
// 4 KB from the next on (the version byte at 0x14).
constexpr qint64 kRestoTolerado = 16;
int paginaJet(const QByteArray& cabeza) { return cabeza.size() > 0x14 && cabeza[0x14] == 0 ? 2048 : 4096; }

}  // namespace

bool EsTablaVirtual(const QString& sql) {
  // The first words: CREATE, maybe TEMP or TEMPORARY, then VIRTUAL.
  QStringList palabras;
  int i = 0;
  const int fin = sql.size();
  while (i < fin && palabras.size() < 3) {
    if (sql[i].isSpace()) {
      ++i;
    } else if (sql.mid(i, 2) == QLatin1String("/*")) {
      const int cierre = sql.indexOf(QLatin1String("*/"), i + 2);
      i = cierre < 0 ? fin : cierre + 2;
    } else if (sql.mid(i, 2) == QLatin1String("--")) {
      const int linea = sql.indexOf(QLatin1Char('\n'), i + 2);
      i = linea < 0 ? fin : linea + 1;
    } else if (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_')) {
      const int desde = i;
      while (i < fin && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_'))) ++i;
      palabras << sql.mid(desde, i - desde).toLower();
    } else {
      break;  // past the keywords
    }
  }
  if (palabras.size() > 1 && palabras[1].startsWith(QLatin1String("temp"))) palabras.removeAt(1);
  return palabras.size() > 1 && palabras[0] == QLatin1String("create") && palabras[1] == QLatin1String("virtual");
}

Clase ClaseDeArchivo(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return Clase::Desconocida;
  const QByteArray cabeza = f.read(32);
  if (cabeza.startsWith(QByteArray("SQLite format 3\0", 16))) return Clase::Sqlite;
  const QByteArray jet = cabeza.mid(4, 15);
  if (jet == "Standard Jet DB" || jet == "Standard ACE DB") return Clase::Jet;
  return Clase::Desconocida;
}

std::unique_ptr<Lector> AbreLector(const QString& ruta) {
  switch (ClaseDeArchivo(ruta)) {
    case Clase::Sqlite:
      return std::make_unique<LectorSqlite>(ruta);
    case Clase::Jet: {
      // The file is written a page at a time: a last page cut short means a
      // file cut short (a stray byte or two after the last page, left by
      // some copy, does not).
      QFile f(ruta);
      const qint64 tamano = f.size();
      const int pagina = f.open(QIODevice::ReadOnly) ? paginaJet(f.read(32)) : 0;
      if (pagina == 0 || tamano < pagina || tamano % pagina > kRestoTolerado)
        throw db::Error(
            kNoSeLee.arg(QDir::toNativeSeparators(ruta), QStringLiteral("el archivo está dañado o incompleto.")));
      return std::make_unique<LectorJet>(ruta);
    }
    case Clase::Desconocida:
      break;
  }
  throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta), QStringLiteral("no es una base de datos.")));
}

QVector<QVector<QVariant>> Lector::filas(const QString& tabla) {
  QVector<QVector<QVariant>> r;
  recorre(tabla, [&](QVector<QVariant>& f) { r.append(std::move(f)); });
  return r;
}

void fijaCarpetaHerramientas(const QString& carpeta) { carpetaHerramientas() = carpeta; }
void fijaEsperaHerramientas(int ms) { espera = ms; }

}  // namespace lectura
