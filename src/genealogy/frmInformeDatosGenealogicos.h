#pragma once
// The genealogical data report on screen, with its exports, printing and
// the saving of its definition.

#include "genealogy/InformeDatosGen.h"
#include "ui/VisorInforme.h"

class frmInformeDatosGenealogicos : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeDatosGenealogicos(QWidget* padre = nullptr);

  // What the windows of the chain set, kept from one report to the next
  // until a window sets it again.
  static genealogy::datosgen::ParametrosDatosGen& propiedades();

  // Builds the report behind the progress dialog; false when cancelled or
  // failed (told to the user).
  bool carga();
  void cmdGuardar_Click();
  void Command1_Click();

 private:
  genealogy::datosgen::ParametrosDatosGen p_;
};
