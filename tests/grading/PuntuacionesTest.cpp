// The tienta, lidia and esquema score catalogues: limits, orders, repeated
// codes, refused deletions, and the item and value pickers through a
// stand-in score editor.

#include <QSpinBox>
#include <QTest>

#include "Apoyo.h"
#include "grading/SelectoresPuntuacion.h"
#include "grading/VentanaPuntuaciones.h"

using grading::Sistema;
using prueba::Abierta;
using prueba::control;

namespace {

// The tests drive the catalogue windows by calling their click handlers and filling their fields,
// then look at three things: the lists on screen, the messages recorded by the scripted dialogs,
// and the stored rows. Sistema selects which set of tables a helper writes to, so the same steps
// can be run on tienta, lidia and esquema and their differences compared. Rows inserted directly
// skip the windows' checks, which is how states beyond the limits are set up. Answers to
// confirmations have to be queued before the click that asks for them.
class Puntuaciones : public prueba::Grading {
 protected:
  void SetUp() override {
    vacia({"T_TIPOS_PUNTUACIONES_TIENTA", "T_PUNTUACIONES_TIENTA", "T_TIPOS_PUNTUACIONES_LIDIA", "T_PUNTUACIONES_LIDIA",
           "T_TIPOS_PUNTUACIONES_ESQUEMA", "T_PUNTUACIONES_ESQUEMA", "T_NOTAS_TIENTA", "T_NOTAS_LIDIA",
           "T_NOTAS_ESQUEMA"});
  }
  // Writes straight to the table, so neither the limit on items nor the handling of a blank order
  // applies. An open window is not told of the new row; tests insert before opening it.
  qint64 item(Sistema s, const QString& desc, const QVariant& orden = "1") {
    return inserta(grading::Tablas(s).items.toLatin1().constData(), {{"Descripcion", desc}, {"Orden", orden}});
  }
  // The names of the item key and code columns differ between systems and come from Tablas. The
  // item need not exist, which one test relies on to store values without a parent.
  qint64 valorDe(Sistema s, qint64 it, const QString& cod, int v) {
    const auto& t = grading::Tablas(s);
    return inserta(t.valores.toLatin1().constData(),
                   {{t.claveItem, it}, {t.codValor, cod}, {"Descripcion", "Valor " + cod}, {"Valor", v}});
  }
  // Goes through the same handlers as a user: alta opens the fields, Aceptar validates and saves.
  // A refusal shows up only in guion or in the window's state, so the caller has to check for it.
  void nuevoItem(grading::VentanaPuntuaciones* w, const QString& desc, const QString& orden) {
    w->cmdAlta_Click();
    control(w, "txtTiposDescripcion")->setText(desc);
    control(w, "txtTiposOrden")->setText(orden);
    w->cmdAceptarTipos_Click();
  }
  // The value goes to the item currently selected in the window. The apostrophe in the description
  // makes each value saved this way also exercise the quoting of text on its way to the database.
  void nuevoValor(grading::VentanaPuntuaciones* w, const QString& cod, int v) {
    w->cmdAltaPuntua_Click();
    control(w, "txtPuntuaCodigo")->setText(cod);
    control(w, "txtPuntuaPuntua")->setText("d'" + cod);
    control<QSpinBox>(w, "txtNValorPuntua")->setValue(v);
    w->cmdAceptarPuntua_Click();
  }
};

TEST_F(Puntuaciones, TientaAdmiteCincoApartados) {
  // Four items leave room for exactly one more, so the fifth tests the last accepted alta and the
  // sixth the first refused one.
  for (int i = 1; i <= 4; ++i) item(Sistema::Tienta, QStringLiteral("A%1").arg(i), QString::number(i));
  {
    Abierta<frmPuntuacionesTienta> w;
    w->cmdAlta_Click();
    EXPECT_EQ(control<QSpinBox>(w.get(), "txtNAprobado")->value(), 0);
    EXPECT_TRUE(control(w.get(), "txtTiposDescripcion")->isVisible());
    control(w.get(), "txtTiposDescripcion")->setText("Quinto");
    w->cmdAceptarTipos_Click();
    EXPECT_EQ(w->items()->cuenta(), 5);
    EXPECT_FALSE(control(w.get(), "txtTiposDescripcion")->isVisible());
    // With five items the refusal comes at alta itself, before any field is shown, and its message
    // carries no icon.
    w->cmdAlta_Click();
    EXPECT_EQ(guion->ultimo(), "No pueden existir más de 5 apartados - Debe eliminar alguno antes de dar otro de alta.");
    EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Ninguno);
    EXPECT_FALSE(control(w.get(), "txtTiposDescripcion")->isVisible());
    // Exactly five items is within the limit, so the window closes.
    w->cmdExit_Click();
    EXPECT_FALSE(w.abierta());
  }
  // Six items brought in by other means: leaving is refused until one goes.
  const qint64 sexto = item(Sistema::Tienta, "Sexto", "6");
  Abierta<frmPuntuacionesTienta> w;
  // The limit is checked again on leaving, which catches items that did not come through alta.
  w->cmdExit_Click();
  EXPECT_TRUE(w.abierta());
  EXPECT_EQ(guion->ultimo(),
            "No pueden existir más de 5 apartados - Debe eliminar los que desee para no superar este límite.");
  // Baja acts on the selected row, so the sixth item has to be selected first.
  w->items()->posicionaClave(sexto);
  confirma();
  w->cmdBaja_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar el apartado Sexto");
  w->cmdExit_Click();
  EXPECT_FALSE(w.abierta());
  // Lidia has no limit.
  for (int i = 0; i < 7; ++i) item(Sistema::Lidia, "L");
  Abierta<frmPuntuacionesLidia> l;
  nuevoItem(l.get(), "Octavo", "");
  EXPECT_EQ(cuenta("T_TIPOS_PUNTUACIONES_LIDIA"), 8);
  l->cmdExit_Click();
  EXPECT_FALSE(l.abierta());
}

