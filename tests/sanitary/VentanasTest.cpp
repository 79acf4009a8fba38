// The sanitary windows: the menu, the list of controls with its editor,
// marking window and finder, the per-kind families, the comments and the
// campaigns list.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "Apoyo.h"
#include "sanitary/Grabacion.h"
#include "sanitary/ListaCampanas.h"
#include "sanitary/ListaControles.h"
#include "sanitary/Marcado.h"
#include "sanitary/Registros.h"
#include "sanitary/frmSeleccGuarCtrSan.h"

using namespace sanitary;
using prueba::Animal;
using prueba::columnaGrid;
using prueba::control;
using prueba::pulsa;
using prueba::Sanidad;

namespace {

// Hands the pointer back with its own type, so a window can be built, shown and kept in one
// expression. Parameters that a window reads while loading must be set as properties before this
// call.
template <class T>
T* muestra(T* w) {
  w->show();
  return w;
}

// Takes the first table found among the descendants, or null when there is none, so it suits
// windows that hold a single table.
QTableView* grid(QWidget* w) { return w->findChild<QTableView*>(); }

// Sends the key straight to the given widget, whether or not it has the focus. The keyboard test
// at the end uses the focused widget instead, because there the focus is what is being tested.
void tecla(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

// The marking window of a new control, every animal of either sex.
frmOpcCtrlSanitario* marcadoDeControl() {
  // The window is returned still hidden, so the caller can set a title or activate it first. The
  // caller must show it.
  auto* w = new frmOpcCtrlSanitario;
  w->setProperty("GuarismoIni", 0);
  w->setProperty("GuarismoFin", 0);
  w->setProperty("sexo", 3);
  w->setProperty("fecha", QDate(2014, 1, 1));
  w->setProperty("editar", false);
  return w;
}

TEST_F(Sanidad, ElMenuAbreLasDosListas) {
  // With this switch on, the windows that the menu opens modally do not hold up the clicks, and
  // their names are still recorded in opening order for modalesAbiertas().
  forms::cierraModalesSinAccion(true);
  auto* menu = muestra(new frmSanidad);
  EXPECT_FALSE(control<QPushButton>(menu, "cmdCamSaneamiento")->isVisible());
  EXPECT_EQ(control<QPushButton>(menu, "cmdCtrSanitario")->text(), "Nuevo Control Sanitario");
  pulsa(menu, "cmdCtrSanitario");
  pulsa(menu, "cmdNuevaCampanaS");
  EXPECT_EQ(forms::modalesAbiertas(), QStringList({"frmNuevoControlSanitario", "frmNuevaCampSanea"}));
  // The button was found hidden above, yet pulsa still triggers it, so its action stays covered
  // even though a user cannot see it.
  pulsa(menu, "cmdCamSaneamiento");
  EXPECT_EQ(forms::modalesAbiertas().last(), "frmCampanaSanitaria");
}

TEST_F(Sanidad, LaListaMuestraElTipoDeCadaControl) {
  // One group per kind, named after the kind itself. These give the first five rows expected
  // below, in the order of Clases().
  for (const Clase& c : Clases()) grupo(c.nombre, {2014, 1, 1});
  // Both of these groups carry the kind CV, but they are shown differently: VITAMINA X appears
  // under the caption of its kind and ADE under its own name.
  grupo("VITAMINA X", {2014, 1, 1}, "CV");
  grupo("ADE", {2014, 1, 1}, "CV");
  // This group belongs to the other herd. Eight groups are created and seven rows expected, so a
  // list that ignored the herd would fail here.
  grupo("Desparasitado", {2014, 1, 1}, {}, otra);
  auto* lista = muestra(new frmNuevoControlSanitario);
  EXPECT_EQ(columnaGrid(grid(lista), "Tipo"),
            QStringList({"DESPARASITADO", "COMPLEJO VITAMÍNICO", "INFECCIONES", "CURAS ESPECÍFICAS", "OTRAS CURAS",
                         "COMPLEJO VITAMÍNICO", "ADE"}));
  EXPECT_EQ(columnaGrid(grid(lista), "Fecha").first(), "01/01/2014");
}

TEST_F(Sanidad, ListasVaciasAvisan) {
  auto* lista = muestra(new frmNuevoControlSanitario);
  // The messages are compared as a list, so the order of the buttons here must match the order of
  // the texts below.
  for (const char* b : {"cmdEditar", "cmdAnular", "cmdEjemplares"}) pulsa(lista, b);
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"No hay ningún control sanitario definido para editar",
                         "No hay ningún control sanitario definido a eliminar", "No hay ningún control sanitario definido"}));
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());

  auto* campanas = muestra(new frmNuevaCampSanea);
  // Drops the three messages of the controls list, so that the count of five below covers the
  // campaigns window alone.
  guion->llamadas.clear();
  for (const char* b : {"cmdEditar", "cmdEjemplares", "cmdComentarios", "cmdProducto", "cmdAnular"}) pulsa(campanas, b);
  EXPECT_EQ(guion->textosMostrados(), QStringList(5, "No hay ninguna campaña definida"));
  pulsa(campanas, "cmdImprimeCampana");
  EXPECT_EQ(guion->ultimo(), "Esta opción no está disponible por el momento");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
}

