// The union's SOL4 and the association's GL4 on the made-up database: the
// SOL4 work list of the largest own herd with every cattle year (sel
// cleared, list read and shown), the SOL4 of every living animal of that
// herd laid out, and the association GL4 selection from 1900 to this year.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "bench_documentos.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

const FiltroSol4 kTodos{QStringLiteral("1900"), QString::number(QDate::currentDate().year() + 1), QString(),
                        FiltroSol4::Estado::Todos};

void BM_ListaSol4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Union, Documento::SOL4);
  // Showing it clears every sel and reads the list.
  st.counters["animales"] = banco::muestraLista(st, [] {}, [&] {
    auto* w = new ListaTrabajo(p);
    w->filtroSol4 = kTodos;
    return w;
  });
}
BENCHMARK(BM_ListaSol4)->Unit(benchmark::kMillisecond);

void BM_DocumentoSol4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Union, Documento::SOL4);
  DesmarcaTodos(p);
  MarcaListaSol4({QString(), QString(), QString(), st.range(0) ? FiltroSol4::Estado::Todos : FiltroSol4::Estado::Altas});
  DatosDocumento d;
  d.fecha = QDate(2024, 3, 5);
  int paginas = 0;
  for (auto _ : st) {
    const informe::Documento doc = crSol4(d, LineasSol4());
    paginas = doc.cuenta();
    benchmark::DoNotOptimize(paginas);
  }
  DesmarcaTodos(p);
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_DocumentoSol4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);  // living, every animal

void BM_SeleccionGL4Asociacion(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Asociacion, Documento::GL4);
  int n = 0;
  for (auto _ : st) n = RellenaGL4(p, QDate(1900, 1, 1), QDate(QDate::currentDate().year(), 12, 31));
  st.counters["bajas"] = n;
}
BENCHMARK(BM_SeleccionGL4Asociacion)->Unit(benchmark::kMillisecond);

}  // namespace
