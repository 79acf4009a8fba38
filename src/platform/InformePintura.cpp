// Drawing pages: on a painter, into PDF and on printers.
#include <QCryptographicHash>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "platform/Dialogos.h"
#include "platform/Guardado.h"
#include "platform/Informe.h"

namespace informe {

namespace {
QString& impresoraArchivo() {
  static QString r;
  return r;
}
}  // namespace

void pintaEn(QPainter& p, double puntosPorPulgada) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(puntosPorPulgada / 1440.0, puntosPorPulgada / 1440.0);
}

namespace {
// Draws the pages of one job on one painter. What it learns of a page's
// types and texts serves the pages after it: a long listing repeats a few
// hundred texts, in a few types, thousands of times.
class Pintor {
 public:
  // `unaVezCadaImagen`: each content drawn as one picture (for a PDF, which
  // stores it once); the screen draws them as they are.
  explicit Pintor(QPainter& p, bool unaVezCadaImagen = false) : p_(p), unaVez_(unaVezCadaImagen) {}
  void pinta(const Pagina& pagina, bool sinPlantilla);

 private:
  // A one-line text shaped in a type: its glyphs, placed from the top-left
  // corner of its line.
  struct Forma {
    QList<QGlyphRun> trozos;
    double ancho = 0, alto = 0;  // width with trailing spaces, and line height
    bool sirve = false;          // false: QPainter lays it out
  };
  struct Tipo {
    Fuente fuente;
    QFont qfont;
    QHash<QString, Forma> formas;
    std::unique_ptr<MedidaTexto> medida;  // whether a text fits its box
  };
  // At most this many shaped texts are kept, all types together.
  static constexpr qsizetype kMaxFormas = 20000;

  void texto(const Elemento& e);
  const QImage& imagen(const QImage& img);
  Tipo& tipo(const Fuente& f);
  const Forma& forma(Tipo& t, const QString& texto);
  void vacia();

  QPainter& p_;
  // The glyphs of texts that follow one another in one colour, one run a
  // type, drawn when something else comes: a few text items in place of a
  // row's many. Glyphs of one colour look the same whichever is drawn first.
  struct Tanda {
    QRawFont fuente;
    QList<quint32> glifos;
    QList<QPointF> posiciones;
  };
  std::vector<Tanda> tandas_;
  std::vector<std::unique_ptr<Tipo>> tipos_;
  Tipo* actual_ = nullptr;  // the painter's font
  qsizetype formas_ = 0;
  // One picture for each content drawn: a PDF stores a picture once however
  // often it is drawn, but knows it by the object, and the same file read
  // for every box of a tree is a new object each time.
  bool unaVez_;
  QHash<qint64, QImage> porObjeto_;
  QHash<QByteArray, QImage> porContenido_;
};

const QImage& Pintor::imagen(const QImage& img) {
  const auto hecha = porObjeto_.constFind(img.cacheKey());
  if (hecha != porObjeto_.cend()) return *hecha;
  QCryptographicHash h(QCryptographicHash::Sha1);
  const QByteArray cabeza = QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()) + 'f' +
                            QByteArray::number(int(img.format()));
  h.addData(cabeza);
  for (int y = 0; y < img.height(); ++y)
    h.addData(QByteArrayView(reinterpret_cast<const char*>(img.constScanLine(y)),
                             (qsizetype(img.width()) * img.depth() + 7) / 8));
  const QByteArray clave = h.result();
  auto igual = porContenido_.constFind(clave);
  if (igual == porContenido_.cend()) igual = porContenido_.insert(clave, img);
  return *porObjeto_.insert(img.cacheKey(), *igual);
}

bool mismoTipo(const Fuente& a, const Fuente& b) {
  return a.puntos == b.puntos && a.negrita == b.negrita && a.cursiva == b.cursiva && a.subrayada == b.subrayada &&
         a.familia == b.familia;
}

Pintor::Tipo& Pintor::tipo(const Fuente& f) {
  if (actual_ && mismoTipo(actual_->fuente, f)) return *actual_;
  Tipo* t = nullptr;
  for (const auto& x : tipos_)
    if (mismoTipo(x->fuente, f)) t = x.get();
  if (!t) {
    tipos_.push_back(std::make_unique<Tipo>());
    t = tipos_.back().get();
    t->fuente = f;
    t->qfont = qfont(f);
    t->medida = std::make_unique<MedidaTexto>(f);
  }
  p_.setFont(t->qfont);
  actual_ = t;
  return *t;
}

