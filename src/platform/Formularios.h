#pragma once
// How windows are shown. A modal window blocks its caller until it closes;
// tests queue actions that receive each modal window as it opens, act on it
// and close it.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace forms {

// Shows w modally and returns when it closes: a QDialog's result, or 0.
// The window is deleted afterwards when it has Qt::WA_DeleteOnClose.
int muestraModal(QWidget* w);
// Shows w without waiting.
void muestra(QWidget* w);

// A top-level window of that object name that is open, or nullptr.
QWidget* busca(const QString& nombre);
template <class T>
T* busca(const QString& nombre) {
  return dynamic_cast<T*>(busca(nombre));
}

// Tests: the next modal window is handed to `accion` instead of waiting for
// the user; when `accion` returns and the window is still open it is closed.
using Accion = std::function<void(QWidget*)>;
void alAbrirModal(Accion accion);
// Tests: modal windows with no queued action are closed at once (default:
// they wait for the user).
void cierraModalesSinAccion(bool cerrar);
// Object names of the modal windows shown since the last call.
QStringList modalesAbiertas();
void olvidaModales();

// Each window made by crea() or shown by muestra() or muestraModal() is
// first handed to `prepara` (the keyboard rule of ui), which must take a
// window given twice as once. None by default.
void alPreparar(std::function<void(QWidget*)> prepara);
// What crea() and muestra() do first, for a window made and shown otherwise.
void prepara(QWidget* w);

// The registry of windows by their window name. Each area registers the
// windows it builds when the program starts; commands open them by name, so
// a command can exist before the window it opens.
using Crea = std::function<QWidget*()>;
void registra(const QString& nombre, Crea crea);
void olvidaRegistro(const QString& nombre);  // tests
bool registrada(const QString& nombre);
// The names of the registered windows, sorted.
QStringList registradas();
// A new window of that name, or nullptr when none is registered.
QWidget* crea(const QString& nombre);
// Opens the registered window modally and gives muestraModal's result. When
// none is registered the user is told that `opcion` (the option's name as
// the user sees it) is not available yet, and -1 is returned.
int abreModal(const QString& nombre, const QString& opcion);
// The same, without waiting; gives the window or nullptr.
QWidget* abre(const QString& nombre, const QString& opcion);
// The message shown for an option not available yet.
void noDisponible(const QString& opcion);

}  // namespace forms
