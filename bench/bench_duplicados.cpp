// Duplicate animals on the 50,000-animal database with 200 animals recorded
// a second time (in no herd, with a copy of their characteristics and a
// photo of their own): "Revisión de duplicados" from the click until the
// review shows its list, and "Pasar Ejemplar" merging the 200 groups into
// the animals of the own herds until the list is read again.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "synthetic/Sintetico.h"
#include "tools/Duplicados.h"
#include "tools/Ventanas.h"
#include "tools/frmBuscaEjemplares2.h"
#include "tools/frmUtilidades.h"

namespace {

constexpr int kPares = 200;

// Answers Yes to the merge question.
class DialogosSi : public banco::DialogosMudos {
 public:
  dlg::Respuesta mensaje(const dlg::Mensaje& m) override {
    if (m.botones == dlg::Botones::SiNo) return dlg::Respuesta::Si;
    return banco::DialogosMudos::mensaje(m);
  }
};

// The columns of a table but its own key.
QString columnasSinClave(db::Database& bd, const QString& tabla) {
  QStringList r;
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT name, pk FROM pragma_table_info(?)"), {tabla});
  for (const auto& f : s.filas())
    if (f[1].toInt() == 0) r << db::cita(f[0].toString());
  return r.join(QStringLiteral(", "));
}

// The animals of the own herds recorded a second time: the first kPares
// are merged by the benchmark, the last one stays so that the review keeps
// a group and stays open.
QVector<qint64> originales() {
  QVector<qint64> r;
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT F.A_Fichas FROM T_FICHAS F JOIN T_GANADERIAS G ON G.A_Ganaderias = F.A_Ganaderias "
                     "WHERE G.TIPOGANADERIA = 'U' AND F.FechaNacimiento IS NOT NULL AND F.Numero <> '' AND "
                     "F.Sigla <> '' AND F.Sexo <> '' ORDER BY F.A_Fichas LIMIT ? OFFSET 7"),
      {kPares + 1});
  for (const auto& f : s.filas()) r << f[0].toLongLong();
  return r;
}

// Records each animal a second time, in no herd, with a copy of its
// characteristics and a photo of its own.
void duplica(const QVector<qint64>& fichas) {
  db::Database& bd = core::bd();
  const QString columnas = columnasSinClave(bd, QStringLiteral("T_FICHAS"));
  const QString caracteristicas = columnasSinClave(bd, QStringLiteral("T_CARACTERISTICAS"));
  const QString copia = QString(caracteristicas).replace(QStringLiteral("\"A_Fichas\""), QStringLiteral("?"));
  bd.transaccion([&] {
    for (qint64 o : fichas) {
      bd.execute(QStringLiteral("INSERT INTO T_FICHAS (%1) SELECT %1 FROM T_FICHAS WHERE A_Fichas = ?").arg(columnas),
                 {o});
      const qint64 d = bd.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Ganaderias = 0, sel = 0 WHERE A_Fichas = ?"), {d});
      bd.execute(QStringLiteral("INSERT INTO T_CARACTERISTICAS (%1) SELECT %2 FROM T_CARACTERISTICAS "
                                "WHERE A_Fichas = ?")
                     .arg(caracteristicas, copia),
                 {d, o});
      bd.execute(QStringLiteral("INSERT INTO T_FOTOS (A_FICHAS, ARCHIVO) VALUES (?, ?)"),
                 {d, QStringLiteral("duplicado%1.jpg").arg(d)});
    }
  });
}

void prepara() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    sintetico::Genera(dir.path(), sintetico::Opciones{});
    archivos::fijaCarpetaPrograma(dir.path());
    g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
    tools::RegistraVentanas();
    duplica(originales());
    return true;
  }();
  (void)hecho;
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  g::idGanaderia = core::bd()
                       .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' "
                                              "ORDER BY A_Ganaderias LIMIT 1"))
                       .toInt();
}

void BM_BuscaYMarcaDuplicados(benchmark::State& st) {
  prepara();
  auto* menu = new frmUtilidades;
  menu->show();
  int filas = 0;
  for (auto _ : st) {
    forms::alAbrirModal([&](QWidget* w) { filas = static_cast<tools::frmBuscaEjemplares2*>(w)->gridFichas()->model()->rowCount(); });
    menu->cmdDuplicados_Click();
  }
  delete menu;
  st.counters["filas"] = filas;
  st.counters["marcadas"] =
      core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE MarcaDes <> 0")).toInt();
}
BENCHMARK(BM_BuscaYMarcaDuplicados)->Unit(benchmark::kMillisecond);

void BM_FusionaDoscientos(benchmark::State& st) {
  prepara();
  const QVector<qint64> fichas = originales().mid(0, kPares);
  QStringList claves;
  for (qint64 o : fichas) claves << QString::number(o);
  dlg::instala(std::make_unique<DialogosSi>());
  auto* v = static_cast<tools::frmBuscaEjemplares2*>(forms::crea(QStringLiteral("frmBuscaEjemplares2")));
  v->cadenasql = tools::duplicados::ConsultaDuplicados();
  v->show();
  int quedan = 0;
  for (auto _ : st) {
    st.PauseTiming();
    // the pairs the last run merged are recorded again
    if (tools::duplicados::Duplicados(fichas.first()).isEmpty()) duplica(fichas);
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (%1)").arg(claves.join(',')));
    tools::duplicados::MarcaGanaderia(g::idGanaderia);
    st.ResumeTiming();
    v->cmdPasarEjemplar_Click();
    quedan = v->gridFichas()->model()->rowCount();
  }
  st.counters["filasQuedan"] = quedan;
  st.counters["avisos"] = banco::DialogosMudos::mostrados;
  delete v;
  dlg::instala(std::make_unique<banco::DialogosMudos>());
}
BENCHMARK(BM_FusionaDoscientos)->Unit(benchmark::kMillisecond);

}  // namespace