TEST_F(Sanidad, AnularUnControlPreguntaAntes) {
  const qint32 a = animal({"A"});
  const qint32 g = grupo("Desparasitado", {2014, 1, 1});
  enlaza(g, a);
  auto* lista = muestra(new frmNuevoControlSanitario);
  // The answers are used up in order: the first delete is declined and must leave the group in
  // place, the second is accepted and must remove the group, its link to the animal and its row in
  // the list.
  guion->respuestas = {dlg::Respuesta::No, dlg::Respuesta::Si};
  pulsa(lista, "cmdAnular");
  EXPECT_EQ(guion->ultimo(), "¿Desea realmente eliminar el cotrol sanitario seleccionado?");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO"), 1);
  pulsa(lista, "cmdAnular");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO"), 0);
  EXPECT_EQ(grid(lista)->model()->rowCount(), 0);
}

// Editing a control: doses, an animal removed, another added through the
// marking window, then date, product and comments saved.
TEST_F(Sanidad, EditarUnControl) {
  QVector<qint32> animales;
  // The number, from 1 to 4, is the fifth value of each animal. All four are linked to the group
  // edited below, while E is left out so that it can be added later.
  for (auto [n, num] : {std::pair{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}}) animales << animal({n, "H", {2012, 3, 1}, {}, num});
  const qint32 nuevo = animal({"E", "M"});
  // Died on 1 January 2013, before the control of 1 March 2014, so it must not be offered when
  // animals are added.
  animal({"Muerta", "H", {2012, 3, 1}, {2013, 1, 1}});
  // Takes row 0 of the list, so the control being edited sits in row 1. Without it, the final
  // check that the list returns to that control would also pass for a list that simply went back
  // to its first row.
  grupo("T.Infecciones", {2014, 2, 1});
  const qint32 g = grupo("Desparasitado", {2014, 3, 1});
  bd().execute("UPDATE T_GRUPOS_SANEAMIENTO SET Producto = 'Viejo' WHERE A_Grupos_Saneamiento = ?", {g});
  for (qint32 a : animales) enlaza(g, a);

  auto* lista = muestra(new frmNuevoControlSanitario);
  grid(lista)->setCurrentIndex(grid(lista)->model()->index(1, 0));
  // The answer is consumed inside the editor, by the question about removing animal D.
  guion->respuestas = {dlg::Respuesta::Si};
  // Handlers are used in the order they are registered: this one serves the editor, the next one
  // the marking window that the editor opens. Both must be in place before cmdEditar is pressed,
  // since everything runs inside that click.
  forms::alAbrirModal([&](QWidget* w) {
    auto* editor = dynamic_cast<frmDesparasitodoAcc*>(w);
    // A failed ASSERT inside a handler leaves the lambda only; the test body carries on after the
    // click.
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(control(w, "txtTipo")->text(), "Desparasitado");
    EXPECT_FALSE(control(w, "txtTipo")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "btnTipo")->isVisible());
    EXPECT_EQ(control(w, "txtProducto")->text(), "Viejo");
    control(w, "txtDosis")->setText("2 ml");
    // Each press writes the dose on the current row and moves down one. Starting at row 0, three
    // presses fill A, B and C and leave row 3, animal D, current and without a dose.
    for (int i = 0; i < 3; ++i) pulsa(w, "cmdDosis");
    EXPECT_EQ(editor->lista()->fila(), 3);
    EXPECT_EQ(columnaGrid(grid(w), "Dosis"), QStringList({"2 ml", "2 ml", "2 ml", ""}));
    pulsa(w, "cmdEliminarEjemplar");  // D, the current one
    EXPECT_EQ(guion->ultimo(), "¿Está seguro que desea eliminar el ejemplar seleccionado?");
    EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"A", "B", "C"}));
    // Typed but not yet saved. It must survive the trip to the marking window and the reload of
    // the list that follows.
    control(w, "txtProducto")->setText("Nuevo");
    // In this window cmdAceptar adds animals, while btnAceptar, pressed at the end, saves the
    // control.
    pulsa(w, "cmdAceptar");  // "Añadir Ejemplar"
    EXPECT_EQ(control(w, "txtProducto")->text(), "Nuevo");
    EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"A", "B", "C", "D", "E"}));
    control<QDateEdit>(w, "cmbFecha")->setDate({2014, 3, 5});
    control<QPlainTextEdit>(w, "txtObservaciones")->setPlainText("Sin novedad");
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Añadir Nuevo Ejemplar");
    EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "Añadir Nuevo Ejemplar");
    // The animals join a group that already has its kind, so there is no kind to choose.
    EXPECT_FALSE(control<QCheckBox>(w, "ckDesparasitado")->isVisible());
    // Alive at the control's date, of any sex, not yet in the group.
    EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"D", "E"}));
    // Marks every animal listed, here D, which was removed a moment ago, and E.
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "Se han añadido 2 ejemplar/es");
    // Both animals are now in the group, so the reloaded list has nobody left to offer.
    EXPECT_TRUE(columnaGrid(grid(w), "Nombre").isEmpty());
  });
  pulsa(lista, "cmdEditar");
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento = ?", {g});
  EXPECT_EQ(s.campo("Producto").toString(), "Nuevo");
  EXPECT_EQ(s.campo("Observaciones").toString(), "Sin novedad");
  EXPECT_EQ(s.campo("FechaTratamiento").toString(), "2014-03-05");
  EXPECT_EQ(s.campo("TipoTratamiento").toString(), "Desparasitado");
  // E is male and the rest are female, so this also shows that the sex did not restrict who could
  // be added.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE A_FICHAS = ?", {nuevo}), 1);
  // A, B and C keep their dose after the save. D came back through the marking window without one,
  // which is why the count is 3 and not 4.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE DOSIS = '2 ml'"), 3);
  // Back on the edited control.
  EXPECT_EQ(dynamic_cast<frmNuevoControlSanitario*>(lista)->dtaControl()->clave(), g);
}

