#pragma once
// The date box of every window. It holds a date, or no date for a row stored
// with none, and keeps the calendar pop-up and the up and down keys. What
// the user types is left as typed until he presses Enter or leaves the box;
// then the whole text is read as a date (day/month/year, see
// core::LeeFechaTecleada). A text that is no date is refused aloud: the box
// turns red, a message says which date and why, the focus stays in it and
// the click or key that tried to leave it does nothing. Esc gives back the
// last good date.

#include <QDate>
#include <QDateEdit>
#include <QList>
#include <QPalette>
#include <QPointer>

namespace ui {

class CajaFecha : public QDateEdit {
  Q_OBJECT
 public:
  explicit CajaFecha(QWidget* padre = nullptr);
  explicit CajaFecha(const QDate& fecha, QWidget* padre = nullptr);

  // Shows the date of the row the window shows. An invalid one (a Null
  // column) empties the box, and the row may then be left with no date: an
  // emptied text reads as none. A valid one ends both: the box shows that
  // date, and an emptied text is refused as any text that is no date.
  void ponFecha(const QDate& d);
  // The box may be left empty whatever row it shows (a date the window
  // checks itself).
  void admiteVacia(bool si) { siempreVacia_ = si; }
  // The date shown; invalid when the box is empty.
  QDate fecha() const;
  // Whether the box shows no date. Its own state: never read from the
  // lowest date, which a typed date may be.
  bool vacia() const { return sinFecha_; }

  // Reads what was typed, as leaving the box does: true with the date taken
  // (or nothing typed since), false after the message.
  bool confirma();
  // Whether the box shows a text that was refused.
  bool erronea() const { return erronea_; }
  // Whether the user is typing a text not read yet.
  bool tecleando() const { return libre_; }
  // A click on `w` (the tick box of an optional date, say) does not read the
  // typed text first.
  void exime(QWidget* w) { eximidos_ << w; }
  bool eximido(const QWidget* w) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool focusNextPrevChild(bool siguiente) override;
  void wheelEvent(QWheelEvent* e) override;
  // A step from no date gives today's date.
  void stepBy(int pasos) override;
  StepEnabled stepEnabled() const override;
  void mousePressEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  QValidator::State validate(QString& texto, int& pos) const override;
  void fixup(QString& texto) const override;

 private:
  void prepara();
  void aLaCaja(QEvent* e);
  void empiezaTecleo();
  void acabaTecleo();
  // Back to the last good date, the typed text dropped.
  void vuelve();
  void marcaError(bool si);
  // Shows no date (blank) or leaves that state; what it shows otherwise
  // stays.
  void muestraVacia(bool si);
  // Sets its date itself: not a date given from outside.
  void fijaPropia(const QDate& d);

  bool libre_ = false;
  bool erronea_ = false;
  bool avisando_ = false;
  bool recienLeida_ = false;  // Enter after the watcher read the text
  bool sinFecha_ = false;     // shows no date
  bool filaSinFecha_ = false;  // the row shown has none: it may be left so
  bool siempreVacia_ = false;
  bool propia_ = false;  // the box sets its own date
  QPalette paletaBuena_;
  QList<QPointer<QWidget>> eximidos_;
};

}  // namespace ui
