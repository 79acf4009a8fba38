// Benchmarks: an offscreen application around Google Benchmark. Every
// message box is refused and counted, so a benchmark that meets one fails.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Ventanas.h"
#include "bench_comun.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "synthetic/Sintetico.h"

namespace banco {

// Returns the id with most rows in T_REGISTRO and leaves that number of rows in apuntes, which
// must point to an int. Only the database file is made once; the paths and the query are repeated
// at each call.
qint32 ExplotacionMayor(int* apuntes) {
  static QTemporaryDir dir;
  // FERRUMBA_BANCO_BD: a database made before by ferrumba-sintetico, copied
  // instead of made again (for profiling).
  [[maybe_unused]] static const bool hecha = [] {
    // An unset variable and an empty one both read as empty, and then the database is generated.
    const QString copia = qEnvironmentVariable("FERRUMBA_BANCO_BD");
    if (copia.isEmpty())
      sintetico::Genera(dir.path(), sintetico::Opciones{});
    else
      QFile::copy(copia, QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp")));
    return true;
  }();
  // Set again at each call, because other benchmarks' set-ups point these same globals at folders
  // of their own.
  archivos::fijaCarpetaPrograma(dir.path());
  g::rutaBaseDatos = QDir(dir.path()).filePath(QStringLiteral("ferrumba.imp"));
  const db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT A_Explotaciones, count(*) FROM T_REGISTRO GROUP BY A_Explotaciones ORDER BY 2 DESC LIMIT 1"));
  *apuntes = s.campo(1).toInt();
  return static_cast<qint32>(s.campo(0).toLongLong());
}

// Reads whatever database is current, so ExplotacionMayor must run before it to set the path. Only
// herds of type 'U' compete, by their number of rows in T_FICHAS.
qint32 GanaderiaMayor() {
  return core::bd()
      .scalar(QStringLiteral("SELECT A_Ganaderias FROM T_FICHAS WHERE A_Ganaderias IN (SELECT "
                             "A_Ganaderias FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U') "
                             "GROUP BY A_Ganaderias ORDER BY count(*) DESC LIMIT 1"))
      .toInt();
}

// Shared by all instances: a benchmark notes the count before its loop, compares it afterwards,
// and reports the last text if a box appeared.
int DialogosMudos::mostrados = 0;
QString DialogosMudos::ultimo;

// Events run between one test and the next, so listo can depend on timers or painting. The limit
// is looked at after the events, so a long handler can overrun it. A condition already true still
// gets one round of events.
bool espera(const std::function<bool()>& listo, int ms) {
  QElapsedTimer t;
  t.start();
  while (!listo()) {
    QApplication::processEvents();
    if (t.elapsed() > ms) return false;
  }
  QApplication::processEvents();
  return true;
}

// A box whose only button is Aceptar can get no other answer; the rest are cancelled, so nothing
// waits for a user.
dlg::Respuesta DialogosMudos::mensaje(const dlg::Mensaje& m) {
  ++mostrados;
  ultimo = m.texto;
  return m.botones == dlg::Botones::Aceptar ? dlg::Respuesta::Aceptar : dlg::Respuesta::Cancelar;
}
std::optional<QString> DialogosMudos::entrada(const QString&, const QString& t, const QString&) {
  ++mostrados;
  ultimo = t;
  return std::nullopt;
}
// The three pickers answer with an empty path, as Qt's own file dialogs do when cancelled, and do
// not touch the count.
QString DialogosMudos::abrirArchivo(const QString&, const QString&, const QString&) { return {}; }
QString DialogosMudos::guardarArchivo(const QString&, const QString&, const QString&) { return {}; }
QString DialogosMudos::elegirCarpeta(const QString&, const QString&) { return {}; }

}  // namespace banco

namespace {
// The offscreen platform complains of every window shown; the figures are
// what matters here.
QtMessageHandler anterior = nullptr;
// Only texts with that word are dropped. The others go on to the handler that was there before, or
// to stderr while anterior is still null.
void filtraMensajes(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (texto.contains(QLatin1String("propagateSizeHints"))) return;
  if (anterior)
    anterior(tipo, contexto, texto);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}
}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication is built, since the platform plugin is chosen in its
  // constructor.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  anterior = qInstallMessageHandler(filtraMensajes);
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  dlg::instala(std::make_unique<banco::DialogosMudos>());
  EnlazaAreas();
  // Takes the library's own flags out of argv; whatever is left is unknown to it and ends the
  // program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
