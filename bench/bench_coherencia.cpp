// The coherence check of every own farm's book of the 50,000-animal
// database (goal: under 1 s): the check itself, the check window from
// "Entrar" until its result is told (the check on a worker thread behind
// the progress dialog), and the report of 500 inconsistencies from its
// opening until its first page is on view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "register/CoherenciaRegistro.h"
#include "synthetic/Sintetico.h"
#include "tools/Ventanas.h"
#include "tools/frmInformeCoherencia.h"

namespace {

void preparaCoherencia() {
  static QTemporaryDir dir;
  [[maybe_unused]] static const sintetico::Resumen resumen = sintetico::Genera(dir.path(), sintetico::Opciones{});
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  tools::RegistraVentanas();
}

void BM_CompruebaCoherenciaRegistro(benchmark::State& st) {
  preparaCoherencia();
  db::Database& bd = core::bd();
  for (auto _ : st) registro::CompruebaCoherenciaRegistro(bd);
  st.counters["apuntes"] = bd.scalar(QStringLiteral("SELECT count(*) FROM T_REGISTRO")).toDouble();
  st.counters["incoherencias"] = bd.scalar(QStringLiteral("SELECT count(*) FROM t_coherencia_registro")).toDouble();
}
BENCHMARK(BM_CompruebaCoherenciaRegistro)->Unit(benchmark::kMillisecond);

void BM_VentanaComprobarCoherencias(benchmark::State& st) {
  preparaCoherencia();
  const int antes = banco::DialogosMudos::mostrados;
  for (auto _ : st) {
    QWidget* w = forms::crea(QStringLiteral("frmComprobarCoherencias"));
    w->show();
    w->findChild<QPushButton*>(QStringLiteral("btnEntrar"))->click();
    QApplication::processEvents();
  }
  st.counters["mensajes"] = banco::DialogosMudos::mostrados - antes;
}
BENCHMARK(BM_VentanaComprobarCoherencias)->Unit(benchmark::kMillisecond);

void BM_InformeCoherencia(benchmark::State& st) {
  preparaCoherencia();
  db::Database& bd = core::bd();
  // 500 altas gone: as many inconsistencies in the report.
  static const bool roto = [&] {
    bd.execute(
        QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Registro IN (SELECT A_Registro FROM T_REGISTRO "
                       "WHERE upper(AltaBaja) = 'ALTA' ORDER BY A_Registro LIMIT 500)"));
    registro::CompruebaCoherenciaRegistro(bd);
    return true;
  }();
  (void)roto;
  int paginas = 0;
  for (auto _ : st) {
    auto* v = static_cast<tools::frmInformeCoherencia*>(forms::crea(QStringLiteral("frmInformeCoherencia")));
    v->show();
    QApplication::processEvents();
    paginas = v->documento().cuenta();
    delete v;
  }
  st.counters["paginas"] = paginas;
  st.counters["incoherencias"] = bd.scalar(QStringLiteral("SELECT count(*) FROM t_coherencia_registro")).toDouble();
}
BENCHMARK(BM_InformeCoherencia)->Unit(benchmark::kMillisecond);

}  // namespace
