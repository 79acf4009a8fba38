// The tienta and lidia grading catalogues: opening from the auxiliary-files
// menu, the messages of an empty catalogue, the three editors with their
// checks, the proposed order, and the deletions.

#include <QLineEdit>
#include <QTest>

#include "Apoyo.h"
#include "animals/frmAyuda.h"
#include "grading/Ventanas.h"
#include "grading/VentanaCalificaciones.h"
#include "grading/frmCafApartado.h"
#include "grading/frmCafCalificaciones.h"
#include "grading/frmCafSubApartado.h"
#include "lookup/frmAuxiliares.h"

using grading::Modalidad;
using prueba::Abierta;
using prueba::control;

namespace {

// Fixture for the catalogue tests. The helpers insert rows straight into the tables and return the
// new key, so a test can seed data before a window opens and later look the same row up again by
// key.
class Calificaciones : public prueba::Grading {
 protected:
  // Tests compare absolute row counts and read lists by position, so the category, sub-category,
  // grade type and grade tables of both modes start empty. A leftover category would shift row 0,
  // which the windows open on.
  void SetUp() override {
    vacia({"T_CATEGORIAS_TIENTA", "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_CATEGORIAS_LIDIA",
           "T_SUBCATEGORIAS_LIDIA", "T_TIPOS_CALIFICACIONES_LIDIA", "T_CALIFICACIONES_TIENTA",
           "T_CALIFICACIONES_LIDIA"});
  }
  // The code is text, not a number: tests rely on "10", "2" and "01" reaching the table exactly as
  // given.
  qint64 catTienta(const QString& cod, const QString& desc) {
    return categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", cod, desc);
  }
  // Lidia twin of catTienta. It leaves idCategoriaTienta unset; the test that needs that link
  // inserts its row by hand.
  qint64 catLidia(const QString& cod, const QString& desc) {
    return categoria("T_CATEGORIAS_LIDIA", "CodCategoriasLidia", cod, desc);
  }
  // Fills Descripcion and leaves DescripcionH, the percentage and the value unset. The order is
  // text too, which is what makes "9" the maximum over "12" in the proposed order test.
  qint64 tipoTienta(qint64 cat, const QString& cod, const QString& orden, const QString& desc = "Bueno") {
    return inserta("T_TIPOS_CALIFICACIONES_TIENTA",
                   {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", cod}, {"Orden", orden}, {"Descripcion", desc}});
  }
  // Opens the grade type editor from the catalogue and acts on it.
  template <class W, class E>
  void editor(W* w, void (W::*boton)(), std::function<void(E*)> accion) {
    // The action has to be registered before the button is pressed: the press opens the editor,
    // and the action then runs against it while it is open. W is the type that declares the
    // button, so a derived window converts to it at the call.
    prueba::alAbrir<E>(std::move(accion));
    (w->*boton)();
  }
};

// Presses the five catalogue buttons of the menu and checks the name of the window that each one
// opens.
TEST_F(Calificaciones, CadaCatalogoSeAbreDesdeFicherosAuxiliares) {
  // The buttons are expected to open windows by name, so the grading windows are registered before
  // the first press.
  grading::RegistraVentanas();
  const std::pair<void (frmAuxiliares::*)(), const char*> casos[] = {
      {&frmAuxiliares::cmdCalificacionesTienta_Click, "frmCalificacionesTienta"},
      {&frmAuxiliares::cmdCalifLidia_Click, "frmCalificacionesLidia"},
      {&frmAuxiliares::cmdPuntuacionesTienta_Click, "frmPuntuacionesTienta"},
      {&frmAuxiliares::cmdPuntuacionesLidia_Click, "frmPuntuacionesLidia"},
      {&frmAuxiliares::cmdPuntuacionesEsquema_Click, "frmPuntuacionesEsquema"}};
  frmAuxiliares menu;
  for (const auto& [boton, nombre] : casos) {
    SCOPED_TRACE(nombre);
    // Forgets the windows opened by the previous case. Without it the list would grow with each
    // button and the comparison with a single name would fail from the second case on.
    forms::olvidaModales();
    (menu.*boton)();
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{nombre});
  }
  EXPECT_TRUE(textos().isEmpty());
}

// With no category at all, the buttons must answer with a message and open no editor. The wording
// depends on the mode as well as on the button, so both windows run through one table.
TEST_F(Calificaciones, SinApartadosCadaBotonDaSuMensaje) {
  using V = grading::VentanaCalificaciones;
  struct Caso {
    Modalidad m;
    void (V::*boton)();
    const char* mensaje;
  };
  // The same press can differ by mode. Changing a sub-category says "Debe definir primero un
  // apartado" in tienta but "No existe ningún subapartado a Modificar." in lidia, and adding a
  // grade type says "definir" in tienta but "indicar" in lidia.
  const Caso casos[] = {
      {Modalidad::Tienta, &V::ModifApartado, "No existe ningún apartado a Modificar."},
      {Modalidad::Tienta, &V::BajaApartado, "No existe ningún apartado a Eliminar."},
      {Modalidad::Tienta, &V::AltaSubapartado, "Debe definir primero un apartado"},
      {Modalidad::Tienta, &V::ModifSubapartado, "Debe definir primero un apartado"},
      {Modalidad::Tienta, &V::BajaSubapartado, "No existe ningún subapartado a Eliminar."},
      {Modalidad::Tienta, &V::AltaCalificacion, "Debe definir primero un apartado"},
      {Modalidad::Tienta, &V::ModifCalificacion, "Debe definir primero un apartado"},
      {Modalidad::Tienta, &V::BajaCalificacion, "Debe definir primero un apartado"},
      {Modalidad::Lidia, &V::ModifApartado, "No existe ningún apartado a Modificar."},
      {Modalidad::Lidia, &V::AltaSubapartado, "Debe definir primero un apartado"},
      {Modalidad::Lidia, &V::ModifSubapartado, "No existe ningún subapartado a Modificar."},
      {Modalidad::Lidia, &V::AltaCalificacion, "Debe indicar primero un apartado"},
      {Modalidad::Lidia, &V::ModifCalificacion, "No existe ninguna calificación a Modificar."},
      {Modalidad::Lidia, &V::BajaCalificacion, "No existe ninguna calificación a Eliminar."}};
  Abierta<frmCalificacionesTienta> tienta;
  Abierta<frmCalificacionesLidia> lidia;
  for (const Caso& c : casos) {
    // Both windows derive from VentanaCalificaciones. The casts give the conditional a common
    // type, so one member pointer serves either window.
    V* w = c.m == Modalidad::Tienta ? static_cast<V*>(tienta.get()) : static_cast<V*>(lidia.get());
    EXPECT_EQ(w->subcategorias()->cuenta() + w->tipos()->cuenta(), 0);
    (w->*c.boton)();
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje)) << c.mensaje;
  }
  // Checked after the whole loop: none of the presses may have got as far as an editor.
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  // Ctrl+C adds a grade type in the lidia window only.
  guion->llamadas.clear();
  // The messages were cleared just above, so an empty list here proves that the tienta window
  // ignored the key. The key goes to the category grid, as it would with the focus there.
  QTest::keyClick(tienta->categorias()->grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(textos().isEmpty());
  QTest::keyClick(lidia->categorias()->grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(guion->ultimo(), "Debe indicar primero un apartado");
}

// The help window is filled by the lidia window that opens it. Entry 8 is the last one with text
// and entry 9 must stay blank, which fixes the number of shortcuts at nine.
TEST_F(Calificaciones, AyudaDeLaVentanaDeLidia) {
  // This test registers the help window itself, since w->Ayuda() is expected to open it under this
  // name.
  forms::registra("frmAyuda", [] { return new frmAyuda; });
  Abierta<frmCalificacionesLidia> w;
  prueba::alAbrir<frmAyuda>([](frmAyuda* a) {
    EXPECT_EQ(a->Ayuda(0)->text(), "Ctrl+A Alta Apartado");
    EXPECT_EQ(a->Ayuda(8)->text(), "Ctrl+R Editar Calificación");
    EXPECT_EQ(a->Ayuda(9)->text(), "");
  });
  w->Ayuda();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmAyuda"});
}

// Categories sort by the value of their number although it is stored as text: 2, 2, 10, where a
// text sort would put "10" first. The editor part then covers refused input, text kept as typed
// and a change in lidia.
TEST_F(Calificaciones, ApartadosSeListanPorNumeroYSeEditan) {
  catTienta("10", "Diez");
  catTienta("2", "Dos");
  catTienta("2", "Otro dos");
  Abierta<frmCalificacionesTienta> w;
  EXPECT_EQ(prueba::columna(*w->categorias(), "Descripcion"), (QStringList{"Dos", "Otro dos", "Diez"}));

  // Not a number, then "01" stored as typed with an apostrophe in the name.
  editor<grading::VentanaCalificaciones, frmCafApartado>(w.get(), &grading::VentanaCalificaciones::AltaApartado,
                                                          [&](frmCafApartado* e) {
                                                            // A refused number empties its box and leaves the
                                                            // editor open, so the same editor goes on to the
                                                            // next attempt.
                                                            control(e, "txtNumero")->setText("x");
                                                            e->cmdAceptar_Click();
                                                            EXPECT_EQ(guion->ultimo(), "El número debe ser un valor numérico");
                                                            EXPECT_EQ(control(e, "txtNumero")->text(), "");
                                                            EXPECT_TRUE(e->isVisible());
                                                            // The box is empty after the refusal above, so this
                                                            // press tests a missing number. It must add a second
                                                            // message, hence the count of 2.
                                                            e->cmdAceptar_Click();  // empty
                                                            EXPECT_EQ(textos().size(), 2);
                                                            control(e, "txtNumero")->setText("01");
                                                            control(e, "txtApartado")->setText("Bravura d'o");
                                                            e->cmdAceptar_Click();
                                                          });
  // The name is passed as a bound parameter because its apostrophe would end a quoted SQL literal.
  // Getting "01" back shows that the leading zero was not lost through a conversion to a number.
  EXPECT_EQ(valor("SELECT CodCategoriasTienta FROM T_CATEGORIAS_TIENTA WHERE Descripcion = ?", {"Bravura d'o"}),
            "01");
  // Three seeded categories plus the new one. The refused attempts must not have stored anything.
  EXPECT_EQ(w->categorias()->cuenta(), 4);
  // "01" counts as 1 and so sorts ahead of both 2s, at row 0.
  EXPECT_EQ(w->categorias()->fila(), 0);

  // A lidia category copied from tienta keeps its link when changed.
  const qint64 l = inserta("T_CATEGORIAS_LIDIA", {{"CodCategoriasLidia", "1"}, {"Descripcion", "Lidia"}, {"idCategoriaTienta", 77}});
  // The table holds a single lidia category, so the window opens on it and the change applies to
  // row l without moving the selection.
  Abierta<frmCalificacionesLidia> wl;
  editor<grading::VentanaCalificaciones, frmCafApartado>(wl.get(), &grading::VentanaCalificaciones::ModifApartado,
                                                          [&](frmCafApartado* e) {
                                                            EXPECT_EQ(control(e, "txtApartado")->text(), "Lidia");
                                                            control(e, "txtApartado")->setText("Lidia nueva");
                                                            e->cmdAceptar_Click();
                                                          });
  // In SQL, joining with a null gives null. If saving dropped idCategoriaTienta, the whole result
  // would be null instead of "Lidia nueva/77".
  EXPECT_EQ(valor("SELECT Descripcion || '/' || idCategoriaTienta FROM T_CATEGORIAS_LIDIA WHERE A_Categorias_Lidia = ?", {l}),
            "Lidia nueva/77");
}

// A sub-category number must be unique within its category, compared as text. The same number in
// another category does not clash.
TEST_F(Calificaciones, SubapartadosUnicosEnSuApartado) {
  const qint64 a = catTienta("1", "Caballo");
  const qint64 b = catTienta("2", "Muleta");
  inserta("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", b}, {"CodCalificacionTienta", "5"}, {"Descripcion", "Otra"}});
  Abierta<frmCalificacionesTienta> w;
  // New sub-categories go to the selected category. If the window did not start on a, the checks
  // below would be about the wrong one, so the test stops here.
  ASSERT_EQ(w->categorias()->clave(), a);
  editor<grading::VentanaCalificaciones, frmCafSubApartado>(
      w.get(), &grading::VentanaCalificaciones::AltaSubapartado, [&](frmCafSubApartado* e) {
        // "1" and "01" are equal as numbers but are both accepted, because the comparison is on
        // the text.
        const char* numeros[] = {"1", "01", "5"};  // "5" is another category's
        for (const char* n : numeros) {
          control(e, "txtNumero")->setText(n);
          control(e, "txtSubapartado")->setText(QStringLiteral("Sub %1").arg(n));
          e->cmdAceptar_Click();
          // After a successful save the editor stays open with the number box blank, ready for
          // another sub-category. This is why the loop can reuse e.
          EXPECT_TRUE(e->isVisible());
          EXPECT_EQ(control(e, "txtNumero")->text(), "");
        }
        // The list behind the editor is already up to date while the editor is still open.
        EXPECT_EQ(w->subcategorias()->cuenta(), 3);
        control(e, "txtNumero")->setText("1");
        // The clash is also found on leaving the box, before Accept is pressed. "1" was stored by
        // the first pass of the loop.
        e->txtNumero_LostFocus();
        EXPECT_EQ(guion->ultimo(), "El número indicado ya existe asociado a otro subapartado,indique otro");
        EXPECT_EQ(control(e, "txtNumero")->text(), "");
      });
  // The inner query sorts by key, which is the order of insertion, so the joined text shows the
  // three numbers in the order they were typed. Category b's own "5" is left out by the filter.
  EXPECT_EQ(valor("SELECT group_concat(c, ',') FROM (SELECT CodCalificacionTienta AS c FROM T_SUBCATEGORIAS_TIENTA "
                  "WHERE A_Categorias_Tienta = ? ORDER BY A_Subcategorias_Tienta)",
                  {a})
                .toString(),
            "1,01,5");
  // A change keeps its own number; another's of the category is refused.
  w->subcategorias()->irA(1);
  // Rows count from zero, so row 1 is the second sub-category, "01". Its key is kept to check that
  // the same row is still selected after the change.
  const qint64 sub = w->subcategorias()->clave();
  editor<grading::VentanaCalificaciones, frmCafSubApartado>(
      w.get(), &grading::VentanaCalificaciones::ModifSubapartado, [&](frmCafSubApartado* e) {
        control(e, "txtNumero")->setText("5");
        e->cmdAceptar_Click();
        EXPECT_EQ(guion->ultimo(), "El número indicado ya existe asociado a otro subapartado,indique otro");
        // Drops the refusal just checked, so that the empty list below speaks for the second
        // Accept alone.
        guion->llamadas.clear();
        control(e, "txtNumero")->setText("01");
        control(e, "txtSubapartado")->setText("Cambiado");
        e->cmdAceptar_Click();
        EXPECT_TRUE(textos().isEmpty());
      });
  EXPECT_EQ(w->subcategorias()->clave(), sub);
  EXPECT_EQ(w->subcategorias()->texto("Descripcion"), "Cambiado");
}

