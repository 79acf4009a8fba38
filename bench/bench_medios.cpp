// Photos and videos on the 50,000-animal database: the photo report import
// of 500 small pictures named by their animals' codes, matched among all
// animals, copied and logged (goal: under 3 s); the photos browser of an
// animal with 20 camera-size pictures, from its opening until the three
// pictures of its first page are painted (goal: under 300 ms); and the
// "Fotografías" and "Videos" windows of an animal of the largest herd, from
// the command until the animals' list is filled, its first row current and
// the window painted (goal: under 300 ms each). Each case waits, processing
// events as the program would, until the user sees what they asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Actualizaciones.h"
#include "core/Globales.h"
#include "media/MarcoFoto.h"
#include "media/Medios.h"
#include "media/Ventanas.h"
#include "media/frmFotos.h"
#include "media/frmvideos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"

namespace {

QString carpetaReportaje() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    const db::Snapshot s = core::bd().snapshot(QStringLiteral(
        "SELECT cg(Sigla, FechaNacimiento, Sexo, Numero) FROM T_FICHAS WHERE FechaNacimiento IS NOT NULL "
        "ORDER BY A_Fichas DESC LIMIT 500"));
    QImage i(64, 48, QImage::Format_RGB32);
    i.fill(Qt::darkGreen);
    for (const auto& f : s.filas()) i.save(QDir(dir.path()).filePath(f[0].toString() + QStringLiteral(".jpg")));
    return true;
  }();
  Q_UNUSED(hecho);
  return dir.path();
}

void limpiaFotos() {
  QDir(media::CarpetaFotos()).removeRecursively();
  QDir().mkpath(media::CarpetaFotos());
  core::bd().execute(QStringLiteral("DELETE FROM T_FOTOS"));
}

void BM_ReportajeFotografico(benchmark::State& state) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  const QString dir = carpetaReportaje();
  media::ResultadoReportaje r;
  for (auto _ : state) {
    state.PauseTiming();
    limpiaFotos();
    state.ResumeTiming();
    r = media::ImportaFotosReportaje(dir, media::FotosReportaje(dir));
  }
  state.counters["incluidas"] = r.incluidas;
  limpiaFotos();
}
BENCHMARK(BM_ReportajeFotografico)->Unit(benchmark::kMillisecond)->Iterations(3);

// Processes events until listo() holds and once more, so that what was
// made ready is also painted. False after ten seconds.
template <class F>
bool espera(F listo) {
  QElapsedTimer t;
  t.start();
  while (!listo()) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (t.elapsed() > 10000) return false;
  }
  QApplication::processEvents();
  return true;
}

bool paginaLista(frmFotos* w) {
  for (auto* p : w->panel)
    if (p->cargando()) return false;
  return true;
}

// The first animal of the largest own herd, that herd made current.
qint32 animalDeLaMayorGanaderia() {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  ui::SimulaPantalla({1366, 768});
  g::idGanaderia = banco::GanaderiaMayor();
  return core::bd()
      .scalar(QStringLiteral("SELECT max(A_Fichas) FROM T_FICHAS WHERE A_Ganaderias = ?"), {g::idGanaderia})
      .toInt();
}

void BM_PrimeraPaginaFotos(benchmark::State& state) {
  const qint32 animal = animalDeLaMayorGanaderia();
  media::RegistraVentanas();
  // Made once for every repetition.
  static bool hechas = false;
  if (!hechas || core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FOTOS WHERE A_FICHAS = ?"), {animal}).toInt() != 20) {
    limpiaFotos();
    QImage camara(4000, 3000, QImage::Format_RGB32);
    camara.fill(Qt::darkYellow);
    for (int i = 0; i < 20; ++i) {
      const QString n = QStringLiteral("%1f%2.jpg").arg(animal).arg(i, 2, 10, QLatin1Char('0'));
      camara.save(QDir(media::CarpetaFotos()).filePath(n), "JPG", 90);
      core::bd().execute(QStringLiteral("INSERT INTO T_FOTOS (A_FICHAS, archivo, titulo) VALUES (?, ?, 'Foto')"),
                         {animal, n});
    }
    hechas = true;
  }
  int llenos = 0;
  bool listo = true;
  for (auto _ : state) {
    media::VaciaCacheFotos();
    auto* w = static_cast<frmFotos*>(forms::crea(QStringLiteral("frmFotos")));
    w->setProperty("ficha", animal);
    w->show();  // loads the animals, reads the photos, lays out the first page
    listo = espera([w] { return paginaLista(w); }) && listo;
    state.PauseTiming();
    llenos = 0;
    for (auto* p : w->panel) llenos += p->vacio() || p->imagen()->pixmap().width() < 10 ? 0 : 1;
    delete w;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["paneles_llenos"] = llenos;
  if (!listo) state.SkipWithError("la primera página no llegó a mostrarse");
}
// Medians of seven runs, each a cold first page (nothing decoded before).
BENCHMARK(BM_PrimeraPaginaFotos)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

// The window of an animal without photos or videos, so that what is timed is
// the window and its animals' list.
template <class Ventana>
void ventanaDeMedios(benchmark::State& state, const char* nombre, QTableView* Ventana::*lista) {
  const qint32 animal = animalDeLaMayorGanaderia();
  media::RegistraVentanas();
  core::CreaTablaVideosUrl(core::bd());  // as the program's start-up does
  core::bd().execute(QStringLiteral("DELETE FROM T_FOTOS WHERE A_FICHAS = ?"), {animal});
  int filas = 0;
  bool listo = true;
  for (auto _ : state) {
    auto* w = static_cast<Ventana*>(forms::crea(QString::fromLatin1(nombre)));
    w->setProperty("ficha", animal);
    w->show();
    QTableView* t = w->*lista;
    listo = espera([t] { return t->model()->rowCount() > 0 && t->currentIndex().row() == 0; }) && listo;
    state.PauseTiming();
    filas = t->model()->rowCount();
    delete w;
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["filas"] = filas;
  if (!listo) state.SkipWithError("la lista no llegó a mostrarse");
}

void BM_VentanaFotografias(benchmark::State& state) { ventanaDeMedios<frmFotos>(state, "frmFotos", &frmFotos::gridFichas); }
BENCHMARK(BM_VentanaFotografias)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

void BM_VentanaVideos(benchmark::State& state) { ventanaDeMedios<frmvideos>(state, "frmvideos", &frmvideos::gridFichas); }
BENCHMARK(BM_VentanaVideos)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

}  // namespace
