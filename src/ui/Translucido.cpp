/*
 * Gives a window an opacity or a mask made from one colour, and undoes it when the object goes or
 * turns to another window. Changing the mode goes through aplicaModo, which clears the former
 * effect first; a new value within the same mode is applied directly. The window is held by a
 * QPointer, so one already destroyed reads as null and the private steps just return false.
 */
#include "ui/Translucido.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>

namespace ui {

namespace {
// Read only while an object is being built, so it has to be set before that; an empty value goes
// back to asking Qt for the platform.
std::optional<bool> soporteSimulado;

bool plataformaAdmite() {
  if (soporteSimulado) return *soporteSimulado;
  return QGuiApplication::platformName() != QLatin1String("minimal");
}
}  // namespace

void CTranslucentForm::simulaSoporte(std::optional<bool> soporte) { soporteSimulado = soporte; }

CTranslucentForm::CTranslucentForm() : supported_(plataformaAdmite()) {}

CTranslucentForm::~CTranslucentForm() { restaura(hwnd_); }

bool CTranslucentForm::ponOpacidad(QWidget* w, quint8 alpha) {
  if (!w) return false;
  w->setWindowOpacity(alpha / 255.0);
  return true;
}

bool CTranslucentForm::ponColorTransparente(QWidget* w, Color c) {
  if (!w) return false;
  // The mask is taken from the window as it looks now; what is painted later does not change it.
  const QImage imagen = w->grab().toImage();
  if (imagen.isNull()) return false;
  const QImage mascara = imagen.createMaskFromColor(AColor(c).rgb(), Qt::MaskInColor);
  w->setMask(QBitmap::fromImage(mascara));
  return true;
}

bool CTranslucentForm::restaura(QWidget* w) {
  if (!w) return false;
  w->setWindowOpacity(1.0);
  w->clearMask();
  return true;
}

bool CTranslucentForm::haceTranslucida(QWidget* w) {
  if (!w) return false;
  w->clearMask();
  alpha_ = 255;
  return ponOpacidad(w, 255);
}

bool CTranslucentForm::aplicaModo(QWidget* w) {
  if (!w || mode_ == 0) return false;
  // Clears what an earlier mode left before the new one.
  if (!restaura(w)) return false;
  return mode_ == 1 ? ponColorTransparente(w, colorKey_) : ponOpacidad(w, alpha_);
}

void CTranslucentForm::setAlpha(quint8 alpha) {
  if (!supported_) return;
  if (mode_ != 2) {
    // Stored before aplicaModo, which reads it from the member. In mode 2 already, the value is
    // kept only once the window has taken it.
    alpha_ = alpha;
    mode_ = 2;
    aplicaModo(hwnd_);
  } else if (ponOpacidad(hwnd_, alpha)) {
    alpha_ = alpha;
  }
}

void CTranslucentForm::setColorKey(Color c) {
  if (!supported_) return;
  if (mode_ != 1) {
    mode_ = 1;
    colorKey_ = c;
    aplicaModo(hwnd_);
  } else if (ponColorTransparente(hwnd_, c)) {
    colorKey_ = c;
  }
}

void CTranslucentForm::sethwnd(QWidget* ventana) {
  if (!supported_) return;
  restaura(hwnd_);
  hwnd_ = ventana;
  haceTranslucida(ventana);
}

void CTranslucentForm::setMode(int modo) {
  if (modo == 0) {
    // Without support sethwnd keeps no window, so hwnd_ is null and only mode_ changes here.
    mode_ = 0;
    restaura(hwnd_);
  } else if (modo == 1 || modo == 2) {
    mode_ = modo;
    aplicaModo(hwnd_);
  }
}

}  // namespace ui
