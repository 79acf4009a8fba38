#pragma once
// The herd composition ("Contadero"): live animals by sex and destino in
// T_InfRegistro, shown with the herd's name, brand and device; and its
// options dialog, which counts by birth months and cattle years instead.

#include <QLineEdit>

#include "platform/Db.h"
#include "reports/OpcionesEstadisticas.h"
#include "ui/VisorInforme.h"

namespace reports {

// Rebuilds T_InfRegistro (created when missing) for the live animals of
// the herd, in one transaction.
void RellenaInfRegistro(db::Database& bd, qint32 idGanaderia);
// The same for the animals of every herd born in the filter's ranges
// (live: no cause of exit), MACHOS and HEMBRAS first, RESUMEN last.
void RellenaInfRegistroFiltrado(db::Database& bd, const FiltroNacimiento& f);

// The rows of T_InfRegistro under the herd's name, brand and device.
informe::Documento DocumentoInfRegistro(db::Database& bd, qint32 idGanaderia);

}  // namespace reports

class frmInfRegistro : public VisorInforme {
  Q_OBJECT
  Q_PROPERTY(bool filasHechas MEMBER filasHechas)
 public:
  explicit frmInfRegistro(QWidget* padre = nullptr);
  // Set by the options dialog: the rows are built, show them as they are.
  bool filasHechas = false;
  // Save dialog, question before replacing, PDF; the path or "".
  QString cmdGuardarPDF_Click();
};

class frmInfRegistroOpciones : public reports::DialogoNacimiento {
  Q_OBJECT
 public:
  explicit frmInfRegistroOpciones(QWidget* padre = nullptr);
  void cmdAceptar_Click() override;
};
