// The baja menu's deletion of an animal: the check of what refers to it, the
// rows that go with it, and what stays.
#include <gtest/gtest.h>

#include "animals/BajaEjemplar.h"
#include "animals/Ventanas.h"
#include "animals/frmBajas1.h"
#include "core/Globales.h"
#include "platform/Formularios.h"
#include "support/Entorno.h"
#include "support/Ventanas.h"

namespace {

using dlg::Respuesta;

// Runs the deletion of an animal against a database of its own and checks what blocks it, what
// vanishes and what survives. SetUp makes a cow, a calf whose mother is that cow, and an unrelated
// animal that serves as the control. The first tests call the check and the deletion directly; the
// last two drive the frmBajas1 window through its buttons, with dialog answers queued beforehand
// in guion. The member bd refers into carpeta, so carpeta must stay declared before it.
struct Baja : ::testing::Test {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 herd = 0, vaca = 0, hijo = 0, otro = 0;

  // The order matters: ficha reads herd, and hijo needs the key of vaca as its mother. The windows
  // must be registered before a test asks forms::crea for frmBajas1 by name.
  void SetUp() override {
    herd = prueba::anadeGanaderia(bd, "AAA", "A");
    g::idGanaderia = herd;
    vaca = ficha("VACA", {});
    hijo = ficha("HIJO", vaca);
    otro = ficha("OTRO", {});
    animals::RegistraVentanas();
  }
  void TearDown() override { prueba::cierraVentanas(); }
  // An empty QVariant for madre is turned into a database null, so an animal without a mother
  // differs from one whose mother was set to -1 by a deletion.
  qint32 ficha(const QString& nombre, const QVariant& madre) {
    return static_cast<qint32>(bd.insert(
        "T_FICHAS", {{"Nombre", nombre}, {"A_Ganaderias", herd}, {"A_Madre", madre.isValid() ? madre : db::nulo()}}));
  }
  // Rows in every table that name the animal.
  void dependientes(qint32 id) {
    // These 18 tables name the animal in a column called A_Fichas, so one statement pattern serves
    // them. The two tables filled after the loop use other column names and need their own
    // inserts, which makes 20 tables in total.
    const char* tablas[] = {"T_TIENTAS", "T_TOROS_LIDIA", "T_BAJAS", "T_CARACTERISTICAS", "T_HISTORICO",
                            "T_FOTOS", "T_VIDEOS", "T_NOTAS_TIENTA", "T_CALIFICACIONES_TIENTA", "T_NOTAS_LIDIA",
                            "T_CALIFICACIONES_LIDIA", "T_REGISTRO", "T_EJEMPLARES_GRUPO_VENTA",
                            "T_EJEMPLARES_SANEAMIENTO", "T_CALIFICACIONESHEMBRAS", "T_CALIFICACIONESMACHOS", "T_LOTES",
                            "T_NOTAS_ESQUEMA"};
    // A table name cannot be a bound parameter, so it is put into the text, while the id is bound.
    for (const char* t : tablas) bd.execute(QStringLiteral("INSERT INTO %1 (A_Fichas) VALUES (?)").arg(t), {id});
    bd.insert("T_FICHAS_EXPLOTACIONES", {{"a_ficha", id}, {"a_explotacion", 1}});
    bd.insert("T_HEMBRAS_LOTE", {{"A_Fichas_Vaca", id}});
  }
  // Adds up the animal's rows over eight of the tables that dependientes fills; one row in each
  // gives 8. Each subquery has its own placeholder, so the 8 in db::Params must change together
  // with the number of subqueries. T_NOTAS_ESQUEMA is not in the sum, which is why the deletion
  // test counts it separately.
  int filasDe(qint32 id) {
    return bd.scalar(
                 "SELECT (SELECT count(*) FROM T_TIENTAS WHERE A_Fichas = ?) + (SELECT count(*) FROM T_BAJAS WHERE "
                 "A_Fichas = ?) + (SELECT count(*) FROM T_CARACTERISTICAS WHERE A_Fichas = ?) + (SELECT count(*) "
                 "FROM T_FOTOS WHERE A_Fichas = ?) + (SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = "
                 "?) + (SELECT count(*) FROM T_NOTAS_LIDIA WHERE A_Fichas = ?) + (SELECT count(*) FROM "
                 "T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ?) + (SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?)",
                 db::Params(8, id))
        .toInt();
  }
};

TEST_F(Baja, RazonesDelChequeo) {
  EXPECT_EQ(animals::CompruebaDependenciasEjemplar(otro), "");
  // The leading space belongs to the result: the menu puts the reason straight into its question,
  // as the dialog text expected further down shows.
  EXPECT_EQ(animals::CompruebaDependenciasEjemplar(vaca), " aparece como padre o madre");
  // Four rows in four tables give four reasons, joined by " ," and not merged when two of them
  // read the same.
  bd.execute("INSERT INTO T_REGISTRO (A_Fichas) VALUES (?)", {otro});
  bd.execute("INSERT INTO T_EJEMPLARES_SANEAMIENTO (A_Fichas) VALUES (?)", {otro});
  bd.execute("INSERT INTO T_CALIFICACIONESHEMBRAS (A_Fichas) VALUES (?)", {otro});
  bd.execute("INSERT INTO T_CALIFICACIONESMACHOS (A_Fichas) VALUES (?)", {otro});
  EXPECT_EQ(animals::CompruebaDependenciasEjemplar(otro),
            " se encuentra en un libro de registro , se encuentra en un libro de registro , se encuentra calificado "
            ", se encuentra calificado");
  // Being listed as a cow of a lot is no reason against deletion, so the result stays empty even
  // with this row present.
  bd.insert("T_HEMBRAS_LOTE", {{"A_Fichas_Vaca", hijo}});
  EXPECT_EQ(animals::CompruebaDependenciasEjemplar(hijo), "");
  // A planned mating names its pair as parents of the reserved animal 1: that does not hold them.
  bd.execute("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = 1", {otro, hijo});
  // An UPDATE that matches no row succeeds silently. This makes sure animal 1 exists and really
  // names hijo, otherwise the empty result below would prove nothing.
  ASSERT_EQ(bd.scalar("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = 1 AND A_Madre = ?", {hijo}).toInt(), 1);
  EXPECT_EQ(animals::CompruebaDependenciasEjemplar(hijo), "");
}

TEST_F(Baja, EliminarConDependientes) {
  dependientes(vaca);
  dependientes(otro);
  // Taken before the deletion, so that the control animal can be compared with its own earlier
  // count.
  const int deOtro = filasDe(otro);
  // With a count of 0 the later comparison for otro would hold even if nothing had ever been
  // inserted.
  ASSERT_GT(deOtro, 0);
  // The floor of 20 equals the number of tables dependientes writes to. The check has to leave
  // vaca in place, because the next line expects a deletion that still finds her.
  EXPECT_GE(prueba::compruebaAtomicidad(bd, [&] { animals::EliminaEjemplar(vaca); }), 20);
  EXPECT_TRUE(animals::EliminaEjemplar(vaca));
  EXPECT_EQ(filasDe(vaca), 0);
  EXPECT_TRUE(bd.scalar("SELECT 1 FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).isNull());
  // The calf outlives its mother: its row stays and its A_Madre becomes -1, not null.
  EXPECT_EQ(bd.scalar("SELECT A_Madre FROM T_FICHAS WHERE A_Fichas = ?", {hijo}).toInt(), -1);
  EXPECT_EQ(filasDe(otro), deOtro);
  // its esquema scores go too: left behind they would keep the catalogue's
  // values "in use" by no animal
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?", {vaca}).toInt(), 0);
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?", {otro}).toInt(), 1);
  // The animal is gone by now, and deleting a missing one is reported as false.
  EXPECT_FALSE(animals::EliminaEjemplar(vaca));
}

TEST_F(Baja, NoDejaFilasQueApuntenAlEjemplarNiVentasVacias) {
  // The purchase group holds both animals, so the test can tell removing one member from removing
  // the group's other rows.
  const qint64 compra = bd.insert("T_GRUPOS_COMPRA", {{"Sigla", "XYZ"}});
  bd.insert("T_EJEMPLARES_GRUPO_COMPRA", {{"A_Grupos_Compra", compra}, {"A_Fichas", vaca}});
  bd.insert("T_EJEMPLARES_GRUPO_COMPRA", {{"A_Grupos_Compra", compra}, {"A_Fichas", otro}});
  bd.insert("T_Ejem_Campana_Saneamiento", {{"Id_CamapanaSaneamiento", 1}, {"Id_Ficha", vaca}});
  bd.insert("T_CUBRICIONES", {{"A_Fichas", vaca}});
  bd.insert("T_CONTROL_CUBRICIONES", {{"A_lotes", 1}, {"a_fichas_vaca", vaca}});
  // A sale of the animal alone, and one it shares with another animal.
  const qint64 sola = bd.insert("T_GRUPOS_VENTA", {{"Sigla", "XYZ"}});
  const qint64 compartida = bd.insert("T_GRUPOS_VENTA", {{"Sigla", "XYZ"}});
  bd.insert("T_EJEMPLARES_GRUPO_VENTA", {{"A_GRUPOS_VENTA", sola}, {"A_FICHAS", vaca}});
  bd.insert("T_EJEMPLARES_GRUPO_VENTA", {{"A_GRUPOS_VENTA", compartida}, {"A_FICHAS", vaca}});
  bd.insert("T_EJEMPLARES_GRUPO_VENTA", {{"A_GRUPOS_VENTA", compartida}, {"A_FICHAS", otro}});
  prueba::compruebaAtomicidad(bd, [&] { animals::EliminaEjemplar(vaca); });

  // Fatal on failure, since the counts below mean nothing if the deletion did not happen.
  ASSERT_TRUE(animals::EliminaEjemplar(vaca));
  // The animal's column has a different name in several of these tables, so whole statements are
  // listed; the failing one is printed with the message.
  for (const char* sql : {"SELECT count(*) FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Fichas = ?",
                          "SELECT count(*) FROM T_Ejem_Campana_Saneamiento WHERE Id_Ficha = ?",
                          "SELECT count(*) FROM T_CUBRICIONES WHERE A_Fichas = ?",
                          "SELECT count(*) FROM T_CONTROL_CUBRICIONES WHERE a_fichas_vaca = ?",
                          "SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?"})
    EXPECT_EQ(bd.scalar(sql, {vaca}).toInt(), 0) << sql;
  EXPECT_EQ(bd.scalar("SELECT count(*) FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Fichas = ?", {otro}).toInt(), 1);
  // The sale that held vaca alone loses its last animal and goes too, while the shared one stays
  // because otro is still in it.
  EXPECT_TRUE(bd.scalar("SELECT 1 FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA = ?", {sola}).isNull());
  EXPECT_FALSE(bd.scalar("SELECT 1 FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA = ?", {compartida}).isNull());
}

TEST_F(Baja, ElMenuPreguntaYNoRepiteElExito) {
  auto* m = qobject_cast<frmBajas1*>(forms::crea("frmBajas1"));
  m->setProperty("idFicha", vaca);
  // Answering No at the warning about the parent must leave the cow in the table, which is checked
  // after the text.
  guion->respuestas = {Respuesta::No};
  prueba::pulsa(m, "cmdEliminar");
  EXPECT_EQ(guion->ultimo(),
            "El animal seleccionado para su eliminación  aparece como padre o madre por lo tanto Ferrumba considera "
            "que no es recomendable eliminarlo,¿Desea eliminarlo?");
  EXPECT_FALSE(bd.scalar("SELECT 1 FROM T_FICHAS WHERE A_Fichas = ?", {vaca}).isNull());
  m->setProperty("idFicha", otro);
  guion->respuestas = {Respuesta::Si};
  prueba::pulsa(m, "cmdEliminar");
  // The next checks index from the end of the list, so fewer than two calls would read outside it.
  // The question is the last but one dialog and the success message the last.
  ASSERT_GE(guion->llamadas.size(), 2u);
  EXPECT_EQ(guion->llamadas[guion->llamadas.size() - 2].texto,
            "¿Seguro que quiere eliminar el ejemplar seleccionado? Le recordamos que este proceso es irreversible.");
  EXPECT_EQ(guion->llamadas[guion->llamadas.size() - 2].icono, dlg::Icono::Informacion);
  EXPECT_EQ(guion->ultimo(), "El ejemplar ha sido dado de baja con éxito");
  // The window still holds the id of otro, which the previous press deleted, so the same button
  // now has to report a missing animal and not success again.
  guion->respuestas = {Respuesta::Si};
  prueba::pulsa(m, "cmdEliminar");
  EXPECT_EQ(guion->ultimo(), "El ejemplar ya no existe");
}

TEST_F(Baja, LasEntradasAbrenSuVentana) {
  QVariant trasladoBaja;
  // Registers a bare QDialog under the name the menu opens, so the test depends on the menu's side
  // alone and not on the contents of the transfer window.
  forms::registra("frmAnadirTraslado", [&] {
    auto* d = new QDialog;
    d->setObjectName("frmAnadirTraslado");
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
  });
  // The property is read while the dialog is opening, because WA_DeleteOnClose destroys the dialog
  // once it closes.
  forms::alAbrirModal([&](QWidget* w) { trasladoBaja = w->property("TrasladoBaja"); });
  auto* m = qobject_cast<frmBajas1*>(forms::crea("frmBajas1"));
  m->show();
  prueba::pulsa(m, "btnTraslado");
  // A property that was never set reads as an invalid QVariant, which is not equal to true, so
  // this fails if the menu forgets to set it.
  EXPECT_EQ(trasladoBaja, QVariant(true));
  // Takes the bare dialog out of the registry again, so that a later test in the same process does
  // not open it by this name.
  forms::olvidaRegistro("frmAnadirTraslado");
}

}  // namespace
