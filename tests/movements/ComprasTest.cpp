// Purchases: the existence test, the save and the deletion.
#include "Apoyo.h"
#include "core/Comprobaciones.h"
#include "movements/Compras.h"

using namespace prueba;
using movements::LineaCompra;

namespace {

// Tests purchases against a real database: whether an animal already exists, how a purchase is
// saved or edited, and what its deletion takes along. The helpers ficha, linea and cabecera build
// a stored animal, a purchase line and a purchase header with valid defaults, and a test changes
// just the field it is about. Saved data is then read back with SQL. Where a call must fail, the
// whole database dump is compared before and after, or compruebaAtomicidad runs the call, so a
// half-done save shows up.
class Compras : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  db::Database& bd = carpeta.bd();
  qint32 finca = 0, otraGanaderia = 0;
  void SetUp() override {
    formatoSpanish();
    g::idGanaderia = anadeGanaderia(bd, "MIA", "Mia");
    otraGanaderia = anadeGanaderia(bd, "OTR", "Otra");
    finca = anadeExplotacion(bd, "ES100", "Dehesa", true);
    // Has no WHERE, so both herds get the date; it lies before the purchase dates used below.
    bd.execute("UPDATE T_GANADERIAS SET fechaactivacion = '2020-01-01'");
  }
  // Stores the animal in whatever herd is current at the call, and without Nombre, so messages can
  // name it only by its identification. A null QDate stores an animal with no birth date.
  qint32 ficha(const QString& sigla, const QDate& nac, const QString& sexo, const QString& numero,
               const QString& id = {}) {
    return static_cast<qint32>(bd.insert("T_FICHAS", {{"Sigla", sigla},
                                                      {"FechaNacimiento", nac},
                                                      {"Sexo", sexo},
                                                      {"Numero", numero},
                                                      {"NumeroIdentificacion", id},
                                                      {"A_Ganaderias", g::idGanaderia}}));
  }
  // A ficha of -1 means an animal still to be created; another value is the id of a stored one.
  // The -2 stands for finca, because a default argument cannot name a non-static member; 0 is
  // passed on and means a line without a farm.
  LineaCompra linea(const QString& id, qint32 ficha = -1, qint32 explotacion = -2) {
    LineaCompra l;
    l.sigla = "ABC";
    l.fechaNacimiento = "10/08/2020";
    l.sexo = "M";
    l.numeroIdentificacion = id;
    l.nombre = "Nuevo " + id;
    l.numero = "7";
    l.idFicha = ficha;
    // Prices travel as typed text with a decimal comma: this one is stored as 1234.56, and the
    // empty euros as 0.
    l.pesetas = "1234,56";
    l.euros = "";
    l.idExplotacion = explotacion == -2 ? finca : explotacion;
    l.procedencia = "ES900";
    l.documento = "G7";
    l.declarado = true;
    l.nombreExplotacion = "Origen";
    l.fechaCompra = QDate(2024, 5, 1);
    return l;
  }
  // An id of 0 saves a new purchase and a stored id edits that one. The header carries both the
  // new date and the one last stored, since an edit has to find the register entries made under
  // the old date.
  movements::CabeceraCompra cabecera(qint32 id = 0) {
    movements::CabeceraCompra c;
    c.id = id;
    c.fecha = QDate(2024, 5, 1);
    c.fechaGuardada = QDate(2024, 5, 1);
    c.sigla = "ABC";
    c.observaciones = "obs";
    c.vendedor = "Pepe";
    return c;
  }
  int cuenta(const QString& sql, const db::Params& p = {}) { return bd.scalar(sql, p).toInt(); }
};

