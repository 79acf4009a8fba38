// The list of bulls without bullfight of the largest own herd of the made-up
// database, built as the window shows it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bullfights/frmTorosSinLidia.h"
#include "core/Globales.h"
#include "lookup/Lista.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Times opening the window that lists bulls without a bullfight. The setup builds the database
// once per process and picks the largest herd whose type is not 'O', a null type counting as 'U'.
// The benchmark makes that herd current, then creates and shows a new window per pass.
qint32 herdMayor() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return core::bd()
      .scalar(QStringLiteral(
          "SELECT F.A_Ganaderias FROM T_FICHAS F JOIN T_GANADERIAS G ON G.A_Ganaderias = F.A_Ganaderias "
          "WHERE ifnull(G.TIPOGANADERIA, 'U') <> 'O' GROUP BY F.A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
      .toInt();
}

void BM_TorosSinLidia(benchmark::State& st) {
  g::idGanaderia = herdMayor();
  // The window is built without arguments, so its options are set in globals beforehand.
  g::opcionListaAnimales = false;
  g::sexoListaAnimales = QStringLiteral("M");
  int filas = 0;
  for (auto _ : st) {
    auto* w = new frmTorosSinLidia;
    w->show();
    filas = w->lista()->cuenta();
    // Destroying the window is left out of the time.
    st.PauseTiming();
    delete w;
    st.ResumeTiming();
  }
  st.counters["toros"] = filas;
}
BENCHMARK(BM_TorosSinLidia)->Unit(benchmark::kMillisecond);

}  // namespace
