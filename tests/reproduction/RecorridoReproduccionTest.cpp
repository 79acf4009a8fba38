// A breeder's road through the reproduction windows: a lot made with its sire
// and cow, a calving whose sire comes from that lot, the weaning of the calf
// and the products of the dam.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "animals/FechaOpcional.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "reproduction/Ventanas.h"
#include "reproduction/frmAnadirPartos.h"
#include "reproduction/frmDestete.h"
#include "reproduction/frmNuevoLote2.h"
#include "reproduction/frmSelecSementales.h"
#include "reproduction/frmSelecVacaLote.h"
#include "reproduction/frmVerProductos.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

using namespace reproduction;
using R = dlg::Respuesta;

namespace {

// A gestation of about 283 days back from 10 January 2025 reaches 2 April 2024, inside the lot's
// dates, so its sire can be proposed for the calving.
const QDate kInicio(2024, 3, 1), kFin(2024, 6, 30), kNace(2025, 1, 10);

// Holds the database, the scripted dialog replies and the ids of one bull and one cow, which every
// step of the test builds on.
class RecorridoReproduccion : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  // Replies are queued in respuestas before the action that asks, and the last message shown is
  // read back with ultimo.
  prueba::GuionDialogos guion;
  db::Database& bd() { return carpeta.bd(); }
  qint32 toro = 0, vaca = 0;

  void SetUp() override {
    // Must run before forms::crea, which finds the windows by their name.
    RegistraVentanas();
    g::idGanaderia = prueba::anadeGanaderia(bd(), "ABC", "PRUEBA");
    bd().execute("UPDATE T_GANADERIAS SET fechaactivacion = '2003-01-01' WHERE A_Ganaderias = ?", {g::idGanaderia});
    // The farm picked while making the lot, and typed again as ES1 for the calf's destination.
    bd().insert("T_EXPLOTACIONES", {{"NumExplotacion", "ES1"}, {"Propia", true}, {"A_Ganaderias", g::idGanaderia}});
    const auto destino = [&](const QString& d, const QString& s) {
      return static_cast<qint32>(bd().insert("T_DESTINOS", {{"Descripcion", d}, {"Sexo", s}}));
    };
    const qint32 semental = destino("SEMENTAL", "M"), ganaderia = destino("GANADERIA", "H");
    const auto ficha = [&](const QString& n, const QString& s, const QString& num, qint32 d, const QString& ident) {
      return static_cast<qint32>(bd().insert("T_FICHAS", {{"Nombre", n},
                                                          {"Sexo", s},
                                                          {"Sigla", "ABC"},
                                                          {"Numero", num},
                                                          {"NumeroIdentificacion", ident},
                                                          {"FechaNacimiento", "2015-02-10"},
                                                          {"A_Destinos", d},
                                                          {"A_Ganaderias", g::idGanaderia}}));
    };
    toro = ficha("LUCERO", "M", "7", semental, "ES0100000007");
    vaca = ficha("PALOMA", "H", "21", ganaderia, "ES0100000021");
  }
  void TearDown() override {
    // Pending handlers capture locals of the test by reference, and a failed ASSERT can leave one
    // behind, so they are dropped before the windows close.
    forms::olvidaModales();
    prueba::cierraVentanas();
  }
};

