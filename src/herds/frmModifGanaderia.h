#pragma once
// Editor of one herd: the user's own (sigla locked) or another breeder's.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frmModifGanaderia : public QDialog {
  Q_OBJECT
 public:
  // opcion 2 lets the sigla be changed; ganaderia is the herd's key.
  frmModifGanaderia(qint16 opcion, qint32 ganaderia, QWidget* padre = nullptr);

  qint16 opcion() const { return opcion_; }
  qint32 ganaderia() const { return ganaderia_; }
  // Shows the brand bitmap of the sigla in the box, or nothing.
  void MuestraHierro();
  bool hayHierro() const;

 public slots:
  void cmdAceptar_Click();
  void cmdDatosAcceso_Click();
  void cmdModificarHierro_Click();
  void cmdEliminarHierro_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void carga();

  qint16 opcion_;
  qint32 ganaderia_;
  QLineEdit *txtSigla_, *txtDenominacion_, *txtRepresentante_, *txtMesesTienta_, *txtCartilla_, *txtExplotacion_,
      *txtTelefono1_, *txtTelefono2_, *txtFax_;
  QComboBox* cmbPropietario_;
  QPlainTextEdit *txtOreja_, *txtObservaciones_;
  QLabel* Image1_;
};
