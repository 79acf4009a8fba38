// Laying out a document from top to bottom: pages, their headers and footers, texts, pictures.
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTextLayout>
#include <deque>

#include "platform/Informe.h"
#include "platform/LectorImagen.h"

namespace informe {

namespace {
// What this thread's layout is followed by, and the document followed.
thread_local Seguimiento* seguimiento = nullptr;
thread_local const Documento* seguido = nullptr;
// False for a second document laid out on the same thread, so page reports come from the followed
// one alone.
bool seguida(const Documento& d) { return seguimiento && seguido == &d; }
}  // namespace

// Clearing seguido lets the next Redactor built on this thread claim the follower. The pointer is
// kept, not owned, so it must outlive the layout or be replaced with null.
void sigueMaquetacion(Seguimiento* s) {
  seguimiento = s;
  seguido = nullptr;
}

namespace detalle {
void filasLaidas(int hechas, int total) {
  if (seguimiento) seguimiento->filas(hechas, total);
}
}  // namespace detalle

Redactor::Redactor(Documento& d, std::function<void(Redactor&)> cabecera, Margenes m)
    : doc_(d), cabecera_(std::move(cabecera)), m_(m) {
  if (seguimiento && !seguido) seguido = &d;
  empiezaPagina();
}

// A page is compacted and reported only when the next one starts; termina does the same for the
// last. The header runs with y at the top margin, and where it leaves y becomes the start of the
// body, which asegura and parrafo rely on.
void Redactor::empiezaPagina() {
  if (!doc_.paginas.isEmpty()) {
    doc_.paginas.last().elementos.compacta();
    if (seguida(doc_)) seguimiento->paginas(doc_, doc_.cuenta());
  }
  doc_.nueva();
  actual_ = doc_.cuenta() - 1;
  y = m_.superior;
  if (cabecera_) cabecera_(*this);
  inicioCuerpo_ = y;
}

// Equal texts come back as one shared QString, so repeated cells hold their characters once.
// Clearing the set loses only later sharing: elements already laid keep their own reference.
QString Redactor::unico(const QString& t) {
  constexpr qsizetype kMaxTextos = 50000;  // past this many, the earlier ones are let go
  const auto visto = textos_.constFind(t);
  if (visto != textos_.cend()) return *visto;
  if (textos_.size() >= kMaxTextos) textos_.clear();
  textos_.insert(t);
  return t;
}

Pagina& Redactor::pagina() { return doc_.paginas[actual_]; }

double Redactor::fondo() const { return doc_.tamano().height() - m_.inferior - altoPie; }

void Redactor::texto(const QRectF& r, const QString& t, const Fuente& f, int alineacion, bool ajustar) {
  Elemento e;
  e.tipo = Elemento::Tipo::Texto;
  e.rect = r;
  e.texto = unico(t);
  e.fuente = f;
  e.alineacion = alineacion;
  e.ajustar = ajustar;
  pagina().elementos.append(e);
}

void Redactor::linea(const QPointF& a, const QPointF& b, double grosor, const QColor& color) {
  Elemento e;
  e.tipo = Elemento::Tipo::Linea;
  // Not normalized: a line going up or left keeps a negative height or width, so topLeft and
  // bottomRight still give back a and b.
  e.rect = QRectF(a, b);
  e.grosor = grosor;
  e.trazo = color;
  pagina().elementos.append(e);
}

void Redactor::caja(const QRectF& r, double grosor, const QColor& fondo) {
  Elemento e;
  e.tipo = Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = grosor;
  e.fondo = fondo;
  pagina().elementos.append(e);
}

void Redactor::trazado(const QPainterPath& camino, const QColor& fondo, double grosor, const QColor& color) {
  Elemento e;
  e.tipo = Elemento::Tipo::Trazado;
  e.rect = camino.boundingRect();
  e.trazado = camino;
  e.fondo = fondo;
  e.grosor = grosor;
  e.trazo = color;
  pagina().elementos.append(e);
}

namespace {
QSize pixelesDe(const QSizeF& caja) { return imagen::PixelesImpresos(caja); }

// The same picture put in boxes of one size on many pages (a logo, a brand)
// is scaled once and shared.
QImage escalada(const QImage& img, const QSize& maximo) {
  struct Entrada {
    qint64 clave;
    QSize tam;
    QImage imagen;
  };
  static QMutex cerrojo;
  static std::deque<Entrada> recientes;
  // Held while scaling too, so two threads wanting the same picture do not both scale it. A hit
  // does not move its entry forward: the seventeenth insertion drops the oldest one.
  QMutexLocker l(&cerrojo);
  for (const Entrada& e : recientes)
    if (e.clave == img.cacheKey() && e.tam == maximo) return e.imagen;
  QImage r = img.scaled(maximo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  recientes.push_front({img.cacheKey(), maximo, r});
  if (recientes.size() > 16) recientes.pop_back();
  return r;
}
}  // namespace

QImage imagenParaCaja(const QString& carpeta, const QString& archivo, const QSizeF& caja) {
  if (archivo.isEmpty() || QDir::isAbsolutePath(archivo)) return {};
  const QDir dir(carpeta);
  const QString base = dir.canonicalPath();
  const QString ruta = QFileInfo(dir.filePath(archivo)).canonicalFilePath();
  // Canonical paths have links and ".." resolved, so a file outside the folder gives a null image.
  // The added slash matters: without it, base "/a/fotos" would also accept "/a/fotos2/x.png".
  if (base.isEmpty() || ruta.isEmpty() || !ruta.startsWith(base + QLatin1Char('/'))) return {};
  return imagen::ParaImprimir(ruta, caja);
}

void Redactor::imagen(const QRectF& r, const QImage& img) {
  if (img.isNull()) return;
  // Fitted whole and centred, enlarged if need be: 400x200 in a 1000x1000 box becomes 1000x500,
  // placed 250 below the top.
  QSizeF s = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
  Elemento e;
  e.tipo = Elemento::Tipo::Imagen;
  e.rect = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2, s.width(),
                  s.height());
  const QSize maximo = pixelesDe(e.rect.size());
  // Up to 5% over is left alone: for a maximum width of 1000, a picture 1040 wide stays as it is
  // and one 1060 wide is scaled.
  e.imagen = img.width() > maximo.width() * 1.05 || img.height() > maximo.height() * 1.05
                 ? escalada(img, maximo)
                 : img;
  pagina().elementos.append(e);
}

void Redactor::imagen(const QRectF& r, const QString& carpeta, const QString& archivo) {
  imagen(r, imagenParaCaja(carpeta, archivo, r.size()));
}

// Returns true when it started a page, so y has changed. At the top of the body it never breaks:
// something taller than a page would only leave a blank one behind.
bool Redactor::asegura(double alto) {
  if (y + alto <= fondo() || y <= inicioCuerpo_) return false;
  saltaPagina();
  return true;
}

void Redactor::saltaPagina() { empiezaPagina(); }

double Redactor::parrafo(const QString& t, const Fuente& f, int alineacion, double sangria) {
  const double w = anchoUtil() - sangria;
  const double h = alto(t, f, w);
  // Kept whole if an empty body can hold it, even when that leaves room at the foot of this page.
  // The rectangle is built after asegura, which may move y.
  if (h <= fondo() - inicioCuerpo_) {
    asegura(h);
    texto(QRectF(izquierda() + sangria, y, w, h), t, f, alineacion | Qt::AlignTop, true);
    y += h;
    return h;
  }
  // Longer than a page: line by line.
  QTextLayout capa(t, qfont(f));
  QTextOption op;
  op.setWrapMode(QTextOption::WordWrap);
  capa.setTextOption(op);
  capa.beginLayout();
  double total = 0;
  for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
    l.setLineWidth(w);
    const double hl = l.height();
    asegura(hl);
    // Trimmed so that the blank left at a wrap does not shift centred or right-aligned lines.
    texto(QRectF(izquierda() + sangria, y, w, hl), t.mid(l.textStart(), l.textLength()).trimmed(), f,
          alineacion | Qt::AlignTop);
    y += hl;
    total += hl;
  }
  capa.endLayout();
  return total;
}

