// The Word export of the reports as a word processor opens it: LibreOffice
// turns each RTF file into a PDF, which must have the pages of the program's
// own PDF with its words where the program's PDF has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/Globales.h"
#include "genealogy/Arbol.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/InformeArbol.h"
#include "genealogy/InformeDatosGen.h"
#include "platform/Archivos.h"
#include "platform/Informe.h"
#include "reports/Camada.h"
#include "reports/CargaHoja.h"
#include "reports/FichasTexto.h"
#include "reports/Generador.h"
#include "reports/Piramides.h"
#include "reports/PlantillasHoja.h"
#include "reports/Produccion.h"
#include "reports/VentanasHoja.h"
#include "support/Documentos.h"
#include "synthetic/Sintetico.h"

namespace {

struct Palabra {
  QString texto;
  double x = 0, y = 0;         // top-left corner, mm
  double ancho = 0, alto = 0;  // mm
};

// The words of each page of a PDF, as pdftotext places them.
QVector<QVector<Palabra>> palabras(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished(120000);
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  QVector<QVector<Palabra>> r;
  static const QRegularExpression palabra(QStringLiteral(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  constexpr double kMmPorPunto = 25.4 / 72;
  for (auto it = palabra.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QLatin1String("<page"))) {
      r.append(QVector<Palabra>());
      continue;
    }
    if (r.isEmpty()) continue;
    QString t = m.captured(5);
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
    r.last().append(Palabra{t, x * kMmPorPunto, y * kMmPorPunto, (m.captured(3).toDouble() - x) * kMmPorPunto,
                            (m.captured(4).toDouble() - y) * kMmPorPunto});
  }
  return r;
}

// The pages of a PDF drawn in grey at 50 dpi.
constexpr int kPuntos = 50;
QVector<QImage> paginasEnGris(const QString& pdf, const QString& carpeta) {
  const QString base = QDir(carpeta).filePath(QFileInfo(pdf).completeBaseName());
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(kPuntos), QStringLiteral("-gray"), pdf, base});
  QVector<QImage> r;
  QStringList archivos = QDir(carpeta).entryList({QFileInfo(base).fileName() + QStringLiteral("-*.pgm")}, QDir::Files);
  std::sort(archivos.begin(), archivos.end(), [](const QString& a, const QString& b) {
    return a.section('-', -1).section('.', 0, 0).toInt() < b.section('-', -1).section('.', 0, 0).toInt();
  });
  for (const QString& a : archivos) r << QImage(QDir(carpeta).filePath(a)).convertToFormat(QImage::Format_Grayscale8);
  return r;
}

// The ink of a word: how dark its dots are on the page drawn (light fills
// left out), a dot around it included: a colon drawn a tenth of a
// millimetre aside spreads over other dots.
int tinta(const QImage& pagina, const Palabra& w) {
  const double px = kPuntos / 25.4;
  const QRect r = QRect(int(w.x * px), int(w.y * px), std::max(1, int(w.ancho * px)), std::max(1, int(w.alto * px)))
                      .adjusted(-1, -1, 1, 1)
                      .intersected(pagina.rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const int gris = qGray(pagina.pixel(x, y));
      if (gris < 200) n += 255 - gris;
    }
  return n;
}

// How far apart two drawings of a page are: the mean difference of their
// dots' greys, 0 to 255.
double diferencia(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 255;
  double suma = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* p = a.constScanLine(y);
    const uchar* q = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) suma += std::abs(int(p[x]) - int(q[x]));
  }
  return suma / (double(a.width()) * a.height());
}