TEST_F(Sanidad, MarcarYCrearControles) {
  animal({"A", "H", {2012, 3, 1}, {}, "1", "ES0000000000001"});
  animal({"B", "H", {2012, 3, 1}, {}, "2", "ES0000000000123"});
  animal({"C", "M", {2012, 3, 1}, {}, "3"});
  auto* w = marcadoDeControl();
  // Set before showing, because the check below is that loading the window does not overwrite the
  // title given by the caller.
  w->setWindowTitle("Desparasitado");
  muestra(w);
  EXPECT_EQ(w->windowTitle(), "Desparasitado");
  EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "NUEVO CONTROL SANITARIO");
  // With no animal marked and no kind ticked, one click gives both messages, the animals first.
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->textosMostrados(), QStringList({"Debe seleccionar al menos un ejemplar para dar de alta una campaña",
                                                   "Debe seleccionar al menos una campaña"}));
  // The search by the end of the identification number, then the space bar.
  control(w, "txtBuscar")->setText("0123");
  pulsa(w, "cmdBuscar");
  EXPECT_EQ(w->lista()->texto("Nombre"), "B");
  EXPECT_TRUE(control(w, "txtBuscar")->text().isEmpty());
  // This text occurs inside the numbers of both A and B. The expected hit is A, although B is the
  // current row.
  control(w, "txtBuscar")->setText("00");
  pulsa(w, "cmdBuscar");
  EXPECT_EQ(w->lista()->texto("Nombre"), "A");
  // Space marks the current row and moves to the next one, so A ends up marked and B current.
  tecla(grid(w), Qt::Key_Space);
  EXPECT_EQ(w->lista()->texto("Nombre"), "B");
  EXPECT_EQ(CuentaMarcadas(herd), 1);
  guion->llamadas.clear();
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->textosMostrados(), QStringList({"Debe seleccionar al menos una campaña"}));
  control<QCheckBox>(w, "ckVitaminico")->setChecked(true);
  control<QCheckBox>(w, "ckOtros")->setChecked(true);
  // One group is created for each ticked kind, and each receives the marked animals: two kinds and
  // one animal give 2 groups and 2 links.
  pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO WHERE FechaTratamiento = '2014-01-01'"), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO"), 2);
}

TEST_F(Sanidad, ElFiltroDeGuarismosNoAceptaUnRangoAlReves) {
  forms::cierraModalesSinAccion(true);
  // The record of opened windows is shared state. It is emptied so that the check below sees only
  // what this filter opens.
  forms::olvidaModales();
  auto* w = muestra(new frmSeleccGuarCtrSan);
  control(w, "txtGuarismoIni")->setText("2020");
  control(w, "txtGuarismoFin")->setText("2010");
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "El guarismo de inicio no puede ser mayor que el guarismo de fin.");
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  delete w;
  // Puts the shared switch back, so that later modal windows are not closed unattended.
  forms::cierraModalesSinAccion(false);
}