const Pintor::Forma& Pintor::forma(Tipo& t, const QString& texto) {
  const auto hecha = t.formas.constFind(texto);
  if (hecha != t.formas.cend()) return *hecha;
  if (formas_ >= kMaxFormas) {
    for (const auto& x : tipos_) x->formas.clear();
    formas_ = 0;
  }
  // Laid out as QPainter lays out a text in a box that does not wrap it.
  Forma f;
  QTextLayout capa(texto, t.qfont, p_.device());
  QTextOption op;
  op.setFlags(QTextOption::IncludeTrailingSpaces);
  capa.setTextOption(op);
  capa.beginLayout();
  QTextLine linea = capa.createLine();
  if (linea.isValid()) {
    linea.setLineWidth(0x01000000);
    f.sirve = !capa.createLine().isValid();
  }
  capa.endLayout();
  if (f.sirve) {
    linea = capa.lineAt(0);
    f.trozos = linea.glyphRuns();
    f.ancho = linea.naturalTextWidth();
    f.alto = linea.ascent() + linea.descent();  // as QPainter measures it: height() is rounded up
  }
  ++formas_;
  return *t.formas.insert(texto, std::move(f));
}

int banderas(const Elemento& e) { return e.alineacion | (e.ajustar ? Qt::TextWordWrap : 0); }

void Pintor::vacia() {
  for (const Tanda& t : tandas_) {
    QGlyphRun g;
    g.setRawFont(t.fuente);
    g.setGlyphIndexes(t.glifos);
    g.setPositions(t.posiciones);
    p_.drawGlyphRun(QPointF(), g);
  }
  tandas_.clear();
}

void Pintor::texto(const Elemento& e) {
  if (e.fondo.isValid()) {
    vacia();
    p_.fillRect(e.rect, e.fondo.color());
  }
  Tipo& t = tipo(e.fuente);
  const QPen pluma(e.fuente.color.color());
  if (p_.pen() != pluma) {
    vacia();
    p_.setPen(pluma);
  }
  // A one-line text on the left, at the top or centred, goes where QPainter
  // would put it in its box, clipped to the box as QPainter clips it; its
  // glyphs are shaped once for the whole job.
  const int horizontal = e.alineacion & Qt::AlignHorizontal_Mask;
  if (e.texto.isEmpty() || e.ajustar || e.fuente.subrayada || horizontal != Qt::AlignLeft ||
      (e.alineacion & Qt::AlignBottom) || e.texto.contains(QLatin1Char('\n'))) {
    vacia();
    p_.drawText(e.rect, banderas(e), e.texto);
    return;
  }
  const Forma& f = forma(t, e.texto);
  if (!f.sirve) {
    vacia();
    p_.drawText(e.rect, banderas(e), e.texto);
    return;
  }
  const double arriba = (e.alineacion & Qt::AlignVCenter) ? (e.rect.height() - f.alto) / 2 : 0;
  const QPointF origen(e.rect.left(), e.rect.top() + arriba);
  // Whole where the page's measure of the text says it fits; else clipped.
  if (origen.y() >= e.rect.top() && origen.y() + f.alto <= e.rect.bottom() &&
      t.medida->parte(e.texto, e.rect.width(), Qt::AlignLeft).cabe) {
    for (const QGlyphRun& g : f.trozos) {
      const QRawFont fuente = g.rawFont();
      auto t = std::find_if(tandas_.begin(), tandas_.end(), [&](const Tanda& x) { return x.fuente == fuente; });
      if (t == tandas_.end()) t = tandas_.insert(tandas_.end(), Tanda{fuente, {}, {}});
      t->glifos += g.glyphIndexes();
      for (const QPointF& x : g.positions()) t->posiciones << origen + x;
    }
    return;
  }
  vacia();
  p_.save();
  p_.setClipRect(e.rect, Qt::IntersectClip);
  for (const QGlyphRun& g : f.trozos) p_.drawGlyphRun(origen, g);
  p_.restore();
}

void Pintor::pinta(const Pagina& pagina, bool sinPlantilla) {
  actual_ = nullptr;  // the painter may have been reset between pages
  for (const Elemento& e : pagina.elementos) {
    if (sinPlantilla && e.plantilla) continue;
    if (e.tipo == Elemento::Tipo::Texto) {
      texto(e);
      continue;
    }
    vacia();
    switch (e.tipo) {
      case Elemento::Tipo::Texto:
        break;
      case Elemento::Tipo::Linea:
        p_.setPen(QPen(e.trazo.color(), e.grosor));
        p_.drawLine(e.rect.topLeft(), e.rect.bottomRight());
        break;
      case Elemento::Tipo::Caja:
        if (e.fondo.isValid()) p_.fillRect(e.rect, e.fondo.color());
        if (e.grosor > 0) {
          p_.setPen(QPen(e.trazo.color(), e.grosor));
          p_.setBrush(Qt::NoBrush);
          p_.drawRect(e.rect);
        }
        break;
      case Elemento::Tipo::Imagen:
        if (!e.imagen.isNull()) p_.drawImage(e.rect, unaVez_ ? imagen(e.imagen) : e.imagen);
        break;
      case Elemento::Tipo::Trazado:
        p_.setPen(e.grosor > 0 ? QPen(e.trazo.color(), e.grosor) : QPen(Qt::NoPen));
        p_.setBrush(e.fondo.isValid() ? QBrush(e.fondo.color()) : QBrush(Qt::NoBrush));
        p_.drawPath(e.trazado);
        break;
    }
  }
  vacia();
}
}  // namespace

