/*
 * Gives Qt widgets a set of named colour properties that depend on their kind. TipoControl decides
 * the kind, a table says which properties that kind has and their defaults, and PonPropiedad
 * stores a value as a dynamic property of the widget and then has all its stored values shown
 * again, by palette or by style sheet. LeePropiedad reads the same store. Boxes the user types
 * into also depend on their read-only state: AjustaCajasYListas records their editable colours and
 * puts a shared event filter on them, which repaints them when that state changes.
 */
#include "ui/Controles.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Where a system colour is found in the application palette. The group is Active unless the table
// says otherwise, as for grey text, which comes from the Disabled group.
struct Rol {
  QPalette::ColorRole rol;
  QPalette::ColorGroup grupo = QPalette::Active;
};

// System colour index -> palette role.
const QHash<int, Rol>& rolesSistema() {
  // Index 25 has no row; RolSistema answers Window for it, as for any other index missing here.
  static const QHash<int, Rol> t = {
      {0, {QPalette::Button}},                           // scroll bar
      {1, {QPalette::Dark}},                             // desktop
      {2, {QPalette::Highlight}},                        // active title
      {3, {QPalette::Mid}},                              // inactive title
      {4, {QPalette::Window}},                           // menu bar
      {5, {QPalette::Base}},                             // window background
      {6, {QPalette::WindowText}},                       // window frame
      {7, {QPalette::WindowText}},                       // menu text
      {8, {QPalette::Text}},                             // window text
      {9, {QPalette::HighlightedText}},                  // title text
      {10, {QPalette::Button}},                          // active border
      {11, {QPalette::Button}},                          // inactive border
      {12, {QPalette::Mid}},                             // application workspace
      {13, {QPalette::Highlight}},                       // highlight
      {14, {QPalette::HighlightedText}},                 // highlighted text
      {15, {QPalette::Button}},                          // button face
      {16, {QPalette::Dark}},                            // button shadow
      {17, {QPalette::Text, QPalette::Disabled}},        // grey text
      {18, {QPalette::ButtonText}},                      // button text
      {19, {QPalette::WindowText, QPalette::Inactive}},  // inactive title text
      {20, {QPalette::Light}},                           // button highlight
      {21, {QPalette::Shadow}},                          // 3D dark shadow
      {22, {QPalette::Midlight}},                        // 3D light
      {23, {QPalette::ToolTipText}},                     // tooltip text
      {24, {QPalette::ToolTipBase}},                     // tooltip background
      {26, {QPalette::Link}},                            // hot track
  };
  return t;
}

