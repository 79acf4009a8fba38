// The inbreeding coefficient on the 50,000-animal database: one animal, a
// herd study of 30 sires by 800 cows, and the mean of every living animal,
// against the method that reads one record per position and fills the table
// by deepest position.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "bench_comun.h"
#include "core/Consanguinidad.h"
#include "core/Globales.h"
#include "genealogy/ConsanguinidadMedia.h"
#include "genealogy/EstudioGanaderia.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Generates the database once, makes it current and hands out the connection used by all the
// benchmarks here. The baseline walks an animal's ancestors with one query per position and fills
// a kinship table; the genealogy classes load the pedigree first and calculate from it. The
// baseline's time per animal is kept in a shared variable that later benchmarks read, so the
// baseline has to run before them for the comparison to appear.
db::Database& prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  return core::bd();
}

std::vector<qint32> Ids(db::Database& bd, const QString& sql) {
  std::vector<qint32> r;
  const db::Snapshot rs = bd.snapshot(sql);
  for (const auto& fila : rs.filas()) r.push_back(fila[0].toInt());
  return r;
}

// ---- The baseline: one record read per position and per parent found, the
// entries by deepest position, a 513 x 513 table per run.

struct Celda {
  // Filled in on the diagonal only, where it names the entry of that row.
  qint32 id = 0;
  double f = 0;
};

// Null, zero, negative and keys without a record all become 0, the mark for an unknown parent. The
// extra read for each parent is part of the baseline's cost.
qint32 ParienteValido(db::Database& bd, const QVariant& campo) {
  const qint32 id = campo.isNull() ? 0 : campo.toInt();
  if (id <= 0) return 0;
  return bd.snapshot(QStringLiteral("SELECT * FROM T_FICHAS WHERE A_FICHAS = ?"), {id}).vacio() ? 0 : id;
}

// Positions number the ancestors as a binary tree: the animal is 1 and the parents of p are 2p and
// 2p + 1, so the sire's dam is 5. The last position expanded is 256, which fills 512 and 513;
// hence 514 slots, with slot 0 unused.
double CoeficienteBase(db::Database& bd, qint32 idFicha) {
  std::vector<qint32> pos(514, 0);
  pos[1] = idFicha;
  for (int p = 1; p <= 256; ++p) {
    const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT * FROM T_FICHAS WHERE A_FICHAS = ?"), {pos[p]});
    if (rs.vacio()) continue;
    pos[2 * p] = ParienteValido(bd, rs.campo(QStringLiteral("A_Padre")));
    pos[2 * p + 1] = ParienteValido(bd, rs.campo(QStringLiteral("A_Madre")));
  }
  int b = 0;
  for (int p = 512; p >= 1; --p)
    if (pos[p] > 0) {
      b = p;
      break;
    }
  // Slot 0 is a placeholder, so that entry number 0 can mean an unknown parent. Going from the
  // deepest position up to 2 puts older ancestors first, and a repeated one keeps its deepest
  // place: a bull at 4 and 6 is entered once, from 6. The animal itself, at 1, is left out.
  std::vector<qint32> entradas(1, 0);
  for (int p = b; p >= 2; --p) {
    if (pos[p] == 0) continue;
    bool esta = false;
    for (size_t k = 1; k < entradas.size() && !esta; ++k) esta = entradas[k] == pos[p];
    if (!esta) entradas.push_back(pos[p]);
  }
  const int n = static_cast<int>(entradas.size()) - 1;
  std::vector<Celda> tabla(513 * 513);
  const auto t = [&](int a, int c) -> Celda& { return tabla[a * 513 + c]; };
  // The kinship is symmetric and only cells with row >= column are filled, so the larger number
  // goes first. Column 0 is never written and stays 0, which makes an unknown parent add nothing.
  const auto f = [&](int x, int y) { return x < y ? t(y, x).f : t(x, y).f; };
  // Finds a parent only among entries before antesDe, because only those rows are already
  // calculated; otherwise it gives 0.
  const auto numero = [&](const QVariant& campo, int antesDe) {
    const qint32 id = campo.isNull() ? 0 : campo.toInt();
    if (id <= 0) return 0;
    for (int k = 1; k < antesDe; ++k)
      if (entradas[k] == id) return k;
    return 0;
  };
  for (int k = 1; k <= n; ++k) t(k, k).id = entradas[k];
  // The first entry has no earlier one to descend from, so its kinship with itself is (1 + 0) / 2.
  if (n >= 1) t(1, 1).f = 0.5;
  for (int r = 2; r <= n; ++r) {
    const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT * FROM T_FICHAS WHERE A_FICHAS = ?"), {entradas[r]});
    const int s = numero(rs.campo(QStringLiteral("A_Padre")), r);
    const int d = numero(rs.campo(QStringLiteral("A_Madre")), r);
    // The kinship with an earlier entry is the mean of its parents' kinships with it. With sire j
    // and an unrelated dam: (0.5 + 0) / 2 = 0.25. Rows must go in ascending order, as each reads
    // the previous ones.
    for (int j = 1; j < r; ++j) t(r, j).f = (f(j, s) + f(j, d)) / 2;
    // Adds the entry's own inbreeding, the kinship of its parents: 0.25 between them gives 0.625
    // here.
    t(r, r).f = (1 + f(s, d)) / 2;
  }
  const db::Snapshot raiz = bd.snapshot(QStringLiteral("SELECT * FROM T_FICHAS WHERE A_FICHAS = ?"), {idFicha});
  if (raiz.vacio()) return 0;
  const int s = numero(raiz.campo(QStringLiteral("A_Padre")), n + 1);
  const int d = numero(raiz.campo(QStringLiteral("A_Madre")), n + 1);
  // An animal's coefficient is the kinship of its parents. For half siblings by one sire, each has
  // 0.25 with him, so theirs is (0.25 + 0) / 2 = 0.125. With either parent unknown it is 0.
  return s && d ? f(s, d) : 0;
}