TEST_F(Sanidad, ElFiltroDeGuarismosPideNumerosDeCuatroCifras) {
  forms::cierraModalesSinAccion(true);
  // Each pair spoils one of the two fields and leaves 0 in the other: a letter, an inner space, a
  // decimal point, a sign and an empty text.
  for (auto [ini, fin] : {std::pair{"20a", "0"}, {"0", "1 2"}, {"2.5", "0"}, {"-1", "0"}, {"", "0"}}) {
    // Cleared on every round, so that the message of an earlier pair cannot satisfy the check of a
    // later one.
    guion->llamadas.clear();
    forms::olvidaModales();
    auto* w = muestra(new frmSeleccGuarCtrSan);
    control(w, "txtGuarismoIni")->setText(ini);
    control(w, "txtGuarismoFin")->setText(fin);
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "Los guarismos deben de ser numeros de 4 digitos") << ini << " " << fin;
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
    delete w;
  }
  animal({"A", "M", {2011, 1, 1}});
  animal({"B", "H", {2011, 1, 1}});
  auto* w = muestra(new frmSeleccGuarCtrSan);
  // Set after the window is shown and before accepting. It becomes the title of the marking
  // window.
  w->setProperty("campana", "Desparasitado");
  // Equal limits form a valid range and include the year itself. Both animals fall in 2011, so it
  // is the choice of females that leaves B alone.
  control(w, "txtGuarismoIni")->setText("2011");
  control(w, "txtGuarismoFin")->setText("2011");
  control<QRadioButton>(w, "opHembras")->setChecked(true);
  forms::alAbrirModal([&](QWidget* m) {
    EXPECT_EQ(m->objectName(), "frmOpcCtrlSanitario");
    EXPECT_EQ(m->windowTitle(), "Desparasitado");
    EXPECT_EQ(columnaGrid(grid(m), "Nombre"), QStringList({"B"}));
  });
  pulsa(w, "cmdAceptar");
  EXPECT_FALSE(w->isVisible());
}

TEST_F(Sanidad, LocalizarUnControl) {
  grupo("Desparasitado", {2014, 1, 1});
  const qint32 b = grupo("Curas Específicas", {2014, 1, 2});
  const qint32 c = grupo("Desparasitado", {2014, 1, 2});
  auto* lista = dynamic_cast<frmNuevoControlSanitario*>(muestra(new frmNuevoControlSanitario));
  forms::alAbrirModal([&](QWidget* w) {
    control<QCheckBox>(w, "ckCurasEspecificas")->setChecked(true);
    // The kind boxes exclude one another: ticking the second clears the first, and the type text
    // follows the last one ticked.
    control<QCheckBox>(w, "ckDesparasitado")->setChecked(true);
    EXPECT_FALSE(control<QCheckBox>(w, "ckCurasEspecificas")->isChecked());
    EXPECT_EQ(control(w, "txtTipo")->text(), "Desparasitado");
    control<QCheckBox>(w, "ckFecha")->setChecked(true);
    // Both filters must hold at once. The first group has the right kind but the wrong day, b has
    // the right day but the wrong kind, and c meets both.
    control<QDateEdit>(w, "cmbFecha")->setDate({2014, 1, 2});
    pulsa(w, "btnAceptar");
  });
  pulsa(lista, "cmdLocalizar");
  EXPECT_EQ(lista->dtaControl()->clave(), c);
  // Date alone: the first control of that day.
  forms::alAbrirModal([&](QWidget* w) {
    control<QCheckBox>(w, "ckFecha")->setChecked(true);
    control<QDateEdit>(w, "cmbFecha")->setDate({2014, 1, 2});
    pulsa(w, "btnAceptar");
  });
  pulsa(lista, "cmdLocalizar");
  // The list stood on c, which also matches the day. Landing on b shows that the search starts
  // from the top and not from the current row.
  EXPECT_EQ(lista->dtaControl()->clave(), b);
  // Nothing ticked.
  forms::alAbrirModal([&](QWidget* w) { pulsa(w, "btnAceptar"); });
  pulsa(lista, "cmdLocalizar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos un filtro.");
  // A search refused for lack of filters leaves the list where it was.
  EXPECT_EQ(lista->dtaControl()->clave(), b);
}

TEST_F(Sanidad, LosAnimalesDeUnGrupo) {
  const qint32 madre = animal({"Madre", "H", {2005, 1, 1}, {}, "12"});
  // Born on 15 July 2009 and shown as 10, while the animal born on 30 June 2009 is shown as 09:
  // births in the second half of a year count towards the next one.
  const qint32 a = animal({"Hija", "H", {2009, 7, 15}, {}, "5", {}, madre});
  const qint32 b = animal({"Sola", "M", {2009, 6, 30}, {}, "6"});
  const qint32 g = grupo("Desparasitado", {2014, 1, 1});
  enlaza(g, a, "3 ml");
  enlaza(g, b);
  // There is no animal with this key. Its row must still be listed with its dose, with the columns
  // that come from the animal left blank.
  enlaza(g, 9999, "1 ml");
  auto* w = CreaRegistro("frmListaEjemDesparasitado");
  w->setProperty("idGruposSaneamiento", g);
  muestra(w);
  EXPECT_EQ(control<QLabel>(w, "lblFecha")->text(), "01/01/2014");
  EXPECT_EQ(control<QLabel>(w, "lblTipo")->text(), "Desparasitado");
  EXPECT_EQ(control<QLabel>(w, "lblDescripcion")->text(), "");
  EXPECT_EQ(columnaGrid(grid(w), "Gmo."), QStringList({"10", "09", ""}));
  // The cell joins the mother's number and name with a space, so a row without a mother shows that
  // space alone.
  EXPECT_EQ(columnaGrid(grid(w), "Datos de la Madre"), QStringList({"12 Madre", " ", " "}));
  EXPECT_EQ(columnaGrid(grid(w), "Dosis"), QStringList({"3 ml", "", "1 ml"}));
  // A group without animals: nothing at all.
  auto* v = CreaRegistro("frmListaEjemplaresCuras");
  // The group exists and has a date, yet the date label is expected empty, because the heading is
  // filled only when there are animals to list.
  v->setProperty("idGruposSaneamiento", grupo("HER", {2014, 1, 1}, "CE"));
  muestra(v);
  EXPECT_EQ(control<QLabel>(v, "lblFecha")->text(), "");
}

