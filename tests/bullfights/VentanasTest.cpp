// The bullfight windows from their callers: the editor, the browser with
// its commands, the express-lidia chooser and the text editor.

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "bullfights/Apoyo.h"
#include "bullfights/Ventanas.h"
#include "bullfights/frmAnadirLidia.h"
#include "bullfights/frmLidias.h"
#include "bullfights/frmLidias2.h"
#include "bullfights/frmSelLidia.h"
#include "herds/frmModifGanaderia.h"
#include "lookup/Ventanas.h"
#include "lookup/frmDestinos.h"
#include "platform/Informe.h"
#include "ui/Apariencia.h"

namespace prueba {
namespace {

// Drives the bullfight windows as a user would and checks the result in three places: the widgets,
// the message texts and the database rows. A test seeds rows with helpers, creates a window by
// name, sets its properties, shows it and presses its buttons. Answers to questions are queued
// beforehand, and a modal window is handled by a callback registered before the press that opens
// it, since the press returns after that window has closed. Properties go in before show, which is
// when a window loads its data.
class VentanasLidia : public Lidias {
 protected:
  // The base fixture goes first, then both groups of windows are registered: forms::crea finds
  // windows by name, and the bullfight windows open pickers that belong to lookup, such as the one
  // for destinations.
  void SetUp() override {
    Lidias::SetUp();
    bullfights::RegistraVentanas();
    lookup::RegistraVentanas();
  }
  // Opens the browser as the processes menu does, or for one animal.
  frmLidias2* navegador(const QString& modo = {}, qint64 ficha = -1) {
    // The mode and the animal must be set before show. With the defaults, an empty mode and -1,
    // the list is not narrowed to one animal; "INDIVIDUAL" with an animal's key lists the
    // bullfights that animal is in.
    auto* w = dynamic_cast<frmLidias2*>(forms::crea("frmLidias2"));
    w->setProperty("modo", modo);
    w->setProperty("idFicha", ficha);
    w->show();
    return w;
  }
  // Queues one Yes for the next question. A question that finds no queued answer counts as No, so
  // call this just before the press that asks, once per question.
  void si() { guion->respuestas.push_back(dlg::Respuesta::Si); }
};

// A key of -1 makes the editor add a row. Accepting it untouched must give usable defaults: both
// dates today, no plaza or people, the current herd as owner, and no message on the way.
TEST_F(VentanasLidia, EditorNuevaLidiaSinTocarNada) {
  auto* w = forms::crea("frmAnadirLidia");
  w->setProperty("VL_A_Lidias", -1);
  w->show();
  pulsa(w, "btnAceptar");
  const db::Snapshot s = bd().snapshot(QStringLiteral("SELECT * FROM T_LIDIAS"));
  ASSERT_EQ(s.recordCount(), 1);
  EXPECT_EQ(db::aFecha(s.campo("FechaLidia")), QDate::currentDate());
  EXPECT_EQ(db::aFecha(s.campo("FechaContrato")), QDate::currentDate());
  for (const char* c : {"A_Plazas", "A_Localidades", "A_Empresarios", "A_Representantes", "Pendiente", "novillada"})
    EXPECT_EQ(s.campo(c).toInt(), 0) << c;
  // These must be Null and not zero or empty text, so that a price nobody typed differs from a
  // price of 0. isNull sees that difference, while toInt would read 0 from both.
  for (const char* c : {"PrecioEuros", "SenalEuros", "FormaPagoSenal", "FormaPagoResto", "Observaciones",
                        "PrecioPesetas"})
    EXPECT_TRUE(s.campo(c).isNull()) << c;
  EXPECT_EQ(s.campo("A_Ganaderias").toInt(), g::idGanaderia);
  EXPECT_TRUE(textos().isEmpty());
}

// Text that is no number and a number below zero are refused with different messages for each box.
// A refusal leaves the editor open so that the user can correct the value, and no row is written
// in any of the four cases.
TEST_F(VentanasLidia, EditorRehusaImportesQueNoSonNumeros) {
  const struct {
    const char* caja;
    const char* texto;
    const char* mensaje;
  } casos[] = {{"txtPrecioEuro", "mil euros", "El precio en euros debe ser un número"},
               {"txtSenalEuro", "mil euros", "La señal en euros debe ser un número"},
               {"txtPrecioEuro", "-3", "Revise el precio: no puede ser un número negativo."},
               {"txtSenalEuro", "-3", "Revise la señal: no puede ser un número negativo."}};
  for (const auto& c : casos) {
    auto* w = forms::crea("frmAnadirLidia");
    w->show();
    control(w, c.caja)->setText(c.texto);
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.mensaje));
    EXPECT_TRUE(w->isVisible());
    w->close();
  }
  EXPECT_EQ(cuenta("T_LIDIAS"), 0);
}

