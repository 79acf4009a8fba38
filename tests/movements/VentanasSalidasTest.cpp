// The sale, death and slaughter windows: choosing animals, the checks in
// their order, and a recording from the window.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "Apoyo.h"
#include "movements/Ventanas.h"
#include "movements/frmBajaMuertes.h"
#include "movements/frmBajaSacrificio.h"
#include "movements/frmBajaVenta.h"
#include "movements/frmEditarVenta.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"

using namespace prueba;

namespace {

class VentanasSalidas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = 0, toro = 0, vaca = 0;
  void SetUp() override {
    movements::RegistraVentanas();
    formatoSpanish();
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Mia");
    anadeGanaderia(bd, "XYZ", "Compradora", "");
    finca = anadeExplotacion(bd, "ES001", "Dehesa", true);
    toro = ficha("Bravo", "ES01");
    vaca = ficha("Linda", "ES02");
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01' WHERE A_Ganaderias = ?", {g::idGanaderia});
  }
  void TearDown() override { cierraVentanas(); }
  qint32 ficha(const QString& nombre, const QString& id) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", "M"},
                                                      {"Numero", "7"},
                                                      {"NumeroIdentificacion", id},
                                                      {"A_Ganaderias", g::idGanaderia},
                                                      {"A_Explotaciones", finca}}));
  }
  template <class T>
  T* abre(const char* nombre) {
    auto* w = qobject_cast<T*>(forms::crea(nombre));
    EXPECT_NE(w, nullptr);
    w->carga();
    return w;
  }
  // Makes the candidate of that name current.
  static void situa(movements::MarcoSalida* w, const QString& nombre) {
    const QStringList nombres = columna(w->gridCompras(), 1);
    movements::PonFila(w->gridCompras(), static_cast<int>(nombres.indexOf(nombre)));
  }
};

// The list of chosen animals reads in the candidates' letter.
TEST_F(VentanasSalidas, LasDosListasConLaMismaLetra) {
  for (const char* nombre : {"frmBajaMuertes", "frmBajaVenta"}) {
    auto* w = abre<movements::MarcoSalida>(nombre);
    w->resize(1024, 740);
    w->show();
    QApplication::processEvents();
    const QFont arriba = w->gridCompras()->font(), abajo = w->gridToros()->font();
    EXPECT_EQ(abajo.family(), arriba.family()) << nombre;
    EXPECT_EQ(abajo.pointSizeF(), arriba.pointSizeF()) << nombre;
    EXPECT_EQ(w->gridToros()->horizontalHeader()->font().pointSizeF(),
              w->gridCompras()->horizontalHeader()->font().pointSizeF())
        << nombre;
    w->close();
  }
  // The sales editor's animals, under its list of sales, the same.
  auto* e = qobject_cast<frmEditarVenta*>(forms::crea("frmEditarVenta"));
  ASSERT_NE(e, nullptr);
  e->show();
  QApplication::processEvents();
  EXPECT_EQ(e->gridToros()->font().pointSizeF(), e->gridVentas()->font().pointSizeF());
  EXPECT_EQ(e->gridToros()->horizontalHeader()->font().pointSizeF(),
            e->gridVentas()->horizontalHeader()->font().pointSizeF());
  e->close();
}

// On the smallest screen every search box of a sale shows what is typed in
// it: a name, a whole identification number.
TEST_F(VentanasSalidas, LasBusquedasDeLaVentaCabenEnLaPantallaPequena) {
  ui::SimulaPantalla(QSize(1024, 768));
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  w->show();
  QApplication::processEvents();
  EXPECT_LE(w->width(), 1024);
  const auto muestra = [&](const char* caja, const QString& texto) {
    auto* c = w->findChild<QLineEdit*>(caja);
    ASSERT_NE(c, nullptr) << caja;
    EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(texto)) << caja << " mide " << c->width();
  };
  muestra("txtNombre", "Castañuela Brava");
  muestra("txtBusNumIden", "ES060000004676");
  muestra("txtCrotal", "4676");
  muestra("txtBuscaNumero", "045");
  w->close();
  ui::SimulaPantalla({});
}

TEST_F(VentanasSalidas, VentaDesdeLaVentana) {
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  situa(w, "Bravo");
  w->elige();
  EXPECT_TRUE(guion->llamadas.empty());  // the first animal asks nothing
  control(w, "txtDocumSanitario")->setText("DOC1");
  control(w, "txtDestino")->setText("DEST");
  situa(w, "Linda");
  w->elige();
  ASSERT_EQ(w->elegidos().size(), 2);
  EXPECT_EQ(w->elegidos()[1].documento, "DOC1");
  EXPECT_EQ(w->elegidos()[1].destino, "DEST");
  // A duplicate changes no row.
  w->seleccionaElegido(0);
  control(w, "txtDocumSanitario")->setText("OTRO");
  w->elige();
  EXPECT_EQ(guion->ultimo(), "El toro con el número identificativo: ES02, nombre: Linda, ya está seleccionado para vender");
  EXPECT_EQ(w->elegidos()[1].documento, "DOC1");
  EXPECT_EQ(w->elegidos()[0].documento, "OTRO");
  EXPECT_EQ(w->filaElegida(), 0);
  EXPECT_EQ(control<QLabel>(w, "lblNToros")->text(), "2");

  // Checks in order: no buyer.
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Tiene que escoger obligatoriamente una ganadería para realizar una venta.");
  auto* combo = control<QComboBox>(w, "Combo_GANADERIA");
  EXPECT_EQ(combo->itemText(0), "GANADERO PARTICULAR (NO DESEO DECLARAR NINGUNA GANADERIA)");
  combo->setCurrentIndex(1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->llamadas.back().texto.left(41), QString(43, '*').left(41));
  EXPECT_EQ(bd.scalar("SELECT Sigla FROM T_GRUPOS_VENTA").toString(), "XYZ");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_REGISTRO").toInt(), 2);
  EXPECT_TRUE(w->elegidos().isEmpty());
  EXPECT_EQ(w->gridCompras()->model()->rowCount(), 0);  // the sold animals left the list
}

// The price typed for an animal of the sale: a negative one has the message
// of every price, a word the form's own; a good one is taken.
TEST_F(VentanasSalidas, ElPrecioDeUnAnimalDeLaVenta) {
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  situa(w, "Bravo");
  w->elige();
  ASSERT_EQ(w->elegidos().size(), 1);
  for (const auto& [tecleado, mensaje] :
       {std::pair{"-3", "Revise el precio: no puede ser un número negativo."},
        std::pair{"abc", "Sólo puede introducir carácteres numéricos, para el valor del precio particular del toro"}}) {
    SCOPED_TRACE(tecleado);
    guion->textos = {QString::fromUtf8(tecleado)};
    w->gridToros_DblClick();
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(mensaje));
    EXPECT_EQ(w->elegidos()[0].precio, "");
  }
  guion->textos = {QStringLiteral("1.500,25")};
  w->gridToros_DblClick();
  EXPECT_EQ(w->elegidos()[0].precio, "1.500,25");
}

TEST_F(VentanasSalidas, VentaConfirmacionNegadaNoEscribe) {
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  situa(w, "Bravo");
  w->elige();
  control<QComboBox>(w, "Combo_GANADERIA")->setCurrentIndex(1);
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::No};  // go on without document; then No
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Va a proceder a la grabación de una venta en la Base de Datos.¿Desea continuar?");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_VENTA").toInt(), 0);
  EXPECT_EQ(w->elegidos().size(), 1);
  EXPECT_FALSE(control(w, "txtDocumSanitario")->isEnabled());
}

