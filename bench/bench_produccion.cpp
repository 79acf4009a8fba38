// The production report on the 50,000-animal database: the largest own
// herd, five years, the destino that holds most of its cows, every cow
// marked: set-up, then "Imprimir" of the menu until the viewer shows its
// first page (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "bench_comun.h"
#include "reports/Produccion.h"
#include "reports/VentanasProduccion.h"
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
    // Brand and device set, as a working herd has them: no notice on the way.
    r.bd->execute(QStringLiteral("UPDATE T_GANADERIAS SET Hierro = 'hierro.bmp', Divisa = 'divisa.bmp' WHERE A_Ganaderias = ?"),
                  {r.ganaderia});
    return r;
  }();
  return h;
}

void BM_Produccion(benchmark::State& state) {
  const Herd& h = herd();
  const int avisos = banco::DialogosMudos::mostrados;
  int vacas = 0, paginas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* menu = new frmMenuProduccion;
    menu->txtDestino = h.destino;
    menu->optInformeGMOsNacimiento->setChecked(true);
    menu->txtGMONacimientoHasta->setText(QString::number(h.anoFinal));
    state.ResumeTiming();
    vacas = reports::RellenaInfoProduccion(*h.bd, h.destino, false, 5, h.ganaderia, QDate::currentDate());
    h.bd->execute(QStringLiteral("UPDATE T_FICHAS SET selgen = (A_Fichas IN (SELECT a_fichas FROM T_INFOPRODUCCION))"));
    auto* visor = qobject_cast<VisorInforme*>(menu->preparaInforme());
    if (!visor) {
      state.SkipWithError("el menú rehusó el informe");
      break;
    }
    visor->show();
    QApplication::processEvents();
    paginas = visor->documento().cuenta();
    state.PauseTiming();
    delete menu;
    state.ResumeTiming();
  }
  if (banco::DialogosMudos::mostrados != avisos) state.SkipWithError(banco::DialogosMudos::ultimo.toUtf8().constData());
  state.counters["vacas"] = vacas;
  state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Produccion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
