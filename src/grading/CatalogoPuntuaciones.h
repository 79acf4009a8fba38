#pragma once
// The score catalogues of tienta, lidia and esquema: the items (apartados) an
// animal is scored on and the scale of values of each item.

#include <QString>
#include <QVariant>

namespace grading {

enum class Sistema { Tienta, Lidia, Esquema };

struct TablasPuntuacion {
  QString items, claveItem;      // T_TIPOS_PUNTUACIONES_x
  QString valores, claveValor;   // T_PUNTUACIONES_x
  QString codValor;              // CodPuntuacionx
  QString notas, itemEnNota;     // the animals' scores; their item column ("" for esquema)
};
const TablasPuntuacion& Tablas(Sistema s);

// The items list: tienta and esquema by the order's value, lidia as stored.
QString ConsultaItems(Sistema s);
// The values of one item (its key the one parameter), or of every item.
QString ConsultaValores(Sistema s, bool deTodos = false);

// Adds an item; an empty order is stored as 0 (tienta, esquema) or as typed
// (lidia). `aprobado` is left out for esquema. Gives the key.
qint64 AnadeItem(Sistema s, const QString& descripcion, const QString& orden, int aprobado = 0);
// Rewrites the item's description, order and (not esquema) aprobado.
void ModificaItem(Sistema s, qint64 clave, const QString& descripcion, const QString& orden, int aprobado = 0);
// Adds a value to the item; gives its key.
qint64 AnadeValor(Sistema s, qint64 item, const QString& codigo, const QString& descripcion, int valor);
// Rewrites the value's code, description and number.
void ModificaValor(Sistema s, qint64 clave, const QString& codigo, const QString& descripcion, int valor);

int CuentaItems(Sistema s);
int CuentaValores(Sistema s, qint64 item);
// Whether the item has a value with that code (letter case aside).
bool ExisteCodigoValor(Sistema s, qint64 item, const QString& codigo);

// The animals' scores that hold the item (directly or through one of its
// values) or the value.
int NotasDeItem(Sistema s, qint64 item);
int NotasDeValor(Sistema s, qint64 valor);
// The refusal of a deletion while animals' scores hold the row; "" when free.
QString RechazoItem(Sistema s, qint64 item);
QString RechazoValor(Sistema s, qint64 valor);
// Deletes an item with its values, in one transaction; refused (the text is
// returned) while scores hold it.
QString EliminaItem(Sistema s, qint64 item);
// Deletes a value; refused while scores hold it.
QString EliminaValor(Sistema s, qint64 valor);

}  // namespace grading
