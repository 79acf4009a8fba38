#pragma once
// Checks shared by the saves: the dates of an animal's life that cannot be
// true, and amounts and weights typed in Spanish.

#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace db {
class Database;
}

namespace core {

// A save refused before anything was written, with the message for the user.
class Rechazo : public std::runtime_error {
 public:
  explicit Rechazo(const QString& m) : std::runtime_error(m.toStdString()), mensaje(m) {}
  QString mensaje;
};

// --- Dates

// The dates of an animal's record that these checks know.
enum class TipoFecha { Baja, Destete, Parto, Alta, Nacimiento };

// Why the date cannot be true, or "" when it can: it is after `hoy`, or
// before `nacimiento` (for a calving, the dam's birth). An invalid date or
// birth date is not checked. `animal` names the animal in the message.
QString FechaImposible(TipoFecha tipo, const QDate& fecha, const QDate& nacimiento, const QString& animal,
                       const QDate& hoy);
// The same for a stored animal (for a calving, the dam): its birth date and
// its name are read from its card. A key of no animal checks only `hoy`.
QString FechaImposibleEjemplar(TipoFecha tipo, const QDate& fecha, qint64 idFicha, const QDate& hoy);
// How the messages name an animal: its name and its identification number,
// whichever it has.
QString NombreEjemplar(const QString& nombre, const QString& identificacion);
QString NombreEjemplar(qint64 idFicha);

// Identification numbers are kept and compared without leading and trailing
// blanks. The condition on T_FICHAS of the animals whose number is the one
// parameter it takes (pass it trimmed); `exacta` makes letter case count.
QString CondicionIdentificacion(bool exacta);

// --- Numbers

// Largest amount (euros or pesetas: 9.999.999.999,99 euros in pesetas fits)
// and weight (kg) the boxes take.
inline constexpr double kMaximoImporte = 9999999999999.99;
inline constexpr double kMaximoPeso = 99999.0;
// Pesetas to the euro.
inline constexpr double kPesetasEuro = 166.386;
// The one conversion of a price: euros to whole pesetas, pesetas to euros
// to the cent.
double PesetasDeEuros(double euros);
double EurosDePesetas(double pesetas);

// What reading a typed number found.
struct Numero {
  enum class Estado { Vacio, Valido, NoNumero, Negativo, FueraDeRango } estado = Estado::Vacio;
  double valor = 0;
  bool valido() const { return estado == Estado::Valido; }
  bool vacio() const { return estado == Estado::Vacio; }
  // Valid or empty (an empty box reads as 0).
  bool admitido() const { return valido() || vacio(); }
};

// A number read as numeros::Lee reads it (what the program writes, and
// "1.000,50", "1000,5", "1000.5", "36.000" typed); a negative number is
// refused unless `negativos`; one above `maximo` is out of range.
Numero LeeNumero(const QString& texto, double maximo = kMaximoImporte, bool negativos = false);
// The message for a refused number; `campo` names the box ("la comisión").
QString MotivoNumero(const Numero& n, const QString& campo);

// Why a typed price cannot be taken, "" when it can: the window's own
// `noNumero` for a text that is not a number (and for an empty box unless
// `vacioAdmitido`), the shared messages for a negative or too large one
// ("Revise el precio: no puede ser un número negativo.").
QString MotivoPrecio(const QString& texto, const QString& noNumero, bool vacioAdmitido = false,
                     const QString& campo = QStringLiteral("el precio"));
// A price in two currencies is one value: what the other box shows when
// `texto` is typed into the euros box (`deEuros`) or the pesetas box. An
// empty box empties the other; pesetas "0" give euros "0"; a number gives
// whole pesetas or euros with two decimals; nullopt (the other box stays as
// it is) for a text that is not a price.
std::optional<QString> OtraMoneda(const QString& texto, bool deEuros);
// A typed price as a stored one is shown ("1.500" typed: "1500"; "12,50":
// "12,5"); an empty box stays empty; not a number: "0".
QString PrecioComoGuardado(const QString& texto);
// What a save writes for the price a box holds: `guardado` (the value read
// from the row) as it was while the box still shows it, else the amount in
// the box, Null when it is empty. Refuses what is not a valid amount.
QVariant PrecioAGuardar(const QString& texto, const QVariant& guardado = {},
                        const QString& campo = QStringLiteral("el precio"));
// A price in its two currencies, as a row holds it (invalid: no row yet).
struct Precio {
  QVariant euros, pesetas;
};
// What a save writes for a price shown in euros alone, its pesetas kept
// beside it: `guardado` as it was while the box still shows its euros, else
// the amount in the box and the same price in whole pesetas (Null both for
// an empty box). Refuses what is not a valid amount.
Precio PrecioEnEurosAGuardar(const QString& texto, const Precio& guardado = {},
                             const QString& campo = QStringLiteral("el precio"));
// The sum of stored prices, each currency its own: a price known in one
// currency only counts in the other by the one conversion; Null counts as 0.
// None when no price is known in either currency: nothing to sum.
std::optional<Precio> SumaPrecios(const QVector<Precio>& precios);

}  // namespace core
