/*
 * Describes the breeds window as one constant definition, with its query, two columns, the two
 * questions asked for an entry and the delete messages, and passes it to VentanaEntradas.
 */
#include "lookup/frmRazas.h"

namespace {
const lookup::DefinicionEntradas& definicion() {
  // Static, so the reference given to the base constructor stays valid. The column is called
  // Abrevia in both the grid and the questions; "Abreviatura" is only its heading.
  static const lookup::DefinicionEntradas d{
      .nombre = "frmRazas",
      .catalogo = &lookup::cat::Razas,
      .consulta = QStringLiteral("select * from t_razas"),
      .grid = "gridTermos",
      .columnas = {{"Descripcion", "Descripcion"}, {"Abreviatura", "Abrevia"}},
      .preguntas = {{"Descripcion", "Nombre de la raza", "Introduzca el nombre de la Raza:"},
                    {"Abrevia", "Abreviatura de la raza", "Introduzca una abreviatura para la Raza:"}},
      .ofreceValores = true,
      .modificarSinFilas = {},
      .minimoParaEliminar = 2,
      .noSePuedeEliminar = "No se pude eliminar esta raza.",
      .tituloEliminar = "Va a eliminar la raza ",
      .divisorAlto = 2,
      .divisorAncho = 1.5,
      .bordeFijo = true,
      .nota = "*La abreviatura es la que se utilizará para el libro",
  };
  return d;
}
}  // namespace

frmRazas::frmRazas(QWidget* padre) : VentanaEntradas(definicion(), padre) {}
