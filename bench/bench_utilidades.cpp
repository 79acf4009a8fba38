// Backups on the 50,000-animal database: a data backup (consistent copy,
// zip, read back) and a data restore up to the staged file (extract, check
// and rebuild from our own schema), each under 5 s; and the swap the next
// start makes of the staged file (copy, check, save the previous one,
// rename), under 3 s.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Archivos.h"
#include "tools/CopiaSeguridad.h"

namespace {

// Times a data backup, a restore up to the staged file, and the swap of that file at start-up. The
// three run in that order of dependence: a restore needs a backup, and the swap needs what a
// restore leaves in Informes. Backups go to a temporary folder, and any error text or refusal ends
// the benchmark as skipped.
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
  // Bytes over 1,048,576, so a file of 5,242,880 bytes shows as 5.
  st.counters["MB"] = double(QFileInfo(archivo).size()) / (1 << 20);
}
BENCHMARK(BM_CopiaDeDatos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RestauracionDeDatosHastaPrepararla(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  QTemporaryDir fuera;
  const QString archivo = QDir(fuera.path()).filePath("datos.cop");
  // One backup, made before the loop, serves every restore.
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
    // The staged file is removed untimed, so the next restore starts without one.
    QFile::remove(pendiente);
    st.ResumeTiming();
  }
}
BENCHMARK(BM_RestauracionDeDatosHastaPrepararla)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CambioAlArrancar(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  QTemporaryDir fuera;
  const QString archivo = QDir(fuera.path()).filePath("datos.cop");
  const QString pendiente = archivos::ruta("Informes/ferrumba.imp");
  const QString preparada = QDir(fuera.path()).filePath("preparada.imp");
  QString error = tools::CopiaDatos(archivo);
  if (error.isEmpty()) error = tools::RestauraDatos(archivo);
  if (!error.isEmpty()) {
    st.SkipWithError(error.toStdString().c_str());
    return;
  }
  // The staged file is moved aside as a master copy, because a swap uses up the one in Informes.
  QFile::rename(pendiente, preparada);
  for (auto _ : st) {
    st.PauseTiming();
    // No connection may hold the database open while its file is replaced, as at a real start.
    db::Database::cierraTodas();
    // QFile::copy does not overwrite, so this relies on the previous swap having taken the staged
    // file away.
    QFile::copy(preparada, pendiente);
    st.ResumeTiming();
    if (!core::PasaBaseDatosPendiente(archivos::carpetaPrograma())) {
      st.SkipWithError("la base de datos preparada se ha rechazado");
      return;
    }
    st.PauseTiming();
    // Each swap saves the replaced database under this prefix; deleting those keeps full-size
    // copies from piling up.
    for (const QString& f : QDir(archivos::carpetaPrograma()).entryList({"ferrumba.imp.anterior-*"}, QDir::Files))
      QFile::remove(archivos::ruta(f));
    st.ResumeTiming();
  }
}
BENCHMARK(BM_CambioAlArrancar)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
