#pragma once
// Deleting one of the user's herds with everything the database holds for it.

#include <QString>

namespace herds {

inline const QString kPreguntaEliminar = QStringLiteral(
    "¿Está seguro de querer eliminar la ganadería seleccionada?\r¡¡¡ATENCION!!! El proceso es IRREVERSIBLE, se "
    "PERDERÁN todos los datos de la ganadería seleccionada");
inline const QString kTituloEliminar = QStringLiteral("Eliminar Ganadería");
inline const QString kPideContinuar = QStringLiteral("Teclee continuar para eliminar la ganadería seleccionada");

// The two confirmations: the Yes/No question, then the typed word
// CONTINUAR (any case, blanks not removed).
bool ConfirmaEliminarGanaderia();

// Deletes the herd, its animals and farms and every row that belongs to them,
// in one transaction. Refused when rows of other herds depend on it (their
// animals' parents or farms, register entries that mix herds): nothing is
// deleted then. Gives "" on success, else the message for the user.
QString EliminaGanaderia(qint32 id);

}  // namespace herds