// Runs the grade type editor through its checks in the order they are made: code, order,
// description, percentage, value.
TEST_F(Calificaciones, ComprobacionesDelTipoDeCalificacion) {
  catTienta("1", "Caballo");
  Abierta<frmCalificacionesTienta> w;
  struct Caso {
    const char *codigo, *orden, *macho, *hembra, *porcentaje, *valor, *mensaje, *vaciada;
  };
  // Each case fills in enough to pass the checks before the one it aims at. One description is
  // enough, male or female. 9999999999 is made of digits but exceeds the 32-bit maximum of
  // 2147483647, and gets the same message as "abc".
  const Caso casos[] = {
      {"", "", "", "", "0", "0", "Debe especificar el código obligatoriamente", nullptr},
      {"A", "", "", "", "0", "0", "Debe especificar el orden obligatoriamente", nullptr},
      {"A", "1", "", "", "0", "0", "Debe especificar al menos una descripción", nullptr},
      {"A", "1", "Bueno", "", "abc", "0", "El valor de porcentaje de grupo tiene que ser un número", "txtPorcentajeGrupo"},
      {"A", "1", "", "Buena", "10", "1.2.3", "El valor de la calificacion tiene que ser un número", "txtValorCalificacion"},
      {"A", "1", "", "Buena", "9999999999", "1", "El valor de porcentaje de grupo tiene que ser un número", "txtPorcentajeGrupo"}};
  editor<grading::VentanaCalificaciones, frmCafCalificaciones>(
      w.get(), &grading::VentanaCalificaciones::AltaCalificacion, [&](frmCafCalificaciones* e) {
        for (const Caso& c : casos) {
          SCOPED_TRACE(c.mensaje);
          const std::pair<const char*, const char*> cajas[] = {
              {"txtCodigo", c.codigo},        {"txtOrden", c.orden},
              {"txtCalificacion", c.macho},   {"txtCalificacionHembra", c.hembra},
              {"txtPorcentajeGrupo", c.porcentaje}, {"txtValorCalificacion", c.valor}};
          // The editor stays open between cases, so all six boxes are written each time; otherwise
          // text from the previous case would carry over.
          for (const auto& [caja, texto] : cajas) control(e, caja)->setText(texto);
          e->cmdAceptar_Click();
          EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje));
          // The missing code, order and description cases carry a null here, as no box is expected
          // to be emptied for them.
          if (c.vaciada) {
            EXPECT_EQ(control(e, c.vaciada)->text(), "");
          }
        }
      });
  EXPECT_EQ(cuenta("T_TIPOS_CALIFICACIONES_TIENTA"), 0);
}