// Properties each kind has, with the value a control has before anyone sets
// it (the designer's defaults).
const QHash<QString, QHash<QString, Color>>& propiedadesPorTipo() {
  // The keys matter as much as the values: TienePropiedad accepts a property only if its kind
  // lists it. A kind with an empty list, such as Image, takes no colours, while a kind not in the
  // table at all, such as Slider, gets the general pair in propiedadesDe.
  static const QHash<QString, QHash<QString, Color>> t = [] {
    QHash<QString, QHash<QString, Color>> m;
    const QHash<QString, Color> caja = {{"BackColor", 0x80000005u}, {"ForeColor", 0x80000008u}};
    const QHash<QString, Color> fondo = {{"BackColor", 0x8000000Fu}, {"ForeColor", 0x80000012u}};
    m["Form"] = fondo;
    // BackStyle 0 makes a label transparent and any other value opaque. Apart from Label only
    // Shape has this property; muestra fills the kinds without it whenever they have a BackColor.
    m["Label"] = {{"BackColor", 0x8000000Fu}, {"ForeColor", 0x80000012u}, {"BackStyle", 1}};
    for (const char* t : {"TextBox", "ComboBox", "ListBox", "TreeView", "ListView", "DTPicker", "MSFlexGrid"})
      m[QString::fromLatin1(t)] = caja;
    for (const char* t : {"CheckBox", "OptionButton", "Frame", "PictureBox", "SSTab", "MonthView"})
      m[QString::fromLatin1(t)] = fondo;
    m["FWCheck"] = {{"BackColor", 0x8000000Fu}, {"ForeColor", 0x80000012u}, {"Color", 0x80000008u}};
    m["TDBGrid"] = {{"BackColor", 0x80000005u},         {"ForeColor", 0x80000008u},
                    {"HeadBackColor", 0x8000000Fu},     {"HeadForeColor", 0x80000012u},
                    {"FooterBackColor", 0x8000000Fu},   {"FooterForeColor", 0x80000012u},
                    {"SelectedBackColor", 0x8000000Du}, {"SelectedForeColor", 0x8000000Eu},
                    {"InactiveBackColor", 0x8000000Fu}, {"InactiveForeColor", 0x80000012u}};
    m["vkCommand"] = {{"BackColor1", 0x8000000Fu},
                      {"BackColor2", 0x8000000Fu},
                      {"ForeColor", 0x80000012u},
                      {"BackColorPushed1", 0x80000010u},
                      {"BackColorPushed2", 0x80000010u}};
    m["CommandButton"] = {{"BackColor", 0x8000000Fu}};
    // Shapes are shown filled unless a window makes them transparent.
    m["Shape"] = {
        {"BackColor", 0x80000005u}, {"BorderColor", 0x80000008u}, {"FillColor", 0}, {"BackStyle", 1}, {"FillStyle", 1}};
    m["Line"] = {{"BorderColor", 0x80000008u}};
    for (const char* t :
         {"Image", "ProgressBar", "StatusBar", "Menu", "Timer", "CommonDialog", "CrystalReport", "Inet", "MediaPlayer"})
      m[QString::fromLatin1(t)] = {};
    return m;
  }();
  return t;
}

// Returns a reference to a static table, so it stays valid for the whole run.
const QHash<QString, Color>& propiedadesDe(const QString& tipo) {
  static const QHash<QString, Color> otro = {{"BackColor", 0x8000000Fu}, {"ForeColor", 0x80000012u}};
  const auto& t = propiedadesPorTipo();
  auto it = t.find(tipo);
  return it == t.end() ? otro : *it;
}

// Tells a value somebody set from a default. The painting code asks this first, so a control
// nobody coloured keeps the look Qt gave it, whatever the default table says.
std::optional<Color> puesto(const QWidget* w, const QString& p) {
  const QVariant v = w->property(p.toLatin1().constData());
  if (!v.isValid()) return std::nullopt;
  return static_cast<Color>(v.toULongLong());
}

// The stored value, else the default of the kind, else 0 for a property the kind does not have.
Color valor(const QWidget* w, const QString& tipo, const QString& p) {
  if (auto v = puesto(w, p)) return *v;
  return propiedadesDe(tipo).value(p, 0);
}

QString css(const QColor& c) { return c.name(QColor::HexRgb); }

void ponHoja(QWidget* w, const QString& hoja) {
  // Setting a style sheet makes Qt work out the style of the widget and its children again. A
  // button is repainted for each property it is given, so an unchanged sheet is not set twice.
  if (w->styleSheet() != hoja) w->setStyleSheet(hoja);
}

QColor mezcla(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                          a.blueF() * (1 - t) + b.blueF() * t);
}

QString degradado(const QColor& a, const QColor& b) {
  return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(css(a), css(b));
}

