#pragma once
// A read-only grid of whole rows with its column captions.

#include <QStringList>

class QTableWidget;

namespace reproduction {

QTableWidget* RejillaLectura(const char* nombre, const QStringList& cabeceras);

}  // namespace reproduction
