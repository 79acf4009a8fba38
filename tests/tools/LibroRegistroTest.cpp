// Opening and clearing a farm's register book from the utilities menu, and
// the menu's hidden clean-ups of characteristics and lidia notes.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/VisoresRegionales.h"
#include "reports/frmFechaSubvencion.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "tools/LibroRegistro.h"
#include "tools/Ventanas.h"
#include "tools/frmUtilidades.h"

namespace {

// Expected for a farm that already has entries and also for one with no row in T_REGISTROCONF, so
// the text alone does not tell which of the two was met.
const QString kYaAbierto =
    "Ya existen aperturas del libro de Andalucía. Debera borrar las existentes antes de dar de alta nuevas";
// Also shown when the farm has no animals to enter, so a test that expects this text has to look
// at T_REGISTRO as well.
const QString kAbierto = "La apertura del libro se ha realizado correctamente";

// Each test gets its own database, scripted answers for the message boxes and an open menu. The
// picker and the date prompt are driven by actions queued with elige() and fecha() before the menu
// handler is called, because the handler goes through the whole dialogue before it returns.
struct LibroRegistro : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  qint64 explotacionA = 0, explotacionB = 0, sinConfiguracion = 0;
  frmUtilidades* menu = nullptr;

  // An invalid hojaInicial leaves the farm without a row in T_REGISTROCONF. Zero is a valid value
  // and does get a row.
  qint64 explotacion(const QString& numero, const QVariant& hojaInicial) {
    const qint64 id = carpeta.bd().insert("T_EXPLOTACIONES", {{"NumExplotacion", numero}});
    if (hojaInicial.isValid())
      carpeta.bd().insert("T_REGISTROCONF", {{"a_Explotaciones", id}, {"HojaInicial", hojaInicial}});
    return id;
  }
  // An invalid baja stands for an animal that is still present. The herd is read from
  // g::idGanaderia, which must therefore be set before the first call.
  qint64 animal(qint64 explotacion, const QVariant& baja = {}, const QVariant& nacimiento = {},
                bool reproductor = false) {
    return carpeta.bd().insert("T_FICHAS", {{"A_Explotaciones", explotacion},
                                            {"A_Ganaderias", g::idGanaderia},
                                            {"FechaBaja", baja},
                                            {"FechaNacimiento", nacimiento},
                                            {"Reproductor", reproductor}});
  }
  void SetUp() override {
    // Registration comes first because the menu is created by its name further down.
    tools::RegistraVentanas();
    forms::registra("frmFechaSubvencion", [] { return new frmFechaSubvencion; });
    g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "AAA", "Ganadería A");
    // An opening starts on the sheet after HojaInicial: with 4 the first entries go to sheet 5,
    // and with 0 to sheet 1.
    explotacionA = explotacion("ES1", 4);
    explotacionB = explotacion("ES2", 0);
    sinConfiguracion = explotacion("ES3", {});
    menu = qobject_cast<frmUtilidades*>(forms::crea("frmUtilidades"));
    menu->show();  // the picker and the date prompt write into the open menu
  }
  void TearDown() override {
    // Drops queued actions that a test did not use, so that they cannot answer a window of the
    // next test.
    forms::olvidaModales();
    forms::cierraModalesSinAccion(false);
    // The picker is registered outside the fixture's own members, so it has to be taken out by
    // name when the test ends.
    forms::olvidaRegistro("frmElegirExplotacion");
    prueba::cierraVentanas();
  }
  // A stand-in farm picker that answers as the real one does: the chosen
  // farm (none when 0) in the menu's public values.
  void elige(qint64 id) {
    forms::registra("frmElegirExplotacion", [] {
      auto* w = new QDialog;
      w->setObjectName("frmElegirExplotacion");
      // The factory hands out a bare pointer; with this attribute Qt deletes the dialog when the
      // queued action closes it.
      w->setAttribute(Qt::WA_DeleteOnClose);
      return w;
    });
    // The action runs later, when the menu opens the picker, so id is captured by value. Actions
    // are used up in the order they were queued, which is why tests call elige() before fecha().
    forms::alAbrirModal([this, id](QWidget* w) {
      // With 0 only "cerrado" changes. A farm chosen by an earlier call stays in the menu's other
      // two values.
      if (id > 0) {
        menu->setProperty("id_explotacion", static_cast<int>(id));
        menu->setProperty("eleccionExplotacion", true);
      }
      menu->setProperty("cerrado", id <= 0);
      w->close();
    });
  }
  // The date prompt accepts `fecha`, or is left with "Salir" when it is invalid.
  void fecha(const QDate& fecha) {
    forms::alAbrirModal([fecha](QWidget* w) {
      // When the prompt is to be left with "Salir", a valid date is still typed first, so that a
      // date wrongly taken from the abandoned prompt would show up in the result.
      prueba::control<QDateEdit>(w, "txtFecha")->setDate(fecha.isValid() ? fecha : QDate(2001, 1, 1));
      prueba::pulsa(w, fecha.isValid() ? "cmdAceptar" : "btnSalir");
    });
  }
  // Gives one text per entry with the fields joined by "|". The order by numero_madrid puts entry
  // n at index n - 1, and a Null field comes out as an empty piece.
  QStringList entradas(qint64 explotacion) {
    QStringList r;
    db::Snapshot s = carpeta.bd().snapshot(
        "SELECT A_Fichas, numero_madrid, Hoja, FechaAltaBaja, Causa, AltaBaja, Declarado, Reproductor FROM T_REGISTRO "
        "WHERE A_Explotaciones = ? ORDER BY numero_madrid",
        {explotacion});
    for (s.moveFirst(); !s.eof(); s.moveNext()) {
      QStringList f;
      // The expected texts in the tests follow this column order, so a change here has to be made
      // there too.
      for (const char* c :
           {"A_Fichas", "numero_madrid", "Hoja", "FechaAltaBaja", "Causa", "AltaBaja", "Declarado", "Reproductor"})
        f << s.campo(c).toString();
      r << f.join('|');
    }
    return r;
  }
  // The table name is joined into the statement because SQL parameters can only stand for values;
  // callers pass literal names.
  int filas(const QString& tabla) { return carpeta.bd().scalar("SELECT count(*) FROM " + tabla).toInt(); }
};

