/*
 * Shows a text in a modal window that lives on the stack of the static method that opened it. Both
 * static methods create the window, set caption, text and read-only state, and block until it
 * closes. MuestraMensaje first measures the text and may settle for the plain message box; Muestra
 * goes straight to the window.
 */
#include "ui/frmMuestraTexto.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"

frmMuestraTexto::frmMuestraTexto(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMuestraTexto"));

  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* btnSalir = new QPushButton(QStringLiteral("Salir"));
  btnSalir->setObjectName(QStringLiteral("btnSalir"));
  // Push buttons in a dialog are auto-default, which would let Enter press this one and close the
  // window.
  btnSalir->setAutoDefault(false);
  txtTexto_ = new QPlainTextEdit;
  txtTexto_->setObjectName(QStringLiteral("txtTexto"));
  txtTexto_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtTexto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtTexto_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(imgLogo, 0, Qt::AlignLeft | Qt::AlignTop);
  cabecera->addStretch();
  cabecera->addWidget(btnSalir, 0, Qt::AlignRight | Qt::AlignTop);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cabecera);
  raiz->addWidget(txtTexto_, 1);

  connect(btnSalir, &QPushButton::clicked, this, &frmMuestraTexto::btnSalir_Click);

  ui::SecuenciaCarga(this);
  setWindowTitle(texto_);
}

void frmMuestraTexto::setTexto(const QString& texto) {
  texto_ = texto;
  setWindowTitle(texto);
}

void frmMuestraTexto::btnSalir_Click() { close(); }

void frmMuestraTexto::MuestraMensaje(const QString& titulo, const QString& contenido, QWidget* padre) {
  QString texto = contenido;
  // CRLF goes first, so that a pair becomes one break and not two; "a\r\nb\rc" ends with two
  // breaks, three lines.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QScreen* pantalla = padre && padre->screen() ? padre->screen() : QGuiApplication::primaryScreen();
  const int alto = pantalla ? pantalla->availableGeometry().height() : 600;
  // Lines are the breaks plus one. With a line spacing of 20 and a height of 1000, 25 lines (500)
  // still get the message box and 26 (520) do not.
  if ((texto.count(QLatin1Char('\n')) + 1) * QFontMetrics(QApplication::font()).lineSpacing() <= alto / 2) {
    dlg::dialogos().mensaje({titulo, contenido, dlg::Botones::Aceptar, dlg::Icono::Ninguno});
    return;
  }
  frmMuestraTexto f(padre);
  f.setTexto(titulo);
  f.txtTexto()->setPlainText(texto);
  f.txtTexto()->setReadOnly(true);
  if (auto* b = f.findChild<QPushButton*>(QStringLiteral("btnSalir"))) b->setText(QStringLiteral("Aceptar"));
  forms::muestraModal(&f);
}

void frmMuestraTexto::Muestra(const QString& titulo, const QString& contenido, bool bloqueado, QWidget* padre) {
  frmMuestraTexto f(padre);
  f.setTexto(titulo);
  f.txtTexto()->setPlainText(contenido);
  f.txtTexto()->setReadOnly(bloqueado);
  forms::muestraModal(&f);
}
