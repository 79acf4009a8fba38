/*
 * Holds the parts of a printed document that need no painter: fonts, paper, joining pages, the
 * table offered to Excel, text measuring, and Spanish numbers and dates. Measuring goes through
 * qfont, where one pixel stands for one twip, so widths and heights compare directly with page
 * positions. The Excel table is gathered piece by piece by anadeParteExcel and anadeFilaExcel and
 * put together only when tablaExcel is called. Font family names sit in one table shared by the
 * whole process behind a lock.
 */
#include "platform/Informe.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/InformeInterno.h"
#include "platform/Numeros.h"

namespace informe {

namespace {
// The names of the font families used so far, each at its index for good.
struct Familias {
  // Guards both containers below; they change together.
  QMutex cerrojo;
  // Held by pointer so that a name keeps its address when the vector grows: Familia::nombre gives
  // out a reference that is used after the lock is released. For the same reason names are not
  // removed.
  std::vector<std::unique_ptr<const QString>> nombres;
  QHash<QString, quint32> indices;
};

const QString& predeterminada() {
  static const QString f = QStringLiteral("Liberation Sans");
  return f;
}

Familias& familias() {
  static Familias f;
  return f;
}
}  // namespace

// Equal names get the same index, so comparing two families compares two numbers. Index 0 is the
// default family, which is never stored and needs no lock.
Familia::Familia(const QString& nombre) {
  if (nombre == predeterminada()) return;
  Familias& f = familias();
  QMutexLocker l(&f.cerrojo);
  const auto it = f.indices.constFind(nombre);
  if (it != f.indices.cend()) {
    indice_ = *it;
    return;
  }
  f.nombres.push_back(std::make_unique<const QString>(nombre));
  // Taken after the push, so the first stored name gets 1, and nombre() subtracts 1 to find it.
  indice_ = quint32(f.nombres.size());
  f.indices.insert(nombre, indice_);
}

const QString& Familia::nombre() const {
  if (indice_ == 0) return predeterminada();
  Familias& f = familias();
  QMutexLocker l(&f.cerrojo);
  return *f.nombres[indice_ - 1];
}

Fuente Fuente::tam(double p) const {
  Fuente f = *this;
  f.puntos = p;
  return f;
}

Fuente Fuente::bold() const {
  Fuente f = *this;
  f.negrita = true;
  return f;
}

// A4 upright is 210 x 297 mm, about 11906 x 16838 twips; apaisado swaps the two.
QSizeF Formato::tamano() const {
  const QSizeF t = QPageSize(papel == Papel::A5 ? QPageSize::A5 : QPageSize::A4).size(QPageSize::Millimeter) *
                   kTwipsPorMm;
  return apaisado ? t.transposed() : t;
}

Documento::Documento(QString t, bool a, Papel p) : titulo(std::move(t)), apaisado(a), papel(p) {}

Formato Documento::formato(int pagina) const {
  if (pagina >= 0 && pagina < paginas.size() && paginas[pagina].formato) return *paginas[pagina].formato;
  return formato();
}

// The reference is good only until paginas grows again.
Pagina& Documento::nueva() {
  paginas.append(Pagina());
  return paginas.last();
}

// Works on a copy, so otro keeps its pages and a document can be added to itself.
void Documento::anade(const Documento& otro) { anade(Documento(otro)); }

void Documento::anade(Documento&& otro) {
  if (paginas.isEmpty() && tabla_.titulos.isEmpty()) {
    // The first part gives the whole its paper.
    papel = otro.papel;
    apaisado = otro.apaisado;
  }
  paginas.reserve(paginas.size() + otro.paginas.size());
  for (int i = 0; i < otro.paginas.size(); ++i) {
    // Read before the page is touched: a page without its own paper takes that of otro, which
    // would be lost once it moves here. An A5 page added to an A4 document thus carries A5, while
    // a page that matches this document carries none.
    const Formato f = otro.formato(i);
    Pagina& p = otro.paginas[i];
    if (f == formato()) p.formato.reset();
    else p.formato = f;
    paginas.append(std::move(p));
  }
  // Only the pages move; the Excel table of otro is not merged.
  otro.paginas.clear();
}

// The first table is kept apart, because what it exports depends on whether a second one comes.
// With a heading, two rows and a total, it exports the two rows while alone, and all four lines
// once another table arrives.
void Documento::anadeParteExcel(ParteExcel&& parte) {
  ++partesExcel_;
  if (partesExcel_ == 1) {
    tabla_.titulos = parte.titulos;
    tabla_.decimales = parte.decimales;
    primera_ = std::move(parte);
    return;
  }
  if (partesExcel_ == 2) {
    // A second table: the first one gets its headings and totals back,
    // before whatever rows were added after it.
    FilasExcel filas = std::move(primera_.filas);
    filas.anade(filasExcel_);
    filasExcel_ = std::move(filas);
    primera_ = {};
  }
  // An empty row parts the tables. The new titles follow only when they differ from those in row
  // 1.
  filasExcel_ << QVector<QVariant>();
  if (parte.titulos != tabla_.titulos) {
    QVector<QVariant> t;
    for (const QString& x : parte.titulos) t << x;
    filasExcel_ << t;
  }
  filasExcel_.anade(parte.filas);
}

hoja::Tabla Documento::tablaExcel() const {
  hoja::Tabla t = tabla_;
  t.filas.reserve(primera_.filas.size() + filasExcel_.size());
  // With a single table, only the lines marked in solas go out. From the second on, primera_ is
  // empty and its lines are already in filasExcel_.
  if (partesExcel_ == 1)
    for (qsizetype i = 0; i < primera_.filas.size(); ++i)
      if (primera_.solas.value(i)) t.filas << primera_.filas[i];
  for (qsizetype i = 0; i < filasExcel_.size(); ++i) t.filas << filasExcel_[i];
  return t;
}

// The rows go to the compact store and tabla_ keeps only titles and formats. Tables gathered
// before are dropped, and the count starts again.
void Documento::fijaTablaExcel(hoja::Tabla t) {
  filasExcel_ = {};
  for (const QVector<QVariant>& f : t.filas) filasExcel_ << f;
  t.filas.clear();
  tabla_ = std::move(t);
  primera_ = {};
  partesExcel_ = 0;
}

void Documento::nombraTablaExcel(const QString& nombre) {
  if (tabla_.nombre.isEmpty()) tabla_.nombre = nombre;
}

void Documento::numeraPaginas() {
  for (int i = 0; i < paginas.size(); ++i)
    for (qsizetype k = 0; k < paginas[i].elementos.size(); ++k) {
      // Reading gives a copy, so the new text has to be put back with fija.
      Elemento e = paginas[i].elementos[k];
      if (!e.numeroPagina) continue;
      e.texto = QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size());
      paginas[i].elementos.fija(k, e);
    }
}

