#pragma once
// Deleting an animal from the database, after telling the user what still
// refers to it.

#include <QString>

namespace animals {

// The phrases of what refers to the animal, joined by " ,"; "" when nothing
// does.
QString CompruebaDependenciasEjemplar(qint32 idFicha);

// Deletes the animal with every row that names it (a sale left without
// lines goes too), and leaves its offspring without that parent (-1), in one
// transaction. False when there was no such animal.
bool EliminaEjemplar(qint32 idFicha);

}  // namespace animals
