/*
 * Sets a window's icon and, according to the mode, sizes it from the screen's free area; it also
 * words the notice for options not yet available.
 */
#include "ui/Aspecto.h"

#include <QIcon>
#include <QWidget>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"
#include "platform/Pantalla.h"

namespace ui {

void SecuenciaCarga(QWidget* ventana, Tamano tamano) {
  ventana->setWindowIcon(QIcon(archivos::ruta(QStringLiteral("img/Ferrumba.ico"))));
  const QRect area = pantalla::areaPantalla();
  switch (tamano) {
    case Tamano::PantallaCompleta:
      ventana->resize(area.size());
      break;
    case Tamano::MitadPantalla:
      ventana->resize(area.width() / 2, area.height() / 2);
      // Half of the new size back from the centre: a 1000 by 800 area at 0,0 has its centre at
      // 499,399, giving 249,199.
      ventana->move(area.center() - QPoint(area.width() / 4, area.height() / 4));
      break;
    case Tamano::Diseno:
      break;
  }
}

void NoDisponible(const QString& nombreVentana) {
  core::MuestraInformacion(
      QStringLiteral("Esta opción (%1) todavía no está disponible en esta versión del programa.").arg(nombreVentana));
}

}  // namespace ui
