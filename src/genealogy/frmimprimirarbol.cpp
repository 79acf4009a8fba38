/*
 * Asks how many generations of the tree to print, whether to include consanguinity and whether to
 * send it by mail, then opens the mail or the report window. The number is kept between 2 and 5 in
 * several layers: a filter on the keys, a correction on each change, a fallback when the box is
 * left empty and a last check on accepting. The windows are opened by name without these values,
 * so the choices remain in this dialog's widgets, with generaciones giving the number already
 * limited.
 */
#include "genealogy/frmimprimirarbol.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Numeros.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

frmimprimirarbol::frmimprimirarbol(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmimprimirarbol"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* Label3 = new QLabel(QStringLiteral("PARÁMETROS DE IMPRESIÓN"));
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setAlignment(Qt::AlignCenter);
  QFont f = Label3->font();
  f.setBold(true);
  Label3->setFont(f);
  auto* Label1 = new QLabel(QStringLiteral(" Nº Generaciones a imprimir"));
  Label1->setObjectName(QStringLiteral("Label1"));
  Txtnumerogeneraciones = ui::Caja("Txtnumerogeneraciones", 1);
  Txtnumerogeneraciones->setText(QStringLiteral("5"));
  Txtnumerogeneraciones->setMaximumWidth(40);
  Txtnumerogeneraciones->setAlignment(Qt::AlignCenter);
  Txtnumerogeneraciones->installEventFilter(this);
  auto* Label2 = new QLabel(QStringLiteral("¿Imprimir Consanguinidad?"));
  Label2->setObjectName(QStringLiteral("Label2"));
  auto* marco = new QGroupBox;
  marco->setObjectName(QStringLiteral("Frame1"));
  OptSi = new QRadioButton(QStringLiteral("Si"));
  OptSi->setObjectName(QStringLiteral("OptSi"));
  OptNo = new QRadioButton(QStringLiteral("No"));
  OptNo->setObjectName(QStringLiteral("OptNo"));
  // One option is checked from the start, so there is always an answer; the default is not to
  // print consanguinity.
  OptNo->setChecked(true);
  auto* opciones = new QHBoxLayout(marco);
  opciones->addWidget(OptSi);
  opciones->addWidget(OptNo);
  opciones->addStretch(1);
  chkEnviar = new QCheckBox(QStringLiteral("Deseo enviar el árbol por email"));
  chkEnviar->setObjectName(QStringLiteral("chkEnviar"));
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdCancelar = ui::Boton("cmdCancelar", QStringLiteral("Cancelar"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(Label1, 0, 0);
  rejilla->addWidget(Txtnumerogeneraciones, 0, 1, Qt::AlignLeft);
  rejilla->addWidget(Label2, 1, 0);
  rejilla->addWidget(marco, 1, 1);
  rejilla->addWidget(chkEnviar, 2, 0, 1, 2);
  rejilla->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  botones->addWidget(btnSalir);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(imgLogo);
  cuerpo->addWidget(Label3);
  cuerpo->addSpacing(8);
  cuerpo->addLayout(rejilla);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);

  connect(cmdAceptar, &QPushButton::clicked, this, &frmimprimirarbol::cmdAceptar_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(Txtnumerogeneraciones, &QLineEdit::textChanged, this, &frmimprimirarbol::Txtnumerogeneraciones_Change);
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
  chkEnviar->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(94, 28, 9); font-weight: bold; padding: 3px; }"));
  // A little room inside the coloured captions, so their last letter is not cut.
  for (QLabel* l : {Label1, Label2}) l->setContentsMargins(3, 0, 6, 0);
}

// Gives a usable number whatever the box holds: text that cannot be read counts as 0 and is raised
// to 2, and 7 is lowered to 5.
int frmimprimirarbol::generaciones() const {
  return std::clamp(numeros::LeeEntero(Txtnumerogeneraciones->text()).value_or(0), 2, 5);
}

// Corrects the number while it is typed: 8 becomes 5 and 1 becomes 2. Each setText fires
// textChanged again, but the second call finds a number in range and ends there.
void frmimprimirarbol::Txtnumerogeneraciones_Change() {
  const std::optional<int> n = numeros::LeeEntero(Txtnumerogeneraciones->text());
  // Empty or unreadable text is left alone, so that the user can clear the box before typing
  // another digit.
  if (!n) return;
  if (*n > 5) Txtnumerogeneraciones->setText(numeros::Escribe(5, 0));
  if (*n < 2) Txtnumerogeneraciones->setText(numeros::Escribe(2, 0));
}

// Lets through only single digits and the keys for erasing, confirming and moving; other keys,
// Delete and the Ctrl shortcuts included, are dropped while the box has the focus.
bool frmimprimirarbol::eventFilter(QObject* o, QEvent* e) {
  if (o == Txtnumerogeneraciones) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      const QString t = k->text();
      // The length is tested first because many keys carry no text at all. Digits from 1 to 8
      // pass, and Txtnumerogeneraciones_Change then brings 1 up to 2 and 6, 7 or 8 down to 5.
      const bool digito = t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('8');
      const bool pasa = digito || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return ||
                        k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                        k->key() == Qt::Key_Left || k->key() == Qt::Key_Right;
      if (!pasa) return true;
    } else if (e->type() == QEvent::FocusOut && Txtnumerogeneraciones->text().isEmpty()) {
      // Leaving the box empty puts in the lowest number. The event is not consumed, so the box
      // still handles its own loss of focus.
      Txtnumerogeneraciones->setText(QStringLiteral("2"));
    }
  }
  return QDialog::eventFilter(o, e);
}

void frmimprimirarbol::cmdAceptar_Click() {
  // The fallback to 2 works only when the box loses the focus, so it can still be empty here if
  // accepting did not move the focus.
  if (Txtnumerogeneraciones->text().isEmpty()) {
    dlg::dialogos().mensaje({QStringLiteral("Pradeco 2000"),
                             QStringLiteral("Introduzca el número de generaciones a imprimir"), dlg::Botones::Aceptar,
                             dlg::Icono::Informacion});
    Txtnumerogeneraciones->setFocus();
    return;
  }
  // a number pasted or typed past the keys' filter gets a word, not a silent 2
  const auto n = core::LeeNumeroCaja(Txtnumerogeneraciones, QStringLiteral("El número de generaciones"));
  // Without a readable number no window opens and this dialog stays as it is.
  if (!n) return;
  if (*n < 2 || *n > 5) {
    core::MuestraAviso(QStringLiteral("El número de generaciones debe estar entre 2 y 5."));
    Txtnumerogeneraciones->setFocus();
    // The text is left selected so that the next digit replaces it.
    Txtnumerogeneraciones->selectAll();
    return;
  }
  // Only one of the two windows opens. This dialog is not closed here, so its choices are still in
  // place while that window is on screen.
  if (chkEnviar->isChecked())
    forms::abreModal(QStringLiteral("frmEnviarEmail"), QStringLiteral("Enviar por correo"));
  else
    forms::abreModal(QStringLiteral("frmInformeArbol"), QStringLiteral("Árbol genealógico"));
}
