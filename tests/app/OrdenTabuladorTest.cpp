// Every window of the program, as a keyboard user meets it: within a row of
// the screen Tab goes from left to right. A control that Tab reaches after one
// standing to its right, in the same row, is a departure; the few windows
// whose order is kept on purpose are listed with the reason.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPointer>

#include "support/Barrido.h"
#include "support/Ventanas.h"

namespace {

// Windows whose Tab order leaves the screen's on purpose, and why.
const QHash<QString, QString>& ordenPropio() {
  static const QHash<QString, QString> r = {
      {QStringLiteral("frmEmpresarios"),
       QStringLiteral("\"Salir\" heads the column of buttons beside the list: Tab takes the list, then the "
                      "column from the top")},
  };
  return r;
}

QRect sitio(QWidget* w, QWidget* v) { return QRect(w->mapTo(v, QPoint(0, 0)), w->size()); }

// Each stands level with the other: its middle within the other's height.
bool mismaFila(const QRect& a, const QRect& b) {
  return a.center().y() >= b.top() && a.center().y() <= b.bottom() && b.center().y() >= a.top() &&
         b.center().y() <= a.bottom();
}

// The controls in the order Tab visits them (the ones it skips as Qt does:
// hidden, without Tab focus, standing in for another); disabled ones count,
// for when they are enabled. Tab goes round; the round is read as the screen
// is, from the control at the top left.
QList<QWidget*> secuencia(QWidget* v) {
  const QList<QWidget*> r = prueba::controlesDeTab(v, false);
  if (r.isEmpty()) return r;
  // the leftmost of those that start in the top row
  qsizetype alto = 0;
  for (qsizetype i = 1; i < r.size(); ++i)
    if (sitio(r[i], v).top() < sitio(r[alto], v).top()) alto = i;
  qsizetype primero = alto;
  for (qsizetype i = 0; i < r.size(); ++i)
    if (sitio(r[i], v).top() < sitio(r[alto], v).center().y() && sitio(r[i], v).left() < sitio(r[primero], v).left())
      primero = i;
  return r.mid(primero) + r.first(primero);
}

// Pairs of the same row that Tab takes right to left.
QStringList saltos(QWidget* v) {
  const QList<QWidget*> s = secuencia(v);
  QStringList r;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QRect a = sitio(s[i], v);
    for (qsizetype j = i + 1; j < s.size(); ++j) {
      const QRect b = sitio(s[j], v);
      if (mismaFila(a, b) && b.right() < a.left()) r << prueba::nombreControl(s[i]) + QStringLiteral(" antes que ") + prueba::nombreControl(s[j]);
    }
  }
  return r;
}

TEST(OrdenTabulador, EnCadaFilaTabVaDeIzquierdaADerecha) {
  const prueba::Barrido barrido({1024, 768});
  const QStringList nombres = barrido.nombres();
  ASSERT_GT(nombres.size(), 100);
  QStringList fallos;
  int vistas = 0;
  for (const QString& nombre : nombres) {
    const QPointer<QWidget> v = barrido.muestra(nombre);
    if (v && v->isVisible()) {
      ++vistas;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      const QStringList s = saltos(v);
      if (ordenPropio().contains(nombre)) {
        if (s.isEmpty()) fallos << nombre + QStringLiteral(": ya sigue la pantalla; sobra en la lista");
      } else {
        for (const QString& d : s) fallos << nombre + QStringLiteral(": ") + d;
      }
    }
    prueba::cierraVentanas();
  }
  EXPECT_GE(vistas * 10, nombres.size() * 9);
  EXPECT_EQ(fallos.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
