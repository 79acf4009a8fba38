/*
 * Loads the shared palette and paints a window from it. CargaColores has to run before
 * AplicaColores, which reads whatever `paleta` holds at that moment. The window is painted first,
 * then each named control: first the colours its name prefix or kind calls for, then the matching
 * rows of the window's own table, which therefore win. Colours are set through PonPropiedad, which
 * keeps them on the widget, so a later rule can read them back.
 */
#include "ui/Colores.h"

#include <QWidget>

#include "ui/ReglasColor.h"

namespace ui {

void CargaColores() {
  Paleta& p = paleta;
  p.colorBlanco = 0xFFFFFF;
  p.colorMarron = ColorRGB(94, 28, 9);
  p.colorNaranja = ColorRGB(236, 126, 11);
  p.colorMalva = ColorRGB(190, 173, 190);
  p.colorRojo = ColorRGB(255, 0, 0);
  // The low byte of such a value is a system colour index (0x0F is 15, the button face), which
  // AColor looks up when a control is painted.
  p.colorCaraBoton = 0x8000000Fu;
  p.colorFondoFormulario = 0xFFFFFF;
  p.colorTextoFormulario = 0x80000012u;
  p.colorFondoEtiqueta = ColorRGB(216, 232, 216);
  p.colorTextoEtiqueta = 0;
  p.colorFondoCajaTexto = ColorRGB(216, 232, 216);
  p.colorTextoCajaTexto = 0x80000012u;
  p.colorFondoCombo = ColorRGB(255, 255, 200);
  p.colorTextoCombo = 0x80000008u;
  // A copy, so colorMarron must be set above; changing it later does not reach this entry.
  p.colorFondoForma = p.colorMarron;
  p.colorFondoRejilla = ColorRGB(255, 255, 200);
  p.colorTextoRejilla = 0x80000008u;
  p.colorFondoCabeceraRejilla = ColorRGB(255, 255, 200);
  p.colorTextoCabeceraRejilla = 0x80000008u;
  p.colorFondoPieRejilla = ColorRGB(255, 255, 200);
  p.colorTextoPieRejilla = 0x80000008u;
  p.colorFondoInactivoRejilla = 0x8000000Fu;
  p.colorTextoInactivoRejilla = 0x80000012u;
  p.colorFondoSeleccionRejilla = ColorRGB(128, 128, 0);
  p.colorTextoSeleccionRejilla = 0x80000008u;
  p.colorFondoBoton1 = p.colorNaranja;
  p.colorFondoBoton2 = ColorRGB(226, 163, 11);
  p.colorTextoBoton = 0xFFFFFF;
  p.colorFondoBotonPulsado1 = p.colorMarron;
  p.colorFondoBotonPulsado2 = ColorRGB(192, 58, 19);
  p.colorVerdeClaro = ColorRGB(197, 222, 180);
  p.colorGrisClaro1 = ColorRGB(242, 242, 242);
  p.colorGrisClaro2 = ColorRGB(242, 242, 242);
}

// The first group with a row for the window is used alone; later groups are then not read. The
// pointers lead into the tables themselves and live no longer than they do.
std::vector<const FilaColor*> FilasColorDe(const QString& ventana) {
  std::vector<const FilaColor*> r;
  for (const auto* grupo : {&ColoresGrupo1(), &ColoresGrupo2(), &ColoresGrupo3()}) {
    for (const FilaColor& f : *grupo)
      if (f.ventanas.contains(ventana)) r.push_back(&f);
    if (!r.empty()) break;
  }
  return r;
}

namespace {

std::optional<Color> resuelve(const Valor& v, QWidget* ventana) {
  switch (v.clase) {
    case Valor::Clase::Literal:
      return v.literal;
    case Valor::Clase::Paleta:
      return paleta.*(v.entrada);
    case Valor::Clase::FondoVentana:
      return LeePropiedad(ventana, QStringLiteral("BackColor"));
    case Valor::Clase::DeControl:
      // Reads the colour the other control has now: one that comes later in the walk has not had
      // its own rules yet.
      if (QWidget* otro = BuscaControl(ventana, v.control)) return LeePropiedad(otro, v.propiedad);
      return std::nullopt;
  }
  return std::nullopt;
}

void asigna(const Asignacion& a, QWidget* control, QWidget* ventana) {
  // A row with no control name acts on the control it was tested against.
  QWidget* destino = a.control.isEmpty() ? control : BuscaControl(ventana, a.control);
  const auto v = resuelve(a.valor, ventana);
  if (!destino || !v) return;
  if (a.propiedad == QLatin1String("FontSize"))
    PonFuente(destino, {}, static_cast<int>(*v));
  else
    PonPropiedad(destino, a.propiedad, *v);
}

// PonPropiedad refuses what a kind lacks, so overlaps do no harm: a vkCommand named "lblX" refuses
// BackColor, takes the label's ForeColor, then gets the button's.
void reglasDePrefijo(QWidget* w, const QString& prefijo, const QString& tipo) {
  const Paleta& p = paleta;
  auto pon = [w](const char* propiedad, Color c) { PonPropiedad(w, QString::fromLatin1(propiedad), c); };
  if (prefijo == QLatin1String("sha")) pon("BackColor", p.colorFondoForma);
  if (prefijo == QLatin1String("lbl")) {
    pon("BackColor", p.colorFondoEtiqueta);
    pon("ForeColor", p.colorTextoEtiqueta);
  }
  if (prefijo == QLatin1String("txt")) {
    pon("BackColor", p.colorFondoCajaTexto);
    pon("ForeColor", p.colorTextoCajaTexto);
  }
  if (prefijo == QLatin1String("cmb")) {
    pon("BackColor", p.colorFondoCombo);
    pon("ForeColor", p.colorTextoCombo);
  }
  if (prefijo == QLatin1String("gri")) {
    pon("BackColor", p.colorFondoRejilla);
    pon("ForeColor", p.colorTextoRejilla);
    pon("HeadBackColor", p.colorFondoCabeceraRejilla);
    pon("HeadForeColor", p.colorTextoCabeceraRejilla);
    pon("FooterBackColor", p.colorFondoPieRejilla);
    pon("FooterForeColor", p.colorTextoPieRejilla);
    pon("SelectedBackColor", p.colorFondoSeleccionRejilla);
    pon("SelectedForeColor", p.colorTextoSeleccionRejilla);
    pon("InactiveBackColor", p.colorFondoInactivoRejilla);
    pon("InactiveForeColor", p.colorTextoInactivoRejilla);
  }
  if (prefijo == QLatin1String("cmd") || prefijo == QLatin1String("btn") || tipo == QLatin1String("vkCommand")) {
    pon("BackColor1", p.colorFondoBoton1);
    pon("BackColor2", p.colorFondoBoton2);
    pon("ForeColor", p.colorTextoBoton);
    pon("BackColorPushed1", p.colorFondoBotonPulsado1);
    pon("BackColorPushed2", p.colorFondoBotonPulsado2);
  }
}

}  // namespace

void AplicaColores(QWidget* ventana) {
  PonPropiedad(ventana, QStringLiteral("BackColor"), paleta.colorFondoFormulario);
  PonPropiedad(ventana, QStringLiteral("ForeColor"), paleta.colorTextoFormulario);
  const auto filas = FilasColorDe(ventana->objectName());
  for (QWidget* w : Controles(ventana)) {
    const Ctl c = CtlDe(w, ventana);
    reglasDePrefijo(w, c.nombre.left(3).toLower(), c.tipo);
    bool tomada = false;
    for (const FilaColor* f : filas) {
      // Rows marked `sino` form an else-if chain with the row before them. After a match `tomada`
      // stays true and the rest of the chain is skipped, until a row without the mark starts a new
      // one.
      if (f->sino && tomada) continue;
      const bool cumple = f->prueba(c);
      tomada = cumple;
      if (!cumple) continue;
      for (const Asignacion& a : f->asignaciones) asigna(a, w, ventana);
    }
  }
  // Last, because it judges contrast on the colours set above.
  AjustaCajasYListas(ventana);
}

}  // namespace ui
