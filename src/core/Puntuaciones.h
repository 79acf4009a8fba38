#pragma once
// The score summaries kept on an animal's row: PuntuaTemp (tienta codes, "/",
// lidia scores: "A B C/7 8") and puntuaesquema (esquema codes).

#include <QString>

namespace db {
class Database;
class Snapshot;
}  // namespace db

namespace core {

// Puts rows read earlier with SELECT * back into their table, keys included
// (a row still there is replaced): how a cancelled form gives an animal its
// scores and grades back.
void ReponeFilas(db::Database& bd, const QString& tabla, const db::Snapshot& filas);

// Rebuilds and stores the animal's PuntuaTemp (nothing when it does not exist).
void ActualizaPuntuacionFicha(qint32 idFicha);
// Rebuilds and stores the animal's puntuaesquema.
void ActualizaPuntuacionEsquema(qint32 idFicha);
// Rebuilds PuntuaTemp of the animal, or of every animal with -1, in one
// transaction, and tells the user. Gives the number of animals rebuilt; with
// none it says so instead of reporting success.
int RecalculaPuntuaciones(qint32 idFicha);
// The animal's tienta codes joined by "-", in the order stored.
QString DameCodigosTienta(qint32 idFicha);

}  // namespace core