// A control that shows its value in an input area (Base and Text roles).
bool esEntrada(const QWidget* w) {
  // A scroll area is also a QAbstractScrollArea, but it only holds other controls, so it has to be
  // ruled out before the test below.
  if (qobject_cast<const QScrollArea*>(w)) return false;
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// The Inactive group is set as well by default, so the colour stays when the window loses the
// focus. Disabled is left alone unless asked for, which keeps the greyed look of a disabled
// control's text.
void ponRol(QPalette& pal, QPalette::ColorRole rol, const QColor& c, bool tambienInactivo = true,
            bool tambienDeshabilitado = false) {
  pal.setColor(QPalette::Active, rol, c);
  if (tambienInactivo) pal.setColor(QPalette::Inactive, rol, c);
  if (tambienDeshabilitado) pal.setColor(QPalette::Disabled, rol, c);
}

// Uses a style sheet because a palette has no gradient, hover or pressed look. Missing values come
// from the defaults, so one property set is enough to restyle the whole button.
void muestraBoton(QWidget* w, const QString& tipo) {
  const QColor f1 = AColor(valor(w, tipo, "BackColor1")), f2 = AColor(valor(w, tipo, "BackColor2"));
  const QColor p1 = AColor(valor(w, tipo, "BackColorPushed1")), p2 = AColor(valor(w, tipo, "BackColorPushed2"));
  const QColor texto = AColor(valor(w, tipo, "ForeColor"));
  const QColor gris(200, 200, 200);
  // The order of the rules counts: where several states hold at once, the later rule wins. A
  // pressed button is also under the mouse, so pressed follows hover, and disabled comes last to
  // override them all.
  ponHoja(w, QStringLiteral("QAbstractButton { color: %1; background: %2; border: 1px solid %3; border-radius: 4px;"
                            " padding: 3px 6px; }"
                            "QAbstractButton:hover { background: %4; }"
                            "QAbstractButton:pressed, QAbstractButton:checked { background: %5; }"
                            "QAbstractButton:focus { border: 2px solid %3; }"
                            "QAbstractButton:disabled { color: %6; background: %7; border-color: %8; }")
                 .arg(css(texto), degradado(f1, f2), css(p1.darker(120)), degradado(f1.lighter(112), f2.lighter(112)),
                      degradado(p1, p2), css(mezcla(texto, gris, 0.5)),
                      degradado(mezcla(f1, gris, 0.7), mezcla(f2, gris, 0.7)), css(gris.darker(115))));
}

void muestraForma(QWidget* w, const QString& tipo) {
  QStringList reglas;
  // FillColor shows only with FillStyle 0, and the default is 1, so setting the colour alone
  // changes nothing. Otherwise BackColor is used unless BackStyle is 0, and with neither the shape
  // is see-through.
  if (valor(w, tipo, "FillStyle") == 0 && puesto(w, "FillColor"))
    reglas << QStringLiteral("background-color: %1;").arg(css(AColor(valor(w, tipo, "FillColor"))));
  else if (valor(w, tipo, "BackStyle") != 0 && puesto(w, "BackColor"))
    reglas << QStringLiteral("background-color: %1;").arg(css(AColor(valor(w, tipo, "BackColor"))));
  else
    reglas << QStringLiteral("background: transparent;");
  if (puesto(w, "BorderColor"))
    reglas << QStringLiteral("border: 1px solid %1;").arg(css(AColor(valor(w, tipo, "BorderColor"))));
  // Without this attribute a plain widget may not paint the background of its style sheet.
  w->setAttribute(Qt::WA_StyledBackground);
  // The selector holds the shape's own name, so that the rule does not spread to its children. The
  // shape therefore needs an object name, which those listed by Controles have.
  ponHoja(w, QStringLiteral("#%1 { %2 }").arg(w->objectName(), reglas.join(QLatin1Char(' '))));
}

void muestraCabeceras(QTableView* t, const QString& tipo) {
  // With neither colour set the headings keep their native look. With just one set, the other
  // comes from the defaults of the kind.
  if (!puesto(t, "HeadBackColor") && !puesto(t, "HeadForeColor")) return;
  const QColor fondo = AColor(valor(t, tipo, "HeadBackColor"));
  const QColor texto = AColor(valor(t, tipo, "HeadForeColor"));
  const QString hoja = QStringLiteral(
                           "QHeaderView::section { background-color: %1; color: %2; border: none;"
                           " border-right: 1px solid %3; border-bottom: 1px solid %3; padding: 2px 4px; }")
                           .arg(css(fondo), css(texto), css(fondo.darker(125)));
  ponHoja(t->horizontalHeader(), hoja);
  ponHoja(t->verticalHeader(), hoja);
}

// A box the user types into: its read-only state shows.
bool esCaja(const QWidget* w) {
  // A text browser is a QTextEdit, but it is there to be read and not typed into, so it must not
  // turn grey like a locked box.
  if (qobject_cast<const QTextBrowser*>(w)) return false;
  if (auto* l = qobject_cast<const QLineEdit*>(w)) {
    // The editing part of a spin box or a combo follows its owner.
    const QWidget* p = l->parentWidget();
    return !(qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p));
  }
  return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w);
}

