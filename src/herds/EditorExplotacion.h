#pragma once
// What the two farm editors share: the boxes, the province and municipality
// lists that open beside their boxes, and the reading of the numbers.

#include <QDialog>

#include "herds/Explotaciones.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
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
  // The municipality the save stores: the key of the one chosen in the list
  // while it still exists, 0 when it has gone.
  qint32 localidadElegida() const;
  // The province key of a list entry; -1 for none.
  static qint32 claveProvincia(const QListWidgetItem* entrada);

  // Keys of the province and municipality the boxes show, kept with them:
  // a place is never found again by its name (two provinces may share one).
  // -1 and 0 when the box shows none.
  qint32 idProvincia_ = -1;
  qint32 idLocalidad_ = 0;
  // The breeder opened a list and so changed the place shown at opening.
  bool lugarCambiado_ = false;

  QLineEdit *txtNumExplotacion_, *txtSigla_, *txtNombreGanaderia_, *txtNombre_, *txtProvincia_, *txtMunicipio_,
      *txtHectareas_, *txtUGM_, *txtRazonSocial_, *txtDni_;
  QPushButton *cmdGanaderia_ = nullptr, *cmdMuestraProvincia_, *cmdMuestraMunicipio_;
  QListWidget *lstProvincias_, *lstMunicipios_;
  QFrame* Marco1_;
  QCheckBox *chkPropia_, *chkDefecto_;
};
