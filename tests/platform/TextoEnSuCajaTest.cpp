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

// A text wider than its box shows what the box holds any of: its start on
// the left, its end on the right, its middle when centred.
TEST(TextoEnSuCaja, UnTextoMasAnchoQueSuCajaMuestraLoQueCabe) {
  const informe::Fuente f;
  const double ancho = informe::ancho(QStringLiteral("01234"), f) + 2;
  const QString t = QStringLiteral("0123456789");
  // Centred, the box's sides cut through "2" and "7": some of each shows.
  const struct {
    int alineacion;
    const char* visto;
  } casos[] = {{Qt::AlignLeft, "01234"}, {Qt::AlignRight, "56789"}, {Qt::AlignHCenter, "234567"}};
  informe::MedidaTexto medida(f);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.visto);
    EXPECT_EQ(prueba::pintadoEnCaja(t, f, ancho, c.alineacion), c.visto);
    const informe::MedidaTexto::Parte parte = medida.parte(t, ancho, c.alineacion);
    EXPECT_FALSE(parte.entera);
    EXPECT_FALSE(parte.intacta);
    EXPECT_EQ(parte.texto, c.visto);
    const QString word = textoEnWord({texto(t, ancho, c.alineacion)});
    EXPECT_TRUE(word.contains(QLatin1Char('\t') + QLatin1String(c.visto) + QLatin1Char('\n'))) << word.toStdString();
  }
}

// Texts a hair (1 to 10 twips) wider than their boxes: the page clips them
// at the box, often only the blank side of a glyph, and shows every
// character. The Word file holds the characters of which the page's painter
// draws any dot inside the box: all of them, left, right and centred.
TEST(TextoEnSuCaja, UnTextoUnPocoMasAnchoQueSuCajaGuardaLoQueLaPaginaPinta) {
  const informe::Fuente f;
  int blancos = 0, cortados = 0;  // the box cuts only blank sides, or some ink
  for (const QString& t : {QStringLiteral("Esperanza del Campo"), QStringLiteral("MUERTE NATURAL - 04/10/1966"),
                          QStringLiteral("FJC951M001"), QStringLiteral("Tabernero"), QStringLiteral("Avestruz"),
                          QStringLiteral("Tatuaje AT-RT"), QStringLiteral("jaquetón"), QStringLiteral("Yáñez y Ley"),
                          QStringLiteral("VALVERDE AY")}) {
    const double ancho = informe::ancho(t, f);
    informe::MedidaTexto medida(f);
    for (int mas = 1; mas <= 10; ++mas) {
      QVector<Elemento> textos;
      QStringList vistos;
      for (const int alineacion : {int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter)}) {
        SCOPED_TRACE(t.toStdString() + " " + std::to_string(mas) + " " + std::to_string(alineacion));
        QString error;
        const QString visto = prueba::pintadoEnCaja(t, f, ancho - mas, alineacion, &error);
        ASSERT_EQ(error, "");
        ASSERT_FALSE(visto.isEmpty());
        EXPECT_EQ(visto, t);
        const informe::MedidaTexto::Parte parte = medida.parte(t, ancho - mas, alineacion);
        EXPECT_EQ(parte.texto, visto);
        EXPECT_EQ(parte.entera, visto == t);
        EXPECT_EQ(parte.cabe, mas <= 1);
        ++(parte.intacta ? blancos : cortados);
        vistos << visto;
        textos << texto(t, ancho - mas, alineacion, informe::mm(20 + 10 * textos.size()));
      }
      const QString word = textoEnWord(textos);
      for (const QString& v : vistos)
        EXPECT_TRUE(word.contains(QLatin1Char('\t') + v + QLatin1Char('\n'))) << v.toStdString() << "\n" << word.toStdString();
    }
  }
  // Some pass the box by blank sides alone, some have a glyph cut.
  EXPECT_GT(blancos, 20);
  EXPECT_GT(cortados, 20);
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

// Shaded bands apart (5.5 mm each, 3 mm between) under a title in a long
// document: each a shaded paragraph, the room above it not its space
// before, which a reader shades as well.
TEST(TextoEnSuCaja, BandasSombreadasSeparadasNoSeJuntanEnUnDocumentoLargo) {
  informe::Documento d(QStringLiteral("Bandas"));
  informe::Pagina& p = d.nueva();
  p.elementos << texto(QStringLiteral("Ficha Individual"), informe::mm(170), Qt::AlignLeft, informe::mm(28));
  const QStringList bandas{QStringLiteral("Tienta"), QStringLiteral("Características"), QStringLiteral("Genealogía")};
  for (int i = 0; i < bandas.size(); ++i) {
    Elemento e = texto(bandas[i], informe::mm(170), Qt::AlignLeft, informe::mm(40 + 8.5 * i));
    e.rect.setHeight(informe::mm(5.5));
    e.fondo = QColor(220, 220, 220);
    e.fuente.negrita = true;
    p.elementos << e;
  }
  for (int n = 0; n < 30; ++n) {
    informe::Pagina& rayas = d.nueva();
    for (int k = 0; k < 25; ++k) {
      Elemento l;
      l.tipo = Elemento::Tipo::Linea;
      l.rect = QRectF(QPointF(informe::mm(20), informe::mm(30 + 8 * k)), QPointF(informe::mm(190), informe::mm(30 + 8 * k)));
      rayas.elementos << l;
    }
  }
  QTemporaryDir dir;
  const QString rtf = dir.filePath(QStringLiteral("bandas.rtf"));
  ASSERT_EQ(informe::exportaRtf(d, rtf), "");
  const QByteArray datos = prueba::leeArchivo(rtf);
  int sombreados = 0;
  for (const QByteArray& parrafo : datos.split('\n')) {
    if (!parrafo.contains("\\cbpat")) continue;
    ++sombreados;
    EXPECT_FALSE(parrafo.contains("\\sb")) << parrafo.left(200).toStdString();
  }
  EXPECT_EQ(sombreados, 3);
  for (const QString& b : bandas) EXPECT_TRUE(prueba::textoRtf(datos).contains(QLatin1Char('\t') + b + QLatin1Char('\n')));
}

}  // namespace
