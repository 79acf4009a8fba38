/*
 * Opens windows by name and fills their controls by object name, so that callers need not know the
 * window classes.
 */
#include "register/Controles.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/Formularios.h"

namespace registro {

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
  // A line edit takes precedence over a label; when neither has the name, nothing is written.
  if (auto* e = ventana->findChild<QLineEdit*>(nombre))
    e->setText(texto);
  else if (auto* l = ventana->findChild<QLabel*>(nombre))
    l->setText(texto);
}

}  // namespace registro
