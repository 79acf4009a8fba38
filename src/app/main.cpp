// Ferrumba: management of fighting-cattle herds.
#include <QApplication>

#include "core/Arranque.h"
#include "herds/Ganaderias.h"
#include "herds/frmPrimeraGanaderia.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "core/Mensajes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ferrumba"));
  QApplication::setOrganizationName(QStringLiteral("Ferrumba"));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });

  const core::Arranque arranque = core::Main(archivos::carpetaDesdeArgumentos(app.arguments()));
  if (arranque.resultado != core::Resultado::Correcto) return arranque.resultado == core::Resultado::Error ? 1 : 0;

  // The first start is the installation: it asks for the user's own herd.
  if (herds::CuentaGanaderiasPropias() == 0) {
    frmPrimeraGanaderia primera;
    if (forms::muestraModal(&primera) != QDialog::Accepted) return 0;
  }

  frmSelectGanaderia::Muestra();
  return app.exec();
}