// Each register from one table: its captions, messages with an empty list,
// and the delete refused while the group has animals.
TEST_F(Sanidad, LosCincoRegistros) {
  // The exit button of each register and its caption, separated by a colon. The entries run
  // parallel to Miembros() and are read by index, so a new member needs its own entry here, in the
  // same position.
  const QStringList salidas = {"cmdExit:Exit", "cmdExit:Exit", "btnSalir:Salir", "cmdExit:Salir", "btnSalir:Salir"};
  for (int i = 0; i < Miembros().size(); ++i) {
    const MiembroClase& m = Miembros()[i];
    guion->llamadas.clear();
    auto* r = CreaRegistro(m.registro);
    muestra(r);
    const QStringList salida = salidas[i].split(':');
    EXPECT_EQ(control<QPushButton>(r, salida[0].toLatin1())->text(), salida[1]);
    EXPECT_EQ(control<QPushButton>(r, "cmdAnular")->text(), m.textoAnular);
    for (const char* b : {"cmdAnular", "cmdComentarios", "cmdEjemplares"}) pulsa(r, b);
    EXPECT_EQ(guion->textosMostrados(), QStringList({m.nadaAnular, m.nadaComentar, m.nadaListar})) << m.registro;
    // Index 1 is the reply to cmdComentarios, the second button pressed.
    EXPECT_EQ(guion->llamadas[1].icono, m.comentarConIcono ? dlg::Icono::Informacion : dlg::Icono::Ninguno);
    delete r;
  }
  const qint32 g = grupo("NEU", {2014, 1, 1}, "TI");
  const qint32 vacio = grupo("DIA", {2014, 1, 2}, "TI");
  enlaza(g, animal({"A"}));
  auto* r = muestra(CreaRegistro("frmInfecciones"));
  // The first row is current, the group with an animal, so the delete must be refused and both
  // rows must remain.
  pulsa(r, "cmdAnular");
  EXPECT_EQ(guion->ultimo(), "Baja no aceptada. Existen ejemplares asociados.");
  EXPECT_EQ(columnaGrid(grid(r), "Tipo"), QStringList({"NEUMONÍA", "DIARREA"}));
  grid(r)->setCurrentIndex(grid(r)->model()->index(1, 0));
  pulsa(r, "cmdAnular");
  EXPECT_EQ(columnaGrid(grid(r), "Tipo"), QStringList({"NEUMONÍA"}));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_SANEAMIENTO WHERE A_Grupos_Saneamiento = ?", {vacio}), 0);
  // The multiple button hands its word to the guarismo filter.
  forms::registra("frmSelecGuarismo", [] {
    auto* w = new QDialog;
    w->setObjectName("frmSelecGuarismo");
    return w;
  });
  forms::alAbrirModal([&](QWidget* w) { EXPECT_EQ(w->property("campana").toString(), "Infecciones"); });
  pulsa(r, "cmdDesMultiple");
  forms::olvidaRegistro("frmSelecGuarismo");
}

TEST_F(Sanidad, ElLocalizadorDeUnRegistroSeQuedaEnElGrupo) {
  grupo("ADE", {2014, 1, 1}, "CV");
  const qint32 b = grupo("B12", {2014, 1, 1}, "CV");
  // Same type as b but a later date. The locator must stop at b, the first match.
  grupo("B12", {2014, 1, 3}, "CV");
  auto* r = dynamic_cast<VentanaRegistro*>(muestra(CreaRegistro("frmComplejoVitaminico")));
  forms::alAbrirModal([&](QWidget* w) {
    // Nothing is ticked, so the window answers with a message and stays open for the steps that
    // follow.
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos uno de los filtros.");
    control<QCheckBox>(w, "ckTipo")->setChecked(true);
    tecla(control(w, "txtTipo"), Qt::Key_Return);  // no type chosen yet
    EXPECT_EQ(guion->ultimo(), "Tipo no encontrado");
    // Registered from inside the running handler, just before the click that opens the selector,
    // so that it serves that nested window.
    forms::alAbrirModal([&](QWidget* p) {
      auto* selector = dynamic_cast<VentanaSelectorTipo*>(p);
      ASSERT_NE(selector, nullptr);
      EXPECT_EQ(selector->operacion(), "Localizar");
      // Rows count from 0, so this is the second type of the selector, which reaches the locator
      // as B12.
      selector->lista()->irA(1);
      selector->elige();
    });
    pulsa(w, "cmdBuscar");
    EXPECT_EQ(control(w, "txtTipo")->text(), "B12");
    pulsa(w, "btnAceptar");
    // The list has already moved while the locator is open. The same check after the click shows
    // that closing the locator does not move it back.
    EXPECT_EQ(r->dtaDesprasitado()->clave(), b);
  });
  pulsa(r, "cmdLocalizar");
  EXPECT_EQ(r->dtaDesprasitado()->clave(), b);
}

