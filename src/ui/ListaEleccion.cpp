#include "ui/ListaEleccion.h"

#include <QKeyEvent>

namespace ui {

ListaEleccion::ListaEleccion(QWidget* padre) : QListWidget(padre) {
  // a click chooses the entry under it, once, whether it moved the current
  // entry or not
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
    setCurrentItem(it);
    emit elegida();
  });
}

void ListaEleccion::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if ((enter || e->key() == Qt::Key_Space) && !(e->modifiers() & ~Qt::KeypadModifier)) {
    e->accept();
    if (currentItem()) emit elegida();
    return;
  }
  const QListWidgetItem* antes = currentItem();
  QListWidget::keyPressEvent(e);
  if (currentItem() && currentItem() != antes) emit elegida();
}

void ListaEleccion::focusInEvent(QFocusEvent* e) {
  // the view makes its first entry current when it gets the focus without
  // one; shown highlighted, so that Enter takes what the user sees
  if (!currentItem() && count() > 0) {
    const QSignalBlocker b(this);
    setCurrentRow(0);
  }
  QListWidget::focusInEvent(e);
}

}  // namespace ui
