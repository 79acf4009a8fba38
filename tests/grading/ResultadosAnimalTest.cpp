// One animal's grades and scores: giving and removing grades at both levels
// with the category total, and adding, changing and deleting scores with the
// summary rebuilt.

#include <QTest>

#include "Apoyo.h"
#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "grading/ResultadosAnimal.h"
#include "grading/VentanaCalificacionesAnimal.h"
#include "grading/VentanasNotasAnimal.h"
#include "grading/Ventanas.h"

using grading::Modalidad;
using grading::Sistema;
using prueba::Abierta;
using prueba::control;

namespace {

// Exercises the grading and scoring of one animal through its windows and checks the outcome in
// the database rows as well as on screen. One fixture prepares grade categories, a sub-category
// and weighted types; the other prepares scoring items with their values. A test hands a window
// its properties through previa(), calls the click handlers, and then compares list marks, the
// total or the animal's PuntuaTemp summary with what was stored. Questions take their answers from
// the queue guion->respuestas, and an empty queue counts as No. The helpers use keys that SetUp
// stores.
class Calificar : public prueba::Grading {
 protected:
  qint32 vaca = 0;
  qint64 cat1 = 0, cat2 = 0, sub1 = 0, tipoA = 0, tipoB = 0;
  void SetUp() override {
    // Some checks below count whole tables or compare whole lists, so rows left from elsewhere
    // would break them.
    vacia({"T_CATEGORIAS_TIENTA", "T_SUBCATEGORIAS_TIENTA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_CALIFICACIONES_TIENTA"});
    g::idGanaderia = 5;
    vaca = ficha({});
    cat1 = categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "1", "Caballo");
    cat2 = categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "2", "Muleta");  // no sub-categories
    sub1 = inserta("T_SUBCATEGORIAS_TIENTA",
                   {{"A_Categorias_Tienta", cat1}, {"CodCalificacionTienta", "1"}, {"Descripcion", "Primer puyazo"}});
    // A type adds its value times its percentage to the animal's total: Bravo's 8 at 50 % gives 4
    // and Manso's 2 at 100 % gives 2, hence the totals of 4 and 6 expected below.
    tipoA = tipo(cat1, "1", "Bravo", 8, 50);
    tipoB = tipo(cat1, "2", "Manso", 2, 100);
  }
  qint64 tipo(qint64 cat, const QString& orden, const QString& desc, QVariant valor, QVariant porc) {
    return inserta("T_TIPOS_CALIFICACIONES_TIENTA", {{"A_Categorias_Tienta", cat},
                                                      {"Orden", orden},
                                                      {"CodCalificacionTienta", orden},
                                                      {"Descripcion", desc},
                                                      {"ValorCalificacion", valor},
                                                      {"PorcGrupo", porc}});
  }
  // Writes a grade row directly, without the window, so a test can start from rows such as a
  // duplicate, a sub-category of -1 or a type of -1.
  qint64 grado(qint64 cat, QVariant sub, qint64 t) {
    return inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", vaca},
                                               {"A_Ganaderias", 5},
                                               {"A_Categorias_Tienta", cat},
                                               {"A_Subcategorias_Tienta", sub},
                                               {"A_Tipos_Calificaciones_Tienta", t}});
  }
  // Gives the animal's grades as sub-category/type/ganadería, separated by spaces. Category-level
  // rows hold 0 as sub-category, so the sort puts them before those of a real sub-category, whose
  // key is positive.
  QString filas() {
    QStringList r;
    const db::Snapshot rs = bd().snapshot(
        "SELECT A_Subcategorias_Tienta, A_Tipos_Calificaciones_Tienta, A_Ganaderias FROM T_CALIFICACIONES_TIENTA "
        "WHERE A_Fichas = ? ORDER BY 1, 2",
        {vaca});
    for (const auto& f : rs.filas()) r << f[0].toString() + "/" + f[1].toString() + "/" + f[2].toString();
    return r.join(' ');
  }
  // Reads the Datos column row by row: "1" marks an entry with a grade and "0" one without. The
  // same column serves the lists of categories, sub-categories and types.
  static QStringList marcas(lookup::Lista* l) {
    QStringList r;
    for (int i = 0; i < l->cuenta(); ++i) r << l->valorEn(i, "Datos").toString();
    return r;
  }
  Abierta<frmCalificacionesTientaAnimal> abre() {
    Abierta<frmCalificacionesTientaAnimal> w;
    w.previa()->setProperty("ficha", vaca);
    w.previa()->setProperty("Nombre", "Golondrina");
    w.previa()->setProperty("CodGenealogico", "ABC010H007");
    return w;
  }
};

