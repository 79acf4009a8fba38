#pragma once
// The filters of a genealogical data report, those its definition asks.

#include <QDialog>

#include "genealogy/FiltroDatosGen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class frmFiltrosGenealogico : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 idInforme MEMBER idInforme)
 public:
  explicit frmFiltrosGenealogico(QWidget* padre = nullptr);

  qint64 idInforme = -1;
  QString NombreInforme;

  // Shows the frames the definition asks for; call after setting idInforme.
  void carga();
  // What the user chose.
  genealogy::datosgen::FiltroDatosGen DameFiltroGenealogico() const;
  void cmdAceptar_Click();
  // The typed date ranges read: false after telling the user of a date that
  // does not read or of a range with one end only.
  bool compruebaFechas();

  QRadioButton *opEjemTodos, *opEjemVivos, *opEjemMuertos, *opAmbos, *opMachos, *opHembras;
  QLineEdit *txtFechaNaciIni, *txtFechaNaciFin, *txtFechaBajaIni, *txtFechaBajaFin, *txtGuarismoIni, *txtGuarismofin,
      *txtNumIni, *txtNumFin, *txtCrotalIni, *txtCrotalFin, *txtSigla;
  QCheckBox *chkCausaBaja, *ckDestino, *ckExplotacion, *ckCaracteristicas;
  QComboBox* Combo_Causa_Baja;
  QTableWidget *gridDestinos, *tdbExplotaciones;
  QGroupBox *frVivos, *frSexo, *frFechaNaci, *frFechaBaja, *frCausaBaja, *frGuarismo, *frNumero, *frCrotal,
      *fmDestinos, *fmExplotaciones;
};
