#pragma once
// A list of values the user chooses from, by mouse or by keyboard.

#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

class QTableView;

namespace ui {

// Tells `elegida` once for each choice: a click on an entry; Enter or Space
// on the current entry; the code of an entry typed (its text up to the first
// space: "1" chooses at once when no other code starts with it, else after a
// pause or on Enter, "10" at once). Arrows, Home/End and the page keys only
// move the current entry; Esc and Tab close the list choosing nothing.
// Filling the list, making an entry current from code or giving the list the
// focus chooses nothing.
class ListaEleccion : public QListWidget {
  Q_OBJECT
 public:
  explicit ListaEleccion(QWidget* padre = nullptr);

  // Shows the list beside the current cell of `grid` (AbreListaEnCelda), on
  // the entry whose key (Qt::UserRole) is `guardado`, the value stored (the
  // first one when none has it). Closed, it gives the focus back to the grid.
  void abre(QTableView* grid, int columna, const QSize& tamano, const QVariant& guardado);
  // The code of an entry.
  static QString codigo(const QListWidgetItem* it);

 signals:
  void elegida();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void cierra();
  void teclea(const QString& texto);

  QPointer<QTableView> origen_;
  QString tecleado_;
  QElapsedTimer ultimaTecla_;
  QTimer espera_;
};

}  // namespace ui
