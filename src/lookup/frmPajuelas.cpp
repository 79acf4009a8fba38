/*
 * Describes the straws window as one constant definition, from the query and grid columns to the
 * text boxes, messages and check, and passes it to VentanaCodigos; the constructor adds nothing of
 * its own.
 */
#include "lookup/frmPajuelas.h"

using lookup::DefinicionCodigos;

namespace {
const DefinicionCodigos& definicion() {
  // Built on the first call and kept until the program ends, so the reference passed to the base
  // constructor does not dangle.
  static const DefinicionCodigos d{
      .nombre = "frmPajuelas",
      .catalogo = &lookup::cat::Pajuelas,
      .consulta = QStringLiteral("SELECT * FROM T_PAJUELAS"),
      .grid = "gridPajuelas",
      .columnas = {{"Códigos", "CodPajuelas"}, {"Descripcion", "Descripcion"}},
      .campos = {{"txtNombre", "", "descripcion"}, {"txtCodigo", "", "codpajuelas"}},
      .ok = "cmdOK",
      .textoOk = "OK",
      .divisor = 2,
      .seleccionaParaModificar = "Seleccione una pajuela para modificar",
      .seleccionaAntesEliminar = "Seleccione una pajuela antes de eliminar",
      .tituloEliminar = "Va a eliminar la pajuela ",
      .campoNombre = "descripcion",
      .focoAnadir = nullptr,
      .sinEntrada = true,
      .comprueba =
          [](const lookup::Campos& c) {
            // One empty box is enough to refuse: a name without a code gets the same message as
            // two empty boxes.
            if (c.texto("txtNombre").isEmpty() || c.texto("txtCodigo").isEmpty()) {
              lookup::Informa("Tiene que rellenar ambos cuadros de texto");
              return false;
            }
            return true;
          },
  };
  return d;
}
}  // namespace

frmPajuelas::frmPajuelas(QWidget* padre) : VentanaCodigos(definicion(), padre) {}
