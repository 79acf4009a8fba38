// The exchange with the union on the made-up database (largest own herd):
// the herd-status document, 10,000 incidence lines read and stored, and the
// inclusion editor's "Recuperar" over the whole herd.
#include <benchmark/benchmark.h>

#include "bench_documentos.h"
#include "herdbook/EditorGL.h"
#include "herdbook/ServicioUnion.h"

namespace {

using namespace herdbook;

// Times three exchanges with the union over the herd that preparaDocumentos leaves in
// g::idGanaderia, which is why it runs before anything reads that id. One builds the herd-status
// document, one parses and stores a long reply made up here, and one runs the editor's recovery
// over the listed keys.
void BM_UnionDocumentoEstadoGanaderia(benchmark::State& st) {
  banco::preparaDocumentos();
  qsizetype enviados = 0;
  for (auto _ : st) enviados = DocumentoEstadoGanaderia(g::idGanaderia, QDate::currentDate()).enviados.size();
  st.counters["enviados"] = double(enviados);
}
BENCHMARK(BM_UnionDocumentoEstadoGanaderia)->Unit(benchmark::kMillisecond);

void BM_UnionIncidencias10000(benchmark::State& st) {
  banco::preparaDocumentos();
  const db::Snapshot ids = core::bd().snapshot(
      QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = ? ORDER BY A_Fichas"), {g::idGanaderia});
  QSet<qint64> enviados;
  QString respuesta;
  for (int i = 0; i < 10000; ++i) {
    const qint64 id = ids.filas()[i % ids.recordCount()][0].toLongLong();
    enviados.insert(id);
    respuesta += QStringLiteral("%1%2Falta la fecha de destete del ejemplar n.º %3\n").arg(id).arg(QChar(0x00AC)).arg(i);
  }
  // The reply is complete by now, so the measured work is parsing and storing.
  banco::deshaciendo(st, [] {}, [&] {
    const RespuestaEstado r = LeeRespuestaEstado(respuesta, enviados);
    GuardaIncidencias(r.incidencias, QDate::currentDate());
  });
}
BENCHMARK(BM_UnionIncidencias10000)->Unit(benchmark::kMillisecond);

void BM_UnionRecuperarGanaderia(benchmark::State& st) {
  banco::preparaDocumentos();
  FiltroEditor f;
  QVector<qint64> claves;
  const db::Snapshot s = EjemplaresEditor(f);
  // The column is looked up by name once, not per row.
  const int i = s.columnas().indice(QStringLiteral("codigo"));
  for (const auto& fila : s.filas()) claves << fila[i].toLongLong();
  banco::deshaciendo(st, [] {}, [&] { RecuperaEditor(FiltroEditor::Tipo::GL3, claves); });
  st.counters["animales"] = double(claves.size());
}
BENCHMARK(BM_UnionRecuperarGanaderia)->Unit(benchmark::kMillisecond);

}  // namespace
