// The bulk characteristic windows: giving a characteristic by criterion and
// replacing one by another level by level, and the group window's filters,
// picks and runs with their history, over a small herd with animals of
// another herd and an animal moved in; the runs' single transaction and
// their cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "tools/AsignacionMasiva.h"
#include "tools/FichasMasivas.h"
#include "tools/PanelFiltro.h"
#include "tools/RejillasCaracteristicas.h"
#include "tools/Ventanas.h"
#include "tools/frmAsignarCaracteristicas.h"
#include "tools/frmEjemplaresFiltros.h"
#include "ui/Progreso.h"

namespace {

using tools::RejillasCaracteristicas;
using tools::asignacion::CambioGrupo;
using tools::asignacion::ClavesCaracteristica;

// Fixture for the tests below. SetUp rebuilds the catalogue, two herds and six animals, and each
// test compares the whole table, read through filas(), with an expected list, so a row changed by
// mistake shows up as surely as one that was missed. Row and history tables are reset with
// filasIniciales(), which the table-driven tests also call between cases.
struct CaracteristicasMasivas : prueba::FichasMasivas {
  // Key of the second herd, whose rows must come through the runs unchanged.
  qint32 otra = 0;
  // Catalogue keys. SetUp inserts the catalogue with literal keys and repeats them here, so both
  // places must change together; destinoS instead takes the key that the insert returns.
  qint64 cuerna = 0, pelo = 0, forma = 0, brocho = 0, playero = 0, negro = 0, destinoS = 0;
  QMap<qint64, QString> nombres;  // the catalogue's descriptions by key
  // The herd of the row is a separate argument from the herd of the animal, which is how "movida"
  // can belong to one herd and keep a row recorded under the other. A level that is not set goes
  // in as -1.
  void fila(const QString& nombre, qint64 a, qint64 s, qint64 t, qint32 ganaderia) {
    carpeta.bd().insert("T_CARACTERISTICAS", {{"A_Fichas", ids[nombre]},
                                              {"A_Apartados", a},
                                              {"A_SubApartados", s},
                                              {"A_Tipos_Caracteristicas", t},
                                              {"a_GANADERIAS", ganaderia}});
  }
  // The characteristic rows every test starts from (and a case again).
  void filasIniciales() {
    // The history goes too, so that each case can compare historia() with its own entries only.
    // The order of the inserts below matters, because filas() lists the rows of an animal by row
    // key.
    carpeta.bd().execute("DELETE FROM T_CARACTERISTICAS");
    carpeta.bd().execute("DELETE FROM T_HISTORICO");
    fila("m007", cuerna, forma, brocho, g::idGanaderia);
    fila("m007", pelo, -1, negro, g::idGanaderia);
    fila("h12", cuerna, -1, brocho, g::idGanaderia);
    fila("h13", cuerna, 0, brocho, g::idGanaderia);  // "no subapartado" as another writer stores it
    fila("otraH", cuerna, forma, brocho, otra);
    fila("movida", cuerna, forma, brocho, otra);  // recorded before the animal moved in
  }
  // The animals have to exist before filasIniciales() runs, since fila() looks their keys up in
  // ids by name.
  void SetUp() override {
    tools::RegistraVentanas();
    db::Database& bd = carpeta.bd();
    // Rows that hold keys of other tables are deleted before the tables they point to:
    // characteristics first, then values, subapartados and apartados.
    for (const char* t : {"T_CARACTERISTICAS", "T_TIPOS_CARACTERISTICAS", "T_SUBAPARTADOS", "T_APARTADOS",
                          "T_DESTINOS", "T_HISTORICO"})
      bd.execute(QStringLiteral("DELETE FROM ") + t);
    // The current herd is a global: filas() reads it to decide which rows get the "@B" suffix, and
    // the tests pass it to the logic.
    g::idGanaderia = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    otra = prueba::anadeGanaderia(bd, "BBB", "Ganadería B");
    // Keys apart from each other, so that a dump names them unambiguously.
    bd.execute("INSERT INTO T_APARTADOS (A_Apartados, Descripcion) VALUES (10, 'Cuerna'), (20, 'Pelo')");
    bd.execute("INSERT INTO T_SUBAPARTADOS (A_SubAPartados, A_Apartados, Descripcion) VALUES (30, 10, 'Forma')");
    bd.execute("INSERT INTO T_TIPOS_CARACTERISTICAS (A_Tipos_Caracteristicas, A_Apartados, Descripcion, DescripcionH) "
               "VALUES (40, 10, 'Brocho', 'Brocha'), (41, 10, 'Playero', 'Playera'), (50, 20, 'Negro', 'Negra')");
    cuerna = 10, pelo = 20, forma = 30, brocho = 40, playero = 41, negro = 50;
    // Must match the keys inserted above; clave() prints the bare number of a key that is not in
    // this map, and the expected texts would then fail.
    nombres = {{10, "Cuerna"}, {20, "Pelo"}, {30, "Forma"}, {40, "Brocho"}, {41, "Playero"}, {50, "Negro"}};
    destinoS = bd.insert("T_DESTINOS", {{"codDestino", "S"}, {"Descripcion", "Sementales"}});
    // Guarismos: 2019 (Aug 2018), 2019, 2021 (Aug 2020).
    animal("m007", g::idGanaderia, "007", "2018-08-10", "M", {}, destinoS);
    animal("h12", g::idGanaderia, "12", "2019-03-01", "H", {}, destinoS);
    // The lower-case "h" is deliberate test data: the cases for females expect this animal as
    // well. The last date makes it the only dead one, the single match of "numeros, muertos".
    animal("h13", g::idGanaderia, "13", "2020-08-01", "h", "2023-01-01");
    // With neither number nor birth date it covers the edges: number 0 finds it in the criteria
    // window, and guarismo 1900 finds it in the group window.
    animal("sinFecha", g::idGanaderia, {}, {}, "H");
    animal("movida", g::idGanaderia, "20", "2019-01-01", "H");
    // Number 8, guarismo 2019 and destino S fit many of the criteria used below, so a run that
    // forgot to limit itself to the herd would give this animal a row and fail the comparison.
    animal("otraH", otra, "8", "2019-03-01", "H", {}, destinoS);
    filasIniciales();
  }
  // Keeps -1 and 0 apart, as "-" and "0", although the code under test treats both as no
  // subapartado. That way a test can see whether a stored 0 was left alone.
  QString clave(const QVariant& v) const {
    const qint64 k = v.toLongLong();
    return k == -1 ? "-" : k == 0 ? "0" : nombres.value(k, QString::number(k));
  }
  // Every characteristic row as "animal:apartado/subapartado/value@herd".
  QStringList filas() const {
    // Sorting by animal and then by row key puts a newly given row after the older ones of the
    // same animal, so the expected lists depend on insertion order. A row of any herd but the
    // current one ends in "@B".
    QStringList r;
    const auto s = const_cast<prueba::Carpeta&>(carpeta).bd().snapshot(
        "SELECT f.Nombre, c.A_Apartados, c.A_SubApartados, c.A_Tipos_Caracteristicas, c.a_GANADERIAS FROM "
        "T_CARACTERISTICAS c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas ORDER BY f.A_Fichas, c.A_Caracteristricas");
    for (const auto& f : s.filas())
      r << f[0].toString() + ":" + clave(f[1]) + "/" + clave(f[2]) + "/" + clave(f[3]) +
               (f[4].toInt() == g::idGanaderia ? "" : "@B");
    return r;
  }
  // The history as "animal:estado:apartado/subapartado/value:date".
  QStringList historia() {
    // The history stores descriptions and not keys, so an empty level shows as nothing between the
    // slashes, as in "Cuerna//Playero". Entries come in the order they were written, which lets a
    // test check that every BAJA precedes the ALTA entries.
    QStringList r;
    const auto s = carpeta.bd().snapshot(
        "SELECT f.Nombre, h.Estado, h.Apartado, h.subApartado, h.Caracteristica, h.Fecha FROM T_HISTORICO h "
        "JOIN T_FICHAS f ON f.A_Fichas = h.a_fichas ORDER BY h.a_historico");
    for (const auto& f : s.filas())
      r << f[0].toString() + ":" + f[1].toString() + ":" + f[2].toString() + "/" + f[3].toString() + "/" +
               f[4].toString() + ":" + f[5].toString();
    return r;
  }
  // Flags, in a set of grids, the row of a level whose description is `texto`.
  static void marca(RejillasCaracteristicas* r, int nivel, const QString& texto) {
    // Descriptions are looked up in column 0 and the first match is used. When the text is not
    // there the failure is recorded but the test goes on, without that flag.
    QTableView* g = r->grid[nivel];
    for (int i = 0; i < g->model()->rowCount(); ++i)
      if (g->model()->index(i, 0).data().toString() == texto) {
        // Marca() receives only the level, so the row has to be made current first.
        g->setCurrentIndex(g->model()->index(i, 0));
        return r->Marca(nivel);
      }
    ADD_FAILURE() << texto.toStdString();
  }
  static void opcion(QWidget* v, const char* o) { prueba::control<QRadioButton>(v, o)->setChecked(true); }
};

// ---------------------------------------------------------------------------
// By criteria

TEST_F(CaracteristicasMasivas, PorCriterioAnadeSoloALosAnimalesDeLaGanaderia) {
  struct Caso {
    const char* nombre;
    const char* criterio;
    QString ini, fin;
    QStringList opciones;
    // Runs on the same window, which shows that a repeated run adds a second equal row instead of
    // skipping animals that already have it.
    int veces;
    // One name for each row received, in the order of filas(), so an animal that got two rows is
    // listed twice.
    QStringList reciben;
  };
  // Traced on the herd: for 5 to 12, "007" counts as 7 and "12" is the upper end, while 13 and 20
  // fall outside and the 8 belongs to the other herd. Guarismo 2019 takes m007, born in August
  // 2018, with h12 and movida. A guarismo of two digits is accepted but matches nothing. For
  // destino S, m007 is dropped as a male and only h12 remains.
  const Caso casos[] = {
      {"numeros 5 a 12, dos veces", "ckNumeros", "5", "12", {}, 2, {"m007", "m007", "h12", "h12"}},
      {"numero 0: sin numero", "ckNumeros", "0", "0", {}, 1, {"sinFecha"}},
      {"guarismo 2019", "ckGuarismo", "2019", "2019", {}, 1, {"m007", "h12", "movida"}},
      {"guarismo de dos cifras", "ckGuarismo", "05", "07", {}, 1, {}},
      {"destino, vivos y hembras", "ckDestino", "", "", {"opVivos", "opHembras"}, 1, {"h12"}},
      {"numeros, muertos", "ckNumeros", "0", "99", {"opMuertos"}, 1, {"h13"}},
  };
  const QStringList antes = filas();
  for (const Caso& c : casos) {
    auto* v = ventana<tools::frmAsignarCaracteristicas>("frmAsignarCaracteristicas");
    for (int vez = 0; vez < c.veces; ++vez) {
      marca(v->rejillasCambio(), 0, "Cuerna");
      marca(v->rejillasCambio(), 2, "Playero");
      // tilda() toggles the box, so the second run only ticks it again because the window cleared
      // it after the first.
      tilda(v, c.criterio);
      // The two range criteria read different pairs of boxes; the other criteria leave ini empty
      // and type nothing.
      const bool guarismo = QByteArray(c.criterio) == "ckGuarismo";
      if (!c.ini.isEmpty()) {
        escribe(v, guarismo ? "txtGuarismoIni" : "txtNumeroIni", c.ini);
        escribe(v, guarismo ? "txtGuarismofin" : "txtNumeroFin", c.fin);
      }
      for (const QString& o : c.opciones) opcion(v, o.toLatin1().constData());
      prueba::pulsa(v, "cmdAceptar");
      EXPECT_EQ(guion->ultimo(), "Características asignadas correctamente") << c.nombre;
      // The window starts afresh: flags, criteria, boxes and options.
      EXPECT_EQ(RejillasCaracteristicas::Eleccion(RejillasCaracteristicas::Juego::Cambio).apartado, -1) << c.nombre;
      EXPECT_FALSE(prueba::control<QCheckBox>(v, c.criterio)->isChecked()) << c.nombre;
      EXPECT_TRUE(prueba::control<QLineEdit>(v, "txtNumeroIni")->text().isEmpty()) << c.nombre;
      EXPECT_TRUE(prueba::control<QRadioButton>(v, "opTodos")->isChecked()) << c.nombre;
      EXPECT_TRUE(v->isVisible()) << c.nombre;
    }
    QStringList reciben;
    // No starting row has the value Playero, so this ending picks out just the new rows. A row
    // written under the other herd would end in "@B" and would not be counted here, but the
    // comparison after the delete would not show it either, as that removes every Playero row.
    for (const QString& f : filas())
      if (f.endsWith(":Cuerna/-/Playero")) reciben << f.section(':', 0, 0);
    EXPECT_EQ(reciben, c.reciben) << c.nombre;
    // Taking out the Playero rows must give back the exact starting table, which proves that the
    // run only added rows and leaves the next case a clean start.
    carpeta.bd().execute("DELETE FROM T_CARACTERISTICAS WHERE A_Tipos_Caracteristicas = ?", {playero});
    EXPECT_EQ(filas(), antes) << c.nombre;
    v->close();
  }
  // Giving by criterion leaves no trace in T_HISTORICO, unlike the changes to a group.
  EXPECT_TRUE(historia().isEmpty());
}

// Each case breaks one rule and expects exactly one message, the focus on the offending box where
// there is one, the window still open and the table unchanged.
TEST_F(CaracteristicasMasivas, PorCriterioRechazaSinEscribir) {
  struct Caso {
    const char* nombre;
    bool marcaCambio;
    const char* criterio;  // nullptr: none ticked
    QString ini, fin;
    QStringList filtro;  // levels flagged in the filter grids: "0:Cuerna", "1:Forma"...
    QString mensaje;
    const char* foco;
  };
  // The first case also has letters in the number boxes, yet expects the message about the flags,
  // so that check comes before the range check. In the last two the filter flags do not match
  // those of the change, Cuerna and Playero: with Forma flagged in the filter the change lacks a
  // subapartado, and with only Brocho flagged the filter lacks the apartado.
  const Caso casos[] = {
      {"sin marca de cambio", false, "ckNumeros", "x", "y", {}, "Debe indicar un apartado, un subapartado y/o una característica",
       nullptr},
      {"guarismo final vacio", true, "ckGuarismo", "2019", "", {}, "El guarismo debe de ser un número.", "txtGuarismofin"},
      {"numero con comilla", true, "ckNumeros", "1' OR '1'='1", "9", {}, "El número debe de ser un número.",
       "txtNumeroIni"},
      {"sin criterio", true, nullptr, "", "", {}, "Debe elegir un criterio de asignación.", nullptr},
      {"solo subapartado en el filtro", true, "ckCaracteristica", "", "", {"0:Cuerna", "1:Forma", "2:Brocho"},
       "Debe indicar un subapartado para el cambio", nullptr},
      {"valor cambiado sin apartado en el filtro", true, "ckCaracteristica", "", "", {"2:Brocho"},
       "Debe indicar el apartado que quiere cambiar", nullptr},
  };
  const QStringList antes = filas();
  for (const Caso& c : casos) {
    auto* v = ventana<tools::frmAsignarCaracteristicas>("frmAsignarCaracteristicas");
    if (c.marcaCambio) {
      marca(v->rejillasCambio(), 0, "Cuerna");
      marca(v->rejillasCambio(), 2, "Playero");
    }
    // "1:Forma" splits into level 1 and the description to look for in that level's grid of the
    // filter set.
    for (const QString& f : c.filtro)
      marca(v->panel()->rejillas(), f.section(':', 0, 0).toInt(), f.section(':', 1));
    if (c.criterio) tilda(v, c.criterio);
    const bool guarismo = c.criterio && QByteArray(c.criterio) == "ckGuarismo";
    escribe(v, guarismo ? "txtGuarismoIni" : "txtNumeroIni", c.ini);
    escribe(v, guarismo ? "txtGuarismofin" : "txtNumeroFin", c.fin);
    // Clears what earlier cases showed, so the list compared below must hold this message and no
    // other.
    guion->llamadas.clear();
    prueba::pulsa(v, "cmdAceptar");
    EXPECT_EQ(guion->textosMostrados(), QStringList{c.mensaje}) << c.nombre;
    if (c.foco) {
      EXPECT_EQ(QApplication::focusWidget(), prueba::control<QLineEdit>(v, c.foco)) << c.nombre;
    }
    EXPECT_TRUE(v->isVisible()) << c.nombre;
    EXPECT_EQ(filas(), antes) << c.nombre;
    v->close();
  }

  // One criterion at a time.
  auto* v = ventana<tools::frmAsignarCaracteristicas>("frmAsignarCaracteristicas");
  EXPECT_NE(prueba::control<QPushButton>(v, "cmdExit"), nullptr);
  // Ticking a second criterion unticks the first, and clicking the ticked one again leaves none
  // chosen, the state that the "sin criterio" case refuses.
  tilda(v, "ckNumeros");
  tilda(v, "ckGuarismo");
  EXPECT_FALSE(prueba::control<QCheckBox>(v, "ckNumeros")->isChecked());
  tilda(v, "ckGuarismo");
  EXPECT_FALSE(prueba::control<QCheckBox>(v, "ckGuarismo")->isChecked());
}

TEST_F(CaracteristicasMasivas, SustitucionNivelANivel) {
  using tools::asignacion::Sexo;
  struct Caso {
    const char* nombre;
    // What to look for and what to put in its place, as apartado, subapartado and value; -1 stands
    // for a level that is not flagged.
    ClavesCaracteristica vieja, nueva;
    Sexo sexo;
    // The whole table after the run, untouched rows included.
    QStringList despues;
  };
  // Two rules show in these lists. When the value or the subapartado is replaced, the levels of
  // the new keys left at -1 are written too, so h12 goes from Cuerna/-/Brocho to -/-/Playero. And
  // animals are chosen by their present herd, not by the herd of the row: movida's row changes and
  // keeps its "@B", while otraH's stays. In the last case one m007 row matches by Forma and the
  // other by Negro, and both end as -/Forma/Brocho.
  const Caso casos[] = {
      // The value alone: rows of Brocho with no subapartado (-1 or 0) take Playero with nothing above it.
      {"valor sin subapartado",
       {-1, -1, brocho},
       {-1, -1, playero},
       Sexo::Todos,
       {"m007:Cuerna/Forma/Brocho", "m007:Pelo/-/Negro", "h12:-/-/Playero", "h13:-/-/Playero", "movida:Cuerna/Forma/Brocho@B",
        "otraH:Cuerna/Forma/Brocho@B"}},
      // The value with the flagged subapartado of its apartado.
      {"valor y subapartado",
       {-1, forma, brocho},
       {-1, forma, playero},
       Sexo::Todos,
       {"m007:-/Forma/Playero", "m007:Pelo/-/Negro", "h12:Cuerna/-/Brocho", "h13:Cuerna/0/Brocho", "movida:-/Forma/Playero@B",
        "otraH:Cuerna/Forma/Brocho@B"}},
      // Apartados only: every row of the old one moves, keeping what hangs from it; only males chosen.
      {"apartados, machos",
       {cuerna, -1, -1},
       {pelo, -1, -1},
       Sexo::Machos,
       {"m007:Pelo/Forma/Brocho", "m007:Pelo/-/Negro", "h12:Cuerna/-/Brocho", "h13:Cuerna/0/Brocho",
        "movida:Cuerna/Forma/Brocho@B", "otraH:Cuerna/Forma/Brocho@B"}},
      // The subapartado with the value of another apartado flagged: both passes run.
      {"subapartado y valor de otro apartado",
       {-1, forma, negro},
       {-1, forma, brocho},
       Sexo::Todos,
       {"m007:-/Forma/Brocho", "m007:-/Forma/Brocho", "h12:Cuerna/-/Brocho", "h13:Cuerna/0/Brocho",
        "movida:-/Forma/Brocho@B", "otraH:Cuerna/Forma/Brocho@B"}},
  };
  const QStringList inicial = filas();
  for (const Caso& c : casos) {
    tools::asignacion::Filtro opciones;
    opciones.sexo = c.sexo;
    tools::asignacion::SustituyeCaracteristica(c.vieja, c.nueva, opciones, g::idGanaderia);
    EXPECT_EQ(filas(), c.despues) << c.nombre;
    filasIniciales();
    // An ASSERT, because every later case would be judged against the wrong starting rows if the
    // reset failed.
    ASSERT_EQ(filas(), inicial);
  }
  // Several passes are one transaction.
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta.bd(),
                                        [&] {
                                          // The keys of the last case again, picked because they
                                          // need both passes.
                                          tools::asignacion::SustituyeCaracteristica({-1, forma, negro}, {-1, forma, brocho},
                                                                                     {}, g::idGanaderia);
                                        }),
            2);

  // Through the window: the apartado flagged in both sets.
  auto* v = ventana<tools::frmAsignarCaracteristicas>("frmAsignarCaracteristicas");
  // The filter grids hold the characteristic to be replaced and the change grids the new one.
  marca(v->panel()->rejillas(), 0, "Cuerna");
  marca(v->rejillasCambio(), 0, "Pelo");
  tilda(v, "ckCaracteristica");
  opcion(v, "opHembras");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Características asignadas correctamente");
  // The list starts from the initial rows, so it also relies on the atomicity check having left
  // the table as it was. Only the apartado changes, and h13 keeps its 0. The male m007 is left
  // out; the dead h13 is included because only the sex was restricted.
  EXPECT_EQ(filas(), (QStringList{"m007:Cuerna/Forma/Brocho", "m007:Pelo/-/Negro", "h12:Pelo/-/Brocho", "h13:Pelo/0/Brocho",
                                  "movida:Pelo/Forma/Brocho@B", "otraH:Cuerna/Forma/Brocho@B"}));
}

