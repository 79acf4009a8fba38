/*
 * Asks the user for one date and passes it on according to modo, which the opener must set before
 * the first showing because showEvent picks the title from it. On Aceptar the subsidies mode
 * creates the report window, gives it the date and shows it over this dialog. The other two modes
 * write the date into a window that is already open and then close.
 */
#include "reports/frmFechaSubvencion.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

frmFechaSubvencion::frmFechaSubvencion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFechaSubvencion"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setFixedSize(120, 48);
  imgLogo->setScaledContents(true);
  txtFecha_ = new ui::CajaFecha(QDate::currentDate(), this);
  txtFecha_->setObjectName(QStringLiteral("txtFecha"));
  txtFecha_->setCalendarPopup(true);
  txtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(imgLogo);
  raiz->addWidget(new QLabel(QStringLiteral("Indique la fecha para realizar el informe"), this));
  raiz->addWidget(txtFecha_);
  raiz->addStretch();
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(cmdAceptar);
  b->addWidget(btnSalir);
  raiz->addLayout(b);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFechaSubvencion::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::EnterComoTab(this);
}

void frmFechaSubvencion::showEvent(QShowEvent* e) {
  // A dialog can get more than one show event; the flag keeps a later one from putting today's
  // date back over the one the user chose.
  if (!cargada_) {
    cargada_ = true;
    ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
    txtFecha_->setDate(QDate::currentDate());
    setWindowTitle(modo == QLatin1String("Subvencion") ? QStringLiteral("Fecha Subvención")
                   : modo == QLatin1String("Estado")   ? QStringLiteral("Fecha Estado")
                   : modo == QLatin1String("Apertura") ? QStringLiteral("Fecha Apertura")
                                                       : g::tituloAplicacion);
  }
  QDialog::showEvent(e);
}

void frmFechaSubvencion::cmdAceptar_Click() {
  const QDate fecha = txtFecha_->date();
  // This branch returns without accept(), so the dialog is still there when the report closes and
  // another date can be entered.
  if (modo == QLatin1String("Subvencion")) {
    QWidget* w = forms::crea(QStringLiteral("frmInformeSubvenciones"));
    if (!w) return forms::noDisponible(QStringLiteral("Subvenciones"));
    w->setProperty("fecha", fecha);
    forms::muestraModal(w);
    return;
  }
  const char* destino = modo == QLatin1String("Estado")     ? "frmInformes"
                        : modo == QLatin1String("Apertura") ? "frmUtilidades"
                                                            : nullptr;
  // With any other modo there is no destination: Aceptar does nothing and the dialog stays open.
  if (!destino) return;
  // The property name goes with the target window: "Estado" sets fechaEstado on frmInformes,
  // "Apertura" sets fecha on frmUtilidades.
  if (QWidget* w = forms::busca(QString::fromLatin1(destino)))
    w->setProperty(modo == QLatin1String("Estado") ? "fechaEstado" : "fecha", fecha);
  accept();
}