// What the editor accepts without a message, and how it is stored. The code, order and description
// keep their text, while percentage and value become whole numbers or null.
TEST_F(Calificaciones, TiposGuardadosComoSeTeclean) {
  const qint64 cat = catTienta("1", "Caballo");
  Abierta<frmCalificacionesTienta> w;
  struct Caso {
    const char *codigo, *orden, *macho, *hembra, *porcentaje, *valor;
    // An invalid QVariant stands for a null in the table.
    QVariant porcGuardado, valorGuardado;
  };
  // A code of three blanks and an order of "x" pass, since they are not empty. The percentage has
  // no 0 to 100 limit (250 and -5 are kept), "7,4" is stored as 7, and an empty box gives null.
  // The last two cases share code B and order 2, so neither has to be unique.
  const Caso casos[] = {{"   ", "x", "", "Buena", "250", "7,4", 250, 7},
                        {"B", "2", "Bravo", "", "-5", "", -5, QVariant()},
                        {"B", "2", "Bravo", "", "", "3", QVariant(), 3}};
  editor<grading::VentanaCalificaciones, frmCafCalificaciones>(
      w.get(), &grading::VentanaCalificaciones::AltaCalificacion, [&](frmCafCalificaciones* e) {
        // The category has no grade types yet, so the proposed order is 1.
        EXPECT_EQ(control(e, "txtOrden")->text(), "1");
        for (const Caso& c : casos) {
          const std::pair<const char*, const char*> cajas[] = {
              {"txtCodigo", c.codigo},        {"txtOrden", c.orden},
              {"txtCalificacion", c.macho},   {"txtCalificacionHembra", c.hembra},
              {"txtPorcentajeGrupo", c.porcentaje}, {"txtValorCalificacion", c.valor}};
          for (const auto& [caja, texto] : cajas) control(e, caja)->setText(texto);
          e->cmdAceptar_Click();
          EXPECT_TRUE(e->isVisible());
          // Reopened for the next one: initial texts and the greatest order.
          EXPECT_EQ(control(e, "txtCodigo")->text(), "");
          EXPECT_EQ(control(e, "txtPorcentajeGrupo")->text(), "0");
          // The list's current row must be the one just saved: its order is "x" after the first
          // case and "2" after the other two.
          EXPECT_EQ(w->tipos()->texto("Orden"), c.orden);
        }
        EXPECT_EQ(control(e, "txtOrden")->text(), "x");  // the text maximum
      });
  EXPECT_TRUE(textos().isEmpty());
  // Sorting by key returns the rows in the order they were saved, so row i belongs to casos[i].
  const db::Snapshot rs = bd().snapshot(
      "SELECT * FROM T_TIPOS_CALIFICACIONES_TIENTA WHERE A_Categorias_Tienta = ? ORDER BY A_Tipos_Calificaciones_Tienta",
      {cat});
  // Stops the test on a wrong count, because the loop below indexes three rows.
  ASSERT_EQ(rs.recordCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& f = rs.filas()[i];
    EXPECT_EQ(f[rs.columnas().indice("CodCalificacionTienta")].toString(), casos[i].codigo);
    EXPECT_EQ(f[rs.columnas().indice("Descripcion")].toString(), casos[i].macho);
    for (const auto& [campo, esperado] : {std::pair{"PorcGrupo", casos[i].porcGuardado},
                                           std::pair{"ValorCalificacion", casos[i].valorGuardado}}) {
      const QVariant v = f[rs.columnas().indice(campo)];
      // Null and zero are told apart here, since toInt() would turn both into 0.
      EXPECT_EQ(v.isNull(), !esperado.isValid()) << campo;
      if (esperado.isValid()) {
        EXPECT_EQ(v.toInt(), esperado.toInt()) << campo;
      }
    }
  }
}

