#pragma once
// Age pyramids: the options that count births by month into T_PIRAMIDE2,
// its two bar charts, and the pie of T_INFOPIRAMIDE saved for Word.

#include <QLineEdit>

#include "platform/Db.h"
#include "reports/OpcionesEstadisticas.h"
#include "ui/VisorInforme.h"

namespace reports {

// Empties and refills T_PIRAMIDE2 (one transaction): one row per calendar
// year and month of birth of the selected animals of every herd, males and
// females counted.
void CalculaPiramide(db::Database& bd, const FiltroNacimiento& f);

// The Spanish abbreviation of a month ("ene" ... "dic").
QString AbreviaturaMes(int mes);

// Males and females per month of birth, under the herd name.
informe::Documento DocumentoPiramide2(db::Database& bd, const QString& ganaderia);
// The pie of the animals of T_INFOPIRAMIDE by age.
informe::Documento DocumentoPiramideEdades(db::Database& bd);

}  // namespace reports

class frmPiramideOpciones : public reports::DialogoNacimiento {
  Q_OBJECT
 public:
  explicit frmPiramideOpciones(QWidget* padre = nullptr);
  void cmdAceptar_Click() override;
};

class frmPiramide2 : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmPiramide2(QWidget* padre = nullptr);
};

class frmPiramideEdades : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmPiramideEdades(QWidget* padre = nullptr);
  // "Salvar documento de word": the document as RTF; the path or "".
  QString cmdWord_Click();
};
