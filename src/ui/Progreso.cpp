#include "ui/Progreso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <algorithm>
#include <exception>

#include "platform/Db.h"

namespace ui {

namespace {
std::function<void(QProgressDialog*)>& observador() {
  static std::function<void(QProgressDialog*)> o;
  return o;
}

// Runs f on the dialog's thread, if the dialog still exists.
template <class F>
void enDialogo(QProgressDialog* d, F f) {
  if (!d) return;
  QPointer<QProgressDialog> p(d);
  QMetaObject::invokeMethod(
      d,
      [p, f]() {
        if (!p) return;
        f(p.data());
        if (observador()) observador()(p.data());
      },
      Qt::QueuedConnection);
}
// While the work runs, Esc and the close box do what "Cancelar" does (or
// nothing, when the work cannot stop): the dialog stays up until the work
// has ended, keeping the windows under it out of reach of what it uses.
class DialogoProgreso : public QProgressDialog {
 public:
  DialogoProgreso(const QString& rotulo, bool cancelable, QWidget* padre)
      : QProgressDialog(rotulo, QStringLiteral("Cancelar"), 0, 0, padre), cancelable_(cancelable) {
    if (!cancelable) setCancelButton(nullptr);
  }
  bool trabajando = true;

 protected:
  void reject() override {
    if (!trabajando) return QProgressDialog::reject();
    if (cancelable_) emit canceled();
  }
  void closeEvent(QCloseEvent* e) override {
    if (!trabajando) return QProgressDialog::closeEvent(e);
    e->ignore();
    if (cancelable_) emit canceled();
  }

 private:
  bool cancelable_;
};
}  // namespace

void Avance::total(int n) {
  enDialogo(dialogo_, [n](QProgressDialog* d) { d->setMaximum(std::max(n, 0)); });
}

void Avance::hecho(int n) {
  enDialogo(dialogo_, [n](QProgressDialog* d) {
    if (d->maximum() > 0) d->setValue(std::clamp(n, 0, d->maximum()));
  });
}

void Avance::rotulo(const QString& texto) {
  // Once cancelled, it says so until the work has stopped.
  enDialogo(dialogo_, [this, texto](QProgressDialog* d) {
    if (!cancelado()) d->setLabelText(texto);
  });
}

void Avance::sigue() const {
  if (cancelado()) throw Cancelado();
}

std::function<void(int, int)> Avance::paso() {
  return [this](int hechos, int n) {
    total(n);
    hecho(hechos);
    sigue();
  };
}

void alAvanzarProgreso(std::function<void(QProgressDialog*)> o) { observador() = std::move(o); }

bool ejecutaConProgreso(const QString& titulo, const QString& rotulo, const std::function<void(Avance&)>& trabajo,
                        QWidget* padre, bool cancelable) {
  DialogoProgreso dialogo(rotulo, cancelable, padre ? padre : QApplication::activeWindow());
  dialogo.setObjectName(QStringLiteral("frmProgreso"));
  dialogo.setWindowTitle(titulo);
  dialogo.setWindowModality(Qt::ApplicationModal);
  dialogo.setAutoClose(false);
  dialogo.setAutoReset(false);
  dialogo.setMinimumDuration(0);
  dialogo.setMinimumWidth(380);

  Avance avance;
  avance.dialogo_ = &dialogo;
  // Stays in view, saying so, until the work has stopped (the dialog's own
  // cancel() would hide it: its connection is made by name).
  QObject::disconnect(&dialogo, SIGNAL(canceled()), &dialogo, SLOT(cancel()));
  QObject::connect(&dialogo, &QProgressDialog::canceled, &dialogo, [&avance, &dialogo] {
    avance.cancela();
    dialogo.setLabelText(QStringLiteral("Cancelando..."));
  });

  std::exception_ptr error;
  bool cancelado = false;
  QEventLoop bucle;
  QThread* hilo = QThread::create([&] {
    try {
      trabajo(avance);
    } catch (const Cancelado&) {
      cancelado = true;
    } catch (...) {
      error = std::current_exception();
    }
    db::Database::cierraTodas();
  });
  QObject::connect(hilo, &QThread::finished, &bucle, &QEventLoop::quit, Qt::QueuedConnection);
  dialogo.show();
  if (observador()) observador()(&dialogo);
  hilo->start();
  bucle.exec();
  hilo->wait();
  delete hilo;
  dialogo.trabajando = false;
  // Progress calls still queued refer to a dialog about to go.
  QApplication::removePostedEvents(&dialogo);
  if (error) std::rethrow_exception(error);
  return !cancelado;
}

}  // namespace ui