// The share of the program's words found, and seen, on the same page of the
// other PDF within `tolerancia` mm of their place; the first few missing in
// `faltan`.
double coinciden(const QVector<QVector<Palabra>>& nuestras, const QVector<QVector<Palabra>>& suyas,
                 const QVector<QImage>& nuestrasPaginas, const QVector<QImage>& suyasPaginas, double tolerancia,
                 QStringList& faltan) {
  int total = 0, halladas = 0;
  for (int n = 0; n < nuestras.size(); ++n) {
    const QVector<Palabra> otras = suyas.value(n);
    QVector<bool> usada(otras.size(), false);
    for (const Palabra& w : nuestras[n]) {
      ++total;
      int hallada = -1;
      for (int i = 0; i < otras.size() && hallada < 0; ++i)
        if (!usada[i] && otras[i].texto == w.texto && std::abs(otras[i].x - w.x) <= tolerancia &&
            std::abs(otras[i].y - w.y) <= tolerancia)
          hallada = i;
      // Found where it is also seen: not hidden under a fill nor cut away (a digit drawn at 50 dpi is a few
      // dots, shaded differently by each drawing).
      const bool vista =
          hallada >= 0 && tinta(suyasPaginas.value(n), otras[hallada]) * 2 + 1 >= tinta(nuestrasPaginas.value(n), w);
      if (hallada >= 0) usada[hallada] = true;
      if (vista)
        ++halladas;
      else if (faltan.size() < 12)
        faltan << QStringLiteral("p%1 «%2» (%3, %4)%5")
                      .arg(n + 1)
                      .arg(w.texto)
                      .arg(w.x, 0, 'f', 1)
                      .arg(w.y, 0, 'f', 1)
                      .arg(hallada >= 0 ? QStringLiteral(" oculta") : QString());
    }
  }
  return total == 0 ? 1.0 : double(halladas) / total;
}

QImage dibujo(QSize tam, QColor a, QColor b) {
  QImage img(tam, QImage::Format_RGB32);
  img.fill(a);
  QPainter p(&img);
  p.fillRect(QRect(0, tam.height() / 3, tam.width(), tam.height() / 3), b);
  return img;
}

// A photo: soft shades and a grain, as a camera gives them.
QImage foto() {
  QImage img(1024, 768, QImage::Format_RGB32);
  quint32 semilla = 12345;
  for (int y = 0; y < img.height(); ++y) {
    QRgb* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      semilla = semilla * 1103515245 + 12345;
      const int grano = int((semilla >> 16) % 9) - 4;
      const double v = std::sin(x / 61.0) * std::cos(y / 47.0);
      fila[x] = qRgb(std::clamp(int(120 + 70 * v) + grano, 0, 255), std::clamp(int(100 + 40 * v + y / 12) + grano, 0, 255),
                     std::clamp(int(80 - 50 * v + x / 20) + grano, 0, 255));
    }
  }
  return img;
}

class WordComoPdf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    sintetico::Opciones o;
    // A small herd keeps the test short; FERRUMBA_ANIMALES_WORD asks for a bigger one.
    o.animales = qEnvironmentVariableIntValue("FERRUMBA_ANIMALES_WORD");
    if (o.animales <= 0) o.animales = 1200;
    sintetico::Genera(dir_->path(), o);
    archivos::fijaCarpetaPrograma(dir_->path());
    g::rutaBaseDatos = QDir(dir_->path()).filePath(QStringLiteral("ferrumba.imp"));
    db::Database& bd = core::bd();
    // The herds' device (wider than tall) and brand pictures, and the photos.
    QDir().mkpath(archivos::ruta(QStringLiteral("DivHie")));
    QDir().mkpath(archivos::ruta(QStringLiteral("fotos")));
    const db::Snapshot siglas =
        bd.snapshot(QStringLiteral("SELECT DISTINCT Sigla FROM T_FICHAS WHERE Sigla <> '' UNION SELECT Sigla FROM "
                                   "T_GANADERIAS WHERE Sigla <> ''"));
    for (const auto& f : siglas.filas()) {
      const QString s = f[0].toString();
      dibujo({300, 150}, QColor(200, 30, 40), QColor(30, 120, 60)).save(archivos::ruta("DivHie/" + s + "_c.bmp"));
      dibujo({200, 200}, Qt::white, Qt::black).save(archivos::ruta("DivHie/" + s + "_h.bmp"));
    }
    const db::Snapshot fotos = bd.snapshot(QStringLiteral("SELECT DISTINCT archivo FROM T_FOTOS"));
    for (const auto& f : fotos.filas())
      dibujo({400, 300}, QColor(120, 90, 60), QColor(90, 160, 220)).save(archivos::ruta("fotos/" + f[0].toString()));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QTemporaryDir* dir_;
};
QTemporaryDir* WordComoPdf::dir_ = nullptr;