TEST_F(VentanasSalidas, MuertesComprobacionesYGrabacion) {
  auto* w = abre<frmBajaMuertes>("frmBajaMuertes");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Tiene que escoger obligatoriamente una causa de muerte.");
  control<QComboBox>(w, "Combo_Causa_Muertes")->setCurrentIndex(1);
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Tiene que escoger obligatoriamente los toros que han muerto.");
  situa(w, "Linda");
  pulsa(w, "cmdIncluir");
  control(w, "txtDocumSanitario")->setText("D");
  w->seleccionaElegido(0);
  control(w, "txtDocumSanitario")->setText("D9");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), QString(40, '*') + "\rToro seleccionado como muerto: \r" + QString(40, '*') +
                                 "\rES02,  Linda\r");
  EXPECT_EQ(bd.scalar("SELECT CausaBaja || A_CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).toString(), "M2");
  EXPECT_EQ(bd.scalar("SELECT Numeroguia FROM T_REGISTRO").toString(), "D9");
}

TEST_F(VentanasSalidas, MuerteRechazadaOFallidaDiceQueNoSeHaGrabadoNada) {
  auto* w = abre<frmBajaMuertes>("frmBajaMuertes");
  control<QComboBox>(w, "Combo_Causa_Muertes")->setCurrentIndex(1);
  situa(w, "Linda");
  pulsa(w, "cmdIncluir");
  w->seleccionaElegido(0);
  control(w, "txtDocumSanitario")->setText("D9");
  const QString antes = volcado(bd);
  // A date four years ahead.
  auto* fecha = w->findChild<QDateEdit*>("dtFechaBaja");
  const QDate lejos = QDate::currentDate().addYears(4);
  fecha->setDate(lejos);
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "La fecha de baja del ejemplar Linda (ES02) (" + lejos.toString("dd/MM/yyyy") +
                                 ") es posterior a la fecha de hoy.");
  fecha->setDate(QDate::currentDate());
  // A failed write, and a lock.
  {
    FalloEscritura f(1);
    pulsa(w, "btnAceptar");
  }
  EXPECT_TRUE(guion->ultimo().startsWith(
      "Se ha producido un error en la Base de Datos, por favor, consulte con su distribuidor\nNo se ha grabado nada.\n"))
      << guion->ultimo().toStdString();
  EXPECT_EQ(movements::TextoErrorBaseDatos(db::Error("ocupada", 5)),
            "Se ha producido un error en la Base de Datos, por favor, consulte con su distribuidor\n"
            "La base de datos está ocupada por otro programa y no se ha grabado nada. Inténtelo de nuevo dentro de "
            "unos momentos.");
  // The animal left meanwhile (the window still lists it).
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-01-02' WHERE A_Fichas = ?", {vaca});
  const QString vendida = volcado(bd);
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "El ejemplar Linda (ES02) ya no está en la ganadería: fue dado de baja el 02/01/2024. "
                             "No se ha grabado nada.");
  EXPECT_EQ(volcado(bd), vendida);
  EXPECT_EQ(w->elegidos().size(), 1);  // kept, to be put right
  bd.execute("UPDATE T_FICHAS SET FechaBaja = NULL WHERE A_Fichas = ?", {vaca});
  EXPECT_EQ(volcado(bd), antes);
}

TEST_F(VentanasSalidas, VentaConComisionQueNoEsNumero) {
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  situa(w, "Bravo");
  w->elige();
  control<QComboBox>(w, "Combo_GANADERIA")->setCurrentIndex(1);
  control(w, "txtComision")->setText("abc");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Revise la comisión: no es un número. Escríbalo con coma decimal, por ejemplo 1.000,50.");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_GRUPOS_VENTA").toInt(), 0);
}