// CambiaCalificacion works as a switch on the current type: it gives the grade if the type has
// none at the level in use and removes it otherwise. The marks of the lists and the total must
// follow at once, without reopening the window.
TEST_F(Calificar, NivelApartadoConTotal) {
  auto w = abre();
  EXPECT_EQ(control(w.get(), "txtNombre")->text(), "Golondrina");
  EXPECT_EQ(control(w.get(), "txtCodGenealogico")->text(), "ABC010H007");
  EXPECT_EQ(control(w.get(), "txtCalificacionEjemplar")->text(), "0");
  EXPECT_EQ(w->modoTrabajo(), "Categorias");
  EXPECT_EQ(prueba::columna(*w->calificaciones(), "descrip"), QStringList({"Bravo", "Manso"}));
  EXPECT_EQ(marcas(w->calificaciones()), QStringList({"0", "0"}));

  w->CambiaCalificacion();  // Bravo at category level
  EXPECT_EQ(filas(), QString("0/%1/5").arg(tipoA));
  EXPECT_EQ(marcas(w->categorias()), QStringList({"1", "0"}));
  EXPECT_EQ(marcas(w->subcategorias()), QStringList({"0"}));
  EXPECT_EQ(marcas(w->calificaciones()), QStringList({"1", "0"}));
  EXPECT_EQ(w->calificaciones()->fila(), 1);  // the next type is current
  EXPECT_EQ(control(w.get(), "txtCalificacionEjemplar")->text(), "4");
  w->CambiaCalificacion();  // Manso: 4 + 2
  EXPECT_EQ(control(w.get(), "txtCalificacionEjemplar")->text(), "6");
  EXPECT_EQ(w->calificaciones()->fila(), -1);  // past the last row none is current
  // With no current type the call must write nothing, so the table stays at the two grades already
  // given.
  w->CambiaCalificacion();
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CALIFICACIONES_TIENTA").toInt(), 2);

  // Removing takes rows stored with -1 and duplicates too; sub-category rows stay.
  grado(cat1, -1, tipoA);
  // Bravo now has three category-level rows, the window's own with 0, one with -1 and this second
  // 0, plus the one added next under sub1. A single click has to clear the three and spare the
  // fourth.
  grado(cat1, 0, tipoA);
  grado(cat1, sub1, tipoA);
  w->calificaciones()->irA(0);
  w->CambiaCalificacion();
  EXPECT_EQ(filas(), QString("0/%1/5 %2/%3/5").arg(tipoB).arg(sub1).arg(tipoA));
  EXPECT_EQ(marcas(w->calificaciones()), QStringList({"0", "1"}));
  // Manso at category level gives 2 and the remaining Bravo row, under the sub-category, gives 4.
  EXPECT_EQ(control(w.get(), "txtCalificacionEjemplar")->text(), "6");  // both levels count
}

TEST_F(Calificar, NivelSubapartado) {
  grado(cat1, 0, -1);  // the first category-level row holds no grade
  grado(cat1, 0, tipoB);
  auto w = abre();
  // The category's mark follows its first category-level row, which holds -1 as type. It therefore
  // stays "0" although Manso is graded and shows "1" in the list of types.
  EXPECT_EQ(marcas(w->categorias()), QStringList({"0", "0"}));
  EXPECT_EQ(marcas(w->calificaciones()), QStringList({"0", "1"}));
  w->ClickSubcategorias();
  EXPECT_EQ(w->modoTrabajo(), "Subcategorias");
  EXPECT_TRUE(control<QLabel>(w.get(), "lblSubapartados")->isVisible());
  EXPECT_FALSE(control<QLabel>(w.get(), "lblApartados")->isVisible());
  // The same types now show the marks of sub1, which has no grades yet; Manso's grade belongs to
  // the category level and does not count here.
  EXPECT_EQ(marcas(w->calificaciones()), QStringList({"0", "0"}));
  w->calificaciones()->irA(0);
  w->CambiaCalificacion();
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CALIFICACIONES_TIENTA WHERE A_Subcategorias_Tienta = ? AND "
                        "A_Tipos_Calificaciones_Tienta = ?",
                        {sub1, tipoA})
                .toInt(),
            1);
  EXPECT_EQ(marcas(w->subcategorias()), QStringList({"1"}));
  EXPECT_EQ(marcas(w->categorias()), QStringList({"0", "0"}));
  // Manso's 2 at category level and Bravo's 4 under the sub-category.
  EXPECT_EQ(control(w.get(), "txtCalificacionEjemplar")->text(), "6");

  // A category without sub-categories in sub-category mode: nothing to grade.
  const QString antes = filas();
  // Changing category keeps the mode. With no sub-category to hold the grade, neither the window
  // nor the direct call, which passes -1 in its place, may add or remove a row.
  w->categorias()->irA(1);
  EXPECT_EQ(w->modoTrabajo(), "Subcategorias");
  EXPECT_EQ(w->calificaciones()->cuenta(), 0);
  w->CambiaCalificacion();
  grading::CambiaCalificacion(Modalidad::Tienta, vaca, cat2, -1, tipoA, true);
  EXPECT_EQ(filas(), antes);
  // Back in the categories list the mode is the category's.
  w->ClickCategorias();
  EXPECT_EQ(w->modoTrabajo(), "Categorias");
  w->ClickSubcategorias();  // empty list: no change
  EXPECT_EQ(w->modoTrabajo(), "Categorias");
}

