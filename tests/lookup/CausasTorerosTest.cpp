// The cause-of-exit picker and the toreros window with its hand-back.

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "Apoyo.h"
#include "lookup/frmAuxiliares.h"
#include "lookup/frmCausasBaja.h"
#include "lookup/frmToreros.h"
#include "ui/TextoEntero.h"

using prueba::Abierta;
using prueba::Llamador;
using prueba::Lookup;

TEST_F(Lookup, CausaDeBajaSinFilaElegidaNoEntregaNada) {
  g::codCausaBajaSel = "A";
  g::causaBajaSel = "ABORTO";
  Abierta<frmCausasBaja> w;
  // Shows the window, and loading it is what clears the values left by an earlier pick.
  w.get();
  EXPECT_EQ(g::codCausaBajaSel, "-1");
  EXPECT_EQ(g::causaBajaSel, "");
  EXPECT_EQ(w->gridBajas()->rowCount(), 14);
  // No row is current after opening, so neither Enter nor the accept button may hand anything back
  // or close the window.
  QTest::keyClick(w->gridBajas(), Qt::Key_Return);
  w->btnAceptar_Click();
  EXPECT_TRUE(w.abierta());
  EXPECT_EQ(g::codCausaBajaSel, "-1");
}

TEST_F(Lookup, CausaDeBajaElegida) {
  const std::tuple<int, const char*, const char*> casos[] = {
      {13, "T", "TEMPORAL"}, {4, "T", "DESECHO TIENTA"}, {12, "E", "LIDIA EN CALLE"}, {2, "S", "CAMPAÑA SANEAMIENTO"}};
  for (const auto& [fila, codigo, texto] : casos) {
    SCOPED_TRACE(texto);
    Abierta<frmCausasBaja> w;
    // The row is the position in the list of causes. Rows 13 and 4 both give the code \"T\", so
    // the text must come from the row and not from a search by code.
    w->gridBajas()->setCurrentCell(fila, 0);
    QTest::keyClick(w->gridBajas(), Qt::Key_Enter);
    EXPECT_FALSE(w.abierta());
    EXPECT_EQ(g::codCausaBajaSel, codigo);
    EXPECT_EQ(g::causaBajaSel, QString::fromUtf8(texto));
  }
  // A later cancelled pick does not hand back the earlier one.
  for (auto cierra : {&frmCausasBaja::btnCancelar_Click, &frmCausasBaja::cmdExit_Click}) {
    Abierta<frmCausasBaja> w;
    // A row is selected before leaving, so the test shows that selecting alone hands nothing back.
    w->gridBajas()->setCurrentCell(1, 0);
    (w.get()->*cierra)();
    EXPECT_EQ(g::codCausaBajaSel, "-1");
    EXPECT_EQ(g::causaBajaSel, "");
  }
}

namespace {
// Leaves two toreros, inserted in the opposite order to their names. The list is sorted by name,
// so row 0 is ANA ROMERO and row 1 is PEPE LUIS; the tests rely on those positions.
class Toreros : public Lookup {
 protected:
  qint64 ana_, pepe_;
  void SetUp() override {
    vacia({"T_TOREROS"});
    pepe_ = inserta("T_TOREROS", {{"Nombre", "PEPE LUIS"}, {"Telefono", "600"}});
    ana_ = inserta("T_TOREROS", {{"Nombre", "ANA ROMERO"}});
  }
};
}  // namespace

TEST_F(Toreros, ElegidoSeEntregaAlLlamadorDeFuncionYModo) {
  struct Caso {
    const char* funcion;
    const char* modo;
    const char* receptor;
  };
  const Caso casos[] = {{"Tienta", "Alta", "frmTientasGrandes2"},
                        {"Tienta", "Editar", "frmTientasGrandes3"},
                        {"Lidia", "Alta", "frmLidiasGrandes2"},
                        {"Lidia", "Editar", "frmLidiasGrandes3"},
                        {"", "Alta", nullptr},
                        {"Lidia", "", nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.funcion) + "/" + c.modo);
    std::vector<std::unique_ptr<Llamador>> llamadores;
    // All four callers are open in every case, so a hand-back to the wrong one would show. An
    // empty `funcion` or `modo` selects none of them, yet the window still closes.
    for (const char* n : {"frmTientasGrandes2", "frmTientasGrandes3", "frmLidiasGrandes2", "frmLidiasGrandes3"})
      llamadores.push_back(std::make_unique<Llamador>(n, QStringList{"txtTorero"}));
    Abierta<frmToreros> w;
    w.previa()->funcion = c.funcion;
    w.previa()->modo = c.modo;
    w->lista()->irA(1);
    w->btnAceptar_Click();
    EXPECT_FALSE(w.abierta());
    for (const auto& l : llamadores) {
      const bool receptor = c.receptor && l->objectName() == c.receptor;
      // The caller gets both the name in its text box and the key in its `codTorero` property.
      EXPECT_EQ(l->texto("txtTorero"), receptor ? "PEPE LUIS" : "");
      EXPECT_EQ(l->property("codTorero").toString(), receptor ? QString::number(pepe_) : QString());
    }
  }
}

