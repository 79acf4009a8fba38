// The report generator's query over every animal of the synthetic herd:
// eight catalogue fields, one condition, read to the end.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "reports/Generador.h"
#include "synthetic/Sintetico.h"

namespace {

db::Database& prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return core::bd();
}

void BM_GeneradorConsulta(benchmark::State& state) {
  db::Database& bd = prepara();
  const auto g = reports::DescripcionGenerador({"1", "2", "4", "5", "9", "10", "11", "13"},
                                               {{"5", "Año ganadero", "mayor que", "1900"}});
  int filas = 0;
  for (auto _ : state) filas = informe::lee(bd, reports::CatalogoGenerador(), g.descripcion).recordCount();
  state.counters["filas"] = filas;
}
BENCHMARK(BM_GeneradorConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
