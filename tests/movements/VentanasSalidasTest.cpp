// The sale, death and slaughter windows: choosing animals, the checks in
// their order, and a recording from the window.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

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

// A stored price's pesetas shown with every thousand grouped; euros and
// pesetas of every size typed convert into a text that Aceptar reads back,
// and the save stores the euros shown.
TEST_F(EditorVentasVentana, LosPreciosDeCadaTamanoSeLeenComoSeMuestran) {
  pulsa(w, "btnModificar");
  eligeFila(1);
  EXPECT_EQ(control(w, "txtEuros")->text(), "12345,67");
  EXPECT_EQ(control(w, "txtPesetas")->text(), "2.054.147");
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
  EXPECT_EQ(control(w, "txtPesetas")->text(), "999.999.999");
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
  fichas = bd.scalar("SELECT count(*) FROM T_FICHAS").toInt();
  pulsa(w, "btnModificar");
  control<QDateEdit>(w, "dtFechaNacimiento")->setDate(QDate(2021, 3, 1));
  teclea("txtNombre", "Nueva");
  teclea("txtNumero", "9");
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
  teclea("txtNumeroId", "ES09");
  guion->llamadas.clear();
  pulsa(w, "btnAceptar");
  EXPECT_TRUE(guion->llamadas.empty()) << guion->ultimo().toStdString();
  EXPECT_EQ(nombres(), (QStringList{"Bravo", "Linda", "Nueva"}));
  // Chosen again, the added animal is corrected in its row, not added twice.
  eligeFila(2);
  teclea("txtNombre", "Novata");
  pulsa(w, "btnAceptar");
  EXPECT_EQ(nombres(), (QStringList{"Bravo", "Linda", "Novata"}));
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
