/*
 * Fills a window with the picture its opener has put into the label, keeping a status bar along
 * the bottom edge. There is no layout, so resizeEvent places both.
 */
#include "media/frmFotoSolo.h"

#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "media/Comun.h"
#include "ui/Apariencia.h"

frmFotoSolo::frmFotoSolo(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFotoSolo"));
  setAttribute(Qt::WA_DeleteOnClose);
  fotosolo = new QLabel(this);
  fotosolo->setObjectName(QStringLiteral("fotosolo"));
  fotosolo->setScaledContents(true);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(true);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setMinimumSize(0, 0);
  // The bar's height is added so that the picture itself gets 800 by 600.
  resize(800, 600 + StatusBar1->sizeHint().height());
  move(1755 / ui::kTwipsPorPixel, 525 / ui::kTwipsPorPixel);
}

void frmFotoSolo::showEvent(QShowEvent* e) {
  // The opener sets the caption's parts after creating the window.
  setWindowTitle(property("Nombre").toString() + QLatin1Char(' ') + property("cg").toString());
  QDialog::showEvent(e);
}

void frmFotoSolo::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int barra = StatusBar1->sizeHint().height();
  fotosolo->setGeometry(0, 0, width(), qMax(0, height() - barra));
  StatusBar1->setGeometry(0, qMax(0, height() - barra), width(), barra);
}

void frmFotoSolo::done(int r) {
  // Accepting, rejecting and closing all pass through here. Form_Activate in frmFotos looks for
  // the state "Solo".
  media::AvisaVentana(QStringLiteral("frmFotos"), QStringLiteral("Solo"));
  QDialog::done(r);
}