// A planned pair as the baseline computes it: the reserved row rewritten.
double ParejaBase(db::Database& bd, qint32 macho, qint32 hembra) {
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = 1"), {macho, hembra});
  return CoeficienteBase(bd, 1);
}

// The fixed order lets the baseline and the new method start from the same animals.
std::vector<qint32> Vivos(db::Database& bd) {
  return Ids(bd, QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE FechaBaja IS NULL AND A_Padre > 0 "
                                "AND A_Madre > 0 ORDER BY A_Fichas"));
}

// Seconds per animal, 0 until the baseline has run; readers test for that and leave out the
// comparison, as when a filter skips the baseline.
double baseUnoSegundos = 0;

void BM_ConsanguinidadBaseUna(benchmark::State& st) {
  db::Database& bd = prepara();
  const std::vector<qint32> vivos = Vivos(bd);
  size_t i = 0;
  QElapsedTimer reloj;
  reloj.start();
  int64_t n = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(CoeficienteBase(bd, vivos[i++ % vivos.size()]));
    ++n;
  }
  baseUnoSegundos = reloj.nsecsElapsed() / 1e9 / std::max<int64_t>(1, n);
}
BENCHMARK(BM_ConsanguinidadBaseUna)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_CargaPedigri(benchmark::State& st) {
  db::Database& bd = prepara();
  for (auto _ : st) benchmark::DoNotOptimize(genealogy::Pedigri::carga(bd).animales());
}
BENCHMARK(BM_CargaPedigri)->Unit(benchmark::kMillisecond);

// The pedigree is loaded before the clock starts, so the ratio compares calculation alone;
// BM_CargaPedigri times the load. One calculator serves every animal.
void BM_ConsanguinidadUna(benchmark::State& st) {
  db::Database& bd = prepara();
  const std::vector<qint32> vivos = Vivos(bd);
  const genealogy::Pedigri p = genealogy::Pedigri::carga(bd);
  genealogy::Calculador c(p);
  size_t i = 0;
  QElapsedTimer reloj;
  reloj.start();
  int64_t n = 0;
  double suma = 0;
  int entradas = 0;
  for (auto _ : st) {
    const genealogy::Resultado r = c.animal(vivos[i++ % vivos.size()]);
    suma += r.f;
    entradas = std::max(entradas, c.entradas());
    ++n;
  }
  benchmark::DoNotOptimize(suma);
  // The divisor is at least 1, so a run without iterations does not divide by zero.
  const double nuestro = reloj.nsecsElapsed() / 1e9 / std::max<int64_t>(1, n);
  st.counters["max_entradas"] = entradas;
  // The ratio is the counter veces_mas_rapido of the table.
  if (baseUnoSegundos > 0) st.counters["veces_mas_rapido"] = baseUnoSegundos / nuestro;
}
BENCHMARK(BM_ConsanguinidadUna)->Unit(benchmark::kMicrosecond);

