// The canon summary of the largest own herd of the made-up database: every
// animal with its parents, tienta grades and three scores into T_CANON.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "grading/ResultadosAnimal.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Generates the database once per process into a temporary folder, makes it current and gives the
// key of the type 'U' herd with the most animals. The folder is static because the database is
// read from it for as long as the benchmarks run. The benchmark passes that key to LlenaCanon in
// each run, then counts T_CANON to check and report the last one.
qint32 prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return core::bd()
      .scalar(QStringLiteral("SELECT f.A_Ganaderias FROM T_FICHAS f JOIN T_GANADERIAS g ON g.A_Ganaderias = "
                             "f.A_Ganaderias WHERE g.TIPOGANADERIA = 'U' GROUP BY f.A_Ganaderias ORDER BY count(*) DESC "
                             "LIMIT 1"))
      .toInt();
}

void BM_CanonGanaderiaMayor(benchmark::State& st) {
  const qint32 ganaderia = prepara();
  grading::ResultadoCanon r;
  for (auto _ : st) r = grading::LlenaCanon(ganaderia);
  // Counted outside the timed loop; an empty table or a count that differs from the last result
  // marks the benchmark as failed.
  const int filas = core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_CANON")).toInt();
  if (filas == 0 || filas != r.ejemplares) st.SkipWithError("el canon no tiene los ejemplares de la ganadería");
  st.counters["ejemplares"] = filas;
  // A NULL grade is left out as well, since NULL <> '' is not true in SQL.
  st.counters["calificaciones"] =
      core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_CANON WHERE Calificacion1 <> ''")).toInt();
}
BENCHMARK(BM_CanonGanaderiaMayor)->Unit(benchmark::kMillisecond);

}  // namespace
