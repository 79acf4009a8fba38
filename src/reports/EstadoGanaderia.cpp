#include "reports/EstadoGanaderia.h"

#include <QString>

#include "platform/Formularios.h"

namespace reports {

void EstadoGanaderia(QWidget*) { forms::noDisponible(QStringLiteral("Estado de la Ganadería")); }

}  // namespace reports
