// The register menu, the book of one farm, the configuration windows and
// the print options, driven through their controls.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <optional>

#include "Apoyo.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "register/LibroRegistro.h"
#include "register/Ventanas.h"
#include "register/frmConfigurarRegistro.h"
#include "register/frmEditarConfRegistro.h"
#include "register/frmMenuRegistro.h"
#include "register/frmOpImpRegistro.h"
#include "register/frmRegistroV2.h"
#include "ui/Apariencia.h"
#include "support/Ventanas.h"
#include "ui/TextoEntero.h"

using namespace prueba;

namespace {

// A stand-in for a window of a later area: remembers its values.
struct Sustituto {
  // Registers a plain dialog under the given name and, when it opens, copies what the caller had
  // put in it. Both callbacks hold a pointer to this object, so it must live through the opening;
  // its destructor takes the name out of the register again.
  QString nombre;
  QVariantMap propiedades;
  QMap<QString, QString> textos;
  int abierta = 0;
  explicit Sustituto(const QString& n, QStringList controles = {}) : nombre(n) {
    forms::registra(nombre, [this, controles] {
      auto* w = new QDialog;
      w->setObjectName(nombre);
      w->setAttribute(Qt::WA_DeleteOnClose);
      // The caller fills these boxes by name. A name that belongs to a label, such as
      // lblNombreExplotacion, is a line edit here too, so that its text can be read back.
      for (const QString& c : controles) (new QLineEdit(w))->setObjectName(c);
      return w;
    });
    forms::alAbrirModal([this](QWidget* w) {
      ++abierta;
      // A plain QDialog does not declare the properties of the real window, so whatever the caller
      // sets with setProperty() is kept as a dynamic property and can be listed here.
      for (const QByteArray& p : w->dynamicPropertyNames()) propiedades[QString::fromLatin1(p)] = w->property(p);
      for (auto* e : w->findChildren<QLineEdit*>()) textos[e->objectName()] = e->text();
    });
  }
  ~Sustituto() { forms::olvidaRegistro(nombre); }
};

// Gives each test its own database, the registered windows and scripted answers to the messages.
// The cell formatter is set here as well, because the tests compare the grids by their text, as in
// "05/01/2024".
class Ventanas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  void SetUp() override {
    registro::RegistraVentanas();
    db::ModeloTabla::fijaFormateador([](const QVariant& v) { return core::TextoDeValor(v); });
  }
  void TearDown() override { cierraVentanas(); }
};

// The only farm is not an own one, so the menu has nothing to work on. The button, Ctrl+E and the
// printing of sheets each have to say so, hence the three equal messages.
TEST_F(Ventanas, MenuSinExplotacionesPropias) {
  anadeExplotacion(bd, "ES9", false);
  auto* menu = qobject_cast<frmMenuRegistro*>(forms::crea("frmMenuRegistro"));
  ASSERT_NE(menu, nullptr);
  menu->show();
  pulsa(menu, "cmdVerEstado");
  menu->activateWindow();
  // The shortcut is only delivered to an active window, so the key waits until the menu is one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
  QTest::keyClick(menu->grid(), Qt::Key_E, Qt::ControlModifier);
  menu->ImprimeHojasRegistro();
  EXPECT_EQ(guion->textosMostrados(), QStringList(3, "No se ha definido ninguna explotación"));
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());
}

