// The customised tienta records of 300 marked animals of the 50,000-animal
// herd, built as one document behind the progress dialog and printed once.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "reports/Ventanas.h"
#include "reports/frmFichasVaresco.h"

namespace {

void BM_FichasTientaGrupo(benchmark::State& st) {
  reports::RegistraVentanas();
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  db::Database& bd = core::bd();
  g::idGanaderia = bd.scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS GROUP BY A_Ganaderias ORDER BY count(*) "
                                            "DESC LIMIT 1"))
                       .toInt();
  // Marks left in any herd are cleared first, so that sel ends up set only on the rows chosen by
  // the next statement.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
  // Takes the 300 lowest A_Fichas of the herd; a smaller herd gives fewer, and the animales
  // counter below reports the number really marked.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (SELECT A_Fichas FROM T_FICHAS WHERE "
                            "A_Ganaderias = ? ORDER BY A_Fichas LIMIT 300)"),
             {g::idGanaderia});
  QTemporaryDir dir;
  informe::fijaImpresoraArchivo(dir.filePath(QStringLiteral("fichas.pdf")));
  auto& e = reports::fichas::Estado(reports::fichas::Registro::Tienta);
  e.modo = QStringLiteral("Grupo");
  e.cuartilla = true;
  frmFichaTientaVaresco w;
  w.show();
  for (auto _ : st) {
    // The handler is set before the click on each pass, so that the dialog opened by the click is
    // accepted without a user. The cast is unchecked: that dialog has to be a
    // frmCodigoInformeVaresco.
    forms::alAbrirModal([](QWidget* l) { static_cast<frmCodigoInformeVaresco*>(l)->cmdAceptar_Click(); });
    w.cmdAceptar_Click();
  }
  informe::fijaImpresoraArchivo({});
  st.counters["animales"] =
      bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE sel <> 0 AND A_Ganaderias = ?"), {g::idGanaderia}).toInt();
  // Read while dir still exists. QFile gives size 0 for a file that is not there, so a zero
  // counter means that nothing was printed.
  st.counters["pdf"] = QFile(dir.filePath(QStringLiteral("fichas.pdf"))).size();
  st.counters["modales"] = forms::modalesAbiertas().size();
}
BENCHMARK(BM_FichasTientaGrupo)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
