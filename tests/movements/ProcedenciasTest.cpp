// The chooser of the other end of a movement: its lists, the picks and what
// each opener receives.
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "Apoyo.h"
#include "movements/Procedencias.h"
#include "movements/Ventanas.h"
#include "movements/frmSelProcedenciaDestino.h"
#include "platform/Formularios.h"

using namespace prueba;

namespace {

// Opens the chooser window on behalf of different openers and checks its lists, its buttons and
// what it writes into a receiving window. SetUp registers the windows and fills the tables of
// farms, slaughterhouses and bullrings; abre() then creates a chooser tied to an opener and a
// receiver, and elige() picks a row with a click. Results are read from the receiver's escrito,
// joined in order, so the sequence of writes counts as much as the values. The tests rely on the
// farm list showing Dehesa (ES100) in row 0 and Ajena (ES200) in row 1.
class Procedencias : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Bound to carpeta's database, so carpeta has to stay declared above it: members are initialised
  // in declaration order.
  db::Database& bd = carpeta.bd();
  qint32 dehesa = 0, ajena = 0, matadero = 0, plaza = 0;
  void SetUp() override {
    // Has to run before abre(), which creates the chooser by its class name through forms::crea.
    movements::RegistraVentanas();
    formatoSpanish();
    const qint32 loc = anadeLocalidad(bd, "Villa", "41");
    ajena = anadeExplotacion(bd, "ES200", "Ajena", false, loc);
    dehesa = anadeExplotacion(bd, "ES100", "Dehesa", true, loc);
    // This farm and the next are bait: one has a null sigla, the other a sigla of two letters, and
    // ListasYSoloExplotaciones expects neither in the list.
    anadeExplotacion(bd, "ES300", "Sin sigla", true, loc, db::nulo());
    anadeExplotacion(bd, "ES400", "Sigla corta", true, loc, "AB");
    // Stored without a locality, which is why the expected town and province of the slaughterhouse
    // are empty, while the bullring has both.
    matadero = static_cast<qint32>(bd.insert("T_MATADEROS", {{"NOMBRE", "Matadero Sur"}, {"NUMEXPLOTACION", "MT1"}}));
    plaza = static_cast<qint32>(bd.insert(
        "T_PLAZAS", {{"NOMBRE", "Plaza Real"}, {"NUMEXPLOTACION", "PZ1"}, {"A_LOCALIDADES", loc}}));
  }
  // googletest calls this before the fixture's members are destroyed, so the windows are closed
  // while carpeta and its database still exist.
  void TearDown() override { cierraVentanas(); }

  // Origin and receiver are set as properties before show(), so the window already knows its
  // opener when it appears.
  frmSelProcedenciaDestino* abre(const QString& origen, QWidget* receptor) {
    auto* w = qobject_cast<frmSelProcedenciaDestino*>(forms::crea("frmSelProcedenciaDestino"));
    w->setProperty("origen", origen);
    w->setProperty("receptor", QVariant::fromValue<QObject*>(receptor));
    w->show();
    return w;
  }
  // The click goes to the viewport because that is the widget that gets a table view's mouse
  // events, and visualRect() gives the cell in viewport coordinates.
  static void elige(QTableView* grid, int fila) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(fila, 0)).center());
  }
};

TEST_F(Procedencias, ListasYSoloExplotaciones) {
  const auto lista = movements::ListaExplotacionesMovimiento();
  QStringList nombres;
  for (const auto& f : lista.filas()) nombres << f[lista.columnas().indice("Nombre")].toString();
  // Dehesa was inserted after Ajena and also follows it in the alphabet, so its first place comes
  // from the list's own order.
  EXPECT_EQ(nombres, QStringList({"Dehesa", "Ajena"}));

  for (const QString origen : {"Partos", "CompraExp", "Traslado", "Venta"}) {
    Receptor r("frmX");
    auto* w = abre(origen, &r);
    // Of these four origins only Venta also offers slaughterhouses and bullrings; the other three
    // show farms alone.
    const bool solo = origen != "Venta";
    EXPECT_EQ(w->gridMataderos()->isVisible(), !solo) << origen.toStdString();
    EXPECT_EQ(w->findChild<QLabel*>("lblPlazas")->isVisible(), !solo);
    EXPECT_TRUE(w->gridExplotaciones()->isVisible());
    // Opening must not count as a pick: type and label stay empty until the user chooses a row.
    EXPECT_EQ(w->tipoSeleccion(), "");
    EXPECT_EQ(w->findChild<QLabel*>("lblSeleccion")->text(), "");
    w->close();
  }
}

