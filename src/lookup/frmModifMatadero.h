#pragma once
// Adds a slaughterhouse or modifies the current one of the slaughterhouses
// list.

#include "lookup/SelectorLocalidad.h"
#include "lookup/Ventana.h"

class QLabel;

class frmModifMatadero : public lookup::Ventana {
  Q_OBJECT
 public:
  // mataderos: the slaughterhouses list, whose current row is modified
  // and which shows the saved row.
  frmModifMatadero(lookup::Lista* mataderos, QWidget* padre);

  QString opcion;  // "Alta" or "Modificar"
  // The province and municipality of the current row, shown when modifying.
  QString Provincia;
  QString Localidad;

  lookup::Campos& campos() { return campos_; }
  lookup::SelectorLocalidad& selector() { return *selector_; }
  qint32 idLocalidadElegida() const;

 public slots:
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  lookup::Lista* mataderos_;
  lookup::Campos campos_;
  lookup::SelectorLocalidad* selector_;
  QLabel* lblMatadero_;
  qint64 idMataderoEditado_ = -1;
};
