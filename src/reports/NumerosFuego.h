#pragma once
// Free brand numbers: the dialog that works them out for a range of
// numbers and cattle years (June to May), and the print-only report.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/Db.h"
#include "reports/OpcionesEstadisticas.h"
#include "ui/VisorInforme.h"

namespace reports {

struct OpcionesFuego {
  qint64 desde = 1, hasta = 9999;
  int anioDesde = 0, anioHasta = 0;  // cattle years: June of the year before to May
  QString sexo;                      // "M", "H" or "" for both
  bool liberarMuertos = false;       // animals with an exit date take no number
};

// The rows of the free numbers: single numbers and runs "a A b", ascending.
// Empty when every number is taken; {} with no animal selected is told
// apart by the caller through `ninguno`.
QStringList NumerosLibres(db::Database& bd, const OpcionesFuego& o, bool* ninguno = nullptr);

// Empties T_NFUEGOLIBRES and writes the rows, in one transaction.
void EscribeNumerosLibres(db::Database& bd, const QStringList& filas);

// The report of T_NFUEGOLIBRES under the herd name and the filter line.
informe::Documento DocumentoNumerosLibres(db::Database& bd, const QString& cadenaFiltro, const QString& ganaderia);

}  // namespace reports

class frmNFuegoLibres : public reports::DialogoOpciones {
  Q_OBJECT
 public:
  explicit frmNFuegoLibres(QWidget* padre = nullptr);
  void cmdAceptar_Click();

  QLineEdit *txtNumOrigen, *txtNumFin, *txtAnnoOrigen, *txtAnnoFin;
  QRadioButton *opMachos, *opHembras, *opAmbos;
  QCheckBox* chkMuertos;
};

class frmInfoNumFuegoLibre : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(QString cadenaFiltro MEMBER cadenaFiltro)
 public:
  explicit frmInfoNumFuegoLibre(QWidget* padre = nullptr);
  QString cadenaFiltro;
};
