// The printed tree: anchors, the box filler's places and fonts, the root
// panel, and the e-mail that carries it.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include "ApoyoArbol.h"
#include "core/Globales.h"
#include "genealogy/Arbol.h"
#include "genealogy/InformeArbol.h"
#include "platform/Archivos.h"
#include "platform/LectorImagen.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Fotos.h"

namespace {

using prueba::anadeAnimal;

TEST(AnclaCuadro, ColumnasPorGeneracion) {
  struct Caso {
    int g, k, left, top;
  };
  // Positions number the tree so that the sire of k is 2k and the dam 2k+1; each case is
  // generations, position, left, top. Spacing is by pairs: with five generations 32 and 33 are 450
  // apart and 34 comes 520 later, so a pair takes 970, and 63, the second of the sixteenth pair,
  // falls at 600 + 15 * 970 + 450 = 15600.
  const Caso casos[] = {{2, 2, 5720, 2877},   {2, 7, 10820, 10267}, {3, 8, 11035, 670},   {3, 15, 11035, 10460},
                        {3, 5, 7360, 4190},   {4, 9, 9880, 2150},   {4, 16, 12750, 600},  {4, 31, 12750, 11095},
                        {5, 2, -590, 3970},   {5, 16, 7200, 825},   {5, 32, 8960, 600},   {5, 33, 8960, 1050},
                        {5, 34, 8960, 1570},  {5, 63, 8960, 15600}};
  for (const Caso& c : casos) EXPECT_EQ(genealogy::AnclaCuadro(c.g, c.k), QPoint(c.left, c.top)) << c.g << " " << c.k;
}

class InformeArbol : public ::testing::Test {
 protected:
  // The text elements of the page, by text.
  static QList<informe::Elemento> textos(const informe::Pagina& p, const QString& texto) {
    // The match is on the whole text, so a count of one also proves that the text was not
    // shortened, and a trailing "\r" or blank matters.
    QList<informe::Elemento> r;
    for (const auto& e : p.elementos)
      if (e.tipo == informe::Elemento::Tipo::Texto && e.texto == texto) r << e;
    return r;
  }
  static int imagenes(const informe::Pagina& p) {
    int n = 0;
    // The comparison gives 0 or 1, so the sum is the number of pictures.
    for (const auto& e : p.elementos) n += e.tipo == informe::Elemento::Tipo::Imagen;
    return n;
  }
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
};

TEST_F(InformeArbol, CuadroSegunGeneracionesYPosicion) {
  // Gives the code ABC005M007: sigla, three digits of the year, sex and padded number. October
  // 2004 already counts as 2005. PuntuaTemp is the text printed as the score.
  const qint32 id = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "M"}, {"Numero", "7"}, {"FechaNacimiento", "2004-10-10"},
                                     {"PuntuaTemp", "4 5"}});
  // Without date, number or score, to see the blanks that take their place.
  const qint32 sinNada = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "M"}});
  struct Caso {
    int g, p;
    QString nombre;
    double puntosNombre;
    // Every box is placed at 1000, 1000, so the rectangle shows the offsets: 1550, 800 means 550
    // to the right of the anchor and 200 above it.
    QRectF nombreRect;
    double puntosPuntuacion;  // 10: the default
    QString puntuacion;
  };
  // The names sit on both sides of a length limit: with two generations 10 characters get 14
  // points and 11 get 12; with four, 13 get 9 and 14 get 8. The outer columns use smaller type
  // whatever the length, as position 16 of four shows with a one-letter name. Some places add a
  // "\r" after the score, others do not.
  const Caso casos[] = {
      {2, 2, "Diez letra", 14, QRectF(1550, 800, 3000, 300), 10, "4 5"},
      {2, 3, "Once letras", 12, QRectF(1550, 800, 3000, 300), 10, "4 5"},
      {3, 9, "Nombre", 9, QRectF(3000, 1050, 2000, 250), 10, "4 5\r"},
      {4, 15, "Trece letras.", 9, QRectF(1970, 750, 1700, 250), 8, "4 5"},
      {4, 14, "Catorce letras", 8, QRectF(1970, 750, 1700, 250), 8, "4 5"},
      {4, 16, "N", 7, QRectF(1970, 730, 1700, 250), 5, "4 5"},
      {5, 4, "Catorce letras", 8, QRectF(1970, 750, 2000, 300), 9, "4 5\r"},
      {5, 40, "Trece letras.", 7, QRectF(1970, 730, 2000, 300), 7, "4 5"},
  };
  for (const Caso& c : casos) {
    // A new page for each case, so that the counts of one refer to this box alone.
    informe::Pagina p;
    genealogy::AnadeCuadroArbol(bd, p, c.g, 1000, 1000, c.p, "ABC_h.bmp", "ABC_c.bmp", id, c.nombre);
    const auto n = textos(p, c.nombre);
    ASSERT_EQ(n.size(), 1) << c.g << " " << c.p;
    EXPECT_EQ(n[0].fuente.puntos, c.puntosNombre) << c.g << " " << c.p;
    // Names are bold from three generations up; with two they are larger but plain.
    EXPECT_EQ(n[0].fuente.negrita, c.g > 2) << c.g << " " << c.p;
    EXPECT_EQ(n[0].rect, c.nombreRect) << c.g << " " << c.p;
    const auto s = textos(p, c.puntuacion);
    ASSERT_EQ(s.size(), 1) << c.g << " " << c.p;
    EXPECT_EQ(s[0].fuente.puntos, c.puntosPuntuacion) << c.g << " " << c.p;
    EXPECT_EQ(textos(p, "ABC005M007").size(), 1);
  }
  // The root gets nothing; a missing score is one blank; CG fillers.
  informe::Pagina p;
  // Position 1 is the root, which has its own panel, so the box filler must add nothing for it.
  genealogy::AnadeCuadroArbol(bd, p, 5, 1000, 1000, 1, "ABC_h.bmp", "ABC_c.bmp", id, "Raiz");
  EXPECT_TRUE(p.elementos.isEmpty());
  genealogy::AnadeCuadroArbol(bd, p, 3, 1000, 1000, 2, "ABC_h.bmp", "ABC_c.bmp", sinNada, "Nada");
  EXPECT_EQ(textos(p, " \r").size(), 1);
  // A missing year leaves two blanks and a missing number four, so the code reads ABC, two blanks,
  // M, four blanks.
  EXPECT_EQ(textos(p, "ABC  M    ").size(), 1);
  // Neither of the two picture files exists in this test's folder; that leaves the box without
  // pictures but with its texts.
  EXPECT_EQ(imagenes(p), 0);
}

