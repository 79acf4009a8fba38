#pragma once
// A new activation date of the current herd's register book.

#include <QDialog>

class QCalendarWidget;

class frmEditarFechaActivacion : public QDialog {
  Q_OBJECT
 public:
  explicit frmEditarFechaActivacion(QWidget* padre = nullptr);
  QCalendarWidget* calendario() const { return dtaFecha_; }

 public slots:
  void cmdAceptar_Click();

 private:
  QCalendarWidget* dtaFecha_;
};
