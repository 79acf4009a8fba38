/*
 * Both windows take the campaign's key through an IdCampana property; the filter window passes it
 * on with a FiltroInforme to the viewer, which needs both before it is first shown.
 */
#pragma once
// The printed campaign: its filter window and its viewer.

#include "sanitary/Campanas.h"
#include "sanitary/VentanaSanitaria.h"
#include "ui/VisorInforme.h"

class QLineEdit;
class QRadioButton;

namespace sanitary {

class frmParametrosCampana : public VentanaSanitaria {
  Q_OBJECT
  Q_PROPERTY(int IdCampana MEMBER campana_)
 public:
  explicit frmParametrosCampana(QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click();

 private:
  qint32 campana_ = 0;
  QRadioButton *opGuarismo_, *opIdentificacion_, *opCrotal_, *opMachos_, *opHembras_, *opAmbos_;
  QLineEdit *txtGuarismoIni_, *txtGuarismoFin_;
};

class frmInformeCampana : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(int IdCampana MEMBER campana_)
 public:
  explicit frmInformeCampana(QWidget* padre = nullptr);
  void ponFiltro(const FiltroInforme& f) { filtro_ = f; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  qint32 campana_ = 0;
  FiltroInforme filtro_;
  // Set at the first show; from then on a new key or filter does not change the report.
  bool cargado_ = false;
};

}  // namespace sanitary
