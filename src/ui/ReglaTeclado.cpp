#include "ui/ReglaTeclado.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "platform/Formularios.h"
#include "ui/ListaEleccion.h"
#include "ui/TeclasPrevias.h"

namespace ui {

namespace {

constexpr char kTomado[] = "reglaTeclado";

// The last (or first) cell Tab reaches in the grid: row and shown column.
bool enElBorde(const QAbstractItemView* v, bool adelante) {
  const QModelIndex i = v->currentIndex();
  const QAbstractItemModel* m = v->model();
  if (!i.isValid() || !m) return true;
  int primera = 0, ultima = m->columnCount(i.parent()) - 1;
  if (const auto* t = qobject_cast<const QTableView*>(v)) {
    while (primera < ultima && t->isColumnHidden(primera)) ++primera;
    while (ultima > primera && t->isColumnHidden(ultima)) --ultima;
  } else {
    primera = ultima = i.column();
  }
  if (adelante) return i.row() >= m->rowCount(i.parent()) - 1 && i.column() >= ultima;
  return i.row() <= 0 && i.column() <= primera;
}

// Options with no group take every option under their parent for their
// group as to the focus, those of its frames too (Qt looks at any depth):
// once one had the focus, Tab skips the frames' options. Where a parent
// holds options of its own beside frames of options, its own are made a
// group of their own.
void agrupaOpciones(QWidget* ventana) {
  QHash<QWidget*, QList<QRadioButton*>> sueltas;
  for (QRadioButton* o : ventana->findChildren<QRadioButton*>())
    if (o->autoExclusive() && !o->group() && o->window() == ventana && o->parentWidget())
      sueltas[o->parentWidget()] << o;
  for (auto it = sueltas.cbegin(); it != sueltas.cend(); ++it) {
    bool mezcla = false;
    for (auto otro = sueltas.cbegin(); otro != sueltas.cend() && !mezcla; ++otro)
      mezcla = otro.key() != it.key() && it.key()->isAncestorOf(otro.key());
    if (!mezcla) continue;
    auto* grupo = new QButtonGroup(it.key());
    for (QRadioButton* o : it.value()) grupo->addButton(o);
  }
}

class Regla : public QObject {
 public:
  explicit Regla(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
    setObjectName(QString::fromLatin1(kTomado));
    ventana->installEventFilter(this);
    toma();
  }