// An animal is entered when it has no exit date or one later than the opening day. The 22 plain
// animals plus the three exceptions marked as present make 25, enough to fill two sheets and begin
// a third.
TEST_F(LibroRegistro, AperturaEnHojasDeDiezLineasConLosPresentesEseDia) {
  const QDate apertura(2023, 6, 15);
  QList<qint64> esperados;
  // Only the first animal is a breeder, which lets the check of the Reproductor column tell a
  // copied value from a constant.
  for (int i = 0; i < 22; ++i) esperados << animal(explotacionA, {}, {}, i == 0);
  animal(explotacionA, "2023-06-15");                   // left that day: out
  esperados << animal(explotacionA, "2023-06-16");      // left the day after: in
  animal(explotacionA, "2020-01-01");                   // long gone: out
  esperados << animal(explotacionA, {}, "2024-01-01");  // born later, present: in
  esperados << animal(explotacionA, "2030-01-01");
  animal(explotacionB);  // another farm

  // All or nothing, whichever entry fails.
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta.bd(), [&] { tools::AbreLibro(explotacionA, apertura, 4); }), 25);

  // The check above must have left the register empty, since this opening would be refused if any
  // of its entries had stayed.
  guion->respuestas = {dlg::Respuesta::Si};
  elige(explotacionA);
  fecha(apertura);
  menu->cmdAperturaLibro_Click();
  // The first box is the question and the last is the outcome.
  EXPECT_EQ(guion->llamadas.front().texto, "¿Está seguro de querer abrir el libro de Explotaciones?");
  EXPECT_EQ(guion->ultimo(), kAbierto);
  const QStringList e = entradas(explotacionA);
  ASSERT_EQ(e.size(), 25);
  for (int n = 1; n <= 25; ++n) {
    // Ten lines to a sheet, starting after HojaInicial 4: entries 1 to 10 are on sheet 5, 11 to 20
    // on sheet 6 and 21 to 25 on sheet 7.
    const int hoja = n <= 10 ? 5 : n <= 20 ? 6 : 7;
    // Comparing the key with esperados[n - 1] also fixes the order: entries are numbered in the
    // order in which the animals were added.
    EXPECT_EQ(e[n - 1], QStringList({QString::number(esperados[n - 1]), QString::number(n), QString::number(hoja),
                                     "2023-06-15", "Apertura del Libro", "ALTA", "1", n == 1 ? "1" : "0"})
                            .join('|'))
        << n;
  }

  // A second opening is refused until the book is cleared.
  guion->llamadas.clear();
  guion->respuestas = {dlg::Respuesta::Si};
  elige(explotacionA);
  fecha(apertura);
  menu->cmdAperturaLibro_Click();
  EXPECT_EQ(guion->ultimo(), kYaAbierto);
  // The refused opening neither adds entries nor replaces the 25 that were there.
  EXPECT_EQ(filas("T_REGISTRO"), 25);
}