// Each opener, with a farm, a slaughterhouse and a bullring picked: what
// Aceptar writes and in which order.
TEST_F(Procedencias, AceptarEscribeEnElReceptor) {
  // The three properties in the order they must be written; where a case expects them, they come
  // before the box with the farm number.
  const QString tres = "nombreExplotacion=%1|municipioExplotacion=%2|idProvincia=%3";
  const QString finca = tres.arg("Dehesa", "Villa", "41");
  const QString mat = tres.arg("Matadero Sur", "", "");
  const QString pla = tres.arg("Plaza Real", "Villa", "41");
  struct Caso {
    QString origen, caja;
    // An empty string is not the same as "-": the list is visible and can be picked from, but
    // accepting writes nothing, as with a slaughterhouse for Lotes.
    QString explotacion, matadero, plaza;  // what is written ("-": the list is hidden)
  };
  const QString d = QString::number(dehesa), p = QString::number(plaza), m = QString::number(matadero);
  const QList<Caso> casos = {
      {"Compra", "txtProcedencia", finca + "|txtProcedencia=ES100", mat + "|txtProcedencia=MT1",
       pla + "|txtProcedencia=PZ1"},
      {"CompraExp", "txtDestino", "txtDestino=ES100", "-", "-"},
      {"Venta", "txtDestino", finca + "|txtDestino=ES100", mat + "|txtDestino=MT1", pla + "|txtDestino=PZ1"},
      {"Partos", "txtDestino", finca + "|txtDestino=ES100", "-", "-"},
      {"Alta General", "txtProcedencia", finca + "|txtProcedencia=ES100", mat + "|txtProcedencia=MT1",
       pla + "|txtProcedencia=PZ1"},
      {"Traslado", "Combo_EXPLOTA", finca + "|Combo_EXPLOTA=ES100|nExplotacion=" + d, "-", "-"},
      {"Registro Reproductores", "txtProcedencia", finca + "|txtProcedencia=ES100|VG_A_Explotaciones=" + d, "", ""},
      {"Editar Procedencia", "txtProceDest", finca + "|txtProceDest=ES100", mat + "|txtProceDest=MT1",
       pla + "|txtProceDest=PZ1"},
      {"Editar Explotacion", "txtExplotacion", "txtExplotacion=ES100|idExplotaciones=" + d,
       "txtExplotacion=MT1|idExplotaciones=" + m, "txtExplotacion=PZ1|idExplotaciones=" + p},
      {"MovimientoExpo", "txtExplotacion", "txtExplotacion=ES100", "txtExplotacion=MT1", "txtExplotacion=PZ1"},
      {"MovimientoProcen", "txtProceDest", finca + "|txtProceDest=ES100", mat + "|txtProceDest=MT1",
       pla + "|txtProceDest=PZ1"},
      {"Encierro", "txtDestino", finca + "|txtDestino=ES100", mat + "|txtDestino=MT1", pla + "|txtDestino=PZ1"},
      {"Lotes", "txtDestino", "txtDestino=ES100", "", ""},
      {"BuscarLotes", "txtDestinoBus", "txtDestinoBus=ES100", "", ""},
      {"Lidia", "txtExplotDestino", finca + "|txtExplotDestino=ES100|idExplotacionDest=" + d,
       mat + "|txtExplotDestino=MT1", pla + "|txtExplotDestino=PZ1|idExplotacionDest=" + p},
      {"LidiaMatadero", "txtMatadero", "txtMatadero=ES100", "txtMatadero=MT1", "txtMatadero=PZ1"},
  };
  // Guards the table itself: a row dropped or added by accident fails here instead of silently
  // changing what is covered.
  ASSERT_EQ(casos.size(), 16);
  for (const Caso& c : casos) {
    const QString esperados[] = {c.explotacion, c.matadero, c.plaza};
    for (int lista = 0; lista < 3; ++lista) {
      if (esperados[lista] == "-") continue;
      SCOPED_TRACE((c.origen + " lista " + QString::number(lista)).toStdString());
      Receptor r("frmOtra", {c.caja});
      auto* w = abre(c.origen, &r);
      // Same order as esperados, so one index serves both. The earlier pick uses the next list
      // round: for lista 2 that is (2 + 1) % 3 = 0, the farms. When that list is hidden, as for
      // Partos, the farms are clicked instead.
      QTableView* grids[] = {w->gridExplotaciones(), w->gridMataderos(), w->gridPlazas()};
      // A pick in another list first: the last pick decides.
      elige(grids[(lista + 1) % 3]->isVisible() ? grids[(lista + 1) % 3] : grids[0], 0);
      elige(grids[lista], 0);
      // What browsing wrote is written again; empty the box to see it.
      r.findChild<QLineEdit*>(c.caja)->clear();
      // An invalid QVariant removes a dynamic property, so a value left by browsing cannot pass
      // for one written on accepting.
      for (const char* p : {"nombreExplotacion", "municipioExplotacion", "idProvincia"}) r.setProperty(p, {});
      // Emptied after the resets and just before the click, so the joined text holds what this
      // button writes and nothing earlier.
      r.escrito.clear();
      // Despite its name, cmdSalir is the button that accepts; cmdExit is the one that leaves
      // without writing.
      pulsa(w, "cmdSalir");
      EXPECT_EQ(r.escrito.join('|'), esperados[lista]);
      EXPECT_FALSE(w->isVisible());
    }
  }
}

