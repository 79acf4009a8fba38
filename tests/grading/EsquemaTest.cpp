// The score summaries of an animal, the esquema selection with its filters
// and marks, and an esquema pass with Aceptar, Cancelar and Salir.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "Apoyo.h"
#include "core/Globales.h"
#include "core/Puntuaciones.h"
#include "grading/Esquema.h"
#include "grading/ResumenesPuntuacion.h"
#include "grading/frmEsquema.h"
#include "grading/frmNuevoEsquema.h"
#include "platform/Archivos.h"
#include "support/Fotos.h"

using grading::Sistema;
using prueba::Abierta;
using prueba::Ficha;

namespace {

// Fixture for the esquema tests: a herd of its own and a small catalogue of three items with three
// values each. The helpers add animals, read back their marks and score texts, and pick values in
// the scoring window as a user would.
class Esquema : public prueba::Grading {
 protected:
  qint64 items_[3];
  // The first index is the item as inserted and the second the value in the order 1, 5, 3. A code
  // is the item's Orden followed by the value, so valores_[0][1] is "25" and valores_[1][2] is
  // "13".
  QVector<qint64> valores_[3];
  qint32 herd_;
  void SetUp() override {
    vacia({"T_FICHAS", "T_TIENTAS", "T_TOROS_LIDIA", "T_TIPOS_PUNTUACIONES_ESQUEMA", "T_PUNTUACIONES_ESQUEMA",
           "T_NOTAS_ESQUEMA", "T_TIPOS_PUNTUACIONES_TIENTA", "T_PUNTUACIONES_TIENTA", "T_NOTAS_TIENTA"});
    herd_ = prueba::anadeGanaderia(bd(), "ABC", "Prueba");
    g::idGanaderia = herd_;
    // Items by order 2, 1, 3; values 1, 5 and 3 on each.
    const char* ordenes[] = {"2", "1", "3"};
    for (int i = 0; i < 3; ++i) {
      items_[i] = inserta("T_TIPOS_PUNTUACIONES_ESQUEMA",
                          {{"Descripcion", QStringLiteral("Item ") + QString::fromLatin1(ordenes[i])}, {"Orden", ordenes[i]}});
      for (int v : {1, 5, 3})
        valores_[i] << inserta("T_PUNTUACIONES_ESQUEMA", {{"A_Tipos_Puntuaciones_Esquema", items_[i]},
                                                          {"CodPuntuacionEsquema", QString::fromLatin1(ordenes[i]) + QString::number(v)},
                                                          {"Valor", v}});
    }
  }
  // By default the animal is tested and not fought. With both flags off it has neither record and
  // stays out of the esquema list, which suits parents.
  qint32 animal(const QDate& nacido, const char* sexo, const char* numero, bool tienta = true, bool lidia = false) {
    Ficha f;
    f.nacimiento = nacido;
    f.sexo = sexo;
    f.numero = numero;
    f.ganaderia = herd_;
    f.nombre = QStringLiteral("N%1").arg(numero);
    const qint32 id = ficha(f);
    if (tienta) inserta("T_TIENTAS", {{"A_Fichas", id}, {"FechaTienta", QDate(2020, 5, 4)}, {"ObserAnimal", "Noble"}});
    if (lidia) inserta("T_TOROS_LIDIA", {{"A_Fichas", id}, {"ObservacionesA", "Bravo"}});
    return id;
  }
  QString esquemaDe(qint32 id) {
    return valor("SELECT ifnull(puntuaesquema, '') FROM T_FICHAS WHERE A_Fichas = ?", {id}).toString();
  }
  QList<qint32> marcadas() {
    QList<qint32> r;
    // Only a mark of exactly 1 counts, and the result goes by key, not in the order of the
    // window's list.
    const db::Snapshot rs = bd().snapshot("SELECT A_Fichas FROM T_FICHAS WHERE sel = 1 ORDER BY A_Fichas");
    for (const auto& f : rs.filas()) r << f[0].toInt();
    return r;
  }
  // The scratch columns of the esquema items, by item.
  QStringList resumen() {
    QStringList r;
    const db::Snapshot rs = bd().snapshot(
        "SELECT puntuatemp, puntuatempdes, puntuaexp FROM T_TIPOS_PUNTUACIONES_ESQUEMA ORDER BY A_Tipos_Puntuaciones_Esquema");
    // Each text is item key, code and value key. An item without a score reads "0||0".
    for (const auto& f : rs.filas())
      r << QStringLiteral("%1|%2|%3").arg(f[0].toString(), f[1].toString(), f[2].toString());
    return r;
  }
  // Chooses the value at `posicion` of the list of the grid row `fila`.
  void elige(frmNuevoEsquema* w, int fila, int posicion) {
    // The click works on the current row, so the row has to be chosen first. The grid goes by
    // Orden, not by insertion: row 0 is items_[1], row 1 is items_[0].
    w->puntuaciones()->irA(fila);
    w->gridPuntuaciones_Click();
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the click
    // below from acting on a hidden list.
    ASSERT_TRUE(w->lista()->isVisible());
    w->List1_Click(w->lista()->item(posicion));
  }
};

// The summary is kept in scratch columns of the catalogue itself, shared by whichever animal was
// loaded last. Loading b straight after a shows whether a's scores are wiped from the items b has
// not got.
TEST_F(Esquema, ResumenDeDosEjemplaresSeguidos) {
  const qint32 a = animal({}, "H", "1");
  const qint32 b = animal({}, "H", "2");
  const auto nota = [&](qint32 f, qint64 v) { inserta("T_NOTAS_ESQUEMA", {{"A_Fichas", f}, {"A_Puntuaciones_Esquema", v}}); };
  nota(a, valores_[0][1]);
  nota(a, valores_[2][0]);
  nota(b, valores_[1][2]);
  nota(b, 9999);  // a value deleted from the catalogue
  const QString vacio = "0||0";
  grading::CargaPuntuacionesEsquema(a);
  EXPECT_EQ(resumen(), (QStringList{QStringLiteral("%1|25|%2").arg(items_[0]).arg(valores_[0][1]), vacio,
                                    QStringLiteral("%1|31|%2").arg(items_[2]).arg(valores_[2][0])}));
  grading::CargaPuntuacionesEsquema(b);
  EXPECT_EQ(resumen(), (QStringList{vacio, QStringLiteral("%1|13|%2").arg(items_[1]).arg(valores_[1][2]), vacio}));
  // A key that belongs to no animal still clears the columns, leaving the three items empty.
  grading::CargaPuntuacionesEsquema(-1);
  EXPECT_EQ(resumen(), (QStringList{vacio, vacio, vacio}));
  // Tienta: a code with an apostrophe is kept as it is.
  const qint64 it = inserta("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "Caballo"}, {"Orden", "1"}});
  const qint64 v = inserta("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", it}, {"CodPuntuacionTienta", "B'"}});
  inserta("T_NOTAS_TIENTA", {{"A_Fichas", a}, {"A_Puntuaciones_Tienta", v}});
  grading::CargaPuntuacionesTienta(a);
  EXPECT_EQ(valor("SELECT puntuatempdes FROM T_TIPOS_PUNTUACIONES_TIENTA").toString(), "B'");
  // Clearing and filling go together.
  grading::CargaPuntuacionesEsquema(b);
  const QStringList antes = resumen();
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { grading::CargaPuntuacionesEsquema(a); }), 3);
  // After the failed loads of a the columns must still hold b's summary, neither emptied nor
  // mixed.
  EXPECT_EQ(resumen(), antes);
}

