// The food-chain document: its work list, marks, the lines of its pages in
// one order, and the stamp.
#include "Apoyo.h"
#include "movements/CadenaAlimentaria.h"

using namespace prueba;

namespace {

// The reference bd is bound to the database inside carpeta, so carpeta has to be declared first.
class Cadena : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = 0;
  void SetUp() override {
    g::idGanaderia = anadeGanaderia(bd, "ABC", "Mia");
    finca = anadeExplotacion(bd, "ES001", "Dehesa", true);
  }
  // n animals on the farm; every third shares its last four characters
  // with the one before.
  void animales(int n) {
    // Animals 0, 1 and 2 get ES01000, ES11001 and ES21001: the last two end in 1001 and differ
    // only before that. Such ties show whether ordering by the last four characters loses or
    // repeats an animal.
    for (int i = 0; i < n; ++i)
      bd.insert("T_FICHAS", {{"Nombre", QString("T%1").arg(i)},
                             {"Numero", QString::number(i + 1)},
                             {"NumeroIdentificacion", QString("ES%1%2").arg(i % 3).arg(1000 + i - (i % 3 == 2), 4)},
                             {"FechaNacimiento", "2020-01-01"},
                             {"A_Ganaderias", g::idGanaderia},
                             {"A_Explotaciones", finca}});
  }
};

TEST_F(Cadena, ListaReconstruidaSinFiltroSel) {
  animales(3);
  // Neither this animal, which has no number, nor the next one, already stamped, may enter the
  // list.
  bd.insert("T_FICHAS", {{"Nombre", "Sin numero"}, {"A_Ganaderias", g::idGanaderia}, {"A_Explotaciones", finca}});
  bd.insert("T_FICHAS", {{"Nombre", "Estampado"}, {"Numero", "9"}, {"informeSacrificio", "2023-01-01"},
                         {"A_Ganaderias", g::idGanaderia}, {"A_Explotaciones", finca}});
  // Being selected or having left the farm does not keep T0 out: the list still holds the three
  // numbered animals.
  bd.execute("UPDATE T_FICHAS SET sel = 1, FechaBaja = '2024-01-01' WHERE Nombre = 'T0'");
  compruebaAtomicidad(bd, [&] { movements::ReconstruyeInformeSacrificios(finca); });
  movements::ReconstruyeInformeSacrificios(finca);
  EXPECT_EQ(movements::ListaCadena(movements::OrdenCadena::Inicial).recordCount(), 3);
  EXPECT_EQ(movements::CuentaMarcados(), 0);
  const qint64 una = bd.scalar("SELECT A_Fichas FROM T_FICHAS WHERE Nombre = 'T1'").toLongLong();
  // The call returns the state after the change: the first one marks the animal and the second
  // unmarks it. With nothing marked there is nothing to print, so PreparaImpresion() answers
  // false.
  EXPECT_TRUE(movements::CambiaMarca(una));
  EXPECT_FALSE(movements::CambiaMarca(una));
  EXPECT_FALSE(movements::PreparaImpresion());
  movements::MarcaTodos(true);
  EXPECT_EQ(movements::CuentaMarcados(), 3);
}

TEST_F(Cadena, PaginasConCadaAnimalUnaVez) {
  // The sizes lie around the eleven lines of the first page: part of it, exactly full, one over
  // and well over.
  for (int n : {3, 11, 12, 25}) {
    bd.execute("DELETE FROM T_FICHAS WHERE A_Ganaderias = ?", {g::idGanaderia});
    animales(n);
    movements::ReconstruyeInformeSacrificios(finca);
    movements::MarcaTodos(true);
    compruebaAtomicidad(bd, [&] { movements::PreparaImpresion(); });
    ASSERT_TRUE(movements::PreparaImpresion());
    const db::Snapshot l = movements::LineasDocumento(QDate(2024, 1, 1));
    // The page is filled up to eleven lines but no further: 3 animals give 11 lines, 8 of them
    // blank, and 12 give 12.
    EXPECT_EQ(l.recordCount(), std::max(n, 11)) << n;
    EXPECT_EQ(movements::CuentaAnimalesDocumento(), n);
    QSet<qint64> vistos;
    QString anterior;
    for (int i = 0; i < l.recordCount(); ++i) {
      const QVariant f = l.filas()[i][3];
      if (f.isNull()) {
        EXPECT_GE(i, n);  // blank lines after the animals
        continue;
      }
      EXPECT_FALSE(vistos.contains(f.toLongLong()));
      vistos << f.toLongLong();
      const QString crotal = l.filas()[i][1].toString().right(4);
      // Equal endings are allowed because of the pairs made by animales(), so the order is only
      // required not to go down.
      EXPECT_LE(anterior, crotal);
      anterior = crotal;
      EXPECT_EQ(l.filas()[i][2].toInt(), 4);  // 1461 days: four whole years
    }
    EXPECT_EQ(vistos.size(), n);
    // Closing without confirming empties the work list and stamps nobody.
    movements::CierraDocumento(false, QDate(2024, 5, 3));
  }
}