TEST_F(VentanasSalidas, SacrificioEligeConEnterYNoConOtrasTeclas) {
  bd.insert("T_MATADEROS", {{"NOMBRE", "Sur"}, {"NUMEXPLOTACION", "M1"}});
  auto* w = abre<frmBajaSacrificio>("frmBajaSacrificio");
  w->show();
  situa(w, "Bravo");
  w->gridCompras()->setFocus();
  QTest::keyClick(w->gridCompras(), Qt::Key_X);
  EXPECT_TRUE(w->elegidos().isEmpty());
  QTest::keyClick(w->gridCompras(), Qt::Key_Return);
  ASSERT_EQ(w->elegidos().size(), 1);
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Tiene que escoger obligatoriamente un matadero.");
  control<QComboBox>(w, "Combo_Mataderos")->setCurrentIndex(0);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnAceptar");
  EXPECT_EQ(bd.scalar("SELECT CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {toro}).toString(), "S");
  EXPECT_EQ(bd.scalar("SELECT CodigoProcenDest || Causa FROM T_REGISTRO").toString(), "M1SACRIFICIO");
  EXPECT_EQ(control<QLabel>(w, "lblNToros")->text(), "0");
}

}  // namespace

#include "movements/Salidas.h"
#include "movements/frmEditarVenta.h"

namespace {

TEST_F(VentanasSalidas, EditorDeVentas) {
  auto* vacio = abre<frmEditarVenta>("frmEditarVenta");
  pulsa(vacio, "btnModificar");
  EXPECT_EQ(guion->ultimo(), "No hay ejemplares para editar");
  pulsa(vacio, "btnBorrar");
  EXPECT_EQ(guion->ultimo(), "Seleccione una venta antes de borrar");
  vacio->close();

  movements::Venta v;
  v.fecha = QDate(2024, 5, 2);
  v.idComprador = movements::kCompradorParticular;
  v.sigla = "PAR";
  v.destinatario = "Juan";
  auto c = movements::CandidatosSalida(movements::OrdenSalida::Ninguno);
  v.animales = {movements::AnimalSalidaDeCandidato(c, 0), movements::AnimalSalidaDeCandidato(c, 1)};
  movements::GrabaVenta(v, registro::Activacion{}, QDate(2024, 6, 1));
  auto* w = abre<frmEditarVenta>("frmEditarVenta");
  EXPECT_EQ(w->gridToros()->rowCount(), 2);
  EXPECT_TRUE(control(w, "txtDestinatario")->isVisibleTo(w));
  EXPECT_EQ(control(w, "txtDestinatario")->text(), "Juan");
  // Ctrl+O does nothing while "Grabar" is hidden.
  w->show();
  QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
  EXPECT_FALSE(w->editando());
  pulsa(w, "btnModificar");
  EXPECT_TRUE(w->editando());
  control(w, "txtComision")->setText("1.5");
  w->gridToros()->selectRow(1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnEliminar");
  EXPECT_EQ(guion->ultimo(),
            "Desea borrar este toro?\r\nAl grabar la venta, Linda (ES02) vuelve a la ganadería como ejemplar vivo (se "
            "anula su baja por venta); su apunte de baja en el libro de registro se conserva, como al borrar la venta "
            "entera.");
  pulsa(w, "btnGrabar");
  EXPECT_FALSE(w->editando());
  EXPECT_DOUBLE_EQ(bd.scalar("SELECT COMISION FROM T_GRUPOS_VENTA").toDouble(), 1.5);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE FechaBaja IS NULL AND A_Fichas IN (?, ?)", {toro, vaca}).toInt(), 1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnBorrar");
  EXPECT_EQ(guion->ultimo(), "Desea borrar esta venta con todos sus detalles?");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE FechaBaja IS NULL AND A_Fichas IN (?, ?)", {toro, vaca}).toInt(), 2);
  EXPECT_EQ(w->gridVentas()->model()->rowCount(), 0);
}

}  // namespace

namespace {

// The exit date typed key by key into the real box, the death saved with the
// mouse.
TEST_F(VentanasSalidas, LaFechaDeBajaTecleadaEsLaQueSeGraba) {
  const QString kAbril = QStringLiteral(
      "La fecha 31/04/2024 no existe: abril de 2024 tiene 30 días.\n\nCorríjala, o pulse Esc para volver a la fecha "
      "anterior.");
  for (const char* fecha : {"31/04/2024", "10/03/2021"}) {
    auto* w = abre<frmBajaMuertes>("frmBajaMuertes");
    ASSERT_TRUE(activa(w));
    control<QComboBox>(w, "Combo_Causa_Muertes")->setCurrentIndex(1);
    guion->llamadas.clear();
    tecleaFecha(control<QDateEdit>(w, "dtFechaBaja"), fecha);
    situa(w, "Linda");
    QTest::mouseClick(control<QPushButton>(w, "cmdIncluir"), Qt::LeftButton);
    w->seleccionaElegido(0);
    control(w, "txtDocumSanitario")->setText("D9");
    QTest::mouseClick(control<QPushButton>(w, "btnAceptar"), Qt::LeftButton);
    const QStringList filas = prueba::filas(bd, "SELECT ifnull(FechaBaja, '') FROM T_FICHAS WHERE A_Fichas = ?", {vaca});
    if (QString(fecha) == "10/03/2021") {
      EXPECT_EQ(filas, QStringList{"2021-03-10"}) << guion->textosMostrados().join("|").toStdString();
    } else {
      EXPECT_EQ(filas, QStringList{""});
      EXPECT_EQ(guion->textosMostrados(), (QStringList{kAbril, kAbril}));
      EXPECT_TRUE(control<QDateEdit>(w, "dtFechaBaja")->hasFocus());
    }
    cierraVentanas();
  }
}

}  // namespace

namespace {

// The sales editor with a sale of both animals recorded, shown and active.
class EditorVentasVentana : public VentanasSalidas {
 protected:
  qint64 grupo = 0;
  int fichas = 0;
  frmEditarVenta* w = nullptr;
  void SetUp() override {
    VentanasSalidas::SetUp();
    movements::Venta v;
    v.fecha = QDate(2024, 5, 2);
    v.idComprador = bd.scalar("SELECT A_Ganaderias FROM T_GANADERIAS WHERE Sigla = 'XYZ'").toInt();
    v.sigla = "XYZ";
    auto c = movements::CandidatosSalida(movements::OrdenSalida::Ninguno);
    v.animales = {movements::AnimalSalidaDeCandidato(c, 0), movements::AnimalSalidaDeCandidato(c, 1)};
    v.animales[0].precio = "100";
    v.animales[1].precio = "12.345,67";
    grupo = movements::GrabaVenta(v, registro::Activacion{}, QDate(2024, 6, 1)).idGrupo;
    // With both parents, as an animal added in the editor must have them.
    const qint32 padre = ficha("Semental", "ES90"), madre = ficha("Madre", "ES91");
    bd.execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ?, FechaNacimiento = '2020-03-01' WHERE A_Fichas IN (?, ?)",
               {padre, madre, toro, vaca});
    fichas = bd.scalar("SELECT count(*) FROM T_FICHAS").toInt();
    w = abre<frmEditarVenta>("frmEditarVenta");
    ASSERT_TRUE(activa(w));
  }
  void eligeFila(int fila) {
    QTableWidget* g = w->gridToros();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 4)).center());
  }
  void teclea(const char* caja, const QString& texto) {
    QLineEdit* e = control(w, caja);
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClicks(e, texto);
  }
  QString precio(qint32 ficha) {
    return bd.scalar("SELECT printf('%.2f', PRECIOEUROS) FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?", {ficha})
        .toString();
  }
  QStringList nombres() { return columna(w->gridToros(), 4); }
};