// The globals hold a plaza left by some earlier choice. Closing the picker without choosing must
// not copy that stale 999 into the bullfight, so both the label and the saved A_Plazas have to
// stay with the original plaza.
TEST_F(VentanasLidia, EditorCambiaConComaYElPickerSinEleccionNoCopia) {
  const qint64 pl = plaza("VISTA ALEGRE");
  const qint64 l = lidia(QDate(2023, 4, 2), pl);
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET Pendiente = 1 WHERE A_Lidias = ?"), {l});
  g::idPlazaSel = 999;
  g::nombrePlazaSel = "OTRA";
  auto* w = forms::crea("frmAnadirLidia");
  w->setProperty("VL_A_Lidias", l);
  w->show();
  EXPECT_EQ(control<QLabel>(w, "lblPlaza")->text(), "VISTA ALEGRE");
  EXPECT_TRUE(control<QCheckBox>(w, "chPendiente")->isChecked());
  // Registered before the press because btnPlaza opens the picker modally. The callback only
  // checks which window came up and chooses nothing.
  forms::alAbrirModal([](QWidget* p) { EXPECT_EQ(p->objectName(), "frmPlazas"); });  // closed unchosen
  pulsa(w, "btnPlaza");
  EXPECT_EQ(control<QLabel>(w, "lblPlaza")->text(), "VISTA ALEGRE");
  EXPECT_EQ(g::idPlazaSel, 999);
  // The decimal comma is what the user types; it must be stored as 1500.5, neither cut to 1500 nor
  // read as 15005.
  control(w, "txtPrecioEuro")->setText("1500,5");
  control<QCheckBox>(w, "chPendiente")->setChecked(false);
  pulsa(w, "btnAceptar");
  EXPECT_EQ(valor("SELECT A_Plazas FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toLongLong(), pl);
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 1500.5);
  // The pesetas beside it are the same price.
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioPesetas FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 249662);
  EXPECT_EQ(valor("SELECT Pendiente FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toInt(), 0);
}

TEST_F(VentanasLidia, NavegadorListaYDatosDeLaLidia) {
  const qint64 pl = plaza("LAS VENTAS");
  const qint64 vieja = lidia(QDate(2022, 1, 1), pl);
  const qint64 nueva = lidia(QDate(2023, 1, 1));
  // A later bullfight of another herd. It would come first in the list if the browser did not keep
  // to the current herd.
  lidia(QDate(2024, 1, 1), {}, anadeGanaderia(bd(), "OTR", "OTRA"));
  bd().execute(QStringLiteral("UPDATE T_LIDIAS SET Pendiente = 1, Observaciones = 'nota' WHERE A_Lidias = ?"),
               {vieja});
  toro(vieja, animal("1"), 300);
  // There is no WHERE because one bull exists so far. The order matters: the second bull is added
  // afterwards and has no live weight, so the total expected below is 500 and not 1000.
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET PesoVivo = 500"));
  toro(vieja, animal("2"), 400);
  auto* w = navegador("Grupo");
  // Newest first, so the browser opens on the 2023 bullfight, which has no bulls, and the totals
  // start at zero. Moving to row 1 must reload the bulls, labels and totals for the older one.
  EXPECT_EQ(columna(*w->lidias(), "A_Lidias"), (QStringList{QString::number(nueva), QString::number(vieja)}));
  EXPECT_EQ(w->toros()->cuenta(), 0);
  EXPECT_EQ(control<QLabel>(w, "lblTotalPesoVivo")->text(), "0");
  w->lidias()->irA(1);
  EXPECT_EQ(w->property("A_Lidias").toLongLong(), vieja);
  EXPECT_EQ(w->toros()->cuenta(), 2);
  EXPECT_EQ(control<QLabel>(w, "lblPlaza")->text(), "LAS VENTAS");
  EXPECT_EQ(control<QLabel>(w, "lblObservaciones")->text(), "nota");
  EXPECT_TRUE(control<QCheckBox>(w, "chPendiente")->isChecked());
  EXPECT_EQ(control<QLabel>(w, "lblTotalPesoVivo")->text(), "500");
  EXPECT_EQ(control<QLabel>(w, "lblTotalEuros")->text(), "700");
  // This browser pads both numbers to three digits. The older browser, tested further down, shows
  // the same kind of animal as "0001" and "19".
  EXPECT_EQ(w->toros()->texto("Numero"), "001");
  EXPECT_EQ(w->toros()->texto("Guarismo"), "019");

  pulsa(w, "btnAjustar");
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {vieja}).toDouble(), 700);
  // Storing the sum of 300 and 400 refreshes the list, and the selection must still be on the
  // adjusted bullfight, not back on the first row.
  EXPECT_EQ(w->lidias()->clave(), vieja);

  // Plaza search by Enter in its box.
  w->lidias()->irA(0);
  // Part of the name in lower case is enough to find "LAS VENTAS". The search starts from row 0,
  // so landing on the older bullfight shows that it moved, and the box is emptied afterwards.
  control(w, "txtBuscaPlaza")->setText("ventas");
  control(w, "txtBuscaPlaza")->setFocus();
  QTest::keyClick(control(w, "txtBuscaPlaza"), Qt::Key_Return);
  EXPECT_EQ(w->lidias()->clave(), vieja);
  EXPECT_EQ(control(w, "txtBuscaPlaza")->text(), "");

  // Row 0 is the bullfight without bulls: there is nothing to sum, so the button answers with a
  // message.
  w->lidias()->irA(0);
  pulsa(w, "btnAjustar");
  EXPECT_EQ(guion->ultimo(), "No hay toros en esta lidia");
}

