// The one-page animal sheet on the 50,000-animal database: from the window's
// load until its first page is in the viewer, for the animal with the
// fullest pedigree (a cow) and for the sire with most calves.
#include <benchmark/benchmark.h>

#include "bench_comun.h"
#include "core/Globales.h"
#include "reports/VentanasHoja.h"

namespace {

struct Animales {
  qint32 vaca = 0, semental = 0;
  int crias = 0;
};

const Animales& animales() {
  static const Animales a = [] {
    int apuntes = 0;
    banco::ExplotacionMayor(&apuntes);
    Animales r;
    auto& bd = core::bd();
    // A cow whose four grandparents are all recorded, the youngest such.
    r.vaca = bd.scalar(QStringLiteral(
                           "SELECT f.A_Fichas FROM T_FICHAS f JOIN T_FICHAS p ON p.A_Fichas = f.A_Padre "
                           "JOIN T_FICHAS m ON m.A_Fichas = f.A_Madre JOIN T_FICHAS pp ON pp.A_Fichas = p.A_Padre "
                           "JOIN T_FICHAS pm ON pm.A_Fichas = p.A_Madre JOIN T_FICHAS mp ON mp.A_Fichas = m.A_Padre "
                           "JOIN T_FICHAS mm ON mm.A_Fichas = m.A_Madre JOIN T_FICHAS mmm ON mmm.A_Fichas = mm.A_Madre "
                           "WHERE f.Sexo = 'H' ORDER BY f.FechaNacimiento DESC LIMIT 1"))
                 .toInt();
    const db::Snapshot s = bd.snapshot(QStringLiteral(
        "SELECT A_Padre, count(*) FROM T_FICHAS WHERE A_Padre > 1 GROUP BY A_Padre ORDER BY 2 DESC LIMIT 1"));
    r.semental = s.campo(0).toInt();
    r.crias = s.campo(1).toInt();
    g::idGanaderia = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Fichas = ?"), {r.vaca}).toInt();
    return r;
  }();
  return a;
}

template <class Ventana>
void hoja(benchmark::State& st, qint32 id) {
  for (auto _ : st) {
    Ventana w;
    w.pantalla = true;
    w.idFicha = id;
    w.carga();
    benchmark::DoNotOptimize(w.documento().cuenta());
  }
}

void BM_HojaVacaPedigriCompleto(benchmark::State& st) {
  hoja<frmInformeFichaEjemplar>(st, animales().vaca);
}
BENCHMARK(BM_HojaVacaPedigriCompleto)->Unit(benchmark::kMillisecond);

void BM_HojaSementalMasCrias(benchmark::State& st) {
  hoja<frmInformeFichaEjemplarPadres>(st, animales().semental);
  st.counters["crias"] = animales().crias;
}
BENCHMARK(BM_HojaSementalMasCrias)->Unit(benchmark::kMillisecond);

}  // namespace
