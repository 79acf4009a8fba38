// Bullrings and slaughterhouses: lists, search, picker, deletion, and the
// editors with the province-then-municipality chooser.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "Apoyo.h"
#include "lookup/frmAltaLocalidades.h"
#include "lookup/frmAnadirPlaza.h"
#include "lookup/frmMataderos.h"
#include "lookup/frmModifMatadero.h"
#include "lookup/frmModifPlaza.h"
#include "lookup/frmPlazas.h"
#include "lookup/frmToreros.h"

using prueba::Abierta;
using prueba::Lookup;

namespace {
// Drives the bullring and slaughterhouse windows against two provinces and four municipalities
// that SetUp stores anew for each test. A test opens a list window, calls its handlers or sends
// keys, and compares the boxes, the messages recorded in guion and the stored rows. The editors
// open from inside a list handler, so what is to happen in them is handed to alAbrir before that
// handler is called, and the outcome is checked after it returns. The chooser works in two steps,
// province first and then municipality, and the editors save the municipality's key.
class Plazas : public Lookup {
 protected:
  // locs_ is indexed by name order, not by order of insertion: 0 Almendralejo, 1 Mérida, 2 Zafra.
  // So locs_[i] is the key behind row i of the municipality list of Badajoz.
  qint64 badajoz_, sevilla_, locs_[3], utrera_;
  void SetUp() override {
    vacia({"T_PLAZAS", "T_MATADEROS", "T_PROVINCIAS", "T_LOCALIDADES"});
    // Sevilla goes in before Badajoz, so that Badajoz coming first in the chooser can only be due
    // to sorting.
    sevilla_ = inserta("T_PROVINCIAS", {{"Provincia", "Sevilla"}});
    badajoz_ = inserta("T_PROVINCIAS", {{"Provincia", "Badajoz"}});
    // Stored out of name order.
    locs_[2] = inserta("T_LOCALIDADES", {{"Localidad", "Zafra"}, {"A_Provincias", badajoz_}});
    locs_[0] = inserta("T_LOCALIDADES", {{"Localidad", "Almendralejo"}, {"A_Provincias", badajoz_}});
    locs_[1] = inserta("T_LOCALIDADES", {{"Localidad", "Mérida"}, {"A_Provincias", badajoz_}});
    utrera_ = inserta("T_LOCALIDADES", {{"Localidad", "Utrera"}, {"A_Provincias", sevilla_}});
  }
  QString texto(QWidget* w, const char* caja) { return w->findChild<QLineEdit*>(caja)->text(); }
  // Opens the province list and the municipalities of the first province.
  void eligeMunicipio(lookup::SelectorLocalidad& s, int municipio) {
    s.cmdMuestraProvincia_Click();
    s.cmdMuestraMunicipio_Click();
    // Setting the row in code is followed by the click handler, as a mouse click would do both.
    // Row 1 of Badajoz, for example, is Mérida.
    s.lstMunicipios->setCurrentRow(municipio);
    s.lstMunicipios_Click();
  }
};
}  // namespace

