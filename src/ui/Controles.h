#pragma once
// The controls of a window as the look sees them: every named widget with its
// kind ("TextBox", "Label", "TDBGrid", "vkCommand", ...), and its colour
// properties ("BackColor", "ForeColor", "BorderColor", ...) read and written
// by name. Colours use the program's encoding: &HBBGGRR (red in the low
// byte), or &H800000nn for system colour nn, shown with the matching role of
// the application's palette.
//
// A window gives a control a colour of its design with PonPropiedad, and a
// control a kind of its own with setProperty("tipoControl", "MSFlexGrid").

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

namespace ui {

using Color = quint32;

constexpr Color kSistema = 0x80000000u;
constexpr Color ColorRGB(int r, int g, int b) {
  return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) | (static_cast<Color>(b & 0xFF) << 16);
}

// The palette role that shows system colour nn.
QPalette::ColorRole RolSistema(int indice, QPalette::ColorGroup* grupo = nullptr);
// The colour to paint: RGB as it is, a system colour from the application's
// palette.
QColor AColor(Color c);

// The kind of a control: its "tipoControl" property when it has one, else by
// its Qt class (QLineEdit "TextBox", QLabel "Label" or "Image", QTableView
// "TDBGrid", QTableWidget "MSFlexGrid", QPushButton "vkCommand", ...).
// A top-level window is "Form".
QString TipoControl(const QWidget* w);

// The window's controls: every named descendant widget (Qt's own inner
// widgets, named qt_..., and unnamed ones left out), containers included,
// in the order of the widget tree. Windows of their own are not descended.
QList<QWidget*> Controles(const QWidget* ventana);
// The first control of the window with that exact name, or nullptr.
QWidget* BuscaControl(const QWidget* ventana, const QString& nombre);

// Whether a control of this kind has the property.
bool TienePropiedad(const QString& tipo, const QString& propiedad);
// Sets a colour (or BackStyle, FillStyle) and shows it. False, with nothing
// changed, when the control lacks the property.
bool PonPropiedad(QWidget* w, const QString& propiedad, Color valor);
// The current value: the one set last, else the kind's default.
// Nothing when the control lacks the property.
std::optional<Color> LeePropiedad(const QWidget* w, const QString& propiedad);

// Contrast ratio of two colours: 1 (the same) to 21 (black on white).
double Contraste(const QColor& a, const QColor& b);
// The ground of a box that cannot be edited.
QColor FondoSoloLectura();
// After a window's colours: its boxes show whether they can be edited (and
// keep showing it when that changes), and the selected row of its lists
// stands out also while the window is not the active one.
void AjustaCajasYListas(QWidget* ventana);

// Font of a control: face (kept when empty) and whole point size (at least 1).
void PonFuente(QWidget* w, const QString& cara, int puntos);

}  // namespace ui
