// BEXAL's documents on the made-up database (largest own herd): the LG4
// selection of every year with its work list shown, the GL2 selection of the
// busiest month, and each sheet full laid out.
#include <benchmark/benchmark.h>

#include "bench_documentos.h"
#include "herdbook/Hojas.h"
#include "herdbook/VentanasGL.h"

namespace {

using namespace herdbook;

const Perfil& bexal(Documento d) { return perfil(Variante::Bexal, d); }

void BM_BexalSeleccionLG4(benchmark::State& st) {
  banco::preparaDocumentos();
  const Perfil& p = bexal(Documento::GL4);
  // The first callable fills the work table for the whole span and the second creates the window
  // that lists it. The span runs to 31 December of the current year, so dates later this year are
  // included.
  st.counters["bajas"] = banco::muestraLista(
      st, [&] { RellenaGL4(p, QDate(1900, 1, 1), QDate(QDate::currentDate().year(), 12, 31)); },
      [&] { return new ListaTrabajo(p); });
}
BENCHMARK(BM_BexalSeleccionLG4)->Unit(benchmark::kMillisecond);

void BM_BexalSeleccionGL2(benchmark::State& st) {
  banco::preparaDocumentos();
  db::Database& bd = core::bd();
  // Births are grouped by year and month over the whole herd and the fullest group is kept. The
  // next line reads row 0 directly, so the herd must hold at least one animal with a birth date.
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT anio(FechaNacimiento), mes(FechaNacimiento) FROM T_FICHAS WHERE A_Ganaderias = ? AND "
                     "FechaNacimiento IS NOT NULL GROUP BY 1, 2 ORDER BY count(*) DESC LIMIT 1"),
      {g::idGanaderia});
  const int anio = s.filas()[0][0].toInt(), mes = s.filas()[0][1].toInt();
  // The GL-2 date and the nomostrarGL2A mark are reset for the whole herd, so values left from
  // before do not thin out the month's selection.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET \"FechaGL-2\" = NULL, nomostrarGL2A = 0 WHERE A_Ganaderias = ?"),
             {g::idGanaderia});
  const Perfil& p = bexal(Documento::GL2);
  st.counters["becerros"] =
      banco::muestraLista(st, [&] { RellenaGL2(p, anio, mes); }, [&] { return new ListaTrabajo(p); });
}
BENCHMARK(BM_BexalSeleccionGL2)->Unit(benchmark::kMillisecond);

// Each sheet with every line of its page taken: 0 GL2, 1 GL3, 2 LG4.
void BM_BexalHojaLlena(benchmark::State& st) {
  banco::preparaDocumentos();
  db::Database& bd = core::bd();
  const Documento d = st.range(0) == 0 ? Documento::GL2 : st.range(0) == 1 ? Documento::GL3 : Documento::GL4;
  const Perfil& p = bexal(d);
  // The table is emptied first, so it holds no more rows than the p.lineas inserted below.
  bd.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(p.tabla));
  // columnaMarca may be null. With a column X the statement becomes INSERT INTO T (F, X) SELECT
  // A_Fichas, 1; without one, both added pieces are empty and it reads INSERT INTO T (F) SELECT
  // A_Fichas.
  const QString marca = p.columnaMarca ? QStringLiteral(", ") + QString::fromLatin1(p.columnaMarca) : QString();
  // Table and column names cannot be bound as SQL parameters, so they are put into the text from
  // the profile, while the herd and the line limit are bound.
  bd.execute(QStringLiteral("INSERT INTO %1 (%2%3) SELECT A_Fichas%4 FROM T_FICHAS WHERE A_Ganaderias = ? "
                            "ORDER BY A_Fichas LIMIT ?")
                 .arg(QString::fromLatin1(p.tabla), QString::fromLatin1(p.columnaFicha), marca,
                      p.columnaMarca ? QStringLiteral(", 1") : QString()),
             {g::idGanaderia, p.lineas});
  // Fixed dates give the same heading on every run; the month is April, the one before the issue
  // date of 6 May.
  DatosDocumento datos;
  datos.FechaExpedicion = datos.fecha = QDate(2024, 5, 6);
  datos.mes = 4;
  datos.ano = 2024;
  datos.sexo = QStringLiteral("HEMBRAS");
  int paginas = 0;
  for (auto _ : st) paginas = p.hoja(datos).cuenta();
  st.counters["paginas"] = paginas;
  // The rows are removed again so that they do not stay behind for whatever uses this table next.
  bd.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(p.tabla));
}
BENCHMARK(BM_BexalHojaLlena)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
