/*
 * Gives the progress window its name, caption and cancel flag, and repaints the bar after a step,
 * running pending events so that clicks are handled between steps.
 */
#include "ui/frmProgresoHijos.h"

#include <QApplication>
#include <QProgressBar>
#include <cmath>

frmProgresoHijos::frmProgresoHijos(QWidget* padre)
    : ui::VentanaProgreso(QStringLiteral("frmProgresoHijos"), QStringLiteral("Calculando Informe de Calidad . . ."),
                          genealogy::bCancelarHijos, dlg::Icono::Pregunta, {}, padre) {}

void frmProgresoHijos::Avanza(int paso) {
  // Halves to the even neighbour: 12, 25, 38, 50, 62, 75, 88, 100.
  PgbGeneral->setValue(static_cast<int>(std::nearbyint(12.5 * paso)));
  repaint();
  QApplication::processEvents();
}