TEST_F(Ventanas, MenuAbreElLibroDeLaExplotacion) {
  const qint32 otraGanaderia = anadeGanaderia(bd, "XYZ", "Otra");
  // Belongs to another herd and is listed all the same: the menu goes by own farms, which leaves
  // out ES789 alone.
  const qint32 dehesa = anadeExplotacion(bd, "ES123", true, "Dehesa", otraGanaderia);
  anadeExplotacion(bd, "ES456", true, "Monte");
  anadeExplotacion(bd, "ES789", false, "Ajena");
  anadeConf(bd, dehesa, 4);
  anadeApunte(bd, anadeFicha(bd, "ES01"), dehesa, dia(1), "ALTA");
  frmMenuRegistro menu;
  EXPECT_EQ(columna(menu.grid(), 0), QStringList({"ES123", "ES456"}));
  // ES456 has no configuration and shows an empty cell rather than a zero.
  EXPECT_EQ(columna(menu.grid(), 3), QStringList({"4", ""}));
  EXPECT_EQ(menu.grid()->model()->headerData(5, Qt::Horizontal).toString(), "B. I. Hembras");
  QString titulo;
  // Cannot be a real count, so a window that never opened would not pass for an empty book.
  int filas = -1;
  forms::alAbrirModal([&](QWidget* w) {
    titulo = w->windowTitle();
    filas = qobject_cast<frmRegistroV2*>(w)->grid()->model()->rowCount();
  });
  menu.cmdVerEstado_Click();
  EXPECT_EQ(titulo, "Registro de Explotaciones de Dehesa ES123");
  EXPECT_EQ(registro::tituloInformeRegistroTrabajo, "Dehesa ES123");
  EXPECT_EQ(filas, 1);

  pulsa(&menu, "cmdAyuda");
  EXPECT_EQ(guion->ultimo(), "La opción \"Ayuda\" todavía no está disponible en esta versión del programa.");
  // Until this line nothing is registered as frmAyuda and the button only shows the message; from
  // here on the same button opens a window.
  Sustituto ayuda("frmAyuda");
  pulsa(&menu, "cmdAyuda");
  EXPECT_EQ(ayuda.propiedades["lineas"].toStringList(), QStringList{"Ctrl+E Estado Actual"});
}

TEST_F(Ventanas, MenuImprimeHojas) {
  const qint32 a = anadeExplotacion(bd, "ES1");
  anadeConf(bd, a, 2);
  const qint64 id = anadeApunte(bd, anadeFicha(bd, "X", "M"), a, dia(1), "ALTA");
  bd.execute("UPDATE T_REGISTRO SET Declarado = 1");
  frmMenuRegistro menu;
  qint32 explotacion = 0;
  // The whole dialog is exercised inside the hook, while it is open. Refused pages leave it open,
  // so the same window goes on to try the next value.
  forms::alAbrirModal([&](QWidget* w) {
    explotacion = qobject_cast<frmOpImpRegistro*>(w)->Explotacion;
    // One text that is no number at all and one that is a number but not a whole one; both get the
    // same message.
    for (const char* malo : {"tres", "1,5"}) {
      control(w, "txtPagina")->setText(malo);
      pulsa(w, "btnAceptar");
      EXPECT_EQ(guion->ultimo(), "El número de pagina debe de ser un número.") << malo;
    }
    Sustituto hojas("frmInformeRegistro");
    control(w, "txtPagina")->setText("3");
    pulsa(w, "btnAceptar");
    EXPECT_EQ(hojas.propiedades["Explotacion"].toString(), QString::number(a));
    EXPECT_EQ(hojas.propiedades["numpag"].toInt(), 3);
    EXPECT_FALSE(hojas.propiedades["Todas"].toBool());
    // A page is read as every number: "1.500" is page 1500.
    Sustituto mil("frmInformeRegistro");
    control(w, "txtPagina")->setText("1.500");
    pulsa(w, "btnAceptar");
    EXPECT_EQ(mil.propiedades["numpag"].toInt(), 1500);
  });
  menu.ImprimeHojasRegistro();
  EXPECT_EQ(explotacion, a);
  // Printing also numbers the book: the declared movement ends on sheet 2, the one configured for
  // the farm.
  EXPECT_EQ(bd.scalar("SELECT Hoja FROM T_REGISTRO WHERE A_Registro = ?", {id}).toInt(), 2);
}

class LibroVentana : public Ventanas {
 protected:
  // The base class is already built when these initialisers run, so bd can be used. They come
  // before SetUp, which does not need the farms.
  qint32 finca = anadeExplotacion(bd, "ES100", true, "Dehesa");
  qint32 otra = anadeExplotacion(bd, "ES200", true, "Monte");

