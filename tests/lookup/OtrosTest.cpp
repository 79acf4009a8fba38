// Trophies, breeds and payment forms, reseña codes and the auxiliary-files
// menu.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Apoyo.h"
#include "lookup/frmAuxiliares.h"
#include "lookup/frmFormasPago.h"
#include "lookup/frmRazas.h"
#include "lookup/frmResenas.h"
#include "lookup/frmTrofeos.h"
#include "ui/TextoEntero.h"

using prueba::Abierta;
using prueba::Lookup;

// Checks the small lookup windows: trophies, breeds, payment forms and reseñas, and the menu that
// opens these and others. Where two windows or panes behave alike, a table of member pointers and
// expected texts runs one scenario over both. The tests call the click handlers directly, feed
// scripted answers through the inherited script, then compare the messages, the current row and
// the stored rows. Steps build on earlier ones within a test, so the rows left by one step are
// what the next works on.
TEST_F(Lookup, TrofeosDeLosDosPaneles) {
  vacia({"T_TROFEOS_TORO", "T_TROFEOS_TOREROS"});
  Abierta<frmTrofeos> w;
  struct Panel {
    // A reference to the window's own pane, so each check sees its live widgets and list and not a
    // snapshot.
    frmTrofeos::Panel& p;
    void (frmTrofeos::*alta)();
    void (frmTrofeos::*modif)();
    void (frmTrofeos::*baja)();
    void (frmTrofeos::*aceptar)();
    // The two panes word this message differently, in capitals and final stop, so each expects its
    // own.
    const char* faltaCodigo;
    const char* tabla;
    const char* titulo;
  };
  const Panel paneles[] = {
      {w->panelToro(), &frmTrofeos::cmdAlta_Click, &frmTrofeos::cmdModificacion_Click, &frmTrofeos::cmdBaja_Click,
       &frmTrofeos::cmdAceptar_Click, "El campo Codigo es Obligatorio.", "T_TROFEOS_TORO",
       "Va a eliminar el trofeo del toro "},
      {w->panelTorero(), &frmTrofeos::cmdAltaTorero_Click, &frmTrofeos::cmdModifTorero_Click,
       &frmTrofeos::cmdBajaTorero_Click, &frmTrofeos::cmdAceptarTorero_Click, "El campo Codigo es obligatorio",
       "T_TROFEOS_TOREROS", "Va a eliminar el trofeo del torero "}};
  frmTrofeos* f = w.get();
  for (const Panel& p : paneles) {
    // Adds the table name to a failure, which otherwise would not tell which pane the shared loop
    // was on.
    SCOPED_TRACE(p.tabla);
    EXPECT_FALSE(p.p.edicion->isVisible());
    (f->*p.modif)();
    EXPECT_EQ(guion->ultimo(), "No existen trofeos a modificar");
    (f->*p.baja)();
    EXPECT_EQ(guion->ultimo(), "No existen trofeos a eliminar");

    (f->*p.alta)();
    EXPECT_TRUE(p.p.edicion->isVisible());
    EXPECT_EQ(ui::MaximoTexto(p.p.codigo), 3);
    EXPECT_EQ(ui::MaximoTexto(p.p.descripcion), 20);
    p.p.descripcion->setText("Oreja");
    (f->*p.aceptar)();
    // A description without a code is refused and nothing is stored. The edit stays open, so
    // typing the code and accepting again is enough to save it.
    EXPECT_EQ(guion->ultimo(), p.faltaCodigo);
    EXPECT_EQ(cuenta(p.tabla), 0);
    p.p.codigo->setText("O");
    (f->*p.aceptar)();
    p.p.descripcion->clear();
    (f->*p.alta)();
    p.p.codigo->setText("V");
    (f->*p.aceptar)();
    EXPECT_FALSE(p.p.edicion->isVisible());
    EXPECT_EQ(cuenta(p.tabla), 2);
    EXPECT_EQ(p.p.lista->texto(p.p.campoCodigo), "V");
    // A description left empty reads back as null.
    EXPECT_TRUE(p.p.lista->valor("DESCRIPCION").isNull());

    // Row 0 is the first trophy, "O" with "Oreja". After the change the list must stay on that
    // row.
    p.p.lista->irA(0);
    (f->*p.modif)();
    EXPECT_EQ(p.p.descripcion->text(), "Oreja");
    p.p.descripcion->setText("Dos orejas");
    (f->*p.aceptar)();
    EXPECT_EQ(p.p.lista->fila(), 0);
    EXPECT_EQ(p.p.lista->texto("DESCRIPCION"), "Dos orejas");

    confirma("continuar");
    (f->*p.baja)();
    // The prompt names the trophy by its new description, not by its code.
    EXPECT_EQ(entradas().last(), QString::fromUtf8(p.titulo) + "Dos orejas");
    EXPECT_EQ(cuenta(p.tabla), 1);
  }
  // One pane's panel at a time.
  f->cmdAlta_Click();
  // Starting an edit in one pane closes the one open in the other, and it works in both
  // directions.
  f->cmdAltaTorero_Click();
  EXPECT_FALSE(f->panelToro().edicion->isVisible());
  EXPECT_TRUE(f->panelTorero().edicion->isVisible());
  f->cmdModificacion_Click();
  EXPECT_FALSE(f->panelTorero().edicion->isVisible());

  // The loop left only trophy "V" in this pane. Once a row of T_TOROS_LIDIA points at it, deleting
  // is refused with the count of uses.
  inserta("T_TOROS_LIDIA", {{"a_trofeos_toro", f->panelToro().lista->clave()}});
  f->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar este trofeo porque lo utiliza 1 toro lidiado.");
}

