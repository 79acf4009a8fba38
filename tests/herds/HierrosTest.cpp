// Brand pictures: replacement with the GIF twin, setting aside under free
// numbered names, and the editor's picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "core/Globales.h"
#include "herds/Ayudas.h"
#include "herds/Hierros.h"
#include "herds/frmModifGanaderia.h"
#include "herds/frmModificarHierro.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

// A bitmap of one colour, and a "GIF" whose bytes name it.
void dibuja(const QString& ruta, Qt::GlobalColor color) {
  // The whole bitmap is one colour, so pixel (0, 0) is enough for colorDe to tell which picture a
  // file holds. A failed ASSERT in this helper or in escribe leaves only the helper; the calling
  // test goes on.
  QImage i(8, 8, QImage::Format_RGB32);
  i.fill(color);
  ASSERT_TRUE(i.save(ruta, "BMP"));
}
void escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}
QByteArray lee(const QString& ruta) {
  QFile f(ruta);
  // A file that can't be opened reads as empty, so comparing with non-empty bytes also fails when
  // the file is missing.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QRgb colorDe(const QString& ruta) { return QImage(ruta).pixel(0, 0); }

class Hierros : public ::testing::Test {
 protected:
  void SetUp() override {
    div_ = QDir(herds::CarpetaHierros());
    origen_ = QDir(carpeta_.ruta() + "/origen");
    QDir().mkpath(origen_.path());
    dibuja(origen_.filePath("nuevo.bmp"), Qt::red);
    escribe(origen_.filePath("nuevo.gif"), "GIF-NUEVO");
    // This one gets no .gif beside it; the missing-twin case depends on that.
    dibuja(origen_.filePath("solo.bmp"), Qt::green);
    dibuja(div_.filePath("ABC_h.bmp"), Qt::blue);
    escribe(div_.filePath("ABC_h.gif"), "GIF-VIEJO");
    // The _c pair belongs to the same sigla but is not the brand, so replacing or setting aside
    // ABC_h must leave it alone. Only its bytes are compared, so it need not be a real picture.
    escribe(div_.filePath("ABC_c.bmp"), "DIVISA");
    escribe(div_.filePath("ABC_c.gif"), "DIVISA-GIF");
  }
  void TearDown() override { prueba::cierraVentanas(); }
  // Numbered pairs in DivHie.
  QStringList apartados() const {
    QStringList r;
    // A pair is counted by its .bmp alone: "37.bmp" gives "37", while "ABC_h.bmp" is skipped
    // because it starts with a letter. A numbered .gif without its .bmp does not count.
    for (const QString& f : div_.entryList({"*.bmp"}, QDir::Files))
      if (f.at(0).isDigit()) r << f.chopped(4);
    return r;
  }
  void divisaIntacta() {
    EXPECT_EQ(lee(div_.filePath("ABC_c.bmp")), "DIVISA");
    EXPECT_EQ(lee(div_.filePath("ABC_c.gif")), "DIVISA-GIF");
  }

  Carpeta carpeta_;
  GuionDialogos guion_;
  QDir div_, origen_;
};

TEST_F(Hierros, ReemplazarApartaElParAnteriorYCopiaElNuevo) {
  EXPECT_EQ(herds::CopiaHierro(origen_.filePath("nuevo.bmp"), "ABC"), herds::CopiaHierroResultado::Copiado);
  EXPECT_EQ(colorDe(div_.filePath("ABC_h.bmp")), QColor(Qt::red).rgb());
  EXPECT_EQ(lee(div_.filePath("ABC_h.gif")), "GIF-NUEVO");
  const QStringList n = apartados();
  ASSERT_EQ(n.size(), 1);
  // Which free number is taken is left open here; any from 1 to 1000 will do, as long as both
  // halves share it.
  EXPECT_GE(n.first().toInt(), 1);
  EXPECT_LE(n.first().toInt(), 1000);
  EXPECT_EQ(colorDe(div_.filePath(n.first() + ".bmp")), QColor(Qt::blue).rgb());
  EXPECT_EQ(lee(div_.filePath(n.first() + ".gif")), "GIF-VIEJO");
  divisaIntacta();
  // QDir::Hidden is needed for the dot-prefixed pattern, since hidden entries are otherwise left
  // out of the listing.
  EXPECT_TRUE(div_.entryList({"*.tmp", ".*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());

  // The numbered pair brings the old brand back; the chosen pair is copied
  // before anything is set aside.
  EXPECT_EQ(herds::CopiaHierro(div_.filePath(n.first() + ".bmp"), "ABC"), herds::CopiaHierroResultado::Copiado);
  EXPECT_EQ(colorDe(div_.filePath("ABC_h.bmp")), QColor(Qt::blue).rgb());
  // The numbered pair was copied, not moved, so it stays; the red brand it displaced takes a
  // second number, 1 + 1 = 2.
  EXPECT_EQ(apartados().size(), 2);
  // Choosing the current brand itself keeps it.
  EXPECT_EQ(herds::CopiaHierro(div_.filePath("ABC_h.bmp"), "ABC"), herds::CopiaHierroResultado::Copiado);
  // Source and destination are the same path here. Setting the pair aside before reading it would
  // leave nothing to copy.
  EXPECT_EQ(colorDe(div_.filePath("ABC_h.bmp")), QColor(Qt::blue).rgb());
  EXPECT_EQ(lee(div_.filePath("ABC_h.gif")), "GIF-VIEJO");
}

TEST_F(Hierros, GemeloEnMayusculasYPermisosNormales) {
  // On a case-sensitive file system "HIERRO2.gif" would not be found, so the twin has to be looked
  // up without regard to case. The copy still gets the lower-case extension.
  dibuja(origen_.filePath("HIERRO2.BMP"), Qt::red);
  escribe(origen_.filePath("HIERRO2.GIF"), "GIF-MAYUSCULAS");
  EXPECT_EQ(herds::CopiaHierro(origen_.filePath("HIERRO2.BMP"), "ABC"), herds::CopiaHierroResultado::Copiado);
  EXPECT_EQ(lee(div_.filePath("ABC_h.gif")), "GIF-MAYUSCULAS");
  // Copies are readable by others as any new file of the folder is.
  const QString normal = div_.filePath("normal.txt");
  // A file freshly written in the same folder shows the permissions in force on this machine, so
  // no fixed mode is assumed.
  escribe(normal, "x");
  for (const char* f : {"ABC_h.bmp", "ABC_h.gif"})
    EXPECT_EQ(QFileInfo(div_.filePath(f)).permissions(), QFileInfo(normal).permissions()) << f;
}

TEST_F(Hierros, SinGemeloGifNoSeCopiaNada) {
  EXPECT_EQ(herds::CopiaHierro(origen_.filePath("solo.bmp"), "ABC"), herds::CopiaHierroResultado::FaltaGif);
  EXPECT_EQ(colorDe(div_.filePath("ABC_h.bmp")), QColor(Qt::blue).rgb());
  EXPECT_TRUE(apartados().isEmpty());
}

TEST_F(Hierros, ApartarSoloConLosDosYEnNumerosLibres) {
  QFile::remove(div_.filePath("ABC_h.gif"));
  // An empty return means no error to report; it does not mean that a pair was moved.
  EXPECT_EQ(herds::ApartaHierro("ABC"), "");
  EXPECT_TRUE(QFile::exists(div_.filePath("ABC_h.bmp")));  // a lone file stays
  EXPECT_TRUE(apartados().isEmpty());

  escribe(div_.filePath("ABC_h.gif"), "GIF-VIEJO");
  // Odd numbers get only a .bmp and even ones only a .gif: 1.bmp, 2.gif, up to 999.bmp. A number
  // counts as taken when either half exists, so the first free one is 1000.
  for (int n = 1; n < 1000; ++n) escribe(div_.filePath(QString::number(n) + (n % 2 ? ".bmp" : ".gif")), "OCUPADO");
  EXPECT_EQ(herds::ApartaHierro("ABC"), "");
  EXPECT_EQ(lee(div_.filePath("1000.gif")), "GIF-VIEJO");
  EXPECT_FALSE(QFile::exists(div_.filePath("ABC_h.bmp")));
  divisaIntacta();
}

TEST_F(Hierros, UnaSiglaQueNoEsNombreDeArchivoNoEscribeNada) {
  // "../" and "A/B" have the right length but contain a path separator, "AB" is too short, and the
  // last one is a null string.
  for (const QString& sigla : {QStringLiteral("../"), QStringLiteral("A/B"), QStringLiteral("AB"), QString()}) {
    EXPECT_TRUE(herds::RutaHierro(sigla).isEmpty());
    QString error;
    EXPECT_EQ(herds::CopiaHierro(origen_.filePath("nuevo.bmp"), sigla, &error), herds::CopiaHierroResultado::Error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(herds::ApartaHierro(sigla).isEmpty());
  }
  // A name built from "../" and "_h.bmp" would climb out of the brands folder, so the search is
  // made at the top of the test folder.
  EXPECT_EQ(QDir(carpeta_.ruta()).entryList({"*_h.*"}, QDir::Files), QStringList());
}

// The editor shows the brand, replaces it through the window and sets it
// aside.
TEST_F(Hierros, DesdeElEditor) {
  const qint32 id = prueba::anadeGanaderia(carpeta_.bd(), "ABC", "HERRADA");
  auto& ed = *new frmModifGanaderia(1, id);
  EXPECT_TRUE(ed.hayHierro());

  // The hook has to be set before the click: the modal window opens inside click(), and this code
  // drives it while the click is still waiting.
  forms::alAbrirModal([&](QWidget* w) {
    auto* h = qobject_cast<frmModificarHierro*>(w);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->sigla, "ABC");
    EXPECT_EQ(QDir(h->carpeta()), div_);
    // Accepting with nothing chosen only shows the message; the window stays open and the steps
    // below go on using it.
    h->cmdAceptar_Click();
    EXPECT_EQ(guion_->ultimo(), "Debe seleccionar un archivo de fotografia");
    h->ponCarpeta(origen_.path());
    EXPECT_EQ(h->findChild<QLabel*>("lblCarpeta")->text(), QDir::toNativeSeparators(origen_.path()));
    // The file is given by bare name, so the folder must be set first.
    ASSERT_TRUE(h->eligeArchivo("nuevo.bmp"));
    h->cmdAceptar_Click();
  });
  ed.findChild<QPushButton*>("cmdModificarHierro")->click();
  EXPECT_EQ(colorDe(div_.filePath("ABC_h.bmp")), QColor(Qt::red).rgb());
  EXPECT_EQ(g::carpetaUltimaImagen, QDir::toNativeSeparators(origen_.path() + "/"));
  EXPECT_TRUE(ed.hayHierro());

  ed.findChild<QPushButton*>("cmdEliminarHierro")->click();
  EXPECT_FALSE(ed.hayHierro());
  EXPECT_FALSE(QFile::exists(div_.filePath("ABC_h.bmp")));
  // One pair comes from replacing the blue brand and the other from removing the red one.
  EXPECT_EQ(apartados().size(), 2);
  // The single text is the warning about no file chosen; neither the replacement nor the removal
  // adds another.
  EXPECT_TRUE(guion_->textosMostrados().size() == 1);
}

}  // namespace
