// The report layer at size: a 50,000-row table (about 1,200 pages) laid out
// and written to PDF, with the peak memory of the process; 300 two-page
// sheets appended into one PDF; a page with a stacked-bar chart laid out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Grafico.h"
#include "platform/Informe.h"

namespace {

using informe::mm;

// Linux gives ru_maxrss in kilobytes, so 524288 reads as 512 MB. It is the peak since the process
// started and never goes down: a benchmark that runs later also shows the peak of those before it.
double picoMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

// Built at the first call and then returned by reference, so every layout reads the same rows.
const db::Snapshot& filas() {
  static QTemporaryDir dir;
  static const db::Snapshot s = [] {
    db::Database& bd = db::Database::en(QDir(dir.path()).filePath(QStringLiteral("paginas.imp")));
    bd.executeScript(QStringLiteral("CREATE TABLE tb (id INTEGER PRIMARY KEY, finca TEXT, codigo TEXT, nombre TEXT, "
                                    "nacido DATE, peso REAL)"));
    // One transaction for the 50,000 rows, instead of a commit for each. Row 12345 gets "Finca 2",
    // code 012345, 345 days after the first date (12 December 2010) and a weight of 395. The
    // division by 5000 makes ten groups of 5,000 rows.
    bd.transaccion([&] {
      for (int i = 0; i < 50000; ++i)
        bd.insert(QStringLiteral("tb"), {{QStringLiteral("finca"), QStringLiteral("Finca %1").arg(i / 5000)},
                                         {QStringLiteral("codigo"), QStringLiteral("%1").arg(i, 6, 10, QChar('0'))},
                                         {QStringLiteral("nombre"), QStringLiteral("Animal número %1").arg(i)},
                                         {QStringLiteral("nacido"), QDate(2010, 1, 1).addDays(i % 4000)},
                                         {QStringLiteral("peso"), 300.0 + i % 250}});
    });
    // The table groups by finca, so the rows of a group must come together; id then keeps them in
    // the order of insertion.
    return bd.snapshot(QStringLiteral("SELECT * FROM tb ORDER BY finca, id"));
  }();
  return s;
}

informe::Documento tablaGrande() {
  informe::Documento d(QStringLiteral("Listado"));
  // The heading draws a title 8 mm high and moves y down 10 mm, which leaves 2 mm before whatever
  // follows. Its parameter r hides the outer one.
  informe::Redactor r(d, [](informe::Redactor& r) {
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(8)), QStringLiteral("Listado de animales"),
            informe::Fuente().tam(14).bold());
    r.y += mm(10);
  });
  informe::OpcionesTabla o;
  o.campoGrupo = QStringLiteral("finca");
  o.textoTotal = QStringLiteral("Total");
  o.textoSumaYSigue = QStringLiteral("Suma y sigue");
  o.textoSumaAnterior = QStringLiteral("Suma anterior");
  // The four columns add up to 155 mm. The grouping field finca is in the rows but is not one of
  // the columns.
  informe::tabla(r, filas(),
                 {{QStringLiteral("Código"), mm(25), Qt::AlignLeft, QStringLiteral("codigo")},
                  {QStringLiteral("Nombre"), mm(70), Qt::AlignLeft, QStringLiteral("nombre")},
                  {QStringLiteral("Nacimiento"), mm(30), Qt::AlignHCenter, QStringLiteral("nacido")},
                  {QStringLiteral("Peso"), mm(30), Qt::AlignRight, QStringLiteral("peso"), true, 1}},
                 o);
  r.termina();
  return d;
}

