// The genealogy exchange on the 50,000-animal database: exporting 1,000
// animals with every ancestor, and importing that file into a fresh
// database.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "core/Instalacion.h"
#include "genealogy/Intercambio.h"

namespace {

// Times the export of marked animals with their ancestors, and the import of the resulting file
// into a new database. Both benchmarks share the one Intercambio that datos() builds on first use,
// whose constructor creates the exchange file and marks the animals. The import depends on a fixed
// order: export, close, copy to envio, then load into a fresh copy of an empty database.
struct Intercambio {
  // Must stay declared before the two paths, whose initialisers call dir.path(); members are
  // initialised in declaration order.
  QTemporaryDir dir;
  QString plantilla = QDir(dir.path()).filePath(QStringLiteral("ferrumbagenealogia.imp"));
  QString envio = QDir(dir.path()).filePath(QStringLiteral("envio.imp"));

  Intercambio() {
    int apuntes = 0;
    banco::ExplotacionMayor(&apuntes);
    core::CreaBaseGenealogia(plantilla);
    db::Database& bd = core::bd();
    // Clears earlier marks first, so that only the animals chosen next, at most 1000 with both
    // parents known, are marked.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0"));
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (SELECT A_Fichas FROM T_FICHAS "
                              "WHERE A_Padre > 0 AND A_Madre > 0 ORDER BY A_Fichas DESC LIMIT 1000)"));
  }
  // Lets the import benchmark produce its own input, even when it runs alone. The database is
  // closed before its file is copied.
  void exporta() {
    genealogy::ExportaGenealogia(core::bd(), plantilla, true);
    db::Database::cierra(plantilla);
  }
};

Intercambio& datos() {
  static Intercambio i;
  return i;
}

void BM_ExportaMilConAscendientes(benchmark::State& estado) {
  Intercambio& i = datos();
  int escritos = 0;
  for (auto _ : estado) escritos = genealogy::ExportaGenealogia(core::bd(), i.plantilla, true).ejemplares;
  estado.counters["ejemplares"] = escritos;
  db::Database::cierra(i.plantilla);
}
BENCHMARK(BM_ExportaMilConAscendientes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportaEnBaseNueva(benchmark::State& estado) {
  Intercambio& i = datos();
  i.exporta();
  // QFile::copy does not overwrite an existing file, so the old one has to go first.
  QFile::remove(i.envio);
  QFile::copy(i.plantilla, i.envio);
  const QString limpia = QDir(i.dir.path()).filePath(QStringLiteral("limpia.imp"));
  // Each repetition starts from a fresh database of its own.
  db::Database::cierra(limpia);
  QFile::remove(limpia);
  core::CreaBaseDatos(limpia, i.dir.path());
  const QString destino = QDir(i.dir.path()).filePath(QStringLiteral("destino.imp"));
  int anadidos = 0;
  for (auto _ : estado) {
    // Replacing the destination is left out of the timing; reading the exchange file is included.
    estado.PauseTiming();
    db::Database::cierra(destino);
    QFile::remove(destino);
    QFile::copy(limpia, destino);
    estado.ResumeTiming();
    const genealogy::ArchivoGenealogia archivo = genealogy::ArchivoGenealogia::lee(i.envio);
    anadidos = genealogy::ImportaGenealogia(db::Database::en(destino), archivo, 1).fichas;
  }
  estado.counters["fichas"] = anadidos;
  db::Database::cierra(destino);
}
BENCHMARK(BM_ImportaEnBaseNueva)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
