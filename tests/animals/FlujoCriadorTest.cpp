// A breeder's afternoon on the card: registering a cow and a bull with their
// parents, giving them characteristics, a tienta with grades and scores,
// finding them again through the card's filters, editing and deleting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include "animals/Ventanas.h"
#include "animals/frmAltaEjemplar.h"
#include "animals/frmCaracteristicasTientaAnimal.h"
#include "animals/frmHistoricoCaracteristicas.h"
#include "grading/VentanaCalificacionesAnimal.h"
#include "grading/frmTientas.h"
#include "grading/frmTientasGrandes.h"
#include "lookup/Lista.h"
#include <QRadioButton>
#include "animals/frmFichas.h"
#include "animals/frmSelecToro.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/ModeloTabla.h"
#include "grading/Ventanas.h"
#include "movements/Ventanas.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/Apariencia.h"

namespace {

using dlg::Respuesta;

// Fixture that drives the real card against its own database. SetUp writes the catalogues and two
// adult animals, opens the card, and leaves it in f. The tests then press its buttons, having
// first queued what the modal windows will do (forms::alAbrirModal) and what the questions will be
// answered (guion). The results are read back from the card's labels and grids and from the
// tables.
struct Flujo : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  // Bound to carpeta's database, so carpeta must be declared above it.
  db::Database& bd = carpeta.bd();
  qint32 herd = 0, raza = 0, granja = 0, semental = 0, vaca = 0;
  qint32 capa = 0, cardeno = 0, claro = 0;
  qint32 bravura = 0, bravura8 = 0, bravura5 = 0;
  qint32 caballo = 0, puyazo = 0, bueno = 0;
  frmFichas* f = nullptr;

