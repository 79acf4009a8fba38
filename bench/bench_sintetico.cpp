// Creating the made-up breeder's database of 50,000 animals.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <iostream>

#include "platform/Db.h"
#include "synthetic/Sintetico.h"

namespace {

// Times one generation of the synthetic database in a fresh temporary folder, then reports its
// size and speed and prints the summary. A database error skips the benchmark before any counter
// is set.
void BM_CreaBaseSintetica(benchmark::State& st) {
  sintetico::Resumen r;
  for (auto _ : st) {
    st.PauseTiming();
    QTemporaryDir dir;
    sintetico::Opciones o;
    o.animales = static_cast<int>(st.range(0));
    st.ResumeTiming();
    try {
      r = sintetico::Genera(dir.path(), o);
    } catch (const db::Error& e) {
      st.SkipWithError(e.mensaje().toStdString().c_str());
      return;
    }
    st.PauseTiming();
    // Connections are closed before the folder holding their file is removed at the end of the
    // pass.
    db::Database::cierraTodas();
    st.ResumeTiming();
  }
  st.counters["animales"] = r.animales;
  st.counters["generaciones"] = r.generaciones;
  st.counters["filas"] = static_cast<double>(r.filas);
  // Rows divided by elapsed time: 200,000 rows in 4 s give 50,000.
  st.counters["filas/s"] =
      benchmark::Counter(static_cast<double>(r.filas) * st.iterations(), benchmark::Counter::kIsRate);
  std::cout << sintetico::Texto(r).toStdString() << std::endl;
}
BENCHMARK(BM_CreaBaseSintetica)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
