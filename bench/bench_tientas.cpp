// The tienta browser's list for the largest herd of the synthetic data:
// one query, rebuilt at every activation.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "grading/Tientas.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Times the tienta list of the herd with the most animals, departed ones included. The setup
// builds the database once per process and, if T_TIENTAS is empty, inserts a tienta for every
// animal of that herd, dated 24 months after birth; a missing birth date counts as 2000-01-01 and
// so gives 2002-01-01. Later calls find rows there and insert nothing.
qint32 preparaTientas() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  const qint32 herd = core::bd()
                          .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 "
                                                 "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                          .toInt();
  // Every animal of the herd without a tienta gets one.
  if (core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_TIENTAS")).toInt() == 0)
    core::bd().execute(QStringLiteral("INSERT INTO T_TIENTAS (A_Fichas, A_Ganaderias, FechaTienta, Lugar, A_Toreros) "
                                      "SELECT A_Fichas, A_Ganaderias, date(ifnull(FechaNacimiento, '2000-01-01'), "
                                      "'+24 months'), 'PLAZA', 0 FROM T_FICHAS WHERE A_Ganaderias = ?"),
                       {herd});
  return herd;
}

void BM_ListaTientas(benchmark::State& st) {
  // ListaTientas takes no herd argument, so the herd is made current before the loop.
  g::idGanaderia = preparaTientas();
  int filas = 0;
  for (auto _ : st) filas = grading::tientas::ListaTientas(true, 0).recordCount();
  // An empty list would give a meaningless time, so it is reported as an error.
  if (filas == 0) st.SkipWithError("sin tientas");
  st.counters["filas"] = filas;
}
BENCHMARK(BM_ListaTientas)->Unit(benchmark::kMillisecond);

}  // namespace
