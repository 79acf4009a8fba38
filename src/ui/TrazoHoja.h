#pragma once
// Drawing official forms on the page model: the form's own captions and
// rules (its template, left out on pre-printed paper), the values written
// into it, labelled fields and rows of one-character boxes. The register's
// official sheets and the herd-book documents are drawn with these.

#include <QColor>
#include <QRectF>
#include <QStringList>

#include "platform/Informe.h"

namespace ui::trazo {

// A font of `puntos` points.
informe::Fuente letra(double puntos, bool negrita = false);

// A value written into the form; `ajustar` wraps it in its rectangle.
void valor(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
           int alineacion = Qt::AlignLeft | Qt::AlignVCenter, bool ajustar = false);
// A caption of the form itself.
void rotulo(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f,
            int alineacion = Qt::AlignLeft | Qt::AlignVCenter, bool ajustar = false);
// A ruled box of the form (`grosor` in twips), shaded with `fondo` when it is
// a valid colour.
void caja(informe::Pagina& p, const QRectF& r, double grosor = 10, const QColor& fondo = {});

// A labelled field: the caption small above, the value in a box below
// (9.5 mm in all).
void campo(informe::Pagina& p, double x, double y, double ancho, const QString& etiqueta, const QString& texto);
// A row of one-character boxes from x, one text each, centred.
void filaCajas(informe::Pagina& p, double x, double y, double anchoCaja, double alto, const QStringList& cajas,
               const informe::Fuente& f);

}  // namespace ui::trazo
