// Opening the bullfight browser on the own herd with the most bullfights of
// the made-up database: the list, the first bullfight's bulls, the totals
// and the panes of the first bull.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bullfights/frmLidias2.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

qint32 prepara(int* lidias) {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  const db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT L.A_Ganaderias, count(*) FROM T_LIDIAS L JOIN T_GANADERIAS G ON G.A_Ganaderias = L.A_Ganaderias "
      "WHERE ifnull(G.TIPOGANADERIA, 'U') <> 'O' GROUP BY L.A_Ganaderias ORDER BY 2 DESC LIMIT 1"));
  *lidias = s.campo(1).toInt();
  return static_cast<qint32>(s.campo(0).toLongLong());
}

void BM_AbreLidias2(benchmark::State& st) {
  int lidias = 0;
  g::idGanaderia = prepara(&lidias);
  int toros = 0;
  for (auto _ : st) {
    auto* w = new frmLidias2;
    w->show();
    if (w->lidias()->cuenta() != lidias) st.SkipWithError("la lista no muestra todas las lidias");
    toros = w->toros()->cuenta();
    st.PauseTiming();
    delete w;
    st.ResumeTiming();
  }
  st.counters["lidias"] = lidias;
  st.counters["toros"] = toros;
}
BENCHMARK(BM_AbreLidias2)->Unit(benchmark::kMillisecond);


}  // namespace
