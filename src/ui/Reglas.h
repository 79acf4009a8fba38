#pragma once
// Tests on a control that the per-window tables of the look are written
// with: by name, prefix, kind or current colour, joined with | (or),
// & (and) and - (except).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/Controles.h"

class QWidget;

namespace ui {

struct Ctl {
  QWidget* w;
  QString nombre;
  QString tipo;
  QWidget* ventana;
};

Ctl CtlDe(QWidget* w, QWidget* ventana);

class Prueba {
 public:
  using Funcion = std::function<bool(const Ctl&)>;
  Prueba(Funcion f) : f_(std::move(f)) {}
  bool operator()(const Ctl& c) const { return f_(c); }
  friend Prueba operator|(Prueba a, Prueba b) {
    return Prueba([a, b](const Ctl& c) { return a(c) || b(c); });
  }
  friend Prueba operator&(Prueba a, Prueba b) {
    return Prueba([a, b](const Ctl& c) { return a(c) && b(c); });
  }
  friend Prueba operator-(Prueba a, Prueba b) {
    return Prueba([a, b](const Ctl& c) { return a(c) && !b(c); });
  }

 private:
  Funcion f_;
};

// The name begins with one of the texts, case ignored.
Prueba prefijo(QStringList textos);
// The name begins with one of the texts, case kept.
Prueba prefijoCaso(QStringList textos);
// The whole name equals one of the names, case kept.
Prueba nombre(QStringList nombres);
// The whole name equals one of the names, case ignored.
Prueba mayus(QStringList nombres);
Prueba tipo(QStringList tipos);
Prueba tipoNo(QStringList tipos);
Prueba todos();
// The control has the property and it holds one of the values.
Prueba valorEs(QString propiedad, QList<Color> valores);
// The herd chooser's captions: "Label" and a sixth character 3, 4, 5, 6, 7
// or 9, or "10" as sixth and seventh.
Prueba etiquetaSelectGanaderia();

}  // namespace ui
