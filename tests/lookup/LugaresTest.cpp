// Countries, provinces and localities: the linked lists, the deletion rules,
// the edit windows with the official province number, and the picker.

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Apoyo.h"
#include "lookup/frmAltaLocalidades.h"
#include "lookup/frmAltaPais.h"
#include "lookup/frmAltaProvincia.h"
#include "lookup/frmPPLocalidades.h"
#include "ui/TextoEntero.h"

using prueba::Abierta;
using prueba::Lookup;

namespace {
// Drives the locality window over a small database tree of countries, provinces and localities,
// and checks what its lists, dialogs and tables hold afterwards. SetUp rebuilds the same tree for
// each test: España has Sevilla and Badajoz, Badajoz has both localities, and Portugal has nothing
// below it. A test opens the window, calls its click handlers directly and reads the recorded
// messages and prompts from the inherited script. Answers and dialog callbacks must be queued
// before the click that uses them, because the results are checked right after it.
class Lugares : public Lookup {
 protected:
  qint64 espana_, portugal_, badajoz_, sevilla_, merida_, zafra_;
  void SetUp() override {
    vacia({"T_PAISES", "T_PROVINCIAS", "T_LOCALIDADES"});
    espana_ = inserta("T_PAISES", {{"Pais", "España"}});
    portugal_ = inserta("T_PAISES", {{"Pais", "Portugal"}});
    // Sevilla goes in before Badajoz, and Zafra before Mérida, so a list that kept insertion order
    // would fail the checks on alphabetical order.
    sevilla_ = inserta("T_PROVINCIAS", {{"Provincia", "Sevilla"}, {"A_Paises", espana_}, {"idprovincia", "41"}});
    badajoz_ = inserta("T_PROVINCIAS", {{"Provincia", "Badajoz"}, {"A_Paises", espana_}, {"idprovincia", "06"}});
    zafra_ = inserta("T_LOCALIDADES", {{"Localidad", "Zafra"}, {"A_Provincias", badajoz_}});
    merida_ = inserta("T_LOCALIDADES", {{"Localidad", "Mérida"}, {"A_Provincias", badajoz_}});
  }
  QString eco(frmPPLocalidades* w, const char* caja) { return w->findChild<QLineEdit*>(caja)->text(); }
};
}  // namespace

TEST_F(Lugares, LasListasSiguenAlPaisYALaProvincia) {
  Abierta<frmPPLocalidades> w;
  EXPECT_EQ(prueba::columna(*w->provincias(), "Provincia"), QStringList({"Badajoz", "Sevilla"}));
  EXPECT_EQ(prueba::columna(*w->localidades(), "Localidad"), QStringList({"Mérida", "Zafra"}));
  EXPECT_EQ(eco(w.get(), "txtPais"), "España");
  EXPECT_EQ(eco(w.get(), "txtLocalidad"), "Mérida");
  // The accept button shows only when the window is opened for choosing; ElegirUnaLocalidad sets
  // modo and expects it visible.
  EXPECT_FALSE(w->findChild<QPushButton*>("btnAceptar")->isVisible());

  // Row 1 is Portugal, which has no provinces, so both lower lists must empty and their boxes must
  // not keep Badajoz and Mérida.
  w->paises()->irA(1);
  EXPECT_EQ(w->provincias()->cuenta(), 0);
  EXPECT_EQ(w->localidades()->cuenta(), 0);
  EXPECT_EQ(eco(w.get(), "txtProvincia"), "");
  EXPECT_EQ(eco(w.get(), "txtLocalidad"), "");
}

TEST_F(Lugares, SinPaisesTodoPideSeleccionar) {
  vacia({"T_PAISES", "T_PROVINCIAS", "T_LOCALIDADES"});
  Abierta<frmPPLocalidades> w;
  // Each handler is paired with the message it gives when its list has no current row. Adding a
  // province needs a country and adding a locality needs a province, so those two name the parent.
  const std::pair<void (frmPPLocalidades::*)(), const char*> casos[] = {
      {&frmPPLocalidades::cmdModificar_Pa_Click, "Seleccione un país para modificar"},
      {&frmPPLocalidades::cmdEliminar_Pa_Click, "Seleccione un país antes de eliminar"},
      {&frmPPLocalidades::cmdAnadir_Pr_Click, "Seleccione un país antes de asignarle una provincia"},
      {&frmPPLocalidades::cmdModificar_Pr_Click, "Seleccione una provincia para modificarla"},
      {&frmPPLocalidades::cmdEliminar_Pr_Click, "Seleccione una Provincia antes de eliminarla"},
      {&frmPPLocalidades::cmdAnadir_L_Click, "Seleccione una provincia antes de asignarle una localidad"},
      {&frmPPLocalidades::cmdModificar_L_Click, "Seleccione una localidad para modificarla"},
      {&frmPPLocalidades::cmdEliminar_L_Click, "Seleccione una localidad antes de eliminarla"},
      {&frmPPLocalidades::btnAceptar_Click, "Debe seleccionar una localidad o cancelar"}};
  for (const auto& [boton, mensaje] : casos) {
    (w.get()->*boton)();
    EXPECT_EQ(guion->ultimo(), mensaje);
  }
  // Each handler must stop at its message: no edit window opens, and even Aceptar leaves the
  // picker open.
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  EXPECT_TRUE(w.abierta());
}

