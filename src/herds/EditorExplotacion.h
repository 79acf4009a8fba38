#pragma once
// What the two farm editors share: the boxes, the province and municipality
// lists that open beside their boxes, and the reading of the numbers.

#include <QDialog>

#include "herds/Explotaciones.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

class EditorExplotacion : public QDialog {
  Q_OBJECT
 public:
  // Municipality and province boxes as shown.
  QString provincia() const;
  QString municipio() const;

 public slots:
  void cmdMuestraProvincia_Click();
  void cmdMuestraMunicipio_Click();
  virtual void cmdAceptar_Click() = 0;

 protected:
  EditorExplotacion(const char* nombre, const QString& titulo, bool conBotonGanaderia, QWidget* padre);
  bool eventFilter(QObject* o, QEvent* e) override;

  // The province whose municipalities the list shows; -1 after telling the
  // user there is none.
  virtual qint32 provinciaDeMunicipios() = 0;
  virtual bool municipiosOrdenados() const = 0;

  // Reads hectares and UGM into d; false after telling the user.
  bool leeNumeros(herds::DatosExplotacion& d, bool hectareasObligatorias);
  // The boxes every save writes.
  void leeCajas(herds::DatosExplotacion& d) const;
  // Refreshes the own-farm list when it is open.
  static void refrescaListaPropias();
  void ocultaListas();

  QLineEdit *txtNumExplotacion_, *txtSigla_, *txtNombreGanaderia_, *txtNombre_, *txtProvincia_, *txtMunicipio_,
      *txtHectareas_, *txtUGM_, *txtRazonSocial_, *txtDni_;
  QPushButton *cmdGanaderia_ = nullptr, *cmdMuestraProvincia_, *cmdMuestraMunicipio_;
  QListWidget *lstProvincias_, *lstMunicipios_;
  QFrame* Marco1_;
  QCheckBox *chkPropia_, *chkDefecto_;
};
