// The choice of a document's period: the month of the GL2, the dates or
// years of the GL4.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herdbook/Cabeceras.h"
#include "herdbook/ControlesGL.h"
#include "herdbook/VentanasGL.h"
#include "lookup/Ventana.h"
#include "ui/Constructores.h"

namespace herdbook {

using namespace controles;

// SeleccionMes (GL2) --------------------------------------------------------------

SeleccionMes::SeleccionMes(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  // This only sets a flag in the base class, so it can come before any control exists.
  enterComoTab();
  // The farm chosen among the own farms, or the herd's first farm.
  const bool eligeFinca = p.eligeFinca;
  // The combo stays null when the profile offers no choice of farm. Form_Load and the connect
  // below test the pointer, not the profile, so the pointer is what tells the two layouts apart.
  if (eligeFinca) {
    cboFincas_ = new QComboBox(this);
    cboFincas_->setObjectName(QStringLiteral("cboFincas"));
  }
  // A sheet that names the farm's country asks for it.
  if (p.conPais) txtPaisFinca_ = ui::Caja("txtPaisFinca", 50, this);
  txtNombrefinca_ = ui::Caja("txtNombrefinca", 50, this);
  txtMunicipioFinca_ = ui::Caja("txtMunicipioFinca", 50, this);
  txtProvinciaFinca_ = ui::Caja("txtProvinciaFinca", 50, this);
  txtCiudad_ = ui::Caja("txtCiudad", 50, this);
  ccExpedicion_ = SelectorFecha(this, "ccExpedicion");
  txtMes_ = ui::Caja("txtMes", 2, this);
  // The validator filters typing only: an empty box or a 0 can still stand in it, which is why
  // cmdAceptar_Click checks the month again.
  txtMes_->setValidator(new QIntValidator(1, 12, txtMes_));
  txtAno_ = ui::Caja("txtAno", 4, this);
  // Replaces the object name with the one that has the ñ; a search for the box by name must use
  // this spelling.
  txtAno_->setObjectName(QStringLiteral("txtaño"));
  txtMes_->setMaximumWidth(60);
  txtAno_->setMaximumWidth(80);
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* btnSalir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  auto* g = new QGridLayout;
  int f = 0;
  // The order of this list decides both the grid rows and, further down, the tab order, so a field
  // added here takes its place in both.
  QList<QPair<QString, QWidget*>> filas = {{QStringLiteral("Nombre de la Finca"), txtNombrefinca_},
                                           {QStringLiteral("Municipio Finca"), txtMunicipioFinca_},
                                           {QStringLiteral("Provincia Finca"), txtProvinciaFinca_},
                                           {QStringLiteral("Expedido en"), txtCiudad_},
                                           {QStringLiteral("Fecha de Expedición"), ccExpedicion_},
                                           {QStringLiteral("Mes"), txtMes_},
                                           {QStringLiteral("Año"), txtAno_}};
  if (eligeFinca)
    filas.prepend({QStringLiteral("Explotación"), cboFincas_});
  else
    filas.swapItemsAt(1, 2);  // the province before the municipality
  // Position 3 counts the rows as they stand after the change above. Without the chooser the
  // country follows name, province and municipality; with it, it follows chooser, name and
  // municipality.
  if (txtPaisFinca_) filas.insert(3, {QStringLiteral("País Finca"), txtPaisFinca_});
  for (const auto& [t, w] : filas) {
    g->addWidget(etiqueta(this, t), f, 0);
    g->addWidget(w, f++, 1);
  }
  Formulario(this, g, {cmdAceptar, btnSalir});
  QList<QWidget*> orden;
  for (const auto& fila : filas) orden << fila.second;
  ui::OrdenTabulacion(orden << cmdAceptar << btnSalir);
  // QComboBox::activated fires only on a choice by the user, so filling the list and clearing its
  // index in Form_Load do not run cboFincas_Click.
  if (cboFincas_) connect(cboFincas_, &QComboBox::activated, this, &SeleccionMes::cboFincas_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &SeleccionMes::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void SeleccionMes::Form_Load() {
  if (cboFincas_) {
    // Only the farms flagged as own are offered. Each item shows the name and carries the key as
    // its data, which cboFincas_Click reads back to find the farm.
    const db::Snapshot s = core::bd().snapshot(
        QStringLiteral("SELECT A_Explotaciones, Nombre FROM T_EXPLOTACIONES WHERE propia <> 0 ORDER BY Nombre"));
    for (const auto& f : s.filas()) cboFincas_->addItem(core::TextoDeValor(f[1]), f[0]);
    // Qt makes the first item added to an empty combo current. Going back to -1 leaves the box
    // blank, so it does not name a farm other than the one the fields below are filled from.
    cboFincas_->setCurrentIndex(-1);
  }
  const DatosFinca finca = cboFincas_ ? FincaPorDefecto(g::idGanaderia) : PrimeraFinca(g::idGanaderia);
  // Done outside the test below, so the country box takes the value of finca.pais even when no
  // farm was found.
  if (txtPaisFinca_) txtPaisFinca_->setText(finca.pais);
  if (finca.existe) {
    txtNombrefinca_->setText(finca.nombre);
    txtProvinciaFinca_->setText(finca.provincia);
    txtMunicipioFinca_->setText(finca.localidad);
    // The place of issue starts as the farm's locality, but it is a box of its own and can be
    // retyped without changing the municipality.
    txtCiudad_->setText(finca.localidad);
  }
  // Month and year are taken from the same date, so when that month falls in the previous year the
  // year box follows it.
  const QDate anterior = MesAnterior(QDate::currentDate());
  txtMes_->setText(QString::number(anterior.month()));
  txtAno_->setText(QString::number(anterior.year()));
}

void SeleccionMes::cboFincas_Click() {
  if (cboFincas_->currentIndex() < 0) return;
  const DatosFinca finca = FincaPorClave(cboFincas_->currentData().toInt());
  // A key that no longer finds a farm leaves the boxes as they were.
  if (!finca.existe) return;
  txtNombrefinca_->setText(finca.nombre);
  txtProvinciaFinca_->setText(finca.provincia);
  txtMunicipioFinca_->setText(finca.localidad);
  txtCiudad_->setText(finca.localidad);
}

// Checks year, month and date of issue in that order, fills the work data, and only then publishes
// the properties and opens the list. Any failure returns early with the window open and the typed
// values kept, except a bad year, which is cleared.
void SeleccionMes::cmdAceptar_Click() {
  bool ok = false;
  const int anio = txtAno_->text().trimmed().toInt(&ok);
  if (!ok) {
    core::MuestraInformacion(QStringLiteral("El año no es correcto"));
    txtAno_->clear();
    txtAno_->setFocus();
    return;
  }
  bool okMes = false;
  const int m = txtMes_->text().trimmed().toInt(&okMes);
  if (!okMes || m < 1 || m > 12) {
    core::MuestraInformacion(QStringLiteral("El mes no es correcto"));
    txtMes_->setFocus();
    return;
  }
  if (!ccExpedicion_->date().isValid())
    return core::MuestraInformacion(QStringLiteral("La fecha de expedición no es correcta"));
  // The work data must be filled before the list window opens on it. When Intenta gives false
  // nothing has been published yet, and the user can try again from here.
  if (!lookup::Intenta([&] { RellenaGL2(*perfil_, anio, m); })) return;
  // abreSiguiente hands on this window's data, so the properties have to be set before that call.
  // The text boxes are read as they stand now, including what the user changed after choosing a
  // farm.
  Sitio = txtCiudad_->text();
  FechaExpedicion = ccExpedicion_->date();
  mes = m;
  ano = anio;
  NombreFinca = txtNombrefinca_->text();
  ProvinciaFinca = txtProvinciaFinca_->text();
  MunicipioFinca = txtMunicipioFinca_->text();
  // Without a country box the property keeps whatever the caller set.
  if (txtPaisFinca_) PaisFinca = txtPaisFinca_->text();
  // The result is not looked at: this window closes afterwards even when the list was not
  // available (-1).
  abreSiguiente(perfil_->lista, QStringLiteral("GL2"));
  accept();
}

// SeleccionPeriodo (GL4) -------------------------------------------------------------

SeleccionPeriodo::SeleccionPeriodo(const Perfil& p, QWidget* padre) : VentanaGL(p.seleccion, &p, padre) {
  enterComoTab();
  // Two dates, or a range of years.
  const bool anios = p.periodoEnAnios;
  // These two stand for whichever pair of controls is built, so the layout below is written once
  // for both variants.
  QWidget *desde = nullptr, *hasta = nullptr;
  if (anios) {
    // The pair that is not built stays null, and cmdAceptar_Click tests txtOrigen_ to know which
    // one to read.
    txtOrigen_ = ui::Caja("txtOrigen", 4, this);
    txtOrigen_->setText(QStringLiteral("1900"));
    txtFin_ = ui::Caja("txtFin", 4, this);
    txtFin_->setText(QString::number(QDate::currentDate().year()));
    desde = txtOrigen_;
    hasta = txtFin_;
  } else {
    desde = dtFechaInicio_ = SelectorFecha(this, "dtFechaInicio");
    hasta = dtFechaFin_ = SelectorFecha(this, "dtFechaFin");
  }
  txtCiudad_ = ui::Caja("txtCiudad", 50, this);
  ccExpedicion_ = SelectorFecha(this, "ccExpedicion");
  auto* cmdAceptar = ui::Boton("cmdAceptar", QStringLiteral("Aceptar"), this);
  auto* cmdExit = ui::Boton("cmdExit", txt(p.textoSalir), this);
  auto* g = new QGridLayout;
  g->addWidget(etiqueta(this, anios ? QStringLiteral("Camadas con Fecha de Baja Desde")
                                    : QStringLiteral("Bajas de animales entre las fechas")),
               0, 0);
  g->addWidget(desde, 0, 1);
  g->addWidget(etiqueta(this, QStringLiteral("Hasta")), 0, 2);
  g->addWidget(hasta, 0, 3);
  g->addWidget(etiqueta(this, QStringLiteral("Expedido en")), 1, 0);
  g->addWidget(txtCiudad_, 1, 1, 1, 3);
  g->addWidget(etiqueta(this, txt("Fecha de Expedición")), 2, 0);
  g->addWidget(ccExpedicion_, 2, 1);
  Formulario(this, g, {cmdAceptar, cmdExit});
  connect(cmdAceptar, &QPushButton::clicked, this, &SeleccionPeriodo::cmdAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void SeleccionPeriodo::cmdAceptar_Click() {
  QDate inicio, fin;
  if (txtOrigen_) {
    // mala tells which box is wrong: 2 sends the focus to the final year, and any other value to
    // the first.
    int a = 0, b = 0, mala = 0;
    if (!AniosValidos(txtOrigen_->text(), txtFin_->text(), &a, &b, &mala)) {
      core::MuestraInformacion(QStringLiteral("El año no es correcto"));
      (mala == 2 ? txtFin_ : txtOrigen_)->setFocus();
      return;
    }
    // Years are widened to whole calendar years, both ends included: 2019 and 2021 give 1 January
    // 2019 to 31 December 2021. From here on both variants work with two dates.
    inicio = QDate(a, 1, 1);
    fin = QDate(b, 12, 31);
  } else {
    inicio = dtFechaInicio_->date();
    fin = dtFechaFin_->date();
  }
  if (!ccExpedicion_->date().isValid())
    return core::MuestraInformacion(QStringLiteral("La fecha de expedición no es correcta"));
  // The period reaches the document only through this call; it is not among the properties set
  // below, which carry just the place and date of issue.
  if (!lookup::Intenta([&] { RellenaGL4(*perfil_, inicio, fin); })) return;
  Sitio = txtCiudad_->text();
  FechaExpedicion = ccExpedicion_->date();
  abreSiguiente(perfil_->lista, QStringLiteral("GL4"));
  accept();
}

}  // namespace herdbook