TEST_F(Toreros, DesdeUnaTientaSinMantenimientoPeroEnterDaDeAlta) {
  Llamador tienta("frmTientasGrandes2", {"txtTorero"});
  Abierta<frmToreros> w;
  w.previa()->funcion = "Tienta";
  w.previa()->modo = "Alta";
  for (const char* b : {"cmdAlta", "cmdBaja", "cmdModificacion"})
    EXPECT_FALSE(w->findChild<QPushButton*>(b)->isVisible()) << b;
  EXPECT_TRUE(w->findChild<QPushButton*>("btnAceptar")->isVisible());
  // Leftover text, to show that entering the alta mode empties the boxes.
  w->campos().ponTexto("txtNombre", "Viejo");
  // Enter in the grid starts an alta even though the alta button is hidden for this caller.
  QTest::keyClick(w->lista()->grid(), Qt::Key_Return);
  EXPECT_EQ(w->modoEdicion(), "Alta");
  EXPECT_EQ(w->campos().texto("txtNombre"), "");
  w->campos().ponTexto("txtNombre", "Nuevo");
  w->cmdAceptar_Click();
  w->cmdAceptar_Click();  // the mode stays "Alta": a second torero
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOREROS WHERE Nombre = 'Nuevo'").toInt(), 2);
  EXPECT_EQ(valor("SELECT Telefono FROM T_TOREROS WHERE Nombre = 'Nuevo'").toString(), "");
  // A double click hands the row back and leaves the window open.
  w->lista()->irA(0);
  emit w->lista()->dobleClic();
  EXPECT_EQ(tienta.texto("txtTorero"), "ANA ROMERO");
  EXPECT_TRUE(w.abierta());
}

TEST_F(Toreros, ModificarLigaLasCajasALaFilaActual) {
  Llamador lidia("frmLidiasGrandes3", {"txtTorero"});
  Abierta<frmToreros> w;
  w.previa()->funcion = "Lidia";
  w.previa()->modo = "Editar";
  w->cmdModificacion_Click();
  EXPECT_FALSE(w->findChild<QPushButton*>("btnAceptar")->isVisible());
  EXPECT_EQ(w->campos().texto("txtNombre"), "ANA ROMERO");
  // While modifying, moving in the list reloads the boxes from the new row, so the save below goes
  // to PEPE LUIS and not to the row that was current when the mode began.
  w->lista()->irA(1);
  EXPECT_EQ(w->campos().texto("txtTelefono"), "600");
  w->campos().ponTexto("txtTelefono", "611 22 33");
  w->cmdAceptar_Click();
  EXPECT_EQ(valor("SELECT Telefono FROM T_TOREROS WHERE A_Toreros = ?", {pepe_}).toString(), "611 22 33");
  // The list is still on the edited row after saving, which the double click below depends on.
  EXPECT_EQ(w->lista()->clave(), pepe_);
  emit w->lista()->dobleClic();
  EXPECT_EQ(lidia.texto("txtTorero"), "PEPE LUIS");

  w->campos().ponTexto("txtNombre", "");
  w->cmdAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "El campo Nombre es Obligatorio");
  EXPECT_EQ(valor("SELECT Nombre FROM T_TOREROS WHERE A_Toreros = ?", {pepe_}).toString(), "PEPE LUIS");
}

TEST_F(Toreros, MantenimientoDesdeElMenu) {
  Llamador tienta("frmTientasGrandes2", {"txtTorero"});
  frmAuxiliares menu;
  // The action has to be registered before the menu call, because that call opens the window as
  // modal.
  prueba::alAbrir<frmToreros>([&](frmToreros* w) {
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdAlta")->isVisible());
    EXPECT_EQ(ui::MaximoTexto(static_cast<QLineEdit*>(w->campos().caja("txtNombre"))), 30);
    // A possible caller is open, but the window came from the menu: neither the double click nor
    // the accept button may write to it.
    emit w->lista()->dobleClic();
    w->btnAceptar_Click();
  });
  menu.cmdToreros_Click();
  EXPECT_EQ(tienta.texto("txtTorero"), "");
}

TEST_F(Toreros, BuscarPorElPrincipioDelNombre) {
  Abierta<frmToreros> w;
  auto* caja = w->findChild<QLineEdit*>("txtBuscaNombre");
  const std::pair<const char*, const char*> casos[] = {
      {"pe", "PEPE LUIS"}, {"an", "ANA ROMERO"}, {"luis", "ANA ROMERO"}, {"P%", "ANA ROMERO"}, {"", "ANA ROMERO"}};
  for (const auto& [texto, esperado] : casos) {
    // Starts on the second row, so a search that finds nothing can be seen to go back to the
    // first. \"luis\" is inside a name but does not begin one, and % is taken literally, so both
    // end on ANA ROMERO.
    w->lista()->irA(1);
    caja->setText(texto);
    w->btnBuscaNombre_Click();
    EXPECT_EQ(w->lista()->texto("Nombre"), esperado) << texto;
    EXPECT_EQ(caja->text(), "");
  }
}

TEST_F(Toreros, Baja) {
  // ANA ROMERO is the current row on opening; with a tienta she is refused.
  inserta("T_TIENTAS", {{"A_Toreros", ana_}});
  Abierta<frmToreros> w;
  w->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar este torero porque lo utiliza 1 tienta.");
  w->lista()->irA(1);
  // The typed word is accepted in lower case.
  confirma("continuar");
  w->cmdBaja_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar el torero PEPE LUIS");
  EXPECT_EQ(cuenta("T_TOREROS"), 1);

  vacia({"T_TOREROS", "T_TIENTAS"});
  Abierta<frmToreros> vacia;
  vacia->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No hay Registros");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Ninguno);
}
