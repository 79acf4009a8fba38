#pragma once
// The first locality of a province, added from a municipality list that
// opened empty.

#include <QString>
#include <optional>

class QWidget;

namespace lookup {

// Says that the province has no locality yet and offers to add one there,
// in the places window's own add window. The key of the locality added;
// none when the user declined or saved nothing.
std::optional<qint64> OfreceLocalidadNueva(qint64 idProvincia, const QString& provincia, QWidget* padre);

}  // namespace lookup
