#pragma once
// The made-up database the herd-book document benchmarks share, made once,
// with the largest own herd as the current one.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace banco {

inline void preparaDocumentos() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    sintetico::Genera(dir.path(), sintetico::Opciones{});
    archivos::fijaCarpetaPrograma(dir.path());
    g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
    g::idGanaderia = core::bd()
                         .scalar(QStringLiteral(
                             "SELECT F.A_Ganaderias FROM T_FICHAS F JOIN T_GANADERIAS G ON G.A_Ganaderias = "
                             "F.A_Ganaderias WHERE G.TIPOGANADERIA = 'U' GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"))
                         .toInt();
    return true;
  }();
  (void)hecho;
}

// Times `antes` and then a document window made by `crea` shown until its
// grid is filled and painted with its first rows; gives the grid's rows.
template <class Antes, class Crea>
int muestraLista(benchmark::State& st, Antes antes, Crea crea) {
  int filas = 0;
  for (auto _ : st) {
    antes();
    auto* w = crea();
    w->show();
    QApplication::processEvents();  // the window and its grid painted
    filas = w->grid()->model()->rowCount();
    st.PauseTiming();
    delete w;
    st.ResumeTiming();
  }
  return filas;
}

// Times `accion` after `prepara` (not timed), both undone after each run so
// that every run starts from the same database.
template <class Prepara, class Accion>
void deshaciendo(benchmark::State& st, Prepara prepara, Accion accion) {
  struct Deshaz {};
  for (auto _ : st) {
    st.PauseTiming();
    try {
      core::bd().transaccion([&] {
        prepara();
        st.ResumeTiming();
        accion();
        st.PauseTiming();
        throw Deshaz{};
      });
    } catch (const Deshaz&) {
    }
    st.ResumeTiming();
  }
}

}  // namespace banco