namespace {
// One row for each window that edits through input boxes. preguntas is how many boxes an addition
// shows; it also serves below to tell breeds, with 2, from payment forms, with 1.
struct Gemela {
  const char* nombre;
  std::function<lookup::VentanaEntradas*()> crea;
  const char* tabla;
  int preguntas;
  const char* tituloEliminar;
};
const Gemela kGemelas[] = {
    {"frmRazas", [] { return new frmRazas; }, "T_RAZAS", 2, "Va a eliminar la raza "},
    {"frmFormasPago", [] { return new frmFormasPago; }, "T_FORMAS_PAGO", 1, "Va a eliminar la forma de pago "}};
}  // namespace

TEST_F(Lookup, RazasYFormasDePagoPorCuadrosDeEntrada) {
  vacia({"T_RAZAS", "T_FORMAS_PAGO"});
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    // The window is created by hand and deleted at the end of the pass. QPointer turns null if the
    // window is destroyed earlier, and deleting null does nothing.
    QPointer<lookup::VentanaEntradas> w = g.crea();
    w->show();
    // An empty name stores nothing, though every box was asked.
    guion->textos = {QString(), QStringLiteral("ABR")};
    w->cmdAnadir_Click();
    // The prompts are counted from the start of the recorded calls, so this relies on none being
    // left by the previous pass. Breeds end on a refusal without a prompt; payment forms end with
    // one, so swapping the rows of kGemelas would make this count 3 instead of 2.
    EXPECT_EQ(entradas().size(), g.preguntas);
    EXPECT_EQ(cuenta(g.tabla), 0);
    // The second answer is for the abbreviation, which only breeds ask for. Assigning the whole
    // list each time discards answers that were not used.
    guion->textos = {QStringLiteral("Lidia"), QString("")};
    w->cmdAnadir_Click();
    guion->textos = {QStringLiteral("D'Alba"), QStringLiteral("DA")};
    w->cmdAnadir_Click();
    EXPECT_EQ(cuenta(g.tabla), 2);
    // The new row is the current one. The column name differs in case between the two tables,
    // hence the choice.
    EXPECT_EQ(w->lista()->texto(g.preguntas == 2 ? "Descripcion" : "DESCRIPCION"), "D'Alba");
    if (g.preguntas == 2) {
      EXPECT_EQ(valor("SELECT Abrevia FROM T_RAZAS WHERE Descripcion = 'Lidia'").toString(), "");
    }

    // Modifying: an empty or cancelled name changes nothing.
    guion->textos = {std::nullopt};
    w->cmdModificar_Click();
    guion->textos = {QStringLiteral("Nueva")};
    // Breeds ask a second question, and here it is cancelled while the name is accepted: the name
    // changes and "DA" stays.
    if (g.preguntas == 2) guion->textos.push_back(std::nullopt);
    w->cmdModificar_Click();
    EXPECT_EQ(w->lista()->texto(g.preguntas == 2 ? "Descripcion" : "DESCRIPCION"), "Nueva");
    if (g.preguntas == 2) {
      EXPECT_EQ(w->lista()->texto("Abrevia"), "DA");  // a cancelled abbreviation keeps it
    }

    // Row 0 is Lidia, the first one added, so the renamed row is the one that remains.
    w->lista()->irA(0);
    confirma("continuar");
    w->cmdEliminar_Click();
    EXPECT_EQ(entradas().last(), QString::fromUtf8(g.tituloEliminar) + "Lidia");
    EXPECT_EQ(cuenta(g.tabla), 1);
    // Clearing the record lets the check below count only the prompts of the second deletion.
    guion->llamadas.clear();
    w->cmdEliminar_Click();
    // Only one row is left. A lone breed is refused before any prompt, whereas the last payment
    // form gets as far as the prompt for the typed word.
    if (g.preguntas == 2) {
      EXPECT_EQ(guion->ultimo(), "No se pude eliminar esta raza.");
      EXPECT_EQ(cuenta(g.tabla), 1);
    } else {
      EXPECT_EQ(entradas().size(), 1);
    }
    delete w.data();
  }
  vacia({"T_FORMAS_PAGO"});
  Abierta<frmFormasPago> pagos;
  pagos->cmdModificar_Click();
  EXPECT_EQ(guion->ultimo(), "No hay formas de pago a editar");
  pagos->cmdEliminar_Click();
  EXPECT_EQ(guion->ultimo(), "No hay formas de pago a eliminar");
  // Goes through the real button, so the connection to its handler is checked too.
  pagos->findChild<QPushButton*>("cmdAceptar")->click();
  EXPECT_FALSE(pagos.abierta());
}

