/*
 * Configures VentanaPlaza to modify a bullring: definicion() lists the rows, their columns and the
 * selector's options, and the constructor passes it on with the list of bullrings.
 */
#include "lookup/frmModifPlaza.h"

namespace {
// Built once and shared by later windows. Province and municipality have an empty column name
// because they are not read from a column of their own; the other rows name the column they edit.
const lookup::DefinicionPlaza& definicion() {
  static const lookup::DefinicionPlaza d{
      .nombre = "frmModifPlaza",
      .modificar = true,
      .filas = {{"txtCodExplotacion", "Cod. Explotación", "NUMEXPLOTACION", 25},
                {"txtNombre", "Nombre", "NOMBRE"},
                {"txtPersona", "Persona de contacto", "CONTACTO", 30},
                {"txtCategoria", "Categoría", "CATEGORIA", 15},
                {"txtProvincia", "Provincia", ""},
                {"txtMunicipio", "Municipio", ""},
                {"txtCodPostal", "Cod. Postal", "CODPOSTAL", 5},
                {"txtTelefono1", "Teléfono 1", "TELEFONO1"},
                {"txtTelefono2", "Teléfono 2", "TELEFONO2"},
                {"txtFax", "Fax", "FAX", 15},
                {"txtObservaciones", "Observaciones", "OBSERVACIONES", 150}},
      .divisor = 1,
      .selector = {.sinProvincia = "Debe seleccionar una provincia.",
                   .municipiosOrdenados = false,
                   .municipioTrasProvincias = false},
  };
  return d;
}
}  // namespace

frmModifPlaza::frmModifPlaza(lookup::Lista* plazas, QWidget* padre) : VentanaPlaza(definicion(), plazas, padre) {}
