#pragma once
// The auxiliary-files menu: one button per maintenance window of the lookup
// tables and of the grading schemes, characteristics, other herds, farms and
// the herd's union login data.

#include "lookup/Ventana.h"

class frmAuxiliares : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmAuxiliares(QWidget* padre = nullptr);

 public slots:
  void cmdCalifLidia_Click();
  void cmdPuntuacionesLidia_Click();
  void cmdCalificacionesTienta_Click();
  void cmdPuntuacionesTienta_Click();
  void cmdPuntuacionesEsquema_Click();
  void btnCaracteristicas_Click();
  void cmdDatosLibro_Click();
  void btnRepresentantes_Click();
  void cmdEmpresarios_Click();
  void cmdPlazas_Click();
  void cmdToreros_Click();
  void cmdTrofeos_Click();
  void btnPaises_Click();
  void cmdTermos_Click();
  void cmdVeterinarios_Click();
  void cmdCausasVacasVacias_Click();
  void cmdPajuelas_Click();
  void cmdMetodosDiagnostico_Click();
  void cmdMataderos_Click();
  void cmdGanaderias_Click();
  void cmdResenas_Click();
  void btnDestinos_Click();
  void cmdExplotaciones_Click();
  void cmdRazas_Click();
  void btnFWCoolButton1_Click();
  void cmdExit_Click();

 private:
  // Windows of other areas, through the window registry.
  static void abreOtra(const QString& nombre, const QString& opcion);
};
