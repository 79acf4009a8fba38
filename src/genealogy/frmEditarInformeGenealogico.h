#pragma once
// Rewrites the columns of a saved genealogical data report, sets its
// scores column, and goes on to the column widths.

#include <QDialog>

#include "genealogy/DefinicionDatosGen.h"

class QListWidget;
class QRadioButton;
class QSpinBox;

class frmEditarInformeGenealogico : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint64 idInforme MEMBER idInforme)
 public:
  explicit frmEditarInformeGenealogico(QWidget* padre = nullptr);

  qint64 idInforme = 0;

  // Lists the stored columns; after setting idInforme.
  void carga();
  void anadeCampo();
  void quitaCampo();
  // Stores the columns in one transaction; false when it failed (told).
  bool guardaCampos();
  void cmdImprimir_Click();

  QListWidget *lstCamposOrigen, *lstCamposDestino;
  QRadioButton *opVertical, *opHorizintal, *opPuntuaciones, *opNoPuntuaciones;
  QSpinBox* NordenPuntuaciones;

 private:
  QVector<genealogy::datosgen::ColumnaDatosGen> guardadas_;  // as stored, for columns the editor does not offer
  bool siete_ = false;
};