// A stored animal chosen in the grid, a new price typed and accepted: the
// save writes it, to the cent, into that animal's own line. The sale keeps
// its animals, the herd its count, the animal its exit.
TEST_F(EditorVentasVentana, ElPrecioNuevoVaASuLinea) {
  const QVariant linea = bd.scalar("SELECT A_Ejemplares_Grupo FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?", {toro});
  const struct {
    const char* tecleado;
    QString guardado, mostrado;
  } casos[] = {{"1234,56", "1234.56", "1234,56"}, {"2500.75", "2500.75", "2500,75"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    pulsa(w, "btnModificar");
    eligeFila(0);
    EXPECT_EQ(control(w, "txtNombre")->text(), "Bravo");
    EXPECT_TRUE(control(w, "txtNombre")->isReadOnly());  // the card's, not the sale's
    teclea("txtEuros", c.tecleado);
    pulsa(w, "btnAceptar");
    EXPECT_EQ(nombres(), (QStringList{"Bravo", "Linda"}));
    EXPECT_EQ(control(w, "txtNombre")->text(), "");  // the panel is clear for an added animal
    EXPECT_FALSE(control(w, "txtNombre")->isReadOnly());
    pulsa(w, "btnGrabar");
    EXPECT_FALSE(w->editando());
    EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_GRUPOS_VENTA = ?", {grupo}).toInt(), 2);
    EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS").toInt(), fichas);
    EXPECT_EQ(bd.scalar("SELECT A_Ejemplares_Grupo FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?", {toro}), linea);
    EXPECT_EQ(precio(toro), c.guardado);
    EXPECT_EQ(precio(vaca), "12345.67");  // saved again, every cent kept
    EXPECT_EQ(bd.scalar("SELECT FechaBaja || CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {toro}).toString(),
              "2024-05-02V");
    eligeFila(0);
    EXPECT_EQ(control(w, "txtEuros")->text(), c.mostrado);
  }
  // The panel follows the row the arrow keys reach.
  QTest::keyClick(w->gridToros(), Qt::Key_Down);
  EXPECT_EQ(control(w, "txtNombre")->text(), "Linda");
  EXPECT_EQ(control(w, "txtEuros")->text(), "12345,67");
}

// A stored price's pesetas shown as typed pesetas are (no thousands); euros
// and pesetas of every size typed convert into a text that Aceptar reads
// back, and the save stores the euros shown.
TEST_F(EditorVentasVentana, LosPreciosDeCadaTamanoSeLeenComoSeMuestran) {
  pulsa(w, "btnModificar");
  eligeFila(1);
  EXPECT_EQ(control(w, "txtEuros")->text(), "12345,67");
  EXPECT_EQ(control(w, "txtPesetas")->text(), "2054147");
  const struct {
    const char* caja;
    const char* tecleado;
    const char* mostrado;
  } casos[] = {{"txtEuros", "1.234.567,89", "205414813"},
               {"txtEuros", "6.010,13", "1000001"},
               {"txtPesetas", "2.054.147", "12345,67"},
               {"txtPesetas", "999999999", "6010121,04"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    teclea(c.caja, QString::fromUtf8(c.tecleado));
    EXPECT_EQ(control(w, c.caja == QByteArray("txtEuros") ? "txtPesetas" : "txtEuros")->text(), c.mostrado);
  }
  pulsa(w, "btnAceptar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  pulsa(w, "btnGrabar");
  EXPECT_EQ(precio(vaca), "6010121.04");
  eligeFila(1);
  EXPECT_EQ(control(w, "txtPesetas")->text(), "999999999");
}

// Every amount typed for a stored animal is stored as meant and shown again
// as stored, its pesetas as the box writes them; a negative, a word or an
// empty box is refused with the line and the database unchanged, and the
// emptied box empties the other.
TEST_F(EditorVentasVentana, CadaPrecioTecleadoSeGuardaComoSeQuiere) {
  const struct {
    const char* tecleado;
    const char* guardado;
    const char* euros;  // shown again
    const char* pesetas;
  } casos[] = {
      {"0", "0.00", "0", "0"},
      {"0,01", "0.01", "0,01", "2"},
      {"0.500", "0.50", "0,5", "83"},
      {"1,5", "1.50", "1,5", "250"},
      {"1.5", "1.50", "1,5", "250"},
      {"1.500", "1500.00", "1500", "249579"},
      {"1.500,25", "1500.25", "1500,25", "249621"},
      {"12.345,67", "12345.67", "12345,67", "2054147"},
      {"1.234.567,89", "1234567.89", "1234567,89", "205414813"},
      {"9.999.999.999,99", "9999999999.99", "9999999999,99", "1663859999998"},
      {" 12 ", "12.00", "12", "1997"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    pulsa(w, "btnModificar");
    eligeFila(0);
    teclea("txtEuros", QString::fromUtf8(c.tecleado));
    EXPECT_EQ(control(w, "txtPesetas")->text(), c.pesetas);
    pulsa(w, "btnAceptar");
    pulsa(w, "btnGrabar");
    EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
    EXPECT_EQ(precio(toro), c.guardado);
    eligeFila(0);
    EXPECT_EQ(control(w, "txtEuros")->text(), c.euros);
    EXPECT_EQ(control(w, "txtPesetas")->text(), c.pesetas);
  }
  pulsa(w, "btnModificar");
  for (const auto& m : kPreciosRehusados) {
    SCOPED_TRACE(std::string(m.caja) + " " + m.tecleado);
    eligeFila(0);
    if (*m.tecleado) {
      teclea(m.caja, QString::fromUtf8(m.tecleado));
    } else {
      teclea(m.caja, {});
      QTest::keyClick(control(w, m.caja), Qt::Key_Delete);
      EXPECT_EQ(control(w, "txtEuros")->text(), "");
      EXPECT_EQ(control(w, "txtPesetas")->text(), "");
    }
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(m.mensaje));
    eligeFila(1);
    eligeFila(0);  // the line shows its price again
    EXPECT_EQ(control(w, "txtEuros")->text(), "12");
  }
  pulsa(w, "btnGrabar");
  EXPECT_EQ(precio(toro), "12.00");
}

// An added animal whose identification number the sale or the herd has
// already is refused, and nothing reaches the database; a new number goes in.
TEST_F(EditorVentasVentana, UnaIdentificacionUnSoloEjemplar) {
  forms::registra("frmSelecToro", [] {
    auto* d = new QDialog;
    d->setObjectName("frmSelecToro");
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
  });
  const qint32 otra = ficha("Otra", "ES03");
  ficha("Blanca", " ES07777777777");  // stored with its blank before numbers were trimmed
  fichas = bd.scalar("SELECT count(*) FROM T_FICHAS").toInt();
  pulsa(w, "btnModificar");
  control<QDateEdit>(w, "dtFechaNacimiento")->setDate(QDate(2021, 3, 1));
  teclea("txtNombre", "Nueva");
  teclea("txtNumero", "9");
  // The requirements as they are: a name and both parents, then the numbers.
  forms::alAbrirModal([&](QWidget*) { g::idFichaSel = otra; });
  pulsa(w, "btnPadre");
  teclea("txtNumeroId", "ES08");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(guion->ultimo(), "Debe introducir el nombre del ejemplar y los datos del padre y de la madre");
  for (const char* padre : {"btnPadre", "btnMadre"}) {
    forms::alAbrirModal([&](QWidget*) { g::idFichaSel = otra; });
    pulsa(w, padre);
  }
  const struct {
    const char* id;
    QString mensaje;
  } casos[] = {
      {"es02", "El número de identificación es02 ya está en esta venta (Linda). No se ha añadido a la venta."},
      {"ES03 ", "El número de identificación ES03 ya es el de un ejemplar de la ganadería (Otra). No se ha añadido "
                "a la venta."},
      {"ES07777777777", "El número de identificación ES07777777777 ya es el de un ejemplar de la ganadería "
                        "(Blanca). No se ha añadido a la venta."},
  };
  guion->llamadas.clear();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    teclea("txtNumeroId", c.id);
    pulsa(w, "btnAceptar");
    EXPECT_EQ(guion->ultimo(), c.mensaje);
    EXPECT_EQ(nombres(), (QStringList{"Bravo", "Linda"}));
    EXPECT_EQ(control(w, "txtNombre")->text(), "Nueva");  // the panel kept for correcting
  }
  pulsa(w, "btnGrabar");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS").toInt(), fichas);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 2);

  pulsa(w, "btnModificar");
  teclea("txtNombre", "Nueva");
  teclea("txtNumero", "9");
  control<QDateEdit>(w, "dtFechaNacimiento")->setDate(QDate(2021, 3, 1));
  for (const char* padre : {"btnPadre", "btnMadre"}) {
    forms::alAbrirModal([&](QWidget*) { g::idFichaSel = otra; });
    pulsa(w, padre);
  }
  teclea("txtNumeroId", " ES09 ");
  guion->llamadas.clear();
  pulsa(w, "btnAceptar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(nombres(), (QStringList{"Bravo", "Linda", "Nueva"}));
  // Chosen again, the added animal is corrected in its row, not added twice.
  eligeFila(2);
  teclea("txtNombre", "Novata");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(nombres(), (QStringList{"Bravo", "Linda", "Novata"}));
  pulsa(w, "btnGrabar");
  EXPECT_EQ(filas(bd, "SELECT '[' || NumeroIdentificacion || ']' FROM T_FICHAS WHERE Nombre = 'Novata'"),
            QStringList{"[ES09]"});
  forms::olvidaRegistro("frmSelecToro");
}

// A key pressed where the focus is, as the user presses it.
void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), k, m);
  QApplication::processEvents();
}

QString foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Each exit window by keyboard alone, as from paper: the first list of the
// data row, Tab, the date typed, Tab on along the row to the save. The typed
// date is the exit's and the register entry's.
TEST_F(VentanasSalidas, PorTecladoLaFechaTecleadaEsLaDeLaSalida) {
  struct Caso {
    const char* ventana;
    const char* lista;
    int abajo;             // Down presses in the list
    const char* trasFecha;  // where Tab goes from the date
    QString causa;          // T_FICHAS.CausaBaja
  };
  bd.insert("T_MATADEROS", {{"NOMBRE", "Sur"}, {"NUMEXPLOTACION", "M1"}});
  const Caso casos[] = {
      {"frmBajaMuertes", "Combo_Causa_Muertes", 1, "cmdIncluir", "A"},
      {"frmBajaSacrificio", "Combo_Mataderos", 1, "ckDeclarado", "S"},
      {"frmBajaVenta", "Combo_GANADERIA", 2, "Combo_ModoPago", "V"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventana);
    bd.execute("UPDATE T_FICHAS SET FechaBaja = NULL, CausaBaja = NULL");
    bd.execute("DELETE FROM T_REGISTRO");
    auto* w = abre<movements::MarcoSalida>(c.ventana);
    ASSERT_TRUE(activa(w));
    situa(w, "Linda");
    // the list of candidates is one stop of Tab
    w->gridCompras()->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Tab);
    EXPECT_NE(foco(), "gridCompras");
    EXPECT_EQ(movements::FilaActual(w->gridCompras()), columna(w->gridCompras(), 1).indexOf("Linda"));
    // The slaughter takes the animal by Enter in the list; the sale by a
    // double click, its only way.
    if (QString(c.ventana) == "frmBajaSacrificio") {
      w->gridCompras()->setFocus(Qt::TabFocusReason);
      tecla(Qt::Key_Return);
    } else if (QString(c.ventana) == "frmBajaVenta") {
      w->elige();
    }
    control<QComboBox>(w, c.lista)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < c.abajo; ++i) tecla(Qt::Key_Down);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(foco(), "dtFechaBaja");
    QTest::keyClicks(QApplication::focusWidget(), "10/03/2021");
    tecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), c.trasFecha);
    if (QString(c.ventana) == "frmBajaMuertes") tecla(Qt::Key_Space);  // Incluir
    for (int i = 0; i < 12 && foco() != "btnAceptar"; ++i) tecla(Qt::Key_Tab);
    ASSERT_EQ(foco(), "btnAceptar");
    // going on without a document; the sale's last question
    guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
    tecla(Qt::Key_Space);
    EXPECT_EQ(prueba::filas(bd, "SELECT FechaBaja || CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {vaca}),
              QStringList{"2021-03-10" + c.causa})
        << guion->textosMostrados().join("|").toStdString();
    EXPECT_EQ(prueba::filas(bd, "SELECT FechaAltaBaja || AltaBaja FROM T_REGISTRO"), QStringList{"2021-03-10BAJA"});
    cierraVentanas();
  }
}

}  // namespace

