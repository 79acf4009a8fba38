/*
 * Asks for the sigla, name and owner or representative of the first herd and hands them to
 * AnadeGanaderiaPropia. The sigla is limited and put in capitals while it is typed; the save
 * judges the rest and answers with an error text, empty when all went well. The dialog does not
 * delete itself on closing, so the caller can read ganaderia() after it returns.
 */
#include "herds/frmPrimeraGanaderia.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "ui/Apariencia.h"
#include "ui/TextoEntero.h"

frmPrimeraGanaderia::frmPrimeraGanaderia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmPrimeraGanaderia"));
  setWindowTitle(QStringLiteral("Ferrumba - Primera ganadería"));

  auto* intro = new QLabel(QStringLiteral(
      "Bienvenido a Ferrumba. Antes de empezar, indique los datos de su ganadería."));
  intro->setWordWrap(true);
  txtSigla_ = new QLineEdit;
  txtSigla_->setObjectName(QStringLiteral("txtSigla"));
  txtSigla_->setMaxLength(3);
  // Letters of any alphabet and digits pass: "AÑ1" can be typed, while "A-1" stops at the dash.
  // Empty text passes too, so it is the save that receives an empty sigla.
  txtSigla_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}\\d]{0,3}")), this));
  // textEdited is not sent by setText, so the change to capitals does not call itself. setText
  // moves the cursor to the end; its place is put back so that a letter can be typed in the
  // middle.
  connect(txtSigla_, &QLineEdit::textEdited, txtSigla_, [this](const QString& t) {
    const int pos = txtSigla_->cursorPosition();
    txtSigla_->setText(t.toUpper());
    txtSigla_->setCursorPosition(pos);
  });
  txtNombre_ = new QLineEdit;
  txtNombre_->setObjectName(QStringLiteral("txtNombre"));
  ui::LimitaTexto(txtNombre_, 100);
  txtRepresentante_ = new QLineEdit;
  txtRepresentante_->setObjectName(QStringLiteral("txtRepresentante"));
  ui::LimitaTexto(txtRepresentante_, 100);
  optPropietario_ = new QRadioButton(QStringLiteral("Propietario"));
  optPropietario_->setObjectName(QStringLiteral("optPropietario"));
  // Radio buttons with the same parent exclude each other, so with one checked from the start,
  // "not Propietario" means "Representante" when saving.
  optPropietario_->setChecked(true);
  auto* optRepresentante = new QRadioButton(QStringLiteral("Representante"));
  optRepresentante->setObjectName(QStringLiteral("optRepresentante"));
  auto* tipo = new QHBoxLayout;
  tipo->addWidget(optPropietario_);
  tipo->addWidget(optRepresentante);
  tipo->addStretch();

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Sigla"), txtSigla_);
  form->addRow(QStringLiteral("Denominación de la Ganadería"), txtNombre_);
  form->addRow(QStringLiteral("Nombre del Propietario o Representante"), txtRepresentante_);
  form->addRow(QString(), tipo);

  auto* botones = new QDialogButtonBox;
  auto* aceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
  aceptar->setObjectName(QStringLiteral("cmdAceptar"));
  auto* cancelar = botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  cancelar->setObjectName(QStringLiteral("cmdCancelar"));
  connect(aceptar, &QPushButton::clicked, this, &frmPrimeraGanaderia::cmdAceptar_Click);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(intro);
  raiz->addLayout(form);
  raiz->addWidget(botones);
  resize(520, 240);
  ui::SecuenciaCarga(this, ui::Tamano::Diseno);
}

void frmPrimeraGanaderia::cmdAceptar_Click() {
  const QString error =
      herds::AnadeGanaderiaPropia(txtSigla_->text(), txtNombre_->text(), txtRepresentante_->text(),
                                  optPropietario_->isChecked() ? QStringLiteral("P") : QStringLiteral("R"), id_);
  // An error leaves the dialog open with the text as typed, ready for another try.
  if (!error.isEmpty()) {
    core::MuestraAviso(error);
    return;
  }
  accept();
}