  frmRegistroV2* abre(qint32 explotacion) {
    auto* libro = qobject_cast<frmRegistroV2*>(forms::crea("frmRegistroV2"));
    // The name has to be spelled exactly like this. Qt would accept a different one as a new
    // dynamic property, and the book would not receive its farm. It is set before show().
    libro->setProperty("idExpotaciones", explotacion);
    libro->show();
    return libro;
  }
};

TEST_F(LibroVentana, ColumnasOrdenesYBusqueda) {
  // The two numbers sort differently by criterion: whole, A0412 comes before B0123; by the last
  // four digits, 0123 comes before 0412.
  const qint32 a = anadeFicha(bd, "ES0000000B0123"), b = anadeFicha(bd, "ES0000000A0412");
  anadeApunte(bd, a, finca, dia(5), "BAJA", "Baja Traslado");
  anadeApunte(bd, b, finca, dia(5), "ALTA", "Alta Traslado");
  anadeApunte(bd, b, otra, dia(7), "ALTA", "Compra");
  frmRegistroV2* libro = abre(finca);
  QTableView* grid = libro->grid();
  QStringList titulos;
  for (int i = 0; i < 12; ++i) titulos << grid->model()->headerData(i, Qt::Horizontal).toString();
  EXPECT_EQ(titulos, QStringList({"Fecha", "Nº Identificacion", "F. Nacimiento", "Sexo", "Raza", "Alta/Baja",
                                  "Causa Baja", "Guia", "Procedencia/Destino", "Declarado", "Reproductor",
                                  "Matadero"}));
  EXPECT_EQ(columna(grid, 0), QStringList({"05/01/2024", "05/01/2024"}));
  // Both movements are of the same day, and the entry comes first although it was added last.
  EXPECT_EQ(columna(grid, 6), QStringList({"Alta Traslado", "Baja Traslado"}));
  EXPECT_TRUE(control<QRadioButton>(libro, "opnFechaMov")->isChecked());
  control<QRadioButton>(libro, "opnIdentificaion")->click();
  EXPECT_EQ(columna(grid, 1), QStringList({"ES0000000A0412", "ES0000000B0123"}));

  control(libro, "txtBuscaCrotal")->setText("0123");
  pulsa(libro, "btnBuscaCrotal");
  EXPECT_TRUE(control<QRadioButton>(libro, "op4Digitos")->isChecked());
  // The search by four digits changes the order of the book, and in that order 0123 is the first
  // row. The number is found here, so there is no message.
  EXPECT_EQ(grid->currentIndex().row(), 0);
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_TRUE(control(libro, "txtBuscaCrotal")->text().isEmpty());

  control(libro, "txtBuscaCrotal")->setText("12");
  // Equivalences go by the end of the number: A0412 ends in 12 and is reported in both farms,
  // while B0123 contains 12 but does not end in it and is left out.
  pulsa(libro, "btnBuscaCrotal");
  EXPECT_EQ(guion->ultimo(),
            "Se han encontrado equivalencias al crotal 12 en las siguientes explotaciones: \r\n\r\n"
            "Explotación: (ES100) - Dehesa - Número identificación: ES0000000A0412\r\n"
            "Explotación: (ES200) - Monte - Número identificación: ES0000000A0412\r\n\r\n"
            "Debe cambiar al libro de alguna de dichas explotaciones para consultar sus datos.");
  EXPECT_EQ(grid->currentIndex().row(), 0);  // "0123" is the first key after "12"
  guion->llamadas.clear();
  pulsa(libro, "btnBuscaCrotal");
  EXPECT_TRUE(guion->textosMostrados().isEmpty());

  auto* combo = control<QComboBox>(libro, "cmbBuscar");
  combo->setCurrentIndex(1);
  // The handler is called directly after the index is set, and the limit of the search box is
  // checked once it has run.
  libro->cmbBuscar_Click();
  EXPECT_EQ(ui::MaximoTexto(control(libro, "txtBuscaCrotal")), 50);
  control(libro, "txtBuscaCrotal")->setText("G-1");
  pulsa(libro, "btnBuscaCrotal");
  EXPECT_EQ(guion->ultimo(), "El Código de Guía G-1 no se encuentra en ninguna explotación de esta ganadería.");
}

