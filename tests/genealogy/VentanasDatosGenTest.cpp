// The windows of the genealogical data reports and the animal filter.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "ApoyoArbol.h"
#include "core/Globales.h"
#include "genealogy/CatalogoDatosGen.h"
#include "genealogy/FiltroDatosGen.h"
#include "genealogy/frmEditarInformeGenealogico.h"
#include "genealogy/frmEjemplaresGenerados.h"
#include "genealogy/frmFiltrosGenealogico.h"
#include "genealogy/frmGeneTamanoCampos.h"
#include "genealogy/frmGuardarInformeGenealogicos.h"
#include "genealogy/frmInfoDatosGenealogicos.h"
#include "genealogy/frmInformeDatosGenealogicos.h"
#include "genealogy/frmSelectInfoDatosgen.h"
#include "genealogy/Ventanas.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"
#include "ui/CajaFecha.h"

namespace {

using namespace genealogy::datosgen;
using prueba::anadeAnimal;

// The tests share this fixture: a fresh database, scripted dialog answers and two helpers, one to
// read which animals are marked and one to pick a list entry. A selection is passed between
// windows through the SelGen column of T_FICHAS, so most tests check the marks as well as the
// screen. Some tests call the windows' slots directly, others go through modal windows with a
// handler registered before each one opens.
class VentanasDatosGen : public ::testing::Test {
 protected:
  void TearDown() override { prueba::cierraVentanas(); }
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  prueba::GuionDialogos guion;

  // Ids come back in ascending order, which is insertion order in these tests, so results can be
  // compared with a literal list.
  QList<qint32> marcados() {
    QList<qint32> r;
    db::Snapshot s = bd.snapshot("SELECT A_Fichas FROM T_FICHAS WHERE SelGen <> 0 ORDER BY A_Fichas");
    for (; !s.eof(); s.moveNext()) r << s.campo(0).toInt();
    return r;
  }
  static void elige(QListWidget* l, const QString& texto) {
    // The match must be exact because "Nombre" is also the start of "Nombre  (Padre)". If nothing
    // matches, value(0) is null and the list is left with no current item.
    l->setCurrentItem(l->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0));
  }
};

// A definition stored with no creation date shows none and is saved with
// none; a new one starts on today.
TEST_F(VentanasDatosGen, UnaDefinicionSinFechaSeGuardaSinFecha) {
  const qint64 id = bd.insert("T_INFORMES_DATOS_GENEALOGIA", {{"Nombre", "Guardada"}, {"fechacreacion", db::nulo()}});
  auto* s = new frmGuardarInformeGenealogicos;
  s->idInforme = id;
  s->carga();
  EXPECT_TRUE(s->dtFecha->text().trimmed().isEmpty()) << s->dtFecha->text().toStdString();
  s->btnAceptar_Click();
  delete s;
  // The row is read back as one joined string, in which a database null appears as <null>. Today's
  // date in its place would mean that saving had invented one.
  EXPECT_EQ(prueba::filas(bd, "SELECT Nombre, fechacreacion FROM T_INFORMES_DATOS_GENEALOGIA WHERE idinforme = ?", {id}),
            QStringList{"Guardada|<null>"});
  // No idInforme is given this time, so the window treats it as a new definition.
  auto* n = new frmGuardarInformeGenealogicos;
  n->carga();
  EXPECT_EQ(n->dtFecha->date(), QDate::currentDate());
  delete n;
}