TEST_F(Lookup, UnaRazaDeEjemplaresNoSeElimina) {
  vacia({"T_RAZAS"});
  const qint64 lidia = inserta("T_RAZAS", {{"Descripcion", "Lidia"}});
  // A second breed is needed, because a lone one is refused with another message and the check on
  // use would not be reached.
  inserta("T_RAZAS", {{"Descripcion", "Otra"}});
  inserta("T_FICHAS", {{"a_razas", lidia}});
  Abierta<frmRazas> w;
  w->cmdEliminar_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar esta raza porque la utiliza 1 ejemplar.");
  EXPECT_EQ(cuenta("T_RAZAS"), 2);
}

namespace {
// Two base coats, 10 and 11, and one that is not base, 50, so the coat list shows different rows
// as the box is ticked. The reseñas, one basic and one not, are stored in the reverse of the order
// the list must show.
class Resenas : public Lookup {
 protected:
  void SetUp() override {
    vacia({"T_RESENAS", "T_PELOS_TIPOS"});
    inserta("T_PELOS_TIPOS", {{"codigo", "10"}, {"pelo", "Negro"}, {"base", true}});
    inserta("T_PELOS_TIPOS", {{"codigo", "11"}, {"pelo", "Castaño"}, {"base", true}});
    inserta("T_PELOS_TIPOS", {{"codigo", "50"}, {"pelo", "Bragado"}, {"base", false}});
    inserta("T_RESENAS", {{"codResena", "BR"}, {"Abreviatura", "brag"}, {"Desc_M", "bragado"}, {"Basico", false}});
    inserta("T_RESENAS", {{"codResena", "NE"}, {"Abreviatura", "ne"}, {"Desc_M", "negro"}, {"Basico", true}});
  }
  // Fills each box that Aceptar requires; the code varies by test, and "col" as the abbreviation
  // lets the queries find the new row.
  void rellena(frmResenas* w, const char* codigo) {
    w->campos().ponTexto("txtCodigo", codigo);
    w->campos().ponTexto("txtDescMacho", "colorado");
    w->campos().ponTexto("txtDescHembra", "colorada");
    w->campos().ponTexto("txtAbreviatura", "col");
  }
};
}  // namespace