// A group of one kind: marked in its marking window, typed, dosed and saved
// in its recording window.
TEST_F(Sanidad, RegistrarUnaCura) {
  const qint32 a = animal({"Ana", "H", {2013, 8, 1}});
  animal({"Bea"});
  animal({"Ajena"}, otra);
  const qint32 sobrante = animal({"Sobrante"}, otra);
  // Left marked beforehand, in the other herd. It must count neither among this herd's marks nor
  // among the animals recorded.
  marca(sobrante, "9");
  auto* w = new frmCurasMultiple;
  w->setProperty("sexo", 3);
  w->setProperty("fecha", QDate(2014, 1, 1));
  muestra(w);
  EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "CURAS ESPECÍFICAS MÚLTIPLE");
  // Bea comes first although she was created second. Ana, born on 1 August 2013, belongs to 14 by
  // the same half-year rule.
  EXPECT_EQ(columnaGrid(grid(w), "Gmo."), QStringList({"12", "14"}));
  // Here the search goes by name and ignores case.
  control(w, "txtBuscar")->setText("ana");
  pulsa(w, "cmdBuscar");
  EXPECT_EQ(w->lista()->texto("Nombre"), "Ana");
  emit w->lista()->dobleClic();
  emit w->lista()->dobleClic();  // never unmarks
  EXPECT_EQ(CuentaMarcadas(herd), 1);
  forms::alAbrirModal([&](QWidget* r) {
    EXPECT_EQ(r->objectName(), "FRMcURASaCC");
    EXPECT_EQ(columnaGrid(grid(r), "Nombre"), QStringList({"Ana"}));
    forms::alAbrirModal([&](QWidget* p) {
      auto* selector = dynamic_cast<VentanaSelectorTipo*>(p);
      ASSERT_NE(selector, nullptr);
      EXPECT_EQ(selector->operacion(), "CurasAcc");
      selector->lista()->irA(1);
      selector->elige();
      EXPECT_FALSE(p->isVisible());
    });
    pulsa(r, "btnTipo");
    // The selector delivers two values, the code that is later stored as the type and its
    // description.
    EXPECT_EQ(control(r, "txtTipo")->text(), "COR");
    EXPECT_EQ(control(r, "txtDescripcion")->text(), "CORNADAS");
    control(r, "txtDosis")->setText("4 ml");
    pulsa(r, "cmdDosis");
    // The spaces at both ends must be gone when the product is stored.
    control(r, "txtProducto")->setText("  Yodo  ");
    // Return in the product field saves and closes, as the stored values below confirm.
    tecla(control(r, "txtProducto"), Qt::Key_Return);
    EXPECT_FALSE(r->isVisible());
  });
  // Return in the empty search box accepts the marks and opens the recording window, so both
  // handlers above run inside this call.
  tecla(control(w, "txtBuscar"), Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  const db::Snapshot s = bd().snapshot("SELECT * FROM T_GRUPOS_SANEAMIENTO");
  EXPECT_EQ(s.campo("TipoTratamiento").toString(), "COR");
  EXPECT_EQ(s.campo("Producto").toString(), "Yodo");
  EXPECT_EQ(s.campo("tiposaneamiento").toString(), "CE");
  // A single row that joins animal and dose proves at once who was recorded and with how much. The
  // marked animal of the other herd would appear as a second entry.
  EXPECT_EQ(columna({"SELECT A_FICHAS || ':' || DOSIS AS x FROM T_EJEMPLARES_SANEAMIENTO", {}}, "x"),
            QStringList({QString::number(a) + ":4 ml"}));
}

TEST_F(Sanidad, CadaVentanaDeMarcadoDeUnTipo) {
  // The name of the exit button of each marking window, in the order of DefinicionesMarcado(). It
  // is read by index, so both lists must grow together.
  const QStringList salidas = {"cmdSalir", "cmdExit", "cmdExit", "btnSalir", "cmdSalir", "btnSalir"};
  for (int i = 0; i < DefinicionesMarcado().size(); ++i) {
    const DefinicionMarcado* d = DefinicionesMarcado()[i];
    QWidget* w = forms::crea(d->nombre);
    ASSERT_NE(w, nullptr) << d->nombre;
    muestra(w);
    EXPECT_EQ(control<QLabel>(w, "Label1")->text(), d->titulo);
    EXPECT_EQ(control<QPushButton>(w, salidas[i].toLatin1())->text(), d->textoSalir);
    EXPECT_EQ(w->findChildren<QCheckBox*>().size(), d->clases.size());
    delete w;
  }
  // The recording windows are checked by name alone; they are not opened here.
  for (const DefinicionGrabacion* d : DefinicionesGrabacion()) EXPECT_TRUE(forms::registrada(d->nombre));
}

