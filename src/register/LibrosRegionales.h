#pragma once
// The regional register books of a farm: the order and filters a sheet
// lists its entries in, the Madrid line and sheet numbers, the running
// census stored on the entries and the lines of the balance sheets, and the
// rows each regional sheet prints. Every query binds the farm, the filter
// and the date and takes its ORDER BY from the fixed list below.

#include <QDate>
#include <QMetaType>
#include <QString>
#include <functional>
#include <optional>

#include "platform/Db.h"

namespace registro {

// Which animals' entries a sheet lists.
enum class EjemplaresLibro { Todos, Vivos, Muertos };

// The orders of the regional sheets. Each ends with the entry's key (the
// row's own number in T_REGISTROAUX), so that ties list alike everywhere.
enum class ClaveOrden {
  FechaGuiaIdentificacion,  // movement date, guide number (none first), identification
  FechaGuiaOchoDigitos,     // the same with the identification's last 8 characters
  IdentificacionFecha,      // identification, then date (Extremadura's option)
  BalanceHojaFecha,         // Madrid (2012) balance lines: sheet, then date
  BalanceFechaHoja,         // Madrid (2012) balance lines: date, then sheet
  BalanceAndalucia,         // Andalucía balance lines: date, guide, identification
  BalanceAndaluciaOcho,     // the same with the identification's last 8 characters
};

// The filter and order a regional sheet lists its entries in.
struct Orden {
  EjemplaresLibro ejemplares = EjemplaresLibro::Todos;
  std::optional<QDate> desde;  // entries dated on or after it
  ClaveOrden clave = ClaveOrden::FechaGuiaIdentificacion;
  bool operator==(const Orden&) const = default;
};

// The conditions of the order (" AND ..." on T_REGISTRO and T_FICHAS), with
// their values appended to params; "" when there are none.
QString SqlFiltro(const Orden& o, db::Params& params);
// " ORDER BY ..." of the order: on T_REGISTRO and T_FICHAS for the entry
// orders, on the T_REGISTROAUX columns for the balance orders.
QString SqlOrden(const Orden& o);

// The regions of the print dialog.
enum class Region {
  MadridAnterior,
  Andalucia,
  CastillaMancha,
  Murcia,
  Portugal,
  Madrid,
  Extremadura,
  CastillaLeon,
};

// The choices of the print dialog that make the order.
struct EleccionOrden {
  Region region = Region::MadridAnterior;
  bool balance = false;           // "Hoja de Balance"
  bool ochoDigitos = false;       // last 8 characters of the identification
  EjemplaresLibro ejemplares = EjemplaresLibro::Todos;
  QString fechaMovimiento;        // the from-date box's text, "__/__/____" when empty
  bool madridPorHoja = false;     // Madrid (2012) balance ordered by "Hoja"
  bool ordenExtremadura = false;  // Extremadura by identification and date
};

// The text of an untouched from-date box.
inline const QString kFechaMovimientoVacia = QStringLiteral("__/__/____");
inline const QString kFechaMovimientoIncorrecta = QStringLiteral("La fecha de movimiento no es correcta.");

// The order of the chosen sheet; nothing when the from-date box holds
// anything but a real date or its empty text.
std::optional<Orden> PreparaOrden(const EleccionOrden& e);
// The order of the Andalucía balance lines.
Orden DameOrdenBalanceAndalucia(bool ochoDigitos);

// Rebuilds the farm's Madrid lines and sheets in date order, ten lines a
// sheet from the farm's first sheet, each exit on the line of the entry it
// closes (one transaction). On failure the farm is left as it was, the
// reason is shown and false is returned.
bool ReparaNumeracionMadrid(qint32 idExplotacion);

// The messages of the print dialog.
QString TextoReparacionFallida(qint32 idExplotacion);
QString TextoSinLineasMadrid();
// True when some entry of the farm has a Madrid line.
bool TieneLineasMadrid(qint32 idExplotacion);

// The running census the sheets print beside each entry.
enum class Censo {
  Machos,                          // Castilla y León, males
  HembrasReproductoras,            // Castilla y León, reproducing females
  HembrasNoReproductoras,          // Castilla y León, other females
  Todos,                           // Madrid before 2012, Murcia, Extremadura
  Reproductores,                   // every reproducer's entry by date
  NoReproductores,                 // every other entry by date
  ReproductoresCastillaMancha,     // Castilla-La Mancha reproducers
  NoReproductoresCastillaMancha,   // Castilla-La Mancha non-reproducers
};
// Writes the census after each selected declared entry of the farm, walked
// in the order, from the configured opening figures (empty or no row: 0).
void RecalculaBalances(qint32 idExplotacion, Censo censo, const Orden& orden);

// Fills T_REGISTROAUX with the Madrid (2012) balance of the farm: one line
// per sheet and date, in the order's sheet/date order, with the census
// after each line from 0.
void GeneraBalanceMadrid(qint32 idExplotacion, const Orden& orden);
// Fills T_REGISTROAUX with the Andalucía balance of the farm's reproducers
// or others: births and deaths by month, the opening of the book (with the
// order's filter), the other movements by day, and the census after each
// line, walked in ordenBalance, from the configured opening figures.
void GeneraBalanceAndalucia(qint32 idExplotacion, bool reproductores, const Orden& orden,
                            const Orden& ordenBalance);

// A sheet chosen in the print dialog.
struct Impresion {
  Region region = Region::MadridAnterior;
  bool balance = false;        // "Hoja de Balance"
  bool reproductores = false;  // "Reproductores"
  bool machos = true;          // Castilla-León: "Machos"
  bool ochoDigitos = false;
  Orden orden;                 // from PreparaOrden
};
// The window that shows the chosen sheet, and the option's name as the
// user sees it.
QString VisorDeImpresion(const Impresion& i);
QString NombreLibro(const Impresion& i);
// The order the sheet's window receives.
Orden OrdenDelVisor(const Impresion& i);
// Runs what the chosen sheet needs before it is shown (running census or
// balance lines), in one transaction.
void PreparaImpresion(qint32 idExplotacion, const Impresion& i);

// The rows of the sheets.
// Which of the farm's declared entries a book lists.
enum class Seleccion {
  Todos,
  Reproductores,           // the entry belongs to the reproducers' book
  NoReproductores,
  Machos,                  // the animal is a male
  HembrasReproductoras,    // a female, in the reproducers' book
  HembrasNoReproductoras,  // a female, in the other book
};
// The farm's declared entries of the selection, filtered and ordered, with
// the animal, its dam's identification, its code (cg), its breed, the farm
// and its configuration.
db::Snapshot DameApuntesDeclarados(qint32 idExplotacion, Seleccion s, const Orden& orden);
// The balance lines of T_REGISTROAUX in the order (by date and sheet when
// it is not a balance order).
db::Snapshot DameLineasBalance(Orden orden);
// Madrid (2012): each declared alta with the first exit of the same animal
// on the farm that shares its line and sheet (Baja* columns, Null when none).
db::Snapshot DameLineasMadrid(qint32 idExplotacion);
// The register menu's sheets of a farm: every entry from sheet desdeHoja on
// (or of every sheet), by line number.
db::Snapshot DameHojasRegistro(qint32 idExplotacion, int desdeHoja, bool todas);

// Portugal: renumbers OrdenPortugal of the farm's entries (of animals with
// a card) in the order, from the configured last number + 1 (one
// transaction); nothing without a configuration row. `avance` is told the
// entries done and their total as it goes; what it throws stops the
// renumbering with nothing written.
void NumeraOrdenPortugal(qint32 idExplotacion, const Orden& orden,
                         const std::function<void(int hechos, int total)>& avance = {});
// Portugal: every entry of the farm, declared or not, filtered and ordered,
// with its dam's identification (IdenMadre).
db::Snapshot DameLibroPortugal(qint32 idExplotacion, const Orden& orden);
// Extremadura: every entry of the farm, filtered and ordered, once each,
// with its order number on the farm (numextremadura, computed, nothing is
// written): the altas in the listing's order take the configured last
// number + 1, + 2 ...; any other entry the number of its animal's latest
// alta listed on or before it (empty when none); and the farm's holder,
// locality and province.
db::Snapshot DameLibroExtremadura(qint32 idExplotacion, const Orden& orden);

// Extremadura balance: empties and refills T_BALANCEEXTREMADURA with the
// farm's head count after each date's last declared entry (sheet order),
// one transaction.
void CalculaBalanceExtremadura(qint32 idExplotacion);
db::Snapshot DameBalanceExtremadura();

// The farm's official number and holder ("dni  razonsocial"); empty texts
// when the farm does not exist.
struct TitularExplotacion {
  QString numero;
  QString titular;
};
TitularExplotacion DameTitularExplotacion(qint32 idExplotacion);

// The farm's configured last sheet in that field; empty or no row: 0.
qint32 UltimaHojaConfigurada(qint32 idExplotacion, const QString& campo);

}  // namespace registro

Q_DECLARE_METATYPE(registro::Orden)
