/*
 * Fills the forms registry with one factory per register window, so that other code can open a
 * window by its name without knowing its class. Each factory builds a new window when it is
 * called. Most names have a class of their own, while the regional books and the blank sheets come
 * from lists in which one class serves many names and the list entry decides the content.
 * Registration has to run before a window is first opened by name.
 */
#include "register/Ventanas.h"

#include "platform/Formularios.h"
#include "register/frmActualizaRegistro.h"
#include "register/frmAnadirMovimiento.h"
#include "register/frmEditarConfRegistro.h"
#include "register/frmEditarRegistro.h"
#include "register/frmElegirComunidad.h"
#include "register/frmFiltrosInformeRegistro.h"
#include "register/frmRegistroReproductores.h"
#include "register/frmSelecEjemplares.h"
#include "register/frmEditarFechaActivacion.h"
#include "register/frmMenuRegistro.h"
#include "register/frmRegistroV2.h"
#include "register/VisoresRegionales.h"

namespace registro {

void RegistraVentanas() {
  forms::registra(QStringLiteral("frmMenuRegistro"), [] { return new frmMenuRegistro; });
  forms::registra(QStringLiteral("frmRegistroV2"), [] { return new frmRegistroV2; });
  forms::registra(QStringLiteral("frmEditarConfRegistro"), [] { return new frmEditarConfRegistro; });
  forms::registra(QStringLiteral("frmEditarFechaActivacion"), [] { return new frmEditarFechaActivacion; });
  forms::registra(QStringLiteral("frmAnadirMovimiento"), [] { return new frmAnadirMovimiento; });
  forms::registra(QStringLiteral("frmSelecEjemplares"), [] { return new frmSelecEjemplares; });
  forms::registra(QStringLiteral("frmEditarRegistro"), [] { return new frmEditarRegistro; });
  forms::registra(QStringLiteral("frmRegistroReproductores"), [] { return new frmRegistroReproductores; });
  forms::registra(QStringLiteral("frmFiltrosInformeRegistro"), [] { return new frmFiltrosInformeRegistro; });
  forms::registra(QStringLiteral("frmInformeRegistroTrabajo"), [] { return new frmInformeRegistroTrabajo; });
  forms::registra(QStringLiteral("frmActualizaRegistro"), [] { return new frmActualizaRegistro; });
  forms::registra(QStringLiteral("frmMovimientos"), [] { return new frmMovimientos; });
  // Regional register books.
  forms::registra(QStringLiteral("frmElegirComunidad"), [] { return new frmElegirComunidad; });
  forms::registra(QStringLiteral("frmDocumLibroAndalucia"), [] { return new frmDocumLibroAndalucia; });
  // The lambda keeps a reference to the list element, not a copy. That holds because libros()
  // returns a static vector that is not changed after it is built.
  for (const VisorLibroRegional::Libro& l : VisorLibroRegional::libros())
    forms::registra(QString::fromLatin1(l.nombre), [&l] { return new VisorLibroRegional(l); });
  // The same capture by reference: the list must live as long as the registered factories, so it
  // cannot become a temporary returned by value.
  for (const HojaEnBlanco& h : HojasEnBlancoAndalucia())
    forms::registra(QString::fromLatin1(h.ventana), [&h] { return new HojaEnBlancoAndalucia(h); });
  forms::registra(QStringLiteral("frmElegirExplotacion"), [] { return new frmElegirExplotacion; });
  forms::registra(QStringLiteral("frmDatosExtremadura"), [] { return new frmDatosExtremadura; });
}

}  // namespace registro