TEST_F(Esquema, FiltrosDeLaSeleccion) {
  const qint32 padre = animal(QDate(2010, 3, 1), "M", "7", false, false);
  const qint32 madre = animal(QDate(2011, 8, 1), "H", "3", false, false);  // guarismo 2012
  // The guarismo is the birth year, moved on by one for births late in the year. Born in March
  // 2015 h5 keeps 2015, while m12, born in September 2018, counts as 2019 and so falls inside the
  // range 2015 to 2019.
  const qint32 h5 = animal(QDate(2015, 3, 1), "H", "5");
  const qint32 m12 = animal(QDate(2018, 9, 1), "M", "12", false, true);  // fought only, 2019
  const qint32 h120 = animal(QDate(2019, 2, 1), "H", "120");
  const qint32 sinFecha = animal({}, "M", "");
  animal(QDate(2015, 3, 1), "H", "8", false, false);  // neither tested nor fought
  bd().execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas IN (?, ?)", {padre, h5, m12});
  bd().execute("UPDATE T_FICHAS SET A_Madre = ? WHERE A_Fichas = ?", {madre, h120});
  bd().execute("UPDATE T_FICHAS SET puntuaesquema = '11' WHERE A_Fichas = ?", {h120});
  // Another herd's animal is never listed, but its mark is cleared.
  Ficha otra;
  otra.ganaderia = herd_ + 1;
  const qint32 ajena = ficha(otra);
  // The foreign animal is given a tienta so that the herd is the one reason left for keeping it
  // out.
  inserta("T_TIENTAS", {{"A_Fichas", ajena}});
  bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {ajena});

  grading::FiltroEsquema todos;
  grading::FiltroEsquema guarismo;
  guarismo.guarismoIni = "2015";
  guarismo.guarismoFin = "2019";
  grading::FiltroEsquema medioRango;
  // With the end missing the range is not applied: the animal without a date is listed too.
  medioRango.guarismoIni = "2015";
  grading::FiltroEsquema numero;
  numero.numeroIni = "5";
  // Numbers are compared as numbers: 5 to 12 takes h5 and m12 but not 120. The father (7) and the
  // animal numbered 8 fit the range and still stay out, as they were neither tested nor fought.
  numero.numeroFin = "12";
  grading::FiltroEsquema hijosPadre;
  hijosPadre.codigo = "ABC010M007";
  grading::FiltroEsquema hijosMadre;
  // A code selects the children of the animal that bears it, whether father or mother, and may be
  // typed in lower case.
  hijosMadre.codigo = "abc012h003";
  grading::FiltroEsquema nadie;
  // A code that nobody bears must give an empty list, not drop the filter and list the whole herd.
  nadie.codigo = "ABC010M999";
  grading::FiltroEsquema hembras;
  hembras.sexo = "H";
  grading::FiltroEsquema conEsquema;
  conEsquema.soloConEsquema = true;
  conEsquema.sexo = "M";  // not applied with the check box
  // The expected lists are in display order. Within guarismo 2019 the female 120 comes before the
  // male 12 because sex weighs more than number.
  const std::pair<grading::FiltroEsquema*, QList<qint32>> casos[] = {
      {&todos, {sinFecha, h5, h120, m12}},  // by guarismo (none first), sex, number
      {&guarismo, {h5, h120, m12}},
      {&medioRango, {sinFecha, h5, h120, m12}},
      {&numero, {h5, m12}},
      {&hijosPadre, {h5, m12}},
      {&hijosMadre, {h120}},
      {&nadie, {}},
      {&hembras, {h5, h120}},
      {&conEsquema, {h120}}};
  for (const auto& [filtro, esperados] : casos) {
    SCOPED_TRACE(esperados.size());
    // One condition serves both the marking and the reading, which is what keeps the marked
    // animals equal to the listed ones. Each case also has to clear the marks left by the case
    // before it.
    const grading::CondicionEsquema c = grading::CondicionListaEsquema(*filtro);
    grading::MarcaEjemplaresListado(c);
    QList<qint32> listados;
    grading::TextosEsquema lista;
    grading::LeeListaEsquema(c, lista);
    for (qint64 k : lista.claves()) listados << static_cast<qint32>(k);
    EXPECT_EQ(listados, esperados);
    // marcadas() reads by key, so the expected list is sorted before the comparison.
    QList<qint32> ordenados = esperados;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(marcadas(), ordenados);
  }
  // The window lists and marks the same; its grid shows the number padded.
  Abierta<frmEsquema> w;
  EXPECT_EQ(w->lista()->cuenta(), 4);
  EXPECT_EQ(prueba::columna(w->lista()->grid(), 3), (QStringList{"", "005", "120", "012"}));
  EXPECT_EQ(prueba::columna(w->lista()->grid(), 1), (QStringList{"", "015", "019", "019"}));
  prueba::control(w.get(), "txtCodigo")->setText("abc010m007");
  EXPECT_EQ(prueba::control(w.get(), "txtCodigo")->text(), "ABC010M007");
  // The filter button marks the animals again as well as listing them, so the two children of the
  // father are now the marked ones.
  w->cmdFiltrar_Click();
  EXPECT_EQ(marcadas(), (QList<qint32>{h5, m12}));
  // No to the question opens nothing and changes no mark.
  w->cmdIndicarEsquema_Click();
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
  EXPECT_TRUE(guion->ultimo().startsWith("A continuación se podrán meter datos del Esquema de Selección"));
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  EXPECT_EQ(marcadas(), (QList<qint32>{h5, m12}));
  // a range that does not read as one gets a word and keeps the marks
  prueba::control(w.get(), "txtNumeroIni")->setText("12");
  prueba::control(w.get(), "txtNumeroFin")->setText("5");
  w->cmdFiltrar_Click();
  EXPECT_EQ(guion->ultimo(), "El número de inicio no puede ser mayor que el número de fin.");
  prueba::control(w.get(), "txtNumeroIni")->setText("1x");
  w->cmdFiltrar_Click();
  EXPECT_EQ(guion->ultimo(), "El número de inicio debe ser un número.");
  EXPECT_EQ(marcadas(), (QList<qint32>{h5, m12}));
  // Emptying the start gets rid of the text that was refused, so the next filter reaches the
  // unknown code and leaves the list empty.
  prueba::control(w.get(), "txtNumeroIni")->clear();
  prueba::control(w.get(), "txtCodigo")->setText("ABC010M999");
  w->cmdFiltrar_Click();
  // Even with a yes ready, an empty list ends in a message and not in a scoring window.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  w->cmdIndicarEsquema_Click();
  EXPECT_EQ(guion->ultimo(), "No ha introducido ninguna tienta");
}

