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
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "animals/frmFichas.h"
#include "animals/frmFiltroCaracteristicas.h"
#include "animals/frmSelecToro.h"
#include "app/Ventanas.h"
#include "bench_comun.h"
#include "core/Globales.h"
#include "core/Reparaciones.h"
#include "genealogy/frmGCI.h"
#include "grading/frmEsquema.h"
#include "grading/frmTientas.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Archivos.h"
#include "reproduction/frmLotes.h"
#include "sync/frmEjemplaresIphone.h"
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
  return f->isVisible() && grid->model()->rowCount() > 0 && grid->currentIndex().isValid() && f->fichaActual() != 0 &&
         !hijo<QLabel>(f, "lblNumero")->text().isEmpty();
}

// The card of the largest herd, shown and listed, as "Entrar" leaves it.
frmFichas* abreFicha() {
  auto* f = new frmFichas;
  f->showMaximized();
  banco::espera([f] { return fichaLista(f); });
  return f;
}

// "Entrar" on the largest herd of the start window, timed until the card
// shows its first animal.
void entra(benchmark::State& st, qint32 herd) {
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
  if (!f || !banco::espera([f] { return fichaLista(f); })) st.SkipWithError("la ficha no mostró su primer animal");
  st.PauseTiming();
  delete f;
  delete inicio.data();
  QApplication::processEvents();
}

// The rows of the characteristics held more than once, as the made-up
// database has them before its first entry, and the history's last key.
struct Repetidas {
  QVector<QVector<QVariant>> filas;
  qint64 historia = 0;
};

Repetidas guardaRepetidas() {
  db::Database& b = core::bd();
  Repetidas r;
  r.historia = b.scalar(QStringLiteral("SELECT ifnull(max(a_historico), 0) FROM T_HISTORICO")).toLongLong();
  r.filas = b.snapshot(QStringLiteral(
                           "SELECT c.A_Fichas, c.A_Apartados, c.A_SubApartados, c.A_Tipos_Caracteristicas, "
                           "c.a_GANADERIAS, c.CodCaracteristica, c.Codigo, c.codigoMadre, c.Datos FROM "
                           "T_CARACTERISTICAS c JOIN (SELECT A_Fichas f, A_Apartados a, A_SubApartados s, "
                           "A_Tipos_Caracteristicas t FROM T_CARACTERISTICAS GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) "
                           "d ON c.A_Fichas IS d.f AND c.A_Apartados IS d.a AND c.A_SubApartados IS d.s AND "
                           "c.A_Tipos_Caracteristicas IS d.t"))
                .filas();
  return r;
}

// Puts the repeated rows back in place of what the repair left.
void devuelveRepetidas(const Repetidas& r) {
  db::Database& b = core::bd();
  b.transaccion([&] {
    for (const auto& f : r.filas)
      b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Fichas IS ? AND A_Apartados IS ? AND "
                               "A_SubApartados IS ? AND A_Tipos_Caracteristicas IS ?"),
                {f[0], f[1], f[2], f[3]});
    db::Preparada anade(b, QStringLiteral("INSERT INTO T_CARACTERISTICAS (A_Fichas, A_Apartados, A_SubApartados, "
                                          "A_Tipos_Caracteristicas, a_GANADERIAS, CodCaracteristica, Codigo, "
                                          "codigoMadre, Datos) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto& f : r.filas) anade.ejecuta(f);
    b.execute(QStringLiteral("DELETE FROM T_HISTORICO WHERE a_historico > ?"), {r.historia});
  });
}

// The first entry after the made-up database was made: the characteristics
// its animals hold twice are repaired first (hundreds of groups).
void BM_VentanaFichaEntrarReparando(benchmark::State& st) {
  const qint32 herd = prepara();
  static const Repetidas repetidas = guardaRepetidas();
  if (repetidas.filas.isEmpty()) st.SkipWithError("no hay características repetidas");
  for (auto _ : st) {
    st.PauseTiming();
    devuelveRepetidas(repetidas);
    entra(st, herd);
    st.ResumeTiming();
  }
  st.counters["filas"] = repetidas.filas.size();
}
BENCHMARK(BM_VentanaFichaEntrarReparando)->Unit(benchmark::kMillisecond)->UseRealTime();

// Any later entry: nothing to repair, the check included.
void BM_VentanaFichaEntrar(benchmark::State& st) {
  const qint32 herd = prepara();
  core::ReparaCaracteristicas();
  for (auto _ : st) {
    st.PauseTiming();
    entra(st, herd);
    st.ResumeTiming();
  }
}
BENCHMARK(BM_VentanaFichaEntrar)->Unit(benchmark::kMillisecond)->UseRealTime();

