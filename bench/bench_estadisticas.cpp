// Herd statistics on the synthetic herd: every census count of the
// herd-state report, the births pyramid over ten cattle years, and the free
// brand numbers 1 to 9999 over ten cattle years.
#include <benchmark/benchmark.h>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/CodigoGenealogico.h"
#include "reports/Censo.h"
#include "reports/NumerosFuego.h"
#include "reports/Piramides.h"

namespace {

// The generated herd shared by the benchmarks, made current.
db::Database& prepara() {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  return core::bd();
}

// The last cattle year with births.
int ultimoAnio(db::Database& bd) {
  return cg::anioGanadero(db::aFecha(bd.scalar(QStringLiteral("SELECT max(FechaNacimiento) FROM T_FICHAS"))));
}

void BM_CensoPorClases(benchmark::State& state) {
  db::Database& bd = prepara();
  const qint32 gan = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 "
                                              "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                         .toInt();
  const QString sigla =
      bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {gan}).toString();
  const QDate fecha = db::aFecha(bd.scalar(QStringLiteral("SELECT max(FechaNacimiento) FROM T_FICHAS")));
  const QStringList claves = reports::ClavesCenso();
  // Every count asked one by one, once, to check the pass below against.
  qint64 esperado = 0;
  for (const char* sexo : {"H", "M"})
    for (const QString& clave : claves)
      if (!clave.startsWith(QLatin1String("Siglas")))
        esperado += reports::CuentaCenso(bd, QString::fromLatin1(sexo), fecha, clave, gan, sigla);
  qint64 total = 0;
  int cuentas = 0;
  for (auto _ : state) {
    // What the herd-state report does: every count in one pass, then those of the siglas.
    const QHash<QString, qint64> todas = reports::CuentasCenso(bd, fecha, gan);
    total = 0;
    for (const qint64 n : todas) total += n;
    cuentas = todas.size();
    for (const char* sexo : {"H", "M"})
      for (const QString& clave : claves)
        if (clave.startsWith(QLatin1String("Siglas")))
          benchmark::DoNotOptimize(reports::CuentaCenso(bd, QString::fromLatin1(sexo), fecha, clave, gan, sigla));
  }
  if (total != esperado) state.SkipWithError("la pasada única no da las cuentas de una en una");
  state.counters["cuentas"] = cuentas;
  state.counters["total"] = static_cast<double>(total);
}
BENCHMARK(BM_CensoPorClases)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same counts asked one by one, as before the one pass.
void BM_CensoPorClasesUnaAUna(benchmark::State& state) {
  db::Database& bd = prepara();
  const qint32 gan = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias > 0 "
                                              "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                         .toInt();
  const QDate fecha = db::aFecha(bd.scalar(QStringLiteral("SELECT max(FechaNacimiento) FROM T_FICHAS")));
  for (auto _ : state)
    for (const char* sexo : {"H", "M"})
      for (const QString& clave : reports::ClavesCenso())
        benchmark::DoNotOptimize(reports::CuentaCenso(bd, QString::fromLatin1(sexo), fecha, clave, gan));
}
BENCHMARK(BM_CensoPorClasesUnaAUna)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PiramideEdades(benchmark::State& state) {
  db::Database& bd = prepara();
  const int ultimo = ultimoAnio(bd);
  reports::FiltroNacimiento f;
  f.anioDesde = QString::number(ultimo - 9);
  f.anioHasta = QString::number(ultimo);
  for (auto _ : state) reports::CalculaPiramide(bd, f);
  state.counters["filas"] = bd.scalar(QStringLiteral("SELECT count(*) FROM T_PIRAMIDE2")).toDouble();
}
BENCHMARK(BM_PiramideEdades)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NumerosFuegoLibres(benchmark::State& state) {
  db::Database& bd = prepara();
  reports::OpcionesFuego o;
  o.desde = 1;
  o.hasta = 9999;
  o.anioHasta = ultimoAnio(bd);
  o.anioDesde = o.anioHasta - 9;
  int filas = 0;
  for (auto _ : state) {
    const QStringList l = reports::NumerosLibres(bd, o);
    reports::EscribeNumerosLibres(bd, l);
    filas = l.size();
  }
  state.counters["filas"] = filas;
}
BENCHMARK(BM_NumerosFuegoLibres)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