// Marking the list writes only the marks that change, all or nothing; a
// mark other than 0 or 1 is left as it is.
TEST_F(Esquema, LaMarcaEscribeSoloLoQueCambia) {
  const qint32 a = animal(QDate(2015, 1, 1), "H", "1");
  const qint32 b = animal(QDate(2015, 1, 1), "H", "2");
  const qint32 fuera = animal(QDate(2015, 1, 1), "H", "3", false);
  const qint32 rara = animal(QDate(2015, 1, 1), "H", "4");
  bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (?, ?)", {b, fuera});
  bd().execute("UPDATE T_FICHAS SET sel = 2 WHERE A_Fichas = ?", {rara});
  const grading::CondicionEsquema c = grading::CondicionListaEsquema({});
  // Only a, which gains its mark, and fuera, which loses it, need writing; b is already right and
  // rara holds 2. The helper leaves the data as it found them, so the marking is run again below
  // to take effect.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd(), [&] { grading::MarcaEjemplaresListado(c); }), 2);
  grading::MarcaEjemplaresListado(c);
  EXPECT_EQ(marcadas(), (QList<qint32>{a, b}));
  EXPECT_EQ(valor("SELECT sel FROM T_FICHAS WHERE A_Fichas = ?", {rara}).toInt(), 2);
  db::pruebas::fallaEscritura(0);  // counts from here
  grading::TextosEsquema lista;
  grading::ListaYMarcaEsquema(c, lista);
  // Listing and marking what is already marked must cost no write at all.
  EXPECT_EQ(db::pruebas::escriturasContadas(), 0);
  // A strange mark does not take the animal off the list; it is only missing from marcadas().
  EXPECT_EQ(lista.claves(), (QVector<qint64>{a, b, rara}));
}

