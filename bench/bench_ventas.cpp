// Recording a sale of 100 living animals of the largest own herd of the
// synthetic database, with exits, sale lines, farm links and entries.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "movements/Salidas.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// The library calls the benchmark function more than once while it settles the iteration count,
// and Genera refuses a folder that already holds ferrumba.imp, so the folder and its database are
// statics made on the first call.
void prepara() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  g::idGanaderia = core::bd()
                       .scalar(QStringLiteral("SELECT F.A_Ganaderias FROM T_FICHAS F JOIN T_GANADERIAS G ON "
                                              "G.A_Ganaderias = F.A_Ganaderias WHERE G.TIPOGANADERIA = 'U' AND "
                                              "F.FechaBaja IS NULL GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"))
                       .toInt();
}

void BM_GrabaVenta100(benchmark::State& st) {
  prepara();
  const registro::Activacion activacion{true, QDate(2000, 1, 1)};
  // Carries nothing; throwing it out of the transaction is what discards the sale just recorded.
  struct Deshaz {};
  for (auto _ : st) {
    st.PauseTiming();
    try {
      core::bd().transaccion([&] {
        const db::Snapshot c = movements::CandidatosSalida(movements::OrdenSalida::Ninguno);
        movements::Venta v;
        v.fecha = QDate(2024, 5, 2);
        v.idComprador = movements::kCompradorParticular;
        v.sigla = QStringLiteral("PAR");
        // With fewer than 100 candidates the sale is simply smaller.
        for (int i = 0; i < 100 && i < c.recordCount(); ++i) {
          movements::AnimalSalida a = movements::AnimalSalidaDeCandidato(c, i);
          a.documento = QStringLiteral("D");
          a.destino = QStringLiteral("ES999");
          v.animales << a;
        }
        // Only GrabaVenta is timed: gathering the animals comes before this point, and the throw
        // with its undoing after the next pause. The last ResumeTiming pairs with that pause, so
        // each iteration ends with the clock running.
        st.ResumeTiming();
        movements::GrabaVenta(v, activacion, QDate(2024, 6, 1));
        st.PauseTiming();
        throw Deshaz{};  // every run starts from the same database
      });
    } catch (const Deshaz&) {
    }
    st.ResumeTiming();
  }
}
BENCHMARK(BM_GrabaVenta100)->Unit(benchmark::kMillisecond);

}  // namespace
