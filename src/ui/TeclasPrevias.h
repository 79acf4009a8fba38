#pragma once
// The one place where a window sees its keys before its controls (Enter,
// Esc, Ctrl+letter, function keys). Before the window acts on such a key,
// and before any click or shortcut in it, every date box of the window with
// a typed text not read yet reads it; a refused date stops the key.

#include <QKeyEvent>
#include <QList>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace ui {

// `accion` gets every key pressed in `ventana` (and the control it went to)
// before that control; true when the window took the key. Lives as long as
// the window. A window may have several; the last given is asked first.
using AccionTecla = std::function<bool(QKeyEvent* tecla, QWidget* foco)>;
void PreviaTeclas(QWidget* ventana, AccionTecla accion);
// Whether the window sees its keys first.
bool TienePreviaTeclas(const QWidget* ventana);

// Enter in `ventana` moves the focus on, as Tab does, from every control:
// buttons and tick boxes too (Space clicks them), but not from a cell being
// edited, a list of choices or a button that takes Enter itself (a default
// one). A multi-line box being typed in gets its line break (none at the
// start of a line, so no line is left empty by it) and the focus moves on;
// with `Salto` Enter only starts a line there.
// A one-line box sees its Enter first, an empty one too (a search, a lookup;
// the window's own previews are asked before it), then the focus moves on
// from it. An Enter one of the window's previews takes on any other control
// moves the focus on after it too, unless the control keeps its Enter or the
// window moved the focus itself.
// The window sees its keys first from then on.
enum class Multilinea { Salto, SaltoYSigue };
void EnterComoTab(QWidget* ventana, Multilinea multilinea = Multilinea::SaltoYSigue);
// Whether Enter moves on in `ventana`.
bool EnterEsTab(const QWidget* ventana);
// `control` keeps its Enter where Enter moves on, and the focus (a list that
// marks a row on it).
void GuardaEnter(QWidget* control);
// Empty, `caja` does nothing with its Enter: the focus only moves on where
// Enter moves on (a lookup whose empty text would open a window or replace a
// value already chosen, a search that would find nothing and move the list
// off the animal found). Given `con`, only while that box is empty too: the
// number of a sex-and-number search, which with no sex finds nothing.
void VaciaSoloPasa(QLineEdit* caja, QLineEdit* con = nullptr);

// A chooser's list: Enter on `lista` (keypad too) does what `aceptar` does.
// Given once the list stands in its window.
void EnterAcepta(QAbstractItemView* lista, QAbstractButton* aceptar);

// An entry or edit state of a window: the Cancelar that leaves it, and the
// control shown only while the state lasts (the Cancelar itself when none).
struct EstadoConCancelar {
  QAbstractButton* cancelar;
  QWidget* muestra = nullptr;
};

// Esc in `ventana` does what its Salir `salir` does, the question about
// what would be lost included, wherever the focus is; while one of `estados`
// lasts (its control shown and its Cancelar enabled) what that Cancelar does
// instead, the first one in that order. But a date box being typed gives
// back its date, a list of choices closes alone and a cell being edited
// drops the edit. Nothing while `salir` is disabled or hidden; a window with
// no Salir keeps its own Esc out of those states.
void EscComoSalir(QWidget* ventana, QAbstractButton* salir, const QList<EstadoConCancelar>& estados = {});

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
