#pragma once
// The page templates of the animal sheets: each lays a loaded sheet
// (DatosHoja) out as pages. Every field is a named text object, by the names
// the sheets have always used (txtNombre, txtCG, txtCGPPP ...), so that what a
// sheet shows can be read back by name.

#include <QHash>
#include <QString>

#include "platform/Informe.h"
#include "reports/CargaHoja.h"

namespace reports {

struct HojaMaquetada {
  informe::Documento documento;
  // The text objects laid, by name (hidden ones are absent). Texts are as
  // composed: a carriage return is character 13.
  QHash<QString, QString> campos;
  bool tiene(const QString& nombre) const { return campos.contains(nombre); }
  QString campo(const QString& nombre) const { return campos.value(nombre); }
};

// The consanguinity a sheet prints: shown when `mostrar`, with `texto`.
struct Consanguinidad {
  bool mostrar = false;
  QString texto;
};

// The one-page sheet of a cow (her calves with their sires) and of a sire
// (his calves with their dams and identification numbers).
HojaMaquetada crInformeFicha(const DatosHoja& h, const Consanguinidad& c);
HojaMaquetada crInformeFichaPadres(const DatosHoja& h, const Consanguinidad& c);
// The two-page sheets: page 1 with the record and the pedigree (a note when
// there are no calves), page 2 with every calf.
HojaMaquetada crInformeFicha2Pag1(const DatosHoja& h, const Consanguinidad& c);
HojaMaquetada crInformeFichaPadres2Pag1(const DatosHoja& h, const Consanguinidad& c);
HojaMaquetada crInformeFicha2Pag2(const DatosHoja& h, const Consanguinidad& c);
HojaMaquetada crInformeFichaPadres2Pag2(const DatosHoja& h, const Consanguinidad& c);
// The page that goes on with a cow's calves after the 19 of her one-page
// sheet.
HojaMaquetada crInformeFicha2(const DatosHoja& h, const Consanguinidad& c);

// The object names of an ancestor's three fields: code, name and the third
// (txtPuntua... for parents and grandparents, txtCodigosTienta... deeper).
QString nombreCampoAntepasado(const QString& ruta, int cual);

}  // namespace reports
