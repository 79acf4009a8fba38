// Start-up: from Main to the herd chooser with its list loaded, on the
// 50,000-animal database with 200 own herds.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Db.h"
#include "platform/DbInterno.h"
#include "synthetic/Sintetico.h"

namespace {

constexpr int kGanaderias = 200;

// The program folder, made once: the generated herds topped up with empty
// own herds.
QString carpeta() {
  static QTemporaryDir dir;
  static bool hecha = false;
  if (!hecha) {
    sintetico::Opciones o;
    sintetico::Genera(dir.path(), o);
    db::Database& bd = db::Database::en(QDir(dir.path()).filePath("ferrumba.imp"));
    bd.transaccion([&] {
      for (int i = o.ganaderiasPropias; i < kGanaderias; ++i)
        bd.insert("T_GANADERIAS", {{"SIGLA", QString("Z%1").arg(i, 2, 36, QChar('0')).toUpper()},
                                   {"NOMBRE", QString("Ganadería %1").arg(i)},
                                   {"REPRESENTANTE", QString("Representante %1").arg(i)},
                                   {"TIPOGANADERIA", "U"}});
    });
    db::Database::cierraTodas();
    hecha = true;
  }
  return dir.path();
}

void BM_ArranqueHastaSelectorDeGanaderias(benchmark::State& st) {
  const QString ruta = carpeta();
  int filas = 0;
  for (auto _ : st) {
    banco::DialogosMudos::mostrados = 0;
    core::Arranque a = core::Main(ruta);
    if (a.resultado != core::Resultado::Correcto) {
      st.SkipWithError(("el arranque no terminó: " + banco::DialogosMudos::ultimo).toStdString().c_str());
      return;
    }
    auto* selector = new frmSelectGanaderia;
    selector->show();
    QCoreApplication::processEvents();
    filas = selector->hayGanaderias() ? 1 : 0;
    st.PauseTiming();
    if (banco::DialogosMudos::mostrados > 0) {
      st.SkipWithError(("mensaje inesperado: " + banco::DialogosMudos::ultimo).toStdString().c_str());
      delete selector;
      return;
    }
    filas = static_cast<int>(core::bd().scalar("SELECT count(*) FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U'").toInt()) *
            filas;
    delete selector;
    // The full check goes on behind the chooser; it is not let run into the
    // next start.
    core::ResultadoComprobacionBase(true);
    a.bloqueo.reset();
    db::Database::cierraTodas();
    st.ResumeTiming();
  }
  st.counters["ganaderias"] = filas;
}
BENCHMARK(BM_ArranqueHastaSelectorDeGanaderias)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same start up to the verdict of the check of every page of the
// database, made behind the chooser.
void BM_ArranqueHastaComprobarLaBase(benchmark::State& st) {
  const QString ruta = carpeta();
  for (auto _ : st) {
    core::Arranque a = core::Main(ruta);
    auto* selector = new frmSelectGanaderia;
    selector->show();
    QCoreApplication::processEvents();
    const std::optional<QString> r = core::ResultadoComprobacionBase(true);
    st.PauseTiming();
    delete selector;
    if (a.resultado != core::Resultado::Correcto || !r || !r->isEmpty()) {
      st.SkipWithError("el arranque o la comprobación no terminaron bien");
      return;
    }
    a.bloqueo.reset();
    db::Database::cierraTodas();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_ArranqueHastaComprobarLaBase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start after a program killed right after a save: the write-ahead log
// left beside the database is kept with a copy of the file, then played
// back and the file checked whole; up to the herd chooser, as the user
// waits for it.
void BM_ArranqueTrasUnCorte(benchmark::State& st) {
  const QString ruta = carpeta();
  const QString viva = QDir(ruta).filePath("ferrumba.imp");
  QTemporaryDir aparte;
  const QString base = aparte.filePath("base"), wal = aparte.filePath("wal");
  {
    sqlite3* c = nullptr;
    sqlite3_open(QFile::encodeName(viva).constData(), &c);
    db::registraExtensiones(c);
    sqlite3_exec(c, "PRAGMA wal_autocheckpoint = 0; UPDATE T_FICHAS SET Nombre = Nombre || ' ' WHERE rowid <= 1000",
                 nullptr, nullptr, nullptr);
    // As the program notes each log it writes.
    db::anotaRegistro(viva);
    QFile::copy(viva, base);
    QFile::copy(viva + "-wal", wal);
    QFile::copy(viva + ".registro-propio", aparte.filePath("notas"));
    sqlite3_close(c);
  }
  for (auto _ : st) {
    st.PauseTiming();
    for (const QString& f : QDir(ruta).entryList({"ferrumba.imp*"}, QDir::Files)) QFile::remove(QDir(ruta).filePath(f));
    QFile::copy(base, viva);
    QFile::copy(wal, viva + "-wal");
    QFile::copy(aparte.filePath("notas"), viva + ".registro-propio");
    // The file copied back is the one its notes were written for.
    db::pruebas::ataNotas(viva);
    st.ResumeTiming();
    core::Arranque a = core::Main(ruta);
    auto* selector = new frmSelectGanaderia;
    selector->show();
    QCoreApplication::processEvents();
    st.PauseTiming();
    delete selector;
    // The copy goes once the recovered file passed the full check.
    const bool apartada = !QDir(ruta).entryList({"ferrumba.imp.sin-recuperar-*"}, QDir::Files).isEmpty();
    if (a.resultado != core::Resultado::Correcto || apartada || banco::DialogosMudos::mostrados > 0) {
      st.SkipWithError("el arranque tras el corte no terminó bien");
      return;
    }
    core::ResultadoComprobacionBase(true);
    a.bloqueo.reset();
    db::Database::cierraTodas();
    st.ResumeTiming();
  }
  st.counters["MB"] = double(QFileInfo(viva).size()) / (1 << 20);
}
BENCHMARK(BM_ArranqueTrasUnCorte)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
