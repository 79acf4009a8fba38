// The union's document windows from the menus to the stamped sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "Apoyo.h"
#include "support/Documentos.h"
#include "herdbook/Ventanas.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/VisorInforme.h"

using namespace prueba;
using namespace herdbook;

namespace {

// Goes through the whole GL2: header, work list, viewer and final question. The actions given to
// alAbrirModal are used one per window in the order set, so they must all be in place before the
// menu button is pressed.
TEST_F(VentanasDocumentos, GL2DesdeElMenuHastaElSello) {
  const qint64 a = animal("Becerro", "2024-03-05", "M"), b = animal("Becerra", "2024-03-20", "H");
  // Born one day after the month asked for, so "mark all" must count two animals and not three.
  animal("De abril", "2024-04-01");
  QString hoja, rotulo;
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtMes")->setText("3");
    control(w, "txtaño")->setText("2024");
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control<QLabel>(w, "lblNumMarcados")->text(), "0 EJEMPLARES MARCADOS");
    pulsa(w, "cmdMarcar");
    rotulo = control<QLabel>(w, "lblNumMarcados")->text();
    pulsa(w, "cmdImprimir");
  });
  const QString pdf = carpeta.ruta() + "/GL2 marzo.pdf";
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = qobject_cast<VisorInforme*>(w);
    ASSERT_NE(v, nullptr);
    hoja = v->documento().texto(0);
    // The answers to the file name prompt are used in turn: the first press of the button is
    // cancelled and the second one gets the path.
    guion->textos = {std::nullopt, pdf};  // cancelled first: nothing written
    pulsa(w, "cmdGuardarPDF");
    EXPECT_FALSE(QFile::exists(pdf));
    pulsa(w, "cmdGuardarPDF");
  });
  // The Yes to the question asked when the sheet is closed. Without it the animals would not be
  // stamped.
  guion->respuestas = {dlg::Respuesta::Si};
  QWidget* menu = forms::crea("frmMenuGL2");
  pulsa(menu, "cmdAlta");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL2", "frmWorkGl2", "frmGL2"}));
  EXPECT_EQ(rotulo, "2 EJEMPLARES MARCADOS");
  EXPECT_TRUE(hoja.contains("Becerro") && hoja.contains("Becerra") && hoja.contains("MARZO"));
  // The GL2 header asks only for month and year, so the stamp is the current day and the expected
  // value has to be worked out here.
  const QString hoy = db::fechaIso(QDate::currentDate());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-2\" = ? AND A_Fichas IN (?, ?)", {hoy, a, b}), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL2 WHERE impreso = 1"), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2"), 0);
  EXPECT_EQ(guion->ultimo(), QString::fromUtf8(unionDe(Documento::GL2).pregunta));
  // The text is read back from the file itself, which proves that the second press wrote a real
  // sheet.
  EXPECT_TRUE(textoPdf(pdf).contains("DECLARACIÓN DE NACIMIENTOS")) << "guardado en PDF";
}

TEST_F(VentanasDocumentos, GL2RechazaMesVacioEImprimirSinMarcas) {
  animal("Becerro", "2024-03-05", "M");
  // The month is checked before the year, and each refusal leaves the window open for the next
  // try. A year that is not a number also has its box cleared.
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtMes")->clear();
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "El mes no es correcto");
    control(w, "txtMes")->setText("3");
    control(w, "txtaño")->setText("dos mil");
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), "El año no es correcto");
    EXPECT_EQ(control(w, "txtaño")->text(), "");
  });
  QWidget* w = forms::crea("frmDocumGL2");
  forms::muestraModal(w);
  // The header was never accepted, so the work table is filled by hand before its list is opened.
  RellenaGL2(2024, 3);
  auto* lista = forms::crea("frmWorkGl2");
  forms::alAbrirModal([&](QWidget* l) {
    pulsa(l, "cmdImprimir");
    EXPECT_EQ(guion->ultimo(), kNingunoMarcado);
  });
  forms::muestraModal(lista);
  // A refused print must leave no record of a document made.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2_REALIZADOS"), 0);
}

