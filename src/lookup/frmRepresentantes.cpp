/*
 * Describes the agents window as one constant definition, with its labels, messages and the
 * globals for the chosen agent, and passes it to VentanaPersonas.
 */
#include "lookup/frmRepresentantes.h"

#include "core/Globales.h"

namespace {
const lookup::DefinicionPersonas& definicion() {
  // Built once and never changed. It holds the addresses of the two globals, not copies of their
  // values, so it stays correct whatever agent they hold at the time.
  static const lookup::DefinicionPersonas d{
      .nombre = "frmRepresentantes",
      .catalogo = &lookup::cat::Representantes,
      .grid = "gridRepresentantes",
      .etiquetas = {"Nombre:", "Dirección:", "Telefono 1:", "Provincia:", "Observaciones", "NIF:", "Cod.Postal:",
                    "Telef. 2:", "Localidad:", "Fax:"},
      .edicionDirecta = false,
      .nombreObligatorio = false,
      .seleccionaParaModificar = "Seleccione un representante para modificar",
      .seleccionaAntesEliminar = "Seleccione un representante antes de eliminarlo",
      .tituloEliminar = "Va a eliminar el representante ",
      .botonSeleccionar = "cmdSeleccionar",
      .seleccionaOSalir = "Debe seleccionar un representante o salir",
      .idSel = &g::idRepresentanteSel,
      .nombreSel = &g::nombreRepresentanteSel,
      .conBusqueda = false,
  };
  return d;
}
}  // namespace

frmRepresentantes::frmRepresentantes(QWidget* padre) : VentanaPersonas(definicion(), padre) {}
