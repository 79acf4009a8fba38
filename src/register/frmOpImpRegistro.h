#pragma once
// Print options of the register sheets of a farm: the first sheet.

#include <QDialog>

class QLineEdit;

class frmOpImpRegistro : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 Explotacion MEMBER Explotacion)
 public:
  explicit frmOpImpRegistro(QWidget* padre = nullptr);
  qint32 Explotacion = -1;

 public slots:
  void btnAceptar_Click();

 private:
  QLineEdit* txtPagina_;
};