TEST_F(Plazas, ListaConMunicipioYProvincia) {
  // The four rows cover a full locality, the key -1, a key left out altogether, and a locality
  // whose province 999 does not exist.
  inserta("T_PLAZAS", {{"NOMBRE", "Zafra"}, {"A_LOCALIDADES", locs_[2]}, {"TELEFONO1", "924"}});
  inserta("T_PLAZAS", {{"NOMBRE", "olivenza"}, {"A_LOCALIDADES", -1}});
  inserta("T_PLAZAS", {{"NOMBRE", "Las Ventas"}});
  const qint64 huerfana = inserta("T_LOCALIDADES", {{"Localidad", "Sola"}, {"A_Provincias", 999}});
  inserta("T_PLAZAS", {{"NOMBRE", "Aislada"}, {"A_LOCALIDADES", huerfana}});
  Abierta<frmPlazas> w;
  // The order ignores case: by character code the lower-case olivenza would come after Zafra.
  EXPECT_EQ(prueba::columna(*w->lista(), "NOMBRE"), QStringList({"Aislada", "Las Ventas", "olivenza", "Zafra"}));
  // Without a locality both boxes say DESCONOCIDO, but a locality with a missing province keeps
  // its name and leaves the province empty.
  const std::tuple<int, const char*, const char*> casos[] = {
      {0, "Sola", ""}, {1, "DESCONOCIDO", "DESCONOCIDO"}, {2, "DESCONOCIDO", "DESCONOCIDO"}, {3, "Zafra", "Badajoz"}};
  for (const auto& [fila, municipio, provincia] : casos) {
    w->lista()->irA(fila);
    EXPECT_EQ(texto(w.get(), "txtMunicipio"), municipio);
    EXPECT_EQ(texto(w.get(), "txtProvincia"), provincia);
  }
  EXPECT_EQ(texto(w.get(), "txtTelefono1"), "924");
}

TEST_F(Plazas, BuscarEnterYElegir) {
  inserta("T_PLAZAS", {{"NOMBRE", "ZAFRA"}});
  inserta("T_PLAZAS", {{"NOMBRE", "D'Alba"}});
  inserta("T_PLAZAS", {{"NOMBRE", "Mérida"}});
  // A known value to show later that searching chooses nothing.
  g::idPlazaSel = 3;
  Abierta<frmPlazas> w;
  w.previa()->modo = true;
  auto* buscar = w->findChild<QLineEdit*>("txtNombre");
  // By name the rows are D'Alba, Mérida and ZAFRA. The search ignores case and also accents, since
  // a plain "me" reaches Mérida, and "_" ends on the first row.
  const std::pair<const char*, const char*> casos[] = {
      {"za", "ZAFRA"}, {"d'", "D'Alba"}, {"me", "Mérida"}, {"_", "D'Alba"}};
  for (const auto& [t, esperado] : casos) {
    buscar->setText(t);
    QTest::keyClick(buscar, Qt::Key_Return);
    EXPECT_EQ(w->lista()->texto("NOMBRE"), esperado) << t;
  }
  // Enter in the search box only moves the row; the same key on the grid below makes the choice
  // and closes the window.
  EXPECT_TRUE(w.abierta());
  EXPECT_EQ(g::idPlazaSel, 3);
  w->lista()->irA(2);
  QTest::keyClick(w->lista()->grid(), Qt::Key_Return);
  EXPECT_FALSE(w.abierta());
  EXPECT_EQ(g::nombrePlazaSel, "ZAFRA");
}

TEST_F(Plazas, BajaDeUnaPlaza) {
  Abierta<frmPlazas> vacia;
  vacia->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No hay plazas");
  vacia->cmdAceptar_Click();  // picker on an empty list: just closes
  inserta("T_PLAZAS", {{"NOMBRE", "A"}});
  const qint64 b = inserta("T_PLAZAS", {{"NOMBRE", "B"}});
  // One bout refers to B, so the deletion is refused before any confirmation is asked for, and the
  // message carries the count 1.
  inserta("T_LIDIAS", {{"A_Plazas", b}});
  Abierta<frmPlazas> w;
  w->lista()->irA(1);
  w->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar esta plaza porque la utiliza 1 lidia.");
  bd().execute("DELETE FROM T_LIDIAS");
  // The leading space makes this answer fail, so B is still there for the second attempt; that one
  // passes in lower case.
  confirma(" CONTINUAR");
  w->cmdBaja_Click();
  confirma("continuar");
  w->cmdBaja_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar la plaza B");
  EXPECT_EQ(prueba::columna(*w->lista(), "NOMBRE"), QStringList{"A"});
  EXPECT_EQ(w->lista()->fila(), 0);
}