TEST_F(Puntuaciones, EsquemaDiezApartadosDeSeisValores) {
  for (int i = 1; i <= 9; ++i) item(Sistema::Esquema, QStringLiteral("E%1").arg(i), QString::number(i));
  Abierta<frmPuntuacionesEsquema> w;
  // The tenth item is the last one accepted, so no message may have appeared by the next line.
  nuevoItem(w.get(), "Décimo", "10");
  EXPECT_TRUE(textos().isEmpty());
  w->cmdAlta_Click();
  EXPECT_EQ(guion->ultimo(), "No se pueden dar de alta mas de 10 apartados");
  // The refused alta still leaves modoEdicion at "Alta" although the fields stay hidden, so the
  // mode alone does not tell whether an edit is open.
  EXPECT_EQ(w->modoEdicion(), "Alta");
  EXPECT_FALSE(control(w.get(), "txtTiposDescripcion")->isVisible());
  // Earlier messages are dropped so that the empty textos() below speaks only for the six values.
  guion->llamadas.clear();
  // Codes run 1, 0, 1, 0, 1, 0 while the values fall from 6 to 1. Esquema accepts the repeats, and
  // the list must come out in the reverse of the order of entry.
  for (int v = 1; v <= 6; ++v) nuevoValor(w.get(), QString::number(v % 2), 7 - v);  // codes repeat
  EXPECT_TRUE(textos().isEmpty());
  EXPECT_EQ(prueba::columna(*w->valores(), "Valor"), (QStringList{"1", "2", "3", "4", "5", "6"}));
  w->cmdAltaPuntua_Click();
  EXPECT_EQ(guion->ultimo(), "No se pueden dar de alta más de 6 valores");
  // The limit of six is per item: the second item starts empty and takes a value although the
  // first is full.
  w->items()->irA(1);
  nuevoValor(w.get(), "X", 1);
  EXPECT_EQ(w->valores()->cuenta(), 1);
  // The apostrophe must come back as a single one, neither lost nor doubled.
  EXPECT_EQ(valor("SELECT Descripcion FROM T_PUNTUACIONES_ESQUEMA WHERE CodPuntuacionEsquema = 'X'"), "d'X");
}