TEST_F(LibroRegistro, AperturaConElSelectorDeExplotaciones) {
  // The real picker and date prompt write their answers into the open menu.
  carpeta.bd().execute("UPDATE T_EXPLOTACIONES SET Propia = 1 WHERE A_Explotaciones = ?", {explotacionB});
  const qint64 vaca = animal(explotacionB);
  forms::registra("frmElegirExplotacion", [] { return new frmElegirExplotacion; });
  // Capturing by reference is fine here because the action runs inside the click below, while the
  // locals are still alive. A failed ASSERT_EQ returns from this lambda only, not from the test.
  forms::alAbrirModal([&](QWidget* w) {
    auto* picker = qobject_cast<frmElegirExplotacion*>(w);
    const int fila = picker->modelo()->rowCount() - 1;
    // The farm is expected in the last row; this is checked before selecting, so that a change in
    // the picker's order fails here and not in the final comparison.
    ASSERT_EQ(picker->modelo()->valor(fila, "A_Explotaciones").toLongLong(), explotacionB);
    picker->grid()->setCurrentIndex(picker->modelo()->index(fila, 0));
    prueba::pulsa(w, "btnSeleccionar");
  });
  fecha(QDate(2024, 2, 29));
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  menu->cmdAperturaLibro_Click();
  EXPECT_EQ(guion->ultimo(), kAbierto);
  // HojaInicial is 0 for this farm, so its single animal is entry 1 on sheet 1.
  EXPECT_EQ(entradas(explotacionB), QStringList{QString::number(vaca) + "|1|1|2024-02-29|Apertura del Libro|ALTA|1|0"});
}

TEST_F(LibroRegistro, AperturaQueNoEscribe) {
  // Both farms get an animal so that an empty register in their cases is due to the refusal or the
  // abandoned prompt. explotacionB stays without animals for its own case.
  animal(explotacionA);
  animal(sinConfiguracion);
  const struct {
    const char* caso;
    dlg::Respuesta respuesta;
    qint64 explotacion;  // -1: the picker is never reached
    QDate fecha;         // invalid: the prompt is left without accepting
    QString mensaje;     // the last box shown
    QStringList ventanas;
  } casos[] = {
      {"No a la pregunta", dlg::Respuesta::No, -1, {}, "¿Está seguro de querer abrir el libro de Explotaciones?", {}},
      {"selector cerrado",
       dlg::Respuesta::Si,
       0,
       {},
       "¿Está seguro de querer abrir el libro de Explotaciones?",
       {"frmElegirExplotacion"}},
      {"sin configuración",
       dlg::Respuesta::Si,
       sinConfiguracion,
       QDate(2023, 1, 1),
       kYaAbierto,
       {"frmElegirExplotacion"}},
      {"sin animales",
       dlg::Respuesta::Si,
       explotacionB,
       QDate(2023, 1, 1),
       kAbierto,
       {"frmElegirExplotacion", "frmFechaSubvencion"}},
      // after a date was accepted once: the stale date is not used
      {"fecha sin aceptar",
       dlg::Respuesta::Si,
       explotacionA,
       {},
       "¿Está seguro de querer abrir el libro de Explotaciones?",
       {"frmElegirExplotacion", "frmFechaSubvencion"}},
  };
  // The order of the cases matters: "sin animales" accepts a date just before "fecha sin aceptar"
  // abandons the prompt, and each case must leave T_REGISTRO empty for the next.
  for (const auto& c : casos) {
    // The list of opened windows is compared for each case, so what the previous one left is
    // forgotten first.
    forms::olvidaModales();
    guion->llamadas.clear();
    guion->respuestas = {c.respuesta};
    if (c.explotacion >= 0) {
      elige(c.explotacion);
      // A date action is queued only where the prompt is reached. The farm without configuration
      // is refused straight after the picker, and a closed picker ends the dialogue.
      if (c.mensaje != kYaAbierto && c.explotacion > 0) fecha(c.fecha);
    }
    menu->cmdAperturaLibro_Click();
    EXPECT_EQ(guion->ultimo(), c.mensaje) << c.caso;
    EXPECT_EQ(forms::modalesAbiertas(), c.ventanas) << c.caso;
    EXPECT_EQ(filas("T_REGISTRO"), 0) << c.caso;
  }
}