TEST_F(VentanasDatosGen, ElFiltroLigaLoTecleado) {
  const qint32 h = g::idGanaderia;
  // The herd code and the identification both contain an apostrophe, which would end the literal
  // early if typed text were pasted into the SQL.
  const qint32 a = anadeAnimal(bd, {{"Sigla", "O'B"}, {"NumeroIdentificacion", "ES12'4"}, {"A_Ganaderias", h},
                                    {"FechaNacimiento", "2010-02-01"}, {"Numero", "12"}, {"Sexo", "M"}});
  const qint32 b = anadeAnimal(bd, {{"Sigla", "ABC"}, {"FechaNacimiento", "2010-02-28"}, {"A_Ganaderias", h},
                                    {"Numero", "95"}, {"Sexo", "H"}, {"FechaBaja", "2012-01-01"}});
  const qint32 c = anadeAnimal(bd, {{"Sigla", "ABC"}, {"FechaNacimiento", "2010-03-01"}, {"A_Ganaderias", h}});
  // Every animal starts in the characteristics choice, so that table excludes nobody until it is
  // cut down further below.
  bd.execute("INSERT INTO T_FILTRO_CARACTERISTICAS SELECT A_Fichas FROM T_FICHAS");
  // Goes the same way as the windows: filter to condition, condition to marks, marks read back.
  // Each run replaces the earlier marks, which is why the calls can follow one another.
  const auto halla = [&](FiltroDatosGen f) {
    marcaSeleccion(bd, condicion(f), h);
    return marcados();
  };
  FiltroDatosGen f;
  // Typed in lower case, yet it has to find "O'B".
  f.sigla = "o'b";
  EXPECT_EQ(halla(f), QList<qint32>{a});
  f = {};
  // The animal is found without typing the "ES" its identification starts with, and equal bounds
  // are a valid range of one.
  f.crotalIni = "12'4";
  f.crotalFin = "12'4";
  EXPECT_EQ(halla(f), QList<qint32>{a});
  f = {};
  // Both ends count: one animal was born on the first day and another on the last, while the one
  // born on 1 March stays out.
  f.nacimientoIni = QDate(2010, 2, 1);
  f.nacimientoFin = QDate(2010, 2, 28);
  EXPECT_EQ(halla(f), (QList<qint32>{a, b}));
  f = {};
  // The leading zeros must do no harm. Number 95 is the upper bound itself and is still found; the
  // sex then rules out the male with number 12.
  f.numeroIni = "0012";
  f.numeroFin = "95";
  f.sexo = 'H';
  EXPECT_EQ(halla(f), QList<qint32>{b});
  f = {};
  // An animal counts as dead when it has a FechaBaja, which here is true only of b.
  f.vivos = FiltroDatosGen::Vivos::Muertos;
  EXPECT_EQ(halla(f), QList<qint32>{b});
  f.vivos = FiltroDatosGen::Vivos::Vivos;
  EXPECT_TRUE(halla(f).contains(c) && !halla(f).contains(b));
  f = {};
  f.guarismoIni = "2010";  // one bound: no range
  EXPECT_TRUE(halla(f).contains(c));
  // The characteristics filter's choice is neither needed nor cleared without it.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FILTRO_CARACTERISTICAS").toInt(),
            bd.scalar("SELECT count(*) FROM T_FICHAS").toInt());
  // Leaves b alone in the choice, so switching the characteristics filter on must reduce the
  // result to it.
  bd.execute("DELETE FROM T_FILTRO_CARACTERISTICAS WHERE A_Fichas <> ?", {b});
  f = {};
  f.caracteristicas = true;
  EXPECT_EQ(halla(f), QList<qint32>{b});

  f = {};
  f.sexo = 'M';
  f.vivos = FiltroDatosGen::Vivos::Vivos;
  f.nacimientoIni = QDate(2010, 2, 1);
  f.nacimientoFin = QDate(2010, 2, 28);
  // The parts are joined by commas with no space, and dates are written day/month/year.
  EXPECT_EQ(descripcion(f), "Sexo: Machos,Ejemplares: Vivos,Fecha de Nacimiento: del 01/02/2010 al 28/02/2010");
}