// The list made in the program reads as the engine's functions would make
// it, in their order, whatever is stored in the dates and numbers.
TEST_F(Esquema, ListaComoLaHaceLaBaseDeDatos) {
  // The cases mix an impossible date, another date format, a year below 100, signs, spaces,
  // decimals, letters and nulls, where a conversion made in the program could easily differ from
  // the one in SQL.
  const struct {
    const char* fecha;
    const char* sexo;
    const char* numero;
  } casos[] = {{"2015-07-01", "H", "7"},   {"2015-02-30", "M", "0012"}, {"01/07/2015", "h", " 7"},
               {"2016-01-01", "M", "-3"},  {"2016-01-01", nullptr, "abc"}, {nullptr, "M", nullptr},
               {"2016-01-01", "M", "2.5x"}, {"2016-01-01", "M", ""},     {"0099-08-01", "H", "1234"},
               {"2016-01-01", "m", "10"}, {"2016-01-01", "H", "  "}};
  for (const auto& c : casos) {
    const qint32 id = animal({}, "H", "1");
    // The raw texts go in by UPDATE because the animal helper takes a QDate, which cannot hold
    // something like "2015-02-30".
    bd().execute("UPDATE T_FICHAS SET FechaNacimiento = ?, Sexo = ?, Numero = ? WHERE A_Fichas = ?",
                 {c.fecha ? QVariant(c.fecha) : db::nulo(), c.sexo ? QVariant(c.sexo) : db::nulo(),
                  c.numero ? QVariant(c.numero) : db::nulo(), id});
  }
  const grading::CondicionEsquema c = grading::CondicionListaEsquema({});
  // The expected row is built in SQL with char(31) between its seven pieces, the same shape that
  // fila() returns. The key closes the ORDER BY, so rows equal in the other terms still have one
  // fixed order.
  const db::Snapshot esperada = bd().snapshot(
      QStringLiteral("SELECT A_Fichas, ifnull(Sigla, '') || char(31) || guarismo(FechaNacimiento, 3) || char(31) || "
                     "ifnull(Sexo, '') || char(31) || formato(Numero, '000') || char(31) || ifnull(Nombre, '') || "
                     "char(31) || ifnull(PuntuaTemp, '') || char(31) || ifnull(puntuaesquema, '') FROM T_FICHAS "
                     "WHERE %1 ORDER BY guarismo(FechaNacimiento, 3), Sexo, val(ifnull(Numero, 0)), A_Fichas")
          .arg(c.sql),
      c.params);
  grading::TextosEsquema lista;
  grading::LeeListaEsquema(c, lista);
  const QVector<qint64>& claves = lista.claves();
  ASSERT_EQ(claves.size(), esperada.recordCount());
  for (int i = 0; i < claves.size(); ++i) {
    EXPECT_EQ(claves[i], esperada.filas()[i][0].toLongLong()) << i;
    EXPECT_EQ(lista.fila(i), esperada.filas()[i][1].toString()) << i;
  }
}

