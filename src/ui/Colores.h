#pragma once
// The program's colour scheme: one palette of named colours, and the
// colouring of a window and its controls, by the first three letters of each
// control's name (and buttons by kind), then by the window's own overrides.

#include "ui/Paleta.h"

class QWidget;

namespace ui {

void CargaColores();
// Colours the window and all its controls. Never fails: an assignment a
// control cannot take is skipped.
void AplicaColores(QWidget* ventana);

}  // namespace ui