// The proposal repeats the greatest stored order instead of going one past it, and the greatest is
// taken as text. The lists sort differently: by value in tienta, as text in lidia.
TEST_F(Calificaciones, OrdenPropuestoEsElMayorGuardado) {
  const qint64 vacia = catTienta("1", "Vacía");
  const qint64 tres = catTienta("2", "Tres");
  const qint64 doce = catTienta("3", "Doce");
  for (const char* o : {"1", "2", "3"}) tipoTienta(tres, o, o);
  for (int o = 1; o <= 12; ++o) tipoTienta(doce, QString::number(o), QString::number(o));
  // No grade types gives "1"; orders 1 to 3 give "3"; orders 1 to 12 give "9", because "9" comes
  // after "10", "11" and "12" as text.
  EXPECT_EQ(grading::OrdenPropuesto(Modalidad::Tienta, vacia), "1");
  EXPECT_EQ(grading::OrdenPropuesto(Modalidad::Tienta, tres), "3");
  EXPECT_EQ(grading::OrdenPropuesto(Modalidad::Tienta, doce), "9");
  // Listed by the order's value, equal orders by code.
  tipoTienta(tres, "B", "2");
  // Opened after the inserts, so the lists load with all the rows, including the second grade type
  // of order 2.
  Abierta<frmCalificacionesTienta> w;
  w->categorias()->irA(1);
  EXPECT_EQ(prueba::columna(*w->tipos(), "CodCalificacionTienta"), (QStringList{"1", "2", "B", "3"}));
  w->categorias()->irA(2);
  // Skips orders 1 to 8 to look at the step from 9 to 10, where sorting by value and sorting as
  // text part ways.
  EXPECT_EQ(prueba::columna(*w->tipos(), "Orden").mid(8), (QStringList{"9", "10", "11", "12"}));
  // Lidia lists orders as text.
  const qint64 l = catLidia("1", "L");
  for (const char* o : {"10", "9", "2"})
    inserta("T_TIPOS_CALIFICACIONES_LIDIA", {{"A_Categorias_Lidia", l}, {"CodCalificacionLidia", o}, {"Orden", o}});
  Abierta<frmCalificacionesLidia> wl;
  // As text "10" comes before "2", since the first characters are compared first.
  EXPECT_EQ(prueba::columna(*wl->tipos(), "Orden"), (QStringList{"10", "2", "9"}));
}

