// The keyboard rule on a small window: a grid typed into walks its cells and
// leaves after the last one (before the first with Shift+Tab), editing or
// not; a grid of choices leaves at once keeping its row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "support/Ventanas.h"
#include "ui/ReglaTeclado.h"

namespace {

struct ReglaRejilla : ::testing::Test {
  QWidget ventana;
  QLineEdit* antes = new QLineEdit;
  QTableView* grid = new QTableView;
  QLineEdit* despues = new QLineEdit;
  QStandardItemModel modelo{2, 2};

  void SetUp() override {
    auto* l = new QVBoxLayout(&ventana);
    for (QWidget* w : {static_cast<QWidget*>(antes), static_cast<QWidget*>(grid), static_cast<QWidget*>(despues)})
      l->addWidget(w);
    grid->setModel(&modelo);
    ui::ReglaTeclado(&ventana);
    ASSERT_TRUE(prueba::activa(&ventana));
  }
  void tab(bool atras = false) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
  }
  QModelIndex celda(int f, int c) { return modelo.index(f, c); }
};

TEST_F(ReglaRejilla, EscritaRecorreSusCeldasYSaleTrasLaUltima) {
  ASSERT_TRUE(ui::RejillaEscrita(grid));
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentIndex(celda(0, 0));
  tab();
  EXPECT_EQ(grid->currentIndex(), celda(0, 1));
  tab();
  EXPECT_EQ(grid->currentIndex(), celda(1, 0));
  tab();
  EXPECT_EQ(grid->currentIndex(), celda(1, 1));
  tab();
  EXPECT_TRUE(despues->hasFocus());
  EXPECT_EQ(grid->currentIndex(), celda(1, 1));
  // backwards from the first cell
  grid->setFocus(Qt::BacktabFocusReason);
  grid->setCurrentIndex(celda(0, 1));
  tab(true);
  EXPECT_EQ(grid->currentIndex(), celda(0, 0));
  tab(true);
  EXPECT_TRUE(antes->hasFocus());
  // a cell being typed in: the text is kept, the focus leaves after the last
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentIndex(celda(1, 1));
  grid->edit(celda(1, 1));
  QApplication::processEvents();
  ASSERT_NE(QApplication::focusWidget(), grid);
  QTest::keyClicks(QApplication::focusWidget(), "fin");
  tab();
  EXPECT_EQ(modelo.data(celda(1, 1)).toString(), "fin");
  EXPECT_TRUE(despues->hasFocus());
}

TEST_F(ReglaRejilla, DeEleccionSaleEnSeguidaYConservaLaFila) {
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ASSERT_FALSE(ui::RejillaEscrita(grid));
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentIndex(celda(0, 0));
  tab();
  EXPECT_TRUE(despues->hasFocus());
  EXPECT_EQ(grid->currentIndex(), celda(0, 0));
  grid->setFocus(Qt::TabFocusReason);
  tab(true);
  EXPECT_TRUE(antes->hasFocus());
  EXPECT_EQ(grid->currentIndex(), celda(0, 0));
}

}  // namespace

// Options of a window beside a frame of options: Qt takes all of them for
// one group as to the focus (once one of the window's own had it, Tab skips
// the frame's) until the rule gives the window's own a group of their own;
// each group keeps its own choice.
TEST(ReglaOpciones, LasDeLaVentanaNoSeMezclanConLasDeSuMarco) {
  QWidget ventana;
  auto* l = new QVBoxLayout(&ventana);
  auto* a = new QRadioButton("A", &ventana);
  auto* b = new QRadioButton("B", &ventana);
  auto* marco = new QGroupBox(&ventana);
  auto* lm = new QVBoxLayout(marco);
  auto* x = new QRadioButton("X", marco);
  auto* y = new QRadioButton("Y", marco);
  for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(marco)}) l->addWidget(w);
  lm->addWidget(x);
  lm->addWidget(y);
  x->setChecked(true);
  ui::ReglaTeclado(&ventana);
  ASSERT_TRUE(prueba::activa(&ventana));
  b->setFocus(Qt::TabFocusReason);
  b->click();
  EXPECT_TRUE(b->isChecked());
  EXPECT_TRUE(x->isChecked());
  EXPECT_TRUE(x->focusPolicy() & Qt::TabFocus);
  y->click();
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(x->isChecked());
}