// Closing the card with the automatic copy on leaving (the installed
// setting), until the herd chooser is back on screen.
void BM_VentanaFichaCerrar(benchmark::State& st) {
  prepara();
  QTemporaryDir copias;
  const db::Snapshot antes = core::bd().snapshot(
      QStringLiteral("SELECT copiaSeguridadAuto, copiaSeguridadAutoModo, copiaSeguridadAutoRuta FROM t_sistema"));
  core::bd().execute(QStringLiteral("UPDATE t_sistema SET copiaSeguridadAuto = 1, copiaSeguridadAutoModo = 0, "
                                    "copiaSeguridadAutoRuta = ?"),
                     {copias.path()});
  // The chooser, once made, is what a closed card brings back.
  delete new frmSelectGanaderia;
  for (auto _ : st) {
    st.PauseTiming();
    QPointer<frmFichas> f = abreFicha();
    st.ResumeTiming();
    f->close();
    if (!banco::espera([] { return ventana<frmSelectGanaderia>() != nullptr; })) {
      st.SkipWithError("no volvió al inicio");
      break;
    }
    st.PauseTiming();
    delete f.data();
    delete ventana<frmSelectGanaderia>();
    for (const QString& c : QDir(copias.path()).entryList(QDir::Files)) QDir(copias.path()).remove(c);
    QApplication::processEvents();
    st.ResumeTiming();
  }
  core::bd().execute(QStringLiteral("UPDATE t_sistema SET copiaSeguridadAuto = ?, copiaSeguridadAutoModo = ?, "
                                    "copiaSeguridadAutoRuta = ?"),
                     antes.filas().value(0));
}
BENCHMARK(BM_VentanaFichaCerrar)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    banco::espera([f] { return fichaLista(f); });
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
    banco::espera([f] { return fichaLista(f); });
    st.ResumeTiming();
    quitar->click();
    banco::espera([f] { return fichaLista(f); });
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
    banco::espera([f, &nombre] {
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
    if (!banco::espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin toros");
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
    if (!banco::espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin tientas");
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
    if (!banco::espera([l] { return l->hayLote() && l->hayVaca(); })) st.SkipWithError("sin lotes con vacas");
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
    if (!banco::espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin ejemplares");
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
    const QVariant pelo = b.scalar(QStringLiteral("SELECT A_Apartados FROM T_APARTADOS WHERE Descripcion = 'Pelo'"));
    b.execute(QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 1 WHERE A_Tipos_Caracteristicas IN (SELECT "
                             "A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? ORDER BY "
                             "CodCaracteristica LIMIT 2)"),
              {pelo});
    b.execute(
        QStringLiteral("UPDATE T_TIPOS_CARACTERISTICAS SET Datos = 1 WHERE A_Tipos_Caracteristicas = (SELECT "
                       "min(t.A_Tipos_Caracteristicas) FROM T_TIPOS_CARACTERISTICAS t JOIN T_APARTADOS a ON "
                       "a.A_Apartados = t.A_Apartados WHERE a.Descripcion = 'Encornadura')"));
    QPointer<QWidget> vivo(w);
    st.ResumeTiming();
    hijo<QPushButton>(w, "cmdAceptar")->click();
    banco::espera([&vivo] { return !vivo || !vivo->isVisible(); });
    st.PauseTiming();
    marcados = b.scalar(QStringLiteral("SELECT count(*) FROM T_FILTRO_CARACTERISTICAS")).toInt();
    delete vivo.data();
    st.ResumeTiming();
  }
  if (marcados == 0) st.SkipWithError("el filtro no marcó ningún animal");
  st.counters["animales"] = marcados;
}
BENCHMARK(BM_VentanaFiltroTresEntradas)->Unit(benchmark::kMillisecond)->UseRealTime();

// A window over the largest herd, from its opening until its grid has a
// current row; `antes` leaves the marks as another window would (untimed).
template <class Ventana>
void abreLista(benchmark::State& st, const char* rejilla, const QString& antes) {
  prepara();
  int filas = 0;
  for (auto _ : st) {
    st.PauseTiming();
    core::bd().execute(antes, {g::idGanaderia});
    st.ResumeTiming();
    auto* w = new Ventana;
    w->show();
    auto* grid = hijo<QTableView>(w, rejilla);
    if (!banco::espera([grid] { return grid->currentIndex().isValid(); })) st.SkipWithError("sin ejemplares");
    filas = grid->model()->rowCount();
    st.PauseTiming();
    delete w;
    st.ResumeTiming();
  }
  st.counters["filas"] = filas;
}

// The genealogy export selection: the exchange file's template made ready,
// every mark cleared, the herd listed and counted.
void BM_VentanaGCI(benchmark::State& st) {
  prepara();
  g::rutaBaseGenealogia = QDir(carpeta).filePath(QStringLiteral("ferrumbagenealogia.imp"));
  abreLista<frmGCI>(st, "gridSelecEjemplares",
                    QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Ganaderias = ? AND sel = 0"));
}
BENCHMARK(BM_VentanaGCI)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Exportar ejemplares a EXCEL": the herd's animals marked and listed, from
// marks that another window cleared.
void BM_VentanaEjemplaresExcel(benchmark::State& st) {
  abreLista<frmEjemplaresIphone>(st, "gridEjemplares",
                                 QStringLiteral("UPDATE T_FICHAS SET selgen = 0 WHERE selgen <> 0 AND ? IS NOT NULL"));
}
BENCHMARK(BM_VentanaEjemplaresExcel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
