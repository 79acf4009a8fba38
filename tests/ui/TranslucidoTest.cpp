// A translucent window, or one colour of it transparent, while the object lives.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/Translucido.h"

namespace {

using ui::CTranslucentForm;

TEST(Translucido, AlfaYRestauracion) {
  QWidget w;
  {
    CTranslucentForm t;
    ASSERT_TRUE(t.Supported());
    t.sethwnd(&w);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
    t.setAlpha(100);
    EXPECT_NEAR(w.windowOpacity(), 100 / 255.0, 0.005);
    EXPECT_EQ(t.Alpha(), 100);
    EXPECT_EQ(t.Mode(), 2);
  }
  EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0) << "destroying the object restores the window";
}

TEST(Translucido, Modos) {
  QWidget w;
  w.resize(40, 20);
  CTranslucentForm t;
  t.sethwnd(&w);
  t.setMode(0);
  EXPECT_EQ(t.Mode(), 0);
  t.setAlpha(50);
  EXPECT_EQ(t.Mode(), 2);
  EXPECT_NEAR(w.windowOpacity(), 50 / 255.0, 0.005);

  t.setMode(1);
  EXPECT_EQ(t.Mode(), 1);
  EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
  t.setColorKey(0xFF00FF);
  EXPECT_EQ(t.ColorKey(), 0xFF00FFu);
  EXPECT_EQ(t.Mode(), 1);

  t.setMode(3);
  EXPECT_EQ(t.Mode(), 1) << "an unknown mode is ignored";

  QWidget otra;
  t.setAlpha(80);
  t.sethwnd(&otra);
  EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0) << "the first window is restored";
  EXPECT_DOUBLE_EQ(otra.windowOpacity(), 1.0);
  EXPECT_EQ(t.Alpha(), 255);
}

TEST(Translucido, ColorClaveHaceTransparentesSusPixeles) {
  QWidget w;
  w.resize(40, 20);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(255, 0, 255));
  w.setPalette(p);
  w.setAutoFillBackground(true);
  auto* blanco = new QWidget(&w);
  blanco->setGeometry(20, 0, 20, 20);
  p.setColor(QPalette::Window, Qt::white);
  blanco->setPalette(p);
  blanco->setAutoFillBackground(true);
  CTranslucentForm t;
  t.sethwnd(&w);
  t.setColorKey(ui::ColorRGB(255, 0, 255));
  EXPECT_FALSE(w.mask().contains(QPoint(5, 5)));
  EXPECT_TRUE(w.mask().contains(QPoint(25, 5)));
  t.setMode(0);
  EXPECT_TRUE(w.mask().isEmpty());
}

TEST(Translucido, SinSoporteNoTocaNada) {
  CTranslucentForm::simulaSoporte(false);
  QWidget w;
  {
    CTranslucentForm t;
    EXPECT_FALSE(t.Supported());
    t.sethwnd(&w);
    t.setAlpha(100);
    EXPECT_EQ(t.hwnd(), nullptr);
    EXPECT_EQ(t.Alpha(), 255);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
  }
  CTranslucentForm::simulaSoporte(std::nullopt);
}

}  // namespace