  // Writes the animal straight to the table, without the registration form, so it has no parents.
  // It uses herd, which has to be set before the first call.
  qint32 animal(const QString& nombre, const QString& sexo, const QDate& nacido, const QString& numero) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", sexo},
                                                      {"FechaNacimiento", db::fechaIso(nacido)},
                                                      {"Numero", numero},
                                                      {"Sigla", "AAA"},
                                                      {"A_Ganaderias", herd}}));
  }

  // The order matters: herd first, as the other rows refer to it, then the catalogues and animals,
  // then the global settings, and the card last, so that it opens on complete data.
  void SetUp() override {
    herd = prueba::anadeGanaderia(bd, "AAA", "Ganadería A");
    // The windows take the working herd from this global, not from a parameter.
    g::idGanaderia = herd;
    raza = static_cast<qint32>(bd.insert("T_RAZAS", {{"Descripcion", "LIDIA"}, {"Abrevia", "LI"}}));
    granja = static_cast<qint32>(bd.insert(
        "T_EXPLOTACIONES",
        {{"NumExplotacion", "ES060000001"}, {"Nombre", "La Dehesa"}, {"A_Ganaderias", herd}, {"Propia", 1}}));
    semental = animal("ARTILLERO", "M", {2014, 2, 1}, "21");
    vaca = animal("PALOMA", "H", {2015, 3, 1}, "12");
    bd.execute("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?", {vaca});
    const qint32 sementales =
        static_cast<qint32>(bd.insert("T_DESTINOS", {{"Descripcion", "SEMENTAL"}, {"codDestino", "S"}}));
    // The destination is kept twice in the animal's row, as a key and as a code, so both are
    // written.
    bd.execute("UPDATE T_FICHAS SET A_Destinos = ?, codDestino = 'S' WHERE A_Fichas = ?", {sementales, semental});
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2003-06-01' WHERE A_Ganaderias = ?", {herd});
    // Each coat code has a masculine and a feminine text. The edit of LUCERA later types both
    // codes and expects the feminine ones.
    bd.insert("T_RESENAS", {{"codResena", "NE"}, {"Desc_M", "NEGRO"}, {"Desc_H", "NEGRA"}});
    bd.insert("T_RESENAS", {{"codResena", "BR"}, {"Desc_M", "BRAGADO"}, {"Desc_H", "BRAGADA"}});
    capa = static_cast<qint32>(bd.insert("T_APARTADOS", {{"Descripcion", "CAPA"}, {"Mostrar", 1}, {"Orden", "1"}}));
    cardeno = static_cast<qint32>(bd.insert("T_SUBAPARTADOS", {{"A_Apartados", capa}, {"Descripcion", "CARDENO"}}));
    // The type hangs directly from the apartado CAPA, without a subapartado, and it is the one
    // LUCERA is given in the long test.
    claro = static_cast<qint32>(bd.insert(
        "T_TIPOS_CARACTERISTICAS",
        {{"A_Apartados", capa}, {"Descripcion", "CLARO"}, {"DescripcionH", "CLARA"}}));
    bravura = static_cast<qint32>(
        bd.insert("T_TIPOS_PUNTUACIONES_TIENTA", {{"Descripcion", "BRAVURA"}, {"Orden", "1"}, {"Aprobado", 5}}));
    // The 8 is entered before the 5, yet the value list shows the 5 first. Tests that choose by
    // row rely on that: row 0 is 5 and row 1 is 8.
    bravura8 = static_cast<qint32>(bd.insert("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", bravura},
                                                                        {"CodPuntuacionTienta", "8"},
                                                                        {"Descripcion", "ALTA"},
                                                                        {"Valor", 8}}));
    bravura5 = static_cast<qint32>(bd.insert("T_PUNTUACIONES_TIENTA", {{"A_Tipos_Puntuaciones_Tienta", bravura},
                                                                        {"CodPuntuacionTienta", "5"},
                                                                        {"Descripcion", "MEDIA"},
                                                                        {"Valor", 5}}));
    caballo = static_cast<qint32>(
        bd.insert("T_CATEGORIAS_TIENTA", {{"Descripcion", "CABALLO"}, {"CodCategoriasTienta", "1"}}));
    puyazo = static_cast<qint32>(bd.insert(
        "T_SUBCATEGORIAS_TIENTA",
        {{"A_Categorias_Tienta", caballo}, {"Descripcion", "PRIMER PUYAZO"}, {"CodCalificacionTienta", "1"}}));
    // The text depends on the sex, so for LUCERA the filter is chosen as BUENA.
    bueno = static_cast<qint32>(bd.insert("T_TIPOS_CALIFICACIONES_TIENTA", {{"A_Categorias_Tienta", caballo},
                                                                             {"Descripcion", "BUENO"},
                                                                             {"DescripcionH", "BUENA"},
                                                                             {"CodCalificacionTienta", "1"},
                                                                             {"Orden", "1"}}));
    // The grids turn their values into text through this function, so it is set before the card
    // builds its models.
    db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });
    // Windows are created by name, as forms::crea does in the screen test, so the three modules
    // register theirs before anything is opened.
    animals::RegistraVentanas();
    grading::RegistraVentanas();
    movements::RegistraVentanas();
    // With this on, a handler may return without closing its window, as the one for the
    // characteristics does. TientaDesdeElNavegador turns it off and closes its windows itself.
    forms::cierraModalesSinAccion(true);
    forms::olvidaModales();
    // Set before the card is created, so that it is laid out for this size and not for the screen
    // of the machine running the tests.
    ui::SimulaPantalla(QSize(1024, 768));
    f = new frmFichas;
    f->show();
    QApplication::processEvents();
  }
  // Undoes what is shared by the whole process: the modal settings, pending handlers, open windows
  // and the simulated screen. Otherwise a handler left over from a failed test could act on a
  // window of the next one.
  void TearDown() override {
    forms::cierraModalesSinAccion(false);
    forms::olvidaModales();
    prueba::cierraVentanas();
    ui::SimulaPantalla({});
  }
  // Reads the rows behind the card in their own order, unsorted, so comparing this list also
  // checks the order.
  QStringList lista() {
    QStringList n;
    for (const auto& fila : f->dataFichas().filas())
      n << fila.value(f->dataFichas().columnas().indice(QStringLiteral("Nombre"))).toString();
    return n;
  }
  QString etiqueta(const char* n) { return prueba::control<QLabel>(f, n)->text(); }
  void elige(const char* nombre, const QString& texto) {
    auto* c = prueba::control<QComboBox>(f, nombre);
    // findText gives -1 for a missing text, and setting that index would quietly clear the combo.
    // The ASSERT leaves this function but not the test that called it.
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << nombre << " " << texto.toStdString();
    c->setCurrentIndex(i);
    // Qt emits activated just for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand to make the card react.
    emit c->activated(i);
  }
  // Picks the animal of that name in the open sire/dam picker.
  static void eligeEnSelector(QWidget* w, const QString& nombre) {
    // The handler gets a plain QWidget; the cast also checks that the window opened is the picker
    // and not another.
    auto* s = qobject_cast<frmSelecToro*>(w);
    ASSERT_NE(s, nullptr);
    const int col = s->lista().columnas().indice(QStringLiteral("Nombre"));
    for (int i = 0; i < s->lista().recordCount(); ++i)
      if (s->lista().filas()[i].value(col).toString() == nombre) {
        // The row has to be current before accepting, because that is the one the picker hands
        // back.
        s->ponFila(i);
        s->btnAceptar_Click();
        return;
      }
    ADD_FAILURE() << "no está en el selector: " << nombre.toStdString();
  }
  // "Alta" > "Alta General" on the card, filling the registration form.
  void registra(const QString& nombre, const QString& sexo, const QDate& nacido, const QString& numero,
                const QString& padre, const QString& madre) {
    // Handlers are queued before the press that opens their window, since the press does not
    // return until the window is closed. They nest like the windows: the first acts on the window
    // behind btnAlta, and queues the one for the form before pressing btnAltas. They capture by
    // reference, so they have to run before registra returns.
    forms::alAbrirModal([&](QWidget* altas) {
      forms::alAbrirModal([&](QWidget* w) {
        auto* a = qobject_cast<frmAltaEjemplar*>(w);
        ASSERT_NE(a, nullptr);
        prueba::control(a, "txtNombre")->setText(nombre);
        prueba::control(a, "txtSigla")->setText("AAA");
        // Called by hand because setText does not move the focus out of the field as a user would.
        a->CompruebaSigla();
        prueba::control<QComboBox>(a, "cbSexo")->setCurrentText(sexo);
        prueba::control<QDateEdit>(a, "dtFechaNacimiento")->setDate(nacido);
        prueba::control(a, "txtNumero")->setText(numero);
        prueba::control(a, "txtProcedencia")->setText("ES060000001");
        prueba::control(a, "txtDocumento")->setText("G-1");
        prueba::control<QComboBox>(a, "cbCausa")->setCurrentText("Nacimiento");
        // The farm is set by its key, next to its number typed in txtProcedencia above.
        a->VL_A_Explotaciones = granja;
        // One handler per opening: the sire's picker uses up the first, so the dam's needs
        // another, queued after it.
        forms::alAbrirModal([&](QWidget* s) { eligeEnSelector(s, padre); });
        a->btnBuscarPadre_Click();
        forms::alAbrirModal([&](QWidget* s) { eligeEnSelector(s, madre); });
        a->btnBuscarMadre_Click();
        // Saving asks whether to add another animal, so the answer must be waiting before
        // btnGrabar_Click. No ends the registration and returns to the card.
        guion->respuestas.push_back(Respuesta::No);  // no other animal
        a->btnGrabar_Click();
      });
      prueba::pulsa(altas, "btnAltas");
    });
    prueba::pulsa(f, "btnAlta");
  }
};

