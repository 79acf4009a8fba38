/*
 * Describes the veterinarians window as data: its query, grid columns, edit boxes, messages and
 * the check run on the boxes. The constructor hands that description to VentanaCodigos, which
 * supplies the behaviour.
 */
#include "lookup/frmVeterinarios.h"

using lookup::DefinicionCodigos;

namespace {
// Built on the first call and kept for the rest of the program, so the reference given to the base
// class stays valid for every window.
const DefinicionCodigos& definicion() {
  static const DefinicionCodigos d{
      .nombre = "frmVeterinarios",
      .catalogo = &lookup::cat::Veterinarios,
      .consulta = QStringLiteral("SELECT * FROM T_VETERINARIOS"),
      .grid = "gridVeterinarios",
      .columnas = {{"Num.", "Numero"}, {"Eq.", "Equipo"}, {"Nombre", "Nombre"}},
      .campos = {{"txtNumExplotacion", "Nº Explotación", "NUMEXPLOTACION"},
                 {"txtNombre", "Nombre", "Nombre"},
                 {"txtNumero", "Número", "Numero"},
                 {"txtEquipo", "Equipo", "Equipo"}},
      .ok = "cmdOk",
      .textoOk = "Ok",
      .divisor = 1.5,
      .seleccionaParaModificar = "Seleccione un veterinario para modificar",
      .seleccionaAntesEliminar = "Seleccione un Veterinario antes de eliminar",
      .tituloEliminar = "Va a eliminar el veterinario ",
      .campoNombre = "Nombre",
      .apertura = DefinicionCodigos::Apertura::SoloLecturaConOk,
      .anadirVacia = false,
      .focoAnadir = "txtNumExplotacion",
      .focoModificar = "txtNumExplotacion",
      .focoEnGridTrasOk = true,
      .comprueba =
          [](const lookup::Campos& c) {
            // A missing farm number only brings up a notice: the check goes on and can still
            // return true.
            if (c.texto("txtNumExplotacion").isEmpty())
              lookup::Informa("El Numero de EXplotacion es necesario para trabajar el Libro de Explotacion");
            // An empty name does refuse the data: the focus goes to its box and false is returned.
            if (c.texto("txtNombre").isEmpty()) {
              lookup::Informa("El campo Nombre es obligatorio.");
              c.caja("txtNombre")->setFocus();
              return false;
            }
            return true;
          },
  };
  return d;
}
}  // namespace

frmVeterinarios::frmVeterinarios(QWidget* padre) : VentanaCodigos(definicion(), padre) {}
