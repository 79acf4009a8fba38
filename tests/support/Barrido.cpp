/*
 * Holds process-wide settings for as long as one object lives and opens windows by name under
 * them. Because the destructor switches the settings off again, two overlapping objects would
 * disturb each other.
 */
#include "support/Barrido.h"

#include <QApplication>
#include <QWidget>

#include "app/Ventanas.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "platform/Pantalla.h"

namespace prueba {

Barrido::Barrido(QSize pantalla) : rebano_(carpeta_.bd()), pantalla_(pantalla) {
  g::idGanaderia = rebano_.A;
  RegistraTodasLasVentanas();
  forms::cierraModalesSinAccion(true);
  if (pantalla_.isValid()) pantalla::simulaPantalla(pantalla_);
}

Barrido::~Barrido() {
  if (pantalla_.isValid()) pantalla::simulaPantalla({});
  forms::cierraModalesSinAccion(false);
}

QStringList Barrido::nombres() const { return forms::registradas(); }

QPointer<QWidget> Barrido::muestra(const QString& nombre, const std::function<void(QWidget*)>& antes) const {
  // The guarded pointer turns null if `antes` or an event deletes the window, hence the repeated
  // tests.
  QPointer<QWidget> v = forms::crea(nombre);
  if (!v) return v;
  if (antes) antes(v);
  if (!v) return v;
  v->show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  if (v && pantalla_.isValid() && (v->windowState() & Qt::WindowMaximized)) {
    v->setWindowState(Qt::WindowNoState);
    // A 1366x768 screen gives 1366x698.
    v->resize(util(pantalla_));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  return v;
}

}  // namespace prueba
