#pragma once
// The one place where a window sees its keys before its controls (Enter,
// Esc, Ctrl+letter, function keys). Before the window acts on such a key,
// and before any click or shortcut in it, every date box of the window with
// a typed text not read yet reads it; a refused date stops the key.

#include <QKeyEvent>
#include <functional>

class QWidget;

namespace ui {

// `accion` gets every key pressed in `ventana` (and the control it went to)
// before that control; true when the window took the key. Lives as long as
// the window. A window may have several; the last given is asked first.
using AccionTecla = std::function<bool(QKeyEvent* tecla, QWidget* foco)>;
void PreviaTeclas(QWidget* ventana, AccionTecla accion);
// Whether the window sees its keys first.
bool TienePreviaTeclas(const QWidget* ventana);

// The Ctrl+letter keys `ventana` acts on ("AIO": Ctrl+A, Ctrl+I, Ctrl+O).
// Once given, only these are the window's commands: they read its date boxes
// first and reach its preview; any other Ctrl key goes to the control (in a
// date box being typed, Ctrl+A selects the text); empty `letras` makes no Ctrl
// key a command. A window that never calls this has every Ctrl key taken for
// a command.
void OrdenesControl(QWidget* ventana, const QString& letras);

// Every date box of `ventana` with a typed text not read reads it: false
// after a refusal (its message shown, the focus back in it).
bool LeeFechasTecleadas(QWidget* ventana);

// The letter of Ctrl+letter ('A' to 'Z'), or 0.
char LetraControl(const QKeyEvent* k);

}  // namespace ui
