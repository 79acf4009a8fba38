// Converting the 50,000-animal database into a fresh database of ours: read
// through the database reader as a file of our own kind, and as a Jet file
// of the older program, whose tables the stand-ins of the mdbtools programs
// play back in mdb-json's own format.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/LectorBase.h"
#include "support/HerramientasJet.h"
#include "tools/Conversion.h"

namespace {

// Shared by both conversions: the kind of source is settled by the reader that AbreLector returns
// for origen, so the timed steps are the same for each.
void convierte(benchmark::State& estado, const QString& origen, const QString& carpeta) {
  const QString destino = QDir(carpeta).filePath(QStringLiteral("convertida.imp"));
  for (auto _ : estado) {
    // Clearing the previous result is kept out of the measured time. The connection is closed
    // before its file is removed, so that no open handle is left on a deleted database and each
    // pass starts from a fresh one.
    estado.PauseTiming();
    db::Database::cierra(destino);
    QFile::remove(destino);
    estado.ResumeTiming();
    auto l = lectura::AbreLector(origen);
    tools::ConvierteBaseDatos(*l, destino, carpeta);
  }
  // Closes the last pass's result before the caller's temporary folder, which holds it, is
  // deleted.
  db::Database::cierra(destino);
}

void BM_ConvierteBaseCompleta(benchmark::State& estado) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  // The source is closed here because it is about to be opened again, as a file to convert.
  db::Database::cierra(g::rutaBaseDatos);
  QTemporaryDir dir;
  convierte(estado, g::rutaBaseDatos, dir.path());
}
BENCHMARK(BM_ConvierteBaseCompleta)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The synthetic database as the Jet tools would give it.
QMap<QString, prueba::TablaJet> comoJet(db::Database& bd) {
  QMap<QString, prueba::TablaJet> r;
  // Quotes and escapes a string as JSON. QJsonDocument takes only an array or an object at the
  // top, so the string is wrapped in an array and the brackets are cut off: ["Vaca"] has 8
  // characters, and the 6 from position 1 are "Vaca" with its quotes.
  const auto texto = [](const QString& s) {
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
  };
  const db::Snapshot tablas = bd.snapshot(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
  for (const auto& t : tablas.filas()) {
    const QString tabla = t[0].toString();
    QStringList esquema;
    QStringList nombres;
    QVector<char> tipos;
    const db::Snapshot columnas = bd.snapshot(QStringLiteral("PRAGMA table_info(%1)").arg(db::cita(tabla)));
    for (const auto& c : columnas.filas()) {
      const QString tipo = c[2].toString().toUpper();
      // Text is the fallback; the first matching piece of the declared type wins. The letter picks
      // the JSON form of the values below, so Long Integer and Double share 'n'.
      char k = 't';
      QString jet = QStringLiteral("Text (255)");
      if (tipo.contains(QLatin1String("BOOL"))) k = 'b', jet = QStringLiteral("Boolean NOT NULL");
      else if (tipo.contains(QLatin1String("INT"))) k = 'n', jet = QStringLiteral("Long Integer");
      else if (tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("DOUB"))) k = 'n', jet = QStringLiteral("Double");
      else if (tipo.contains(QLatin1String("DATE"))) k = 'd', jet = QStringLiteral("DateTime");
      else if (tipo.contains(QLatin1String("BLOB"))) k = 'o', jet = QStringLiteral("OLE");
      esquema << QStringLiteral("[%1]\t\t\t%2").arg(c[1].toString(), jet);
      nombres << c[1].toString();
      tipos << k;
    }
    QByteArray json;
    const db::Snapshot filas = bd.snapshot(QStringLiteral("SELECT * FROM %1").arg(db::cita(tabla)));
    for (const auto& f : filas.filas()) {
      QByteArrayList campos;
      for (int i = 0; i < nombres.size(); ++i) {
        const QVariant& v = f[i];
        // A null value leaves its key out of the row's object.
        if (v.isNull()) continue;
        QByteArray valor;
        switch (tipos[i]) {
          case 'b': valor = v.toInt() ? "1" : "0"; break;
          case 'n': valor = v.toString().toUtf8(); break;
          // Only the day is kept: a value starting 2024-06-01 becomes "2024-06-01 00:00:00",
          // whatever time followed it.
          case 'd': valor = texto(v.toString().left(10) + QStringLiteral(" 00:00:00")); break;
          case 'o': valor = "{\"$binary\": \"" + v.toByteArray().toBase64() + "\", \"$type\": \"00\"}"; break;
          default: valor = texto(v.toString());
        }
        campos << texto(nombres[i]) + ':' + valor;
      }
      // One object per line, with no array around the rows; an empty table gives empty text.
      json += '{' + campos.join(',') + "}\n";
    }
    r.insert(tabla, {esquema.join(QLatin1Char('\n')), QString::fromUtf8(json)});
  }
  return r;
}

void BM_ConvierteJet(benchmark::State& estado) {
  int apuntes = 0;
  banco::ExplotacionMayor(&apuntes);
  QTemporaryDir dir;
  // comoJet reads the whole database into memory here, so it has to run before the source is
  // closed on the next line.
  const QString jet = prueba::creaHerramientasJet(dir.path(), comoJet(db::Database::en(g::rutaBaseDatos)));
  db::Database::cierra(g::rutaBaseDatos);
  convierte(estado, jet, dir.path());
  // Resets the tools folder before dir, where the tools were created, is deleted on return.
  lectura::fijaCarpetaHerramientas({});
}
BENCHMARK(BM_ConvierteJet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
