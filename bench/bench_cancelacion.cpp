// "Cancelar" while a report still reads the 50,000-animal database: from
// the click until its viewer is closed and gone, for the herd composition
// (counting the largest herd into its work table) and the individual record
// (the lines of the animal with most of them). The click comes in the middle
// of that reading, whose own length is given as a counter; and for the
// composition also while another save holds the database.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "bench_comun.h"
#include "core/Globales.h"
#include "reports/Composicion.h"
#include "reports/FichaIndividual.h"

namespace {

struct Ejemplar {
  qint32 idFicha = 0;
  int lineas = 0;
};

// The animal with most lines of an individual record.
Ejemplar EjemplarConMasLineas() {
  const db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT a, count(*) FROM (SELECT A_Fichas AS a FROM T_CARACTERISTICAS UNION ALL "
      "SELECT A_Fichas FROM T_NOTAS_LIDIA UNION ALL SELECT A_Fichas FROM T_NOTAS_TIENTA UNION ALL "
      "SELECT A_Fichas FROM T_CALIFICACIONES_LIDIA UNION ALL SELECT A_Fichas FROM T_CALIFICACIONES_TIENTA) "
      "GROUP BY a ORDER BY 2 DESC LIMIT 1"));
  if (s.vacio()) return {};
  return {s.campo(0).toInt(), s.campo(1).toInt()};
}

// Opens the viewer, clicks "Cancelar" `tras` ms later and times the click
// until the window is deleted. False when the window did not go.
bool CancelaA(const std::function<VisorInforme*()>& crea, double tras, double* ms, bool* enConsulta) {
  QPointer<VisorInforme> v = crea();
  v->show();
  QElapsedTimer t;
  t.start();
  while (t.nsecsElapsed() < qint64(tras * 1e6)) QApplication::processEvents(QEventLoop::AllEvents);
  if (!v || !v->cargando()) return false;
  *enConsulta = v->paginaActual() == 0;
  auto* cancelar = v->findChild<QPushButton*>(QStringLiteral("cmdCancelarCarga"));
  t.start();
  cancelar->click();
  while (v && t.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  *ms = t.nsecsElapsed() / 1e6;
  return v.isNull();
}

void Mide(benchmark::State& st, const std::function<void()>& consulta, const std::function<VisorInforme*()>& crea) {
  // The reading alone, to click in its middle.
  std::vector<double> duraciones;
  for (int i = 0; i < 5; ++i) {
    QElapsedTimer t;
    t.start();
    consulta();
    duraciones.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(duraciones.begin(), duraciones.end());
  const double lectura = duraciones[duraciones.size() / 2];
  int enConsulta = 0, veces = 0;
  for (auto _ : st) {
    double ms = 0;
    bool dentro = false;
    if (!CancelaA(crea, lectura / 2, &ms, &dentro)) {
      st.SkipWithError("la ventana no se cerró");
      break;
    }
    st.SetIterationTime(ms / 1000.0);
    ++veces;
    enConsulta += dentro ? 1 : 0;
  }
  st.counters["lectura_ms"] = lectura;
  st.counters["en_lectura"] = veces ? double(enConsulta) / veces : 0;
}

void BM_CancelarContaderoDuranteSuConsulta(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  const qint32 herd = banco::GanaderiaMayor();
  g::idGanaderia = herd;
  Mide(
      st, [herd] { reports::RellenaInfRegistro(core::bd(), herd); }, [] { return new frmInfRegistro; });
}
BENCHMARK(BM_CancelarContaderoDuranteSuConsulta)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3);

// The same while another save holds the database: the composition's worker
// waits for it to put its rows in place, and the click ends that wait.
void BM_CancelarContaderoConLaBaseOcupada(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  g::idGanaderia = banco::GanaderiaMayor();
  for (auto _ : st) {
    core::bd().execute(QStringLiteral("BEGIN IMMEDIATE"));
    double ms = 0;
    bool dentro = false;
    const bool cerrada = CancelaA([] { return new frmInfRegistro; }, 50, &ms, &dentro);
    core::bd().execute(QStringLiteral("COMMIT"));
    if (!cerrada) {
      st.SkipWithError("la ventana no se cerró");
      break;
    }
    st.SetIterationTime(ms / 1000.0);
  }
}
BENCHMARK(BM_CancelarContaderoConLaBaseOcupada)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3);

void BM_CancelarFichaIndividualDuranteSuConsulta(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  const Ejemplar e = EjemplarConMasLineas();
  st.counters["lineas"] = e.lineas;
  Mide(
      st, [e] { reports::RellenaFichaIndividual(core::bd(), e.idFicha); },
      [e] {
        auto* v = new frmFichaIndividual;
        v->idFicha = e.idFicha;
        return v;
      });
}
BENCHMARK(BM_CancelarFichaIndividualDuranteSuConsulta)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3);

}  // namespace
