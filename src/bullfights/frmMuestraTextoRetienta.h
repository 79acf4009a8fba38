#pragma once
// One long free text: the retienta comments of a fought animal ("Lidia") or
// the access data of a herd.

#include "lookup/Ventana.h"

class QPlainTextEdit;

class frmMuestraTextoRetienta : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(qint64 ficha MEMBER ficha)
  Q_PROPERTY(qint64 ganaderia MEMBER ganaderia)
 public:
  explicit frmMuestraTextoRetienta(QWidget* padre = nullptr);

  QString modo;
  qint64 ficha = -1;
  qint64 ganaderia = -1;  // the herd whose access data; -1 the current one

 public slots:
  void cmdAceptar_Click();

 protected:
  void Form_Load() override;

 private:
  qint64 herd() const;
  QPlainTextEdit* txtTexto_;
};