  // The grids and text boxes of the window not taken yet.
  void toma() {
    agrupaOpciones(ventana_);
    for (QAbstractItemView* v : ventana_->findChildren<QAbstractItemView*>()) {
      // a list of choices keeps its own keys; a combo's list is another window
      if (qobject_cast<ListaEleccion*>(v) || v->window() != ventana_ || v->property(kTomado).toBool()) continue;
      v->setProperty(kTomado, true);
      v->installEventFilter(this);
      v->viewport()->installEventFilter(this);
    }
    const auto textos = [this](auto* t) {
      if (t->window() != ventana_ || t->property(kTomado).toBool()) return;
      t->setProperty(kTomado, true);
      t->setTabChangesFocus(true);
      t->installEventFilter(this);
    };
    for (QPlainTextEdit* t : ventana_->findChildren<QPlainTextEdit*>()) textos(t);
    for (QTextEdit* t : ventana_->findChildren<QTextEdit*>()) textos(t);
    for (QAbstractButton* b : ventana_->findChildren<QAbstractButton*>()) {
      if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
      if (b->window() != ventana_ || b->property(kTomado).toBool()) continue;
      b->setProperty(kTomado, true);
      b->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == ventana_) {
      if (e->type() == QEvent::Show)
        QMetaObject::invokeMethod(
            this,
            [this] {
              toma();
              noEmpiezaEnBoton();
            },
            Qt::QueuedConnection);
      return false;
    }
    // a cell's editor: taken after its delegate has it, to see its keys first
    if (e->type() == QEvent::ChildAdded && o->parent() && qobject_cast<QAbstractItemView*>(o->parent())) {
      if (QObject* hijo = static_cast<QChildEvent*>(e)->child(); hijo->isWidgetType())
        QMetaObject::invokeMethod(
            this,
            [this, editor = QPointer<QObject>(hijo)] {
              if (editor) editor->installEventFilter(this);
            },
            Qt::QueuedConnection);
      return false;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter presses the button that has the focus, as Space does
    if (auto* b = qobject_cast<QAbstractButton*>(o); b && e->type() == QEvent::KeyPress && pulsaConEnter(b, k)) {
      b->click();
      return true;
    }
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (!tab || reenviando_) return false;
    if (auto* v = qobject_cast<QAbstractItemView*>(o)) {
      if (e->type() != QEvent::KeyPress || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
      const bool adelante = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
      if (RejillaEscrita(v) && !enElBorde(v, adelante)) return false;
      sale(v, k);
      return true;
    }
    if (auto* v = o->parent() ? qobject_cast<QAbstractItemView*>(o->parent()->parent()) : nullptr) {
      if (e->type() != QEvent::KeyPress || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
      const bool adelante = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
      if (!enElBorde(v, adelante)) return false;
      // the editor gives its text to the cell as it loses the focus
      v->setFocus(Qt::OtherFocusReason);
      sale(v, k);
      return true;
    }
    // Ctrl+Tab types a tab where the box takes text
    if (k->key() != Qt::Key_Tab || (k->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
    const bool escribe = [o] {
      if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return !p->isReadOnly();
      if (auto* t = qobject_cast<QTextEdit*>(o)) return !t->isReadOnly();
      return false;
    }();
    if (!escribe) return false;
    e->accept();
    if (e->type() == QEvent::KeyPress) {
      if (auto* p = qobject_cast<QPlainTextEdit*>(o)) p->insertPlainText(QStringLiteral("\t"));
      if (auto* t = qobject_cast<QTextEdit*>(o)) t->insertPlainText(QStringLiteral("\t"));
    }
    return true;
  }

 private:
  // A window opening with the focus on a button (its "Salir" at the top, a
  // "..." that opens a picker) starts at its first other control instead,
  // so a first Enter or Space closes or opens nothing; a window of buttons
  // alone (a menu) starts at its first one that does not close it. Any
  // other control the window gave the focus to itself keeps it.
  void noEmpiezaEnBoton() {
    QList<QWidget*> cadena;
    for (QWidget* w = ventana_->nextInFocusChain(); w && w != ventana_; w = w->nextInFocusChain())
      if (w->window() == ventana_ && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
          !w->focusProxy())
        cadena << w;
    // where the focus goes as the window is first made active
    QWidget* f = ventana_->focusWidget() ? ventana_->focusWidget() : cadena.value(0);
    if (!f || !esBoton(f)) return;
    for (QWidget* w : cadena)
      if (!esBoton(w)) return w->setFocus(Qt::OtherFocusReason);
    if (!cierra(f)) return;
    for (QWidget* w : cadena)
      if (!cierra(w)) return w->setFocus(Qt::OtherFocusReason);
  }
  static bool cierra(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return false;
    const QString t = b->text().remove(QLatin1Char('&')).trimmed();
    return t == QLatin1String("Salir") || t == QLatin1String("X") || t == QLatin1String("Cancelar") ||
           t == QLatin1String("Cerrar");
  }
  static bool esBoton(const QWidget* w) { return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w); }

  static bool pulsaConEnter(const QAbstractButton* b, const QKeyEvent* k) {
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    // where Enter moves on, it moves on from buttons too
    if (EnterEsTab(b->window())) return false;
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    // a button that takes Enter itself keeps it
    if (const auto* p = qobject_cast<const QPushButton*>(b); p && (p->autoDefault() || p->isDefault())) return false;
    return b->isEnabled() && b->isVisible() && b->hasFocus();
  }

  // The key goes on as if the grid did not walk its cells: the focus moves
  // to the next control, the current row stays.
  void sale(QAbstractItemView* v, const QKeyEvent* k) {
    const bool antes = v->tabKeyNavigation();
    reenviando_ = true;
    v->setTabKeyNavigation(false);
    QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
    QCoreApplication::sendEvent(v, &copia);
    v->setTabKeyNavigation(antes);
    reenviando_ = false;
  }

  QWidget* ventana_;
  bool reenviando_ = false;
};

}  // namespace

void ReglaTeclado(QWidget* ventana) {
  if (!ventana) return;
  if (auto* r = ventana->findChild<Regla*>(QString::fromLatin1(kTomado), Qt::FindDirectChildrenOnly)) return r->toma();
  new Regla(ventana);
}

bool RejillaEscrita(const QAbstractItemView* grid) {
  const QAbstractItemModel* m = grid->model();
  if (!m || grid->editTriggers() == QAbstractItemView::NoEditTriggers || m->rowCount() == 0) return false;
  const QModelIndex actual = grid->currentIndex();
  const int fila = actual.isValid() ? actual.row() : 0;
  const QModelIndex padre = actual.isValid() ? actual.parent() : QModelIndex();
  for (int c = 0; c < m->columnCount(padre); ++c)
    if (m->flags(m->index(fila, c, padre)) & Qt::ItemIsEditable) return true;
  return false;
}

void AplicaReglaTecladoAVentanas() { forms::alPreparar(&ReglaTeclado); }

}  // namespace ui