TEST_F(VentanasDocumentos, GL3DeLaCabeceraAlSello) {
  // The owner type decides the entry that the header's box offers at first: 'P' gives
  // "Propietario".
  bd.execute("UPDATE T_GANADERIAS SET tiporepresentante = 'P' WHERE A_Ganaderias = ?", {g::idGanaderia});
  const qint64 a = animal("Vaca", "2019-05-01");
  // Marks left over from another task. Opening the selection has to clear them, or they would go
  // on this sheet.
  bd.execute("UPDATE T_FICHAS SET sel = 1");
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtNombre")->text(), "Juan Pérez");
    EXPECT_EQ(control<QComboBox>(w, "cmbOrden")->currentText(), "Propietario");
    control(w, "txtCiudad")->setText("Salamanca");
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 6, 7));
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel = 1"), 0) << "abrir limpia sel";
    // Marks the row the grid is on, which here is the only animal.
    qobject_cast<SeleccionAnimales*>(w)->marcaActual(false);
    EXPECT_EQ(control<QLabel>(w, "lblNumMarcados")->text(), "1 EJEMPLARES MARCADOS");
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr) << "GL3 solo se imprime";
  });
  guion->respuestas = {dlg::Respuesta::Si};
  QWidget* menu = forms::crea("frmMenuGL3");
  pulsa(menu, "cmdAlta");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmConfGL3", "frmDocumGL3", "frmGL3"}));
  EXPECT_TRUE(hoja.contains("Salamanca\nDía\n07\nMes\nJUNIO\nAño\n24")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("Propietario"));
  // The stamp is the date chosen in the header, not the current day as in the GL2.
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-3\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-06-07");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3_REALIZADOS"), 0) << "imprimir no guarda";
}

// Hiding in a GL3 selection leaves the animals marked: they leave the list,
// and the document accepted afterwards still lists them.
TEST_F(VentanasDocumentos, GL3OcultarNoDesmarca) {
  animal("PRIMERA", "2019-05-01");
  animal("SEGUNDA", "2019-05-01");
  animal("TERCERA", "2019-05-01");
  for (Variante v : {Variante::Union, Variante::Asociacion, Variante::Agrupacion, Variante::Bexal}) {
    const Perfil& p = perfil(v, Documento::GL3);
    // Each variant needs the three animals on offer again, so the hidden flag and the stamp left
    // by the previous one are removed.
    bd.execute("UPDATE T_FICHAS SET nomostrarGL3 = 0, \"FechaGL-3\" = NULL");
    // The -1 makes a variant fail when its window never opens, instead of passing with a leftover
    // number.
    int filas = -1, marcados = -1, lineas = -1;
    QString rotulo, hoja;
    forms::alAbrirModal([&](QWidget* w) {
      auto* s = qobject_cast<SeleccionAnimales*>(w);
      ASSERT_NE(s, nullptr) << p.seleccion;
      // Rows 0 and 1 are PRIMERA and SEGUNDA, as the sheet's text confirms at the end. TERCERA is
      // left unmarked to show that only marked animals are hidden.
      for (int i : {0, 1}) {
        s->grid()->setCurrentIndex(s->grid()->model()->index(i, 0));
        s->marcaActual(false);
      }
      // Not every variant's window has this counter, so it is compared only where it exists.
      if (auto* l = w->findChild<QLabel*>("lblNumMarcados")) rotulo = l->text();
      // The box has to be ticked first, then the button hides the marked animals. One row is left
      // in the list, but both marks and the counter stay as they were.
      control<QCheckBox>(w, "chkMostrar")->click();
      pulsa(w, "cmdAceptar");
      filas = s->grid()->model()->rowCount();
      marcados = CuentaMarcados(p);
      if (auto* l = w->findChild<QLabel*>("lblNumMarcados")) EXPECT_EQ(l->text(), rotulo) << p.seleccion;
      pulsa(w, "btnAceptar");
    });
    forms::alAbrirModal([&](QWidget* w) {
      const informe::Documento& d = qobject_cast<VisorInforme*>(w)->documento();
      for (int i = 0; i < d.cuenta(); ++i) hoja += d.texto(i);
      // Counted while the viewer is open, because closing the document can empty the table.
      lineas = cuenta("SELECT count(*) FROM T_GL3");
    });
    forms::muestraModal(forms::crea(QString::fromLatin1(p.seleccion)));
    forms::cierraModalesSinAccion(false);
    EXPECT_EQ(filas, 1) << p.seleccion;
    EXPECT_EQ(marcados, 2) << p.seleccion;
    EXPECT_EQ(lineas, 2) << p.seleccion;
    // Both flags together on the same two animals: hiding them did not take their mark away.
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE nomostrarGL3 = 1 AND sel = 1"), 2) << p.seleccion;
    EXPECT_TRUE(hoja.contains("PRIMERA") && hoja.contains("SEGUNDA")) << p.seleccion << hoja.toStdString();
    EXPECT_FALSE(hoja.contains("TERCERA")) << p.seleccion;
  }
}

