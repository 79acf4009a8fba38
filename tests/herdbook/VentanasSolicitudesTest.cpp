// The union's SOL3 and SOL4 and the association's documents from their
// menus to the printed sheet.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include "Apoyo.h"
#include "herdbook/Ventanas.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "ui/VisorInforme.h"

using namespace prueba;
using namespace herdbook;

namespace {

// These tests drive the union's and the association's request windows as a user would, from menu
// button to printed sheet. Each test first queues one handler per modal window with alAbrirModal,
// and the handlers run in the order in which the windows open. A single press or muestraModal then
// runs the whole chain, so handlers, scripted answers and rows must be in place before it. The
// handlers copy what they see into locals captured by reference, and the test checks these, the
// list of opened windows and the tables once the chain has returned.
class VentanasSolicitudes : public VentanasDocumentos {
 protected:
  // Joins the document's texts in order, each followed by a line break. A search for "\n22\n"
  // therefore finds a text that is exactly 22, and "Día\n05\nMes" finds three neighbouring texts.
  // The cast is not checked, so w has to be a VisorInforme.
  static QString hojaDe(QWidget* w) {
    const informe::Documento& d = qobject_cast<VisorInforme*>(w)->documento();
    QString t;
    for (int i = 0; i < d.cuenta(); ++i) t += d.texto(i) + "\n";
    return t;
  }
};

// The filter refuses years that are not four digits and stays open; the
// list marks on sel; the request lists the marked animals and asks nothing.
TEST_F(VentanasSolicitudes, Sol4DelFiltroAlDocumento) {
  // Only Toro meets both conditions of the list: Vaca fails by sex and Joven, born in 2020, by the
  // range that ends in 2002.
  animal("Toro", "2001-08-01", "M");
  animal("Vaca", "2001-08-01", "H");
  animal("Joven", "2020-08-01", "M");
  QString hoja, como, lista;
  forms::alAbrirModal([&](QWidget* w) {
    // Two digits are refused with a message. The window count is still 1 at that point, which
    // shows that the second handler has not been used up and remains for the real list.
    control(w, "txtGuarismoIni")->setText("19");
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8("* Introduzca el guarismo con 4 dígitos"));
    EXPECT_TRUE(forms::modalesAbiertas().size() == 1) << "la lista no se abre";
    control(w, "txtGuarismoIni")->setText("1900");
    // This press runs the list, the request and the sheet before it returns, so the visibility
    // check after it sees the filter once everything behind it has finished.
    pulsa(w, "cmdAceptar");
    EXPECT_TRUE(w->isVisible()) << "el filtro sigue abierto";
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* l = qobject_cast<ListaTrabajo*>(w);
    lista = columna(l->grid(), 4).join(",");
    // marcaActual works on the current row, so the row is made current first. Row 0 is Toro, the
    // only one listed.
    l->grid()->setCurrentIndex(l->grid()->model()->index(0, 0));
    l->marcaActual();
    pulsa(w, "cmdImprimir");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtGandero")->text(), "Juan Pérez");
    como = control(w, "txtPropietario")->text();
    control(w, "txtCiudad")->setText("Salamanca");
    // The sheet splits this date into separate texts: 05 with its leading zero, marzo in lower
    // case and 2024.
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 3, 5));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = hojaDe(w);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
  });
  bd.execute("UPDATE T_FICHAS SET sel = 1 WHERE Nombre = 'Joven'");  // left by another task
  // The menu is created but not shown as a modal, so it takes no handler and is missing from the
  // expected window list. The test owns it and deletes it.
  QWidget* menu = forms::crea("frmDocumUnion");
  pulsa(menu, "CMDSOL4");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmGuarismoSol4", "frmWorkSol4", "frmDocumSol4", "frmSol4"}));
  EXPECT_EQ(lista, "Toro") << "machos vivos de 1900 a 2002";
  EXPECT_EQ(como, "Representante");
  EXPECT_TRUE(hoja.contains("Toro") && !hoja.contains("Joven") && !hoja.contains("Vaca")) << hoja.toStdString();
  EXPECT_TRUE(hoja.contains("Salamanca\nDía\n05\nMes\nmarzo\nAño\n2024"));
  EXPECT_FALSE(guion->textosMostrados().join("").contains("¿")) << "no pregunta nada";
  // Two animals had a mark at some point, Joven from the UPDATE and Toro from the list. A count of
  // 1 means the leftover mark was cleared and the new one outlives the printing.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE sel <> 0"), 1) << "las marcas siguen";
}