TEST_F(InformeArbol, DibujosDeDivHie) {
  // The folder must exist before the picture is saved, as QImage::save does not create it.
  QDir().mkpath(archivos::ruta("DivHie"));
  // Twice as wide as high, unlike the place it is printed in, so that stretching would show in the
  // rectangle.
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(archivos::ruta("DivHie/ABC_c.bmp")));
  const qint32 id = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "M"}});
  informe::Pagina p;
  genealogy::AnadeCuadroArbol(bd, p, 2, 1000, 1000, 2, "ABC_h.bmp", "ABC_c.bmp", id, "Toro");
  // Only ABC_c.bmp was written, so the absent ABC_h.bmp must add nothing and one picture is left.
  ASSERT_EQ(imagenes(p), 1);
  // The height limits the picture: 200 high makes it 400 wide at 2:1. The 4:1 place is 800 wide,
  // from 3600 to 4400, so centring leaves 200 on each side and the left edge falls at 3800.
  for (const auto& e : p.elementos)
    if (e.tipo == informe::Elemento::Tipo::Imagen) {
      // Its shape kept (2:1) in the 4:1 box, centred.
      EXPECT_EQ(e.rect, QRectF(3800, 1500, 400, 200));
    }
  // A name that would leave the folder finds no picture.
  informe::Pagina q;
  // These paths lead back to the file saved above, which does exist, so a count of zero shows that
  // the name itself was turned down and not that the file was absent.
  genealogy::AnadeCuadroArbol(bd, q, 2, 1000, 1000, 2, "../DivHie/ABC_h.bmp", "../DivHie/ABC_c.bmp", id, "Toro");
  EXPECT_EQ(imagenes(q), 0);
  EXPECT_EQ(textos(q, "Toro")[0].rect.height(), 300);
}