// Call once, when the body is done: the feet need the total of pages, and a second call would draw
// them again. Moving actual_ makes pagina() return each earlier page in turn while pie draws on
// it.
void Redactor::termina() {
  if (!doc_.paginas.isEmpty()) doc_.paginas.last().elementos.compacta();
  if (seguida(doc_)) {
    seguimiento->paginas(doc_, doc_.cuenta());
    seguimiento->terminando(doc_);
  }
  const int guardada = actual_;
  const int total = doc_.cuenta();
  const bool conSeguimiento = seguida(doc_);
  for (int i = 0; i < total; ++i) {
    if (conSeguimiento) seguimiento->sigue();
    actual_ = i;
    if (pie) pie(*this, i + 1, total);
  }
  actual_ = guardada;
}

void Redactor::pieHojas(Redactor& r, int pagina, int) {
  Fuente f;
  f.puntos = 8;
  r.texto(QRectF(r.izquierda(), r.fondo(), r.anchoUtil(), r.altoPie),
          QStringLiteral("Hoja %1").arg(r.documento().hoja(pagina)), f, Qt::AlignHCenter | Qt::AlignBottom);
}

// Marks what dibuja adds, so that drawing on preprinted paper can leave it out. Elements are
// changed as copies and written back with fija. The drawing must stay on the page it began on, as
// desde counts that page's elements.
std::function<void(Redactor&)> plantilla(std::function<void(Redactor&)> dibuja) {
  return [dibuja = std::move(dibuja)](Redactor& r) {
    const qsizetype desde = r.pagina().elementos.size();
    if (dibuja) dibuja(r);
    Elementos& e = r.pagina().elementos;
    for (qsizetype i = desde; i < e.size(); ++i) {
      Elemento x = e[i];
      x.plantilla = true;
      e.fija(i, x);
    }
  };
}

std::function<void(Redactor&)> cabeceraListado(const QString& titulo, const QString& linea) {
  // Captured by value, because it runs again at each new page, when the caller's strings may be
  // gone.
  return [titulo, linea](Redactor& c) {
    const Fuente grande = Fuente().tam(14).bold();
    const double alto = informe::alto(titulo, grande);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), alto), titulo, grande);
    c.y += alto + mm(1);
    if (!linea.isEmpty()) {
      const Fuente f;
      const double a2 = informe::alto(linea, f);
      c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), a2), linea, f);
      c.y += a2;
    }
    c.y += mm(3);
  };
}

void Redactor::piePaginas(Redactor& r, int pagina, int total) {
  Fuente f;
  f.puntos = 8;
  r.texto(QRectF(r.izquierda(), r.fondo(), r.anchoUtil(), r.altoPie),
          QStringLiteral("Página %1 de %2").arg(pagina).arg(total), f, Qt::AlignHCenter | Qt::AlignBottom);
  Elementos& e = r.pagina().elementos;
  // Relies on texto having just appended the foot as the page's last element.
  Elemento pie = e.last();
  pie.numeroPagina = true;
  e.fija(e.size() - 1, pie);
}

}  // namespace informe
