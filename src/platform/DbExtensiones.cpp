// The Spanish collation and the SQL functions every connection gets.

#include <sqlite3.h>

#include <QSqlDriver>
#include <algorithm>
#include <array>

#include "platform/CodigoGenealogico.h"
#include "platform/Db.h"

namespace db {

namespace {

// Gives SQLite Spanish text rules and the herd functions used in queries. Sorting, LIKE and pliega
// share one folding table, so upper and lower case and accented vowels are equal while Ñ stays a
// letter of its own. The code and date functions first try a short path over the raw bytes of the
// usual values and leave the rest to the cg functions; both paths must give the same text.
// registraExtensiones attaches all of this to one connection and has to run for each one opened.
constexpr char16_t kEnie = u'Ñ';

// Upper case, accents removed, Ñ kept. Cached for the Latin range.
char16_t pliegaChar(char16_t c) {
  // Built once, on first use, for the characters below 0x250; later calls only index it.
  static const std::array<char16_t, 0x250> tabla = [] {
    std::array<char16_t, 0x250> t{};
    for (char16_t i = 0; i < t.size(); ++i) {
      QChar q(i);
      // Ñ also decomposes, into N and a tilde, so it is set aside before the general rule would
      // turn it into N.
      if (i == u'ñ' || i == u'Ñ') {
        t[i] = kEnie;
        continue;
      }
      const QString d = q.decomposition();
      // Takes the base letter: é decomposes to e plus an accent and ends as E. Only canonical
      // forms count, so ª is not turned into A.
      if (!d.isEmpty() && q.decompositionTag() == QChar::Canonical) q = d.at(0);
      t[i] = q.toUpper().unicode();
    }
    return t;
  }();
  if (c < tabla.size()) return tabla[c];
  // Beyond the table only the case changes; accents stay.
  return QChar(c).toUpper().unicode();
}

// Order weight: Ñ sits between N and O.
inline int peso(char16_t c) {
  const char16_t p = pliegaChar(c);
  // Doubling leaves an odd gap after each letter: N weighs 156, Ñ 157 and O 158.
  if (p == kEnie) return u'N' * 2 + 1;
  return p * 2;
}

// Compares by weight up to the shorter length; if that part is equal, the shorter text goes first.
// "Peña" comes before "Pera", since Ñ weighs 157 and R 164.
int comparaUtf16(const char16_t* a, int na, const char16_t* b, int nb) {
  const int n = std::min(na, nb);
  for (int i = 0; i < n; ++i) {
    const int d = peso(a[i]) - peso(b[i]);
    if (d) return d < 0 ? -1 : 1;
  }
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

// The lengths are in bytes and the texts need not end in zero. Texts that differ only in case or
// accents compare as equal, so a unique index with this collation takes them as duplicates. An
// index built with it depends on this order: after changing it, such indexes need a REINDEX.
int colacionEs(void*, int na, const void* a, int nb, const void* b) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  // Fast path for plain ASCII.
  const int n = std::min(na, nb);
  int i = 0;
  for (; i < n; ++i) {
    unsigned char ca = pa[i], cb = pb[i];
    // All before i is equal ASCII, so i falls on a character boundary in both texts and decoding
    // can start there. The upper-case comparison above gives the same order as peso, so both
    // stages agree.
    if (ca >= 0x80 || cb >= 0x80) break;
    if (ca >= 'a' && ca <= 'z') ca -= 32;
    if (cb >= 'a' && cb <= 'z') cb -= 32;
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i == n) return na == nb ? 0 : (na < nb ? -1 : 1);
  const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(pa + i), na - i);
  const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(pb + i), nb - i);
  return comparaUtf16(reinterpret_cast<const char16_t*>(sa.utf16()), sa.size(),
                      reinterpret_cast<const char16_t*>(sb.utf16()), sb.size());
}

// The text is asked for before its length because that call may convert the value, and the length
// must be that of the converted text. Null becomes a null QString.
QString textoArg(sqlite3_value* v) {
  const auto* t = sqlite3_value_text(v);
  return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : QString();
}

void resultadoTexto(sqlite3_context* ctx, const QString& s) {
  const QByteArray b = s.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which die with b on return.
  sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

QDate fechaArg(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_NULL) return {};
  return cg::leeFecha(textoArg(v));
}

