#pragma once
// The schema steps that run at every start after the version gate. Each one
// looks first and acts only when something is missing, so running them again
// changes nothing. A failure they do not expect throws db::Error.

#include <QString>

namespace db {
class Database;
}

namespace core {

void AnadeCampoHayRuta(db::Database& bd);
void AnadeCamposUltimosPartos(db::Database& bd);
void AnadeCamposCorvino(db::Database& bd);
void CreaTablaVideosUrl(db::Database& bd);
void ConvierteMesesControlCubriciones(db::Database& bd);
void AnadeCampoRepararCaracteristicas(db::Database& bd);
void AnadeCamposCopiaSeguridad(db::Database& bd, const QString& carpetaPrograma);
void CreaTablasAuxLote(db::Database& bd);
void AnadeCampoFechaFinGL1(db::Database& bd);
void AnadeCampoNoImprimir(db::Database& bd);
void AnadeCampoLineaCorvino(db::Database& bd);
// The production report's calving dates of each year (year Y first).
void AnadeCamposFechaParto(db::Database& bd);
void CreaConsultaVideos(db::Database& bd);
// Indexes that older releases made with fewer columns: the animal's index of
// T_CARACTERISTICAS with the apartado, subapartado and type (it answers
// whether any characteristic is held twice), the herd's index of T_FICHAS
// with the sigla.
void AmpliaIndices(db::Database& bd);
// The mark in t_sistema that a characteristic may be held twice, and the
// triggers of T_CARACTERISTICAS, T_FICHAS and T_GANADERIAS that set it.
void CreaAvisoCaracteristicasRepetidas(db::Database& bd);
// The table of the animals the characteristics filter chose.
void CreaTablaFiltroCaracteristicas(db::Database& bd);

// The farms' running number of linked animals (T_REGISTROCONF.ordenfichas),
// kept apart from the book's last number used (ordenportugal), which older
// releases raised with every link (rows without the counter: the column is
// missing, or a conversion copied them). The counter takes the stored value; the
// last number used goes back to the one last saved in the configuration
// (its copy ordenextremadura, which links never raised); without a copy, to
// the number below the unbroken run of link numbers that ends at the stored
// value, or the stored value itself when no link holds it.
void SeparaOrdenFichas(db::Database& bd);

// True when T_SISTEMA has a column of exactly that name (with case).
bool ExisteCampoSistema(db::Database& bd, const QString& nombre);

// The steps in their order.
void EjecutaActualizaciones(db::Database& bd, const QString& carpetaPrograma);

}  // namespace core