TEST_F(InformeArbol, PanelDeLaRaizYCuadrosDibujados) {
  const qint32 gan = prueba::anadeGanaderia(bd, "ABC", "Los Alcornocales");
  const qint32 padre = anadeAnimal(bd, {{"Nombre", "Padre"}, {"Sigla", "ABC"}, {"Sexo", "M"}});
  const qint32 raiz = anadeAnimal(bd, {{"Sigla", "ABC"},
                                       {"Sexo", "H"},
                                       {"FechaNacimiento", "2004-10-10"},
                                       {"A_Ganaderias", gan},
                                       {"A_Padre", padre}});
  // The default photo points to a file that is not on disk: the report must still be made, without
  // a picture.
  bd.insert("T_FOTOS", {{"A_FICHAS", raiz}, {"archivo", "no-esta.jpg"}, {"predeterminada", 1}});
  // The list holds the keys as text, and the index is the position less one: fichas[2] is box 3,
  // the dam, and fichas[5] is box 6, her sire.
  QStringList fichas = genealogy::PosicionesArbol(bd, QString::number(raiz));
  fichas[2] = "99999";  // a dam that is gone
  fichas[5] = QString::number(padre);  // and an ancestor twice
  // The last argument has three states: nullopt, not asked for, prints a blank; a null text,
  // cancelled, leaves the entry out; any other text is printed as it is.
  const genealogy::InformeArbol inf = genealogy::GeneraInformeArbol(bd, fichas, 2, std::nullopt);
  // What the root lacks still has an entry, filled with blanks: three for the score, four at the
  // end of the code for the number, one for the others.
  const QMap<QString, QString> esperado{{"fnacimiento", "10/10/2004"}, {"sexo", "H"},
                                        {"nombrecriador", "Los Alcornocales"}, {"Cod", "ABC005H    "},
                                        {"codigoejemplar1", " "}, {"Puntuac", "   "}, {"NumIdent", " "},
                                        {"consanguinidad", " "}};
  // The whole map is compared, so an entry too many fails as much as a wrong one.
  EXPECT_EQ(inf.raiz, esperado);
  ASSERT_EQ(inf.documento.cuenta(), 1);
  EXPECT_TRUE(inf.documento.apaisado);
  const informe::Pagina& p = inf.documento.paginas[0];
  const auto padres = textos(p, "Padre");
  ASSERT_EQ(padres.size(), 2);  // box 2 and box 6
  // The anchor of box 2 with two generations, plus the offset of the name in its box: 550 right
  // and 200 up.
  EXPECT_EQ(padres[0].rect.topLeft(), QPointF(5720 + 550, 2877 - 200));
  EXPECT_EQ(padres[1].rect.topLeft(), QPointF(10820 + 550, 6937 - 200));
  EXPECT_EQ(imagenes(p), 0);

  // The coefficient when asked for; none when the computation was cancelled.
  EXPECT_EQ(genealogy::GeneraInformeArbol(bd, fichas, 5, QString("3,13%")).raiz.value("consanguinidad"), "3,13%");
  EXPECT_FALSE(genealogy::GeneraInformeArbol(bd, fichas, 5, QString()).raiz.contains("consanguinidad"));
  // Five generations go on an upright page, while two are printed lying down.
  EXPECT_FALSE(genealogy::GeneraInformeArbol(bd, fichas, 5, std::nullopt).documento.apaisado);
}

