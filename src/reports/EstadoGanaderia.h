#pragma once
// The herd-state report of the report menu.

class QWidget;

namespace reports {

// Runs the herd-state report from the report menu `menu`.
void EstadoGanaderia(QWidget* menu);

}  // namespace reports
