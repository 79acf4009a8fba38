// The characteristics filter on the 50,000-animal database: three marked
// tipos (two coats, one horn shape) applied as "Aceptar" does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "animals/FiltroCaracteristicas.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Generates the database once in a static temporary folder and makes it current on each call. The
// benchmark then resets the marks on the three levels of characteristics, marks exactly three
// tipos and times the filter that reads them. Marks and selection live in the database, so they
// outlast a call and must be reset before measuring.
void prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
}

void BM_FiltroTresEntradas(benchmark::State& st) {
  prepara();
  db::Database& b = core::bd();
  // The library may call this function more than once to settle the number of iterations, so marks
  // from an earlier call are cleared first.
  b.execute(QStringLiteral("UPDATE T_APARTADOS SET Datos = 0"));
  b.execute(QStringLiteral("UPDATE T_SUBAPARTADOS SET Datos = 0"));
  b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 0"));
  const QVariant pelo = b.scalar(QStringLiteral("SELECT A_Apartados FROM T_APARTADOS WHERE Descripcion = 'Pelo'"));
  // The order by CodCaracteristica makes the two coats the same ones on every call.
  b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 1 WHERE A_Tipos_Caracteristicas IN "
                           "(SELECT A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? "
                           "ORDER BY CodCaracteristica LIMIT 2)"),
            {pelo});
  // min() gives a single key, so this adds one mark to the two above: 2 + 1 = 3 entries, the
  // number tested next.
  b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 1 WHERE A_Tipos_Caracteristicas = "
                           "(SELECT min(t.A_Tipos_Caracteristicas) FROM T_TIPOS_CARACTERISTICAS t JOIN T_APARTADOS a "
                           "ON a.A_Apartados = t.A_Apartados WHERE a.Descripcion = 'Encornadura')"));
  // An error set before the loop makes it run no iterations, so a wrong set of marks is never
  // timed.
  if (animals::EntradasFiltro().size() != 3) st.SkipWithError("no hay tres entradas marcadas");
  int marcados = 0;
  for (auto _ : st) {
    // Opening the window clears the selection; "Aceptar" is what is timed.
    st.PauseTiming();
    animals::QuitaSeleccionEjemplares();
    st.ResumeTiming();
    marcados = animals::FiltraEjemplares();
  }
  if (marcados == 0) st.SkipWithError("el filtro no marcó ningún animal");
  st.counters["animales"] = marcados;
}
BENCHMARK(BM_FiltroTresEntradas)->Unit(benchmark::kMillisecond);

}  // namespace
