// The agrupación's GL-5 on the made-up database (largest own herd): its
// selection opened, and a confirmed sale of 200 animals stamped.
#include <benchmark/benchmark.h>

#include "bench_documentos.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

const Perfil& gl5() { return perfil(Variante::Agrupacion, Documento::GL5); }

void BM_AgrupacionSeleccionGL5(benchmark::State& st) {
  banco::preparaDocumentos();
  st.counters["vivos"] = banco::muestraLista(st, [] {}, [] { return new SeleccionAnimales(gl5()); });
}
BENCHMARK(BM_AgrupacionSeleccionGL5)->Unit(benchmark::kMillisecond);

void BM_AgrupacionSelloGL5De200(benchmark::State& st) {
  banco::preparaDocumentos();
  banco::deshaciendo(
      st,
      [] {
        core::bd().execute(QStringLiteral("INSERT INTO T_GL5 (a_fichas) SELECT A_Fichas FROM T_FICHAS WHERE "
                                          "A_Ganaderias = ? AND FechaBaja IS NULL LIMIT 200"),
                           {g::idGanaderia});
      },
      [] { CierraDocumento(gl5(), true, QDate(2024, 6, 1)); });
}
BENCHMARK(BM_AgrupacionSelloGL5De200)->Unit(benchmark::kMillisecond);

}  // namespace