// Covers the same kinds as esCaja; for any other widget the answer is false.
bool esSoloLectura(const QWidget* w) {
  if (auto* l = qobject_cast<const QLineEdit*>(w)) return l->isReadOnly();
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return s->isReadOnly();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->isReadOnly();
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
  return false;
}

constexpr const char* kFondoEditable = "fondoEditable";
constexpr const char* kTextoEditable = "textoEditable";

// The colours a box shows while it can be edited: those the window's look
// gave it, else those it had when first seen.
void recuerdaColoresCaja(QWidget* w) {
  // Recorded once, before coloresCaja first paints the box. A second recording could take the
  // read-only grey for the editable colour, and the box would stay grey after being unlocked.
  if (w->property(kFondoEditable).isValid()) return;
  w->setProperty(kFondoEditable, w->palette().color(QPalette::Active, QPalette::Base));
  w->setProperty(kTextoEditable, w->palette().color(QPalette::Active, QPalette::Text));
}

// Base and Text of a box by its state: read-only boxes on their own ground,
// with text that reads on it.
void coloresCaja(QWidget* w, QPalette& pal) {
  // A colour from the scheme comes before the remembered one, and both are read afresh each time,
  // so unlocking a box brings its colours back with nothing else to undo.
  const auto fondoPuesto = puesto(w, "BackColor");
  const auto textoPuesto = puesto(w, "ForeColor");
  QColor fondo = fondoPuesto ? AColor(*fondoPuesto) : w->property(kFondoEditable).value<QColor>();
  QColor texto = textoPuesto ? AColor(*textoPuesto) : w->property(kTextoEditable).value<QColor>();
  if (esSoloLectura(w)) {
    fondo = FondoSoloLectura();
    // Text that would be hard to read on the grey turns black. White has a contrast of about 1.3
    // there and is replaced; a middle grey of 128 has about 3.05 and stays.
    if (Contraste(texto, fondo) < 3) texto = QColor(Qt::black);
  }
  // The Disabled ground is set only for a colour given by the scheme; disabled text keeps the
  // palette's own.
  ponRol(pal, QPalette::Base, fondo, true, fondoPuesto.has_value());
  ponRol(pal, QPalette::Text, texto);
}

// A list's selected row stands out from the rows around it, and its text
// reads, also while the list's window is not the active one.
void resalteSinFoco(QPalette& pal) {
  const QColor base = pal.color(QPalette::Active, QPalette::Base);
  const QColor fondo = pal.color(QPalette::Inactive, QPalette::Highlight);
  const QColor texto = pal.color(QPalette::Inactive, QPalette::HighlightedText);
  // Two conditions: the selected row differs from the list's ground, and its text reads on it. A
  // grey of 240 on a white list has a contrast of only about 1.14, so the active colours are taken
  // over, both together, to keep text and ground a matching pair.
  if (Contraste(fondo, base) >= 1.5 && Contraste(texto, fondo) >= 3) return;
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
}

