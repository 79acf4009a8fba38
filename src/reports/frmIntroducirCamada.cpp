/*
 * Asks for a first and a last guarismo and opens, on that range, the window that modo selects. The
 * constructor lays out the boxes, and cmdAceptar_Click checks that both are filled, creates the
 * window, writes its properties and shows it modally. modo must be set by the opener before
 * Aceptar is pressed.
 */
#include "reports/frmIntroducirCamada.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

frmIntroducirCamada::frmIntroducirCamada(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmIntroducirCamada"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Introducir Camadas"));
  txtGuarismoIni = ui::Caja("txtGuarismoIni", 4, this);
  txtGuarismofin = ui::Caja("txtGuarismofin", 4, this);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", QStringLiteral("Salir"), this);
  auto etiqueta = [this](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  auto* g = new QGridLayout(this);
  g->addWidget(etiqueta("Label1", QStringLiteral("Del Guarismo")), 0, 0);
  g->addWidget(txtGuarismoIni, 0, 1);
  g->addWidget(etiqueta("Label2", QStringLiteral("Al")), 0, 2);
  g->addWidget(txtGuarismofin, 0, 3);
  g->addWidget(etiqueta("Label5", QStringLiteral("* Guarismo con 4 dígitos")), 1, 0, 1, 4);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdExit);
  g->addLayout(botones, 2, 0, 1, 4);
  g->setRowStretch(3, 1);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmIntroducirCamada::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// Sizing and title are applied on the first show only; the title replaces the one set in the
// constructor.
void frmIntroducirCamada::showEvent(QShowEvent* e) {
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    setWindowTitle(g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

// Stops at the first empty box with its own message. Otherwise the texts go on as typed, without
// conversion to numbers: with four digits, text order and number order agree ("1998" < "2003").
void frmIntroducirCamada::cmdAceptar_Click() {
  if (txtGuarismoIni->text().isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe indicar el guarismo de inicio"));
  if (txtGuarismofin->text().isEmpty()) return core::MuestraInformacion(QStringLiteral("Debe indicar el guarismo de fin"));
  const QString ini = txtGuarismoIni->text(), fin = txtGuarismofin->text();
  if (modo == QLatin1String("Corvino")) {
    QWidget* w = forms::crea(QStringLiteral("frmSeleccionarVacasCamada"));
    if (!w) return forms::noDisponible(QStringLiteral("Ficha Cuartilla"));
    // The range must be written before muestraModal, because the window loads its list in its
    // first show event.
    w->setProperty("GuarismoIni", ini);
    w->setProperty("GuarismoFin", fin);
    forms::muestraModal(w);
    return;
  }
  // The coat changes: the herd, the range (compared as text, bound by the
  // window) and the order by sex and number.
  QWidget* w = forms::crea(QStringLiteral("frmEjemplaresCambioPelos"));
  if (!w) return forms::noDisponible(QStringLiteral("Cambio de Pelos"));
  // This branch also passes the herd and the sort order, which the Corvino window does not get
  // from here.
  w->setProperty("idGanaderia", g::idGanaderia);
  w->setProperty("GuarismoIni", ini);
  w->setProperty("GuarismoFin", fin);
  w->setProperty("orden", QStringLiteral("sexo,numero"));
  forms::muestraModal(w);
}