// The word is compared without regard to case but with its blanks: "continuar" clears the book,
// while " CONTINUAR" does not.
TEST_F(LibroRegistro, BorradoTrasTresConfirmaciones) {
  // Two entries for explotacionA and one for explotacionB, so a successful clearing leaves 1 and
  // anything else leaves 3.
  const auto llena = [&] {
    carpeta.bd().execute("DELETE FROM T_REGISTRO");
    for (qint64 e : {explotacionA, explotacionA, explotacionB})
      carpeta.bd().insert("T_REGISTRO", {{"A_Explotaciones", e}, {"Causa", "Apertura del Libro"}});
  };
  using R = dlg::Respuesta;
  const struct {
    const char* caso;
    qint64 explotacion;
    QList<R> respuestas;
    std::optional<QString> tecleado;
    int quedan;
    // The text box counts too: two questions and the word make 3, and the success message makes 4.
    size_t preguntas;  // boxes shown
  } casos[] = {
      {"sin explotación", 0, {}, "CONTINUAR", 3, 0},
      {"No a la primera", explotacionA, {R::No}, "CONTINUAR", 3, 1},
      {"No a la segunda", explotacionA, {R::Si, R::No}, "CONTINUAR", 3, 2},
      {"otra palabra", explotacionA, {R::Si, R::Si}, "CONTINUA", 3, 3},
      {"con blancos", explotacionA, {R::Si, R::Si}, " CONTINUAR", 3, 3},
      {"caja cancelada", explotacionA, {R::Si, R::Si}, std::nullopt, 3, 3},
      {"en minúsculas", explotacionA, {R::Si, R::Si}, "continuar", 1, 4},
  };
  for (const auto& c : casos) {
    llena();
    guion->llamadas.clear();
    guion->respuestas = {c.respuestas.begin(), c.respuestas.end()};
    guion->textos = {c.tecleado};
    // The case without a farm comes first, before any choice has been written into the menu,
    // because elige(0) does not take back an earlier one.
    elige(c.explotacion);
    menu->cmdBorrar_Click();
    EXPECT_EQ(filas("T_REGISTRO"), c.quedan) << c.caso;
    EXPECT_EQ(guion->llamadas.size(), c.preguntas) << c.caso;
  }
  // These checks read the boxes of the last case, the only one that gets as far as the success
  // message, so it has to stay last in the table.
  EXPECT_EQ(guion->llamadas[0].texto,
            "¿Está usted seguro de eliminar los movimientos de la explotacion elegida del libro de registro?");
  EXPECT_EQ(guion->llamadas[1].texto, "¿Está usted seguro?, se ¡¡¡PERDERÁN!!! todos los datos sin remedio");
  EXPECT_EQ(guion->llamadas[2].titulo, "Borrar Libro de Registro");
  EXPECT_EQ(guion->llamadas[2].texto, "Teclee CONTINUAR para eliminar los movimientos");
  EXPECT_EQ(guion->ultimo(), "Movimientos eliminados con éxito");
  EXPECT_EQ(filas("T_REGISTROCONF"), 2);  // the configuration stays
  // The farm can be opened again.
  EXPECT_EQ(tools::HojaInicialParaApertura(explotacionA), 4);
}

TEST_F(LibroRegistro, CaracteristicasRepetidas) {
  db::Database& bd = carpeta.bd();
  const qint64 vaca = animal(explotacionA), toro = animal(explotacionA);
  // Rows differ only in animal, codes and type; both section keys are constant, so they play no
  // part in telling sets apart here.
  const auto fila = [&](qint64 ficha, const QVariant& codigo, const QVariant& madre, int tipo) {
    return bd.insert("T_CARACTERISTICAS", {{"A_Fichas", ficha},
                                           {"Codigo", codigo},
                                           {"codigoMadre", madre},
                                           {"A_Apartados", 1},
                                           {"A_SubApartados", 2},
                                           {"A_Tipos_Caracteristicas", tipo}});
  };
  // Inserted out of animal order: the walk is by animal, then key.
  const qint64 t1 = fila(toro, "X", "Y", 3);
  const qint64 a = fila(vaca, "X", "Y", 3), c = fila(vaca, "X", "Y", 4);
  // Lies after the cow's first rows in key order, so the repeat of t1 is not next to it unless the
  // rows are grouped by animal.
  const qint64 t2 = fila(toro, "X", "Y", 3);
  fila(vaca, "X", "Y", 3);                           // repeats a
  fila(vaca, "x", "y", 4);                           // repeats c (no case distinction)
  const qint64 n1 = fila(vaca, db::nulo(), "Y", 3);  // Null code: a set of its own
  fila(vaca, db::nulo(), "Y", 3);                    // repeats n1
  Q_UNUSED(t2);
  // The count is 1 although four rows are to go, whereas the opening of the book counts one for
  // each entry.
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [] { tools::EliminaCaracteristicasDuplicadas(); }), 1);
  // click() works on a button that is not visible, provided it is enabled.
  menu->findChild<QPushButton*>("cmdEliminaCaracteristicas")->click();
  QList<qint64> quedan;
  db::Snapshot s = bd.snapshot("SELECT A_Caracteristricas FROM T_CARACTERISTICAS ORDER BY A_Caracteristricas");
  for (s.moveFirst(); !s.eof(); s.moveNext()) quedan << s.campo("A_Caracteristricas").toLongLong();
  // The lowest key of each set survives. t2 goes as a repeat of t1, though it was added after
  // other animals' rows.
  EXPECT_EQ(quedan, (QList<qint64>{t1, a, c, n1}));
  EXPECT_TRUE(guion->llamadas.empty());
  EXPECT_EQ(tools::EliminaCaracteristicasDuplicadas(), 0);  // nothing left to do
}