// After the editor stored a price (and its pesetas), "Ajustar" in either
// browser leaves the bulls' sum on the row, each currency its own (a bull
// known in euros alone counts in pesetas by the one conversion), shown so
// in the list.
TEST_F(VentanasLidia, AjustarTrasElEditorDejaLaSumaDeLosToros) {
  const qint64 l = lidia(QDate(2024, 5, 1));
  toro(l, animal("1"), 300);
  toro(l, animal("2"), 400.5);
  // Both browsers work on the same row. The second pass does not succeed just because the first
  // left the right sum there: the editor stores 1500,5 again before each adjustment.
  for (const char* nombre : {"frmLidias2", "frmLidias"}) {
    SCOPED_TRACE(nombre);
    auto* w = forms::crea(nombre);
    w->setProperty("modo", QString());
    w->show();
    // Plays the user inside the editor that cmdModificar opens: types the price and accepts, which
    // returns control to the browser.
    forms::alAbrirModal([](QWidget* e) {
      control(e, "txtPrecioEuro")->setText("1500,5");
      pulsa(e, "btnAceptar");
    });
    pulsa(w, "cmdModificar");
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioPesetas FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 249662);
    if (QByteArray(nombre) == "frmLidias") si();  // the older browser asks first
    pulsa(w, "btnAjustar");
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 700.5);
    // Each bull is converted and rounded on its own before adding: 300 euros give 49916 pesetas
    // and 400.5 give 66638, in all 116554. Converting the sum of 700.5 would give 116553, one
    // peseta less.
    EXPECT_DOUBLE_EQ(valor("SELECT PrecioPesetas FROM T_LIDIAS WHERE A_Lidias = ?", {l}).toDouble(), 116554);
    auto* lista = w->findChild<QTableView*>("gridLidias");
    ASSERT_NE(lista, nullptr);
    // Builds "header=value" texts from the first row, such as "Euros=700,5", so the check does not
    // depend on the order of the columns and a failure prints the whole row.
    QStringList columnas;
    for (int c = 0; c < lista->model()->columnCount(); ++c)
      columnas << lista->model()->headerData(c, Qt::Horizontal).toString() + "=" +
                      lista->model()->index(0, c).data().toString();
    EXPECT_TRUE(columnas.contains("Pesetas=116554")) << columnas.join(", ").toStdString();
    EXPECT_TRUE(columnas.contains("Euros=700,5")) << columnas.join(", ").toStdString();
    w->close();
  }
}

