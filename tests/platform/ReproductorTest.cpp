// The pane of machines without a built-in player: "Reproducir" hands the
// file to the system's program for it, and nothing without a file.
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/Guardado.h"
#include "platform/Reproductor.h"

namespace {

TEST(ReproductorSimple, ReproducirAbreElArchivoFuera) {
  QStringList abiertos;
  guardado::fijaAbridor([&](const QString& ruta) {
    abiertos << ruta;
    return true;
  });
  reproductor::ReproductorSimple p(true);
  auto* reproducir = p.findChild<QPushButton*>();
  ASSERT_NE(reproducir, nullptr);
  EXPECT_EQ(reproducir->text(), "Reproducir");
  reproducir->click();
  EXPECT_TRUE(abiertos.isEmpty());
  p.fijaArchivo("/videos/ABC005M123V01.avi");
  reproducir->click();
  EXPECT_EQ(abiertos, QStringList{"/videos/ABC005M123V01.avi"});
  guardado::fijaAbridor({});

  reproductor::ReproductorSimple sinBoton(false);
  EXPECT_EQ(sinBoton.findChild<QPushButton*>(), nullptr);
}

}  // namespace