TEST_F(Procedencias, SalirYSinSeleccionNoEscriben) {
  for (const movements::Receptor& rec : movements::Receptores()) {
    SCOPED_TRACE(rec.origen.toStdString());
    Receptor r("frmOtra", {rec.caja});
    auto* w = abre(rec.origen, &r);
    pulsa(w, "cmdSalir");  // nothing picked in this opening
    EXPECT_TRUE(r.escrito.isEmpty());
    // The receiver is reused, but its log is still empty after the first opening, so what alElegir
    // holds comes from the pick alone.
    w = abre(rec.origen, &r);
    elige(w->gridExplotaciones(), 1);
    const QStringList alElegir = r.escrito;
    pulsa(w, "cmdExit");
    // Leaving through cmdExit adds nothing, but it does not take back what the pick had already
    // written either.
    EXPECT_EQ(r.escrito, alElegir);
    // These two origins write the box as soon as a farm is picked, without the name, town and
    // province; the others wait for cmdSalir.
    if (rec.origen == "Compra" || rec.origen == "CompraExp")
      EXPECT_EQ(alElegir, QStringList{QString(rec.caja) + "=ES200"});
    else
      EXPECT_TRUE(alElegir.isEmpty());
  }
  Receptor r("frmOtra", {"txtDestino"});
  // An origin outside the table of receivers must still open and close without writing.
  pulsa(abre("Desconocido", &r), "cmdSalir");
  EXPECT_TRUE(r.escrito.isEmpty());
}

TEST_F(Procedencias, EncierroEscribeAlRecorrerMataderos) {
  // Added before the window opens so that the list has a second row for the Down key to reach.
  bd.insert("T_MATADEROS", {{"NOMBRE", "Otro Matadero"}, {"NUMEXPLOTACION", "MT2"}});
  Receptor r("frmEncierroEjemplares", {"txtDestino"});
  auto* w = abre("Encierro", &r);
  elige(w->gridExplotaciones(), 0);
  // For this opener picking a farm writes nothing yet, while picking a slaughterhouse writes all
  // four values at once.
  EXPECT_TRUE(r.escrito.isEmpty());
  elige(w->gridMataderos(), 0);
  EXPECT_EQ(r.escrito.join('|'), "nombreExplotacion=Matadero Sur|municipioExplotacion=|idProvincia=|txtDestino=MT1");
  w->gridMataderos()->setFocus();
  QTest::keyClick(w->gridMataderos(), Qt::Key_Down);
  // Moving with the keyboard counts as a pick just like a click: box, label and type follow the
  // current row.
  EXPECT_EQ(r.escrito.last(), "txtDestino=MT2");
  EXPECT_EQ(w->findChild<QLabel*>("lblSeleccion")->text(), "MT2");
  EXPECT_EQ(w->tipoSeleccion(), "Matadero");
}

