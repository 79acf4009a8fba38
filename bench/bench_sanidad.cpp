// A sanitary control for a whole herd: every living animal of the largest
// herd marked, then one control of each of the five kinds for them.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "sanitary/Tratamientos.h"
#include "synthetic/Sintetico.h"

namespace {

// Times putting one sanitary control of five kinds on the living animals of a herd. The setup
// builds the synthetic database once per process, held by function statics, points the program at
// it and returns the herd with the most animals that have no FechaBaja. The benchmark then marks
// the candidates, creates the controls and empties both control tables before the next pass.
qint32 prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return core::bd()
      .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE FechaBaja IS NULL AND A_Ganaderias > 0 "
                             "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
      .toInt();
}

void BM_ControlSanitarioDeLaGanaderia(benchmark::State& st) {
  const qint32 herd = prepara();
  const QDate hoy = QDate::currentDate();
  const sanitary::Consulta vivos =
      sanitary::ConsultaCandidatos(sanitary::Filtro{0, 0, 3, hoy}, sanitary::Regla::Control, herd);
  using namespace sanitary;
  int enlaces = 0;
  for (auto _ : st) {
    // Marks come first, since CreaControles is given the kinds, date and herd but no list of
    // animals.
    LimpiaMarcas();
    MarcaTodas(vivos, true);
    CreaControles({Desparasitado, Vitaminico, Infecciones, Curas, Otros}, hoy, herd);
    // Untimed: the links are counted before the deletes.
    st.PauseTiming();
    enlaces = core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO")).toInt();
    core::bd().execute(QStringLiteral("DELETE FROM T_EJEMPLARES_SANEAMIENTO"));
    core::bd().execute(QStringLiteral("DELETE FROM T_GRUPOS_SANEAMIENTO"));
    st.ResumeTiming();
  }
  if (enlaces == 0) st.SkipWithError("no se enlazó ningún animal");
  st.counters["enlaces"] = enlaces;
}
BENCHMARK(BM_ControlSanitarioDeLaGanaderia)->Unit(benchmark::kMillisecond);

}  // namespace
