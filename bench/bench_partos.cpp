// Calvings per year and share for every cow of the largest herd of the
// synthetic database, in one grouped query.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "reproduction/Partos.h"
#include "synthetic/Sintetico.h"

namespace {

// Makes the herd with most animals current and returns its females, each with a year. The library
// may call the benchmark several times while it settles the number of iterations; the statics keep
// the herd from being generated each time.
QHash<qint32, int> prepara() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  db::Database& bd = core::bd();
  g::idGanaderia = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 GROUP BY "
                                            "A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                       .toInt();
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT A_Fichas, strftime('%Y', FechaNacimiento) FROM T_FICHAS WHERE A_Ganaderias = ? AND "
                     "Sexo = 'H'"),
      {g::idGanaderia});
  QHash<qint32, int> vacas;
  // The year is that of birth plus three: a cow born in 2015 gets 2018. Without a birth date the
  // text is null and reads as 0, which gives 3.
  for (const auto& f : s.filas()) vacas.insert(f[0].toInt(), f[1].toInt() + 3);
  return vacas;
}

void BM_PartosPorAnoGanaderia(benchmark::State& st) {
  const QHash<qint32, int> vacas = prepara();
  // The last year is the current one, so the span of years grows with the date of the run.
  const int final = QDate::currentDate().year();
  for (auto _ : st) {
    const auto r = reproduction::CalculaPartosPorAnoVarias(vacas, reproduction::TipoAno::Guarismo, final);
    benchmark::DoNotOptimize(r.size());
  }
  st.counters["vacas"] = vacas.size();
}
BENCHMARK(BM_PartosPorAnoGanaderia)->Unit(benchmark::kMillisecond);

}  // namespace