// In the book the guide number reads whole on every row, a long one far
// down the list too, and the free width goes to the origin or destination
// rather than to the slaughterhouse key at the end.
TEST_F(LibroVentana, GuiaEnteraYAnchoLibreParaLaProcedencia) {
  for (int i = 0; i < 120; ++i) {
    // The days repeat from 1 to 28, with the row number padded to twelve digits to keep the
    // animals distinct. Row 119, the one with the long guide number, falls on day 8; the seven
    // days before it hold five rows each, so by date at least 35 rows precede it.
    const qint64 k = anadeApunte(bd, anadeFicha(bd, QString("ES%1").arg(i, 12, 10, QLatin1Char('0'))), finca,
                                 dia(1 + i % 28), "ALTA", "Compra", db::nulo(), "ES999");
    bd.execute("UPDATE T_REGISTRO SET Numeroguia = ? WHERE A_Registro = ?",
               {i == 119 ? QString("G-000000119") : QString::number(i), k});
  }
  // The simulated screen has to be in place while the book opens, and is withdrawn straight
  // afterwards so that it does not reach other windows.
  ui::SimulaPantalla({1366, 768});
  frmRegistroV2* libro = abre(finca);
  ui::SimulaPantalla({});
  QApplication::processEvents();
  QTableView* grid = libro->grid();
  const int guia = grid->fontMetrics().horizontalAdvance("G-000000119");
  // Strictly wider than the bare text, because a cell also needs its margins.
  EXPECT_GT(grid->columnWidth(7), guia);
  const int matadero = grid->columnWidth(11), procedencia = grid->columnWidth(8);
  // The slaughterhouse column may exceed what its heading asks for by 20 pixels at most; the rest
  // of the free width must have gone elsewhere.
  EXPECT_LE(matadero, grid->horizontalHeader()->sectionSizeHint(11) + 20);
  EXPECT_GT(procedencia, matadero);
}

TEST_F(LibroVentana, ComandosAbrenLasVentanasDelLibro) {
  // Editing and removing need a current row, so an empty book answers both with the same message.
  // Adding needs none and opens its window below.
  frmRegistroV2* vacio = abre(otra);
  pulsa(vacio, "cmdModificacion");
  pulsa(vacio, "cmdBaja");
  EXPECT_EQ(guion->textosMostrados(), QStringList(2, "No hay entradas en el registro"));
  {
    // Each substitute lives in its own block, so its name is out of the register before the next
    // command is tried.
    Sustituto anadir("frmAnadirMovimiento", {"txtExplotacion", "lblNombreExplotacion"});
    pulsa(vacio, "cmdAnadir");
    EXPECT_EQ(anadir.propiedades["origen"].toString(), "Alta");
    EXPECT_EQ(anadir.propiedades["idExplotacion"].toInt(), otra);
    EXPECT_EQ(anadir.textos["txtExplotacion"], "ES200");
    EXPECT_EQ(anadir.textos["lblNombreExplotacion"], "Monte");
  }
  const qint64 id = anadeApunte(bd, anadeFicha(bd, "X"), finca, dia(1), "ALTA");
  frmRegistroV2* libro = abre(finca);
  {
    Sustituto editar("frmEditarRegistro", {"txtExplotacion"});
    pulsa(libro, "cmdModificacion");
    // The window receives the key of the movement on the current row, here the only one of the
    // farm.
    EXPECT_EQ(editar.propiedades["idRegistro"].toLongLong(), id);
    EXPECT_EQ(editar.propiedades["origen"].toString(), "Edicion");
    EXPECT_EQ(editar.textos["txtExplotacion"], "ES100");
  }
  {
    Sustituto imprimir("frmElegirComunidad");
    pulsa(libro, "cmdImprimir");
    EXPECT_EQ(imprimir.propiedades["idExplotacion"].toInt(), finca);
  }
  {
    Sustituto filtros("frmFiltrosInformeRegistro");
    pulsa(libro, "cmdInforme");
    EXPECT_EQ(filtros.abierta, 1);
    EXPECT_EQ(registro::idExplotacionInformeRegistroTrabajo, finca);
  }
  // Added behind the open window's back. RefrescaRegistro has to read the book again and place
  // itself on the key it is given.
  const qint64 otroId = anadeApunte(bd, anadeFicha(bd, "Y"), finca, dia(2), "ALTA");
  libro->RefrescaRegistro(otroId);
  EXPECT_EQ(libro->registroActual(), otroId);
}

