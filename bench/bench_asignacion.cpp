// Bulk assignment on the 50,000-animal database: a destino given to about
// 5,000 animals of the largest herd chosen by guarismo range (selection,
// count and writes, as "Aceptar" runs them once the question is answered),
// the same animals moved to another herd with their characteristic rows, and
// a characteristic given with its history to them picked in the group
// window (from "Aceptar" until the window has closed).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "bench_documentos.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"
#include "tools/AsignacionMasiva.h"
#include "tools/RejillasCaracteristicas.h"
#include "tools/frmAsignarCaracteristicas.h"

namespace {

using namespace tools::asignacion;

// The largest herd and a range of cattle years holding at least 5,000 of
// its animals.
Filtro prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  db::Database& b = core::bd();
  g::idGanaderia = b.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS GROUP BY A_Ganaderias "
                                           "ORDER BY count(*) DESC LIMIT 1"))
                       .toInt();
  const db::Snapshot anios = b.snapshot(
      QStringLiteral("SELECT anioganadero(FechaNacimiento) AS a, count(*) FROM T_FICHAS WHERE A_Ganaderias = ? "
                     "AND FechaNacimiento IS NOT NULL GROUP BY a ORDER BY a DESC"),
      {g::idGanaderia});
  Filtro f;
  f.criterio = Criterio::Guarismo;
  int total = 0;
  for (const auto& fila : anios.filas()) {
    if (f.hasta == 0) f.hasta = fila[0].toDouble();
    f.desde = fila[0].toDouble();
    total += fila[1].toInt();
    if (total >= 5000) break;
  }
  return f;
}

void BM_DestinoPorGuarismo(benchmark::State& st) {
  const Filtro f = prepara();
  const qint64 destino = core::bd().scalar(QStringLiteral("SELECT min(A_Destinos) FROM T_DESTINOS")).toLongLong();
  int animales = 0;
  banco::deshaciendo(st, [] {}, [&] {
    const Seleccion s = Selecciona(f, g::idGanaderia);
    Asigna(s.fichas, {{QStringLiteral("codDestino"), QStringLiteral("S")}, {QStringLiteral("A_Destinos"), destino}});
    animales = s.fichas.size();
  });
  st.counters["animales"] = animales;
}
BENCHMARK(BM_DestinoPorGuarismo)->Unit(benchmark::kMillisecond);

void BM_TraspasoConCaracteristicas(benchmark::State& st) {
  const Filtro f = prepara();
  const qint32 otra = core::bd()
                          .scalar(QStringLiteral("SELECT min(A_Ganaderias) FROM T_GANADERIAS WHERE A_Ganaderias <> ?"),
                                  {g::idGanaderia})
                          .toInt();
  const QVector<qint64> fichas = Selecciona(f, g::idGanaderia).fichas;
  banco::deshaciendo(st, [] {}, [&] { TraspasaGanaderia(fichas, otra); });
  st.counters["animales"] = fichas.size();
}
BENCHMARK(BM_TraspasoConCaracteristicas)->Unit(benchmark::kMillisecond);

void BM_CaracteristicaAGrupoConHistoria(benchmark::State& st) {
  const Filtro f = prepara();
  const QVector<qint64> fichas = Selecciona(f, g::idGanaderia).fichas;
  db::Database& b = core::bd();
  const QString ultimaFila = QStringLiteral("SELECT coalesce(max(A_Caracteristricas), 0) FROM T_CARACTERISTICAS");
  const QString ultimaHistoria = QStringLiteral("SELECT coalesce(max(a_historico), 0) FROM T_HISTORICO");
  const qint64 filasAntes = b.scalar(ultimaFila).toLongLong();
  const qint64 historiaAntes = b.scalar(ultimaHistoria).toLongLong();
  int anadidas = 0;
  for (auto _ : st) {
    st.PauseTiming();
    QPointer<tools::frmAsignarCaractGrupo> w = new tools::frmAsignarCaractGrupo;
    w->show();
    QApplication::processEvents();
    // The pick as the picker leaves it, and the first apartado and value flagged.
    MarcaCandidatos(fichas);
    b.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = sel"));
    for (int nivel : {0, 2}) {
      w->rejillasCambio()->grid[nivel]->setCurrentIndex(w->rejillasCambio()->grid[nivel]->model()->index(0, 0));
      w->rejillasCambio()->Marca(nivel);
    }
    auto* aceptar = w->findChild<QPushButton*>(QStringLiteral("cmdAceptar"));
    st.ResumeTiming();
    aceptar->click();
    st.PauseTiming();
    if (w && w->isVisible()) st.SkipWithError(qPrintable(banco::DialogosMudos::ultimo));
    anadidas = b.scalar(QStringLiteral("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Caracteristricas > ?"),
                        {filasAntes})
                   .toInt();
    b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Caracteristricas > ?"), {filasAntes});
    b.execute(QStringLiteral("DELETE FROM T_HISTORICO WHERE a_historico > ?"), {historiaAntes});
    delete w.data();
    st.ResumeTiming();
  }
  st.counters["animales"] = anadidas;
}
BENCHMARK(BM_CaracteristicaAGrupoConHistoria)->Unit(benchmark::kMillisecond);

}  // namespace
