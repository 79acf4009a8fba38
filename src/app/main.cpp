// Ferrumba: management of fighting-cattle herds.
#include <QApplication>

#include "core/Arranque.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "app/Ventanas.h"
#include "herds/frmPrimeraGanaderia.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"

namespace {

// A failure that reaches the event loop is shown to the user instead of
// ending the program.
class Aplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const db::Error& e) {
      core::MuestraError(e.mensaje() + QStringLiteral("\nContacte con Soporte Técnico."));
    } catch (const std::exception& e) {
      core::MuestraError(QString::fromLocal8Bit(e.what()) + QStringLiteral("\nContacte con Soporte Técnico."));
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ferrumba"));
  QApplication::setOrganizationName(QStringLiteral("Ferrumba"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });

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
  return app.exec();
}