// The typed date ranges: read as every date of the program, an impossible,
// half-typed or one-ended range refused aloud (never left out silently),
// and the range typed shown in the report's header.
TEST_F(VentanasDatosGen, ElFiltroLeeLasFechasTecleadasORehusaEnVozAlta) {
  const qint32 h = g::idGanaderia;
  const qint32 marzo = anadeAnimal(bd, {{"Sigla", "AAA"}, {"FechaNacimiento", "2021-03-05"}, {"A_Ganaderias", h}});
  anadeAnimal(bd, {{"Sigla", "AAA"}, {"FechaNacimiento", "2020-01-01"}, {"A_Ganaderias", h}});
  auto* f = new frmFiltrosGenealogico;
  f->idInforme = -1;
  f->carga();
  // The boxes need real keyboard focus, which Qt gives only inside an active window.
  ASSERT_TRUE(prueba::activa(f));
  // Windows opened with no handler registered now close by themselves. This is a global setting,
  // so it is switched back at the end of the test.
  forms::cierraModalesSinAccion(true);
  // Empties the record of opened windows, so that the check in the loop sees only those opened by
  // the refused ranges.
  forms::olvidaModales();
  // Types key by key from the start of the box instead of using setText, so that the box's own
  // handling of each key takes part in the test.
  const auto teclea = [](QLineEdit* c, const char* texto) {
    c->clear();
    c->setFocus();
    c->setCursorPosition(0);
    QTest::keyClicks(c, QString::fromLatin1(texto));
  };
  struct Caso {
    const char *del, *al, *aviso;
  };
  // One case for each kind of refusal: a day that does not exist, a year left unfinished and a
  // second date left out. The message names the field and, where it applies, which of its two
  // boxes is wrong.
  const Caso rehusados[] = {
      {"31022021", "31122021",
       "Fecha de Nacimiento (Del): La fecha 31/02/2021 no existe: febrero de 2021 tiene 28 días."},
      {"01032021", "3112", "Fecha de Nacimiento (Al): La fecha «31/12/____» está a medio escribir. Escríbala como "
                           "día/mes/año, por ejemplo 10/03/2021."},
      {"1/3/21", "", "Fecha de Nacimiento: falta la fecha «Al». Escriba las dos fechas del intervalo, o ninguna "
                     "para no filtrar por ella."},
  };
  for (const Caso& c : rehusados) {
    teclea(f->txtFechaNaciIni, c.del);
    teclea(f->txtFechaNaciFin, c.al);
    f->cmdAceptar_Click();
    EXPECT_EQ(guion->ultimo(), QString::fromUtf8(c.aviso)) << c.del << " " << c.al;
    // A refused range must not go on to the animals window.
    EXPECT_TRUE(forms::modalesAbiertas().isEmpty()) << c.del << " " << c.al;
  }
  FiltroDatosGen leido;
  // Copies the filter while the animals window is open. If another window opened instead, the
  // ASSERT would leave only this lambda and the date checks below would then fail.
  forms::alAbrirModal([&](QWidget* w) {
    auto* e = qobject_cast<frmEjemplaresGenerados*>(w);
    ASSERT_NE(e, nullptr);
    leido = e->filtro;
  });
  // Separators and a two-digit year are accepted too: 1/3/21 becomes 1 March 2021.
  teclea(f->txtFechaNaciIni, "1/3/21");
  teclea(f->txtFechaNaciFin, "31/12/21");
  f->cmdAceptar_Click();
  forms::cierraModalesSinAccion(false);
  EXPECT_EQ(leido.nacimientoIni, QDate(2021, 3, 1));
  EXPECT_EQ(leido.nacimientoFin, QDate(2021, 12, 31));
  EXPECT_TRUE(descripcion(leido).contains(",Fecha de Nacimiento: del 01/03/2021 al 31/12/2021"))
      << descripcion(leido).toStdString();
  // The range must also reach the database: only the animal born on 5 March 2021 is marked, not
  // the one from 2020.
  EXPECT_EQ(marcados(), QList<qint32>{marzo});
}

// Each value already computed is kept when the run is cancelled; the
// animals not reached keep theirs.
TEST_F(VentanasDatosGen, LosEjemplaresSeOrdenanYElSexoSeCompruebaComoEnElSelector) {
  const qint32 h = g::idGanaderia;
  // The three animals are chosen so that name, birth date, number and ear tag each give a
  // different order.
  anadeAnimal(bd, {{"Nombre", "Bravo"}, {"FechaNacimiento", "2010-01-01"}, {"Numero", "7"}, {"Sexo", "M"},
                   {"NumeroIdentificacion", "ES0000000300"}, {"A_Ganaderias", h}});
  anadeAnimal(bd, {{"Nombre", "Albero"}, {"FechaNacimiento", "2012-01-01"}, {"Numero", "12"}, {"Sexo", "H"},
                   {"NumeroIdentificacion", "ES0000000100"}, {"A_Ganaderias", h}});
  anadeAnimal(bd, {{"Nombre", "Cenizo"}, {"FechaNacimiento", "2011-01-01"}, {"Numero", "3"}, {"Sexo", "M"},
                   {"A_Ganaderias", h}});
  auto* e = new frmEjemplaresGenerados;
  e->carga();
  const auto nombres = [&] {
    QStringList r;
    for (int i = 0; i < e->gridEjemplares->rowCount(); ++i) r << e->gridEjemplares->item(i, 2)->text();
    return r;
  };
  const struct {
    QRadioButton* opcion;
    QStringList esperados;
  } casos[] = {
      {e->O_Nombre, {"Albero", "Bravo", "Cenizo"}},
      {e->O_Fecha_Nac, {"Albero", "Cenizo", "Bravo"}},  // newest first
      {e->O_Numero, {"Cenizo", "Bravo", "Albero"}},     // 3, 7, 12 as numbers
      {e->O_Crotal, {"Cenizo", "Albero", "Bravo"}},     // no identification: "0"
  };
  for (const auto& c : casos) {
    // click() sends the signals a user's click would. The ear-tag case comes last on purpose,
    // because the number search below depends on that order.
    c.opcion->click();
    EXPECT_EQ(nombres(), c.esperados) << c.opcion->objectName().toStdString();
  }

  e->txtBusSexo->setText("x");
  // setText does not emit textEdited, so the signal is sent by hand to run the check as typing
  // would.
  Q_EMIT e->txtBusSexo->textEdited("x");
  EXPECT_EQ(guion->ultimo(), "Debe indicar el sexo con M o H");
  EXPECT_EQ(e->txtBusSexo->text(), "");
  e->txtBusSexo->setText("h");
  Q_EMIT e->txtBusSexo->textEdited("h");
  EXPECT_EQ(e->txtBusSexo->text(), "H");
  e->txtBuscaNumero->setText("7");
  e->BuscaNumero();  // no female 7: the first female after it, in the ear-tag order
  // In ear-tag order the rows are Cenizo, Albero, Bravo. Number 7 is Bravo, a male, so the search
  // stops at Albero, number 12, in row 1.
  EXPECT_EQ(e->gridEjemplares->currentRow(), 1);
}