// The root's 48-megapixel photo is printed, read at about 300 dpi of its box.
TEST_F(InformeArbol, LaFotoGrandeDeLaRaizSeImprime) {
  ASSERT_TRUE(prueba::escribeFotoGrande(archivos::ruta("fotos/movil.jpg")));
  const qint32 raiz = anadeAnimal(bd, {{"Sigla", "ABC"}, {"Sexo", "H"}});
  bd.insert("T_FOTOS", {{"A_FICHAS", raiz}, {"archivo", "movil.jpg"}, {"predeterminada", 1}});
  // The root has no ancestors, so the one picture on the page can only be its photo.
  const genealogy::InformeArbol inf =
      genealogy::GeneraInformeArbol(bd, genealogy::PosicionesArbol(bd, QString::number(raiz)), 2, std::nullopt);
  ASSERT_EQ(inf.documento.cuenta(), 1);
  const informe::Pagina& p = inf.documento.paginas[0];
  ASSERT_EQ(imagenes(p), 1);
  for (const auto& e : p.elementos)
    if (e.tipo == informe::Elemento::Tipo::Imagen) {
      EXPECT_EQ(e.texto, "movil.jpg");
      // The size in pixels that the printed rectangle needs. The picture kept in the page must
      // have that width, give or take one for rounding: wider would carry the weight of the full
      // photo, narrower would lose detail on paper.
      const QSize caja = imagen::PixelesImpresos(e.rect.size());
      EXPECT_LE(e.imagen.width(), caja.width() + 1);
      EXPECT_GE(e.imagen.width(), caja.width() - 1);
    }
}

// A long herd name or animal name fits whole in the root panel.
TEST_F(InformeArbol, PanelDeLaRaizSinCortarNombresLargos) {
  const QString ganaderia = "Hermanos Domínguez Fernández de Castro";
  const QString nombre = "MARISMEÑO GRANDE DE LA VEGA";
  const qint32 gan = prueba::anadeGanaderia(bd, "ABC", ganaderia);
  const qint32 raiz = anadeAnimal(bd, {{"Nombre", nombre}, {"Sigla", "ABC"}, {"Sexo", "M"}, {"A_Ganaderias", gan}});
  const QStringList fichas = genealogy::PosicionesArbol(bd, QString::number(raiz));
  // Repeated for each number of generations, as the page and its layout change with it.
  for (int g = 2; g <= 5; ++g) {
    const genealogy::InformeArbol inf = genealogy::GeneraInformeArbol(bd, fichas, g, std::nullopt);
    const informe::Pagina& p = inf.documento.paginas[0];
    for (const QString& t : {ganaderia, nombre}) {
      // Searching by the full name already fails if the panel prints it cut.
      const auto e = textos(p, t);
      ASSERT_EQ(e.size(), 1) << g;
      // Measures the text wrapped at the width of its rectangle, so a name may take several lines
      // as long as their height fits.
      EXPECT_LE(informe::alto(t, e[0].fuente, e[0].rect.width()), e[0].rect.height()) << g << " " << t.toStdString();
    }
    const auto rotulo = textos(p, "Ganadería");
    ASSERT_EQ(rotulo.size(), 1);
    EXPECT_LE(informe::alto("Ganadería", rotulo[0].fuente), rotulo[0].rect.height());
  }
}

