// The existence test of a bought animal and the save of a 100-line purchase
// with its links and entries, on the generated database.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "movements/Compras.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// Carries what the two benchmarks need from the prepared database: the number and purchase code of
// an animal that is already recorded, and the key of an own farm. The preparation generates the
// database once, then picks the animal and the farm again on each call. The lookup benchmark
// searches for that animal, while the save benchmark uses just the farm, as the destination of its
// hundred lines.
struct Datos {
  QString identificacion, codigo;
  qint32 finca = 0;
};

Datos prepara() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  db::Database& bd = core::bd();
  // The animal must have number, identification and birth date, because the code is built from
  // them; the highest key wins, which keeps the choice repeatable.
  const db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT * FROM T_FICHAS WHERE NumeroIdentificacion IS NOT NULL AND Numero IS NOT NULL "
      "AND FechaNacimiento IS NOT NULL ORDER BY A_Fichas DESC LIMIT 1"));
  // The animal's herd becomes the current one before anything is looked up or saved.
  g::idGanaderia = s.campo(QStringLiteral("A_Ganaderias")).toInt();
  bd.execute(QStringLiteral("UPDATE T_GANADERIAS SET fechaactivacion = '2003-06-01' WHERE A_Ganaderias = ?"),
             {g::idGanaderia});
  Datos d;
  d.identificacion = s.campo(QStringLiteral("NumeroIdentificacion")).toString();
  // Built with the module's own function instead of a fixed text, so the code searched for follows
  // any change in its format.
  d.codigo = movements::CodigoCompra(s.campo(QStringLiteral("Sigla")).toString(),
                                     db::aFecha(s.campo(QStringLiteral("FechaNacimiento"))),
                                     s.campo(QStringLiteral("Sexo")).toString(), s.campo(QStringLiteral("Numero")).toString());
  d.finca = bd.scalar(QStringLiteral("SELECT min(A_Explotaciones) FROM T_EXPLOTACIONES WHERE Propia = 1")).toInt();
  // min() over no rows is NULL, which toInt() turns into 0, so 0 means there is no own farm and
  // one is inserted. A later call finds that farm and adds no other.
  if (d.finca == 0)
    d.finca = static_cast<qint32>(bd.insert(QStringLiteral("T_EXPLOTACIONES"),
                                            {{"NumExplotacion", "ES999"}, {"Propia", true}, {"Sigla", "BEN"}}));
  return d;
}

void BM_ExisteEjemplar(benchmark::State& st) {
  const Datos d = prepara();
  for (auto _ : st) {
    const auto e = movements::ExisteEjemplar(d.identificacion, d.codigo);
    // Both tests must succeed: a lookup that misses could take a different path and give a time
    // that means nothing here.
    if (!e.identificacion || !e.codigo) st.SkipWithError("no encontrado");
  }
}
BENCHMARK(BM_ExisteEjemplar)->Unit(benchmark::kMillisecond);

void BM_GrabaCompra100(benchmark::State& st) {
  const Datos d = prepara();
  QList<movements::LineaCompra> lineas;
  // Even lines are females and odd ones males, 50 of each, with distinct identifications from BEN0
  // to BEN99.
  for (int i = 0; i < 100; ++i) {
    movements::LineaCompra l;
    l.sigla = QStringLiteral("BEN");
    l.fechaNacimiento = QStringLiteral("10/08/2020");
    l.sexo = i % 2 ? QStringLiteral("M") : QStringLiteral("H");
    l.numeroIdentificacion = QStringLiteral("BEN%1").arg(i);
    l.numero = QString::number(i);
    l.idExplotacion = d.finca;
    l.pesetas = QStringLiteral("1000");
    // Written with a decimal comma, as a text; it agrees with the pesetas above, since 1000 /
    // 166.386 = 6.01.
    l.euros = QStringLiteral("6,01");
    l.procedencia = QStringLiteral("ES001");
    l.fechaCompra = QDate(2024, 5, 1);
    lineas << l;
  }
  movements::CabeceraCompra c;
  c.fecha = QDate(2024, 5, 1);
  c.sigla = QStringLiteral("BEN");
  for (auto _ : st) movements::GrabaCompra(c, lineas, true, true, {});
}
// The count is fixed because each run writes to the database and nothing is undone between runs.
BENCHMARK(BM_GrabaCompra100)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