// Longest LIKE pattern accepted, in characters.
constexpr int kMaxPatronLike = 1000;

// One element of a LIKE pattern: a folded character, any one character (_)
// or any run of characters (%).
struct Elemento {
  enum Tipo : char { Letra, Uno, Varios } tipo;
  char16_t c;
};

QVector<Elemento> trocea(const QString& patron, QChar esc) {
  QVector<Elemento> r;
  r.reserve(patron.size());
  for (int i = 0; i < patron.size(); ++i) {
    const QChar p = patron[i];
    if (!esc.isNull() && p == esc && i + 1 < patron.size()) {
      r.append({Elemento::Letra, pliegaChar(patron[++i].unicode())});
    } else if (p == QLatin1Char('%')) {
      // A run of % means the same as one, so only the first is kept.
      if (r.isEmpty() || r.last().tipo != Elemento::Varios) r.append({Elemento::Varios, 0});
    } else if (p == QLatin1Char('_')) {
      r.append({Elemento::Uno, 0});
    } else {
      r.append({Elemento::Letra, pliegaChar(p.unicode())});
    }
  }
  return r;
}

// LIKE with % and _, folded; esc escapes the next character. Greedy: on a
// mismatch only the last % is widened, so a text is never scanned again for
// an earlier one.
bool coincide(const QString& patronTexto, const QString& textoOriginal, QChar esc) {
  const QVector<Elemento> patron = trocea(patronTexto, esc);
  const QString texto = pliegaTexto(textoOriginal);
  const int np = patron.size(), nt = texto.size();
  int ip = 0, it = 0;
  // estrella is the place of the last % seen, -1 for none; marca is where the text after its run
  // starts.
  int estrella = -1, marca = 0;
  while (it < nt) {
    if (ip < np && patron[ip].tipo == Elemento::Varios) {
      // The run is first taken as empty, and grows only if the rest fails.
      estrella = ip++;
      marca = it;
    } else if (ip < np && (patron[ip].tipo == Elemento::Uno || patron[ip].c == texto[it].unicode())) {
      ++ip;
      ++it;
    } else if (estrella >= 0) {
      // Lets the last % take one more character and tries again after it. For "%AB" on "AAB", B
      // fails against the second A, marca moves to 1, and then A and B match to the end.
      ip = estrella + 1;
      it = ++marca;
    } else {
      return false;
    }
  }
  while (ip < np && patron[ip].tipo == Elemento::Varios) ++ip;
  // The text is used up, so whatever remains of the pattern must have been only %.
  return ip == np;
}

// SQLite turns "x LIKE y" into like(y, x), so the pattern is argv[0] and the text argv[1]. Null on
// either side gives Null, as in the built-in function.
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QChar esc;
  if (argc == 3) {
    const QString e = textoArg(argv[2]);
    // Size is in UTF-16 units, so a character outside the basic plane counts as two and is
    // rejected.
    if (e.size() != 1) {
      sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
      return;
    }
    esc = e[0];
  }
  const QString patron = textoArg(argv[0]);
  // In the worst case the work grows with pattern length times text length, so the pattern is
  // limited.
  if (patron.size() > kMaxPatronLike) {
    sqlite3_result_error(ctx, "El texto buscado es demasiado largo.", -1);
    return;
  }
  sqlite3_result_int(ctx, coincide(patron, textoArg(argv[1]), esc) ? 1 : 0);
}

void fnPliega(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultadoTexto(ctx, pliegaTexto(textoArg(argv[0])));
}

