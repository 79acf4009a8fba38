/*
 * Selects and marks the animals of the esquema list, and reads and writes what is shown or scored
 * for one animal. CondicionListaEsquema turns the filter into SQL, LectorEsquema::lee packs the
 * rows' texts into one buffer, Ordena sorts the row records, and entrega hands keys, offsets and
 * buffer to TextosEsquema, which cuts out texts on demand. Marks live in T_FICHAS.sel and are
 * shared by all listings. Changes to an animal's scores run in a transaction that ends with
 * core::ActualizaPuntuacionEsquema.
 */
#include "grading/Esquema.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <numeric>
#include <tuple>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Puntuaciones.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Lectura.h"

namespace grading {

// Parameters are appended in the order of their question marks, so each condition must add its
// text and its values together. The herd comes first. A range counts only when both its ends are
// filled in, and both ends are included.
CondicionEsquema CondicionListaEsquema(const FiltroEsquema& f) {
  CondicionEsquema c;
  // The unary + keeps the engine from fetching every tested or fought animal
  // of all herds by key; the herd's animals are walked and each looked up.
  c.sql = QStringLiteral(
      "T_FICHAS.A_Ganaderias = ? AND T_FICHAS.A_Fichas <> 1 AND (+T_FICHAS.A_Fichas IN (SELECT A_Fichas FROM T_TIENTAS) "
      "OR +T_FICHAS.A_Fichas IN (SELECT A_Fichas FROM T_TOROS_LIDIA))");
  c.params << g::idGanaderia;
  // This choice stands alone: returning here leaves the guarismo, number, code and sex filters
  // unused.
  if (f.soloConEsquema) {
    c.sql += QStringLiteral(" AND T_FICHAS.puntuaesquema IS NOT NULL AND T_FICHAS.puntuaesquema <> ''");
    return c;
  }
  if (!f.guarismoIni.isEmpty() && !f.guarismoFin.isEmpty()) {
    c.sql += QStringLiteral(" AND guarismo(T_FICHAS.FechaNacimiento, 4) >= ? AND guarismo(T_FICHAS.FechaNacimiento, 4) <= ?");
    // The guarismo limits are bound as text, unlike the number limits below, which are bound by
    // their value.
    c.params << f.guarismoIni << f.guarismoFin;
  }
  if (!f.numeroIni.isEmpty() && !f.numeroFin.isEmpty()) {
    // An animal without number counts as 0, so a range from 0 to 10 includes it.
    c.sql += QStringLiteral(" AND val(ifnull(T_FICHAS.Numero, 0)) >= ? AND val(ifnull(T_FICHAS.Numero, 0)) <= ?");
    c.params << db::val(f.numeroIni) << db::val(f.numeroFin);
  }
  if (!f.codigo.isEmpty()) {
    const qint32 progenitor = core::SacaFichaPorCodigo(f.codigo);
    if (progenitor == -1) {
      // An unknown code must list nothing; leaving the condition out would list the whole herd.
      c.sql += QStringLiteral(" AND 0");
    } else {
      // The seventh character of the code tells the parent's sex: M in either case looks for the
      // children of a father, anything else for those of a mother.
      c.sql += f.codigo.mid(6, 1).toUpper() == QLatin1String("M") ? QStringLiteral(" AND T_FICHAS.A_Padre = ?")
                                                                  : QStringLiteral(" AND T_FICHAS.A_Madre = ?");
      c.params << progenitor;
    }
  }
  if (!f.sexo.isEmpty()) {
    c.sql += QStringLiteral(" AND T_FICHAS.Sexo = ?");
    c.params << f.sexo;
  }
  return c;
}

namespace {

// One listed animal: its key, where its packed text is, what the list is
// ordered by and its mark.
struct FilaEsquema {
  qint64 clave = 0;
  // Offsets and not pointers, because the buffer may move in memory as it grows.
  qint32 inicio = 0, largo = 0;  // of the text in the read's buffer
  int guarismo = 0;              // among the read's guarismos
  bool sinSexo = true;
  QString sexo;
  double numero = 0;
  int sel = 0;  // 1 or 0 as stored; -1 any other value
};

// What a read gives: the animals and the texts they point into.
struct Leidas {
  QVector<FilaEsquema> filas;
  QVector<QByteArray> guarismos;  // each different one, as read
  QByteArray textos;
};

// Puts the list in its order, as "ORDER BY guarismo(FechaNacimiento, 3),
// Sexo, val(ifnull(Numero, 0)), A_Fichas": guarismo as bytes, sex none first
// and then as the Spanish collation orders, the number's value, the key.
// The few guarismos and sexes are ranked once, so that thousands of animals
// are sorted by numbers.
void Ordena(Leidas& l) {
  QVector<FilaEsquema>& filas = l.filas;
  QVector<int> porBytes(l.guarismos.size());
  std::iota(porBytes.begin(), porBytes.end(), 0);
  std::sort(porBytes.begin(), porBytes.end(), [&](int a, int b) { return l.guarismos[a] < l.guarismos[b]; });
  // Turns the sorted positions round into a rank for each guarismo. If 019, 017 and 018 were read
  // in that order, porBytes is 1, 2, 0 and the ranks are 2, 0, 1.
  QVector<int> rangoGuarismo(l.guarismos.size());
  for (int i = 0; i < porBytes.size(); ++i) rangoGuarismo[porBytes[i]] = i;
  QVector<QString> sexos;
  for (const FilaEsquema& f : filas)
    if (!f.sinSexo && !sexos.contains(f.sexo)) sexos << f.sexo;
  std::sort(sexos.begin(), sexos.end(), [](const QString& a, const QString& b) { return db::comparaTexto(a, b) < 0; });
  QHash<QString, int> rangoSexo;  // texts the collation takes as equal share a rank
  for (int k = 0, rango = 0; k < sexos.size(); ++k) {
    if (k > 0 && db::comparaTexto(sexos[k - 1], sexos[k]) != 0) ++rango;
    // Ranks begin at 1 because 0 is kept for animals without sex. If the collation takes H and h
    // as equal, the sorted H, h, M get 1, 1, 2.
    rangoSexo.insert(sexos[k], rango + 1);
  }
  struct Clave {
    int guarismo, sexo;
    double numero;
    qint64 clave;
    // Position before sorting, used to fetch the row afterwards; it takes no part in the
    // comparison.
    int fila;
  };
  QVector<Clave> claves;
  claves.reserve(filas.size());
  for (int k = 0; k < filas.size(); ++k) {
    const FilaEsquema& f = filas[k];
    claves.append({rangoGuarismo[f.guarismo], f.sinSexo ? 0 : rangoSexo.value(f.sexo), f.numero, f.clave, k});
  }
  std::sort(claves.begin(), claves.end(), [](const Clave& a, const Clave& b) {
    // The animal's key comes last and settles ties, so the result does not depend on std::sort,
    // which is not stable.
    return std::tie(a.guarismo, a.sexo, a.numero, a.clave) < std::tie(b.guarismo, b.sexo, b.numero, b.clave);
  });
  QVector<FilaEsquema> ordenadas;
  ordenadas.reserve(filas.size());
  // Each original position occurs once in claves, so no row is moved from twice.
  for (const Clave& k : claves) ordenadas.append(std::move(filas[k.fila]));
  filas = std::move(ordenadas);
}

bool nulo(const db::Lectura& l, int columna) { return l.tipo(columna) == db::Lectura::Tipo::Nulo; }

bool esNumero(const db::Lectura& l, int columna) {
  const db::Lectura::Tipo t = l.tipo(columna);
  return t == db::Lectura::Tipo::Entero || t == db::Lectura::Tipo::Real;
}

// Only a stored number counts. Null, a text or a number such as 2 gives -1, which MarcaFilas does
// not put among the rows to mark.
int estadoMarca(const db::Lectura& l, int columna) {
  if (!esNumero(l, columna)) return -1;
  const double v = l.valor(columna).toDouble();
  return v == 1 ? 1 : v == 0 ? 0 : -1;
}

// The value of a text of digits alone (as most numbers and dates are
// written); -1 for any other text.
qint64 digitos(QByteArrayView t) {
  // Fifteen digits can neither overflow qint64 nor lose precision as a double, which lee relies
  // on. Signs, spaces and decimal points give -1 and send the caller to its slower path; 0 is a
  // valid result, so callers test for >= 0.
  if (t.isEmpty() || t.size() > 15) return -1;
  qint64 v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A whole number written in `buf`, at least `cifras` digits; gives its
// length.
int escribe(qint64 n, char* buf, int cifras) {
  // Room for any qint64 with its sign. The result has no terminator, so callers must use the
  // length returned: 7 with three digits gives 007 and length 3, while 1234 is written whole with
  // length 4.
  char c[24];
  const auto fin = std::to_chars(c, c + sizeof c, n).ptr;
  const int largo = int(fin - c);
  const int ceros = std::max(0, cifras - largo);
  std::fill_n(buf, ceros, '0');
  std::copy(c, fin, buf + ceros);
  return ceros + largo;
}

// guarismo(fecha, 3) of a date that is not Null, appended to `a`: an ISO
// date read here, any other text as the SQL function reads it.
void agregaGuarismo(QByteArrayView fecha, QByteArray& a) {
  if (fecha.size() == 10 && fecha[4] == '-' && fecha[7] == '-') {
    const qint64 an = digitos(fecha.first(4)), m = digitos(fecha.sliced(5, 2)), d = digitos(fecha.sliced(8, 2));
    if (an >= 0 && m >= 0 && d >= 0) {
      // A well-formed date that does not exist, such as 2019-02-30, adds nothing and leaves the
      // column empty.
      if (!QDate::isValid(int(an), int(m), int(d))) return;
      char buf[24];
      // From July on the year counts as the next one, and the last three digits are kept:
      // 2018-06-30 gives 018, 2018-07-01 gives 019.
      const int n = escribe(m > 6 ? an + 1 : an, buf, 0);
      a.append(buf + std::max(0, n - 3), std::min(n, 3));
      return;
    }
  }
  a.append(cg::guarismo(cg::leeFecha(QString::fromUtf8(fecha)), 3).toUtf8());
}

// formato(Numero, '000') of a number that is not Null, appended to `a`.
void agregaNumero000(QByteArrayView numero, QByteArray& a) {
  // Plain digits are padded after being read as a number, so 7 gives 007 and 0012 gives 012.
  // Anything else goes through cg::numero000, except blank text, which is kept as it is.
  if (const qint64 n = digitos(numero); n >= 0) {
    char buf[24];
    a.append(buf, escribe(n, buf, 3));
    return;
  }
  const QString t = QString::fromUtf8(numero);
  a.append((t.trimmed().isEmpty() ? t : cg::numero000(t)).toUtf8());
}

}  // namespace

// Reads the animals of the condition in list order. The texts are made
// here, not by SQL functions, and kept as read.
struct LectorEsquema {
  static Leidas lee(const CondicionEsquema& c);
  static void entrega(Leidas&& l, TextosEsquema& lista);
};

// Column numbers below follow the SELECT. Each row is packed as Sigla, guarismo, sex, padded
// number, name, PuntuaTemp and puntuaesquema, with a separator between them but none after the
// last; TextosEsquema::texto counts columns in that same order.
Leidas LectorEsquema::lee(const CondicionEsquema& c) {
  db::Lectura l(core::bd(),
                QStringLiteral("SELECT A_Fichas, Sigla, FechaNacimiento, Sexo, Numero, Nombre, PuntuaTemp, "
                               "puntuaesquema, sel FROM T_FICHAS WHERE %1")
                    .arg(c.sql),
                c.params);
  const char sep = char(kSeparadorLista);
  Leidas r;
  QHash<QByteArray, int> guarismos;
  QByteArray& texto = r.textos;
  while (l.siguiente()) {
    FilaEsquema f;
    f.clave = l.entero(0);
    f.inicio = static_cast<qint32>(texto.size());
    texto.append(l.utf8(1)).append(sep);
    // Remembers where the guarismo starts, so that it can be looked up in the buffer itself. A
    // Null date leaves it empty, and the empty one sorts first.
    const qsizetype g = texto.size();
    if (!nulo(l, 2)) agregaGuarismo(l.utf8(2), texto);
    {
      // A view into the buffer without a copy, good only until the next append; hence the
      // enclosing block.
      const QByteArray visto = QByteArray::fromRawData(texto.constData() + g, texto.size() - g);
      auto it = guarismos.constFind(visto);
      if (it == guarismos.cend()) {
        // A guarismo seen for the first time gets a real copy, because the view would dangle once
        // the buffer grows.
        r.guarismos << QByteArray(visto.constData(), visto.size());
        it = guarismos.insert(r.guarismos.last(), int(r.guarismos.size() - 1));
      }
      f.guarismo = it.value();
    }
    texto.append(sep);
    f.sinSexo = nulo(l, 3);
    // the usual sexes shared, not made again for every animal
    static const QString hembra = QStringLiteral("H"), macho = QStringLiteral("M");
    const QByteArrayView sexo = l.utf8(3);
    f.sexo = sexo == "H" ? hembra : sexo == "M" ? macho : QString::fromUtf8(sexo);
    texto.append(sexo).append(sep);
    // as val(ifnull(Numero, 0)); the kind is asked before the text, which
    // may convert the value
    const bool sinNumero = nulo(l, 4);
    const bool numerico = esNumero(l, 4);
    const double valor = numerico ? l.valor(4).toDouble() : 0;
    const QByteArrayView numero = l.utf8(4);
    // Null counts as 0, a stored number is taken directly, a text of digits takes the quick path,
    // and only the remaining texts need db::val.
    if (sinNumero) f.numero = 0;
    else if (numerico) f.numero = valor;
    else if (const qint64 n = digitos(numero); n >= 0) f.numero = double(n);
    else f.numero = db::val(QString::fromUtf8(numero));
    f.sel = estadoMarca(l, 8);
    if (!sinNumero) agregaNumero000(numero, texto);
    texto.append(sep).append(l.utf8(5)).append(sep).append(l.utf8(6)).append(sep).append(l.utf8(7));
    f.largo = static_cast<qint32>(texto.size() - f.inicio);
    r.filas.append(std::move(f));
  }
  // Sorting moves the row records and not the texts, so the offsets still fit the buffer.
  Ordena(r);
  return r;
}

// Replaces whatever the list held. The three vectors run in parallel, one entry for each row in
// list order, and the buffer is moved rather than copied; the offsets are relative to its start
// and stay right.
void LectorEsquema::entrega(Leidas&& l, TextosEsquema& lista) {
  lista.claves_.clear();
  lista.inicio_.clear();
  lista.largo_.clear();
  lista.claves_.reserve(l.filas.size());
  lista.inicio_.reserve(l.filas.size());
  lista.largo_.reserve(l.filas.size());
  for (const FilaEsquema& f : l.filas) {
    lista.claves_ << f.clave;
    lista.inicio_ << f.inicio;
    lista.largo_ << f.largo;
  }
  lista.textos_ = std::move(l.textos);
}

// Gives the whole row with its separators. The row number must be within the list, as no check is
// made here.
QString TextosEsquema::fila(int f) const {
  return QString::fromUtf8(textos_.constData() + inicio_[f], largo_[f]);
}

// Skips one separator for each column before the wanted one: column 2 skips two and gives the sex.
// The last column has no separator after it and takes the rest; a column past the end gives an
// empty text.
QString TextosEsquema::texto(int f, int columna) const {
  QByteArrayView t(textos_.constData() + inicio_[f], largo_[f]);
  const char sep = char(kSeparadorLista);
  for (int c = 0; c < columna; ++c) {
    const qsizetype i = t.indexOf(sep);
    if (i < 0) return {};
    t = t.sliced(i + 1);
  }
  const qsizetype fin = t.indexOf(sep);
  return QString::fromUtf8(fin < 0 ? t : t.first(fin));
}

namespace {

// Sets the mark of those animals, some hundreds a statement.
void FijaMarca(const QVector<qint64>& fichas, int marca) {
  // Keeps the number of parameters in a statement bounded: 1200 animals take three statements, of
  // 500, 500 and 200. The mark is bound first because SET precedes the IN list.
  constexpr qsizetype kPorSentencia = 500;
  for (qsizetype i = 0; i < fichas.size(); i += kPorSentencia) {
    const qsizetype n = std::min(kPorSentencia, fichas.size() - i);
    db::Params p{marca};
    for (qsizetype j = i; j < i + n; ++j) p << fichas[j];
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas IN (%1)").arg(db::marcas(n)), p);
  }
}

// Every mark cleared but the listed animals', and those marked: only the
// rows whose mark changes are written.
void MarcaFilas(const QVector<FilaEsquema>& filas) {
  QSet<qint64> listadas;
  listadas.reserve(filas.size());
  QVector<qint64> marcar, desmarcar;
  for (const FilaEsquema& f : filas) {
    listadas.insert(f.clave);
    if (f.sel == 0) marcar << f.clave;
  }
  {
    // The inner block closes this read before FijaMarca writes to the same table. The query names
    // no herd, so marks left in other herds are cleared as well.
    db::Lectura l(core::bd(), QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel = 1"));
    while (l.siguiente())
      if (!listadas.contains(l.entero(0))) desmarcar << l.entero(0);
  }
  FijaMarca(desmarcar, 0);
  FijaMarca(marcar, 1);
}

}  // namespace

void LeeListaEsquema(const CondicionEsquema& c, TextosEsquema& lista) {
  LectorEsquema::entrega(LectorEsquema::lee(c), lista);
}

void DesmarcaTodas() { core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1")); }

// Reading inside the transaction ties the marks that are compared to the ones that are written.
void MarcaEjemplaresListado(const CondicionEsquema& c) {
  core::bd().transaccion([&] { MarcaFilas(LectorEsquema::lee(c).filas); });
}

// One read serves both the marks and the list. The rows are kept outside the lambda so that the
// list is filled only after the transaction has returned; if it throws, the list keeps its former
// content.
void ListaYMarcaEsquema(const CondicionEsquema& c, TextosEsquema& lista) {
  Leidas leidas;
  core::bd().transaccion([&] {
    leidas = LectorEsquema::lee(c);
    MarcaFilas(leidas.filas);
  });
  LectorEsquema::entrega(std::move(leidas), lista);
}


void DesmarcaFicha(qint32 ficha) {
  core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE A_Fichas = ?"), {ficha});
}

// Takes the animal's first tienta by key and turns to its first fight only when there is none.
// Both queries give the same column aliases, so the reading below serves either. Without any row
// hay keeps its initial value, so callers should look at it before the other fields.
CabeceraEsquema LeeCabeceraEsquema(qint32 ficha) {
  const QString comun = QStringLiteral("f.Nombre AS nombre, %1 AS cg, f.PuntuaTemp AS puntuatemp")
                            .arg(cg::expresionSql(QStringLiteral("f")));
  db::Database& b = core::bd();
  CabeceraEsquema c;
  db::Snapshot rs = b.snapshot(QStringLiteral("SELECT t.FechaTienta AS fecha, t.ObserAnimal AS obs, %1 FROM T_TIENTAS t "
                                              "JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas WHERE f.A_Fichas = ? "
                                              "ORDER BY t.A_Tientas LIMIT 1")
                                   .arg(comun),
                               {ficha});
  if (rs.vacio()) {
    rs = b.snapshot(QStringLiteral("SELECT l.FechaLidia AS fecha, t.ObservacionesA AS obs, %1 FROM T_TOROS_LIDIA t "
                                   "JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas "
                                   "LEFT JOIN T_LIDIAS l ON l.A_Lidias = t.A_Lidias WHERE f.A_Fichas = ? "
                                   "ORDER BY t.rowid LIMIT 1")
                        .arg(comun),
                    {ficha});
    c.deLidia = !rs.vacio();
  }
  if (rs.vacio()) return c;
  c.hay = true;
  c.fecha = core::LeeCampo(rs, QStringLiteral("fecha"));
  c.observaciones = core::LeeCampo(rs, QStringLiteral("obs"));
  c.nombre = core::LeeCampo(rs, QStringLiteral("nombre"));
  c.codigo = core::LeeCampo(rs, QStringLiteral("cg"));
  c.puntuaciones = core::LeeCampo(rs, QStringLiteral("puntuatemp"));
  return c;
}

// T_FICHAS is joined to itself, f being the animal and p the parent. An animal whose parent has no
// record gives an empty result.
Progenitor LeeProgenitor(qint32 ficha, bool padre) {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT %1 AS codigo, p.Nombre, p.PuntuaTemp FROM T_FICHAS f JOIN T_FICHAS p ON p.A_Fichas = f.%2 "
                     "WHERE f.A_Fichas = ?")
          .arg(cg::expresionSql(QStringLiteral("p"), cg::Variante::SinSexo),
               padre ? QStringLiteral("A_Padre") : QStringLiteral("A_Madre")),
      {ficha});
  if (rs.vacio()) return {};
  return {core::LeeCampo(rs, QStringLiteral("codigo")), core::LeeCampo(rs, QStringLiteral("Nombre")),
          core::LeeCampo(rs, QStringLiteral("PuntuaTemp"))};
}

FotoEsquema LeeFotoEsquema(qint32 ficha) {
  FotoEsquema r;
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT archivo, predeterminada FROM T_FOTOS WHERE A_FICHAS = ? ORDER BY A_FOTOS"), {ficha});
  // Set from the rows alone, so hayFotos with an empty ruta means that there are photos but none
  // could be chosen.
  r.hayFotos = !rs.vacio();
  const QDir fotos(archivos::ruta(QStringLiteral("fotos")));
  for (const auto& f : rs.filas()) {
    const QString archivo = f[0].toString();
    // Only default photos whose name archivos::nombreSeguro accepts are tried, and the first in
    // key order whose file exists wins.
    if (f[1].toInt() == 0 || !archivos::nombreSeguro(archivo)) continue;
    if (QFileInfo(fotos.filePath(archivo)).isFile()) {
      r.ruta = fotos.filePath(archivo);
      break;
    }
  }
  return r;
}

// The caller binds the animal's key as the one parameter. Tienta uses left joins throughout, so a
// grade whose type is gone still appears, with a Null calificacion. In both, categories without
// number come first, then by the number's value, and rowid settles the rest.
QString ConsultaCalificacionesEsquema(bool lidia) {
  // Tienta prefers the female text, lidia the male one; lidia leaves out
  // grades whose grade type no longer exists.
  if (lidia)
    return QStringLiteral(
        "SELECT c.Descripcion AS categoria, s.Descripcion AS subcategoria, "
        "CASE WHEN t.Descripcion IS NOT NULL AND t.Descripcion <> '' THEN t.Descripcion ELSE t.DescripcionH END "
        "AS calificacion FROM T_CALIFICACIONES_LIDIA g "
        "JOIN T_TIPOS_CALIFICACIONES_LIDIA t ON t.A_Tipos_Calificaciones_Lidia = g.A_Tipos_Calificaciones_Lidia "
        "LEFT JOIN T_CATEGORIAS_LIDIA c ON c.A_Categorias_Lidia = g.A_Categorias_Lidia "
        "LEFT JOIN T_SUBCATEGORIAS_LIDIA s ON s.A_Subcategorias_Lidia = g.A_Subcategorias_Lidia "
        "WHERE g.A_Fichas = ? ORDER BY (c.CodCategoriasLidia IS NOT NULL), val(c.CodCategoriasLidia), g.rowid");
  return QStringLiteral(
      "SELECT c.Descripcion AS categoria, s.Descripcion AS subcategoria, "
      "CASE WHEN t.DescripcionH IS NOT NULL AND t.DescripcionH <> '' THEN t.DescripcionH ELSE t.Descripcion END "
      "AS calificacion FROM T_CALIFICACIONES_TIENTA g "
      "LEFT JOIN T_TIPOS_CALIFICACIONES_TIENTA t ON t.A_Tipos_Calificaciones_Tienta = g.A_Tipos_Calificaciones_Tienta "
      "LEFT JOIN T_CATEGORIAS_TIENTA c ON c.A_Categorias_Tienta = g.A_Categorias_Tienta "
      "LEFT JOIN T_SUBCATEGORIAS_TIENTA s ON s.A_Subcategorias_Tienta = g.A_Subcategorias_Tienta "
      "WHERE g.A_Fichas = ? ORDER BY (c.CodCategoriasTienta IS NOT NULL), val(c.CodCategoriasTienta), g.rowid");
}

// Gives each value's code with its key, the highest Valor first.
QVector<QPair<QString, qint64>> ValoresItemEsquema(qint64 item) {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT CodPuntuacionEsquema, A_Puntuaciones_Esquema FROM T_PUNTUACIONES_ESQUEMA "
                     "WHERE A_Tipos_Puntuaciones_Esquema = ? ORDER BY Valor DESC, A_Puntuaciones_Esquema"),
      {item});
  QVector<QPair<QString, qint64>> r;
  for (const auto& f : rs.filas()) r.append({core::TextoDeValor(f[0]), f[1].toLongLong()});
  return r;
}

