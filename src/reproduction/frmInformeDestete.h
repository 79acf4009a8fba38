#pragma once
// The weaning report: the dialog that asks for the calendar years, and the
// viewer of the report.

#include <QDialog>

#include "ui/VisorInforme.h"

class QLineEdit;
class QPushButton;

namespace reproduction {

class frmInformeDestete : public QDialog {
  Q_OBJECT
 public:
  explicit frmInformeDestete(QWidget* padre = nullptr);
  // Opens the report for the two years; stays open beneath it.
  void btnAceptar_Click();
  QLineEdit *txtAnnoOrigen, *txtAnnoFin;
  QPushButton *btnAceptar, *btnSalir;
};

class frmInfoDestete : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(qint16 annoOrigen MEMBER annoOrigen)
  Q_PROPERTY(qint16 annoFin MEMBER annoFin)
 public:
  explicit frmInfoDestete(QWidget* padre = nullptr);
  qint16 annoOrigen = 0, annoFin = 0;
  void Carga();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool cargado_ = false;
};

}  // namespace reproduction