// Long names of the ancestors stay inside their box outline at every count
// of generations; a usual name keeps its place and is not shortened.
TEST_F(InformeArbol, NombresLargosDentroDeSuCuadro) {
  const QString largo = "MARISMEÑO GRANDE DE LA VEGA";  // 27 characters
  // A full tree of five generations above the root, names by position.
  std::function<qint32(int)> anade = [&](int k) -> qint32 {
    // Builds the tree from the far end: the parents are added first because the child's row needs
    // their keys. Starting at 1 it goes down to positions 32 to 63, which have no parents, 63
    // animals in total.
    const qint32 padre = k < 32 ? anade(2 * k) : 0, madre = k < 32 ? anade(2 * k + 1) : 0;
    // Odd positions, the dams, get the long name and even ones a usual name with its position, so
    // both kinds appear in each generation.
    const QString nombre = k == 1 ? QString("Raiz") : k % 2 ? largo : QString("Cardenal %1").arg(k);
    // The last generation leaves the parent fields out instead of storing the 0 that stands here
    // for no parent.
    if (k >= 32) return anadeAnimal(bd, {{"Nombre", nombre}, {"Sexo", k % 2 ? "H" : "M"}});
    return anadeAnimal(bd, {{"Nombre", nombre}, {"Sexo", k % 2 ? "H" : "M"}, {"A_Padre", padre}, {"A_Madre", madre}});
  };
  const QStringList fichas = genealogy::PosicionesArbol(bd, QString::number(anade(1)));
  for (int g = 2; g <= 5; ++g) {
    const genealogy::InformeArbol inf = genealogy::GeneraInformeArbol(bd, fichas, g, std::nullopt);
    const informe::Pagina& p = inf.documento.paginas[0];
    QList<QRectF> cajas;
    // The outlines are gathered first, so that the search below does not depend on whether a box
    // is drawn before or after its name.
    for (const auto& e : p.elementos)
      if (e.tipo == informe::Elemento::Tipo::Caja) cajas << e.rect;
    int vistos = 0;
    for (const auto& e : p.elementos) {
      if (e.tipo != informe::Elemento::Tipo::Texto) continue;
      // Looking at the beginning only still recognises a long name that was shortened to fit. The
      // root, called Raiz, matches neither and stays out of the count.
      const bool esLargo = e.texto.startsWith("MARISMEÑO"), esCorto = e.texto.startsWith("Cardenal");
      if (!esLargo && !esCorto) continue;
      if (esCorto) {
        // Seven points is the smallest type among the names of the cases in
        // CuadroSegunGeneracionesYPosicion.
        EXPECT_GE(e.fuente.puntos, 7) << g << " " << e.texto.toStdString();
      }
      // A name belongs to the outline that contains its top left corner; finding none means that
      // it was drawn outside the boxes.
      const auto caja = std::find_if(cajas.begin(), cajas.end(), [&](const QRectF& c) { return c.contains(e.rect.topLeft()); });
      ASSERT_NE(caja, cajas.end()) << g << " " << e.texto.toStdString();
      // The width is measured with the type it is drawn in, since the text's own rectangle says
      // nothing about how far the letters reach.
      EXPECT_LE(e.rect.left() + informe::ancho(e.texto, e.fuente), caja->right()) << g << " " << e.texto.toStdString();
      ++vistos;
    }
    // With g generations the boxes run from 2 to 2^(g+1) - 1: 6 names for two generations, 62 for
    // five. This also keeps the loop from passing without having looked at any.
    EXPECT_EQ(vistos, (1 << (g + 1)) - 2) << g;
  }
}

TEST_F(InformeArbol, DireccionYAsuntoSinSaltos) {
  EXPECT_EQ(genealogy::CompruebaDestinatario("comprador@ejemplo.es"), "");
  // A line break that would start another header, two addresses in one field, and a text without
  // the at sign: the same message serves for the three.
  for (const char* mala : {"comprador@ejemplo.es\r\nBcc: otro@ejemplo.es", "a@b.es, c@d.es", "sin-arroba"})
    EXPECT_EQ(genealogy::CompruebaDestinatario(mala),
              "La dirección de correo no es válida: escriba una sola dirección, como nombre@dominio.es")
        << mala;
  // An empty answer means accepted; accents and angle quotes are valid in a subject.
  EXPECT_EQ(genealogy::CompruebaAsunto("Árbol de «Ratonero»"), "");
  EXPECT_EQ(genealogy::CompruebaAsunto("Árbol\r\nBcc: x@y.es"),
            "El asunto no puede llevar saltos de línea ni caracteres de control.");
}