// An exit to another own farm has its mirror there, an entry of the same animal and day. Here
// ES200 holds the entry that matches the exit from ES100. Deleting the exit removes both, so three
// rows become one: the entry of day 1.
TEST_F(LibroVentana, BajaBorraEntradaYEspejo) {
  const qint32 v = anadeFicha(bd, "ES1");
  anadeApunte(bd, v, finca, dia(1), "ALTA");
  anadeApunte(bd, v, finca, dia(5), "Baja", "Venta", {}, "ES200");
  anadeApunte(bd, v, otra, dia(5), "ALTA", "Compra", {}, "ES100");
  frmRegistroV2* libro = abre(finca);
  ASSERT_EQ(libro->grid()->model()->rowCount(), 2);
  // The book is ordered by date, so the second row is the exit of day 5.
  libro->grid()->setCurrentIndex(libro->grid()->model()->index(1, 0));
  guion->respuestas.push_back(dlg::Respuesta::Si);
  pulsa(libro, "cmdBaja");
  EXPECT_EQ(guion->ultimo(), "Esta seguro de querer eliminar esta entrada en el registro?");
  EXPECT_EQ(libro->grid()->model()->rowCount(), 1);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO").toInt(), 1);
}

class Configuracion : public Ventanas {
 protected:
  void SetUp() override {
    Ventanas::SetUp();
    // The herd is a global that the windows read, so it is set before a test creates one. It is
    // not restored in TearDown; each test of this fixture sets it anew.
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Propia");
  }
  QString caja(QWidget* w, const char* nombre) { return control(w, nombre)->text(); }
};