TEST_F(VentanasSolicitudes, Sol3SinSelloYSinPregunta) {
  // The animal already has a GL5 date, so the last check can tell whether the request overwrites
  // it.
  const qint64 a = animal("Novilla", "2021-01-01", "H", {{"FechaGL-5", "2023-01-01"}});
  QString hoja;
  forms::alAbrirModal([&](QWidget* w) {
    // No row is chosen beforehand: the window has to open with a current row, here the only
    // animal.
    qobject_cast<SeleccionAnimales*>(w)->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(control(w, "txtNombre")->text(), "") << "la cabecera empieza vacía";
    EXPECT_EQ(control<QComboBox>(w, "cmbOrden")->currentIndex(), -1);
    control(w, "txtNombre")->setText("Juan");
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = hojaDe(w);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr) << "solo se imprime";
    // Counted while the sheet is on screen: one marked animal gives one row in T_GL5. The count
    // after the chain is 0, so the row lives only as long as the request.
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 1) << "sin líneas en blanco escritas";
  });
  QWidget* menu = forms::crea("frmDocumUnion");
  pulsa(menu, "cmdSol3");
  delete menu;
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumSOL3", "frmConfSOL3", "frmSOL3"}));
  EXPECT_TRUE(hoja.contains("Novilla") && hoja.contains("\n22\n"));
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL5"), 0);
  // SOL3 only asks, so the date must still be 2023-01-01 and not the day of printing.
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-5\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2023-01-01");
}

// The menu hands `modo` to the GL1 chooser and the shared request window;
// only the GL2 closes it.
TEST_F(VentanasSolicitudes, MenuDeLaAsociacion) {
  QStringList modos;
  for (const char* n : {"frmLG1Asociacion", "frmDocumSOL1Agrupacion", "frmDocumGL5Agrupacion"}) {
    // The real windows are replaced by empty dialogs, since only the window name and `modo` matter
    // here. The old registration is dropped before the new one is made under the same name.
    forms::olvidaRegistro(n);
    // n is captured by value because the factory runs after the loop has ended. The pointer stays
    // good, as it points to a string literal.
    forms::registra(n, [n] {
      auto* d = new QDialog;
      d->setObjectName(n);
      return d;
    });
  }
  forms::alAbrirModal([&](QWidget* menu) {
    // Each button opens one window, so one handler is queued just before each press. SOL1 and SOL2
    // open the same window and can be told apart only by `modo`.
    for (const char* b : {"cmdParteCubricion", "cmdSol1", "cmdSol2", "cmdGL5"}) {
      forms::alAbrirModal([&](QWidget* w) { modos << w->objectName() + ":" + w->property("modo").toString(); });
      pulsa(menu, b);
      EXPECT_TRUE(menu->isVisible()) << b;
    }
    // The GL2 window is left through its exit button without printing, and the menu must close all
    // the same.
    forms::alAbrirModal([](QWidget* w) { pulsa(w, "btnSalir"); });
    pulsa(menu, "cmdGL2");
    EXPECT_FALSE(menu->isVisible()) << "el GL2 cierra el menú";
  });
  forms::muestraModal(forms::crea("frmDocumAsociacion"));
  // The GL5 window gets no `modo`: reading a property that was never set gives an empty string,
  // hence the bare colon.
  EXPECT_EQ(modos, (QStringList{"frmLG1Asociacion:Informes", "frmDocumSOL1Agrupacion:SOL1",
                                "frmDocumSOL1Agrupacion:SOL2", "frmDocumGL5Agrupacion:"}));
}

