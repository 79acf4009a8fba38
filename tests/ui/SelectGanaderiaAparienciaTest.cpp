// The herd chooser as the load sequence leaves it: title, logo, fonts and
// colours from its own rules. FERRUMBA_CAPTURA=file.png saves a picture of it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "VentanaPrueba.h"
#include "herds/frmSelectGanaderia.h"
#include "support/Entorno.h"
#include "ui/Controles.h"

namespace {

// Builds frmSelectGanaderia over a folder with two herds and reads title, logo, fonts and colours
// back from its widgets, found by object name. The data, the images and the simulated screen are
// all in place before the window is created.
TEST(SelectGanaderiaApariencia, LogoFuentesYColores) {
  prueba::Carpeta carpeta;
  prueba::anadeGanaderia(carpeta.bd(), "ABC", "EL ÑANDÚ", "U", "ÁLVAREZ");
  prueba::anadeGanaderia(carpeta.bd(), "TOR", "TORREALTA", "U", "MARTÍNEZ");
  carpeta.bd().execute(
      "UPDATE T_GANADERIAS SET CARTILLA = 'C-1', OREJA = 'HENDIDA', TIPOREPRESENTANTE = 'P', "
      "MESESTIENTA = 24, TELEFONO1 = '600 000 000' WHERE SIGLA = 'ABC'");
  ui::InstalaImagenes();
  // Both screens are 768 high, and the point sizes expected below are the same for either.
  const QSize pantalla = qEnvironmentVariableIsSet("FERRUMBA_CAPTURA") ? QSize(1366, 768) : QSize(1024, 768);
  prueba::PantallaSimulada simulada(pantalla);
  auto* f = new frmSelectGanaderia;
  // Full screen is dropped so that the resize below takes effect.
  f->setWindowState(Qt::WindowNoState);
  f->resize(pantalla.width(), pantalla.height() - 40);
  f->show();
  QApplication::processEvents();

  EXPECT_EQ(f->windowTitle(), "Ferrumba");
  auto* logo = f->findChild<QLabel*>("imgLogo");
  ASSERT_NE(logo, nullptr);
  EXPECT_FALSE(logo->pixmap().isNull());
  // At 15 twips per pixel, 3435 / 15 = 229 and 1415 / 15 = 94.3, cut to 94.
  EXPECT_EQ(logo->size(), QSize(229, 94)) << "3435 x 1415 twips at any size";
  auto* titulo = f->findChild<QLabel*>("Label2");
  EXPECT_EQ(titulo->font().pointSize(), 15);
  EXPECT_EQ(titulo->palette().color(QPalette::WindowText), QColor(236, 126, 11));
  auto* cartilla = f->findChild<QLabel*>("txtCartilla");
  EXPECT_EQ(cartilla->font().pointSize(), 8);
  EXPECT_EQ(cartilla->palette().color(QPalette::Window), QColor(190, 173, 190));
  EXPECT_EQ(cartilla->palette().color(QPalette::WindowText), QColor(94, 28, 9));
  EXPECT_EQ(f->findChild<QLabel*>("lblOrdenar")->palette().color(QPalette::WindowText), QColor(94, 28, 9));
  EXPECT_EQ(f->findChild<QTableView*>("gridSelecInformes")->palette().color(QPalette::Base), QColor(255, 255, 200));
  EXPECT_EQ(f->findChild<QComboBox*>("cmbOrden")->palette().color(QPalette::Base), QColor(255, 255, 200));
  // The button takes its colour from a style sheet, not the palette; ec7e0b is 236, 126, 11, the
  // title's colour.
  EXPECT_TRUE(f->findChild<QPushButton*>("cmdEntrar")->styleSheet().contains("#ec7e0b"));

  const QString captura = qEnvironmentVariable("FERRUMBA_CAPTURA");
  if (!captura.isEmpty()) f->grab().save(captura);
  // The window has no parent to delete it, and it must go while the folder and the simulated
  // screen still exist.
  delete f;
}

}  // namespace