// Keeps one score for each item: an earlier score is found through the item of its value, so
// moving from one value to another of the same item rewrites that row instead of adding a second.
// The value passed must belong to the item, or the next search will not find it there.
void GuardaPuntuacionEsquema(qint32 ficha, qint64 item, qint64 valor, const QString& codigo) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    const QVariant nota = b.scalar(
        QStringLiteral("SELECT n.A_Notas_Calificaciones FROM T_NOTAS_ESQUEMA n "
                       "JOIN T_PUNTUACIONES_ESQUEMA p ON p.A_Puntuaciones_Esquema = n.A_Puntuaciones_Esquema "
                       "WHERE p.A_Tipos_Puntuaciones_Esquema = ? AND n.A_Fichas = ? "
                       "ORDER BY n.A_Notas_Calificaciones LIMIT 1"),
        {item, ficha});
    const QVector<QPair<QString, QVariant>> v{{QStringLiteral("A_Fichas"), ficha},
                                              {QStringLiteral("A_Ganaderias"), g::idGanaderia},
                                              {QStringLiteral("Puntuacion"), codigo.trimmed()},
                                              {QStringLiteral("A_Puntuaciones_Esquema"), valor}};
    if (nota.isNull()) b.insert(QStringLiteral("T_NOTAS_ESQUEMA"), v);
    else b.update(QStringLiteral("T_NOTAS_ESQUEMA"), QStringLiteral("A_Notas_Calificaciones"), nota, v);
    // Comes after the write and within its transaction, so the score and this update stand or fall
    // together.
    core::ActualizaPuntuacionEsquema(ficha);
  });
}

