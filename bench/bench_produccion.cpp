// The production report on the 50,000-animal database: the largest own
// herd, five years, the destino that holds most of its cows, every cow
// marked: set-up, computation and the viewer's document (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "reports/Produccion.h"
#include "synthetic/Sintetico.h"

namespace {

struct Herd {
  db::Database* bd = nullptr;
  qint32 ganaderia = 0;
  QString destino;
  int anoFinal = 0;
};

const Herd& herd() {
  static QTemporaryDir dir;
  static const Herd h = [] {
    sintetico::Genera(dir.path(), sintetico::Opciones{});
    archivos::fijaCarpetaPrograma(dir.path());
    g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
    Herd r;
    r.bd = &core::bd();
    const db::Snapshot s = r.bd->snapshot(QStringLiteral(
        "SELECT f.A_Ganaderias, d.Descripcion, COUNT(*) AS n FROM T_FICHAS f JOIN T_DESTINOS d ON d.A_Destinos = "
        "f.A_Destinos WHERE upper(f.Sexo) = 'H' AND f.FechaBaja IS NULL GROUP BY f.A_Ganaderias, d.A_Destinos "
        "ORDER BY n DESC LIMIT 1"));
    r.ganaderia = s.campo(QStringLiteral("A_Ganaderias")).toInt();
    r.destino = s.campo(QStringLiteral("Descripcion")).toString();
    r.anoFinal = r.bd->scalar(QStringLiteral("SELECT MAX(anioganadero(FechaNacimiento)) FROM T_FICHAS")).toInt();
    g::idGanaderia = r.ganaderia;
    return r;
  }();
  return h;
}

void BM_Produccion(benchmark::State& state) {
  const Herd& h = herd();
  int vacas = 0;
  for (auto _ : state) {
    vacas = reports::RellenaInfoProduccion(*h.bd, h.destino, false, 5, h.ganaderia, QDate::currentDate());
    h.bd->execute(QStringLiteral("UPDATE T_FICHAS SET selgen = (A_Fichas IN (SELECT a_fichas FROM T_INFOPRODUCCION))"));
    reports::CalculaProduccionVacas(*h.bd, 3, QStringLiteral("gmo"), h.anoFinal);
    reports::DatosInformeProduccion d;
    d.anoFinal = h.anoFinal;
    d.destino = h.destino;
    d.ganaderia = h.ganaderia;
    benchmark::DoNotOptimize(reports::DocumentoProduccion(*h.bd, d));
  }
  state.counters["vacas"] = vacas;
}
BENCHMARK(BM_Produccion)->Unit(benchmark::kMillisecond);

}  // namespace
