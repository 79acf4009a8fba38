// The pickers other windows open by name: each caller's command finds its
// picker registered, what the caller sets on it arrives, and the choice
// made there comes back into the caller.
#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <functional>

#include "animals/FechaOpcional.h"
#include "animals/Ventanas.h"
#include "bullfights/Ventanas.h"
#include "core/Globales.h"
#include "grading/Ventanas.h"
#include "herds/Ventanas.h"
#include "lookup/Ventanas.h"
#include "movements/Ventanas.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

using prueba::control;
using prueba::pulsa;

// Makes the row showing `texto` in any column the grid's current row.
void eligeFila(QWidget* w, const char* grid, const QString& texto) {
  // Without the grid there is no model to search, so it returns before touching it.
  auto* g = control<QTableView>(w, grid);
  if (!g) return;
  const QAbstractItemModel* m = g->model();
  // Rows are searched from the top and cells compared whole, so the first row with exactly that
  // text wins. A cell reading "BBB 2" would not match "BBB".
  for (int f = 0; f < m->rowCount(); ++f)
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->index(f, c).data().toString() == texto) {
        g->setCurrentIndex(m->index(f, c));
        return;
      }
  // ADD_FAILURE marks the test as failed but does not stop it: the script that called this goes on
  // and still presses its button, with whatever row was current.
  ADD_FAILURE() << texto.toStdString() << " no está en " << grid;
}

// Calls the slot by its name and without arguments, so a double click can be played without mouse
// events. invokeMethod returns false when the window has no such slot, and the name is then
// printed.
void invoca(QWidget* w, const char* slot) { EXPECT_TRUE(QMetaObject::invokeMethod(w, slot)) << slot; }

// Looks for a text box first and falls back to a label, so the table of cases can name either kind
// of control in the same way.
QString texto(QWidget* w, const char* nombre) {
  if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nombre))) return e->text();
  return control<QLabel>(w, nombre)->text();
}

// One trip from a window to a picker and back. The test shows llamador, runs prepara on it and
// presses boton; elige then runs on the picker that opens, whose name must be selector, and
// comprueba looks at llamador once the picker has finished.
struct Caso {
  const char* llamador;
  const char* boton;
  const char* selector;
  std::function<void(QWidget*)> prepara;    // the caller, once shown
  std::function<void(QWidget*)> elige;      // the picker: checks and the choice
  std::function<void(QWidget*)> comprueba;  // the caller afterwards
};

