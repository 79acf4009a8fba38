// The shared checks: amounts typed in Spanish and dates of an animal's life
// that cannot be true.
#include <gtest/gtest.h>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "support/Entorno.h"

namespace {

using core::Numero;
using Estado = core::Numero::Estado;

// LeeNumero returns a state along with the value, so a caller can tell an empty box from a wrong
// text, a negative or an amount that is too large.
TEST(Comprobaciones, NumerosEscritosEnEspanol) {
  // The comma is the decimal mark and dots group thousands. A single dot counts as decimal when
  // three digits do not follow it: "12.5" is 12.5 but "36.000" is 36000. Badly placed groups such
  // as "1.50.000" are refused, and so are exponents, hexadecimal and the names of special values
  // that a general number parser may accept.
  const struct {
    const char* texto;
    Estado estado;
    double valor;
  } casos[] = {
      {"1.000,50", Estado::Valido, 1000.5},
      {"1000,5", Estado::Valido, 1000.5},
      {"1000", Estado::Valido, 1000},
      {" 12.5 ", Estado::Valido, 12.5},
      {"36.000", Estado::Valido, 36000},
      {"1.250.000", Estado::Valido, 1250000},
      {",5", Estado::Valido, 0.5},
      {"0", Estado::Valido, 0},
      {"-0", Estado::Valido, 0},
      {"", Estado::Vacio, 0},
      {"   ", Estado::Vacio, 0},
      {"abc", Estado::NoNumero, 0},
      {"12abc", Estado::NoNumero, 0},
      {"NaN", Estado::NoNumero, 0},
      {"nan", Estado::NoNumero, 0},
      {"inf", Estado::NoNumero, 0},
      {"-inf", Estado::NoNumero, 0},
      {"1e308", Estado::NoNumero, 0},
      {"1E3", Estado::NoNumero, 0},
      {"0x10", Estado::NoNumero, 0},
      {"1.50.000", Estado::NoNumero, 0},
      {"1,500,5", Estado::NoNumero, 0},
      {"1 000", Estado::NoNumero, 0},
      {"١٢", Estado::NoNumero, 0},  // digits of another script
      {"-5", Estado::Negativo, -5},
      {"-1.000,50", Estado::Negativo, -1000.5},
      {"1.663.859.999.998", Estado::Valido, 1663859999998},  // 9.999.999.999,99 euros in pesetas
      {"10000000000000", Estado::FueraDeRango, 1e13},
      {"999999999999999999999999", Estado::FueraDeRango, 1e24},
  };
  for (const auto& c : casos) {
    const Numero n = core::LeeNumero(QString::fromUtf8(c.texto));
    EXPECT_EQ(n.estado, c.estado) << c.texto;
    // The value is checked for the refused states too: a negative or out-of-range number still
    // carries what was read, such as -1000.5 or 1e13. For NoNumero the value is not part of the
    // contract tested here.
    if (c.estado != Estado::NoNumero) {
      EXPECT_DOUBLE_EQ(n.valor, c.valor) << c.texto;
    }
  }
  // Negatives where they are allowed, and a smaller range (weights).
  EXPECT_EQ(core::LeeNumero("-5", core::kMaximoImporte, true).estado, Estado::Valido);
  // "100.000" is read as one hundred thousand, not as one hundred with three decimals, and so
  // exceeds the weight limit.
  EXPECT_EQ(core::LeeNumero("100.000", core::kMaximoPeso).estado, Estado::FueraDeRango);
  EXPECT_EQ(core::LeeNumero("650,5", core::kMaximoPeso).estado, Estado::Valido);

  // The caller passes the field with its article, because the text is placed straight after
  // "Revise".
  EXPECT_EQ(core::MotivoNumero(core::LeeNumero("abc"), "la comisión"),
            "Revise la comisión: no es un número. Escríbalo con coma decimal, por ejemplo 1.000,50.");
  EXPECT_EQ(core::MotivoNumero(core::LeeNumero("-1"), "el precio"),
            "Revise el precio: no puede ser un número negativo.");
  EXPECT_EQ(core::MotivoNumero(core::LeeNumero("10000000000000"), "el precio"),
            "Revise el precio: el número es demasiado grande.");
  // An empty reason means there is nothing to complain about.
  EXPECT_EQ(core::MotivoNumero(core::LeeNumero("5"), "el precio"), "");
}

// FechaImposible receives today's date as an argument, so the results do not depend on the day the
// tests run. An empty text means the date is possible.
TEST(Comprobaciones, FechasQueNoPuedenSer) {
  using core::TipoFecha;
  const QDate hoy(2024, 6, 1), nacido(2024, 5, 24);
  // Both limits are inclusive: a date equal to today or to the birth date is accepted, and one day
  // beyond is refused. Without a name the message leaves out the animal, as in the Alta case. For
  // Parto the birth date is the mother's, and the wording says so.
  const struct {
    TipoFecha tipo;
    QDate fecha, nacimiento;
    const char* animal;
    const char* mensaje;
  } casos[] = {
      {TipoFecha::Baja, QDate(2028, 6, 1), nacido, "Bravo",
       "La fecha de baja del ejemplar Bravo (01/06/2028) es posterior a la fecha de hoy."},
      {TipoFecha::Baja, hoy, nacido, "Bravo", ""},
      {TipoFecha::Baja, nacido, nacido, "Bravo", ""},
      {TipoFecha::Destete, QDate(2024, 5, 23), nacido, "Bravo",
       "La fecha de destete del ejemplar Bravo (23/05/2024) es anterior a su fecha de nacimiento (24/05/2024)."},
      {TipoFecha::Alta, QDate(2024, 6, 2), {}, "", "La fecha de alta (02/06/2024) es posterior a la fecha de hoy."},
      {TipoFecha::Alta, QDate(1990, 1, 1), {}, "Bravo", ""},  // no birth date: only today counts
      {TipoFecha::Parto, QDate(2020, 1, 1), QDate(2021, 1, 1), "Linda",
       "La fecha de parto de la madre Linda (01/01/2020) es anterior a la fecha de nacimiento de la madre "
       "(01/01/2021)."},
      {TipoFecha::Nacimiento, QDate(2024, 7, 1), {}, "Bravo",
       "La fecha de nacimiento del ejemplar Bravo (01/07/2024) es posterior a la fecha de hoy."},
      {TipoFecha::Baja, {}, nacido, "Bravo", ""},  // no date: nothing to check
  };
  for (const auto& c : casos)
    EXPECT_EQ(core::FechaImposible(c.tipo, c.fecha, c.nacimiento, QString::fromUtf8(c.animal), hoy),
              QString::fromUtf8(c.mensaje))
        << c.mensaje;
}

// This variant takes the animal's key and reads its birth date, name and identification from the
// database, so the message shows "Bravo (ES01)".
TEST(Comprobaciones, FechaDeUnEjemplarGuardado) {
  prueba::Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  const qint64 id = bd.insert(
      "T_FICHAS", {{"Nombre", "Bravo"}, {"NumeroIdentificacion", "ES01"}, {"FechaNacimiento", "2024-05-24"}});
  const QDate hoy(2024, 6, 1);
  EXPECT_EQ(core::FechaImposibleEjemplar(core::TipoFecha::Destete, QDate(2024, 5, 1), id, hoy),
            "La fecha de destete del ejemplar Bravo (ES01) (01/05/2024) es anterior a su fecha de nacimiento "
            "(24/05/2024).");
  EXPECT_EQ(core::FechaImposibleEjemplar(core::TipoFecha::Destete, QDate(2024, 5, 30), id, hoy), "");
  // An unknown key is not an error: with no birth date to compare, the check against today still
  // applies and the message names no animal.
  EXPECT_EQ(core::FechaImposibleEjemplar(core::TipoFecha::Baja, QDate(2024, 7, 1), 99999, hoy),
            "La fecha de baja (01/07/2024) es posterior a la fecha de hoy.");
}

}  // namespace