TEST_F(Configuracion, EditarYAceptar) {
  const qint32 a = anadeExplotacion(bd, "ES1", true, "Uno", g::idGanaderia);
  anadeExplotacion(bd, "ES2", true, "Dos", g::idGanaderia);
  auto* conf = qobject_cast<frmEditarConfRegistro*>(forms::crea("frmEditarConfRegistro"));
  conf->show();
  // Nobody has added a configuration: opening the window creates one row for each of the two
  // farms.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTROCONF").toInt(), 2);
  EXPECT_EQ(control<QLabel>(conf, "lblActivacion")->text(), "No se ha indicado ninguna fecha");
  // isVisibleTo() asks about the button itself with respect to its window. Outside editing,
  // Aceptar is hidden and the boxes are read-only.
  EXPECT_FALSE(control<QPushButton>(conf, "btnAceptar")->isVisibleTo(conf));
  EXPECT_TRUE(control(conf, "txtBalanceH")->isReadOnly());
  pulsa(conf, "btnEditar");
  EXPECT_FALSE(control(conf, "txtBalanceH")->isReadOnly());
  EXPECT_EQ(caja(conf, "txtBIHembrasNoReprod"), "0");
  EXPECT_EQ(conf->focusWidget()->objectName(), "txtHojaComienzo");

  // Two boxes are wrong at once. The females' balance is checked first, and the other gets its
  // message only when that one is mended; each time the focus goes to the box refused.
  control(conf, "txtBIMNoReprod")->setText("x");
  control(conf, "txtBalanceH")->setText("y");
  pulsa(conf, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "El balance inical de las hembras debe ser un número");
  EXPECT_EQ(conf->focusWidget()->objectName(), "txtBalanceH");
  control(conf, "txtBalanceH")->setText("7");
  pulsa(conf, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "El balance debe ser un número.");
  EXPECT_EQ(conf->focusWidget()->objectName(), "txtBIMNoReprod");
  control(conf, "txtBIMNoReprod")->setText("3");
  control(conf, "txtOrdenPortugal")->setText("40");
  pulsa(conf, "btnAceptar");
  EXPECT_FALSE(control<QPushButton>(conf, "btnAceptar")->isVisibleTo(conf));
  const db::Snapshot c = bd.snapshot("SELECT * FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {a});
  EXPECT_EQ(c.campo("BalanceInicialH").toInt(), 7);
  EXPECT_EQ(c.campo("BIMNoReprod").toInt(), 3);
  // The box txtOrdenPortugal is stored in the field ordenextremadura, and it is read back from
  // there after saving.
  EXPECT_EQ(c.campo("ordenextremadura").toInt(), 40);
  EXPECT_EQ(c.campo("HojaInicial").toInt(), 0);
  EXPECT_FALSE(c.campo("BIHembrasNoReprod").isNull());
  EXPECT_EQ(caja(conf, "txtOrdenPortugal"), "40");

  // Enter moves on like Tab and leaves the text alone.
  conf->activateWindow();
  control(conf, "txtBalanceM")->setFocus();
  QTest::keyClick(control(conf, "txtBalanceM"), Qt::Key_Return);
  EXPECT_NE(conf->focusWidget()->objectName(), "txtBalanceM");
}

// A balance is read as every number the program reads; what is not a whole
// number is refused with the box's own message and nothing is stored.
TEST_F(Configuracion, LosBalancesTecleadosSeLeenComoTodoNumero) {
  const qint32 a = anadeExplotacion(bd, "ES1", true, "Uno", g::idGanaderia);
  auto* conf = qobject_cast<frmEditarConfRegistro*>(forms::crea("frmEditarConfRegistro"));
  conf->show();
  // A dot is taken as a thousands separator only in a well-formed group: 1.500 is 1500, but 0.500
  // is refused. Spaces around the number are dropped, zero and negatives are valid, and an empty
  // box is not.
  const struct {
    const char* tecleado;
    std::optional<int> guardado;  // none: refused
    const char* mostrado;
  } casos[] = {
      {"1.500", 1500, "1500"}, {" 12 ", 12, "12"}, {"0", 0, "0"},   {"-3", -3, "-3"}, {"1.234.567", 1234567, "1234567"},
      {"1,5", {}, ""},         {"0.500", {}, ""},  {"abc", {}, ""}, {"", {}, ""}};
  for (const auto& c : casos) {
    // 77 is none of the values typed, so finding it afterwards proves that a refused text stored
    // nothing.
    bd.execute("UPDATE T_REGISTROCONF SET BalanceInicialH = 77 WHERE a_Explotaciones = ?", {a});
    pulsa(conf, "btnEditar");
    // Within the loop this name hides the fixture's helper caja().
    QLineEdit* caja = control(conf, "txtBalanceH");
    caja->clear();
    QTest::keyClicks(caja, QString::fromUtf8(c.tecleado));
    // The log is emptied just before accepting, so that an accepted value can be required to give
    // no message.
    guion->llamadas.clear();
    pulsa(conf, "btnAceptar");
    const QVariant v = bd.scalar("SELECT BalanceInicialH FROM T_REGISTROCONF WHERE a_Explotaciones = ?", {a});
    if (!c.guardado) {
      EXPECT_EQ(guion->ultimo(), "El balance inical de las hembras debe ser un número") << c.tecleado;
      EXPECT_EQ(v.toInt(), 77) << c.tecleado;
      continue;
    }
    EXPECT_TRUE(guion->llamadas.empty()) << c.tecleado;
    EXPECT_EQ(v.toInt(), *c.guardado) << c.tecleado;
    EXPECT_EQ(caja->text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
  }
}

// The window opens without farms too; what is asked of it is to say so when accepting.
TEST_F(Configuracion, SinExplotaciones) {
  frmEditarConfRegistro conf;
  pulsa(&conf, "btnEditar");
  pulsa(&conf, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "No tiene definida ninguna explotación");
}

TEST_F(Configuracion, CambiarFecha) {
  frmEditarConfRegistro conf;
  const QString pregunta =
      "Recuerde que a partir de la fecha que defina todos los movimientos de los animales quedaran reflejados en un "
      "registro provisional.¿Desea realmente cambiar esta fecha?";
  // No answer is queued, so the question is not taken as accepted and the calendar does not open.
  pulsa(&conf, "cmdCambiarFecha");
  EXPECT_EQ(guion->ultimo(), pregunta);
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Ninguno);
  EXPECT_TRUE(forms::modalesAbiertas().isEmpty());

  guion->respuestas.push_back(dlg::Respuesta::Si);
  // Agreeing to the question is not enough: leaving the calendar with cmdExit keeps the date null.
  forms::alAbrirModal([](QWidget* w) { pulsa(w, "cmdExit"); });
  pulsa(&conf, "cmdCambiarFecha");
  EXPECT_TRUE(bd.scalar("SELECT fechaactivacion FROM T_GANADERIAS WHERE A_Ganaderias = ?", {g::idGanaderia}).isNull());

  guion->respuestas.push_back(dlg::Respuesta::Si);
  forms::alAbrirModal([](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmEditarFechaActivacion");
    control<QCalendarWidget>(w, "dtaFecha")->setSelectedDate(QDate(2012, 3, 15));
    pulsa(w, "cmdAceptar");
  });
  pulsa(&conf, "cmdCambiarFecha");
  // The same date has two forms: 2012-03-15 in the table and 15/03/2012 in the label.
  EXPECT_EQ(bd.scalar("SELECT fechaactivacion FROM T_GANADERIAS WHERE A_Ganaderias = ?", {g::idGanaderia}).toString(),
            "2012-03-15");
  EXPECT_EQ(control<QLabel>(&conf, "lblActivacion")->text(), "15/03/2012");
}

TEST_F(Configuracion, ListaAntigua) {
  anadeExplotacion(bd, "ES1", true, "Uno", g::idGanaderia);
  anadeExplotacion(bd, "ES2", false, "Dos", g::idGanaderia);
  // The only one left out. This list goes by herd, not by ownership as the menu does, so ES2
  // appears although it is not an own farm.
  anadeExplotacion(bd, "ES3", true, "Tres", 999);
  frmConfigurarRegistro lista;
  EXPECT_EQ(columna(lista.grid(), 0), QStringList({"ES1", "ES2"}));
  EXPECT_EQ(lista.grid()->model()->headerData(3, Qt::Horizontal).toString(), "B. Inicial Machos");
  EXPECT_EQ(control<QPushButton>(&lista, "cmdExit")->text(), "Exit");
}

}  // namespace

// Every box shows a balance of seven digits whole beside its caption, in the
// window at its first size.
TEST_F(Configuracion, LasCajasMuestranUnBalanceEntero) {
  // The fixture is in the unnamed namespace closed above, which the rest of this same source can
  // still use.
  anadeExplotacion(bd, "ES1", true, "Uno", g::idGanaderia);
  auto* conf = qobject_cast<frmEditarConfRegistro*>(forms::crea("frmEditarConfRegistro"));
  conf->show();
  QApplication::processEvents();
  for (QLineEdit* c : conf->findChildren<QLineEdit*>()) {
    c->setText(QStringLiteral("1500000"));
    const QStyleOptionFrame marco = [c] {
      QStyleOptionFrame o;
      o.initFrom(c);
      return o;
    }();
    // The style gives the area left for the text inside the frame, which is narrower than the box.
    // Measuring the box itself could accept a number with its last digits cut off.
    const QRect texto = c->style()->subElementRect(QStyle::SE_LineEditContents, &marco, c);
    EXPECT_GE(texto.width() - 4, c->fontMetrics().horizontalAdvance(c->text())) << c->objectName().toStdString();
  }
}
