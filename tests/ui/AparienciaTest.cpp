// The load sequence: working size, centring, fonts by ratio, caption, icon
// and logo, pictures installed into the program folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "VentanaPrueba.h"
#include "core/Globales.h"
#include "platform/Archivos.h"
#include "support/Entorno.h"
#include "ui/Apariencia.h"

namespace {

using prueba::PantallaSimulada;
using prueba::VentanaPrueba;

// The expected height comes before the width, the reverse of QSize's order, so a new row must list
// the twips as height, width.
struct CasoTrabajo {
  QSize pantalla;  // pixels
  const char* ventana;
  double alto, ancho;  // expected twips
};

// GoogleTest finds this overload through the argument's type and prints a failing case as window
// and screen size instead of raw bytes.
void PrintTo(const CasoTrabajo& c, std::ostream* os) {
  *os << c.ventana << " " << c.pantalla.width() << "x" << c.pantalla.height();
}

class TamanoTrabajo : public ::testing::TestWithParam<CasoTrabajo> {};

TEST_P(TamanoTrabajo, PantallaEntreDivisoresDeLaVentana) {
  const auto& c = GetParam();
  // The screen becomes QSizeF before the product, so divisors such as 3.5 or 1.05 act on
  // fractional twips and nothing is rounded to pixels on the way.
  const QSizeF t = ui::TamanoTrabajo(QSizeF(c.pantalla) * ui::kTwipsPorPixel, ui::DivisoresDe(c.ventana));
  EXPECT_DOUBLE_EQ(t.height(), c.alto);
  EXPECT_DOUBLE_EQ(t.width(), c.ancho);
}

// A pixel is 15 twips, so 1280 x 1024 is 19200 x 15360. frmBajas1 expects 7680 high and 6400 wide,
// which is 2 down and 3 across: the two divisors of a window are independent, and swapping them
// shows up here.
INSTANTIATE_TEST_SUITE_P(Casos, TamanoTrabajo,
                         ::testing::Values(CasoTrabajo{{1024, 768}, "frmMuestraTexto", 5760, 7680},
                                           CasoTrabajo{{1024, 768}, "frmSelectGanaderia", 11520, 15360},
                                           CasoTrabajo{{1920, 1080}, "frmFichas", 16200, 28800},
                                           CasoTrabajo{{1024, 768}, "frmPlazas", 7680, 10240},
                                           CasoTrabajo{{1280, 1024}, "frmBajas1", 7680, 6400},
                                           CasoTrabajo{{1280, 1024}, "frmAPP2", 15360 / 3.5, 12800},
                                           CasoTrabajo{{800, 600}, "frmVerProductos", 9000 / 1.05, 12000 / 1.05},
                                           CasoTrabajo{{800, 600}, "frmmuestralotes", 7500, 10000},
                                           // Names are exact: another case takes the full screen.
                                           CasoTrabajo{{800, 600}, "frmMuestralotes", 9000, 12000},
                                           CasoTrabajo{{1366, 768}, "frmConfiguracion", 11520 / 2.5, 20490 / 2.3}));

// Half of an odd remainder is cut, not rounded: 15360 - 7681 = 7679 gives 3839. A window larger
// than the screen gets a negative position, and the cut still goes towards zero: 600 - 801 = -201
// gives -100, not -101.
TEST(Apariencia, CentradoRedondeaYPartePorLaMitadHaciaCero) {
  EXPECT_EQ(ui::PosicionCentrada(15360, 7681), 3839);
  EXPECT_EQ(ui::PosicionCentrada(15360, 7680), 3840);
  EXPECT_EQ(ui::PosicionCentrada(600, 801), -100);
  EXPECT_EQ(ui::PosicionCentrada(600, 600.6), 0);
}

TEST(Apariencia, TamanoDeFuenteEsLaParteEnteraDelProducto) {
  struct {
    double ratio, factor;
    int puntos;
  } casos[] = {{1.0, 8, 8},   {1.3, 8, 10}, {0.9, 8, 7},    {2.56, 8, 20},  {1.2, 9, 10},
               {1.2, 8, 9},   {0.9, 9, 8},  {1.25, 10, 12}, {1.3, 15, 19},  {1.1, 10, 11},
               {0.95, 10, 9}, {1.5, 9, 13}, {1.5, 7, 10},   {1.25, 7.5, 9}, {1.3, 7, 9}};
  for (const auto& c : casos) EXPECT_EQ(ui::TamanoFuente(c.ratio, c.factor), c.puntos) << c.ratio << " x " << c.factor;
}

// Point sizes expected on a screen of that height: caja for the text box, resto for the label,
// combo, button and grid.
struct CasoFuentes {
  int altoPantalla;
  int caja, resto;
};

void PrintTo(const CasoFuentes& c, std::ostream* os) { *os << "pantalla de " << c.altoPantalla; }

class FuentesPorPantalla : public ::testing::TestWithParam<CasoFuentes> {};

// A window of no rules of its own, designed for 1024 x 768: text boxes at
// factor 9, the other controls at 8, pictures and shapes untouched.
TEST_P(FuentesPorPantalla, ReglaPorDefecto) {
  const auto& c = GetParam();
  // The width follows from the height at 4:3, so 768 gives 1024 and 1080 gives 1440, and both
  // ratios grow alike.
  PantallaSimulada pantalla({c.altoPantalla * 4 / 3, c.altoPantalla});
  VentanaPrueba v("frmPrueba");
  auto* caja = v.anade<QLineEdit>("txtNombre");
  auto* etiqueta = v.anade<QLabel>("Label1");
  auto* combo = v.anade<QComboBox>("cmbSexo");
  auto* boton = v.anade<QPushButton>("cmdAceptar");
  auto* rejilla = v.anade<QTableView>("gridLotes");
  auto* logo = v.anade<QLabel>("imgLogo");
  auto* forma = v.anade<QFrame>("shMarco");
  auto* barra = v.anade<QProgressBar>("Barra");
  // Also a QLabel, like Label1 and imgLogo, yet only Label1 gets a font: the control's name
  // decides here, not its class alone.
  auto* marco = v.anade<QLabel>("Marco1");
  ui::SecuenciaCarga(v.get(), ui::Tamano::PantallaCompleta);
  EXPECT_EQ(caja->font().family(), "Arial");
  EXPECT_EQ(caja->font().pointSize(), c.caja);
  for (QWidget* w : {static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(combo), static_cast<QWidget*>(boton),
                     static_cast<QWidget*>(rejilla)}) {
    EXPECT_EQ(w->font().family(), "Arial") << w->objectName().toStdString();
    EXPECT_EQ(w->font().pointSize(), c.resto) << w->objectName().toStdString();
  }
  // Qt sets WA_SetFont on a widget only when a font is assigned to it directly, not when it
  // inherits one, so this tells an untouched control from one given the same font.
  for (QWidget* w : {static_cast<QWidget*>(logo), static_cast<QWidget*>(forma), static_cast<QWidget*>(barra),
                     static_cast<QWidget*>(marco)})
    EXPECT_FALSE(w->testAttribute(Qt::WA_SetFont)) << w->objectName().toStdString();
  EXPECT_EQ(logo->font().pointSize(), c.resto) << "follows the window's own font";
}

// The ratio is the screen height over 768. At 1080 it is 1.40625, so 9 gives 12.66, cut to 12, and
// 8 gives 11.25, cut to 11; at 600 it is 0.78125, giving 7 and 6.
INSTANTIATE_TEST_SUITE_P(Casos, FuentesPorPantalla,
                         ::testing::Values(CasoFuentes{768, 9, 8}, CasoFuentes{960, 11, 10}, CasoFuentes{1080, 12, 11},
                                           CasoFuentes{600, 7, 6}));

TEST(Apariencia, VentanaDeclaraSuTamanoDeDiseno) {
  // Designed 4500 twips high, full screen on 11520: ratio 2.56.
  PantallaSimulada pantalla({1024, 768});
  VentanaPrueba v("frmPrueba");
  // The design size is in twips and must be set before the load sequence, which derives the ratios
  // from it. Across, 15360 / 6000 is 2.56 as well, and the label's 8 x 2.56 = 20.48 is cut to 20.
  v->setProperty("altoDiseno", 4500);
  v->setProperty("anchoDiseno", 6000);
  auto* etiqueta = v.anade<QLabel>("lblNombre");
  ui::SecuenciaCarga(v.get(), ui::Tamano::PantallaCompleta);
  EXPECT_DOUBLE_EQ(ui::ratioAlto, 2.56);
  EXPECT_DOUBLE_EQ(ui::ratioAncho, 2.56);
  EXPECT_EQ(etiqueta->font().pointSize(), 20);
}

TEST(Apariencia, TamanoDeTrabajoYTitulo) {
  PantallaSimulada pantalla({1024, 768});
  g::tituloAplicacion = "Ferrumba";
  VentanaPrueba mitad("frmClave");
  // With no size argument the window's name picks the divisors; frmClave is halved both ways, from
  // 1024 x 768 to 512 x 384.
  ui::SecuenciaCarga(mitad.get());
  EXPECT_EQ(mitad->size(), QSize(512, 384));
  EXPECT_EQ(mitad->windowTitle(), "Ferrumba");
  EXPECT_FALSE(mitad->isMaximized());

  VentanaPrueba propia("frmAltaPais");
  propia->setWindowTitle("Países");
  ui::SecuenciaCarga(propia.get());
  EXPECT_EQ(propia->windowTitle(), "Países") << "a caption of its own is kept";
  // 1024 / 2.5 = 409.6 and 768 / 2.5 = 307.2, so the window measures 410 x 307 pixels: sizes round
  // to nearest, unlike font sizes.
  EXPECT_EQ(propia->size(), QSize(qRound(1024 / 2.5), qRound(768 / 2.5)));

  VentanaPrueba completa("frmPrueba");
  ui::SecuenciaCarga(completa.get());
  // A window that takes the full screen is maximized, so its state is checked here and not its
  // size.
  EXPECT_TRUE(completa->windowState() & Qt::WindowMaximized);
}

TEST(Apariencia, CentraYMitadDePantalla) {
  PantallaSimulada pantalla({1024, 768});
  VentanaPrueba v("frmPrueba");
  v->resize(600, 400);
  ui::CentraFormulario(v.get());
  // (1024 - 600) / 2 = 212 and (768 - 400) / 2 = 184.
  EXPECT_EQ(v->pos(), QPoint(212, 184));
  ui::FormularioMitadPantalla(v.get());
  EXPECT_EQ(v->size(), QSize(512, 384));
  // Windows that centre themselves at the end of their load.
  VentanaPrueba informes("frmInformes");
  ui::SecuenciaCarga(informes.get());
  // No separate centring call is made here. The position is that of a 512 x 384 window in the
  // middle of the screen: (1024 - 512) / 2 = 256 and (768 - 384) / 2 = 192.
  EXPECT_EQ(informes->pos(), QPoint(256, 192));
}

TEST(Apariencia, IconoYLogoDesdeLaCarpetaDelPrograma) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // The pictures have to be in the folder before the load sequence runs, since it takes the icon
  // and logos from there.
  ui::InstalaImagenes();
  VentanaPrueba v("frmPrueba");
  auto* logo = v.anade<QLabel>("imgLogo");
  auto* logoC = v.anade<QLabel>("imgLogoC");
  ui::SecuenciaCarga(v.get(), ui::Tamano::MitadPantalla);
  EXPECT_FALSE(v->windowIcon().isNull());
  ASSERT_FALSE(logo->pixmap().isNull());
  EXPECT_FALSE(logoC->pixmap().isNull());
  // The logo box of most windows: 2535 x 1215 twips, the picture fitted in it.
  EXPECT_EQ(logo->size(), QSize(169, 81));
  // A pixmap's width is in device pixels; dividing by its pixel ratio gives the logical pixels the
  // label is measured in, so the check also holds on scaled displays.
  EXPECT_LE(logo->pixmap().width() / logo->pixmap().devicePixelRatio(), 169);
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST(Apariencia, SinIconoNoHayLogosNiMensaje) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  ui::InstalaImagenes();
  // Only the icon goes; the logo picture stays installed. The logo label must still end up empty,
  // so loading the logos depends on the icon being there.
  QFile::remove(archivos::ruta("img/Ferrumba.ico"));
  VentanaPrueba v("frmPrueba");
  auto* logo = v.anade<QLabel>("imgLogo");
  ui::SecuenciaCarga(v.get(), ui::Tamano::MitadPantalla);
  EXPECT_TRUE(v->windowIcon().isNull());
  EXPECT_TRUE(logo->pixmap().isNull());
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST(Apariencia, SinImgLogoNoHayImgLogoC) {
  prueba::Carpeta carpeta;
  ui::InstalaImagenes();
  VentanaPrueba v("frmPrueba");
  auto* logoC = v.anade<QLabel>("imgLogoC");
  ui::SecuenciaCarga(v.get(), ui::Tamano::MitadPantalla);
  // The icon did load, so the empty imgLogoC comes from the window having no imgLogo, not from a
  // missing icon.
  EXPECT_FALSE(v->windowIcon().isNull());
  EXPECT_TRUE(logoC->pixmap().isNull());
}

TEST(Apariencia, InstalaImagenesSoloLasQueFaltan) {
  prueba::Carpeta carpeta;
  const QString icono = archivos::ruta("img/Ferrumba.ico");
  const QString logo = archivos::ruta("img/logotip-JPG-Ferrumba.png");
  {
    // The inner block closes the file, so its bytes are on disk before the install looks at the
    // folder. The text is no picture, so any overwrite would show when it is read back.
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("propio");
  }
  ui::InstalaImagenes();
  ASSERT_TRUE(QFile::exists(icono));
  EXPECT_FALSE(QImage(icono).isNull());
  QFile f(logo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "propio") << "an existing picture is kept";
}

TEST(Apariencia, FormularioCargadoPorNombreExacto) {
  // The widget is never shown: it counts as loaded from its creation until its deletion, and under
  // the exact spelling of its object name.
  auto* w = new QWidget;
  w->setObjectName("frmLstVacasSinTienta");
  EXPECT_TRUE(ui::EstaFormularioCargado("frmLstVacasSinTienta")) << "loaded, even hidden";
  EXPECT_FALSE(ui::EstaFormularioCargado("frmlstvacassintienta"));
  delete w;
  EXPECT_FALSE(ui::EstaFormularioCargado("frmLstVacasSinTienta"));
}

TEST(Apariencia, ColocaFuenteControlSaltaImagenesYLineas) {
  // No load sequence runs here to work out the ratio, so it is set by hand; 8 x 1.3 = 10.4 gives
  // the label 10 points.
  ui::ratioAlto = 1.3;
  VentanaPrueba v("frmPrueba");
  auto* etiqueta = v.anade<QLabel>("Label1");
  auto* imagen = v.anade<QLabel>("imgFoto");
  ui::ColocaFuenteControl(etiqueta);
  ui::ColocaFuenteControl(imagen);
  EXPECT_EQ(etiqueta->font().family(), "Arial");
  EXPECT_EQ(etiqueta->font().pointSize(), 10);
  EXPECT_FALSE(imagen->testAttribute(Qt::WA_SetFont));
  // The ratio is global and outlives the test, so it goes back to 1 to keep 1.3 from scaling fonts
  // in later ones.
  ui::ratioAlto = 1;
}

}  // namespace
