/*
 * Lays out a one-box form and saves the name typed there, leaving the stored name and the write
 * itself to subclasses. Loading fills the box only when Alta is false, so Alta must be set before
 * then. Saving runs puedeGrabar, then graba inside guardaYCierra, and last emits the key.
 */
#include "lookup/VentanaAltaLugar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "lookup/Lista.h"

namespace lookup {

VentanaAltaLugar::VentanaAltaLugar(const char* nombre, const QString& etiqueta, Lista* lista, QWidget* padre)
    : Ventana(nombre, padre), lista_(lista) {
  setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  txtNombre_ = caja("txtNombre", 30);
  auto* btnGrabar = boton("btnGrabar", QStringLiteral("Grabar"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  campos_ = new QGridLayout;
  campos_->addWidget(this->etiqueta(etiqueta), 0, 0);
  campos_->addWidget(txtNombre_, 0, 1);
  campos_->setColumnStretch(1, 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(btnGrabar);
  pie->addWidget(btnSalir);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(logo(), 0, Qt::AlignLeft);
  raiz->addLayout(campos_);
  raiz->addStretch();
  raiz->addLayout(pie);
  connect(btnGrabar, &QPushButton::clicked, this, &VentanaAltaLugar::btnGrabar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &VentanaAltaLugar::btnSalir_Click);
  dimensiona(2.5, 2.5);
}

void VentanaAltaLugar::Form_Load() {
  if (!Alta) txtNombre_->setText(nombreActual());
}

void VentanaAltaLugar::btnGrabar_Click() {
  if (!puedeGrabar()) return;
  // An empty name closes the window with nothing written and no signal.
  if (txtNombre_->text().isEmpty()) {
    close();
    return;
  }
  // Stays -1 unless graba returns a key, so grabado is not emitted when the write gives none.
  qint64 clave = -1;
  guardaYCierra(lista(), [&] { return clave = graba(core::TextoONulo(txtNombre_->text())); });
  if (clave >= 0) emit grabado(clave);
}

void VentanaAltaLugar::btnSalir_Click() { close(); }

}  // namespace lookup