// ---------------------------------------------------------------------------
// To a group

TEST_F(CaracteristicasMasivas, GrupoFiltrosMarcanCandidatosDeLaGanaderia) {
  struct Caso {
    const char* nombre;
    const char* criterio;  // nullptr: the guarismo range alone
    // Here a and b are the text for the chosen criterion: the name in a, or the number range in a
    // and b.
    QString gIni, gFin, a, b;
    QStringList opciones;
    QStringList candidatos;
    QString mensaje;  // "" when none
    // The picker opens even when nothing matches or the guarismo range is missing; only text that
    // is not a number keeps it shut.
    bool abreSelector;
  };
  // The name is matched from its start: "h" finds h12 and h13 but not sinFecha, which has an h
  // inside and whose guarismo 1900 is within the range. Numbers 0 to 12 leave sinFecha out here,
  // although number 0 does find it in the criteria window. For the characteristic, m007 is out
  // because its Brocho row has Forma.
  const Caso casos[] = {
      {"solo guarismo", nullptr, "2019", "2019", "", "", {}, {"m007", "h12", "movida"}, "", true},
      {"sin fecha cuenta como 1900", nullptr, "1900", "1900", "", "", {}, {"sinFecha"}, "", true},
      {"nombre", "chkNombre", "1900", "2030", "h", "", {}, {"h12", "h13"}, "", true},
      {"nombre con comilla y comodines", "chkNombre", "1900", "2030", "o'%", "", {}, {}, "", true},
      {"nombre sin guarismo", "chkNombre", "", "", "h", "", {}, {}, "Debe introducir un guarismo de inicio y otro de fin.",
       true},
      {"numeros: sin fecha no entra", "ckNumeros", "1900", "2030", "0", "12", {}, {"m007", "h12"}, "", true},
      {"numeros con letras", "ckNumeros", "1900", "2030", "x", "12", {}, {}, "El número debe ser numérico.", false},
      {"guarismo con letras", "ckGuarismo", "20a9", "2030", "", "", {}, {}, "El guarismo debe de ser un número.", false},
      {"destino, vivos", "ckDestino", "2000", "2030", "", "", {"opVivos"}, {"m007", "h12"}, "", true},
      // The row without subapartado takes the row stored with 0 too; the moved
      // animal's row was recorded under the other herd.
      {"caracteristica sin subapartado, hembras", "ckCaracteristica", "2000", "2030", "", "", {"opHembras"},
       {"h12", "h13"}, "", true},
  };
  for (const Caso& c : casos) {
    // Every animal starts marked, those of the other herd too, so the expected list also proves
    // that old marks are cleared, even in the cases that are refused with a message.
    carpeta.bd().execute("UPDATE T_FICHAS SET sel = 1");
    auto* v = ventana<tools::frmAsignarCaractGrupo>("frmAsignarCaractGrupo");
    if (c.criterio) tilda(v, c.criterio);
    for (const QString& o : c.opciones) opcion(v, o.toLatin1().constData());
    escribe(v, "txtGuarismoIni", c.gIni);
    escribe(v, "txtGuarismofin", c.gFin);
    if (c.criterio && QByteArray(c.criterio) == "chkNombre") escribe(v, "txtNombre", c.a);
    if (c.criterio && QByteArray(c.criterio) == "ckNumeros") {
      escribe(v, "txtNumeroIni", c.a);
      escribe(v, "txtNumeroFin", c.b);
    }
    if (c.criterio && QByteArray(c.criterio) == "ckCaracteristica") {
      auto* grid = prueba::control<QTableView>(v, "TDBGrid1");
      // Each characteristic of the herd's rows once, 0 and -1 alike.
      EXPECT_EQ(prueba::columna(grid, 2), (QStringList{"Brocho", "Brocho", "Negro"})) << c.nombre;
      // Two rows read Brocho, one under Forma and one with no subapartado; the empty column 1
      // tells them apart, and the latter is left as the current row.
      for (int i = 0; i < grid->model()->rowCount(); ++i)
        if (grid->model()->index(i, 1).data().toString().isEmpty() &&
            grid->model()->index(i, 2).data().toString() == "Brocho")
          grid->setCurrentIndex(grid->model()->index(i, 0));
    }
    bool abierto = false;
    // Set before the click because the picker opens while the click is being handled. An ASSERT in
    // here only leaves the lambda, so abierto is checked again outside.
    forms::alAbrirModal([&](QWidget* w) {
      auto* p = qobject_cast<tools::frmEjemplaresFiltros*>(w);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->modo, "Caracteristicas");
      abierto = true;
      prueba::pulsa(p, "cmdImprimir");
    });
    guion->llamadas.clear();
    prueba::pulsa(v, "cmdSeleccionarEjemplares");
    EXPECT_EQ(guion->ultimo(), c.mensaje) << c.nombre;
    EXPECT_EQ(con("sel <> 0"), c.candidatos) << c.nombre;
    EXPECT_EQ(abierto, c.abreSelector) << c.nombre;
    if (c.abreSelector) {
      // All the candidates count as selected until the user drops some, so the label shows the
      // full number, 0 included.
      EXPECT_EQ(prueba::control<QLabel>(v, "lblEjemplaresSeleccionados")->text(),
                QString::number(c.candidatos.size()) + " Ejemplares seleccionados")
          << c.nombre;
    }
    v->close();
  }

  // The guarismo box stays ticked beside the number, destino and
  // characteristic boxes; the name box and the guarismo box clear the rest.
  auto* v = ventana<tools::frmAsignarCaractGrupo>("frmAsignarCaractGrupo");
  // One digit for each box in the order of the list, so "00101" means destino and guarismo ticked.
  const auto ticks = [&] {
    QString r;
    for (const char* c : {"chkNombre", "ckCaracteristica", "ckDestino", "ckNumeros", "ckGuarismo"})
      r += prueba::control<QCheckBox>(v, c)->isChecked() ? "1" : "0";
    return r;
  };
  tilda(v, "ckGuarismo");
  tilda(v, "ckNumeros");
  EXPECT_EQ(ticks(), "00011");
  tilda(v, "ckDestino");
  EXPECT_EQ(ticks(), "00101");
  tilda(v, "chkNombre");
  EXPECT_EQ(ticks(), "10000");
  // The order of the clicks matters: a number ticked after the guarismo keeps both, while the
  // guarismo ticked after the characteristic clears it.
  tilda(v, "ckCaracteristica");
  tilda(v, "ckGuarismo");
  EXPECT_EQ(ticks(), "00001");
}

