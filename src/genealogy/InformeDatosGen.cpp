#include "genealogy/InformeDatosGen.h"

#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QSet>
#include <optional>
#include <vector>
#include <array>
#include <cstring>
#include <numeric>
#include <cmath>
#include <map>

#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Lectura.h"
#include "platform/Numeros.h"
#include "genealogy/CatalogoDatosGen.h"

namespace genealogy::datosgen {

namespace {

// The columns that format an animal's number, birth date or reseña are made here from its own fields,
// giving the texts the program's SQL functions give (formato, anioganadero, mes, amp): fifty thousand
// rows would otherwise call several functions of the engine each. The tienta scores are joined here too.
enum class Hecha { Sql, Numero, NGuarismo, Guarismo, CodGen, Mes, Resena, Puntuaciones };

// One column of the report query: an expression of the query, or made here from the fields of one
// animal of the row (the animal, a parent or a grandparent), named by its alias in the query. `de` is
// the table (or alias) whose row gives the value: the animal's parents, grandparents and look-ups repeat
// over many rows and their values are shared between them.
struct ColumnaConsulta {
  QString alias;
  QString sql;
  Hecha hecha = Hecha::Sql;
  QString de;
};

ColumnaConsulta sql(const QString& expresion, const QString& alias, const QString& de) {
  return {alias, expresion, Hecha::Sql, de};
}
ColumnaConsulta tal(const QString& columna) {
  return {columna, columna, Hecha::Sql, columna.section(QLatin1Char('.'), 0, 0)};
}
// A column of a table under another name.
ColumnaConsulta como(const QString& columna, const QString& alias) {
  return sql(columna, alias, columna.section(QLatin1Char('.'), 0, 0));
}
ColumnaConsulta hecha(Hecha h, const QString& de, const QString& alias) { return {alias, {}, h, de}; }
ColumnaConsulta crotal(const QString& t, const QString& alias) {
  return sql(QStringLiteral("ifnull(substr(%1.NumeroIdentificacion, -4), '')").arg(t), alias, t);
}

// The animal's fields a made column reads.
QStringList camposDe(Hecha h) {
  switch (h) {
    case Hecha::Numero:
      return {QStringLiteral("Numero")};
    case Hecha::NGuarismo:
      return {QStringLiteral("Numero"), QStringLiteral("FechaNacimiento")};
    case Hecha::Guarismo:
    case Hecha::Mes:
      return {QStringLiteral("FechaNacimiento")};
    case Hecha::CodGen:
      return {QStringLiteral("Sigla"), QStringLiteral("FechaNacimiento"), QStringLiteral("Sexo"), QStringLiteral("Numero")};
    case Hecha::Resena:
      return {QStringLiteral("Resena")};
    case Hecha::Puntuaciones:
      return {QStringLiteral("A_Fichas")};
    case Hecha::Sql:
      break;
  }
  return {};
}

QVector<ColumnaConsulta> listaSeleccion(bool caracteristicas, bool puntuaciones) {
  QVector<ColumnaConsulta> c;
  if (caracteristicas)
    c << sql(QStringLiteral("ifnull(TA.Descripcion, '')"), QStringLiteral("DescripcionTA"), QStringLiteral("TA"))
      << sql(QStringLiteral("(case when ifnull(TTC.DescripcionH, '') = '' then ifnull(TTC.Descripcion, '') "
                            "else TTC.DescripcionH end)"),
             QStringLiteral("DescripcionTC"), QStringLiteral("TTC"))
      << sql(QStringLiteral("(case when ifnull(TS.DescripcionHembra, '') = '' then ifnull(TS.Descripcion, '') "
                            "else TS.DescripcionHembra end)"),
             QStringLiteral("DescripcionTS"), QStringLiteral("TS"));
  const QString f = QStringLiteral("T_FICHAS"), p = QStringLiteral("t_padres"), m = QStringLiteral("t_madres");
  c << como(QStringLiteral("T_Explotaciones.NumExplotacion"), QStringLiteral("numexplotacion"))
    << como(QStringLiteral("T_FICHAS.Consanguinidad"), QStringLiteral("cons_ejemplar")) << tal("T_FICHAS.PuntuaTemp")
    << hecha(Hecha::Mes, f, QStringLiteral("mesNacimiento"))
    << como(QStringLiteral("T_FICHAS.NumeroCrotal"), QStringLiteral("CrotalAnt"))
    << hecha(Hecha::Numero, f, QStringLiteral("numero")) << hecha(Hecha::NGuarismo, f, QStringLiteral("NGuarismo"))
    << hecha(Hecha::Guarismo, f, QStringLiteral("guarismo")) << tal("T_FICHAS.A_Fichas")
    << tal("T_FICHAS.FechaNacimiento") << tal("T_FICHAS.Sexo") << tal("T_FICHAS.Nombre")
    << como(QStringLiteral("T_FICHAS.ResAbrevia"), QStringLiteral("resabrevia"))
    << hecha(Hecha::CodGen, f, QStringLiteral("CodGen")) << tal("T_FICHAS.NumeroIdentificacion")
    << hecha(Hecha::Resena, f, QStringLiteral("resena")) << tal("T_DESTINOS.Descripcion")
    << tal("T_CAUSABAJA.Descripcion") << como(QStringLiteral("T_FICHAS.FechaBaja"), QStringLiteral("fbajaanimal"))
    << tal("T_FICHAS.FechaUltimoParto") << crotal(f, "Crotal") << tal("t_padres.PuntuaTemp")
    << hecha(Hecha::CodGen, p, QStringLiteral("CodGenP")) << hecha(Hecha::NGuarismo, p, QStringLiteral("NGuarismoPadre"))
    << tal("t_padres.NumeroIdentificacion") << tal("t_padres.Nombre") << tal("t_padres.Resena")
    << como(QStringLiteral("t_padres.FechaBaja"), QStringLiteral("fbajapadre")) << tal("T_DESTINOS_P.Descripcion")
    << tal("T_CAUSABAJA_P.Descripcion") << tal("t_padres.FechaUltimoParto") << crotal(p, "CrotalP")
    << tal("t_madres.PuntuaTemp") << hecha(Hecha::CodGen, m, QStringLiteral("CodGenM"))
    << hecha(Hecha::NGuarismo, m, QStringLiteral("NGuarismoMadre")) << tal("t_madres.Nombre") << tal("t_madres.Resena")
    << tal("t_madres.NumeroIdentificacion") << tal("T_DESTINOS_M.Descripcion") << tal("T_CAUSABAJA_M.Descripcion")
    << como(QStringLiteral("t_madres.FechaBaja"), QStringLiteral("fbajamadre")) << tal("t_madres.FechaUltimoParto")
    << crotal(m, "CrotalM") << tal("T_Razas.Descripcion")
    << hecha(Hecha::NGuarismo, QStringLiteral("t_abuelomaterno"), QStringLiteral("NGuarismoAbueloMaterno"))
    << tal("t_abuelomaterno.Nombre")
    << hecha(Hecha::NGuarismo, QStringLiteral("t_abuelamaterna"), QStringLiteral("NGuarismoAbuelaMaterna"))
    << tal("t_abuelamaterna.Nombre")
    << hecha(Hecha::NGuarismo, QStringLiteral("t_abuelopaterno"), QStringLiteral("NGuarismoAbueloPaterno"))
    << tal("t_abuelopaterno.Nombre")
    << hecha(Hecha::NGuarismo, QStringLiteral("t_abuelapaterna"), QStringLiteral("NGuarismoAbuelaPaterna"))
    << tal("t_abuelapaterna.Nombre");
  if (puntuaciones) c << hecha(Hecha::Puntuaciones, f, QStringLiteral("puntuaciones_tienta"));
  return c;
}

// The columns of the select list that the report shows (its definition's, the scores and the
// characteristics), so that no other is computed and kept for every animal.
QVector<ColumnaConsulta> soloLasUsadas(const QVector<ColumnaConsulta>& lista, const DefinicionDatosGen& d) {
  QSet<QString> usadas{QStringLiteral("puntuaciones_tienta"), QStringLiteral("descripcionta"),
                       QStringLiteral("descripcionts"), QStringLiteral("descripciontc")};
  for (const ColumnaDatosGen& c : d.columnas) usadas.insert(c.campo.toLower());
  QVector<ColumnaConsulta> r;
  for (const ColumnaConsulta& c : lista)
    if (usadas.contains(c.alias.toLower())) r << c;
  if (r.isEmpty()) r << tal("T_FICHAS.A_Fichas");
  return r;
}

// --- The made columns, value by value as the engine's functions give them.

// The engine's '' (a text, not Null).
QString vacio() { return QStringLiteral(""); }

QString texto(const QVariant& v) {
  if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
  return v.toString();
}
// formato(x, '000'): "" for Null.
QString formato000(const QVariant& v) {
  static const QString patron = QStringLiteral("000");
  return v.isNull() ? QString() : db::formato(texto(v), patron);
}
// The reseña's two-letter codes joined by "-" (six at most), as substr() cuts it: in characters, a pair of
// surrogates being one.
QString resenaPartida(const QVariant& v) {
  if (v.isNull()) return vacio();
  const QString r = texto(v);
  const bool pares = std::any_of(r.cbegin(), r.cend(), [](QChar c) { return c.isSurrogate(); });
  const QList<uint> letras = pares ? r.toUcs4() : QList<uint>();
  const qsizetype largo = pares ? letras.size() : r.size();
  QString s = vacio();
  for (qsizetype i = 0; i < 12 && i < largo; i += 2) {
    if (i > 0) s += QLatin1Char('-');
    const qsizetype n = std::min<qsizetype>(2, largo - i);
    if (pares)
      s += QString::fromUcs4(reinterpret_cast<const char32_t*>(letras.constData() + i), n);
    else
      s += QStringView(r).mid(i, n);
  }
  return s;
}

// One row's value as the engine hands it over, as a snapshot would keep it.
QVariant valorDe(const db::Lectura& l, int c) {
  switch (l.tipo(c)) {
    case db::Lectura::Tipo::Nulo:
      return db::nulo();
    case db::Lectura::Tipo::Entero:
      return QVariant(qlonglong(l.entero(c)));
    case db::Lectura::Tipo::Texto: {
      const QByteArrayView b = l.utf8(c);
      return QVariant(QString::fromUtf8(b.data(), b.size()));
    }
    default:
      return l.valor(c);
  }
}
QString textoDe(const db::Lectura& l, int c) {
  switch (l.tipo(c)) {
    case db::Lectura::Tipo::Entero:
      return QString::number(l.entero(c));
    case db::Lectura::Tipo::Texto: {
      const QByteArrayView b = l.utf8(c);
      return QString::fromUtf8(b.data(), b.size());
    }
    default:
      return texto(valorDe(l, c));
  }
}
bool esNulo(const db::Lectura& l, int c) { return l.tipo(c) == db::Lectura::Tipo::Nulo; }

// A whole number padded to three figures, its sign kept.
QString relleno000(qint64 n) {
  QString r = QString::number(n < 0 ? -n : n);
  while (r.size() < 3) r.prepend(QLatin1Char('0'));
  return n < 0 ? QLatin1Char('-') + r : r;
}
// The year and month of a non-null date: "yyyy-MM-dd" read from its bytes, any other text as leeFecha
// reads it; none when it is no date.
struct AnioMes {
  int anio = 0, mes = 0;
  bool valida = false;
};
AnioMes fechaDe(const db::Lectura& l, int c) {
  if (l.tipo(c) == db::Lectura::Tipo::Texto) {
    const QByteArrayView b = l.utf8(c);
    const auto cifra = [&](int i) { return b[i] >= '0' && b[i] <= '9'; };
    if (b.size() == 10 && b[4] == '-' && b[7] == '-' && cifra(0) && cifra(1) && cifra(2) && cifra(3) && cifra(5) &&
        cifra(6) && cifra(8) && cifra(9)) {
      const auto n = [&](int i, int k) {
        int v = 0;
        for (int j = i; j < i + k; ++j) v = v * 10 + (b[j] - '0');
        return v;
      };
      const int anio = n(0, 4), mes = n(5, 2);
      if (!QDate::isValid(anio, mes, n(8, 2))) return {};
      return {anio, mes, true};
    }
  }
  const QDate d = cg::leeFecha(textoDe(l, c));
  if (!d.isValid()) return {};
  return {d.year(), d.month(), true};
}
bool esAscii(QByteArrayView b) {
  return std::all_of(b.begin(), b.end(), [](char x) { return static_cast<uchar>(x) < 0x80; });
}

// Makes the values of a row. The texts that repeat from row to row (numbers of three figures, cattle
// years, one-letter texts, the scores of an animal) are made once and shared.
class Hechura {
 public:
  explicit Hechura(QHash<qint64, QString> puntuaciones) : puntuaciones_(std::move(puntuaciones)) {}

