// LIKE with several wildcards against long remarks: the time must grow with
// the length of the text, not explode with the number of %.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/Db.h"

namespace {

db::Database& base() {
  static QTemporaryDir dir;
  return db::Database::en(dir.filePath(QStringLiteral("like.imp")));
}

// A text of n characters that almost matches "%A%B%C%D%E%Z": every
// wildcard has many places to try.
void BM_LikeVariosComodines(benchmark::State& st) {
  QString texto;
  while (texto.size() < st.range(0)) texto += QStringLiteral("ABCDE ");
  texto.truncate(static_cast<int>(st.range(0)));
  db::Database& bd = base();
  for (auto _ : st) {
    const QVariant r = bd.scalar(QStringLiteral("SELECT ? LIKE '%A%B%C%D%E%Z'"), {texto});
    benchmark::DoNotOptimize(r);
  }
  st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_LikeVariosComodines)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

}  // namespace
