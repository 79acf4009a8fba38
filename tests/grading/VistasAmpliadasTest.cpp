// The enlarged tienta and lidia views and the result choosers: what they
// show, the blank tienta, the bull row shown, and the windows they open.

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "Apoyo.h"
#include "animals/FichaActual.h"
#include "core/Globales.h"
#include "grading/ResultadosAnimal.h"
#include "grading/Ventanas.h"
#include "grading/VistasAmpliadas.h"

using prueba::Abierta;
using prueba::control;

namespace {

// A window of another area that records the properties it was opened with.
class Destino : public QDialog {
 public:
  // Shared by the whole set of Destino windows, whichever test opens them, so SetUp empties it.
  // Entries keep the order of opening, which the list comparisons rely on.
  static inline QStringList abiertas;
  explicit Destino(const QString& nombre) { setObjectName(nombre); }
  // Writes one entry of the form name(key=value,...) and closes at once, so no user is needed to
  // dismiss the window. It sees dynamic properties, those given through setProperty under names
  // the class does not declare.
  void showEvent(QShowEvent*) override {
    QStringList p;
    for (const QByteArray& n : dynamicPropertyNames()) p << n + "=" + property(n).toString();
    // Sorting makes the entry independent of the order in which the caller set the properties. The
    // comparison is case sensitive, so capitals come first: CodGenealogico, Nombre, ficha.
    // Expected strings must follow that order.
    p.sort();
    abiertas << objectName() + "(" + p.join(',') + ")";
    close();
  }
};

// A current card whose animal the test picks through id. The sex is fixed at "M" whatever animal
// id points to.
class CardDePrueba : public animals::FichaActual {
 public:
  qint32 id = -1;
  void RefrescaCaracteristicas() override {}
  QString SexoMostrado() const override { return "M"; }
  qint32 IdFichaMostrada() const override { return id; }
};

// Fixture with one male animal, toro, and recording windows in place of the real destinations. Its
// helpers build the lidia and encierro rows that the enlarged lidia view chooses from.
class Vistas : public prueba::Grading {
 protected:
  qint32 toro = 0;
  // The real windows are registered first and the recorders afterwards under the same names, so a
  // click that opens one of these names reaches a Destino. Reversing the two steps would put the
  // real windows back.
  void SetUp() override {
    grading::RegistraVentanas();
    forms::cierraModalesSinAccion(true);
    Destino::abiertas.clear();
    // The factory copies the pointer n, not the text. That is enough because it points to a string
    // literal, which outlives the loop and the later calls.
    for (const char* n : {"frmTientasGrandes3", "frmLidias2", "frmSelLidia", "frmTientas", "frmCalificacionesTientaAnimal",
                          "frmCalificacionesLidiaAnimal", "frmPuntuacionesTientaAnimal", "frmPuntuacionesLidiaAnimal"})
      forms::registra(n, [n] { return new Destino(QString::fromLatin1(n)); });
    // The catalogues start empty so that the lists and the "No ha definido calificaciones"
    // refusals depend on what each test inserts itself.
    vacia({"T_CATEGORIAS_TIENTA", "T_CATEGORIAS_LIDIA", "T_TIPOS_CALIFICACIONES_TIENTA", "T_SUBCATEGORIAS_TIENTA",
           "T_TIPOS_PUNTUACIONES_TIENTA", "T_PUNTUACIONES_TIENTA", "T_TIPOS_PUNTUACIONES_LIDIA", "T_PUNTUACIONES_LIDIA",
           "T_TROFEOS_TORO", "T_TROFEOS_TOREROS", "T_TOREROS", "T_PLAZAS"});
    toro = ficha({"ABC", QDate(2008, 8, 15), "M", "7", 9, {}, {}, "Jaranero"});
  }
  // Undoes the global state a test may leave behind. The card is a local of the test body, so its
  // pointer must not stay set for the next test.
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    animals::fijaFichaActual(nullptr);
  }
  // Adds a plaza of its own per call and returns the T_LIDIAS id. A null date stands for a lidia
  // without one.
  qint64 lidia(const QDate& fecha, const QString& plaza) {
    const qint64 p = inserta("T_PLAZAS", {{"Nombre", plaza}});
    return inserta("T_LIDIAS", {{"A_Ganaderias", 9}, {"FechaLidia", fecha}, {"A_Plazas", p}});
  }
  // Counterpart of lidia() for T_ENCIERROS, where the date column is FechaTienta.
  qint64 encierro(const QDate& fecha, const QString& plaza) {
    const qint64 p = inserta("T_PLAZAS", {{"Nombre", plaza}});
    return inserta("T_ENCIERROS", {{"A_Ganaderias", 9}, {"FechaTienta", fecha}, {"A_Plazas", p}});
  }
  // The A_Lidias column holds an id from T_LIDIAS or from T_ENCIERROS, and enc tells which. Pass
  // false with an id from lidia() and true with one from encierro(); the bare number does not say
  // which table it belongs to.
  void fila(qint64 lidia, bool enc, QVariant trofeo = {}) {
    inserta("T_TOROS_LIDIA", {{"A_Fichas", toro}, {"A_Lidias", lidia}, {"Encierro", enc}, {"a_trofeos_toro", trofeo}});
  }
  static QString etiqueta(QWidget* w, const char* n) { return control<QLabel>(w, n)->text(); }
};