// A province without localities: the chooser offers to add the first one
// there and chooses it.
TEST_F(Plazas, PrimeraLocalidadDeUnaProvinciaDesdeElSelector) {
  inserta("T_PROVINCIAS", {{"Provincia", "Almería"}});  // first by name
  Abierta<frmPlazas> lista;
  prueba::alAbrir<frmAnadirPlaza>([&](frmAnadirPlaza* a) {
    auto& s = a->selector();
    s.cmdMuestraProvincia_Click();
    ASSERT_EQ(s.txtProvincia->text(), "Almería");
    // Both the Yes and the handler for the new window must be ready before
    // cmdMuestraMunicipio_Click, which asks the question and opens the window within the one call.
    guion->respuestas = {dlg::Respuesta::Si};
    prueba::alAbrir<frmAltaLocalidades>([](frmAltaLocalidades* l) {
      l->txtNombre()->setText("Níjar");
      l->btnGrabar_Click();
    });
    s.cmdMuestraMunicipio_Click();
    EXPECT_EQ(guion->ultimo(), "La provincia Almería no tiene todavía ninguna localidad. ¿Desea añadirla ahora?");
    EXPECT_EQ(s.txtMunicipio->text(), "Níjar");
    // An assertion and not an expectation, because the next statement dereferences the optional.
    // The key is then looked up in the table to show that it belongs to a stored row.
    ASSERT_TRUE(s.elegida.has_value());
    EXPECT_EQ(bd().scalar("SELECT Localidad FROM T_LOCALIDADES WHERE A_Localidades = ?", {*s.elegida}).toString(),
              "Níjar");
    a->close();
  });
  lista->cmdAlta_Click();
}

TEST_F(Plazas, AltaConSusComprobaciones) {
  inserta("T_PLAZAS", {{"NOMBRE", "Zz"}});
  Abierta<frmPlazas> lista;
  prueba::alAbrir<frmAnadirPlaza>([&](frmAnadirPlaza* a) {
    auto& s = a->selector();
    // The button is hidden until a province is chosen, yet its handler can still be called and
    // must answer with a message.
    EXPECT_FALSE(s.cmdMuestraMunicipio->isVisible());
    s.cmdMuestraMunicipio_Click();
    EXPECT_EQ(guion->ultimo(), "Debe seleccionar una provincia primero");
    s.cmdMuestraProvincia_Click();
    EXPECT_EQ(s.txtProvincia->text(), "Badajoz");  // the first province, already chosen
    EXPECT_TRUE(s.cmdMuestraMunicipio->isVisible());
    // Municipality and name are both missing here, and the message shows that the municipality is
    // checked first.
    a->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "Es obligatorio introducir un municipio");
    s.cmdMuestraMunicipio_Click();
    QStringList municipios;
    for (int i = 0; i < s.lstMunicipios->count(); ++i) municipios << s.lstMunicipios->item(i)->text();
    EXPECT_EQ(municipios, QStringList({"Almendralejo", "Mérida", "Zafra"}));
    s.lstMunicipios->setCurrentRow(2);
    s.lstMunicipios_Click();
    a->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "Es boligatorio introducir el nombre de la Plaza");
    // One space counts as a name, so the check moves on to the holding number.
    a->campos().ponTexto("txtNombre", " ");
    auto* explotacion = static_cast<QLineEdit*>(a->campos().caja("txtNumExplotacion"));
    a->cmdAceptar_Click();  // No to the question: stays open
    EXPECT_EQ(guion->ultimo(),
              "Es recomendable introducir el numero de Explotacion con cara al Registro\n"
              "¿Desea guardar sin cumplimentar dicho número?");
    EXPECT_TRUE(a->isVisible());
    // Letters turn into capitals while typing, and the cursor must stay behind the last of the
    // five characters; if it jumped, the next letter would land in the wrong place.
    QTest::keyClicks(explotacion, "es06a");
    EXPECT_EQ(explotacion->text(), "ES06A");
    EXPECT_EQ(explotacion->cursorPosition(), 5);
    // Emptied again so that the question comes back, this time with a Yes waiting for it.
    explotacion->clear();
    guion->respuestas.push_back(dlg::Respuesta::Si);
    a->cmdAceptar_Click();
    EXPECT_FALSE(a->isVisible());
  });
  lista->cmdAlta_Click();
  EXPECT_EQ(cuenta("T_PLAZAS"), 2);
  EXPECT_EQ(lista->lista()->texto("NOMBRE"), " ");
  const qint64 nueva = lista->lista()->clave();
  EXPECT_EQ(valor("SELECT A_LOCALIDADES FROM T_PLAZAS WHERE A_PLAZAS = ?", {nueva}).toLongLong(), locs_[2]);
  // A new bullring stores its empty boxes as null, whereas saving from the modify window stores
  // empty texts, as ModificarDevuelveLoMismo checks.
  for (const char* campo : {"NUMEXPLOTACION", "CONTACTO", "TELEFONO2", "CATEGORIA"})
    EXPECT_TRUE(valor(QStringLiteral("SELECT %1 FROM T_PLAZAS WHERE A_PLAZAS = ?").arg(campo), {nueva}).isNull())
        << campo;
}

