// The keyboard rule on a small window: a grid typed into walks its cells and
// leaves after the last one (before the first with Shift+Tab), editing or
// not; a grid of choices leaves at once keeping its row. Where Enter moves
// on it moves on from buttons and tick boxes too, whichever filter came first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "support/Ventanas.h"
#include "ui/ReglaTeclado.h"
#include "ui/TeclasPrevias.h"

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

namespace {

// A window where Enter moves on: a box, a "..." button, a tick box, a
// multi-line box and a closing button, with the rule given before or after
// the window's own Enter handling and the window's own filter on every
// control (which Qt asks after a later one).
struct VentanaEnter {
  QWidget ventana;
  QLineEdit* caja = new QLineEdit;
  QPushButton* puntos = new QPushButton("...");
  QCheckBox* casilla = new QCheckBox("Declarar");
  QPlainTextEdit* notas = new QPlainTextEdit;
  QPushButton* salir = new QPushButton("Salir");
  QSignalSpy puntosPulsado{puntos, &QPushButton::clicked};
  QSignalSpy salirPulsado{salir, &QPushButton::clicked};
  QSignalSpy buscado{caja, &QLineEdit::returnPressed};

  VentanaEnter(bool reglaPrimero, ui::Multilinea multilinea) {
    auto* l = new QVBoxLayout(&ventana);
    for (QWidget* w : {static_cast<QWidget*>(salir), static_cast<QWidget*>(caja), static_cast<QWidget*>(puntos),
                       static_cast<QWidget*>(casilla), static_cast<QWidget*>(notas)})
      l->addWidget(w);
    for (QPushButton* b : {puntos, salir}) b->setAutoDefault(false);
    if (reglaPrimero) ui::ReglaTeclado(&ventana);
    ui::EnterComoTab(&ventana, multilinea);
    if (!reglaPrimero) ui::ReglaTeclado(&ventana);
  }
  void enter(Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), m & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, m);
    QApplication::processEvents();
  }
};

TEST(ReglaEnter, PasaDeBotonesYCasillasEnCualquierOrdenYElEspacioPulsa) {
  for (const bool reglaPrimero : {true, false}) {
    SCOPED_TRACE(reglaPrimero ? "la regla antes" : "la regla despues");
    VentanaEnter v(reglaPrimero, ui::Multilinea::Salto);
    ASSERT_TRUE(prueba::activa(&v.ventana));
    QApplication::processEvents();
    // it does not open on "Salir"
    EXPECT_EQ(QApplication::focusWidget(), v.caja);
    v.caja->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(v.caja, "12");
    v.enter();
    // the box saw its Enter, then the focus moved on
    EXPECT_EQ(v.buscado.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), v.puntos);
    v.enter(Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), v.casilla);
    EXPECT_EQ(v.puntosPulsado.count(), 0);
    v.enter();
    EXPECT_FALSE(v.casilla->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), v.notas);
    // a multi-line box keeps Enter as a line break
    QTest::keyClicks(v.notas, "a");
    v.enter();
    EXPECT_EQ(v.notas->toPlainText(), "a\n");
    EXPECT_EQ(QApplication::focusWidget(), v.notas);
    // Space clicks the button, the tick box
    v.puntos->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.puntos, Qt::Key_Space);
    EXPECT_EQ(v.puntosPulsado.count(), 1);
    v.casilla->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v.casilla, Qt::Key_Space);
    EXPECT_TRUE(v.casilla->isChecked());
    v.salir->setFocus(Qt::TabFocusReason);
    v.enter();
    EXPECT_EQ(v.salirPulsado.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), v.caja);
  }
}

