// The register causes and the rules that keep a book's movements alternating.
#include "Apoyo.h"
#include "register/ReglasRegistro.h"

using namespace prueba;

namespace {

// DameSentidoCausa takes its argument by reference and leaves it in upper case, while the other
// two functions work from the name as typed. One row therefore pins the direction, the rewritten
// name, the opposite letter and the mirrored cause together.
TEST(CausasRegistro, SentidoYEspejoDeCadaCausa) {
  struct Caso {
    QString causa, sentido, mayusculas, contrario, contraria;
  };
  // Letter case is ignored when a cause is looked up, but accents and blanks count: "cOmPrA" is
  // found, whereas "Perdida" without its accent and " Compra" with a leading space give an empty
  // direction. The direction itself is compared exactly, so "ALTA" and "Baja" must keep these
  // spellings. Causes with a direction but no mirror, such as "Muerte", return empty text for both
  // opposites.
  const Caso casos[] = {
      {"pérdida", "Baja", "PÉRDIDA", "", ""},
      {"Perdida", "", "PERDIDA", "", ""},
      {" Compra", "", " COMPRA", "", ""},
      {"cOmPrA", "ALTA", "COMPRA", "B", "VENTA"},
      {"Venta", "Baja", "VENTA", "A", "COMPRA"},
      {"Venta Vida", "Baja", "VENTA VIDA", "", ""},
      {"ENCIERRO", "", "ENCIERRO", "", ""},
      {"alta traslado temporal", "ALTA", "ALTA TRASLADO TEMPORAL", "B", "BAJA TRASLADO TEMPORAL"},
      {"Baja Traslado", "Baja", "BAJA TRASLADO", "A", "ALTA TRASLADO"},
      {"Muerte", "Baja", "MUERTE", "", ""},
      {"Apertura del Libro", "ALTA", "APERTURA DEL LIBRO", "", ""},
  };
  for (const Caso& c : casos) {
    // A copy is passed because the call rewrites it; c.causa has to keep its typed form for the
    // two calls below and for the failure text.
    QString variable = c.causa;
    EXPECT_EQ(registro::DameSentidoCausa(variable), c.sentido) << qPrintable(c.causa);
    EXPECT_EQ(variable, c.mayusculas);
    EXPECT_EQ(registro::DameSentidoContrario(c.causa), c.contrario) << qPrintable(c.causa);
    EXPECT_EQ(registro::DameCausaContraria(c.causa), c.contraria) << qPrintable(c.causa);
  }
  // The list offered is narrower than the set of causes understood: "Venta Vida" has a direction
  // in the table above and yet is missing here. The first and last entries pin the order as well
  // as the content.
  const QStringList lista = registro::CausasMovimiento();
  EXPECT_EQ(lista.size(), 15);
  EXPECT_FALSE(lista.contains("Venta Vida"));
  EXPECT_EQ(lista.first(), "Apertura del Libro");
  EXPECT_EQ(lista.last(), "Error Crotal Baja");
}

// These texts are compared whole with what the dialogs show, so a change of wording, spelling or
// line break in the rules has to be repeated here.
const QString kSinOrigen1 =
    "Se ha especificado una causa de alta que implica traslado y no se ha especificado explotación de ORIGEN / "
    "DESTINO. \r\n\r\nComo el check de DECLARAR está marcado, es OBLIGATORIO especificar una explotación de ORIGEN / "
    "DESTINO.";
const QString kSinOrigen2 =
    "Se ha especificado una causa de alta que implica traslado pero no se ha especificado explotación de ORIGEN / "
    "DESTINO. \r\n\r\nComo el check de DECLARAR está desmarcado, se puede guardar con ese dato en blanco. ¿Desea "
    "continuar?";
const QString kIguales1 =
    "Se ha especificado una causa de alta que implca traslado y la explotación de ORIGEN y DESTINO es la misma. "
    "\r\n\r\ncomo el check de DECLARAR está marcado, es OBLIGATORIO que las explotaciones de origen y destino sean "
    "diferentes.";
const QString kIguales2 =
    "Se ha especificado una causa de alta que implica traslado pero las explotaciones de ORIGEN / DESTINO son "
    "iguales. \r\n\r\nComo el check de DECLARAR está desmarcado, se puede guardar con esos datos repetidos. ¿Desea "
    "continuar?";

TEST(CausasRegistro, OrigenDestino) {
  struct Caso {
    const char* nombre;
    QString otra, propia, causa;
    bool declarar;
    // Answers are given to the dialogs in this order. An empty list goes with rows where no
    // question is put: either nothing is shown or the message is a plain refusal.
    std::vector<dlg::Respuesta> respuestas;
    bool resultado;
    QStringList mostrados;
  };
  using R = dlg::Respuesta;
  // The blank check comes before the equality check, and answering yes to the first does not skip
  // the second: with both numbers blank and declarar off, "" equals "", so two questions appear
  // and both need a yes. With declarar on, the first failure refuses at once. Causes without a
  // mirror, such as "Nacimiento", skip both checks, and "es1" differs from "ES1" because the
  // comparison respects case.
  const Caso casos[] = {
      {"sin espejo", "", "", "Muerte", true, {}, true, {}},
      {"nacimiento igual", "ES1", "ES1", "Nacimiento", false, {}, true, {}},
      {"vacia y declarar", "", "ES1", "Venta", true, {}, false, {kSinOrigen1}},
      {"vacia, no", "", "ES1", "Venta", false, {R::No}, false, {kSinOrigen2}},
      {"vacia, si", "", "ES1", "Compra", false, {R::Si}, true, {kSinOrigen2}},
      {"ambas vacias, si y si", "", "", "Compra", false, {R::Si, R::Si}, true, {kSinOrigen2, kIguales2}},
      {"ambas vacias, declarar", "", "", "Compra", true, {}, false, {kSinOrigen1}},
      {"iguales y declarar", "ES1", "ES1", "Alta Traslado", true, {}, false, {kIguales1}},
      {"iguales, no", "ES1", "ES1", "Alta Traslado", false, {R::No}, false, {kIguales2}},
      {"distinta caja", "es1", "ES1", "Alta Traslado", true, {}, true, {}},
  };
  for (const Caso& c : casos) {
    // A new script for each row keeps the answers and shown texts of one case out of the next.
    GuionDialogos guion;
    for (R r : c.respuestas) guion->respuestas.push_back(r);
    EXPECT_EQ(registro::ValidaOrigenDestino(c.otra, c.propia, c.causa, c.declarar), c.resultado) << c.nombre;
    // Comparing the full list also proves silence: rows expecting an empty list fail if any dialog
    // appears.
    EXPECT_EQ(guion->textosMostrados(), c.mostrados) << c.nombre;
  }
}

class Reglas : public ::testing::Test {
 protected:
  Carpeta carpeta;
  GuionDialogos guion;
  // Members are initialised in declaration order, so carpeta must stay above this reference, and
  // the reference above the three keys that insert through it.
  db::Database& bd = carpeta.bd();
  qint32 finca = anadeExplotacion(bd, "ES100");
  qint32 ajena = anadeExplotacion(bd, "ES200", false);
  qint32 vaca = anadeFicha(bd, "ES0001");

