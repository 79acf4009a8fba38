// The camada book on the 50,000-animal herd: the preview of the record of
// the cow with most offspring (layout, numbering, the preview text shown).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include "bench_comun.h"
#include "core/Globales.h"
#include "reports/frmSeleccionarVacasCamada.h"

namespace {

void BM_CamadaVistaPrevia(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  const db::Snapshot vaca = core::bd().snapshot(QStringLiteral(
      "SELECT m.A_Fichas, m.A_Ganaderias, m.Numero, CAST(anioganadero(m.FechaNacimiento) AS TEXT) AS g, count(*) "
      "FROM T_FICHAS h JOIN T_FICHAS m ON m.A_Fichas = h.A_Madre WHERE m.Sexo = 'H' AND m.FechaNacimiento IS NOT "
      "NULL GROUP BY m.A_Fichas ORDER BY count(*) DESC LIMIT 1"));
  g::idGanaderia = vaca.campo(1).toInt();
  frmSeleccionarVacasCamada w;
  w.GuarismoIni = w.GuarismoFin = vaca.campo(3).toString();
  w.show();
  w.cmbEstado->setCurrentText(QStringLiteral("Todos"));  // the cow may have left the herd
  w.txtSexo->setText(QStringLiteral("H"));
  w.txtBuscaNumero->setText(vaca.campo(2).toString());
  w.BuscaNumero();
  w.mnuNueva_Click();
  if (w.txtVistaPrevia->blockCount() < 10) {
    st.SkipWithError(qPrintable(QStringLiteral("sin vista previa: %1 filas, actual %2, %3")
                                    .arg(w.gridToros->model()->rowCount())
                                    .arg(w.idActual())
                                    .arg(banco::DialogosMudos::ultimo)));
    return;
  }
  for (auto _ : st) w.mnuNueva_Click();
  st.counters["hijos"] = vaca.campo(4).toInt();
  st.counters["lineas"] = w.txtVistaPrevia->blockCount();
}
BENCHMARK(BM_CamadaVistaPrevia)->Unit(benchmark::kMillisecond);

}  // namespace
