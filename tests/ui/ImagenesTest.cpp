// Loading a picture into a bitmap of a chosen size.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/Imagenes.h"

namespace {

class Imagenes : public ::testing::Test {
 protected:
  // Saves a one-colour PNG in the fixture's temporary folder and gives back its path. A repeated
  // name replaces the earlier file, which the loop over casos relies on when it writes p.png
  // twice.
  QString guarda(const char* nombre, QSize tamano, QColor color) {
    QImage i(tamano, QImage::Format_ARGB32);
    i.fill(color);
    const QString ruta = dir_.filePath(QString::fromLatin1(nombre));
    i.save(ruta, "PNG");
    return ruta;
  }
  QTemporaryDir dir_;
};

TEST_F(Imagenes, TamanoPropioCuandoSePideMenosUno) {
  const QString ruta = guarda("logo.png", {170, 81}, Qt::red);
  int ancho = -1, alto = -1;
  // Both sizes go in as -1 and come back holding the picture's own 170 x 81.
  const QImage i = ui::CargaImagen(ruta, ancho, alto, 0, false);
  EXPECT_EQ(ancho, 170);
  EXPECT_EQ(alto, 81);
  EXPECT_EQ(i.size(), QSize(170, 81));
  EXPECT_EQ(i.pixelColor(169, 80), QColor(Qt::red));
}

TEST_F(Imagenes, ProporcionesEnLaEsquinaSobreElFondo) {
  const QColor fondo(0, 0, 255);
  const ui::Color fondoVb = ui::ColorRGB(0, 0, 255);
  // dentro is the last pixel the picture covers, fuera one just past it. A 400 x 100 picture kept
  // in proportion in 200 x 100 shrinks by half, so row 49 is red and row 50 is background.
  struct {
    QSize imagen;
    QPoint dentro, fuera;
  } casos[] = {
      {{400, 100}, {199, 49}, {100, 50}},  // drawn 200 x 50, the lower half keeps the background
      {{100, 100}, {99, 99}, {100, 0}},    // drawn 100 x 100, the right half keeps it
  };
  for (const auto& c : casos) {
    const QString ruta = guarda("p.png", c.imagen, Qt::red);
    int ancho = 200, alto = 100;
    const QImage i = ui::CargaImagen(ruta, ancho, alto, fondoVb, true);
    EXPECT_EQ(i.size(), QSize(200, 100));
    EXPECT_EQ(i.pixelColor(c.dentro), QColor(Qt::red)) << c.imagen.width();
    EXPECT_EQ(i.pixelColor(c.fuera), fondo) << c.imagen.width();
  }
}

TEST_F(Imagenes, SinProporcionesSeEstira) {
  const QString ruta = guarda("p.png", {400, 100}, Qt::red);
  int ancho = 200, alto = 100;
  const QImage i = ui::CargaImagen(ruta, ancho, alto, ui::ColorRGB(0, 0, 255), false);
  // With the proportions kept, the bottom row would be background; red here means width and height
  // were scaled apart.
  EXPECT_EQ(i.pixelColor(0, 99), QColor(Qt::red));
  EXPECT_EQ(i.pixelColor(199, 99), QColor(Qt::red));
}

TEST_F(Imagenes, TransparenteSobreNegro) {
  const QString ruta = guarda("t.png", {20, 20}, Qt::transparent);
  int ancho = -1, alto = -1;
  const QImage i = ui::CargaImagen(ruta, ancho, alto, 0, false);
  EXPECT_EQ(i.pixelColor(10, 10), QColor(Qt::black));
}

TEST_F(Imagenes, ArchivoQueFaltaDaError999) {
  const QString ruta = dir_.filePath("no-esta.png");
  int ancho = -1, alto = -1;
  try {
    ui::CargaImagen(ruta, ancho, alto, 0, false);
    FAIL() << "no error";
  } catch (const ui::ErrorImagen& e) {
    EXPECT_EQ(e.numero(), 999);
    EXPECT_EQ(e.descripcion(), "Error loading picture " + ruta);
  }
  // The failed load leaves the caller's size as it was.
  EXPECT_EQ(ancho, -1);
}

}  // namespace
