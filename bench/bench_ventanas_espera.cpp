// Windows opened by name on the 50,000-animal database's largest herd, as
// the breeder waits for them: from the command until the window is shown,
// its grid filled with its first row current and painted, events processed
// as the program would (a window without a grid: until shown and idle).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "app/Ventanas.h"
#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"

namespace {

// The made-up database with the own herd with most animals current, on the
// common laptop's screen.
qint32 prepara() {
  static const bool hecho = [] {
    int apuntes = 0;
    banco::ExplotacionMayor(&apuntes);
    RegistraTodasLasVentanas();
    return true;
  }();
  (void)hecho;
  ui::SimulaPantalla({1366, 768});
  g::idGanaderia = banco::GanaderiaMayor();
  return g::idGanaderia;
}

// The grid shows rows and one of them is current.
bool conFila(QTableView* g) { return g && g->model() && g->model()->rowCount() > 0 && g->currentIndex().isValid(); }

QTableView* rejilla(QWidget* w, const char* nombre) { return w->findChild<QTableView*>(QString::fromLatin1(nombre)); }

using Propiedades = QList<std::pair<const char*, QVariant>>;

// Opens the window by name as a command would and waits until its grid
// (none: the window) is ready. The window, or nullptr with the error set.
QWidget* abre(benchmark::State& st, const char* nombre, const Propiedades& props, const char* grid) {
  QWidget* w = forms::crea(QString::fromLatin1(nombre));
  if (!w) {
    st.SkipWithError("ventana no registrada");
    return nullptr;
  }
  for (const auto& [k, v] : props) w->setProperty(k, v);
  w->show();
  const bool listo = grid ? banco::espera([&] { return w->isVisible() && conFila(rejilla(w, grid)); }, 60000)
                          : banco::espera([&] { return w->isVisible(); }, 60000);
  if (!listo) {
    st.SkipWithError("la ventana no mostró su primera fila");
    delete w;
    return nullptr;
  }
  return w;
}

void cierra(QWidget* w) {
  QPointer<QWidget> p(w);
  w->close();
  if (p) delete p.data();
  QApplication::processEvents();
}

// No animal marked, as the windows that mark leave them when they close.
void desmarca() { core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0, selgen = 0 WHERE sel OR selgen")); }

// Opens and closes the window on every iteration, with no animal marked
// before; the counter is the grid's rows.
void abreVentana(benchmark::State& st, const char* nombre, const Propiedades& props, const char* grid) {
  int filas = 0;
  for (auto _ : st) {
    st.PauseTiming();
    desmarca();
    st.ResumeTiming();
    QWidget* w = abre(st, nombre, props, grid);
    if (!w) return;
    st.PauseTiming();
    if (grid) filas = rejilla(w, grid)->model()->rowCount();
    cierra(w);
    st.ResumeTiming();
  }
  if (grid) st.counters["filas"] = filas;
}

// An open lot of the herd (its key, start and sire).
struct Lote {
  qint32 id = 0;
  QDate inicio;
  qint32 semental = 0;
};

Lote loteAbierto(qint32 herd) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_Lotes, FechaInicio, A_Fichas FROM T_LOTES WHERE A_Ganaderias = ? AND FechaFin IS NULL "
                     "ORDER BY A_Lotes DESC LIMIT 1"),
      {herd});
  if (s.vacio()) return {};
  return {s.campo(0).toInt(), db::aFecha(s.campo(1)), s.campo(2).toInt()};
}

