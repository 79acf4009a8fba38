// The animal card on a 5,000-animal herd: the list shown, a filter change and
// a change of the current row.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include "animals/frmFichas.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace {

// The made-up database, made once; the own herd with the most animals.
void prepara() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    sintetico::Opciones o;
    o.animales = 15000;
    sintetico::Genera(dir.path(), o);
    return true;
  }();
  (void)hecho;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  g::idGanaderia = core::bd()
                       .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias IN (SELECT "
                                              "A_Ganaderias FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U') "
                                              "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
                       .toInt();
}

// The whole herd (every state) listed, counted and its first animal shown.
void BM_FichaListaCompleta(benchmark::State& st) {
  prepara();
  frmFichas f;
  auto* mostrar = f.findChild<QComboBox*>(QStringLiteral("cmbMostrar"));
  mostrar->setCurrentText(QStringLiteral("Todos"));
  for (auto _ : st) {
    emit mostrar->activated(2);
    f.FiltraFichas();
  }
  st.counters["animales"] = f.dataFichas().recordCount();
}
BENCHMARK(BM_FichaListaCompleta)->Unit(benchmark::kMillisecond);

// A filter change over the whole herd: females, then males.
void BM_FichaCambioFiltro(benchmark::State& st) {
  prepara();
  frmFichas f;
  auto* mostrar = f.findChild<QComboBox*>(QStringLiteral("cmbMostrar"));
  mostrar->setCurrentIndex(2);
  emit mostrar->activated(2);
  auto* sexo = f.findChild<QComboBox*>(QStringLiteral("cmbSexo"));
  int i = 0;
  for (auto _ : st) {
    i = i == 1 ? 2 : 1;
    sexo->setCurrentIndex(i);
    emit sexo->activated(i);
  }
  st.counters["animales"] = f.dataFichas().recordCount();
}
BENCHMARK(BM_FichaCambioFiltro)->Unit(benchmark::kMillisecond);

// Moving the list's current row: detail, ancestors, tabs and photo.
void BM_FichaCambioFila(benchmark::State& st) {
  prepara();
  frmFichas f;
  auto* grid = f.findChild<QTableView*>(QStringLiteral("gridFichas"));
  const int filas = grid->model()->rowCount();
  int fila = 0;
  for (auto _ : st) {
    fila = (fila + 37) % filas;
    grid->setCurrentIndex(grid->model()->index(fila, 0));
  }
}
BENCHMARK(BM_FichaCambioFila)->Unit(benchmark::kMillisecond);

}  // namespace