// On leaving a description box, the abbreviation may be replaced by the first six characters of
// the description. Which box may do so depends on the mode and on whether the grade type is being
// added or changed.
TEST_F(Calificaciones, AbreviaturaPropuestaSegunModo) {
  const qint64 cat = catTienta("1", "Caballo");
  tipoTienta(cat, "A", "1", "Abc");
  catLidia("1", "L");
  struct Caso {
    Modalidad m;
    bool alta;
    const char* caja;
    const char* texto;
    const char* otra;  // the other description box's text
    const char* resultado;
  };
  // The female box leads in tienta and the male box in lidia: the leading box replaces the
  // abbreviation even when the other is filled. The other box does so just when adding with the
  // leading box empty. "Excelente" gives "Excele"; "Bueno", with five letters, leaves the
  // abbreviation as it was.
  const Caso casos[] = {
      {Modalidad::Tienta, true, "txtCalificacionHembra", "Excelente", "", "Excele"},
      {Modalidad::Tienta, true, "txtCalificacion", "Bravísimo", "Excelente", "previa"},
      {Modalidad::Tienta, true, "txtCalificacion", "Bravísimo", "", "Bravís"},
      {Modalidad::Tienta, false, "txtCalificacion", "Bravísimo", "", "previa"},
      {Modalidad::Tienta, false, "txtCalificacionHembra", "Excelente", "x", "Excele"},
      {Modalidad::Lidia, true, "txtCalificacion", "Bravísimo", "", "Bravís"},
      {Modalidad::Lidia, true, "txtCalificacionHembra", "Excelente", "Bravísimo", "previa"},
      {Modalidad::Lidia, false, "txtCalificacionHembra", "Excelente", "", "previa"},
      {Modalidad::Lidia, false, "txtCalificacion", "Bravísimo", "x", "Bravís"},
      {Modalidad::Lidia, true, "txtCalificacion", "Bueno", "", "previa"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + (c.alta ? " alta" : " modif"));
    frmCafCalificaciones e;
    const bool tienta = c.m == Modalidad::Tienta;
    // The editor is built without a catalogue window, so its mode is set by hand, for example
    // "AltaCalifTienta", and before show().
    e.opcion = QStringLiteral("%1Calif%2").arg(c.alta ? "Alta" : "Modif", tienta ? "Tienta" : "Lidia");
    e.show();
    // The opposite description box is filled first, because its content decides whether the tested
    // box may propose an abbreviation.
    const QString otra = QString::fromLatin1(c.caja) == "txtCalificacion" ? "txtCalificacionHembra" : "txtCalificacion";
    control(&e, otra.toLatin1().constData())->setText(QString::fromUtf8(c.otra));
    // A known earlier text makes "left alone" distinguishable from "replaced".
    control(&e, "txtAbreviatura")->setText("previa");
    control(&e, c.caja)->setText(QString::fromUtf8(c.texto));
    // The handler is called directly, as setText() does not move the focus.
    if (QString::fromLatin1(c.caja) == "txtCalificacion") e.txtCalificacion_LostFocus();
    else e.txtCalificacionHembra_LostFocus();
    EXPECT_EQ(control(&e, "txtAbreviatura")->text(), QString::fromUtf8(c.resultado));
  }
}