TEST_F(Vistas, TientaConSusCalificacionesYPuntuaciones) {
  const qint64 torero = inserta("T_TOREROS", {{"Nombre", "Paco Ojeda"}});
  inserta("T_TIENTAS", {{"A_Fichas", toro}, {"A_Toreros", torero}, {"FechaTienta", QDate(2010, 3, 4)},
                        {"Lugar", "Tentadero"}, {"ObserAnimal", "Bravo"}});
  // Category 2 goes in before category 1, and the scores below are reversed too, so the expected
  // lists prove sorting by code and Orden rather than by insertion.
  const qint64 c2 = categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "2", "Muleta");
  const qint64 c1 = categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "1", "Caballo");
  const qint64 t2 = inserta("T_TIPOS_CALIFICACIONES_TIENTA", {{"A_Categorias_Tienta", c2}, {"Descripcion", "Noble"}});
  const qint64 t1 = inserta("T_TIPOS_CALIFICACIONES_TIENTA",
                            {{"A_Categorias_Tienta", c1}, {"Descripcion", "Bravo"}, {"DescripcionH", "Brava"}});
  // Subcategory 0 matches no row, as T_SUBCATEGORIAS_TIENTA is empty; the grades must be listed
  // all the same.
  for (auto [c, t] : {std::pair{c2, t2}, std::pair{c1, t1}})
    inserta("T_CALIFICACIONES_TIENTA", {{"A_Fichas", toro}, {"A_Categorias_Tienta", c}, {"A_Subcategorias_Tienta", 0},
                                        {"A_Tipos_Calificaciones_Tienta", t}});
  const qint64 i2 = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "MULETA"}, {"Orden", "2"}});
  const qint64 i1 = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "CABALLO"}, {"Orden", "1"}});
  for (auto [i, cod] : {std::pair{i2, "R"}, std::pair{i1, "B"}}) {
    const qint64 v = inserta("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", i}, {"CodPuntuacionTienta", cod}});
    inserta("T_NOTAS_TIENTA", {{"A_Fichas", toro}, {"Puntuacion", cod}, {"A_Puntuaciones_Tienta", v}});
  }
  Abierta<frmAmpliaTienta> w;
  w.previa()->setProperty("idFicha", toro);
  EXPECT_EQ(etiqueta(w.get(), "lblFechaTienta"), "04/03/2010");
  EXPECT_EQ(etiqueta(w.get(), "lblTorero"), "Paco Ojeda");
  EXPECT_EQ(etiqueta(w.get(), "lblLugar"), "Tentadero");
  EXPECT_EQ(control<QPlainTextEdit>(w.get(), "txtObsAnimal")->toPlainText(), "Bravo");
  EXPECT_EQ(prueba::columna(*w->panel().calificaciones, "Categoria"), QStringList({"Caballo", "Muleta"}));
  // The type with a DescripcionH is expected as "Brava"; the one without it falls back to
  // Descripcion, "Noble".
  EXPECT_EQ(prueba::columna(*w->panel().calificaciones, "Calificacion"), QStringList({"Brava", "Noble"}));
  EXPECT_EQ(prueba::columna(*w->panel().notas, "Apartado"), QStringList({"CABALLO", "MULETA"}));

  // The grades window: the tienta catalogue is tested, the code computed.
  w->cmdCalificacionTienta_Click();
  // The digits after ABC are not simply the calendar year of birth: August 2008 gives 009, while
  // January 2010 gives 010 in the chooser test. M007 is the sex and the number 7.
  EXPECT_EQ(Destino::abiertas, QStringList({QString("frmCalificacionesTientaAnimal(CodGenealogico=ABC009M007,Nombre="
                                                    "Jaranero,ficha=%1)").arg(toro)}));
  // With the tienta catalogue empty and a lidia category present, the refusal shows that lidia
  // categories do not count here.
  vacia({"T_CATEGORIAS_TIENTA"});
  categoria("T_CATEGORIAS_LIDIA", "CodCategoriasLidia", "1", "Salida");
  w->cmdCalificacionTienta_Click();
  EXPECT_EQ(guion->ultimo(), "No ha definido calificaciones.Hagalo desde ficheros auxiliares");
  // An animal whose row is gone is refused.
  categoria("T_CATEGORIAS_TIENTA", "CodCategoriasTienta", "1", "Caballo");
  // The tienta category was put back just before, so the catalogue check passes and the refusal
  // can come only from the missing animal.
  bd().execute("DELETE FROM T_FICHAS WHERE A_Fichas = ?", {toro});
  w->cmdCalificacionTienta_Click();
  EXPECT_EQ(guion->ultimo(), "No ha definido ningun ejemplar");
  EXPECT_EQ(Destino::abiertas.size(), 1);
  w->cmdDatosTienta_Click();  // nothing without the animal's row
  EXPECT_EQ(Destino::abiertas.size(), 1);
}

