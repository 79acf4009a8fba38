#pragma once
// The pieces of the herd windows: the owner/representative combo and the
// reading of a herd's boxes. The pieces that all windows share
// (ui/ControlesComunes.h) are reached here under this area's name too.

#include "ui/ControlesComunes.h"

class QComboBox;
class QWidget;

namespace herds {
struct DatosGanaderia;
}

namespace herds::ctl {

using namespace ui::ctl;

// The owner/representative combo of the herd windows.
QComboBox* comboPropietario(bool editable);

// The herd's boxes of a window, by their names (those it lacks stay empty).
DatosGanaderia leeGanaderia(QWidget* ventana);

}  // namespace herds::ctl
