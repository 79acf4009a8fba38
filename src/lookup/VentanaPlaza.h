#pragma once
// Adds a bullring or modifies the current one of the bullrings list; the
// municipality comes from the province-then-municipality chooser.

#include "lookup/SelectorLocalidad.h"
#include "lookup/Ventana.h"

namespace lookup {

struct DefinicionPlaza {
  const char* nombre;
  bool modificar;
  // The rows from top to bottom; txtProvincia and txtMunicipio are the
  // chooser's boxes.
  QVector<CampoPanel> filas;
  double divisor;
  OpcionesSelector selector;
};

class VentanaPlaza : public Ventana {
  Q_OBJECT
 public:
  // plazas: the bullrings list, which shows the saved row.
  VentanaPlaza(const DefinicionPlaza& def, Lista* plazas, QWidget* padre);

  Campos& campos() { return campos_; }
  SelectorLocalidad& selector() { return *selector_; }

 public slots:
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool compruebaAlta();

  const DefinicionPlaza& def_;
  Lista* plazas_;
  Campos campos_;
  SelectorLocalidad* selector_;
};

}  // namespace lookup