TEST_F(CaracteristicasMasivas, GrupoDaLaCaracteristicaMarcadaSoloALosElegidosDeLaGanaderia) {
  db::Database& bd = carpeta.bd();
  // Picks left by other windows, one on another herd's animal.
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE Nombre IN ('otraH', 'h13')");
  forms::cierraModalesSinAccion(true);
  forms::olvidaModales();
  auto* menu = forms::crea("frmUtilidades");
  prueba::pulsa(menu, "cmdCaracteristicas");
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmAsignarCaractGrupo"});
  // Opening the window from the menu drops every earlier pick, including the one on the other
  // herd's animal.
  EXPECT_EQ(con("selgen <> 0"), QStringList{});
  forms::olvidaModales();
  // Modals must be answered by the hook again, because the picker opened further down needs its
  // action.
  forms::cierraModalesSinAccion(false);

  auto* v = ventana<tools::frmAsignarCaractGrupo>("frmAsignarCaractGrupo");
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "No ha seleccionado ningún ejemplar");
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(prueba::control<QDateEdit>(v, "txtFecha")->date(), QDate::currentDate());

  // Guarismo 2019: three candidates, one dropped in the picker.
  escribe(v, "txtGuarismoIni", "2019");
  escribe(v, "txtGuarismofin", "2019");
  forms::alAbrirModal([&](QWidget* w) {
    auto* p = qobject_cast<tools::frmEjemplaresFiltros*>(w);
    // Finds the row by name because its position in the picker is not fixed here. The candidates
    // come in picked, so toggling the current one drops it: three become two.
    for (int i = 0; i < p->lista().recordCount(); ++i)
      if (p->lista().filas()[i][p->lista().columnas().indice("Nombre")] == "movida") p->ponFilaActual(i);
    p->ConmutaActual();
    prueba::pulsa(p, "cmdImprimir");
  });
  prueba::pulsa(v, "cmdSeleccionarEjemplares");
  EXPECT_EQ(prueba::control<QLabel>(v, "lblEjemplaresSeleccionados")->text(), "2 Ejemplares seleccionados");
  // A pick on another herd's animal, made after the picker closed, must be ignored by the run;
  // otraH gets neither a row nor history below.
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE Nombre = 'otraH'");

  // The marked rows give the keys and the history's texts, whatever rows are current.
  marca(v->rejillasCambio(), 0, "Cuerna");
  marca(v->rejillasCambio(), 1, "Forma");
  marca(v->rejillasCambio(), 2, "Playero");
  QTableView* apartados = v->rejillasCambio()->grid[0];
  // Moves the current row away from the flagged one, so the run would give the wrong apartado if
  // it read the current row.
  apartados->setCurrentIndex(apartados->model()->index(1, 0));
  // A fixed date, different from the default of today, shows that the history takes the date from
  // the box.
  prueba::control<QDateEdit>(v, "txtFecha")->setDate(QDate(2024, 5, 6));
  prueba::pulsa(v, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(),
            "Se ha asignado correctamente las características seleccionadas a los ejemplares con los filtros "
            "establecidos");
  // This window closes after a successful run, whereas the criteria window stays open and starts
  // afresh.
  EXPECT_FALSE(v->isVisible());
  // Giving without the replacement only adds: h12 keeps Cuerna/-/Brocho and gets the new row after
  // it.
  EXPECT_EQ(filas(), (QStringList{"m007:Cuerna/Forma/Brocho", "m007:Pelo/-/Negro", "m007:Cuerna/Forma/Playero",
                                  "h12:Cuerna/-/Brocho", "h12:Cuerna/Forma/Playero", "h13:Cuerna/0/Brocho",
                                  "movida:Cuerna/Forma/Brocho@B", "otraH:Cuerna/Forma/Brocho@B"}));
  EXPECT_EQ(historia(), (QStringList{"m007:ALTA:Cuerna/Forma/Playero:2024-05-06", "h12:ALTA:Cuerna/Forma/Playero:2024-05-06"}));
}