// The six reports breeders hand on most.
QVector<std::pair<QString, informe::Documento>> informes() {
  db::Database& bd = core::bd();
  QVector<std::pair<QString, informe::Documento>> r;
  // An animal with parents, calves and a photo: its sheet and its tree.
  const qint32 id =
      bd.scalar(QStringLiteral("SELECT f.A_Fichas FROM T_FICHAS f JOIN T_FOTOS p ON p.A_FICHAS = f.A_Fichas "
                               "WHERE f.A_Padre > 0 AND f.A_Madre > 0 AND p.predeterminada <> 0 AND EXISTS "
                               "(SELECT 1 FROM T_FICHAS c WHERE c.A_Padre = f.A_Fichas) ORDER BY f.A_Fichas DESC"))
          .toInt();
  reports::HojaMaquetada hoja;
  reports::DatosHoja datos;
  r.append({QStringLiteral("ficha"),
            reports::HojaCompleta(bd, QStringLiteral("frmInformeFichaEjemplarPadres"), id, {}, hoja, datos)});
  const qint32 joven = bd.scalar(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Padre > 0 AND A_Madre > 0 "
                                                "ORDER BY FechaNacimiento DESC LIMIT 1"))
                           .toInt();
  r.append({QStringLiteral("arbol"),
            genealogy::GeneraInformeArbol(bd, genealogy::PosicionesArbol(bd, QString::number(joven)), 5, std::nullopt)
                .documento});

  // The genealogical data report of 300 marked animals.
  bd.execute(
      QStringLiteral("UPDATE T_FICHAS SET SelGen = (A_Fichas IN (SELECT A_Fichas FROM T_FICHAS "
                     "WHERE A_Fichas > 1 ORDER BY A_Fichas LIMIT 300))"));
  using namespace genealogy::datosgen;
  const double caracter = 0.21 * 567;
  QVector<ColumnaDatosGen> columnas;
  for (const auto& [nombre, letras] :
       std::vector<std::pair<QString, int>>{{QStringLiteral("Cod. Genealógico"), 12},
                                            {QStringLiteral("Nombre"), 16},
                                            {QStringLiteral("Sexo"), 3},
                                            {QStringLiteral("Guarismo"), 6},
                                            {QStringLiteral("Cod. Genealógico (Madre)"), 12}})
    columnas.append({nombre, DameCampoSQL(nombre), letras * caracter});
  DefinicionDatosGen::escribeEnCurso(bd, columnas, {});
  ParametrosDatosGen p;
  r.append(
      {QStringLiteral("datosgen"), documentoDatosGen(p, leeDatosGen(bd, p), archivos::ruta(QStringLiteral("DivHie")))});

  // Production of the cows of the largest herd and destino.
  const db::Snapshot s = bd.snapshot(QStringLiteral(
      "SELECT f.A_Ganaderias, d.Descripcion, COUNT(*) AS n FROM T_FICHAS f JOIN T_DESTINOS d ON d.A_Destinos = "
      "f.A_Destinos WHERE upper(f.Sexo) = 'H' AND f.A_Fichas IN (SELECT A_Madre FROM T_FICHAS) "
      "GROUP BY f.A_Ganaderias, d.A_Destinos ORDER BY n DESC LIMIT 1"));
  reports::DatosInformeProduccion dp;
  dp.ganaderia = g::idGanaderia = s.campo(QStringLiteral("A_Ganaderias")).toInt();
  dp.destino = s.campo(QStringLiteral("Descripcion")).toString();
  dp.anoFinal = bd.scalar(QStringLiteral("SELECT MAX(anioganadero(FechaNacimiento)) FROM T_FICHAS")).toInt();
  reports::RellenaInfoProduccion(bd, dp.destino, false, 5, dp.ganaderia, QDate::currentDate());
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = (A_Fichas IN (SELECT a_fichas FROM T_INFOPRODUCCION))"));
  reports::CalculaProduccionVacas(bd, dp.anosParto, dp.tipoInforme, dp.anoFinal);
  r.append({QStringLiteral("produccion"), reports::DocumentoProduccion(bd, dp)});

  // The report generator with the usual fields.
  const reports::Generado gen = reports::DescripcionGenerador({"1", "2", "4", "5", "9", "10", "11", "13"}, {});
  r.append({QStringLiteral("generador"), reports::DocumentoGenerador(bd, gen.descripcion)});

  // The lidia and tienta records (fixed pitch, columns spaced by blanks) of
  // an animal lidiado and of one tentado, every grading section marked.
  for (const char* t : {"LIDIA", "TIENTA"})
    for (const char* tabla : {"T_CATEGORIAS_", "T_TIPOS_CALIFICACIONES_", "T_SUBCATEGORIAS_"})
      bd.execute(QStringLiteral("UPDATE %1%2 SET Datos = 1").arg(QLatin1String(tabla), QLatin1String(t)));
  namespace fx = reports::fichas;
  const qint32 lidiado = bd.scalar(QStringLiteral("SELECT t.A_Fichas FROM T_TOROS_LIDIA t JOIN T_FICHAS f ON "
                                                  "f.A_Fichas = t.A_Fichas WHERE f.A_Padre > 0 AND f.A_Madre > 0 AND "
                                                  "t.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_LIDIA) "
                                                  "ORDER BY t.A_Fichas LIMIT 1"))
                             .toInt();
  const qint32 tentada = bd.scalar(QStringLiteral("SELECT t.A_Fichas FROM T_TIENTAS t JOIN T_FICHAS f ON "
                                                  "f.A_Fichas = t.A_Fichas WHERE f.A_Padre > 0 AND f.A_Madre > 0 AND "
                                                  "t.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_TIENTA) "
                                                  "ORDER BY t.A_Fichas LIMIT 1"))
                             .toInt();
  const QString ganaderia = bd.scalar(QStringLiteral("SELECT Nombre FROM T_GANADERIAS ORDER BY A_Ganaderias")).toString();
  r.append({QStringLiteral("lidia"), fx::DocumentoFicha(fx::GeneraFichaLidia(bd, lidiado, QStringLiteral("Abreviatura")),
                                                        false, ganaderia)});
  r.append({QStringLiteral("tienta"),
            fx::DocumentoFicha(fx::GeneraFichaTienta(bd, tentada, QStringLiteral("Descripcion")), true, ganaderia)});

  // The one-page sheet of a sire of a few calves, its photo a 1024 × 768 one.
  const qint32 semental = bd.scalar(QStringLiteral("SELECT c.A_Padre FROM T_FICHAS c JOIN T_FOTOS p ON p.A_FICHAS = "
                                                   "c.A_Padre AND p.predeterminada <> 0 GROUP BY c.A_Padre "
                                                   "HAVING count(*) BETWEEN 3 AND 8 ORDER BY count(*) DESC LIMIT 1"))
                              .toInt();
  foto().save(archivos::ruta(QStringLiteral("fotos/") +
                             bd.scalar(QStringLiteral("SELECT archivo FROM T_FOTOS WHERE A_FICHAS = ? AND "
                                                      "predeterminada <> 0"),
                                       {semental})
                                 .toString()));
  reports::HojaMaquetada hojaSemental;
  reports::DatosHoja datosSemental;
  r.append({QStringLiteral("semental"), reports::HojaCompleta(bd, QStringLiteral("frmInformeFichaEjemplarPadres"),
                                                              semental, {}, hojaSemental, datosSemental)});

  // The camada page of the cow with the most calves: two columns of fixed
  // pitch on a tight line grid.
  namespace cam = reports::camada;
  const qint32 vaca = bd.scalar(QStringLiteral("SELECT A_Madre FROM T_FICHAS WHERE A_Madre > 0 GROUP BY A_Madre "
                                               "ORDER BY count(*) DESC LIMIT 1"))
                          .toInt();
  cam::RegistroCorvino rc = cam::RellenaCorvino(bd, vaca, 0, true);
  cam::NumeraPaginasCorvino(rc.lineas);
  const cam::Tirada tirada = cam::PreparaTirada(rc, true, 0, 0);
  informe::Documento camada(QStringLiteral("Libro de camada"), true, informe::Papel::A5);
  tirada.rejilla.lleva(camada);
  r.append({QStringLiteral("camada"), camada});

  // A long listing whose pages all draw the same: the herd's device (read
  // anew for each page), the rules of its rows and a heading of two lines
  // in a shaded box, a shaded row right under it on every other page.
  informe::Documento largo(QStringLiteral("Largo"), true);
  for (int n = 0; n < 40; ++n) {
    informe::Pagina& p = largo.nueva();
    informe::Elemento img;
    img.tipo = informe::Elemento::Tipo::Imagen;
    img.rect = QRectF(informe::mm(250), informe::mm(8), informe::mm(30), informe::mm(15));
    img.imagen = dibujo({300, 150}, QColor(200, 30, 40), QColor(30, 120, 60));
    p.elementos << img;
    informe::Elemento marco;
    marco.tipo = informe::Elemento::Tipo::Caja;
    marco.rect = QRectF(informe::mm(15), informe::mm(25), informe::mm(200), informe::mm(11));
    marco.grosor = 10;
    marco.fondo = QColor(220, 220, 220);
    p.elementos << marco;
    informe::Elemento cabeza;
    cabeza.tipo = informe::Elemento::Tipo::Texto;
    cabeza.rect = QRectF(informe::mm(16), informe::mm(26), informe::mm(198), informe::mm(8));
    cabeza.texto = QStringLiteral("Código    Nombre    Página %1\nde la hoja").arg(n + 1);
    cabeza.fuente = informe::Fuente().bold();
    p.elementos << cabeza;
    for (int k = 0; k < 24; ++k) {
      informe::Elemento t;
      t.tipo = informe::Elemento::Tipo::Texto;
      t.rect = QRectF(informe::mm(15), informe::mm(36 + 6.5 * k), informe::mm(200), informe::mm(6));
      t.texto = QStringLiteral("FJC%1H%2  Cigarrera").arg(900 + n).arg(k, 3, 10, QLatin1Char('0'));
      if (k == 0 && n % 2 == 0) t.fondo = QColor(245, 245, 245);
      p.elementos << t;
      informe::Elemento l;
      l.tipo = informe::Elemento::Tipo::Linea;
      l.rect = QRectF(QPointF(informe::mm(15), informe::mm(42.2 + 6.5 * k)), QPointF(informe::mm(215), informe::mm(42.2 + 6.5 * k)));
      p.elementos << l;
    }
  }
  r.append({QStringLiteral("largo"), largo});

  // The age pie of some living animals, of nine ages.
  bd.execute(QStringLiteral("DELETE FROM T_INFOPIRAMIDE"));
  bd.execute(QStringLiteral(
      "INSERT INTO T_INFOPIRAMIDE (A_Fichas, Edad, Guarismo) SELECT A_Fichas, "
      "1 + A_Fichas % 9, "
      "anioganadero(FechaNacimiento) FROM T_FICHAS WHERE FechaBaja IS NULL AND FechaNacimiento IS NOT NULL "
      "AND A_Fichas > 1 LIMIT 400"));
  r.append({QStringLiteral("tarta"), reports::DocumentoPiramideEdades(bd)});

  // Boxes side by side in a long document: a grid of bordered boxes, a
  // code and a name in each, before 30 pages of ruled rows.
  r.append({QStringLiteral("cajas"), prueba::cajasEnRejilla(30)});
  // The one-page sheet of a sire of some 1,500 calves (its pedigree's boxes
  // side by side, the calves' shaded rows): a long document. The herd's
  // younger animals are given to it again and again (the other reports are
  // laid already).
  const qint32 padre = bd.scalar(QStringLiteral("SELECT A_Padre FROM T_FICHAS WHERE A_Padre > 0 GROUP BY A_Padre "
                                                "ORDER BY count(*) DESC LIMIT 1"))
                           .toInt();
  const QString nacido =
      bd.scalar(QStringLiteral("SELECT FechaNacimiento FROM T_FICHAS WHERE A_Fichas = ?"), {padre}).toString();
  for (int vez = 0;
       vez < 10 && bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE A_Padre = ?"), {padre}).toInt() < 1500;
       ++vez)
    bd.execute(QStringLiteral("INSERT INTO T_FICHAS (Nombre, A_Ganaderias, Sexo, FechaNacimiento, Numero, A_Padre, "
                              "A_Madre, A_Destinos, Sigla, FechaBaja, A_CausaBaja) SELECT Nombre, A_Ganaderias, Sexo, "
                              "FechaNacimiento, Numero, ?, A_Madre, A_Destinos, Sigla, FechaBaja, A_CausaBaja FROM "
                              "T_FICHAS WHERE FechaNacimiento > ? AND A_Fichas <> ? LIMIT 600"),
               {padre, nacido, padre});
  reports::HojaMaquetada hojaLarga;
  reports::DatosHoja datosLarga;
  r.append({QStringLiteral("semental-largo"), reports::HojaCompleta(bd, QStringLiteral("frmInformeFichaEjemplarPadres"),
                                                                    padre, {}, hojaLarga, datosLarga)});
  return r;
}