// Arrow keys move the choice as the mouse does, and the buttons stay where
// they were while the lists open and close.
TEST_F(Plazas, SelectorSigueAlTecladoYNoMueveBotones) {
  Abierta<frmPlazas> lista;
  prueba::alAbrir<frmAnadirPlaza>([&](frmAnadirPlaza* a) {
    auto& s = a->selector();
    // Position and size in the dialog's own coordinates, so a move of the dialog itself does not
    // count.
    auto sitio = [&](QWidget* w) { return QRect(w->mapTo(a, QPoint(0, 0)), w->size()); };
    // Pending layout work has to run before each measurement, or the old geometry would be
    // compared.
    QApplication::processEvents();
    const QRect provincia = sitio(s.cmdMuestraProvincia);
    s.cmdMuestraProvincia_Click();
    QApplication::processEvents();
    EXPECT_EQ(sitio(s.cmdMuestraProvincia), provincia);
    // Measured only now, because the button stays hidden until a province is chosen.
    const QRect municipio = sitio(s.cmdMuestraMunicipio);
    EXPECT_EQ(s.txtProvincia->text(), "Badajoz");
    // Moves from row 0, Badajoz, to row 1, Sevilla, with no call to a click handler; the province
    // box has to follow the key alone.
    QTest::keyClick(s.lstProvincias, Qt::Key_Down);
    EXPECT_EQ(s.txtProvincia->text(), "Sevilla");
    s.cmdMuestraMunicipio_Click();
    QApplication::processEvents();
    EXPECT_EQ(sitio(s.cmdMuestraMunicipio), municipio);
    EXPECT_EQ(s.txtMunicipio->text(), "Utrera");
    EXPECT_EQ(s.elegida, utrera_);
    a->reject();
  });
  lista->cmdAlta_Click();
}

