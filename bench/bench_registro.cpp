// Opening the register book of the farm with the most entries of the
// 50,000-animal database, as the register menu opens it.
#include <benchmark/benchmark.h>

#include "bench_comun.h"

#include <QTableView>

#include "core/Globales.h"
#include "register/LibroRegistro.h"
#include "register/frmRegistroV2.h"

namespace {

qint32 prepara(int* apuntes) { return banco::ExplotacionMayor(apuntes); }

// The window: cause positions brought up to date, the list read and shown.
void BM_AbreLibroRegistro(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  registro::NumerarRegistroExplotacion(finca);  // the first opening ever writes them all
  for (auto _ : st) {
    auto* libro = new frmRegistroV2;
    libro->idExpotaciones = finca;
    libro->show();
    if (libro->grid()->model()->rowCount() != apuntes) st.SkipWithError("el libro no muestra todos sus apuntes");
    st.PauseTiming();
    delete libro;
    st.ResumeTiming();
  }
  st.counters["apuntes"] = apuntes;
}
BENCHMARK(BM_AbreLibroRegistro)->Unit(benchmark::kMillisecond);

// The first opening after many new entries: every position is written.
void BM_NumeraRegistroExplotacion(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  for (auto _ : st) {
    st.PauseTiming();
    core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET OrdenRegistro = NULL WHERE A_Explotaciones = ?"),
                       {finca});
    st.ResumeTiming();
    registro::NumerarRegistroExplotacion(finca);
  }
  st.counters["apuntes"] = apuntes;
}
BENCHMARK(BM_NumeraRegistroExplotacion)->Unit(benchmark::kMillisecond);

}  // namespace
