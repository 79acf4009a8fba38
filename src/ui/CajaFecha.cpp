#include "ui/CajaFecha.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "core/FechaTecleada.h"
#include "core/Mensajes.h"

namespace ui {

namespace detalle {
// The watcher of the typed boxes (TeclasPrevias.cpp).
void Tecleando(CajaFecha* c, bool si);
}  // namespace detalle

namespace {

bool EsModificador(int tecla) {
  return tecla == Qt::Key_Control || tecla == Qt::Key_Shift || tecla == Qt::Key_Alt || tecla == Qt::Key_Meta ||
         tecla == Qt::Key_AltGr || tecla == Qt::Key_CapsLock;
}

QString Escrita(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

CajaFecha::CajaFecha(QWidget* padre) : QDateEdit(padre) { prepara(); }

CajaFecha::CajaFecha(const QDate& fecha, QWidget* padre) : QDateEdit(fecha, padre) { prepara(); }

void CajaFecha::prepara() {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  // A date given from outside (the window, the calendar) is shown as one.
  connect(this, &QDateTimeEdit::dateChanged, this, [this](QDate d) {
    if (sinFecha_ && !propia_ && d != minimumDate()) muestraVacia(false);
  });
}

void CajaFecha::aLaCaja(QEvent* e) {
  // straight to the text, as the spin box does: a key it leaves is not
  // passed up to this box again
  static_cast<QObject*>(lineEdit())->event(e);
}

QDate CajaFecha::fecha() const { return sinFecha_ ? QDate() : date(); }

void CajaFecha::fijaPropia(const QDate& d) {
  const QScopedValueRollback<bool> propia(propia_, true);
  setDate(d);
}

void CajaFecha::muestraVacia(bool si) {
  sinFecha_ = si;
  // the spin box shows its special text at its lowest date: only while
  // there is no date
  setSpecialValueText(si ? QStringLiteral(" ") : QString());
  if (si) fijaPropia(minimumDate());
}

void CajaFecha::ponFecha(const QDate& d) {
  filaSinFecha_ = !d.isValid();
  if (!d.isValid()) return muestraVacia(true);
  fijaPropia(d);
  muestraVacia(false);
}

void CajaFecha::stepBy(int pasos) {
  if (!sinFecha_) return QDateEdit::stepBy(pasos);
  fijaPropia(std::clamp(QDate::currentDate(), minimumDate(), maximumDate()));
  muestraVacia(false);
}

QAbstractSpinBox::StepEnabled CajaFecha::stepEnabled() const {
  if (sinFecha_ && !isReadOnly()) return StepUpEnabled | StepDownEnabled;
  return QDateEdit::stepEnabled();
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
  detalle::Tecleando(this, true);
}

void CajaFecha::acabaTecleo() {
  if (!libre_) return;
  libre_ = false;
  lineEdit()->blockSignals(false);
  detalle::Tecleando(this, false);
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
  // only a row with no date, or a box that admits none, may be left empty
  const bool ninguna = f.vacia && (filaSinFecha_ || siempreVacia_);
  QString error = ninguna ? QString() : f.error;
  if (error.isEmpty() && !ninguna && (f.fecha < minimumDate() || f.fecha > maximumDate()))
    error = QStringLiteral("La fecha %1 no se admite aquí: ha de estar entre el %2 y el %3.")
                .arg(Escrita(f.fecha), Escrita(minimumDate()), Escrita(maximumDate()));
  if (error.isEmpty()) {
    recienLeida_ = true;
    acabaTecleo();
    marcaError(false);
    if (!ninguna) fijaPropia(f.fecha);
    muestraVacia(ninguna);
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
  const bool recienLeida = std::exchange(recienLeida_, false);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (libre_ || recienLeida) {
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
      const bool edita =
          k == Qt::Key_Backspace || k == Qt::Key_Delete || e->matches(QKeySequence::Paste) ||
          e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
          (mods == Qt::NoModifier && !e->text().isEmpty() && QChar::isPrint(e->text().toUcs4().value(0)));
      if (edita) empiezaTecleo();
      if (libre_) {
        // as in a text box: the key goes to the text as it stands; one the
        // text does not take (a window's Ctrl+key) finds the date read
        aLaCaja(e);
        if (!e->isAccepted() && !EsModificador(k) && !confirma()) e->accept();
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
  // What is typed replaces the whole date, not the part the box selects by
  // itself (the day); a click leaves the cursor where it went.
  switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      selectAll();
      break;
    case Qt::MouseFocusReason:
      break;
    default:
      if (lineEdit()->hasSelectedText()) selectAll();
      break;
  }
}

void CajaFecha::focusOutEvent(QFocusEvent* e) {
  if (libre_) {
    // left for another window or the pop-up: the text stays as typed (a
    // move inside the window has been read by the watcher)
    aLaCaja(e);
    QWidget::focusOutEvent(e);
    return;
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
  const bool sinFecha = sinFecha_;
  QDateEdit::mousePressEvent(e);
  // an empty box's calendar opens on this month, nothing chosen yet
  if (sinFecha && calendarPopup() && calendarWidget()) {
    const QDate hoy = QDate::currentDate();
    calendarWidget()->setCurrentPage(hoy.year(), hoy.month());
  }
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