// One long test on purpose of order: each step reads what the one before it saved, so the steps
// cannot be swapped or run alone.
TEST_F(RecorridoReproduccion, LoteParidaDesteteYProductos) {
  // 1. The lot, from the lots window.
  QWidget* lotes = forms::crea("frmLotes");
  lotes->show();
  // The handler is set before the click on cmdAnadir because it has to drive the dialog while that
  // click is still being handled.
  forms::alAbrirModal([&](QWidget* v) {
    auto* w = static_cast<frmNuevoLote2*>(v);
    w->dtFechaInicio->setDate(kInicio);
    w->dtFechaFin->marca()->setChecked(true);
    w->dtFechaFin->editor()->setDate(kFin);
    // Each nested handler serves the next dialog to open, so it is set just before its own button:
    // first the farm, then the cow.
    forms::alAbrirModal([&](QWidget* s) { prueba::pulsa(s, "cmdSeleccionar"); });
    prueba::pulsa(w, "cmdSelecExplotacion");
    forms::alAbrirModal([&](QWidget* s) {
      prueba::pulsa(s, "cmbFiltroSeleccion");
      prueba::pulsa(s, "cmdSeleccionar");
    });
    prueba::pulsa(w, "cmdAlta");
    // Queued ahead of cmdAceptar, which asks for confirmation while the press is running.
    guion->respuestas.push_back(R::Si);
    prueba::pulsa(w, "cmdAceptar");
  });
  prueba::pulsa(lotes, "cmdAnadir");
  // X marks the cow as empty; the same cell is blank once her calving is saved.
  EXPECT_EQ(prueba::control<QTableView>(lotes, "gridHembras")->model()->index(0, 6).data().toString(), "X");
  ASSERT_EQ(bd().scalar("SELECT count(*) FROM T_LOTES WHERE A_Fichas = ?", {toro}).toInt(), 1);
  ASSERT_EQ(bd().scalar("SELECT count(*) FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ? AND A_Lotes > 0", {vaca}).toInt(),
            1);
  delete lotes;

  // 2. The calving: the dam by number, the sire found in her lot.
  guion->llamadas.clear();
  // The earlier messages were cleared, so ultimo below can only report dialogs of the calving.
  auto* p = static_cast<frmAnadirPartos*>(forms::crea("frmAnadirPartos"));
  p->show();
  // Date, sex and reply go in before the dam's number, since Return starts the search that uses
  // them: the male calf of PALOMA is named PALOMO, and the sire question is asked at once.
  p->dtFechaNacimiento->setDate(kNace);
  p->cbSexo->setCurrentText("Macho");
  guion->respuestas.push_back(R::Si);
  p->txtNumHembra->setText("21");
  QTest::keyClick(p->txtNumHembra, Qt::Key_Return);
  // The code joins sigla, the last three digits of the birth year, sex and a three-digit number:
  // ABC, 015, M, 007.
  EXPECT_EQ(guion->ultimo(), "¿Desea asignar como padre a: ABC015M007, LUCERO encontrado automaticamente?");
  EXPECT_EQ(p->lblNombreM->text(), "PALOMA");
  EXPECT_EQ(p->txtNombre->text(), "PALOMO");
  EXPECT_EQ(p->lblNombreP->text(), "LUCERO");
  EXPECT_FALSE(p->lblPulsar->isHidden());
  // Also the key by which the saved calf is found again below.
  p->txtNumeroId->setText("ES0100000031");
  p->txtDestino->setText("ES1");
  p->btnAnadir_Click();
  // Adding only puts the calf in the window's list; the save that follows writes it to T_FICHAS.
  ASSERT_EQ(p->filasCria(), 1);
  p->btnGrabar_Click();
  EXPECT_EQ(guion->ultimo(), "Se han incluido 1 ejemplares.");
  const db::Snapshot cria = bd().snapshot("SELECT * FROM T_FICHAS WHERE NumeroIdentificacion = 'ES0100000031'");
  ASSERT_FALSE(cria.vacio());
  const qint32 idCria = cria.campo("A_Fichas").toInt();
  EXPECT_EQ(cria.campo("A_Madre").toInt(), vaca);
  EXPECT_EQ(cria.campo("A_Padre").toInt(), toro);
  EXPECT_EQ(db::aFecha(cria.campo("FechaNacimiento")), kNace);
  delete p;

  // The lots window shows the dam's calving, her son and that she is not empty.
  lotes = forms::crea("frmLotes");
  lotes->show();
  auto* hembras = prueba::control<QTableView>(lotes, "gridHembras");
  ASSERT_EQ(hembras->model()->rowCount(), 1);
  EXPECT_EQ(db::aFecha(hembras->model()->index(0, 3).data()), kNace);
  EXPECT_EQ(hembras->model()->index(0, 4).data().toString(), "1");
  EXPECT_EQ(hembras->model()->index(0, 6).data().toString(), "");
  // The cow finder shows her lot with the calf of that lot, and takes the
  // lots window back to them.
  QStringList hijos;
  // The names are copied while the finder is open and compared after the click returns, when its
  // grid may be gone.
  forms::alAbrirModal([&](QWidget* f) {
    hijos = prueba::columna(prueba::control<QTableView>(f, "gridHijos"), 2);
    prueba::pulsa(f, "cmdSeleccionar");
  });
  prueba::control(lotes, "txtBusSexo")->setText("H");
  prueba::control(lotes, "txtNumero")->setText("21");
  prueba::pulsa(lotes, "cmdBuscarNumero");
  EXPECT_EQ(hijos, QStringList{"PALOMO"});
  EXPECT_EQ(hembras->model()->index(hembras->currentIndex().row(), 1).data().toString(), "PALOMA");
  delete lotes;

  // 3. Weaning: the calf is listed, marked, passed and dated.
  frmDestete d;
  // The range is matched with the calf's birth year, 2025, not with the dam's.
  d.guarismoIni = "2025";
  d.guarismoFin = "2025";
  d.Carga();
  ASSERT_EQ(d.gridDestete->rowCount(), 1);
  EXPECT_EQ(d.gridDestete->item(0, 1)->text(), "PALOMO");
  EXPECT_EQ(d.gridDestete->item(0, 3)->text(), "ABC015H021");
  d.Marca(0);
  d.cmdPasar_Click();
  ASSERT_EQ(d.gridFecha->rowCount(), 1);
  // The date is applied to the current row, so one is chosen before cmdEstablecerFecha_Click.
  d.gridFecha->setCurrentCell(0, 0);
  d.dtFecha->setDate(QDate(2025, 9, 1));
  guion->respuestas.push_back(R::Si);
  d.cmdEstablecerFecha_Click();
  EXPECT_EQ(db::aFecha(bd().scalar("SELECT FechaDestete FROM T_FICHAS WHERE A_Fichas = ?", {idCria})),
            QDate(2025, 9, 1));
  // Once FechaDestete is filled in, the calf leaves the list of those still to wean.
  EXPECT_EQ(d.gridDestete->rowCount(), 0);

  // 4. The products of the dam: the son counts once he is a sire.
  bd().execute("UPDATE T_FICHAS SET A_Destinos = (SELECT A_Destinos FROM T_DESTINOS WHERE Descripcion = 'SEMENTAL') "
               "WHERE A_Fichas = ?",
               {idCria});
  frmVerProductos v;
  v.idFicha = vaca;
  // Here the range is the dam's birth year: the son born in 2025 is listed although it lies
  // outside 2015.
  v.guarismoIni = "2015";
  v.guarismoFin = "2015";
  v.Carga();
  ASSERT_EQ(v.gridVaca->rowCount(), 1);
  EXPECT_EQ(v.gridVaca->item(0, 3)->text(), "PALOMA");
  // He has no tienta, yet still gets one row.
  ASSERT_EQ(v.gridProductos->rowCount(), 1);
  EXPECT_EQ(v.gridProductos->item(0, 4)->text(), "PALOMO");
  EXPECT_EQ(v.gridProductos->item(0, 2)->text(), "0031");
}

}  // namespace