TEST_F(Puntuaciones, OrdenVacioYOrdenDeLasListas) {
  struct Caso {
    Sistema s;
    // What the Orden column holds after saving an item whose order was left blank.
    const char* guardado;
    QStringList lista;
  };
  // Tienta and esquema turn a blank order into 0 and sort as numbers, giving 0, 2, 10; sorted as
  // text, 10 would come before 2. Lidia keeps the blank and does not list by number: 10 comes
  // before 2 and the blank is last.
  const Caso casos[] = {{Sistema::Tienta, "0", {"sin orden", "dos", "diez"}},
                        {Sistema::Esquema, "0", {"sin orden", "dos", "diez"}},
                        {Sistema::Lidia, "", {"diez", "dos", "sin orden"}}};
  for (const Caso& c : casos) {
    // The higher order is stored first, so a list in order of entry can't pass for one sorted by
    // number.
    item(c.s, "diez", "10");
    item(c.s, "dos", "2");
    // The window type depends on the case, so it is held through the common base class and shown
    // by hand. It is destroyed at the end of each pass, before the next system's window is
    // created.
    std::unique_ptr<grading::VentanaPuntuaciones> w;
    if (c.s == Sistema::Tienta) w.reset(new frmPuntuacionesTienta);
    else if (c.s == Sistema::Lidia) w.reset(new frmPuntuacionesLidia);
    else w.reset(new frmPuntuacionesEsquema);
    w->show();
    nuevoItem(w.get(), "sin orden", "");
    EXPECT_EQ(prueba::columna(*w->items(), "Descripcion"), c.lista);
    EXPECT_EQ(valor(QStringLiteral("SELECT Orden FROM %1 WHERE Descripcion = 'sin orden'").arg(grading::Tablas(c.s).items)),
              c.guardado);
  }
}

TEST_F(Puntuaciones, CodigoRepetidoEnUnApartado) {
  const qint64 a = item(Sistema::Tienta, "Caballo");
  item(Sistema::Tienta, "Muleta", "2");
  valorDe(Sistema::Tienta, a, "BU", 5);
  Abierta<frmPuntuacionesTienta> w;
  // "bu" clashes with the stored "BU", so the check ignores case.
  nuevoValor(w.get(), "bu", 3);
  EXPECT_EQ(guion->ultimo(), "No se puede repetir el mismo código de tienta para esta categpría");
  // After the refusal the edit stays open with its fields visible, so the code can be corrected,
  // and nothing has been stored.
  EXPECT_EQ(w->modoEdicion(), "AltaPuntua");
  EXPECT_TRUE(control(w.get(), "txtPuntuaCodigo")->isVisible());
  EXPECT_EQ(cuenta("T_PUNTUACIONES_TIENTA"), 1);
  nuevoValor(w.get(), "MA", 9);
  nuevoValor(w.get(), "RE", 1);
  // The list goes by value, not by code or entry: RE 1, BU 5, MA 9.
  EXPECT_EQ(prueba::columna(*w->valores(), "CodPuntuacionTienta"), (QStringList{"RE", "BU", "MA"}));
  // A change to a code the item has is accepted and moves by its value.
  w->valores()->irA(0);
  // Row 0 is RE, the lowest value, which the 1 on the next line confirms.
  w->cmdModifPuntua_Click();
  EXPECT_EQ(control<QSpinBox>(w.get(), "txtNValorPuntua")->value(), 1);
  // RE becomes a second BU in the same item. The repeated-code check applies to new values and not
  // to changes, and 99 moves the row to the end: BU 5, MA 9, BU 99.
  control(w.get(), "txtPuntuaCodigo")->setText("BU");
  control<QSpinBox>(w.get(), "txtNValorPuntua")->setValue(99);
  w->cmdAceptarPuntua_Click();
  EXPECT_EQ(prueba::columna(*w->valores(), "CodPuntuacionTienta"), (QStringList{"BU", "MA", "BU"}));
  // The same code under another item, and lidia, are accepted.
  w->items()->irA(1);
  // Repeats are looked for within one item only, so Muleta may have its own BU.
  nuevoValor(w.get(), "BU", 2);
  const qint64 l = item(Sistema::Lidia, "Lidia");
  valorDe(Sistema::Lidia, l, "BU", 1);
  Abierta<frmPuntuacionesLidia> wl;
  nuevoValor(wl.get(), "bu", 2);
  EXPECT_EQ(cuenta("T_PUNTUACIONES_LIDIA"), 2);
}

