#pragma once
// Qt's own texts (file and folder pickers, standard buttons) in Spanish.

namespace ui {

// Loads Qt's Spanish translation, whatever the system's language. False
// when it is not installed.
bool InstalaTraduccion();

}  // namespace ui