class CorreoArbol : public InformeArbol {
 protected:
  void TearDown() override {
    // The function that gives the server settings outlives a test, and the one set in the TLS test
    // refers to that test's local variables. It is cleared here so that no later send calls it and
    // the next test starts without a server.
    genealogy::fijaServidorArbol({});
    if (servidor.state() != QProcess::NotRunning) {
      // The mail script waits reading its standard input; closing it lets the script stop its
      // server and end by itself. Killing it is kept for when ten seconds are not enough.
      servidor.closeWriteChannel();
      if (!servidor.waitForFinished(10000)) servidor.kill();
      // After a kill the process still has to be waited for, before the QProcess is destroyed. If
      // it had already ended this returns at once.
      servidor.waitForFinished(5000);
    }
  }
  informe::Documento documento() {
    // Adds a new animal at each call; the tests call it once and send the same document several
    // times.
    const qint32 raiz = anadeAnimal(bd, {{"Nombre", "Ratonero"}, {"Sexo", "M"}});
    return genealogy::GeneraInformeArbol(bd, genealogy::PosicionesArbol(bd, QString::number(raiz)), 3, std::nullopt)
        .documento;
  }
  // Declared before the process, so the folder with the certificate, the script and the mailbox is
  // removed after the QProcess is gone.
  QTemporaryDir dir;
  QProcess servidor;
};

TEST_F(CorreoArbol, SinServidorOExportacionFallidaNoSeEnvia) {
  prueba::GuionDialogos guion;
  const informe::Documento d = documento();
  // Depends on no settings function being in place: the send must stop at the missing server and
  // say so.
  EXPECT_FALSE(genealogy::EnviaArbolPorCorreo(d, "comprador@ejemplo.es", "Árbol", ""));
  EXPECT_EQ(guion->ultimo(),
            "Falta configurar el servidor de correo y la dirección del remitente en la configuración del programa.");

  // Nobody listens on the port: a send would be reported as failed.
  genealogy::fijaServidorArbol([] {
    correo::Servidor s;
    s.host = "127.0.0.1";
    s.puerto = 1;
    s.direccionRemitente = "ganaderia@ejemplo.es";
    s.segundos = 5;
    return s;
  });
  // The folder cannot be made: nothing is exported, nothing is sent.
  ASSERT_TRUE(prueba::escribeArchivo(archivos::ruta("Arboles Ferrumba"), "no es una carpeta"));
  // A plain file now has the name of the folder, so the folder cannot be created. The server is
  // already set, so this gets past the first check and stops at the export.
  EXPECT_FALSE(genealogy::EnviaArbolPorCorreo(d, "comprador@ejemplo.es", "Árbol", ""));
  // The beginning and the end are checked apart because the reason in the middle depends on the
  // system.
  EXPECT_TRUE(guion->ultimo().startsWith("No se ha podido crear el archivo PDF del árbol: "));
  EXPECT_TRUE(guion->ultimo().endsWith(" El árbol no se ha enviado."));
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Critico);

  // A line break in the address is refused before anything is written.
  QFile::remove(archivos::ruta("Arboles Ferrumba"));
  // With the blocking file gone the PDF could be written, so its absence afterwards proves that
  // the address is checked before the export.
  EXPECT_FALSE(genealogy::EnviaArbolPorCorreo(d, "a@b.es\nBcc: c@d.es", "Árbol", ""));
  EXPECT_FALSE(QFileInfo::exists(genealogy::ArchivoArbolPDF()));

  // The send fails: the PDF was written, the user is told.
  EXPECT_FALSE(genealogy::EnviaArbolPorCorreo(d, "comprador@ejemplo.es", "Árbol", ""));
  EXPECT_EQ(guion->ultimo(), genealogy::kNoEnviadoArbol);
  // A failed send does not delete the exported PDF.
  EXPECT_TRUE(QFileInfo::exists(genealogy::ArchivoArbolPDF()));
}