TEST_F(Compras, ExisteEjemplarExacto) {
  ficha("ABC", QDate(2020, 8, 10), "M", "7", "ES01abc");
  ficha("ABC", QDate(), "H", "3");
  struct Caso {
    QString id, sigla;
    QDate nac;
    QString sexo, numero;
    bool existeId, existeCg;
  };
  // Identification and code are judged apart, so one may match without the other. The number is
  // padded before comparing, so "7" and "0007" both give 007. The birth date counts through its
  // code: 10/08/2020 gives 021 while 10/06/2020 gives 020.
  const QList<Caso> casos = {
      {"ES01abc", "XYZ", QDate(2020, 8, 10), "M", "7", true, false},
      {"ES01ABC", "XYZ", QDate(2020, 8, 10), "M", "7", false, false},  // case counts
      {"ZZ", "ABC", QDate(2020, 8, 10), "M", "0007", false, true},     // ABC 021 M 007
      {"ZZ", "ABC", QDate(2020, 6, 10), "M", "7", false, false},       // ABC 020 M 007
      {"ZZ", "abc", QDate(2020, 8, 10), "M", "7", false, false},
      {"ZZ", "ABC", QDate(2020, 8, 10), "M", "7B", false, false},
      {"ES01abc", "ABC", QDate(2020, 8, 10), "M", "7", true, true},
      {"ZZ", "ABC", QDate(2021, 1, 1), "H", "3", false, false},  // stored without birth date
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE((c.id + " " + c.sigla + " " + c.numero).toStdString());
    const auto e = movements::ExisteEjemplar(c.id, movements::CodigoCompra(c.sigla, c.nac, c.sexo, c.numero));
    EXPECT_EQ(e.identificacion, c.existeId);
    EXPECT_EQ(e.codigo, c.existeCg);
  }
  EXPECT_EQ(movements::CodigoCompra("ABC", QDate(2020, 8, 10), "M", "0007"), "ABC 021 M 007");
  EXPECT_EQ(movements::PreguntaExistencia({true, true}),
            "El número de identificación y el código genealógico ya existen,¿desea seguir?");
}

TEST_F(Compras, NuevaConApuntes) {
  const qint32 existente = ficha("OTR", QDate(2019, 1, 1), "H", "5", "ES57");
  // One new animal with a farm, one stored animal with a farm and one new animal without. That
  // gives three purchase lines below, but only two register entries and two farm links.
  const qint64 id = movements::GrabaCompra(
      cabecera(), {linea("N1"), linea("ES57", existente), linea("N2", -1, 0)}, true, true, {});
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_COMPRA WHERE A_Grupos_Compra = ? AND vendedor = 'Pepe'", {id}), 1);
  const auto s = bd.snapshot("SELECT A_Fichas, PrecioPesetas, PrecioEuros FROM T_EJEMPLARES_GRUPO_COMPRA "
                             "ORDER BY A_Ejemplares_Grupo");
  ASSERT_EQ(s.recordCount(), 3);
  // Rows come in the order of the line key, which follows the list passed in: index 0 is N1 and
  // index 1 is the stored ES57, reused and not created again.
  EXPECT_EQ(s.filas()[1][0].toInt(), existente);
  EXPECT_DOUBLE_EQ(s.filas()[0][1].toDouble(), 1234.56);
  EXPECT_DOUBLE_EQ(s.filas()[0][2].toDouble(), 0);
  const qint32 nuevo = s.filas()[0][0].toInt();
  const auto f = bd.snapshot("SELECT * FROM T_FICHAS WHERE A_Fichas = ?", {nuevo});
  EXPECT_EQ(f.campo("A_Ganaderias").toInt(), g::idGanaderia);
  EXPECT_EQ(db::aFecha(f.campo("FechaAlta")), QDate(2024, 5, 1));
  // The line holds the text "10/08/2020", read day first: 10 August, not 8 October.
  EXPECT_EQ(db::aFecha(f.campo("FechaNacimiento")), QDate(2020, 8, 10));
  EXPECT_EQ(f.campo("A_Explotaciones").toInt(), finca);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE Causa = 'COMPRA' AND AltaBaja = 'ALTA' AND "
                   "CodigoProcenDest = 'ES900' AND Numeroguia = 'G7'"),
            2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {existente}), 1);
  // The line without a farm: neither link nor entry.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES"), 2);
}

TEST_F(Compras, SinApuntesOSinActivacion) {
  // The third argument switches the farm links and entries; with it false the animal gets neither.
  movements::GrabaCompra(cabecera(), {linea("N1")}, false, true, {});
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES"), 0);
  // The fourth argument tells whether the register is active. Without it the farm link is still
  // made, hence the count of 1, but no register entry is.
  movements::GrabaCompra(cabecera(), {linea("N2")}, true, false, {});
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES"), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO"), 0);
}

