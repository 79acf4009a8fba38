#pragma once
// The province-then-municipality chooser of the bullring and slaughterhouse
// editors: a list of every province, then the municipalities of the chosen
// one; the window keeps the key of the municipality picked last.

#include <QObject>
#include <optional>

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace lookup {

class Lista;

struct OpcionesSelector {
  QString sinProvincia;          // message of the municipality button with no province; "" = no test
  bool municipiosOrdenados;      // the municipality list by name
  bool municipioTrasProvincias;  // the municipality button shown once the province list opened
};

class SelectorLocalidad : public QObject {
  Q_OBJECT
 public:
  // Makes the chooser's controls as children of `ventana`.
  SelectorLocalidad(QWidget* ventana, OpcionesSelector opciones);

  QLineEdit* txtProvincia;
  QLineEdit* txtMunicipio;
  QPushButton* cmdMuestraProvincia;
  QPushButton* cmdMuestraMunicipio;
  QListWidget* lstProvincias;
  QListWidget* lstMunicipios;
  QFrame* Marco1;

  // The municipality chosen last; empty when none.
  std::optional<qint64> elegida;

  // The box with its "..." button, for a form row.
  QHBoxLayout* filaProvincia() const;
  QHBoxLayout* filaMunicipio() const;

  void cmdMuestraProvincia_Click();
  void cmdMuestraMunicipio_Click();
  void lstProvincias_Click();
  void lstMunicipios_Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  OpcionesSelector opciones_;
};

// The municipality and province of a list's current row (field
// A_LOCALIDADES) into the two boxes: "DESCONOCIDO" in both when the row has
// no locality. Nothing happens with an empty list. Gives the two names.
std::pair<QString, QString> CargaLocalidadProvincia(const Lista& lista, QLineEdit* municipio, QLineEdit* provincia);

}  // namespace lookup
