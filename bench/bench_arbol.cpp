// The pedigree tree on the 50,000-animal database, for the deepest pedigree
// among the youngest animals: the 63 boxes of the window, and the 513
// positions of "Print" with the five-generation page (goal: under 50 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "genealogy/Arbol.h"
#include "genealogy/InformeArbol.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// bd points to the program's own connection and is not owned; raiz is the animal at the root of
// the tree.
struct Herd {
  db::Database* bd = nullptr;
  qint32 raiz = 0;
};

// The search for the root runs once, inside the initializer of the static, and both benchmarks
// share its result. The folder is declared before it, so it is destroyed later.
const Herd& herd() {
  static QTemporaryDir dir;
  static const Herd h = [] {
    sintetico::Genera(dir.path(), sintetico::Opciones{});
    archivos::fijaCarpetaPrograma(dir.path());
    g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
    Herd r;
    r.bd = &core::bd();
    int mejor = -1;
    // Only animals with both parents known are candidates, at most 100 of them, youngest first.
    const db::Snapshot jovenes = r.bd->snapshot(QStringLiteral(
        "SELECT A_Fichas FROM T_FICHAS WHERE A_Padre > 0 AND A_Madre > 0 ORDER BY FechaNacimiento DESC LIMIT 100"));
    for (const auto& f : jovenes.filas()) {
      const QStringList p = genealogy::PosicionesArbol(*r.bd, f[0].toString());
      const int conocidas = static_cast<int>(std::count_if(p.begin(), p.end(), [](const QString& s) { return !s.isEmpty(); }));
      // Starting from -1, the first candidate is always accepted. The strict comparison keeps the
      // earlier one on a tie: counts of 40, 62 and 62 leave the second animal as root. The comma
      // puts both assignments under the same condition.
      if (conocidas > mejor) mejor = conocidas, r.raiz = f[0].toInt();
    }
    return r;
  }();
  return h;
}

void BM_ArbolCuadros(benchmark::State& state) {
  const Herd& h = herd();
  // DoNotOptimize keeps the otherwise unused tree from being optimized away.
  for (auto _ : state) benchmark::DoNotOptimize(genealogy::LlenaArbol(*h.bd, h.raiz));
}
BENCHMARK(BM_ArbolCuadros)->Unit(benchmark::kMillisecond);

void BM_ArbolImpreso(benchmark::State& state) {
  const Herd& h = herd();
  int conocidas = 0;
  for (auto _ : state) {
    // The positions are read again in every iteration, so the time covers the reading of the
    // pedigree as well as the page made from it.
    const QStringList p = genealogy::PosicionesArbol(*h.bd, QString::number(h.raiz));
    benchmark::DoNotOptimize(genealogy::GeneraInformeArbol(*h.bd, p, 5, std::nullopt));
    conocidas = static_cast<int>(std::count_if(p.begin(), p.end(), [](const QString& s) { return !s.isEmpty(); }));
  }
  state.counters["posiciones_conocidas"] = conocidas;
}
BENCHMARK(BM_ArbolImpreso)->Unit(benchmark::kMillisecond);

}  // namespace