TEST_F(Puntuaciones, SinApartadosLaListaMuestraTodosLosValores) {
  // No item has key 77 or 78. With no item selected the values list is not filtered, and it still
  // goes by value: Y 1, then X 2.
  valorDe(Sistema::Tienta, 77, "X", 2);
  valorDe(Sistema::Tienta, 78, "Y", 1);
  Abierta<frmPuntuacionesTienta> w;
  EXPECT_EQ(prueba::columna(*w->valores(), "CodPuntuacionTienta"), (QStringList{"Y", "X"}));
  // Without an item a value can't be added. The attempt does not enter edit mode and shows no
  // message, as the exact list of two texts below confirms.
  w->cmdAltaPuntua_Click();
  EXPECT_TRUE(w->modoEdicion().isEmpty());
  w->cmdModificacion_Click();
  w->cmdBaja_Click();
  EXPECT_EQ(textos(), (QStringList{"No existe ningún apartado a Modificar.", "No existe ningún apartado a Eliminar."}));
  // Lidia's messages on an empty values list have no accent.
  item(Sistema::Lidia, "Vacío");
  Abierta<frmPuntuacionesLidia> l;
  l->cmdModifPuntua_Click();
  l->cmdBajaPuntua_Click();
  // textos() keeps growing through the test, so mid(2) skips the two tienta messages already
  // checked.
  EXPECT_EQ(textos().mid(2), (QStringList{"No existe ninguna puntuacion a Modificar.", "No existe ninguna puntuacion a Eliminar."}));
}

TEST_F(Puntuaciones, BajasRehusadasMientrasHayPuntuaciones) {
  const qint64 a = item(Sistema::Tienta, "Caballo");
  const qint64 v1 = valorDe(Sistema::Tienta, a, "B", 1);
  const qint64 v2 = valorDe(Sistema::Tienta, a, "M", 2);
  inserta("T_NOTAS_TIENTA", {{"A_Fichas", 5}, {"A_Categorias_Tienta", a}, {"A_Puntuaciones_Tienta", v1}});
  // This score has 0 as its category and points to the item only through v1. Both refusals below
  // must count 2, so an item's uses are also found by way of its values.
  inserta("T_NOTAS_TIENTA", {{"A_Fichas", 6}, {"A_Categorias_Tienta", 0}, {"A_Puntuaciones_Tienta", v1}});
  Abierta<frmPuntuacionesTienta> w;
  w->cmdBajaPuntua_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar esta puntuación porque la utilizan 2 puntuaciones de ejemplares.");
  w->cmdBaja_Click();
  EXPECT_EQ(guion->ultimo(), "No se puede eliminar este apartado porque lo utilizan 2 puntuaciones de ejemplares.");
  // The refusal comes before any question, so no confirmation was asked for.
  EXPECT_TRUE(entradas().isEmpty());
  // No score uses v2, so this baja gets as far as the confirmation and removes one of the two
  // values.
  w->valores()->posicionaClave(v2);
  confirma("continuar");
  w->cmdBajaPuntua_Click();
  EXPECT_EQ(entradas().last(), "Va a eliminar la puntuación Valor M");
  EXPECT_EQ(cuenta("T_PUNTUACIONES_TIENTA"), 1);
  // Esquema scores reach their item through the value only.
  const qint64 e = item(Sistema::Esquema, "Hechuras");
  const qint64 ve = valorDe(Sistema::Esquema, e, "A", 1);
  inserta("T_NOTAS_ESQUEMA", {{"A_Fichas", 5}, {"A_Puntuaciones_Esquema", ve}});
  // One use gives the singular wording, "utiliza 1 puntuación de un ejemplar".
  EXPECT_EQ(grading::EliminaItem(Sistema::Esquema, e),
            "No se puede eliminar este apartado porque lo utiliza 1 puntuación de un ejemplar.");
  // With its only score gone, the item can be deleted.
  bd().execute("DELETE FROM T_NOTAS_ESQUEMA");
  // An item goes with its values, all or nothing.
  const int escrituras = prueba::compruebaAtomicidad(bd(), [&] { grading::EliminaItem(Sistema::Esquema, e); });
  // The deletion makes two writes, one for the values and one for the item. Adding another write
  // to EliminaItem changes this count.
  EXPECT_EQ(escrituras, 2);
  // An empty result means the deletion was not refused; otherwise the text is the reason.
  EXPECT_EQ(grading::EliminaItem(Sistema::Esquema, e), "");
  EXPECT_EQ(cuenta("T_PUNTUACIONES_ESQUEMA"), 0);
}

