/*
 * Edits one grading category, its number and its name, in a small form opened from the catalogue
 * window. Form_Load copies the current row of the catalogue's category list into the boxes when
 * changing, and leaves them empty when adding. Accepting checks the number, writes through the
 * functions of the chosen modality, has the list read again and closes, so each opening handles
 * one category.
 */
#include "grading/frmCafApartado.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "lookup/Lista.h"

using namespace grading;

frmCafApartado::frmCafApartado(CatalogoCalificaciones* catalogo, QWidget* padre)
    : EditorCatalogo("frmCafApartado", catalogo, padre) {
  txtNumero_ = caja("txtNumero");
  // No longer than the name column holds.
  txtApartado_ = caja("txtApartado", 30);
  auto* cmdExit = boton("cmdExit", QStringLiteral("Salir"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmCafApartado::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmCafApartado::cmdCancelar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmCafApartado::cmdExit_Click);

  auto* campos = new QFormLayout;
  campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  campos->addRow(etiqueta(QStringLiteral("NÚMERO"), "Label1"), txtNumero_);
  campos->addRow(etiqueta(QStringLiteral("APARTADO"), "Label2"), txtApartado_);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(logo());
  cabecera->addStretch();
  cabecera->addWidget(cmdExit, 0, Qt::AlignTop);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdCancelar);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addLayout(campos);
  raiz->addStretch();
  raiz->addLayout(pie);
  setTabOrder(txtNumero_, txtApartado_);
  setTabOrder(txtApartado_, cmdExit);
  setTabOrder(cmdExit, cmdAceptar);
  setTabOrder(cmdAceptar, cmdCancelar);
  dimensiona(2, 2);
}

void frmCafApartado::Form_Load() {
  // An add leaves clave_ at -1. A change keeps the key from this moment, so the later write goes
  // to the row that was loaded even if the list's current row moves.
  if (!alta() && catalogo()) {
    const lookup::Lista* l = catalogo()->categorias();
    txtNumero_->setText(l->texto(Tablas(modalidad()).codCategoria));
    txtApartado_->setText(l->texto(QStringLiteral("Descripcion")));
    clave_ = l->clave();
  }
  txtNumero_->setFocus();
}

void frmCafApartado::cmdAceptar_Click() {
  if (!LeeNumeroEs(txtNumero_->text())) {
    core::MuestraInformacion(QStringLiteral("El número debe ser un valor numérico"));
    txtNumero_->clear();
    txtNumero_->setFocus();
    return;
  }
  const Modalidad m = modalidad();
  const bool ok = lookup::Intenta([&] {
    if (alta()) AnadeCategoria(m, txtNumero_->text(), txtApartado_->text());
    else ModificaCategoria(m, clave_, txtNumero_->text(), txtApartado_->text());
  });
  // When the write fails the window stays open with the typed text, and the list is not read
  // again.
  if (!ok) return;
  // For lidia this is the only reading that shows the saved category, since closeEvent reads the
  // list again just for tienta.
  if (catalogo()) catalogo()->categorias()->requery();
  close();
}

void frmCafApartado::cmdCancelar_Click() { close(); }

void frmCafApartado::cmdExit_Click() { close(); }

void frmCafApartado::closeEvent(QCloseEvent* e) {
  // The tienta list is read again however the editor closes.
  if (modalidad() == Modalidad::Tienta && catalogo()) catalogo()->categorias()->requery();
  EditorCatalogo::closeEvent(e);
}
