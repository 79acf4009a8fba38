// Reports as the breeder waits for them on the 50,000-animal database: the
// quality report's "Grupo" list from its opening until its grid shows the
// first candidate, and the herd-state report from the date's acceptance
// until its pages are laid out for the printer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include "bench_comun.h"
#include "core/Globales.h"
#include "reports/EstadoGanaderia.h"
#include "reports/frmEjemplaresTientaLidia.h"

namespace {

// The herd with most animals, made current.
qint32 herdMayor() {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  g::idGanaderia = core::bd()
                       .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 "
                                              "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                       .toInt();
  return g::idGanaderia;
}

// The candidates of the quality group run: the herd's parents with a graded calf.
void BM_CalidadListaGrupo(benchmark::State& st) {
  herdMayor();
  int filas = 0;
  for (auto _ : st) {
    auto* w = new frmEjemplaresTientaLidia;
    w->modo = QStringLiteral("FichaCalidad");
    w->show();
    QElapsedTimer t;
    t.start();
    const auto listo = [w] {
      return w->gridEjemplares->model() && w->gridEjemplares->model()->rowCount() > 0 &&
             w->gridEjemplares->currentIndex().isValid();
    };
    while (!listo() && t.elapsed() < 60000) QApplication::processEvents();
    QApplication::processEvents();
    if (!listo()) st.SkipWithError("la lista no mostró ningún candidato");
    filas = w->gridEjemplares->model()->rowCount();
    st.PauseTiming();
    delete w;
    st.ResumeTiming();
  }
  st.counters["candidatos"] = filas;
}
BENCHMARK(BM_CalidadListaGrupo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The herd-state report of the largest herd at the date of its last birth:
// every census count by age class, laid out into its printed pages.
void BM_EstadoGanaderiaPorClases(benchmark::State& st) {
  const qint32 herd = herdMayor();
  const QDate fecha = db::aFecha(core::bd().scalar(QStringLiteral("SELECT max(FechaNacimiento) FROM T_FICHAS")));
  int paginas = 0;
  for (auto _ : st)
    paginas = reports::DocumentoEstado(reports::LineasEstadoGanaderia(core::bd(), fecha, herd, fecha)).cuenta();
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_EstadoGanaderiaPorClases)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