void Documento::anadeFilaExcel(const QVector<QVariant>& fila) {
  // Without titles there is no table for the row to follow, and it is dropped.
  if (tabla_.titulos.isEmpty()) return;
  filasExcel_ << fila;
}

QString Documento::texto(int pagina) const {
  QStringList r;
  if (pagina < 0 || pagina >= paginas.size()) return {};
  for (const Elemento& e : paginas[pagina].elementos)
    if (e.tipo == Elemento::Tipo::Texto) r << e.texto;
  return r.join(QLatin1Char('\n'));
}

QFont qfont(const Fuente& f) {
  QFont q(f.familia.nombre());
  // A point is 20 twips, so 10 pt becomes 200 pixels. Qt refuses a pixel size of 0, hence the
  // minimum of 1.
  q.setPixelSize(std::max(1, qRound(f.puntos * 20)));
  q.setBold(f.negrita);
  q.setItalic(f.cursiva);
  q.setUnderline(f.subrayada);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

double alto(const QString& texto, const Fuente& f, double ancho) {
  const QFontMetricsF fm(qfont(f));
  // Without a width only line breaks count: "a\nb" is two lines. An empty text still takes one.
  if (ancho <= 0) return fm.height() * std::max<qsizetype>(1, texto.count(QLatin1Char('\n')) + 1);
  return std::max(fm.height(), fm.boundingRect(QRectF(0, 0, ancho, 1e9), Qt::TextWordWrap, texto).height());
}

double ancho(const QString& texto, const Fuente& f) { return QFontMetricsF(qfont(f)).horizontalAdvance(texto); }

// The table covers the Latin blocks of Unicode, up to U+024F; -1 marks a character not measured
// yet.
MedidaRapida::MedidaRapida(const Fuente& f) : de_(f), fuente_(qfont(f)), avances_(0x250, -1) {
  const QFontMetricsF fm(fuente_);
  alto_ = fm.ascent() + fm.descent();
  ascenso_ = fm.ascent();
}

double MedidaRapida::avance(QChar c) {
  const ushort u = c.unicode();
  if (u < avances_.size()) {
    if (avances_[u] < 0) avances_[u] = QFontMetricsF(fuente_).horizontalAdvance(c);
    return avances_[u];
  }
  return QFontMetricsF(fuente_).horizontalAdvance(c);
}

double MedidaRapida::ancho(QStringView texto) {
  double a = 0;
  for (const QChar c : texto) a += avance(c);
  return a;
}

QString MedidaRapida::recorta(const QString& texto, double anchoCaja) {
  // The advances only tell that a text fits: where it does not, the page's
  // measure tells whether the box would cut any of it.
  if (ancho(texto) <= anchoCaja) return texto;
  // Made at the first text that seems too wide and kept for the following ones.
  if (!pagina_) pagina_ = std::make_unique<MedidaTexto>(de_);
  if (pagina_->parte(texto, anchoCaja, Qt::AlignLeft).intacta) return texto;
  return QFontMetricsF(fuente_).elidedText(texto, Qt::ElideRight, anchoCaja);
}

Fuente cabeEn(const QString& texto, const Fuente& f, double anchoCaja) {
  // A text or a box without width leaves the font as it is, which also avoids dividing by zero. A
  // 10 pt text 2400 twips wide in a box of 2000 gives 8.33, kept as 8.3.
  const double a = ancho(texto, f);
  if (a <= anchoCaja || a <= 0 || anchoCaja <= 0) return f;
  // Sizes are kept to tenths of a point, rounded down so that the text fits.
  return f.tam(std::floor(f.puntos * anchoCaja / a * 10) / 10);
}

QString numero(double v, int decimales) { return numeros::Escribe(v, decimales, numeros::Miles::Espanol); }

namespace {
// dd/mm/yyyy of a day of years 1000 to 9999, written digit by digit (listings write thousands of dates).
QString diaMesAnio(int a, int m, int d) {
  // Starts as ten slashes, so that only the digits need writing. For 5 March 2024 the year goes in
  // as 20 and 24, giving "05/03/2024".
  QString r(10, QLatin1Char('/'));
  const auto dos = [&](int i, int v) {
    r[i] = QLatin1Char(char('0' + v / 10));
    r[i + 1] = QLatin1Char(char('0' + v % 10));
  };
  dos(0, d);
  dos(3, m);
  dos(6, a / 100);
  dos(8, a % 100);
  return r;
}
}  // namespace

QString fecha(const QDate& d) {
  if (!d.isValid()) return {};
  if (d.year() >= 1000 && d.year() <= 9999) return diaMesAnio(d.year(), d.month(), d.day());
  return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString fecha(const QVariant& v) {
  // A stored ISO date read straight from its digits; anything else as the database layer reads it.
  if (v.typeId() == QMetaType::QString) {
    const QString t = v.toString();
    // isDigit also accepts the digits of other scripts, which toInt does not read; the limit of
    // 128 keeps to 0-9.
    const auto digito = [&](int i) { return i < t.size() && t[i].isDigit() && t[i].unicode() < 128; };
    // The length is tested first, so positions 4, 7 and 10 exist when they are read.
    if ((t.size() == 10 || (t.size() > 10 && t[10] == QLatin1Char(' '))) && t[4] == QLatin1Char('-') &&
        t[7] == QLatin1Char('-') && digito(0) && digito(1) && digito(2) && digito(3) && digito(5) && digito(6) &&
        digito(8) && digito(9)) {
      const int a = t.left(4).toInt(), m = t.mid(5, 2).toInt(), d = t.mid(8, 2).toInt();
      // An impossible day such as 2024-02-30, or a year below 1000, is left to db::aFecha.
      if (a >= 1000 && QDate::isValid(a, m, d)) return diaMesAnio(a, m, d);
    }
  }
  return fecha(db::aFecha(v));
}

}  // namespace informe
