/*
 * Reports the primary screen's size, with pretended values kept in file-wide variables. The
 * geometry functions try the pretended size, then Qt's screen, then a fixed 1024 by 768. The
 * taskbar calls only count.
 */
#include "platform/Pantalla.h"

#include <QGuiApplication>
#include <QScreen>

namespace pantalla {

namespace {
constexpr int kAltoBarraTareas = 40;
int anchoSimulado = 0;
QSize simulada;
int ocultada = 0;
int mostrada = 0;
}  // namespace

int anchoPantalla() {
  // A pretended width wins even over a pretended size, and leaves the rectangles as they are.
  if (anchoSimulado > 0) return anchoSimulado;
  return geometriaPantalla().width();
}

QRect geometriaPantalla() {
  if (!simulada.isEmpty()) return QRect(QPoint(0, 0), simulada);
  if (auto* s = QGuiApplication::primaryScreen()) return s->geometry();
  return QRect(0, 0, 1024, 768);
}

QRect areaPantalla() {
  // A pretended screen keeps a taskbar along its foot, as the usual desktop.
  if (!simulada.isEmpty()) return QRect(QPoint(0, 0), simulada - QSize(0, kAltoBarraTareas));
  if (auto* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
  return QRect(0, 0, 1024, 768);
}

void simulaPantalla(QSize pixeles) { simulada = pixeles; }
bool pantallaSimulada() { return !simulada.isEmpty(); }

Modo Monitor::modoActual() {
  // With no screen at all the mode is 0 by 0, not the 1024 by 768 that geometriaPantalla falls
  // back to.
  if (simulada.isEmpty() && !QGuiApplication::primaryScreen()) return {};
  const QRect g = geometriaPantalla();
  return {g.width(), g.height()};
}

namespace {
std::unique_ptr<Monitor>& instalado() {
  static std::unique_ptr<Monitor> m = std::make_unique<Monitor>();
  return m;
}
}  // namespace

Monitor& monitor() { return *instalado(); }
// The previous Monitor is destroyed here, so a reference from monitor() must not be kept across
// this call.
void instalaMonitor(std::unique_ptr<Monitor> m) { instalado() = m ? std::move(m) : std::make_unique<Monitor>(); }

void simulaAncho(int ancho) { anchoSimulado = ancho; }

void ocultaBarraTareas() { ++ocultada; }
void muestraBarraTareas() { ++mostrada; }
int vecesOcultada() { return ocultada; }
int vecesMostrada() { return mostrada; }

}  // namespace pantalla
