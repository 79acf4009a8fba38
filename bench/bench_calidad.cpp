// Offspring quality on the 50,000-animal database, for the sire with most
// offspring (given 2,000 in this copy when he has fewer, each with the
// grades and scores of an animal that has them): both passes (goal: under
// 500 ms) and his three reports (goal: under 500 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "reports/Calidad.h"
#include "synthetic/Sintetico.h"

namespace {

// bd is the program's own connection, not owned; toro is the key of the sire measured by both
// benchmarks.
struct Herd {
  db::Database* bd = nullptr;
  qint32 toro = 0;
};

// Generation and topping up happen once, in the static's initializer, so both benchmarks work on
// the same sire and the same offspring.
const Herd& herd() {
  static QTemporaryDir dir;
  static const Herd h = [] {
    sintetico::Genera(dir.path(), sintetico::Opciones{});
    archivos::fijaCarpetaPrograma(dir.path());
    g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
    Herd r;
    r.bd = &core::bd();
    db::Database& bd = *r.bd;
    r.toro = bd.scalar(QStringLiteral("SELECT A_Padre FROM T_FICHAS WHERE A_Padre > 0 GROUP BY A_Padre "
                                      "ORDER BY COUNT(*) DESC LIMIT 1"))
                 .toInt();
    const int hijos = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM T_FICHAS WHERE A_Padre = ?"), {r.toro}).toInt();
    if (hijos < 2000) {
      // A single transaction spares a commit for each of the many inserts, and a failure does not
      // leave the offspring half made.
      bd.transaccion([&] {
        // The models are numbered from 1 without gaps. An animal qualifies with a grade in either
        // table; one that has only scores is not included.
        bd.execute(QStringLiteral("CREATE TEMP TABLE modelo AS SELECT A_Fichas AS id, "
                                  "row_number() OVER (ORDER BY A_Fichas) AS n FROM T_FICHAS "
                                  "WHERE A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_LIDIA) "
                                  "OR A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_TIENTA)"));
        const int modelos = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM modelo")).toInt();
        // Counting starts at the offspring he already has, so the total ends at 2,000: with 1,500
        // of his own, i runs from 1500 to 1999 and adds 500. The same i serves as the number and
        // alternates the sex, odd for H and even for M.
        for (int i = hijos; i < 2000; ++i) {
          const qint64 nuevo = bd.insert(
              QStringLiteral("T_FICHAS"), {{QStringLiteral("Sigla"), QStringLiteral("BEN")},
                                           {QStringLiteral("Numero"), QString::number(i)},
                                           {QStringLiteral("Sexo"), i % 2 ? QStringLiteral("H") : QStringLiteral("M")},
                                           {QStringLiteral("FechaNacimiento"), QStringLiteral("2010-01-01")},
                                           {QStringLiteral("A_Padre"), r.toro},
                                           {QStringLiteral("A_Ganaderias"), 1}});
          // Without any model the calf is still added, just with no grades or scores, and the
          // modulo below never divides by zero.
          if (modelos == 0) continue;
          // The models are taken in rotation, and adding 1 matches numbering that starts at 1.
          // With 300 models, i = 1500 takes model 1, 1799 takes model 300 and 1800 starts again at
          // 1.
          const db::Params p{nuevo, i % modelos + 1};
          for (const char* t : {"T_CALIFICACIONES_LIDIA", "T_CALIFICACIONES_TIENTA"}) {
            const QString s = QString::fromLatin1(t);
            const QString col = s.endsWith(QLatin1String("LIDIA")) ? QStringLiteral("A_Tipos_Calificaciones_Lidia")
                                                                   : QStringLiteral("A_Tipos_Calificaciones_Tienta");
            // All the model's rows in this table are copied under the new key, with only the grade
            // column carried over. A model graded only in the other table adds nothing here. The
            // parameters go in order: new animal, then model number.
            bd.execute(QStringLiteral("INSERT INTO %1 (A_Fichas, %2) SELECT ?, %2 FROM %1 "
                                      "WHERE A_Fichas = (SELECT id FROM modelo WHERE n = ?)")
                           .arg(s, col),
                       p);
          }
          // The scores are copied the same way from the same model, so a calf's grades and scores
          // come from one real set.
          for (const auto& [t, col] : {std::pair{"T_NOTAS_LIDIA", "A_Puntuaciones_Lidia"},
                                       std::pair{"T_NOTAS_TIENTA", "A_Puntuaciones_Tienta"}})
            bd.execute(QStringLiteral("INSERT INTO %1 (A_Fichas, %2) SELECT ?, %2 FROM %1 "
                                      "WHERE A_Fichas = (SELECT id FROM modelo WHERE n = ?)")
                           .arg(QString::fromLatin1(t), QString::fromLatin1(col)),
                       p);
        }
        // A temporary table lasts as long as its connection, and this one stays open for the
        // benchmarks, so it is dropped by hand.
        bd.execute(QStringLiteral("DROP TABLE modelo"));
      });
    }
    return r;
  }();
  return h;
}

void BM_CalidadPasadas(benchmark::State& state) {
  const Herd& h = herd();
  for (auto _ : state) {
    reports::PasadaCalidad(*h.bd, h.toro, reports::Pasada::Lidia);
    reports::PasadaCalidad(*h.bd, h.toro, reports::Pasada::Tienta);
  }
  // Read after the loop, so it tells what the table holds once the last iteration is done and its
  // query is not timed.
  state.counters["filas"] = h.bd->scalar(QStringLiteral("SELECT COUNT(*) FROM T_CALIFICACIONESMACHOS")).toDouble();
}
BENCHMARK(BM_CalidadPasadas)->Unit(benchmark::kMillisecond);

void BM_CalidadInformes(benchmark::State& state) {
  const Herd& h = herd();
  // One pass is run untimed beforehand, so the reports have their data even when this benchmark is
  // run on its own through a filter.
  reports::PasadaCalidad(*h.bd, h.toro, reports::Pasada::Lidia);
  for (auto _ : state) {
    // The heading is loaded once per iteration and shared by the three reports, so its cost is
    // counted once in each round.
    const reports::CabeceraCalidad c = reports::CargaDatosCalidadEjemplar(*h.bd, h.toro);
    benchmark::DoNotOptimize(reports::DocumentoCalidadGen(c));
    benchmark::DoNotOptimize(reports::DocumentoPuntuaHijos(*h.bd, c, QStringLiteral("LIDIA"), QStringLiteral("TIENTA")));
    benchmark::DoNotOptimize(reports::DocumentoCalifHijos(*h.bd, c, QStringLiteral("LIDIA"), QStringLiteral("TIENTA")));
  }
}
BENCHMARK(BM_CalidadInformes)->Unit(benchmark::kMillisecond);

}  // namespace
