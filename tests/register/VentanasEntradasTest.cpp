// The hand-entry windows, the animal chooser, the reproducers' window, the
// work report and the revision, driven through their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "Apoyo.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/Controles.h"
#include "register/Ventanas.h"
#include "register/frmActualizaRegistro.h"
#include "register/frmFiltrosInformeRegistro.h"
#include "register/frmRegistroV2.h"
#include "register/frmSelecEjemplares.h"
#include "support/Ventanas.h"
#include "ui/ControlesComunes.h"

using namespace prueba;

namespace {

// The origin picker: writes a fixed choice into its caller as it is told.
struct Selector {
  // The test fills these before the picker opens; origen travels the other way and keeps which
  // window asked for it.
  QString numero, nombre, municipio, provincia;
  qint32 clave = 0;
  QString origen;
  Selector() {
    // The factory makes a bare dialog under the picker's registered name, so the windows open it
    // as they would the real one. WA_DeleteOnClose frees it when closed, so no pointer to it is
    // kept.
    forms::registra("frmSelProcedenciaDestino", [this] {
      auto* w = new QDialog;
      w->setObjectName("frmSelProcedenciaDestino");
      w->setAttribute(Qt::WA_DeleteOnClose);
      return w;
    });
  }
  // The factory captures this, so it must be removed before the Selector goes away.
  ~Selector() { forms::olvidaRegistro("frmSelProcedenciaDestino"); }
  // The action on the picker: accept the choice.
  forms::Accion acepta() {
    // The action reads the fields when the picker opens, not when acepta is called, and it holds
    // this, so the Selector must outlive the modal run.
    return [this](QWidget* w) {
      origen = w->property("origen").toString();
      const bool reproductores = origen == "Registro Reproductores";
      // The caller's text in origen decides which window receives the choice; any value other than
      // the two named goes to frmEditarRegistro.
      const QString destino = origen == "MovimientoProcen" ? "frmAnadirMovimiento"
                              : reproductores              ? "frmRegistroReproductores"
                                                           : "frmEditarRegistro";
      QWidget* r = ui::ctl::receptor(w, destino);
      // A failed ASSERT leaves just this lambda, not the test, but it does prevent writing through
      // a null pointer.
      ASSERT_NE(r, nullptr);
      r->setProperty("nombreExplotacion", nombre);
      r->setProperty("municipioExplotacion", municipio);
      r->setProperty("idProvincia", provincia);
      ui::ctl::escribe(r, reproductores ? "txtProcedencia" : "txtProceDest", numero);
      // The reproducers' window needs the holding's key besides its number, so it gets one more
      // property and a different text box.
      if (reproductores) r->setProperty("VG_A_Explotaciones", clave);
    };
  }
};

class VentanasEntradas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");
  // The animal is created in SetUp and not here, because ficha needs g::idGanaderia to be set
  // first.
  qint32 vaca = 0;

  void SetUp() override {
    registro::RegistraVentanas();
    // The table models turn values into text through this formatter, so it is fixed before a test
    // builds a window.
    db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Herd");
    vaca = ficha("ES0000000123", "10", "H");
  }
  // TearDown runs before the fixture's members are destroyed, so the windows are closed while the
  // database and the dialog script still exist.
  void TearDown() override { cierraVentanas(); }

  // The identification is a QVariant so that an animal without one can be stored as null; a null
  // baja, the default, means a living animal.
  qint32 ficha(const QVariant& id, const QString& numero, const QString& sexo, const QVariant& baja = db::nulo()) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"NumeroIdentificacion", id},
                                                      {"Numero", numero},
                                                      {"Sexo", sexo},
                                                      {"A_Ganaderias", g::idGanaderia},
                                                      {"FechaBaja", baja},
                                                      {"FechaNacimiento", QDate(2016, 3, 1)},
                                                      {"A_Explotaciones", finca}}));
  }
  frmRegistroV2* libro(qint32 explotacion) {
    auto* l = qobject_cast<frmRegistroV2*>(forms::crea("frmRegistroV2"));
    // The holding is set before show so that it is in place when the window loads. The property
    // name must match the window's spelling exactly: setProperty does not report a mistyped name
    // but adds a dynamic property.
    l->setProperty("idExpotaciones", explotacion);
    l->show();
    return l;
  }
  int filas() { return bd.scalar("SELECT count(*) FROM T_REGISTRO").toInt(); }
  // Labels and edit boxes are read through one call: a QLabel of that name is tried first, and
  // otherwise the name is taken as a text control.
  QString texto(QWidget* w, const char* nombre) {
    if (auto* l = w->findChild<QLabel*>(nombre)) return l->text();
    return control(w, nombre)->text();
  }
};