namespace {

// A Ctrl key the window does not act on belongs to the date box: Ctrl+A in a
// half-typed date selects its text in the sale window, which has no Ctrl
// commands; in the death window it is Aceptar, and reads the date first.
TEST_F(VentanasSalidas, UnaTeclaCtrlQueLaVentanaNoAtiendeEsDeLaCaja) {
  for (const bool muerte : {false, true}) {
    auto* w = abre<movements::MarcoSalida>(muerte ? "frmBajaMuertes" : "frmBajaVenta");
    SCOPED_TRACE(w->objectName().toStdString());
    ASSERT_TRUE(activa(w));
    auto* fecha = control<QDateEdit>(w, "dtFechaBaja");
    tecleaFecha(fecha, "31/04/2024");
    guion->llamadas.clear();
    QTest::keyClick(fecha, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(fecha->hasFocus());
    if (muerte) {
      ASSERT_EQ(guion->llamadas.size(), 1u);
      EXPECT_TRUE(guion->ultimo().startsWith("La fecha 31/04/2024 no existe")) << guion->ultimo().toStdString();
    } else {
      EXPECT_EQ(guion->textosMostrados(), QStringList{});
      EXPECT_EQ(fecha->findChild<QLineEdit*>()->selectedText(), "31/04/2024");
    }
    cierraVentanas();
  }
}

}  // namespace

namespace {

// A sale of two animals recorded with their BAJA VENTA entries (each on the
// line of its ALTA), a third animal left in the herd, and the sales editor
// open on the sale.
class EditorVentaConLibro : public VentanasSalidas {
 protected:
  qint64 grupo = 0;
  qint32 xyz = 0, ezj = 0, quieto = 0;
  frmEditarVenta* w = nullptr;
  void SetUp() override {
    VentanasSalidas::SetUp();
    xyz = bd.scalar("SELECT A_Ganaderias FROM T_GANADERIAS WHERE Sigla = 'XYZ'").toInt();
    ezj = anadeGanaderia(bd, "EZJ", "La Dehesilla 2", "");
    quieto = ficha("Quieto", "ES05");
    bd.execute("UPDATE T_FICHAS SET FechaNacimiento = '2020-03-01'");
    for (qint32 f : {toro, vaca, quieto})
      bd.insert("T_REGISTRO", {{"A_Fichas", f}, {"A_Explotaciones", finca}, {"FechaAltaBaja", QDate(2020, 3, 1)},
                               {"AltaBaja", "ALTA"}, {"Causa", "NACIMIENTO"}, {"numero_madrid", f}, {"Hoja", 4}});
    movements::Venta v;
    v.fecha = QDate(2024, 5, 2);
    v.idComprador = xyz;
    v.sigla = "XYZ";
    v.intermediario = "Paco";
    auto c = movements::CandidatosSalida(movements::OrdenSalida::Ninguno);
    v.animales = {movements::AnimalSalidaDeCandidato(c, 0), movements::AnimalSalidaDeCandidato(c, 1)};
    for (auto& a : v.animales) {
      a.precio = "100";
      a.destino = "ES777";
      a.documento = "G1";
    }
    grupo = movements::GrabaVenta(v, registro::Activacion{true, QDate(2020, 1, 1)}, QDate(2024, 6, 1)).idGrupo;
    w = abre<frmEditarVenta>("frmEditarVenta");
    ASSERT_TRUE(activa(w));
  }
  void teclea(const char* caja, const QString& texto) {
    QLineEdit* e = control(w, caja);
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
  }
  // The sale as the editor would save it with that date.
  movements::EdicionVenta edicion(const QDate& fecha) const { return edicionVenta(grupo, fecha, "100"); }
};

// A new date of the sale reaches its lines, its animals' exits and their
// BAJA VENTA entries, which keep their line and sheet; with those dates put
// back the database is what it was.
TEST_F(EditorVentaConLibro, LaFechaNuevaLlegaATodaLaVenta) {
  const QString antes = volcado(bd);
  pulsa(w, "btnModificar");
  control<QDateEdit>(w, "dtFechaVenta")->setDate(QDate(2024, 4, 28));
  pulsa(w, "btnGrabar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(filas(bd, "SELECT date(FechaVenta) FROM T_GRUPOS_VENTA"), QStringList{"2024-04-28"});
  EXPECT_EQ(filas(bd, "SELECT date(FECHAVENTA) FROM T_EJEMPLARES_GRUPO_VENTA"),
            (QStringList{"2024-04-28", "2024-04-28"}));
  EXPECT_EQ(filas(bd, "SELECT Nombre || ' ' || ifnull(date(FechaBaja), '-') FROM T_FICHAS WHERE A_Fichas > 1 "
                      "ORDER BY A_Fichas"),
            (QStringList{"Bravo 2024-04-28", "Linda 2024-04-28", "Quieto -"}));
  EXPECT_EQ(filas(bd, "SELECT A_Fichas || ' ' || date(FechaAltaBaja) || ' ' || numero_madrid || ' ' || Hoja "
                      "FROM T_REGISTRO WHERE AltaBaja = 'BAJA' ORDER BY A_Fichas"),
            (QStringList{QString("%1 2024-04-28 %1 4").arg(toro), QString("%1 2024-04-28 %1 4").arg(vaca)}));
  // Nothing else changed.
  bd.execute("UPDATE T_GRUPOS_VENTA SET FechaVenta = '2024-05-02'");
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_VENTA SET FECHAVENTA = '2024-05-02'");
  bd.execute("UPDATE T_FICHAS SET FechaBaja = '2024-05-02' WHERE FechaBaja IS NOT NULL");
  bd.execute("UPDATE T_REGISTRO SET FechaAltaBaja = ? WHERE AltaBaja = 'BAJA'", {QDate(2024, 5, 2)});
  EXPECT_EQ(volcado(bd), antes);
}

// A line with no price stays without one: saved untouched, or chosen and
// accepted untouched (its boxes empty, no pesetas shown); one priced to the
// tenth of a cent keeps its price.
TEST_F(EditorVentaConLibro, LineaSinPrecioSigueSinPrecio) {
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_VENTA SET PRECIOEUROS = NULL WHERE A_FICHAS = ?", {toro});
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_VENTA SET PRECIOEUROS = 100.004 WHERE A_FICHAS = ?", {vaca});
  w->close();
  w = abre<frmEditarVenta>("frmEditarVenta");
  ASSERT_TRUE(activa(w));
  const QString antes = volcado(bd);
  pulsa(w, "btnModificar");
  pulsa(w, "btnGrabar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(volcado(bd), antes);

  pulsa(w, "btnModificar");
  QTableWidget* g = w->gridToros();
  for (int fila = 0; fila < 2; ++fila) {
    SCOPED_TRACE(fila);
    QTest::mouseClick(control(w, "txtEuros"), Qt::LeftButton);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 4)).center());
    const bool sinPrecio = g->item(fila, 4)->text() == "Bravo";
    EXPECT_EQ(control(w, "txtEuros")->text(), sinPrecio ? "" : "100,004");
    EXPECT_EQ(control(w, "txtPesetas")->text(), sinPrecio ? "" : "16639");
    pulsa(w, "btnAceptar");
    EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  }
  pulsa(w, "btnGrabar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(volcado(bd), antes);
}

// A sale stored with no date shows none and, saved untouched, keeps none.
TEST_F(EditorVentaConLibro, UnaVentaSinFechaSigueSinFecha) {
  bd.execute("UPDATE T_GRUPOS_VENTA SET FechaVenta = NULL");
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_VENTA SET FECHAVENTA = NULL");
  w->close();
  w = abre<frmEditarVenta>("frmEditarVenta");
  ASSERT_TRUE(activa(w));
  EXPECT_TRUE(control<QDateEdit>(w, "dtFechaVenta")->text().trimmed().isEmpty());
  const QString antes = volcado(bd);
  pulsa(w, "btnModificar");
  pulsa(w, "btnGrabar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(volcado(bd), antes);
}

// A date the book cannot take (before the animals' ALTA) or the animals
// cannot (before their birth) is refused whole.
TEST_F(EditorVentaConLibro, UnaFechaImposibleNoGrabaNada) {
  bd.execute("UPDATE T_REGISTRO SET FechaAltaBaja = ? WHERE A_Fichas = ? AND AltaBaja = 'ALTA'",
             {QDate(2024, 3, 1), vaca});
  const QString antes = volcado(bd);
  for (const QDate& fecha : {QDate(2024, 2, 1), QDate(2019, 2, 1)}) {
    SCOPED_TRACE(fecha.toString().toStdString());
    pulsa(w, "btnModificar");
    control<QDateEdit>(w, "dtFechaVenta")->setDate(fecha);
    guion->llamadas.clear();
    pulsa(w, "btnGrabar");
    ASSERT_EQ(guion->llamadas.size(), 1u);
    EXPECT_TRUE(guion->ultimo().endsWith("No se ha grabado nada.")) << guion->ultimo().toStdString();
    EXPECT_TRUE(w->editando());
    EXPECT_EQ(volcado(bd), antes);
    pulsa(w, "btnCancelar");
  }
}

TEST_F(EditorVentaConLibro, LaFechaNuevaSeGrabaEnteraONada) {
  EXPECT_GT(compruebaAtomicidad(bd, [&] { movements::GuardaVenta(edicion(QDate(2024, 4, 28))); }), 6);
}

// A stored animal chosen in the grid shows its own breed.
TEST_F(EditorVentaConLibro, ElPanelMuestraLaRazaDelEjemplarElegido) {
  const qint64 raza = bd.insert("T_RAZAS", {{"Descripcion", "Retinta"}, {"Abrevia", "RT"}});
  bd.execute("UPDATE T_FICHAS SET A_Razas = ? WHERE A_Fichas = ?", {raza, vaca});
  pulsa(w, "btnModificar");
  QTableWidget* g = w->gridToros();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 4)).center());
  EXPECT_EQ(control(w, "txtNombre")->text(), "Linda");
  EXPECT_EQ(control(w, "txtRaza")->text(), "Retinta");
}