TEST_F(CaracteristicasMasivas, GrupoDarSustituirQuitarUnaYTodasConSuHistoria) {
  struct Caso {
    const char* nombre;
    CambioGrupo::Accion accion;
    bool sustituye;
    // The characteristic to take away, with its keys to find the rows and its descriptions for the
    // history. Giving without replacing and removing all do not use it to choose rows.
    tools::asignacion::FilaCaracteristica filtro;
    QStringList filas, historia;
  };
  using A = CambioGrupo::Accion;
  const tools::asignacion::FilaCaracteristica brochoForma{{cuerna, forma, brocho}, "Cuerna", "Forma", "Brocho"};
  const tools::asignacion::FilaCaracteristica brochoSolo{{cuerna, -1, brocho}, "Cuerna", "", "Brocho"};
  const QStringList resto{"movida:Cuerna/Forma/Brocho@B", "otraH:Cuerna/Forma/Brocho@B"};
  // The history does not mirror the deleted rows. Replacing Cuerna//Brocho deletes it from h12
  // (-1) and h13 (0), and m007 keeps its row with Forma, yet all four animals get a BAJA, sinFecha
  // included, and then all four an ALTA. Removing one without a subapartado deletes the same rows
  // and writes no history. Removing all also deletes m007's Pelo/-/Negro, but only
  // Cuerna/Forma/Brocho, with all its levels filled, is recorded.
  const Caso casos[] = {
      {"dar: una fila igual de mas", A::Dar, false, brochoForma,
       QStringList{"m007:Cuerna/Forma/Brocho", "m007:Pelo/-/Negro", "m007:Cuerna/-/Playero", "h12:Cuerna/-/Brocho",
                   "h12:Cuerna/-/Playero", "h13:Cuerna/0/Brocho", "h13:Cuerna/-/Playero", "sinFecha:Cuerna/-/Playero"} +
           resto,
       {"m007:ALTA:Cuerna//Playero", "h12:ALTA:Cuerna//Playero", "h13:ALTA:Cuerna//Playero",
        "sinFecha:ALTA:Cuerna//Playero"}},
      {"sustituir: baja para todos y alta", A::Dar, true, brochoSolo,
       QStringList{"m007:Cuerna/Forma/Brocho", "m007:Pelo/-/Negro", "m007:Cuerna/-/Playero", "h12:Cuerna/-/Playero",
                   "h13:Cuerna/-/Playero", "sinFecha:Cuerna/-/Playero"} +
           resto,
       {"m007:BAJA:Cuerna//Brocho", "h12:BAJA:Cuerna//Brocho", "h13:BAJA:Cuerna//Brocho", "sinFecha:BAJA:Cuerna//Brocho",
        "m007:ALTA:Cuerna//Playero", "h12:ALTA:Cuerna//Playero", "h13:ALTA:Cuerna//Playero",
        "sinFecha:ALTA:Cuerna//Playero"}},
      {"quitar una con subapartado: baja tambien a quien no la tiene", A::QuitarUna, false, brochoForma,
       QStringList{"m007:Pelo/-/Negro", "h12:Cuerna/-/Brocho", "h13:Cuerna/0/Brocho"} + resto,
       {"m007:BAJA:Cuerna/Forma/Brocho", "h12:BAJA:Cuerna/Forma/Brocho", "h13:BAJA:Cuerna/Forma/Brocho",
        "sinFecha:BAJA:Cuerna/Forma/Brocho"}},
      {"quitar una sin subapartado: sin historia", A::QuitarUna, false, brochoSolo,
       QStringList{"m007:Cuerna/Forma/Brocho", "m007:Pelo/-/Negro"} + resto, {}},
      {"quitar todas: baja de las que tienen subapartado y valor", A::QuitarTodas, false, brochoSolo, resto,
       {"m007:BAJA:Cuerna/Forma/Brocho"}},
  };
  // The history lists the animals in the order of this vector, which the expected lists follow.
  const QVector<qint64> fichas{ids["m007"], ids["h12"], ids["h13"], ids["sinFecha"]};
  for (const Caso& c : casos) {
    CambioGrupo cambio;
    cambio.accion = c.accion;
    cambio.sustituye = c.sustituye;
    // Set in every case, the removals too, where no row of Playero may appear.
    cambio.nueva = {cuerna, -1, playero};
    cambio.filtro = c.filtro;
    cambio.fecha = QDate(2024, 5, 6);
    cambio.ganaderia = g::idGanaderia;
    tools::asignacion::CambiaCaracteristicasGrupo(fichas, cambio);
    EXPECT_EQ(filas(), c.filas) << c.nombre;
    QStringList h;
    for (const QString& f : historia()) {
      EXPECT_TRUE(f.endsWith(":2024-05-06")) << f.toStdString();
      // The date has just been checked, so only the first three parts are kept:
      // "m007:ALTA:Cuerna//Playero".
      h << f.section(':', 0, 2);
    }
    EXPECT_EQ(h, c.historia) << c.nombre;
    filasIniciales();
  }

  // Giving with the replacement, over several slices, is one transaction.
  QVector<qint64> muchas = fichas;
  // These keys belong to no animal of the fixture; they only make the list long enough, 604 in
  // all, to be split into slices.
  for (int i = 0; i < 600; ++i) muchas << 100000 + i;
  CambioGrupo cambio;
  cambio.sustituye = true;
  cambio.nueva = {cuerna, -1, playero};
  cambio.filtro = brochoForma;
  cambio.fecha = QDate(2024, 5, 6);
  cambio.ganaderia = g::idGanaderia;
  EXPECT_GE(prueba::compruebaAtomicidad(carpeta.bd(),
                                        [&] { tools::asignacion::CambiaCaracteristicasGrupo(muchas, cambio); }),
            8);
}