// The score editor of one animal, as the pickers see it.
class Editor : public prueba::Llamador {
 public:
  // The name stands for the real editor's window name and must match it exactly, since it selects
  // which pickers work with this object. The two listed controls receive the chosen texts.
  explicit Editor(const QString& nombre) : Llamador(nombre, {"txtApartado", "txtPuntuacion"}) {
    // The keys are kept as dynamic properties, with 0 for nothing chosen. The value picker reads
    // CodApartado to know which item's values to list.
    setProperty("CodApartado", 0);
    setProperty("CodPuntuacion", 0);
  }
};

TEST_F(Puntuaciones, SelectoresEscribenEnElEditor) {
  const qint64 a = item(Sistema::Lidia, "Capote");
  const qint64 b = item(Sistema::Lidia, "Muleta");
  valorDe(Sistema::Lidia, a, "AA", 1);
  // Entered as 10, 2, 9 so that order of entry, which is also text order, differs from order by
  // value.
  for (int v : {10, 2, 9}) valorDe(Sistema::Lidia, b, QString::number(v), v);
  Editor editor("frmModifPuntuacionLidia");
  {  // No item chosen yet: nothing listed, nothing written.
    Abierta<frmLstT_Puntuaciones_lidia> v;
    EXPECT_EQ(v->lista()->cuenta(), 0);
    // Accepting with an empty list gives a message, closes the picker and leaves CodPuntuacion at
    // 0.
    v->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "Debe definir puntuaciones en Ficheros Auxiliares");
    EXPECT_FALSE(v.abierta());
    EXPECT_EQ(editor.property("CodPuntuacion").toLongLong(), 0);
  }
  {
    Abierta<frmListaPuntuacionLidia> i;
    i->lista()->irA(1);
    // Return on the grid does the same as the accept button: it writes the selected row to the
    // editor and closes.
    QTest::keyClick(i->lista()->grid(), Qt::Key_Return);
    EXPECT_FALSE(i.abierta());
  }
  // The picker hands over both the visible text and the key; the value picker depends on the key.
  EXPECT_EQ(editor.texto("txtApartado"), "Muleta");
  EXPECT_EQ(editor.property("CodApartado").toLongLong(), b);
  {
    Abierta<frmLstT_Puntuaciones_lidia> v;
    // Lidia sorts by the numeric value, so 10 comes last.
    EXPECT_EQ(prueba::columna(*v->lista(), "CodPuntuacionLidia"), (QStringList{"2", "9", "10"}));
    v->lista()->irA(2);
    v->cmdAceptar_Click();
  }
  EXPECT_EQ(editor.texto("txtPuntuacion"), "10");
  const qint64 diez = editor.property("CodPuntuacion").toLongLong();
  {  // Another item leaves the value until the value picker runs again;
     // cancelling changes nothing.
    Abierta<frmListaPuntuacionLidia> i;
    // The freshly opened picker is on its first row, Capote, so accepting changes the editor's
    // item from Muleta.
    i->cmdAceptar_Click();
    Abierta<frmLstT_Puntuaciones_lidia> v;
    // The list already follows the new item, whose only value is AA.
    EXPECT_EQ(prueba::columna(*v->lista(), "CodPuntuacionLidia"), QStringList{"AA"});
    v->cmdExit_Click();
  }
  EXPECT_EQ(editor.texto("txtApartado"), "Capote");
  EXPECT_EQ(editor.texto("txtPuntuacion"), "10");
  // Text and key are checked separately, as they are stored apart and must keep referring to the
  // same value.
  EXPECT_EQ(editor.property("CodPuntuacion").toLongLong(), diez);
  // The tienta value picker lists values as stored.
  const qint64 t = item(Sistema::Tienta, "Caballo");
  for (int v : {10, 2, 9}) valorDe(Sistema::Tienta, t, QString::number(v), v);
  Editor tienta("frmModifPuntuacionTienta");
  // The key is set directly, without the item picker, since the value picker needs nothing else.
  tienta.setProperty("CodApartado", t);
  Abierta<frmLstT_Puntuaciones_Tienta> v;
  // The same three values as for lidia, but here they stay in order of entry.
  EXPECT_EQ(prueba::columna(*v->lista(), "CodPuntuacionTienta"), (QStringList{"10", "2", "9"}));
}

}  // namespace
