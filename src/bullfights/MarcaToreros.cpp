/*
 * Builds the torero chooser on top of SelectorMarcas, adding a name search, a choice between two
 * reports and an optional date range. The constructor creates the controls and hands the finished
 * panel to the base. On accepting, the chosen radio button decides which report form is created by
 * name, and the range read from the pickers travels to it as two properties before it is shown.
 */
#include "bullfights/MarcaToreros.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Formularios.h"
#include "ui/CajaFecha.h"

namespace {

// A date picker with its check box: empty while the box is cleared.
QWidget* fechaConCasilla(const char* nombre, QCheckBox*& casilla, QDateEdit*& fecha, QWidget* padre) {
  // The check box and the picker come back through the reference parameters, while the returned
  // widget is only their container for the grid.
  auto* w = new QWidget(padre);
  w->setObjectName(QString::fromLatin1(nombre));
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  casilla = new QCheckBox(w);
  casilla->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("_chk"));
  fecha = new ui::CajaFecha(QDate::currentDate(), w);
  fecha->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("_fecha"));
  fecha->setCalendarPopup(true);
  fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  fecha->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  // A date picker always holds some date, so the check box is what says "no date". The picker
  // starts disabled to match the cleared box, and the toggled signal keeps the two in step
  // afterwards.
  fecha->setEnabled(false);
  QObject::connect(casilla, &QCheckBox::toggled, fecha, &QWidget::setEnabled);
  h->addWidget(casilla);
  h->addWidget(fecha, 1);
  return w;
}

}  // namespace

frmTorerosEspectaculos::frmTorerosEspectaculos(QWidget* padre)
    : SelectorMarcas("frmTorerosEspectaculos", bullfights::Marcas::Toreros, "tdbToreros", padre) {
  auto* panel = new QWidget(this);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  auto* buscar = new QHBoxLayout;
  buscar->addWidget(etiqueta(QStringLiteral("Nombre"), "Label25"));
  auto* txtBuscaNombre = caja("txtBuscaNombre");
  buscar->addWidget(txtBuscaNombre, 1);
  auto* btnBuscaNombre = boton("btnBuscaNombre", QStringLiteral("..."));
  btnBuscaNombre->setFixedWidth(32);
  buscar->addWidget(btnBuscaNombre);
  v->addLayout(buscar);

  auto* informe = new QGroupBox(QStringLiteral("Informe"), panel);
  auto* hi = new QHBoxLayout(informe);
  O_Lidia_ = new QRadioButton(QStringLiteral("Lidia"), informe);
  O_Lidia_->setObjectName(QStringLiteral("O_Lidia"));
  O_Tienta_ = new QRadioButton(QStringLiteral("Tienta"), informe);
  O_Tienta_->setObjectName(QStringLiteral("O_Tienta"));
  // Both buttons share the group box as parent, so Qt keeps exactly one checked from here on, and
  // accepting needs to test only this one.
  O_Lidia_->setChecked(true);
  hi->addWidget(O_Lidia_);
  hi->addWidget(O_Tienta_);
  hi->addStretch();
  v->addWidget(informe);

  auto* fechas = new QGroupBox(QStringLiteral("Fechas"), panel);
  auto* g = new QGridLayout(fechas);
  g->addWidget(etiqueta(QStringLiteral("Desde"), "Label3"), 0, 0);
  g->addWidget(fechaConCasilla("txtFechaDesde", chkDesde_, txtFechaDesde_, fechas), 0, 1);
  g->addWidget(etiqueta(QStringLiteral("Hasta"), "Label2"), 1, 0);
  g->addWidget(fechaConCasilla("txtFechaHasta", chkHasta_, txtFechaHasta_, fechas), 1, 1);
  v->addWidget(fechas);

  connect(btnBuscaNombre, &QPushButton::clicked, this, &SelectorMarcas::btnBuscaNombre_Click);
  montaVentana(txtBuscaNombre, panel);
}

// A side whose box is cleared keeps the value RangoFechas starts with, whatever date its disabled
// picker still shows.
bullfights::RangoFechas frmTorerosEspectaculos::rango() const {
  bullfights::RangoFechas r;
  if (chkDesde_->isChecked()) r.desde = txtFechaDesde_->date();
  if (chkHasta_->isChecked()) r.hasta = txtFechaHasta_->date();
  return r;
}

void frmTorerosEspectaculos::cmdAceptar_Click() {
  const bool lidia = O_Lidia_->isChecked();
  const QString nombre = lidia ? QStringLiteral("frmInformeToreros") : QStringLiteral("frmInformeTorerosTienta");
  QWidget* w = forms::crea(nombre);
  // A form name that gives no window ends here with a notice, before any property is set.
  if (!w) return forms::noDisponible(QStringLiteral("Informe por toreros"));
  const bullfights::RangoFechas r = rango();
  // The form is known here only as a QWidget, so the dates go as dynamic properties under these
  // exact names. They are set before the modal call, which shows the form.
  w->setProperty("fechaDesde", r.desde);
  w->setProperty("fechaHasta", r.hasta);
  forms::muestraModal(w);
}
