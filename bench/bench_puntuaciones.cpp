// The rebuild of every animal's score summary on the 50,000-animal database.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "core/Puntuaciones.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// The generated database, made once, made current.
int prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return resumen.animales;
}

bool correcta() { return banco::DialogosMudos::ultimo == QLatin1String("Puntuaciones escritas correctamente"); }

// Every summary is stale and must be written.
void BM_RecalculaPuntuacionesTodas(benchmark::State& st) {
  const int animales = prepara();
  for (auto _ : st) {
    st.PauseTiming();
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET PuntuaTemp = NULL"));
    st.ResumeTiming();
    benchmark::DoNotOptimize(core::RecalculaPuntuaciones(-1));
  }
  if (!correcta()) st.SkipWithError("no se escribieron las puntuaciones");
  st.SetItemsProcessed(st.iterations() * animales);
}
BENCHMARK(BM_RecalculaPuntuacionesTodas)->Unit(benchmark::kMillisecond);

// The summaries are already right: the rebuild only reads and compares.
void BM_RecalculaPuntuacionesAlDia(benchmark::State& st) {
  const int animales = prepara();
  core::RecalculaPuntuaciones(-1);
  for (auto _ : st) benchmark::DoNotOptimize(core::RecalculaPuntuaciones(-1));
  if (!correcta()) st.SkipWithError("no se escribieron las puntuaciones");
  st.SetItemsProcessed(st.iterations() * animales);
}
BENCHMARK(BM_RecalculaPuntuacionesAlDia)->Unit(benchmark::kMillisecond);

// One animal after its scores changed, as the score windows do.
void BM_ActualizaPuntuacionFicha(benchmark::State& st) {
  const int animales = prepara();
  qint32 id = 2;
  for (auto _ : st) {
    core::ActualizaPuntuacionFicha(id);
    id = 2 + (id + 7919) % animales;
  }
}
BENCHMARK(BM_ActualizaPuntuacionFicha)->Unit(benchmark::kMicrosecond);

}  // namespace
