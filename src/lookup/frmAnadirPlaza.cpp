/*
 * Describes the bullring form as data for VentanaPlaza: each row names a box, its label and its
 * table column, while txtProvincia and txtMunicipio mark where the chooser's boxes go. With
 * modificar false, the shared window checks the input and inserts a new row.
 */
#include "lookup/frmAnadirPlaza.h"

namespace {
const lookup::DefinicionPlaza& definicion() {
  // Static because VentanaPlaza keeps a reference to it, so it must outlive the constructor call.
  static const lookup::DefinicionPlaza d{
      .nombre = "frmAnadirPlaza",
      .modificar = false,
      .filas = {{"txtCategoria", "CATEGORÍA", "CATEGORIA", 1},
                {"txtNumExplotacion", "NºEXPLOTACIÓN ", "NUMEXPLOTACION", 25},
                {"txtNombre", "NOMBRE", "NOMBRE", 30},
                {"txtPersona", "PERSONA CONTACTO", "CONTACTO", 30},
                {"txtProvincia", "PROVINCIA", ""},
                {"txtMunicipio", "MUNICIPIO", ""},
                {"txtCodPostal", "COD. POSTAL", "CODPOSTAL", 5},
                {"txtTelefono1", "TELÉFONO 1", "TELEFONO1", 15},
                {"txtTelefono2", "TELÉFONO 2", "TELEFONO2"},
                {"txtFax", "FAX", "FAX"},
                {"txtObservaciones", "OBSERVACIONES", "OBSERVACIONES", 150}},
      .divisor = 1.4,
      .selector = {.sinProvincia = "Debe seleccionar una provincia primero",
                   .municipiosOrdenados = true,
                   .municipioTrasProvincias = true},
  };
  return d;
}
}  // namespace

frmAnadirPlaza::frmAnadirPlaza(lookup::Lista* plazas, QWidget* padre) : VentanaPlaza(definicion(), plazas, padre) {}