void BM_TablaDe50000FilasMaqueta(benchmark::State& st) {
  // Called before the loop so that making the 50,000 rows is not timed in the first pass.
  filas();
  int paginas = 0;
  for (auto _ : st) paginas = tablaGrande().cuenta();
  st.counters["paginas"] = paginas;
  st.counters["pico_MB"] = picoMb();
}
BENCHMARK(BM_TablaDe50000FilasMaqueta)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TablaDe50000FilasAPdf(benchmark::State& st) {
  // Laid out before the loop: only the writing of the PDF is timed.
  const informe::Documento d = tablaGrande();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("tabla.pdf"));
  // exportaPdf returns an empty text when it succeeds, so any other text counts as a failure.
  for (auto _ : st)
    if (!informe::exportaPdf(d, ruta).isEmpty()) st.SkipWithError("no se escribió el PDF");
  st.counters["paginas"] = d.cuenta();
  st.counters["MB_pdf"] = QFileInfo(ruta).size() / 1048576.0;
  st.counters["pico_MB"] = picoMb();
}
BENCHMARK(BM_TablaDe50000FilasAPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// A two-page animal sheet: framed identity grid, a picture, remarks.
informe::Documento ficha(int n, const QImage& foto) {
  informe::Documento d(QStringLiteral("Ficha"));
  informe::Redactor r(d);
  const informe::Fuente etiqueta = informe::Fuente().tam(9).bold(), valor = informe::Fuente().tam(10);
  for (int cara = 0; cara < 2; ++cara) {
    // Only the second side starts with a page break. One before the first would add a page and
    // upset the count of 600 checked below.
    if (cara) r.saltaPagina();
    for (int i = 0; i < 12; ++i) {
      r.caja(QRectF(r.izquierda(), r.y, mm(35), mm(8)), 10, QColor(235, 235, 235));
      r.caja(QRectF(r.izquierda() + mm(35), r.y, mm(75), mm(8)), 10);
      // The text is 31 mm wide inside a box of 35 mm and starts 2 mm in, so it has 2 mm free on
      // each side; the value does the same with 71 in 75.
      r.texto(QRectF(r.izquierda() + mm(2), r.y, mm(31), mm(8)), QStringLiteral("Campo %1").arg(i), etiqueta,
              Qt::AlignVCenter);
      r.texto(QRectF(r.izquierda() + mm(37), r.y, mm(71), mm(8)), QStringLiteral("Valor %1 del animal %2").arg(i).arg(n),
              valor, Qt::AlignVCenter);
      r.y += mm(8);
    }
    // The height is fixed at 20 mm from the top instead of following y. The grid is 35 + 75 = 110
    // mm wide, so the picture at 120 mm stands 10 mm to its right.
    r.imagen(QRectF(r.izquierda() + mm(120), mm(20), mm(55), mm(60)), foto);
    r.parrafo(QStringLiteral("Observaciones del animal %1. ").arg(n).repeated(12), valor);
  }
  r.termina();
  return d;
}

void BM_TrescientasFichasDeDosHojasEnUnPdf(benchmark::State& st) {
  QImage foto(1200, 900, QImage::Format_RGB32);
  foto.fill(QColor(140, 90, 60));
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("fichas.pdf"));
  int paginas = 0;
  for (auto _ : st) {
    informe::Documento todo(QStringLiteral("Fichas"));
    // Building each sheet and joining it are inside the timing, as is the export. The picture is
    // made once outside and passed by reference to all 300.
    for (int i = 0; i < 300; ++i) todo.anade(ficha(i, foto));
    paginas = todo.cuenta();
    if (!informe::exportaPdf(todo, ruta).isEmpty()) st.SkipWithError("no se escribió el PDF");
  }
  // 300 sheets of two pages. A sheet whose contents ran on to a third page would show here, so the
  // timing stands only for the intended size.
  if (paginas != 600) st.SkipWithError("no salen 600 páginas");
  st.counters["paginas"] = paginas;
  st.counters["pico_MB"] = picoMb();
}
BENCHMARK(BM_TrescientasFichasDeDosHojasEnUnPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PaginaDeBarrasApiladas(benchmark::State& st) {
  informe::Grafico g;
  g.tipo = informe::Grafico::Tipo::Apiladas;
  g.titulo = QStringLiteral("Animales por año y edad");
  for (int i = 0; i < 20; ++i) g.categorias << QStringLiteral("%1").arg(2005 + i);
  for (int s = 0; s < 6; ++s) {
    informe::Serie serie{QStringLiteral("%1 años").arg(s), {}, {}};
    // A fixed formula, so every run draws the same bars, with values from 0 to 39: for i = 3 and s
    // = 2 it is (21 + 26) % 40 = 7.
    for (int i = 0; i < 20; ++i) serie.valores << (i * 7 + s * 13) % 40;
    g.series << serie;
  }
  for (auto _ : st) {
    informe::Documento d(QStringLiteral("Estadística"), true);
    informe::Redactor r(d);
    // The chart takes the full usable width and all the height left between y and the bottom of
    // the page.
    informe::grafico(r, QRectF(r.izquierda(), r.y, r.anchoUtil(), r.fondo() - r.y), g);
    r.termina();
    benchmark::DoNotOptimize(d.paginas[0].elementos.size());
  }
}
BENCHMARK(BM_PaginaDeBarrasApiladas)->Unit(benchmark::kMillisecond);

}  // namespace
