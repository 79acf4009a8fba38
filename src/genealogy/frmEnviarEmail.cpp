/*
 * Asks for the recipient, subject and text of the message and checks the first two. Nothing is
 * sent from here: once the checks pass, accepting opens the report window. Enter and the Accept
 * button lead to the same checks.
 */
#include "genealogy/frmEnviarEmail.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "genealogy/InformeArbol.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace {

void avisa(const QString& texto) {
  dlg::dialogos().mensaje({QStringLiteral("Pradeco 2000"), texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}

}  // namespace

frmEnviarEmail::frmEnviarEmail(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEnviarEmail"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  txtCorreo = ui::Caja("txtCorreo", 70);
  txtAsunto = ui::Caja("txtAsunto", 70);
  txtCuerpo = ui::Caja("txtCuerpo", 2000);
  auto etiqueta = [](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  auto* campos = new QFormLayout;
  campos->addRow(etiqueta("lblCorreo", QStringLiteral("Dirección de correo:")), txtCorreo);
  campos->addRow(etiqueta("lblAsunto", QStringLiteral("Asunto:")), txtAsunto);
  campos->addRow(etiqueta("lblCuerpo", QStringLiteral("Texto:")), txtCuerpo);
  auto* Text1 = new QPlainTextEdit(
      QStringLiteral("El mensaje se enviará con el árbol genealógico adjunto en un archivo PDF. Para leerlo e "
                     "imprimirlo necesita un lector de PDF gratuito, como Adobe Acrobat Reader, que ya tienen "
                     "muchos ordenadores y que puede descargarse de la página de Adobe (get.adobe.com/es/reader)."));
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setFrameShape(QFrame::NoFrame);
  // Keeps the note out of the Tab order, so the focus moves just between the boxes and buttons.
  Text1->setFocusPolicy(Qt::NoFocus);
  // The text wraps to the width of the box, so it can only overflow downwards.
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Text1->setMinimumHeight(110);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"));
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  botones->addWidget(cmdExit);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(imgLogo);
  cuerpo->addLayout(campos);
  cuerpo->addWidget(Text1);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmEnviarEmail::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  // The position is given in twips and converted to pixels: at 15 twips per pixel it would be 166,
  // 121. It comes last so that the earlier sizing step cannot override it.
  move(2490 / ui::kTwipsPorPixel, 1815 / ui::kTwipsPorPixel);
}

// An Enter that reaches the window accepts the form, in place of QDialog's own handling, which
// presses the default button. Other keys still go to QDialog, so Escape closes the window.
void frmEnviarEmail::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    cmdAceptar_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Stops at the first problem, so the user sees one message at a time with the focus already in the
// box to correct. Empty boxes are tested first to give them their own message. The body is not
// checked, so an empty text goes through.
void frmEnviarEmail::cmdAceptar_Click() {
  if (txtCorreo->text().isEmpty()) {
    avisa(QStringLiteral("Introduzca la dirección de correo a la que desea enviar el árbol genealógico"));
    txtCorreo->setFocus();
    return;
  }
  // Despite its name this holds a message about what is wrong with the address; empty means it was
  // accepted.
  const QString direccion = genealogy::CompruebaDestinatario(txtCorreo->text());
  if (!direccion.isEmpty()) {
    avisa(direccion);
    txtCorreo->setFocus();
    return;
  }
  if (txtAsunto->text().isEmpty()) {
    avisa(QStringLiteral("Introduzca el asunto del mesanje que desea enviar"));
    txtAsunto->setFocus();
    return;
  }
  // Works the same way: a non-empty result is the complaint to show, not the subject.
  const QString asunto = genealogy::CompruebaAsunto(txtAsunto->text());
  if (!asunto.isEmpty()) {
    avisa(asunto);
    txtAsunto->setFocus();
    return;
  }
  // The report window sends the tree and closes this window.
  forms::abreModal(QStringLiteral("frmInformeArbol"), QStringLiteral("Árbol genealógico"));
}