// The herd of a characteristic is brought into line with that of its animal, except where it is
// Null or the animal does not exist; those rows keep what they had.
TEST_F(LibroRegistro, GanaderiaDeLasCaracteristicas) {
  db::Database& bd = carpeta.bd();
  const qint32 otra = prueba::anadeGanaderia(bd, "BBB", "Ganadería B");
  const qint64 vaca = animal(explotacionA);
  const struct {
    const char* caso;
    qint64 ficha;
    QVariant ganaderia, espera;
  } casos[] = {
      {"otra ganadería", vaca, otra, g::idGanaderia},
      {"la misma", vaca, g::idGanaderia, g::idGanaderia},
      {"sin ganadería", vaca, db::nulo(), QVariant()},
      {"animal inexistente", 9999, otra, otra},
  };
  // Keys are kept in the order of casos, so that index i serves for both when the results are read
  // back.
  QList<qint64> ids;
  for (const auto& c : casos)
    ids << bd.insert("T_CARACTERISTICAS", {{"A_Fichas", c.ficha}, {"a_GANADERIAS", c.ganaderia}});
  menu->findChild<QPushButton*>("cmdComprobarCaracteristicas")->click();
  for (int i = 0; i < ids.size(); ++i)
    EXPECT_EQ(bd.scalar("SELECT a_GANADERIAS FROM T_CARACTERISTICAS WHERE A_Caracteristricas = ?", {ids[i]}).toString(),
              casos[i].espera.toString())
        << casos[i].caso;
  EXPECT_EQ(guion->ultimo(), "Comprobación de características realizado con éxito");
}

// Section and score are compared without outer blanks and without regard to case, and two Null
// sections count as equal. Here the last row of a set stays, unlike the characteristics, where the
// first does.
TEST_F(LibroRegistro, NotasDeLidiaRepetidas) {
  db::Database& bd = carpeta.bd();
  const auto nota = [&](qint64 ficha, const QVariant& apartado, const QVariant& puntuacion) {
    return bd.insert("T_NOTAS_LIDIA", {{"A_Fichas", ficha}, {"Apartado", apartado}, {"Puntuacion", puntuacion}});
  };
  nota(1, "Bravura", "4");
  nota(1, " Bravura ", "4");
  const qint64 ultima = nota(1, "bravura", "4 ");  // three of a set: the last stays
  const qint64 otroAnimal = nota(2, "Bravura", "4");
  const qint64 otraNota = nota(1, "Bravura", "3");
  nota(1, db::nulo(), "2");
  const qint64 nula = nota(1, db::nulo(), "2");
  EXPECT_EQ(prueba::compruebaAtomicidad(bd, [] { tools::QuitaNotasDuplicadas(); }), 1);
  prueba::pulsa(menu, "Command1");
  QList<qint64> quedan;
  db::Snapshot s = bd.snapshot("SELECT A_Notas_Calificaciones FROM T_NOTAS_LIDIA ORDER BY A_Notas_Calificaciones");
  for (s.moveFirst(); !s.eof(); s.moveNext()) quedan << s.campo("A_Notas_Calificaciones").toLongLong();
  // Three rows go: the first two of the "Bravura" set and the first of the two with a Null
  // section. Another animal or another score makes a set of its own.
  EXPECT_EQ(quedan, (QList<qint64>{ultima, otroAnimal, otraNota, nula}));
  EXPECT_TRUE(guion->llamadas.empty());
}

}  // namespace