  // One row's value as the engine hands it over, as a snapshot would keep it.
  QVariant valor(const db::Lectura& l, int c) {
    if (l.tipo(c) != db::Lectura::Tipo::Texto) return valorDe(l, c);
    const QByteArrayView b = l.utf8(c);
    if (b.size() != 1 || static_cast<uchar>(b[0]) >= 0x80) return QString::fromUtf8(b.data(), b.size());
    QString& t = letras_[static_cast<uchar>(b[0])];
    if (t.isNull()) t = QString(QLatin1Char(b[0]));
    return t;
  }

  // A made column from the fields of the current row starting at c.
  QVariant haz(Hecha h, const db::Lectura& l, int c) {
    switch (h) {
      case Hecha::Numero:
        return esNulo(l, c) ? vacio() : numero000(l, c);
      case Hecha::NGuarismo: {
        QString r = numero000(l, c);
        if (!esNulo(l, c + 1))
          if (const Anio* a = anio(l, c + 1)) r = std::move(r) + QLatin1Char('/') + a->dos;
        return r.isNull() ? vacio() : r;
      }
      case Hecha::Guarismo:
        return guarismo(l, c);
      case Hecha::CodGen: {
        QString r;
        r.reserve(12);
        if (!esNulo(l, c)) anadeTexto(r, l, c);
        if (!esNulo(l, c + 1))
          if (const Anio* a = anio(l, c + 1)) r += a->tres;
        if (!esNulo(l, c + 2)) anadeTexto(r, l, c + 2);
        r += numero000(l, c + 3);
        return r;
      }
      case Hecha::Mes: {
        if (esNulo(l, c)) return vacio();
        const AnioMes f = fechaDe(l, c);
        return f.valida ? QVariant(qlonglong(f.mes)) : db::nulo();
      }
      case Hecha::Resena: {
        if (esNulo(l, c)) return vacio();
        if (l.tipo(c) != db::Lectura::Tipo::Texto) return resenaPartida(QVariant(textoDe(l, c)));
        // Few coats, many animals.
        const QByteArrayView b = l.utf8(c);
        auto it = resenas_.constFind(QByteArray::fromRawData(b.data(), b.size()));
        if (it == resenas_.constEnd())
          it = resenas_.insert(b.toByteArray(), resenaPartida(QVariant(QString::fromUtf8(b.data(), b.size()))));
        return *it;
      }
      case Hecha::Puntuaciones: {
        const auto it = l.tipo(c) == db::Lectura::Tipo::Entero ? puntuaciones_.constFind(l.entero(c))
                                                                 : puntuaciones_.constEnd();
        return it == puntuaciones_.constEnd() ? vacio() : *it;
      }
      case Hecha::Sql:
        break;
    }
    return {};
  }

