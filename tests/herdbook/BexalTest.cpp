// BEXAL's documents: its menu and its GL2, GL3 and LG4 chains from the menu
// to the stamped sheet (the rules it shares with the agrupación are tested
// over both rows in the agrupación's tests).
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>

#include "Apoyo.h"
#include "herdbook/VentanasGL.h"
#include "support/Documentos.h"

using namespace prueba;
using namespace herdbook;

namespace {

// The GL2 closes the menu however its chain ends; the others leave it open;
// the GL1 always gets the "Informes" mode.
TEST_F(VentanasDocumentos, BexalMenuSeCierraTrasElGL2) {
  // With this registration forms::crea("frmLG1_BEXAL") gives a bare VentanaGL, so the test can
  // read the `modo` the menu sets without going through a real lot chooser.
  forms::registra("frmLG1_BEXAL", [] { return new VentanaGL("frmLG1_BEXAL", nullptr); });
  // Modal windows with no action queued close at once, which lets the GL3, LG4 and GL2 windows
  // opened below return to the menu as cancelled.
  forms::cierraModalesSinAccion(true);
  QStringList modos;
  bool abiertoTrasGL3 = false, abiertoTrasGL2 = true;
  forms::alAbrirModal([&](QWidget* menu) {
    // Actions are taken in the order they were queued, one per modal window opened, so these two
    // serve the two vkCommand1 presses. The first also changes `modo` to "Lotes": the second press
    // must still show "Informes", because the mode is set anew on every opening.
    forms::alAbrirModal([&](QWidget* w) {
      modos << w->property("modo").toString();
      w->setProperty("modo", "Lotes");
    });
    forms::alAbrirModal([&](QWidget* w) { modos << w->property("modo").toString(); });
    pulsa(menu, "vkCommand1");
    pulsa(menu, "vkCommand1");
    pulsa(menu, "cmdInsRegDefinitivo");
    pulsa(menu, "cmdGL4");
    abiertoTrasGL3 = menu->isVisible();
    pulsa(menu, "cmdGL2");  // the selection closes at once: cancelled
    abiertoTrasGL2 = menu->isVisible();
  });
  forms::muestraModal(forms::crea("frmDocumBEXAL"));
  EXPECT_EQ(modos, (QStringList{"Informes", "Informes"}));
  EXPECT_TRUE(abiertoTrasGL3);
  EXPECT_FALSE(abiertoTrasGL2);
  // The list is in opening order and contains both LG1 openings, so a press that opened nothing
  // would show up here.
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumBEXAL", "frmLG1_BEXAL", "frmLG1_BEXAL", "frmConfGL3_BEXAL",
                                                   "frmDocumLG4_BEXAL", "frmDocumGL2_BEXAL"}));
  forms::olvidaRegistro("frmLG1_BEXAL");
}

TEST_F(VentanasDocumentos, BexalGL2DelMenuAlSelloYElMenuSeCierra) {
  // The calf left the herd in May, yet it belongs to the March births the GL2 is asked for.
  const qint64 a = animal("Becerro", "2024-03-05", "M", {{"FechaBaja", "2024-05-01"}});
  bool menuAbierto = true;
  QString hoja;
  forms::alAbrirModal([&](QWidget* menu) {
    forms::alAbrirModal([&](QWidget* w) {
      control(w, "txtMes")->setText("3");
      control(w, "txtaño")->setText("2024");
      // The issue date falls in April while the month requested is March: the sheet must name
      // MARZO, and the stamp must carry 2024-04-02.
      control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 4, 2));
      pulsa(w, "cmdAceptar");
    });
    forms::alAbrirModal([&](QWidget* w) {
      pulsa(w, "cmdMarcar");
      pulsa(w, "cmdImprimir");
    });
    alAbrirVisor(&hoja, carpeta.ruta() + "/GL2.pdf");
    // This Yes answers the stamping question asked when the viewer closes; without it the date
    // checked below would not be written.
    guion->respuestas = {dlg::Respuesta::Si};
    pulsa(menu, "cmdGL2");
    menuAbierto = menu->isVisible();
  });
  forms::muestraModal(forms::crea("frmDocumBEXAL"));
  EXPECT_FALSE(menuAbierto);
  EXPECT_EQ(forms::modalesAbiertas(),
            (QStringList{"frmDocumBEXAL", "frmDocumGL2_BEXAL", "frmWorkGl2_BEXAL", "frmGL2_BEXAL"}));
  EXPECT_TRUE(hoja.contains("Becerro") && hoja.contains("MARZO") && hoja.contains("\n44\n")) << hoja.toStdString();
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-2\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-04-02")
      << "la salida del animal no cuenta";
  EXPECT_TRUE(textoPdf(carpeta.ruta() + "/GL2.pdf").contains("Becerro"));
}

