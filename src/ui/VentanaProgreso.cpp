/*
 * Builds a progress window and turns each way the user has of leaving it into the same question.
 * The bar is set to 0 here and moved from outside through PgbGeneral. The cancel request is a
 * reference to the caller's own flag, so that flag must outlive the window; a Yes raises it and
 * hides the window, and stopping the work is left to whoever reads it.
 */
#include "ui/VentanaProgreso.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace ui {

VentanaProgreso::VentanaProgreso(const QString& nombre, const QString& rotulo, bool& cancelar, dlg::Icono icono,
                                 std::optional<dlg::Respuesta> predeterminada, QWidget* padre)
    : QDialog(padre), cancelar_(cancelar), icono_(icono), predeterminada_(predeterminada) {
  setObjectName(nombre);
  auto* lblCargando = new QLabel(rotulo);
  lblCargando->setObjectName(QStringLiteral("lblCargando"));
  PgbGeneral = new QProgressBar;
  PgbGeneral->setObjectName(QStringLiteral("PgbGeneral"));
  PgbGeneral->setRange(0, 100);
  PgbGeneral->setValue(0);
  auto* cmdCancelar = Boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addStretch(1);
  cuerpo->addWidget(lblCargando);
  cuerpo->addWidget(PgbGeneral);
  cuerpo->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdCancelar);
  cuerpo->addLayout(botones);
  connect(cmdCancelar, &QPushButton::clicked, this, &VentanaProgreso::cmdCancelar_Click);
  SecuenciaCarga(this, Tamano::MitadPantalla);
}

void VentanaProgreso::cmdCancelar_Click() {
  if (dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("¿Desea cancelar este proceso?"), dlg::Botones::SiNo,
                               icono_, predeterminada_}) != dlg::Respuesta::Si)
    return;
  cancelar_ = true;
  hide();
}

// QDialog::reject is not called, so after a No the window stays as it was.
void VentanaProgreso::reject() { cmdCancelar_Click(); }

void VentanaProgreso::closeEvent(QCloseEvent* e) {
  // A close is spontaneous when it comes from the window system, as with the close box; a call to
  // close() in the program is not.
  if (!e->spontaneous()) {
    // Closed by the program: no question.
    e->accept();
    hide();
    return;
  }
  // Ignored before asking, so the window does not close by this event whatever the answer; a Yes
  // hides it in the handler.
  e->ignore();
  cmdCancelar_Click();
}

}  // namespace ui
