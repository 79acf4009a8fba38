// The animal card as the user works it: filters, family lists, ancestors
// across herds, searches, commands and shortcuts, export and backups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "Rebano.h"
#include "animals/PanelPestanasFicha.h"
#include "animals/Ventanas.h"
#include "animals/frmAyuda.h"
#include "animals/frmFichas.h"
#include "platform/Formularios.h"
#include "platform/Guardado.h"
#include "support/Documentos.h"
#include "support/Fotos.h"
#include "support/Ventanas.h"

namespace {

using prueba::GuionDialogos;

// A window of another area that only remembers the properties it was given.
QVariantMap ultimasPropiedades;
// The factory runs later, when the window is opened, so it copies the name instead of referring to
// it. The registry outlives the test: each caller takes the name out again with olvidaRegistro.
void registraFicticia(const QString& nombre) {
  forms::registra(nombre, [nombre] {
    auto* d = new QDialog;
    d->setObjectName(nombre);
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
  });
}

struct Card : ::testing::Test {
  prueba::Carpeta carpeta;
  // Members are built in the order they are declared, and this one fills the database that carpeta
  // opens, so carpeta has to come first.
  prueba::Rebano r{carpeta.bd()};
  GuionDialogos guion;
  frmFichas* f = nullptr;

  void SetUp() override {
    animals::RegistraVentanas();
    // Modal windows that no callback attends to are closed, so pressing a button that opens one
    // returns to the test instead of waiting for a user.
    forms::cierraModalesSinAccion(true);
    forms::olvidaModales();
    // Created after the registration and on top of a database already filled, so the card opens
    // with the whole herd listed.
    f = new frmFichas;
  }
  void TearDown() override {
    // The setting is held outside the fixture and has to be put back. The windows are closed here,
    // while carpeta and its database still exist, because members are destroyed after TearDown.
    forms::cierraModalesSinAccion(false);
    prueba::cierraVentanas();
  }
  // Reads the names from the card's data and not from the grid, in list order, and finds the
  // column by name so that a change in the column order does not matter.
  QStringList lista() {
    QStringList n;
    for (const auto& fila : f->dataFichas().filas())
      n << fila.value(f->dataFichas().columnas().indice(QStringLiteral("Nombre"))).toString();
    return n;
  }
  QString nombreActual() { return f->campoActual(QStringLiteral("Nombre")).toString(); }
  // The user picks an item of a list.
  void elige(const char* nombre, const QString& texto) {
    auto* c = prueba::control<QComboBox>(f, nombre);
    const int i = c->findText(texto);
    // ASSERT leaves elige() and not the test that called it: after a missing item the test goes on
    // with the old selection, and its later failures follow from this one.
    ASSERT_GE(i, 0) << nombre << " " << texto.toStdString();
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // signal is sent by hand to run the filter.
    emit c->activated(i);
  }
  QString etiqueta(const char* nombre) { return prueba::control<QLabel>(f, nombre)->text(); }
  void pulsa(const char* boton) { prueba::pulsa(f, boton); }
};

TEST_F(Card, AbreConLasAltasPorSexoYNumero) {
  // The one without sex comes first, then the females, the males and last the animal of sex X.
  // VACA is missing because she has left the herd, and FUERA because she belongs to another one.
  EXPECT_EQ(lista(), (QStringList{"SINSEXO", "HIJA", "MEDIO", "HUERFANA", "NIETO", "SEMENTAL", "HIJO", "RARO"}));
  EXPECT_EQ(etiqueta("lblNumero"), "8");
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbMostrar")->currentText(), "Altas");
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbSigla")->count(), 3);  // Todas, AAA, ZZZ
  EXPECT_EQ(etiqueta("lblVersion"), "Versión 4.19");
  ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
  f->FiltraFichas();
  EXPECT_EQ(etiqueta("lblSigla"), "AAA019H003");
  EXPECT_EQ(etiqueta("lblSiglaP"), "AAA015M005");
  EXPECT_EQ(etiqueta("lblSiglaM"), "AAA017H012");
  EXPECT_EQ(prueba::control<QLabel>(f, "lblNombreP")->styleSheet(), "");  // same herd: not marked
}

// A herd without animals reads "Sin Datos"; its first animal brings the
// siglas at the next refresh, not only after a restart.
TEST_F(Card, SiglasDelPrimerEjemplarSinReiniciar) {
  // The herd is changed in the global that the card reads, and CargaFichas then loads it as if the
  // program had started there.
  g::idGanaderia = prueba::anadeGanaderia(carpeta.bd(), "NUE", "Nueva");
  f->CargaFichas();
  auto* sigla = prueba::control<QComboBox>(f, "cmbSigla");
  EXPECT_EQ(sigla->currentText(), "Sin Datos");
  // Inserted behind the card's back, so it takes the next FiltraFichas to notice both the animal
  // and its sigla. The list of siglas then has two items, "Todas" and NUE.
  carpeta.bd().insert("T_FICHAS", {{"Nombre", "PRIMERO"}, {"Sigla", "NUE"}, {"Sexo", "M"}, {"Numero", "1"},
                                   {"A_Ganaderias", g::idGanaderia}});
  f->FiltraFichas();
  EXPECT_EQ(sigla->currentText(), "Todas");
  EXPECT_EQ(sigla->count(), 2);
  EXPECT_EQ(lista(), QStringList{"PRIMERO"});
}

TEST_F(Card, FiltrosQueSiguenASusListas) {
  elige("cmbSexo", "Hembras");
  EXPECT_EQ(lista(), (QStringList{"HIJA", "MEDIO", "HUERFANA"}));
  elige("cmbMostrar", "Todos");
  EXPECT_EQ(lista(), (QStringList{"HIJA", "MEDIO", "HUERFANA", "VACA"}));
  elige("cmbSexo", "Ambos");
  elige("cmbDestino", "Sin Destino");
  EXPECT_EQ(lista(), (QStringList{"HIJA", "HIJO"}));
  EXPECT_EQ(etiqueta("lblNumero"), "2");
  elige("cmbDestino", "Todos");
  elige("cmbGmo", "2019");
  // The second year is enabled once the first is chosen. 2019 alone means that year; with 2020
  // beside it the range takes in both ends, which brings MEDIO and HIJO.
  EXPECT_TRUE(prueba::control<QComboBox>(f, "cmbGmo2")->isEnabled());
  EXPECT_EQ(lista(), (QStringList{"HIJA"}));
  elige("cmbGmo2", "2020");
  EXPECT_EQ(lista(), (QStringList{"HIJA", "MEDIO", "HIJO"}));
  elige("cmbGmo", "Todos");
  EXPECT_FALSE(prueba::control<QComboBox>(f, "cmbGmo2")->isEnabled());
  // characteristics
  elige("cmbApartado", "CAPA");
  EXPECT_TRUE(prueba::control<QComboBox>(f, "cmbSubapartado")->isEnabled());
  // Two animals have something under CAPA; choosing CARDENO below it leaves one. "Ninguna" and
  // "Cualquiera" have no subapartado to choose, so that list is disabled again.
  EXPECT_EQ(lista(), (QStringList{"HIJA", "SEMENTAL"}));
  elige("cmbSubapartado", "CARDENO");
  EXPECT_EQ(lista(), (QStringList{"SEMENTAL"}));
  elige("cmbApartado", "Ninguna");
  EXPECT_FALSE(prueba::control<QComboBox>(f, "cmbSubapartado")->isEnabled());
  elige("cmbApartado", "Cualquiera");
  // scores: a code alone narrows at once with "=" and the first value
  elige("cmbApPuntuaciones", "BRAVURA");
  EXPECT_TRUE(prueba::control<QComboBox>(f, "cmbCodPuntuaciones")->isEnabled());
  elige("cmbCodPuntuaciones", "ALTA");
  // The user has picked neither operator nor value: the card puts "=" and the first value itself,
  // so choosing the code is enough to narrow the list.
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbOpPuntuaciones")->currentText(), "=");
  EXPECT_EQ(lista(), (QStringList{"SEMENTAL"}));
  elige("cmbApPuntuaciones", "Ninguno");
  EXPECT_FALSE(prueba::control<QComboBox>(f, "cmbCodPuntuaciones")->isEnabled());
  EXPECT_EQ(lista().size(), 6);  // all but SEMENTAL and HIJO
  // clearing every filter
  pulsa("btnQuitarFiltros");
  // Back to the opening list of eight: VACA goes out with the return to "Altas", and RARO comes in
  // because the sex filter is gone.
  EXPECT_EQ(lista().size(), 8);
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbMostrar")->currentText(), "Altas");
}

TEST_F(Card, ListasDeFamilia) {
  ASSERT_TRUE(f->posiciona(r.id["SEMENTAL"]));
  // click() is used because it sends the signals of a real press. The animal heads its own family
  // list, followed by its offspring, and remains the current one.
  prueba::control<QRadioButton>(f, "optHijos")->click();
  EXPECT_EQ(lista(), (QStringList{"SEMENTAL", "HIJA", "HIJO", "MEDIO"}));  // by birth date
  EXPECT_EQ(nombreActual(), "SEMENTAL");
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbOrdenar")->currentText(), "F.Nacim. Y Numero");
  EXPECT_EQ(prueba::control<QRadioButton>(f, "optHijos")->toolTip(), "ES0100000001234 - SEMENTAL");
  prueba::control<QCheckBox>(f, "chkHijosMostrarGanaderia")->click();
  // The check box adds offspring kept in other herds: FUERA belongs to herd B.
  EXPECT_EQ(lista(), (QStringList{"SEMENTAL", "HIJA", "HIJO", "MEDIO", "FUERA"}));
  prueba::control<QRadioButton>(f, "optNoAplica")->click();
  EXPECT_EQ(lista().size(), 7);  // "Ambos" leaves out the animal of sex X
  EXPECT_EQ(prueba::control<QRadioButton>(f, "optHijos")->toolTip(), "");
}

TEST_F(Card, AntepasadosYCambioDeGanaderia) {
  // Makes an animal of herd B the dam of one of herd A, the case needed further down for the
  // change of herd.
  carpeta.bd().execute("UPDATE T_FICHAS SET A_Madre = ? WHERE A_Fichas = ?", {r.id["FUERA"], r.id["MEDIO"]});
  // an animal without sire
  ASSERT_TRUE(f->posiciona(r.id["NIETO"]));
  pulsa("btnPadre");
  EXPECT_EQ(guion->ultimo(), "Este ejemplar no tiene padre asignado.");
  // After the refusal the card stays where it was, so the next button starts from the same animal.
  EXPECT_EQ(nombreActual(), "NIETO");
  // the dam is in the herd: the list widens and shows her
  pulsa("btnMadre");
  EXPECT_EQ(nombreActual(), "HIJA");
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbMostrar")->currentText(), "Todos");
  EXPECT_EQ(etiqueta("lblSigAbuPat"), "");  // the sire has no sire
  pulsa("btnMadre");
  EXPECT_EQ(nombreActual(), "VACA");  // exited, found with every state
  // a dam that lives in another own herd, and the way back
  ASSERT_TRUE(f->posiciona(r.id["MEDIO"]));
  f->FiltraFichas();
  // Red marks a parent that is not in the herd on show; the opening test checks that a parent of
  // the same herd has no style at all.
  EXPECT_EQ(prueba::control<QLabel>(f, "lblNombreM")->styleSheet(), "color: rgb(255, 0, 0);");
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa("btnMadre");
  EXPECT_EQ(guion->llamadas.back().texto,
            "La madre de este ejemplar no se encuentra en esta ganadería, \r\n¿desea trabajar con la ganadería de "
            "la madre?");
  // Accepting changes the global herd, so the rest of the program follows and not just this card.
  EXPECT_EQ(g::idGanaderia, r.B);
  EXPECT_EQ(f->windowTitle(), "Ferrumba     Ganadería B");
  EXPECT_EQ(nombreActual(), "FUERA");
  pulsa("cmdEjemplarOriginal");
  EXPECT_EQ(g::idGanaderia, r.A);
  // The way back leads to NIETO, from which the first ancestor button was pressed, and not to
  // MEDIO, although the dam in the other herd was reached from there. Moving with posiciona does
  // not begin a new walk.
  EXPECT_EQ(nombreActual(), "NIETO");  // where the walk began
  EXPECT_EQ(f->windowTitle(), "Ferrumba     Ganadería A");
  pulsa("cmdEjemplarOriginal");  // nothing more to go back to
  EXPECT_EQ(nombreActual(), "NIETO");
}

TEST_F(Card, Busquedas) {
  // an exited animal while the list shows Altas
  prueba::control<QLineEdit>(f, "txtBuscaCrotal")->setText("2345");
  pulsa("btnBuscaCrotal");
  EXPECT_EQ(guion->ultimo(), "El ejemplar buscado se encuentra dado de baja, seleccione bajas en mostrar y vuelva a "
                             "realizar la búsqueda");
  EXPECT_EQ(nombreActual(), "HIJA");  // next ear tag after 2345
  EXPECT_EQ(prueba::control<QLineEdit>(f, "txtBuscaCrotal")->text(), "");
  // a name in lower case
  prueba::control<QLineEdit>(f, "txtBuscaNombre")->setText("huerfana");
  pulsa("btnBuscaNombre");
  EXPECT_EQ(nombreActual(), "HUERFANA");
  // sex and number
  QTest::keyClicks(prueba::control<QLineEdit>(f, "txtBusSexo"), "m");
  EXPECT_EQ(prueba::control<QLineEdit>(f, "txtBusSexo")->text(), "M");
  prueba::control<QLineEdit>(f, "txtBuscaNumero")->setText("007");
  pulsa("btnBuscaNumero");
  EXPECT_EQ(nombreActual(), "HIJO");
  QTest::keyClicks(prueba::control<QLineEdit>(f, "txtBusSexo"), "x");
  EXPECT_EQ(guion->ultimo(), "El sexo debe ser H o M.");
  // in another own herd: declined
  prueba::control<QLineEdit>(f, "txtBuscaCrotal")->setText("9999");
  // The answer has to be queued before the press that asks. After the No, the herd is unchanged
  // and the one found is forgotten, so no later step can switch to it.
  guion->respuestas.push_back(dlg::Respuesta::No);
  pulsa("btnBuscaCrotal");
  EXPECT_EQ(guion->ultimo(),
            "El ejemplar buscado se encuentra en otra ganadería del programa,¿desea trabajar con esa ganadería?");
  EXPECT_EQ(g::idGanaderia, r.A);
  EXPECT_EQ(g::idGanaderiaEncontrada, 0);
  // accepted: the sex-and-number search switches with its own separator
  prueba::control<QLineEdit>(f, "txtBusSexo")->clear();
  QTest::keyClicks(prueba::control<QLineEdit>(f, "txtBusSexo"), "H");
  prueba::control<QLineEdit>(f, "txtBuscaNumero")->setText("2");
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa("btnBuscaNumero");
  EXPECT_EQ(g::idGanaderia, r.B);
  // The dash is not a slip of the test: the move to an ancestor writes the title with spaces
  // alone, this search with " -  ".
  EXPECT_EQ(f->windowTitle(), "Ferrumba -  Ganadería B");
  EXPECT_EQ(nombreActual(), "FUERA");
}

TEST_F(Card, CadaOrdenAbreSuVentanaONoDisponible) {
  struct Caso {
    const char* boton;
    const char* ventana;
  };
  const Caso casos[] = {{"btnAlta", "frmAltas"},           {"btnBaja", "frmBajas1"},
                        {"btnEditar", "frmAltaEjemplar"},  {"btnLotes", "frmLotes"},
                        {"btnRegistro", "frmMenuRegistro"}, {"btnInformeRegistro", "frmInfRegistro"},
                        {"btnInformes", "frmInformes"},    {"cmdProcesos", "frmProcesos"},
                        {"cmdSanidad", "frmSanidad"},      {"btnFicheros", "frmAuxiliares"},
                        {"cmdUtilidades", "frmUtilidades"}, {"cmdEsquema", "frmEsquema"},
                        {"cmdFotos", "frmFotos"},          {"cmdVideos", "frmvideos"},
                        {"cmdMultimedia", "frmMultimedia"}, {"cmdFichaIndividual", "frmMuestraFichasIndividual"},
                        {"cmdFichaTienta2", "frmMuestraFichas"}, {"cmdInfoCalidad", "frmMuestraFichasCalidad"},
                        {"cmdAyuda", "frmAyuda"}};
  for (const Caso& c : casos) {
    const QString nombre = QString::fromLatin1(c.ventana);
    const bool propia = forms::registrada(nombre);
    if (!propia) forms::olvidaRegistro(nombre);
    // Both records are emptied in each round, so the last message and the list of opened windows
    // speak of this button alone.
    guion->llamadas.clear();
    forms::olvidaModales();
    pulsa(c.boton);
    if (!propia) {
      // Just the start and the end of the notice are compared, because the name of the option
      // between the quotes changes with the button.
      EXPECT_TRUE(guion->ultimo().startsWith("La opción \"")) << c.boton;
      EXPECT_TRUE(guion->ultimo().endsWith("\" todavía no está disponible en esta versión del programa."));
      registraFicticia(nombre);
      pulsa(c.boton);
    }
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{nombre}) << c.boton;
    // Names registered here are taken out again; those that were there before are left for the
    // rounds and tests that follow.
    if (!propia) forms::olvidaRegistro(nombre);
  }
}