TEST_F(VentanasDatosGen, CoeficientesCanceladosConservanLoCalculado) {
  const qint32 p = anadeAnimal(bd, {{"Nombre", "P"}});
  const qint32 m = anadeAnimal(bd, {{"Nombre", "M"}, {"A_Padre", p}});
  // Clears the marks of the two parents, so that only the three calves created next are in the
  // run.
  bd.execute("UPDATE T_FICHAS SET SelGen = 0");
  const qint32 a = anadeAnimal(bd, {{"A_Padre", p}, {"A_Madre", m}, {"SelGen", 1}});
  const qint32 b = anadeAnimal(bd, {{"A_Padre", p}, {"A_Madre", m}, {"SelGen", 1}, {"Consanguinidad", "antes"}});
  const qint32 c = anadeAnimal(bd, {{"A_Padre", p}, {"A_Madre", m}, {"SelGen", 1}, {"Consanguinidad", "antes"}});
  // Asks to stop as soon as one animal has been reported done, which puts the cancellation between
  // the first and the second.
  struct Cancela : genealogy::Progreso {
    int hechos = 0;
    void avance(int h, int) override { hechos = h; }
    bool cancelado() const override { return hechos >= 1; }
  } progreso;
  EXPECT_FALSE(calculaConsanguinidadMarcados(bd, progreso));
  const auto cons = [&](qint32 id) {
    return bd.scalar("SELECT Consanguinidad FROM T_FICHAS WHERE A_Fichas = ?", {id}).toString();
  };
  // The calves come from a sire and his own daughter. P is the only common ancestor, at no
  // distance on one side and one generation on the other, so (1/2)^2 = 25%.
  EXPECT_EQ(cons(a), "25,00%");
  EXPECT_EQ(cons(b), "antes");
  EXPECT_EQ(cons(c), "antes");
}