void pinta(QPainter& p, const Pagina& pagina, bool sinPlantilla) { Pintor(p).pinta(pagina, sinPlantilla); }

namespace {
QPageSize::PageSizeId idPapel(Papel p) { return p == Papel::A5 ? QPageSize::A5 : QPageSize::A4; }

QPageLayout disposicion(const Formato& f) {
  return QPageLayout(QPageSize(idPapel(f.papel)), f.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}
}  // namespace

QString exportaPdf(const Documento& d, const QString& ruta) { return exportaPdf(d, ruta, {}); }

QString exportaPdf(const Documento& d, const QString& ruta, const std::function<void(int)>& avance) {
  return guardado::escribeSeguro(ruta, [&](const QString& temporal) -> QString {
    // QPainter::end() does not tell a failed write: the device does.
    guardado::Salida salida(temporal);
    if (!salida.abre()) return salida.termina();
    QPdfWriter w(&salida);
    w.setPageLayout(disposicion(d.formato(0)));
    w.setResolution(1200);
    w.setTitle(d.titulo);
    w.setCreator(QStringLiteral("Ferrumba"));
    QPainter p;
    if (!p.begin(&w)) return QStringLiteral("No se puede escribir el documento PDF.");
    pintaEn(p, w.resolution());
    Pintor pintor(p, true);
    for (int i = 0; i < d.paginas.size(); ++i) {
      if (i > 0) {
        if (d.formato(i) != d.formato(i - 1)) w.setPageLayout(disposicion(d.formato(i)));
        w.newPage();
      }
      pintor.pinta(d.paginas[i], false);
      if (avance) avance(i + 1);
    }
    const bool terminado = p.end();
    if (const QString error = salida.termina(); !error.isEmpty()) return error;
    if (!terminado) return QStringLiteral("No se puede escribir el documento PDF.");
    return {};
  });
}

// ---- Printing

namespace {
QPointF& desplazamiento() {
  static QPointF d;
  return d;
}

std::function<bool(QPrinter&)>& dialogoPrueba() {
  static std::function<bool(QPrinter&)> d;
  return d;
}

int ultimaDe(const Documento& d, int hasta) { return hasta <= 0 ? d.cuenta() : std::min(hasta, d.cuenta()); }

// Pages primera..ultima (1 first) as one job on the printer; conPapel sets
// each page's own paper, else the printer keeps what it was given.
bool imprimePaginas(const Documento& d, QPrinter& impresora, int primera, int ultima, bool conPapel) {
  if (d.cuenta() == 0 || primera > ultima) return false;
  impresora.setFullPage(true);
  if (conPapel) impresora.setPageLayout(disposicion(d.formato(primera - 1)));
  impresora.setDocName(d.titulo);
  impresora.setCopyCount(1);
  impresora.setCollateCopies(false);
  QPainter p;
  if (!p.begin(&impresora)) return false;
  Pintor pintor(p);
  for (int i = primera; i <= ultima; ++i) {
    if (i > primera) {
      if (conPapel && d.formato(i - 1) != d.formato(i - 2)) impresora.setPageLayout(disposicion(d.formato(i - 1)));
      if (!impresora.newPage()) {
        p.end();
        return false;
      }
    }
    p.save();
    pintaEn(p, impresora.resolution());
    if (d.preimpreso) p.translate(mm(desplazamiento().x()), mm(desplazamiento().y()));
    pintor.pinta(d.paginas[i - 1], d.preimpreso);
    p.restore();
  }
  return p.end();
}

bool avisaFallo(bool impreso) {
  if (!impreso)
    dlg::dialogos().mensaje({QStringLiteral("Imprimir"), QStringLiteral("No se ha podido imprimir el documento."),
                             dlg::Botones::Aceptar, dlg::Icono::Aviso});
  return impreso;
}

bool sinImpresora() {
  if (!impresoraArchivo().isEmpty() || !QPrinterInfo::defaultPrinter().isNull()) return false;
  dlg::dialogos().mensaje({QStringLiteral("Imprimir"), QStringLiteral("No hay ninguna impresora predeterminada."),
                           dlg::Botones::Aceptar, dlg::Icono::Aviso});
  return true;
}

// Tests send job n (0: the only one) to the PDF file standing in for the printer.
void alArchivo(QPrinter& impresora, int trabajo) {
  if (impresoraArchivo().isEmpty()) return;
  QString ruta = impresoraArchivo();
  if (trabajo > 0) {
    const int punto = ruta.lastIndexOf(QLatin1Char('.'));
    ruta.insert(punto < 0 ? ruta.size() : punto, QStringLiteral("-%1").arg(trabajo));
  }
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
}

bool muestraDialogo(QPrinter& impresora, QWidget* padre, int paginas, int desde, int hasta) {
  if (dialogoPrueba()) return dialogoPrueba()(impresora);
  QPrintDialog dialogo(&impresora, padre);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (paginas > 0) {
    dialogo.setMinMax(1, paginas);
    dialogo.setFromTo(desde, hasta);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
  }
  return dialogo.exec() == QDialog::Accepted;
}
}  // namespace

bool imprimeEn(const Documento& d, QPrinter& impresora, int desde, int hasta) {
  return imprimePaginas(d, impresora, std::max(1, desde), ultimaDe(d, hasta), true);
}

bool imprime(const Documento& d, QWidget* padre, bool sinDialogo, int desde, int hasta) {
  if (d.cuenta() == 0) return false;
  if (!impresoraArchivo().isEmpty() && !dialogoPrueba()) sinDialogo = true;
  if (sinDialogo && sinImpresora()) return false;
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageLayout(disposicion(d.formato()));
  if (!sinDialogo) {
    if (!muestraDialogo(impresora, padre, d.cuenta(), desde, hasta <= 0 ? d.cuenta() : hasta)) return false;
    if (impresora.printRange() == QPrinter::PageRange) {
      desde = impresora.fromPage();
      hasta = impresora.toPage();
    } else if (impresora.printRange() == QPrinter::CurrentPage) {
      hasta = desde;
    } else {
      desde = 1;
      hasta = 0;
    }
  }
  alArchivo(impresora, 0);
  return avisaFallo(imprimeEn(d, impresora, desde, hasta));
}

QPointF desplazamientoImpresora() { return desplazamiento(); }

void fijaDesplazamientoImpresora(const QPointF& v) { desplazamiento() = v; }

void aplica(QPrinter& impresora, const AjustesImpresora& a) {
  if (!a.impresora.isEmpty() && impresoraArchivo().isEmpty()) {
    for (const QString& n : QPrinterInfo::availablePrinterNames())
      if (n.compare(a.impresora, Qt::CaseInsensitive) == 0) impresora.setPrinterName(n);
  }
  // Each setting on its own: one the printer refuses leaves the others.
  if (a.papel) impresora.setPageSize(QPageSize(idPapel(*a.papel)));
  if (a.apaisado) impresora.setPageOrientation(*a.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (a.duplex) impresora.setDuplex(QPrinter::DuplexMode(*a.duplex));
}

bool dialogoImpresora(AjustesImpresora& a, QWidget* padre) {
  QPrinter impresora(QPrinter::HighResolution);
  aplica(impresora, a);
  impresora.setCopyCount(std::max(1, a.copias));
  if (!muestraDialogo(impresora, padre, 0, 0, 0)) return false;
  a.impresora = impresora.printerName();
  a.apaisado = impresora.pageLayout().orientation() == QPageLayout::Landscape;
  a.duplex = int(impresora.duplex());
  const QPageSize::PageSizeId id = impresora.pageLayout().pageSize().id();
  if (id == QPageSize::A4)
    a.papel = Papel::A4;
  else if (id == QPageSize::A5)
    a.papel = Papel::A5;
  a.copias = std::max(1, impresora.copyCount());
  return true;
}

int imprimePorHojas(const Documento& d, const AjustesImpresora& a, int copias,
                    const std::function<bool(int, int)>& antes, int desde, int hasta) {
  const int primera = std::max(1, desde), ultima = ultimaDe(d, hasta);
  if (primera > ultima || sinImpresora()) return 0;
  int impresas = 0, trabajo = 0;
  for (int copia = 1; copia <= std::max(1, copias); ++copia)
    for (int i = primera; i <= ultima; ++i) {
      if (antes && !antes(copia, i)) return impresas;
      QPrinter impresora(QPrinter::HighResolution);
      impresora.setPageLayout(disposicion(d.formato(i - 1)));
      aplica(impresora, a);
      alArchivo(impresora, ++trabajo);
      if (!avisaFallo(imprimePaginas(d, impresora, i, i, false))) return impresas;
      ++impresas;
    }
  return impresas;
}

void fijaImpresoraArchivo(const QString& rutaPdf) { impresoraArchivo() = rutaPdf; }

void fijaDialogoImpresora(std::function<bool(QPrinter&)> dialogo) { dialogoPrueba() = std::move(dialogo); }

}  // namespace informe
