// The consanguinity of every cow of the largest lot of the synthetic herd
// ("Todo"), computed and stored; and the cows grid of that lot.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "reproduction/Lotes.h"
#include "reproduction/NuevoLote.h"
#include "reproduction/VacasPosibles.h"
#include "synthetic/Sintetico.h"

namespace {

// The folder and the generated herd are function statics, made at the first call and kept until
// the process ends, so the benchmarks below work on one database and pay for it once. The path
// assignments run at each call and come before core::bd(), which takes no path of its own.
db::Database& prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return core::bd();
}

// Counts the rows of each lot and takes the id with most; ids of zero or below and nulls are left
// out. Between lots of equal size the query sets no preference.
qint32 loteMayor(db::Database& bd) {
  return bd.scalar(QStringLiteral("SELECT A_Lotes FROM T_HEMBRAS_LOTE WHERE A_Lotes > 0 GROUP BY A_Lotes "
                                  "ORDER BY count(*) DESC LIMIT 1"))
      .toInt();
}

void BM_ConsanguinidadTodoLoteMayor(benchmark::State& state) {
  db::Database& bd = prepara();
  const qint32 lote = loteMayor(bd);
  int vacas = 0;
  // The lot was chosen before the loop, so its query is not timed. Each pass works on the same
  // lot, and the counter keeps only the figure of the last one.
  for (auto _ : state) vacas = reproduction::ConsanguinidadLote(bd, lote).escritas;
  state.counters["vacas"] = vacas;
}
BENCHMARK(BM_ConsanguinidadTodoLoteMayor)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VacasLoteMayor(benchmark::State& state) {
  db::Database& bd = prepara();
  const qint32 lote = loteMayor(bd);
  for (auto _ : state) benchmark::DoNotOptimize(reproduction::VacasLote(bd, lote).recordCount());
}
BENCHMARK(BM_VacasLoteMayor)->Unit(benchmark::kMillisecond)->Iterations(5);

// The candidate cows, and the sires, of a new closed lot of 120 days in the
// herd with most animals, starting at the middle start date of its lots.
void BM_CandidatasLoteCerrado(benchmark::State& state) {
  db::Database& bd = prepara();
  const qint32 gan = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 "
                                              "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                         .toInt();
  // The offset is half the number of lots, rounded down: with 9 lots it is 4 and gives the fifth
  // date, with 10 it is 5 and gives the sixth.
  const QDate inicio = db::aFecha(bd.scalar(QStringLiteral("SELECT FechaInicio FROM T_LOTES ORDER BY FechaInicio "
                                                           "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM T_LOTES)")));
  int vacas = 0;
  // Both dates go in as arguments, so a start of 1 March gives 29 June as the other end.
  for (auto _ : state) vacas = reproduction::CargaVacasCandidatas(bd, gan, inicio, inicio.addDays(120), {}, false);
  state.counters["vacas"] = vacas;
}
BENCHMARK(BM_CandidatasLoteCerrado)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SementalesLoteCerrado(benchmark::State& state) {
  db::Database& bd = prepara();
  // The same start date as the candidates' case, so that both time the same span of 120 days.
  const QDate inicio = db::aFecha(bd.scalar(QStringLiteral("SELECT FechaInicio FROM T_LOTES ORDER BY FechaInicio "
                                                           "LIMIT 1 OFFSET (SELECT count(*) / 2 FROM T_LOTES)")));
  for (auto _ : state)
    benchmark::DoNotOptimize(reproduction::CargaSementales(bd, inicio, inicio.addDays(120), true,
                                                           reproduction::OrdenSementales::Apertura)
                                 .recordCount());
}
BENCHMARK(BM_SementalesLoteCerrado)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