// Changing one grade type must keep the fields that were not touched and leave the selection on
// the same record, even when its new order moves it in the list.
TEST_F(Calificaciones, ModificarConservaValoresYQuedaEnLaFila) {
  const qint64 cat = catTienta("1", "Caballo");
  tipoTienta(cat, "A", "1");
  // Descripcion is left out on purpose: the editor must show a null as an empty box. With order 2
  // this row comes after "A", at row 1.
  const qint64 t = inserta("T_TIPOS_CALIFICACIONES_TIENTA", {{"A_Categorias_Tienta", cat}, {"CodCalificacionTienta", "B"},
                                                            {"Orden", "2"}, {"DescripcionH", "Buena"},
                                                            {"ValorCalificacion", 3}, {"PorcGrupo", 50}, {"titulo", "T"}});
  Abierta<frmCalificacionesTienta> w;
  w->tipos()->irA(1);
  editor<grading::VentanaCalificaciones, frmCafCalificaciones>(
      w.get(), &grading::VentanaCalificaciones::ModifCalificacion, [&](frmCafCalificaciones* e) {
        EXPECT_EQ(control(e, "txtValorCalificacion")->text(), "3");
        EXPECT_EQ(control(e, "txtPorcentajeGrupo")->text(), "50");
        EXPECT_EQ(control(e, "txtCalificacion")->text(), "");  // Null
        EXPECT_EQ(control(e, "txtTitulo")->text(), "T");
        control(e, "txtCalificacionHembra")->setText("Muy buena");
        control(e, "txtOrden")->setText("0");
        e->cmdAceptar_Click();
      });
  // Compared by key because the row number changes: order "0" sorts before the "1" of grade type
  // A.
  EXPECT_EQ(w->tipos()->clave(), t);
  EXPECT_EQ(w->tipos()->fila(), 0);  // its new order moved it first
  // "Muy buena", 3 and 50 joined without separators. A value or percentage lost in the save would
  // make the whole expression null.
  EXPECT_EQ(valor("SELECT DescripcionH || ValorCalificacion || PorcGrupo FROM T_TIPOS_CALIFICACIONES_TIENTA WHERE "
                  "A_Tipos_Calificaciones_Tienta = ?",
                  {t}),
            "Muy buena350");
}

