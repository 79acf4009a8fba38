// Herd-book documents on the made-up database: the GL1 of the largest lot
// (260 cows) ranked and laid out, the GL4 selection of the busiest exit year
// with its work list shown, and the stamping of a GL5 of 200 animals.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "bench_documentos.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

void prepara() { banco::preparaDocumentos(); }

void BM_GL1Lote260(benchmark::State& st) {
  prepara();
  db::Database& bd = core::bd();
  const qint32 lote =
      bd.scalar(QStringLiteral("SELECT A_Lotes FROM T_HEMBRAS_LOTE GROUP BY 1 ORDER BY count(*) DESC LIMIT 1")).toInt();
  const int tiene = bd.scalar(QStringLiteral("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?"), {lote}).toInt();
  // Tops the lot up to 260 with females not yet in it: a lot of 200 gets up to 60 more, one of 300
  // gets none. The max matters because SQLite reads a negative LIMIT as no limit and would insert
  // every remaining female.
  bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Lotes, A_Fichas_Vaca) SELECT ?, A_Fichas FROM T_FICHAS "
                            "WHERE Sexo = 'H' AND A_Fichas NOT IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE "
                            "WHERE A_Lotes = ?) LIMIT ?"),
             {lote, lote, std::max(0, 260 - tiene)});
  DatosDocumento d;
  d.idLote = lote;
  d.fecha = QDate(2024, 6, 1);
  int paginas = 0;
  for (auto _ : st) {
    // Done inside the loop so that the ranking is timed together with the layout, and before the
    // lines are read.
    PreparaLineasGL1(lote);
    const db::Snapshot lineas = LineasGL1(lote), cab = CabeceraLoteGL1(lote);
    paginas = PaginasDe(lineas.recordCount(), 50);
    // Pages count from 1: at 50 lines each, 260 cows make five full pages and a sixth with 10.
    // DoNotOptimize keeps the unused result from being optimised away.
    for (int k = 1; k <= paginas; ++k) benchmark::DoNotOptimize(crGL1(d, cab, lineas, k));
  }
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_GL1Lote260)->Unit(benchmark::kMillisecond);

void BM_SeleccionGL4(benchmark::State& st) {
  prepara();
  // GROUP BY 1 groups on the first result column, the exit year, so the ordering ranks years by
  // their number of exits.
  const int anio = core::bd()
                       .scalar(QStringLiteral("SELECT anio(FechaBaja) FROM T_FICHAS WHERE A_Ganaderias = ? AND "
                                              "FechaBaja IS NOT NULL GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"),
                               {g::idGanaderia})
                       .toInt();
  const Perfil& p = perfil(Variante::Union, Documento::GL4);
  // The first lambda fills the selection for the whole year, both end days given, and the second
  // makes the window that lists it.
  const int filas = banco::muestraLista(
      st, [&] { RellenaGL4(QDate(anio, 1, 1), QDate(anio, 12, 31)); }, [&] { return new ListaTrabajo(p); });
  st.counters["bajas"] = filas;
}
BENCHMARK(BM_SeleccionGL4)->Unit(benchmark::kMillisecond);

void BM_SelloGL5De200(benchmark::State& st) {
  prepara();
  const Perfil& p = perfil(Variante::Union, Documento::GL5);
  // The first lambda puts up to 200 of the herd's animals without an exit date into T_GL5, which
  // gives the second one something to stamp.
  banco::deshaciendo(
      st,
      [] {
        core::bd().execute(QStringLiteral("INSERT INTO T_GL5 (a_fichas) SELECT A_Fichas FROM T_FICHAS WHERE "
                                          "A_Ganaderias = ? AND FechaBaja IS NULL LIMIT 200"),
                           {g::idGanaderia});
      },
      [&] { CierraDocumento(p, true, QDate(2024, 6, 1)); });
}
BENCHMARK(BM_SelloGL5De200)->Unit(benchmark::kMillisecond);

}  // namespace
