/*
 * Builds the plaza chooser on top of SelectorMarcas: the constructor supplies a search row whose
 * button runs the base's name search, and accepting opens the plaza report as a modal form.
 */
#include "bullfights/MarcaPlazas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Formularios.h"

frmPlazasEspectaculos::frmPlazasEspectaculos(QWidget* padre)
    : SelectorMarcas("frmPlazasEspectaculos", bullfights::Marcas::Plazas, "tdbPlazas", padre) {
  auto* panel = new QWidget(this);
  auto* h = new QHBoxLayout(panel);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(etiqueta(QStringLiteral("Buscar Plaza"), "Label5"));
  auto* txtNombre = caja("txtNombre");
  h->addWidget(txtNombre, 1);
  auto* btnBuscaNombre = boton("btnBuscaNombre", QStringLiteral("..."));
  btnBuscaNombre->setFixedWidth(32);
  h->addWidget(btnBuscaNombre);
  connect(btnBuscaNombre, &QPushButton::clicked, this, &SelectorMarcas::btnBuscaNombre_Click);
  // Comes last: the base receives the search box and the panel once the row is complete.
  montaVentana(txtNombre, panel);
}

void frmPlazasEspectaculos::cmdAceptar_Click() {
  forms::abreModal(QStringLiteral("frmInformePlazas"), QStringLiteral("Informe por plazas"));
}