TEST_F(Sanidad, ElMarcadoMultipleCreaUnControlPorCasilla) {
  const qint32 a = animal({"A"});
  animal({"Ajena"}, otra);
  auto* w = new frmDesMultiple;
  w->setProperty("sexo", 3);
  w->setProperty("fecha", QDate(2014, 6, 1));
  muestra(w);
  // Without any mark this window gives its message and closes, so the test has to go on with a new
  // one.
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe seleccionar al menos un ejemplar para dar de alta un control.");
  EXPECT_FALSE(w->isVisible());
  w = muestra(new frmDesMultiple);
  pulsa(w, "cmdMarcar");
  control<QCheckBox>(w, "ckDesparasitado")->setChecked(true);
  control<QCheckBox>(w, "ckComplejo")->setChecked(true);
  pulsa(w, "cmdAceptar");
  // Sorted by key, that is, in order of creation. Complejo Vitamínico comes first although its box
  // was ticked second, so the order of ticking does not matter.
  EXPECT_EQ(columna({"SELECT TipoTratamiento FROM T_GRUPOS_SANEAMIENTO ORDER BY A_Grupos_Saneamiento", {}},
                    "TipoTratamiento"),
            QStringList({"Complejo Vitamínico", "Desparasitado"}));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_SANEAMIENTO WHERE A_FICHAS = ?", {a}), 2);
}

TEST_F(Sanidad, ComentariosDeUnGrupo) {
  const qint32 g = grupo("HER", {2014, 1, 1}, "CE");
  auto* w = new frmComentariosDes;
  w->setProperty("idGruposSaneamiento", g);
  muestra(w);
  auto* caja = control<QPlainTextEdit>(w, "txtComentarios");
  EXPECT_EQ(caja->toPlainText(), "");
  caja->setPlainText("Primera");
  // Leaving through the exit button discards the text, and the column stays null instead of
  // becoming an empty string.
  pulsa(w, "cmdExit");
  EXPECT_TRUE(valor("SELECT Observaciones FROM T_GRUPOS_SANEAMIENTO").isNull());
  w = new frmComentariosDes;
  w->setProperty("idGruposSaneamiento", g);
  muestra(w);
  caja = control<QPlainTextEdit>(w, "txtComentarios");
  caja->setPlainText("Dos");
  // Return saves and closes instead of adding a line to the text box.
  tecla(caja, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(valor("SELECT Observaciones FROM T_GRUPOS_SANEAMIENTO").toString(), "Dos");
}

TEST_F(Sanidad, AnularUnaCampana) {
  const qint32 a = animal({"A"});
  // Taken before the delete and compared at the end: removing a campaign must take its links with
  // it but leave the animals alone.
  const int animales = cuenta("SELECT count(*) FROM T_FICHAS");
  const qint32 c = static_cast<qint32>(bd().insert("T_CampanaSaneamiento", {{"Tipo", "LEUCOSIS"}, {"FechaP", QDate(2014, 1, 1)}}));
  // One animal and one positive give 100 per cent, shown with a decimal comma and two decimals.
  bd().insert("T_Ejem_Campana_Saneamiento", {{"Id_CamapanaSaneamiento", c}, {"Id_Ficha", a}, {"Positivo", 1}});
  auto* w = muestra(new frmNuevaCampSanea);
  EXPECT_EQ(columnaGrid(grid(w), "%"), QStringList({"100,00"}));
  // Editar hands the key on and comes back to the campaign.
  forms::registra("frmTuberculosisAcc", [] {
    auto* d = new QDialog;
    d->setObjectName("frmTuberculosisAcc");
    return d;
  });
  forms::alAbrirModal([&](QWidget* d) { EXPECT_EQ(d->property("IdCamapana").toInt(), c); });
  pulsa(w, "cmdEditar");
  forms::olvidaRegistro("frmTuberculosisAcc");
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "cmdAnular");
  EXPECT_EQ(guion->ultimo(), "¿Desea realmente eliminar la campaña de saneamiento seleccionada?");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CampanaSaneamiento"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_Ejem_Campana_Saneamiento"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS"), animales);
}

TEST_F(Sanidad, ElegirUnAnimalParaUnaCampana) {
  animal({"Vaca"});
  animal({"Toro", "M"});
  auto* w = muestra(new frmNuevoEjemplarCamapanaS);
  EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"Toro"}));
  // click() is used because it emits clicked as a user would, whereas setChecked() emits toggled
  // alone.
  control<QRadioButton>(w, "opHembras")->click();
  EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"Vaca"}));
}

}  // namespace

