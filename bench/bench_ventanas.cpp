// The windows as the breeder waits for them, on the 50,000-animal database
// and a 1366x768 screen: each case runs from the command until the grid is
// filled, its first (or found) row current, the detail filled and the
// window painted, events processed as the program would.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "animals/frmFichas.h"
#include "animals/frmFiltroCaracteristicas.h"
#include "app/Ventanas.h"
#include "animals/frmSelecToro.h"
#include "core/Globales.h"
#include "grading/frmEsquema.h"
#include "grading/frmTientas.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Archivos.h"
#include "reproduction/frmLotes.h"
#include "synthetic/Sintetico.h"
#include "ui/Apariencia.h"

namespace {

QString carpeta;

// The made-up database, made once; the own herd with the most animals is
// made current and the screen is the common laptop's.
qint32 prepara() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    // FERRUMBA_BANCO_BD: a database made before by ferrumba-sintetico, copied
    // instead of made again (for profiling).
    const QString hecha = qEnvironmentVariable("FERRUMBA_BANCO_BD");
    if (hecha.isEmpty())
      sintetico::Genera(dir.path(), sintetico::Opciones{});
    else
      QFile::copy(hecha, QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp")));
    RegistraTodasLasVentanas();
    return true;
  }();
  (void)hecho;
  carpeta = dir.path();
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  ui::SimulaPantalla({1366, 768});
  g::idGanaderia = banco::GanaderiaMayor();
  return g::idGanaderia;
}

// Processes events until listo() holds and once more, so that what was
// made ready is also painted. False after five seconds.
template <class F>
bool espera(F listo) {
  QElapsedTimer t;
  t.start();
  while (!listo()) {
    QApplication::processEvents();
    if (t.elapsed() > 5000) return false;
  }
  QApplication::processEvents();
  return true;
}

template <class T>
T* hijo(QWidget* w, const char* nombre) {
  return w->findChild<T*>(QString::fromLatin1(nombre));
}

template <class T>
T* ventana() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
  return nullptr;
}

// The card listed, its row current and its detail shown.
bool fichaLista(frmFichas* f) {
  auto* grid = hijo<QTableView>(f, "gridFichas");
  return f->isVisible() && grid->model()->rowCount() > 0 && grid->currentIndex().isValid() &&
         f->fichaActual() != 0 && !hijo<QLabel>(f, "lblNumero")->text().isEmpty();
}

// The card of the largest herd, shown and listed, as "Entrar" leaves it.
frmFichas* abreFicha() {
  auto* f = new frmFichas;
  f->showMaximized();
  espera([f] { return fichaLista(f); });
  return f;
}

