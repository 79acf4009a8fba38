#include "reports/VentanasHoja.h"

#include <QTimer>

#include "core/Globales.h"
#include "core/Consanguinidad.h"
#include "lookup/Ventana.h"
#include "platform/Formularios.h"

namespace reports {

namespace {

using Plantilla = HojaMaquetada (*)(const DatosHoja&, const Consanguinidad&);

// Each sheet window: its template, whose calves it lists, and the page that
// follows it in print mode.
struct Hoja {
  const char* ventana;
  Plantilla plantilla;
  Progenitor progenitor;
  FinalBloque final;
  bool limitaCrias;
  bool soloCabecera;
  const char* siguiente;
};

const Hoja kHojas[] = {
    {"frmInformeFichaEjemplar", crInformeFicha, Progenitor::Madre, FinalBloque::UnaHoja, true, false,
     "frmInformeFichaEjemplar2"},
    {"frmInformeFichaEjemplarPadres", crInformeFichaPadres, Progenitor::Padre, FinalBloque::UnaHoja, false, false,
     nullptr},
    {"frmInformeFichaEjemplar2Pag1", crInformeFicha2Pag1, Progenitor::Madre, FinalBloque::DosHojas, false, false,
     "frmInformeFichaEjemplar2Pag2"},
    {"frmInformeFichaEjemplarPadres2Pag1", crInformeFichaPadres2Pag1, Progenitor::Padre, FinalBloque::DosHojas, false,
     false, "frmInformeFichaEjemplarPadres2Pag2"},
    {"frmInformeFichaEjemplar2Pag2", crInformeFicha2Pag2, Progenitor::Madre, FinalBloque::DosHojas, false, true,
     nullptr},
    {"frmInformeFichaEjemplarPadres2Pag2", crInformeFichaPadres2Pag2, Progenitor::Padre, FinalBloque::DosHojas, false,
     true, nullptr},
    {"frmInformeFichaEjemplar2", crInformeFicha2, Progenitor::Madre, FinalBloque::DosHojas, true, true, nullptr},
};

const Hoja* busca(const QString& ventana) {
  for (const Hoja& h : kHojas)
    if (ventana == QLatin1String(h.ventana)) return &h;
  return nullptr;
}

}  // namespace

bool ConstruyeHoja(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c,
                   HojaMaquetada& hoja, DatosHoja* datos) {
  const Hoja* h = busca(ventana);
  if (!h) return false;
  OpcionesHoja o;
  o.progenitor = h->progenitor;
  o.final = h->final;
  o.limitaCrias = h->limitaCrias;
  o.soloCabecera = h->soloCabecera;
  DatosHoja d = CargaHoja(bd, idFicha, o);
  hoja = h->plantilla(d, c);
  if (datos) *datos = std::move(d);
  return true;
}

informe::Documento PaginasImpresas(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c) {
  HojaMaquetada hoja;
  DatosHoja datos;
  if (!ConstruyeHoja(bd, ventana, idFicha, c, hoja, &datos)) return informe::Documento();
  informe::Documento doc = std::move(hoja.documento);
  const Hoja* h = busca(ventana);
  const bool sigue = h->siguiente && (h->limitaCrias ? datos.masDeVeinteHijos() : datos.totalCrias > 0);
  if (sigue) {
    const QString cons = c.mostrar ? c.texto : QString();
    HojaMaquetada otra;
    ConstruyeHoja(bd, QString::fromLatin1(h->siguiente), idFicha, {!cons.isEmpty(), cons}, otra);
    doc.anade(std::move(otra.documento));
  }
  return doc;
}

informe::Documento*& documentoLote() {
  static informe::Documento* d = nullptr;
  return d;
}

}  // namespace reports

VentanaHoja::VentanaHoja(const char* nombre, const QString& nombrePdf, QWidget* padre) : VisorInforme(padre) {
  setObjectName(QString::fromLatin1(nombre));
  anadeBotonPdf(nombrePdf);
}