// Each column of the grid is its piece of the row, accented texts and empty
// pieces (first, middle and last) included.
TEST_F(Esquema, LaRejillaMuestraCadaColumnaDeSuFila) {
  const qint32 a = animal(QDate(2015, 9, 1), "H", "7");
  const qint32 b = animal({}, "M", "");
  bd().execute("UPDATE T_FICHAS SET Nombre = 'Cañí Árnica', PuntuaTemp = 'Ñ é/ü', puntuaesquema = '1 2' WHERE A_Fichas = ?",
               {a});
  bd().execute("UPDATE T_FICHAS SET Sigla = NULL, Nombre = NULL, Numero = NULL WHERE A_Fichas = ?", {b});
  Abierta<frmEsquema> w;
  QTableView* grid = w->lista()->grid();
  ASSERT_EQ(grid->model()->rowCount(), 2);
  QStringList filas;
  for (int f = 0; f < 2; ++f) {
    QStringList columnas;
    for (int c = 0; c < grid->model()->columnCount(); ++c) columnas << grid->model()->index(f, c).data().toString();
    filas << columnas.join('|');
  }
  // The undated animal comes first, with its sex as the only filled piece. The other was born in
  // September 2015 and shows 016.
  EXPECT_EQ(filas, (QStringList{"||M||||", "ABC|016|H|007|Cañí Árnica|Ñ é/ü|1 2"}));
  // Column 7 is one past the last piece and must give no data, rather than an empty text or a
  // piece of the next row.
  EXPECT_FALSE(grid->model()->index(0, 7).data().isValid());
}