// A new sigla brings its herd to the sale and its lines, and the sale shows
// it when chosen again; a sigla of no herd is refused with nothing written.
TEST_F(EditorVentaConLibro, OtraSiglaTraeSuGanaderia) {
  const QString antes = volcado(bd);
  pulsa(w, "btnModificar");
  teclea("txtSigla", "QQQ");
  guion->llamadas.clear();
  pulsa(w, "btnGrabar");
  EXPECT_EQ(guion->ultimo(), "Ninguna ganadería compradora tiene la sigla \"QQQ\". Elija el comprador con el botón "
                             "\"...\". No se ha grabado nada.");
  EXPECT_EQ(volcado(bd), antes);
  teclea("txtSigla", "ezj");
  EXPECT_EQ(control<QLabel>(w, "lblGanaderia")->text(), "La Dehesilla 2");
  guion->llamadas.clear();
  pulsa(w, "btnGrabar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(filas(bd, "SELECT A_Ganaderias || Sigla FROM T_GRUPOS_VENTA"), QStringList{QString::number(ezj) + "EZJ"});
  EXPECT_EQ(filas(bd, "SELECT A_GANADERIAS || SIGLA FROM T_EJEMPLARES_GRUPO_VENTA"),
            (QStringList{QString::number(ezj) + "EZJ", QString::number(ezj) + "EZJ"}));
  auto* otra = abre<frmEditarVenta>("frmEditarVenta");
  EXPECT_EQ(control(otra, "txtSigla")->text(), "EZJ");
  EXPECT_EQ(control<QLabel>(otra, "lblGanaderia")->text(), "La Dehesilla 2");
  // A sale left with one buyer's sigla and another's herd is mended by a save.
  otra->close();
  bd.execute("UPDATE T_GRUPOS_VENTA SET A_Ganaderias = ?", {xyz});
  auto* tercera = abre<frmEditarVenta>("frmEditarVenta");
  pulsa(tercera, "btnModificar");
  pulsa(tercera, "btnGrabar");
  EXPECT_EQ(filas(bd, "SELECT A_Ganaderias || Sigla FROM T_GRUPOS_VENTA"), QStringList{QString::number(ezj) + "EZJ"});
  // Nothing else changed.
  bd.execute("UPDATE T_GRUPOS_VENTA SET A_Ganaderias = ?, Sigla = 'XYZ'", {xyz});
  bd.execute("UPDATE T_EJEMPLARES_GRUPO_VENTA SET A_GANADERIAS = ?, SIGLA = 'XYZ'", {xyz});
  EXPECT_EQ(volcado(bd), antes);
}

}  // namespace