// "yyyy-MM-dd" straight from the stored bytes, as dates are kept; false for any other text.
bool fechaIso(const unsigned char* t, int n, int& anio, int& mes, int& dia) {
  if (!t || n != 10 || t[4] != '-' || t[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (t[i] < '0' || t[i] > '9') return false;
  // Only the layout has been checked: "2024-13-40" passes with month 13, and callers must still
  // test it with QDate::isValid.
  anio = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
  mes = (t[5] - '0') * 10 + (t[6] - '0');
  dia = (t[8] - '0') * 10 + (t[9] - '0');
  return true;
}

void fnAnioGanadero(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
    int anio = 0, mes = 0, dia = 0;
    if (fechaIso(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), anio, mes, dia)) {
      if (!QDate::isValid(anio, mes, dia)) return sqlite3_result_null(ctx);
      // The cattle year starts on 1 July and takes the number of the year in which it ends:
      // 2023-06-30 gives 2023 and 2023-07-01 gives 2024.
      return sqlite3_result_int(ctx, mes > 6 ? anio + 1 : anio);
    }
  }
  const QDate d = fechaArg(argv[0]);
  if (!d.isValid()) return sqlite3_result_null(ctx);
  sqlite3_result_int(ctx, cg::anioGanadero(d));
}

// The cattle year of a date stored as "yyyy-MM-dd", read from its bytes;
// 0 for any other value (Null, another layout, an invalid day).
int anioGanaderoIso(sqlite3_value* v) {
  // QDate has no year 0, so a valid date gives at least 1 and 0 is free to mean "not handled
  // here".
  if (sqlite3_value_type(v) != SQLITE_TEXT) return 0;
  int anio = 0, mes = 0, dia = 0;
  if (!fechaIso(sqlite3_value_text(v), sqlite3_value_bytes(v), anio, mes, dia) || !QDate::isValid(anio, mes, dia))
    return 0;
  return mes > 6 ? anio + 1 : anio;
}

// The last `digitos` (1 to 4) digits of a cattle year, as cg::guarismo
// writes them.
void anadeGuarismo(QByteArray& r, int anio, int digitos) {
  const QByteArray a = QByteArray::number(anio);
  // 2024 with 3 digits gives "024"; a request for 0 is raised to 1 and one for 9 lowered to 4.
  r += a.right(std::clamp(digitos, 1, 4));
}

void fnGuarismo(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const int digitos = argc > 1 ? sqlite3_value_int(argv[1]) : 3;
  // Values that are not a valid ISO date go on to cg::guarismo below.
  if (const int anio = anioGanaderoIso(argv[0]); anio != 0) {
    QByteArray r;
    anadeGuarismo(r, anio, digitos);
    return sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
  }
  resultadoTexto(ctx, cg::guarismo(fechaArg(argv[0]), digitos));
}

// The bytes of a text value when they are plain ASCII; false otherwise.
bool asciiArg(sqlite3_value* v, QByteArrayView& r) {
  if (sqlite3_value_type(v) == SQLITE_NULL) {
    // Null counts as an empty text.
    r = {};
    return true;
  }
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
  const int n = sqlite3_value_bytes(v);
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned char>(t[i]) >= 0x80) return false;
  // The view points into SQLite's own buffer, so it must be used before the SQL function returns.
  r = QByteArrayView(t, n);
  return true;
}

// The code of the usual values (ASCII texts, an ISO date or none, a number
// of digits alone or none) built from their bytes; false leaves any other
// value to cg::codigo, which gives the same text.
bool cgRapido(sqlite3_context* ctx, sqlite3_value** argv, cg::Variante v) {
  const bool conFecha = sqlite3_value_type(argv[1]) != SQLITE_NULL;
  const int anio = conFecha ? anioGanaderoIso(argv[1]) : 0;
  // A date is present but not in the short form, so the general path must read it. Each false here
  // comes before a result is set, which lets fnCg carry on.
  if (conFecha && anio == 0) return false;
  QByteArrayView sigla, sexo, numero;
  if (!asciiArg(argv[0], sigla) || !asciiArg(argv[2], sexo) || !asciiArg(argv[3], numero)) return false;
  const cg::Formato f = cg::formato(v);
  // -1 means no number to pad; a real one is never negative, as only digits are accepted.
  qint64 n = -1;
  if (f.numero000 && !numero.isEmpty()) {
    // Fifteen digits fit easily in a qint64, so the sum below cannot overflow.
    if (numero.size() > 15) return false;
    n = 0;
    for (char c : numero) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
  }
  QByteArray r;
  r.reserve(sigla.size() + sexo.size() + numero.size() + 12);
  // With "AB", 2023-09-10, "M" and "7", three year digits, sex and padding on and no blanks, the
  // pieces are AB, 024, M and 007: "AB024M007".
  r += sigla;
  if (f.espaciado) r += ' ';
  if (conFecha) anadeGuarismo(r, anio, f.digitos);
  if (f.conSexo) {
    if (f.espaciado) r += ' ';
    r += sexo;
  }
  if (f.blancoNumero || f.espaciado) r += ' ';
  // Padding only widens: 7 gives "007" and 1234 stays whole. When padding is on and the number is
  // empty, nothing is added.
  if (n >= 0) r += QByteArray::number(n).rightJustified(3, '0');
  else if (!f.numero000) r += numero;
  sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
  return true;
}