// The lidia window is driven by the same calls as the tienta one but stores in its own tables. The
// two differ on closing: the tienta window sets animals::TiCalificaciones, the lidia one leaves it
// as it was.
TEST_F(Calificar, LidiaYCierre) {
  vacia({"T_CATEGORIAS_LIDIA", "T_TIPOS_CALIFICACIONES_LIDIA"});
  const qint64 c = categoria("T_CATEGORIAS_LIDIA", "CodCategoriasLidia", "1", "Salida");
  inserta("T_TIPOS_CALIFICACIONES_LIDIA",
          {{"A_Categorias_Lidia", c}, {"Orden", "1"}, {"Descripcion", ""}, {"DescripcionH", "Alegre"}});
  Abierta<frmCalificacionesLidiaAnimal> w;
  w.previa()->setProperty("ficha", vaca);
  EXPECT_EQ(control<QLabel>(w.get(), "Label1")->text(), "Calificaciones Lidia");
  EXPECT_EQ(prueba::columna(*w->calificaciones(), "descrip"), QStringList({""}));  // lidia shows Descripcion alone
  w->CambiaCalificacion();
  // The count is limited to this animal because T_CALIFICACIONES_LIDIA is not among the tables
  // emptied for this test.
  EXPECT_EQ(bd().scalar("SELECT count(*) FROM T_CALIFICACIONES_LIDIA WHERE A_Fichas = ?", {vaca}).toInt(), 1);
  // The flag is global, so it is put to false first; otherwise a value left by an earlier test
  // could decide the check.
  animals::TiCalificaciones = false;
  w->cmdExit_Click();
  EXPECT_FALSE(animals::TiCalificaciones);
  auto t = abre();
  t->cmdExit_Click();
  EXPECT_TRUE(animals::TiCalificaciones);
}