TEST_F(Resenas, ListasYPeloOficial) {
  Abierta<frmResenas> w;
  // Basic reseñas come first: NE precedes BR although BR was stored earlier and sorts before it.
  EXPECT_EQ(prueba::columna(*w->lista(), "codResena"), QStringList({"NE", "BR"}));
  // The Basico column is shown as the text "True", not as a number.
  EXPECT_EQ(w->lista()->modelo()->data(w->lista()->modelo()->index(0, 4), Qt::DisplayRole).toString(), "True");
  // The box starts unticked, which lists the coats that are not base. Ticking it swaps them for
  // the base ones, sorted by name.
  EXPECT_EQ(prueba::columna(*w->pelos(), "pelo"), QStringList{"Bragado"});
  auto* basico = w->findChild<QCheckBox*>("ckBasico");
  basico->click();
  EXPECT_EQ(prueba::columna(*w->pelos(), "pelo"), QStringList({"Castaño", "Negro"}));

  w->cmdAlta_Click();
  EXPECT_FALSE(w->lista()->grid()->isVisible());
  rellena(w.get(), "C");
  // The box was ticked before Alta, and this click must leave it ticked for the row to store
  // Basico as 1. So Alta starts a new reseña with it unticked.
  basico->click();
  // Row 1 of the base coats is Negro, after Castaño. The double click copies its code, 10, into
  // the label that gets saved.
  w->pelos()->irA(1);
  w->gridPelosGREMIA_DblClick();
  EXPECT_EQ(w->findChild<QLabel*>("lblCodGREMIA")->text(), "10");
  w->cmdAceptar_Click();
  EXPECT_TRUE(w->lista()->grid()->isVisible());
  // A new one-letter code is padded on the left to two characters, so "C" is stored as " C".
  EXPECT_EQ(valor("SELECT codResena || '|' || codGREMIA || '|' || Basico FROM T_RESENAS WHERE Abreviatura = 'col'")
                .toString(),
            " C|10|1");
  // Aceptar again once the edit is over stores nothing more.
  w->cmdAceptar_Click();
  EXPECT_EQ(cuenta("T_RESENAS"), 3);

  // Modifying keeps the code as typed and the stored official code.
  w->lista()->posicionaClave(valor("SELECT A_Resenas FROM T_RESENAS WHERE Abreviatura = 'col'").toLongLong());
  w->cmdModif_Click();
  EXPECT_EQ(w->findChild<QLabel*>("lblCodGREMIA")->text(), "10");
  EXPECT_TRUE(basico->isChecked());
  // Typed again without the space, the code is stored as "C": a modification does not pad it. The
  // official code stays 10 with no coat picked this time, as it was loaded with the row.
  w->campos().ponTexto("txtCodigo", "C");
  w->cmdAceptar_Click();
  EXPECT_EQ(valor("SELECT codResena || '|' || codGREMIA FROM T_RESENAS WHERE Abreviatura = 'col'").toString(), "C|10");
}

TEST_F(Resenas, ComprobacionesYEnter) {
  Abierta<frmResenas> w;
  w->cmdAceptar_Click();  // before any edit: the first test's message only
  // An exact list of one proves that the checks stop at the first that fails and do not pile up
  // messages.
  EXPECT_EQ(guion->textosMostrados(), QStringList{"Debe escribir la descripción de la reseña para las hembras"});
  w->cmdAlta_Click();
  rellena(w.get(), "XX");
  w->campos().ponTexto("txtAbreviatura", "");
  w->cmdAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "Debe escribir la abreviatura de la reseña");
  // Enter in this box empties it, so "colorado" is gone, and the edit goes on in Alta mode without
  // being accepted.
  QTest::keyClick(w->campos().caja("txtDescMacho"), Qt::Key_Return);
  EXPECT_EQ(w->campos().texto("txtDescMacho"), "");
  EXPECT_EQ(w->modoEdicion(), "Alta");
  w->cmdCancelar_Click();
  // Cancelling stores nothing, so the two rows from SetUp remain.
  EXPECT_EQ(cuenta("T_RESENAS"), 2);

  // Row 1 is BR, behind the basic NE. The prompt names it by its abbreviation, not its code.
  w->lista()->irA(1);
  confirma("continuar");
  w->cmdBaja_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar la reseña brag");
  vacia({"T_RESENAS"});
  // From here on, vacia is this window and hides the fixture's function of the same name, so the
  // table has to be emptied before this line.
  Abierta<frmResenas> vacia;
  vacia->cmdModif_Click();
  EXPECT_EQ(guion->ultimo(), "No existe ninguna reseña a Modificar.");
  vacia->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No existe ninguna reseña a Eliminar.");
}