TEST_F(Compras, EditadaConservaSuGanaderia) {
  // The purchase is saved under one herd and edited while another is current, to prove that an
  // edit follows the purchase's herd and not the global one.
  g::idGanaderia = otraGanaderia;
  const qint64 id = movements::GrabaCompra(cabecera(), {linea("A1")}, true, true, {});
  const qint32 a1 = bd.scalar("SELECT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA").toInt();
  g::idGanaderia = bd.scalar("SELECT A_Ganaderias FROM T_GANADERIAS WHERE Sigla = 'MIA'").toInt();
  auto c = cabecera(static_cast<qint32>(id));
  c.vendedor = "Juan";
  c.fecha = QDate(2024, 6, 1);
  // The last argument lists the animals taken off the purchase. A1 goes and A2 comes in the same
  // save, so a single line is left.
  movements::GrabaCompra(c, {linea("A2")}, true, true, {a1});
  EXPECT_EQ(cuenta("SELECT A_Ganaderias FROM T_GRUPOS_COMPRA"), otraGanaderia);
  EXPECT_EQ(bd.scalar("SELECT vendedor FROM T_GRUPOS_COMPRA").toString(), "Juan");
  const auto n = bd.snapshot("SELECT F.A_Ganaderias, F.FechaAlta FROM T_EJEMPLARES_GRUPO_COMPRA L "
                             "JOIN T_FICHAS F ON F.A_Fichas = L.A_Fichas");
  ASSERT_EQ(n.recordCount(), 1);
  // A2 is created during the edit, yet it belongs to the purchase's herd and enters on the new
  // date.
  EXPECT_EQ(n.campo(0).toInt(), otraGanaderia);
  EXPECT_EQ(db::aFecha(n.campo(1)), QDate(2024, 6, 1));
  // The removed animal's COMPRA entry of the stored date is gone; it stays.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {a1}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {a1}), 1);
}

TEST_F(Compras, GrabarFallandoNoCambiaNada) {
  const qint32 existente = ficha("OTR", QDate(2019, 1, 1), "H", "5", "ES57");
  // Mixes a new and a stored animal, so a failure can fall in the creation of one or in the
  // handling of the other.
  EXPECT_GT(compruebaAtomicidad(
                bd, [&] { movements::GrabaCompra(cabecera(), {linea("N1"), linea("X", existente)}, true, true, {}); }),
            5);
  const qint64 id = movements::GrabaCompra(cabecera(), {linea("N1")}, true, true, {});
  const qint32 a = bd.scalar("SELECT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA").toInt();
  // An edit that drops N1 and adds N3, so removal and addition have to be undone together.
  EXPECT_GT(compruebaAtomicidad(bd, [&] {
              movements::GrabaCompra(cabecera(static_cast<qint32>(id)), {linea("N3")}, true, true, {a});
            }),
            4);
}

// A new date of a stored purchase moves its animals' FechaAlta and their
// COMPRA entries with it, all or nothing.
TEST_F(Compras, LaFechaNuevaSeGrabaEnteraONada) {
  const qint64 id = movements::GrabaCompra(cabecera(), {linea("N1"), linea("N2")}, true, true, {});
  auto c = cabecera(static_cast<qint32>(id));
  c.fecha = QDate(2024, 4, 20);
  // The lines are loaded back instead of built with linea(), whose default idFicha of -1 would ask
  // for new animals. Only fecha moves, from 1 May to 20 April; fechaGuardada stays, to find the
  // old entries.
  const QList<LineaCompra> lineas = movements::LineasCompra(static_cast<qint32>(id), c.fechaGuardada, c.fecha);
  EXPECT_GT(compruebaAtomicidad(bd, [&] { movements::GrabaCompra(c, lineas, true, true, {}); }), 6);
}