TEST_F(VentanasEntradas, AnadeVentaConSuCompra) {
  anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 7);
  auto* l = libro(finca);
  // The action has to be registered before the click, because a modal window holds the calling
  // code until it closes; everything done to the dialog therefore happens inside the lambda.
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(texto(w, "Label10"), "Explot. ORIGEN:");
    EXPECT_EQ(texto(w, "txtExplotacion"), "ES100");
    EXPECT_EQ(texto(w, "lblNombreExplotacion"), "Dehesa");
    auto* crotal = control(w, "txtCrotal");
    // Part of the ear tag is enough: "0123" ends just one identification, so Return selects that
    // animal without opening the chooser.
    crotal->setText("0123");
    QTest::keyClick(crotal, Qt::Key_Return);
    EXPECT_EQ(texto(w, "txtNumIdentificacion"), "ES0000000123");
    EXPECT_EQ(w->property("idFicha").toInt(), vaca);
    control<QComboBox>(w, "cbCausa")->setCurrentText("Venta");
    // A sale sends the animal away, so the label of the other holding turns from origin to
    // destination as soon as the cause changes.
    EXPECT_EQ(texto(w, "Label10"), "Explot. DESTINO:");
    control<QDateEdit>(w, "dtaFecha")->setDate(dia(10));
    control(w, "txtProceDest")->setText("ES200");
    EXPECT_EQ(texto(w, "lblNombreExplotacionOD"), "Monte");
    control(w, "txtDocumSanitario")->setText("G-1");
    pulsa(w, "cmdAceptar");
  });
  l->cmdAnadir_Click();
  EXPECT_TRUE(guion->llamadas.empty());
  // The three rows are the birth, the sale and the purchase written as its mirror in ES200, which
  // is the user's own holding too.
  ASSERT_EQ(filas(), 3);
  const qint64 venta = bd.scalar("SELECT A_Registro FROM T_REGISTRO WHERE Causa = 'Venta'").toLongLong();
  EXPECT_EQ(l->registroActual(), venta);
  // The sale takes over the 7 already given to the animal's alta in this book instead of a new
  // number.
  EXPECT_EQ(bd.scalar("SELECT numero_madrid FROM T_REGISTRO WHERE Causa = 'Venta'").toInt(), 7);
  EXPECT_EQ(bd.scalar("SELECT A_Explotaciones FROM T_REGISTRO WHERE Causa = 'COMPRA'").toInt(), otra);
}

TEST_F(VentanasEntradas, RechazosDelAlta) {
  auto* l = libro(finca);
  bool abierta = false;
  forms::alAbrirModal([&](QWidget* w) {
    control<QComboBox>(w, "cbCausa")->setCurrentText("Muerte");
    control(w, "txtCrotal")->setText("0123");
    QTest::keyClick(control(w, "txtCrotal"), Qt::Key_Return);
    // "Muerte" is a baja and the book is empty, so the rules refuse it and the window stays open
    // for a correction.
    pulsa(w, "cmdAceptar");
    abierta = w->isVisible();
    // Typing in the ear tag unchooses the animal.
    control(w, "txtCrotal")->setText("012");
    EXPECT_EQ(texto(w, "txtNumIdentificacion"), "");
    control(w, "txtCrotal")->setText("9999");
    QTest::keyClick(control(w, "txtCrotal"), Qt::Key_Return);
    EXPECT_EQ(guion->ultimo(), "No se ha encontrado ningún registro con ese número");
    // With the animal unchosen, Aceptar shows its message and closes the window, unlike the
    // refusal by the rules above.
    pulsa(w, "cmdAceptar");
    EXPECT_FALSE(w->isVisible());
  });
  l->cmdAnadir_Click();
  EXPECT_TRUE(abierta);
  // The exact list fixes the order of the three messages and shows that no further dialog
  // appeared.
  EXPECT_EQ(guion->textosMostrados(),
            QStringList({"ERROR EN EXPLOTACIÓN ES100:\r\n\r\nSe está intentando insertar un registro de BAJA sin "
                         "existir ANTES un registro de ALTA.\r\n\r\nSe anulará la operación..",
                         "No se ha encontrado ningún registro con ese número", "Tiene que elegir primero un ejemplar"}));
  EXPECT_EQ(filas(), 0);
}

