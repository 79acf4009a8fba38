// Every window of the program by keys alone: one round of Tab from its first
// control reaches each control that is enabled and shown, leaving grids and
// text boxes on the way, and comes back to the first. The few windows that
// still fail are listed with the reason.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "platform/Formularios.h"
#include "support/Barrido.h"
#include "support/Ventanas.h"

namespace {

// Windows whose round of Tab still misses, and why.
const QHash<QString, QString>& pendientes() {
  static const QHash<QString, QString> r = {};
  return r;
}

// What the breeder does first where the window asks for it before the round.
const QHash<QString, std::function<void(QWidget*)>>& antes() {
  static const QHash<QString, std::function<void(QWidget*)>> r = {
      // the sire's number sends the focus back to the dam's until a dam is
      // chosen: a calf of 2020 and the herd's cow number 12, typed and taken
      // by Enter
      {QStringLiteral("frmAnadirPartos"),
       [](QWidget* v) {
         prueba::control<QDateEdit>(v, "dtFechaNacimiento")->setDate(QDate(2020, 3, 1));
         auto* madre = prueba::control(v, "txtNumHembra");
         madre->setFocus(Qt::TabFocusReason);
         QTest::keyClicks(madre, QStringLiteral("12"));
         QTest::keyClick(madre, Qt::Key_Return);
         QApplication::processEvents();
         EXPECT_FALSE(prueba::control<QLabel>(v, "lblNombreM")->text().isEmpty());
       }},
  };
  return r;
}

// The controls Tab should reach: enabled, shown, taking the focus by Tab,
// not standing in for another nor inside a view.
QList<QWidget*> alcanzables(QWidget* v) { return prueba::controlesDeTab(v, true); }

// A group of options is one stop of Tab, at its chosen one; the arrows move
// within it.
bool grupoVisto(QWidget* w, const QList<QWidget*>& vistos) {
  auto* o = qobject_cast<QRadioButton*>(w);
  if (!o) return false;
  for (QWidget* v : vistos) {
    auto* otra = qobject_cast<QRadioButton*>(v);
    if (!otra) continue;
    if (o->group() ? o->group() == otra->group()
                   : o->autoExclusive() && !otra->group() && otra->parentWidget() == o->parentWidget())
      return true;
  }
  return false;
}

// What one round of Tab from the first control misses ("" when none).
QString vuelta(QWidget* v) {
  const QList<QWidget*> todos = alcanzables(v);
  if (todos.size() < 2) return {};
  // a group of options is entered at its chosen one: the round starts elsewhere
  QWidget* primero = todos.first();
  for (QWidget* w : todos)
    if (!qobject_cast<QRadioButton*>(w)) {
      primero = w;
      break;
    }
  primero->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (QApplication::focusWidget() != primero)
    return QStringLiteral("no toma el foco en ") + prueba::nombreControl(primero);
  QList<QWidget*> vistos{primero};
  const int tope = static_cast<int>(todos.size()) * 3 + 10;
  for (int i = 0; i < tope; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != v)
      return QStringLiteral("Tab sale de la ventana tras ") + prueba::nombreControl(vistos.last());
    QTest::keyClick(f, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* ahora = QApplication::focusWidget();
    if (!ahora || ahora->window() != v)
      return QStringLiteral("Tab sale de la ventana desde ") + prueba::nombreControl(f);
    if (ahora == f) return QStringLiteral("Tab no sale de ") + prueba::nombreControl(f);
    if (ahora == primero) break;
    if (!vistos.contains(ahora)) vistos << ahora;
    if (i == tope - 1) return QStringLiteral("Tab no vuelve al primero");
  }
  QStringList faltan;
  for (QWidget* w : todos)
    if (!vistos.contains(w) && w->isVisible() && w->isEnabled() && !grupoVisto(w, vistos))
      faltan << prueba::nombreControl(w);
  return faltan.isEmpty() ? QString() : QStringLiteral("no llega a ") + faltan.join(QStringLiteral(", "));
}

TEST(ReglaTeclado, UnaVueltaDeTabLlegaATodoYVuelveAlPrimero) {
  const prueba::Barrido barrido({1024, 768});
  const QStringList nombres = barrido.nombres();
  ASSERT_GT(nombres.size(), 100);
  QStringList fallos;
  int vistas = 0;
  for (const QString& nombre : nombres) {
    QPointer<QWidget> v = forms::crea(nombre);
    if (!v) continue;
    // some close themselves as they open
    v->show();
    if (v) v->activateWindow();
    QTest::qWaitFor([&] { return !v || QApplication::activeWindow() == v; }, 2000);
    for (int i = 0; i < 3 && v; ++i) QApplication::processEvents();
    if (v && v->isVisible() && QApplication::activeWindow() == v) {
      ++vistas;
      if (antes().contains(nombre)) antes().value(nombre)(v);
      const QString f = vuelta(v);
      if (pendientes().contains(nombre)) {
        if (f.isEmpty()) fallos << nombre + QStringLiteral(": ya da la vuelta; sobra en la lista");
      } else if (!f.isEmpty()) {
        fallos << nombre + QStringLiteral(": ") + f;
      }
    }
    prueba::cierraVentanas();
  }
  EXPECT_GE(vistas * 10, nombres.size() * 8);
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
