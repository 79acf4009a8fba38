// Sheets in bulk on the 50,000-animal database: the two-page sheets of 300
// animals of the largest own herd (both sexes), with their coefficients,
// into one PDF behind the progress dialog; and one page 1 and one page 2 of
// a two-page sheet from their window's load to the viewer.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "reports/Lote.h"
#include "reports/VentanasHoja.h"

namespace {

struct Muestra {
  QVector<reports::PeticionHoja> lista;
  qint32 vaca = 0;
};

const Muestra& muestra() {
  static const Muestra m = [] {
    int apuntes = 0;
    banco::ExplotacionMayor(&apuntes);
    auto& bd = core::bd();
    g::idGanaderia = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias IN (SELECT "
                                              "A_Ganaderias FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U') "
                                              "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                         .toInt();
    Muestra r;
    const db::Snapshot s = bd.snapshot(
        QStringLiteral("SELECT A_Fichas, Sexo FROM T_FICHAS WHERE A_Ganaderias = ? ORDER BY A_Fichas LIMIT 300"),
        {g::idGanaderia});
    for (const auto& f : s.filas()) {
      const bool vaca = f[1].toString() == QLatin1String("H");
      r.lista.append({vaca ? QStringLiteral("frmInformeFichaEjemplar2Pag1")
                           : QStringLiteral("frmInformeFichaEjemplarPadres2Pag1"),
                      f[0].toInt(), true});
    }
    r.vaca = bd.scalar(QStringLiteral("SELECT A_Madre FROM T_FICHAS WHERE A_Madre > 1 GROUP BY A_Madre "
                                      "ORDER BY count(*) DESC LIMIT 1"))
                 .toInt();
    return r;
  }();
  return m;
}

void BM_LoteDosHojas300Pdf(benchmark::State& st) {
  const Muestra& m = muestra();
  QTemporaryDir dir;
  int paginas = 0;
  for (auto _ : st) {
    informe::Documento doc;
    reports::ConstruyeLote(m.lista, doc);
    paginas = doc.cuenta();
    informe::exportaPdf(doc, dir.filePath(QStringLiteral("fichas.pdf")));
  }
  st.counters["fichas"] = m.lista.size();
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_LoteDosHojas300Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);

template <class Ventana>
void pagina(benchmark::State& st) {
  for (auto _ : st) {
    Ventana w;
    w.pantalla = true;
    w.idFicha = muestra().vaca;
    w.carga();
    benchmark::DoNotOptimize(w.documento().cuenta());
  }
}

// Page 1 alone: its page 2 is not opened here (the dialogs are mute).
void BM_HojaDosPagina1(benchmark::State& st) {
  for (auto _ : st) {
    reports::HojaMaquetada h;
    reports::ConstruyeHoja(core::bd(), QStringLiteral("frmInformeFichaEjemplar2Pag1"), muestra().vaca, {}, h);
    benchmark::DoNotOptimize(h.documento.cuenta());
  }
}
BENCHMARK(BM_HojaDosPagina1)->Unit(benchmark::kMillisecond);

void BM_HojaDosPagina2(benchmark::State& st) { pagina<frmInformeFichaEjemplar2Pag2>(st); }
BENCHMARK(BM_HojaDosPagina2)->Unit(benchmark::kMillisecond);

}  // namespace