TEST_F(Vistas, TientaEnBlanco) {
  const qint32 sinFecha = ficha({"ABC", {}, "H", "8", 9});
  // The first click has no queued answer and counts as No, so nothing is created. The count is
  // then 0 for toro and 1 for sinFecha, the 1 being the row toro got in the previous round.
  for (qint32 id : {toro, sinFecha}) {
    Abierta<frmAmpliaTienta> w;
    w.previa()->setProperty("idFicha", id);
    w->cmdDatosTienta_Click();  // No
    EXPECT_EQ(guion->ultimo(), "Este ejemplar no ha sido tentado. ¿Desea crear una tienta ahora para este ejemplar "
                               "con los datos en blanco?");
    EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
    EXPECT_EQ(cuenta("T_TIENTAS"), id == toro ? 0 : 1);
    // The answer must be queued before the click, because the question is asked during it.
    guion->respuestas.push_back(dlg::Respuesta::Si);
    w->cmdDatosTienta_Click();
  }
  const db::Snapshot rs = bd().snapshot("SELECT t.FechaTienta, t.A_Toreros, t.A_Ganaderias, f.Tentado FROM T_TIENTAS t "
                                        "JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas ORDER BY t.A_Tientas");
  ASSERT_EQ(rs.recordCount(), 2);
  // Birth date plus two years: 2008-08-15 gives 2010-08-15. Without a birth date, today is used.
  EXPECT_EQ(rs.filas()[0][0].toString(), "2010-08-15");
  EXPECT_EQ(rs.filas()[1][0].toString(), db::fechaIso(QDate::currentDate()));
  for (const auto& f : rs.filas()) EXPECT_EQ(QStringList({f[1].toString(), f[2].toString(), f[3].toString()}),
                                             QStringList({"0", "9", "1"}));
  EXPECT_EQ(Destino::abiertas, QStringList({QString("frmTientasGrandes3(ficha=%1,opcion=Modificar)").arg(toro),
                                            QString("frmTientasGrandes3(ficha=%1,opcion=Modificar)").arg(sinFecha)}));
  // The row and the flag go together.
  const qint32 otra = ficha({"ABC", QDate(2012, 1, 31), "H", "9", 9});
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { grading::CreaTientaEnBlanco(otra); }), 2);
  EXPECT_EQ(grading::FechaTientaEnBlanco(QDate(2012, 1, 31)), QDate(2014, 1, 31));
  // 2014 has no 29 February, so the date falls back to the 28th.
  EXPECT_EQ(grading::FechaTientaEnBlanco(QDate(2012, 2, 29)), QDate(2014, 2, 28));
}

TEST_F(Vistas, LidiaMuestraLaFilaMasReciente) {
  inserta("T_TROFEOS_TORO", {{"A_Trofeos_Toro", 4}, {"DESCRIPCION", "Vuelta al ruedo"}});
  fila(lidia(QDate(2012, 5, 1), "Vieja"), false, 4);
  fila(encierro(QDate(2013, 6, 2), "Encierro del día"), true);
  // Shares its date with the encierro above and is the one expected on screen. The undated row
  // below is inserted last and must still lose, so insertion order alone does not decide.
  fila(lidia(QDate(2013, 6, 2), "Plaza del día"), false, 4);
  fila(lidia({}, "Sin fecha"), false);
  Abierta<frmAmpliaLidia> w;
  w.previa()->setProperty("idFicha", toro);
  EXPECT_EQ(etiqueta(w.get(), "lblPlaza"), "Plaza del día");
  EXPECT_EQ(etiqueta(w.get(), "lblFechaLidia"), "02/06/2013");
  EXPECT_EQ(etiqueta(w.get(), "lblEncierro"), "NO");
  EXPECT_EQ(etiqueta(w.get(), "lblIndultado"), "NO");
  EXPECT_EQ(etiqueta(w.get(), "lblTrofeoToro"), "Vuelta al ruedo");
  EXPECT_EQ(etiqueta(w.get(), "lblTrofeoMatador"), "");
  EXPECT_EQ(w->pestanas()->currentIndex(), 1);  // no tienta
  // A later encierro wins.
  fila(encierro(QDate(2014, 1, 1), "Encierro nuevo"), true, 99);
  w->cmdModificar_Click();
  EXPECT_EQ(Destino::abiertas.last(), QString("frmLidias2(idFicha=%1,modo=INDIVIDUAL)").arg(toro));
  EXPECT_EQ(etiqueta(w.get(), "lblPlaza"), "Encierro nuevo");
  EXPECT_EQ(etiqueta(w.get(), "lblEncierro"), "SI");
  EXPECT_EQ(etiqueta(w.get(), "lblTrofeoToro"), "");
}

