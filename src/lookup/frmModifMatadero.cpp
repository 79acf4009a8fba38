/*
 * Edits one slaughterhouse, new or existing, with a selector for its province and municipality.
 * Form_Load depends on opcion and, for "Modificar", reads the record again by the list's current
 * key and remembers its id. The caller supplies the two place names, while the locality id comes
 * from the record. cmdAceptar_Click joins the field values with that id and inserts or updates
 * through guardaYCierra, which also receives the list.
 */
#include "lookup/frmModifMatadero.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lista.h"
#include "ui/Constructores.h"

frmModifMatadero::frmModifMatadero(lookup::Lista* mataderos, QWidget* padre)
    : Ventana("frmModifMatadero", padre),
      mataderos_(mataderos),
      campos_({{"txtNumExplotacion", "No.Explotación", "NUMEXPLOTACION", 25},
               {"txtNombre", "Nombre", "NOMBRE"},
               {"txtContacto", "Persona Contacto", "CONTACTO"},
               {"txtDireccion", "Dirección", "DIRECCION"},
               {"txtCodPostal", "Cod.Postal", "CODPOSTAL", 5},
               {"txtTelefono1", "Teléfono 1", "TELEFONO1"},
               {"txtTelefono2", "Teléfono 2", "TELEFONO2"},
               {"txtFax", "Fax", "FAX", 15},
               {"txtComentarios", "Comentario", "OBSERVACIONES", 150}},
              this) {
  selector_ = new lookup::SelectorLocalidad(
      this, {.sinProvincia = {}, .municipiosOrdenados = true, .municipioTrasProvincias = false});
  lblMatadero_ = etiqueta({}, "lblMatadero");
  QFont f = lblMatadero_->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  lblMatadero_->setFont(f);
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* formulario = new QFormLayout;
  formulario->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const auto& def = campos_.definicion();
  QList<QWidget*> orden;  // Tab goes down the rows as they stand
  for (int i = 0; i < def.size(); ++i) {
    // Index 4 is txtCodPostal, so the selector's two rows land between Dirección and Cod.Postal.
    // Adding or moving a field before it in campos_ means changing this number too. The same pass
    // fills orden, which keeps Tab in step with the visible rows.
    if (i == 4) {
      formulario->addRow(QStringLiteral("Provincia"), selector_->filaProvincia());
      formulario->addRow(QStringLiteral("Localidad"), selector_->filaMunicipio());
      orden << selector_->txtProvincia << selector_->cmdMuestraProvincia << selector_->txtMunicipio
            << selector_->cmdMuestraMunicipio;
    }
    formulario->addRow(def[i].etiqueta, campos_.caja(def[i].caja));
    orden << campos_.caja(def[i].caja);
  }
  // The two selection lists come after all the fields, so Tab runs through the form before
  // reaching them and the buttons.
  orden << selector_->lstProvincias << selector_->lstMunicipios << cmdAceptar << cmdCancelar << cmdExit;
  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdExit);
  botones->addSpacing(24);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  botones->addStretch();
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addWidget(lblMatadero_, 1);
  auto* centro = new QHBoxLayout;
  centro->addLayout(formulario, 3);
  centro->addWidget(selector_->Marco1, 2);
  centro->addLayout(botones);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(centro, 1);

  auto* explotacion = static_cast<QLineEdit*>(campos_.caja("txtNumExplotacion"));
  lookup::enMayusculas(explotacion);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmModifMatadero::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmModifMatadero::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmModifMatadero::cmdExit_Click);
  ui::OrdenTabulacion(orden);
  dimensiona(2, 2);
}

// Gives 0 when no locality is chosen, and that 0 is what gets saved in A_LOCALIDADES. Form_Load
// matches it by accepting only ids above 0, so a record with 0 opens with nothing chosen.
qint32 frmModifMatadero::idLocalidadElegida() const {
  return selector_->elegida ? static_cast<qint32>(*selector_->elegida) : 0;
}

void frmModifMatadero::Form_Load() {
  // Any value other than "Alta" gets the modify title, but only "Modificar" loads a record.
  const bool alta = opcion == QLatin1String("Alta");
  const QString titulo = alta ? QStringLiteral("Nuevo Matadero") : QStringLiteral("Modificar Matadero");
  setWindowTitle(titulo);
  lblMatadero_->setText(titulo);
  if (opcion == QLatin1String("Modificar")) {
    lookup::Intenta([&] {
      const db::Snapshot rs =
          core::bd().snapshot(QStringLiteral("SELECT * FROM T_MATADEROS WHERE A_MATADEROS = ?"), {mataderos_->clave()});
      // The id is kept from the record that was read, so the update goes to that record and does
      // not depend on the list's current row when saving.
      idMataderoEditado_ = core::SacaEnteroCampo(rs, QStringLiteral("A_MATADEROS"));
      const qint64 loc = core::SacaEnteroCampo(rs, QStringLiteral("A_LOCALIDADES"));
      if (loc > 0) selector_->elegida = loc;
      // Boxes and columns are paired by the definition, so a new field with a column is loaded
      // here and needs no extra line.
      for (const lookup::CampoPanel& c : campos_.definicion()) campos_.ponTexto(c.caja, core::LeeCampo(rs, c.campo));
    });
    // These names come from the caller and the id from the query, so the caller has to pass the
    // names of the list's current row.
    selector_->txtProvincia->setText(Provincia);
    selector_->txtMunicipio->setText(Localidad);
  }
  campos_.caja("txtNumExplotacion")->setFocus();
}

void frmModifMatadero::cmdAceptar_Click() {
  lookup::Valores v = campos_.valores();
  // The locality is not one of the fields in campos_, so it is added by hand to the values to
  // save.
  v.append({QStringLiteral("A_LOCALIDADES"), idLocalidadElegida()});
  // Both branches return the key of the saved record: the one Inserta gives for a new record, or
  // the id remembered at load for an existing one.
  guardaYCierra(mataderos_, [&] {
    if (opcion == QLatin1String("Alta")) return lookup::Inserta(lookup::cat::Mataderos, v);
    lookup::Actualiza(lookup::cat::Mataderos, idMataderoEditado_, v);
    return idMataderoEditado_;
  });
}

void frmModifMatadero::cmdCancelar_Click() { close(); }
void frmModifMatadero::cmdExit_Click() { close(); }

// Enter accepts the form whichever widget has the focus.
bool frmModifMatadero::teclaEnter(QWidget*) {
  cmdAceptar_Click();
  return true;
}