// The ids stay 0 until SetUp inserts their rows, so anything that copies them, as casos() does,
// must run after it. carpeta has to be declared before bd, because members are initialised in
// order and bd refers to the database that carpeta holds.
struct Selectores : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint64 herd = 0, otra = 0, granja = 0, destino = 0, torero = 0, localidad = 0, plaza = 0, empresario = 0,
         representante = 0, toro = 0;

  void SetUp() override {
    herd = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    // The herd the pickers choose. It differs from the current one, so finding "BBB" in the caller
    // shows that the choice came back and not the herd already in use.
    otra = prueba::anadeGanaderia(bd, "BBB", "Ganadería B", "");
    g::idGanaderia = static_cast<qint32>(herd);
    granja = bd.insert("T_EXPLOTACIONES", {{"NumExplotacion", "ES060000001"},
                                           {"Sigla", "AAA"},
                                           {"Nombre", "La Dehesa"},
                                           {"A_Ganaderias", herd},
                                           {"Propia", 1}});
    destino = bd.insert("T_DESTINOS", {{"codDestino", "ZZ"}, {"Descripcion", "DESTINO DE PRUEBA"}, {"Sexo", "A"}});
    // A row that must be missing when a caller asks for males only. Without it, the check in
    // destinoElegido(true) would pass even if the sex never arrived.
    bd.insert("T_DESTINOS", {{"codDestino", "ZH"}, {"Descripcion", "SOLO HEMBRAS"}, {"Sexo", "H"}});
    torero = bd.insert("T_TOREROS", {{"Nombre", "TORERO DE PRUEBA"}});
    // Country, province, town and bullring are inserted in this order because each row stores the
    // id of the one before.
    const qint64 pais = bd.insert("T_PAISES", {{"Pais", "PAIS DE PRUEBA"}});
    const qint64 provincia = bd.insert("T_PROVINCIAS", {{"Provincia", "PROVINCIA DE PRUEBA"}, {"A_Paises", pais}});
    localidad = bd.insert("T_LOCALIDADES", {{"Localidad", "LOCALIDAD DE PRUEBA"}, {"A_Provincias", provincia}});
    plaza = bd.insert("T_PLAZAS", {{"NOMBRE", "PLAZA DE PRUEBA"}, {"A_LOCALIDADES", localidad}});
    empresario = bd.insert("T_EMPRESARIOS", {{"Nombre", "EMPRESARIO DE PRUEBA"}});
    representante = bd.insert("T_REPRESENTANTES", {{"Nombre", "REPRESENTANTE DE PRUEBA"}});
    toro = bd.insert("T_FICHAS", {{"Nombre", "TORO"},
                                  {"Sexo", "M"},
                                  {"Sigla", "AAA"},
                                  {"Numero", "5"},
                                  {"FechaNacimiento", "2019-03-01"},
                                  {"A_Ganaderias", herd}});
    // The windows are created by name, callers and pickers alike, so each module has to register
    // its own before a case runs.
    lookup::RegistraVentanas();
    herds::RegistraVentanas();
    animals::RegistraVentanas();
    grading::RegistraVentanas();
    reproduction::RegistraVentanas();
    bullfights::RegistraVentanas();
    movements::RegistraVentanas();
  }
  void TearDown() override {
    // The modal hook is dropped before the windows are closed, so a test that stopped halfway does
    // not leave its hook in place while they go.
    forms::olvidaModales();
    prueba::cierraVentanas();
  }

  // The pickers' choices.
  std::function<void(QWidget*)> granjaConDobleClic(const char* grid, const char* slot) {
    // Nothing happens here yet: the lambda runs when the picker opens. It copies the pointers grid
    // and slot, which stay valid because the callers pass string literals.
    return [=](QWidget* w) {
      eligeFila(w, grid, "ES060000001");
      invoca(w, slot);
    };
  }
  // accion is either a slot or a button, told apart by its ending: "tbgGanaderias_DblClick" is
  // invoked as a slot, while "btnAceptar" is pressed.
  std::function<void(QWidget*)> ganaderiaOtra(const char* grid, const char* accion) {
    return [=](QWidget* w) {
      eligeFila(w, grid, "BBB");
      if (QByteArray(accion).endsWith("_DblClick")) invoca(w, accion);
      else pulsa(w, accion);
    };
  }
  // With soloMachos the list must also leave out the destination that SetUp stores with sex "H".
  // "DESTINO DE PRUEBA", stored with "A", has to remain, since it is the row chosen next.
  std::function<void(QWidget*)> destinoElegido(bool soloMachos = false) {
    return [=](QWidget* w) {
      EXPECT_TRUE(control<QWidget>(w, "btnAceptar")->isVisible());  // bPermiteSeleccionar arrived
      if (soloMachos) {  // sexo arrived
        EXPECT_FALSE(prueba::columna(control<QTableView>(w, "gridDestinos"), 1).contains("SOLO HEMBRAS"));
      }
      eligeFila(w, "gridDestinos", "DESTINO DE PRUEBA");
      pulsa(w, "btnAceptar");
    };
  }
  // tienta says which kind of caller opened the picker: cmdAlta must be hidden for the frmTientas
  // windows and visible for the frmLidias ones.
  std::function<void(QWidget*)> toreroElegido(bool tienta) {
    return [=](QWidget* w) {
      EXPECT_EQ(control<QWidget>(w, "cmdAlta")->isVisible(), !tienta);  // funcion arrived
      eligeFila(w, "TDBGrid1", "TORERO DE PRUEBA");
      pulsa(w, "btnAceptar");
    };
  }
  // Shared by the pickers of empresarios and representantes, which work alike but name their grid
  // and their button differently.
  std::function<void(QWidget*)> persona(const char* grid, const char* boton, const QString& nombre) {
    return [=](QWidget* w) {
      EXPECT_TRUE(control<QWidget>(w, boton)->isVisible());  // modo arrived
      eligeFila(w, grid, nombre);
      pulsa(w, boton);
    };
  }
  // What arrives in the callers.
  std::function<void(QWidget*)> textos(std::initializer_list<std::pair<const char*, QString>> esperados) {
    // Copied into a vector because the array behind an initializer_list dies with the expression
    // that made it, and the lambda runs much later.
    const std::vector<std::pair<const char*, QString>> e(esperados);
    return [e](QWidget* w) {
      for (const auto& [nombre, valor] : e) EXPECT_EQ(texto(w, nombre), valor) << nombre;
    };
  }
  // Joins two steps into one, a before b. The order matters when the first selects a row and the
  // second presses the button that accepts it.
  static std::function<void(QWidget*)> y(std::function<void(QWidget*)> a, std::function<void(QWidget*)> b) {
    return [a, b](QWidget* w) {
      a(w);
      b(w);
    };
  }
  // Both sides are compared as text, so an id matches whatever integer type the window keeps it
  // in, and false matches "false". A property that was never set reads as an empty text and fails.
  std::function<void(QWidget*)> propiedad(const char* nombre, const QVariant& valor) {
    return [=](QWidget* w) { EXPECT_EQ(w->property(nombre).toString(), valor.toString()) << nombre; };
  }
  std::function<void(QWidget*)> fichaElegida() {
    // Captures this and reads toro when it runs, unlike propiedad, which keeps the value it was
    // given when the case was built.
    return [this](QWidget* w) { w->setProperty("ficha", toro); };
  }

  // The button usable, as while a sale is being edited.
  static std::function<void(QWidget*)> enEdicion(const char* boton) {
    return [=](QWidget* w) {
      // Climbs from the button to the window, without touching the window itself. Enabling the
      // button alone would not do, since in Qt a widget inside a disabled parent stays disabled.
      for (QWidget* p = control<QWidget>(w, boton); p && p != w; p = p->parentWidget()) p->setEnabled(true);
    };
  }

  // Builds the table afresh from the ids of this test's rows, so it can be called only after
  // SetUp. Callers that show the choice in the same controls share the checks declared first.
  std::vector<Caso> casos() {
    const auto nada = [](QWidget*) {};
    const auto destinoEnCaja = y(textos({{"txtDestino", "DESTINO DE PRUEBA"}}), propiedad("codDestino", destino));
    const auto destinoEnEtiquetas = textos({{"lblCodDestino", "ZZ"}, {"lblDestino", "DESTINO DE PRUEBA"}});
    const auto toreroEnCaja = y(textos({{"txtTorero", "TORERO DE PRUEBA"}}), propiedad("codTorero", torero));
    const auto granjaEnCaja = textos({{"txtNumExplotacion", "ES060000001"}});
    const auto ganaderiaEnSigla = textos({{"txtSigla", "BBB"}, {"lblGanaderia", "Ganadería B"}});
    return {
        // Herds.
        {"frmDocumSacrificios", "cmdBuscarExplotacionOrigen", "frmAyudaExplotaciones", nada,
         y(granjaConDobleClic("gridTientas", "gridTientas_DblClick"), [](QWidget* w) { pulsa(w, "btnAceptar"); }),
         y(textos({{"txtExplotacionOrigen", "ES060000001"}}), propiedad("codExplotacion", granja))},
        {"frmEditarVenta", "btnBuscar", "frmAyudaGanaderias", enEdicion("btnBuscar"), ganaderiaOtra("tbgGanaderias", "tbgGanaderias_DblClick"),
         ganaderiaEnSigla},
        {"frmAltaEjemplar", "cmdGanaderias", "frmAyudaGanaderias",
         [](QWidget* w) { w->setProperty("SiglaMalPuesta", true); },
         ganaderiaOtra("tbgGanaderias", "tbgGanaderias_DblClick"),
         y(ganaderiaEnSigla, propiedad("SiglaMalPuesta", false))},
        {"frmAltaEjemplar", "btnExplotacion", "frmExplotaciones", nada,
         [](QWidget* w) {
           EXPECT_TRUE(control<QWidget>(w, "btnAceptar")->isVisible());  // modo arrived
           eligeFila(w, "tdbExplotaciones", "ES060000001");
           pulsa(w, "btnAceptar");
         },
         y(textos({{"lblCodExplotacion", "ES060000001"}, {"lblExplotacion", "La Dehesa"}}),
           propiedad("VL_A_Explotaciones", granja))},
        {"frmAnadirCompra", "btnBuscaGanaderia", "frmSeleccionaGanaderias", nada,
         ganaderiaOtra("tdbExplotaciones", "btnAceptar"), ganaderiaEnSigla},
        {"frmTientasGrandes2", "cmdSelecExplota", "frmSelectExplotacion", nada,
         granjaConDobleClic("gridTientas", "gridTientas_DblClick"), granjaEnCaja},
        {"frmTientasGrandes3", "cmdSelecExplota", "frmSelectExplotacion", nada,
         granjaConDobleClic("gridTientas", "gridTientas_DblClick"), granjaEnCaja},
        {"frmTientasGrande", "cmdSelecExplota", "frmSelectExplotacion", nada,
         granjaConDobleClic("gridTientas", "gridTientas_DblClick"), granjaEnCaja},
        {"frmLidiasGrandes2", "cmdSelecExplota", "frmSelectExplotacion", fichaElegida(),
         granjaConDobleClic("gridTientas", "gridTientas_DblClick"), granjaEnCaja},
        // Lookup tables.
        {"frmLidiasGrandes3", "cmdSelecExplota", "frmSelectExplotacion", nada,
         granjaConDobleClic("gridTientas", "gridTientas_DblClick"), granjaEnCaja},
        {"frmAltaEjemplar", "btnBaja", "frmCausasBaja",
         [](QWidget* w) { control<animals::FechaOpcional>(w, "dtFechaBaja")->ponFecha(QDate(2024, 5, 2)); },
         [](QWidget* w) {
           // SetUp does not insert this cause, so it has to be in the database already when the
           // test begins.
           eligeFila(w, "gridBajas", "MUERTE NATURAL");
           pulsa(w, "btnAceptar");
         },
         textos({{"lblCausaBaja", "MUERTE NATURAL"}})},
        {"frmTientasGrandes2", "cmdDestino", "frmDestinos", nada, destinoElegido(), destinoEnCaja},
        {"frmTientasGrandes3", "cmdDestino", "frmDestinos", nada, destinoElegido(), destinoEnCaja},
        {"frmLidiasGrandes2", "cmdDestino", "frmDestinos", fichaElegida(), destinoElegido(), destinoEnCaja},
        {"frmLidiasGrandes3", "cmdDestino", "frmDestinos", nada, destinoElegido(), destinoEnCaja},
        {"frmAltaEjemplar", "btnDestino", "frmDestinos", nada, destinoElegido(),
         y(destinoEnEtiquetas, propiedad("VL_A_Destinos", destino))},
        {"frmAnadirPartos", "btnDestino", "frmDestinos", nada, destinoElegido(), destinoEnEtiquetas},
        {"frmAnadirToroLidia", "btnDestino", "frmDestinos", nada, destinoElegido(true), destinoEnEtiquetas},
        {"frmTientasGrandes2", "cmdMuestraProvincia", "frmToreros", nada, toreroElegido(true), toreroEnCaja},
        {"frmTientasGrandes3", "cmdMuestraProvincia", "frmToreros", nada, toreroElegido(true), toreroEnCaja},
        {"frmTientasGrande", "cmdMuestraProvincia", "frmToreros", nada, toreroElegido(true), toreroEnCaja},
        {"frmLidiasGrandes2", "cmdMuestraProvincia", "frmToreros", fichaElegida(), toreroElegido(false), toreroEnCaja},
        {"frmLidiasGrandes3", "cmdMuestraProvincia", "frmToreros", nada, toreroElegido(false), toreroEnCaja},
        {"frmAnadirLidia", "btnPlaza", "frmPlazas", nada,
         [](QWidget* w) {
           eligeFila(w, "gridPlazas", "PLAZA DE PRUEBA");
           pulsa(w, "cmdAceptar");
         },
         textos({{"lblPlaza", "PLAZA DE PRUEBA"}})},
        {"frmAnadirLidia", "btnLocalidad", "frmPPLocalidades", nada,
         [](QWidget* w) {
           EXPECT_TRUE(control<QWidget>(w, "btnAceptar")->isVisible());  // modo arrived
           // Chosen from the top down, along the chain that SetUp linked: country, province, town.
           // eligeFila reports a failure if a row is not in its grid when its turn comes.
           eligeFila(w, "gridPaises", "PAIS DE PRUEBA");
           eligeFila(w, "gridProvincias", "PROVINCIA DE PRUEBA");
           eligeFila(w, "gridLocalidades", "LOCALIDAD DE PRUEBA");
           pulsa(w, "btnAceptar");
         },
         textos({{"lblLocalidad", "LOCALIDAD DE PRUEBA"}})},
        {"frmAnadirLidia", "btnEmpresario", "frmEmpresarios", nada,
         persona("gridEmpresarios", "btnSeleccionar", "EMPRESARIO DE PRUEBA"),
         textos({{"lblEmpresario", "EMPRESARIO DE PRUEBA"}})},
        {"frmAnadirLidia", "btnRepresentante", "frmRepresentantes", nada,
         persona("gridRepresentantes", "cmdSeleccionar", "REPRESENTANTE DE PRUEBA"),
         textos({{"lblRepresentante", "REPRESENTANTE DE PRUEBA"}})},
        {"frmEncierroEditar", "cmdBuscaEmpresario", "frmEmpresarios", nada,
         persona("gridEmpresarios", "btnSeleccionar", "EMPRESARIO DE PRUEBA"),
         textos({{"txtEmpresario", "EMPRESARIO DE PRUEBA"}})},
        {"frmEncierroEditar", "cmdRepresentante", "frmRepresentantes", nada,
         persona("gridRepresentantes", "cmdSeleccionar", "REPRESENTANTE DE PRUEBA"),
         textos({{"txtRepresentante", "REPRESENTANTE DE PRUEBA"}})},
    };
  }
};