TEST_F(VentanasDocumentos, MenuDeLaUnionAbreSusSubmenusYAvisaDeLoQueFalta) {
  // No action is set for the submenus, so they are told to close by themselves; otherwise the test
  // would wait on the first one.
  forms::cierraModalesSinAccion(true);
  QWidget* menu = forms::crea("frmDocumUnion");
  for (const char* b : {"cmdGL2", "cmdGl3", "cmdGL4"}) pulsa(menu, b);
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmMenuGL2", "frmMenuGL3", "frmMenuGL4"}));
  // With its registration removed the SOL3 window cannot be created. The menu must then give a
  // notice that names it.
  forms::olvidaRegistro("frmDocumSOL3");
  pulsa(menu, "cmdSol3");
  EXPECT_TRUE(guion->ultimo().contains("Sol3")) << guion->ultimo().toStdString();
  delete menu;
}


TEST_F(VentanasDocumentos, GL4ConSuFiltroYSello) {
  // The male leaves one day before the female and is also inserted first, so finding her first on
  // the sheet can only come from the order by sex.
  const qint64 m = animal("Toro", "2015-01-01", "M", {{"FechaBaja", "2024-03-02"}, {"A_CausaBaja", 10}});
  const qint64 h = animal("Vaca", "2015-01-01", "H", {{"FechaBaja", "2024-03-03"}, {"A_CausaBaja", 4}});
  QString rotulo, hoja;
  int filasHembra = -1;
  forms::alAbrirModal([&](QWidget* w) {
    control<QDateEdit>(w, "dtFechaInicio")->setDate(QDate(2024, 3, 1));
    control<QDateEdit>(w, "dtFechaFin")->setDate(QDate(2024, 3, 31));
    control(w, "txtCiudad")->setText("Salamanca");
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 4, 2));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    control<QComboBox>(w, "cmbSexo")->setCurrentText("Hembra");
    pulsa(w, "btnSexo");
    // The count is taken between filtering and marking: the list shows one female, yet the counter
    // after marking all gives one male and one female.
    filasHembra = qobject_cast<ListaTrabajo*>(w)->grid()->model()->rowCount();
    pulsa(w, "cmdMarcar");
    rotulo = control<QLabel>(w, "lblNumMarcados")->text();
    pulsa(w, "cmdImprimir");
  });
  forms::alAbrirModal([&](QWidget* w) { hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0); });
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  QWidget* menu = forms::crea("frmMenuGL4");
  pulsa(menu, "cmdAlta");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL4", "frmWorkGL4", "frmGL4"}));
  EXPECT_EQ(filasHembra, 1);
  EXPECT_EQ(rotulo, "2 EJEMPLARES MARCADOS - MACHOS: 1 / HEMBRAS: 1") << "marcar todo incluye lo filtrado";
  // The month on the sheet is that of the issue date, 2 April, and not that of the period asked
  // for, which is March.
  EXPECT_TRUE(hoja.contains("Muerte por Lidia") && hoja.contains("Baja por venta") && hoja.contains("ABRIL"));
  EXPECT_LT(hoja.indexOf("Vaca"), hoja.indexOf("Toro")) << "hembras antes que machos";
  // The stamp is the issue date typed in the header, on both animals, including the one the filter
  // had taken out of view.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-4\" = '2024-04-02' AND A_Fichas IN (?, ?)", {m, h}), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4"), 0);
  // Printing and stamping do not save the document among those made.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4_REALIZADOS"), 0);
}

