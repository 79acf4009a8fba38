// The report of bullfights by plaza with every plaza marked, on the own
// herd with the most bullfights of the made-up database: its rows and its
// page model.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bullfights/InformesToros.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Times the bullfights-by-plaza report, both its query and its page layout. prepara() generates
// the synthetic database once per process, points the global path at it before core::bd() is asked
// for data, and returns the herd with most bullfights. The benchmark stores that herd in
// g::idGanaderia, marks the plazas and fetches the herd's name before the timed loop.
qint32 prepara() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  // A herd with no type counts as 'U' and stays in; without ifnull, NULL <> 'O' would not be true
  // and the herd would drop out.
  const db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT L.A_Ganaderias FROM T_LIDIAS L JOIN T_GANADERIAS G ON G.A_Ganaderias = L.A_Ganaderias "
      "WHERE ifnull(G.TIPOGANADERIA, 'U') <> 'O' GROUP BY L.A_Ganaderias ORDER BY count(*) DESC LIMIT 1"));
  return static_cast<qint32>(s.campo(0).toLongLong());
}

void BM_InformePlazas(benchmark::State& st) {
  g::idGanaderia = prepara();
  bullfights::MarcaTodas(bullfights::Marcas::Plazas, true);
  const QString nombre = core::DameNombreGanaderia(g::idGanaderia);
  int filas = 0, paginas = 0;
  for (auto _ : st) {
    const db::Snapshot s = bullfights::FilasInformePlazas(g::idGanaderia);
    const informe::Documento d = bullfights::DocumentoInformePlazas(s, nombre);
    filas = s.recordCount();
    paginas = d.cuenta();
  }
  if (filas == 0) st.SkipWithError("el informe no tiene filas");
  st.counters["filas"] = filas;
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_InformePlazas)->Unit(benchmark::kMillisecond);

}  // namespace
