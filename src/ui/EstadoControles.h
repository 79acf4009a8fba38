#pragma once
// What the user can change in a window, read as texts: compared with an
// earlier reading it tells whether anything was typed or chosen since.

#include <QStringList>

class QWidget;

namespace ui {

// The texts, choices, ticks and current rows of the window's controls.
QStringList EstadoControles(const QWidget* ventana);

}  // namespace ui
