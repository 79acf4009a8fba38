/*
 * Shows one long text in an editable box and writes it back when the user accepts. The opener sets
 * modo, ficha and ganaderia first, because Form_Load passes them to LeeTextoRetienta and
 * cmdAceptar_Click passes the same three to GuardaTextoRetienta. Cancelar and Salir just close, so
 * edits are dropped.
 */
#include "bullfights/frmMuestraTextoRetienta.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bullfights/Lidias.h"
#include "core/Globales.h"
#include "core/Mensajes.h"

frmMuestraTextoRetienta::frmMuestraTextoRetienta(QWidget* padre) : Ventana("frmMuestraTextoRetienta", padre) {
  txtTexto_ = new QPlainTextEdit(this);
  txtTexto_->setObjectName(QStringLiteral("txtTexto"));
  txtTexto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(cmdAceptar);
  pie->addWidget(cmdCancelar);
  pie->addWidget(btnSalir);
  auto* v = new QVBoxLayout(this);
  v->addWidget(txtTexto_, 1);
  v->addLayout(pie);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmMuestraTextoRetienta::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
  dimensiona(1.5, 1.5);
}

// Zero and negative values both fall back to the current herd: ganaderia 7 gives 7, while 0 or the
// default -1 gives g::idGanaderia. Loading and saving both go through here, so they resolve the
// herd by one rule.
qint64 frmMuestraTextoRetienta::herd() const { return ganaderia > 0 ? ganaderia : g::idGanaderia; }

void frmMuestraTextoRetienta::Form_Load() {
  try {
    txtTexto_->setPlainText(bullfights::LeeTextoRetienta(modo, ficha, herd()));
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
}

// Closes only after a successful save. A database error or a false result leaves the window open
// with the typed text, so the user can try again or copy it.
void frmMuestraTextoRetienta::cmdAceptar_Click() {
  bool guardado = false;
  try {
    guardado = bullfights::GuardaTextoRetienta(modo, ficha, herd(), txtTexto_->toPlainText());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // Nowhere to keep the text yet (a bull not saved): say so, the text stays.
  if (!guardado)
    return core::MuestraAviso(modo == QLatin1String("Lidia")
                                  ? QStringLiteral("El ejemplar aún no tiene ningún toro de lidia guardado: acepte "
                                                   "primero el toro y escriba después los comentarios de retienta.")
                                  : QStringLiteral("No se ha encontrado la ganadería: el texto no se ha guardado."));
  close();
}