TEST_F(Card, AtajosDeTecladoYAyuda) {
  registraFicticia("frmInformes");
  forms::olvidaModales();
  // The key is sent to a text box inside the card, so the shortcut has to work while the user is
  // typing in a search field.
  QTest::keyClick(prueba::control<QLineEdit>(f, "txtBuscaNombre"), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmInformes"});
  forms::olvidaRegistro("frmInformes");
  QStringList lineas;
  forms::alAbrirModal([&](QWidget* w) {
    auto* a = qobject_cast<frmAyuda*>(w);
    ASSERT_NE(a, nullptr);
    // The texts are copied while the window is open, since it has closed by the time keyClick
    // returns.
    for (int i = 0; i < frmAyuda::kLineas; ++i) lineas << a->Ayuda(i)->text();
  });
  QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
  ASSERT_EQ(lineas.size(), 22);
  EXPECT_EQ(lineas[0], "CTRL+I Informe");
  EXPECT_EQ(lineas[5], "Ctrl+U Utilidades");
  EXPECT_EQ(lineas[15], "CTRL+O Comentarios");
  EXPECT_EQ(lineas[16], "");

  // Windows that open the help by name hand their lines over as one list.
  frmAyuda ayuda;
  // A line left over from before, at a position the new list does not reach. Setting "lineas"
  // replaces the whole help, so the label must end up empty.
  ayuda.Ayuda(3)->setText("anterior");
  ayuda.setProperty("lineas", QStringList{"Ctrl+E Estado Actual", "Ctrl+L Lotes"});
  EXPECT_EQ(ayuda.Ayuda(0)->text(), "Ctrl+E Estado Actual");
  EXPECT_EQ(ayuda.Ayuda(1)->text(), "Ctrl+L Lotes");
  EXPECT_EQ(ayuda.Ayuda(3)->text(), "");
}

// Each Ctrl shortcut opens its window once, also when that window takes the
// focus and the card has none for a while after it closes (until the window
// manager gives it back).
TEST_F(Card, CadaAtajoAbreSuVentanaUnaVez) {
  // The test moves the keyboard focus about, which needs a window that is really active; without
  // one it stops here.
  ASSERT_TRUE(prueba::activa(f));
  const std::pair<Qt::Key, const char*> atajos[] = {
      {Qt::Key_U, "frmUtilidades"}, {Qt::Key_F, "frmAuxiliares"}, {Qt::Key_I, "frmInformes"}, {Qt::Key_L, "frmLotes"}};
  for (const auto& [tecla, nombre] : atajos) {
    const QString n = QString::fromLatin1(nombre);
    // Unlike registraFicticia, this dialog has a text box, so that it can take the focus away from
    // the card.
    forms::registra(n, [n] {
      auto* d = new QDialog;
      d->setObjectName(n);
      d->setAttribute(Qt::WA_DeleteOnClose);
      new QLineEdit(d);
      return d;
    });
    forms::olvidaModales();
    // One callback for each opening, and three are registered although one opening is expected: a
    // shortcut that fired again would have its extra window closed as well, and the test would
    // fail on the list of names instead of hanging.
    for (int vez = 0; vez < 3; ++vez)
      forms::alAbrirModal([](QWidget* w) {
        w->activateWindow();
        w->findChild<QLineEdit*>()->setFocus();
        w->close();
        // Leaves the application without a focused widget, as happens between the closing of a
        // window and the moment the window manager returns the focus.
        if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
      });
    QLineEdit* busca = prueba::control<QLineEdit>(f, "txtBuscaNombre");
    busca->setFocus();
    QTest::keyClick(busca, tecla, Qt::ControlModifier);
    EXPECT_EQ(forms::modalesAbiertas(), QStringList{n}) << nombre;
    forms::olvidaModales();
    forms::olvidaRegistro(n);
  }
}

TEST_F(Card, ListaVaciaYTientaEnBlanco) {
  // A sigla and a sex that no animal on the list has together, which empties it without deleting
  // anything.
  elige("cmbSigla", "ZZZ");
  elige("cmbSexo", "Hembras");
  // Everything that follows needs an empty list, so the test stops here if there is still a row.
  // Each command then refuses with its own text.
  ASSERT_EQ(lista().size(), 0);
  EXPECT_EQ(etiqueta("lblNumero"), "0");
  EXPECT_EQ(etiqueta("lblNombre"), "");
  pulsa("btnBaja");
  EXPECT_EQ(guion->ultimo(), "No ha dado de alta ningún ejemplar");
  pulsa("btnEditar");
  EXPECT_EQ(guion->ultimo(), "No tiene ningún ejemplar en el programa");
  pulsa("btnArbol");
  EXPECT_EQ(guion->ultimo(), "No existen ejemplares.");
  pulsa("cmdConsanguinidad");
  EXPECT_EQ(guion->ultimo(), "No ha seleccionado ningún ejemplar");
  pulsa("btnQuitarFiltros");
  // an animal without tienta: No leaves it so, Yes writes the blank one
  ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
  registraFicticia("frmTientasGrandes3");
  guion->respuestas.push_back(dlg::Respuesta::No);
  pulsa("btnTientas");
  // The answer No must leave the table empty. The answer Yes then writes a single blank tienta and
  // opens its window.
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_TIENTAS").toInt(), 0);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  forms::olvidaModales();
  pulsa("btnTientas");
  EXPECT_EQ(carpeta.bd().scalar("SELECT FechaTienta FROM T_TIENTAS").toString(), "2021-02-01");
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmTientasGrandes3"});
  forms::olvidaRegistro("frmTientasGrandes3");
}

TEST_F(Card, ObservacionesSinRecargar) {
  // Written to the table after the card had loaded its list, and no FiltraFichas follows: the
  // window has to show the new text all the same.
  carpeta.bd().execute("UPDATE T_FICHAS SET Observaciones = 'Buena hechura' WHERE A_Fichas = ?", {r.id["HIJA"]});
  ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
  QString titulo, texto;
  bool soloLectura = false;
  forms::alAbrirModal([&](QWidget* w) {
    titulo = w->property("texto").toString();
    auto* caja = w->findChild<QPlainTextEdit*>();
    texto = caja->toPlainText();
    soloLectura = caja->isReadOnly();
  });
  QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(texto, "Buena hechura");
  EXPECT_TRUE(soloLectura);
  EXPECT_EQ(nombreActual(), "HIJA");
}

TEST_F(Card, ExportaLaListaAExcel) {
  const QString destino = QDir(carpeta.ruta()).filePath("lista.xlsx");
  // Replaces whatever would open the finished file, so the test launches no other program. The
  // empty value further down puts the usual behaviour back.
  guardado::fijaAbridor([](const QString&) { return true; });
  // The file name is a text answer, consumed when the export asks where to save.
  guion->textos.push_back(destino);
  elige("cmbSexo", "Machos");
  const int fila = f->filaActual();
  pulsa("imgExportarExcel");
  guardado::fijaAbridor({});
  const auto celdas = prueba::leeHoja(destino);
  ASSERT_FALSE(celdas.isEmpty()) << guion->ultimo().toStdString();
  EXPECT_EQ(celdas.value("A1").valor, "Codigo");
  // AF is the 32nd column, 26 for A to Z and 6 more up to F, so this checks both ends of the
  // heading row.
  EXPECT_EQ(celdas.value("AF1").valor, "Foto");
  EXPECT_EQ(celdas.value("B2").valor, "NIETO");
  // Row 1 is the heading, so the three males fill rows 2 to 4 and B5 must not exist. The export
  // follows the filter of the card and not the whole herd.
  EXPECT_EQ(celdas.value("B4").valor, "HIJO");
  EXPECT_FALSE(celdas.contains("B5"));
  EXPECT_EQ(f->filaActual(), fila);
  EXPECT_EQ(etiqueta("lblNumero"), "3");
}

}  // namespace