// "Ajustar" sums each currency from the bulls' own prices, in both
// browsers: no peseta is lost to converting the euros' sum; bulls with no
// price leave the bullfight's own.
TEST_F(VentanasLidia, AjustarSumaCadaMoneda) {
  // The expected price is the text SQLite's quote gives, which tells Null from zero. Three times
  // 6010.12 is 18030.36 euros; converted as a whole that would be 2999999 pesetas, while the
  // bulls' own prices add up to 3000000. In the second case the missing currency of each bull is
  // converted first: 6010.12 euros give 1000000 pesetas, and the reverse.
  const struct {
    const char* nombre;
    QVariant euros[3], pesetas[3];
    const char* precio;  // the bullfight's, after "Ajustar"
  } casos[] = {
      {"tres toros en las dos monedas",
       {6010.12, 6010.12, 6010.12},
       {1000000.0, 1000000.0, 1000000.0},
       "18030.36 3000000.0"},
      {"cada toro en una moneda",
       {6010.12, 6010.12, db::nulo()},
       {db::nulo(), db::nulo(), 1000000.0},
       "18030.36 3000000.0"},
      // nothing to sum: the bullfight's price of older data stays
      {"ningún toro con precio",
       {db::nulo(), db::nulo(), db::nulo()},
       {db::nulo(), db::nulo(), db::nulo()},
       "NULL 3000000.0"},
  };
  // Runs on through all cases and browsers, because only the bullfights and their bulls are
  // emptied between rounds. The animals stay, so each needs a number not used before.
  int n = 0;
  for (const auto& c : casos) {
    for (const char* navegador : {"frmLidias2", "frmLidias"}) {
      SCOPED_TRACE(std::string(c.nombre) + " " + navegador);
      vacia({"T_LIDIAS", "T_TOROS_LIDIA"});
      const qint64 l = lidia(QDate(2001, 5, 1));
      // The bullfight starts with a peseta price and no euros. With no priced bull, exactly that
      // pair has to survive: the euros are not worked out from the pesetas and the pesetas are not
      // reset to zero.
      bd().execute("UPDATE T_LIDIAS SET PrecioPesetas = 3000000.0 WHERE A_Lidias = ?", {l});
      for (int i = 0; i < 3; ++i) {
        const qint64 t = toro(l, animal(QString::number(++n)), c.euros[i]);
        // Written even when it is Null, so the row holds exactly the pair of prices the case
        // describes.
        bd().execute("UPDATE T_TOROS_LIDIA SET PrecioPesetas = ? WHERE A_Toros_Lidia = ?", {c.pesetas[i], t});
      }
      auto* w = forms::crea(navegador);
      w->setProperty("modo", QString());
      w->show();
      if (QByteArray(navegador) == "frmLidias") si();
      pulsa(w, "btnAjustar");
      EXPECT_EQ(valor("SELECT quote(PrecioEuros) || ' ' || quote(PrecioPesetas) FROM T_LIDIAS").toString(),
                QString(c.precio));
      w->close();
    }
  }
}

// With no bullfight, each of the five buttons has its own refusal, and the list of messages
// follows the order of the presses. The second half opens the browser for one animal: the 2024
// bullfight, which that animal is not in, must not be listed.
TEST_F(VentanasLidia, NavegadorVacioYModoIndividual) {
  auto* w = navegador();
  pulsa(w, "cmdModificar");
  pulsa(w, "cmdEliminar");
  pulsa(w, "btnAnadirToro");
  pulsa(w, "cmdImprimir");
  pulsa(w, "btnBuscaPlaza");
  EXPECT_EQ(textos(), (QStringList{"No hay lidias disponibles", "Seleccione una lidia para eliminar",
                                   "Debe definir primero una lidia", "No hay lidias dadas de alta",
                                   "No hay lidias para poder buscar"}));
  w->close();
  const qint32 a = animal("1");
  const qint64 l = lidia(QDate(2023, 1, 1));
  lidia(QDate(2024, 1, 1));
  toro(l, a);
  auto* i = navegador("INDIVIDUAL", a);
  EXPECT_EQ(columna(*i->lidias(), "A_Lidias"), QStringList{QString::number(l)});
}

