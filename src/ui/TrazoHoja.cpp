/*
 * Appends text and box elements to a page's list; nothing is painted here. Captions and values go
 * through one helper and differ only in the plantilla flag, which captions and boxes carry and
 * values do not. The compound functions build labelled fields and rows of boxes from these, adding
 * each box before the value that stands in it.
 */
#include "ui/TrazoHoja.h"

namespace ui::trazo {

using informe::mm;

namespace {

void texto(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f, int alineacion,
           bool ajustar, bool plantilla) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Texto;
  e.rect = r;
  e.texto = t;
  e.fuente = f;
  e.alineacion = alineacion;
  e.ajustar = ajustar;
  e.plantilla = plantilla;
  p.elementos << e;
}

}  // namespace

informe::Fuente letra(double puntos, bool negrita) {
  informe::Fuente f;
  f.puntos = puntos;
  f.negrita = negrita;
  return f;
}

void valor(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f, int alineacion,
           bool ajustar) {
  texto(p, r, t, f, alineacion, ajustar, false);
}

void rotulo(informe::Pagina& p, const QRectF& r, const QString& t, const informe::Fuente& f, int alineacion,
            bool ajustar) {
  texto(p, r, t, f, alineacion, ajustar, true);
}

void caja(informe::Pagina& p, const QRectF& r, double grosor, const QColor& fondo) {
  informe::Elemento e;
  e.tipo = informe::Elemento::Tipo::Caja;
  e.rect = r;
  e.grosor = grosor;
  e.fondo = fondo;
  e.plantilla = true;
  p.elementos << e;
}

void campo(informe::Pagina& p, double x, double y, double ancho, const QString& etiqueta, const QString& texto) {
  rotulo(p, QRectF(x, y, ancho, mm(3.5)), etiqueta, letra(6.5), Qt::AlignLeft | Qt::AlignBottom);
  caja(p, QRectF(x, y + mm(3.5), ancho, mm(6)));
  // The value is set in 1 mm from each side of its box: a field 40 mm wide leaves 38 mm for the
  // text.
  valor(p, QRectF(x + mm(1), y + mm(3.5), ancho - mm(2), mm(6)), texto, letra(9, true));
}

void filaCajas(informe::Pagina& p, double x, double y, double anchoCaja, double alto, const QStringList& cajas,
               const informe::Fuente& f) {
  for (int i = 0; i < cajas.size(); ++i) {
    // Each box starts where the one before ends: with boxes 5 mm wide the fourth (i = 3) starts 15
    // mm from x. An empty text still gets its box; an empty list draws nothing.
    const QRectF r(x + i * anchoCaja, y, anchoCaja, alto);
    caja(p, r, 6);
    valor(p, r, cajas[i], f, Qt::AlignCenter);
  }
}

}  // namespace ui::trazo
