#include "platform/Pantalla.h"

#include <QGuiApplication>
#include <QScreen>

namespace pantalla {

namespace {
int anchoSimulado = 0;
int ocultada = 0;
int mostrada = 0;
}  // namespace

int anchoPantalla() {
  if (anchoSimulado > 0) return anchoSimulado;
  if (auto* s = QGuiApplication::primaryScreen()) return s->geometry().width();
  return 0;
}

QRect areaPantalla() {
  if (auto* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
  return QRect(0, 0, 1024, 768);
}

Modo Monitor::modoActual() {
  if (auto* s = QGuiApplication::primaryScreen()) return {s->geometry().width(), s->geometry().height()};
  return {};
}

namespace {
std::unique_ptr<Monitor>& instalado() {
  static std::unique_ptr<Monitor> m = std::make_unique<Monitor>();
  return m;
}
}  // namespace

Monitor& monitor() { return *instalado(); }
void instalaMonitor(std::unique_ptr<Monitor> m) { instalado() = m ? std::move(m) : std::make_unique<Monitor>(); }

void simulaAncho(int ancho) { anchoSimulado = ancho; }

void ocultaBarraTareas() { ++ocultada; }
void muestraBarraTareas() { ++mostrada; }
int vecesOcultada() { return ocultada; }
int vecesMostrada() { return mostrada; }

}  // namespace pantalla
