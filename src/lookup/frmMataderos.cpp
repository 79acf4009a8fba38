/*
 * Shows the slaughterhouses in a grid with the current row's details in read-only boxes below.
 * Form_Load runs the query, and each filaCambiada from the list refills the boxes and the public
 * Localidad and Provincia. abreEditor passes those two names and the list itself to
 * frmModifMatadero, which does the adding and modifying. Deleting is done here, followed by a new
 * query.
 */
#include "lookup/frmMataderos.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "lookup/SelectorLocalidad.h"
#include "lookup/frmModifMatadero.h"
#include "platform/Formularios.h"

frmMataderos::frmMataderos(QWidget* padre)
    : Ventana("frmMataderos", padre),
      lista_(new lookup::Lista(
          "TDBGrid1", {{"NOMBRE", "NOMBRE"}, {"Persona de Contacto", "CONTACTO"}, {"Dirección", "DIRECCION"}},
          "A_MATADEROS", this)),
      detalle_({{"txtProvincia", "Provincia", ""},
                {"txtLocalidad", "Localidad", ""},
                {"txtNumExplotacion", "No.Explotac.", "NUMEXPLOTACION"},
                {"txtCodPostal", "Cod.Postal", "CODPOSTAL"},
                {"txtTelefono1", "Teléfono", "TELEFONO1"},
                {"txtTelefono2", "", "TELEFONO2"},
                {"txtFax", "Fax", "FAX"},
                {"txtComentarios", "Comentarios", "OBSERVACIONES", 0, true}},
               this) {
  // The boxes only display the current row; changes go through the editor window.
  detalle_.soloLectura(true);
  auto* cmdAlta = boton("cmdAlta", QStringLiteral("Alta"));
  auto* cmdBaja = boton("cmdBaja", QStringLiteral("Baja"));
  auto* cmdModificacion = boton("cmdModificacion", QStringLiteral("Modificar"));
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));

  auto* panel = new QFormLayout;
  panel->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // rowCount() is read before the row is added, so it doubles as the index into the definition:
  // the third pass sees 2 and takes "No.Explotac." for txtNumExplotacion. This holds only while
  // these names follow the order of detalle_ and nothing is added to the panel before them.
  for (const char* c : {"txtProvincia", "txtLocalidad", "txtNumExplotacion", "txtCodPostal"})
    panel->addRow(detalle_.definicion()[panel->rowCount()].etiqueta, detalle_.caja(c));
  // Both telephones share one row, so it gets its label here; the definition of txtTelefono2 has
  // an empty one.
  auto* telefonos = new QHBoxLayout;
  telefonos->addWidget(detalle_.caja("txtTelefono1"));
  telefonos->addWidget(detalle_.caja("txtTelefono2"));
  panel->addRow(QStringLiteral("Teléfono"), telefonos);
  panel->addRow(QStringLiteral("Fax"), detalle_.caja("txtFax"));
  panel->addRow(QStringLiteral("Comentarios"), detalle_.caja("txtComentarios"));

  auto* comandos = new QVBoxLayout;
  comandos->addWidget(cmdExit);
  comandos->addSpacing(24);
  comandos->addWidget(cmdAlta);
  comandos->addWidget(cmdBaja);
  comandos->addWidget(cmdModificacion);
  comandos->addStretch();
  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(logo(), 0, 0, Qt::AlignLeft);
  rejilla->addWidget(lista_->grid(), 1, 0);
  rejilla->addLayout(panel, 2, 0);
  rejilla->addLayout(comandos, 0, 1, 3, 1);
  rejilla->setRowStretch(1, 1);
  rejilla->setColumnStretch(0, 1);

  connect(cmdAlta, &QPushButton::clicked, this, &frmMataderos::cmdAlta_Click);
  connect(cmdBaja, &QPushButton::clicked, this, &frmMataderos::cmdBaja_Click);
  connect(cmdModificacion, &QPushButton::clicked, this, &frmMataderos::cmdModificacion_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmMataderos::cmdExit_Click);
  connect(lista_, &lookup::Lista::filaCambiada, this, [this] {
    // Province and locality have no column in the definition. Their texts are kept across
    // muestra() and put back, and CargaLocalidadProvincia then receives both boxes to work on.
    const QString provincia = detalle_.texto("txtProvincia"), localidad = detalle_.texto("txtLocalidad");
    detalle_.muestra(*lista_);
    detalle_.ponTexto("txtProvincia", provincia);
    detalle_.ponTexto("txtLocalidad", localidad);
    // The locality comes first in the result. Both members are strings, so swapping them would
    // still compile and would send the names crossed to the editor.
    std::tie(Localidad, Provincia) =
        lookup::CargaLocalidadProvincia(*lista_, static_cast<QLineEdit*>(detalle_.caja("txtLocalidad")),
                                        static_cast<QLineEdit*>(detalle_.caja("txtProvincia")));
  });
  dimensiona(1.4, 1.4);
}

// The row handler is connected in the constructor, so it is already in place when this first query
// runs.
void frmMataderos::Form_Load() { lista_->consulta(QStringLiteral("SELECT * FROM T_MATADEROS")); }

void frmMataderos::abreEditor(const QString& opcion) {
  // The properties must be set before muestraModal, because the editor reads them while loading.
  auto* e = new frmModifMatadero(lista_, this);
  e->opcion = opcion;
  e->Provincia = Provincia;
  e->Localidad = Localidad;
  forms::muestraModal(e);
}

void frmMataderos::cmdAlta_Click() { abreEditor(QStringLiteral("Alta")); }

void frmMataderos::cmdModificacion_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("No hay mataderos"));
    return;
  }
  abreEditor(QStringLiteral("Modificar"));
}

void frmMataderos::cmdBaja_Click() {
  if (!lista_->hayFila()) {
    lookup::Informa(QStringLiteral("No hay mataderos"));
    return;
  }
  // The list is read again only when EliminaConfirmando returns true; otherwise it stays as it
  // was.
  if (lookup::EliminaConfirmando(lookup::cat::Mataderos, lista_->clave(),
                                 QStringLiteral("Va a eliminar el matadero ") + lista_->texto(QStringLiteral("NOMBRE"))))
    lista_->requery();
}

void frmMataderos::cmdExit_Click() { close(); }

// Enter starts a new slaughterhouse whichever widget has the focus.
bool frmMataderos::teclaEnter(QWidget*) {
  cmdAlta_Click();
  return true;
}
