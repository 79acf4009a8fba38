/*
 * Runs a long job on a worker thread while a progress dialog stays live on the calling thread. The
 * job reports and polls through the atomics in ProgresoCompartido, a 100 ms timer copies its
 * progress to the bar, and an event loop holds the caller until the thread finishes.
 */
#include "genealogy/TrabajoConProgreso.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>

#include "platform/Db.h"

namespace genealogy {

namespace {

struct ProgresoCompartido : Progreso {
  std::atomic<int> hecho{0}, total{0};
  std::atomic<bool> cancelar{false};
  void avance(int h, int t) override {
    hecho = h;
    total = t;
  }
  bool cancelado() const override { return cancelar; }
};

}  // namespace

bool EjecutaConProgreso(QWidget* padre, const QString& texto, const std::function<void(Progreso&)>& trabajo) {
  ProgresoCompartido progreso;
  std::exception_ptr error;
  QProgressDialog dialogo(texto, QStringLiteral("Cancelar"), 0, 1000, padre);
  dialogo.setObjectName(QStringLiteral("frmProgresoConsanguinidad"));
  dialogo.setWindowTitle(QStringLiteral("Ferrumba"));
  dialogo.setWindowModality(Qt::ApplicationModal);
  dialogo.setMinimumDuration(300);
  dialogo.setAutoClose(false);
  dialogo.setAutoReset(false);
  dialogo.setValue(0);
  QObject::connect(&dialogo, &QProgressDialog::canceled, [&] { progreso.cancelar = true; });

  QThread* hilo = QThread::create([&] {
    try {
      trabajo(progreso);
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is kept and rethrown
      // to the caller after wait().
      error = std::current_exception();
    }
    db::Database::cierraTodas();
  });
  QEventLoop espera;
  QObject::connect(hilo, &QThread::finished, &espera, &QEventLoop::quit);
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    const int t = progreso.total;
    // Progress of 250 out of 400 gives 625 of 1000; 1000LL keeps the product out of int overflow.
    if (t > 0) dialogo.setValue(static_cast<int>(1000LL * progreso.hecho / t));
  });
  reloj.start(100);
  hilo->start();
  espera.exec();
  hilo->wait();
  delete hilo;
  reloj.stop();
  const bool completo = !progreso.cancelar;
  // Closing a QProgressDialog emits canceled as well, which would mark a finished job as
  // cancelled.
  QObject::disconnect(&dialogo, &QProgressDialog::canceled, nullptr, nullptr);
  dialogo.close();
  if (error) std::rethrow_exception(error);
  return completo;
}

}  // namespace genealogy