TEST_F(CaracteristicasMasivas, SinNadaMarcadoNoSeDaNingunaFilaEnBlanco) {
  const QStringList antes = filas();
  auto* grupo = ventana<tools::frmAsignarCaractGrupo>("frmAsignarCaractGrupo");
  // With animals picked, the run gets past the check for an empty selection and is stopped by the
  // missing flags.
  carpeta.bd().execute("UPDATE T_FICHAS SET selgen = 1 WHERE Nombre IN ('m007', 'h12')");
  prueba::pulsa(grupo, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe indicar un apartado, un subapartado y/o una característica");
  EXPECT_TRUE(grupo->isVisible());
  // The logic refuses it as well, whoever calls it.
  CambioGrupo c;
  c.fecha = QDate(2024, 5, 6);
  c.ganaderia = g::idGanaderia;
  // A change left with its default keys has nothing to give, and the logic throws before any row
  // or history is written.
  EXPECT_THROW(tools::asignacion::CambiaCaracteristicasGrupo({ids["m007"]}, c), db::Error);
  EXPECT_THROW(tools::asignacion::AnadeCaracteristica({ids["m007"]}, {}, g::idGanaderia), db::Error);
  EXPECT_EQ(filas(), antes);
  EXPECT_TRUE(historia().isEmpty());
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Apartados = -1 AND "
                                "A_SubApartados = -1 AND A_Tipos_Caracteristicas = -1").toInt(),
            0);
}