namespace {

TEST_F(Sanidad, ElSelectorSoloEntregaASusDosReceptores) {
  for (const MiembroClase& m : Miembros()) {
    auto* s = dynamic_cast<VentanaSelectorTipo*>(CreaRegistro(m.selector));
    ASSERT_NE(s, nullptr) << m.selector;
    // None of these words is an operation the selector knows: one is empty and the others differ
    // from the real ones only in case. The choice is then delivered to nobody and the window stays
    // open.
    for (const QString& op : {QString(), QStringLiteral("localizar"), m.operacionGrabacion.toLower()}) {
      s->setOperacion(op);
      muestra(s);
      s->elige();
      EXPECT_TRUE(s->isVisible()) << m.selector << " " << op.toStdString();
    }
    EXPECT_EQ(grid(s)->model()->headerData(0, Qt::Horizontal).toString(), "Cod");
    // The list must hold rows, otherwise choosing would do nothing for want of a type and the
    // check above would prove little.
    EXPECT_GT(s->lista()->cuenta(), 0);
    delete s;
  }
}

}  // namespace

namespace {

TEST_F(Sanidad, EjemplaresYMultipleDesdeLaLista) {
  // The next group gets the key 70001, which does not fit in 16 bits, so the test fails if the key
  // is cut short on its way to the window.
  bd().execute("INSERT INTO sqlite_sequence (name, seq) VALUES ('T_GRUPOS_SANEAMIENTO', 70000)");
  const qint32 g = grupo("T.Infecciones", {2014, 1, 1});
  enlaza(g, animal({"Una"}), "1 ml");
  auto* lista = muestra(new frmNuevoControlSanitario);
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmListaEjemDesparasitado");
    EXPECT_EQ(w->property("idGruposSaneamiento").toInt(), g);
    EXPECT_EQ(columnaGrid(grid(w), "Nombre"), QStringList({"Una"}));
    EXPECT_EQ(control<QLabel>(w, "lblTipo")->text(), "T.Infecciones");
  });
  pulsa(lista, "cmdEjemplares");
  // With no window registered under this name, the button answers with the message below.
  forms::olvidaRegistro("frmSelecGuarismo2");
  pulsa(lista, "cmdDesMultiple");
  EXPECT_EQ(guion->ultimo(), "La opción \"Multiple\" todavía no está disponible en esta versión del programa.");
}

}  // namespace

namespace {

// By keys alone: Space marks two animals in the list, Tab leaves the list to
// a kind box (Space ticks it) and goes on to Aceptar. The control holds the
// two animals marked, and the list's marks are all that changed on the way.
TEST_F(Sanidad, TrasMarcarConLaBarraTabLlegaAAceptar) {
  const qint32 a = animal({"A", "H", {2012, 3, 1}, {}, "1"});
  const qint32 b = animal({"B", "H", {2012, 3, 1}, {}, "2"});
  animal({"C", "H", {2012, 3, 1}, {}, "3"});
  auto* w = marcadoDeControl();
  // Keyboard focus needs an active window; without one, focusWidget() would give null and the keys
  // would have no target.
  ASSERT_TRUE(prueba::activa(w));
  ASSERT_EQ(w->lista()->cuenta(), 3);
  const auto foco = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  // The target is looked up at each key, so the keys follow the focus as it moves. Pending events
  // are processed afterwards so that the next key finds the focus settled.
  const auto pulsaTecla = [](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
  };
  grid(w)->setFocus(Qt::TabFocusReason);
  // The first Space marks A and moves to B, the second marks B and moves to C, which stays
  // unmarked.
  pulsaTecla(Qt::Key_Space);
  pulsaTecla(Qt::Key_Space);
  EXPECT_EQ(CuentaMarcadas(herd), 2);
  pulsaTecla(Qt::Key_Tab);
  EXPECT_EQ(CuentaMarcadas(herd), 2);
  ASSERT_TRUE(qobject_cast<QCheckBox*>(QApplication::focusWidget())) << foco().toStdString();
  // The test does not fix which box comes first in the tab order. It keeps the caption of the one
  // reached and expects that text as the type of the control.
  const QString clase = qobject_cast<QCheckBox*>(QApplication::focusWidget())->text();
  pulsaTecla(Qt::Key_Space);
  // The limit of ten turns makes a tab chain that misses the button fail at the check below
  // instead of looping for ever.
  for (int i = 0; i < 10 && foco() != "cmdAceptar"; ++i) pulsaTecla(Qt::Key_Tab);
  ASSERT_EQ(foco(), "cmdAceptar");
  // Becomes null if the window is destroyed on closing, so the check below can accept either a
  // deleted window or a hidden one.
  QPointer<QWidget> abierta = w;
  pulsaTecla(Qt::Key_Space);
  EXPECT_TRUE(!abierta || !abierta->isVisible());
  EXPECT_EQ(prueba::filas(bd(), "SELECT TipoTratamiento FROM T_GRUPOS_SANEAMIENTO"), QStringList{clase});
  EXPECT_EQ(prueba::filas(bd(), "SELECT A_FICHAS FROM T_EJEMPLARES_SANEAMIENTO ORDER BY A_FICHAS"),
            (QStringList{QString::number(a), QString::number(b)}));
}

}  // namespace