TEST_F(Lookup, ElMenuAbreCadaVentana) {
  frmAuxiliares menu;
  menu.show();
  using F = frmAuxiliares;
  // Each button of the menu is paired with the name of the window it must open, so a handler wired
  // to the wrong window fails with both names.
  const std::pair<void (F::*)(), const char*> propias[] = {{&F::btnRepresentantes_Click, "frmRepresentantes"},
                                                           {&F::cmdEmpresarios_Click, "frmEmpresarios"},
                                                           {&F::cmdPlazas_Click, "frmPlazas"},
                                                           {&F::cmdToreros_Click, "frmToreros"},
                                                           {&F::cmdTrofeos_Click, "frmTrofeos"},
                                                           {&F::btnPaises_Click, "frmPPLocalidades"},
                                                           {&F::cmdTermos_Click, "frmTiposTermos"},
                                                           {&F::cmdVeterinarios_Click, "frmVeterinarios"},
                                                           {&F::cmdCausasVacasVacias_Click, "frmCausasVacaVacia"},
                                                           {&F::cmdPajuelas_Click, "frmPajuelas"},
                                                           {&F::cmdMetodosDiagnostico_Click, "frmMetodosDiagnostico"},
                                                           {&F::cmdMataderos_Click, "frmMataderos"},
                                                           {&F::cmdResenas_Click, "frmResenas"},
                                                           {&F::btnDestinos_Click, "frmDestinos"},
                                                           {&F::cmdRazas_Click, "frmRazas"},
                                                           {&F::btnFWCoolButton1_Click, "frmFormasPago"}};
  for (const auto& [boton, ventana] : propias) {
    // Forgets the windows recorded so far, so that the list holds just the one opened by this
    // button.
    forms::olvidaModales();
    (menu.*boton)();
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{ventana});
  }
  EXPECT_TRUE(guion->textosMostrados().isEmpty());

  // Windows of other areas open through the registry; one not registered
  // is told as not available yet, by the option's name.
  struct Otra {
    void (F::*boton)();
    const char* ventana;
    const char* opcion;
  };
  const Otra otras[] = {{&F::cmdCalifLidia_Click, "frmCalificacionesLidia", "Calificación Lidia"},
                        {&F::cmdPuntuacionesLidia_Click, "frmPuntuacionesLidia", "Puntuaciones Lidia"},
                        {&F::cmdCalificacionesTienta_Click, "frmCalificacionesTienta", "Calificaciones Tienta"},
                        {&F::cmdPuntuacionesTienta_Click, "frmPuntuacionesTienta", "Puntuaciones Tienta"},
                        {&F::cmdPuntuacionesEsquema_Click, "frmPuntuacionesEsquema", "Puntuaciones Esquema"},
                        {&F::btnCaracteristicas_Click, "frmCaracteristicas", "Caracteristicas"},
                        {&F::cmdDatosLibro_Click, "frmClave", "Datos Libro"},
                        {&F::cmdGanaderias_Click, "frmEditarGanaderias", "Ganaderias"},
                        {&F::cmdExplotaciones_Click, "frmTodasExplotaciones", "Explotaciones"}};
  for (const Otra& o : otras) {
    // Drops a registration that may already exist, so the result does not depend on what was
    // registered before this test.
    forms::olvidaRegistro(o.ventana);
    (menu.*o.boton)();
    EXPECT_TRUE(guion->ultimo().contains(QString::fromUtf8(o.opcion))) << o.ventana;
    // The user must see the option's name, never the internal name of the window.
    EXPECT_FALSE(guion->ultimo().contains("frm")) << guion->ultimo().toStdString();
  }
  // Once its area registers it, the button opens the window.
  forms::registra("frmClave", [] {
    auto* w = new QDialog;
    w->setObjectName("frmClave");
    // The dialog deletes itself on closing, so neither the factory nor the test has to keep a
    // pointer to it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
  });
  forms::olvidaModales();
  menu.cmdDatosLibro_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmClave"});
  // The registry outlives this test, so the name is removed again to keep the dummy dialog from
  // other tests.
  forms::olvidaRegistro("frmClave");
  EXPECT_TRUE(menu.isVisible());
  menu.cmdExit_Click();
  EXPECT_FALSE(menu.isVisible());
}
