#pragma once
// What the register windows share: Enter moving on as Tab does, opening a
// later window by name with its values set first.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace registro {


// Creates the window of that name, lets `prepara` set its values and shows
// it modally; when it is not available yet the user is told `opcion`.
int AbreVentana(const QString& nombre, const QString& opcion, const std::function<void(QWidget*)>& prepara = {});
// Writes a text into the window's line edit or label of that name.
void PonTexto(QWidget* ventana, const char* control, const QString& texto);

}  // namespace registro
