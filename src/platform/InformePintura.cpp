// Drawing pages: on a painter, into PDF and on printers.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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

int banderas(const Elemento& e) { return e.alineacion | (e.ajustar ? Qt::TextWordWrap : 0); }
}  // namespace

void pintaEn(QPainter& p, double puntosPorPulgada) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(puntosPorPulgada / 1440.0, puntosPorPulgada / 1440.0);
}

void pinta(QPainter& p, const Pagina& pagina, bool sinPlantilla) {
  // Texts mostly follow others in the same type: the painter's font changes only when it differs.
  std::optional<Fuente> fuente;
  // A one-line text on the left that plainly fits its box is drawn at its baseline, with no layout of the
  // box: the same place, found without shaping the text twice.
  std::vector<std::pair<Fuente, std::unique_ptr<MedidaRapida>>> medidas;  // the page's few types
  MedidaRapida* medida = nullptr;
  const auto igual = [](const Fuente& a, const Fuente& b) {
    return a.puntos == b.puntos && a.negrita == b.negrita && a.cursiva == b.cursiva && a.subrayada == b.subrayada &&
           a.familia == b.familia;
  };
  for (const Elemento& e : pagina.elementos) {
    if (sinPlantilla && e.plantilla) continue;
    switch (e.tipo) {
      case Elemento::Tipo::Texto:
        if (e.fondo.isValid()) p.fillRect(e.rect, e.fondo);
        if (!fuente || !igual(*fuente, e.fuente)) {
          p.setFont(qfont(e.fuente));
          fuente = e.fuente;
          medida = nullptr;
        }
        p.setPen(e.fuente.color);
        if (!e.ajustar && (e.alineacion & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
            (e.alineacion & (Qt::AlignVCenter | Qt::AlignTop)) && !e.texto.contains(QLatin1Char('\n'))) {
          if (!medida) {
            for (auto& [f, m] : medidas)
              if (igual(f, e.fuente)) medida = m.get();
            if (!medida) {
              medidas.emplace_back(e.fuente, std::make_unique<MedidaRapida>(e.fuente));
              medida = medidas.back().second.get();
            }
          }
          if (medida->alto() <= e.rect.height() && medida->ancho(e.texto) <= e.rect.width()) {
            const double arriba = (e.alineacion & Qt::AlignVCenter) ? (e.rect.height() - medida->alto()) / 2 : 0;
            p.drawText(QPointF(e.rect.left(), e.rect.top() + arriba + medida->ascenso()), e.texto);
            break;
          }
        }
        p.drawText(e.rect, banderas(e), e.texto);
        break;
      case Elemento::Tipo::Linea:
        p.setPen(QPen(e.trazo, e.grosor));
        p.drawLine(e.rect.topLeft(), e.rect.bottomRight());
        break;
      case Elemento::Tipo::Caja:
        if (e.fondo.isValid()) p.fillRect(e.rect, e.fondo);
        if (e.grosor > 0) {
          p.setPen(QPen(e.trazo, e.grosor));
          p.setBrush(Qt::NoBrush);
          p.drawRect(e.rect);
        }
        break;
      case Elemento::Tipo::Imagen:
        p.drawImage(e.rect, e.imagen);
        break;
      case Elemento::Tipo::Trazado:
        p.setPen(e.grosor > 0 ? QPen(e.trazo, e.grosor) : QPen(Qt::NoPen));
        p.setBrush(e.fondo.isValid() ? QBrush(e.fondo) : QBrush(Qt::NoBrush));
        p.drawPath(e.trazado);
        break;
    }
  }
}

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
    QPdfWriter w(temporal);
    w.setPageLayout(disposicion(d.formato(0)));
    w.setResolution(1200);
    w.setTitle(d.titulo);
    w.setCreator(QStringLiteral("Ferrumba"));
    QPainter p;
    if (!p.begin(&w)) return QStringLiteral("No se puede escribir el documento PDF.");
    pintaEn(p, w.resolution());
    for (int i = 0; i < d.paginas.size(); ++i) {
      if (i > 0) {
        if (d.formato(i) != d.formato(i - 1)) w.setPageLayout(disposicion(d.formato(i)));
        w.newPage();
      }
      pinta(p, d.paginas[i]);
      if (avance) avance(i + 1);
    }
    if (!p.end()) return QStringLiteral("No se puede escribir el documento PDF.");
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
    pinta(p, d.paginas[i - 1], d.preimpreso);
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
  if (id == QPageSize::A4) a.papel = Papel::A4;
  else if (id == QPageSize::A5) a.papel = Papel::A5;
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