TEST_F(Compras, BorrarConTodo) {
  const qint64 c1 = movements::GrabaCompra(cabecera(), {linea("A1"), linea("A2")}, true, true, {});
  const auto lineas = bd.snapshot("SELECT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA ORDER BY 1");
  const qint32 a1 = lineas.filas()[0][0].toInt(), a2 = lineas.filas()[1][0].toInt();
  LineaCompra compartida = linea("A2", a2);
  // Lists a2 a second time with the entries switched off, so the only COMPRA entry a2 has is the
  // one of the first purchase.
  const qint64 c2 = movements::GrabaCompra(cabecera(), {compartida}, false, true, {});
  const qint32 hijo = ficha("ABC", QDate(2023, 1, 1), "H", "9");
  // Makes a1 the mother of an animal outside the purchase. Deleting a1 must reset that link to -1,
  // or hijo would point to a row that is gone.
  bd.execute("UPDATE T_FICHAS SET A_Madre = ? WHERE A_Fichas = ?", {a1, hijo});
  // The two flags ask for the register entries and for the animals to be deleted with the
  // purchase.
  EXPECT_GT(compruebaAtomicidad(bd, [&] { movements::BorraCompra(static_cast<qint32>(c1), true, true); }), 3);
  movements::BorraCompra(static_cast<qint32>(c1), true, true);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_COMPRA WHERE A_Grupos_Compra = ?", {c1}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {a1}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {a1}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS_EXPLOTACIONES WHERE a_ficha = ?", {a1}), 0);
  EXPECT_EQ(cuenta("SELECT A_Madre FROM T_FICHAS WHERE A_Fichas = ?", {hijo}), -1);
  // a2 is listed by the other purchase: kept, with that purchase whole.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {a2}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Grupos_Compra = ?", {c2}), 1);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {a2}), 0);  // its COMPRA entry of the day
}

TEST_F(Compras, BorrarLosAnimalesRespetaLosApuntesQueSeQuedan) {
  const qint64 compra = movements::GrabaCompra(cabecera(), {linea("A1")}, true, true, {});
  const qint32 a1 = bd.scalar("SELECT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA").toInt();
  // Keeping the entries keeps the animal: the deletion is refused whole.
  const QString antes = volcado(bd);
  // Caught by hand and not with EXPECT_THROW, because the text is checked too: it must name the
  // animal that blocks the deletion and say that nothing was deleted.
  try {
    movements::BorraCompra(static_cast<qint32>(compra), false, true);
    ADD_FAILURE() << "sin rechazo";
  } catch (const core::Rechazo& e) {
    EXPECT_TRUE(e.mensaje.contains("Nuevo A1 (A1)")) << e.mensaje.toStdString();
    EXPECT_TRUE(e.mensaje.endsWith("No se ha borrado nada.")) << e.mensaje.toStdString();
  }
  EXPECT_EQ(volcado(bd), antes);
  // A later sale's entry is not the purchase's: refused even when those go.
  bd.insert("T_REGISTRO", {{"A_Fichas", a1}, {"AltaBaja", "BAJA"}, {"Causa", "VENTA"},
                           {"FechaAltaBaja", QDate(2024, 9, 1)}, {"A_Explotaciones", finca}});
  const QString conVenta = volcado(bd);
  // Even with both flags set, the VENTA entry would be left without its animal, so the whole
  // deletion is refused.
  EXPECT_THROW(movements::BorraCompra(static_cast<qint32>(compra), true, true), core::Rechazo);
  EXPECT_EQ(volcado(bd), conVenta);
  // Keeping the entries and the animals deletes only the purchase.
  movements::BorraCompra(static_cast<qint32>(compra), false, false);
  // The two are the purchase's own COMPRA entry and the VENTA entry inserted above.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_REGISTRO WHERE A_Fichas = ?", {a1}), 2);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {a1}), 1);
}

TEST_F(Compras, BorrarSinLibroSeLlevaLaVentaQueQuedaVacia) {
  // Saved with the register inactive, so no entry exists that could block deleting the animal,
  // although the entries flag below is false.
  const qint64 compra = movements::GrabaCompra(cabecera(), {linea("A1")}, true, false, {});
  const qint32 a1 = bd.scalar("SELECT A_Fichas FROM T_EJEMPLARES_GRUPO_COMPRA").toInt();
  // Inserted straight into the tables, so the sale has no register entry either. a1 is its only
  // animal; once a1 is deleted the sale is empty and has to go as well.
  const qint64 venta = bd.insert("T_GRUPOS_VENTA", {{"Sigla", "OTR"}});
  bd.insert("T_EJEMPLARES_GRUPO_VENTA", {{"A_GRUPOS_VENTA", venta}, {"A_FICHAS", a1}});
  movements::BorraCompra(static_cast<qint32>(compra), false, true);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE A_Fichas = ?", {a1}), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GRUPO_VENTA"), 0);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GRUPOS_VENTA"), 0);
}

