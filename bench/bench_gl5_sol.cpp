// The agrupación's GL-5 and SOL-4 on the made-up database (largest own
// herd): the GL-5 selection opened, a confirmed sale of 200 animals stamped,
// and the SOL-4 of every animal of the herd laid out.
#include <benchmark/benchmark.h>

#include "bench_documentos.h"
#include "herdbook/Hojas.h"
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

void BM_AgrupacionSOL4DeTodaLaGanaderia(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Agrupacion, Documento::SOL4);
  FiltroSol4 todos;
  todos.estado = FiltroSol4::Estado::Todos;
  PreparaSeleccion(p);
  MarcaListaSol4(p, todos);
  DatosDocumento d;
  d.fecha = QDate(2024, 5, 8);
  int paginas = 0;
  for (auto _ : st) paginas = p.hoja(d).cuenta();
  st.counters["paginas"] = paginas;
  PreparaSeleccion(p);
}
BENCHMARK(BM_AgrupacionSOL4DeTodaLaGanaderia)->Unit(benchmark::kMillisecond);

}  // namespace