// Tab goes through the boxes from top to bottom, as they stand on screen:
// the search box, the list, then the boxes under it; in the editors the
// province and municipality where their rows are.
TEST_F(Plazas, TabulaComoEstanLasCajas) {
  // The focus chain is a ring, so the walk starts at the window and ends when it comes back to it.
  // Only visible text boxes are collected, and each must stand no higher than the one before;
  // boxes on one line have equal y and pass in either order.
  const auto esperaOrden = [](QWidget* v) {
    QApplication::processEvents();
    QList<QWidget*> cajas;
    QWidget* w = v;
    do {
      w = w->nextInFocusChain();
      if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) && w->isVisibleTo(v)) cajas << w;
    } while (w != v);
    // With fewer than two boxes the loop below would compare nothing and pass, so a minimum is
    // required.
    ASSERT_GE(cajas.size(), 3) << v->objectName().toStdString();
    for (int i = 1; i < cajas.size(); ++i)
      EXPECT_LE(cajas[i - 1]->mapTo(v, QPoint(0, 0)).y(), cajas[i]->mapTo(v, QPoint(0, 0)).y())
          << v->objectName().toStdString() << ": " << cajas[i - 1]->objectName().toStdString() << " then "
          << cajas[i]->objectName().toStdString();
  };
  {
    Abierta<frmToreros> toreros;
    esperaOrden(toreros.get());
  }
  Abierta<frmPlazas> plazas;
  esperaOrden(plazas.get());
  // An editor exists only while cmdAlta_Click runs, so its order is checked inside the handler,
  // which must also close it to let that call return.
  prueba::alAbrir<frmAnadirPlaza>([&](frmAnadirPlaza* a) {
    esperaOrden(a);
    a->reject();
  });
  plazas->cmdAlta_Click();
  Abierta<frmMataderos> mataderos;
  prueba::alAbrir<frmModifMatadero>([&](frmModifMatadero* e) {
    esperaOrden(e);
    e->reject();
  });
  mataderos->cmdAlta_Click();
}

TEST_F(Plazas, ModificarDevuelveLoMismo) {
  const qint64 p = inserta("T_PLAZAS", {{"NOMBRE", "Ventas"},
                                        {"TELEFONO1", "91"},
                                        {"TELEFONO2", "92"},
                                        {"CATEGORIA", "Primera"},
                                        {"A_LOCALIDADES", utrera_}});
  const qint64 sinLocalidad = inserta("T_PLAZAS", {{"NOMBRE", "Xx"}});
  Abierta<frmPlazas> lista;
  prueba::alAbrir<frmModifPlaza>([&](frmModifPlaza* m) {
    EXPECT_EQ(m->campos().texto("txtTelefono2"), "92");
    EXPECT_EQ(m->selector().txtMunicipio->text(), "Utrera");
    EXPECT_EQ(m->selector().txtProvincia->text(), "Sevilla");
    // Opening the province list changes the boxes, not the chosen municipality.
    m->selector().cmdMuestraProvincia_Click();
    EXPECT_EQ(m->selector().txtMunicipio->text(), "");
    m->campos().ponTexto("txtCategoria", "Segunda");
    QTest::keyClick(m->campos().caja("txtNombre"), Qt::Key_Return);
    EXPECT_FALSE(m->isVisible());
  });
  lista->cmdModificacion_Click();
  // Joins both columns into one text, the new category followed by the key of Utrera. The key is
  // unchanged although opening the province list had emptied the municipality box.
  EXPECT_EQ(valor("SELECT CATEGORIA || A_LOCALIDADES FROM T_PLAZAS WHERE A_PLAZAS = ?", {p}).toString(),
            QString("Segunda%1").arg(utrera_));
  EXPECT_EQ(lista->lista()->clave(), p);

  lista->lista()->posicionaClave(sinLocalidad);
  prueba::alAbrir<frmModifPlaza>([&](frmModifPlaza* m) {
    m->selector().cmdMuestraMunicipio_Click();
    EXPECT_EQ(guion->ultimo(), "Debe seleccionar una provincia.");
    // Modifying accepts an empty name, which the window for new bullrings refuses.
    m->campos().ponTexto("txtNombre", "");
    m->cmdAceptar_Click();
  });
  lista->cmdModificacion_Click();
  // The row was inserted without this column; saving with no municipality chosen writes -1.
  EXPECT_EQ(valor("SELECT A_LOCALIDADES FROM T_PLAZAS WHERE A_PLAZAS = ?", {sinLocalidad}).toInt(), -1);
  EXPECT_EQ(valor("SELECT NOMBRE FROM T_PLAZAS WHERE A_PLAZAS = ?", {sinLocalidad}).toString(), "");
  EXPECT_FALSE(valor("SELECT TELEFONO2 FROM T_PLAZAS WHERE A_PLAZAS = ?", {sinLocalidad}).isNull());
}

