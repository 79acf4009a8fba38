#pragma once
// Helpers of window tests: finding controls, pressing buttons, reading grids
// and closing what a test left open.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace prueba {

template <class T = QLineEdit>
T* control(QWidget* w, const char* nombre) {
  auto* c = w->findChild<T*>(QString::fromUtf8(nombre));
  EXPECT_NE(c, nullptr) << nombre;
  return c;
}

inline void pulsa(QWidget* w, const char* boton) { control<QPushButton>(w, boton)->click(); }

// Into the date box as with Tab (its text selected) and `texto` typed key
// by key; the window must be shown and active.
inline void tecleaFecha(QDateEdit* caja, const QString& texto) {
  caja->setFocus(Qt::TabFocusReason);
  caja->selectAll();
  QTest::keyClicks(caja, texto);
}

// Shows the window and waits until it is the active one.
inline bool activa(QWidget* w) {
  w->show();
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// The texts of one column of a grid.
inline QStringList columna(QTableView* grid, int col) {
  QStringList r;
  for (int i = 0; i < grid->model()->rowCount(); ++i) r << grid->model()->index(i, col).data().toString();
  return r;
}

// A control's name for a message: its object name (else its class) and the
// text it shows.
inline QString nombreControl(QWidget* w) {
  QString n = w->objectName();
  if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
  QString texto;
  if (auto* l = qobject_cast<QLabel*>(w))
    texto = l->text();
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    texto = b->text();
  else if (auto* c = qobject_cast<QComboBox*>(w))
    texto = c->currentText();
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    texto = g->title();
  if (!texto.isEmpty()) n += QStringLiteral(" \"") + texto.left(40) + QLatin1Char('"');
  return n;
}

// Inside a list, a grid or a scrolled body: the view shows it as it scrolls.
inline bool dentroDeVista(QWidget* w, QWidget* ventana) {
  for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
    if (qobject_cast<QAbstractItemView*>(p)) return true;
  return false;
}

// The controls of the window in the order Tab visits them, skipping what Qt
// skips (hidden, without Tab focus, standing in for another) and what stands
// inside a view; the disabled ones only when `habilitados`.
inline QList<QWidget*> controlesDeTab(QWidget* v, bool habilitados) {
  QList<QWidget*> r;
  QWidget* w = v;
  for (int n = 0; n < 5000; ++n) {
    w = w->nextInFocusChain();
    if (!w || w == v) break;
    if (w->window() != v || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(v) ||
        (habilitados && !w->isEnabled()) || dentroDeVista(w, v) || r.contains(w))
      continue;
    r << w;
  }
  return r;
}

// Deletes the windows a test left, each once (a window takes its own
// children, such as a combo's list, with it).
inline void cierraVentanas() {
  QList<QPointer<QWidget>> ventanas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) ventanas << w;
  for (const QPointer<QWidget>& w : ventanas) delete w.data();
}

}  // namespace prueba
