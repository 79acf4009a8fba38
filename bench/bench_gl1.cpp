// The mating declarations GL1 of the agrupación, the association and BEXAL
// on the made-up database: every page of the largest lot ranked and laid out
// with the coat codes and the brand picture, the same for a lot enlarged to
// 1,000 cows (20 pages), and the chooser's list of the largest own herd.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "bench_documentos.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

qint32 loteMayor() {
  return core::bd()
      .scalar(QStringLiteral("SELECT A_Lotes FROM T_HEMBRAS_LOTE GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"))
      .toInt();
}

// Every page of the lot's declaration in a variant's sheet.
int declaracion(Variante v, qint32 lote) {
  DatosDocumento d;
  d.idLote = lote;
  d.fecha = QDate(2024, 6, 1);
  PreparaLineasGL1(lote);
  const db::Snapshot lineas = LineasGL1(lote), cab = CabeceraLoteGL1(lote);
  const int paginas = PaginasDe(lineas.recordCount(), 50);
  for (int k = 1; k <= paginas; ++k) benchmark::DoNotOptimize(crLG1(perfil(v, Documento::GL1), d, cab, lineas, k));
  return paginas;
}

void BM_DeclaracionLG1(benchmark::State& st) {
  banco::preparaDocumentos();
  const Variante v = static_cast<Variante>(st.range(0));
  const qint32 lote = loteMayor();
  int paginas = 0;
  for (auto _ : st) paginas = declaracion(v, lote);
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_DeclaracionLG1)
    ->Arg(int(Variante::Agrupacion))
    ->Arg(int(Variante::Asociacion))
    ->Arg(int(Variante::Bexal))
    ->Unit(benchmark::kMillisecond);

void BM_DeclaracionLG1De1000(benchmark::State& st) {
  banco::preparaDocumentos();
  db::Database& bd = core::bd();
  const qint32 lote = loteMayor();
  struct Deshaz {};
  int paginas = 0;
  try {
    bd.transaccion([&] {
      const int tiene = bd.scalar(QStringLiteral("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?"), {lote}).toInt();
      bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Lotes, A_Fichas_Vaca) SELECT ?, A_Fichas FROM T_FICHAS "
                                "WHERE Sexo = 'H' AND A_Fichas NOT IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE "
                                "WHERE A_Lotes = ?) LIMIT ?"),
                 {lote, lote, std::max(0, 1000 - tiene)});
      for (auto _ : st) paginas = declaracion(Variante::Bexal, lote);
      throw Deshaz{};  // the made-up database stays as it was
    });
  } catch (const Deshaz&) {
  }
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_DeclaracionLG1De1000)->Unit(benchmark::kMillisecond);

void BM_ElegidorLG1(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = perfil(Variante::Agrupacion, Documento::GL1);
  st.counters["lotes"] = banco::muestraLista(st, [] {}, [&] { return new EleccionLote(p); });
}
BENCHMARK(BM_ElegidorLG1)->Unit(benchmark::kMillisecond);

}  // namespace