class Notas : public prueba::Grading {
 protected:
  qint32 vaca = 0;
  // c1 and c2 are values of caballo and m1 is one of muleta. Tests that pair an item with a value
  // depend on this, above all the one where m1 is refused for CABALLO.
  qint64 caballo = 0, muleta = 0, c1 = 0, c2 = 0, m1 = 0;
  void SetUp() override {
    vacia({"T_TIPOS_PUNTUACIONES_TIENTA", "T_PUNTUACIONES_TIENTA", "T_NOTAS_TIENTA", "T_TIPOS_PUNTUACIONES_LIDIA",
           "T_PUNTUACIONES_LIDIA", "T_NOTAS_LIDIA"});
    grading::RegistraVentanas();
    g::idGanaderia = 3;
    vaca = ficha({});
    caballo = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "CABALLO"}, {"Orden", "1"}});
    muleta = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "MULETA"}, {"Orden", "2"}});
    c1 = valorDe(caballo, "B", 1);
    c2 = valorDe(caballo, "MB", 2);
    m1 = valorDe(muleta, "R", 1);
  }
  qint64 valorDe(qint64 item, const QString& cod, int v) {
    return inserta("T_PUNTUACIONES_TIENTA",
                   {{"A_Tipos_Puntuaciones_Tienta", item}, {"CodPuntuacionTienta", cod}, {"Descripcion", cod}, {"Valor", v}});
  }
  // What the pickers write.
  static void eligeItem(QWidget* e, const QString& desc, qint64 k) {
    // Call this before eligeValor: when the item changes, the window empties the value's text and
    // sets its key to 0, so a value picked earlier would be lost.
    control(e, "txtApartado")->setText(desc);
    e->setProperty("CodApartado", k);
  }
  static void eligeValor(QWidget* e, const QString& cod, qint64 k) {
    control(e, "txtPuntuacion")->setText(cod);
    e->setProperty("CodPuntuacion", k);
  }
  // PuntuaTemp holds the codes of the animal's scores in one text, such as "MB R". It is derived
  // from the notes, so each test that changes a note checks it too.
  QString resumen() { return bd().scalar("SELECT PuntuaTemp FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toString(); }
  // Lists the notes in the order of their keys, as item/value/item key/value key/ganadería. A
  // changed note keeps its key and so its place in the text.
  QString notas() {
    QStringList r;
    const db::Snapshot rs = bd().snapshot(
        "SELECT Apartado, Puntuacion, A_Categorias_Tienta, A_Puntuaciones_Tienta, A_Ganaderias FROM T_NOTAS_TIENTA "
        "ORDER BY A_Notas_Calificaciones");
    for (const auto& f : rs.filas())
      r << QStringList{f[0].toString(), f[1].toString(), f[2].toString(), f[3].toString(), f[4].toString()}.join('/');
    return r.join(' ');
  }
  Abierta<frmPuntuacionesTientaAnimal> lista() {
    Abierta<frmPuntuacionesTientaAnimal> w;
    w.previa()->setProperty("idFicha", vaca);
    return w;
  }
};

// Takes one list window through adding, changing and deleting. After each step the stored notes
// and the summary are compared, since both have to change together.
TEST_F(Notas, AltaModificacionYBaja) {
  auto w = lista();
  EXPECT_EQ(w->lista()->cuenta(), 0);
  w->Modif_Click();
  w->Baja_Click();
  EXPECT_EQ(textos(), QStringList({"No hay registros que editar", "No ha insertado ninguna puntuación todavía"}));

  // Alta: item and value from the pickers; "another one?" Yes keeps the window.
  prueba::alAbrir<frmModifPuntuacionTienta>([&](frmModifPuntuacionTienta* e) {
    e->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "Debe indicar un apartado y una puntuación");
    eligeItem(e, "CABALLO", caballo);
    eligeValor(e, "MB", c2);
    // One Yes is queued for two saves. The first save uses it and leaves the window open with its
    // boxes emptied; the second finds the queue empty, which counts as No, and closes the window.
    guion->respuestas.push_back(dlg::Respuesta::Si);
    e->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "¿Deseña añadir otra puntuacion?");
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(control(e, "txtApartado")->text(), "");
    eligeItem(e, "MULETA", muleta);
    eligeValor(e, "R", m1);
    e->cmdAceptar_Click();  // No: closes
    EXPECT_FALSE(e->isVisible());
  });
  grading::TientasGrandeActivo = false;
  w->Alta_Click();
  EXPECT_TRUE(grading::TientasGrandeActivo);
  EXPECT_EQ(notas(), QString("CABALLO/MB/%1/%2/3 MULETA/R/%3/%4/3").arg(caballo).arg(c2).arg(muleta).arg(m1));
  // The summary joins the codes with a space, CABALLO's MB before MULETA's R.
  EXPECT_EQ(resumen(), "MB R");
  EXPECT_EQ(w->lista()->cuenta(), 2);

  // Modif. of the second row: another item clears the value; a value of
  // another item is refused.
  w->lista()->irA(1);
  prueba::alAbrir<frmModifPuntuacionTienta>([&](frmModifPuntuacionTienta* e) {
    EXPECT_EQ(control(e, "txtApartado")->text(), "MULETA");
    EXPECT_EQ(control(e, "txtPuntuacion")->text(), "R");
    eligeItem(e, "CABALLO", caballo);
    EXPECT_EQ(control(e, "txtPuntuacion")->text(), "");
    EXPECT_EQ(e->property("CodPuntuacion").toLongLong(), 0);
    // The text "R" and the key m1 agree with each other, but the key belongs to MULETA while the
    // item is now CABALLO. The save must check that link and keep the window open for another
    // pick.
    eligeValor(e, "R", m1);  // a value of MULETA
    e->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "La puntuación elegida no pertenece al apartado. Elija de nuevo la puntuación.");
    eligeValor(e, "B", c1);
    e->cmdAceptar_Click();
  });
  w->Modif_Click();
  // Two notes may name the same item: the changed row is not merged with the first CABALLO one.
  // Both places marked %1 take the key of caballo, because arg() replaces each occurrence of the
  // lowest marker.
  EXPECT_EQ(notas(), QString("CABALLO/MB/%1/%2/3 CABALLO/B/%1/%3/3").arg(caballo).arg(c2).arg(c1));
  EXPECT_EQ(resumen(), "MB B");

  // Baja asks first.
  w->lista()->irA(0);
  // Nothing is queued, so the question is answered No and the list must still hold two notes.
  w->Baja_Click();
  EXPECT_EQ(guion->ultimo(), "¿Esta seguro que desea eliminar CABALLO?");
  EXPECT_EQ(w->lista()->cuenta(), 2);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->Baja_Click();
  EXPECT_EQ(notas(), QString("CABALLO/B/%1/%2/3").arg(caballo).arg(c1));
  EXPECT_EQ(resumen(), "B");
}

