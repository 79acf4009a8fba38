// Score summaries of an animal and their rebuild.
#include <gtest/gtest.h>

#include <functional>

#include "core/FichasPrueba.h"
#include "core/Puntuaciones.h"
#include "support/Entorno.h"

namespace {

using prueba::anadeFicha;

// Each test gets a new database holding a small catalogue of items and graded values. The helpers
// add notes under an animal, the functions of core write the summary columns of T_FICHAS, and
// campo() reads them back. Nothing is recalculated by adding a note, so a test must call core
// after its notes and before it looks.
class Puntuaciones : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tienta items ordered 2 before 10 by their numeric order.
    const qint32 t10 = item("T_TIPOS_PUNTUACIONES_TIENTA", "10");
    // Created after item 10 on purpose: both the order of creation and the order as text ("10" <
    // "2") would give X before Y, so only a numeric sort passes.
    const qint32 t2 = item("T_TIPOS_PUNTUACIONES_TIENTA", "2");
    const qint32 t5 = item("T_TIPOS_PUNTUACIONES_TIENTA", "5");
    tX = valor("T_PUNTUACIONES_TIENTA", "A_Tipos_Puntuaciones_Tienta", t10, "CodPuntuacionTienta", "X");
    tY = valor("T_PUNTUACIONES_TIENTA", "A_Tipos_Puntuaciones_Tienta", t2, "CodPuntuacionTienta", "Y");
    // A value whose code is Null. Its item, 5, falls between 2 and 10, which puts the empty text
    // between Y and X.
    tSinCodigo = valor("T_PUNTUACIONES_TIENTA", "A_Tipos_Puntuaciones_Tienta", t5, "CodPuntuacionTienta", db::nulo());
    // Lidia items keep Orden as stored text: "1" < "3".
    l3 = valor("T_PUNTUACIONES_LIDIA", "A_Tipos_Puntuaciones_Lidia", item("T_TIPOS_PUNTUACIONES_LIDIA", "3"),
               "CodPuntuacionLidia", "c3");
    // Created after the value of item 3, so that a summary in the order of creation would come out
    // reversed.
    l1 = valor("T_PUNTUACIONES_LIDIA", "A_Tipos_Puntuaciones_Lidia", item("T_TIPOS_PUNTUACIONES_LIDIA", "1"),
               "CodPuntuacionLidia", "c1");
    // Items 10 and 9 differ in the same way: as text "10" comes first, as numbers 9 does, so the
    // expected summary is "EB EA".
    const qint32 e10 = item("T_TIPOS_PUNTUACIONES_ESQUEMA", "10");
    const qint32 e9 = item("T_TIPOS_PUNTUACIONES_ESQUEMA", "9");
    eA = valor("T_PUNTUACIONES_ESQUEMA", "A_Tipos_Puntuaciones_Esquema", e10, "CodPuntuacionEsquema", "EA");
    eB = valor("T_PUNTUACIONES_ESQUEMA", "A_Tipos_Puntuaciones_Esquema", e9, "CodPuntuacionEsquema", "EB");
  }
  db::Database& bd() { return carpeta.bd(); }
  qint32 item(const char* tabla, const char* orden) { return bd().insert(tabla, {{"Orden", orden}}); }
  // The key returned is the one that notes refer to. Both column names are arguments because each
  // family of scores names its own.
  qint32 valor(const char* tabla, const char* colItem, qint32 item, const char* colCodigo, const QVariant& codigo) {
    return bd().insert(tabla, {{colItem, item}, {colCodigo, codigo}});
  }
  void tienta(qint32 ficha, qint32 valor) {
    bd().insert("T_NOTAS_TIENTA", {{"A_Fichas", ficha}, {"A_Puntuaciones_Tienta", valor}});
  }
  void lidia(qint32 ficha, qint32 valor, const QVariant& puntuacion) {
    bd().insert("T_NOTAS_LIDIA", {{"A_Fichas", ficha}, {"A_Puntuaciones_Lidia", valor}, {"Puntuacion", puntuacion}});
  }
  void esquema(qint32 ficha, qint32 valor) {
    bd().insert("T_NOTAS_ESQUEMA", {{"A_Fichas", ficha}, {"A_Puntuaciones_Esquema", valor}});
  }
  // The column name is pasted into the statement because SQL cannot bind an identifier; the
  // animal's key is bound.
  QVariant campo(qint32 ficha, const char* nombre) {
    return bd().scalar(QStringLiteral("SELECT %1 FROM T_FICHAS WHERE A_Fichas = ?").arg(nombre), {ficha});
  }
  prueba::Carpeta carpeta;
  qint32 tX = 0, tY = 0, tSinCodigo = 0, l1 = 0, l3 = 0, eA = 0, eB = 0;
};