TEST_F(CorreoArbol, LlegaConElPdfPorTls) {
  if (!prueba::hayPrograma("openssl")) GTEST_SKIP() << "falta openssl";
  // With a list of folders given, Qt looks in those alone, not in the PATH.
  const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
  QProcess comprueba;
  comprueba.start(python, {"-c", "import aiosmtpd"});
  // The order matters: an empty path ends the condition before waiting for a process that could
  // not start, and the exit code is read once the process has finished.
  if (python.isEmpty() || !comprueba.waitForFinished(20000) || comprueba.exitCode() != 0)
    GTEST_SKIP() << "falta python3-aiosmtpd";
  QProcess o;
  o.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", dir.filePath("k.pem"), "-out",
                      dir.filePath("c.pem"), "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                      "subjectAltName=IP:127.0.0.1"});
  ASSERT_TRUE(o.waitForFinished(60000) && o.exitCode() == 0);
  // Keeps each message's sender, recipients and attachments.
  ASSERT_TRUE(prueba::escribeArchivo(dir.filePath("s.py"), R"PY(
import ssl, sys, email
from email import policy
from aiosmtpd.controller import Controller
class Buzon:
    async def handle_DATA(self, server, session, envelope):
        m = email.message_from_bytes(envelope.original_content or envelope.content, policy=policy.default)
        with open(sys.argv[4], "a") as f:
            f.write("%s|%s|%s|%s\n" % (m["From"], ",".join(envelope.rcpt_tos), m["Subject"],
                    ";".join("%s:%s" % (p.get_filename(), p.get_payload(decode=True)[:5].decode()) for p in m.iter_attachments())))
        return "250 OK"
ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(sys.argv[2], sys.argv[3])
c = Controller(Buzon(), hostname="127.0.0.1", port=int(sys.argv[1]), tls_context=ctx, require_starttls=True)
c.start()
print("listo", flush=True)
sys.stdin.read()
c.stop()
)PY"));
  // Port 0 lets the system choose a free one. The listener is closed before the script starts, as
  // the script has to listen on that same port.
  QTcpServer libre;
  ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
  const int puerto = libre.serverPort();
  libre.close();
  // The order is the one the script reads from sys.argv: port, certificate, key and mailbox.
  servidor.start(python, {dir.filePath("s.py"), QString::number(puerto), dir.filePath("c.pem"), dir.filePath("k.pem"),
                          dir.filePath("buzon.txt")});
  // The script prints a line, flushed, once its server has started; sending before that would find
  // nobody listening.
  ASSERT_TRUE(servidor.waitForReadyRead(30000)) << servidor.readAllStandardError().toStdString();
  genealogy::fijaServidorArbol([&] {
    correo::Servidor s;
    s.host = "127.0.0.1";
    s.puerto = puerto;
    // Set to something different on purpose: the messages received below carry the program's fixed
    // name, not this one.
    s.nombreRemitente = "Otro nombre";
    s.direccionRemitente = "ganaderia@ejemplo.es";
    // The certificate signs itself, so it has to be given as the trusted one for the TLS check to
    // succeed.
    s.certificados = dir.filePath("c.pem");
    s.segundos = 20;
    return s;
  });
  prueba::GuionDialogos guion;
  const informe::Documento d = documento();
  EXPECT_TRUE(genealogy::EnviaArbolPorCorreo(d, "comprador@ejemplo.es", "Árbol de Ratonero", ""));
  EXPECT_EQ(guion->ultimo(), genealogy::kEnviadoArbol);
  // The second send repeats the export over the first PDF and carries a body text, where the first
  // had none.
  EXPECT_TRUE(genealogy::EnviaArbolPorCorreo(d, "comprador@ejemplo.es", "Otra vez", "Un saludo"));
  // The script appends a line for each message, so two sends give two lines; the empty part after
  // the last line break is dropped.
  const QStringList recibidos =
      QString::fromUtf8(prueba::leeArchivo(dir.filePath("buzon.txt"))).split('\n', Qt::SkipEmptyParts);
  // Each line is sender, recipients, subject and attachment with its first five bytes, %PDF- for a
  // PDF. The sender's name is in quotes because it contains a comma, which would otherwise
  // separate two addresses.
  EXPECT_EQ(recibidos,
            QStringList({"\"Ferrumba, Gestión de Ganaderias Ferrumbas\" <ganaderia@ejemplo.es>|comprador@ejemplo.es|"
                         "Árbol de Ratonero|Arbol.pdf:%PDF-",
                         "\"Ferrumba, Gestión de Ganaderias Ferrumbas\" <ganaderia@ejemplo.es>|comprador@ejemplo.es|"
                         "Otra vez|Arbol.pdf:%PDF-"}));
}

}  // namespace
