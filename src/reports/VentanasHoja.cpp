/*
 * Builds the animal sheets and delivers them to the screen, the printer or a running bulk
 * document. A table keyed by window name gives each sheet its template, its loading options and
 * the page that may follow it. VentanaHoja looks itself up there by its object name, so the name
 * passed by a subclass must match an entry exactly. Showing the window triggers carga, which does
 * the work once.
 */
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
  // Has two uses: it is passed on to the data loading, and it tells HojaCompleta which test
  // decides whether another page follows.
  bool limitaCrias;
  bool soloCabecera;
  // Name of another entry in the table, or null when the sheet stands alone.
  const char* siguiente;
};

// The entries named as following pages have no follower of their own, and HojaCompleta takes just
// one step, so a longer chain would need a loop there.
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

// For an unknown name it returns false before touching hoja or datos. The loaded data are moved
// out only after the template has read them.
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

informe::Documento HojaCompleta(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c,
                                HojaMaquetada& hoja, DatosHoja& datos) {
  if (!ConstruyeHoja(bd, ventana, idFicha, c, hoja, &datos)) return informe::Documento();
  // A copy is extended here, so hoja keeps the layout of its own sheet without the page that
  // follows.
  informe::Documento doc = hoja.documento;
  const Hoja* h = busca(ventana);
  // The one-page cow sheet goes on only past twenty calves: 20 stay on one page, 21 bring the
  // next. For two-page sheets a single calf is enough.
  const bool sigue = h->siguiente && (h->limitaCrias ? datos.masDeVeinteHijos() : datos.totalCrias > 0);
  if (sigue) {
    // The following page shows the coefficient only if there is text for it; a request with an
    // empty text turns into no coefficient.
    const QString cons = c.mostrar ? c.texto : QString();
    HojaMaquetada otra;
    ConstruyeHoja(bd, QString::fromLatin1(h->siguiente), idFicha, {!cons.isEmpty(), cons}, otra);
    doc.anade(std::move(otra.documento));
    doc.numeraPaginas();
  }
  return doc;
}

informe::Documento PaginasImpresas(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c) {
  HojaMaquetada hoja;
  DatosHoja datos;
  return HojaCompleta(bd, ventana, idFicha, c, hoja, datos);
}

// Returns a reference to the pointer itself, so the bulk run can set it and clear it. It does not
// own the document, and must be cleared before that document is destroyed.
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
  // Set before any work starts, so a show event arriving during the build does not start a second
  // one.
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
    // carga normally runs inside showEvent, so closing waits until control is back in the event
    // loop. It happens even when the build failed and nothing was printed.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  // The sheet and the page that follows it, one document numbered as one.
  informe::Documento doc;
  // The result is not checked: if the build fails, the document shown is the empty one.
  lookup::Intenta(
      [&] { doc = reports::HojaCompleta(core::bd(), objectName(), idFicha, consanguinidad(), hoja_, datos_); });
  muestra(std::move(doc));
  setWindowTitle(g::tituloAplicacion);
  zoom(100);
}

void VentanaHoja::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

frmInformeFichaEjemplar::frmInformeFichaEjemplar(QWidget* padre)
    : VentanaHoja("frmInformeFichaEjemplar", QStringLiteral("Ficha Individual"), padre) {}

frmInformeFichaEjemplarPadres::frmInformeFichaEjemplarPadres(QWidget* padre)
    : VentanaHoja("frmInformeFichaEjemplarPadres", QStringLiteral("Ficha Individual"), padre) {}

PaginaUnoHoja::PaginaUnoHoja(const char* nombre, QWidget* padre)
    : VentanaHoja(nombre, QStringLiteral("Ficha Individual"), padre) {}

frmInformeFichaEjemplar2Pag1::frmInformeFichaEjemplar2Pag1(QWidget* padre)
    : PaginaUnoHoja("frmInformeFichaEjemplar2Pag1", padre) {}

frmInformeFichaEjemplarPadres2Pag1::frmInformeFichaEjemplarPadres2Pag1(QWidget* padre)
    : PaginaUnoHoja("frmInformeFichaEjemplarPadres2Pag1", padre) {}