TEST_F(Esquema, PasadaDeTresEjemplares) {
  const qint32 a = animal(QDate(2015, 1, 1), "H", "1");
  const qint32 b = animal(QDate(2015, 1, 1), "H", "2");
  const qint32 c = animal(QDate(2015, 1, 1), "H", "3", false, true);
  // b already had a score from an earlier pass.
  inserta("T_NOTAS_ESQUEMA", {{"A_Fichas", b}, {"A_Puntuaciones_Esquema", valores_[2][0]}, {"Puntuacion", "31"}});
  // The note was inserted directly, so the animal's score text has to be rebuilt before it can be
  // checked.
  core::ActualizaPuntuacionEsquema(b);
  ASSERT_EQ(esquemaDe(b), "31");
  Abierta<frmEsquema> w;
  // The list stands on b, yet the pass begins with a. The position matters again at the end, when
  // the list must still be on b.
  w->lista()->irA(1);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  // a: values on items ordered 2 and 1, the first changed; Aceptar.
  prueba::alAbrir<frmNuevoEsquema>([&](frmNuevoEsquema* e) {
    EXPECT_EQ(e->ficha, a);
    EXPECT_EQ(prueba::control<QLabel>(e, "lblCodigo")->text(), "ABC015H001");
    EXPECT_EQ(prueba::control<QLabel>(e, "lblTipoFecha")->text(), "F. Tienta");
    EXPECT_EQ(prueba::control<QLabel>(e, "dtTienta")->text(), "04/05/2020");
    EXPECT_EQ(prueba::columna(*e->puntuaciones(), "Descripcion"), (QStringList{"Item 1", "Item 2", "Item 3"}));
    elige(e, 1, 0);  // item 2: values 5, 3, 1 listed; 5 chosen
    EXPECT_FALSE(e->lista()->isVisible());
    EXPECT_EQ(e->puntuaciones()->fila(), 1);
    EXPECT_EQ(e->puntuaciones()->texto("PuntuaTempDes"), "25");
    // The third position is value 1, so item 2 goes from "25" to "21" in the same note.
    elige(e, 1, 2);  // chosen again: rewritten, not added
    elige(e, 0, 1);
    // The animal's text goes by the order of the items, although item 2 was scored first. The
    // notes themselves, read further down, keep the order of insertion: "21,13".
    EXPECT_EQ(esquemaDe(a), "13 21");
    EXPECT_EQ(valor("SELECT count(*) FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?", {a}).toInt(), 2);
    EXPECT_EQ(valor("SELECT group_concat(Puntuacion, ',') FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?", {a}).toString(),
              "21,13");
    // Deleting on an item without a score still asks, and deletes nothing.
    e->puntuaciones()->irA(2);
    guion->respuestas.push_back(dlg::Respuesta::Si);
    e->cmdEliminaPuntua_Click();
    EXPECT_EQ(guion->ultimo(), "¿Esta seguro que desea eliminar la puntuación del apartado Item 3?");
    EXPECT_EQ(esquemaDe(a), "13 21");
    e->cmdAceptar_Click();
  });
  // b: a new score, then Cancelar puts back the one of the earlier pass.
  prueba::alAbrir<frmNuevoEsquema>([&](frmNuevoEsquema* e) {
    EXPECT_EQ(e->ficha, b);
    elige(e, 0, 0);
    // The new score is already stored while the window is open. Cancelling therefore has to put
    // back the earlier notes, not merely forget the new ones.
    EXPECT_EQ(esquemaDe(b), "15 31");
    guion->respuestas.push_back(dlg::Respuesta::Si);
    e->cmdCancelar_Click();
    EXPECT_TRUE(guion->ultimo().startsWith("¡Si cancela esta operación, no se grabarán los datos"));
    EXPECT_EQ(guion->llamadas.back().conEnter(), dlg::Respuesta::No);  // Enter keeps the animal's scores
  });
  // c (fought only): a score, then Salir keeps it and ends the pass.
  prueba::alAbrir<frmNuevoEsquema>([&](frmNuevoEsquema* e) {
    EXPECT_EQ(e->ficha, c);
    EXPECT_EQ(prueba::control<QLabel>(e, "lblTipoFecha")->text(), "F. Lidia");
    EXPECT_EQ(prueba::control(e, "txtObserAnimal")->text(), "Bravo");
    elige(e, 2, 0);
    guion->respuestas.push_back(dlg::Respuesta::Si);
    e->cmdSalir_Click();
    EXPECT_EQ(guion->ultimo(), "¿Desea salir sin meter más datos en el Esquema de Selección?");
  });
  w->cmdIndicarEsquema_Click();
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmNuevoEsquema", "frmNuevoEsquema", "frmNuevoEsquema"}));
  EXPECT_EQ(esquemaDe(a), "13 21");
  EXPECT_EQ(esquemaDe(b), "31");
  // With more than one note the joined keys would hold a comma and not convert to this number, so
  // the check also proves that b is left with a single note.
  EXPECT_EQ(valor("SELECT group_concat(A_Puntuaciones_Esquema) FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?", {b}).toLongLong(),
            valores_[2][0]);
  EXPECT_EQ(esquemaDe(c), "35");
  // The list shows the new scores and is marked again for a later pass.
  EXPECT_EQ(prueba::columna(w->lista()->grid(), 6), (QStringList{"13 21", "31", "35"}));
  EXPECT_EQ(w->lista()->clave(), b);
  EXPECT_EQ(marcadas(), (QList<qint32>{a, b, c}));
}

