/*
 * Puts a centred logo on a full-screen window, restores the taskbar and starts a timer whose first
 * tick leaves the event loop with code 0.
 */
#include "ui/frmAdios.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Pantalla.h"
#include "ui/Apariencia.h"

frmAdios::frmAdios(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("frmAdios"));
  setWindowTitle(g::tituloAplicacion);
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setAlignment(Qt::AlignCenter);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo, 1);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  pantalla::muestraBarraTareas();
  // The timer is a child of the window, so destroying the window within that second also cancels
  // the exit.
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, qApp, [] { QApplication::exit(0); });
  timer_->start();
}
