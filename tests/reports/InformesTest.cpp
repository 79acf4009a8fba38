// The report menu (buttons, keys, closings, help) and the date prompt in
// each of its modes.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "animals/Ventanas.h"
#include "animals/frmAyuda.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reports/Ventanas.h"
#include "reports/frmFechaSubvencion.h"
#include "reports/frmInformes.h"
#include "support/Entorno.h"
#include "support/Impresion.h"
#include "support/Ventanas.h"

using namespace prueba;

namespace {

// Drives the report menu and the date prompt through the forms registry and reads back which modal
// windows were asked for. SetUp registers the report windows and empties the record of modals. A
// test then puts a plain dialog under a window's name with sustituto, so that a button or key can
// open it without the real screen. The outcome is read from the record, from the menu's visibility
// or from the dates left on other windows. Registry and record outlive a single window, so
// TearDown switches the unattended closing of modals off again and closes what is left.
class Informes : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  void SetUp() override {
    reports::RegistraVentanas();
    forms::olvidaModales();
  }
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    cierraVentanas();
  }
  // A stand-in window registered under that name.
  static void sustituto(const QString& nombre) {
    // The name is captured by value because the factory runs later, when sustituto has returned
    // and its reference may be gone.
    forms::registra(nombre, [nombre] {
      auto* d = new QDialog;
      d->setObjectName(nombre);
      d->setAttribute(Qt::WA_DeleteOnClose);
      return d;
    });
  }
};

TEST_F(Informes, BotonesYTeclas) {
  frmInformes menu;
  EXPECT_EQ(menu.findChildren<QPushButton*>().size(), 21);
  EXPECT_EQ(control<QPushButton>(&menu, "cmdOperadorExplotaciones")->text(), "Declaración Operador Explot,");
  EXPECT_EQ(control<QPushButton>(&menu, "FWCoolButton1")->text(), "Informe Hijos");
  struct Tecla {
    char letra;
    const char* ventana;
  };
  const Tecla teclas[] = {{'C', "frmInfoConsanguinidadTotal"}, {'D', "frmDocumUnion"},
                          {'F', "frmConsanguinidadFutura"},    {'G', "frmSelectInfoDatosgen"},
                          {'I', "frmInformeToros"},            {'L', "frmMuestraFichasCalidad"},
                          {'N', "frmNFuegoLibres"},            {'O', "frmConfInfoProduccion"},
                          {'P', "frmPiramideOpciones"}};
  // No handler is set for the modals in this test, so they have to close unattended or the first
  // key would wait for a user.
  forms::cierraModalesSinAccion(true);
  for (const Tecla& t : teclas) {
    sustituto(t.ventana);
    EXPECT_TRUE(menu.teclaControl(t.letra));
    // value(0) gives an empty text when nothing was opened, so a dead key fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(forms::modalesAbiertas().value(0), t.ventana) << t.letra;
    // Emptied after each letter, so that position 0 is the window of the next one.
    forms::olvidaModales();
  }
  // B is not among the nine letters of the table: the key is reported as not handled.
  EXPECT_FALSE(menu.teclaControl('B'));
  menu.pulsa("FWCoolButton1");
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  sustituto("frmFechaSubvencion");
  sustituto("frmIntroducirCamada");
  for (const char* b : {"cmdSubvenciones", "cmdInformeCamadaCorvino"}) menu.pulsa(b);
  // The record was not emptied between the two clicks, so it holds both names in the order of
  // opening.
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmFechaSubvencion", "frmIntroducirCamada"}));
}

TEST_F(Informes, SeCierraTrasBexalYOperador) {
  forms::cierraModalesSinAccion(true);
  for (const char* ventana : {"frmDocumBEXAL", "frmDocumSacrificios"}) sustituto(ventana);
  sustituto("frmDocumAgrupacion");
  struct Caso {
    const char* boton;
    bool cierra;
  };
  for (const Caso& c : {Caso{"cmdBexal", true}, Caso{"cmdOperadorExplotaciones", true}, Caso{"cmdAgrupacion", false}}) {
    // A new menu for each button, held by a QPointer that turns null if closing the menu also
    // deletes it.
    QPointer<QWidget> menu = forms::crea("frmInformes");
    forms::muestra(menu);
    pulsa(menu, c.boton);
    // Closed means deleted or just hidden; both are accepted. The delete that follows is harmless
    // on a null pointer.
    EXPECT_EQ(!menu || !menu->isVisible(), c.cierra) << c.boton;
    delete menu.data();
  }
  // A window not built yet: the user is told and the menu stays.
  forms::olvidaRegistro("frmDocumBEXAL");
  QPointer<QWidget> menu = forms::crea("frmInformes");
  forms::muestra(menu);
  pulsa(menu, "cmdBexal");
  EXPECT_TRUE(menu && menu->isVisible());
  EXPECT_TRUE(guion->ultimo().contains("Bexal"));
}

