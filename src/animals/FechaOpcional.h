#pragma once
// A date box with a tick box: unticked it is empty and stands for Null.

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

namespace animals {

class FechaOpcional : public QWidget {
  Q_OBJECT
 public:
  explicit FechaOpcional(const char* nombre, QWidget* padre = nullptr);
  // The date shown; invalid when the box is empty.
  QDate fecha() const;
  // Shows the date (empty for an invalid one) without signalling a change.
  void ponFecha(const QDate& fecha);
  QCheckBox* marca() const { return marca_; }
  QDateEdit* editor() const { return editor_; }

 signals:
  // The user changed the date or emptied the box.
  void cambiada();

 private:
  QCheckBox* marca_;
  QDateEdit* editor_;
  bool callado_ = false;
};

}  // namespace animals
