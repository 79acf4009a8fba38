/*
 * Lets the user pick a day on a calendar and stores it as the register's activation date.
 * Accepting writes the date first, then has the configuration window show it, and closes last; a
 * database error is shown instead and leaves the dialog open with the chosen day still selected.
 */
#include "register/frmEditarFechaActivacion.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Formularios.h"
#include "register/ApuntesRegistro.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

namespace ctl = ui::ctl;

frmEditarFechaActivacion::frmEditarFechaActivacion(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmEditarFechaActivacion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  dtaFecha_ = new QCalendarWidget;
  dtaFecha_->setObjectName(QStringLiteral("dtaFecha"));
  dtaFecha_->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  dtaFecha_->setFirstDayOfWeek(Qt::Monday);
  dtaFecha_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  dtaFecha_->setSelectedDate(QDate::currentDate());
  auto* cmdAceptar = ctl::boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Fecha de Activación del Registro")));
  raiz->addWidget(dtaFecha_, 1);
  raiz->addLayout(ctl::fila({cmdAceptar}, {cmdExit}));
  connect(cmdAceptar, &QPushButton::clicked, this, &frmEditarFechaActivacion::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::MitadPantalla);
}

void frmEditarFechaActivacion::cmdAceptar_Click() {
  try {
    registro::GuardaFechaActivacion(dtaFecha_->selectedDate());
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // The parent is tried first and a search by name follows when it is missing or is another
  // window; conf may still end up null, and then the refresh is skipped. The slot is called by its
  // name at run time, so renaming FechaActivacion would still compile but the label would stop
  // updating.
  QWidget* conf = parentWidget() && parentWidget()->objectName() == QLatin1String("frmEditarConfRegistro")
                      ? parentWidget()
                      : forms::busca(QStringLiteral("frmEditarConfRegistro"));
  // The configuration window (which opens this one) shows the new date.
  if (conf) QMetaObject::invokeMethod(conf, "FechaActivacion");
  accept();
}
