/*
 * Asks for a date, calculates the herd's mean consanguinity and stores the result under that date.
 * Accepting asks for confirmation, runs the calculation behind a progress window, saves, and
 * closes. If the user says no, cancels, or the saving fails, the window stays open and can be
 * accepted again.
 */
#include "genealogy/frmFechaConsanguinidadMedia.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/ConsanguinidadMedia.h"
#include "ui/Apariencia.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TrabajoConProgreso.h"

using namespace genealogy;

frmFechaConsanguinidadMedia::frmFechaConsanguinidadMedia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmFechaConsanguinidadMedia"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* Label1 = new QLabel(QStringLiteral("Indique la fecha para realizar el cálculo"));
  Label1->setObjectName(QStringLiteral("Label1"));
  txtFecha = new ui::CajaFecha(QDate::currentDate());
  txtFecha->setObjectName(QStringLiteral("txtFecha"));
  txtFecha->setCalendarPopup(true);
  txtFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* fecha = new QHBoxLayout;
  fecha->addWidget(Label1);
  fecha->addWidget(txtFecha);
  fecha->addStretch(1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  botones->addWidget(cmdAceptar);
  botones->addWidget(btnSalir);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addStretch(1);
  cuerpo->addLayout(fecha);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);
  connect(cmdAceptar, &QPushButton::clicked, this, &frmFechaConsanguinidadMedia::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

void frmFechaConsanguinidadMedia::cmdAceptar_Click() {
  if (!core::PreguntaSiNo(
          QStringLiteral("Se va a proceder a calcular la consanguinidad de todos los animales vivos de la "
                         "ganadería\n\nEste proceso puede tardar varias horas dependiendo del número de animales "
                         "vivos que tenga\n¿Desea continuar?")))
    return;
  // The flag is global, so it is cleared before the run to keep an earlier cancel from carrying
  // over.
  g::bCancelarCalculo = false;
  Medias m;
  const QString ruta = g::rutaBaseDatos;
  // The job writes its result into m by reference, so m has to outlive it and is read only after
  // the call returns.
  const bool completo = EjecutaConProgreso(this, QStringLiteral("Calculando Consanguinidad . . ."),
                                           [&](Progreso& p) { m = CalculaMedias(db::Database::en(ruta), &p); });
  // Either sign of an interrupted run is enough to leave without saving, so partial means are not
  // stored.
  if (!completo || m.cancelado) return;
  try {
    GuardaMedia(core::bd(), txtFecha->date(), m);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido guardar el cálculo: ") + e.mensaje());
    return;
  }
  // Animals left out for errors do not stop the saving; the warning comes after it, when the
  // result is already stored.
  if (m.incoherentes > 0)
    core::MuestraAviso(QStringLiteral("No se ha podido calcular la consanguinidad de %1 animales por errores en su "
                                      "genealogía; no cuentan en la media.")
                           .arg(m.incoherentes));
  // Reached only once the result is saved, so an accepted dialog means there is a new stored mean.
  accept();
}
