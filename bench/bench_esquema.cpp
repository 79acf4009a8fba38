// The esquema selection over the largest herd of the made-up database: the
// window lists the herd's tested or fought animals and marks them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTableView>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "grading/frmEsquema.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// The generated database, made once, made current, on its largest herd.
int prepara() {
  static QTemporaryDir dir;
  static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  (void)resumen;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  g::idGanaderia = core::bd()
                       .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS GROUP BY A_Ganaderias "
                                              "ORDER BY count(*) DESC LIMIT 1"))
                       .toInt();
  return core::bd()
      .scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE A_Ganaderias = ? AND (A_Fichas IN (SELECT A_Fichas "
                             "FROM T_TIENTAS) OR A_Fichas IN (SELECT A_Fichas FROM T_TOROS_LIDIA))"),
              {g::idGanaderia})
      .toInt();
}

// Counts the paintings of a widget.
class Pintadas : public QObject {
 public:
  int veces = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++veces;
    return false;
  }
};

// From the card's command until the grid is filled and painted with its
// first row current.
void BM_EsquemaListaYMarca(benchmark::State& st) {
  const int listados = prepara();
  int filas = 0;
  for (auto _ : st) {
    auto* w = new frmEsquema;
    w->TiCalificaciones = true;
    Pintadas pintadas;
    w->lista()->grid()->viewport()->installEventFilter(&pintadas);
    w->show();
    QApplication::processEvents();  // the window and its grid painted
    filas = w->lista()->cuenta();
    const bool enLaPrimera = w->lista()->grid()->currentIndex().row() == 0;
    st.PauseTiming();
    if (pintadas.veces == 0 || !enLaPrimera) st.SkipWithError("la lista no se pintó en su primera fila");
    delete w;
    st.ResumeTiming();
  }
  if (filas != listados || listados == 0) st.SkipWithError("la lista no tiene los ejemplares de la ganadería");
  const int marcados = core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel = 1")).toInt();
  if (marcados != listados) st.SkipWithError("no se marcaron los ejemplares listados");
  st.counters["ejemplares"] = listados;
}
BENCHMARK(BM_EsquemaListaYMarca)->Unit(benchmark::kMillisecond);

}  // namespace
