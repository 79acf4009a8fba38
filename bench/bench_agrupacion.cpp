// The agrupación's documents on the made-up database (largest own herd): the
// GL3 selection opened, the GL4 selection of every year with its work list
// shown, and a confirmed GL3 of 44 animals stamped.
#include <benchmark/benchmark.h>

#include "bench_documentos.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

const Perfil& agrupacion(Documento d) { return perfil(Variante::Agrupacion, d); }

// From the window's command until its list is filled and its first row shown.
void BM_AgrupacionSeleccionGL3(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = agrupacion(Documento::GL3);
  st.counters["candidatos"] = banco::muestraLista(st, [] {}, [&] { return new SeleccionAnimales(p); });
}
BENCHMARK(BM_AgrupacionSeleccionGL3)->Unit(benchmark::kMillisecond);

void BM_AgrupacionSeleccionGL4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = agrupacion(Documento::GL4);
  st.counters["bajas"] = banco::muestraLista(
      st, [&] { RellenaGL4(p, QDate(1900, 1, 1), QDate(QDate::currentDate().year(), 12, 31)); },
      [&] { return new ListaTrabajo(p); });
}
BENCHMARK(BM_AgrupacionSeleccionGL4)->Unit(benchmark::kMillisecond);

void BM_AgrupacionSelloGL3De44(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = agrupacion(Documento::GL3);
  banco::deshaciendo(
      st,
      [] {
        core::bd().execute(QStringLiteral("INSERT INTO T_GL3 (a_fichas) SELECT A_Fichas FROM T_FICHAS WHERE "
                                          "A_Ganaderias = ? AND FechaBaja IS NULL AND \"FechaGL-3\" IS NULL LIMIT 44"),
                           {g::idGanaderia});
      },
      [&] { CierraDocumento(p, true, QDate(2024, 6, 1)); });
}
BENCHMARK(BM_AgrupacionSelloGL3De44)->Unit(benchmark::kMillisecond);

}  // namespace
