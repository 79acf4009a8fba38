#include "reports/VentanasHoja.h"

#include <QTimer>

#include "core/Globales.h"
#include "genealogy/Consanguinidad.h"
#include "lookup/Ventana.h"
#include "platform/Formularios.h"

namespace reports {

bool ConstruyeHoja(db::Database& bd, const QString& ventana, qint32 idFicha, const Consanguinidad& c,
                   HojaMaquetada& hoja, DatosHoja* datos) {
  OpcionesHoja o;
  HojaMaquetada (*plantilla)(const DatosHoja&, const Consanguinidad&) = nullptr;
  if (ventana == QLatin1String("frmInformeFichaEjemplar")) {
    o.progenitor = Progenitor::Madre;
    o.limitaCrias = true;
    plantilla = crInformeFicha;
  } else if (ventana == QLatin1String("frmInformeFichaEjemplarPadres")) {
    o.progenitor = Progenitor::Padre;
    plantilla = crInformeFichaPadres;
  } else {
    return false;
  }
  DatosHoja h = CargaHoja(bd, idFicha, o);
  hoja = plantilla(h, c);
  if (datos) *datos = std::move(h);
  return true;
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
  const bool hecha = lookup::Intenta([&] {
    reports::ConstruyeHoja(core::bd(), objectName(), idFicha, consanguinidad(), hoja_, &datos_);
  });
  if (pantalla) {
    muestra(hoja_.documento);
    setWindowTitle(g::tituloAplicacion);
    zoom(100);
    return;
  }
  // Print mode: printed at once (or added to the bulk run); no window stays.
  if (!hecha) {
  } else if (informe::Documento* lote = reports::documentoLote()) {
    lote->anade(hoja_.documento);
  } else {
    informe::imprime(hoja_.documento, this, true);
  }
  QTimer::singleShot(0, this, &QWidget::close);
}

void VentanaHoja::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

frmInformeFichaEjemplar::frmInformeFichaEjemplar(QWidget* padre)
    : VentanaHoja("frmInformeFichaEjemplar", QStringLiteral("Ficha Individual"), padre) {}

void frmInformeFichaEjemplar::alCerrar() {
  if (!datos_.masDeVeinteHijos()) return;
  // Her list goes on in the offspring page, shown or printed as this one.
  QWidget* w = forms::crea(QStringLiteral("frmInformeFichaEjemplar2"));
  if (!w) {
    forms::noDisponible(QStringLiteral("Ficha Individual"));
    return;
  }
  const reports::Consanguinidad c = consanguinidad();
  w->setProperty("pantalla", pantalla);
  w->setProperty("Cons", c.mostrar ? c.texto : QString());
  w->setProperty("idFicha", idFicha);
  forms::muestraModal(w);
}

frmInformeFichaEjemplarPadres::frmInformeFichaEjemplarPadres(QWidget* padre)
    : VentanaHoja("frmInformeFichaEjemplarPadres", QStringLiteral("Ficha Individual"), padre) {}
