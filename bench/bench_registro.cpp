// Opening the register book of the farm with the most entries of the
// 50,000-animal database, as the register menu opens it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "register/LibroRegistro.h"
#include "register/frmRegistroV2.h"
#include "synthetic/Sintetico.h"

namespace {

// The generated database, made once, made current; gives the largest book.
qint32 prepara(int* apuntes) {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  const db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT A_Explotaciones, count(*) FROM T_REGISTRO GROUP BY A_Explotaciones ORDER BY 2 DESC LIMIT 1"));
  *apuntes = s.campo(1).toInt();
  return static_cast<qint32>(s.campo(0).toLongLong());
}

// The window: cause positions brought up to date, the list read and shown.
void BM_AbreLibroRegistro(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  registro::NumerarRegistroExplotacion(finca);  // the first opening ever writes them all
  for (auto _ : st) {
    auto* libro = new frmRegistroV2;
    libro->idExpotaciones = finca;
    libro->show();
    if (libro->grid()->model()->rowCount() != apuntes) st.SkipWithError("el libro no muestra todos sus apuntes");
    st.PauseTiming();
    delete libro;
    st.ResumeTiming();
  }
  st.counters["apuntes"] = apuntes;
}
BENCHMARK(BM_AbreLibroRegistro)->Unit(benchmark::kMillisecond);

// The first opening after many new entries: every position is written.
void BM_NumeraRegistroExplotacion(benchmark::State& st) {
  int apuntes = 0;
  const qint32 finca = prepara(&apuntes);
  for (auto _ : st) {
    st.PauseTiming();
    core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET OrdenRegistro = NULL WHERE A_Explotaciones = ?"),
                       {finca});
    st.ResumeTiming();
    registro::NumerarRegistroExplotacion(finca);
  }
  st.counters["apuntes"] = apuntes;
}
BENCHMARK(BM_NumeraRegistroExplotacion)->Unit(benchmark::kMillisecond);

}  // namespace
