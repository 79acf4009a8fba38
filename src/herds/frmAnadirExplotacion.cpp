/*
 * Runs the form that adds farms, on top of the boxes and lists of EditorExplotacion. The own-farm
 * mark decides the herd: ticked, it is the current one in g::idGanaderia; unticked, it is
 * GanaderiaExterna, which the herd list fills through PonGanaderiaExterna(). Accepting checks the
 * entries, stores the farm, refreshes the list of own farms and then either closes or empties
 * boxes for the next one.
 */
#include "herds/frmAnadirExplotacion.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "herds/frmEditarGanaderias.h"
#include "platform/Formularios.h"
#include "ui/Apariencia.h"
#include "ui/TeclasPrevias.h"
#include "ui/TextoEntero.h"

using namespace herds;

frmAnadirExplotacion::frmAnadirExplotacion(QWidget* padre)
    : EditorExplotacion("frmAnadirExplotacion", QStringLiteral("Nueva explotación"), true, padre) {
  ui::LimitaTexto(txtNumExplotacion_, 25);
  // setChecked() does not emit clicked, so chkPropia_Click() will not run for the starting state.
  // The herd boxes and the hidden button are therefore set by hand to match the ticked mark.
  CargaGanaderiaActual();
  chkPropia_->setChecked(true);
  chkDefecto_->setChecked(true);
  cmdGanaderia_->hide();
  connect(chkPropia_, &QCheckBox::clicked, this, &frmAnadirExplotacion::chkPropia_Click);
  connect(cmdGanaderia_, &QPushButton::clicked, this, &frmAnadirExplotacion::cmdGanaderia_Click);
  // the window sees every key first: Enter moves on
  ui::EnterComoTab(this);
  ui::SecuenciaCarga(this);
}

void frmAnadirExplotacion::CargaGanaderiaActual() {
  const db::Snapshot rs = LeeGanaderia(g::idGanaderia);
  txtSigla_->setText(core::LeeCampo(rs, QStringLiteral("Sigla")));
  txtNombreGanaderia_->setText(core::LeeCampo(rs, QStringLiteral("Nombre")));
  // Forgets a herd picked earlier: after ticking and unticking the mark, the user has to pick one
  // again before the farm can be stored.
  GanaderiaExterna = -1;
}

void frmAnadirExplotacion::chkPropia_Click() {
  if (chkPropia_->isChecked()) {
    CargaGanaderiaActual();
    cmdGanaderia_->hide();
  } else {
    cmdGanaderia_->show();
    txtSigla_->clear();
    txtNombreGanaderia_->clear();
  }
}

void frmAnadirExplotacion::cmdGanaderia_Click() { forms::muestraModal(new frmEditarGanaderias(true, this)); }

void frmAnadirExplotacion::PonGanaderiaExterna(const QString& sigla, const QString& nombre, qint32 id) {
  txtSigla_->setText(sigla);
  txtNombreGanaderia_->setText(nombre);
  GanaderiaExterna = id;
}

bool frmAnadirExplotacion::eventFilter(QObject* o, QEvent* e) {
  // The name may not be left empty.
  if (o == txtNombre_ && e->type() == QEvent::FocusOut && txtNombre_->text().isEmpty()) {
    // Only moves within the form, by Tab, mouse or code, bring the message. Losing focus because
    // another window or a popup became active is let through, so switching programs does not
    // trigger it.
    const auto razon = static_cast<QFocusEvent*>(e)->reason();
    if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason ||
        razon == Qt::OtherFocusReason) {
      core::MuestraInformacion(QStringLiteral("El campo Nombre es obligatorio"));
      txtNombre_->setFocus();
    }
  }
  return EditorExplotacion::eventFilter(o, e);
}

qint32 frmAnadirExplotacion::provinciaDeMunicipios() {
  // The province chosen in the list, even when its box has been emptied for
  // the next farm.
  const qint32 id = claveProvincia(lstProvincias_->currentItem());
  // The negative key is still returned after the message, so the caller can tell that there is no
  // province to work with.
  if (id < 0) core::MuestraInformacion(kSinProvincia);
  return id;
}

void frmAnadirExplotacion::cmdAceptar_Click() {
  DatosExplotacion d;
  if (!leeNumeros(d, true)) return;
  if (txtProvincia_->text().isEmpty() || txtMunicipio_->text().isEmpty()) {
    core::MuestraInformacion(kSinLocalidad);
    return;
  }
  d.aLocalidades = localidadElegida();
  leeCajas(d);
  // For an own farm GanaderiaExterna is not looked at; for another breeder's farm its -1 stops the
  // save.
  if (chkPropia_->isChecked()) {
    d.aGanaderias = g::idGanaderia;
  } else if (GanaderiaExterna == -1) {
    core::MuestraInformacion(kSinGanaderiaExplotacion);
    return;
  } else {
    d.aGanaderias = GanaderiaExterna;
  }
  try {
    AnadeExplotacion(d);
  } catch (const db::Error& e) {
    // The window stays open with its entries untouched, so the user can try again.
    core::MuestraError(QStringLiteral("No se pudo guardar la explotación: %1").arg(e.mensaje()));
    return;
  }
  refrescaListaPropias();
  if (!core::PreguntaSiNo(QStringLiteral("¿Desea añadir otra explotacion?"))) {
    accept();
    return;
  }
  // The herd, the farm number and both marks are not emptied, so the next farm starts with the
  // same ones.
  for (auto* caja : {txtHectareas_, txtMunicipio_, txtNombre_, txtProvincia_, txtUGM_, txtRazonSocial_, txtDni_})
    caja->clear();
  // The keys kept beside the boxes go back to "none" together with the texts, so the previous
  // farm's place does not linger behind empty boxes.
  idProvincia_ = -1;
  idLocalidad_ = 0;
}
