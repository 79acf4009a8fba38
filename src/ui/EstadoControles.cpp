/*
 * Turns the state of a window into a list of "name=value" texts by walking its descendant widgets
 * at any depth. Two readings can be compared as whole lists as long as the window keeps the same
 * widgets in between, since an added or removed control also changes the list.
 */
#include "ui/EstadoControles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

QStringList EstadoControles(const QWidget* ventana) {
  QStringList r;
  for (const QWidget* w : ventana->findChildren<QWidget*>()) {
    const QString nombre = w->objectName() + QLatin1Char('=');
    // The first class that fits decides the text; buttons that cannot be checked and plain
    // containers add nothing. A view gives its current row, -1 when it has none.
    if (const auto* l = qobject_cast<const QLineEdit*>(w)) r << nombre + l->text();
    else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) r << nombre + p->toPlainText();
    else if (const auto* t = qobject_cast<const QTextEdit*>(w)) r << nombre + t->toPlainText();
    else if (const auto* c = qobject_cast<const QComboBox*>(w)) r << nombre + c->currentText();
    else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) r << nombre + s->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
      r << nombre + (b->isChecked() ? QLatin1Char('1') : QLatin1Char('0'));
    else if (const auto* e = qobject_cast<const QLabel*>(w)) r << nombre + e->text();
    else if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
      r << nombre + QString::number(v->currentIndex().row());
  }
  return r;
}

}  // namespace ui
