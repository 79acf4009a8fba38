#pragma once
// The food-chain information document for slaughter: its work list of the
// farm's animals, the marks, the lines of its pages and the stamp of the
// animals once it printed well.

#include <QDate>
#include <QString>

#include "platform/Db.h"

namespace movements {

// Rebuilds the work list with the current herd's animals of that farm that
// have a number and were never in a document; one transaction.
void ReconstruyeInformeSacrificios(qint32 codExplotacion);

enum class OrdenCadena { Inicial, Crotal, Numero };
// Every row of the work list with its animal (rowid as idFila).
db::Snapshot ListaCadena(OrdenCadena orden);
// Turns the mark of the animal's row; gives the new mark.
bool CambiaMarca(qint64 idFicha);
// Marks or clears every row that has an animal.
void MarcaTodos(bool marca);
int CuentaMarcados();
// Completes the marked rows with blank ones up to 11 and drops the unmarked
// ones, in one transaction; false (nothing changed) when none is marked.
bool PreparaImpresion();

// The document's lines in its one order: animals first, by the last four
// characters of the identification number, then the key; numero,
// NIdentificacion and edad (whole years of 365 days to `hoy`).
db::Snapshot LineasDocumento(const QDate& hoy);
// Animals of the document (blank rows left out).
int CuentaAnimalesDocumento();
// Ends the document: on `estampar` every animal without a stamp gets the
// document's date; the work list is emptied. One transaction.
void CierraDocumento(bool estampar, const QDate& fecha);

}  // namespace movements

namespace movements {

// What the farm operator declares, as the answers window gathers it.
struct DatosDeclaracionOperador {
  QString Sitio, FechaExpedicion, codRega, numRemo, FEmision;
  bool misma = false, listado = false, Revision = false, anomalias = false;
  QString sintoAnomalias;
  bool enviados = false;
  QString Calificacion;
  bool estadoSanitario = false;
  QString sintoSanitario;
  bool diagnostico = false;
  QString enfermedadesDiagnostico, modoVigilancia, fechasNegativos, positivoVigilancia, modoResiduos, fechasResiduos,
      positivoResiduos;
  bool hallazgos = false, participantes = false;
  QString enfermedadesParticipantes;
  bool produccion = false;
  QString enfermedadesProduccion, nombreVeterinario, direccionVeterinario;
  bool medidas = false;
  QString fechaSalida;
  // The herd's own data, added when printing.
  QString nombreGanaderia, representante, telefono1, telefono2;
};
}  // namespace movements

#include "platform/Informe.h"

namespace movements {
informe::Documento PrimeraHojaCadena(const DatosDeclaracionOperador& d, const QDate& hoy);
informe::Documento SegundaHojaCadena(const DatosDeclaracionOperador& d, const QDate& fecha);
informe::Documento AnexoCadena(const DatosDeclaracionOperador& d, const QDate& hoy);
// Reads the herd's name, representative and telephones into d.
void DatosGanaderiaCadena(DatosDeclaracionOperador& d);
}  // namespace movements
