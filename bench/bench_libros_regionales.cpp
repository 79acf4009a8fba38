// The books of the other regions for the largest farm of the 50,000-animal
// database, from their window's opening until the first sheet is on screen:
// Extremadura (numbers computed along the listing), Portugal (with its
// renumbering) and the Extremadura balance (table rebuilt).
#include <benchmark/benchmark.h>

#include "bench_comun.h"
#include "core/Globales.h"
#include "register/LibrosRegionales.h"
#include "register/VisoresRegionales.h"

namespace {

void abreLibro(benchmark::State& st, const char* ventana, bool borraNumeros) {
  int apuntes = 0;
  const qint32 finca = banco::ExplotacionMayor(&apuntes);
  int hojas = 0;
  for (auto _ : st) {
    auto* v = VisorLibroRegional::crea(QString::fromLatin1(ventana));
    v->idExplotacion = finca;
    v->show();
    hojas = v->documento().cuenta();
    st.PauseTiming();
    delete v;
    if (borraNumeros)
      core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET OrdenPortugal = NULL WHERE A_Explotaciones = ?"),
                         {finca});
    st.ResumeTiming();
  }
  st.counters["apuntes"] = apuntes;
  st.counters["hojas"] = hojas;
}

void BM_LibroExtremadura(benchmark::State& st) { abreLibro(st, "frmExtremadura", false); }
BENCHMARK(BM_LibroExtremadura)->Unit(benchmark::kMillisecond);

// Every entry renumbered at each opening.
void BM_LibroPortugal(benchmark::State& st) { abreLibro(st, "frmRegistroPortugal", true); }
BENCHMARK(BM_LibroPortugal)->Unit(benchmark::kMillisecond);

void BM_BalanceExtremadura(benchmark::State& st) { abreLibro(st, "frmBalanceExtremadura", false); }
BENCHMARK(BM_BalanceExtremadura)->Unit(benchmark::kMillisecond);

}  // namespace