// The GL4 list's number find: the row with that number, else the first with
// a greater one, else the first row.
TEST_F(VentanasDocumentos, GL4BuscaPorNumero) {
  for (const char* n : {"5", "10", "20"})
    animal(QStringLiteral("Vaca %1").arg(n), "2015-01-01", "H", {{"Numero", n}, {"FechaBaja", "2024-03-02"}});
  RellenaGL4(QDate(2024, 3, 1), QDate(2024, 3, 31));
  // The list is built directly from its profile and shown without a modal loop, so the test can
  // drive it step by step.
  ListaTrabajo w(unionDe(Documento::GL4));
  w.show();
  const struct {
    const char* numero;
    // 5 is found as such. There is no 11, so the first greater number, 20, is chosen. Nothing
    // reaches 99, so the find falls back to the first row.
    QString nombre;
  } casos[] = {{"5", "Vaca 5"}, {"11", "Vaca 20"}, {"99", ""}};  // "": the first row
  const auto* modelo = qobject_cast<const db::ModeloTabla*>(w.grid()->model());
  ASSERT_NE(modelo, nullptr);
  for (const auto& c : casos) {
    // Every search begins with the cursor on the second row, so landing on the first row is a real
    // move and not the place where it already was.
    w.grid()->setCurrentIndex(modelo->index(1, 0));  // the find does not start from it
    control(&w, "txtNumero")->setText(c.numero);
    pulsa(&w, "btnBuscarNumero");
    // The first row's name is read from the model, which keeps the test from assuming which animal
    // the list puts on top.
    const QString esperado = c.nombre.isEmpty() ? modelo->valor(0, QStringLiteral("Nombre")).toString() : c.nombre;
    EXPECT_EQ(modelo->valor(w.grid()->currentIndex().row(), QStringLiteral("Nombre")).toString(), esperado)
        << c.numero;
  }
}

// The GL-4 lists' mark buttons, "Todo" but "Todos" on the association's, and
// their hiding button: greyed until the box is ticked, or on the
// association's hidden until then.
TEST_F(VentanasDocumentos, GL4BotonesPorVariante) {
  bd.insert("T_GL4", {{"A_Fichas", animal("Vaca", "2015-01-01")}, {"Marca", 1}});
  // One flag is enough for the hiding button's two starting states: where it begins hidden it is
  // already enabled, and where it begins in view it is greyed.
  const struct {
    Variante variante;
    const char* marcar;
    const char* desmarcar;
    bool oculto;
  } casos[] = {{Variante::Union, "Marcar Todo", "Desmarcar Todo", false},
               {Variante::Agrupacion, "Marcar Todo", "Desmarcar Todo", false},
               {Variante::Bexal, "Marcar Todo", "Desmarcar Todo", false},
               {Variante::Asociacion, "Marcar Todos", "Desmarcar Todos", true}};
  for (const auto& c : casos) {
    ListaTrabajo w(perfil(c.variante, Documento::GL4));
    EXPECT_EQ(w.findChild<QPushButton*>("cmdMarcar")->text(), c.marcar) << int(c.variante);
    EXPECT_EQ(w.findChild<QPushButton*>("cmdDesmarcar")->text(), c.desmarcar) << int(c.variante);
    auto* aceptar = w.findChild<QPushButton*>("cmdAceptar");
    // The window is never shown, so isVisible would be false for every button; isHidden tells only
    // whether this one was hidden on purpose.
    EXPECT_EQ(aceptar->isHidden(), c.oculto) << int(c.variante);
    EXPECT_EQ(aceptar->isEnabled(), c.oculto) << int(c.variante);
    // After one click all the variants must agree: the button is in view and can be pressed.
    w.findChild<QCheckBox*>("chkMostrar")->click();
    EXPECT_TRUE(!aceptar->isHidden() && aceptar->isEnabled()) << int(c.variante);
  }
}

