// The exit screen gives the taskbar back and ends the program a second later.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/Pantalla.h"
#include "support/Entorno.h"
#include "ui/frmAdios.h"

TEST(Adios, DevuelveLaBarraYTerminaAlSegundo) {
  prueba::Carpeta carpeta;
  const int antes = pantalla::vecesMostrada();
  frmAdios f;
  EXPECT_EQ(pantalla::vecesMostrada(), antes + 1);
  EXPECT_EQ(f.Timer1()->interval(), 1000);
  EXPECT_TRUE(f.Timer1()->isActive());
  // The first tick ends the event loop; the guard would end it otherwise
  // with another code.
  QTimer guarda;
  guarda.setSingleShot(true);
  QObject::connect(&guarda, &QTimer::timeout, [] { QApplication::exit(7); });
  guarda.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}
