// The animal card on a 5,000-animal herd: the list shown, a filter change and
// a change of the current row; moving between two animals whose default
// photos are 48-megapixel phone pictures (8000 x 6000), with the memory the
// card keeps for the photo shown (goal: under 20 MB).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <cstring>

#include "animals/PanelPestanasFicha.h"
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

// From the row change until the 48-megapixel photo of the new animal is
// painted on a card of 1024 x 768.
void BM_FichaFotoDeMovil(benchmark::State& st) {
  prepara();
  const QString fotos = archivos::ruta(QStringLiteral("fotos"));
  QDir().mkpath(fotos);
  {
    QImage i(8000, 6000, QImage::Format_Indexed8);
    i.setColorTable({qRgb(150, 90, 40), qRgb(60, 120, 40)});
    for (int y = 0; y < i.height(); ++y) std::memset(i.scanLine(y), (y / 500) % 2, i.width());
    i.save(QDir(fotos).filePath(QStringLiteral("movil.jpg")), "JPG", 85);
  }
  frmFichas f;
  f.resize(1024, 768);
  f.show();
  QApplication::processEvents();
  // The first two animals of the list, each with the photo as its default.
  auto* grid = f.findChild<QTableView*>(QStringLiteral("gridFichas"));
  core::bd().execute(QStringLiteral("DELETE FROM T_FOTOS WHERE archivo = 'movil.jpg'"));
  for (int fila = 0; fila < 2; ++fila)
    core::bd().insert(
        QStringLiteral("T_FOTOS"),
        {{"A_FICHAS", f.fichaEnFila(fila)}, {"archivo", QStringLiteral("movil.jpg")}, {"predeterminada", 1}});
  auto* panel = f.findChild<animals::PanelPestanasFicha*>();
  auto* imagen = f.findChild<QLabel*>(QStringLiteral("Imagen"));
  int fila = 0;
  for (auto _ : st) {
    fila = 1 - fila;
    grid->setCurrentIndex(grid->model()->index(fila, 0));
    imagen->repaint();
  }
  st.counters["memoriaFotoMB"] = double(panel->memoriaFoto()) / (1024.0 * 1024.0);
  st.counters["pixmapAncho"] = imagen->pixmap().width();
  core::bd().execute(QStringLiteral("DELETE FROM T_FOTOS WHERE archivo = 'movil.jpg'"));
}
BENCHMARK(BM_FichaFotoDeMovil)->Unit(benchmark::kMillisecond);

}  // namespace