// Both animals leave on the date of the bullfight. Removing one bull, and later the bullfight with
// the bull that remains, must also reach the animals' own records, where fichacorvino has to read
// 0.
TEST_F(VentanasLidia, EliminarLidiaYToroDesdeElNavegador) {
  const QDate fecha(2024, 5, 1);
  const qint64 l = lidia(fecha);
  const qint32 a = animal("1"), b = animal("2");
  toro(l, a);
  toro(l, b);
  salida(a, fecha);
  salida(b, fecha);
  auto* w = navegador();
  // No answer is queued, so the question counts as refused and both bulls stay. It still appears
  // in the list of messages, which is why the same question is expected twice.
  pulsa(w, "btnEliminarToro");  // answered No
  EXPECT_EQ(w->toros()->cuenta(), 2);
  si();
  pulsa(w, "btnEliminarToro");
  EXPECT_EQ(w->toros()->cuenta(), 1);
  EXPECT_EQ(campoFicha(a, "fichacorvino").toInt(), 0);
  si();
  pulsa(w, "cmdEliminar");
  EXPECT_EQ(w->lidias()->cuenta(), 0);
  EXPECT_EQ(campoFicha(b, "fichacorvino").toInt(), 0);
  EXPECT_EQ(textos(), (QStringList{"¿Desea eliminar este toro de la lidia?", "¿Desea eliminar este toro de la lidia?",
                                   "¿Desea eliminar este lidia con todos sus toros relacionados?"}));
}

TEST_F(VentanasLidia, DestinoEnGrupoYQuitarlo) {
  const qint64 l = lidia(QDate(2024, 5, 1));
  const qint32 a = animal("1"), e = animal("2");
  toro(l, a);
  // This bull is added with the last argument true, and the group destination must pass it by: its
  // A_Destinos stays Null while the other bull gets the key.
  toro(l, e, {}, true);
  const qint64 d = inserta("T_DESTINOS", {{"Descripcion", "LIDIA"}, {"codDestino", "LI"}, {"Sexo", "M"}});
  auto* w = navegador();
  // Handles the destination picker when it opens: goes to the row by its key and accepts it.
  alAbrir<frmDestinos>([&](frmDestinos* p) {
    p->lista()->posicionaClave(d);
    p->btnAceptar_Click();
  });
  pulsa(w, "cmdDestino");
  EXPECT_EQ(campoFicha(a, "A_Destinos").toLongLong(), d);
  EXPECT_TRUE(campoFicha(e, "A_Destinos").isNull());
  EXPECT_EQ(control(w, "txtDestino")->text(), "LIDIA");
  // Despite its name, the property holds the key of the destination row and not its "LI" code.
  // When no destination is set it is -1.
  EXPECT_EQ(w->property("codDestino").toLongLong(), d);
  pulsa(w, "cmdQuitarDestino");
  EXPECT_TRUE(campoFicha(a, "A_Destinos").isNull());
  EXPECT_TRUE(valor("SELECT a_destinos FROM T_LIDIAS").isNull());
  EXPECT_EQ(control(w, "txtDestino")->text(), "");
  EXPECT_EQ(w->property("codDestino").toLongLong(), -1);
  EXPECT_EQ(textos(), (QStringList{"Destino establecido con éxito", "Destino quitados con éxito"}));
}

