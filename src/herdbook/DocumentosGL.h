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

namespace herdbook {

// What a caller hands to the next window of a document: the union of the
// public properties of the chain's windows.
struct DatosDocumento {
  QString Sitio, NombreFinca, ProvinciaFinca, MunicipioFinca;
  QDate FechaExpedicion;
  int mes = 0, ano = 0;
  QString ganadero, Propietario, ganaderia, sigla, ciudad;
  QDate fecha;
  QString Finca, Localidad, Provincia;
  QString nombreComprador, ganaderiaCompradora, siglaCompradora;
  qint32 idLote = 0;
  QString modo;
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
// Sets the profile's hiding flag on the marked animals and unmarks them
// (they leave the list, so they leave the document too). Gives how many.
int OcultaMarcados(const Perfil& p);
// Unmarks the marked rows after the limit, in table order. True when it cut.
bool RecortaMarcas(const Perfil& p);

// Work lists and sheets -------------------------------------------------

// The GL2 work list: T_GL2 with the calf and its parents, by
// identification number.
db::Snapshot ListaGL2();
// The lines of a sheet, in its order, blank lines not added.
db::Snapshot LineasGL2();
db::Snapshot LineasGL3();
// Animals the document lists (rows with an animal that will be stamped).
int CuentaAnimalesDocumento(const Perfil& p);

// Documents done ---------------------------------------------------------

// Stores a GL2 done with the marked calves; gives its key.
qint64 GuardaGL2(const DatosDocumento& d);
// Stores a GL3 done with the animals of T_GL3; gives its key.
qint64 GuardaGL3(const DatosDocumento& d);

// Closing -----------------------------------------------------------------

// On Yes the listed animals are stamped with `fecha` (and their done rows
// printed); on either answer the work table is emptied. One transaction: on
// failure nothing changes and the work table is kept.
void CierraDocumento(const Perfil& p, bool si, const QDate& fecha);

}  // namespace herdbook