 private:
  // anioganadero(fecha) as text, and its last two and three figures.
  struct Anio {
    QString dos, tres;
  };

  // formato(x, '000') on the stored value, whole numbers and plain digits read straight from the engine.
  QString numero000(const db::Lectura& l, int c) {
    qint64 n = 0;
    switch (l.tipo(c)) {
      case db::Lectura::Tipo::Nulo:
        return QString();
      case db::Lectura::Tipo::Entero:
        n = l.entero(c);
        break;
      case db::Lectura::Tipo::Texto: {
        const QByteArrayView b = l.utf8(c);
        if (b.isEmpty() || b.size() > 18 || !std::all_of(b.begin(), b.end(), [](char x) { return x >= '0' && x <= '9'; }))
          return formato000(valorDe(l, c));
        for (char x : b) n = n * 10 + (x - '0');
        break;
      }
      default:
        return formato000(valorDe(l, c));
    }
    if (n < 0 || n >= kCifras) return relleno000(n);
    QString& t = cifras_[n];
    if (t.isNull()) t = relleno000(n);
    return t;
  }
  // The cattle year of a non-null date, or nullptr when the date cannot be read.
  const Anio* anio(const db::Lectura& l, int c) {
    const AnioMes f = fechaDe(l, c);
    if (!f.valida) return nullptr;
    const int y = f.mes > 6 ? f.anio + 1 : f.anio;  // as cg::anioGanadero
    auto it = anios_.find(y);
    if (it == anios_.end()) {
      const QString t = QString::number(y);
      it = anios_.insert(y, {t.right(2), t.right(3)});
    }
    return &*it;
  }
  // (case when fecha is null then '' else substr(anioganadero(fecha), -3) end): Null when the date cannot
  // be read.
  QVariant guarismo(const db::Lectura& l, int c) {
    if (esNulo(l, c)) return vacio();
    const Anio* a = anio(l, c);
    return a ? QVariant(a->tres) : db::nulo();
  }
  // Appends the value as textoDe gives it.
  static void anadeTexto(QString& r, const db::Lectura& l, int c) {
    if (l.tipo(c) == db::Lectura::Tipo::Texto) {
      const QByteArrayView b = l.utf8(c);
      if (esAscii(b)) {
        r += QLatin1String(b.data(), b.size());
        return;
      }
    }
    r += textoDe(l, c);
  }

