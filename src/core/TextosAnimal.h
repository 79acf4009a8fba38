#pragma once
// Short texts of an animal's tienta and lidia for the card, the sheets and
// the reports. Each gives "" when the animal has no row of that kind.

#include <QString>

namespace core {

// One line per tienta grade ("category subcategory grade"), by the
// category's code; lines separated by a carriage return.
QString DameCalificacionesTienta(qint32 idFicha);
// The tienta's remarks, or its date, " / " and the tester.
QString DameDatosTienta(qint32 idFicha, bool soloObservaciones);
// The tienta: full (date " por " tester, CR, remarks), `resumido` (date " por "
// tester) or, `resumido` and `anexarTexto`, its remarks, CR and `texto`.
QString DameTextoTienta(qint32 idFicha, bool resumido, bool anexarTexto, const QString& texto);
// The lidia's remarks, or its date, ring, torero and the tienta codes joined
// by three blanks.
QString DameTextoLidia(qint32 idFicha, bool soloObservaciones);

}  // namespace core