// Two females end in "0123", so the search cannot settle on one and opens the chooser. The male
// ending in "0124" is there to show that the limit on the ear tag holds.
TEST_F(VentanasEntradas, ElSelectorLimitaAlCrotalYEscribeAlQueLlama) {
  const qint32 otraVaca = ficha("ES0000020123", "9", "H");
  ficha("ES0000000124", "11", "M");
  Selector selector;
  selector.numero = "MAT-7";
  selector.nombre = "Matadero Sur";
  auto* l = libro(finca);
  // Three modal actions are queued and used in the order of opening: the entry window, the chooser
  // that Return opens from it, and the picker opened by its button. Registering them in another
  // order would run them on the wrong windows.
  forms::alAbrirModal([&](QWidget* w) {
    control<QComboBox>(w, "cbCausa")->setCurrentText("Nacimiento");
    control(w, "txtCrotal")->setText("0123");
    QTest::keyClick(control(w, "txtCrotal"), Qt::Key_Return);
    EXPECT_EQ(w->property("idFicha").toInt(), otraVaca);
    pulsa(w, "frmSelecProcedencia");
    EXPECT_EQ(selector.origen, "MovimientoProcen");
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* s = qobject_cast<frmSelecEjemplares*>(w);
    EXPECT_EQ(columna(s->grid(), 3), QStringList({"ES0000000123", "ES0000020123"}));
    control<QRadioButton>(w, "opHembrasVivas")->click();
    control<QRadioButton>(w, "O_Numero")->click();
    // Sorting by number treats the values as numbers, so 9 comes before 10 and the second cow
    // moves to the top. Accepting then returns that first row, which is why the entry window ends
    // with otraVaca.
    EXPECT_EQ(columna(s->grid(), 3), QStringList({"ES0000020123", "ES0000000123"}));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal(selector.acepta());
  l->cmdAnadir_Click();
  const db::Snapshot s = bd.snapshot("SELECT * FROM T_REGISTRO");
  // A birth has no mirrored cause, so a single entry is written even though another holding was
  // chosen.
  ASSERT_EQ(s.recordCount(), 1);
  EXPECT_EQ(s.campo("A_Fichas").toInt(), otraVaca);
  EXPECT_EQ(s.campo("CodigoProcenDest").toString(), "MAT-7");
  EXPECT_EQ(s.campo("nombreExplotacion").toString(), "Matadero Sur");
}

TEST_F(VentanasEntradas, SelectorDeTodaLaGanaderia) {
  ficha(db::nulo(), "7", "M", QDate(2020, 1, 1));
  ficha("ES0000000001", "9", "M");
  auto* s = qobject_cast<frmSelecEjemplares*>(forms::crea("frmSelecEjemplares"));
  s->show();
  // Opened on its own, with no ear tag to limit it, the chooser lists the whole herd, including
  // the dead animal and the one without identification.
  EXPECT_EQ(columna(s->grid(), 1), QStringList({"10", "7", "9"}));
  control<QRadioButton>(s, "O_Numero")->click();
  EXPECT_EQ(columna(s->grid(), 1), QStringList({"7", "9", "10"}));
  control<QRadioButton>(s, "O_Crotal")->click();
  // Here the order comes from the identification: the null one is first, then the tag ending in
  // 0001, then the one ending in 0123.
  EXPECT_EQ(columna(s->grid(), 1), QStringList({"7", "9", "10"}));
  EXPECT_EQ(columna(s->grid(), 0), QStringList({"16", "16", "16"}));
  control<QRadioButton>(s, "opGuarismo")->click();
  // Starting from row 1 makes the check below meaningful, since a search that jumped to the first
  // row would show 0.
  ui::ctl::ponFila(s->grid(), 1);
  control(s, "txtBuscar")->setText("6");
  pulsa(s, "cmdBuscar");
  EXPECT_EQ(ui::ctl::filaActual(s->grid()), 1);
  control<QRadioButton>(s, "opMachosMuertos")->click();
  // Number 7 is the one male with a baja date, and it also lacks an identification, so accepting
  // it reaches the refusal below and leaves the window open.
  EXPECT_EQ(columna(s->grid(), 1), QStringList({"7"}));
  pulsa(s, "cmdAceptar");
  EXPECT_EQ(guion->ultimo(),
            "No puede seleccionar para el libro de registro un ejemplar con número de identificación vacío");
  EXPECT_TRUE(s->isVisible());
  control<QRadioButton>(s, "opTodos")->click();
  // Choosing the full list also puts the search option back to the number, undoing the opGuarismo
  // choice made earlier.
  EXPECT_TRUE(control<QRadioButton>(s, "opNumero")->isChecked());
  EXPECT_EQ(s->grid()->model()->rowCount(), 3);
}

TEST_F(VentanasEntradas, EditaVentaYSuCompra) {
  // The sale in finca and the purchase in ES200 name each other's holding and share animal and
  // date, so they form the pair that the edit must keep in step.
  anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 1);
  const qint64 venta = anadeApunte(bd, vaca, finca, dia(10), "Baja", "Venta", 1, "ES200");
  const qint64 compra = anadeApunte(bd, vaca, otra, dia(10), "ALTA", "COMPRA", 4, "ES100");
  auto* l = libro(finca);
  // Row 0 is the birth, so the sale is on row 1; the edit acts on the current row.
  ui::ctl::ponFila(l->grid(), 1);
  ASSERT_EQ(l->registroActual(), venta);
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(texto(w, "txtNumeroIdentificativo"), "ES0000000123");
    EXPECT_EQ(control<QComboBox>(w, "cbCausa")->currentText(), "Venta");
    EXPECT_EQ(texto(w, "lblNombreExplotacionOD"), "Monte");
    // A date before the alta is refused, and the window stays.
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2023, 12, 1));
    pulsa(w, "cmdAceptar");
    EXPECT_TRUE(w->isVisible());
    control<QDateEdit>(w, "dtaFecha")->setDate(dia(12));
    control(w, "txtDocumSanitario")->setText("G-5");
    pulsa(w, "cmdAceptar");
  });
  l->cmdModificacion_Click();
  EXPECT_EQ(guion->llamadas.front().titulo, "Comprobación de Coherencias");
  // Editing the sale must carry the new date and guide over to the purchase as well; otherwise the
  // two books would tell different stories about one movement.
  for (const qint64 id : {venta, compra}) {
    EXPECT_EQ(bd.scalar("SELECT FechaAltaBaja FROM T_REGISTRO WHERE A_Registro = ?", {id}).toString(), "2024-01-12");
    EXPECT_EQ(bd.scalar("SELECT NumeroGuia FROM T_REGISTRO WHERE A_Registro = ?", {id}).toString(), "G-5");
  }
  EXPECT_EQ(l->registroActual(), venta);
}