// "Entrar" on the largest herd of the start window until the card shows its
// first animal; the characteristics repair runs first, as always.
void BM_VentanaFichaEntrar(benchmark::State& st) {
  const qint32 herd = prepara();
  for (auto _ : st) {
    st.PauseTiming();
    QPointer<frmSelectGanaderia> inicio = new frmSelectGanaderia;
    inicio->show();
    QApplication::processEvents();
    auto* grid = hijo<QTableView>(inicio, "gridSelecInformes");
    for (int i = 0; i < grid->model()->rowCount() && inicio->ganaderiaActual() != herd; ++i)
      grid->setCurrentIndex(grid->model()->index(i, 0));
    if (inicio->ganaderiaActual() != herd) st.SkipWithError("no se eligió la ganadería mayor");
    st.ResumeTiming();
    inicio->cmdEntrar_Click();
    frmFichas* f = ventana<frmFichas>();
    if (!f || !espera([f] { return fichaLista(f); })) st.SkipWithError("la ficha no mostró su primer animal");
    st.PauseTiming();
    delete f;
    delete inicio.data();
    QApplication::processEvents();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_VentanaFichaEntrar)->Unit(benchmark::kMillisecond)->UseRealTime();

// A choice of a list of the card's filter panel, from item `a` to item `b`,
// until the list is rebuilt, counted, positioned and shown; only the change
// to `b` is timed.
void cambiaLista(benchmark::State& st, const char* nombre, int a, int b) {
  prepara();
  frmFichas* f = abreFicha();
  auto* c = hijo<QComboBox>(f, nombre);
  const auto elige = [&](int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
    espera([f] { return fichaLista(f); });
  };
  for (auto _ : st) {
    st.PauseTiming();
    elige(a);
    st.ResumeTiming();
    elige(b);
  }
  st.counters["animales"] = f->dataFichas().recordCount();
  delete f;
}

// The whole herd of every state: 16,840 animals.
void BM_VentanaFichaMostrarTodos(benchmark::State& st) { cambiaLista(st, "cmbMostrar", 0, 2); }
BENCHMARK(BM_VentanaFichaMostrarTodos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VentanaFichaMostrarBajas(benchmark::State& st) { cambiaLista(st, "cmbMostrar", 0, 1); }
BENCHMARK(BM_VentanaFichaMostrarBajas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VentanaFichaSexo(benchmark::State& st) { cambiaLista(st, "cmbSexo", 0, 2); }
BENCHMARK(BM_VentanaFichaSexo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VentanaFichaOrden(benchmark::State& st) { cambiaLista(st, "cmbOrdenar", 4, 0); }
BENCHMARK(BM_VentanaFichaOrden)->Unit(benchmark::kMillisecond)->UseRealTime();

// An apartado of the characteristics: the animals that hold one of its values.
void BM_VentanaFichaApartado(benchmark::State& st) { cambiaLista(st, "cmbApartado", 0, 2); }
BENCHMARK(BM_VentanaFichaApartado)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Quitar Filtros" after the whole herd of every state was listed.
void BM_VentanaFichaQuitarFiltros(benchmark::State& st) {
  prepara();
  frmFichas* f = abreFicha();
  auto* mostrar = hijo<QComboBox>(f, "cmbMostrar");
  auto* quitar = hijo<QPushButton>(f, "btnQuitarFiltros");
  for (auto _ : st) {
    st.PauseTiming();
    mostrar->setCurrentIndex(2);
    emit mostrar->activated(2);
    espera([f] { return fichaLista(f); });
    st.ResumeTiming();
    quitar->click();
    espera([f] { return fichaLista(f); });
  }
  st.counters["animales"] = f->dataFichas().recordCount();
  delete f;
}
BENCHMARK(BM_VentanaFichaQuitarFiltros)->Unit(benchmark::kMillisecond)->UseRealTime();

// A name typed in the search box and Enter, until the found animal shows.
void BM_VentanaFichaBuscaNombre(benchmark::State& st) {
  prepara();
  frmFichas* f = abreFicha();
  const QString nombre = core::bd()
                             .scalar(QStringLiteral("SELECT Nombre FROM T_FICHAS WHERE A_Ganaderias = ? AND Nombre "
                                                    "<> '' AND FechaBaja IS NULL ORDER BY A_Fichas DESC LIMIT 1"),
                                     {g::idGanaderia})
                             .toString();
  auto* caja = hijo<QLineEdit>(f, "txtBuscaNombre");
  for (auto _ : st) {
    caja->setText(nombre);
    emit caja->returnPressed();
    espera([f, &nombre] {
      return fichaLista(f) && f->campoActual(QStringLiteral("nombre")).toString().startsWith(nombre);
    });
  }
  delete f;
}
BENCHMARK(BM_VentanaFichaBuscaNombre)->Unit(benchmark::kMillisecond)->UseRealTime();

// Moving the current row: detail, ancestors, tabs and photo.
void BM_VentanaFichaCambioFila(benchmark::State& st) {
  prepara();
  frmFichas* f = abreFicha();
  auto* grid = hijo<QTableView>(f, "gridFichas");
  const int filas = grid->model()->rowCount();
  int fila = 0;
  for (auto _ : st) {
    fila = (fila + 37) % filas;
    grid->setCurrentIndex(grid->model()->index(fila, 0));
    QApplication::processEvents();
  }
  delete f;
}
BENCHMARK(BM_VentanaFichaCambioFila)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sire picker of every herd's males, as the sale and birth windows open it.
void BM_VentanaSelecToro(benchmark::State& st) {
  prepara();
  int filas = 0;
  for (auto _ : st) {
    auto* s = new frmSelecToro;
    s->sexo = QStringLiteral("M");
    s->Cond.sexo = s->sexo;
    s->Cond.conNumero = false;
    s->show();
    auto* grid = hijo<QTableView>(s, "gridFichas");
    if (!espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin toros");
    filas = grid->model()->rowCount();
    delete s;
  }
  st.counters["filas"] = filas;
}
BENCHMARK(BM_VentanaSelecToro)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tienta browser of the largest herd.
void BM_VentanaTientas(benchmark::State& st) {
  prepara();
  int filas = 0;
  for (auto _ : st) {
    auto* t = new grading::frmTientas;
    t->show();
    auto* grid = hijo<QTableView>(t, "gridTientas");
    if (!espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin tientas");
    filas = grid->model()->rowCount();
    delete t;
  }
  st.counters["filas"] = filas;
}
BENCHMARK(BM_VentanaTientas)->Unit(benchmark::kMillisecond)->UseRealTime();

// The lots window: lots listed, the first lot's cows listed.
void BM_VentanaLotes(benchmark::State& st) {
  prepara();
  int filas = 0;
  for (auto _ : st) {
    auto* l = new reproduction::frmLotes;
    l->show();
    l->activateWindow();
    if (!espera([l] { return l->hayLote() && l->hayVaca(); })) st.SkipWithError("sin lotes con vacas");
    filas = l->filaVaca() >= 0 ? 1 : 0;
    delete l;
  }
  (void)filas;
}
BENCHMARK(BM_VentanaLotes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The esquema window: the herd's tested or fought animals listed and marked.
void BM_VentanaEsquema(benchmark::State& st) {
  prepara();
  int filas = 0;
  for (auto _ : st) {
    auto* e = new frmEsquema;
    e->show();
    auto* grid = e->findChild<QTableView*>();
    if (!espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin ejemplares");
    filas = grid->model()->rowCount();
    delete e;
  }
  st.counters["filas"] = filas;
}
BENCHMARK(BM_VentanaEsquema)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Aceptar" of the characteristics filter with three marked values (two
// coats, one horn shape) until the window has closed.
void BM_VentanaFiltroTresEntradas(benchmark::State& st) {
  prepara();
  db::Database& b = core::bd();
  int marcados = 0;
  for (auto _ : st) {
    st.PauseTiming();
    auto* w = new frmFiltroCaracteristicas;
    w->show();
    QApplication::processEvents();
    // the window clears the marks when it opens; three are marked again
    const QVariant pelo =
        b.scalar(QStringLiteral("SELECT A_Apartados FROM T_APARTADOS WHERE Descripcion = 'Pelo'"));
    b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 1 WHERE A_Tipos_Caracteristicas IN (SELECT "
                             "A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? ORDER BY "
                             "CodCaracteristica LIMIT 2)"),
              {pelo});
    b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 1 WHERE A_Tipos_Caracteristicas = (SELECT "
                             "min(t.A_Tipos_Caracteristicas) FROM T_TIPOS_CARACTERISTICAS t JOIN T_APARTADOS a ON "
                             "a.A_Apartados = t.A_Apartados WHERE a.Descripcion = 'Encornadura')"));
    QPointer<QWidget> vivo(w);
    st.ResumeTiming();
    hijo<QPushButton>(w, "cmdAceptar")->click();
    espera([&vivo] { return !vivo || !vivo->isVisible(); });
    st.PauseTiming();
    marcados = b.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel = 1")).toInt();
    delete vivo.data();
    st.ResumeTiming();
  }
  if (marcados == 0) st.SkipWithError("el filtro no marcó ningún animal");
  st.counters["animales"] = marcados;
}
BENCHMARK(BM_VentanaFiltroTresEntradas)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