TEST_F(Esquema, PadresFotoYCaracteristicas) {
  const qint32 padre = animal(QDate(2011, 8, 15), "M", "7", false, false);
  const qint32 a = animal(QDate(2015, 1, 1), "H", "1");
  bd().execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = -1, PuntuaTemp = 'A B' WHERE A_Fichas = ?", {padre, a});
  // The scoring window is opened here without the list, so the mark is set by hand; nothing else
  // in the test says which animal to show.
  bd().execute("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas = ?", {a});
  QFile foto(QDir(archivos::ruta("fotos")).filePath("vaca.png"));
  ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
  QImage(8, 8, QImage::Format_RGB32).save(&foto, "PNG");
  foto.close();
  ASSERT_TRUE(prueba::escribeFotoGrande(QDir(archivos::ruta("fotos")).filePath("movil.jpg")));  // 48 megapixels
  struct Caso {
    QVector<QPair<QString, int>> fotos;  // file and default flag
    bool imagen, aviso;
  };
  // No photo at all gives neither picture nor notice. The notice appears when there are photos but
  // no default one can be shown: the file is missing, its path leaves the folder, or no photo is
  // flagged. With two defaults, the one that exists is used.
  const Caso casos[] = {{{}, false, false},
                        {{{"falta.png", 1}, {"vaca.png", 0}}, false, true},
                        {{{"../vaca.png", 1}}, false, true},
                        {{{"falta.png", 1}, {"vaca.png", 1}}, true, false},
                        {{{"movil.jpg", 1}}, true, false},
                        {{{"vaca.png", 0}}, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fotos.size());
    bd().execute("DELETE FROM T_FOTOS");
    for (const auto& [archivo, pred] : c.fotos)
      inserta("T_FOTOS", {{"A_FICHAS", a}, {"archivo", archivo}, {"predeterminada", pred}});
    Abierta<frmNuevoEsquema> e;
    // The option is set on the form before get() shows it, so that opening already finds it.
    e.previa()->opcion = "Modificar";
    EXPECT_EQ(!prueba::control<QLabel>(e.get(), "Imagen")->pixmap().isNull(), c.imagen);
    EXPECT_EQ(prueba::control<QLabel>(e.get(), "Label21")->isVisible(), c.aviso);
    // The father's label carries sigla, guarismo and number without the sex letter, and his birth
    // in August 2011 gives 012. A mother of -1 leaves her label empty.
    EXPECT_EQ(prueba::control<QLabel>(e.get(), "lblSiglaP")->text(), "ABC012007");
    EXPECT_EQ(prueba::control<QLabel>(e.get(), "lblSiglaM")->text(), "");
    if (!c.imagen) {
      // The earlier calls are cleared so that the message checked is the one from this click.
      guion->llamadas.clear();
      e->cmdvd1Panatalla_Click();
      EXPECT_EQ(guion->ultimo(), "El ejemplar no tiene foto asignada");
    }
  }
  // Characteristics: none defined, then the window opened with the animal.
  Abierta<frmNuevoEsquema> e;
  e.previa()->opcion = "Modificar";
  e->cmdMostrar_Click();
  EXPECT_EQ(guion->ultimo(), "Debe definir caracteristicas en ficheros auxiliares");
  inserta("T_TIPOS_CARACTERISTICAS", {{"Descripcion", "Cárdeno"}});
  // A bare widget stands in for the characteristics window, because what matters is the properties
  // it is handed: key, name and code. The code has the number unpadded here, "ABC015H1".
  forms::registra("frmCaracteristicasTientaAnimal", [] {
    auto* w = new QWidget;
    w->setObjectName("frmCaracteristicasTientaAnimal");
    return w;
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->property("ficha").toInt(), a);
    EXPECT_EQ(w->property("Nombre").toString(), "N1");
    EXPECT_EQ(w->property("CodGenealogico").toString(), "ABC015H1");
  });
  e->cmdMostrar_Click();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmCaracteristicasTientaAnimal"});
  forms::olvidaRegistro("frmCaracteristicasTientaAnimal");
  // In the value list the arrows move and Enter chooses.
  e->puntuaciones()->irA(0);
  e->gridPuntuaciones_Click();
  e->lista()->setCurrentRow(0);
  // Down goes from value 5 to value 3 and must store nothing; the note appears with Enter, as
  // "13".
  QTest::keyClick(e->lista(), Qt::Key_Down);
  EXPECT_EQ(cuenta("T_NOTAS_ESQUEMA"), 0);
  QTest::keyClick(e->lista(), Qt::Key_Return);
  EXPECT_EQ(esquemaDe(a), "13");
  EXPECT_FALSE(e->lista()->isVisible());
}