// An entry stored with no date shows none; Aceptar asks for one, writing
// nothing, and stores the date typed.
TEST_F(VentanasEntradas, ApunteSinFechaPideLaFecha) {
  const qint64 alta = anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 1);
  // The update has no WHERE because the book holds a single entry at this point.
  bd.execute("UPDATE T_REGISTRO SET FechaAltaBaja = NULL");
  auto* l = libro(finca);
  ASSERT_EQ(l->registroActual(), alta);
  // A dump of the database taken before the window opens lets the test show that the refused
  // Aceptar changed nothing.
  const QString antes = volcado(bd);
  forms::alAbrirModal([&](QWidget* w) {
    auto* fecha = control<QDateEdit>(w, "dtaFecha");
    // A QDateEdit has no null date, so the blank is checked on the text shown; trimming accepts a
    // blank made of spaces.
    EXPECT_TRUE(fecha->text().trimmed().isEmpty()) << fecha->text().toStdString();
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "Debe indicar la fecha del movimiento");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(volcado(bd), antes);
    fecha->setDate(dia(5));
    pulsa(w, "cmdAceptar");
  });
  l->cmdModificacion_Click();
  // One message in total means that the second Aceptar, with a date typed, went through without
  // further questions.
  EXPECT_EQ(guion->llamadas.size(), 1u) << guion->ultimo().toStdString();
  EXPECT_EQ(bd.scalar("SELECT date(FechaAltaBaja) FROM T_REGISTRO WHERE A_Registro = ?", {alta}).toString(),
            "2024-01-05");
}

