#pragma once
// Exits of animals from the herd: sale, death and slaughter, the sales
// groups and their editing, shared with the bullfights. Each recording writes
// the animals' exits, their farm links and their "BAJA" entries in one
// transaction.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Db.h"
#include "register/ApuntesRegistro.h"

namespace movements {

// Cause key of an exit by bullfight.
inline constexpr int kCausaBajaLidia = 10;
// The private buyer of sales.
inline constexpr int kCompradorParticular = 33;
inline const QString kNombreParticular = QStringLiteral("GANADERO PARTICULAR (NO DESEO DECLARAR NINGUNA GANADERIA)");

// Clears the animal's exit when it is the one a bullfight of that date wrote
// (cause key 10 and that exit date); any other exit stays. Runs inside the
// caller's transaction. True when it cleared one.
bool AnulaSalidaLidia(db::Database& bd, qint64 idFicha, const QDate& fechaLidia);

// Clears FechaBaja, CausaBaja and A_CausaBaja of the animal when its exit is
// still the one with that cause key and date. True when it cleared it.
bool AnulaSalida(db::Database& bd, qint64 idFicha, qint32 idCausaBaja, const QDate& fecha);

// The key of the first cause of exit whose text contains `texto`; 0 when none.
qint32 SacaCodCausaBajaTabla(const QString& texto);

// The living animals of the current herd offered by the exit windows, with
// the number of their farm (NumExplotacion) and its key (idExplotacion).
enum class OrdenSalida { Ninguno, Crotal, Numero, Nombre, FechaNacimiento };
db::Snapshot CandidatosSalida(OrdenSalida orden);

// One chosen animal of an exit window.
struct AnimalSalida {
  qint32 idFicha = 0;
  QString numero, nombre, identificacion, observaciones;
  qint32 idExplotacion = 0;  // the animal's own farm; 0 when none
  QString numExplotacion;    // its official number
  QString precio;            // sale: this animal's price in euros, "" when none
  QString documento;         // sanitary document number
  QString destino;           // sale: destination farm number
  QString nombreExplotacion, municipioExplotacion, idProvincia;  // sale: the destination's
};

// The chosen animal of candidate row `fila`.
AnimalSalida AnimalSalidaDeCandidato(const db::Snapshot& candidatos, int fila);

// What a recording leaves to tell: the notes on animals, the summary lines.
struct ResultadoSalida {
  QStringList avisos;
  QString resumen;  // "identificación,  nombre\r" per animal
  qint64 idGrupo = 0;
};

struct Venta {
  QDate fecha;
  qint32 idComprador = 0;  // A_Ganaderias of the buyer
  QString sigla;           // the buyer's sigla
  QString intermediario;
  QString comision;        // as typed
  qint32 formaPago = 0;    // 0 when none
  QString destinatario;
  bool declarado = false;
  QList<AnimalSalida> animales;
};

// The buyer entries of the sale form: every herd but the current one, the
// private buyer first: {text, key}.
QList<QPair<QString, qint32>> CompradoresVenta();
// The payment entries: {text, key}.
QList<QPair<QString, qint32>> FormasPago();
// The commission as typed in Spanish ("" is 0, "1.000,50"); Null when it
// is not a number, is negative or is out of range.
QVariant LeeComision(const QString& texto);
// A price as typed, read the same way.
QVariant LeePrecio(const QString& texto);

// Why the animal cannot leave the herd on `fecha`, or "" when it can: it
// has left already (an exit date, unless it is the one of cause key `causa`
// on `fecha`, a bullfight saved again), or the date cannot be true for it
// (after `hoy`, before its birth). Every exit writer asks this first and
// writes nothing for an animal that cannot leave.
QString MotivoSalidaImposible(db::Database& bd, qint64 idFicha, const QDate& fecha, const QDate& hoy,
                              qint32 causa = -1);

// Records the sale: its group, each animal's exit, sale line, farm link and
// register entry (from `hoy` on the book's effective date), in one transaction.
// Throws core::Rechazo, with nothing written, for a commission or price that
// is not a number, a date after `hoy` or before an animal's birth, or an
// animal that has already left.
ResultadoSalida GrabaVenta(const Venta& v, const registro::Activacion& activacion, const QDate& hoy);

struct Muertes {
  QDate fecha;
  bool accidente = false;  // "A"; natural death "M"
  bool declarado = false;
  QList<AnimalSalida> animales;
};
// Records the deaths: exits, farm links, entries (only with a stored
// activation date), in one transaction. Refuses as the sale does.
ResultadoSalida GrabaMuertes(const Muertes& m, const registro::Activacion& activacion,
                             const QDate& hoy = QDate::currentDate());

struct Sacrificio {
  QDate fecha;
  qint32 idMatadero = 0;
  bool declarado = false;
  QList<AnimalSalida> animales;
};
// The notes on the slaughterhouse shown before a recording (one per animal).
QStringList AvisosMatadero(const Sacrificio& s);
// Records the slaughter: exits with the slaughterhouse and, when the book is
// active since `hoy` and the slaughterhouse has a farm number, links and
// entries, in one transaction. Refuses as the sale does.
ResultadoSalida GrabaSacrificio(const Sacrificio& s, const registro::Activacion& activacion, const QDate& hoy);

// Texts of the exit windows.
QString TextoResumen(int animales, const QString& unoTexto, const QString& variosTexto, const QString& lineas);
// A failed recording: nothing was saved; for a lock, try again.
QString TextoErrorBaseDatos(const db::Error& e);
QString TextoSinExplotacion(const QString& identificacion);

// --- The sales editor

// Every sale group, in key order.
db::Snapshot ListaVentas();
// The lines of a sale with their animals and parents.
db::Snapshot EjemplaresVenta(qint64 idGrupo);

// One animal of the editor's grid.
struct LineaVenta {
  qint64 idLinea = 0;  // A_Ejemplares_Grupo; 0 for an animal added in the editor
  qint32 idFicha = -1; // -1: added, created on saving
  QString sigla;
  QDate nacimiento;
  QString sexo, identificacion, nombre, numero;
  qint32 idMadre = -1, idPadre = -1;
  QString euros;
  // A stored line's price as the row holds it (Null when unknown), written
  // back as it is while `euros` still shows it.
  QVariant eurosGuardados;
};

struct EdicionVenta {
  qint64 idGrupo = 0;
  QDate fecha;
  QString sigla, observaciones, intermediario, comision;
  qint32 formaPago = 0;
  QList<LineaVenta> lineas;
};
// Why the animal added as line `fila` of `lineas` (-1: not yet among them)
// cannot have that identification number, or "" when it can: another line of
// the sale, or an animal of the current herd, has it already.
QString MotivoIdentificacionRepetida(const QList<LineaVenta>& lineas, int fila, const QString& identificacion);
// The question Eliminar asks for a line: for a stored animal it tells that
// the save brings it back to the herd, its register entry kept.
QString PreguntaQuitarLinea(const LineaVenta& l);
// Saves the edited sale: its data, its lines updated in place, the new
// animals created with the sale's exit, the removed lines deleted with their
// exits undone; one transaction. A new date reaches every line and moves its
// animals' exits and their BAJA VENTA entries; the date left as stored
// leaves each line's own. A new sigla brings that buyer's herd to the sale
// and its lines. Refuses (core::Rechazo), with nothing written, a price or
// commission that is not an amount, an added animal whose identification
// number is repeated, a sigla of no herd, a date the animals or the register
// book cannot take, and no date for a sale stored with one or with an added
// animal.
void GuardaVenta(const EdicionVenta& e);
// Deletes the sale, undoing its animals' exits; one transaction. The register
// book keeps its entries.
void BorraVenta(qint64 idGrupo);
// The name of the herd with that key, or with that sigla; "" when none.
QString SacaNombreGanaderia(qint64 id);
QString SacaNombreGanaderiaSigla(const QString& sigla);

}  // namespace movements

namespace movements {

// The exit a fought bull gets: cause 'L' (key 10) on the bullfight's date,
// fichacorvino set; an earlier exit is overwritten. Inside the caller's
// transaction.
void MarcaSalidaLidia(db::Database& bd, qint64 idFicha, const QDate& fechaLidia);

}  // namespace movements

namespace movements {

// Cause key of an exit by encierro.
inline constexpr int kCausaBajaEncierro = 13;

// Clears the exit date and cause of the animal (and fichacorvino when
// `corvino`) when it is the one an encierro of that date wrote (cause key 13
// and that exit date); any other exit stays. Runs inside the caller's transaction.
// True when it cleared one.
bool AnulaSalidaEncierro(db::Database& bd, qint64 idFicha, const QDate& fechaEncierro, bool corvino);

}  // namespace movements