TEST_F(Vistas, LidiaExpressConLaGanaderiaDelEjemplarYPestanas) {
  inserta("T_TIENTAS", {{"A_Fichas", toro}, {"FechaTienta", QDate(2010, 3, 4)}});
  // Orden is text but must sort as a number: 2 comes before 10, where a text comparison would
  // reverse them. CAPOTE has no Orden and is expected first.
  const qint64 i = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "SALIDA"}, {"Orden", "10"}});
  const qint64 j = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "MULETA"}, {"Orden", "2"}});
  const qint64 k = inserta("T_TIPOS_PUNTUACIONES_LIDIA", {{"Descripcion", "CAPOTE"}});
  for (qint64 it : {i, j, k}) {
    const qint64 v = inserta("T_PUNTUACIONES_LIDIA", {{"A_Tipos_Puntuaciones_Lidia", it}});
    inserta("T_NOTAS_LIDIA", {{"A_Fichas", toro}, {"A_Puntuaciones_Lidia", v}, {"Puntuacion", "5"}});
  }
  Abierta<frmAmpliaLidia> w;
  w.previa()->setProperty("idFicha", toro);
  EXPECT_EQ(w->pestanas()->currentIndex(), 1);  // lidia scores come first on opening
  EXPECT_EQ(prueba::columna(*w->notasLidia(), "Apartado"), QStringList({"CAPOTE", "MULETA", "SALIDA"}));
  guion->respuestas.push_back(dlg::Respuesta::Si);
  // The animal has scores but no T_TOROS_LIDIA row, so the button asks first instead of opening
  // frmLidias2. The 9 passed on is the animal's own ganaderia.
  w->cmdModificar_Click();
  EXPECT_EQ(guion->ultimo(),
            "Este ejemplar no ha sido lidiado. ¿Desea registrar una lidia EXPRESS para introducir puntuaciones?");
  EXPECT_EQ(Destino::abiertas, QStringList({QString("frmSelLidia(idFicha=%1,idGanaderia=9)").arg(toro)}));
  EXPECT_EQ(w->pestanas()->currentIndex(), 0);  // after a reload the tienta is in front
}

TEST_F(Vistas, SelectoresDeResultados) {
  const qint32 otra = ficha({"ABC", QDate(2010, 1, 1), "H", "3", 9, {}, {}, "Otra"});
  categoria("T_CATEGORIAS_LIDIA", "CodCategoriasLidia", "1", "Salida");
  Abierta<frmSelecLidia> l;
  // Setting idFicha is not enough for the grades button, which is refused until a current card
  // exists.
  l.previa()->setProperty("idFicha", toro);
  l->cmdCalificacionesLidia_Click();
  EXPECT_EQ(guion->ultimo(), "No ha definido ningun ejemplar");
  CardDePrueba card;
  card.id = otra;
  animals::fijaFichaActual(&card);
  l->cmdCalificacionesLidia_Click();  // the card's animal, not idFicha
  l->cmdlida_Click();
  l->cmdPuntuacionesLidia_Click();
  // Two sources of the animal are at work: the grades window gets otra from the card, while the
  // other two get toro from idFicha.
  EXPECT_EQ(Destino::abiertas,
            QStringList({QString("frmCalificacionesLidiaAnimal(CodGenealogico=ABC010H003,Nombre=Otra,ficha=%1)").arg(otra),
                         QString("frmLidias2(idFicha=%1,modo=INDIVIDUAL)").arg(toro),
                         QString("frmPuntuacionesLidiaAnimal(idFicha=%1)").arg(toro)}));
  EXPECT_EQ(l->windowTitle(), "Seleccione Opción");
  Destino::abiertas.clear();
  Abierta<frmSelecTienta> t;
  t.previa()->setProperty("idFicha", toro);
  // Despite its name, this button depends on the tienta catalogue, empty since SetUp; the lidia
  // category inserted above does not satisfy it.
  t->cmdCalificacionesLidia_Click();
  EXPECT_EQ(guion->ultimo(), "No ha definido calificaciones.Hagalo desde ficheros auxiliares");
  t->cmdlida_Click();
  EXPECT_EQ(Destino::abiertas, QStringList({QString("frmTientas(TiCalificaciones=false,idejemplar=%1)").arg(toro)}));
}

}  // namespace
