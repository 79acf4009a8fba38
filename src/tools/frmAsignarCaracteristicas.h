#pragma once
// The bulk characteristic windows: one characteristic given to (or, by
// criterion, replacing another on) many animals of the current herd chosen
// by a criterion, and the same for a group picked by hand, with history.

#include "tools/PanelFiltro.h"

class QCheckBox;
class QDateEdit;
class QLabel;

namespace tools {

class RejillasCaracteristicas;

// Gives the characteristic flagged in the change grids to the animals of one
// criterion (numbers, guarismo, destino), or replaces with it, in the
// animals' rows, the characteristic flagged in the filter grids.
class frmAsignarCaracteristicas : public VentanaAsignacion {
  Q_OBJECT
 public:
  explicit frmAsignarCaracteristicas(QWidget* padre = nullptr);
  RejillasCaracteristicas* rejillasCambio() const { return cambio_; }

 public slots:
  void cmdAceptar_Click() override;

 private:
  // Back to the opening state after a run: flags cleared, options and boxes
  // as at first.
  void reinicia();
  RejillasCaracteristicas* cambio_;
};

// Gives, replaces or removes one characteristic, or removes all, on the
// animals picked (in the picker) among those a filter found, writing the
// history of each change on the chosen date.
class frmAsignarCaractGrupo : public VentanaAsignacion {
  Q_OBJECT
 public:
  explicit frmAsignarCaractGrupo(QWidget* padre = nullptr);
  RejillasCaracteristicas* rejillasCambio() const { return cambio_; }

 public slots:
  void cmdAceptar_Click() override;
  void cmdSeleccionarEjemplares_Click();

 private:
  RejillasCaracteristicas* cambio_;
  QDateEdit* txtFecha_;
  QCheckBox *chkQuitarCaracteristicas_, *chkSustituir_;
};

}  // namespace tools