TEST_F(Cadena, EstampaSoloAlConfirmar) {
  animales(2);
  bd.execute("UPDATE T_FICHAS SET informeSacrificio = '2022-02-02' WHERE Nombre = 'T1'");
  // The list is filled directly, because rebuilding it would leave out T1, which already has a
  // stamp.
  bd.execute("INSERT INTO T_InformeSacrificios (A_Fichas, marca) SELECT A_Fichas, 1 FROM T_FICHAS "
             "WHERE A_Ganaderias = ?", {g::idGanaderia});
  movements::CierraDocumento(false, QDate(2024, 5, 3));
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE informeSacrificio IS NOT NULL").toInt(), 1);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_InformeSacrificios").toInt(), 0);
  // The close above emptied the list although it was not confirmed, so it has to be filled again.
  bd.execute("INSERT INTO T_InformeSacrificios (A_Fichas, marca) SELECT A_Fichas, 1 FROM T_FICHAS "
             "WHERE A_Ganaderias = ?", {g::idGanaderia});
  compruebaAtomicidad(bd, [&] { movements::CierraDocumento(true, QDate(2024, 5, 3)); });
  movements::CierraDocumento(true, QDate(2024, 5, 3));
  EXPECT_EQ(bd.scalar("SELECT informeSacrificio FROM T_FICHAS WHERE Nombre = 'T0'").toString(), "2024-05-03");
  // Confirming stamps only animals that had no date; the earlier one of T1 is kept.
  EXPECT_EQ(bd.scalar("SELECT informeSacrificio FROM T_FICHAS WHERE Nombre = 'T1'").toString(), "2022-02-02");
}

}  // namespace

#include <QCheckBox>
#include <QPushButton>

#include "movements/Ventanas.h"
#include "movements/frmDocumSacrificios.h"
#include "movements/frmWorkCadenaAlimentaria.h"
#include "platform/Formularios.h"
#include "support/Ventanas.h"

namespace {

TEST_F(Cadena, DocumentoCompletoDesdeLasVentanas) {
  movements::RegistraVentanas();
  // Twelve is one more than the first page holds, so the annex is needed too.
  animales(12);
  auto* w = qobject_cast<frmDocumSacrificios*>(forms::crea("frmDocumSacrificios"));
  ASSERT_NE(w, nullptr);
  w->codExplotacion = finca;
  control(w, "txtNumeroRemo")->setText("R-7");
  // C.1 "NO" unticks and disables the anomalies.
  control<QCheckBox>(w, "chkNoRevision")->setChecked(true);
  EXPECT_FALSE(control<QCheckBox>(w, "chkSiRevision")->isChecked());
  EXPECT_FALSE(control<QCheckBox>(w, "chkNoAnomalias")->isChecked());
  EXPECT_FALSE(w->Datos().Revision);
  EXPECT_EQ(w->Datos().modoVigilancia, "NoVigilancia");
  EXPECT_EQ(w->Datos().modoResiduos, "");
  QStringList vistas;
  // The handlers are used in order, one per modal window. This one serves the work list, where it
  // marks the animals and prints; the three added below serve the report viewers.
  forms::alAbrirModal([&](QWidget* m) {
    vistas << m->objectName();
    pulsa(m, "cmdMarcar");
    pulsa(m, "cmdImprimir");
  });
  for (int i = 0; i < 3; ++i)
    forms::alAbrirModal([&](QWidget* m) {
      // A viewer adds two entries, its name and the text of its first page. One for the work list
      // and two for each of three viewers make the seven expected below.
      vistas << m->objectName();
      if (auto* v = qobject_cast<VisorInforme*>(m)) vistas << v->documento().texto(0);
    });
  // The answer to the question asked after printing must be ready beforehand; Yes is what stamps
  // the twelve animals.
  guion->respuestas = {dlg::Respuesta::Si};
  pulsa(w, "cmdAceptar");
  ASSERT_GE(vistas.size(), 7);
  EXPECT_EQ(vistas[0], "frmWorkCadenaAlimentaria");
  EXPECT_EQ(vistas[1], "frmInformeOperadorExplotacion");
  // The number of animals is written out in words.
  EXPECT_TRUE(vistas[2].contains("DOCE"));
  EXPECT_EQ(vistas[3], "frmInformeOperadorExplotacion2");
  EXPECT_EQ(vistas[5], "frmInformeOperadorExplotacionAnexo");
  EXPECT_TRUE(vistas[6].contains("R-7"));
  EXPECT_EQ(guion->ultimo(), "¿Se ha impreso correctamente el informe?, Si contesta que si los ejemplares listados no "
                             "volveran a aparecer en la selección de ejemplares de este documento");
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE informeSacrificio = ?", {db::fechaIso(QDate::currentDate())})
                .toInt(),
            12);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_InformeSacrificios").toInt(), 0);
  // This fixture has no TearDown() to close the windows, so the test does it while the database is
  // still open.
  cierraVentanas();
}

}  // namespace