// Deletion has to go from the bottom up. The test first meets both refusals, then empties Badajoz,
// removes it, and finally removes a country without provinces.
TEST_F(Lugares, NoSeEliminaUnPadreConHijos) {
  Abierta<frmPPLocalidades> w;
  w->cmdEliminar_Pa_Click();
  EXPECT_EQ(guion->ultimo(), "No puede eliminar un país que tenga provincias asociadas");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Aviso);
  w->cmdEliminar_Pr_Click();
  EXPECT_EQ(guion->ultimo(), "No puede eliminar una provincia que tenga localidades asociadas");
  // The refusals come before the prompt for the typed word, so no prompt is recorded yet.
  EXPECT_TRUE(entradas().isEmpty());

  // A locality goes after the typed word; the province, then empty, too.
  confirma(" CONTINUAR");
  w->cmdEliminar_L_Click();
  // The answer with a leading space is not accepted, so both localities are still there.
  EXPECT_EQ(cuenta("T_LOCALIDADES"), 2);
  confirma("continuar");
  w->cmdEliminar_L_Click();
  confirma();
  w->cmdEliminar_L_Click();
  // Three prompts were recorded: Mérida refused, Mérida deleted, Zafra deleted. mid(1) drops the
  // first. The last one also shows that the list moved on to Zafra by itself.
  EXPECT_EQ(entradas().mid(1), QStringList({"Va a eliminar la Localidad Mérida", "Va a eliminar la Localidad Zafra"}));
  confirma();
  w->cmdEliminar_Pr_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar la Provincia Badajoz");
  EXPECT_EQ(w->provincias()->texto("Provincia"), "Sevilla");
  // Portugal can go at once, while España still has Sevilla below it.
  w->paises()->irA(1);
  confirma();
  w->cmdEliminar_Pa_Click();
  EXPECT_EQ(prueba::columna(*w->paises(), "Pais"), QStringList{"España"});
}

TEST_F(Lugares, NoSeEliminaUnaLocalidadEnUso) {
  // Both rows point at Mérida, the locality selected on opening, so each table adds one use and
  // the message takes the singular forms.
  inserta("T_EXPLOTACIONES", {{"A_Localidades", merida_}});
  inserta("T_PLAZAS", {{"A_LOCALIDADES", merida_}});
  Abierta<frmPPLocalidades> w;
  w->cmdEliminar_L_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar esta localidad porque la utilizan 1 explotación y 1 plaza.");
  EXPECT_TRUE(entradas().isEmpty());
  EXPECT_EQ(cuenta("T_LOCALIDADES"), 2);
}

