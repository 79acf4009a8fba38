// The agrupación's sheets and BEXAL's, which follow the same rules: the
// engine's layouts under the variant's rows, each reading its lines and the
// herd's row itself.
#include "core/Globales.h"
#include "herdbook/Hojas.h"

namespace herdbook {

namespace {

// The same profile selects the lines and lays out the sheet, so the two cannot disagree. Its
// address must be passed: with the default null, crGL2 would use the union's row.
informe::Documento hojaGL2(Variante v, const DatosDocumento& d) {
  const Perfil& p = perfil(v, Documento::GL2);
  return crGL2(d, LeeGanaderia(g::idGanaderia), LineasGL2(p), &p);
}

// LineasGL3 takes no profile, so the variant affects only the count in the header and the layout.
informe::Documento hojaGL3(Variante v, const DatosDocumento& d) {
  const Perfil& p = perfil(v, Documento::GL3);
  return crGL3(d, LineasGL3(), CuentaAnimalesDocumento(p), &p);
}

// The header is the herd's own; the sex comes from the work list.
informe::Documento hojaLG4(Variante v, const DatosDocumento& d) {
  const Perfil& p = perfil(v, Documento::GL4);
  // Works on a copy because d is const. Just the four fields below are replaced; dates, farm and
  // the rest pass through, and without a herd row the caller's own values stay.
  DatosDocumento cabecera = d;
  const DatosGanaderia gan = LeeGanaderia(g::idGanaderia);
  if (gan.existe) {
    cabecera.ganadero = gan.representante;
    // The capacity is worded by the profile's own setting, so the same herd may read differently
    // under each variant.
    cabecera.Propietario = TextoCapacidad(gan.tipoRepresentante, p.capacidad);
    cabecera.ganaderia = gan.nombre;
    cabecera.sigla = gan.sigla;
  }
  return crGL4(cabecera, LineasGL4(p), &p);
}

}  // namespace

informe::Documento crGL2Agrupacion(const DatosDocumento& d) { return hojaGL2(Variante::Agrupacion, d); }
informe::Documento crGL3Agrupacion(const DatosDocumento& d) { return hojaGL3(Variante::Agrupacion, d); }
informe::Documento crLG4(const DatosDocumento& d) { return hojaLG4(Variante::Agrupacion, d); }
informe::Documento crGL5Agrupacion(const DatosDocumento& d) {
  const Perfil& p = perfil(Variante::Agrupacion, Documento::GL5);
  return crGL5(d, LineasGL5(p), &p);
}
informe::Documento CrSol4Agrupacion(const DatosDocumento& d) {
  // This overload reads the work table's rows in table order, not the animals marked with sel, and
  // the non-null profile makes crSol4 pad its pages with blank lines.
  const Perfil& p = perfil(Variante::Agrupacion, Documento::SOL4);
  return crSol4(d, LineasSol4(p), &p);
}
informe::Documento crSOL3Agrupacion(const DatosDocumento& d) {
  const Perfil& p = perfil(Variante::Agrupacion, Documento::SOL3);
  // SOL3 prints the GL5 lines; passing the SOL3 profile, not the GL5 one, gives the guarismo the
  // digits set for this sheet.
  return crSOL3(d, LineasGL5(p), &p);
}

informe::Documento CrSol1Agrupacion(const DatosDocumento& d) {
  // A request lists no animals, so no work table is read: the herd's row and the visit in d are
  // enough.
  return crSolicitud(perfil(Variante::Agrupacion, Documento::SOL1), d, LeeGanaderia(g::idGanaderia));
}
informe::Documento CrSol2Agrupacion(const DatosDocumento& d) {
  return crSolicitud(perfil(Variante::Agrupacion, Documento::SOL2), d, LeeGanaderia(g::idGanaderia));
}

// The variant is the sole difference from the agrupación's functions, so a change in a hoja helper
// reaches both.
informe::Documento crGL2_BEXAL(const DatosDocumento& d) { return hojaGL2(Variante::Bexal, d); }
informe::Documento crGL3_BEXAL(const DatosDocumento& d) { return hojaGL3(Variante::Bexal, d); }
informe::Documento crLG4_BEXAL(const DatosDocumento& d) { return hojaLG4(Variante::Bexal, d); }
informe::Documento CrSol1_BEXAL(const DatosDocumento& d) {
  return crSolicitud(perfil(Variante::Bexal, Documento::SOL1), d, LeeGanaderia(g::idGanaderia));
}
informe::Documento CrSol2_BEXAL(const DatosDocumento& d) {
  return crSolicitud(perfil(Variante::Bexal, Documento::SOL2), d, LeeGanaderia(g::idGanaderia));
}

}  // namespace herdbook