TEST_F(VentanasDocumentos, GL5VendeLoListado) {
  const qint64 a = animal("Novilla", "2021-01-01");
  // Here the animals are chosen first and the buyer's data come second, the reverse of the GL3, so
  // the two actions are set in that order.
  forms::alAbrirModal([&](QWidget* w) {
    qobject_cast<SeleccionAnimales*>(w)->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    control(w, "txtSiglaCompradora")->setText("COMPRA");
    // The box keeps three letters at most, so "COMPRA" is cut to "COM" as it is set.
    EXPECT_EQ(control(w, "txtSiglaCompradora")->text(), "COM") << "tres letras";
    control(w, "txtNombreComprador")->setText("Pedro");
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 9, 8));
    pulsa(w, "btnAceptar");
  });
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) { hoja = qobject_cast<VisorInforme*>(w)->documento().texto(0); });
  guion->respuestas = {dlg::Respuesta::Si};
  forms::muestraModal(forms::crea("frmDocumGL5"));
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL5", "frmConfGL5", "frmGL5"}));
  EXPECT_TRUE(hoja.contains("Novilla") && hoja.contains("Pedro") && hoja.contains("SEPTIEMBRE"));
  // Date and cause are joined to check both at once: 2024-09-08 from the header followed by the
  // cause G. If either were null the whole text would be null and the check would fail.
  EXPECT_EQ(bd.scalar("SELECT FechaBaja || CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-09-08G");
}

// The GL1 from the menu (no question) with its later pages first, and the
// reprint asked from the lots window only for a lot its date keeps out.
class VentanasGL1 : public VentanasDocumentos {
 protected:
  // Makes a finished lot of the given sire with 120 cows, enough to need the second and third
  // sheets. The GL1 date is a parameter because it decides whether the lot is offered: null for
  // one not yet printed. Each call adds 120 animals of its own, with the same names.
  qint32 lote(const QVariant& fechaGL1, qint64 semental) {
    const qint32 l = qint32(bd.insert("T_LOTES", {{"A_Fichas", semental}, {"A_Ganaderias", g::idGanaderia},
                                                  {"FechaFin", "2024-05-01"}, {"FechaGL1", fechaGL1}}));
    for (int i = 0; i < 120; ++i)
      bd.insert("T_HEMBRAS_LOTE", {{"A_Lotes", l}, {"A_Fichas_Vaca", animal(QString("V%1").arg(i), "2016-01-01")}});
    return l;
  }
};

TEST_F(VentanasGL1, PaginasYSelloDesdeElMenu) {
  const qint64 s = animal("Semental", "2010-01-01", "M");
  const qint32 l = lote(db::nulo(), s);
  forms::alAbrirModal([&](QWidget* w) {
    // The lot has no GL1 date, so the window offers it, already selected.
    EXPECT_EQ(qobject_cast<EleccionLote*>(w)->loteActual(), l);
    pulsa(w, "btnAceptar");
  });
  // The header does not close when accepted: the three sheets open over it and it is still there
  // after the button's action returns.
  forms::alAbrirModal([&](QWidget* w) {
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 6, 15));
    pulsa(w, "cmdAceptar");
    EXPECT_TRUE(w->isVisible()) << "la cabecera sigue abierta";
  });
  QStringList vistas;
  // One action for each sheet. They only note the window's name, so the order of the names is the
  // order in which the sheets were shown.
  for (int i = 0; i < 3; ++i) forms::alAbrirModal([&](QWidget* w) { vistas << w->objectName(); });
  guion->respuestas = {dlg::Respuesta::Si};
  QWidget* menu = forms::crea("frmDocumUnion");
  pulsa(menu, "cmdDocumGL1");
  delete menu;
  EXPECT_EQ(vistas, (QStringList{"frmDocum2gl1", "frmDocum3gl1", "frmdocumGL1"})) << "la primera hoja, la última";
  EXPECT_EQ(guion->ultimo(), QString::fromUtf8(unionDe(Documento::GL1).pregunta));
  // Three sheets are shown but the question comes once, after the last of them.
  EXPECT_EQ(guion->textosMostrados().count(QString::fromUtf8(unionDe(Documento::GL1).pregunta)), 1);
  EXPECT_EQ(bd.scalar("SELECT FechaGL1 FROM T_LOTES WHERE A_Lotes = ?", {l}).toString(), "2024-06-15");
  // Printing leaves the lot's key for the lots window to pick up, so that it can open on that lot.
  EXPECT_EQ(TomaLotePendiente(), l) << "la ventana de lotes se colocará en él";
}