// Keeps the look of a box in step with its read-only state.
class VigiaSoloLectura : public QObject {
 public:
  // One filter serves all boxes, since it keeps no state of its own. It belongs to the application
  // object, which must exist before the first call.
  static VigiaSoloLectura* instancia() {
    static auto* v = new VigiaSoloLectura(qApp);
    return v;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ReadOnlyChange) {
      // The cast holds because the filter is installed on widgets only, by AjustaCajasYListas,
      // which has recorded their editable colours by then.
      auto* w = static_cast<QWidget*>(o);
      QPalette pal = w->palette();
      coloresCaja(w, pal);
      if (pal != w->palette()) w->setPalette(pal);
    }
    // The event is only watched; the box still has to receive it.
    return false;
  }

 private:
  using QObject::QObject;
};

// Shows every colour property the control has been given.
void muestra(QWidget* w, const QString& tipo) {
  // Works from the stored properties, not from the one just changed, so calling it again is
  // harmless. Buttons and shapes go by style sheet and leave here; the rest change a copy of the
  // palette that is set once at the end.
  if (tipo == QLatin1String("vkCommand")) return muestraBoton(w, tipo);
  if (tipo == QLatin1String("Shape")) return muestraForma(w, tipo);
  QPalette pal = w->palette();
  const auto fondo = puesto(w, "BackColor");
  const auto texto = puesto(w, "ForeColor");
  if (tipo == QLatin1String("Line")) {
    if (auto c = puesto(w, "BorderColor")) {
      ponRol(pal, QPalette::WindowText, AColor(*c), true, true);
      // A plain frame line is drawn in WindowText; a raised or sunken one would use the light and
      // dark roles and ignore the colour.
      if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameShadow(QFrame::Plain);
    }
  } else if (tipo == QLatin1String("CommandButton")) {
    if (fondo) ponRol(pal, QPalette::Button, AColor(*fondo), true, true);
  } else if (esEntrada(w)) {
    if (esCaja(w)) {
      // Must come before coloresCaja, which falls back on the colours recorded here.
      recuerdaColoresCaja(w);
      coloresCaja(w, pal);
    } else {
      if (fondo) ponRol(pal, QPalette::Base, AColor(*fondo), true, true);
      if (texto) ponRol(pal, QPalette::Text, AColor(*texto));
    }
    // A combo that cannot be edited is drawn as a button in many styles, so the button roles get
    // the same colours as the input area.
    if (qobject_cast<QComboBox*>(w)) {
      if (fondo) ponRol(pal, QPalette::Button, AColor(*fondo), true, true);
      if (texto) ponRol(pal, QPalette::ButtonText, AColor(*texto));
    }
    if (auto* t = qobject_cast<QTableView*>(w)) {
      // Set for the active window only: the Inactive group has its own pair of properties, applied
      // just below.
      if (auto c = puesto(w, "SelectedBackColor")) ponRol(pal, QPalette::Highlight, AColor(*c), false);
      if (auto c = puesto(w, "SelectedForeColor")) ponRol(pal, QPalette::HighlightedText, AColor(*c), false);
      if (auto c = puesto(w, "InactiveBackColor")) pal.setColor(QPalette::Inactive, QPalette::Highlight, AColor(*c));
      if (auto c = puesto(w, "InactiveForeColor"))
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText, AColor(*c));
      // Needs the list's ground and both selection pairs already in `pal`, since it compares them.
      resalteSinFoco(pal);
      muestraCabeceras(t, tipo);
    }
  } else {
    // Labels, frames, check boxes, option buttons, pictures and the window.
    if (fondo) {
      const bool opaco = valor(w, tipo, "BackStyle") != 0 || !TienePropiedad(tipo, "BackStyle");
      ponRol(pal, QPalette::Window, AColor(*fondo), true, true);
      // Check boxes and option buttons fill with Button unless told otherwise.
      if (qobject_cast<QAbstractButton*>(w)) w->setBackgroundRole(QPalette::Window);
      // A window is always filled, as nothing lies behind it to show through.
      w->setAutoFillBackground(opaco || w->isWindow());
    }
    if (texto) {
      ponRol(pal, QPalette::WindowText, AColor(*texto));
      if (qobject_cast<QAbstractButton*>(w)) ponRol(pal, QPalette::ButtonText, AColor(*texto));
    }
    // Of the kinds in the table only FWCheck has this property, and TipoControl returns FWCheck
    // only when the widget declares it.
    if (auto c = puesto(w, "Color")) ponRol(pal, QPalette::Text, AColor(*c));
  }
  w->setPalette(pal);
}

}  // namespace

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 / 0.05). The
// order of the two colours does not matter, and transparency is not looked at.
double Contraste(const QColor& a, const QColor& b) {
  const auto luz = [](const QColor& c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
  };
  const double la = luz(a), lb = luz(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FondoSoloLectura() { return QColor(226, 226, 226); }

void AjustaCajasYListas(QWidget* ventana) {
  // Goes through every descendant, named or not, unlike Controles, so boxes and lists that no
  // colour rule reaches are covered too.
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (esCaja(w)) {
      recuerdaColoresCaja(w);
      // Installing the same filter again only moves it to the front, so a window can be coloured
      // more than once without the box being handled twice.
      w->installEventFilter(VigiaSoloLectura::instancia());
      QPalette pal = w->palette();
      coloresCaja(w, pal);
      if (pal != w->palette()) w->setPalette(pal);
    } else if (qobject_cast<QAbstractItemView*>(w)) {
      QPalette pal = w->palette();
      resalteSinFoco(pal);
      if (pal != w->palette()) w->setPalette(pal);
    }
  }
}

QPalette::ColorRole RolSistema(int indice, QPalette::ColorGroup* grupo) {
  const auto& t = rolesSistema();
  const Rol r = t.value(indice, Rol{QPalette::Window});
  if (grupo) *grupo = r.grupo;
  return r.rol;
}

// With the system mark, the low byte is an index: 0x80000012 is 18, button text. Otherwise the
// bytes are red, green and blue from the lowest up: 0x0B7EEC is (236, 126, 11). A system colour is
// looked up at the time of the call, so a control already painted keeps the old one until it is
// painted again.
QColor AColor(Color c) {
  if (c & kSistema) {
    QPalette::ColorGroup grupo;
    const QPalette::ColorRole rol = RolSistema(static_cast<int>(c & 0xFFu), &grupo);
    return QApplication::palette().color(grupo, rol);
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString TipoControl(const QWidget* w) {
  // A kind declared on the widget beats anything worked out below. It is the only way to get kinds
  // such as CommandButton or FWCheck, which no test here returns.
  const QVariant declarado = w->property("tipoControl");
  if (declarado.isValid() && !declarado.toString().isEmpty()) return declarado.toString();
  if (w->isWindow()) return QStringLiteral("Form");
  const QString nombre = w->objectName().toLower();
  // Derived classes are tested before their bases: a table widget is also a table view, and a date
  // box is also a spin box, so swapping the tests would give the wrong kind.
  if (qobject_cast<const QTableWidget*>(w)) return QStringLiteral("MSFlexGrid");
  if (qobject_cast<const QTableView*>(w))
    return nombre.contains(QLatin1String("flex")) ? QStringLiteral("MSFlexGrid") : QStringLiteral("TDBGrid");
  if (qobject_cast<const QDateTimeEdit*>(w)) return QStringLiteral("DTPicker");
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
      qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
    return QStringLiteral("TextBox");
  if (qobject_cast<const QComboBox*>(w)) return QStringLiteral("ComboBox");
  if (qobject_cast<const QTreeView*>(w)) return QStringLiteral("TreeView");
  if (qobject_cast<const QListView*>(w)) return QStringLiteral("ListBox");
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    // An image label has no colour properties, so the scheme leaves it alone. This is worked out
    // on each call: a label that gets a picture later changes kind from then on.
    const bool imagen = nombre.startsWith(QLatin1String("img")) || !l->pixmap().isNull() || l->movie();
    return imagen ? QStringLiteral("Image") : QStringLiteral("Label");
  }
  if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("CheckBox");
  if (qobject_cast<const QRadioButton*>(w)) return QStringLiteral("OptionButton");
  if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) return QStringLiteral("vkCommand");
  if (qobject_cast<const QGroupBox*>(w)) return QStringLiteral("Frame");
  if (qobject_cast<const QProgressBar*>(w)) return QStringLiteral("ProgressBar");
  if (qobject_cast<const QTabWidget*>(w)) return QStringLiteral("SSTab");
  if (qobject_cast<const QStatusBar*>(w)) return QStringLiteral("StatusBar");
  if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w)) return QStringLiteral("Menu");
  if (qobject_cast<const QCalendarWidget*>(w)) return QStringLiteral("MonthView");
  if (auto* b = qobject_cast<const QScrollBar*>(w))
    return b->orientation() == Qt::Horizontal ? QStringLiteral("HScrollBar") : QStringLiteral("VScrollBar");
  if (qobject_cast<const QSlider*>(w)) return QStringLiteral("Slider");
  // Compares the exact class, since many widgets derive from QFrame. Only a bare frame counts as a
  // line or a shape, and its frame shape tells which.
  if (w->metaObject() == &QFrame::staticMetaObject) {
    const auto forma = static_cast<const QFrame*>(w)->frameShape();
    return forma == QFrame::HLine || forma == QFrame::VLine ? QStringLiteral("Line") : QStringLiteral("Shape");
  }
  return QStringLiteral("PictureBox");
}

