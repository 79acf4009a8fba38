/*
 * Asks for two years and shows the weaning report for them. The dialog accepts only complete
 * years, creates the viewer by its registered name and passes the years as properties. The viewer
 * generates the report on its first show, so the properties must be set before it is displayed.
 */
#include "reproduction/frmInformeDestete.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "reproduction/InformeDestete.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

namespace {

// Each 9 in the mask demands a digit and "_" marks the gaps. With only "20" typed the input is not
// acceptable, so Anno() gives 0; "2024" gives 2024.
QLineEdit* CajaAnno(const char* nombre) {
  QLineEdit* c = ui::Caja(nombre);
  c->setInputMask(QStringLiteral("9999;_"));
  c->setFixedWidth(70);
  c->setAlignment(Qt::AlignCenter);
  return c;
}

// The year typed, or 0 while the box still shows a "_".
int Anno(const QLineEdit* c) { return c->hasAcceptableInput() ? c->text().toInt() : 0; }

}  // namespace

frmInformeDestete::frmInformeDestete(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInformeDestete"));
  setWindowTitle(QStringLiteral("Informe Destete"));
  txtAnnoOrigen = CajaAnno("txtAnnoOrigen");
  txtAnnoFin = CajaAnno("txtAnnoFin");
  btnAceptar = ui::Boton("btnAceptar", QStringLiteral("Aceptar"));
  btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(18, 18, 18, 18);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(16);
  g->addWidget(new QLabel(QStringLiteral("Años a Considerar")), 0, 0);
  g->addWidget(txtAnnoOrigen, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("AL")), 0, 2, Qt::AlignCenter);
  g->addWidget(txtAnnoFin, 0, 3);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnSalir);
  g->addLayout(botones, 1, 0, 1, 4);
  connect(btnAceptar, &QPushButton::clicked, this, &frmInformeDestete::btnAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  btnAceptar->setDefault(true);
}

void frmInformeDestete::btnAceptar_Click() {
  const int origen = Anno(txtAnnoOrigen), fin = Anno(txtAnnoFin);
  // 0 stands for an unfinished year, and a typed 0000 is turned away by the same test.
  if (origen == 0 || fin == 0) {
    // The cursor goes to the first box that failed, the origin year if both did.
    core::MuestraInformacion(QStringLiteral("Escriba los dos años con sus cuatro cifras."));
    (origen == 0 ? txtAnnoOrigen : txtAnnoFin)->setFocus();
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmInfoDestete"));
  if (!w) return forms::noDisponible(QStringLiteral("Informe de destetes"));
  // The viewer keeps the years as qint16; four digits reach 9999 at most, well within its limit of
  // 32767.
  w->setProperty("annoOrigen", origen);
  w->setProperty("annoFin", fin);
  forms::muestraModal(w);
}

frmInfoDestete::frmInfoDestete(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInfoDestete"));
  anadeBotonPdf(QStringLiteral("Informe"));
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  setWindowTitle(g::tituloAplicacion);
}

void frmInfoDestete::showEvent(QShowEvent* e) {
  if (!cargado_) Carga();
  VisorInforme::showEvent(e);
}

void frmInfoDestete::Carga() {
  // Marked before generating, so later shows reuse the report already loaded.
  cargado_ = true;
  muestra(GeneraInformeDestete(annoOrigen, annoFin));
  setWindowTitle(g::tituloAplicacion);
}

}  // namespace reproduction