// The key is that of the value on the scale, not of the score row; every score of the animal with
// that value goes.
void EliminaPuntuacionEsquema(qint32 ficha, qint64 valor) {
  core::bd().transaccion([&] {
    core::bd().execute(QStringLiteral("DELETE FROM T_NOTAS_ESQUEMA WHERE A_Puntuaciones_Esquema = ? AND A_Fichas = ?"),
                       {valor, ficha});
    core::ActualizaPuntuacionEsquema(ficha);
  });
}

// Takes all columns, the key included, so that RestauraNotasEsquema can put the rows back as they
// were.
db::Snapshot LeeNotasEsquema(qint32 ficha) {
  return core::bd().snapshot(
      QStringLiteral("SELECT * FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ? ORDER BY A_Notas_Calificaciones"), {ficha});
}

// Pass the snapshot LeeNotasEsquema took of this same animal, since the rows carry their own
// A_Fichas. Scores added since are lost, and an empty snapshot leaves the animal without scores.
// Deleting first frees the old keys for the rows put back. The animal's mark is cleared as well.
void RestauraNotasEsquema(qint32 ficha, const db::Snapshot& antes) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    b.execute(QStringLiteral("DELETE FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?"), {ficha});
    for (const auto& fila : antes.filas()) {
      QVector<QPair<QString, QVariant>> v;
      for (int i = 0; i < antes.columnas().cuenta(); ++i) v.append({antes.columnas().nombre(i), fila[i]});
      b.insert(QStringLiteral("T_NOTAS_ESQUEMA"), v);
    }
    DesmarcaFicha(ficha);
    core::ActualizaPuntuacionEsquema(ficha);
  });
}

QString CodigoCaracteristicas(qint32 ficha) {
  return core::TextoDeValor(core::bd().scalar(
      QStringLiteral("SELECT %1 FROM T_FICHAS WHERE A_Fichas = ?").arg(cg::expresionSql(QStringLiteral("T_FICHAS"), cg::Variante::NumeroTalCual)),
      {ficha}));
}

// Differs from CodigoCaracteristicas only in the variant of the code. With no join in the query,
// the table's own name serves as the alias.
QString CodigoFoto(qint32 ficha) {
  return core::TextoDeValor(core::bd().scalar(
      QStringLiteral("SELECT %1 FROM T_FICHAS WHERE A_Fichas = ?").arg(cg::expresionSql(QStringLiteral("T_FICHAS"), cg::Variante::Espaciado)),
      {ficha}));
}

QString NombreFicha(qint32 ficha) {
  return core::TextoDeValor(core::bd().scalar(QStringLiteral("SELECT Nombre FROM T_FICHAS WHERE A_Fichas = ?"), {ficha}));
}

bool HayTiposCaracteristicas() {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_TIPOS_CARACTERISTICAS")).toInt() > 0;
}

}  // namespace grading
