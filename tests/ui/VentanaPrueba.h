#pragma once
// A small window built in a test: its name picks the rules of the look, its
// controls are added by name into a layout.

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "ui/Apariencia.h"
#include "ui/Colores.h"

namespace prueba {

class VentanaPrueba {
 public:
  explicit VentanaPrueba(const QString& nombre) : w_(std::make_unique<QWidget>()) {
    w_->setObjectName(nombre);
    new QVBoxLayout(w_.get());
  }
  template <class T>
  T* anade(const QString& nombre, QWidget* dentro = nullptr) {
    auto* c = new T;
    c->setObjectName(nombre);
    QWidget* padre = dentro ? dentro : w_.get();
    if (!padre->layout()) new QVBoxLayout(padre);
    padre->layout()->addWidget(c);
    return c;
  }
  QWidget* operator->() const { return w_.get(); }
  QWidget* get() const { return w_.get(); }

 private:
  std::unique_ptr<QWidget> w_;
};

// Screen of the given pixels for the duration of a test.
class PantallaSimulada {
 public:
  explicit PantallaSimulada(QSize px) { ui::SimulaPantalla(px); }
  ~PantallaSimulada() { ui::SimulaPantalla({}); }
};

}  // namespace prueba