// Grades of two herds on a tienta catalogue row, and lidia grades.
class Bajas : public Calificaciones {
 protected:
  qint64 cat_, sub_, tipo_, otroTipo_;
  // The base version runs first to empty the tables. What follows leaves four grades, two per
  // herd: one with no sub-category and type tipo_, the other with sub_ and otroTipo_. The category
  // Muleta has no grades.
  void SetUp() override {
    Calificaciones::SetUp();
    cat_ = catTienta("1", "Caballo");
    catTienta("2", "Muleta");
    sub_ = inserta("T_SUBCATEGORIAS_TIENTA", {{"A_Categorias_Tienta", cat_}, {"CodCalificacionTienta", "1"}, {"Descripcion", "Sub"}});
    tipo_ = tipoTienta(cat_, "A", "1", "Bravo");
    otroTipo_ = tipoTienta(cat_, "B", "2", "Manso");
    for (int herd : {1, 2}) {
      grado(herd, cat_, 0, tipo_);
      grado(herd, cat_, sub_, otroTipo_);
    }
  }
  // The animal key follows from the herd, 11 and 12 for herds 1 and 2. Passing 0 as sub stores a
  // grade that deleting sub_ must leave in place.
  void grado(int herd, qint64 cat, qint64 sub, qint64 tipo) {
    inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", 10 + herd}, {"A_Ganaderias", herd}, {"A_Categorias_Tienta", cat},
                                        {"A_Subcategorias_Tienta", sub}, {"A_Tipos_Calificaciones_Tienta", tipo}});
  }
  // The condition is pasted into the SQL text, so it must be a valid expression. The default, 1,
  // is true for all rows.
  int grados(const char* cond = "1") {
    return valor(QStringLiteral("SELECT count(*) FROM T_CALIFICACIONES_TIENTA WHERE %1").arg(cond)).toInt();
  }
};

// A deletion goes ahead when the typed word is CONTINUAR in upper or lower case. Surrounding
// blanks, an empty answer or a cancelled prompt keep the category, and no message is shown.
TEST_F(Bajas, ConfirmacionTecleada) {
  // The accepted answer comes last because it deletes Muleta, which the other cases need at row 1.
  // The missing value stands for a cancelled prompt.
  const std::pair<std::optional<QString>, bool> casos[] = {
      {QString(" CONTINUAR"), false}, {QString("CONTINUAR "), false}, {QString(""), false},
      {std::nullopt, false},          {QString("Continuar"), true}};
  for (const auto& [respuesta, borra] : casos) {
    SCOPED_TRACE(respuesta.value_or("<cancelar>").toStdString());
    Abierta<frmCalificacionesTienta> w;
    w->categorias()->irA(1);
    // The answer is scripted before the deletion, which asks for it while it runs.
    confirma(respuesta);
    w->BajaApartado();
    EXPECT_EQ(entradas().last(), "Va a eliminar el apartado Muleta");
    EXPECT_EQ(cuenta("T_CATEGORIAS_TIENTA"), borra ? 1 : 2);
  }
  EXPECT_TRUE(textos().isEmpty());
}

