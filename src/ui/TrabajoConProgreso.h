#pragma once
// Long consanguinity work on a worker thread, behind one progress dialog
// whose "Cancelar" the work tests between its steps.

#include <QString>
#include <functional>

#include "core/Consanguinidad.h"

class QWidget;

namespace genealogy {

// Runs `trabajo` on a worker thread (with its own database connection) and
// waits, showing the progress; gives false when the user cancelled. An
// exception of the work is passed on here.
bool EjecutaConProgreso(QWidget* padre, const QString& texto, const std::function<void(Progreso&)>& trabajo);

}  // namespace genealogy