TEST_F(CaracteristicasMasivas, CancelarNoEscribeNada) {
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    // Presses the dialog's button at the first advance. The label test keeps it from being pressed
    // again once the run is already cancelling.
    if (auto* b = d->findChild<QPushButton*>(); b && d->labelText() != "Cancelando...") b->click();
  });
  const QStringList antes = filas();

  auto* grupo = ventana<tools::frmAsignarCaractGrupo>("frmAsignarCaractGrupo");
  carpeta.bd().execute("UPDATE T_FICHAS SET selgen = 1 WHERE Nombre IN ('m007', 'h12')");
  marca(grupo->rejillasCambio(), 0, "Pelo");
  guion->llamadas.clear();
  prueba::pulsa(grupo, "cmdAceptar");
  // A cancelled run shows no message, neither success nor error, and the window stays open with
  // what the user entered.
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_TRUE(grupo->isVisible());
  EXPECT_EQ(filas(), antes);
  EXPECT_TRUE(historia().isEmpty());

  // The hook is still in place, so this second window, which sets a field of the animal instead of
  // adding rows, is cancelled in the same way.
  auto* reproductores = ventana<tools::VentanaAsignacion>("frmAsignarReproductores");
  opcion(reproductores, "opReproductor");
  tilda(reproductores, "ckNumeros");
  escribe(reproductores, "txtNumeroIni", "0");
  escribe(reproductores, "txtNumeroFin", "99");
  prueba::pulsa(reproductores, "cmdAceptar");
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_TRUE(reproductores->isVisible());
  EXPECT_EQ(con("Reproductor <> 0"), QStringList{});

  // Without the cancel the same run writes.
  ui::alAvanzarProgreso({});
  // Nothing is typed again: the cancelled window kept its option, criterion and range, so the same
  // press now completes.
  prueba::pulsa(reproductores, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(), "Estados reproductivos asignados con exito");
  // The five animals of the herd: 0 to 99 takes in sinFecha, which has no number, and leaves out
  // otraH with its 8.
  EXPECT_EQ(con("Reproductor <> 0").size(), 5);
}

}  // namespace
