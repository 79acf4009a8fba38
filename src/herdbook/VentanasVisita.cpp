// The requests of a visit to a farm (SOL1, SOL2): the data window and the
// two documents, the engine's viewer under the request's rows.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/VentanasGL.h"
#include "platform/Formularios.h"
#include "ui/Constructores.h"

namespace herdbook {

namespace {

// An "hh:mm" box; empty it shows "__:__".
QLineEdit* hora(QWidget* padre, const char* nombre) {
  QLineEdit* c = ui::Caja(nombre, 5, padre);
  // The mask admits digits and keeps the colon but sets no range, so 29:75 can be typed. The text
  // is therefore passed to HoraValida in cmdAceptar_Click before it is used.
  c->setInputMask(QStringLiteral("99:99;_"));
  c->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
  c->setMaximumWidth(80);
  return c;
}

// The range of the control, 1 to 12, is the sole limit on the number of animals here:
// cmdAceptar_Click copies the value without a further check.
QSpinBox* cuenta(QWidget* padre, const char* nombre) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  s->setRange(1, 12);
  s->setValue(1);
  return s;
}

}  // namespace

// The base receives sol1 by address, so that profile must outlive the window. The farm combo is
// still empty when the constructor ends; Form_Load fills it.
DatosSolicitud::DatosSolicitud(const char* nombre, const Perfil& sol1, const Perfil& sol2, QWidget* padre)
    : VentanaGL(nombre, &sol1, padre), sol2_(sol2) {
  enterComoTab();
  cboFincas_ = new QComboBox(this);
  cboFincas_->setObjectName(QStringLiteral("cboFincas"));
  txtProvinciaFinca_ = ui::Caja("txtProvinciaFinca", 50, this);
  txtLocalidad_ = ui::Caja("txtLocalidad", 50, this);
  txtTelefono_ = ui::Caja("txtTelefono", 50, this);
  txtFechaPrevista_ = SelectorFecha(this, "txtFechaPrevista");
  txtHoraPrevista_ = hora(this, "txtHoraPrevista");
  txtFechaReserva_ = SelectorFecha(this, "txtFechaReserva");
  txtHoraReserva_ = hora(this, "txtHoraReserva");
  txtMachos_ = cuenta(this, "txtMachos");
  txtHembras_ = cuenta(this, "txtHembras");
  txtCiudad_ = ui::Caja("txtCiudad", 50, this);
  txtFechaDocumento_ = SelectorFecha(this, "txtFechaDocumento");
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* g = new QGridLayout;
  // Puts a label in column col and its control in the next one. With col = 2 a second pair shares
  // the row: in row 4 the date takes columns 0 and 1 and the hour 2 and 3.
  auto fila = [&](int f, const QString& t, QWidget* w, int col = 0) {
    g->addWidget(new QLabel(t, this), f, col);
    g->addWidget(w, f, col + 1);
  };
  fila(0, QStringLiteral("Nombre de la Finca"), cboFincas_);
  fila(1, QStringLiteral("Provincia Finca"), txtProvinciaFinca_);
  fila(2, QStringLiteral("Localidad Finca"), txtLocalidad_);
  fila(3, QStringLiteral("Telefono Finca"), txtTelefono_);
  // The planned and reserve visits: the date on the left, the hour on the right.
  fila(4, QStringLiteral("Fecha Prevista"), txtFechaPrevista_);
  fila(4, QStringLiteral("Hora Prevista"), txtHoraPrevista_, 2);
  fila(5, QStringLiteral("Fecha Reserva"), txtFechaReserva_);
  fila(5, QStringLiteral("Hora Reserva"), txtHoraReserva_, 2);
  fila(6, QStringLiteral("Nº de Machos"), txtMachos_);
  fila(7, QStringLiteral("Nº de Hembras"), txtHembras_);
  fila(8, QStringLiteral("Expedido en"), txtCiudad_);
  fila(9, QStringLiteral("Fecha de Expedición"), txtFechaDocumento_);
  Formulario(this, g, {cmdAceptar, btnSalir});
  ui::OrdenTabulacion({cboFincas_, txtProvinciaFinca_, txtLocalidad_, txtTelefono_, txtFechaPrevista_, txtHoraPrevista_,
                       txtFechaReserva_, txtHoraReserva_, txtMachos_, txtHembras_, txtCiudad_, txtFechaDocumento_,
                       cmdAceptar, btnSalir});
  // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
  // why Form_Load calls muestraFinca itself for the first farm.
  connect(cboFincas_, &QComboBox::activated, this, &DatosSolicitud::muestraFinca);
  connect(cmdAceptar, &QPushButton::clicked, this, &DatosSolicitud::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void DatosSolicitud::Form_Load() {
  // Every farm of the herd, own or not, by name.
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_Explotaciones, Nombre FROM T_EXPLOTACIONES WHERE A_Ganaderias = ? ORDER BY Nombre"),
      {g::idGanaderia});
  if (s.vacio()) {
    core::MuestraInformacion(QStringLiteral("No tiene definida explotaciones en ficheros auxiliares."));
    // The rejection is queued, so it runs from the event loop after this method has returned and
    // not in the middle of the load.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  // The columns follow the SELECT: f[1] is the name shown and f[0] the key, kept as the item's
  // data. muestraFinca reads that key back with currentData, so both must go in together.
  for (const auto& f : s.filas()) cboFincas_->addItem(core::TextoDeValor(f[1]), f[0]);
  cboFincas_->setCurrentIndex(0);
  muestraFinca();
}

// Looks the farm up by the key of the chosen entry and overwrites locality and province. The
// telephone is left as the user typed it. An entry without a name, or a key that finds no farm,
// leaves the boxes unchanged.
void DatosSolicitud::muestraFinca() {
  if (cboFincas_->currentText().isEmpty()) return;
  const DatosFinca finca = FincaPorClave(cboFincas_->currentData().toInt());
  if (!finca.existe) return;
  txtLocalidad_->setText(finca.localidad);
  txtProvinciaFinca_->setText(finca.provincia);
}

// Makes its checks first, then copies the boxes to the document's fields, opens the viewer and
// closes the window as accepted.
void DatosSolicitud::cmdAceptar_Click() {
  // The planned hour is checked before the reserve one and the first failure ends the method, so
  // with both wrong just the planned hour is reported, emptied and given the focus.
  for (const auto& [caja, aviso] : {std::pair{txtHoraPrevista_, "La hora prevista no es válida"},
                                    std::pair{txtHoraReserva_, "La hora de reserva no es válida"}})
    if (!HoraValida(caja->text())) {
      core::MuestraInformacion(QString::fromUtf8(aviso));
      caja->clear();
      caja->setFocus();
      return;
    }
  if (!txtFechaDocumento_->date().isValid())
    return core::MuestraInformacion(QStringLiteral("La fecha de expedición no es correcta"));
  // Copying starts after the last check, so a refused form leaves these fields as they were. A new
  // check belongs above this line.
  FechaExpedicion = txtFechaDocumento_->date();
  NombreFinca = cboFincas_->currentText();
  Provincia = txtProvinciaFinca_->text();
  Localidad = txtLocalidad_->text();
  ciudad = txtCiudad_->text();
  TelefFinca = txtTelefono_->text();
  numMachos = txtMachos_->value();
  numHembras = txtHembras_->value();
  fechaPrevista = txtFechaPrevista_->date();
  fechaReserva = txtFechaReserva_->date();
  HoraPrevista = txtHoraPrevista_->text();
  HoraReserva = txtHoraReserva_->text();
  // Exactly "SOL1" is the first request; anything else the second.
  const Perfil& p = modo == QLatin1String("SOL1") ? *perfil_ : sol2_;
  // The visor name is the one under which RegistraSolicitudes registers the viewer, so name and
  // viewer must come from the same profile.
  abreSiguiente(p.visor, QString::fromLatin1(p.nombre));
  accept();
}

// The factories below run later, when a window is asked for, and keep references or pointers to
// the profiles. What perfil returns must therefore live as long as the registrations.
void RegistraSolicitudes(Variante v) {
  const Perfil& sol1 = perfil(v, Documento::SOL1);
  const Perfil& sol2 = perfil(v, Documento::SOL2);
  // One window serves both requests. It is registered under the selection name of sol1, and modo
  // decides on accepting which of the two documents opens.
  forms::registra(QString::fromLatin1(sol1.seleccion),
                  [&sol1, &sol2] { return new DatosSolicitud(sol1.seleccion, sol1, sol2); });
  // The lambda copies p, the address of the profile, and not the loop variable, so it stays valid
  // after the loop and its temporary list are gone.
  for (const Perfil* p : {&sol1, &sol2})
    forms::registra(QString::fromLatin1(p->visor), [p] { return new VisorDocumento(*p); });
}

}  // namespace herdbook