// Deletes at the three levels one after the other on the same data, so the expected counts add up
// from case to case.
TEST_F(Bajas, TientaSeLlevaLasCalificacionesDeLosEjemplares) {
  struct Caso {
    grading::Nivel n;
    qint64* clave;
    int grados, subcategorias, tipos;
  };
  // A sub-category takes only its grades; a grade type its own; a category
  // every grade in it with its sub-categories and grade types.
  const Caso casos[] = {{grading::Nivel::Subcategoria, &sub_, 2, 0, 2},
                        {grading::Nivel::Tipo, &tipo_, 0, 0, 1},
                        {grading::Nivel::Categoria, &cat_, 0, 0, 0}};
  for (const Caso& c : casos) {
    // An empty result means that the deletion was done; otherwise the text would be the reason.
    EXPECT_EQ(grading::EliminaCalificacion(Modalidad::Tienta, c.n, *c.clave), "");
    EXPECT_EQ(grados(), c.grados);
    EXPECT_EQ(cuenta("T_SUBCATEGORIAS_TIENTA"), c.subcategorias);
    EXPECT_EQ(cuenta("T_TIPOS_CALIFICACIONES_TIENTA"), c.tipos);
  }
  // Muleta, the category that was not deleted, is still there.
  EXPECT_EQ(cuenta("T_CATEGORIAS_TIENTA"), 1);
}

// Deletes the category Caballo, on which the window opens, while the helper checks that a failed
// write leaves nothing half done.
TEST_F(Bajas, AtomicaAunqueFalleUnaSentencia) {
  const int escrituras = prueba::compruebaAtomicidad(bd(), [&] {
    // The window and the scripted answer are set up inside the lambda, so each run of it starts
    // from its own window and confirmation.
    Abierta<frmCalificacionesTienta> w;
    confirma();
    w->BajaApartado();
  });
  // Four writes match the four tables involved: grades, sub-categories, grade types and
  // categories. A further dependent table would change this count.
  EXPECT_EQ(escrituras, 4);
  // Compares the first 55 characters, the fixed start of the message, and leaves whatever follows
  // out of the check.
  EXPECT_EQ(guion->ultimo().left(55), "No se ha podido completar la operación en la base de da");
}

// Unlike tienta, lidia refuses to delete what the animals' grades still use, and the message says
// how many grades use it.
TEST_F(Bajas, LidiaEnUsoNoSeElimina) {
  const qint64 l = catLidia("1", "Capote");
  const qint64 t = inserta("T_TIPOS_CALIFICACIONES_LIDIA", {{"A_Categorias_Lidia", l}, {"CodCalificacionLidia", "A"}, {"Orden", "1"}, {"Descripcion", "Bravo"}});
  // Three grades in category l, two of them with type t and one with type 999. The type is
  // therefore used by 2 and the category by 3, so the two messages cannot be confused.
  for (int i = 0; i < 3; ++i)
    inserta("T_CALIFICACIONES_LIDIA", {{"A_Fichas", 20 + i}, {"A_Categorias_Lidia", l}, {"A_Subcategorias_Lidia", 0},
                                       {"A_Tipos_Calificaciones_Lidia", i < 2 ? t : 999}});
  Abierta<frmCalificacionesLidia> w;
  confirma();
  w->BajaCalificacion();
  EXPECT_EQ(guion->ultimo(),
            "No se puede eliminar esta calificación porque la utilizan 2 calificaciones de lidia de ejemplares.");
  w->BajaApartado();
  EXPECT_EQ(guion->ultimo(),
            "No se puede eliminar este apartado porque lo utilizan 3 calificaciones de lidia de ejemplares.");
  // Usage is checked before the confirmation is asked for, so the two refusals left the scripted
  // answer unused. It serves the deletion that succeeds below.
  EXPECT_TRUE(entradas().isEmpty());
  // Removes the two grades that use t, which frees the type. The one with type 999 stays and must
  // survive the deletion, hence the final count of 1.
  bd().execute("DELETE FROM T_CALIFICACIONES_LIDIA WHERE A_Tipos_Calificaciones_Lidia = ?", {t});
  w->BajaCalificacion();
  EXPECT_EQ(cuenta("T_TIPOS_CALIFICACIONES_LIDIA"), 0);
  EXPECT_EQ(cuenta("T_CALIFICACIONES_LIDIA"), 1);
}

}  // namespace
