// ferrumba-sintetico --animales N --carpeta DIR [--semilla S]
// Creates DIR/ferrumba.imp with a made-up breeder's herds for benchmarks.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "platform/Db.h"
#include "synthetic/Sintetico.h"

// Ends with 0 once the database exists, 1 when Genera throws db::Error and 2 when the options do
// not serve. process() ends the program itself for --help or an unknown option. Figures go to
// stdout and errors to stderr, so a script can keep them apart.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ferrumba-sintetico"));
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Crea CARPETA/ferrumba.imp con ganaderías inventadas para pruebas."));
  p.addHelpOption();
  const QCommandLineOption animales(QStringLiteral("animales"), QStringLiteral("Número de animales."),
                                    QStringLiteral("N"), QStringLiteral("50000"));
  const QCommandLineOption carpeta(QStringLiteral("carpeta"), QStringLiteral("Carpeta donde se crea la base de datos."),
                                   QStringLiteral("CARPETA"));
  const QCommandLineOption semilla(QStringLiteral("semilla"), QStringLiteral("Semilla del azar."), QStringLiteral("S"),
                                   QStringLiteral("1"));
  const QCommandLineOption propias(QStringLiteral("ganaderias"), QStringLiteral("Ganaderías propias."),
                                   QStringLiteral("G"), QStringLiteral("3"));
  p.addOptions({animales, carpeta, semilla, propias});
  p.process(app);

  QTextStream err(stderr), out(stdout);
  bool okN = false, okS = false, okG = false;
  sintetico::Opciones o;
  // An option left out yields its default text, so okN turns false only for typed text that is no
  // int: "10k" gives 0 and false.
  o.animales = p.value(animales).toInt(&okN);
  o.semilla = p.value(semilla).toULongLong(&okS);
  o.ganaderiasPropias = p.value(propias).toInt(&okG);
  // carpeta has no default, hence the isSet test in place of a conversion flag.
  if (!p.isSet(carpeta) || !okN || !okS || !okG) {
    err << p.helpText();
    return 2;
  }
  QElapsedTimer t;
  t.start();
  try {
    const sintetico::Resumen r = sintetico::Genera(p.value(carpeta), o);
    // elapsed() counts milliseconds; dividing by 1000.0 keeps the fraction, so 1534 prints as
    // 1.53.
    out << sintetico::Texto(r) << "\n" << QStringLiteral("segundos: %1").arg(t.elapsed() / 1000.0, 0, 'f', 2) << "\n";
  } catch (const db::Error& e) {
    err << e.mensaje() << "\n";
    return 1;
  }
  return 0;
}
