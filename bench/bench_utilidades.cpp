// Backups on the 50,000-animal database: a data backup (consistent copy,
// zip, read back) and a data restore up to the staged file (extract and
// check). Each should take under 5 s.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "tools/CopiaSeguridad.h"

namespace {

void BM_CopiaDeDatos(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  QTemporaryDir fuera;
  const QString archivo = QDir(fuera.path()).filePath("datos.cop");
  for (auto _ : st) {
    const QString error = tools::CopiaDatos(archivo);
    if (!error.isEmpty()) {
      st.SkipWithError(error.toStdString().c_str());
      return;
    }
  }
  st.counters["MB"] = double(QFileInfo(archivo).size()) / (1 << 20);
}
BENCHMARK(BM_CopiaDeDatos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RestauracionDeDatosHastaPrepararla(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  QTemporaryDir fuera;
  const QString archivo = QDir(fuera.path()).filePath("datos.cop");
  if (const QString error = tools::CopiaDatos(archivo); !error.isEmpty()) {
    st.SkipWithError(error.toStdString().c_str());
    return;
  }
  const QString pendiente = archivos::ruta("Informes/ferrumba.imp");
  for (auto _ : st) {
    const QString error = tools::RestauraDatos(archivo);
    if (!error.isEmpty()) {
      st.SkipWithError(error.toStdString().c_str());
      return;
    }
    st.PauseTiming();
    QFile::remove(pendiente);
    st.ResumeTiming();
  }
}
BENCHMARK(BM_RestauracionDeDatosHastaPrepararla)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