TEST_F(Procedencias, SinReceptorBuscaLaVentanaAbierta) {
  Receptor r("frmAnadirLote", {"txtDestino"});
  r.show();
  auto* w = qobject_cast<frmSelProcedenciaDestino*>(forms::crea("frmSelProcedenciaDestino"));
  // Only the origin is given here and no receiver, so the chooser has to find the open
  // frmAnadirLote by itself.
  w->origen = "Lotes";
  w->show();
  elige(w->gridExplotaciones(), 1);
  pulsa(w, "cmdSalir");
  EXPECT_EQ(r.escrito, QStringList{"txtDestino=ES200"});
}

// By keys alone: Down picks the next farm, Tab leaves the list and keeps the
// pick, Enter on the list or on Aceptar accepts it, Esc or Enter on Salir
// leave writing nothing more.
TEST_F(Procedencias, PorTeclasTabConservaLaEleccionYEnterAcepta) {
  Receptor r("frmOtra", {"txtProcedencia"});
  auto* w = abre("Alta General", &r);
  // Keyboard focus needs an active window; without it the key checks below would mean nothing,
  // hence ASSERT.
  ASSERT_TRUE(activa(w));
  auto* g = w->gridExplotaciones();
  g->setFocus(Qt::TabFocusReason);
  QTest::keyClick(g, Qt::Key_Down);
  ASSERT_EQ(w->findChild<QLabel*>("lblSeleccion")->text(), "ES200");
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_FALSE(g->hasFocus());
  // Each Tab goes to whichever widget has the focus by then, so the walk passes through the
  // window's other controls while the pick must stay on row 1.
  for (int i = 0; i < 8; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(g->currentIndex().row(), 1);
  EXPECT_EQ(w->findChild<QLabel*>("lblSeleccion")->text(), "ES200");
  EXPECT_EQ(w->tipoSeleccion(), "Explotacion");
  g->setFocus(Qt::TabFocusReason);
  QTest::keyClick(g, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_FALSE(g->hasFocus());
  EXPECT_EQ(g->currentIndex().row(), 1);
  r.escrito.clear();
  g->setFocus(Qt::TabFocusReason);
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(r.escrito.join('|'),
            "nombreExplotacion=Ajena|municipioExplotacion=Villa|idProvincia=41|txtProcedencia=ES200");
  // Esc: nothing written
  w = abre("Alta General", &r);
  ASSERT_TRUE(activa(w));
  r.escrito.clear();
  w->gridExplotaciones()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->gridExplotaciones(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(r.escrito.isEmpty());
  // Tab on to Aceptar (or Salir), then Enter
  for (const char* boton : {"cmdExit", "cmdSalir"}) {
    SCOPED_TRACE(boton);
    // Closing leaves the object alive, so the window of the previous round is deleted by hand
    // before w is pointed at a new one.
    delete w;
    w = abre("Alta General", &r);
    ASSERT_TRUE(activa(w));
    // The accept by Enter above left ES200 in the box; writing the same text again would not show
    // up as a change.
    r.findChild<QLineEdit*>("txtProcedencia")->clear();
    for (const char* p : {"nombreExplotacion", "municipioExplotacion", "idProvincia"}) r.setProperty(p, {});
    r.escrito.clear();
    g = w->gridExplotaciones();
    g->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(w->findChild<QLabel*>("lblSeleccion")->text(), "ES200");
    auto* b = w->findChild<QPushButton*>(boton);
    // The limit of eight keeps the loop from running for ever if Tab cannot reach the button; the
    // ASSERT below then reports it.
    for (int i = 0; i < 8 && QApplication::focusWidget() != b; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(r.escrito.join('|'), QString(boton) == "cmdSalir" ? "nombreExplotacion=Ajena|municipioExplotacion=Villa|"
                                                                  "idProvincia=41|txtProcedencia=ES200"
                                                                : "");
  }
}

}  // namespace
