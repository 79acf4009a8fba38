/*
 * Sets up the empresarios window purely as data: the texts, control names and options in
 * definicion() go to VentanaPersonas, which supplies the behaviour.
 */
#include "lookup/frmEmpresarios.h"

#include "core/Globales.h"

namespace {
// Built on the first call and shared by later windows. idSel and nombreSel are addresses of
// globals, so a selection can be handed over without this class taking part.
const lookup::DefinicionPersonas& definicion() {
  static const lookup::DefinicionPersonas d{
      .nombre = "frmEmpresarios",
      .catalogo = &lookup::cat::Empresarios,
      .grid = "gridEmpresarios",
      .etiquetas = {"Nombre", "Dirección", "Teléfono 1", "Provincia", "Observaciones", "NIF", "Cod.Postal",
                    "Teléfono 2", "Localidad", "Fax"},
      .edicionDirecta = true,
      .nombreObligatorio = true,
      .seleccionaParaModificar = "Seleccione un empresario para modificar",
      .seleccionaAntesEliminar = "Seleccione un Empresario antes de eliminarlo",
      .tituloEliminar = "Va a eliminar el empresario ",
      .botonSeleccionar = "btnSeleccionar",
      .seleccionaOSalir = "Debe seleccionar un empresario o salir",
      .idSel = &g::idEmpresarioSel,
      .nombreSel = &g::nombreEmpresarioSel,
      .conBusqueda = true,
  };
  return d;
}
}  // namespace

frmEmpresarios::frmEmpresarios(QWidget* padre) : VentanaPersonas(definicion(), padre) {}