TEST_F(VentanasDocumentos, BexalGL3SoloSeImprime) {
  const qint64 a = animal("Vaca", "2019-08-01");
  QString hoja;
  // Three windows follow each other here: the date, the selection and the viewer, with one queued
  // action for each.
  forms::alAbrirModal([&](QWidget* w) {
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 3, 5));
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    // The herd has a single animal, so the current row is "Vaca" and no other needs choosing.
    qobject_cast<SeleccionAnimales*>(w)->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
  });
  pulsaEnMenu("frmDocumBEXAL", "cmdInsRegDefinitivo");
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmConfGL3_BEXAL", "frmDocumGL3_BEXAL", "frmGL3_BEXAL"}));
  EXPECT_TRUE(hoja.contains("Vaca") && hoja.contains("Día\n05\nMes\nMARZO\nAño\n2024")) << hoja.toStdString();
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-3\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-03-05");
}

// Years refused, an empty sex refused, and the animal with sel listed and
// printed because it is marked.
TEST_F(VentanasDocumentos, BexalLG4DeUnSexo) {
  // Cause 5 is what the sheet must later print as "Muerte por desecho".
  const qint64 h = animal("Vaca", "2015-01-01", "H", {{"FechaBaja", "2023-03-02"}, {"A_CausaBaja", 5}});
  const qint64 s = animal("Seleccionada", "2015-01-01", "H", {{"FechaBaja", "2023-03-03"}, {"sel", 1}});
  const qint64 x = animal("SinSexo", "2015-01-01", "", {{"FechaBaja", "2023-03-04"}});
  QString hoja;
  QStringList avisos;
  int filas = -1;
  forms::alAbrirModal([&](QWidget* w) {
    struct Caso {
      const char *desde, *hasta, *foco;
    };
    // A refused year leaves the window open, so one action can try several pairs: 19x0 is no
    // number, the empty end year sends the focus to txtFin, and 2024 to 2023 runs backwards, which
    // is blamed on the start year.
    for (const Caso& c : {Caso{"19x0", "2023", "txtOrigen"}, Caso{"2023", "", "txtFin"},
                          Caso{"2024", "2023", "txtOrigen"}}) {
      control(w, "txtOrigen")->setText(c.desde);
      control(w, "txtFin")->setText(c.hasta);
      pulsa(w, "cmdAceptar");
      avisos << guion->ultimo();
      // When no widget has the focus, the expected name is compared with itself, so the focus is
      // checked only where the platform gives one.
      EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : c.foco, c.foco);
    }
    control(w, "txtOrigen")->setText("2023");
    control(w, "txtFin")->setText("2023");
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 3, 5));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* lista = qobject_cast<ListaTrabajo*>(w);
    filas = lista->grid()->model()->rowCount();
    // Marking everything includes "SinSexo", whose empty sex fits neither a males' nor a females'
    // sheet, so the first print is refused.
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdImprimir");
    avisos << guion->ultimo();
    // The mark is removed directly in the work table, and the second print goes through because
    // the button reads the marks from there again.
    bd.execute("UPDATE T_GL4 SET Marca = 0 WHERE A_Fichas = ?", {x});
    pulsa(w, "cmdImprimir");
  });
  alAbrirVisor(&hoja);
  pulsaEnMenu("frmDocumBEXAL", "cmdGL4");
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumLG4_BEXAL", "frmWorkLG4_BEXAL", "frmLG4_BEXAL"}));
  EXPECT_EQ(avisos, (QStringList{"El año no es correcto", "El año no es correcto", "El año no es correcto",
                                 "Debe marcar solo machos o hembras"}));
  EXPECT_EQ(filas, 3);
  EXPECT_TRUE(hoja.contains("HEMBRAS") && hoja.contains("Seleccionada") && !hoja.contains("SinSexo"));
  EXPECT_TRUE(hoja.contains("Muerte por desecho") && hoja.contains("Día\n05\nMes\nMARZO\nAño\n2024"));
  // Only the two marked females are stamped, with the issue date; "SinSexo" was listed but not
  // marked and keeps a Null date, as the next check confirms.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-4\" = '2024-03-05'"), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-4\" IS NOT NULL AND A_Fichas NOT IN (?, ?)", {h, s}),
            0);
}

}  // namespace
