#include "platform/LectorBase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlDatabase>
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
  QVector<QVector<QVariant>> filas(const QString& tabla) override {
    return consulta(QStringLiteral("SELECT * FROM %1").arg(db::cita(tabla)));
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

class LectorJet : public Lector {
 public:
  explicit LectorJet(const QString& ruta) : ruta_(ruta) {}

  QStringList tablas() override {
    if (tablas_.isEmpty())
      for (const QString& l : ejecuta(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), ruta_}).split(u'\n'))
        if (!l.trimmed().isEmpty()) tablas_ << l.trimmed();
    return tablas_;
  }

  QVector<Columna> columnas(const QString& tabla) override {
    auto it = columnas_.constFind(tabla);
    if (it != columnas_.constEnd()) return *it;
    const QString esquema =
        ejecuta(QStringLiteral("mdb-schema"), {QStringLiteral("-T"), tabla, QStringLiteral("--no-indexes"),
                                               QStringLiteral("--no-relations"), QStringLiteral("--no-comments"),
                                               QStringLiteral("--no-drop-table"), ruta_, QStringLiteral("access")});
    // "[name]  type," where the type may hold a comma of its own ("Numeric (18, 2)").
    static const QRegularExpression linea(QStringLiteral("^\\s*\\[([^\\]]+)\\]\\s+(.+?)\\s*,?\\s*$"));
    QVector<Columna> r;
    bool dentro = false;
    for (const QString& l : esquema.split(u'\n')) {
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

  QVector<QVector<QVariant>> filas(const QString& tabla) override {
    const QVector<Columna> cols = columnas(tabla);
    const QString salida = ejecuta(QStringLiteral("mdb-json"), {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d"),
                                                               QStringLiteral("-T"),
                                                               QStringLiteral("%Y-%m-%d %H:%M:%S"), ruta_, tabla});
    QVector<QVector<QVariant>> r;
    for (const QString& l : salida.split(u'\n')) {
      if (l.trimmed().isEmpty()) continue;
      QJsonParseError e;
      const QJsonDocument d = QJsonDocument::fromJson(l.toUtf8(), &e);
      if (e.error != QJsonParseError::NoError || !d.isObject())
        throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta_),
                                     QStringLiteral("los datos de la tabla %1 no se entienden.").arg(tabla)));
      const QJsonObject o = d.object();
      QVector<QVariant> f(cols.size());
      for (int i = 0; i < cols.size(); ++i) f[i] = valor(o.value(cols[i].nombre), cols[i].tipo);
      r << f;
    }
    return r;
  }

 private:
  static Tipo tipoJet(const QString& t) {
    const QString u = t.toUpper();
    if (u.startsWith(QLatin1String("BOOLEAN"))) return Tipo::SiNo;
    if (u.contains(QLatin1String("INTEGER")) || u == QLatin1String("BYTE")) return Tipo::Entero;
    if (u.startsWith(QLatin1String("DOUBLE")) || u.startsWith(QLatin1String("SINGLE")) ||
        u.startsWith(QLatin1String("CURRENCY")) || u.startsWith(QLatin1String("NUMERIC")) ||
        u.startsWith(QLatin1String("DECIMAL")))
      return Tipo::Real;
    if (u.startsWith(QLatin1String("DATETIME"))) return Tipo::Fecha;
    if (u.startsWith(QLatin1String("OLE")) || u.startsWith(QLatin1String("BINARY"))) return Tipo::Binario;
    return Tipo::Texto;
  }

  static QVariant valor(const QJsonValue& v, Tipo tipo) {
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
        if (t.endsWith(QLatin1String(" 00:00:00"))) t.chop(9);
        return t;
      }
      case Tipo::Binario:
        return v.toString().toLatin1();
      case Tipo::Texto:
        return v.isString() ? v.toString() : v.toVariant().toString();
    }
    return {};
  }

  QString ejecuta(const QString& programa, const QStringList& argumentos) const {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP1252"));
    p.setProcessEnvironment(entorno);
    const QString ruta =
        carpetaHerramientas().isEmpty() ? programa : QDir(carpetaHerramientas()).filePath(programa);
    p.start(ruta, argumentos);
    const QString base = QDir::toNativeSeparators(ruta_);
    if (!p.waitForStarted(10000))
      throw db::Error(kNoSeLee.arg(base, QStringLiteral("falta el programa %1 (paquete mdbtools).").arg(programa)));
    if (!p.waitForFinished(espera.load())) {
      p.kill();
      p.waitForFinished(2000);
      throw db::Error(kNoSeLee.arg(base, QStringLiteral("el programa %1 no ha terminado a tiempo.").arg(programa)));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
      throw db::Error(kNoSeLee.arg(base, QStringLiteral("el programa %1 ha fallado.").arg(programa)), 0,
                      QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QString ruta_;
  QStringList tablas_;
  QHash<QString, QVector<Columna>> columnas_;
};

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
    case Clase::Jet:
      return std::make_unique<LectorJet>(ruta);
    case Clase::Desconocida:
      break;
  }
  throw db::Error(kNoSeLee.arg(QDir::toNativeSeparators(ruta), QStringLiteral("no es una base de datos.")));
}

void fijaCarpetaHerramientas(const QString& carpeta) { carpetaHerramientas() = carpeta; }
void fijaEsperaHerramientas(int ms) { espera = ms; }

}  // namespace lectura
