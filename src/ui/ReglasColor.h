#pragma once
// The colour overrides of particular windows, held as data: three tables of
// rows, each row naming the windows it belongs to, the controls it takes and
// the colours it gives them. A window takes its rows from the first table
// that names it, in table order.

#include <QList>
#include <QStringList>
#include <vector>

#include "ui/Paleta.h"
#include "ui/Reglas.h"

namespace ui {

struct Valor {
  enum class Clase { Literal, Paleta, FondoVentana, DeControl } clase = Clase::Literal;
  Color literal = 0;
  Color Paleta::*entrada = nullptr;
  QString control;  // DeControl: that control's property
  QString propiedad;
};

struct Asignacion {
  QString propiedad;  // a colour property, or "FontSize"
  Valor valor;
  QString control = {};  // empty: the control being coloured; else that control of the window
};

struct FilaColor {
  QStringList ventanas;
  Prueba prueba;
  QList<Asignacion> asignaciones;
  // Tried only when the rows above it in its chain took nothing.
  bool sino = false;
};

const std::vector<FilaColor>& ColoresGrupo1();
const std::vector<FilaColor>& ColoresGrupo2();
const std::vector<FilaColor>& ColoresGrupo3();

// The rows of a window (exact name), in order; empty when no table names it.
std::vector<const FilaColor*> FilasColorDe(const QString& ventana);

namespace datos {
inline Valor lit(Color c) { return Valor{Valor::Clase::Literal, c, nullptr, {}, {}}; }
inline Valor pal(Color Paleta::*e) { return Valor{Valor::Clase::Paleta, 0, e, {}, {}}; }
inline Valor fondoVentana() { return Valor{Valor::Clase::FondoVentana, 0, nullptr, {}, {}}; }
inline Valor deControl(QString control, QString propiedad) {
  return Valor{Valor::Clase::DeControl, 0, nullptr, std::move(control), std::move(propiedad)};
}
inline QList<Asignacion> fondoTexto(Valor fondo, Valor texto) {
  return {{QStringLiteral("BackColor"), fondo}, {QStringLiteral("ForeColor"), texto}};
}
inline QList<Asignacion> una(const char* propiedad, Valor v) { return {{QString::fromLatin1(propiedad), v}}; }
inline QList<Asignacion> dos(const char* p1, Valor v1, const char* p2, Valor v2) {
  return {{QString::fromLatin1(p1), v1}, {QString::fromLatin1(p2), v2}};
}
}  // namespace datos

}  // namespace ui
