#include "ui/CajaFecha.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/FechaTecleada.h"
#include "core/Mensajes.h"

namespace ui {

namespace {

// The boxes with a typed text not read yet. A click (or a shortcut) on
// another control of their window reads it first, and does nothing when the
// text is refused.
class Vigia : public QObject {
 public:
  static Vigia& una() {
    static auto* v = [] {
      auto* n = new Vigia;
      qApp->installEventFilter(n);
      return n;
    }();
    return *v;
  }
  void anade(CajaFecha* c) {
    if (!cajas_.contains(c)) cajas_ << c;
  }
  void quita(CajaFecha* c) { cajas_.removeAll(c); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Shortcut: {
        if (cajas_.isEmpty()) break;
        // a shortcut of an action belongs to the active window
        QWidget* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
        QWidget* ventana = w ? w->window() : QApplication::activeWindow();
        if (!ventana || (!w && e->type() != QEvent::Shortcut)) break;
        const QList<QPointer<CajaFecha>> cajas = cajas_;
        for (const QPointer<CajaFecha>& c : cajas) {
          if (!c || c->window() != ventana || (w && (c == w || c->isAncestorOf(w) || c->eximido(w)))) continue;
          if (!c->confirma()) {
            if (e->type() != QEvent::Shortcut) comido_ = w;
            e->accept();
            return true;
          }
        }
        break;
      }
      case QEvent::MouseButtonRelease:
        if (comido_ && o == comido_) {
          comido_ = nullptr;
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QList<QPointer<CajaFecha>> cajas_;
  QPointer<QWidget> comido_;
};

QString Escrita(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

CajaFecha::CajaFecha(QWidget* padre) : QDateEdit(padre) { prepara(); }

CajaFecha::CajaFecha(const QDate& fecha, QWidget* padre) : QDateEdit(fecha, padre) { prepara(); }

void CajaFecha::prepara() {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
}

void CajaFecha::aLaCaja(QEvent* e) {
  // straight to the text, as the spin box does: a key it leaves is not
  // passed up to this box again
  static_cast<QObject*>(lineEdit())->event(e);
}

bool CajaFecha::eximido(const QWidget* w) const {
  for (const QPointer<QWidget>& e : eximidos_)
    if (e && (e == w || e->isAncestorOf(w))) return true;
  return false;
}

void CajaFecha::empiezaTecleo() {
  if (libre_) return;
  libre_ = true;
  // the spin box would read the text at every key, and move the cursor
  lineEdit()->blockSignals(true);
  Vigia::una().anade(this);
}

void CajaFecha::acabaTecleo() {
  if (!libre_) return;
  libre_ = false;
  lineEdit()->blockSignals(false);
  Vigia::una().quita(this);
}

void CajaFecha::vuelve() {
  acabaTecleo();
  marcaError(false);
  setDate(date());
  selectAll();
}

void CajaFecha::marcaError(bool si) {
  if (si == erronea_) return;
  erronea_ = si;
  setProperty("fechaErronea", si);
  if (si) {
    paletaBuena_ = lineEdit()->palette();
    QPalette p = paletaBuena_;
    p.setColor(QPalette::Base, QColor(0xFF, 0xD6, 0xD6));
    p.setColor(QPalette::Text, QColor(0x9C, 0x00, 0x06));
    lineEdit()->setPalette(p);
  } else {
    lineEdit()->setPalette(paletaBuena_);
  }
}

bool CajaFecha::confirma() {
  if (!libre_) return true;
  if (avisando_) return false;
  const core::FechaTecleada f = core::LeeFechaTecleada(lineEdit()->text());
  QDate fecha = f.fecha;
  QString error = f.error;
  if (f.vacia && !specialValueText().isEmpty()) {
    fecha = minimumDate();
    error.clear();
  } else if (fecha.isValid() && (fecha < minimumDate() || fecha > maximumDate())) {
    error = QStringLiteral("La fecha %1 no se admite aquí: ha de estar entre el %2 y el %3.")
                .arg(Escrita(fecha), Escrita(minimumDate()), Escrita(maximumDate()));
  }
  if (error.isEmpty()) {
    acabaTecleo();
    marcaError(false);
    setDate(fecha);
    return true;
  }
  marcaError(true);
  avisando_ = true;
  core::MuestraAviso(error + QStringLiteral("\n\nCorríjala, o pulse Esc para volver a la fecha anterior."));
  avisando_ = false;
  if (isVisible()) setFocus(Qt::OtherFocusReason);
  return false;
}

void CajaFecha::keyPressEvent(QKeyEvent* e) {
  if (isReadOnly()) {
    QDateEdit::keyPressEvent(e);
    return;
  }
  const int k = e->key();
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (libre_) {
        // read once; the window sees Enter as after any box
        if (confirma()) {
          selectAll();
          e->ignore();
          emit editingFinished();
        } else {
          e->accept();
        }
        return;
      }
      QDateEdit::keyPressEvent(e);
      return;
    case Qt::Key_Escape:
      if (libre_ || erronea_) {
        vuelve();
        e->accept();
        return;
      }
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!confirma()) {
        e->accept();
        return;
      }
      break;
    default: {
      const auto mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
      const bool edita = k == Qt::Key_Backspace || k == Qt::Key_Delete || e->matches(QKeySequence::Paste) ||
                         e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
                         e->matches(QKeySequence::Redo) ||
                         (mods == Qt::NoModifier && !e->text().isEmpty() && QChar::isPrint(e->text().toUcs4().value(0)));
      if (edita) empiezaTecleo();
      if (libre_) {
        // as in a text box: the key goes to the text as it stands; one the
        // text does not take (a window's Ctrl+key) finds the date read
        aLaCaja(e);
        const bool modificador = k == Qt::Key_Control || k == Qt::Key_Shift || k == Qt::Key_Alt ||
                                 k == Qt::Key_Meta || k == Qt::Key_AltGr || k == Qt::Key_CapsLock;
        if (!e->isAccepted() && !modificador && !confirma()) e->accept();
        return;
      }
    }
  }
  QDateEdit::keyPressEvent(e);
}

void CajaFecha::focusInEvent(QFocusEvent* e) {
  if (libre_) {
    aLaCaja(e);
    QWidget::focusInEvent(e);
    return;
  }
  QDateEdit::focusInEvent(e);
  switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      // what is typed replaces the whole date
      selectAll();
      break;
    default:
      break;
  }
}

void CajaFecha::focusOutEvent(QFocusEvent* e) {
  if (libre_) {
    const Qt::FocusReason r = e->reason();
    // A click is read by the watcher before it reaches its control; a move
    // to another window or to the pop-up leaves the text as typed.
    if (avisando_ || r == Qt::MouseFocusReason || r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason ||
        r == Qt::NoFocusReason) {
      aLaCaja(e);
      QWidget::focusOutEvent(e);
      return;
    }
    if (!confirma()) return;
  }
  QDateEdit::focusOutEvent(e);
}

bool CajaFecha::focusNextPrevChild(bool siguiente) {
  if (!confirma()) return true;
  // Tab goes to the next control, not to the date's next part
  return QAbstractSpinBox::focusNextPrevChild(siguiente);
}

void CajaFecha::wheelEvent(QWheelEvent* e) {
  if (!confirma()) {
    e->accept();
    return;
  }
  QDateEdit::wheelEvent(e);
}

void CajaFecha::mousePressEvent(QMouseEvent* e) {
  // the calendar's arrow starts from the typed date
  if (!confirma()) {
    e->accept();
    return;
  }
  QDateEdit::mousePressEvent(e);
}

void CajaFecha::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange && !isEnabled() && (libre_ || erronea_)) vuelve();
  QDateEdit::changeEvent(e);
}

QValidator::State CajaFecha::validate(QString& texto, int& pos) const {
  if (libre_) return QValidator::Intermediate;
  return QDateEdit::validate(texto, pos);
}

void CajaFecha::fixup(QString& texto) const {
  if (!libre_) QDateEdit::fixup(texto);
}

}  // namespace ui