TEST_F(Esquema, GuardarUnaPuntuacionEsAtomico) {
  const qint32 a = animal(QDate(2015, 1, 1), "H", "1");
  grading::GuardaPuntuacionEsquema(a, items_[0], valores_[0][0], "21");
  const int escrituras = prueba::compruebaAtomicidad(bd(), [&] {
    // The spaces round the code are there to be trimmed: both the note and the animal's text must
    // end up with "15".
    grading::GuardaPuntuacionEsquema(a, items_[1], valores_[1][1], " 15 ");
  });
  EXPECT_GE(escrituras, 1);
  // The interrupted saves must leave neither a note nor a changed text, so the animal still reads
  // "21".
  EXPECT_EQ(esquemaDe(a), "21");
  grading::GuardaPuntuacionEsquema(a, items_[1], valores_[1][1], " 15 ");
  EXPECT_EQ(esquemaDe(a), "15 21");
  EXPECT_EQ(valor("SELECT Puntuacion FROM T_NOTAS_ESQUEMA WHERE A_Puntuaciones_Esquema = ?", {valores_[1][1]}).toString(),
            "15");
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { grading::EliminaPuntuacionEsquema(a, valores_[1][1]); }), 1);
  // The snapshot is taken with both scores present, because the deletion just tried leaves the
  // data as they were.
  const db::Snapshot antes = grading::LeeNotasEsquema(a);
  // One score is really deleted, so that the restore has a difference to bring back and an
  // interruption halfway would show.
  grading::EliminaPuntuacionEsquema(a, valores_[0][0]);
  EXPECT_GE(prueba::compruebaAtomicidad(bd(), [&] { grading::RestauraNotasEsquema(a, antes); }), 3);
}

}  // namespace