namespace {

// The summary of a sale of 118 animals is a window that fits the screen:
// every line in a scrolling text, Aceptar in reach. A short one stays a
// message box.
TEST_F(VentanasSalidas, ElResumenLargoCabeEnLaPantalla) {
  for (int i = 0; i < 116; ++i)
    ficha(QString("Toro %1").arg(i, 3, 10, QChar('0')), QString("ES7%1").arg(i, 4, 10, QChar('0')));
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  const int candidatos = w->gridCompras()->model()->rowCount();
  ASSERT_EQ(candidatos, 118);
  for (int i = 0; i < candidatos; ++i) {
    movements::PonFila(w->gridCompras(), i);
    w->elige();
  }
  ASSERT_EQ(w->elegidos().size(), 118);
  control<QComboBox>(w, "Combo_GANADERIA")->setCurrentIndex(1);
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  QString abierta, texto;
  bool cabe = false, alcanza = false;
  forms::alAbrirModal([&](QWidget* v) {
    abierta = v->objectName();
    v->show();
    QApplication::processEvents();
    const QRect pantalla = v->screen()->availableGeometry();
    cabe = pantalla.contains(v->frameGeometry());
    auto* b = v->findChild<QPushButton*>("btnSalir");
    alcanza = b && b->text() == "Aceptar" && b->isVisible() && v->rect().contains(b->geometry());
    texto = control<QPlainTextEdit>(v, "txtTexto")->toPlainText();
    b->click();
  });
  pulsa(w, "btnAceptar");
  EXPECT_EQ(abierta, "frmMuestraTexto");
  EXPECT_TRUE(cabe);
  EXPECT_TRUE(alcanza);
  EXPECT_EQ(texto.count('\n') + 1, 3 + 118 + 1) << texto.left(200).toStdString();
  EXPECT_TRUE(texto.contains("ES70115,  Toro 115"));
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA").toInt(), 118);
}

}  // namespace

namespace {

// A death by keyboard alone: the animal found by its name and Enter, taken
// with Ctrl+I, Tab on through the chosen list to the document box, the
// document, the cause and the date typed, Ctrl+A. The document is the exit's.
TEST_F(VentanasSalidas, MuertePorTecladoGuardaElDocumentoTecleado) {
  auto* w = abre<frmBajaMuertes>("frmBajaMuertes");
  ASSERT_TRUE(activa(w));
  const QStringList bravo = prueba::filas(bd, "SELECT * FROM T_FICHAS WHERE A_Fichas = ?", {toro});
  control(w, "txtNombre")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(QApplication::focusWidget(), "lin");
  tecla(Qt::Key_Return);
  tecla(Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(w->elegidos().size(), 1);
  for (int i = 0; i < 6 && foco() != "txtDocumSanitario"; ++i) tecla(Qt::Key_Tab);
  ASSERT_EQ(foco(), "txtDocumSanitario");
  QTest::keyClicks(QApplication::focusWidget(), "DS-77");
  for (int i = 0; i < 4 && foco() != "Combo_Causa_Muertes"; ++i) tecla(Qt::Key_Tab);
  ASSERT_EQ(foco(), "Combo_Causa_Muertes");
  tecla(Qt::Key_Down);
  tecla(Qt::Key_Tab);
  ASSERT_EQ(foco(), "dtFechaBaja");
  QTest::keyClicks(QApplication::focusWidget(), "10/03/2021");
  guion->llamadas.clear();
  tecla(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(guion->textosMostrados(), (QStringList{QString(40, '*') + "\rToro seleccionado como muerto: \r" +
                                                   QString(40, '*') + "\rES02,  Linda\r"}));
  EXPECT_EQ(prueba::filas(bd, "SELECT FechaBaja || CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {vaca}),
            QStringList{"2021-03-10A"});
  EXPECT_EQ(prueba::filas(bd, "SELECT A_Fichas || FechaAltaBaja || AltaBaja || Causa || NumeroGuia FROM T_REGISTRO"),
            QStringList{QString::number(vaca) + "2021-03-10BAJAMUERTEDS-77"});
  EXPECT_EQ(prueba::filas(bd, "SELECT * FROM T_FICHAS WHERE A_Fichas = ?", {toro}), bravo);
}

// A search by sex and number, then the Enters that walk on to the cause: the
// animal found stays the current candidate, each search box is passed once,
// and Ctrl+I and Aceptar record that animal dead, with its register entry.
TEST_F(VentanasSalidas, MuerteTrasBuscarPorSexoYNumeroLosEnterGuardanElAnimal) {
  const auto hembra = [this](const char* nombre, const char* numero, const char* id) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Nombre", nombre},
                                                      {"Sexo", "H"},
                                                      {"Numero", numero},
                                                      {"NumeroIdentificacion", id},
                                                      {"A_Ganaderias", g::idGanaderia},
                                                      {"A_Explotaciones", finca}}));
  };
  const qint32 aceitera = hembra("Aceitera", "6", "ES06");
  const qint32 dichosa = hembra("Dichosa", "12", "ES12");
  auto* w = abre<frmBajaMuertes>("frmBajaMuertes");
  ASSERT_TRUE(activa(w));
  const QStringList antes = prueba::filas(bd, "SELECT * FROM T_FICHAS WHERE A_Fichas <> ? ORDER BY 1", {dichosa});
  control(w, "txtBusSexo")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(QApplication::focusWidget(), "h");
  ASSERT_EQ(foco(), "txtBuscaNumero");
  QTest::keyClicks(QApplication::focusWidget(), "12");
  tecla(Qt::Key_Return);
  const auto actual = [w] { return columna(w->gridCompras(), 1).value(w->gridCompras()->currentIndex().row()); };
  ASSERT_EQ(actual(), "Dichosa");
  ASSERT_EQ(foco(), "txtBusSexo");
  QStringList pasados;
  for (int i = 0; i < 15 && foco() != "Combo_Causa_Muertes"; ++i) {
    pasados << foco();
    tecla(Qt::Key_Return);
  }
  ASSERT_EQ(foco(), "Combo_Causa_Muertes") << pasados.join(' ').toStdString();
  EXPECT_EQ(pasados.count("txtBusSexo"), 1) << pasados.join(' ').toStdString();
  EXPECT_EQ(pasados.count("txtBuscaNumero"), 1) << pasados.join(' ').toStdString();
  EXPECT_EQ(actual(), "Dichosa") << pasados.join(' ').toStdString();
  tecla(Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(w->elegidos().size(), 1);
  tecla(Qt::Key_Down);
  guion->respuestas = {dlg::Respuesta::Si};
  tecla(Qt::Key_A, Qt::ControlModifier);
  const QString hoy = QDate::currentDate().toString(Qt::ISODate);
  EXPECT_EQ(prueba::filas(bd, "SELECT FechaBaja || CausaBaja FROM T_FICHAS WHERE A_Fichas = ?", {dichosa}),
            QStringList{hoy + "A"});
  EXPECT_EQ(prueba::filas(bd, "SELECT A_Fichas || ' ' || FechaAltaBaja || AltaBaja || Causa FROM T_REGISTRO"),
            QStringList{QString::number(dichosa) + " " + hoy + "BAJAMUERTE"});
  EXPECT_EQ(prueba::filas(bd, "SELECT * FROM T_FICHAS WHERE A_Fichas <> ? ORDER BY 1", {dichosa}), antes);
  EXPECT_NE(aceitera, dichosa);
}

// On a sale Enter (keypad too) or Space on a candidate takes it as a double
// click does; the sale then stores both.
TEST_F(VentanasSalidas, VentaEnterOEspacioTomanElCandidato) {
  auto* w = abre<frmBajaVenta>("frmBajaVenta");
  ASSERT_TRUE(activa(w));
  w->gridCompras()->setFocus(Qt::TabFocusReason);
  situa(w, "Bravo");
  tecla(Qt::Key_Return);
  ASSERT_EQ(w->elegidos().size(), 1);
  control(w, "txtDocumSanitario")->setText("DOC1");
  control(w, "txtDestino")->setText("DEST");
  w->gridCompras()->setFocus(Qt::TabFocusReason);
  situa(w, "Linda");
  tecla(Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(w->elegidos().size(), 2);
  EXPECT_EQ(w->elegidos()[1].documento, "DOC1");
  tecla(Qt::Key_Space);
  EXPECT_EQ(guion->ultimo(), "El toro con el número identificativo: ES02, nombre: Linda, ya está seleccionado para vender");
  EXPECT_EQ(w->elegidos().size(), 2);
  control<QComboBox>(w, "Combo_GANADERIA")->setCurrentIndex(1);
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "btnAceptar");
  EXPECT_EQ(prueba::filas(bd, "SELECT Nombre FROM T_FICHAS WHERE CausaBaja = 'V' ORDER BY 1"),
            (QStringList{"Bravo", "Linda"}));
}

// Down and Enter on the candidates take the current one. In the death window
// Enter then moves on, so a second Enter takes nothing and says nothing; the
// slaughter window chooses by any key and keeps the focus on its list.
TEST_F(VentanasSalidas, EnterEnLosCandidatosEligeYEnLaMuertePasa) {
  for (const bool muerte : {true, false}) {
    SCOPED_TRACE(muerte ? "muerte" : "sacrificio");
    auto* w = abre<movements::MarcoSalida>(muerte ? "frmBajaMuertes" : "frmBajaSacrificio");
    ASSERT_TRUE(activa(w));
    situa(w, "Bravo");
    w->gridCompras()->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    ASSERT_EQ(w->elegidos().size(), 1);
    EXPECT_EQ(w->elegidos()[0].nombre, "Linda");
    EXPECT_EQ(QApplication::focusWidget() == w->gridCompras(), !muerte);
    if (muerte) {
      guion->llamadas.clear();
      tecla(Qt::Key_Return);
      EXPECT_EQ(guion->textosMostrados(), QStringList{});
      EXPECT_EQ(w->elegidos().size(), 1);
    }
    cierraVentanas();
  }
}

// The row of the chosen list made current by the keys (Tab into the list,
// the arrows) is the one the document box and Eliminar act on, in each exit
// window that keeps a document for each animal.
TEST_F(VentanasSalidas, LaFilaElegidaConLasFlechasEsLaDelDocumentoYDeEliminar) {
  struct Caso {
    const char* ventana;
    Qt::Key eliminar;  // Ctrl+ that letter
    const char* pregunta;
  };
  const Caso casos[] = {
      {"frmBajaMuertes", Qt::Key_S, "¿Desea no señalar como muerto al toro: Linda, ES02?"},
      {"frmBajaSacrificio", Qt::Key_C, "¿Desea no señalar como sacrificado al toro: Linda, ES02?"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventana);
    auto* w = abre<movements::MarcoSalida>(c.ventana);
    ASSERT_TRUE(activa(w));
    for (const char* nombre : {"Bravo", "Linda"}) {
      situa(w, nombre);
      w->elige(movements::MarcoSalida::Modo::Incluir);
    }
    ASSERT_EQ(w->elegidos().size(), 2);
    // the last taken is the chosen row; Tab into the list keeps it
    ASSERT_EQ(w->filaElegida(), 1);
    EXPECT_TRUE(control(w, "txtDocumSanitario")->isEnabled());
    w->gridToros()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->filaElegida(), 1);
    tecla(Qt::Key_Up);
    EXPECT_EQ(w->filaElegida(), 0);
    tecla(Qt::Key_Down);
    EXPECT_EQ(w->filaElegida(), 1);
    control(w, "txtDocumSanitario")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "DS-8");
    EXPECT_EQ(w->elegidos()[0].documento, "");
    EXPECT_EQ(w->elegidos()[1].documento, "DS-8");
    // back up to the first: the box shows its own (none), and down again
    w->gridToros()->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Up);
    EXPECT_EQ(control(w, "txtDocumSanitario")->text(), "");
    tecla(Qt::Key_Down);
    EXPECT_EQ(control(w, "txtDocumSanitario")->text(), "DS-8");
    guion->respuestas = {dlg::Respuesta::Si};
    tecla(c.eliminar, Qt::ControlModifier);
    EXPECT_EQ(guion->ultimo(), c.pregunta);
    ASSERT_EQ(w->elegidos().size(), 1);
    EXPECT_EQ(w->elegidos()[0].nombre, "Bravo");
    cierraVentanas();
  }
}

}  // namespace

