#pragma once
// What the herd-book documents do to the data: fill a document's candidates,
// mark and unmark them, hide them, read the lines of a sheet, save a
// document done and close a document (stamp and empty its work table). Each
// action is one transaction; the profile of the document says which tables
// and columns it works on.

#include <QDate>
#include <QString>

#include "herdbook/Perfiles.h"
#include "platform/Db.h"
#include "reproduction/Lotes.h"

namespace herdbook {

// The SOL4 filter: a range of cattle years (four digits each; no range when
// either is empty), a sex ("M", "H", "" any) and a state.
struct FiltroSol4 {
  enum class Estado { Todos, Altas, Bajas };
  QString desde, hasta;
  QString sexo;
  Estado estado = Estado::Altas;
};
// Whether the years of the filter can be used: empty, or four digits each.
bool GuarismosValidos(const FiltroSol4& f);

// What a caller hands to the next window of a document: the union of the
// public properties of the chain's windows.
struct DatosDocumento {
  QString Sitio, NombreFinca, ProvinciaFinca, MunicipioFinca, PaisFinca;
  QDate FechaExpedicion;
  int mes = 0, ano = 0;
  QString ganadero, Propietario, ganaderia, sigla, ciudad;
  QDate fecha;
  QString Finca, Localidad, Provincia;
  QString nombreComprador, ganaderiaCompradora, siglaCompradora;
  qint32 idLote = 0;
  QString modo;
  QString tipo;  // the SOL4 declarant's capacity, as typed
  QString TelefonoCasa, TelefonoFinca;
  FiltroSol4 filtroSol4;
  QString sexo;  // "MACHOS" or "HEMBRAS": the sex of a one-sex sheet
  // A request's visit: planned and reserve dates and hours ("hh:mm"), the
  // farm's telephone and the animals to see.
  QDate fechaPrevista, fechaReserva;
  QString HoraPrevista, HoraReserva, TelefFinca;
  int numMachos = 1, numHembras = 1;
};

// The outcome of a mark: whether it changed and whether the limit refused
// it, with the marked count after it.
struct ResultadoMarca {
  bool cambiada = false;
  bool limite = false;
  int cuenta = 0;
};

// Candidates -------------------------------------------------------------

// GL2: empties T_GL2 and adds the current herd's undeclared calves born in
// that month, unmarked. Gives how many.
int RellenaGL2(int anio, int mes);
// The same for a variant's GL2: its hiding flag, its done documents and its
// own condition (the profile's) decide the candidates.
int RellenaGL2(const Perfil& p, int anio, int mes);
// Empties the work table and clears every sel (selections marked with sel).
void PreparaSeleccion(const Perfil& p);
// The animals a sel-marked selection offers (GL3, GL5); `orden` is an ORDER
// BY clause of the window's options, "" for none.
db::Snapshot CandidatosSel(const Perfil& p, const QString& orden = {});

// Marks ----------------------------------------------------------------

// Marked animals of the document.
int CuentaMarcados(const Perfil& p);
// Marks or unmarks one animal; a mark beyond the limit is refused.
ResultadoMarca CambiaMarca(const Perfil& p, qint64 ficha);
// Marks every row with an animal; over the limit none stays marked.
ResultadoMarca MarcaTodos(const Perfil& p);
// Unmarks every row.
void DesmarcaTodos(const Perfil& p);
// Sets the profile's hiding flag on the marked animals. A selection (GL3)
// keeps them marked, so the document still lists them; a work list (GL2,
// GL4) drops their rows. Gives how many.
int OcultaMarcados(const Perfil& p);
// Unmarks the marked rows after the limit, in table order. True when it cut.
bool RecortaMarcas(const Perfil& p);

// Work lists and sheets -------------------------------------------------

// The GL2 work list: T_GL2 with the calf and its parents, by
// identification number.
db::Snapshot ListaGL2();
// A variant's GL2 work list; in table order where the profile says so.
db::Snapshot ListaGL2(const Perfil& p);
// The lines of a sheet, in its order, blank lines not added.
db::Snapshot LineasGL2();
db::Snapshot LineasGL2(const Perfil& p);
db::Snapshot LineasGL3();
// Animals the document lists (rows with an animal that will be stamped).
int CuentaAnimalesDocumento(const Perfil& p);

// Documents done ---------------------------------------------------------

// Stores a GL2 done with the marked calves; gives its key.
qint64 GuardaGL2(const DatosDocumento& d);
// Stores a GL3 done with the animals of T_GL3; gives its key.
qint64 GuardaGL3(const DatosDocumento& d);

// GL4 --------------------------------------------------------------------------

// Empties T_GL4 and adds the current herd's undeclared exits from `desde` to
// `hasta` (both included), with the union's cause text and code. Gives how
// many.
int RellenaGL4(const QDate& desde, const QDate& hasta);
// The same for a variant's GL4: its done documents and its map of causes
// (the union code only under the union's map).
int RellenaGL4(const Perfil& p, const QDate& desde, const QDate& hasta);
// The GL4 work list: "" all, "M" or "H" one sex; orden 0 default, 1 by
// number, 2 by ear tag.
db::Snapshot ListaGL4(const QString& sexo, int orden);
// Marked males and females, and all the marked rows.
struct CuentaSexos {
  int machos = 0, hembras = 0, todos = 0;
};
CuentaSexos MarcadosPorSexo(const Perfil& p);
// The sex of a one-sex sheet for the marked rows: "MACHOS" when all are
// males, "HEMBRAS" when all are females; "" when they mix or one has no sex.
QString SexoDeHoja(const Perfil& p);
// Stores a GL4 done with the marked exits and their causes; gives its key.
qint64 GuardaGL4(const DatosDocumento& d);
db::Snapshot LineasGL4();
// A variant's GL4 lines; in table order where the profile says so.
db::Snapshot LineasGL4(const Perfil& p);

// GL5 --------------------------------------------------------------------------

db::Snapshot LineasGL5();
// The same with the profile's digits of the guarismo.
db::Snapshot LineasGL5(const Perfil& p);
// SOL3: the same rows with a three-digit guarismo.
db::Snapshot LineasSOL3();

// SOL4 -------------------------------------------------------------------------

// The current herd's animals that pass the filter, by sex, number value and
// birth date (orden 0) or by identification number (1).
db::Snapshot ListaSol4(const FiltroSol4& f, int orden = 0);
// Sets sel on every animal the filter lists.
void MarcaListaSol4(const FiltroSol4& f);
// The same for a SOL4 marked with a work row as well: the rows added and the
// sel set together, each animal once.
void MarcaListaSol4(const Perfil& p, const FiltroSol4& f);
// The current herd's animals with sel, in the list's order.
db::Snapshot LineasSol4();
// A SOL4 marked with work rows: the rows of its work table with their
// animals, in table order.
db::Snapshot LineasSol4(const Perfil& p);

// GL1 --------------------------------------------------------------------------

// The current herd's lots with a sire and without GL1 date (plus `ademas`,
// a lot listed again for a reprint); `orden` an ORDER BY clause, "" by end
// date with open lots first.
db::Snapshot LotesGL1(qint32 ademas = 0, const QString& orden = {});
// Why a lot is not in the list: true only when its GL1 date keeps it out
// (it has a sire with a record and is of the current herd).
bool LoteFueraPorFechaGL1(qint32 idLote);
// Removes every blank line of T_HEMBRAS_LOTE (all lots) and gives the cows
// of the lot whose animal exists.
int PreparaLineasGL1(qint32 idLote);
// The lot, its sire and its dates.
db::Snapshot CabeceraLoteGL1(qint32 idLote);
// Every line of the lot in one total order: highest animal key first, then
// the row's key; rows whose animal is gone stay as lines.
db::Snapshot LineasGL1(qint32 idLote);
// Stamps the lot's GL1 date.
void EstampaGL1(qint32 idLote, const QDate& fecha);
// The lot the GL1 window hands back to the lots window when that is not
// open: set on closing, taken (and cleared) by the lots window's load.
using reproduction::DejaLotePendiente;
using reproduction::TomaLotePendiente;

// Closing -----------------------------------------------------------------

// On Yes the listed animals are stamped with `fecha` (and their done rows
// printed); on either answer the work table is emptied. One transaction: on
// failure nothing changes and the work table is kept. A sale date that
// cannot be an exit date of every listed animal is refused (core::Rechazo)
// before anything is written.
void CierraDocumento(const Perfil& p, bool si, const QDate& fecha);
// Why `fecha` cannot be the exit date of the animals a sale lists (after
// `hoy`, or before one's birth); "" when it can or the document sells none.
QString FechaVentaImposible(const Perfil& p, const QDate& fecha, const QDate& hoy);

}  // namespace herdbook