// The card and the registration form fit a 1024 x 768 screen.
TEST_F(Flujo, CabenEnUnaPantallaDe1024) {
  // Created without being run as a modal, so its size can be measured without a handler.
  auto* alta = forms::crea("frmAltaEjemplar");
  alta->show();
  QApplication::processEvents();
  for (QWidget* w : {static_cast<QWidget*>(f), alta}) {
    // A window can't shrink below its layout's hint or below a minimum set on it, so the larger of
    // the two is taken for width and height separately.
    const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
    EXPECT_LE(minimo.width(), 1024) << w->objectName().toStdString();
    // The limit is 40 pixels under the screen's 768.
    EXPECT_LE(minimo.height(), 728) << w->objectName().toStdString();
  }
}

// One long session in which each part builds on the one before: the tienta and the filters need
// the animals registered at the start, and the history at the end needs the characteristic given
// near the beginning.
TEST_F(Flujo, RegistroCaracteristicasTientaFiltrosEdicionYBaja) {
  EXPECT_EQ(lista(), (QStringList{"PALOMA", "ARTILLERO"}));
  // after "No" the card shows the animal just registered
  registra("LUCERA", "H", {2021, 4, 2}, "30", "ARTILLERO", "PALOMA");
  EXPECT_EQ(etiqueta("lblNombre"), "LUCERA");
  registra("BRAVIO", "M", {2022, 5, 3}, "31", "ARTILLERO", "PALOMA");
  EXPECT_EQ(etiqueta("lblNombre"), "BRAVIO");
  // One question per registration. Comparing the whole text also proves that no warning appeared
  // in between.
  EXPECT_EQ(guion->textosMostrados().join("|"), "¿Desea añadir otro ejemplar?|¿Desea añadir otro ejemplar?");
  // Females come before males, and by number within each sex: 12 and 30, then 21 and 31.
  EXPECT_EQ(lista(), (QStringList{"PALOMA", "LUCERA", "ARTILLERO", "BRAVIO"}));
  EXPECT_EQ(etiqueta("lblNumero"), "4");
  // The form does not return the key, so it is read by name. From here on the key is used, which
  // still holds after LUCERA is renamed.
  const qint32 lucera = bd.scalar("SELECT A_Fichas FROM T_FICHAS WHERE Nombre = 'LUCERA'").toInt();
  const qint32 bravio = bd.scalar("SELECT A_Fichas FROM T_FICHAS WHERE Nombre = 'BRAVIO'").toInt();
  EXPECT_EQ(bd.scalar("SELECT A_Padre FROM T_FICHAS WHERE A_Fichas = ?", {lucera}).toInt(), semental);
  EXPECT_EQ(bd.scalar("SELECT A_Madre FROM T_FICHAS WHERE A_Fichas = ?", {bravio}).toInt(), vaca);

  ASSERT_TRUE(f->posiciona(lucera));
  // Called after moving to the animal and before reading the labels. The checks below also show
  // that it leaves the card on the same animal.
  f->FiltraFichas();
  EXPECT_EQ(etiqueta("lblNombre"), "LUCERA");
  EXPECT_EQ(etiqueta("lblNombreP"), "ARTILLERO");
  EXPECT_EQ(etiqueta("lblNombreM"), "PALOMA");

  // a characteristic for LUCERA from the card
  forms::alAbrirModal([&](QWidget* w) {
    auto* c = qobject_cast<frmCaracteristicasTientaAnimal*>(w);
    ASSERT_NE(c, nullptr);
    // The double click acts on the current row, so the type is placed first, and the answer to its
    // confirmation is queued before the click.
    c->caracteristicas()->posicionaClave(claro);
    guion->respuestas.push_back(Respuesta::Si);
    c->gridCaracteristicas_DblClick();
  });
  prueba::pulsa(f, "cmdCaracteristicas");
  EXPECT_EQ(etiqueta("lblNombre"), "LUCERA");
  auto* gridCar = prueba::control<QTableView>(f, "gridCaracteristicas");
  EXPECT_EQ(gridCar->model()->rowCount(), 1);

  // a tienta for LUCERA: blank tienta, a score and a grade
  guion->respuestas.push_back(Respuesta::Si);
  forms::alAbrirModal([&](QWidget* w) {
    auto* t = qobject_cast<grading::frmTientasGrandes*>(w);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(prueba::control(t, "txtNombre")->text(), "LUCERA");
    EXPECT_EQ(prueba::control<QLabel>(t, "lblNombreP")->text(), "ARTILLERO");
    prueba::control(t, "txtLugarTienta")->setText("Plaza de tientas");
    auto* grid = prueba::control<QTableView>(t, "gridPuntuaciones");
    // One row, because the catalogue has a single kind of score, BRAVURA.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // The click handler works on the grid's current cell. It opens the list of values, which is
    // why List1 is looked at afterwards.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    t->gridPuntuaciones_Click();
    auto* valores = prueba::control<QListWidget>(t, "List1");
    ASSERT_EQ(valores->count(), 2);
    EXPECT_TRUE(t->rect().contains(valores->geometry()));  // the value list lies inside the window
    // Row 0 is MEDIA, worth 5, the value the card's panel and the filters are checked against.
    valores->setCurrentRow(0);
    t->List1_Click();
    // A third window opens over the tienta, so its handler is queued from inside this one.
    forms::alAbrirModal([&](QWidget* c) {
      auto* cal = qobject_cast<grading::VentanaCalificacionesAnimal*>(c);
      ASSERT_NE(cal, nullptr);
      cal->CambiaCalificacion();
    });
    t->cmdCalificaciones_Click();
    // The tables are checked once this has saved and the press on btnTientas has returned.
    t->cmdAceptar_Click();
  });
  prueba::pulsa(f, "btnTientas");
  EXPECT_EQ(bd.scalar("SELECT Lugar FROM T_TIENTAS WHERE A_Fichas = ?", {lucera}).toString(), "Plaza de tientas");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_NOTAS_TIENTA WHERE A_Fichas = ?", {lucera}).toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?", {lucera}).toInt(), 1);
  EXPECT_EQ(etiqueta("lblNombre"), "LUCERA");
  // the card's panels show what the tienta wrote
  EXPECT_EQ(prueba::columna(prueba::control<QTableView>(f, "GridNotas"), 1), QStringList{"5"});
  EXPECT_EQ(prueba::columna(prueba::control<QTableView>(f, "GridCalificaciones"), 0), QStringList{"CABALLO"});
  EXPECT_EQ(f->campoActual("puntuatemp").toString(), "5");

  // filters
  elige("cmbApartado", "CAPA");
  EXPECT_EQ(lista(), (QStringList{"LUCERA"}));
  // Filters add up, so each one is set back to Cualquiera before the next is tried; otherwise an
  // empty or short list could come from the earlier one.
  elige("cmbApartado", "Cualquiera");
  // Chosen from the general to the particular: kind, score, then value.
  elige("cmbTipoPuntuaciones", "Tienta");
  elige("cmbApPuntuaciones", "BRAVURA");
  elige("cmbCodPuntuaciones", "MEDIA");
  EXPECT_EQ(lista(), (QStringList{"LUCERA"}));  // "=" and the first value at once
  elige("cmbOpPuntuaciones", ">");
  // LUCERA's score is exactly 5, so a strict comparison with 5 leaves her out.
  EXPECT_EQ(lista(), (QStringList{}));
  elige("cmbApPuntuaciones", "Cualquiera");
  elige("cmbTipoCalificaciones", "Tienta");
  elige("cmbAPCalificaciones", "CABALLO");
  EXPECT_EQ(lista(), (QStringList{"LUCERA"}));
  elige("cmbCARCaracteristicas", "BUENA");
  EXPECT_EQ(lista(), (QStringList{"LUCERA"}));
  // The complement of the grade filter: the three animals without a tienta grade.
  elige("cmbAPCalificaciones", "Ninguno");
  EXPECT_EQ(lista(), (QStringList{"PALOMA", "ARTILLERO", "BRAVIO"}));
  prueba::pulsa(f, "btnQuitarFiltros");
  EXPECT_EQ(lista().size(), 4);
  // parentage: the sire's offspring
  ASSERT_TRUE(f->posiciona(semental));
  // The parentage filter takes the card's current animal as the parent, so the sire has to be in
  // place before optHijos is clicked.
  f->FiltraFichas();
  prueba::control<QRadioButton>(f, "optHijos")->click();
  // The sire stays in the list with his offspring, so he can still be seen and the filter removed
  // from him.
  EXPECT_EQ(lista(), (QStringList{"ARTILLERO", "LUCERA", "BRAVIO"}));
  prueba::control<QRadioButton>(f, "optNoAplica")->click();

  // editing LUCERA's name and number
  ASSERT_TRUE(f->posiciona(lucera));
  f->FiltraFichas();
  forms::alAbrirModal([&](QWidget* w) {
    auto* a = qobject_cast<frmAltaEjemplar*>(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(prueba::control(a, "txtNombre")->text(), "LUCERA");
    prueba::control(a, "txtNombre")->setText("LUCERITA");
    prueba::control(a, "txtNumero")->setText("33");
    // Typed in lowercase on purpose: the card must show NE and BR and find their descriptions.
    prueba::control(a, "txtP1")->setText("ne");
    prueba::control(a, "txtP2")->setText("br");
    a->btnGrabar_Click();
  });
  prueba::pulsa(f, "btnEditar");
  // With number 33 she keeps her place, as she is still after PALOMA's 12 and females go first.
  EXPECT_EQ(lista(), (QStringList{"PALOMA", "LUCERITA", "ARTILLERO", "BRAVIO"}));
  EXPECT_EQ(etiqueta("lblNombre"), "LUCERITA");
  // Sigla, last three digits of the birth year 2021, sex, and the number padded to three digits:
  // 33 becomes 033.
  EXPECT_EQ(etiqueta("lblSigla"), "AAA021H033");
  EXPECT_EQ(etiqueta("lblR1") + etiqueta("lblR2"), "NEBR");
  EXPECT_EQ(etiqueta("lblResenas"), "NEGRA, BRAGADA");
  EXPECT_EQ(f->campoActual("Nombre").toString(), "LUCERITA");
  // Saving the edit must not lose the characteristics entered earlier.
  EXPECT_EQ(prueba::control<QTableView>(f, "gridCaracteristicas")->model()->rowCount(), 1);

  // deleting BRAVIO
  ASSERT_TRUE(f->posiciona(bravio));
  f->FiltraFichas();
  forms::alAbrirModal([&](QWidget* w) {
    // Answers the confirmation of cmdEliminar, so it is queued before the press.
    guion->respuestas.push_back(Respuesta::Si);
    prueba::pulsa(w, "cmdEliminar");
  });
  prueba::pulsa(f, "btnBaja");
  EXPECT_EQ(lista(), (QStringList{"PALOMA", "LUCERITA", "ARTILLERO"}));
  EXPECT_EQ(etiqueta("lblNumero"), "3");
  // The row is removed from the table, not marked as an exit.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {bravio}).toInt(), 0);

  // undoing LUCERITA's characteristic from its history
  ASSERT_TRUE(f->posiciona(lucera));
  f->FiltraFichas();
  // The history opens from the characteristics window, so its handler is queued inside the first.
  // No row is chosen, as LUCERA has a single characteristic.
  forms::alAbrirModal([&](QWidget* w) {
    forms::alAbrirModal([&](QWidget* h) {
      auto* historico = qobject_cast<frmHistoricoCaracteristicas*>(h);
      ASSERT_NE(historico, nullptr);
      guion->respuestas.push_back(Respuesta::Si);
      historico->cmdEliminar_Click();
    });
    prueba::pulsa(w, "cmdHistorico");
  });
  prueba::pulsa(f, "cmdCaracteristicas");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?", {lucera}).toInt(), 0);
  EXPECT_EQ(prueba::control<QTableView>(f, "gridCaracteristicas")->model()->rowCount(), 0);
}

