// Web exchange: building and reading the SOAP message that carries the
// tablet export of the largest herd (5,000 animals), and uploading 200 small
// pictures to the local FTPS server.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/Ftps.h"
#include "platform/Soap.h"
#include "platform/Web.h"
#include "support/Documentos.h"
#include "support/Servidores.h"

namespace {

// A data document of n animal rows, as the tablet export writes them.
QString documento(int n) {
  QString texto;
  QXmlStreamWriter w(&texto);
  w.writeStartElement(QStringLiteral("DS"));
  for (int i = 0; i < n; ++i) {
    // The attributes written next belong to this element until another one is started, so they
    // must follow it directly.
    w.writeEmptyElement(QStringLiteral("EJEMPLAR"));
    w.writeAttribute(QStringLiteral("ID"), QString::number(i + 2));
    // The number wraps at 1000 and is padded to three digits: row 1234 gets ABC2016M234. Codes
    // repeat after 1000 rows, while the ID does not.
    w.writeAttribute(QStringLiteral("COD"), QStringLiteral("ABC2016M%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
    // The ampersand makes the writer escape the text, so the reading side has something to undo.
    w.writeAttribute(QStringLiteral("NOM"), QStringLiteral("BRAVÍO & CÍA %1").arg(i));
    w.writeAttribute(QStringLiteral("CROTAL"), QStringLiteral("ES0123456789%1").arg(i));
    w.writeAttribute(QStringLiteral("NACIMIENTO"), QStringLiteral("2015-10-12"));
    // Integer division makes several rows share parents: row 7 gets 3 and 2, and row 0 gets 0 for
    // both.
    w.writeAttribute(QStringLiteral("IDPADRE"), QString::number(i / 2));
    w.writeAttribute(QStringLiteral("IDMADRE"), QString::number(i / 3));
    w.writeAttribute(QStringLiteral("PELO"), QStringLiteral("Negro listón, bragado, meano"));
    w.writeAttribute(QStringLiteral("CARACTERISTICAS"),
                     QStringLiteral("Cornalón, veleto. Tienta: bravo en el caballo, noble en la muleta."));
    w.writeAttribute(QStringLiteral("GENEALOGICO"), QStringLiteral("0"));
  }
  w.writeEndElement();
  // The writer was never asked to start a document, so the XML declaration is put in front by
  // hand.
  return QStringLiteral("<?xml version=\"1.0\"?>") + texto;
}

void BM_SoapTableta5000(benchmark::State& st) {
  for (auto _ : st) {
    // The document is written anew inside the loop, so its cost is part of the time.
    const QByteArray sobre = soap::sobre(QStringLiteral("https://servicio.ejemplo/"), QStringLiteral("DatosIpad"),
                                         {{QStringLiteral("Usuario"), QStringLiteral("ABC")},
                                          {QStringLiteral("Clave"), QStringLiteral("x")},
                                          {QStringLiteral("XML"), documento(5000)}});
    // What the other side does: take the document out and read its rows.
    QXmlStreamReader r(sobre);
    QString interior;
    // readElementText gives the text with its escapes undone, which is what lets the second reader
    // parse it as XML. atEnd also holds after a parse error, so a damaged message ends the loop.
    while (!r.atEnd())
      if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("XML"))
        interior = r.readElementText();
    QXmlStreamReader d(interior);
    int filas = 0;
    while (!d.atEnd())
      if (d.readNext() == QXmlStreamReader::StartElement && d.name() == QLatin1String("EJEMPLAR")) ++filas;
    // If the envelope could not be read, interior stays empty and the count of 0 fails here too.
    if (filas != 5000 || d.hasError()) st.SkipWithError("documento mal leído");
    benchmark::DoNotOptimize(filas);
  }
}
BENCHMARK(BM_SoapTableta5000)->Unit(benchmark::kMillisecond);

void BM_SubeFotosFtps200(benchmark::State& st) {
  prueba::ServidorFtps servidor;
  // An empty text means that the server started; otherwise it holds the error, and the benchmark
  // ends before the authorities are changed.
  const QString e = servidor.arranca();
  if (!e.isEmpty()) {
    st.SkipWithError(e.toStdString().c_str());
    return;
  }
  // The local server's certificate becomes the accepted authority while the uploads last; the call
  // after the loop clears it, since the setting outlives this function.
  web::fijaAutoridades(servidor.certificado());
  QTemporaryDir dir;
  const QString foto = dir.filePath(QStringLiteral("foto.jpg"));
  prueba::escribeArchivo(foto, QByteArray(20000, 'f'));
  ftps::Cuenta c;
  c.servidor = QStringLiteral("127.0.0.1");
  c.puerto = servidor.puerto();
  c.usuario = prueba::ServidorFtps::usuario();
  c.clave = QStringLiteral("x");
  int vuelta = 0;
  for (auto _ : st) {
    // One connection carries the 200 uploads of a pass, 4 MB in all, and its making and closing
    // are timed with them.
    ftps::Conexion con(c);
    // Each pass has its own remote folder, /www/ABC1 and then /www/ABC2, so the second does not
    // write over the files of the first.
    ++vuelta;
    for (int i = 0; i < 200; ++i) {
      const QString error = con.sube(foto, QStringLiteral("/www/ABC%1/foto%2.jpg").arg(vuelta).arg(i));
      if (!error.isEmpty()) {
        st.SkipWithError(error.toStdString().c_str());
        break;
      }
    }
  }
  web::fijaAutoridades({});
}
BENCHMARK(BM_SubeFotosFtps200)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
