/*
 * Builds tests that pick controls by name, type or property value. Each factory moves its list
 * into a lambda, which later judges a Ctl filled by CtlDe. An empty list matches nothing, except
 * in tipoNo, where it matches everything.
 */
#include "ui/Reglas.h"

#include <QWidget>
#include <algorithm>

namespace ui {

// Name and type are read here once, so a later rename goes unnoticed; `w` must not be null.
Ctl CtlDe(QWidget* w, QWidget* ventana) { return Ctl{w, w->objectName(), TipoControl(w), ventana}; }

Prueba prefijo(QStringList textos) {
  return Prueba([t = std::move(textos)](const Ctl& c) {
    return std::any_of(t.begin(), t.end(),
                       [&](const QString& x) { return c.nombre.startsWith(x, Qt::CaseInsensitive); });
  });
}

Prueba prefijoCaso(QStringList textos) {
  return Prueba([t = std::move(textos)](const Ctl& c) {
    return std::any_of(t.begin(), t.end(), [&](const QString& x) { return c.nombre.startsWith(x); });
  });
}

Prueba nombre(QStringList nombres) {
  return Prueba([n = std::move(nombres)](const Ctl& c) { return n.contains(c.nombre); });
}

Prueba mayus(QStringList nombres) {
  return Prueba([n = std::move(nombres)](const Ctl& c) { return n.contains(c.nombre, Qt::CaseInsensitive); });
}

Prueba tipo(QStringList tipos) {
  return Prueba([t = std::move(tipos)](const Ctl& c) { return t.contains(c.tipo); });
}

Prueba tipoNo(QStringList tipos) {
  return Prueba([t = std::move(tipos)](const Ctl& c) { return !t.contains(c.tipo); });
}

Prueba todos() {
  return Prueba([](const Ctl&) { return true; });
}

// Reads the live widget at each test, so it must still exist then.
Prueba valorEs(QString propiedad, QList<Color> valores) {
  return Prueba([p = std::move(propiedad), v = std::move(valores)](const Ctl& c) {
    const auto actual = LeePropiedad(c.w, p);
    // A property that gives no value fails the test before being dereferenced.
    return actual && v.contains(*actual);
  });
}

Prueba etiquetaSelectGanaderia() {
  return Prueba([](const Ctl& c) {
    // The size check guards at(5): plain "Label" fails.
    if (!c.nombre.startsWith(QLatin1String("Label")) || c.nombre.size() < 6) return false;
    // Only the characters tested count: Label3 and Label35 pass, as do Label10 and Label100;
    // Label1 and Label12 fail.
    return QStringLiteral("345679").contains(c.nombre.at(5)) || c.nombre.mid(5, 2) == QLatin1String("10");
  });
}

}  // namespace ui
