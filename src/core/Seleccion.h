#pragma once
// The selection mark `sel` of the animals, written for many animals at once.

#include <QVector>

namespace core {

// Sets the mark of those animals to `marca`, some hundreds a statement;
// gives the rows written.
int FijaSeleccion(const QVector<qint64>& fichas, int marca);

}  // namespace core
