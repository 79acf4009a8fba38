/*
 * Turns clicks and keys into one signal, elegida, sent after the chosen entry has been made
 * current, so a receiver reads currentItem(). Typed characters gather in tecleado_, which teclea()
 * matches against the entries' codes. When a complete code could still grow, the timer espera_
 * decides after a pause. Opening, hiding and choosing with Enter or Space stop the timer and clear
 * the text, so nothing typed earlier can choose later.
 */
#include "ui/ListaEleccion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

#include "ui/Constructores.h"

namespace ui {

ListaEleccion::ListaEleccion(QWidget* padre) : QListWidget(padre) {
  // a click chooses the entry under it, once, whether it moved the current
  // entry or not
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
    setCurrentItem(it);
    emit elegida();
  });
  espera_.setSingleShot(true);
  espera_.setInterval(QApplication::keyboardInputInterval());
  // The arrows may have moved the current entry during the pause, so it is compared with the typed
  // text again before it counts as chosen.
  connect(&espera_, &QTimer::timeout, this, [this] {
    const bool entera = currentItem() && codigo(currentItem()).compare(tecleado_, Qt::CaseInsensitive) == 0;
    tecleado_.clear();
    if (entera && isVisible()) emit elegida();
  });
}

QString ListaEleccion::codigo(const QListWidgetItem* it) {
  return it ? it->text().trimmed().section(QLatin1Char(' '), 0, 0) : QString();
}

void ListaEleccion::abre(QTableView* grid, int columna, const QSize& tamano, const QVariant& guardado) {
  origen_ = grid;
  tecleado_.clear();
  espera_.stop();
  {
    const QSignalBlocker b(this);
    setCurrentRow(count() > 0 ? 0 : -1);
    // The loop runs to the end, so the last entry with the key wins; a null or invalid key leaves
    // the first entry current.
    for (int i = 0; i < count() && guardado.isValid() && !guardado.isNull(); ++i)
      if (item(i)->data(Qt::UserRole) == guardado) setCurrentRow(i);
  }
  AbreListaEnCelda(this, grid, columna, tamano);
  if (currentItem()) scrollToItem(currentItem());
}

void ListaEleccion::cierra() {
  // The focus is handed over before hiding, since Qt would otherwise pass it to another widget by
  // itself.
  if (origen_ && origen_->isVisible()) origen_->setFocus(Qt::OtherFocusReason);
  hide();
}

// Tab is caught here because QWidget::event uses it to move the focus before keyPressEvent would
// see it.
bool ListaEleccion::event(QEvent* e) {
  // Tab leaves the list as Esc does, for the grid to take it on
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      e->accept();
      cierra();
      return true;
    }
  }
  return QListWidget::event(e);
}

void ListaEleccion::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, so that modifier is let through.
  const bool sola = !(e->modifiers() & ~Qt::KeypadModifier);
  if ((enter || e->key() == Qt::Key_Space) && sola) {
    e->accept();
    espera_.stop();
    tecleado_.clear();
    if (currentItem()) emit elegida();
    return;
  }
  if (e->key() == Qt::Key_Escape && sola) {
    e->accept();
    cierra();
    return;
  }
  const QString texto = e->text();
  if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !texto.isEmpty() &&
      texto.at(0).isPrint()) {
    e->accept();
    teclea(texto);
    return;
  }
  QListWidget::keyPressEvent(e);
}

// With codes "1" and "10", typing "1" finds a whole code and a longer one, so the timer starts; a
// "0" typed in time makes "10", chosen at once.
void ListaEleccion::teclea(const QString& texto) {
  if (!ultimaTecla_.isValid() || ultimaTecla_.elapsed() > QApplication::keyboardInputInterval()) tecleado_.clear();
  ultimaTecla_.restart();
  // the entry of that code, and whether a longer code starts with it
  struct Hallada {
    QListWidgetItem *entera = nullptr, *empieza = nullptr;
    bool masLarga = false;
  };
  const auto busca = [this](const QString& t) {
    Hallada h;
    for (int i = 0; i < count(); ++i) {
      const QString c = codigo(item(i));
      if (!c.startsWith(t, Qt::CaseInsensitive)) continue;
      if (c.size() == t.size()) {
        if (!h.entera) h.entera = item(i);
      } else {
        h.masLarga = true;
      }
      if (!h.empieza) h.empieza = item(i);
    }
    return h;
  };
  QString t = tecleado_ + texto;
  Hallada h = busca(t);
  // When "1" and then "7" match nothing together, the "7" alone is tried as the start of a new
  // code.
  if (!h.empieza) h = busca(t = texto);
  if (!h.empieza) {
    tecleado_.clear();
    return;
  }
  tecleado_ = t;
  {
    const QSignalBlocker b(this);
    setCurrentItem(h.entera ? h.entera : h.empieza);
  }
  scrollToItem(currentItem());
  espera_.stop();
  if (h.entera && !h.masLarga) {
    tecleado_.clear();
    emit elegida();
  } else if (h.entera) {
    espera_.start();
  }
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

void ListaEleccion::hideEvent(QHideEvent* e) {
  espera_.stop();
  tecleado_.clear();
  QListWidget::hideEvent(e);
}

}  // namespace ui
