/*
 * Builds the torero report for the current herd, limiting the rows to the range between fechaDesde
 * and fechaHasta before laying them out.
 */
#include "bullfights/frmInformeToreros.h"

#include "bullfights/InformesToros.h"
#include "core/Busquedas.h"
#include "core/Globales.h"

frmInformeToreros::frmInformeToreros(QWidget* padre) : VisorInformeToros("frmInformeToreros", true, padre) {}

informe::Documento frmInformeToreros::construye() {
  return bullfights::DocumentoInformeToreros(bullfights::FilasInformeToreros(g::idGanaderia, {fechaDesde, fechaHasta}), core::DameNombreGanaderia(g::idGanaderia));
}
