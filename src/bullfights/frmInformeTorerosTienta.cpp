/*
 * Builds the tienta report by torero for the current herd; the rows are limited to the range from
 * fechaDesde to fechaHasta, then laid out.
 */
#include "bullfights/frmInformeTorerosTienta.h"

#include "bullfights/InformesToros.h"
#include "core/Busquedas.h"
#include "core/Globales.h"

frmInformeTorerosTienta::frmInformeTorerosTienta(QWidget* padre) : VisorInformeToros("frmInformeTorerosTienta", true, padre) {}

informe::Documento frmInformeTorerosTienta::construye() {
  return bullfights::DocumentoInformeTorerosTienta(bullfights::FilasInformeTorerosTienta(g::idGanaderia, {fechaDesde, fechaHasta}), core::DameNombreGanaderia(g::idGanaderia));
}