reports::Consanguinidad VentanaHoja::consanguinidad() const {
  return {consang, consang ? genealogy::textoConsanguinidad : QString()};
}

void VentanaHoja::carga() {
  if (cargado_) return;
  cargado_ = true;
  setWindowTitle(g::tituloAplicacion);
  if (!pantalla) {
    // Print mode: the sheet and the page that follows it, printed at once as
    // one job (or added to the bulk run); no window stays.
    informe::Documento doc;
    const bool hecha = lookup::Intenta(
        [&] { doc = reports::PaginasImpresas(core::bd(), objectName(), idFicha, consanguinidad()); });
    if (!hecha) {
    } else if (informe::Documento* lote = reports::documentoLote()) {
      lote->anade(std::move(doc));
    } else {
      informe::imprime(doc, this, true);
    }
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  antesDeMostrar();
  lookup::Intenta([&] {
    reports::ConstruyeHoja(core::bd(), objectName(), idFicha, consanguinidad(), hoja_, &datos_);
  });
  muestra(hoja_.documento);
  setWindowTitle(g::tituloAplicacion);
  zoom(100);
}

void VentanaHoja::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

frmInformeFichaEjemplar::frmInformeFichaEjemplar(QWidget* padre)
    : VentanaHoja("frmInformeFichaEjemplar", QStringLiteral("Ficha Individual"), padre) {}

void frmInformeFichaEjemplar::alCerrar() {
  // On screen her list goes on in the offspring page (printing added it).
  if (!pantalla || !datos_.masDeVeinteHijos()) return;
  QWidget* w = forms::crea(QStringLiteral("frmInformeFichaEjemplar2"));
  if (!w) return forms::noDisponible(QStringLiteral("Ficha Individual"));
  const reports::Consanguinidad c = consanguinidad();
  w->setProperty("pantalla", pantalla);
  w->setProperty("Cons", c.mostrar ? c.texto : QString());
  w->setProperty("idFicha", idFicha);
  forms::muestraModal(w);
}

frmInformeFichaEjemplarPadres::frmInformeFichaEjemplarPadres(QWidget* padre)
    : VentanaHoja("frmInformeFichaEjemplarPadres", QStringLiteral("Ficha Individual"), padre) {}

PaginaUnoHoja::PaginaUnoHoja(const char* nombre, const char* pagina2, QWidget* padre)
    : VentanaHoja(nombre, QStringLiteral("Ficha Individual"), padre), pagina2_(pagina2) {}

void PaginaUnoHoja::antesDeMostrar() {
  // An animal with calves: its page 2 first, for this same animal, with
  // this sheet's own coefficient.
  const QString columna = objectName().contains(QLatin1String("Padres")) ? QStringLiteral("A_Padre")
                                                                         : QStringLiteral("A_Madre");
  bool conCrias = false;
  lookup::Intenta([&] {
    conCrias = !core::bd()
                    .snapshot(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE %1 = ? AND A_Fichas <> 1 LIMIT 1").arg(columna),
                              {idFicha})
                    .vacio();
  });
  if (!conCrias) return;
  QWidget* w = forms::crea(QString::fromLatin1(pagina2_));
  if (!w) return;
  const reports::Consanguinidad c = consanguinidad();
  w->setProperty("pantalla", true);
  w->setProperty("Cons", c.mostrar ? c.texto : QString());
  w->setProperty("idFicha", idFicha);
  forms::muestraModal(w);
}

frmInformeFichaEjemplar2Pag1::frmInformeFichaEjemplar2Pag1(QWidget* padre)
    : PaginaUnoHoja("frmInformeFichaEjemplar2Pag1", "frmInformeFichaEjemplar2Pag2", padre) {}

frmInformeFichaEjemplarPadres2Pag1::frmInformeFichaEjemplarPadres2Pag1(QWidget* padre)
    : PaginaUnoHoja("frmInformeFichaEjemplarPadres2Pag1", "frmInformeFichaEjemplarPadres2Pag2", padre) {}
