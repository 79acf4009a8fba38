// The agrupación's sheets: the engine's layouts under the agrupación's rows,
// each reading its lines and the herd's row itself.
#include "core/Globales.h"
#include "herdbook/Hojas.h"

namespace herdbook {

namespace {
const Perfil& agrupacion(Documento d) { return perfil(Variante::Agrupacion, d); }
}  // namespace

informe::Documento crGL2Agrupacion(const DatosDocumento& d) {
  const Perfil& p = agrupacion(Documento::GL2);
  return crGL2(d, LeeGanaderia(g::idGanaderia), LineasGL2(p), &p);
}

informe::Documento crGL3Agrupacion(const DatosDocumento& d) {
  const Perfil& p = agrupacion(Documento::GL3);
  return crGL3(d, LineasGL3(), CuentaAnimalesDocumento(p), &p);
}

informe::Documento crLG4(const DatosDocumento& d) {
  const Perfil& p = agrupacion(Documento::GL4);
  // The header is the herd's own; the sex comes from the work list.
  DatosDocumento cabecera = d;
  const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
  if (gan.existe) {
    cabecera.ganadero = gan.representante;
    cabecera.Propietario = TextoCapacidad(gan.tipoRepresentante, p.capacidad);
    cabecera.ganaderia = gan.nombre;
    cabecera.sigla = gan.sigla;
  }
  return crGL4(cabecera, LineasGL4(p), &p);
}

}  // namespace herdbook
