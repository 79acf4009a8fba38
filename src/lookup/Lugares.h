#pragma once
// Countries, provinces and localities: the official province number and the
// locality of a row that holds its key.

#include <QString>
#include <QVariant>

#include "platform/Db.h"

namespace lookup {

// The official province number as it is kept: "6" becomes "06"; an empty
// text and a text that is not a number stay as they are.
QString FormateaIdProvincia(const QString& id);

// Whether the typed official number is taken by another province. Numbers
// are compared by value ("6", "06" and "6a" are all 6). When modifying,
// keeping the province's own number is never a duplicate.
bool ExisteIdProvincia(const QString& tecleado, bool alta, qint64 idProvinciaEditada, const QString& idGuardado);

struct LocalidadYProvincia {
  bool existe = false;  // the locality was found
  qint64 idLocalidad = -1;
  qint64 idProvincia = -1;
  QString localidad;
  QString provincia;  // "" when the province row is gone
};
// The locality of that key with its province's name; `existe` false for
// Null, 0, -1 or a key no locality has.
LocalidadYProvincia BuscaLocalidad(const QVariant& idLocalidad);

// The provinces by name; the municipalities of a province, by name or in
// the order they were added. Both give the key first, then the name: a
// window that lists them keeps the key of the row chosen.
db::Snapshot DameProvincias();
db::Snapshot DameLocalidades(qint64 idProvincia, bool ordenadas);
// Whether a municipality of that key is still there.
bool ExisteLocalidad(qint64 idLocalidad);

}  // namespace lookup