// The handheld export, written as the window opens.
void BM_VentanaConverPalm(benchmark::State& st) {
  prepara();
  abreVentana(st, "frmConverPalm", {}, nullptr);
  st.counters["filas"] = core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS")).toInt();
}
BENCHMARK(BM_VentanaConverPalm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The canon table, refilled as the window opens.
void BM_VentanaCanon(benchmark::State& st) {
  prepara();
  abreVentana(st, "frmCanon", {}, nullptr);
  st.counters["filas"] = core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_CANON")).toInt();
}
BENCHMARK(BM_VentanaCanon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// "Incluir Vaca" of the lots window on the herd's latest open lot: no cow
// of the made-up herd has the herd-cow destino, so the list stays empty.
void BM_VentanaIncluirVaca(benchmark::State& st) {
  const Lote l = loteAbierto(prepara());
  if (!l.id) return st.SkipWithError("no hay ningún lote abierto");
  abreVentana(st, "frmIncluirVaca",
              {{"idLotes", l.id}, {"FechaInicio", QDate::currentDate()}, {"idSemental", l.semental}}, nullptr);
}
BENCHMARK(BM_VentanaIncluirVaca)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Its box "mostrar todas las vacas" ticked, until the grid shows the first.
void BM_VentanaIncluirVacaTodas(benchmark::State& st) {
  const Lote l = loteAbierto(prepara());
  if (!l.id) return st.SkipWithError("no hay ningún lote abierto");
  int filas = 0;
  for (auto _ : st) {
    st.PauseTiming();
    QWidget* w = abre(st, "frmIncluirVaca",
                      {{"idLotes", l.id}, {"FechaInicio", QDate::currentDate()}, {"idSemental", l.semental}}, nullptr);
    if (!w) return;
    QTableView* g = rejilla(w, "tdbSementales");
    st.ResumeTiming();
    w->findChild<QCheckBox*>(QStringLiteral("chkMostrar"))->click();
    if (!banco::espera([&] { return conFila(g); }, 60000)) return st.SkipWithError("la lista no mostró ninguna vaca");
    st.PauseTiming();
    filas = g->model()->rowCount();
    cierra(w);
    st.ResumeTiming();
  }
  st.counters["filas"] = filas;
}
BENCHMARK(BM_VentanaIncluirVacaTodas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// "Nueva Vaca" of the lots window on the same lot: its candidate cows.
void BM_VentanaSelecVacaLote(benchmark::State& st) {
  const Lote l = loteAbierto(prepara());
  if (!l.id) return st.SkipWithError("no hay ningún lote abierto");
  abreVentana(st, "frmSelecVacaLote",
              {{"FechaInicio", QDate::currentDate()}, {"inicioLote", l.inicio}, {"finLote", QDate()}, {"idLote", l.id}},
              "tdbSementales");
}
BENCHMARK(BM_VentanaSelecVacaLote)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_VentanaEjemplaresInformeHijos(benchmark::State& st) {
  prepara();
  abreVentana(st, "frmEjemplaresInformeHijos", {}, "gridEjemplares");
}
BENCHMARK(BM_VentanaEjemplaresInformeHijos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Its "Filtrar" with every animal and both sexes, until the grid is shown
// again on its first row.
void BM_VentanaEjemplaresInformeHijosFiltrar(benchmark::State& st) {
  prepara();
  QWidget* w = nullptr;
  int filas = 0;
  for (auto _ : st) {
    st.PauseTiming();
    desmarca();
    w = abre(st, "frmEjemplaresInformeHijos", {}, "gridEjemplares");
    if (!w) return;
    QTableView* g = rejilla(w, "gridEjemplares");
    st.ResumeTiming();
    w->findChild<QPushButton*>(QStringLiteral("cmdFiltrar"))->click();
    if (!banco::espera([&] { return conFila(g); }, 60000)) return st.SkipWithError("el filtro no mostró ninguna fila");
    st.PauseTiming();
    filas = g->model()->rowCount();
    cierra(w);
    st.ResumeTiming();
  }
  st.counters["filas"] = filas;
}
BENCHMARK(BM_VentanaEjemplaresInformeHijosFiltrar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_VentanaEjemplaresTientaLidia(benchmark::State& st) {
  prepara();
  abreVentana(st, "frmEjemplaresTientaLidia", {{"modo", QStringLiteral("Tienta")}}, "gridEjemplares");
}
BENCHMARK(BM_VentanaEjemplaresTientaLidia)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A new bull of a bullfight: the herd's bulls that can be fought.
void BM_VentanaAnadirToroLidia(benchmark::State& st) {
  prepara();
  abreVentana(st, "frmAnadirToroLidia", {}, "gridFichas");
}
BENCHMARK(BM_VentanaAnadirToroLidia)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
