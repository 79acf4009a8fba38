// Ferrumba: management of fighting-cattle herds.
#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <QtDebug>

#include "app/Ventanas.h"
#include "core/Arranque.h"
#include "core/Fallos.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "herds/frmPrimeraGanaderia.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Progreso.h"
#include "ui/Traduccion.h"

namespace {

// A failure that reaches the event loop is shown to the user instead of
// ending the program.
class Aplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (...) {
      core::MuestraFallo(std::current_exception());
    }
    return false;
  }
};

int arranca(Aplicacion& app);

}  // namespace

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  // Anything that fails before the event loop is told in a box, not by a
  // silent end.
  try {
    return arranca(app);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido iniciar el programa.\n%1").arg(e.mensaje()));
  } catch (const std::exception& e) {
    qWarning().noquote() << "Inicio:" << e.what();
    core::MuestraError(QStringLiteral("No se ha podido iniciar el programa."));
  }
  return 1;
}

namespace {

int arranca(Aplicacion& app) {
  QApplication::setApplicationName(QStringLiteral("Ferrumba"));
  QApplication::setOrganizationName(QStringLiteral("Ferrumba"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  ui::InstalaTraduccion();
  db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });

  // The swap of a restored database takes seconds: it shows its progress.
  core::fijaEjecutorArranque([](const QString& rotulo, const core::Trabajo& trabajo) {
    ui::ejecutaConProgreso(
        core::kTitulo, rotulo,
        [&](ui::Avance& a) {
          trabajo([&a](int hechos, int total) {
            a.total(total);
            a.hecho(hechos);
          });
        },
        nullptr, false);
  });
  const core::Arranque arranque = core::Main(archivos::carpetaDesdeArgumentos(app.arguments()));
  if (arranque.resultado != core::Resultado::Correcto) return arranque.resultado == core::Resultado::Error ? 1 : 0;
  ui::InstalaImagenes();
  RegistraTodasLasVentanas();

  // The first start is the installation: it asks for the user's own herd.
  if (herds::CuentaGanaderiasPropias() == 0) {
    frmPrimeraGanaderia primera;
    if (forms::muestraModal(&primera) != QDialog::Accepted) return 0;
  }

  frmSelectGanaderia::Muestra();
  // What the start's check of the database finds, behind the chooser, is
  // told as soon as it is over (or by the card, if it opens first).
  core::AlTerminarComprobacionBase([&app] {
    QMetaObject::invokeMethod(
        &app,
        [] { core::MuestraAvisoComprobacionBase(); },
        Qt::QueuedConnection);
  });
  const int salida = app.exec();
  core::AlTerminarComprobacionBase({});
  core::ParaComprobacionBase();
  return salida;
}

}  // namespace