TEST_F(VentanasLidia, LidiaExpressCanceladaNoDejaFila) {
  // Registers a bare dialog under the bull form's name. It saves nothing and lets the test read
  // what the chooser hands over.
  forms::registra("frmLidiasGrandes3", [] {
    auto* d = new QDialog;
    d->setObjectName("frmLidiasGrandes3");
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
  });
  const qint32 a = animal("1");
  auto* sel = dynamic_cast<frmSelLidia*>(forms::crea("frmSelLidia"));
  sel->setProperty("idFicha", a);
  sel->setProperty("idGanaderia", g::idGanaderia);
  sel->show();
  // Forgets the modal windows noted so far, so the empty list checked after the press speaks of
  // that press alone.
  forms::olvidaModales();
  pulsa(sel, "cmdAceptar");  // empty list: nothing
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
  // A new bullfight from the chooser, then chosen and cancelled in the bull form.
  alAbrir<frmAnadirLidia>([](frmAnadirLidia* e) { e->btnAceptar_Click(); });
  pulsa(sel, "cmdAnadir");
  ASSERT_EQ(sel->lidias()->cuenta(), 1);
  QVariantMap recibidas;
  // The properties are copied while the dialog is open, because it deletes itself on closing.
  // Nothing accepts it, which stands for the user cancelling, so no bull row may exist afterwards.
  forms::alAbrirModal([&](QWidget* f) {
    for (const char* p : {"sLlamada", "ficha", "idLidia", "opcion"}) recibidas[p] = f->property(p);
  });
  pulsa(sel, "cmdAceptar");
  EXPECT_EQ(recibidas["sLlamada"].toString(), "frmSelLidia");
  EXPECT_EQ(recibidas["ficha"].toLongLong(), a);
  EXPECT_EQ(recibidas["opcion"].toString(), "Editar");
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
  // Removes the bare dialog from the registry so that its name does not go on opening it.
  forms::olvidaRegistro("frmLidiasGrandes3");
}

// The express bullfight through the real bull form: the form shows the
// animal it was opened for, and its save writes the bull row.
TEST_F(VentanasLidia, LidiaExpressMuestraElAnimalYGuardaLaFila) {
  const qint32 a = animal("23");
  const qint64 l = lidia(QDate(2024, 5, 1), plaza("LAS VENTAS"));
  auto* sel = dynamic_cast<frmSelLidia*>(forms::crea("frmSelLidia"));
  sel->setProperty("idFicha", a);
  sel->setProperty("idGanaderia", g::idGanaderia);
  sel->show();
  QStringList vistos;
  // Reads the boxes before accepting, since the form is gone once the press on the chooser
  // returns. Animal "23" has to appear as "023", which shows that the key given to the chooser
  // reached the form.
  forms::alAbrirModal([&](QWidget* f) {
    ASSERT_EQ(f->objectName(), "frmLidiasGrandes3");
    for (const char* c : {"txtNumero", "txtNombre", "txtGuarismo", "txtSexo"}) vistos << control(f, c)->text();
    pulsa(f, "cmdAceptar");
  });
  pulsa(sel, "cmdAceptar");
  EXPECT_EQ(vistos, (QStringList{"023", "TORO 23", "019", "M"}));
  EXPECT_EQ(valor("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ? AND A_Lidias = ?", {a, l}).toInt(), 1);
}

TEST_F(VentanasLidia, TextoRetientaCancelarYDatosAccesoDeLaGanaderiaEditada) {
  const qint32 a = animal("1");
  const qint64 t = toro(lidia(QDate(2024, 1, 1)), a);
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET retienta = 'buena' WHERE A_Toros_Lidia = ?"), {t});
  auto* w = forms::crea("frmMuestraTextoRetienta");
  w->setProperty("modo", "Lidia");
  w->setProperty("ficha", a);
  w->show();
  auto* texto = control<QPlainTextEdit>(w, "txtTexto");
  EXPECT_EQ(texto->toPlainText(), "buena");
  // The text is changed and then cancelled: the stored comment must still be the old one.
  texto->setPlainText("cambiada");
  pulsa(w, "cmdCancelar");
  EXPECT_EQ(valor("SELECT retienta FROM T_TOROS_LIDIA").toString(), "buena");

  // A herd other than the current one. The access data typed from its editor must go to the herd
  // being edited, so the current herd's column is checked to be still Null.
  const qint32 otra = anadeGanaderia(bd(), "OTR", "OTRA");
  auto* herd = new frmModifGanaderia(2, otra);
  forms::alAbrirModal([](QWidget* m) {
    EXPECT_EQ(m->objectName(), "frmMuestraTextoRetienta");
    m->findChild<QPlainTextEdit*>("txtTexto")->setPlainText("clave: 1234");
    pulsa(m, "cmdAceptar");
  });
  pulsa(herd, "cmdDatosAcceso");
  EXPECT_EQ(valor("SELECT datosacceso FROM T_GANADERIAS WHERE A_Ganaderias = ?", {otra}).toString(), "clave: 1234");
  EXPECT_TRUE(valor("SELECT datosacceso FROM T_GANADERIAS WHERE A_Ganaderias = ?", {g::idGanaderia}).isNull());
  herd->close();
}

