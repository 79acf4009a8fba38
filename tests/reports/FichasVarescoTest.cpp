// The customised record windows: chooser, section marks, legend, viewer,
// and the group printed as one document.

#include <QProgressDialog>
#include <QRadioButton>
#include <QTableWidget>

#include "ApoyoHojas.h"
#include "reports/frmFichasVaresco.h"
#include "support/Documentos.h"
#include "ui/Progreso.h"

namespace prueba {
namespace {

namespace fx = reports::fichas;

// The record state is reached through fx::Estado, one per kind of record, and outlives the
// windows; it is reset before each test so that no animal, mode or page size carries over.
// Printing goes to a PDF in a temporary folder, where the tests can read it.
class FichasVaresco : public Hojas {
 protected:
  QTemporaryDir dir;
  void SetUp() override {
    Hojas::SetUp();
    informe::fijaImpresoraArchivo(dir.filePath("ficha.pdf"));
    fx::Estado(fx::Registro::Lidia) = {};
    fx::Estado(fx::Registro::Tienta) = {};
  }
  // The progress callback is set outside the fixture, so one left in place would go on pressing
  // buttons in later tests.
  void TearDown() override {
    ui::alAvanzarProgreso({});
    Hojas::TearDown();
  }
};

TEST_F(FichasVaresco, MarcasLimpiasYLeyenda) {
  const qint64 c = bd.insert("T_CATEGORIAS_LIDIA", {{"CodCategoriasLidia", "1"}, {"Descripcion", "Varas"}, {"Datos", 1}});
  // The male description is left empty on purpose, so that the grid has to fall back on
  // DescripcionH.
  bd.insert("T_TIPOS_CALIFICACIONES_LIDIA", {{"A_Categorias_Lidia", c}, {"Descripcion", ""}, {"DescripcionH", "Brava"}, {"Datos", 1}});
  const qint32 toro = animal("ABC", "12", "M", "2019-10-10");
  // Mode and animal are set before the window is created, since the window receives neither as an
  // argument.
  fx::Estado(fx::Registro::Lidia).modo = "Individual";
  fx::Estado(fx::Registro::Lidia).idejemplar = toro;
  auto* w = static_cast<frmFichaVaresco*>(forms::crea("frmFichaLidiaVaresco"));
  w->show();
  // Datos cleared at opening; the lidia list shows the female text where the male one is empty.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CATEGORIAS_LIDIA WHERE Datos <> 0").toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_TIPOS_CALIFICACIONES_LIDIA WHERE Datos <> 0").toInt(), 0);
  EXPECT_EQ(w->gridCaracteristicas->item(0, 0)->text(), "Brava");
  // Marks the current section: its Datos goes from the 0 left by the opening to 1.
  w->Alterna(w->gridApartados);
  EXPECT_EQ(bd.scalar("SELECT Datos FROM T_CATEGORIAS_LIDIA").toInt(), 1);
  // The legend closed by its box: nothing is built or shown.
  forms::alAbrirModal([](QWidget* l) { static_cast<QDialog*>(l)->reject(); });
  w->cmdAceptar_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmCodigoInformeLidiaVaresco"});
  EXPECT_EQ(fx::Estado(fx::Registro::Lidia).mostrar, "");
  // Accepted untouched: "Abreviatura"; the record is shown, then the table emptied.
  forms::olvidaModales();
  int lineas = 0;
  forms::alAbrirModal([](QWidget* l) { static_cast<frmCodigoInformeVaresco*>(l)->cmdAceptar_Click(); });
  // The callbacks are used up in order, one per modal window: the first accepts the legend, this
  // one meets the viewer. The rows have to be counted in here, because the table is empty again
  // once cmdAceptar_Click returns.
  forms::alAbrirModal([&](QWidget* v) {
    lineas = bd.scalar("SELECT count(*) FROM T_INFORME_CALIFICACIONES").toInt();
    // Cuartilla was not set, so the page is upright: narrower than it is high.
    EXPECT_EQ(static_cast<VisorInforme*>(v)->documento().tamano(0).width() < static_cast<VisorInforme*>(v)->documento().tamano(0).height(), true);
    // Its one save is the PDF: no Word nor Excel button.
    for (const char* b : {"cmdWord", "cmdExcel", "cmdPdf"}) {
      auto* boton = v->findChild<QWidget*>(b);
      EXPECT_TRUE(boton == nullptr || !boton->isVisibleTo(v)) << b;
    }
    EXPECT_TRUE(v->findChild<QWidget*>("cmdGuardarPDF")->isVisibleTo(v));
  });
  w->cmdAceptar_Click();
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmCodigoInformeLidiaVaresco", "frmInformeFichaLidiaVaresco"}));
  EXPECT_EQ(fx::Estado(fx::Registro::Lidia).mostrar, "Abreviatura");
  EXPECT_GT(lineas, 10);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFORME_CALIFICACIONES").toInt(), 0);
  delete w;
}

TEST_F(FichasVaresco, GrupoEnUnSoloDocumento) {
  for (int i = 0; i < 3; ++i) animal("ABC", QString::number(10 + i), "H", "2019-10-10");
  animal("XYZ", "1", "H", "2019-10-10", -1, -1, "OTRA", anadeGanaderia(bd, "XYZ", "Otra"));
  // Selects the animal of the other herd too, so its absence from the print can come only from the
  // herd and not from the selection.
  bd.execute("UPDATE T_FICHAS SET sel = 1");
  fx::Estado(fx::Registro::Tienta).modo = "Grupo";
  // Half-size pages, which is why the PDF is expected to measure 210 × 148.
  fx::Estado(fx::Registro::Tienta).cuartilla = true;
  auto* w = static_cast<frmFichaVaresco*>(forms::crea("frmFichaTientaVaresco"));
  w->show();
  // Registers one acceptance, so it has to be called again before each cmdAceptar_Click. It
  // chooses opCodigo, hence "Codigo" in mostrar at the end.
  auto aceptaLeyenda = [] { forms::alAbrirModal([](QWidget* l) { static_cast<frmCodigoInformeVaresco*>(l)->opCodigo->setChecked(true), static_cast<frmCodigoInformeVaresco*>(l)->cmdAceptar_Click(); }); };
  // Cancelled: nothing printed.
  aceptaLeyenda();
  // Presses the button of the progress dialog as soon as the run advances, which cancels it part
  // way.
  ui::alAvanzarProgreso([](QProgressDialog* p) {
    if (auto* b = p->findChild<QPushButton*>()) b->click();
  });
  w->cmdAceptar_Click();
  EXPECT_FALSE(QFile::exists(dir.filePath("ficha.pdf")));
  // Without this the second run would be cancelled as well.
  ui::alAvanzarProgreso({});
  // The current herd's three animals, one page each, one print, no window left.
  aceptaLeyenda();
  w->cmdAceptar_Click();
  EXPECT_EQ(paginasPdf(dir.filePath("ficha.pdf")), 3);
  // value(0) gives a default size when there are no pages, so the comparison fails instead of
  // reading past the end.
  EXPECT_EQ(tamanosPdf(dir.filePath("ficha.pdf")).value(0), QSize(210, 148));
  EXPECT_FALSE(textoPdf(dir.filePath("ficha.pdf")).contains("OTRA"));
  EXPECT_EQ(fx::Estado(fx::Registro::Tienta).mostrar, "Codigo");
  EXPECT_FALSE(forms::modalesAbiertas().contains("frmInformeFichaTientaVaresco"));
  delete w;
}

TEST_F(FichasVaresco, ElegidorIndividualYGrupo) {
  auto* m = static_cast<frmMuestraFichas*>(forms::crea("frmMuestraFichas"));
  m->show();
  EXPECT_TRUE(m->opIndividual->isChecked());
  EXPECT_TRUE(m->opFolio->isChecked());
  const qint32 toro = animal("ABC", "12", "M", "2019-10-10");
  frmMuestraFichas::animalDeLaFicha = [] { return qint64(g::idGanaderia ? 1 : 0); };
  auto anterior = frmMuestraFichas::animalDeLaFicha;
  // Static so that the lambda below can return it without a capture.
  static qint64 elegido;
  elegido = toro;
  frmMuestraFichas::animalDeLaFicha = [] { return elegido; };
  m->opCuartilla->setChecked(true);
  // An empty callback lets the record window open without doing anything in it; what matters is
  // the state that Ficha filled in beforehand.
  forms::alAbrirModal([](QWidget*) {});
  m->Ficha(fx::Registro::Lidia);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmFichaLidiaVaresco"});
  EXPECT_EQ(fx::Estado(fx::Registro::Lidia).idejemplar, toro);
  EXPECT_TRUE(fx::Estado(fx::Registro::Lidia).cuartilla);
  // Group: the filter with modo "Tienta".
  forms::olvidaModales();
  m->opGrupo->setChecked(true);
  QString modo;
  // The property is read while the filter is open and kept outside, to be compared after Ficha
  // returns.
  forms::alAbrirModal([&](QWidget* f) { modo = f->property("modo").toString(); });
  m->Ficha(fx::Registro::Tienta);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmFiltroFichas"});
  EXPECT_EQ(modo, "Tienta");
  EXPECT_EQ(fx::Estado(fx::Registro::Tienta).modo, "Grupo");
  frmMuestraFichas::animalDeLaFicha = anterior;
  delete m;
}

}  // namespace
}  // namespace prueba
