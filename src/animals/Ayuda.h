#pragma once
// Fills the help window with the caller's lines (by line number, 0 to 21)
// and shows it modally.

#include <QMap>
#include <QString>

namespace animals {

void MuestraAyuda(const QMap<int, QString>& lineas);

}  // namespace animals
