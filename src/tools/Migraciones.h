#pragma once
// One-off conversions and repairs of the data of particular installations.
// No menu starts them; each runs over the files it is given, all or nothing
// (one transaction), and throws db::Error with the reason when a file,
// table or field is missing or a write fails.

#include <QDate>
#include <QString>

namespace tools {

// Characteristics brought by identification number from T_VALORES_CARACT.
struct ValoresCaracteristicas {
  qint32 apartado = 5;
  qint32 subapartadoCostillar = 4;
  qint32 subapartadoPaletilla = 5;
  qint32 ganaderia = 277;
};

// Gives each animal of T_VALORES_CARACT (first T_FICHAS row with its
// identification number) the characteristic types named in its costillar
// and paletilla columns. Rows, types or animals not found are skipped; a
// second run adds the same rows again.
void ImportaValoresCaracteristicas(const QString& rutaBase, const ValoresCaracteristicas& v = {});

// The customer files of the animal import, in the program folder.
inline const QString kDatosEjemplares = QStringLiteral("DatosArvelo.mdb");
inline const QString kDestinoEjemplares = QStringLiteral("TorvelaArvelo.imp");

struct EjemplaresDatos {
  QString propietario = QStringLiteral("ARV");  // owner code of the customer's own animals
  qint32 ganaderiaPropia = 1;                   // herd of those animals
  qint32 ganaderiaOtras = 2;                    // herd of every other row
};

// Adds one T_FICHAS row to the database at rutaDestino for each row of the
// table `datos` of rutaDatos (read only; ours or an Access file), in table
// order: the columns the two tables share, except the key, and the herd by
// `propietario`. rutaDestino must be a database of ours; a missing one is
// created as a first start creates it (and removed again on failure).
void ImportaEjemplaresDatos(const QString& rutaDatos, const QString& rutaDestino, const EjemplaresDatos& e = {});

// Rewrites every animal's coat string (Resena) in the current coat codes:
// each two-character piece that reads as a number is a T_RESENAS key,
// any other is an old code of T_RESENASANTIGUO; pieces not found stay.
void MigraResenas(const QString& rutaBase);

// The animals whose exit was recorded wrongly: those of one exit cause on
// one date.
struct ReparacionBajas {
  qint32 causaBaja = 2;
  QDate fechaBaja = QDate(2003, 9, 24);
};

// The reference copy the card's repair reads, in the program folder.
inline const QString kReferenciaBajas = QStringLiteral("ferrumba_referencia.imp");

// Gives each selected animal of rutaBase the exit date and cause of the row
// with its key in the reference copy (read only; ours or an Access file),
// when the five identity fields agree. An animal the copy lacks gets
// "Esto que es?", one whose identity differs "No puede ser"; both keep their
// values.
void ReparaBajas(const QString& rutaBase, const QString& rutaReferencia, const ReparacionBajas& r = {});

}  // namespace tools
