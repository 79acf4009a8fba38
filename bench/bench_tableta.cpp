// The tablet upload of the largest own herd of the synthetic data: building
// its six documents, record texts included, as the worker thread does before
// anything is sent.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "sync/DocumentosTableta.h"
#include "synthetic/Sintetico.h"

namespace {

void BM_DocumentosTableta(benchmark::State& st) {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  const qint32 herd = core::bd()
                          .scalar(QStringLiteral("SELECT f.A_Ganaderias FROM T_FICHAS f JOIN T_GANADERIAS g ON "
                                                 "g.A_Ganaderias = f.A_Ganaderias WHERE g.TIPOGANADERIA = 'U' "
                                                 "GROUP BY f.A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                          .toInt();
  qint64 bytes = 0;
  int filas = 0;
  for (auto _ : st) {
    ui::Avance avance;
    const auto docs = sincro::GeneraDocumentosTableta(core::bd(), herd, avance);
    bytes = 0;
    filas = 0;
    for (const auto& d : docs) {
      bytes += d.texto.size();
      filas += d.filas;
    }
  }
  st.counters["filas"] = filas;
  st.counters["caracteres"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DocumentosTableta)->Unit(benchmark::kMillisecond);

}  // namespace
