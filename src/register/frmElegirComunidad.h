#pragma once
// The print dialog of a farm's register book: region, sheet, sex,
// reproducers, order and filters; "Aceptar" prepares the sheet and shows it.

#include <QDialog>

#include "register/LibrosRegionales.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class frmElegirComunidad : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idExplotacion MEMBER idExplotacion)
 public:
  explicit frmElegirComunidad(QWidget* padre = nullptr);
  qint32 idExplotacion = 0;

  // The choices as they stand.
  registro::EleccionOrden eleccion() const;
  registro::Impresion impresion() const;

 public slots:
  void btnAceptar_Click();

 private:
  void eligeRegion(registro::Region r);
  registro::Region region() const;

  QRadioButton *opMadridAnterior_, *opAndalucia_, *opCastillaMancha_, *opMurcia_, *opPortugal_, *opMadrid_,
      *OpExtremadura_, *opCastillaLeon_;
  QRadioButton *opActualizacion_, *opBalance_, *opMachos_, *opHembras_, *opReproductores_, *opFecha_, *opHoja_;
  QRadioButton *opEjemTodos_, *opEjemVivos_, *opEjemMuertos_;
  QCheckBox *chkOrdenExtremadura_, *ckCodigo_, *ckDigitos_;
  QLineEdit* txtFechaMovimiento_;
  QGroupBox *fTipoHoja_, *frSexo_, *fReproductores_, *fraOrdenMadrid_, *fraOrden_, *fmCodigo_, *frVivos_,
      *frFechaMovimiento_;
  QFrame* Shape1_;
};