  static constexpr qint64 kCifras = 10000;
  QHash<qint64, QString> puntuaciones_;
  QVector<QString> cifras_ = QVector<QString>(kCifras);
  QHash<int, Anio> anios_;
  std::array<QString, 128> letras_;
  QHash<QByteArray, QString> resenas_;
};

// Every animal's tienta score codes joined by "-" in the order of the notes, as
// group_concat(ifnull(CodPuntuacionTienta, ''), '-') over the notes and their scores gives them; animals
// without notes are missing.
QHash<qint64, QString> leePuntuaciones(db::Database& bd) {
  QHash<qint64, QString> codigos;
  db::Lectura p(bd, QStringLiteral("SELECT A_Puntuaciones_Tienta, ifnull(CodPuntuacionTienta, '') FROM T_PUNTUACIONES_TIENTA"));
  while (p.siguiente()) {
    const QByteArrayView b = p.utf8(1);
    codigos.insert(p.entero(0), QString::fromUtf8(b.data(), b.size()));
  }
  // The notes of each animal one after another, in their order (the index on the animal gives it).
  QHash<qint64, QString> r;
  db::Lectura n(bd, QStringLiteral("SELECT A_Fichas, A_Puntuaciones_Tienta FROM T_NOTAS_TIENTA"
                                   " ORDER BY A_Fichas, A_Notas_Calificaciones"));
  const QString ninguno = vacio();
  std::optional<qint64> animal;
  QString suyas;
  while (n.siguiente()) {
    if (n.tipo(0) != db::Lectura::Tipo::Entero) continue;  // joins no animal
    const auto c = n.tipo(1) == db::Lectura::Tipo::Entero ? codigos.constFind(n.entero(1)) : codigos.constEnd();
    const QString& codigo = c == codigos.constEnd() ? ninguno : *c;
    if (animal == n.entero(0)) {
      suyas += QLatin1Char('-');
      suyas += codigo;
    } else {
      if (animal) r.insert(*animal, suyas);
      animal = n.entero(0);
      suyas = codigo;
    }
  }
  if (animal) r.insert(*animal, suyas);
  return r;
}

// A value of a sort key as the engine orders it: Null, then numbers, then texts (by the key's collating
// sequence), then binary values.
struct ValorOrden {
  enum Clase : quint8 { Nulo, Numero, Texto, Binario } clase = Nulo;
  bool entero = false;
  qint64 i = 0;
  double r = 0;
  QByteArray bytes;  // texts in BINARY order and binary values
  QString texto;     // texts in ES order
};

ValorOrden valorOrden(const db::Lectura& l, int c, bool es) {
  ValorOrden v;
  switch (l.tipo(c)) {
    case db::Lectura::Tipo::Nulo:
      break;
    case db::Lectura::Tipo::Entero:
      v.clase = ValorOrden::Numero;
      v.entero = true;
      v.i = l.entero(c);
      break;
    case db::Lectura::Tipo::Real:
      v.clase = ValorOrden::Numero;
      v.r = l.valor(c).toDouble();
      break;
    case db::Lectura::Tipo::Texto: {
      v.clase = ValorOrden::Texto;
      const QByteArrayView b = l.utf8(c);
      if (es)
        v.texto = QString::fromUtf8(b.data(), b.size());
      else
        v.bytes = b.toByteArray();
      break;
    }
    case db::Lectura::Tipo::Binario:
      v.clase = ValorOrden::Binario;
      v.bytes = l.utf8(c).toByteArray();
      break;
  }
  return v;
}

int signo(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }

int comparaOrden(const ValorOrden& a, const ValorOrden& b, bool es) {
  if (a.clase != b.clase) return signo(a.clase, b.clase);
  switch (a.clase) {
    case ValorOrden::Nulo:
      return 0;
    case ValorOrden::Numero:
      if (a.entero && b.entero) return signo(a.i, b.i);
      if (!a.entero && !b.entero) return signo(a.r, b.r);
      // A whole number against a real, exactly as the engine does it.
      return a.entero ? signo(static_cast<long double>(a.i), static_cast<long double>(b.r))
                      : signo(static_cast<long double>(a.r), static_cast<long double>(b.i));
    case ValorOrden::Texto:
      if (es) return db::comparaTexto(a.texto, b.texto);
      [[fallthrough]];
    case ValorOrden::Binario: {
      const int n = std::memcmp(a.bytes.constData(), b.bytes.constData(), std::min(a.bytes.size(), b.bytes.size()));
      return n ? signo(n, 0) : signo(a.bytes.size(), b.bytes.size());
    }
  }
  return 0;
}

// Sorts the rows by their keys (one per term of the sort, row after row), rows of equal keys in the order
// they came.
void ordena(QVector<QVector<QVariant>>& filas, const std::vector<ValorOrden>& valores, const QVector<bool>& es,
            const QVector<TerminoOrden>& orden) {
  const int claves = es.size();
  std::vector<int> posiciones(filas.size());
  std::iota(posiciones.begin(), posiciones.end(), 0);
  std::stable_sort(posiciones.begin(), posiciones.end(), [&](int a, int b) {
    for (int k = 0; k < claves; ++k)
      if (const int c = comparaOrden(valores[a * claves + k], valores[b * claves + k], es[k]))
        return orden[k].descendente ? c > 0 : c < 0;
    return false;
  });
  QVector<QVector<QVariant>> ordenadas;
  ordenadas.reserve(filas.size());
  for (int i : posiciones) ordenadas << std::move(filas[i]);
  filas = std::move(ordenadas);
}

// The steps of the engine's plan for a query.
QStringList plan(db::Database& bd, const QString& sql) {
  QStringList r;
  db::Lectura l(bd, QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
  while (l.siguiente()) r << textoDe(l, 3);
  return r;
}

// The query of the columns: each expression under its alias, then the fields the made columns read
// (each once), then the row of each parent, grandparent and look-up whose values are shared. Rows as the
// report reads them: the columns in the list's order.
db::Snapshot lee(db::Database& bd, const QVector<ColumnaConsulta>& columnas, const QString& resto, bool puntuaciones,
                 const QVector<TerminoOrden>& orden) {
  QStringList lista, campos;
  QVector<int> origen;  // per column: its column of the query, or where its fields start
  for (const ColumnaConsulta& c : columnas)
    if (c.hecha == Hecha::Sql) {
      origen << lista.size();
      lista << QStringLiteral("%1 AS \"%2\"").arg(c.sql, c.alias);
    } else {
      origen << -1;
    }
  for (int n = 0; n < columnas.size(); ++n) {
    const ColumnaConsulta& c = columnas[n];
    if (c.hecha == Hecha::Sql) continue;
    QString clave;
    for (const QString& campo : camposDe(c.hecha)) clave += c.de + QLatin1Char('.') + campo + QLatin1Char(',');
    qsizetype i = campos.indexOf(clave);
    if (i < 0) {
      i = campos.size();
      campos << clave;
    }
    origen[n] = -2 - int(i);
  }
  // The fields of the made columns after the expressions, each group in its order.
  QVector<int> inicioCampos;
  for (const QString& clave : campos) {
    inicioCampos << lista.size();
    for (const QString& campo : clave.split(QLatin1Char(','), Qt::SkipEmptyParts)) lista << campo;
  }
  // The columns of each other row than the animal's, under that row's rowid (Null: no such row).
  struct Compartidas {
    QString de;
    int clave = 0;
    QVector<int> columnas;
    QHash<qint64, QVector<QVariant>> porFila;
    std::optional<QVector<QVariant>> sinFila;
  };
  std::vector<Compartidas> compartidas;
  QVector<int> propias;
  for (int n = 0; n < columnas.size(); ++n) {
    const QString& de = columnas[n].de;
    if (de.isEmpty() || de.compare(QLatin1String("T_FICHAS"), Qt::CaseInsensitive) == 0) {
      propias << n;
      continue;
    }
    auto it = std::find_if(compartidas.begin(), compartidas.end(),
                           [&](const Compartidas& g) { return g.de.compare(de, Qt::CaseInsensitive) == 0; });
    if (it == compartidas.end()) {
      compartidas.push_back({de, int(lista.size()), {}, {}, {}});
      lista << de + QStringLiteral(".rowid");
      it = compartidas.end() - 1;
    }
    it->columnas << n;
  }
  // The sort keys last. When the engine would sort the rows as they come (not walk an index in the
  // order asked), they are sorted here, stably as the engine's sort leaves rows of equal keys, provided
  // every key is ordered by ES or BINARY.
  const int inicioOrden = lista.size();
  QStringList terminos;
  for (const TerminoOrden& t : orden) {
    lista << t.expresion;
    terminos << t.expresion + (t.descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
  }
  const QString sql = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + resto;
  const QString ordenada = sql + QStringLiteral(" ORDER BY ") + terminos.join(QStringLiteral(", "));
  bool aqui = false;
  if (!orden.isEmpty()) {
    QStringList conOrden = plan(bd, ordenada);
    aqui = conOrden.removeAll(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")) == 1 && conOrden == plan(bd, sql);
  }
  std::optional<db::Lectura> lectura(std::in_place, bd, aqui || orden.isEmpty() ? sql : ordenada);
  QVector<bool> es;
  for (int k = 0; aqui && k < orden.size(); ++k) {
    const QString c = lectura->colacion(inicioOrden + k);
    es << (c.compare(QLatin1String("ES"), Qt::CaseInsensitive) == 0);
    if (!es.last() && c.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0) {
      lectura.emplace(bd, ordenada);
      es.clear();
      break;
    }
  }
  db::Lectura& l = *lectura;
  Hechura h(puntuaciones ? leePuntuaciones(bd) : QHash<qint64, QString>());
  const auto valor = [&](int n) {
    return origen[n] >= 0 ? h.valor(l, origen[n]) : h.haz(columnas[n].hecha, l, inicioCampos[-2 - origen[n]]);
  };

  QStringList nombres;
  for (const ColumnaConsulta& c : columnas) nombres << c.alias;
  QVector<QVector<QVariant>> filas;
  std::vector<ValorOrden> valoresOrden;  // the keys of each row, one after another
  const auto suyas = [&](const Compartidas& g) {
    QVector<QVariant> v;
    for (int n : g.columnas) v << valor(n);
    return v;
  };
  while (l.siguiente()) {
    QVector<QVariant> fila(columnas.size());
    for (int n : propias) fila[n] = valor(n);
    for (Compartidas& g : compartidas) {
      const QVector<QVariant>* v = nullptr;
      if (l.tipo(g.clave) == db::Lectura::Tipo::Entero) {
        auto it = g.porFila.find(l.entero(g.clave));
        if (it == g.porFila.end()) it = g.porFila.insert(l.entero(g.clave), suyas(g));
        v = &*it;
      } else {
        if (!g.sinFila) g.sinFila = suyas(g);
        v = &*g.sinFila;
      }
      for (int i = 0; i < g.columnas.size(); ++i) fila[g.columnas[i]] = (*v)[i];
    }
    filas << std::move(fila);
    for (int k = 0; k < es.size(); ++k) valoresOrden.push_back(valorOrden(l, inicioOrden + k, es[k]));
  }
  if (!es.isEmpty()) ordena(filas, valoresOrden, es, orden);
  return db::Snapshot(db::Columnas(nombres), std::move(filas), {});
}

QString origen(bool caracteristicas) {
  QString o = QStringLiteral(
      " FROM T_FICHAS"
      " LEFT JOIN T_FICHAS AS t_padres ON T_FICHAS.A_Padre = t_padres.A_Fichas"
      " LEFT JOIN T_FICHAS AS t_madres ON T_FICHAS.A_Madre = t_madres.A_Fichas"
      " LEFT JOIN T_DESTINOS ON T_FICHAS.A_Destinos = T_DESTINOS.A_Destinos"
      " LEFT JOIN T_CAUSABAJA ON T_FICHAS.A_CausaBaja = T_CAUSABAJA.A_CausaBaja"
      " LEFT JOIN T_CAUSABAJA AS T_CAUSABAJA_P ON t_padres.A_CausaBaja = T_CAUSABAJA_P.A_CausaBaja"
      " LEFT JOIN T_CAUSABAJA AS T_CAUSABAJA_M ON t_madres.A_CausaBaja = T_CAUSABAJA_M.A_CausaBaja"
      " LEFT JOIN T_DESTINOS AS T_DESTINOS_M ON t_madres.A_Destinos = T_DESTINOS_M.A_Destinos"
      " LEFT JOIN T_DESTINOS AS T_DESTINOS_P ON t_padres.A_Destinos = T_DESTINOS_P.A_Destinos"
      " LEFT JOIN T_Razas ON T_FICHAS.A_Razas = T_Razas.A_Razas"
      " LEFT JOIN T_FICHAS AS t_abuelomaterno ON t_madres.A_Padre = t_abuelomaterno.A_Fichas"
      " LEFT JOIN T_Explotaciones ON T_Explotaciones.A_Explotaciones = T_FICHAS.A_Explotaciones"
      " LEFT JOIN T_FICHAS AS t_abuelamaterna ON t_madres.A_Madre = t_abuelamaterna.A_Fichas"
      " LEFT JOIN T_FICHAS AS t_abuelopaterno ON t_padres.A_Padre = t_abuelopaterno.A_Fichas"
      " LEFT JOIN T_FICHAS AS t_abuelapaterna ON t_padres.A_Madre = t_abuelapaterna.A_Fichas");
  if (caracteristicas)
    o += QStringLiteral(
        " LEFT JOIN T_CARACTERISTICAS AS TC ON T_FICHAS.A_Fichas = TC.A_Fichas"
        " LEFT JOIN T_APARTADOS AS TA ON TC.A_Apartados = TA.A_Apartados"
        " LEFT JOIN T_SUBAPARTADOS AS TS ON TC.A_SubApartados = TS.A_SubApartados"
        " LEFT JOIN T_TIPOS_CARACTERISTICAS AS TTC ON TC.A_Tipos_Caracteristicas = TTC.A_Tipos_Caracteristicas");
  return o;
}

bool esFecha(const QString& campo) {
  for (const CampoDatosGen& e : CatalogoCampos())
    if (e.fecha && e.campo.compare(campo, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString textoDe(const QVariant& v, bool fecha) {
  if (fecha) return informe::fecha(v);
  return v.isNull() ? QString() : v.toString();
}

struct Posicion {
  QPointF hierro, divisa, fecha, ganaderia, titulo;
};

// A column's caption in its width: bold 6.8 points, narrowed (down to 5) until its longest word fits and
// wrapped at its words; a word that still does not fit is stacked letter by letter.
struct Rotulo {
  QString texto;
  informe::Fuente fuente;
  double alto = 0;
};
Rotulo rotuloDe(const QString& t, double w) {
  Rotulo r{t, informe::Fuente().tam(6.8).bold(), 0};
  if (w <= 0) return r;
  const auto masAncha = [](const QStringList& partes, const informe::Fuente& f) {
    double m = 0;
    for (const QString& p : partes) m = std::max(m, informe::ancho(p, f));
    return m;
  };
  const QStringList palabras = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  double palabra = masAncha(palabras, r.fuente);
  if (palabra > w) {
    r.fuente = r.fuente.tam(std::max(5.0, std::floor(6.8 * w / palabra * 10) / 10));
    palabra = masAncha(palabras, r.fuente);
  }
  if (palabra > w) {
    QStringList letras;
    for (const QChar c : t)
      if (!c.isSpace()) letras << QString(c);
    const double letra = masAncha(letras, r.fuente);
    if (letra > w) r.fuente = r.fuente.tam(std::max(4.0, std::floor(r.fuente.puntos * w / letra * 10) / 10));
    r.texto = letras.join(QLatin1Char('\n'));
  }
  r.alto = informe::alto(r.texto, r.fuente, w);
  return r;
}

// Fits the values into their columns: a value wider than its column is narrowed (down to 5 points) or,
// beyond that, cut short with an ellipsis; it never runs into the next column. Widths come from the
// characters' advances, so that a listing of thousands of rows shapes no text to lay itself out.
class AjusteCeldas {
 public:
  explicit AjusteCeldas(const informe::Fuente& f) : normal_(f), estrecha_(f.tam(5)), medida_(f), medidaEstrecha_(estrecha_) {}
  double altoLinea() const { return medida_.alto(); }
  // The text and font a value takes in a column of width w.
  std::pair<QString, const informe::Fuente*> ajusta(const QString& t, double w) {
    const double a = medida_.ancho(t);
    if (a <= w) return {t, &normal_};
    const double puntos = std::floor(normal_.puntos * w / a * 10) / 10;
    if (puntos >= estrecha_.puntos) {
      auto it = estrechadas_.find(puntos);
      if (it == estrechadas_.end()) it = estrechadas_.emplace(puntos, normal_.tam(puntos)).first;
      return {t, &it->second};
    }
    return {medidaEstrecha_.recorta(t, w), &estrecha_};
  }

 private:
  informe::Fuente normal_, estrecha_;
  informe::MedidaRapida medida_, medidaEstrecha_;
  std::map<double, informe::Fuente> estrechadas_;
};

Posicion posiciones(bool vertical, bool cuartilla) {
  if (vertical && cuartilla) return {{6000, 68}, {5000, 506}, {5000, 34}, {300, 306}, {800, 578}};
  if (vertical) return {{9600, 68}, {8400, 506}, {8636, 34}, {3944, 306}, {2078, 578}};
  if (cuartilla) return {{9150, 68}, {7900, 506}, {7900, 34}, {3300, 306}, {2200, 578}};
  return {{14600, 68}, {13500, 506}, {13566, 34}, {8874, 306}, {4150, 578}};
}

}  // namespace

ColocacionColumnas ColocaColumnas(const QVector<double>& anchos, double tam, bool puntuaciones, int ordenPuntuaciones) {
  ColocacionColumnas c;
  const double hueco = tam * 200;
  const bool pequena = tam == 0.15;
  c.fuente = pequena ? 6.8 : 10;
  c.alto = pequena ? 120 : 204;
  qint32 posicion = 0;
  if (puntuaciones && ordenPuntuaciones == 1) {
    c.puntuaciones = Colocacion{20, 1000};
    posicion = 1030;
  }
  for (int n = 1; n <= kMaxColumnas; ++n) {
    Colocacion col;
    col.izquierda = posicion + hueco;
    posicion += static_cast<qint32>(std::nearbyint(hueco));
    col.ancho = n <= anchos.size() ? anchos[n - 1] : 0;
    posicion = static_cast<qint32>(std::nearbyint(posicion + col.ancho));
    if (n == 1) posicion += 10;
    c.campos << col;
    if (n <= kMaxColumnas - 1 && puntuaciones && ordenPuntuaciones == n + 1) {
      c.puntuaciones = Colocacion{static_cast<double>(posicion), 1630};
      posicion += n <= 10 ? 1650 : 1640;
    }
  }
  return c;
}

bool compruebaCamposCaracteristicas(const DefinicionDatosGen& d) {
  for (const ColumnaDatosGen& c : d.columnas)
    if (c.campo == QLatin1String("DescripcionTA") || c.campo == QLatin1String("DescripcionTS") ||
        c.campo == QLatin1String("DescripcionTC"))
      return true;
  return false;
}

DatosInformeGen leeDatosGen(db::Database& bd, ParametrosDatosGen& p) {
  DatosInformeGen d;
  d.definicion = DefinicionDatosGen::carga(bd, p.idInforme);
  if (p.idInforme != kDefinicionEnCurso) p.caracteristicas = compruebaCamposCaracteristicas(d.definicion);

  const QString resto = origen(p.caracteristicas) +
                 (p.caracteristicas ? QStringLiteral(" WHERE T_FICHAS.SelGen <> 0 AND TA.NoImprimir = 0")
                                    : QStringLiteral(" WHERE T_FICHAS.SelGen <> 0"));
  const OrdenLeido orden = leeOrden(p.orden);
  d.errorOrden = orden.error;
  d.filas = lee(bd, soloLasUsadas(listaSeleccion(p.caracteristicas, p.puntuaciones), d.definicion), resto,
                p.puntuaciones, orden.terminos());
  if (p.puntuaciones) d.columnaPuntuaciones = d.filas.columnas().indice(QStringLiteral("puntuaciones_tienta"));

  for (const ColumnaDatosGen& c : d.definicion.columnas) {
    const int i = d.filas.columnas().indice(c.campo);
    d.indices << i;
    if (i < 0 && !d.desconocidos.contains(c.campo)) d.desconocidos << c.campo;
  }

  const QString conCaracteristica = QStringLiteral(
      " AND A_Fichas IN (SELECT DISTINCT tc.A_Fichas FROM T_CARACTERISTICAS tc INNER JOIN T_APARTADOS ta "
      "ON tc.A_Apartados = ta.A_Apartados WHERE ta.NoImprimir = 0)");
  // The three counts in one pass.
  const db::Snapshot cuentas = bd.snapshot(
      QStringLiteral("SELECT count(1), total(Sexo = 'M'), total(Sexo = 'H') FROM T_FICHAS WHERE SelGen <> 0") +
      (p.caracteristicas ? conCaracteristica : QString()));
  d.total = cuentas.campo(0).toInt();
  d.machos = cuentas.campo(1).toInt();
  d.hembras = cuentas.campo(2).toInt();

  d.titulo = p.nombreInforme.isEmpty() ? d.definicion.nombre : p.nombreInforme;
  db::Snapshot g = bd.snapshot(QStringLiteral("SELECT Nombre, Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"),
                               {g::idGanaderia});
  if (!g.eof()) {
    d.ganaderia = g.campo("Nombre").toString();
    d.sigla = g.campo("Sigla").toString();
  }
  return d;
}

informe::Documento documentoDatosGen(const ParametrosDatosGen& p, const DatosInformeGen& datos,
                                     const QString& carpetaDivisas) {
  const DefinicionDatosGen& def = datos.definicion;
  QVector<double> anchos;
  for (const ColumnaDatosGen& c : def.columnas) anchos << c.tamano;
  const ColocacionColumnas col = ColocaColumnas(anchos, p.tam, p.puntuaciones, p.ordenPuntuaciones);
  const int columnas = std::min<int>(def.columnas.size(), kMaxColumnas);

  informe::Documento doc(datos.titulo.isEmpty() ? QStringLiteral("Informe Datos Genealógicos") : datos.titulo,
                         !p.vertical, p.cuartilla ? informe::Papel::A5 : informe::Papel::A4);
  const Posicion pos = posiciones(p.vertical, p.cuartilla);
  const informe::Fuente normal = informe::Fuente().tam(9);
  const informe::Fuente cabecera = informe::Fuente().tam(6.8).bold();
  const informe::Fuente dato = informe::Fuente().tam(col.fuente);
  const QString hoy = informe::fecha(QDate::currentDate());

  // Captions fitted to their columns, all of one height.
  QVector<Rotulo> rotulos;
  double altoRotulos = 0;
  for (int n = 0; n < std::min(columnas, kMaxCabeceras); ++n) {
    rotulos << rotuloDe(def.columnas[n].nombre, col.campos[n].ancho);
    altoRotulos = std::max(altoRotulos, rotulos.last().alto);
  }

  informe::Margenes m;
  m.izquierdo = m.derecho = informe::mm(8);
  informe::Redactor r(
      doc,
      [&](informe::Redactor& r) {
        const double x0 = r.izquierda(), y0 = r.y;
        const auto en = [&](QPointF punto, double ancho, double alto) {
          return QRectF(x0 + punto.x(), y0 + punto.y(), ancho, alto);
        };
        if (!carpetaDivisas.isEmpty() && !datos.sigla.isEmpty()) {
          r.imagen(en(pos.hierro, 809, 809), carpetaDivisas, datos.sigla + QStringLiteral("_h.bmp"));
          r.imagen(en(pos.divisa, 918, 204), carpetaDivisas, datos.sigla + QStringLiteral("_c.bmp"));
        }
        r.texto(en(pos.fecha, 1500, 250), hoy, normal);
        r.texto(en(pos.ganaderia, 6000, 270), datos.ganaderia, normal.bold());
        r.texto(en(pos.titulo, 7000, 320), datos.titulo, informe::Fuente().tam(12).bold());
        const double yCuentas = y0 + 1000;
        r.texto(QRectF(x0, yCuentas, 9000, 250),
                QStringLiteral("Nº de Ejemplares: %1    Machos: %2    Hembras: %3")
                    .arg(datos.total)
                    .arg(datos.machos)
                    .arg(datos.hembras),
                normal);
        const double anchoFiltro = p.vertical ? 11000 : 16000;
        const double altoFiltro = informe::alto(p.descripcionFiltro, informe::Fuente().tam(8), anchoFiltro);
        r.texto(QRectF(x0, yCuentas + 260, anchoFiltro, altoFiltro), p.descripcionFiltro, informe::Fuente().tam(8),
                Qt::AlignLeft | Qt::AlignTop, true);
        const double yCab = yCuentas + 300 + altoFiltro;
        const double altoCab = std::max(350.0, altoRotulos);
        for (int n = 0; n < rotulos.size(); ++n) {
          const Colocacion& c = col.campos[n];
          r.texto(QRectF(x0 + c.izquierda, yCab, c.ancho, altoCab), rotulos[n].texto, rotulos[n].fuente,
                  Qt::AlignHCenter | Qt::AlignVCenter, true);
        }
        if (col.puntuaciones)
          r.texto(QRectF(x0 + col.puntuaciones->izquierda, yCab, col.puntuaciones->ancho, altoCab),
                  QStringLiteral("Puntuaciones"), cabecera, Qt::AlignHCenter | Qt::AlignVCenter);
        r.linea(QPointF(x0, yCab + altoCab + 10), QPointF(r.derecha(), yCab + altoCab + 10), 10);
        r.y = yCab + altoCab + 50;
      },
      m);

  QVector<bool> fechas;
  for (const ColumnaDatosGen& c : def.columnas) fechas << esFecha(c.campo);
  // One detail line: the layout's pitch, never less than the type's own line.
  AjusteCeldas celdas(dato);
  const double alto = std::max(col.alto, celdas.altoLinea());
  const double paso = std::max(p.tam == 0.15 ? 120.0 : 220.0, alto);
  const auto& filas = datos.filas.filas();
  const auto celda = [&](const Colocacion& c, const QString& t) {
    if (t.isEmpty()) return;
    const auto [texto, fuente] = celdas.ajusta(t, c.ancho);
    r.texto(QRectF(r.izquierda() + c.izquierda, r.y, c.ancho, alto), texto, *fuente, Qt::AlignLeft | Qt::AlignVCenter);
  };
  for (const auto& fila : filas) {
    r.asegura(paso);
    for (int n = 0; n < columnas; ++n) {
      const int i = datos.indices[n];
      if (i < 0 || col.campos[n].ancho <= 0) continue;
      celda(col.campos[n], textoDe(fila[i], fechas[n]));
    }
    if (col.puntuaciones && datos.columnaPuntuaciones >= 0)
      celda(*col.puntuaciones, fila[datos.columnaPuntuaciones].toString());
    r.y += paso;
  }
  r.termina();

  // The sheet: the columns in the same order, dates as dates.
  hoja::Tabla t;
  t.nombre = QStringLiteral("Informe");
  const int lugar = col.puntuaciones ? std::clamp(p.ordenPuntuaciones - 1, 0, columnas) : -1;
  // The coefficient, kept as text ("24,65%"), goes as a number in per cent.
  const auto porCiento = [](const QVariant& v) -> QVariant {
    QString texto = v.toString().trimmed();
    if (texto.endsWith(QLatin1Char('%'))) texto.chop(1);
    const auto x = numeros::Lee(texto);
    return x ? QVariant(*x / 100.0) : v;
  };
  QVector<bool> enPorCiento;
  for (int n = 0; n <= columnas; ++n) {
    if (n == lugar) {
      t.titulos << QStringLiteral("Puntuaciones");
      enPorCiento << false;
    }
    if (n < columnas) {
      t.titulos << def.columnas[n].nombre;
      enPorCiento << (def.columnas[n].campo.compare(QLatin1String("cons_ejemplar"), Qt::CaseInsensitive) == 0);
    }
  }
  t.porCiento = enPorCiento;
  for (const auto& fila : filas) {
    QVector<QVariant> v;
    for (int n = 0; n <= columnas; ++n) {
      if (n == lugar) v << (datos.columnaPuntuaciones >= 0 ? fila[datos.columnaPuntuaciones] : QVariant());
      if (n == columnas) break;
      const int i = datos.indices[n];
      if (i < 0) {
        v << QVariant();
      } else if (fechas[n]) {
        const QDate f = db::aFecha(fila[i]);
        v << (f.isValid() ? QVariant(f) : QVariant());
      } else if (enPorCiento.value(v.size()) && !fila[i].isNull()) {
        v << porCiento(fila[i]);
      } else {
        v << fila[i];
      }
    }
    t.filas << v;
  }
  doc.fijaTablaExcel(std::move(t));
  return doc;
}

}  // namespace genealogy::datosgen