namespace {

TEST_F(Card, ConsanguinidadEnElPanel) {
  // The dam of NIETO is HIJA, a daughter of SEMENTAL. Making SEMENTAL the sire too gives the
  // offspring of a father and his own daughter.
  carpeta.bd().execute("UPDATE T_FICHAS SET A_Padre = ? WHERE A_Fichas = ?", {r.id["SEMENTAL"], r.id["NIETO"]});
  ASSERT_TRUE(f->posiciona(r.id["NIETO"]));
  f->FiltraFichas();
  pulsa("cmdConsanguinidad");
  auto* panel = f->findChild<QWidget*>("frConsanguinidad");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(f));
  // The common ancestor is the sire himself, 0 steps away on that side and 1 step on the dam's:
  // (1/2)^(0+1+1) = 0.25, shown with a decimal comma.
  EXPECT_EQ(prueba::control<QLabel>(f, "txtConsanguinidad")->text(), "25,00%");
  EXPECT_EQ(prueba::control<QLabel>(f, "lblEjemplarC")->text(), "NIETO");
  EXPECT_FALSE(prueba::control<QPushButton>(f, "btnAlta")->isEnabled());  // the card waits for Salir
  pulsa("cmdSalirConsanguinidad");
  EXPECT_FALSE(panel->isVisibleTo(f));
  EXPECT_TRUE(prueba::control<QPushButton>(f, "btnAlta")->isEnabled());
}

}  // namespace

