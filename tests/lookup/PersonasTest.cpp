// Promoters and agents: one table of the twins' shared rules, then the
// points in which they differ.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Apoyo.h"
#include "lookup/frmEmpresarios.h"
#include "lookup/frmPPLocalidades.h"
#include "lookup/frmRepresentantes.h"

using lookup::VentanaPersonas;
using prueba::Lookup;

namespace {
// Runs the same checks on two windows that behave almost alike, each described by a row of
// kGemelas. A test fills the row's table, opens the window through Abre, calls its handlers
// directly and then compares boxes, messages and stored rows. SetUp empties the tables once per
// test and not once per twin, which works because each twin has a table of its own. Where the
// twins differ, the empresarios flag picks the expected result.
struct Gemela {
  const char* nombre;
  std::function<VentanaPersonas*()> crea;
  const char* tabla;
  const char* seleccionar;
  qint32* idSel;
  QString* nombreSel;
  const char* seleccionaAntesEliminar;
  const char* tituloEliminar;
  bool empresarios;
};

// The order counts: ModificarSegunLaGemela takes rows 0 and 1 by index, and BuscarPorNifONombre
// takes row 0.
const Gemela kGemelas[] = {
    {"frmEmpresarios", [] { return new frmEmpresarios; }, "T_EMPRESARIOS", "btnSeleccionar", &g::idEmpresarioSel,
     &g::nombreEmpresarioSel, "Seleccione un Empresario antes de eliminarlo", "Va a eliminar el empresario ", true},
    {"frmRepresentantes", [] { return new frmRepresentantes; }, "T_REPRESENTANTES", "cmdSeleccionar",
     &g::idRepresentanteSel, &g::nombreRepresentanteSel, "Seleccione un representante antes de eliminarlo",
     "Va a eliminar el representante ", false},
};

struct Abre {
  QPointer<VentanaPersonas> w;
  Abre(const Gemela& g, bool modo = false) : w(g.crea()) {
    // Set before show(), so the window already has its mode when it appears.
    w->modo = modo;
    w->show();
  }
  ~Abre() { delete w.data(); }
  VentanaPersonas* operator->() { return w; }
  QString etiqueta(const char* n) { return w->findChild<QLabel*>(n)->text(); }
};

class Personas : public Lookup {
 protected:
  qint64 loc_;
  void SetUp() override {
    vacia({"T_EMPRESARIOS", "T_REPRESENTANTES", "T_PAISES", "T_PROVINCIAS", "T_LOCALIDADES"});
    const qint64 pais = inserta("T_PAISES", {{"Pais", "España"}});
    const qint64 prov = inserta("T_PROVINCIAS", {{"Provincia", "Madrid"}, {"A_Paises", pais}});
    loc_ = inserta("T_LOCALIDADES", {{"Localidad", "Aranjuez"}, {"A_Provincias", prov}});
  }
  // Inserts against name order, so by name Alba is row 0 and Zamora row 1. Only Zamora has a
  // locality, and its Nif 123 is a prefix of Alba's 1234, which the search test relies on.
  void dosFilas(const Gemela& g) {
    inserta(g.tabla, {{"Nombre", "Zamora"}, {"Nif", "123"}, {"A_Localidades", loc_}});
    inserta(g.tabla, {{"Nombre", "Alba"}, {"Nif", "1234"}, {"A_Localidades", -1}});
  }
};
}  // namespace

TEST_F(Personas, ListaPorNombreConLocalidad) {
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    dosFilas(g);
    Abre w(g);
    EXPECT_EQ(prueba::columna(*w->lista(), "Nombre"), QStringList({"Alba", "Zamora"}));
    EXPECT_EQ(w->campos().texto("txtNombre"), "Alba");
    EXPECT_EQ(w.etiqueta("lblLocalidad"), "");
    EXPECT_EQ(w->idLocalidadActual(), -1);
    w->lista()->irA(1);
    EXPECT_EQ(w.etiqueta("lblLocalidad"), "Aranjuez");
    EXPECT_EQ(w.etiqueta("lblProvincia"), "Madrid");
    EXPECT_EQ(w->idLocalidadActual(), loc_);
    EXPECT_FALSE(w->findChild<QPushButton*>(g.seleccionar)->isVisible());
  }
}

