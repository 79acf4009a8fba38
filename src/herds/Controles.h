#pragma once
// What only the herd windows build: the owner/representative combo and the
// reading of a herd's boxes. The controls that all windows share are in
// ui/ControlesComunes.h (ui::ctl).

#include "ui/ControlesComunes.h"

class QComboBox;
class QWidget;

namespace herds {
struct DatosGanaderia;
}

namespace herds::ctl {

// The shared controls under this area's name, for the callers not yet moved
// to ui::ctl; it goes once they are.
using namespace ui::ctl;

// The owner/representative combo of the herd windows.
QComboBox* comboPropietario(bool editable);

// The herd's boxes of a window, by their names (those it lacks stay empty).
DatosGanaderia leeGanaderia(QWidget* ventana);

}  // namespace herds::ctl