// GL2: the first farm with its country, no limit while marking, the cut to
// 20 on printing with its message, no PDF, and Yes overwriting the date.
TEST_F(VentanasSolicitudes, Gl2DeLaAsociacion) {
  // The farm row has no country of its own. It names a locality and the locality a province, and
  // the header must still show ESPAÑA.
  const qint32 loc = qint32(bd.insert("T_LOCALIDADES", {{"Localidad", "Ledesma"}, {"A_Provincias", 37}}));
  bd.insert("T_EXPLOTACIONES", {{"Nombre", "La Dehesa"}, {"A_Ganaderias", g::idGanaderia}, {"A_Localidades", loc}});
  // The numbers are padded to two digits so that order by name is also order by number: B00 to
  // B22, 23 animals, three over the limit.
  for (int i = 0; i < 23; ++i) animal(QString("B%1").arg(i, 2, 10, QChar('0')), "2024-03-05", i % 2 ? "M" : "H");
  QString hoja, pais, mes;
  forms::alAbrirModal([&](QWidget* w) {
    pais = control(w, "txtPaisFinca")->text();
    // The month is read before it is overwritten, because its starting value, the month before
    // today's, is checked at the end.
    mes = control(w, "txtMes")->text();
    EXPECT_EQ(control(w, "txtNombrefinca")->text(), "La Dehesa");
    control(w, "txtMes")->setText("3");
    control(w, "txtaño")->setText("2024");
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardar"), nullptr);
    // Marks all 23 animals without complaint; the limit acts only on the next press, when
    // printing.
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdImprimir");
  });
  forms::alAbrirModal([&](QWidget* w) {
    hoja = hojaDe(w);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr);
  });
  // The answer is queued before the chain starts, because the question comes up inside it.
  guion->respuestas = {dlg::Respuesta::Si};
  forms::muestraModal(forms::crea("frmDocumGL2Asociacion"));
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL2Asociacion", "frmWorkGl2Asociacion", "frmGL2Asociacion"}));
  EXPECT_EQ(mes, QString::number(MesAnterior(QDate::currentDate()).month()));
  EXPECT_EQ(pais, "ESPAÑA");
  EXPECT_TRUE(guion->textosMostrados().join("|").contains("Ha selecionado mas de 20 ejemplares"));
  EXPECT_TRUE(hoja.contains("B19") && !hoja.contains("B20") && hoja.contains("ESPAÑA") && hoja.contains("MARZO"));
  // The date goes only to the printed animals, B00 to B19, and not to the three that were marked
  // and cut off.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-2\" IS NOT NULL"), 20);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2_REALIZADOS"), 0) << "la asociación no guarda documentos";
}

