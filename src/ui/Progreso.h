#pragma once
// Long work behind a modal progress dialog with a cancel button. The work
// runs on a worker thread; it opens its own database connection there
// (db::Database::en on that thread) and checks for the cancel with
// Avance::sigue(), which throws Cancelado, so a transaction around it rolls
// back and a cancelled run leaves nothing half-written.

#include <QString>
#include <atomic>
#include <functional>
#include <stdexcept>

class QProgressDialog;
class QWidget;

namespace ui {

// Thrown by Avance::sigue() once the user cancelled.
class Cancelado : public std::runtime_error {
 public:
  Cancelado() : std::runtime_error("Cancelado por el usuario.") {}
};

// What the work sees of the dialog; safe to call from the worker thread.
class Avance {
 public:
  // Sets the total number of steps (0 shows a busy bar).
  void total(int n);
  // Sets the steps done so far.
  void hecho(int n);
  // Replaces the caption.
  void rotulo(const QString& texto);
  // True once the user cancelled.
  bool cancelado() const { return cancelado_.load(); }
  // Throws Cancelado when the user cancelled.
  void sigue() const;
  // Cancels from code (the work itself, or a test).
  void cancela() { cancelado_.store(true); }
  // For logic that reports the steps done and their total after each one:
  // moves the bar, and throws Cancelado once the user cancelled.
  std::function<void(int hechos, int total)> paso();

 private:
  friend bool ejecutaConProgreso(const QString&, const QString&, const std::function<void(Avance&)>&, QWidget*,
                                 bool);
  QProgressDialog* dialogo_ = nullptr;
  std::atomic<bool> cancelado_{false};
};

// Runs trabajo on a worker thread while a modal progress dialog (object
// name "frmProgreso", window title titulo, caption rotulo, button
// "Cancelar") is shown. Gives true when the work ended, false when it was
// cancelled; any other exception of the work is rethrown here. The worker's
// database connections are closed when it ends. Esc and the close box
// cancel as the button does; once cancelled the dialog says "Cancelando..."
// and stays until the work has stopped.
// `cancelable` false leaves the dialog without its button, for work that
// must not stop half-way.
bool ejecutaConProgreso(const QString& titulo, const QString& rotulo, const std::function<void(Avance&)>& trabajo,
                        QWidget* padre = nullptr, bool cancelable = true);

// Tests: called on the interface thread with the dialog each time the work
// reports progress (and once when the dialog shows), so that a test can read
// it or press its cancel button. {} removes it.
void alAvanzarProgreso(std::function<void(QProgressDialog*)> observador);

}  // namespace ui