// A multi-line box gets the one line break of an Enter and the focus moves
// on; at the start of a line the Enter leaves no empty line behind.
TEST(ReglaEnter, LaCajaDeVariasLineasRecibeSuSaltoYPasa) {
  struct Caso {
    QString antes, tecleado, despues;
  };
  for (const Caso& c : {Caso{"", "a", "a\n"}, Caso{"", "", ""}, Caso{"a\n", "", "a\n"}, Caso{"a\nb", "", "a\nb\n"}}) {
    SCOPED_TRACE((c.antes + "|" + c.tecleado).toStdString());
    VentanaEnter v(false, ui::Multilinea::SaltoYSigue);
    ASSERT_TRUE(prueba::activa(&v.ventana));
    v.notas->setPlainText(c.antes);
    v.notas->moveCursor(QTextCursor::End);
    v.notas->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(v.notas, c.tecleado);
    v.enter();
    EXPECT_EQ(v.notas->toPlainText(), c.despues);
    EXPECT_EQ(QApplication::focusWidget(), v.salir);
  }
}

// A one-line box sees its Enter (a search) before the focus moves on, be it
// the box's own or the window's, an empty box too; one marked so only moves
// on when empty.
TEST(ReglaEnter, LaCajaBuscaAunVaciaYPasa) {
  for (const bool propia : {true, false}) {
    SCOPED_TRACE(propia ? "la de la caja" : "la de la ventana");
    VentanaEnter v(false, ui::Multilinea::SaltoYSigue);
    int buscadas = 0;
    if (!propia)
      ui::PreviaTeclas(&v.ventana, [&](QKeyEvent* k, QWidget* foco) {
        if (foco != v.caja || k->key() != Qt::Key_Return) return false;
        ++buscadas;
        return true;
      });
    const auto vistas = [&] { return propia ? static_cast<int>(v.buscado.count()) : buscadas; };
    ASSERT_TRUE(prueba::activa(&v.ventana));
    struct Caso {
      QString tecleado;
      bool soloPasa;
      int vistas;
    };
    for (const Caso& c : {Caso{"", false, 1}, Caso{"12", false, 2}, Caso{"", true, 2}, Caso{"7", true, 3}}) {
      SCOPED_TRACE(c.tecleado.toStdString() + (c.soloPasa ? " marcada" : ""));
      if (c.soloPasa) ui::VaciaSoloPasa(v.caja);
      v.caja->clear();
      v.caja->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(v.caja, c.tecleado);
      v.enter();
      EXPECT_EQ(vistas(), c.vistas);
      EXPECT_EQ(QApplication::focusWidget(), v.puntos);
    }
  }
}

// An Enter the window takes on another control (a list that chooses its row
// on it) moves the focus on after it, but from a control that keeps its Enter.
TEST(ReglaEnter, TrasElEnterDeLaVentanaPasaSalvoDondeSeGuarda) {
  VentanaEnter v(false, ui::Multilinea::SaltoYSigue);
  int tomadas = 0;
  ui::PreviaTeclas(&v.ventana, [&](QKeyEvent* k, QWidget* foco) {
    if (foco != v.puntos || k->key() != Qt::Key_Return) return false;
    ++tomadas;
    return true;
  });
  ASSERT_TRUE(prueba::activa(&v.ventana));
  v.puntos->setFocus(Qt::TabFocusReason);
  v.enter();
  EXPECT_EQ(tomadas, 1);
  EXPECT_EQ(QApplication::focusWidget(), v.casilla);
  ui::GuardaEnter(v.puntos);
  v.puntos->setFocus(Qt::TabFocusReason);
  v.enter();
  EXPECT_EQ(tomadas, 2);
  EXPECT_EQ(QApplication::focusWidget(), v.puntos);
  EXPECT_EQ(v.puntosPulsado.count(), 0);
}

// Without the rule's Enter a focused button is pressed by Enter, as by Space.
TEST(ReglaEnter, SinEllaEnterPulsaElBoton) {
  QWidget ventana;
  auto* l = new QVBoxLayout(&ventana);
  auto* caja = new QLineEdit;
  auto* b = new QPushButton("Aceptar");
  b->setAutoDefault(false);
  l->addWidget(caja);
  l->addWidget(b);
  QSignalSpy pulsado(b, &QPushButton::clicked);
  ui::ReglaTeclado(&ventana);
  ASSERT_TRUE(prueba::activa(&ventana));
  b->setFocus(Qt::TabFocusReason);
  QTest::keyClick(b, Qt::Key_Return);
  EXPECT_EQ(pulsado.count(), 1);
}

}  // namespace
