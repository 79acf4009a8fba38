/*
 * Asks for the first sheet and opens the window of register sheets with it. The button and Enter
 * in the box both run btnAceptar_Click, which checks the number and passes it on with Explotacion.
 * The opener sets Explotacion after construction, and until then it is -1.
 */
#include "register/frmOpImpRegistro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Numeros.h"
#include "register/Controles.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace registro;
namespace ctl = ui::ctl;

frmOpImpRegistro::frmOpImpRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmOpImpRegistro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  txtPagina_ = ctl::caja("txtPagina", 5);
  txtPagina_->setMaximumWidth(120);
  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  fila->addWidget(ctl::rotulo(QStringLiteral("Desde la página"), txtPagina_));
  fila->addWidget(txtPagina_);
  fila->addWidget(btnAceptar);
  fila->addStretch(1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addStretch(1);
  raiz->addLayout(fila);
  raiz->addStretch(1);
  connect(btnAceptar, &QPushButton::clicked, this, &frmOpImpRegistro::btnAceptar_Click);
  connect(txtPagina_, &QLineEdit::returnPressed, this, &frmOpImpRegistro::btnAceptar_Click);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

void frmOpImpRegistro::btnAceptar_Click() {
  // Text that cannot be read as a whole number becomes -1 and so meets the same refusal as a
  // negative one. "12" goes on as 12, while "abc" ends as -1 and "40000" lies above 32767, so both
  // get the message.
  const int pagina = numeros::LeeEntero(txtPagina_->text()).value_or(-1);
  if (pagina < 0 || pagina > 32767) {
    core::MuestraInformacion(QStringLiteral("El número de pagina debe de ser un número."));
    return;
  }
  // Nothing here closes this window, so it is still open after the call and another first sheet
  // can be entered.
  AbreVentana(QStringLiteral("frmInformeRegistro"), QStringLiteral("Hojas del libro de registro"), [&](QWidget* w) {
    w->setProperty("Explotacion", QString::number(Explotacion));
    w->setProperty("numpag", pagina);
    w->setProperty("Todas", false);
  });
}
