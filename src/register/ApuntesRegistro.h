#pragma once
// The register book writer and the small procedures around it: the own-farm
// test, the links of an animal to the farms it has been on with their order
// numbers, the line and sheet of an entry, and the herd's activation date of
// the book. Everything runs on the program's connection, so a caller's
// transaction (bd.transaccion) takes it in: link, counter and entry of one
// save are written together or not at all.
//
// Calling protocol of a window that moves animals:
//   1. CompruebaFechaActivacion() once, before the first entry;
//   2. for each animal and farm, ExisteFichaExplotacion / AnadeFichaExplotacion;
//   3. AnadeApunteRegistro with the movement (only when step 1 allows entries).

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace registro {

// One movement for the book of one farm, in the writer's order.
struct Movimiento {
  qint32 idFicha = -1;            // A_Fichas
  QDate fecha;                    // FechaAltaBaja (the day only)
  QString codigoProcenDest;       // origin or destination farm number
  QString causa;                  // "NACIMIENTO", "VENTA", ...
  qint32 idExplotacion = -1;      // the farm whose book gets the entry
  QString altaBaja;               // "ALTA" or "BAJA" (kept as passed)
  QString numeroGuia;             // guide number
  bool declarado = false;
  bool reproductor = false;
  QString idMatadero = QStringLiteral("0");
  QString nombreExplotacion;      // the other farm's name
  QString municipioExplotacion;   // the other farm's municipality
  QString idprovincia;            // the other farm's official province code
};

// Writes the movement into its farm's book and gives the new entry's key.
// Writes nothing (and gives 0) for a farm that is not own, or when the
// animal already has an entry with the same date, cause and sense in any
// farm's book.
qint64 AnadeApunteRegistro(const Movimiento& m);

// Line (numero_madrid) and sheet (Hoja) of an entry; Null when it has none.
struct LineaHoja {
  QVariant linea;
  QVariant hoja;
};
// True when the sense selects the baja numbering ("BAJA" in any case).
bool EsBaja(const QString& altaBaja);
// The line and sheet a new entry of the animal takes in the farm's book: an
// alta the farm's next line, (line - 1) div 10 + base sheet; a baja those of
// the animal's oldest open alta on that farm (Null when there is none).
LineaHoja NumeraApunte(qint32 idExplotacion, qint32 idFicha, const QString& altaBaja);
// The farm's first sheet: HojaInicial + 1 with a configuration row (an empty
// one counts as 0), 0 without one.
qint32 HojaBase(qint32 idExplotacion);

// True when the farm exists and is one of the user's own.
bool EsExplotacionPropia(qint32 idExplotacion);
// True when the animal is linked to the farm.
bool ExisteFichaExplotacion(qint32 idFicha, qint32 idExplotacion);
// Links the animal to the farm with the farm's next order number (no test
// for an existing link).
void AnadeFichaExplotacion(qint32 idFicha, qint32 idExplotacion);
// The farm's next link number, stored back in its configuration's own
// counter (ordenfichas, which starts after the book's last number used): 1
// without configuration row, 0 when both are empty. The book's last number
// used never changes here.
qint32 DameSiguienteOrden(qint32 idExplotacion);
// The farm's official number; "" when there is no such farm or no number.
// Takes the key as a number or as its text.
QString SacaNumExplotacion(const QVariant& idExplotacion);
// The first province of that name (the lowest key); -1 when none. Two
// countries may share a name: a window that shows a province keeps its key.
qint32 SacaIdProvincia(const QString& provincia);
// Null for the empty text (and for Null), the value itself otherwise.
QVariant CambiaVacioPorNulo(const QVariant& valor);

// The herd's activation date of the book, read before the first entry.
enum class AvisoActivacion {
  Informacion,  // without date: an information box, no entries
  Pregunta,     // without date: the same text asking whether to go on
};
struct Activacion {
  bool seguir = true;          // false: the user answered No
  std::optional<QDate> fecha;  // the stored date; none when not set
  // Entries are written only with a stored date.
  bool escribeApuntes() const { return fecha.has_value(); }
  // The stored date, or 01/06/2003 in its place.
  QDate efectiva() const;
  // Today is on or after the effective date.
  bool hoyDesdeActivacion() const;
};
Activacion CompruebaFechaActivacion(AvisoActivacion aviso = AvisoActivacion::Informacion);
// The message shown when no activation date is set.
QString TextoSinFechaActivacion();

// The current herd's activation date: false when the herd has no row;
// `fecha` is left empty when none is stored.
bool LeeFechaActivacion(std::optional<QDate>& fecha);
// Stores the current herd's activation date; false when the herd has no row.
bool GuardaFechaActivacion(const QDate& fecha);

}  // namespace registro