TEST_F(Informes, AyudaConLasNueveTeclas) {
  animals::RegistraVentanas();
  QStringList lineas;
  forms::alAbrirModal([&](QWidget* w) {
    auto* a = qobject_cast<frmAyuda*>(w);
    // A fatal assertion leaves only this handler, not the test; the lines then stay empty and the
    // count of ten further down stops it.
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 10; ++i) lineas << a->Ayuda(i)->text();
  });
  frmInformes menu;
  menu.pulsa("cmdAyuda");
  ASSERT_EQ(lineas.size(), 10);
  EXPECT_EQ(lineas[4], "Ctrl+D Dcumentos Unión");
  EXPECT_EQ(lineas[8], "Ctrl+O Informe de Producción");
  EXPECT_EQ(lineas[9], "");
}

// Each mode: its caption and where the accepted date goes.
TEST_F(Informes, FechaEnCadaModo) {
  const QDate dia(2024, 2, 29);
  QPointer<frmInformes> menu = qobject_cast<frmInformes*>(forms::crea("frmInformes"));
  forms::muestra(menu);
  sustituto("frmUtilidades");
  QPointer<QWidget> utilidades = forms::crea("frmUtilidades");
  forms::muestra(utilidades);
  // Starts with another date, so that finding 29 February 2024 at the end proves the prompt wrote
  // it.
  utilidades->setProperty("fecha", QDate(2000, 1, 1));
  sustituto("frmInformeSubvenciones");
  QDate recibida;
  struct Caso {
    QString modo, titulo;
    bool sigueAbierta;
  };
  const Caso casos[] = {{"Estado", "Fecha Estado", false},
                        {"Apertura", "Fecha Apertura", false},
                        {"Subvencion", "Fecha Subvención", true},
                        {"subvencion", g::tituloAplicacion, true}};
  // The last case differs from the third only in its capital letter: the prompt keeps the
  // application's title and stays open when accepted.
  for (const Caso& c : casos) {
    forms::olvidaModales();
    forms::alAbrirModal([&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), c.titulo);
      EXPECT_EQ(control<QDateEdit>(w, "txtFecha")->date(), QDate::currentDate());
      control<QDateEdit>(w, "txtFecha")->setDate(dia);
      // The handler for the report is set before Aceptar is pressed, because accepting opens the
      // report from inside this same handler.
      if (c.modo == "Subvencion")
        forms::alAbrirModal([&](QWidget* informe) { recibida = informe->property("fecha").toDate(); });
      pulsa(w, "cmdAceptar");
      EXPECT_EQ(w->isVisible(), c.sigueAbierta) << c.modo.toStdString();
    });
    auto* prompt = forms::crea("frmFechaSubvencion");
    prompt->setProperty("modo", c.modo);
    forms::muestraModal(prompt);
  }
  // After the four passes the date has reached its three destinations: the menu's field, the
  // utilities window's property and the report's property.
  EXPECT_EQ(menu->fechaEstado, dia);
  EXPECT_EQ(utilidades->property("fecha").toDate(), dia);
  EXPECT_EQ(recibida, dia);
  // Salir writes nothing.
  menu->fechaEstado = {};
  // The menu's date was cleared first, so a date still invalid after Salir shows that nothing was
  // written.
  forms::alAbrirModal([&](QWidget* w) { pulsa(w, "btnSalir"); });
  auto* prompt = forms::crea("frmFechaSubvencion");
  prompt->setProperty("modo", QString("Estado"));
  forms::muestraModal(prompt);
  EXPECT_FALSE(menu->fechaEstado.isValid());
}

}  // namespace
