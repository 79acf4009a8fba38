#pragma once
// Fixed-width text lines for the text records (camada book, lidia and
// tienta records): cells cut to their width and filled with blanks, long
// texts cut into pieces of an exact width, inside a word if need be.

#include <QString>
#include <QStringList>

namespace reports::texto {

// The first `ancho` characters of t, filled with blanks up to `ancho` (on
// the left when `derecha`).
QString Ajusta(const QString& t, int ancho, bool derecha = false);
// t cut into pieces of `ancho` characters, the last one shorter; an empty
// text gives one empty piece.
QStringList Trozos(const QString& t, int ancho);
// `sangria` blanks, then t cut and filled to `ancho`.
QString Linea(int sangria, const QString& t, int ancho);
// n blanks.
inline QString Blancos(int n) { return QString(qMax(0, n), QLatin1Char(' ')); }

}  // namespace reports::texto