// List → design → widths → filter → animals → report → saved twice →
// reopened → deleted.
TEST_F(VentanasDatosGen, DeLaListaAlInformeGuardadoYBorrado) {
  // Windows are opened by name through the forms layer, so they must be registered before the
  // first one is asked for.
  genealogy::RegistraVentanas();
  bd.execute("UPDATE T_FICHAS SET SelGen = 0");
  const qint32 padre = anadeAnimal(bd, {{"Nombre", "Bravío"}, {"A_Ganaderias", g::idGanaderia}});
  anadeAnimal(bd, {{"Nombre", "Lucero"}, {"Sexo", "M"}, {"A_Padre", padre}, {"A_Ganaderias", g::idGanaderia}});
  anadeAnimal(bd, {{"Nombre", "Otra"}, {"Sexo", "H"}, {"A_Ganaderias", g::idGanaderia}});

  auto* d = new frmInfoDatosGenealogicos;
  for (const char* n : {"Nombre", "Nombre  (Padre)", "Sexo"}) {
    elige(d->lstCamposOrigen, QString::fromUtf8(n));
    d->anadeCampo();
  }
  d->anadeCampo();  // "Sexo" again: not added
  EXPECT_EQ(d->lstCamposDestino->count(), 3);
  elige(d->lstCamposDestino, "Sexo");
  d->anadeOrden();
  elige(d->lstCamposDestino, "Nombre");
  d->anadeOrden();
  elige(d->lstCamposDestino, "Sexo");
  // "Sexo" was in the sort as well as in the fields. Taking it out of the fields must also remove
  // it from the sort, which leaves just "Nombre".
  d->quitaCampo();  // leaves the sort too
  EXPECT_EQ(d->lstOrdenes->count(), 1);
  // Enter adds the chosen field, Backspace takes it out again.
  elige(d->lstCamposDestino, "Nombre");
  emit d->lstCamposDestino->itemActivated(d->lstCamposDestino->currentItem());
  // "Nombre" was already in the sort, so the count of 2 shows that the sort list takes a repeated
  // field, unlike the list of fields.
  ASSERT_EQ(d->lstOrdenes->count(), 2);
  d->lstOrdenes->setCurrentRow(1);
  QKeyEvent retroceso(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so an event on the stack is right
  // here; postEvent would need one from the heap.
  QCoreApplication::sendEvent(d->lstOrdenes, &retroceso);
  EXPECT_EQ(d->lstOrdenes->count(), 1);
  d->opDescen->setChecked(true);
  d->opDiez->setChecked(true);
  d->txtTitulo->setText("Prueba");
  ASSERT_TRUE(d->preparaImpresion());
  // A reference to settings shared by the windows, not a copy: changes made further down are seen
  // through p as well.
  const ParametrosDatosGen& p = frmInformeDatosGenealogicos::propiedades();
  EXPECT_EQ(p.orden, " order by t_fichas.nombre DESC");
  EXPECT_DOUBLE_EQ(p.tam, 0.21);
  EXPECT_TRUE(p.vertical);
  // The design in progress is kept in the database under id -1 until it is saved.
  const DefinicionDatosGen enCurso = DefinicionDatosGen::carga(bd, -1);
  ASSERT_EQ(enCurso.columnas.size(), 2);
  // Widths are in twips, 567 to the centimetre: 20 characters × 0.21 cm × 567 = 2381.4.
  EXPECT_NEAR(enCurso.columnas[0].tamano, 2381.4, 1e-9);
  EXPECT_TRUE(enCurso.filtros.vivos && enCurso.filtros.sexo && !enCurso.filtros.numero);

  auto* t = new frmGeneTamanoCampos;
  t->tam = 0.21;
  t->Vertical = true;
  t->idInforme = -1;
  t->NombreInforme = "Prueba";
  t->carga();
  EXPECT_EQ(t->gridTamanoCampos->item(0, 1)->text(), "20 carac");
  // The two lines over the size box read as one caption, on a screen as tall
  // as the window can be.
  t->resize(t->width(), 700);
  t->show();
  // Lets the layout settle after the resize, since the positions measured below are meaningless
  // before that.
  QCoreApplication::processEvents();
  QLabel *arriba = nullptr, *abajo = nullptr;
  for (QLabel* l : t->findChildren<QLabel*>()) {
    if (l->text() == "Cambiar el tamaño para el") arriba = l;
    if (l->text() == "campo seleccionado") abajo = l;
  }
  ASSERT_TRUE(arriba && abajo);
  // mapTo puts both labels in the window's coordinates. The gap from the bottom of the upper one
  // to the top of the lower one may be 2 pixels at most.
  EXPECT_LE(abajo->mapTo(t, QPoint()).y() - arriba->mapTo(t, QPoint(0, arriba->height())).y(), 2);
  EXPECT_LT(t->txtTamanoCampos2->mapTo(t, QPoint()).y() - abajo->mapTo(t, QPoint(0, abajo->height())).y(),
            abajo->height());
  t->hide();
  t->gridTamanoCampos->setCurrentCell(1, 0);
  // The comma is the decimal separator. 12.5 × 0.21 × 567 = 1488.375, of which the table keeps the
  // whole twips, 1488.
  t->txtTamanoCampos2->setText("12,5");
  t->cmdOK_Click();
  EXPECT_DOUBLE_EQ(bd.scalar("SELECT tamano FROM T_INFORMEDATOSGEN_CONF WHERE nombre = 'Nombre  (Padre)'").toDouble(),
                   1488);  // 12.5 × 0.21 cm
  // "nan", "inf" and "1e3" are included because Qt's own number conversion accepts them. All six
  // must be refused and leave the stored width at 1488.
  for (const char* malo : {"abc", "nan", "inf", "1e3", "-2", ""}) {
    t->txtTamanoCampos2->setText(QString::fromLatin1(malo));
    t->cmdOK_Click();
    EXPECT_EQ(guion->ultimo(), "Debe ser un numero") << malo;
    EXPECT_DOUBLE_EQ(
        bd.scalar("SELECT tamano FROM T_INFORMEDATOSGEN_CONF WHERE nombre = 'Nombre  (Padre)'").toDouble(), 1488)
        << malo;
  }
  frmInformeDatosGenealogicos::propiedades().nombreInforme = "Prueba";
  frmInformeDatosGenealogicos::propiedades().idInforme = -1;

  auto* f = new frmFiltrosGenealogico;
  f->idInforme = -1;
  f->carga();
  // isVisibleTo is used because the window itself is never shown here; isVisible would be false
  // for every frame.
  EXPECT_FALSE(f->frNumero->isVisibleTo(f));
  EXPECT_TRUE(f->frSexo->isVisibleTo(f));
  f->opMachos->setChecked(true);
  auto* e = new frmEjemplaresGenerados;
  // Hands the filter over by hand, in place of the accept button that would open the animals
  // window itself.
  e->filtro = f->DameFiltroGenealogico();
  e->idInforme = -1;
  e->carga();
  ASSERT_EQ(e->gridEjemplares->rowCount(), 1);
  EXPECT_EQ(e->gridEjemplares->item(0, 2)->text(), "Lucero");
  EXPECT_EQ(marcados().size(), 1);

  auto* r = new frmInformeDatosGenealogicos;
  ASSERT_TRUE(r->carga());
  EXPECT_EQ(r->documento().titulo, "Prueba");
  EXPECT_EQ(r->documento().tablaExcel().filas.size(), 1);

  // Saved from the report window twice: one definition, its columns kept.
  for (const char* nombre : {"Primera", "Segunda"}) {
    auto* s = new frmGuardarInformeGenealogicos;
    s->idInforme = frmInformeDatosGenealogicos::propiedades().idInforme;
    s->orden = p.orden;
    s->Vertical = true;
    s->carga();
    s->txtNombre->setText(nombre);
    s->btnAceptar_Click();
    // Passes the id given by the first save to the next round, so that the second save rewrites
    // that definition under its new name and does not add another.
    frmInformeDatosGenealogicos::propiedades().idInforme = s->idInforme;
    delete s;
  }
  const qint64 id = frmInformeDatosGenealogicos::propiedades().idInforme;
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFORMES_DATOS_GENEALOGIA").toInt(), 1);
  const DefinicionDatosGen guardada = DefinicionDatosGen::carga(bd, id);
  EXPECT_EQ(guardada.nombre, "Segunda");
  EXPECT_EQ(guardada.columnas.size(), 2);

  auto* l = new frmSelectInfoDatosgen;
  ASSERT_EQ(l->gridSelecInformes->rowCount(), 1);
  EXPECT_EQ(l->actual(), id);
  auto* resumen = new frmResumenGenInformes;
  resumen->idInforme = id;
  resumen->carga();
  EXPECT_EQ(resumen->gridSelecInformes->item(0, 1)->text(), "28 carac");  // 2381.4 twips at 0.15 cm
  EXPECT_EQ(resumen->lstFiltros->count(), 3);
  // "Ver Resumen" opens it through the window layer: Tab leaves its grid.
  int columna = -1;
  forms::alAbrirModal([&](QWidget* w) {
    auto* g = w->findChild<QTableWidget*>("gridSelecInformes");
    if (!g || g->rowCount() == 0) return;
    g->setCurrentCell(0, 0);
    g->setFocus();
    // A table moves to the next cell on Tab by default, which would make this column 1. It must
    // stay at 0 because the key leaves the grid.
    QTest::keyClick(g, Qt::Key_Tab);
    columna = g->currentColumn();
  });
  l->cmdVerResumen_Click();
  EXPECT_EQ(columna, 0);
  guion->respuestas.push_back(dlg::Respuesta::No);
  l->btnBorrar_Click();
  EXPECT_EQ(l->gridSelecInformes->rowCount(), 1);
  guion->respuestas.push_back(dlg::Respuesta::Si);
  l->btnBorrar_Click();
  EXPECT_EQ(l->gridSelecInformes->rowCount(), 0);
  // Deleting must clear the definition, its columns and its filter row. Since the tables end up
  // empty, nothing of the design in progress is left either.
  for (const char* tabla : {"T_INFORMES_DATOS_GENEALOGIA", "T_INFORMEDATOSGEN_CONF", "T_INFOCONSFILTRO"})
    EXPECT_EQ(bd.scalar(QString("SELECT count(*) FROM %1").arg(tabla)).toInt(), 0) << tabla;
  for (const char* v : {"frmSelectInfoDatosgen", "frmResumenGenInformes", "frmInfoDatosGenealogicos",
                        "frmGeneTamanoCampos", "frmFiltrosGenealogico", "frmEjemplaresGenerados",
                        "frmInformeDatosGenealogicos", "frmGuardarInformeGenealogicos", "frmEditarInformeGenealogico"})
    EXPECT_TRUE(forms::registrada(v)) << v;
  for (QWidget* w : QList<QWidget*>{d, t, f, e, r, l, resumen}) delete w;
}

// A saved definition printed from the list comes with its filters; a report saved from the selected animals
// is printed and saved again as that definition, never as an empty one.
TEST_F(VentanasDatosGen, DefinicionGuardadaSeImprimeConSusFiltrosYSeGuardaUnaVez) {
  genealogy::RegistraVentanas();
  forms::cierraModalesSinAccion(true);
  bd.execute("UPDATE T_FICHAS SET SelGen = 0");
  anadeAnimal(bd, {{"Nombre", "Lucero"}, {"Sexo", "M"}, {"A_Ganaderias", g::idGanaderia}});
  anadeAnimal(bd, {{"Nombre", "Otra"}, {"Sexo", "H"}, {"A_Ganaderias", g::idGanaderia}});
  // One row in each lookup table, so that the checks on the filter window's destination grid and
  // cause list do not just compare zero with zero.
  bd.insert("T_DESTINOS", {{"codDestino", "1"}, {"Descripcion", "Vacas"}});
  bd.insert("T_CAUSABAJA", {{"Descripcion", "Muerte"}});
  PreguntasFiltro preguntas;
  preguntas.sexo = preguntas.fechabaja = true;
  const QVector<ColumnaDatosGen> columnas = {{"Nombre", "t_fichas.nombre", 2000}, {"Sexo", "t_fichas.sexo", 600}};
  // Columns and filter questions are first written as the design in progress; d.guarda then turns
  // them into a saved definition and fills in d.id.
  DefinicionDatosGen::escribeEnCurso(bd, columnas, preguntas);
  DefinicionDatosGen d;
  d.nombre = "Machos";
  d.vertical = true;
  d.guarda(bd);

  // The report window, checked and then saved under a name.
  int informes = 0;
  const auto informe = [&](const QString& nombre) {
    // The returned handler runs after informe has finished, so nombre is copied into it, while the
    // report counter is shared by reference.
    return [&, nombre](QWidget* w) {
      auto* r = qobject_cast<frmInformeDatosGenealogicos*>(w);
      ASSERT_NE(r, nullptr);
      ++informes;
      EXPECT_EQ(r->documento().tablaExcel().titulos, QStringList({"Nombre", "Sexo"}));
      EXPECT_EQ(r->documento().tablaExcel().filas.size(), 1);
      forms::alAbrirModal([nombre](QWidget* g) {
        auto* s = qobject_cast<frmGuardarInformeGenealogicos*>(g);
        ASSERT_NE(s, nullptr);
        s->txtNombre->setText(nombre);
        s->btnAceptar_Click();
      });
      r->cmdGuardar_Click();
    };
  };
  // The selected animals: printed twice, saved each time.
  const auto ejemplares = [&](QWidget* w) {
    auto* e = qobject_cast<frmEjemplaresGenerados*>(w);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->gridEjemplares->rowCount(), 1);
    EXPECT_EQ(e->gridEjemplares->item(0, 2)->text(), "Lucero");
    for (const char* nombre : {"Primero", "Segundo"}) {
      forms::alAbrirModal(informe(nombre));
      e->cmdImprimir_Click();
    }
  };
  auto* l = new frmSelectInfoDatosgen;
  ASSERT_EQ(l->actual(), d.id);
  forms::alAbrirModal([&](QWidget* w) {
    auto* f = qobject_cast<frmFiltrosGenealogico*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->frNumero->isVisibleTo(f));
    EXPECT_FALSE(f->frVivos->isVisibleTo(f));
    EXPECT_TRUE(f->frSexo->isVisibleTo(f));
    // The cause of leaving has no question of its own here: its frame appears along with the
    // fechabaja question.
    EXPECT_TRUE(f->frCausaBaja->isVisibleTo(f));
    EXPECT_EQ(f->gridDestinos->rowCount(), bd.scalar("SELECT count(*) FROM T_DESTINOS").toInt());
    EXPECT_EQ(f->Combo_Causa_Baja->count(), bd.scalar("SELECT count(*) FROM T_CAUSABAJA").toInt());
    EXPECT_GT(f->Combo_Causa_Baja->count(), 0);
    f->opMachos->setChecked(true);
    forms::alAbrirModal(ejemplares);
    f->cmdAceptar_Click();
  });
  // Starts the whole chain: filter, animals, then report and save window twice. Each handler
  // registers the next one just before the click that opens it.
  l->cmdImprimir_Click();
  EXPECT_EQ(informes, 2);
  // Two saves of a definition that already existed: still one row, now with the last name given.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFORMES_DATOS_GENEALOGIA").toInt(), 1);
  const DefinicionDatosGen guardada = DefinicionDatosGen::carga(bd, d.id);
  EXPECT_EQ(guardada.nombre, "Segundo");
  EXPECT_EQ(guardada.columnas.size(), 2);
  EXPECT_TRUE(guardada.filtros.sexo && !guardada.filtros.numero);

  // From the design window's working definition: the first save makes it a definition, the second rewrites it.
  DefinicionDatosGen::escribeEnCurso(bd, columnas, preguntas);
  // The shared settings still hold the name from the reports above, which must not carry over to
  // this new design.
  frmInformeDatosGenealogicos::propiedades().nombreInforme.clear();
  auto* t = new frmGeneTamanoCampos;
  forms::alAbrirModal([&](QWidget* w) {
    auto* f = qobject_cast<frmFiltrosGenealogico*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->idInforme, kDefinicionEnCurso);
    EXPECT_TRUE(f->frSexo->isVisibleTo(f));
    EXPECT_FALSE(f->frNumero->isVisibleTo(f));
    f->opMachos->setChecked(true);
    forms::alAbrirModal(ejemplares);
    f->cmdAceptar_Click();
    // The saves happened two windows further in, so the new id has to travel back to the filter
    // window and, as checked later, to the width window too.
    EXPECT_NE(f->idInforme, kDefinicionEnCurso);
  });
  t->idInforme = kDefinicionEnCurso;
  t->tam = 0.21;
  t->carga();
  t->btnAceptar_Click();
  EXPECT_EQ(informes, 4);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFORMES_DATOS_GENEALOGIA").toInt(), 2);
  // Two definitions with two columns each. More rows would mean that the second save had added
  // columns where it should replace them.
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_INFORMEDATOSGEN_CONF").toInt(), 4);
  EXPECT_NE(t->idInforme, kDefinicionEnCurso);

  // "Modificar" opens the definition's editor.
  l->CargaListaInformes();
  l->selecciona(d.id);
  // Forgets the windows opened so far, so that finding the editor in the record later proves that
  // this button opened it.
  forms::olvidaModales();
  forms::alAbrirModal([&](QWidget* w) {
    auto* e = qobject_cast<frmEditarInformeGenealogico*>(w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->idInforme, d.id);
    EXPECT_EQ(e->lstCamposDestino->count(), 2);
  });
  l->btnModificar_Click();
  EXPECT_TRUE(forms::modalesAbiertas().contains("frmEditarInformeGenealogico"));
  delete t;
  delete l;
  forms::cierraModalesSinAccion(false);
}

