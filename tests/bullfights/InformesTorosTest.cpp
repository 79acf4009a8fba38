// Reports of bullfights by plaza and torero and of tientas by torero: the
// marks and the rows of each report.

#include "bullfights/Apoyo.h"
#include "bullfights/InformesToros.h"
#include "core/Mensajes.h"

namespace prueba {
namespace {

namespace bf = bullfights;

// Fills a small database with bullfights and tientas and checks which rows the report functions
// return for one herd. Each test inserts rows through the helpers, sets or flips the `sel` marks,
// and reads a report Snapshot back column by column; some then build the printed document from
// that Snapshot. The herd under test is the global g::idGanaderia, set in SetUp, while `otra` is a
// second herd whose rows must stay out. Marks live in the tables, so a Snapshot taken earlier
// keeps its rows when marks change later.
class InformesToros : public Lidias {
 protected:
  void SetUp() override {
    Lidias::SetUp();
    // Emptied after the base SetUp, so the exact record counts below depend only on what each test
    // inserts.
    vacia({"T_PLAZAS", "T_TOREROS", "T_LIDIAS", "T_TOROS_LIDIA", "T_TIENTAS"});
    g::idGanaderia = anadeGanaderia(bd(), QStringLiteral("ABC"), QStringLiteral("Los Llanos"));
    otra = anadeGanaderia(bd(), QStringLiteral("XYZ"), QStringLiteral("Otra"));
  }
  // Toreros start marked, so their rows are listed at once and a single CambiaMarca takes one out.
  qint64 torero(const QString& nombre) { return inserta("T_TOREROS", {{"Nombre", nombre}, {"sel", true}}); }
  // The torero is written by a separate UPDATE on the row toro() made. With encierro true, idLidia
  // is read as the key of an encierro, even when a bullfight has the same number.
  qint64 conTorero(qint64 idLidia, qint32 ficha, qint64 idTorero, bool encierro = false) {
    const qint64 t = toro(idLidia, ficha, {}, encierro);
    bd().execute("UPDATE T_TOROS_LIDIA SET A_Toreros = ? WHERE A_Toros_Lidia = ?", {idTorero, t});
    return t;
  }
  // The herd is stored on the tienta itself, so a tienta can be given another herd whatever its
  // animal is.
  qint64 tienta(qint32 ficha, qint64 idTorero, const QDate& fecha, qint32 ganaderia) {
    return inserta("T_TIENTAS", {{"A_Fichas", ficha},
                                 {"A_Toreros", idTorero},
                                 {"FechaTienta", fecha},
                                 {"Lugar", "Tentadero"},
                                 {"A_Ganaderias", ganaderia}});
  }
  // Values are compared as text: a date reads "01/05/2024", and a column with no bull or torero
  // behind it reads as an empty string.
  static QStringList columna(const db::Snapshot& s, const char* campo) {
    QStringList r;
    const int c = s.columnas().indice(campo);
    for (const auto& f : s.filas()) r << core::TextoDeValor(f[c]);
    return r;
  }
  qint32 otra = 0;
};

TEST_F(InformesToros, PlazasSoloCorridasDeLaGanaderiaYPlazasMarcadas) {
  const qint64 p1 = plaza("Pamplona"), p2 = plaza("Sevilla"), p3 = plaza("Vacía");
  const qint64 juli = torero("Juli");
  // Four bullfights: two in Pamplona, and two in Sevilla of which one belongs to the other herd.
  const qint64 l1 = lidia(QDate(2024, 7, 7), p1);
  conTorero(l1, animal("1"), juli);
  conTorero(l1, animal("2"), juli, /*encierro*/ true);  // an encierro row with that key
  lidia(QDate(2024, 7, 8), p1);                           // no animals: one row
  lidia(QDate(2024, 4, 1), p2, otra);                     // other herd
  const qint64 l4 = lidia(QDate(2024, 4, 2), p2);
  bd().execute("UPDATE T_PLAZAS SET sel = 1");
  // Pamplona and Vacía stay marked. Vacía has no bullfight, so being marked gives it no row.
  bd().execute("UPDATE T_PLAZAS SET sel = 0 WHERE A_Plazas = ?", {p2});
  Q_UNUSED(p3);
  Q_UNUSED(l4);
  const db::Snapshot s = bf::FilasInformePlazas(g::idGanaderia);
  // One row is the bull of 7 July and the other the bullfight of 8 July, kept although it has no
  // bulls. Animal 2 is missing because its row belongs to an encierro.
  EXPECT_EQ(columna(s, "NombrePlaza"), (QStringList{"Pamplona", "Pamplona"}));
  EXPECT_EQ(columna(s, "CodGen"), (QStringList{"ABC19M1", ""}));
  EXPECT_EQ(columna(s, "NombreTorero"), (QStringList{"Juli", ""}));

  bf::MarcaTodas(bf::Marcas::Plazas, false);
  EXPECT_EQ(bf::FilasInformePlazas(g::idGanaderia).recordCount(), 0);
  bf::MarcaTodas(bf::Marcas::Plazas, true);
  // The two Pamplona rows plus the own herd's bullfight in Sevilla; the other herd's is left out
  // even with its plaza marked.
  EXPECT_EQ(bf::FilasInformePlazas(g::idGanaderia).recordCount(), 3);
  // Flips the mark rather than setting it: Pamplona was marked, so only the Sevilla row remains.
  bf::CambiaMarca(bf::Marcas::Plazas, p1);
  EXPECT_EQ(bf::FilasInformePlazas(g::idGanaderia).recordCount(), 1);

  // Built from the Snapshot taken before the marks changed, so it still holds the two Pamplona
  // rows.
  const informe::Documento d = bf::DocumentoInformePlazas(s, "Los Llanos");
  EXPECT_TRUE(d.texto(0).contains("Los Llanos"));
  EXPECT_TRUE(d.texto(0).contains("Plaza: Pamplona"));
  // The group's total names the plaza once.
  EXPECT_TRUE(d.texto(0).contains("Total Plaza: Pamplona: 2")) << d.texto(0).toStdString();
  // Excel keeps the plaza as its own column and the date as a date.
  ASSERT_EQ(d.tablaExcel().titulos.value(0), "Plaza");
  ASSERT_EQ(d.tablaExcel().filas.size(), 2);
  EXPECT_EQ(d.tablaExcel().filas[0][0].toString(), "Pamplona");
  EXPECT_EQ(d.tablaExcel().filas[0][1], QVariant(QDate(2024, 7, 7)));
  // A Snapshot without rows or columns must still give a page that names the herd.
  const informe::Documento vacio = bf::DocumentoInformePlazas(db::Snapshot(), "Los Llanos");
  EXPECT_TRUE(vacio.texto(0).contains("Los Llanos"));
}

TEST_F(InformesToros, TorerosConRangoDeFechasIncluyendoLosExtremos) {
  const qint64 juli = torero("Juli"), ponce = torero("Ponce");
  const qint64 antes = lidia(QDate(2024, 4, 30)), desde = lidia(QDate(2024, 5, 1)),
               medio = lidia(QDate(2024, 5, 15)), hasta = lidia(QDate(2024, 5, 31)),
               despues = lidia(QDate(2024, 6, 1)), ajena = lidia(QDate(2024, 5, 15), {}, otra);
  // Juli gets one bull in each bullfight, the other herd's included, so five of his six rows can
  // be listed.
  for (qint64 l : {antes, desde, medio, hasta, despues, ajena}) conTorero(l, animal("1"), juli);
  conTorero(medio, animal("2"), ponce);
  toro(medio, animal("3"));  // without torero: never listed
  const qint64 enc = conTorero(medio, animal("4"), juli, true);
  Q_UNUSED(enc);

  const db::Snapshot todo = bf::FilasInformeToreros(g::idGanaderia);
  // Five rows of Juli and one of Ponce; the encierro row and the other herd's bullfight are not
  // counted.
  EXPECT_EQ(todo.recordCount(), 6);
  EXPECT_EQ(columna(todo, "NombreTorero"), (QStringList{"Juli", "Juli", "Juli", "Juli", "Juli", "Ponce"}));

  const db::Snapshot rango = bf::FilasInformeToreros(g::idGanaderia, {QDate(2024, 5, 1), QDate(2024, 5, 31)});
  // Juli on 1, 15 and 31 May and Ponce on 15 May: both ends of the range count, while 30 April and
  // 1 June fall out.
  EXPECT_EQ(columna(rango, "FechaLidia").size(), 4);
  EXPECT_EQ(columna(rango, "FechaLidia").first(), "01/05/2024");
  // With the end date missing the range is not applied at all: the bullfight of 30 April is back
  // among the six.
  EXPECT_EQ(bf::FilasInformeToreros(g::idGanaderia, {QDate(2024, 5, 1), QDate()}).recordCount(), 6);
  // Reversed ends are not swapped; the range is simply empty.
  EXPECT_EQ(bf::FilasInformeToreros(g::idGanaderia, {QDate(2024, 6, 1), QDate(2024, 5, 1)}).recordCount(), 0);

  bf::CambiaMarca(bf::Marcas::Toreros, juli);
  EXPECT_EQ(columna(bf::FilasInformeToreros(g::idGanaderia), "NombreTorero"), QStringList{"Ponce"});
  bf::MarcaTodas(bf::Marcas::Toreros, false);
  EXPECT_EQ(bf::FilasInformeToreros(g::idGanaderia).recordCount(), 0);
}

TEST_F(InformesToros, TientasPorToreroDeLaGanaderia) {
  const qint64 juli = torero("Juli");
  tienta(animal("1"), juli, QDate(2024, 2, 1), g::idGanaderia);
  tienta(animal("2"), juli, QDate(2024, 2, 2), g::idGanaderia);
  tienta(animal("3"), juli, QDate(2024, 2, 3), otra);
  // A tienta of the right herd and torero but with no animal gives no row.
  inserta("T_TIENTAS", {{"A_Toreros", juli}, {"A_Ganaderias", g::idGanaderia}});  // no animal
  EXPECT_EQ(columna(bf::FilasInformeTorerosTienta(g::idGanaderia), "CodGen"), (QStringList{"ABC19M1", "ABC19M2"}));
  // A range whose two ends are the same day covers that day.
  EXPECT_EQ(bf::FilasInformeTorerosTienta(g::idGanaderia, {QDate(2024, 2, 2), QDate(2024, 2, 2)}).recordCount(), 1);
  const informe::Documento d =
      bf::DocumentoInformeTorerosTienta(bf::FilasInformeTorerosTienta(g::idGanaderia), "Los Llanos");
  EXPECT_TRUE(d.texto(0).contains("Torero: Juli"));
}

TEST_F(InformesToros, BusquedaPorNombreLiteral) {
  plaza("La Maestranza");
  plaza("O'Donnell");
  plaza("Las Ventas");
  plaza("L_s");
  const db::Snapshot s = bf::ListaMarcas(bf::Marcas::Plazas);
  // BuscaNombreMarcas gives a row index, negative when nothing matches; column 1 of the list holds
  // the name.
  auto nombre = [&](const QString& t) {
    const int i = bf::BuscaNombreMarcas(s, t);
    return i < 0 ? QString() : s.filas()[i][1].toString();
  };
  // Case is ignored and the apostrophe is ordinary text.
  EXPECT_EQ(nombre("o'donnell"), "O'Donnell");
  EXPECT_EQ(nombre("las"), "Las Ventas");
  // The underscore stands for itself; as an SQL wildcard, "L_" would also fit "La Maestranza".
  EXPECT_EQ(nombre("L_"), "L_s");
  // As a wildcard, "L%" would match four-letter and longer names alike; taken literally it matches
  // none.
  EXPECT_EQ(nombre("L%"), "");
  EXPECT_EQ(nombre("Nada"), "");
}

}  // namespace
}  // namespace prueba
