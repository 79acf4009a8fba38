/*
 * Describes the payment forms window as a DefinicionEntradas, with its query, single column,
 * prompt and messages, and leaves the behaviour to VentanaEntradas.
 */
#include "lookup/frmFormasPago.h"

namespace {
// The static is built once, on the first call, and the same object serves each window opened
// later.
const lookup::DefinicionEntradas& definicion() {
  static const lookup::DefinicionEntradas d{
      .nombre = "frmFormasPago",
      .catalogo = &lookup::cat::FormasPago,
      .consulta = QStringLiteral("select * from t_formas_pago"),
      .grid = "gridPagos",
      .columnas = {{"Formas de Pago", "DESCRIPCION"}},
      .preguntas = {{"DESCRIPCION", "Forma de Pago", "Introduzca la forma de pago:"}},
      .ofreceValores = false,
      .modificarSinFilas = "No hay formas de pago a editar",
      .minimoParaEliminar = 1,
      .noSePuedeEliminar = "No hay formas de pago a eliminar",
      .tituloEliminar = "Va a eliminar la forma de pago ",
      .divisorAlto = 2,
      .divisorAncho = 2,
      .bordeFijo = false,
      .conAceptar = true,
  };
  return d;
}
}  // namespace

frmFormasPago::frmFormasPago(QWidget* padre) : VentanaEntradas(definicion(), padre) {}