// cg(sigla, fecha, sexo, numero[, variante]): the variants of cg::Variante.
void fnCg(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const int variante = argc > 4 ? sqlite3_value_int(argv[4]) : 0;
  // Checked before the cast, so cg::Variante never receives a value out of range.
  if (variante < 0 || variante >= cg::kNumVariantes) return sqlite3_result_error(ctx, "cg: variante desconocida", -1);
  if (cgRapido(ctx, argv, static_cast<cg::Variante>(variante))) return;
  resultadoTexto(ctx, cg::codigo(textoArg(argv[0]), fechaArg(argv[1]), textoArg(argv[2]), textoArg(argv[3]),
                                 static_cast<cg::Variante>(variante)));
}

// Format(x, "000"): a pattern of zeros pads a whole number.
void fnFormato(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return resultadoTexto(ctx, QString());
  resultadoTexto(ctx, formato(textoArg(argv[0]), textoArg(argv[1])));
}

// Val(x): the number at the start of the text, blanks ignored; 0 when none.
double valTexto(const QString& texto) {
  QString t;
  for (QChar c : texto)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) t += c;
  int i = 0;
  QString num;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) num += t[i++];
  bool punto = false, digitos = false;
  for (; i < t.size(); ++i) {
    if (t[i].isDigit()) {
      num += t[i];
      digitos = true;
    } else if (t[i] == QLatin1Char('.') && !punto) {
      num += t[i];
      punto = true;
    } else {
      break;
    }
  }
  // The exponent counts only if a digit follows: "12e" gives 12 and "12e2" gives 1200.
  if (digitos && i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
    QString exp = QStringLiteral("e");
    int j = i + 1;
    if (j < t.size() && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+'))) exp += t[j++];
    bool hay = false;
    while (j < t.size() && t[j].isDigit()) {
      exp += t[j++];
      hay = true;
    }
    if (hay) num += exp;
  }
  // A sign or a point without digits gives 0.
  return digitos ? num.toDouble() : 0.0;
}

void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
      return sqlite3_result_int(ctx, 0);
    case SQLITE_INTEGER:
      return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    case SQLITE_FLOAT:
      return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    default: {
      // A plain run of digits, as numbers are mostly stored, without going through a QString.
      const auto* t = sqlite3_value_text(argv[0]);
      const int n = sqlite3_value_bytes(argv[0]);
      if (t && n > 0 && n <= 15 && std::all_of(t, t + n, [](unsigned char c) { return c >= '0' && c <= '9'; })) {
        qint64 v = 0;
        for (int i = 0; i < n; ++i) v = v * 10 + (t[i] - '0');
        return sqlite3_result_int64(ctx, v);
      }
      const double d = valTexto(textoArg(argv[0]));
      if (d == static_cast<double>(static_cast<qint64>(d)) && std::abs(d) < 9e15)
        return sqlite3_result_int64(ctx, static_cast<qint64>(d));
      return sqlite3_result_double(ctx, d);
    }
  }
}

// a & b & ...: Null counts as "".
void fnAmp(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  QByteArray r;
  for (int i = 0; i < argc; ++i) {
    // SQLite's own || would make the whole result Null.
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
    r.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[i])), sqlite3_value_bytes(argv[i]));
  }
  sqlite3_result_text(ctx, r.constData(), r.size(), SQLITE_TRANSIENT);
}