// GL3: "Propietario" only for an exact "P", no limit, hiding keeps the mark, PDF,
// Yes writes the header's date.
TEST_F(VentanasSolicitudes, Gl3DeLaAsociacion) {
  // A lower-case p must not count as P, so the capacity shown has to be "Representante".
  bd.execute("UPDATE T_GANADERIAS SET tiporepresentante = 'p' WHERE A_Ganaderias = ?", {g::idGanaderia});
  const qint64 a = animal("Vaca", "2019-05-01"), b = animal("Oculta", "2019-05-01");
  QString capacidad;
  forms::alAbrirModal([&](QWidget* w) {
    capacidad = control<QComboBox>(w, "cmbOrden")->currentText();
    control<QDateEdit>(w, "dtaFecha")->setDate(QDate(2024, 3, 5));
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    auto* s = qobject_cast<SeleccionAnimales*>(w);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdGuardar"), nullptr);
    s->grid()->setCurrentIndex(s->grid()->model()->index(1, 0));
    s->marcaActual(false);  // "Oculta"
    // The tick and cmdAceptar hide the current animal, "Oculta". Its row in T_GL3 must survive,
    // since that row is what takes it into the document.
    control<QCheckBox>(w, "chkMostrar")->click();
    pulsa(w, "cmdAceptar");
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3"), 1) << "ocultar no desmarca";
    // With "Oculta" hidden, row 0 is "Vaca". Both animals are now marked although only one is
    // visible.
    s->grid()->setCurrentIndex(s->grid()->model()->index(0, 0));
    s->marcaActual(false);
    pulsa(w, "btnAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) { EXPECT_NE(w->findChild<QPushButton*>("cmdGuardarPDF"), nullptr); });
  guion->respuestas = {dlg::Respuesta::Si};
  forms::muestraModal(forms::crea("frmConfGL3Asociacion"));
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmConfGL3Asociacion", "frmDocumGL3Asociacion", "frmGL3Asociacion"}));
  EXPECT_EQ(capacidad, "Representante");
  EXPECT_EQ(bd.scalar("SELECT \"FechaGL-3\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).toString(), "2024-03-05");
  // The hidden animal stayed marked: the document lists and stamps it.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ? AND nomostrarGL3 = 1 AND \"FechaGL-3\" = '2024-03-05'",
                   {b}),
            1);
}

// GL4: years of four digits in order, the whole years, the cut to 49.
TEST_F(VentanasSolicitudes, Gl4DeLaAsociacion) {
  // Fifty animals, X00 to X49, one over the limit. X00 left on the first day of 2023 and the
  // others at 20:00 on the last, so an upper bound of plain 2023-12-31 compared as text would lose
  // 49 of them. X01 starts with sel set and must be listed too.
  for (int i = 0; i < 50; ++i)
    animal(QString("X%1").arg(i, 2, 10, QChar('0')), "2015-01-01", "H",
           {{"FechaBaja", i == 0 ? "2023-01-01" : "2023-12-31 20:00"}, {"sel", i == 1 ? 1 : 0}});
  QString hoja;
  int filas = 0;
  forms::alAbrirModal([&](QWidget* w) {
    struct Caso {
      const char *desde, *hasta, *foco;
    };
    // Three ways to fail: a start year of two digits, a start later than the end, and an empty
    // end. The focus goes to the start box in the first two cases and to the end box in the third.
    for (const Caso& c : {Caso{"23", "2023", "txtOrigen"}, Caso{"2024", "2023", "txtOrigen"}, Caso{"2023", "", "txtFin"}}) {
      control(w, "txtOrigen")->setText(c.desde);
      control(w, "txtFin")->setText(c.hasta);
      pulsa(w, "cmdAceptar");
      EXPECT_EQ(guion->ultimo(), QString("El año no es correcto")) << c.desde << c.hasta;
      // QApplication::focusWidget is null when no window of the program is active, as may happen
      // without a screen. The window's own focus widget is used then.
      EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : w->focusWidget()->objectName(),
                c.foco);
    }
    EXPECT_EQ(forms::modalesAbiertas().size(), 1);
    control(w, "txtOrigen")->setText("2023");
    control(w, "txtFin")->setText("2023");
    control<QDateEdit>(w, "ccExpedicion")->setDate(QDate(2024, 3, 5));
    pulsa(w, "cmdAceptar");
  });
  forms::alAbrirModal([&](QWidget* w) {
    // Rows are counted before marking, to show that the list itself has no limit: 50 here, 49 on
    // the sheet.
    filas = qobject_cast<ListaTrabajo*>(w)->grid()->model()->rowCount();
    pulsa(w, "cmdMarcar");
    pulsa(w, "cmdImprimir");
  });
  forms::alAbrirModal([&](QWidget* w) { hoja = hojaDe(w); });
  guion->respuestas = {dlg::Respuesta::Si};
  forms::muestraModal(forms::crea("frmDocumGL4Asociacion"));
  EXPECT_EQ(forms::modalesAbiertas(), (QStringList{"frmDocumGL4Asociacion", "frmWorkGL4Asociacion", "frmGL4Asociacion"}));
  EXPECT_EQ(filas, 50) << "el animal con sel también se ve";
  EXPECT_TRUE(guion->textosMostrados().join("|").contains("Ha selecionado mas de 49 ejemplares"));
  EXPECT_TRUE(hoja.contains("X48") && !hoja.contains("X49") && hoja.contains("MARZO"));
  // X00 to X48 get the date from the header; X49, cut from the sheet, gets none.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE \"FechaGL-4\" = '2024-03-05'"), 49);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4"), 0);
}

}  // namespace
