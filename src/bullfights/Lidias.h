#pragma once
// Bullfights of a herd and their bulls: the list queries, saving a
// bullfight, deleting bulls and bullfights with the exits they wrote, the
// price from the bulls, the group destino and the small look-ups by key.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include "core/Comprobaciones.h"
#include "lookup/Trofeos.h"
#include "platform/Db.h"

namespace bullfights {

// A refused input, with the message the user gets.
class DatoErroneo : public core::Rechazo {
 public:
  using core::Rechazo::Rechazo;
};

// What the bullfight editor stores.
struct DatosLidia {
  QDate fechaLidia, fechaContrato;
  qint64 idPlaza = 0, idLocalidad = 0, idEmpresario = 0, idRepresentante = 0;
  QString nombrePlaza, localidad, nombreEmpresario, nombreRepresentante;  // shown only
  QString precioEuros, senalEuros;  // as typed
  core::Precio precioGuardado, senalGuardada;  // as read, with their pesetas
  QString formaPagoSenal, formaPagoResto, observaciones;
  bool pendiente = false, novillada = false;
};

// An amount typed with a decimal comma or point, or with points grouping
// thousands (36.000, 1.500,50): Null when empty; false when it is not a
// number, is negative or is above `maximo`.
bool LeeImporte(const QString& texto, QVariant& valor, double maximo = core::kMaximoImporte);
// An amount of an editor shown in euros, with its pesetas: as read while its
// box still shows it, else as typed and converted (core::PrecioEnEurosAGuardar).
// Throws DatoErroneo with `noNumero` for what is not a number.
core::Precio ImporteAGuardar(const QString& texto, const core::Precio& guardado, const QString& noNumero,
                             const QString& campo);
// The deposit box once it loses the focus: at most two decimals, no
// thousands separator, no zeros added; other texts unchanged.
QString FormatoSenal(const QString& texto);

// The stored bullfight (today's dates and no ids for what is missing).
DatosLidia LeeLidia(qint64 idLidia);
// Adds (idLidia -1) or changes a bullfight of the herd; gives its key.
// Throws DatoErroneo for an amount that is not a number. An amount whose box
// still shows what was read is written back as read, pesetas included. A new
// date moves the exits its fought bulls got on the old one, with their "BAJA"
// entries (one transaction); a date that cannot be true for one of them is
// refused.
qint64 GuardaLidia(qint64 idLidia, const DatosLidia& d, qint32 idGanaderia);

// Moves to `nueva` the exits of cause key `causa` dated `anterior` of the
// animals that the query `animales` gives for `id` (their A_Fichas first),
// with their entries of register cause `causaRegistro` on that date, as the
// book corrects an entry; refuses (DatoErroneo) a date that cannot be true
// for one of them, or that the book's coherence check refuses. Nothing
// is read when the date stays. Inside the caller's transaction.
void MueveSalidas(db::Database& bd, const QString& animales, qint64 id, qint32 causa, const QString& causaRegistro,
                  const QDate& anterior, const QDate& nueva);

// Orders of the bullfight lists.
enum class Orden { Defecto, Lidia, Plaza };
// The browser's list: the herd's bullfights, or in "INDIVIDUAL" mode those
// in which the animal fought. Columns: the T_LIDIAS columns and Plaza,
// Empresario, Representante, Localidad.
QString ConsultaLidias(const QString& modo, qint64 idFicha, qint32 idGanaderia, Orden orden, db::Params& p);
// Every bullfight of the database (the express-lidia chooser).
QString ConsultaTodasLidias(Orden orden);
// The bulls of a bullfight with their animal, destino and parents; the
// guarismo and number with the given digits.
QString ConsultaToros(qint64 idLidia, db::Params& p, int digitosGuarismo = 3, int digitosNumero = 3);

// The index of the first plaza name equal to the text, else of the first
// that contains it (both in capitals); -1 when none. Null names never match.
int BuscaPlaza(const QVector<QVariant>& plazas, const QString& texto);

// Sum of the bulls' prices into the bullfight's, each currency its own;
// when no bull has a price the bullfight keeps its own. False, and nothing
// written, when it has no bulls.
bool AjustaPrecioLidia(qint64 idLidia);
// Takes one bull out of its bullfight: its row, the exit the bullfight wrote
// and, when the animal has no other bull row, its lidia scores.
void EliminaToroLidia(qint64 idTorosLidia);
// Deletes a bullfight with its bulls and the exits it wrote.
void EliminaLidia(qint64 idLidia);
// Empties the destino of the bulls' animals and of the bullfight.
void QuitaDestinosLidia(qint64 idLidia);

struct Totales {
  QVariant pesoVivo, pesoCanal, pesetas, euros;
  int toros = 0;
};
Totales TotalesLidia(qint64 idLidia);
bool HayCategoriasLidia();

// Look-ups by key: the text, or "" when there is no such row.
using lookup::DameTrofeoToro;
using lookup::DameTrofeoTorero;
QString DameNombreTorero(qint64 id);
QString DameDescripcionDestino(qint64 id);
QString DameCodigoDestino(qint64 id);
QString DameNumExplotacionToro(qint64 id);
QString DameNombreExplotacionToro(qint64 id);
using lookup::ClaveDe;

// The file of the animal's first default photo that exists under fotos, or "".
QString FotoPredeterminada(qint64 idFicha);

// Grades and scores of an animal, as the browser lists them.
QString ConsultaCalificaciones(qint64 idFicha, db::Params& p);
QString ConsultaPuntuaciones(qint64 idFicha, db::Params& p);

// Retienta comments of an animal ("Lidia") or access data of a herd.
QString LeeTextoRetienta(const QString& modo, qint64 ficha, qint64 idGanaderia);
// Stores it; false when there is no such row.
bool GuardaTextoRetienta(const QString& modo, qint64 ficha, qint64 idGanaderia, const QString& texto);

// The bare bull row of an express bullfight; for the bull form's save,
// inside its transaction. Gives its key.
qint64 AnadeToroExpress(db::Database& bd, qint64 idLidia, qint64 idFicha, qint64 idGanaderia);

}  // namespace bullfights
