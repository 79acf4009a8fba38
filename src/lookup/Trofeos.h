#pragma once
// The trophy texts of a lidia by their keys, read by the lidia windows and
// by an animal's results.

#include <QString>
#include <QVariant>

namespace lookup {

// The text, or "" when there is no such row.
QString DameTrofeoToro(qint64 id);
QString DameTrofeoTorero(qint64 id);
// The key of a field (-1 when empty or not a whole number).
qint64 ClaveDe(const QVariant& v);

}  // namespace lookup
