/*
 * Describes the flasks window as one constant definition, from the query and three columns to the
 * matching text boxes, messages and check, and passes it to VentanaCodigos; the constructor adds
 * nothing of its own.
 */
#include "lookup/frmTiposTermos.h"

using lookup::DefinicionCodigos;

namespace {
const DefinicionCodigos& definicion() {
  // Lives until the program ends, so the base constructor can be given a reference to it.
  static const DefinicionCodigos d{
      .nombre = "frmTiposTermos",
      .catalogo = &lookup::cat::Termos,
      .consulta = QStringLiteral("SELECT * FROM T_TERMOS"),
      .grid = "gridTermos",
      .columnas = {{"Código", "CodTermos"}, {"Descripcion", "Descripcion"}, {"Cap.", "Capacidad"}},
      .campos = {{"txtNombre", "Nombre", "descripcion"},
                 {"txtCodigo", "Código", "codTermos"},
                 {"txtCapacidad", "Capacidad", "Capacidad"}},
      .ok = "cmdAceptar",
      .textoOk = "Aceptar",
      .divisor = 1.5,
      .seleccionaParaModificar = "Seleccione un termo para modificar",
      .seleccionaAntesEliminar = "Seleccione un termo antes de eliminar",
      .tituloEliminar = "Va a eliminar el termo ",
      .campoNombre = "descripcion",
      .cancelarRelee = true,
      .comprueba =
          [](const lookup::Campos& c) {
            // Only the name is required; an empty code or capacity passes this check. On refusal
            // the focus goes to the box that has to be filled.
            if (c.texto("txtNombre").isEmpty()) {
              lookup::Informa("El campo Nombre es obligatorio");
              c.caja("txtNombre")->setFocus();
              return false;
            }
            return true;
          },
  };
  return d;
}
}  // namespace

frmTiposTermos::frmTiposTermos(QWidget* padre) : VentanaCodigos(definicion(), padre) {}
