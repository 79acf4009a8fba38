// 300 one-page animal sheets laid out and written to one PDF.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/Informe.h"
#include "synthetic/Sintetico.h"

namespace {

using informe::mm;

// Times the layout of up to 300 animal rows into one document and its export to PDF. base()
// generates a synthetic database once, in a temporary folder that lives until the process ends.
// The benchmark takes a single snapshot from it before timing starts, and fichas() turns that
// snapshot and a shared image into a new document on each iteration, so the query is not measured
// but layout and export are.
db::Database& base() {
  static QTemporaryDir dir;
  static const sintetico::Resumen r = [] {
    sintetico::Opciones o;
    o.animales = 2000;
    return sintetico::Genera(dir.path(), o);
  }();
  (void)r;
  return db::Database::en(QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp")));
}

// One sheet per animal: header with the logo, the identity in a framed grid,
// the parents, a photo box and remarks.
informe::Documento fichas(const db::Snapshot& s, const QImage& foto) {
  informe::Documento d(QStringLiteral("Fichas de animales"));
  // The callback draws through the writer it receives as a parameter, which hides the outer r,
  // still under construction at this point.
  informe::Redactor r(d, [&](informe::Redactor& r) {
    r.imagen(QRectF(r.izquierda(), r.y, mm(30), mm(15)), foto);
    r.texto(QRectF(r.izquierda() + mm(35), r.y, r.anchoUtil() - mm(35), mm(15)), QStringLiteral("Ficha individual"),
            informe::Fuente().tam(16).bold(), Qt::AlignLeft | Qt::AlignVCenter);
    // The logo is 15 mm high, so 5 mm stay free before whatever is drawn next at r.y.
    r.y += mm(20);
  });
  const informe::Fuente etiqueta = informe::Fuente().tam(9).bold();
  const informe::Fuente valor = informe::Fuente().tam(10);
  db::Snapshot f = s;
  bool primera = true;
  for (f.moveFirst(); !f.eof(); f.moveNext()) {
    // The break comes before every sheet except the first, so n rows ask for n - 1 breaks and no
    // blank page trails: 300 rows give 299.
    if (!primera) r.saltaPagina();
    primera = false;
    const QVector<QPair<QString, QString>> campos = {
        {QStringLiteral("Guarismo"), f.campo("Numero").toString()},
        {QStringLiteral("Nombre"), f.campo("Nombre").toString()},
        {QStringLiteral("Sexo"), f.campo("Sexo").toString() == QLatin1String("M") ? QStringLiteral("Macho")
                                                                                   : QStringLiteral("Hembra")},
        {QStringLiteral("Crotal"), f.campo("NumeroCrotal").toString()},
        {QStringLiteral("Identificación"), f.campo("NumeroIdentificacion").toString()},
        {QStringLiteral("Nacimiento"), informe::fecha(f.campo("FechaNacimiento"))},
        {QStringLiteral("Alta"), informe::fecha(f.campo("FechaAlta"))},
        {QStringLiteral("Padre"), f.campo("codPadre").toString()},
        {QStringLiteral("Madre"), f.campo("codMadre").toString()},
    };
    const double x0 = r.izquierda(), alto = mm(8), anchoEtiqueta = mm(35), anchoValor = mm(75);
    // Keeps the top of the grid, because r.y moves down with each row and the photo frame must
    // start level with the first one.
    const double y0 = r.y;
    for (const auto& [e, v] : campos) {
      r.caja(QRectF(x0, r.y, anchoEtiqueta, alto), 10, QColor(235, 235, 235));
      r.caja(QRectF(x0 + anchoEtiqueta, r.y, anchoValor, alto), 10);
      r.texto(QRectF(x0 + mm(2), r.y, anchoEtiqueta - mm(4), alto), e, etiqueta, Qt::AlignLeft | Qt::AlignVCenter);
      r.texto(QRectF(x0 + anchoEtiqueta + mm(2), r.y, anchoValor - mm(4), alto), v, valor,
              Qt::AlignLeft | Qt::AlignVCenter);
      r.y += alto;
    }
    // The frame starts 35 + 75 + 8 = 118 mm from the left margin and takes the width left up to
    // the right one. Its 60 mm end above the grid's bottom, at 9 rows of 8 mm = 72 mm, so the
    // remarks placed from r.y clear both.
    const QRectF marco(x0 + anchoEtiqueta + anchoValor + mm(8), y0, r.derecha() - (x0 + anchoEtiqueta + anchoValor + mm(8)),
                       mm(60));
    r.caja(marco, 10);
    r.imagen(marco.adjusted(mm(2), mm(2), -mm(2), -mm(2)), foto);
    r.y += mm(8);
    r.texto(QRectF(x0, r.y, r.anchoUtil(), mm(6)), QStringLiteral("Observaciones"), etiqueta);
    r.y += mm(6);
    r.parrafo(f.campo("Observaciones").toString().isEmpty()
                  ? QStringLiteral("Sin observaciones.")
                  : f.campo("Observaciones").toString(),
              valor);
  }
  r.termina();
  return d;
}

void BM_TrescientasFichasAPdf(benchmark::State& st) {
  db::Database& bd = base();
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT * FROM T_FICHAS WHERE A_Fichas > 0 ORDER BY A_Fichas LIMIT 300"));
  QImage foto(600, 400, QImage::Format_RGB32);
  foto.fill(QColor(140, 90, 60));
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("fichas.pdf"));
  int paginas = 0;
  for (auto _ : st) {
    const informe::Documento d = fichas(s, foto);
    paginas = d.cuenta();
    // exportaPdf gives back a text that is empty on success. Each iteration writes to the same
    // path, so the size reported at the end is that of a single PDF.
    if (!informe::exportaPdf(d, ruta).isEmpty()) st.SkipWithError("no se escribió el PDF");
  }
  if (paginas != 300) st.SkipWithError("no salen 300 páginas");
  st.counters["paginas"] = paginas;
  st.counters["bytes"] = QFileInfo(ruta).size();
}
BENCHMARK(BM_TrescientasFichasAPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
