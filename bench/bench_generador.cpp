// The report generator's query over every animal of the synthetic herd:
// eight catalogue fields, one condition, read to the end.
#include <benchmark/benchmark.h>

#include "bench_comun.h"
#include "core/Globales.h"
#include "reports/Generador.h"

namespace {

// The generated herd shared by the benchmarks, made current.
db::Database& prepara() {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  return core::bd();
}

void BM_GeneradorConsulta(benchmark::State& state) {
  db::Database& bd = prepara();
  const auto g = reports::DescripcionGenerador({"1", "2", "4", "5", "9", "10", "11", "13"},
                                               {{"5", "Año ganadero", "mayor que", "1900"}});
  int filas = 0;
  for (auto _ : state) filas = informe::lee(bd, reports::CatalogoGenerador(), g.descripcion).recordCount();
  state.counters["filas"] = filas;
}
BENCHMARK(BM_GeneradorConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
