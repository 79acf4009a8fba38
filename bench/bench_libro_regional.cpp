// Printing the largest farm's register book of the 50,000-animal database
// in the regional formats: the Madrid renumbering, the pre-2012 Madrid book
// from "Aceptar" to its first sheet on screen, and the Andalucía balance.
#include <benchmark/benchmark.h>

#include "bench_comun.h"


#include "core/Globales.h"
#include "register/LibrosRegionales.h"
#include "register/VisoresRegionales.h"

namespace {

qint32 prepara(int* apuntes) { return banco::ExplotacionMayor(apuntes); }

// Every line rebuilt: the farm's numbers cleared before each run.
void BM_ReparaNumeracionMadrid(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  for (auto _ : st) {
    st.PauseTiming();
    core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET numero_madrid = NULL, Hoja = NULL "
                                      "WHERE A_Explotaciones = ?"),
                       {finca});
    st.ResumeTiming();
    if (!registro::ReparaNumeracionMadrid(finca)) st.SkipWithError("la numeración ha fallado");
  }
  st.counters["apuntes"] = apuntes;
}
BENCHMARK(BM_ReparaNumeracionMadrid)->Unit(benchmark::kMillisecond);

// What "Aceptar" runs for the pre-2012 Madrid book, until its first sheet
// is on screen: renumbering, running census, the rows and their sheets.
void BM_LibroMadridAnterior(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  int hojas = 0;
  for (auto _ : st) {
    registro::Impresion imp;
    imp.orden = *registro::PreparaOrden({});
    registro::ReparaNumeracionMadrid(finca);
    registro::PreparaImpresion(finca, imp);
    auto* v = VisorLibroRegional::crea(QStringLiteral("frmMadridAnterior"));
    v->idExplotacion = finca;
    v->orden = imp.orden;
    v->show();
    hojas = v->documento().cuenta();
    st.PauseTiming();
    delete v;
    core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET BalanceM = NULL WHERE A_Explotaciones = ?"), {finca});
    st.ResumeTiming();
  }
  st.counters["apuntes"] = apuntes;
  st.counters["hojas"] = hojas;
}
BENCHMARK(BM_LibroMadridAnterior)->Unit(benchmark::kMillisecond);

// The Andalucía balance of the reproducers: lines built, then its window
// until the first sheet is on screen.
void BM_BalanceAndalucia(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  int hojas = 0;
  for (auto _ : st) {
    registro::Impresion imp;
    imp.region = registro::Region::Andalucia;
    imp.balance = true;
    imp.reproductores = true;
    imp.orden = *registro::PreparaOrden({registro::Region::Andalucia, true, false, registro::EjemplaresLibro::Todos, {}});
    registro::PreparaImpresion(finca, imp);
    auto* v = VisorLibroRegional::crea(QStringLiteral("frmBalanceAndalucia"));
    v->idExplotacion = finca;
    v->orden = registro::OrdenDelVisor(imp);
    v->Reproductores = true;
    v->show();
    hojas = v->documento().cuenta();
    st.PauseTiming();
    delete v;
    st.ResumeTiming();
  }
  st.counters["apuntes"] = apuntes;
  st.counters["hojas"] = hojas;
}
BENCHMARK(BM_BalanceAndalucia)->Unit(benchmark::kMillisecond);

}  // namespace
