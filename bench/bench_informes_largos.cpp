// Long reports as the breeder waits for them on the 50,000-animal database:
// from the window's opening until its first page is painted, and until the
// whole document is laid out (what printing and the exports get), with the
// peak memory the layout adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <malloc.h>

#include "bench_comun.h"
#include "core/Globales.h"
#include "grading/VisoresTienta.h"
#include "reports/Subvenciones.h"

namespace {

// Resident and peak memory of the process, in MB (/proc/self/status).
double memoria(const char* campo) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith(campo)) return l.mid(qstrlen(campo)).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}
// From here on the peak is measured afresh.
void reiniciaPico() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

bool esperaA(const std::function<bool()>& listo) {
  QElapsedTimer t;
  t.start();
  while (!listo() && t.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 1);
  return listo();
}

// Opens the window `hace` gives once a repetition: the time of the run is
// until its whole layout is done (what printing and the exports wait for);
// "primera_ms" until its first page is painted; "memoria_MB" the peak the
// window adds to the process.
void mide(benchmark::State& st, const std::function<VisorInforme*()>& hace) {
  for (auto _ : st) {
    malloc_trim(0);  // what earlier runs freed goes back, so that it is not counted as reused
    const double antes = memoria("VmRSS:");
    reiniciaPico();
    QElapsedTimer t;
    t.start();
    QPointer<VisorInforme> w = hace();
    w->show();
    const bool primera = esperaA([&] {
      return w && w->paginaActual() == 1 && !w->findChild<QLabel*>(QStringLiteral("hoja"))->pixmap().isNull();
    });
    st.counters["primera_ms"] = double(t.elapsed());
    if (!primera) st.SkipWithError("no se mostró la primera página");
    // To look at the window as the first page shows: BANCO_CAPTURA=carpeta.
    if (qEnvironmentVariableIsSet("BANCO_CAPTURA") && w)
      w->grab().save(qEnvironmentVariable("BANCO_CAPTURA") + QLatin1Char('/') + w->objectName() +
                     QStringLiteral(".png"));
    esperaA([&] { return w && !w->cargando(); });
    st.PauseTiming();
    st.counters["paginas"] = w ? w->documento().cuenta() : 0;
    st.counters["memoria_MB"] = memoria("VmHWM:") - antes;
    delete w.data();
    QApplication::processEvents();
    st.ResumeTiming();
  }
}

void BM_ListadoTientasPrimeraPagina(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  mide(st, [] { return new frmListadoTientasPelcano; });
}
BENCHMARK(BM_ListadoTientasPrimeraPagina)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

void BM_InformeSubvencionesPrimeraPagina(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  const QDate fecha = db::aFecha(core::bd().scalar(QStringLiteral("SELECT max(FechaBaja) FROM T_FICHAS"))).addDays(91);
  mide(st, [fecha] {
    auto* w = new frmInformeSubvenciones;
    w->fecha = fecha;
    return w;
  });
}
BENCHMARK(BM_InformeSubvencionesPrimeraPagina)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace
