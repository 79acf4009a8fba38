// Photos on the 50,000-animal database: the photo report import of 500
// small pictures named by their animals' codes, matched among all animals,
// copied and logged (goal: under 3 s); and the photos browser of an animal
// with 20 camera-size pictures, from its opening until its first page is
// shown (goal: under 300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "media/MarcoFoto.h"
#include "media/Medios.h"
#include "media/Ventanas.h"
#include "media/frmFotos.h"
#include "platform/Formularios.h"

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

void BM_PrimeraPaginaFotos(benchmark::State& state) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  media::RegistraVentanas();
  limpiaFotos();
  const db::Snapshot a =
      core::bd().snapshot(QStringLiteral("SELECT A_Fichas, A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 ORDER BY A_Fichas LIMIT 1"));
  const qint32 animal = a.campo(0).toInt();
  g::idGanaderia = a.campo(1).toInt();
  QImage camara(4000, 3000, QImage::Format_RGB32);
  camara.fill(Qt::darkYellow);
  for (int i = 0; i < 20; ++i) {
    const QString n = QStringLiteral("%1f%2.jpg").arg(animal).arg(i, 2, 10, QLatin1Char('0'));
    camara.save(QDir(media::CarpetaFotos()).filePath(n), "JPG", 90);
    core::bd().execute(QStringLiteral("INSERT INTO T_FOTOS (A_FICHAS, archivo, titulo) VALUES (?, ?, 'Foto')"),
                       {animal, n});
  }
  int llenos = 0;
  for (auto _ : state) {
    media::VaciaCacheFotos();
    auto* w = static_cast<frmFotos*>(forms::crea(QStringLiteral("frmFotos")));
    w->setProperty("ficha", animal);
    w->show();  // loads the animals, reads the photos, fills the first page
    state.PauseTiming();
    llenos = 0;
    for (auto* p : w->panel) llenos += p->vacio() ? 0 : 1;
    delete w;
    state.ResumeTiming();
  }
  state.counters["paneles_llenos"] = llenos;
  limpiaFotos();
}
BENCHMARK(BM_PrimeraPaginaFotos)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