TEST_F(Personas, AltaConLocalidadElegida) {
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    dosFilas(g);
    Abre w(g);
    w->cmdAnadir_Click();
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdAnadir")->isVisible());
    EXPECT_EQ(w->campos().texto("txtNif"), "");
    w->campos().ponTexto("txtNombre", "zamora");  // a name another entry has
    w->campos().ponTexto("txtDireccion", "C/ D'Alba, 1");
    // Registered before the click, because the picker has opened and closed by the time
    // btnBuscarLocalidad_Click returns: the label is checked on the next line.
    prueba::alAbrir<frmPPLocalidades>([](frmPPLocalidades* l) {
      EXPECT_TRUE(l->modo);
      l->btnAceptar_Click();
    });
    w->btnBuscarLocalidad_Click();
    EXPECT_EQ(w.etiqueta("lblLocalidad"), "Aranjuez");
    w->btnAceptar_Click();
    EXPECT_EQ(cuenta(g.tabla), 3);
    // Finds the new row by Direccion, since dosFilas leaves that field out and the name now occurs
    // twice but for its case. The apostrophe goes in as a bound value.
    EXPECT_EQ(valor(QStringLiteral("SELECT A_Localidades FROM %1 WHERE Direccion = ?").arg(g.tabla), {"C/ D'Alba, 1"})
                  .toLongLong(),
              loc_);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nif FROM %1 WHERE Direccion = ?").arg(g.tabla), {"C/ D'Alba, 1"}).isNull(),
              false);
    // The first entry of that name in list order becomes current.
    EXPECT_EQ(w->lista()->texto("Nombre"), "Zamora");
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdAnadir")->isVisible());
  }
}

TEST_F(Personas, SinNombre) {
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    Abre w(g);
    w->cmdAnadir_Click();
    w->btnAceptar_Click();
    // With an empty name this twin refuses and stays in entry, and a single space is enough to
    // pass. The other twin has already saved at the first accept, so both arrive at one row.
    if (g.empresarios) {
      EXPECT_EQ(guion->ultimo(), "El campo Nombre es obligatorio");
      EXPECT_TRUE(w->findChild<QPushButton*>("btnAceptar")->isVisible());
      EXPECT_EQ(cuenta(g.tabla), 0);
      w->campos().ponTexto("txtNombre", " ");
      w->btnAceptar_Click();
    }
    EXPECT_EQ(cuenta(g.tabla), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT A_Localidades FROM %1").arg(g.tabla)).toInt(), -1);
  }
}

TEST_F(Personas, ModificarSegunLaGemela) {
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    dosFilas(g);
    Abre w(g);
    w->lista()->irA(1);
    const qint64 clave = w->lista()->clave();
    // Here cmdModificar saves the boxes at once; for the other twin it only unlocks them, and
    // btnAceptar saves and locks them again.
    if (g.empresarios) {
      w->campos().ponTexto("txtFax", "924 00");
      w->cmdModificar_Click();
    } else {
      EXPECT_TRUE(static_cast<QLineEdit*>(w->campos().caja("txtFax"))->isReadOnly());
      w->cmdModificar_Click();
      EXPECT_FALSE(static_cast<QLineEdit*>(w->campos().caja("txtFax"))->isReadOnly());
      w->campos().ponTexto("txtFax", "924 00");
      w->btnAceptar_Click();
      EXPECT_TRUE(static_cast<QLineEdit*>(w->campos().caja("txtFax"))->isReadOnly());
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT Fax FROM %1 WHERE rowid = ?").arg(g.tabla), {clave}).toString(), "924 00");
    EXPECT_EQ(w->lista()->clave(), clave);
  }
  // Emptied before opening, so neither window has a current row. The first complains at
  // cmdModificar, the second by the time btnAceptar returns, which also ends the edit and brings
  // cmdAnadir back.
  vacia({"T_EMPRESARIOS", "T_REPRESENTANTES"});
  Abre e(kGemelas[0]);
  e->cmdModificar_Click();
  EXPECT_EQ(guion->ultimo(), "Seleccione un empresario para modificar");
  Abre r(kGemelas[1]);
  r->cmdModificar_Click();
  r->btnAceptar_Click();
  EXPECT_EQ(guion->ultimo(), "Seleccione un representante para modificar");
  EXPECT_TRUE(r->findChild<QPushButton*>("cmdAnadir")->isVisible());
}