TEST_F(Puntuaciones, ResumenDeTientaYLidia) {
  struct Caso {
    const char* que;
    std::function<void(qint32)> notas;
    const char* esperado;
  };
  // Items are joined by a blank, and a slash parts tienta from lidia only when both have text.
  // With Y, an empty code and X in item order the join is "Y", "" and "X", hence two blanks. A
  // note whose value is not in the catalogue adds neither text nor separator.
  const Caso casos[] = {
      {"nada", [](qint32) {}, ""},
      {"tienta por orden numerico", [&](qint32 f) { tienta(f, tX), tienta(f, tY); }, "Y X"},
      {"solo lidia", [&](qint32 f) { lidia(f, l3, "8"), lidia(f, l1, "7"); }, "7 8"},
      {"ambas", [&](qint32 f) { tienta(f, tX), tienta(f, tY), lidia(f, l1, "7"), lidia(f, l3, "8"); }, "Y X/7 8"},
      // An empty item in the middle leaves two blanks; at the start, nothing.
      {"vacio en medio", [&](qint32 f) { tienta(f, tX), tienta(f, tSinCodigo), tienta(f, tY); }, "Y  X"},
      {"vacio al principio", [&](qint32 f) { lidia(f, l1, db::nulo()), lidia(f, l3, "8"); }, "8"},
      {"valor inexistente", [&](qint32 f) { tienta(f, tX), tienta(f, 999999); }, "X"},
  };
  for (const Caso& c : casos) {
    const qint32 f = anadeFicha(bd(), {});
    // Old text is planted so that the case without notes shows the summary being overwritten with
    // an empty one, not merely left alone.
    bd().execute("UPDATE T_FICHAS SET PuntuaTemp = 'viejo' WHERE A_Fichas = ?", {f});
    c.notas(f);
    core::ActualizaPuntuacionFicha(f);
    const QVariant v = campo(f, "PuntuaTemp");
    // A Null also turns into "" in toString(), so the comparison below could not tell an empty
    // summary from one never written.
    EXPECT_FALSE(v.isNull()) << c.que;
    EXPECT_EQ(v.toString(), QString::fromUtf8(c.esperado)) << c.que;
  }
  // An animal that does not exist: nothing written, nothing fails.
  tienta(999999, tX);
  // A note does exist under 999999, but no row of T_FICHAS does.
  EXPECT_NO_THROW(core::ActualizaPuntuacionFicha(999999));
  EXPECT_NO_THROW(core::ActualizaPuntuacionFicha(-1));
}

TEST_F(Puntuaciones, ResumenDelEsquema) {
  const qint32 f = anadeFicha(bd(), {});
  const qint32 otra = anadeFicha(bd(), {});
  esquema(f, eA);
  esquema(f, eB);
  esquema(otra, eA);
  // A tienta note gives PuntuaTemp something to show, so finding it Null afterwards proves that
  // this function writes only its own column.
  tienta(f, tX);
  core::ActualizaPuntuacionEsquema(f);
  EXPECT_EQ(campo(f, "puntuaesquema").toString(), "EB EA");
  EXPECT_TRUE(campo(f, "PuntuaTemp").isNull());  // untouched
  EXPECT_TRUE(campo(otra, "puntuaesquema").isNull());
}

