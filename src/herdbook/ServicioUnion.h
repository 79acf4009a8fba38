#pragma once
// The exchange with the union's web service and what it does to the data:
// the service's settings, the data document (DS) every request carries, the
// result of a call, the union login of a herd, the documents done (GL2, GL3,
// GL4: marks, work table, sending stamp, deletion), the herd-status query and
// the incidences it stores. Each writing action is one transaction.

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>
#include <optional>

#include "platform/Db.h"
#include "platform/Soap.h"

namespace herdbook {

// The texts of the exchange.
inline const QString kResultadoError = QStringLiteral("Error");
inline const QString kResultadoClave = QStringLiteral("CLAVE");
inline const QString kConectando = QStringLiteral("Conectando con la GREMIA@");
inline const QString kRecibiendo = QStringLiteral("Recibiendo información de la GREMIA@");
inline const QString kFalloIntercambio =
    QStringLiteral("Ha ocurrido un error en la recepción de los datos. Intentelo de nuevo y si sigue ocurriendo "
                   "contacte con Soporte Técnico.");
inline const QString kClaveIncorrecta =
    QStringLiteral("El nombre de usuario y/o contraseña proporcionados para el acceso a la GREMIA@ son "
                   "incorrectos\rDebe indicar los datos de acceso correctamente");
inline const QString kSinClave =
    QStringLiteral("No tiene definido los datos de acceso a la GREMIA@, debe rellenarlos antes de continuar\r\n"
                   "¿Desea introducir ahora los datos de acceso?");

// Client -----------------------------------------------------------------------

// The union's service from the program's settings: its endpoint (https only)
// and namespace URI. Nothing when either is missing or the endpoint is not
// https.
std::optional<soap::Servicio> ServicioGremia();

// One row of a data document: its attributes in order.
using FilaDS = QVector<QPair<QString, QString>>;
// The data document: the declaration when asked, <DS>, one empty <DT> a row
// with its attributes escaped, </DS>; then every apostrophe doubled.
QString DocumentoDS(const QVector<FilaDS>& filas, bool declaracion);

// The result of an answer: the text of <metodo>Response/<metodo>Result in the
// service namespace, or "Error" for anything else.
QString LeeResultadoSOAP(const QByteArray& respuesta, const QString& espacio, const QString& metodo);
// Posts the method with its elements and gives the result: "Error" on any
// failure of the exchange (connection, certificate, time-out, cancel, an
// endpoint that is not https, an answer without the result).
QString EnviaPeticionSOAP(const soap::Servicio& s, const QString& metodo, const soap::Elementos& elementos,
                          const web::Seguir& seguir = {});

// True when a result is an address that may be opened: https on the
// service's own host.
bool DireccionAbrible(const QString& resultado, const soap::Servicio& s);

// Login ------------------------------------------------------------------------

// Why a login typed in the dialog is refused: the message, which box gets the
// focus and which boxes are emptied. mensaje "" when it is good.
struct ComprobacionClave {
  QString mensaje;
  bool focoEnClave = false;
  bool vaciaNombre = false;
  bool vaciaClave = false;
};
ComprobacionClave CompruebaClaveWeb(const QString& usuario, const QString& clave);
// Stores the login into the herd's first T_CLAVES row, or adds one; the
// password protected. Throws std::runtime_error or db::Error.
void GuardaClaveWeb(qint32 idGanaderia, const QString& usuario, const QString& clave);
// The herd's stored login as typed (the password given back in the clear).
QPair<QString, QString> LeeClaveWeb(qint32 idGanaderia);

// Documents done -------------------------------------------------------------------

enum class Hecho { GL2, GL3, GL4 };

// The current herd's documents done, newest first, the date as `fecha`.
db::Snapshot DocumentosHechos(Hecho h);
// The animals of one document done (-1: none); each row's key as `fila`.
db::Snapshot EjemplaresHecho(Hecho h, qint64 idDocumento);
// Unmarks every row of every document done of the kind.
void DesmarcaHechos(Hecho h);
// Marks or unmarks every row with an animal of the document.
void MarcaDocumentoHecho(Hecho h, qint64 idDocumento, bool marca);
// Inverts the mark of one row (its `fila`); gives the new mark.
bool InvierteMarcaHecho(Hecho h, qint64 fila);
// Sets one row's mark.
void PonMarcaHecho(Hecho h, qint64 fila, bool marca);
// Marked rows of every document done of the kind.
int CuentaMarcadosHechos(Hecho h);
struct SexosMarcados {
  int machos = 0, hembras = 0;
};
SexosMarcados SexosMarcadosGL4();
// GL4 blocks of 50 in the list's order: the first block (marks kept
// elsewhere) or block n (every other mark cleared first). Give how many.
int MarcaBloqueGL4(qint64 idDocumento, int bloque);

// Empties the document's work table and fills it with the marked animals of
// every document done (an animal once). Gives how many.
int RellenaTrabajoHecho(Hecho h);
// Before printing: the work table padded with blank marked lines to
// `lineas`; with more animals than that, GL2 unmarks those after the
// first `lineas` and GL4 drops those after the first `lineas` of the
// sheet's order (true then). GL3 only pads.
bool PreparaImpresionHecho(Hecho h);

// The data document of the work table's animals; nothing when it has none.
// GL2 also needs a coat code with a union code (see HayPelosGremia).
std::optional<QString> DocumentoHecho(Hecho h);
// True when some coat code has the union's code.
bool HayPelosGremia();

// The request elements of the method, in order.
soap::Elementos ElementosHecho(Hecho h, const QString& usuario, const QString& clave, const QString& ds,
                               const QDate& hoy);

// After the union took the sending: the sent animals' rows of every document
// done set as sent (with the day for GL3 and GL4), every mark cleared, and
// the document's date written into the animals' date field. One transaction.
void AnotaEnvioHecho(Hecho h, qint64 idDocumento, const QDate& hoy);
// Deletes a document done locally: its animals' date field emptied, its rows
// and its header deleted. One transaction.
void BajaHecho(Hecho h, qint64 idDocumento);

// Herd status ----------------------------------------------------------------------

// The herd-status document of the herd's live animals at `ahora`, and the
// keys of the animals it carries.
struct DocumentoEstado {
  QString ds;
  QSet<qint64> enviados;
};
DocumentoEstado DocumentoEstadoGanaderia(qint32 idGanaderia, const QDate& hoy);
soap::Elementos ElementosEstado(const QString& usuario, const QString& clave, const QString& ds);

// The union's answer read: its incidences, or its error line.
struct RespuestaEstado {
  QVector<QPair<qint64, QString>> incidencias;
  bool error = false;
  QString textoError;  // field 1 of the error line
};
RespuestaEstado LeeRespuestaEstado(const QString& resultado, const QSet<qint64>& enviados);
// Replaces T_INCIDENCIAS by these rows dated `fecha`. One transaction.
void GuardaIncidencias(const QVector<QPair<qint64, QString>>& incidencias, const QDate& fecha);
bool HayIncidencias();

// Incidences ------------------------------------------------------------------------

enum class OrdenIncidencias { Nombre, FechaNacimiento, Numero };
// The incidences of the current herd's animals, in that order; with
// soloMarcados only those of animals whose selgen is set.
db::Snapshot ListaIncidencias(OrdenIncidencias orden, bool soloMarcados = false);
// Clears selgen on every animal and sets it on the listed ones. One
// transaction.
void PreparaMarcasIncidencias();
// Sets or clears selgen on the listed animals. One transaction.
void MarcaIncidencias(bool marca);
// The row of the list to go to: the first whose name begins with the text
// (taken literally), or -1.
int BuscaNombreIncidencia(const db::Snapshot& lista, const QString& texto);
// The first row of that sex whose number equals the value, else the first
// of that sex with a greater number, else -1.
int BuscaNumeroIncidencia(const db::Snapshot& lista, const QString& sexo, const QString& numero);

}  // namespace herdbook