// All cases share one database and one set of registered windows, so each turn must clear its hook
// and its caller before the next begins.
TEST_F(Selectores, CadaLlamadorAbreSuSelectorYRecibeLaEleccion) {
  for (const Caso& c : casos()) {
    SCOPED_TRACE(std::string(c.llamador) + " / " + c.boton);
    QWidget* llamador = forms::crea(QString::fromLatin1(c.llamador));
    // A caller that cannot be created ends the whole test here, and the cases after it are not
    // run.
    ASSERT_NE(llamador, nullptr);
    llamador->show();
    c.prepara(llamador);
    forms::olvidaModales();
    QString abierto;
    // Set before the button is pressed, because the picker opens during that press and the choice
    // has to be made then. The hook refers to abierto and c, which belong to this turn, so it is
    // forgotten again before they disappear.
    forms::alAbrirModal([&](QWidget* w) {
      abierto = w->objectName();
      c.elige(w);
    });
    // Counted just before the press, so messages shown while the caller was being prepared do not
    // matter. One more during the press fails the case, and its text is printed.
    const auto mensajes = guion->llamadas.size();
    pulsa(llamador, c.boton);
    // If no picker opened, abierto is still empty and the comparison fails with the name of the
    // one expected.
    EXPECT_EQ(abierto, QString::fromLatin1(c.selector));
    EXPECT_EQ(guion->llamadas.size(), mensajes) << guion->ultimo().toStdString();
    c.comprueba(llamador);
    forms::olvidaModales();
    // The next case may use the same window name, as frmAltaEjemplar does several times, and must
    // start from a new one without the earlier choice.
    delete llamador;
  }
}

}  // namespace
