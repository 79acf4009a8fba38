// The genealogical data report over every animal of the synthetic herd,
// all marked, twenty columns and the scores: the query, the layout on a
// worker thread (as the report window builds it) and the PDF, with the
// peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <thread>

#include "bench_comun.h"
#include "core/Globales.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/FiltroDatosGen.h"
#include "genealogy/InformeDatosGen.h"

namespace {

using namespace genealogy::datosgen;

double picoMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

ParametrosDatosGen prepara() {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  db::Database& bd = core::bd();
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 1"));
  QVector<ColumnaDatosGen> columnas;
  for (const CampoDatosGen& c : CatalogoCampos()) {
    if (c.caracteristica || c.nombre.startsWith(QStringLiteral("Puntuaciones"))) continue;
    if (columnas.size() == 20) break;
    columnas.append({c.nombre, c.campo, DameTamanoCampo(c.nombre, 7) / 2});
  }
  DefinicionDatosGen::escribeEnCurso(bd, columnas, {});
  ParametrosDatosGen p;
  p.tam = 0.15;
  p.puntuaciones = true;
  p.ordenPuntuaciones = 3;
  p.orden = clausulaOrden({QStringLiteral("Nº/Guarismo")}, false, false);
  return p;
}

void BM_DatosGenealogicosConsulta(benchmark::State& st) {
  ParametrosDatosGen p = prepara();
  int filas = 0;
  for (auto _ : st) filas = leeDatosGen(core::bd(), p).filas.recordCount();
  st.counters["filas"] = filas;
}
BENCHMARK(BM_DatosGenealogicosConsulta)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DatosGenealogicosPaginas(benchmark::State& st) {
  ParametrosDatosGen p = prepara();
  const DatosInformeGen datos = leeDatosGen(core::bd(), p);
  int paginas = 0;
  for (auto _ : st) {
    std::thread t([&] { paginas = documentoDatosGen(p, datos).cuenta(); });
    t.join();
  }
  st.counters["paginas"] = paginas;
  st.counters["pico_MB"] = picoMb();
}
BENCHMARK(BM_DatosGenealogicosPaginas)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DatosGenealogicosPdf(benchmark::State& st) {
  ParametrosDatosGen p = prepara();
  const informe::Documento d = documentoDatosGen(p, leeDatosGen(core::bd(), p));
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("datosgen.pdf"));
  for (auto _ : st)
    if (!informe::exportaPdf(d, ruta).isEmpty()) st.SkipWithError("no se escribió el PDF");
  st.counters["paginas"] = d.cuenta();
  st.counters["pico_MB"] = picoMb();
}
BENCHMARK(BM_DatosGenealogicosPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// The report of 154 marked animals of the largest herd with the
// consanguinity column, as "Imprimir" makes it: each coefficient worked out
// (the whole pedigree loaded once) and written, then the rows read and the
// pages laid.
void BM_DatosGenealogicosConConsanguinidad(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  db::Database& bd = core::bd();
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 0"));
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 1 WHERE A_Fichas IN (SELECT A_Fichas FROM T_FICHAS "
                            "WHERE A_Ganaderias = ? ORDER BY FechaNacimiento DESC LIMIT 154)"),
             {banco::GanaderiaMayor()});
  QVector<ColumnaDatosGen> columnas;
  for (const CampoDatosGen& c : CatalogoCampos()) {
    if (c.caracteristica || c.nombre.startsWith(QStringLiteral("Puntuaciones"))) continue;
    if (columnas.size() < 7 || c.campo == QStringLiteral("cons_ejemplar"))
      columnas.append({c.nombre, c.campo, DameTamanoCampo(c.nombre, 7) / 2});
  }
  DefinicionDatosGen::escribeEnCurso(bd, columnas, {});
  ParametrosDatosGen p;
  p.tam = 0.15;
  p.orden = clausulaOrden({QStringLiteral("Nº/Guarismo")}, false, false);
  int paginas = 0;
  for (auto _ : st) {
    genealogy::Progreso mudo;
    calculaConsanguinidadMarcados(bd, mudo);
    paginas = documentoDatosGen(p, leeDatosGen(bd, p)).cuenta();
  }
  st.counters["paginas"] = paginas;
  st.counters["animales"] = bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE SelGen <> 0")).toInt();
}
BENCHMARK(BM_DatosGenealogicosConConsanguinidad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
