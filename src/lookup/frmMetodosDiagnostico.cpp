/*
 * Defines the diagnosis methods window through a DefinicionCodigos holding its query, grid
 * columns, edit fields and messages; VentanaCodigos does the work.
 */
#include "lookup/frmMetodosDiagnostico.h"

using lookup::DefinicionCodigos;

namespace {
// Built once on first use and then reused. The two edit fields name the same columns the grid
// shows, so a column renamed in the table has to change in both lists.
const DefinicionCodigos& definicion() {
  static const DefinicionCodigos d{
      .nombre = "frmMetodosDiagnostico",
      .catalogo = &lookup::cat::MetodosDiagnostico,
      .consulta = QStringLiteral("SELECT * FROM T_METODOS_DIAGNOSTICO"),
      .grid = "gridMD",
      .columnas = {{"Código", "codMetodosDiagnostico"}, {"Descripcion", "Descripcion"}},
      .campos = {{"txtNombre", "Nombre", "descripcion"}, {"txtCodigo", "Código", "codMetodosDiagnostico"}},
      .ok = "cmdAceptar",
      .textoOk = "Aceptar",
      .divisor = 2,
      .seleccionaParaModificar = "Seleccione un método para modificar",
      .seleccionaAntesEliminar = "Seleccione un método antes de eliminar",
      .tituloEliminar = "Va a eliminar el método ",
      .campoNombre = "descripcion",
  };
  return d;
}
}  // namespace

frmMetodosDiagnostico::frmMetodosDiagnostico(QWidget* padre) : VentanaCodigos(definicion(), padre) {}