  // The -1 in the entry's place marks a movement not yet stored; animal and holding go by key, so
  // their numbers can stay empty.
  QString nuevo(const QDate& fecha, const QString& sentido) {
    return registro::CompruebaMovimientoRegistro(bd, fecha, sentido, -1, vaca, finca, {}, {});
  }
  // Here the entry's id is given and animal and holding are -1, so the rules have to take both
  // from the stored entry.
  QString cambio(qint64 id, const QDate& fecha, const QString& sentido) {
    return registro::CompruebaMovimientoRegistro(bd, fecha, sentido, id, -1, -1, {}, {});
  }
};

const QString kCab = "ERROR EN EXPLOTACIÓN ES100:\r\n\r\n";
const QString kFin = "\r\n\r\nSe anulará la operación..";

// The book grows during the test, so the order of the steps matters: it starts empty, gains an
// alta on the 10th and then a baja on the 20th. Each expectation depends on the entries added
// above it, while the checks themselves store nothing.
TEST_F(Reglas, MovimientoNuevo) {
  EXPECT_EQ(nuevo(dia(5), "BAJA"),
            kCab + "Se está intentando insertar un registro de BAJA sin existir ANTES un registro de ALTA." + kFin);
  EXPECT_EQ(nuevo(dia(5), "ALTA"), "");
  anadeApunte(bd, vaca, finca, dia(10), "ALTA");
  // The direction is accepted in mixed case, and the message still prints it in upper case.
  EXPECT_EQ(nuevo(dia(12), "Alta"),
            kCab + "Se está intentando insertar un registro de ALTA DESPUÉS de un registro de ALTA" + kFin);
  EXPECT_EQ(nuevo(dia(8), "ALTA"),
            kCab + "Se está intentando insertar un registro de ALTA ANTES de un registro de ALTA" + kFin);
  anadeApunte(bd, vaca, finca, dia(20), "Baja", "Venta");
  // On the 15th the previous entry is the alta of the 10th, which suits a baja; the refusal comes
  // from the following one, the baja of the 20th.
  EXPECT_EQ(nuevo(dia(15), "BAJA"),
            kCab + "Se está intentando insertar un registro de BAJA ANTES de un registro de BAJA" + kFin);
  // Same date: one alta against one baja pairs up; rules 2 and 3 are skipped.
  EXPECT_EQ(nuevo(dia(20), "ALTA"), "");
  // Adding this one makes two altas and no baja on the 10th, so the count for that date is uneven.
  // This message ends without kFin, unlike the other refusals in this test.
  EXPECT_EQ(nuevo(dia(10), "ALTA"),
            kCab + "Error de movimientos en la fecha 10/01/2024: No existe el mismo número de altas que de bajas para "
                   "este ejemplar");
  EXPECT_EQ(nuevo(dia(25), "ALTA"), "");
}

// A book may already start with a baja. An alta on the 15th would leave that baja of the 10th in
// first place and is refused, while one on the 5th goes ahead of it and restores the alternation.
TEST_F(Reglas, PrimerMovimientoBaja) {
  anadeApunte(bd, vaca, finca, dia(10), "BAJA", "Venta");
  EXPECT_EQ(nuevo(dia(15), "ALTA"),
            kCab +
                "El movimiento implica cambio de orden en las fechas y como resultado va a quedar una BAJA como "
                "primer movimiento." +
                kFin);
  EXPECT_EQ(nuevo(dia(5), "ALTA"), "");
}

TEST_F(Reglas, CambioDeUnApunteGuardado) {
  anadeApunte(bd, vaca, finca, dia(1), "ALTA");
  anadeApunte(bd, vaca, finca, dia(10), "BAJA", "Venta");
  const qint64 segunda = anadeApunte(bd, vaca, finca, dia(20), "ALTA", "Compra");
  anadeApunte(bd, vaca, finca, dia(30), "BAJA", "Venta");
  // Moving the alta from the 20th to the 31st brings the bajas of the 10th and 30th together. The
  // 10th is accepted because it pairs with the baja of that date, and the 25th because it stays
  // between the same two neighbours.
  EXPECT_EQ(cambio(segunda, dia(31), "ALTA"),
            kCab +
                "El movimiento implica cambio de orden en las fechas y como resultado van a quedar dos movimientos "
                "de BAJA consecutivos." +
                kFin);
  EXPECT_EQ(cambio(segunda, dia(10), "ALTA"), "");
  EXPECT_EQ(cambio(segunda, dia(25), "ALTA"), "");
  EXPECT_EQ(cambio(9999, dia(25), "ALTA"), "No existe el apunte del registro que se quiere comprobar.");
}

TEST_F(Reglas, CambioQueDejaDosBajasSeguidas) {
  // The moved alta sits between two bajas; leaving that place is refused by
  // the neighbours it leaves, whatever the new neighbours say.
  anadeApunte(bd, vaca, finca, dia(1), "ALTA");
  anadeApunte(bd, vaca, finca, dia(10), "BAJA", "Venta");
  const qint64 segunda = anadeApunte(bd, vaca, finca, dia(20), "ALTA", "Compra");
  anadeApunte(bd, vaca, finca, dia(30), "BAJA", "Venta");
  anadeApunte(bd, vaca, finca, dia(5, 2), "ALTA", "Compra");
  // The 6th of February falls just after the alta of the 5th, so the clash with the new neighbour
  // is the message returned, although the move also leaves the bajas of 10 and 30 January
  // together.
  const QString r = cambio(segunda, dia(6, 2), "ALTA");
  EXPECT_TRUE(r.endsWith("DESPUÉS de un registro de ALTA" + kFin)) << r.toStdString();
  // Rule 4 on its own: a date that pairs up with a baja far from the entry.
  anadeApunte(bd, vaca, finca, dia(10, 3), "BAJA", "Venta");
  // On 10 March the alta pairs with that day's baja, so the neighbour rules are skipped and the
  // gap left in January is what refuses the move.
  const QString r4 = cambio(segunda, dia(10, 3), "ALTA");
  EXPECT_EQ(r4, kCab +
                    "El movimiento implica cambio de orden en las fechas y como resultado van a quedar dos "
                    "movimientos de BAJA consecutivos." +
                    kFin);
}

TEST_F(Reglas, AnimalYExplotacionPorSusNumeros) {
  struct Caso {
    qint32 ficha;
    QString identificacion;
    qint32 explotacion;
    QString numero;
    QString resultado;
  };
  // A key of -1 makes the rules look the row up by its number. A blank identification and an
  // unknown one give messages that differ in one capital letter. In the last row ES200 is not an
  // own holding, so a baja with no earlier alta passes.
  const Caso casos[] = {
      {-1, "", finca, "", "No existe número de Identificación."},
      {-1, "ES9999", finca, "", "No existe Número de Identificación."},
      {vaca, "", -1, "", "No existe número de explotación"},
      {vaca, "", -1, "ES999", "No existe número de explotación"},
      {-1, "ES0001", -1, "ES100", kCab + "Se está intentando insertar un registro de BAJA sin existir ANTES un "
                                         "registro de ALTA." + kFin},
      {vaca, "", -1, "ES200", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(registro::CompruebaMovimientoRegistro(bd, dia(1), "Baja", -1, c.ficha, c.explotacion, c.identificacion,
                                                    c.numero),
              c.resultado);
}

TEST_F(Reglas, ValidaMuestraElRechazoSoloEnLasPropias) {
  anadeApunte(bd, vaca, ajena, dia(1), "BAJA");
  // Two bajas in a row are accepted without a dialog on a holding that is not one's own; the same
  // movement in finca is refused further down.
  EXPECT_TRUE(registro::ValidaMovimientoRegistro(bd, dia(2), "BAJA", -1, vaca, ajena, {}));
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  // With neither key nor number the holding cannot be resolved, and that is refused with a warning
  // rather than treated as someone else's.
  EXPECT_FALSE(registro::ValidaMovimientoRegistro(bd, dia(2), "BAJA", -1, vaca, -1, {}));
  EXPECT_EQ(guion->ultimo(), "No existe número de explotación");
  EXPECT_EQ(guion->llamadas.back().icono, dlg::Icono::Aviso);
  EXPECT_FALSE(registro::ValidaMovimientoRegistro(bd, dia(2), "BAJA", -1, vaca, -1, "ES0"));
  EXPECT_FALSE(registro::ValidaMovimientoRegistro(bd, dia(2), "BAJA", -1, vaca, finca, {}));
  EXPECT_TRUE(guion->ultimo().startsWith(kCab));
  // The baja stored at the start belongs to the other holding, so it does not count as a neighbour
  // in finca's book.
  EXPECT_TRUE(registro::ValidaMovimientoRegistro(bd, dia(2), "ALTA", -1, vaca, finca, {}));
}

}  // namespace