TEST_F(VentanasEntradas, ReproductoresHaciaOtraExplotacion) {
  bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'");
  anadeApunte(bd, vaca, finca, dia(1), "ALTA", "Nacimiento", 1);
  // A plain dialog with the object name and labels of the animal's window is enough to receive the
  // result, since the reproducers' window finds it by name and updates it after saving.
  QDialog ficha;
  ficha.setObjectName("frmAltaEjemplar");
  auto* cod = new QLabel(&ficha);
  cod->setObjectName("lblCodExplotacion");
  auto* nombre = new QLabel(&ficha);
  nombre->setObjectName("lblExplotacion");
  ficha.show();
  Selector selector;
  selector.numero = "ES200";
  selector.nombre = "Monte";
  selector.clave = otra;
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(texto(w, "txtProcedencia"), "ES100");
    EXPECT_EQ(control<QDateEdit>(w, "dtFMovimiento")->date(), QDate::currentDate());
    // The first save is refused because the document is still empty; the window stays so that the
    // destination and document can be filled in.
    pulsa(w, "btnGrabar");
    EXPECT_TRUE(w->isVisible());
    pulsa(w, "cmdSelecExplotacion");
    EXPECT_EQ(texto(w, "txtProcedencia"), "ES200");
    control(w, "txtDocumento")->setText("D-1");
    pulsa(w, "btnGrabar");
    EXPECT_FALSE(w->isVisible());
  });
  forms::alAbrirModal(selector.acepta());
  // The lambda sets the properties before the window is shown, which is why the modal action
  // already finds ES100 in txtProcedencia.
  registro::AbreVentana("frmRegistroReproductores", "Reproductor", [&](QWidget* w) {
    w->setProperty("idFicha", vaca);
    w->setProperty("reproductor", true);
    w->setProperty("VL_A_Explotaciones", finca);
    w->setProperty("sCodigoExplotacion", "ES100");
  });
  EXPECT_EQ(guion->textosMostrados(),
            QStringList{"Los campos procedencia,número de documento,explotación y causa son obligatorios para que "
                        "el movimiento pueda ser dado de alta en el registro."});
  // Moving to another own holding writes both sides: a baja with its own cause in finca and an
  // entry in ES200. The animal's record must then point to ES200, and the open dialog has to show
  // the new number, name and key.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO WHERE A_Explotaciones = ? AND Causa = "
                      "'Baja por reposicion en no reproductores'", {finca}).toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT nombreExplotacion FROM T_REGISTRO WHERE A_Explotaciones = ?", {otra}).toString(), "Monte");
  EXPECT_EQ(bd.scalar("SELECT A_Explotaciones FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toInt(), otra);
  EXPECT_EQ(cod->text(), "ES200");
  EXPECT_EQ(nombre->text(), "Monte");
  EXPECT_EQ(ficha.property("VL_A_Explotaciones").toInt(), otra);
}

TEST_F(VentanasEntradas, InformeDeTrabajoConFiltros) {
  anadeApunte(bd, vaca, finca, dia(1), "ALTA");
  anadeApunte(bd, vaca, finca, dia(3), "Baja", "Venta");
  anadeApunte(bd, ficha("ES0000000200", "3", "M"), finca, dia(2), "ALTA");
  // The report takes its holding and title from these globals, so they are set before the filter
  // window is used.
  registro::idExplotacionInformeRegistroTrabajo = finca;
  registro::tituloInformeRegistroTrabajo = "Dehesa ES100";
  auto* f = forms::crea("frmFiltrosInformeRegistro");
  f->show();
  // Of the three entries in finca, two are altas; asking for bajas leaves the sale of the 3rd,
  // hence one row and one female in the totals.
  control<QRadioButton>(f, "optBajas")->click();
  control<QCheckBox>(f, "chkRegistrosUnicos")->setChecked(true);
  const QString pdf = carpeta.ruta() + "/Informe.pdf";
  QString paginas;
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = qobject_cast<frmInformeRegistroTrabajo*>(w);
    ASSERT_NE(v, nullptr);
    // The page text is copied out while the report window is open, because the document belongs to
    // it and the checks on the text come after it has closed.
    paginas = v->documento().texto(0);
    EXPECT_EQ(v->datos().filas.recordCount(), 1);
    // The path is queued before the click, as the save dialog takes its answer from the script.
    guion->textos.push_back(pdf);
    pulsa(w, "cmdGuardarPDF");
  });
  pulsa(f, "cmdImprimir");
  EXPECT_TRUE(paginas.startsWith("Dehesa ES100"));
  EXPECT_TRUE(paginas.contains("Nº Ejemplares: 1     Machos: 0     Hembras: 1"));
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(f->isVisible());
}