// The entry window can be opened for a change without the list behind it, and then idNota alone
// says which note to rewrite. Without idNota it must refuse instead of picking a note of the
// animal by itself.
TEST_F(Notas, ModificarSinListaUsaSuClave) {
  const qint64 a = grading::AnadeNota(Sistema::Tienta, vaca, {"CABALLO", "B", caballo, c1});
  const qint64 b = grading::AnadeNota(Sistema::Tienta, vaca, {"MULETA", "R", muleta, m1});
  {
    Abierta<frmModifPuntuacionTienta> e;
    e.previa()->setProperty("opcion", "Modificar");
    e.previa()->setProperty("idFichas", vaca);
    e->carga();
    eligeItem(e.get(), "CABALLO", caballo);
    eligeValor(e.get(), "MB", c2);
    e->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), "No hay registros que editar");
  }
  Abierta<frmModifPuntuacionTienta> e;
  e.previa()->setProperty("opcion", "Modificar");
  e.previa()->setProperty("idFichas", vaca);
  // b is the animal's second note, so a window that took the first one would be caught by the
  // check on a.
  e.previa()->setProperty("idNota", b);
  eligeItem(e.get(), "CABALLO", caballo);
  eligeValor(e.get(), "MB", c2);
  e->cmdAceptar_Click();
  EXPECT_EQ(bd().scalar("SELECT Puntuacion FROM T_NOTAS_TIENTA WHERE A_Notas_Calificaciones = ?", {a}).toString(), "B");
  EXPECT_EQ(bd().scalar("SELECT Puntuacion FROM T_NOTAS_TIENTA WHERE A_Notas_Calificaciones = ?", {b}).toString(), "MB");
  EXPECT_EQ(resumen(), "B MB");
}

TEST_F(Notas, UnCambioFallidoNoDejaNada) {
  // The score and the summary's rewrite.
  const qint64 a = grading::AnadeNota(Sistema::Tienta, vaca, {"CABALLO", "B", caballo, c1});
  // Each operation makes two writes, the note and the summary, and the returned count confirms
  // that both were covered. The check leaves the data as it found it, which is why note a can be
  // used again below.
  EXPECT_EQ(prueba::compruebaAtomicidad(
                bd(), [&] { grading::AnadeNota(Sistema::Tienta, vaca, {"MULETA", "R", muleta, m1}); }),
            2);
  EXPECT_EQ(prueba::compruebaAtomicidad(
                bd(), [&] { grading::ModificaNota(Sistema::Tienta, a, vaca, {"CABALLO", "MB", caballo, c2}); }),
            2);
  // Neither the MULETA score nor the change to MB has left a trace.
  EXPECT_EQ(resumen(), "B");
}

TEST_F(Notas, CerrarLaListaReescribeElResumen) {
  bd().execute("UPDATE T_FICHAS SET PuntuaTemp = 'viejo' WHERE A_Fichas = ?", {vaca});
  inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "SALIDA"}, {"Orden", "1"}});
  // The note goes in directly, so the summary still says 'viejo' and only closing the window can
  // bring it to "7".
  inserta("T_NOTAS_LIDIA", {{"A_Fichas", vaca}, {"Puntuacion", "7"}});
  Abierta<frmPuntuacionesLidiaAnimal> w;
  w.previa()->setProperty("idFicha", vaca);
  EXPECT_EQ(w->lista()->grid()->objectName(), "gridPuntuaciones");
  EXPECT_EQ(w->lista()->texto("Apartado"), "");
  w->btnSalir_Click();
  EXPECT_EQ(resumen(), "7");
}

}  // namespace
