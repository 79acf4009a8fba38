/*
 * Declares the entry form for such a herd; its slots answer the boxes and buttons, and nueva_
 * carries the new key out to the caller.
 */
#pragma once
// A new herd of another breeder.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class frmNuevaGanaderiaGeneral : public QDialog {
  Q_OBJECT
 public:
  explicit frmNuevaGanaderiaGeneral(QWidget* padre = nullptr);

  // The key of the herd saved (0 until then).
  qint32 nueva() const { return nueva_; }

 public slots:
  void cmdAceptar_Click();
  void txtSiglaUnion_LostFocus();
  void txtSigla_LostFocus();
  void txtTelefono1_LostFocus();
  void txtFax_LostFocus();

 private:
  // Private, as only the constructor's connection calls it.
  void txtMesesTienta_Change();

  qint32 nueva_ = 0;
  QLineEdit *txtSiglaUnion_, *txtSigla_, *txtDenominacion_, *txtRepresentante_, *txtMesesTienta_, *txtCartilla_,
      *txtExplotacion_, *txtTelefono1_, *txtTelefono2_, *txtFax_;
  QComboBox* cmbPropietario_;
  QPlainTextEdit *txtOreja_, *txtObservaciones_;
};
