// Sanitary campaigns for a whole herd: every living animal of the largest
// herd marked, four campaigns created for them, then the campaigns list
// with its counts read.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "sanitary/Campanas.h"
#include "synthetic/Sintetico.h"

namespace {

qint32 preparaCampanas() {
  static QTemporaryDir dir;
  // The database is generated on the first call only; later calls in the same process find it as
  // the previous run left it, which is why the loop below deletes what it creates.
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  // Only living animals with a positive herd key are counted, so the herd chosen is the largest by
  // animals present and not by records kept.
  return core::bd()
      .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE FechaBaja IS NULL AND A_Ganaderias > 0 "
                             "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
      .toInt();
}

void BM_CampanasDeLaGanaderia(benchmark::State& st) {
  const qint32 herd = preparaCampanas();
  const QDate hoy = QDate::currentDate();
  using namespace sanitary;
  // The candidate query is built once, outside the timing; marking is what runs it in each round.
  const Consulta vivos = ConsultaCandidatosCampana(Filtro{0, 0, 3, hoy}, herd);
  int filas = 0, enlaces = 0;
  for (auto _ : st) {
    // Old marks go first, so that the campaigns take in just the animals marked in this round.
    LimpiaMarcas();
    MarcaTodas(vivos, true);
    CreaCampanas({"BRUCELOSIS", "LEUCOSIS", "PERINEUMONIA", "TUBERCULOSIS"}, hoy, herd);
    filas = ConsultaCampanas().lee().recordCount();
    // Counting the links and emptying both tables is left out of the time. The deletion lets each
    // round start without campaigns, so the list read above shows 4 rows every time instead of 4,
    // 8, 12.
    st.PauseTiming();
    enlaces = core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_Ejem_Campana_Saneamiento")).toInt();
    // Links are removed before the campaigns they refer to, so none is left pointing to a deleted
    // campaign.
    core::bd().execute(QStringLiteral("DELETE FROM T_Ejem_Campana_Saneamiento"));
    core::bd().execute(QStringLiteral("DELETE FROM T_CampanaSaneamiento"));
    st.ResumeTiming();
  }
  // Checked on the last round: four names must give four campaigns, and zero links would mean that
  // no animal had been marked.
  if (filas != 4 || enlaces == 0) st.SkipWithError("las campañas no se crearon");
  st.counters["enlaces"] = enlaces;
}
BENCHMARK(BM_CampanasDeLaGanaderia)->Unit(benchmark::kMillisecond);

}  // namespace