TEST_F(VentanasEntradas, RevisionYMovimientos) {
  // The alta date makes the cow present on 5 March 2020; without it the balance checked below
  // would be 0, since animals with no alta date are not counted.
  bd.execute("UPDATE T_FICHAS SET FechaAlta = '2019-01-01'");
  bd.insert("T_REGISTROTEMP", {{"A_Fichas", vaca}, {"A_Explotaciones", finca}, {"Causa", "Compra"},
                               {"FechaAltaBaja", QDate(2020, 3, 5)}, {"SEXO", "H"}});
  auto* w = qobject_cast<frmActualizaRegistro*>(forms::crea("frmActualizaRegistro"));
  w->setProperty("codExplotaciones", finca);
  w->show();
  EXPECT_EQ(w->grid()->model()->rowCount(), 1);
  // isVisible is also false for a child whose window is not shown, so this says something about
  // the button just because w was shown first.
  EXPECT_FALSE(control<QPushButton>(w, "cmdVerActualizacion")->isVisible());
  // The confirmation takes its answer from the script, so the yes must be queued before the button
  // is pressed.
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(w, "cmdActualizaRegistro");
  EXPECT_EQ(guion->ultimo(),
            "Este proceso actualizara el librode registro con los ultimos movimientos desde la ultima "
            "actualizacion.¿Desea continuar?");
  // The confirmed update moves the provisional row into the book, which empties this view and
  // fills the one opened by cmdVerRegistro.
  EXPECT_EQ(w->grid()->model()->rowCount(), 0);
  EXPECT_EQ(bd.scalar("SELECT BalanceH FROM T_REGISTRO").toInt(), 1);
  // Switching to the book swaps the buttons: updating makes no sense on entries already copied,
  // and the way back appears in its place.
  pulsa(w, "cmdVerRegistro");
  EXPECT_FALSE(control<QPushButton>(w, "cmdActualizaRegistro")->isVisible());
  EXPECT_TRUE(control<QPushButton>(w, "cmdVerActualizacion")->isVisible());
  ASSERT_EQ(w->grid()->model()->rowCount(), 1);
  // Emitting the signal directly avoids working out mouse positions; the double click flips the
  // entry's declared flag, and the next window depends on it being set.
  emit w->grid()->doubleClicked(w->grid()->model()->index(0, 0));
  EXPECT_EQ(bd.scalar("SELECT Declarado FROM T_REGISTRO").toInt(), 1);

  auto* m = qobject_cast<frmMovimientos*>(forms::crea("frmMovimientos"));
  m->show();
  EXPECT_EQ(m->declarados()->model()->rowCount(), 1);
  // Hiding removes the movement from the declared list by setting Declarado back to 0; the entry
  // itself remains in the book.
  pulsa(m, "cmdOcultarMov");
  EXPECT_EQ(m->declarados()->model()->rowCount(), 0);
  EXPECT_EQ(bd.scalar("SELECT Declarado FROM T_REGISTRO").toInt(), 0);
}

}  // namespace