namespace {

// An animal taken into the chosen list, whichever way, is the chosen row:
// the document typed next, by clicks and keys as the breeder does it, is
// its own and is the one its exit stores.
TEST_F(VentanasSalidas, ElDocumentoTecleadoTrasIncluirEsDelAnimalIncluido) {
  const qint32 tercero = ficha("Castano", "ES03");
  using Toma = std::function<void(movements::MarcoSalida*)>;
  const std::pair<const char*, Toma> tomas[] = {
      {"Incluir", [](movements::MarcoSalida* w) { QTest::mouseClick(control<QPushButton>(w, "cmdIncluir"), Qt::LeftButton); }},
      {"Ctrl+I", [](movements::MarcoSalida*) { tecla(Qt::Key_I, Qt::ControlModifier); }},
      {"Enter", [](movements::MarcoSalida* w) {
         w->gridCompras()->setFocus(Qt::TabFocusReason);
         tecla(Qt::Key_Return);
       }},
  };
  for (const auto& [nombre, toma] : tomas) {
    SCOPED_TRACE(nombre);
    auto* w = abre<frmBajaMuertes>("frmBajaMuertes");
    ASSERT_TRUE(activa(w));
    control<QComboBox>(w, "Combo_Causa_Muertes")->setCurrentIndex(1);
    auto* documento = control(w, "txtDocumSanitario");
    const std::pair<const char*, const char*> pasos[] = {{"Linda", "DS-1"}, {"Bravo", "DS-2"}, {"Castano", ""}};
    for (const auto& [animal, texto] : pasos) {
      situa(w, animal);
      toma(w);
      ASSERT_EQ(w->elegidos().last().nombre, animal);
      EXPECT_EQ(documento->text(), "");
      ASSERT_TRUE(documento->isEnabled());
      QTest::mouseClick(documento, Qt::LeftButton);
      ASSERT_EQ(QApplication::focusWidget(), documento);
      QTest::keyClicks(documento, texto);
    }
    guion->respuestas = {dlg::Respuesta::Si};  // Castano has none
    pulsa(w, "btnAceptar");
    EXPECT_EQ(prueba::filas(bd, "SELECT f.Nombre || '=' || ifnull(r.NumeroGuia, '') FROM T_REGISTRO r "
                                "JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas ORDER BY r.A_Registro"),
              (QStringList{"Linda=DS-1", "Bravo=DS-2", "Castano="}));
    bd.execute("DELETE FROM T_REGISTRO");
    bd.execute("UPDATE T_FICHAS SET FechaBaja = NULL, CausaBaja = NULL, A_CausaBaja = NULL WHERE A_Fichas IN (?, ?, ?)",
               {toro, vaca, tercero});
    cierraVentanas();
  }
}

}  // namespace
