/*
 * Configures the shared code-table window for the causes of an empty cow: table, query, grid
 * columns, edit boxes, messages and an input check, all in one definition. The window class itself
 * adds only its constructor.
 */
#include "lookup/frmCausasVacaVacia.h"

using lookup::DefinicionCodigos;

namespace {
const DefinicionCodigos& definicion() {
  // Built on the first call and then shared by every window of this class.
  static const DefinicionCodigos d{
      .nombre = "frmCausasVacaVacia",
      .catalogo = &lookup::cat::CausasVacaVacia,
      .consulta = QStringLiteral("SELECT * FROM T_CAUSAS_VACA_VACIA"),
      .grid = "gridCVV",
      .columnas = {{"Código", "CodCausasVacaVacia"}, {"Descripcion", "Descripcion"}},
      .campos = {{"txtNombre", "DESCRIPCIÓN:", "descripcion"}, {"txtCodigo", "CÓDIGO:", "codCausasVacaVacia"}},
      .ok = "cmdOk",
      .textoOk = "Ok",
      .divisor = 1.5,
      .seleccionaParaModificar = "Seleccione una causa para modificar",
      .seleccionaAntesEliminar = "Seleccione una causa antes de eliminar",
      .tituloEliminar = "Va a eliminar la causa ",
      .campoNombre = "descripcion",
      .apertura = DefinicionCodigos::Apertura::Editable,
      .focoModificar = "txtNombre",
      .cancelarRelee = true,
      .codigoObligatorio = "El campo codigo es obligatorio",
      .comprueba =
          [](const lookup::Campos& c) {
            // Both boxes are needed, so a code without a description is refused as well. The user
            // is told before false is returned.
            if (c.texto("txtCodigo").isEmpty() || c.texto("txtNombre").isEmpty()) {
              lookup::Informa("Los dos campos son requeridos.");
              return false;
            }
            return true;
          },
  };
  return d;
}
}  // namespace

frmCausasVacaVacia::frmCausasVacaVacia(QWidget* padre) : VentanaCodigos(definicion(), padre) {}