// 30 sires and 800 cows, marked.
void MarcaEstudio(db::Database& bd) {
  // Older marks go first, since the study works on whatever is marked and its pair count is
  // checked against 30 x 800.
  genealogy::LimpiaMarcas(bd);
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (SELECT A_Fichas FROM T_FICHAS "
                            "WHERE Sexo = 'M' AND A_Padre > 0 ORDER BY A_Fichas DESC LIMIT 30)"));
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (SELECT A_Fichas FROM T_FICHAS "
                            "WHERE Sexo = 'H' AND A_Padre > 0 ORDER BY A_Fichas DESC LIMIT 800)"));
}

void BM_EstudioGanaderia30x800(benchmark::State& st) {
  db::Database& bd = prepara();
  MarcaEstudio(bd);
  const std::vector<qint32> machos =
      Ids(bd, QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel = 1 AND Sexo = 'M' ORDER BY A_Fichas"));
  const std::vector<qint32> hembras =
      Ids(bd, QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel = 1 AND Sexo = 'H' ORDER BY A_Fichas"));
  // The baseline on a sample of the pairs, taken to the whole study.
  QElapsedTimer reloj;
  reloj.start();
  const int muestra = 20;
  // The step of 37 spreads the sample over the herd: k = 3 pairs sire 3 with cow 111, and k = 19
  // reaches cow 703, so with 800 cows none repeats.
  for (int k = 0; k < muestra; ++k)
    benchmark::DoNotOptimize(ParejaBase(bd, machos[k % machos.size()], hembras[(k * 37) % hembras.size()]));
  const double basePareja = reloj.nsecsElapsed() / 1e9 / muestra;
  // Scales the sample by the number of pairs: at 5 ms a pair, 24,000 pairs would take 120 s.
  const double baseEstudio = basePareja * static_cast<double>(machos.size() * hembras.size());

  int64_t n = 0;
  reloj.restart();
  for (auto _ : st) {
    const genealogy::Estudio e = genealogy::CalculaConsanguinidadGanaderia(bd, 0);
    if (e.estado != genealogy::Estudio::Estado::Hecho || e.parejas != 30 * 800) st.SkipWithError("estudio incompleto");
    st.PauseTiming();
    // Each run stores a report, deleted here outside the benchmark's timing so that reports do not
    // pile up.
    genealogy::BorraEstudio(bd, e.idInforme);
    st.ResumeTiming();
    ++n;
  }
  const double nuestro = reloj.nsecsElapsed() / 1e9 / std::max<int64_t>(1, n);
  st.counters["parejas"] = static_cast<double>(machos.size() * hembras.size());
  st.counters["veces_mas_rapido"] = baseEstudio / nuestro;
  std::printf("Estudio 30 x 800: %.1f s el metodo de base (%.2f ms por pareja), %.3f s este; %.0f veces mas rapido\n",
              baseEstudio, basePareja * 1e3, nuestro, baseEstudio / nuestro);
}
BENCHMARK(BM_EstudioGanaderia30x800)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MediaDeLosVivos(benchmark::State& st) {
  db::Database& bd = prepara();
  int animales = 0;
  for (auto _ : st) {
    const genealogy::Medias m = genealogy::CalculaMedias(bd);
    animales = m.nMachos + m.nHembras;
    benchmark::DoNotOptimize(m.total);
  }
  st.counters["vivos"] = animales;
  // An estimate, not a measurement: 0.01 s per animal over 40,000 animals would print 400 s.
  if (baseUnoSegundos > 0)
    std::printf("Media de %d vivos: %.0f s estimados con el metodo de base\n", animales, baseUnoSegundos * animales);
}
BENCHMARK(BM_MediaDeLosVivos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
