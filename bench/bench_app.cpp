// The mobile app exchange on the 50,000-animal database: the app data file
// for every guarismo of all herds, and the phone export of 5,000 marked
// animals with their family, last lot and photo (the query and the sheet).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Hoja.h"
#include "sync/ExportacionAPP.h"
#include "sync/frmEjemplaresIphone.h"

namespace {

void BM_FicheroAPPCompleto(benchmark::State& st) {
  int apuntes = 0;
  // This comes first because g::rutaBaseDatos is read afterwards to open the database. The count
  // it hands back is not needed here.
  banco::ExplotacionMayor(&apuntes);
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(QStringLiteral("app.txt"));
  for (auto _ : st) {
    const sincro::ResultadoAPP r = sincro::EscribeFicheroAPP(db::Database::en(g::rutaBaseDatos), ruta, {});
    if (!r.correcto) st.SkipWithError(r.texto.toStdString().c_str());
  }
  // Each iteration writes to the same path, so the size is that of the last file written.
  st.counters["bytes"] = QFileInfo(ruta).size();
}
BENCHMARK(BM_FicheroAPPCompleto)->Unit(benchmark::kMillisecond);

void BM_EjemplaresTelefono5000(benchmark::State& st) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  auto& bd = db::Database::en(g::rutaBaseDatos);
  // The herd with most records is taken, counting animals that have left as well as living ones.
  const qint32 ganaderia = bd.scalar(QStringLiteral(
                                         "SELECT A_Ganaderias FROM T_FICHAS GROUP BY A_Ganaderias "
                                         "ORDER BY count(*) DESC LIMIT 1"))
                               .toInt();
  // Marks are cleared in all herds first, so that exactly the animals picked by the next statement
  // stay marked.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0"));
  // The youngest come first. SQLite sorts null dates last in descending order, so undated animals
  // are taken only when the dated ones run out, and a herd under 5,000 is marked whole.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 1 WHERE A_Fichas IN (SELECT A_Fichas FROM T_FICHAS "
                            "WHERE A_Ganaderias = ? ORDER BY FechaNacimiento DESC LIMIT 5000)"),
             {ganaderia});
  QTemporaryDir dir;
  const QString ruta = QDir(dir.path()).filePath(QStringLiteral("ejemplares.xlsx"));
  int filas = 0;
  for (auto _ : st) {
    // Building the query is inside the loop, so the time covers its text, the reading and the
    // writing of the sheet.
    const auto [sql, params] = sincro::ConsultaEjemplaresIphone(ganaderia, {}, {});
    const db::Snapshot s = bd.snapshot(sql, params);
    filas = s.recordCount();
    // The writer returns its error text; an empty string means that the sheet was written.
    const QString e = hoja::escribe(ruta, {hoja::tablaDe(s)});
    if (!e.isEmpty()) st.SkipWithError(e.toStdString().c_str());
  }
  st.counters["filas"] = filas;
}
BENCHMARK(BM_EjemplaresTelefono5000)->Unit(benchmark::kMillisecond);

}  // namespace