namespace {

TEST_F(Card, OtrasVentanasLeenLaFicha) {
  ASSERT_EQ(animals::fichaActual(), f);
  ASSERT_TRUE(f->posiciona(r.id["HIJO"]));
  EXPECT_EQ(animals::fichaActual()->IdFichaMostrada(), r.id["HIJO"]);
  EXPECT_EQ(animals::fichaActual()->SexoMostrado(), "M");
  // Inserted straight into the table, so the grid cannot know of it until RefrescaCaracteristicas
  // reads again.
  carpeta.bd().insert("T_CARACTERISTICAS", {{"A_Fichas", r.id["HIJO"]}, {"A_Apartados", r.capa},
                                            {"A_Tipos_Caracteristicas", r.t1}, {"a_GANADERIAS", r.A}});
  animals::fichaActual()->RefrescaCaracteristicas();
  EXPECT_EQ(prueba::control<QTableView>(f, "gridCaracteristicas")->model()->rowCount(), 1);
  // Deleting the card by hand is allowed because TearDown closes the windows without using f.
  delete f;
  EXPECT_EQ(animals::fichaActual(), nullptr);
}

}  // namespace

namespace {

TEST_F(Card, PaginaDeLaUnionSinClaveEnLaDireccion) {
  // The user name contains "&", which would split the address into another parameter if it went in
  // as it is. The stored password must not appear in the address.
  carpeta.bd().insert("T_CLAVES", {{"a_ganaderia", r.A}, {"Usuario", "ganadero&1"}, {"pass", "secreta"}});
  QStringList abiertas;
  // A static function of the class, replaced by a lambda that refers to a local list. It has to be
  // reset before the test ends, or later calls would use a list that no longer exists.
  frmFichas::abreDireccion = [&](const QString& d) { abiertas << d; };
  // Without this variable the page has no address, and the button gives the same notice as a
  // window not registered.
  qunsetenv("FERRUMBA_WEB_GREMIA");
  pulsa("cmdGremia");
  EXPECT_TRUE(abiertas.isEmpty());
  EXPECT_EQ(guion->ultimo(), "La opción \"Rgremia@\" todavía no está disponible en esta versión del programa.");
  qputenv("FERRUMBA_WEB_GREMIA", "https://union.example");
  pulsa("cmdGremia");
  qunsetenv("FERRUMBA_WEB_GREMIA");
  // "&" is escaped as %26 and the 1 of the name follows it, hence "%261". Comparing the whole
  // address also shows that nothing else is sent.
  EXPECT_EQ(abiertas, QStringList{"https://union.example/Identificacion.aspx?torvela=1&usuario=ganadero%261"});
  frmFichas::abreDireccion = {};
}

TEST_F(Card, TrasEditarNoRecargaUnaVez) {
  // a window that adds an animal while it is open
  forms::registra("frmAltaEjemplar", [this] {
    auto* d = new QDialog;
    d->setObjectName("frmAltaEjemplar");
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The animal is added when the editor is created, so by the time the card is back the table
    // has one more than its list.
    r.ficha(carpeta.bd(), "NUEVA", r.A, "H", {2023, 1, 1}, "50");
    return d;
  });
  registraFicticia("frmLotes");
  f->show();  // the activation after the first show does not query again
  EXPECT_EQ(lista().size(), 8);
  ASSERT_TRUE(f->posiciona(r.id["HIJO"]));
  pulsa("btnEditar");
  EXPECT_EQ(lista().size(), 8);  // not rebuilt after the editor
  EXPECT_EQ(nombreActual(), "HIJO");
  // The flag holds for one return and is down again by now, so the next window to close brings the
  // reload.
  EXPECT_FALSE(f->bNoCargarGridFicha);
  pulsa("btnLotes");
  EXPECT_TRUE(lista().contains("NUEVA"));  // the next window's return rebuilds it
  EXPECT_EQ(nombreActual(), "HIJO");
  forms::olvidaRegistro("frmAltaEjemplar");
  forms::olvidaRegistro("frmLotes");
}

// "Quitar Filtros" reloads the card; the next window's return must still
// rebuild the list (an animal deleted there leaves it).
TEST_F(Card, TrasQuitarFiltrosLaBajaSaleDeLaLista) {
  f->show();
  pulsa("btnQuitarFiltros");
  ASSERT_TRUE(f->posiciona(r.id["NIETO"]));
  f->FiltraFichas();
  forms::alAbrirModal([&](QWidget* w) {
    // The confirmation is queued just before the button that asks for it, inside the callback,
    // because the card is waiting in btnBaja until this window closes.
    guion->respuestas.push_back(dlg::Respuesta::Si);
    prueba::pulsa(w, "cmdEliminar");
  });
  pulsa("btnBaja");
  EXPECT_EQ(guion->ultimo(), "El ejemplar ha sido dado de baja con éxito");
  EXPECT_FALSE(lista().contains("NIETO"));
  EXPECT_EQ(etiqueta("lblNumero"), QString::number(lista().size()));
  EXPECT_NE(nombreActual(), "NIETO");
  // The detail has to follow the list: the labels show the row that is now current, not the animal
  // just removed.
  EXPECT_EQ(etiqueta("lblNombre"), nombreActual());
}

TEST_F(Card, MenuDeProcesos) {
  for (const char* v : {"frmChapado", "frmGuarismoDestete", "frmHerrado", "frmLidias2", "frmTientas"})
    registraFicticia(v);
  QStringList abiertas;
  QVariant modo, tiCalificaciones;
  forms::cierraModalesSinAccion(false);
  forms::alAbrirModal([&](QWidget* menu) {
    for (const char* b : {"cmdChapado", "cmdDestete", "cmdHerrado", "cmdLidia", "cmdTienta"}) {
      // Registered from inside the callback of the menu, one before each press, so that each
      // window opened from it has its own visitor while the menu is still open.
      forms::alAbrirModal([&](QWidget* w) {
        abiertas << w->objectName();
        // The properties are read here because the window does not outlive its closing.
        if (w->objectName() == "frmLidias2") modo = w->property("modo");
        if (w->objectName() == "frmTientas") tiCalificaciones = w->property("TiCalificaciones");
      });
      prueba::pulsa(menu, b);
      EXPECT_TRUE(menu->isVisible());  // the menu stays open
    }
    prueba::pulsa(menu, "btnCancelar");
  });
  QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(abiertas, (QStringList{"frmChapado", "frmGuarismoDestete", "frmHerrado", "frmLidias2", "frmTientas"}));
  EXPECT_EQ(modo, QVariant(QString()));
  EXPECT_EQ(tiCalificaciones, QVariant(true));
  for (const char* v : {"frmChapado", "frmGuarismoDestete", "frmHerrado", "frmLidias2", "frmTientas"})
    forms::olvidaRegistro(v);
}

}  // namespace