// Comments typed for an animal not yet saved as a bull have nowhere to go:
// the user is told and the window keeps the text, instead of closing as if saved.
TEST_F(VentanasLidia, TextoRetientaSinToroGuardadoAvisa) {
  const qint32 a = animal("1");
  auto* w = forms::crea("frmMuestraTextoRetienta");
  w->setProperty("modo", "Lidia");
  w->setProperty("ficha", a);
  w->show();
  control<QPlainTextEdit>(w, "txtTexto")->setPlainText("Humilló mucho en la muleta");
  pulsa(w, "cmdAceptar");
  EXPECT_EQ(textos(), QStringList{"El ejemplar aún no tiene ningún toro de lidia guardado: acepte primero el toro y "
                                  "escriba después los comentarios de retienta."});
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(control<QPlainTextEdit>(w, "txtTexto")->toPlainText(), "Humilló mucho en la muleta");
}

// The older browser differs from the newer one: it asks before adjusting and shows numbers as
// "0001" and "19". Deleting a bullfight must have the same effect on the animals as in the newer
// one.
TEST_F(VentanasLidia, NavegadorAnteriorAjustaAmbasMonedasYBorraComoElNuevo) {
  const QDate fecha(2024, 5, 1);
  const qint64 l = lidia(fecha);
  const qint32 a = animal("1"), vendido = animal("2");
  const qint64 t1 = toro(l, a, 300);
  const qint64 t2 = toro(l, vendido, 400);
  toro(l, animal("3"));
  // The peseta prices are far from any conversion of the euros (300 euros would be 49916 pesetas),
  // so a sum of 200 and 300 can only come from the bulls' own pesetas. The third bull has no price
  // and adds nothing.
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET PrecioPesetas = 200, ObservacionesA = 'del toro', "
                              "ObservacionesT = 'del torero' WHERE A_Toros_Lidia = ?"),
               {t1});
  bd().execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET PrecioPesetas = 300 WHERE A_Toros_Lidia = ?"), {t2});
  salida(a, fecha);
  // This animal left on another date and with cause "V". Deleting the bullfight undoes the exit of
  // the animal that left on the bullfight's date, but this exit must be kept.
  salida(vendido, QDate(2024, 9, 1), 3, "V");
  auto* w = dynamic_cast<frmLidias*>(forms::crea("frmLidias"));
  w->show();
  ASSERT_EQ(w->toros()->cuenta(), 3);
  EXPECT_EQ(w->toros()->texto("Numero"), "0001");
  EXPECT_EQ(w->toros()->texto("Guarismo"), "19");
  EXPECT_EQ(control<QLabel>(w, "lblObservacionesToro")->text(), "del toro");
  EXPECT_EQ(control<QLabel>(w, "lblObservacionesMatador")->text(), "del torero");
  si();
  pulsa(w, "btnAjustar");
  EXPECT_EQ(guion->ultimo(), "Se procederá a recalcular los totales en pesetas y euros de la lidia, \r\n"
                             " en función de la suma de los valores introducidos a cada toro \r\n"
                             "¿Desea realizar este cambio?");
  // Each currency sums its own, no conversion between them.
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioEuros FROM T_LIDIAS").toDouble(), 700);
  EXPECT_DOUBLE_EQ(valor("SELECT PrecioPesetas FROM T_LIDIAS").toDouble(), 500);
  si();
  pulsa(w, "cmdEliminar");
  EXPECT_EQ(w->lidias()->cuenta(), 0);
  EXPECT_EQ(cuenta("T_TOROS_LIDIA"), 0);
  EXPECT_TRUE(campoFicha(a, "FechaBaja").isNull());
  EXPECT_EQ(campoFicha(vendido, "CausaBaja").toString(), "V");
}

