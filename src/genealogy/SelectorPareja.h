#pragma once
// What the sire and cow pickers of a planned mating share: the herd's
// animals of one sex, living or all, by name or by number, and the pick
// written into the window that opened the picker.

#include <QDialog>

#include "platform/Db.h"

class QLineEdit;
class QRadioButton;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace genealogy {

class SelectorPareja : public QDialog {
  Q_OBJECT
 public:
  QString Condicion;
  // Reads the list (only when Condicion is "Todos").
  void carga();

  void cmdBuscar_Click();
  void cmdAceptar_Click();
  QTableView* grid() const { return tdbExplotaciones_; }

 protected:
  struct Destino {
    const char* ventana;
    const char* propiedad;
    const char* cajaCodigo;
    const char* cajaNombre;
  };
  SelectorPareja(QWidget* padre, const char* nombre, const QString& sexo, const QString& tituloMostrar,
                 Destino destino);

 private:
  void Relee();
  QString sexo_;
  Destino destino_;
  db::ModeloTabla* modelo_;
  QTableView* tdbExplotaciones_;
  QLineEdit* txtBuscar_;
  QRadioButton *opNombre_, *opNumero_, *opVivos_, *opTodos_;
};

}  // namespace genealogy
