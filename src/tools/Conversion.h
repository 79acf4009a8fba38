#pragma once
// Turning a database of the older program (read through a lectura::Lector,
// Jet or our own kind) into a database of ours: a fresh database as a first
// start makes it, every shared table and column copied by name with its
// keys, what our schema lacks copied as it stands, then the start-up upgrade
// steps and the check a database must pass to take the live one's place.

#include <QString>
#include <QStringList>

#include "tools/Reconstruccion.h"

namespace lectura {
class Lector;
}
namespace ui {
class Avance;
}

namespace tools {

// Writes the converted database at `destino` (which must not exist). On a
// failure or a cancel (ui::Cancelado) nothing is left behind and the error
// is passed on (db::Error with the reason).
ResultadoConversion ConvierteBaseDatos(lectura::Lector& origen, const QString& destino,
                                       const QString& carpetaPrograma, ui::Avance* avance = nullptr);

// What the closing message of a conversion adds for the user ("" when
// nothing): how many dates were left blank.
QString AvisoConversion(const ResultadoConversion& r);

}  // namespace tools