TEST_F(VentanasLidia, ImprimirLaFichaPorLaImpresora) {
  const QTemporaryDir dir;
  const QString pdf = dir.filePath("ficha.pdf");
  // Sends the print job to a file in the temporary folder. The setting is global, so it is cleared
  // right after the press, before the checks and for the tests that follow.
  informe::fijaImpresoraArchivo(pdf);
  const qint64 l = lidia(QDate(2024, 5, 1), plaza("LAS VENTAS"));
  toro(l, animal("1"));
  auto* w = navegador();
  pulsa(w, "cmdImprimir");
  informe::fijaImpresoraArchivo({});
  // A missing file also has size 0 for QFileInfo, so this one check covers both a file never made
  // and an empty one.
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);
  EXPECT_EQ(textos(), QStringList{"La ficha se está enviando a la impresora, esta operación puede tardar unos minutos"});
  EXPECT_EQ(cuenta("CORVINO"), 5 + 2);
}

// A sheet that could not be printed is not announced as sent.
TEST_F(VentanasLidia, ImprimirQueFallaNoDiceQueSeEnvia) {
  // The folder does not exist, so the output cannot be opened. The messages are compared as a
  // whole list: the failure must be the single message, without the announcement that the sheet is
  // being sent.
  informe::fijaImpresoraArchivo("/no/existe/ficha.pdf");
  toro(lidia(QDate(2024, 5, 1), plaza("LAS VENTAS")), animal("1"));
  auto* w = navegador();
  pulsa(w, "cmdImprimir");
  informe::fijaImpresoraArchivo({});
  EXPECT_EQ(textos(), QStringList{"No se ha podido imprimir el documento."});
}

TEST_F(VentanasLidia, TeclasDelNavegador) {
  auto* w = navegador();
  // Qt matches window shortcuts against the active window, so it is activated before any key is
  // sent.
  w->activateWindow();
  QTest::keyClick(w->lidias()->grid(), Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(w->lidias()->grid(), Qt::Key_P, Qt::ControlModifier);
  // The messages tell which command each key reached: Ctrl+E gives the one for modifying, and
  // Ctrl+P the one for adjusting prices, not the one printing gives on an empty list.
  EXPECT_EQ(textos(), (QStringList{"No hay lidias disponibles", "No hay toros en esta lidia"}));
  QTest::keyClick(w->lidias()->grid(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

// Every window of the area fits a 1024x768 screen with its title bar and a
// taskbar: nothing is cut off the bottom.
TEST_F(VentanasLidia, CadaVentanaCabeEnUnaPantallaDe1024x768) {
  toro(lidia(QDate(2024, 5, 1), plaza("LAS VENTAS")), animal("1"));
  // The simulated screen is set before any window is created, because fonts and sizes are worked
  // out when a window is loaded.
  ui::SimulaPantalla(QSize(1024, 768));
  for (const char* nombre :
       {"frmLidias2", "frmAnadirLidia", "frmSelLidia", "frmMuestraTextoRetienta", "frmLidias", "frmLidiasGrandes2",
        "frmLidiasGrandes3", "frmSelecTrofeoToro", "frmSelecTrofeoTorero", "frmTorosSinLidia", "frmAnadirToroLidia",
        "frmAyudaToreros", "frmEncierros", "frmVerEjemplaresEncierro", "frmEncierroEditar", "frmEncierroEjemplares",
        "frmInformeToros", "frmPlazasEspectaculos", "frmTorerosEspectaculos"}) {
    QWidget* w = forms::crea(QString::fromLatin1(nombre));
    ASSERT_TRUE(w) << nombre;
    w->show();  // loads it: fonts and sizes
    // The smallest size the window can take: the larger of the layout's need and the explicit
    // minimum, for width and height separately. A hint of 700x600 with a minimum of 800x500 gives
    // 800x600.
    const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
    // The title bar and the taskbar are allowed 70 pixels, which leaves 698 for the window.
    EXPECT_LE(minimo.height(), 768 - 70) << nombre;
    EXPECT_LE(minimo.width(), 1024) << nombre;
    delete w;
  }
  // An empty size ends the simulation; otherwise windows opened later would still be fitted to the
  // small screen.
  ui::SimulaPantalla({});
}

}  // namespace
}  // namespace prueba