TEST_F(Personas, Eliminar) {
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    Abre vacia(g);
    vacia->cmdEliminar_Click();
    EXPECT_EQ(guion->ultimo(), g.seleccionaAntesEliminar);
    dosFilas(g);
    Abre w(g);
    // The new window stands on row 0, Alba, so the reference blocks that row alone; Zamora at row
    // 1 can still be deleted.
    inserta("T_LIDIAS", {{g.empresarios ? "A_Empresarios" : "A_Representantes", w->lista()->clave()}});
    w->cmdEliminar_Click();
    EXPECT_TRUE(guion->ultimo().startsWith("No se puede eliminar"));
    w->lista()->irA(1);
    confirma("continuar");
    w->cmdEliminar_Click();
    EXPECT_EQ(entradas().last(), QString::fromUtf8(g.tituloEliminar) + "Zamora");
    EXPECT_EQ(cuenta(g.tabla), 1);
  }
}

TEST_F(Personas, BuscarPorNifONombre) {
  const Gemela& g = kGemelas[0];
  dosFilas(g);
  Abre w(g);
  auto* nif = w->findChild<QLineEdit*>("txtNifBus");
  auto* nombre = w->findChild<QLineEdit*>("txtBuscaNombre");
  // Both rows begin with 12, and Alba wins as the earlier one in the list; for 123 the exact match
  // puts Zamora ahead of Alba's 1234.
  const std::tuple<QLineEdit*, const char*, const char*> casos[] = {
      {nif, "123", "Zamora"},   // an exact match wins over a prefix
      {nif, "12", "Alba"},      // else the first that begins so
      {nif, "1%", "Alba"},      // nothing found: the first row
      {nombre, "zam", "Zamora"}, {nombre, "'", "Alba"}};
  for (const auto& [caja, texto, esperado] : casos) {
    SCOPED_TRACE(texto);
    w->lista()->irA(1);
    caja->setText(texto);
    caja == nif ? w->btnBuscaNif_Click() : w->btnBuscaNombre_Click();
    EXPECT_EQ(w->lista()->texto("Nombre"), esperado);
    EXPECT_EQ(caja->text(), "");
  }
}

TEST_F(Personas, ElegirEnModoSeleccion) {
  for (const Gemela& g : kGemelas) {
    SCOPED_TRACE(g.nombre);
    dosFilas(g);
    *g.idSel = 99;
    {
      Abre w(g, true);
      EXPECT_TRUE(w->findChild<QPushButton*>(g.seleccionar)->isVisible());
      // Leaving without choosing must keep the 99 set above.
      w->cmdExit_Click();
      EXPECT_EQ(*g.idSel, 99);
    }
    Abre w(g, true);
    w->lista()->irA(1);
    w->findChild<QPushButton*>(g.seleccionar)->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(*g.nombreSel, "Zamora");
    // The choice only hides the window; Abre still owns it, so its list can be read here.
    EXPECT_EQ(*g.idSel, w->lista()->clave());
  }
}
