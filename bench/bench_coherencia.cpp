// The coherence check of every own farm's book of the 50,000-animal
// database (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "register/CoherenciaRegistro.h"
#include "synthetic/Sintetico.h"

namespace {

void preparaCoherencia() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
}

void BM_CompruebaCoherenciaRegistro(benchmark::State& st) {
  preparaCoherencia();
  db::Database& bd = core::bd();
  for (auto _ : st) registro::CompruebaCoherenciaRegistro(bd);
  st.counters["apuntes"] = bd.scalar(QStringLiteral("SELECT count(*) FROM T_REGISTRO")).toDouble();
  st.counters["incoherencias"] = bd.scalar(QStringLiteral("SELECT count(*) FROM t_coherencia_registro")).toDouble();
}
BENCHMARK(BM_CompruebaCoherenciaRegistro)->Unit(benchmark::kMillisecond);

}  // namespace