// The editor offers its own fields with fixed widths, rewrites the offered
// columns and keeps a stored column it does not offer.
TEST_F(VentanasDatosGen, ElEditorReescribeLasColumnas) {
  // Three kinds of column: one the editor offers, one with a field the catalogue does not know,
  // and one it knows but the editor does not offer.
  DefinicionDatosGen::escribeEnCurso(
      bd, {{"Nombre", "t_fichas.nombre", 100}, {"Antigua", "vieja", 777}, {"Sexo", "t_fichas.sexo", 555}}, {});
  DefinicionDatosGen d;
  d.siete = true;
  d.guarda(bd);
  auto* e = new frmEditarInformeGenealogico;
  e->idInforme = d.id;
  e->carga();
  ASSERT_EQ(e->lstCamposDestino->count(), 3);
  ASSERT_EQ(e->lstCamposOrigen->count(), 26);
  // Each name offered must exist in the catalogue, because saving needs the field that belongs to
  // it.
  for (int i = 0; i < e->lstCamposOrigen->count(); ++i)
    EXPECT_NE(buscaCampo(e->lstCamposOrigen->item(i)->text()), nullptr) << i;
  EXPECT_TRUE(e->lstCamposOrigen->findItems("Sexo", Qt::MatchExactly).isEmpty());
  e->lstCamposOrigen->setCurrentRow(0);  // "Cod. Genealógico"
  e->anadeCampo();
  elige(e->lstCamposOrigen, "Causa Baja  (Padre)");
  e->anadeCampo();
  ASSERT_TRUE(e->guardaCampos());
  const DefinicionDatosGen l = DefinicionDatosGen::carga(bd, d.id);
  // The three stored columns keep their order and the two added ones follow.
  ASSERT_EQ(l.columnas.size(), 5);
  // The stored width of 100 is replaced by the editor's fixed one, while the two columns it does
  // not offer keep their 777 and 555.
  EXPECT_DOUBLE_EQ(l.columnas[0].tamano, 3000);  // "Nombre", whatever the type size
  EXPECT_EQ(l.columnas[1].campo, "vieja");
  EXPECT_DOUBLE_EQ(l.columnas[1].tamano, 777);
  EXPECT_EQ(l.columnas[2].campo, "t_fichas.sexo");  // known, not offered: kept
  EXPECT_DOUBLE_EQ(l.columnas[2].tamano, 555);
  EXPECT_EQ(l.columnas[3].campo, "codgen");
  EXPECT_DOUBLE_EQ(l.columnas[3].tamano, 1632);
  EXPECT_EQ(l.columnas[4].campo, buscaCampo("Causa Baja  (Padre)")->campo);
  EXPECT_DOUBLE_EQ(l.columnas[4].tamano, 1632);
  EXPECT_TRUE(l.filtros.hay);  // the filter row is not touched
  delete e;
}

}  // namespace
