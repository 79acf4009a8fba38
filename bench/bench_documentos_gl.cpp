// Herd-book documents on the made-up database: the GL2 selection of the
// busiest month with its work list shown, the GL3 selection window shown,
// and a GL3 sheet of a hundred pages laid out.
#include <benchmark/benchmark.h>

#include <QTableView>

#include "bench_documentos.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

struct Mes {
  int anio = 0, mes = 0;
};

// The largest own herd, its GL2 dates cleared, and its busiest month of
// births.
Mes prepara() {
  static const Mes mes = [] {
    banco::preparaDocumentos();
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET \"FechaGL-2\" = NULL WHERE A_Ganaderias = ?"),
                       {g::idGanaderia});
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT anio(FechaNacimiento), mes(FechaNacimiento) FROM T_FICHAS WHERE A_Ganaderias = ? "
                       "AND FechaNacimiento IS NOT NULL GROUP BY 1, 2 ORDER BY count(*) DESC LIMIT 1"),
        {g::idGanaderia});
    return Mes{s.filas()[0][0].toInt(), s.filas()[0][1].toInt()};
  }();
  return mes;
}

void BM_SeleccionGL2(benchmark::State& st) {
  const Mes m = prepara();
  const Perfil& p = perfil(Variante::Union, Documento::GL2);
  st.counters["becerros"] =
      banco::muestraLista(st, [&] { RellenaGL2(m.anio, m.mes); }, [&] { return new ListaTrabajo(p); });
}
BENCHMARK(BM_SeleccionGL2)->Unit(benchmark::kMillisecond);

void BM_SeleccionGL3(benchmark::State& st) {
  prepara();
  const Perfil& p = perfil(Variante::Union, Documento::GL3);
  st.counters["animales"] = banco::muestraLista(st, [] {}, [&] { return new SeleccionAnimales(p); });
}
BENCHMARK(BM_SeleccionGL3)->Unit(benchmark::kMillisecond);

void BM_HojaGL3CienPaginas(benchmark::State& st) {
  prepara();
  core::bd().execute(QStringLiteral("DELETE FROM T_GL3"));
  core::bd().execute(QStringLiteral("INSERT INTO T_GL3 (a_fichas, marca) SELECT A_Fichas, 1 FROM T_FICHAS "
                                    "ORDER BY A_Fichas LIMIT 4400"));
  DatosDocumento d;
  d.fecha = QDate(2024, 5, 6);
  int paginas = 0;
  for (auto _ : st) {
    const informe::Documento doc = crGL3(d, LineasGL3(), 4400);
    paginas = doc.cuenta();
  }
  st.counters["paginas"] = paginas;
}
BENCHMARK(BM_HojaGL3CienPaginas)->Unit(benchmark::kMillisecond);

}  // namespace
