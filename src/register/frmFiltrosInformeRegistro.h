#pragma once
// The filters and orders of the work report of a farm's book.

#include <QDialog>

#include "register/InformeRegistroTrabajo.h"

class QCheckBox;
class QRadioButton;

class frmFiltrosInformeRegistro : public QDialog {
  Q_OBJECT
 public:
  explicit frmFiltrosInformeRegistro(QWidget* padre = nullptr);
  // The filters as the options stand.
  registro::FiltrosInformeRegistro filtros() const;

 public slots:
  void cmdImprimir_Click();

 private:
  QRadioButton *optAltas_, *optBajas_, *opMachos_, *opHembras_, *opEjemVivos_, *opEjemMuertos_;
  QRadioButton *opnIdentificaion_, *opnNumeroGuia_, *op8digitos_, *op4Digitos_;
  QCheckBox* chkRegistrosUnicos_;
};

// The report window: the viewer with the report, its PDF and its sheet.
#include "ui/VisorInforme.h"

class frmInformeRegistroTrabajo : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeRegistroTrabajo(QWidget* padre = nullptr);
  const registro::DatosInformeRegistro& datos() const { return datos_; }

 public slots:
  void cmdGuardarEXCEL_Click();

 private:
  registro::DatosInformeRegistro datos_;
};
