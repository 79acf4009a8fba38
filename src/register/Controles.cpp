#include "register/Controles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/Formularios.h"

namespace registro {

namespace {
class Intro : public QObject {
 public:
  explicit Intro(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    auto* w = qobject_cast<QWidget*>(o);
    if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter) || !w || w->window() != ventana_) return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
    return true;
  }

 private:
  QWidget* ventana_;
};
}  // namespace

void IntroComoTab(QWidget* ventana) {
  auto* filtro = new Intro(ventana);
  for (QWidget* w : ventana->findChildren<QWidget*>()) w->installEventFilter(filtro);
}

int AbreVentana(const QString& nombre, const QString& opcion, const std::function<void(QWidget*)>& prepara) {
  QWidget* w = forms::crea(nombre);
  if (!w) {
    forms::noDisponible(opcion);
    return -1;
  }
  if (prepara) prepara(w);
  return forms::muestraModal(w);
}

void PonTexto(QWidget* ventana, const char* control, const QString& texto) {
  const QString nombre = QString::fromLatin1(control);
  if (auto* e = ventana->findChild<QLineEdit*>(nombre))
    e->setText(texto);
  else if (auto* l = ventana->findChild<QLabel*>(nombre))
    l->setText(texto);
}

}  // namespace registro