QList<QWidget*> Controles(const QWidget* ventana) {
  QList<QWidget*> r;
  // Depth first, a parent before its children. The lambda receives itself as an argument because
  // it cannot name itself in its own body.
  const auto recorre = [&r](const QWidget* padre, const auto& self) -> void {
    for (QObject* o : padre->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      // A child window is left out with all it contains; it is coloured as a window of its own.
      if (!w || w->isWindow()) continue;
      const QString n = w->objectName();
      // An unnamed widget or one of Qt's own is not listed, but its children are still visited, so
      // a named control inside a plain container is found.
      if (!n.isEmpty() && !n.startsWith(QLatin1String("qt_"))) r.append(w);
      self(w, self);
    }
  };
  recorre(ventana, recorre);
  return r;
}

// Exact match, upper and lower case included; the first in the order of Controles wins. The window
// itself is never found, and every call walks the whole tree.
QWidget* BuscaControl(const QWidget* ventana, const QString& nombre) {
  const auto controles = Controles(ventana);
  auto it = std::find_if(controles.begin(), controles.end(), [&](QWidget* w) { return w->objectName() == nombre; });
  return it == controles.end() ? nullptr : *it;
}

bool TienePropiedad(const QString& tipo, const QString& propiedad) { return propiedadesDe(tipo).contains(propiedad); }

// Returns false and changes nothing when the kind lacks the property. The value is stored before
// painting because muestra reads it back from the widget.
bool PonPropiedad(QWidget* w, const QString& propiedad, Color v) {
  const QString tipo = TipoControl(w);
  if (!TienePropiedad(tipo, propiedad)) return false;
  w->setProperty(propiedad.toLatin1().constData(), QVariant::fromValue<qulonglong>(v));
  muestra(w, tipo);
  return true;
}

// No value means the kind lacks the property; one that was never set gives the default of the
// kind.
std::optional<Color> LeePropiedad(const QWidget* w, const QString& propiedad) {
  const QString tipo = TipoControl(w);
  if (!TienePropiedad(tipo, propiedad)) return std::nullopt;
  return valor(w, tipo, propiedad);
}

void PonFuente(QWidget* w, const QString& cara, int puntos) {
  QFont f = w->font();
  if (!cara.isEmpty()) f.setFamily(cara);
  // Qt refuses a point size of 0 or less, so such a value becomes 1. An empty `cara` keeps the
  // present family.
  f.setPointSize(std::max(1, puntos));
  w->setFont(f);
}

}  // namespace ui