TEST_F(Puntuaciones, CodigosDeTienta) {
  const qint32 f = anadeFicha(bd(), {});
  EXPECT_EQ(core::DameCodigosTienta(f), "");
  tienta(f, tX);
  tienta(f, tY);  // in the order stored, not by item
  EXPECT_EQ(core::DameCodigosTienta(f), "X-Y");
  // A Null code keeps its place here, so a hyphen is left at the end, or at the start when it
  // comes first.
  tienta(f, tSinCodigo);
  EXPECT_EQ(core::DameCodigosTienta(f), "X-Y-");
  const qint32 g = anadeFicha(bd(), {});
  tienta(g, tSinCodigo);
  tienta(g, tX);
  EXPECT_EQ(core::DameCodigosTienta(g), "-X");
}

TEST_F(Puntuaciones, RecalculaTodas) {
  prueba::GuionDialogos guion;
  QList<qint32> fichas;
  for (int i = 0; i < 5; ++i) {
    const qint32 f = anadeFicha(bd(), {});
    fichas << f;
    // Odd animals have both kinds of note and even ones only lidia: animal 1 must read "X/1" and
    // animal 2 just "2". Animal 0 reads "0", so a grade of zero is not taken for an empty one.
    if (i % 2) tienta(f, tX);
    lidia(f, l1, QString::number(i));
    esquema(f, eA);
  }
  bd().execute("UPDATE T_FICHAS SET PuntuaTemp = 'viejo', puntuaesquema = 'viejo'");
  const int total = bd().scalar("SELECT count(*) FROM T_FICHAS").toInt();
  // -1 asks for every animal, and the result is the number of animals written.
  EXPECT_EQ(core::RecalculaPuntuaciones(-1), total);
  EXPECT_EQ(guion->textosMostrados(), QStringList{"Puntuaciones escritas correctamente"});
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Informacion);
  for (int i = 0; i < fichas.size(); ++i) {
    EXPECT_EQ(campo(fichas[i], "PuntuaTemp").toString(), i % 2 ? QString("X/%1").arg(i) : QString::number(i));
    // The general rebuild covers PuntuaTemp only; the scheme summary keeps its old text even
    // though each animal has a scheme note.
    EXPECT_EQ(campo(fichas[i], "puntuaesquema").toString(), "viejo");
  }
}

TEST_F(Puntuaciones, RecalculaUnaONinguna) {
  prueba::GuionDialogos guion;
  const qint32 f = anadeFicha(bd(), {});
  const qint32 otra = anadeFicha(bd(), {});
  tienta(f, tY);
  tienta(otra, tY);
  // With a key in place of -1 only that animal is written: the other one has a note too, and its
  // summary stays Null.
  EXPECT_EQ(core::RecalculaPuntuaciones(f), 1);
  EXPECT_EQ(campo(f, "PuntuaTemp").toString(), "Y");
  EXPECT_TRUE(campo(otra, "PuntuaTemp").isNull());
  EXPECT_EQ(guion->ultimo(), "Puntuaciones escritas correctamente");
  // No animal: nothing is claimed.
  EXPECT_EQ(core::RecalculaPuntuaciones(999999), 0);
  EXPECT_EQ(guion->ultimo(), "No existe el ejemplar: no se ha escrito ninguna puntuación.");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Aviso);
}

// A failure part way leaves every animal as it was and claims nothing.
TEST_F(Puntuaciones, RecalculaTodoONada) {
  prueba::GuionDialogos guion;
  const qint32 a = anadeFicha(bd(), {});
  const qint32 b = anadeFicha(bd(), {});
  tienta(a, tX);
  tienta(b, tY);
  // The failure is tied to one animal, so anything already written for the other has to be undone.
  // The key is put in the text because a trigger cannot hold bound parameters, and a TEMP trigger
  // lives only in this connection.
  bd().execute(QStringLiteral("CREATE TEMP TRIGGER falla BEFORE UPDATE ON main.T_FICHAS WHEN NEW.A_Fichas = %1 "
                              "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                   .arg(b));
  EXPECT_THROW(core::RecalculaPuntuaciones(-1), db::Error);
  EXPECT_TRUE(campo(a, "PuntuaTemp").isNull());
  // The success message must come after the whole rebuild has held, so a failure shows no dialog
  // at all.
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
}

}  // namespace
