// Test entry point: an offscreen QApplication around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Ventanas.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  QApplication app(argc, argv);
  // As at start-up: the card by its name and the actions areas reach upward.
  EnlazaAreas();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
