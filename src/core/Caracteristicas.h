#pragma once
// Inheritance of characteristics and their history.

#include <QDate>
#include <QString>

namespace core {

// Gives the animal the characteristics of its sire in apartados marked "P"
// and of its dam in apartados marked "M", filed under the current herd. All
// or nothing; throws db::Error when the animal does not exist.
void HeredaCaracteristicas(qint32 idFicha);

// Appends one history entry (estado "ALTA" or "BAJA") on the day of `fecha`.
void AnadeHistoricoCaracteristica(const QString& apartado, const QString& subapartado, const QString& caracteristica,
                                  qint32 idFicha, const QString& estado, const QDate& fecha);

// The catalogue descriptions (male forms) a history entry keeps for a
// characteristic; "" for a level that is missing.
struct DescripcionCaracteristica {
  QString apartado, subapartado, caracteristica;
};
DescripcionCaracteristica DameDescripcionCaracteristica(qint32 idApartado, qint32 idSubapartado, qint32 idTipo);

}  // namespace core