TEST_F(VentanasGL1, ReimpresionPreguntadaSoloPorLaFecha) {
  const qint64 s = animal("Semental", "2010-01-01", "M");
  const qint32 impreso = lote("2023-01-01", s);
  // It has no sire and no GL1 date. It is kept out for a reason other than its date, so no
  // question may be asked about reprinting it.
  const qint32 sinSemental = qint32(bd.insert("T_LOTES", {{"A_Fichas", 0}, {"A_Ganaderias", g::idGanaderia}}));
  const QString pregunta = QString::fromUtf8(
      "El lote del semental seleccionado ya ha sido impreso,¿desea imprimirlo de nuevo?, en caso negativo se "
      "mostrarán los demás lotes");
  struct Caso {
    qint32 lote;
    dlg::Respuesta respuesta;
    bool pregunta, listado;
  };
  for (const Caso& c : {Caso{impreso, dlg::Respuesta::Si, true, true}, Caso{impreso, dlg::Respuesta::No, true, false},
                        Caso{sinSemental, dlg::Respuesta::Si, false, false}}) {
    // The log of dialogs is emptied for each case; the question from an earlier one would
    // otherwise be found again.
    guion->llamadas.clear();
    guion->respuestas = {c.respuesta};
    // Not a valid key, so a window that never opens cannot be taken for one that chose the lot.
    qint32 actual = -1;
    forms::alAbrirModal([&](QWidget* w) { actual = qobject_cast<EleccionLote*>(w)->loteActual(); });
    QWidget* w = forms::crea("frmGL1");
    // The lots window passes its lot and its mode in these properties, and they must be set before
    // the window is shown because the question depends on them.
    w->setProperty("idLote", c.lote);
    w->setProperty("modo", QString("Lotes"));
    forms::muestraModal(w);
    EXPECT_EQ(guion->textosMostrados().contains(pregunta), c.pregunta) << c.lote;
    // Yes brings the printed lot back as the current one. After No, or for the lot without a sire,
    // the window must stand on something else.
    EXPECT_EQ(actual == c.lote, c.listado) << c.lote;
    // Answering Yes to the reprint does not clear the old date by itself; here nothing is printed
    // afterwards, so it must stay.
    EXPECT_EQ(bd.scalar("SELECT FechaGL1 FROM T_LOTES WHERE A_Lotes = ?", {impreso}).toString(), "2023-01-01")
        << "la fecha se guarda hasta que otra impresión se confirme";
  }
}

}  // namespace

namespace {

// The box that hides the chosen animals shows its whole text in every work
// list that has one.
TEST_F(VentanasDocumentos, CasillaDeOcultarSeLeeEntera) {
  for (const char* nombre : {"frmWorkGl2Agrupacion", "frmWorkGl2Asociacion", "frmWorkGl2_BEXAL"}) {
    forms::alAbrirModal([&](QWidget* w) {
      // A fixed size makes the measure repeatable, and the layout only gives the box its real
      // width once the window is shown and its pending events are handled.
      w->resize(1366, 768);
      w->show();
      QApplication::processEvents();
      auto* chk = control<QCheckBox>(w, "chkMostrar");
      // The size hint is the width that the box needs for its whole text, so anything narrower
      // would cut it.
      EXPECT_GE(chk->width(), chk->sizeHint().width()) << nombre;
      // The box may sit inside other widgets, so its corner is converted to the window's
      // coordinates first. A box wide enough but partly outside the window would still be
      // unreadable.
      EXPECT_TRUE(w->rect().contains(QRect(chk->mapTo(w, QPoint(0, 0)), chk->size()))) << nombre;
    });
    forms::muestraModal(forms::crea(nombre));
  }
}

}  // namespace
