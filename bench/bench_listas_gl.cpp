// The herd-book lists as the user waits for them on the made-up database
// (largest own herd): the union's list of 10,000 incidences shown (opened
// again, and first opened with its marks to set), the
// agrupación's SOL-4 work list of every animal shown, and one mark in the
// longest work lists (LG-4 of every year, SOL-4 of every animal, GL-3
// selection), from the key to the row shown marked.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "bench_documentos.h"
#include "herdbook/ConsultasUnion.h"
#include "herdbook/ServicioUnion.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

// Every animal of the herd, alive or gone.
FiltroSol4 todos() {
  FiltroSol4 f;
  f.estado = FiltroSol4::Estado::Todos;
  return f;
}

void BM_UnionListaIncidencias10000(benchmark::State& st) {
  banco::preparaDocumentos();
  db::Database& bd = core::bd();
  bd.execute(QStringLiteral("DELETE FROM T_INCIDENCIAS"));
  bd.execute(QStringLiteral("INSERT INTO T_INCIDENCIAS (a_fichas, incidencia, fecha) SELECT A_Fichas, "
                            "'Falta la fecha de destete del ejemplar', '2024-06-01' FROM T_FICHAS "
                            "WHERE A_Ganaderias = ? ORDER BY A_Fichas LIMIT 10000"),
             {g::idGanaderia});
  // Arg 1: the first opening after the answer, every mark still to set
  // (cleared untimed before each run); 0: the list opened again.
  const bool primera = st.range(0) == 1;
  st.counters["incidencias"] = banco::muestraLista(
      st,
      [&] {
        if (!primera) return;
        st.PauseTiming();
        bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen <> 0"));
        st.ResumeTiming();
      },
      [] { return new frmEjemplaresIncidencias; });
  bd.execute(QStringLiteral("DELETE FROM T_INCIDENCIAS"));
}
BENCHMARK(BM_UnionListaIncidencias10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AgrupacionListaSol4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Agrupacion, Documento::SOL4);
  st.counters["animales"] = banco::muestraLista(st, [] {}, [&] {
    auto* w = new ListaTrabajo(p);
    w->filtroSol4 = todos();
    return w;
  });
}
BENCHMARK(BM_AgrupacionListaSol4)->Unit(benchmark::kMillisecond);

// One mark (and its unmark, so every run starts alike) in a list shown, on
// its middle row; gives the rows.
template <class Ventana, class Marca>
int marcaEnLista(benchmark::State& st, Ventana* w, Marca marca) {
  w->show();
  QApplication::processEvents();
  const int filas = w->grid()->model()->rowCount();
  for (auto _ : st) {
    w->grid()->setCurrentIndex(w->grid()->model()->index(filas / 2, 0));
    marca();
    QApplication::processEvents();  // the row repainted
    st.PauseTiming();
    w->grid()->setCurrentIndex(w->grid()->model()->index(filas / 2, 0));
    marca();
    QApplication::processEvents();
    st.ResumeTiming();
  }
  delete w;
  return filas;
}

void BM_MarcaEnListaLG4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Agrupacion, Documento::GL4);
  RellenaGL4(p, QDate(1900, 1, 1), QDate(QDate::currentDate().year(), 12, 31));
  auto* w = new ListaTrabajo(p);
  st.counters["bajas"] = marcaEnLista(st, w, [w] { w->marcaActual(); });
  core::bd().execute(QStringLiteral("DELETE FROM T_GL4"));
}
BENCHMARK(BM_MarcaEnListaLG4)->Unit(benchmark::kMillisecond);

void BM_MarcaEnListaSol4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Agrupacion, Documento::SOL4);
  auto* w = new ListaTrabajo(p);
  w->filtroSol4 = todos();
  st.counters["animales"] = marcaEnLista(st, w, [w] { w->marcaActual(); });
  PreparaSeleccion(p);
}
BENCHMARK(BM_MarcaEnListaSol4)->Unit(benchmark::kMillisecond);

void BM_MarcaEnSeleccionGL3(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Agrupacion, Documento::GL3);
  auto* w = new SeleccionAnimales(p);
  st.counters["candidatos"] = marcaEnLista(st, w, [w] { w->marcaActual(false); });
  PreparaSeleccion(p);
}
BENCHMARK(BM_MarcaEnSeleccionGL3)->Unit(benchmark::kMillisecond);

}  // namespace
