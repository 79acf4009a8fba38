#pragma once
// A list of values the user chooses from, by mouse or by keyboard.

#include <QListWidget>

namespace ui {

// Tells `elegida` once for each choice: a click on an entry; the current
// entry moved by the keys (arrows, Home/End, page keys, typing its first
// letters); Enter or Space on the current entry. Filling the list, making an
// entry current from code or giving the list the focus chooses nothing.
class ListaEleccion : public QListWidget {
  Q_OBJECT
 public:
  explicit ListaEleccion(QWidget* padre = nullptr);

 signals:
  void elegida();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
};

}  // namespace ui