// Procesos > Tienta: a bull's tienta entered in the browser, then deleted;
// back on the card its score follows.
TEST_F(Flujo, TientaDesdeElNavegador) {
  // Added after SetUp has opened the card, and straight to the table, so this BRAVIO has no sire
  // and lblNombreP is expected empty.
  const qint32 toro = animal("BRAVIO", "M", {2022, 5, 3}, "31");
  // The handlers below close the process window and the browser themselves, after checking them.
  forms::cierraModalesSinAccion(false);
  // Moves to the bull again before reading, because the card may be on another animal once the
  // process window closes.
  auto puntuacion = [&] {
    f->posiciona(toro);
    return f->campoActual("puntuatemp").toString();
  };
  forms::alAbrirModal([&](QWidget* procesos) {
    forms::alAbrirModal([&](QWidget* w) {
      auto* navegador = qobject_cast<grading::frmTientas*>(w);
      ASSERT_NE(navegador, nullptr);
      forms::alAbrirModal([&](QWidget* e) {
        auto* t = qobject_cast<grading::frmTientasGrandes*>(e);
        ASSERT_NE(t, nullptr);
        prueba::control<QComboBox>(t, "cmbSexo")->setCurrentText("M");
        prueba::control(t, "txtNumero")->setText("31");
        // Sex and number together identify the animal, so both are set before the lookup, which is
        // called by hand as the focus never really leaves the field.
        t->txtNumero_LostFocus();
        EXPECT_EQ(prueba::control(t, "txtNombre")->text(), "BRAVIO");
        EXPECT_EQ(prueba::control<QLabel>(t, "lblNombreP")->text(), "");
        auto* grid = prueba::control<QTableView>(t, "gridPuntuaciones");
        grid->setCurrentIndex(grid->model()->index(0, 0));
        t->gridPuntuaciones_Click();
        auto* valores = prueba::control<QListWidget>(t, "List1");
        ASSERT_EQ(valores->count(), 2);
        valores->setCurrentRow(1);  // ALTA, 8
        t->List1_Click();
        // Saving offers to go on with another animal; No ends the entry and gives control back to
        // the browser.
        guion->respuestas.push_back(Respuesta::No);  // no more tientas
        t->cmdAceptar_Click();
      });
      navegador->cmdAltaApartadoLidia_Click();
      // Checked from inside the browser, while it is still open: its list must have been reloaded
      // with the new tienta.
      ASSERT_EQ(navegador->lista().recordCount(), 1);
      EXPECT_EQ(navegador->fichaActual(), toro);
      navegador->close();
    });
    prueba::pulsa(procesos, "cmdTienta");
    procesos->close();
  });
  prueba::pulsa(f, "cmdProcesos");
  EXPECT_EQ(guion->ultimo(), "¿Desea continuar realizando tientas de animales?");
  // Saving the tienta also marks the animal as tested; the bull was inserted without that mark.
  EXPECT_EQ(bd.scalar("SELECT Tentado FROM T_FICHAS WHERE A_Fichas = ?", {toro}).toInt(), 1);
  EXPECT_EQ(puntuacion(), "8");

  // the browser's Baja takes the tienta and its scores away
  forms::alAbrirModal([&](QWidget* procesos) {
    forms::alAbrirModal([&](QWidget* w) {
      auto* navegador = qobject_cast<grading::frmTientas*>(w);
      ASSERT_NE(navegador, nullptr);
      // Confirms the deletion of the browser's current row, the bull's only tienta.
      guion->respuestas.push_back(Respuesta::Si);
      navegador->cmdBajaApartadoLidia_Click();
      EXPECT_EQ(navegador->lista().recordCount(), 0);
      navegador->close();
    });
    prueba::pulsa(procesos, "cmdTienta");
    procesos->close();
  });
  prueba::pulsa(f, "cmdProcesos");
  // The last message shown on the way back to the card, after the scores have been written again.
  EXPECT_EQ(guion->ultimo(), "Puntuaciones escritas correctamente");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_NOTAS_TIENTA").toInt(), 0);
  // With its notes deleted, the bull's score on the card goes back to empty instead of keeping the
  // 8.
  EXPECT_EQ(puntuacion(), "");
}

}  // namespace