TEST_F(Plazas, Mataderos) {
  // The inner insert runs first and returns the key that the T_FICHAS row then refers to, which
  // makes Usado impossible to delete below.
  inserta("T_FICHAS", {{"A_Matadero", inserta("T_MATADEROS", {{"NOMBRE", "Usado"}})}});
  Abierta<frmMataderos> w;
  EXPECT_EQ(texto(w.get(), "txtLocalidad"), "DESCONOCIDO");

  prueba::alAbrir<frmModifMatadero>([&](frmModifMatadero* e) {
    EXPECT_EQ(e->windowTitle(), "Nuevo Matadero");
    e->campos().ponTexto("txtNombre", "D'Alba");
    e->campos().ponTexto("txtDireccion", "C/ Real");
    QTest::keyClicks(e->campos().caja("txtNumExplotacion"), "es1");
    QTest::keyClick(e->campos().caja("txtDireccion"), Qt::Key_Enter);
  });
  QTest::keyClick(w->lista()->grid(), Qt::Key_Return);  // Enter is Alta
  EXPECT_EQ(w->lista()->texto("NOMBRE"), "D'Alba");
  const qint64 nuevo = w->lista()->clave();
  // In SQL a null operand makes the whole joined text null. So this result shows ES1, C/ Real, the
  // key 0 for no locality, and a CONTACTO that is empty but not null.
  EXPECT_EQ(valor("SELECT NUMEXPLOTACION || DIRECCION || A_LOCALIDADES || CONTACTO FROM T_MATADEROS WHERE "
                  "A_MATADEROS = ?",
                  {nuevo})
                .toString(),
            "ES1C/ Real0");
  EXPECT_EQ(texto(w.get(), "txtProvincia"), "DESCONOCIDO");

  // Modifying: give it the second municipality, then keep it.
  prueba::alAbrir<frmModifMatadero>([&](frmModifMatadero* e) {
    EXPECT_EQ(e->selector().txtMunicipio->text(), "DESCONOCIDO");
    eligeMunicipio(e->selector(), 1);
    e->cmdAceptar_Click();
  });
  w->cmdModificacion_Click();
  EXPECT_EQ(w->Localidad, "Mérida");
  EXPECT_EQ(w->Provincia, "Badajoz");
  // The second edit leaves the chooser alone, so the municipality has to survive from the loaded
  // row.
  prueba::alAbrir<frmModifMatadero>([&](frmModifMatadero* e) {
    EXPECT_EQ(e->selector().txtMunicipio->text(), "Mérida");
    e->campos().ponTexto("txtFax", "924");
    e->cmdAceptar_Click();
  });
  w->cmdModificacion_Click();
  EXPECT_EQ(valor("SELECT A_LOCALIDADES || FAX FROM T_MATADEROS WHERE A_MATADEROS = ?", {nuevo}).toString(),
            QString::number(locs_[1]) + "924");
  EXPECT_EQ(w->lista()->clave(), nuevo);

  // Row 0 is Usado, the one in use, although D'Alba comes before it by name: this list is not
  // sorted by name.
  w->lista()->irA(0);
  w->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar este matadero porque lo utiliza 1 ejemplar.");
  w->lista()->posicionaClave(nuevo);
  confirma("continuar");
  w->cmdBaja_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar el matadero D'Alba");
  EXPECT_EQ(cuenta("T_MATADEROS"), 1);

  // This must come before the next declaration, which hides the fixture's method of the same name
  // for the rest of the test.
  vacia({"T_MATADEROS"});
  Abierta<frmMataderos> vacia;
  vacia->cmdModificacion_Click();
  vacia->cmdBaja_Click();
  // Takes the last two messages, one from each handler, since earlier steps have left messages of
  // their own.
  EXPECT_EQ(guion->textosMostrados().mid(guion->textosMostrados().size() - 2), QStringList(2, "No hay mataderos"));
}
