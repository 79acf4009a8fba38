// The Word files of the three longest reports of the 50,000-animal herd, for
// bench/word-libreoffice.sh to open in LibreOffice: each whole and cut to
// 100, 200 and 400 pages, written to FERRUMBA_WORD_SALIDA. The run's own
// time is that of writing them all.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "bench_comun.h"
#include "core/Globales.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/InformeDatosGen.h"
#include "grading/HojasTienta.h"
#include "platform/Archivos.h"
#include "reports/Generador.h"

namespace {

using namespace genealogy::datosgen;

// The herds' device and brand pictures the genealogical report heads its pages with.
void pintaDivisas() {
  // Writes two bitmaps for each herd with a sigla, ABC_c.bmp and ABC_h.bmp for ABC.
  QDir().mkpath(archivos::ruta(QStringLiteral("DivHie")));
  const db::Snapshot siglas = core::bd().snapshot(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE Sigla <> ''"));
  for (const auto& f : siglas.filas()) {
    QImage divisa(300, 150, QImage::Format_RGB32), hierro(200, 200, QImage::Format_RGB32);
    divisa.fill(QColor(200, 30, 40));
    // The unnamed painter is destroyed at the end of the statement, so it has let go of the image
    // before the image is saved.
    QPainter(&divisa).fillRect(0, 50, 300, 50, QColor(30, 120, 60));
    hierro.fill(Qt::white);
    QPainter(&hierro).fillRect(0, 66, 200, 66, Qt::black);
    divisa.save(archivos::ruta("DivHie/" + f[0].toString() + "_c.bmp"));
    hierro.save(archivos::ruta("DivHie/" + f[0].toString() + "_h.bmp"));
  }
}

informe::Documento genealogico() {
  db::Database& bd = core::bd();
  // Marks all animals, so that the report is as long as the database allows.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET SelGen = 1"));
  // Width for one letter, 119.07; a column of 12 letters gets 1428.84.
  const double caracter = 0.21 * 567;
  QVector<ColumnaDatosGen> columnas;
  for (const auto& [nombre, letras] :
       std::vector<std::pair<QString, int>>{{QStringLiteral("Cod. Genealógico"), 12},
                                            {QStringLiteral("Nombre"), 16},
                                            {QStringLiteral("Sexo"), 3},
                                            {QStringLiteral("Guarismo"), 6},
                                            {QStringLiteral("Cod. Genealógico (Padre)"), 12},
                                            {QStringLiteral("Cod. Genealógico (Madre)"), 12}})
    columnas.append({nombre, DameCampoSQL(nombre), letras * caracter});
  // Neither call below is given the columns, so they have to be in the database by then.
  DefinicionDatosGen::escribeEnCurso(bd, columnas, {});
  ParametrosDatosGen p;
  return documentoDatosGen(p, leeDatosGen(bd, p), archivos::ruta(QStringLiteral("DivHie")));
}

void BM_WordParaLibreOffice(benchmark::State& st) {
  const QString salida = qEnvironmentVariable("FERRUMBA_WORD_SALIDA");
  // Checked first, as building the reports is long and would be wasted without a folder to write
  // to.
  if (salida.isEmpty()) {
    st.SkipWithError("FERRUMBA_WORD_SALIDA no indica la carpeta (bench/word-libreoffice.sh la da)");
    return;
  }
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  g::idGanaderia = banco::GanaderiaMayor();
  pintaDivisas();
  QDir().mkpath(salida);
  std::vector<std::pair<QString, informe::Documento>> docs;
  docs.emplace_back(QStringLiteral("genealogico"), genealogico());
  const reports::Generado gen = reports::DescripcionGenerador({"1", "2", "4", "5", "9", "10", "11", "13"}, {});
  docs.emplace_back(QStringLiteral("generador"), reports::DocumentoGenerador(core::bd(), gen.descripcion));
  docs.emplace_back(QStringLiteral("tientas"), grading::ListadoTientas());
  double segundos = 0;
  for (auto _ : st) {
    for (const auto& [nombre, d] : docs) {
      for (const int n : {100, 200, 400, 0}) {
        // A cut no shorter than the report is left out: 150 pages give the 100-page file and the
        // whole one, which n = 0 stands for.
        if (n >= d.cuenta()) continue;
        // A copy is cut, since d is needed whole for the next lengths.
        informe::Documento parte = d;
        if (n > 0) parte.paginas.resize(n);
        const QString ruta = QDir(salida).filePath(
            nombre + (n > 0 ? QStringLiteral("-%1").arg(n, 4, 10, QLatin1Char('0')) : QStringLiteral("-todo")) +
            QStringLiteral(".rtf"));
        QElapsedTimer t;
        t.start();
        // An empty text means success. SkipWithError does not leave the loops, so the remaining
        // files are still tried.
        if (!informe::exportaRtf(parte, ruta).isEmpty()) st.SkipWithError("no se escribió el RTF");
        segundos += t.elapsed() / 1000.0;
      }
      st.counters[(nombre + QStringLiteral("_paginas")).toStdString()] = d.cuenta();
    }
  }
  // Export time alone, without the page copies that the benchmark's own time includes.
  st.counters["escritura_s"] = segundos;
}
// One iteration, as a second would only write the same files again.
BENCHMARK(BM_WordParaLibreOffice)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