TEST_F(Compras, FechasYPreciosImposiblesNoGrabanNada) {
  // Serves two cases: bought before its birth on 01/03/2023, and a female chosen as father. It was
  // also born after the calf, so the second case shows that the sex is reported ahead of the age.
  const qint32 existente = ficha("OTR", QDate(2023, 3, 1), "H", "5", "ES57");
  struct Caso {
    const char* nombre;
    QDate fecha;
    QList<LineaCompra> lineas;
    QString mensaje;
  };
  LineaCompra negativa = linea("N1");
  negativa.euros = "-5";
  LineaCompra letras = linea("N1");
  // Many number parsers accept an exponent; here it must be refused as not being a number.
  letras.pesetas = "1e308";
  // Parents born after the calf (10/08/2020), or of the wrong sex.
  LineaCompra madreJoven = linea("N1");
  madreJoven.idMadre = ficha("MIA", QDate(2021, 1, 1), "H", "8", "ES88");
  LineaCompra padreJoven = linea("N1");
  // Born one day after the calf, the smallest difference that must be refused.
  padreJoven.idPadre = ficha("MIA", QDate(2020, 8, 11), "M", "9", "ES99");
  LineaCompra hembraPadre = linea("N1");
  hembraPadre.idPadre = existente;
  // Worked out at run time, so the case stays in the future; the expected message is built from
  // the same date.
  const QDate manana = QDate::currentDate().addDays(1);
  const QList<Caso> casos = {
      {"después de hoy", manana, {linea("N1")},
       "La fecha de alta del ejemplar Nuevo N1 (N1) (" + manana.toString("dd/MM/yyyy") +
           ") es posterior a la fecha de hoy."},
      {"antes del nacimiento", QDate(2020, 8, 9), {linea("N1")},
       "La fecha de alta del ejemplar Nuevo N1 (N1) (09/08/2020) es anterior a su fecha de nacimiento (10/08/2020)."},
      {"antes del nacimiento de uno existente", QDate(2023, 2, 1), {linea("ES57", existente)},
       "La fecha de alta del ejemplar ES57 (01/02/2023) es anterior a su fecha de nacimiento (01/03/2023)."},
      {"madre más joven que la cría", QDate(2024, 5, 1), {madreJoven},
       "La madre elegida, ES88, nació después que este ejemplar y no puede ser su madre."},
      {"padre más joven que la cría", QDate(2024, 5, 1), {padreJoven},
       "El padre elegido, ES99, nació después que este ejemplar y no puede ser su padre."},
      {"una hembra como padre", QDate(2024, 5, 1), {hembraPadre},
       "El padre elegido, ES57, es una hembra: el padre tiene que ser un macho."},
      {"precio negativo", QDate(2024, 5, 1), {negativa}, "Revise el precio: no puede ser un número negativo."},
      {"precio con exponente", QDate(2024, 5, 1), {letras},
       "Revise el precio: no es un número. Escríbalo con coma decimal, por ejemplo 1.000,50."},
  };
  const QString antes = volcado(bd);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Only the purchase date varies here; the other values keep the valid defaults, so each
    // refusal comes from the one thing its case changes.
    auto cab = cabecera();
    cab.fecha = c.fecha;
    try {
      movements::GrabaCompra(cab, c.lineas, true, true, {});
      ADD_FAILURE() << "sin rechazo";
    } catch (const core::Rechazo& e) {
      EXPECT_EQ(e.mensaje, c.mensaje);
    }
    // Compared with the single dump taken before the loop, so a case that wrote anything would
    // also fail the ones after it.
    EXPECT_EQ(volcado(bd), antes);
  }
  // Thousands grouped with points, as the window shows the pesetas.
  LineaCompra miles = linea("N1");
  // The point groups thousands: "166.386" is 166386 and not 166.386, and "1.000,50" is 1000.5.
  miles.pesetas = "166.386";
  miles.euros = "1.000,50";
  movements::GrabaCompra(cabecera(), {miles}, true, true, {});
  const auto p = bd.snapshot("SELECT PrecioPesetas, PrecioEuros FROM T_EJEMPLARES_GRUPO_COMPRA");
  EXPECT_DOUBLE_EQ(p.campo(0).toDouble(), 166386);
  EXPECT_DOUBLE_EQ(p.campo(1).toDouble(), 1000.5);
}

}  // namespace
