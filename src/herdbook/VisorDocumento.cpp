// A herd-book document on screen, and what its closing stamps.

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/ControlesGL.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "platform/Formularios.h"

namespace herdbook {

using namespace controles;

// VisorDocumento ---------------------------------------------------------------------------

VisorDocumento::VisorDocumento(const Perfil& p, const char* nombre, QWidget* padre) : VisorInforme(padre), perfil_(p) {
  // Without an explicit name the window takes the profile's visor name, the same text that serves
  // to register it.
  setObjectName(QString::fromLatin1(nombre ? nombre : p.visor));
  setWindowState(windowState() | Qt::WindowMaximized);  // the documents take the whole screen
  comoDocumento(p.pdf ? QString::fromUtf8(p.pdf) : QString());
}

// Gives the date that alCerrar hands to CierraDocumento: the date of issue for GL2 and GL4, fecha
// for the others. GL1 does not pass through here, as EstampaGL1 receives fecha directly.
QDate VisorDocumento::fechaSello() const {
  return perfil_.documento == Documento::GL2 || perfil_.documento == Documento::GL4 ? FechaExpedicion : fecha;
}

void VisorDocumento::carga() {
  if (cargada_) return;
  // Set before the document is built: a window can receive several show events, and one that
  // arrives during the build must not start it again.
  cargada_ = true;
  // A profile with its own sheet function skips the switch, whatever its document.
  if (perfil_.hoja) {
    muestra(perfil_.hoja(*this));
    zoom(100);
    setWindowTitle(g::tituloAplicacion);
    return;
  }
  switch (perfil_.documento) {
    case Documento::GL1: {
      const db::Snapshot lineas = LineasGL1(idLote);
      // Page 1 shows the later pages first, each in its own window.
      if (pagina == 1)
        for (int k = 2; k <= PaginasDe(lineas.recordCount(), perfil_.lineas); ++k) {
          // With three pages, k = 2 takes continuacion[0] and k = 3 takes continuacion[1]; any
          // later page would use that second name too.
          QWidget* w = forms::crea(QString::fromLatin1(perfil_.continuacion[k == 2 ? 0 : 1]));
          if (!w) break;
          if (auto* v = dynamic_cast<VisorDocumento*>(w)) {
            // Copies the DatosDocumento part alone. The page number is set afterwards, so it ends
            // as k whatever the copy carries, and a page above 1 does not enter this loop again.
            static_cast<DatosDocumento&>(*v) = *this;
            v->pagina = k;
          }
          forms::muestraModal(w);
        }
      muestra(perfil_.hojaLote(perfil_, *this, CabeceraLoteGL1(idLote), lineas, pagina));
      break;
    }
    case Documento::GL2:
      muestra(crGL2(*this, LeeGanaderia(g::idGanaderia), LineasGL2(perfil_), &perfil_));
      break;
    case Documento::GL3:
      muestra(crGL3(*this, LineasGL3(), CuentaAnimalesDocumento(perfil_), &perfil_));
      break;
    case Documento::GL4:
      muestra(crGL4(*this, LineasGL4(perfil_), &perfil_));
      break;
    case Documento::GL5:
      muestra(crGL5(*this, LineasGL5()));
      break;
    case Documento::SOL3:
      muestra(crSOL3(*this, LineasSOL3()));
      break;
    case Documento::SOL4:
      muestra(crSol4(*this, LineasSol4()));
      break;
    default:
      break;
  }
  zoom(100);
  setWindowTitle(g::tituloAplicacion);
}

// The document is built before the base class handles the event, so it is in place when the window
// first appears.
void VisorDocumento::showEvent(QShowEvent* e) {
  carga();
  VisorInforme::showEvent(e);
}

// Closing takes one of three paths: no question and at most a work table to empty, the stamping of
// a lot for GL1, or question and CierraDocumento for the rest.
void VisorDocumento::alCerrar() {
  if (!perfil_.pregunta) {
    // A request stamps nothing: its work table is emptied without asking.
    if (perfil_.tabla) lookup::Intenta([&] { CierraDocumento(perfil_, false, {}); });
    return;
  }
  if (perfil_.documento == Documento::GL1) {
    // Only the first page asks; a Yes stamps the lot with the header's date.
    if (pagina == 1 && preguntaInformacion(txt(perfil_.pregunta))) lookup::Intenta([&] { EstampaGL1(idLote, fecha); });
    return;
  }
  // A No does not skip the closing: CierraDocumento is called with either answer and receives it
  // in si.
  const bool si = preguntaInformacion(txt(perfil_.pregunta));
  try {
    lookup::Intenta([&] { CierraDocumento(perfil_, si, fechaSello()); });
  } catch (const core::Rechazo& r) {
    core::MuestraInformacion(r.mensaje);
  }
}

}  // namespace herdbook
