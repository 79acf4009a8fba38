// A text in its box as the page shows it, in the Word file as well: whole
// where the page's own measure (shaped, kerned) has it fit, its characters
// inside the box where the box clips it; and boxes side by side in a long
// document kept apart.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Informe.h"
#include "support/Documentos.h"

namespace {

using informe::Elemento;

// The text of the RTF of a page with these texts.
QString textoEnWord(const QVector<Elemento>& textos) {
  informe::Documento d(QStringLiteral("Prueba"));
  informe::Pagina& p = d.nueva();
  for (const Elemento& e : textos) p.elementos << e;
  QTemporaryDir dir;
  const QString rtf = dir.filePath(QStringLiteral("a.rtf"));
  EXPECT_EQ(informe::exportaRtf(d, rtf), "");
  return prueba::textoRtf(prueba::leeArchivo(rtf));
}

Elemento texto(const QString& t, double ancho, int alineacion, double y = informe::mm(20)) {
  Elemento e;
  e.rect = QRectF(informe::mm(20), y, ancho, informe::mm(6));
  e.texto = t;
  e.alineacion = alineacion | Qt::AlignVCenter;
  return e;
}

// Texts that kern ("RT", "AT", "Ta") in a box just their width: the sum of
// their letters' advances is wider, the page shows them whole, and so
// does the Word file, on the left, on the right and centred.
TEST(TextoEnSuCaja, UnTextoQueLlenaSuCajaSeEscribeEntero) {
  for (const QString& t : {QStringLiteral("MUERTE NATURAL - 04/10/1966"), QStringLiteral("F. Nacimiento"),
                          QStringLiteral("Tatuaje AT-RT")}) {
    const informe::Fuente f;
    const double ancho = informe::ancho(t, f) + 0.5;
    informe::MedidaRapida rapida(f);
    ASSERT_GT(rapida.ancho(t), ancho + 1) << t.toStdString();
    informe::MedidaTexto medida(f);
    for (const int alineacion : {int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter)}) {
      SCOPED_TRACE(t.toStdString() + " " + std::to_string(alineacion));
      const informe::MedidaTexto::Parte parte = medida.parte(t, ancho, alineacion);
      EXPECT_TRUE(parte.entera);
      EXPECT_EQ(parte.texto, t);
      EXPECT_TRUE(textoEnWord({texto(t, ancho, alineacion)}).contains(QLatin1Char('\t') + t + QLatin1Char('\n')));
    }
  }
}

// A text wider than its box shows what the box holds of it: its start on
// the left, its end on the right, its middle when centred.
TEST(TextoEnSuCaja, UnTextoMasAnchoQueSuCajaMuestraLoQueCabe) {
  const informe::Fuente f;
  const double ancho = informe::ancho(QStringLiteral("01234"), f) + 2;
  const QString t = QStringLiteral("0123456789");
  const struct {
    int alineacion;
    const char* visto;
  } casos[] = {{Qt::AlignLeft, "01234"}, {Qt::AlignRight, "56789"}, {Qt::AlignHCenter, "3456"}};
  informe::MedidaTexto medida(f);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.visto);
    const informe::MedidaTexto::Parte parte = medida.parte(t, ancho, c.alineacion);
    EXPECT_FALSE(parte.entera);
    EXPECT_EQ(parte.texto, c.visto);
    EXPECT_GE(parte.izquierda, -1);
    EXPECT_LE(parte.derecha, ancho + 1);
    const QString word = textoEnWord({texto(t, ancho, c.alineacion)});
    EXPECT_TRUE(word.contains(QLatin1Char('\t') + QLatin1String(c.visto) + QLatin1Char('\n'))) << word.toStdString();
  }
}

// In a long document (over 600 drawings) a box becomes the borders of its
// paragraphs only when it alone holds the lines of its rows: the heading's
// box does, boxes side by side do not.
TEST(TextoEnSuCaja, CajasUnaJuntoAOtraNoSonBordesDeParrafo) {
  const informe::Documento d = prueba::cajasEnRejilla(30);
  QTemporaryDir dir;
  const QString rtf = dir.filePath(QStringLiteral("cajas.rtf"));
  ASSERT_EQ(informe::exportaRtf(d, rtf), "");
  const QByteArray datos = prueba::leeArchivo(rtf);
  EXPECT_EQ(datos.count("\\brdrt"), 1);
  const QString texto = prueba::textoRtf(datos);
  for (int fila = 1; fila <= 4; ++fila) {
    EXPECT_TRUE(texto.contains(QStringLiteral("\tFJC%1H1\tFJC%1H2\tFJC%1H3\n").arg(fila))) << fila;
    EXPECT_TRUE(texto.contains(
        QStringLiteral("\tNombre %1-1 Cigarrera\tNombre %1-2 Cigarrera\tNombre %1-3 Cigarrera\n").arg(fila)))
        << fila;
  }
}

}  // namespace