namespace {

TEST_F(Card, FotoPredeterminada) {
  auto& bd = carpeta.bd();
  QDir(carpeta.ruta()).mkpath("fotos");
  QImage imagen(40, 30, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  ASSERT_TRUE(imagen.save(QDir(carpeta.ruta()).filePath("fotos/buena.png")));
  // Named as a photo but holding text, so the file is found and it is the decoding that fails.
  prueba::escribeArchivo(QDir(carpeta.ruta()).filePath("fotos/rota.jpg"), "no es una imagen");
  auto foto = [&](const char* animal, const char* archivo, bool predeterminada) {
    bd.insert("T_FOTOS", {{"A_FICHAS", r.id[animal]}, {"archivo", archivo}, {"predeterminada", predeterminada}});
  };
  foto("HIJA", "rota.jpg", true);         // unreadable: as missing
  foto("HIJA", "buena.png", true);        // the second default one is shown
  foto("HIJO", "../fuera.png", true);     // outside fotos/: never read
  foto("MEDIO", "buena.png", false);      // photos, none by default: left as it was
  auto* texto = prueba::control<QLabel>(f, "Label3");
  auto* imagenMostrada = prueba::control<QLabel>(f, "Imagen");
  ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
  f->FiltraFichas();
  EXPECT_FALSE(texto->isVisibleTo(f));
  // HIJA has two default photos and the first cannot be read, so the card has to go on to the
  // second instead of giving up.
  EXPECT_FALSE(imagenMostrada->pixmap().isNull());
  // The order of the animals matters. MEDIO has no default photo and leaves the label as HIJA left
  // it, hidden; visited after HIJO, it would find the notice showing.
  ASSERT_TRUE(f->posiciona(r.id["MEDIO"]));
  f->FiltraFichas();
  EXPECT_FALSE(texto->isVisibleTo(f));
  ASSERT_TRUE(f->posiciona(r.id["HIJO"]));
  f->FiltraFichas();
  EXPECT_TRUE(texto->isVisibleTo(f));
  EXPECT_EQ(texto->text(), "Fotografía no disponible");
}

// A 48-megapixel phone photo as the default is painted on the card, decoded
// at its frame's size: a few megabytes, not the 190 of its full size.
TEST_F(Card, UnaFotoDeMovilDe48MegapixelesSePinta) {
  ASSERT_TRUE(prueba::escribeFotoGrande(QDir(carpeta.ruta()).filePath("fotos/movil.jpg")));
  carpeta.bd().insert("T_FOTOS", {{"A_FICHAS", r.id["HIJA"]}, {"archivo", "movil.jpg"}, {"predeterminada", true}});
  f->resize(1000, 700);
  f->show();
  // The frame has its real size once the window is on the screen, and the photo is measured
  // against it below.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
  f->FiltraFichas();
  auto* marco = prueba::control<QWidget>(f, "Shape1");
  auto* imagen = prueba::control<QLabel>(f, "Imagen");
  EXPECT_FALSE(prueba::control<QLabel>(f, "Label3")->isVisibleTo(f));
  ASSERT_FALSE(imagen->pixmap().isNull());
  // Fitted to the frame, in proportion, and painted there.
  const QSize pintada = imagen->pixmap().size();
  EXPECT_LE(pintada.width(), marco->width());
  EXPECT_LE(pintada.height(), marco->height());
  // One side has to come within 8 pixels of the frame. Together with the two limits above, this
  // rules out both a photo that spills over and one painted too small.
  EXPECT_TRUE(pintada.width() >= marco->width() - 8 || pintada.height() >= marco->height() - 8);
  EXPECT_NEAR(double(pintada.width()) / pintada.height(), 4.0 / 3.0, 0.02);
  const QImage vista = marco->grab().toImage();
  const QPoint centro = imagen->geometry().center();
  // The points lie a quarter of the width to each side of the centre, in the middle of each half:
  // for a picture 200 pixels wide, 50 to the left and 50 to the right. Both colours in place show
  // the photo whole and not a corner of it.
  EXPECT_TRUE(
      prueba::colorCercano(vista.pixelColor(centro - QPoint(pintada.width() / 4, 0)), prueba::kIzquierdaFotoGrande));
  EXPECT_TRUE(
      prueba::colorCercano(vista.pixelColor(centro + QPoint(pintada.width() / 4, 0)), prueba::kDerechaFotoGrande));
  // 48 million pixels at 4 bytes each make 192 million bytes; the limit is 20,971,520, which a
  // photo decoded at full size cannot meet.
  EXPECT_LT(f->findChild<animals::PanelPestanasFicha*>()->memoriaFoto(), 20ll * 1024 * 1024);
}

TEST_F(Card, VueltaDelArbol) {
  forms::registra("frmArbol", [this] {
    auto* d = new QDialog;
    d->setObjectName("frmArbol");
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Plays the part of the tree leaving through an animal: its id stays in the global, and the
    // card reads it on its return.
    g::idFichaMostrar = r.id["VACA"];  // the tree's exit: an exited animal
    return d;
  });
  f->show();
  ASSERT_TRUE(f->posiciona(r.id["HIJA"]));
  pulsa("btnArbol");
  EXPECT_EQ(g::idFichaRaizArbol, r.id["HIJA"]);
  EXPECT_EQ(g::historialArbol.last(), r.id["HIJA"]);
  EXPECT_EQ(nombreActual(), "VACA");
  // An animal that has left is not in "Altas", so the card widens the list to be able to show her.
  // The id is then set back to 0, so a later return does not jump to her again.
  EXPECT_EQ(prueba::control<QComboBox>(f, "cmbMostrar")->currentText(), "Todos");
  EXPECT_EQ(g::idFichaMostrar, 0);
  forms::olvidaRegistro("frmArbol");
}

}  // namespace

// A long list: the grid reads its rows a block at a time, the whole list read
// later for the searches keeps the grid's rows, even for an animal deleted
// meanwhile.
TEST_F(Card, ListaLargaLeidaPorBloques) {
  // Names padded to three digits and numbers from 101 to 350, so that both run in the same order.
  // With the eight animals of the herd the list has 258 rows.
  for (int i = 1; i <= 250; ++i)
    r.ficha(carpeta.bd(), QStringLiteral("LARGO%1").arg(i, 3, 10, QLatin1Char('0')), r.A, "M", {2020, 1, 1}, 100 + i);
  f->FiltraFichas();
  auto* m = prueba::control<QTableView>(f, "gridFichas")->model();
  const int n = m->rowCount();
  ASSERT_GT(n, 250);
  EXPECT_EQ(etiqueta("lblNumero"), QString::number(n));
  QStringList enRejilla;
  // Asking for the name of each row makes the grid read all its blocks, and keeps what it showed
  // for the comparison after the deletion.
  for (int i = 0; i < n; ++i) enRejilla << m->index(i, 3).data().toString();
  const int primero = static_cast<int>(enRejilla.indexOf("LARGO001"));
  ASSERT_GE(primero, 0);
  // The names must follow one another with no gap or repeat where one block ends and the next
  // begins: LARGO150 has to be 149 rows after LARGO001.
  for (int i = 1; i <= 250; ++i)
    EXPECT_EQ(enRejilla.at(primero + i - 1), QStringLiteral("LARGO%1").arg(i, 3, 10, QLatin1Char('0')));
  ASSERT_TRUE(f->posiciona(r.id["LARGO150"]));
  EXPECT_EQ(f->fichaActual(), r.id["LARGO150"]);
  EXPECT_EQ(nombreActual(), "LARGO150");

  // Deleted after the grid has read the row and before the whole list is asked for, so the two
  // readings of the table differ.
  carpeta.bd().execute(QStringLiteral("DELETE FROM T_FICHAS WHERE A_Fichas = ?"), {r.id["LARGO100"]});
  const db::Snapshot& s = f->dataFichas();
  // The count must still be that of the grid. If the deleted animal dropped out, each row after it
  // would move up one place, and a search would land on the wrong line of the grid.
  ASSERT_EQ(s.recordCount(), n);
  const int nombre = s.columnas().indice(QStringLiteral("Nombre")), clave = s.columnas().indice("t_fichas.a_fichas");
  for (int i = 0; i < n; ++i) {
    if (enRejilla[i] == "LARGO100") {
      // The deleted animal keeps its place and its key, and its name is null, so code that goes
      // through these rows must expect empty values.
      EXPECT_EQ(s.filas()[i][clave].toInt(), r.id["LARGO100"]);
      EXPECT_TRUE(s.filas()[i][nombre].isNull());
    } else {
      EXPECT_EQ(s.filas()[i][nombre].toString(), enRejilla[i]) << i;
    }
  }
  EXPECT_EQ(nombreActual(), "LARGO150");
}