// Parte picks the piece: 0 the year, 1 the month, otherwise the day. A value that is not a valid
// date gives Null.
template <int Parte>
void fnParteFecha(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const QDate d = fechaArg(argv[0]);
  if (!d.isValid()) return sqlite3_result_null(ctx);
  sqlite3_result_int(ctx, Parte == 0 ? d.year() : Parte == 1 ? d.month() : d.day());
}

}  // namespace

// Uses the same weights as the ES collation, so lists sorted in memory and in SQL agree.
int comparaTexto(const QString& a, const QString& b) {
  return comparaUtf16(reinterpret_cast<const char16_t*>(a.utf16()), a.size(),
                      reinterpret_cast<const char16_t*>(b.utf16()), b.size());
}

// Folds unit by unit, so the result has the same length and positions as the input. An accent
// stored as a separate combining character is kept.
QString pliegaTexto(const QString& t) {
  QString r(t.size(), Qt::Uninitialized);
  for (int i = 0; i < t.size(); ++i) r[i] = QChar(pliegaChar(t[i].unicode()));
  return r;
}

double val(const QString& texto) { return valTexto(texto); }

// Only a pattern made entirely of zeros has effect, and only on whole numbers; otherwise the value
// comes back unchanged.
QString formato(const QString& valor, const QString& patron) {
  bool soloCeros = !patron.isEmpty();
  for (QChar c : patron) soloCeros = soloCeros && c == QLatin1Char('0');
  if (!soloCeros) return valor;
  bool ok = false;
  const qlonglong n = valor.trimmed().toLongLong(&ok);
  if (!ok) return valor;
  QString r = QString::number(std::llabs(n));
  while (r.size() < patron.size()) r.prepend(QLatin1Char('0'));
  // The sign is put back after padding, so -5 with "000" gives "-005".
  return n < 0 ? QLatin1Char('-') + r : r;
}

void registraExtensiones(sqlite3* s);

void registraExtensiones(QSqlDatabase& conexion) {
  const QVariant h = conexion.driver()->handle();
  registraExtensiones(*static_cast<sqlite3* const*>(h.data()));
}

void registraExtensiones(sqlite3* s) {
  // DETERMINISTIC promises the same result for the same arguments, which SQLite requires for
  // functions in indexes. If such a function changes its results, indexes already built on it must
  // be rebuilt.
  const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_collation(s, "ES", SQLITE_UTF8, nullptr, colacionEs);
  // Replaces the built-in LIKE on this connection; SQLite then no longer uses an index to speed up
  // prefix searches with it.
  sqlite3_create_function(s, "like", 2, det, nullptr, fnLike, nullptr, nullptr);
  sqlite3_create_function(s, "like", 3, det, nullptr, fnLike, nullptr, nullptr);
  sqlite3_create_function(s, "pliega", 1, det, nullptr, fnPliega, nullptr, nullptr);
  // Usable in indexes and views whatever the trusted_schema setting.
  const int puro = det | SQLITE_INNOCUOUS;
  sqlite3_create_function(s, "anioganadero", 1, puro, nullptr, fnAnioGanadero, nullptr, nullptr);
  sqlite3_create_function(s, "guarismo", 1, puro, nullptr, fnGuarismo, nullptr, nullptr);
  sqlite3_create_function(s, "guarismo", 2, puro, nullptr, fnGuarismo, nullptr, nullptr);
  sqlite3_create_function(s, "cg", 4, puro, nullptr, fnCg, nullptr, nullptr);
  sqlite3_create_function(s, "cg", 5, puro, nullptr, fnCg, nullptr, nullptr);
  sqlite3_create_function(s, "formato", 2, det, nullptr, fnFormato, nullptr, nullptr);
  sqlite3_create_function(s, "val", 1, det, nullptr, fnVal, nullptr, nullptr);
  // -1 accepts any number of arguments.
  sqlite3_create_function(s, "amp", -1, det, nullptr, fnAmp, nullptr, nullptr);
  sqlite3_create_function(s, "anio", 1, det, nullptr, fnParteFecha<0>, nullptr, nullptr);
  sqlite3_create_function(s, "mes", 1, det, nullptr, fnParteFecha<1>, nullptr, nullptr);
  sqlite3_create_function(s, "dia", 1, det, nullptr, fnParteFecha<2>, nullptr, nullptr);
}

}  // namespace db
