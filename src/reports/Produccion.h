#pragma once
// The production report: the cows of a destino in the work table
// T_INFOPRODUCCION, and for each marked cow, over the five years that end
// with a chosen calendar year or cattle year, her calf and its sire of each
// year, her calving date of each year and her calving rate. A run writes
// only the work table, never an animal. The reports' layouts are in
// HojasProduccion.cpp.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/Db.h"
#include "platform/Informe.h"

namespace reports {

// Empties T_INFOPRODUCCION and adds a row per cow of the current herd whose
// destino is the first one named `destino` (letter case aside): living, or
// also gone on or after the day `anos` years before `hoy` when not
// `soloVivas`. All in one transaction. Gives the rows written.
int RellenaInfoProduccion(db::Database& bd, const QString& destino, bool soloVivas, int anos, qint32 ganaderia,
                          const QDate& hoy);

// A breeding lot chosen as filter: the lot and its sire.
struct LoteProduccion {
  qint32 lote = 0;
  qint32 semental = 0;
  QString nombre, codgen, inicio, fin;  // as the lot list shows them
};

// Years counted by the calves' calendar year ("ano") or cattle year ("gmo").
// Writes every processed cow's ten flags and texts, her five calving dates
// and her rate, in one transaction. Processed: marked (selgen) cows with a
// row, only those of the lot when one is given.
void CalculaProduccionVacas(db::Database& bd, int anosParto, const QString& modo, int anoFinal,
                            const std::optional<LoteProduccion>& lote = {});

enum class OrdenProduccion { GuarismoNumero, Tasa };

struct DatosInformeProduccion {
  QString tipoInforme = QStringLiteral("gmo");
  int anoFinal = 0;
  OrdenProduccion orden = OrdenProduccion::GuarismoNumero;
  QString destino;
  int anosParto = 3;
  QString hierro, divisa;  // picture file names inside DivHie; "" none
  std::optional<LoteProduccion> lote;
  qint32 ganaderia = 0;
};

// The report's rows (marked animals with a row; those of the lot only when
// a lot is given), in the chosen order.
db::Snapshot FilasProduccion(db::Database& bd, const DatosInformeProduccion& d);
// The text under the header that says which lot the report is filtered by.
QString TextoFiltroProduccion(const std::optional<LoteProduccion>& lote);
informe::Documento DocumentoProduccion(db::Database& bd, const DatosInformeProduccion& d);

// The number a year box's text begins with; nullopt when it does not begin
// with one.
std::optional<int> AnoDeCaja(const QString& texto);

}  // namespace reports

namespace reports {

// What a sire's breeding lots of a period gave: lots that start on or after
// `inicio` and end on or before `fin`; covered cows (his, still in the herd
// 290 days after both ends), cows of those lots gone, and his calves of the
// covered cows born from 290 days after the start to 290 days after the end.
struct FigurasSemental {
  int cubiertas = 0, bajas = 0, hijos = 0;
};
FigurasSemental CalculaDatos(db::Database& bd, qint32 semental, const QDate& inicio, const QDate& fin);
// Calves per covered cow in per cent, two decimals, nothing before the
// separator below 1 ("66,67", ",50").
QString PorcentajeMedio(int hijos, int vacas);

// The empty-cows and sire-index reports. modo "VacasVacias" exactly: empty
// cows; anything else: sire index with the list's totals.
struct OpcionesGuarismo {
  QString modo;
  QString guarismoIni;  // a number: the criterion is the destino (or the guarismo); else the lot dates
  QDate fechaIni, fechaFin;
  QString destino;
  QString filtroGuarismo2;
  OrdenProduccion orden = OrdenProduccion::GuarismoNumero;
  qint32 ganaderia = 0;
};
// Grouped by sire, with each sire's figures of the period (frmInformeGuarismoProduccion).
informe::Documento DocumentoGuarismoProduccion(db::Database& bd, const OpcionesGuarismo& o);
// One line per animal, each with the figures of its own lots (frmInformeGuarismo).
informe::Documento DocumentoGuarismo(db::Database& bd, const OpcionesGuarismo& o);
// The short production list (frmInformeAbreviado).
informe::Documento DocumentoAbreviado(db::Database& bd, int anos, OrdenProduccion orden, qint32 ganaderia);

}  // namespace reports
