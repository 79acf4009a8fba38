#pragma once
// Statistics charts drawn into the page model: bars, stacked bars, the age
// pyramid (two sides) and the pie, made of boxes, lines, filled shapes and
// texts, so that they preview, print and go into the PDF as vectors with
// their labels as text.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/Informe.h"

namespace informe {

struct Serie {
  QString nombre;
  QVector<double> valores;  // one per category
  QColor color;             // invalid: the chart's palette
};

struct Grafico {
  // Barras: a bar per series side by side in each category; Apiladas: the
  // series stacked in one bar; Piramide: horizontal bars, the first series
  // to the left and the second to the right of the category labels, the
  // first category at the bottom; Tarta: the first series, one slice per
  // category, with its value and share in the legend.
  enum class Tipo { Barras, Apiladas, Piramide, Tarta };
  Tipo tipo = Tipo::Barras;
  QString titulo;
  QStringList categorias;
  QVector<Serie> series;
  Fuente fuente = Fuente().tam(8);
  int decimales = 0;  // of the values shown
};

// Lays the chart inside `caja` (twips) on the current page of r.
void grafico(Redactor& r, const QRectF& caja, const Grafico& g);

}  // namespace informe
