/*
 * Builds the plazas report for the current herd: the rows are fetched first, then laid out under
 * the herd's name.
 */
#include "bullfights/frmInformePlazas.h"

#include "bullfights/InformesToros.h"
#include "core/Busquedas.h"
#include "core/Globales.h"

frmInformePlazas::frmInformePlazas(QWidget* padre) : VisorInformeToros("frmInformePlazas", false, padre) {}

informe::Documento frmInformePlazas::construye() {
  return bullfights::DocumentoInformePlazas(bullfights::FilasInformePlazas(g::idGanaderia), core::DameNombreGanaderia(g::idGanaderia));
}
