// Converting the 50,000-animal database, read through the database reader,
// into a fresh database of ours.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "tools/Conversion.h"

namespace {

void BM_ConvierteBaseCompleta(benchmark::State& estado) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  db::Database::cierra(g::rutaBaseDatos);
  QTemporaryDir dir;
  const QString destino = QDir(dir.path()).filePath(QStringLiteral("convertida.imp"));
  for (auto _ : estado) {
    estado.PauseTiming();
    db::Database::cierra(destino);
    QFile::remove(destino);
    estado.ResumeTiming();
    auto l = lectura::AbreLector(g::rutaBaseDatos);
    tools::ConvierteBaseDatos(*l, destino, dir.path());
  }
  db::Database::cierra(destino);
}
BENCHMARK(BM_ConvierteBaseCompleta)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