TEST_F(Lugares, AltaYCambioDeNombre) {
  Abierta<frmPPLocalidades> w;
  prueba::alAbrir<frmAltaPais>([](frmAltaPais* a) {
    // The apostrophe would break an SQL statement that pasted the name between quotes.
    a->txtNombre()->setText("D'Alba");
    a->btnGrabar_Click();
  });
  w->cmdAnadir_Pa_Click();
  // The new country becomes the current row, and having no provinces it leaves the second list
  // empty.
  EXPECT_EQ(w->paises()->texto("Pais"), "D'Alba");
  EXPECT_EQ(w->provincias()->cuenta(), 0);

  // Row 0 is España even though D'Alba comes earlier in the alphabet. The dialog below finds
  // Mérida only from there.
  w->paises()->irA(0);
  prueba::alAbrir<frmAltaLocalidades>([](frmAltaLocalidades* a) {
    EXPECT_EQ(a->txtNombre()->text(), "Mérida");
    EXPECT_EQ(ui::MaximoTexto(a->txtNombre()), 30);
    a->txtNombre()->setText("Emerita");
    a->btnGrabar_Click();
  });
  w->cmdModificar_L_Click();
  EXPECT_EQ(w->localidades()->texto("Localidad"), "Emerita");
  // Renaming must leave the locality under the same province.
  EXPECT_EQ(valor("SELECT A_Provincias FROM T_LOCALIDADES WHERE A_Localidades = ?", {merida_}).toLongLong(), badajoz_);

  // An empty name saves nothing and just closes.
  prueba::alAbrir<frmAltaLocalidades>([](frmAltaLocalidades* a) {
    a->btnGrabar_Click();
    EXPECT_FALSE(a->isVisible());
  });
  w->cmdAnadir_L_Click();
  EXPECT_EQ(cuenta("T_LOCALIDADES"), 2);
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

TEST_F(Lugares, NumeroOficialDeLaProvincia) {
  Abierta<frmPPLocalidades> w;
  // "6" shows as "06" when the box is left, and is taken by Badajoz.
  prueba::alAbrir<frmAltaProvincia>([](frmAltaProvincia* a) {
    a->txtNombre()->setText("Otra");
    a->txtIdProvincia()->setText("6");
    // The event is sent by hand, and sendEvent delivers it before returning, so the padded text
    // can be checked on the next line.
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(a->txtIdProvincia(), &salida);
    EXPECT_EQ(a->txtIdProvincia()->text(), "06");
    a->btnGrabar_Click();
    EXPECT_TRUE(a->isVisible());
    a->txtNombre()->clear();
    a->btnGrabar_Click();  // duplicate first, even with no name
    EXPECT_TRUE(a->isVisible());
    // No focus event is sent after this "7", yet the stored number is expected as "07" below.
    a->txtIdProvincia()->setText("7");
    a->txtNombre()->setText("Cáceres");
    a->btnGrabar_Click();
    EXPECT_FALSE(a->isVisible());
  });
  w->cmdAnadir_Pr_Click();
  // One message for "Otra" with 06 and one for the same number without a name.
  EXPECT_EQ(guion->textosMostrados(), QStringList(2, "El id de provincia indicado ya existe en otra provincia"));
  EXPECT_EQ(w->provincias()->texto("Provincia"), "Cáceres");
  EXPECT_EQ(w->provincias()->texto("idprovincia"), "07");

  // Keeping its own number is no duplicate, even when another shares it.
  inserta("T_PROVINCIAS", {{"Provincia", "Gemela"}, {"A_Paises", portugal_}, {"idprovincia", "41"}});
  // Sevilla and Gemela now share 41, so a check that only looked for the number in the table would
  // refuse this save.
  w->provincias()->posicionaClave(sevilla_);
  prueba::alAbrir<frmAltaProvincia>([](frmAltaProvincia* a) {
    EXPECT_EQ(a->txtIdProvincia()->text(), "41");
    a->txtNombre()->setText("Sevilla capital");
    a->btnGrabar_Click();
  });
  w->cmdModificar_Pr_Click();
  EXPECT_EQ(valor("SELECT Provincia || idprovincia FROM T_PROVINCIAS WHERE A_Provincias = ?", {sevilla_}).toString(),
            "Sevilla capital41");
  // Still the two messages from the first dialog, so this save raised none.
  EXPECT_EQ(guion->textosMostrados().size(), 2);
}

TEST_F(Lugares, TabulaComoEstanLasCajas) {
  Abierta<frmPPLocalidades> w;
  prueba::alAbrir<frmAltaProvincia>([](frmAltaProvincia* a) {
    QStringList orden;
    QWidget* x = a->txtNombre();
    // The walk starts at the name box itself and steps along the focus chain, passing over widgets
    // that cannot take focus, such as labels.
    for (int i = 0; i < 4; ++i, x = x->nextInFocusChain()) {
      while (x->focusPolicy() == Qt::NoFocus) x = x->nextInFocusChain();
      orden << x->objectName();
    }
    EXPECT_EQ(orden, QStringList({"txtNombre", "txtIdProvincia", "btnGrabar", "btnSalir"}));
    a->reject();
  });
  w->cmdAnadir_Pr_Click();
}

TEST_F(Lugares, ElegirUnaLocalidad) {
  // Marker values: leaving through Salir must not touch the previous choice.
  g::idLocalidadSel = 5;
  g::nombreLocalidadSel = "Antes";
  {
    Abierta<frmPPLocalidades> w;
    w.previa()->modo = true;
    EXPECT_TRUE(w->findChild<QPushButton*>("btnAceptar")->isVisible());
    w->btnSalir_Click();
    EXPECT_EQ(g::idLocalidadSel, 5);
    EXPECT_EQ(g::nombreLocalidadSel, "Antes");
  }
  {
    Abierta<frmPPLocalidades> w;
    w.previa()->modo = true;
    // Row 1 is Zafra, since Mérida sorts first. Accepting also hands over the name of its
    // province.
    w->localidades()->irA(1);
    w->btnAceptar_Click();
    EXPECT_FALSE(w.abierta());
    EXPECT_EQ(g::idLocalidadSel, zafra_);
    EXPECT_EQ(g::nombreLocalidadSel, "Zafra");
    EXPECT_EQ(g::nombreProvinciaSel, "Badajoz");
  }
  {
    // Enter accepts also in maintenance.
    Abierta<frmPPLocalidades> w;
    // modo is not set here, and the globals still hold Zafra from the block above, so finding
    // Mérida proves that Enter wrote the choice.
    QTest::keyClick(w->localidades()->grid(), Qt::Key_Return);
    EXPECT_FALSE(w.abierta());
    EXPECT_EQ(g::idLocalidadSel, merida_);
  }
}