TEST_F(WordComoPdf, LibreOfficeAbreCadaInformeConLasPaginasYLasPalabrasDelPdf) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice, libreoffice-writer-nogui) no está instalado";
  if (!prueba::hayPrograma("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) no está instalado";
  QTemporaryDir salida;
  const auto docs = informes();
  QStringList rtfs;
  for (const auto& [nombre, d] : docs) {
    ASSERT_GT(d.cuenta(), 0) << nombre.toStdString();
    ASSERT_EQ(informe::exportaPdf(d, salida.filePath(nombre + ".pdf")), "");
    ASSERT_EQ(informe::exportaRtf(d, salida.filePath(nombre + ".rtf")), "");
    rtfs << salida.filePath(nombre + ".rtf");
  }
  // One run of LibreOffice for all, in a profile of its own.
  QDir(salida.path()).mkpath(QStringLiteral("lo"));
  QProcess lo;
  lo.setProcessChannelMode(QProcess::MergedChannels);
  lo.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") + salida.filePath("perfil"),
                                QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                QStringLiteral("--outdir"), salida.filePath(QStringLiteral("lo"))} +
                        rtfs);
  ASSERT_TRUE(lo.waitForFinished(30 * 60 * 1000)) << "LibreOffice no terminó";
  const QString salidaLo = QString::fromUtf8(lo.readAll());
  if (qEnvironmentVariableIsSet("FERRUMBA_GUARDA_WORD")) {
    const QString destino = qEnvironmentVariable("FERRUMBA_GUARDA_WORD");
    QDir().mkpath(destino);
    for (const QString& f : QDir(salida.path()).entryList(QDir::Files))
      QFile::copy(salida.filePath(f), destino + "/" + f);
    for (const QString& f : QDir(salida.filePath("lo")).entryList(QDir::Files))
      QFile::copy(salida.filePath("lo/" + f), destino + "/lo-" + f);
  }
  for (const auto& [nombre, d] : docs) {
    SCOPED_TRACE(nombre.toStdString());
    const QString nuestro = salida.filePath(nombre + ".pdf"), suyo = salida.filePath("lo/" + nombre + ".pdf");
    ASSERT_TRUE(QFile::exists(suyo)) << salidaLo.toStdString();
    EXPECT_EQ(prueba::paginasPdf(suyo), d.cuenta());
    QStringList faltan;
    const QVector<QImage> nuestras = paginasEnGris(nuestro, salida.path());
    const QVector<QImage> suyas = paginasEnGris(suyo, salida.filePath("lo"));
    const double parte = coinciden(palabras(nuestro), palabras(suyo), nuestras, suyas, 4.0, faltan);
    // Fills, lines and pictures in their places and colours: the pages look alike.
    double peor = 0;
    for (int n = 0; n < nuestras.size(); ++n) peor = std::max(peor, diferencia(nuestras[n], suyas.value(n)));
    EXPECT_LT(peor, 6.0);
    EXPECT_GE(parte, 0.95) << faltan.join(QStringLiteral("; ")).toStdString();
    std::printf("%s: %d páginas, %.1f %% de las palabras en su sitio, diferencia %.2f\n", qPrintable(nombre),
                d.cuenta(), 100 * parte, peor);
  }
  // The long listing's drawings go once, in one header, as one picture;
  // its heading's box as the borders of the heading's two lines on each page.
  const QByteArray largo = prueba::leeArchivo(salida.filePath(QStringLiteral("largo.rtf")));
  EXPECT_EQ(largo.count("{\\header"), 1);
  EXPECT_EQ(largo.count("{\\shp{"), 1);
  EXPECT_EQ(largo.count("\\brdrt"), 2 * largo.count("\\pagebb") + 2);
  // The photo goes as a photo: the sire's one-page sheet stays small.
  EXPECT_LT(QFileInfo(salida.filePath(QStringLiteral("semental.rtf"))).size(), 150 * 1024);
  // The tree draws the same few pictures in its 62 boxes: its PDF holds each once.
  const QString arbol = salida.filePath(QStringLiteral("arbol.pdf"));
  EXPECT_LT(QFileInfo(arbol).size(), 300 * 1024);
  QProcess imagenes;
  imagenes.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arbol});
  imagenes.waitForFinished(60000);
  const QStringList lista = QString::fromUtf8(imagenes.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  QSet<QString> objetos;  // pdfimages lists each use, with the object it draws
  for (const QString& l : lista.mid(2)) objetos << l.simplified().section(' ', 10, 10);
  EXPECT_LE(objetos.size(), 6) << lista.join('\n').toStdString();
  // The long sheet's shaded heading bands stay apart: the rows between the
  // "Tienta" and "Características" bands, white on the page, are white in
  // LibreOffice too.
  {
    const QString nuestro = salida.filePath(QStringLiteral("semental-largo.pdf"));
    const QImage a = paginasEnGris(nuestro, salida.path()).value(0);
    const QImage b = paginasEnGris(salida.filePath(QStringLiteral("lo/semental-largo.pdf")), salida.filePath("lo")).value(0);
    const QPointF t = prueba::posicionPdf(nuestro, QStringLiteral("Tienta"));
    const QPointF c = prueba::posicionPdf(nuestro, QStringLiteral("Características"));
    ASSERT_GT(c.y(), t.y());
    ASSERT_EQ(a.size(), b.size());
    const int x = qRound((t.x() + 40) * kPuntos / 25.4);
    std::vector<int> blancas;
    for (int y = qRound(t.y() * kPuntos / 25.4); y < qRound(c.y() * kPuntos / 25.4); ++y)
      if (qGray(a.pixel(x, y)) > 250) blancas.push_back(y);
    // Its middle: a reader may set a band's edge half a dot away.
    ASSERT_GE(blancas.size(), 4u);
    for (size_t k = 1; k + 1 < blancas.size(); ++k) EXPECT_GT(qGray(b.pixel(x, blancas[k])), 240) << "fila " << blancas[k];
  }
  // The boxes side by side and the long sheet went the long way: one
  // section, one header.
  for (const char* n : {"cajas.rtf", "semental-largo.rtf"})
    EXPECT_EQ(prueba::leeArchivo(salida.filePath(QLatin1String(n))).count("{\\header"), 1) << n;
}

}  // namespace
