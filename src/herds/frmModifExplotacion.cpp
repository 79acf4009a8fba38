#include "herds/frmModifExplotacion.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "ui/Apariencia.h"
#include "ui/TeclasPrevias.h"

using namespace herds;

frmModifExplotacion::frmModifExplotacion(qint32 idExplotacion, QWidget* padre)
    : EditorExplotacion("frmModifExplotacion", QStringLiteral("Modificar explotación"), false, padre),
      idExplotacion_(idExplotacion) {
  // the window sees every key first: Enter saves
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget*) {
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    cmdAceptar_Click();
    return true;
  });
  const db::Snapshot rs = LeeExplotacion(idExplotacion_);
  if (!rs.vacio()) {
    const QVariant localidad = rs.campo(QStringLiteral("A_Localidades"));
    if (!localidad.isNull() && localidad.toInt() != 0 && localidad.toInt() != -1) {
      QString municipio, provincia;
      DameLugar(localidad, municipio, provincia);
      if (!provincia.isEmpty()) {
        txtMunicipio_->setText(municipio);
        txtProvincia_->setText(provincia);
      }
    }
    auto texto = [&](const char* campo) { return core::LeeCampo(rs, QString::fromLatin1(campo)); };
    txtNumExplotacion_->setText(texto("NumExplotacion"));
    txtHectareas_->setText(MuestraNumero(rs.campo(QStringLiteral("HECTAREAS"))));
    txtNombre_->setText(texto("Nombre"));
    txtSigla_->setText(texto("Sigla"));
    txtNombreGanaderia_->setText(
        core::LeeCampo(LeeGanaderia(rs.campo(QStringLiteral("A_Ganaderias")).toInt()), QStringLiteral("Nombre")));
    txtUGM_->setText(MuestraNumero(rs.campo(QStringLiteral("UGM"))));
    txtRazonSocial_->setText(texto("razonsocial"));
    txtDni_->setText(texto("dni"));
    chkPropia_->setChecked(rs.campo(QStringLiteral("Propia")).toInt() != 0);
    chkDefecto_->setChecked(rs.campo(QStringLiteral("defecto")).toInt() != 0);
  }
  ui::SecuenciaCarga(this);
}

qint32 frmModifExplotacion::provinciaDeMunicipios() {
  if (txtProvincia_->text().isEmpty()) {
    core::MuestraInformacion(kSinProvincia);
    return -1;
  }
  return SacaIdProvincia(txtProvincia_->text());
}

void frmModifExplotacion::cmdAceptar_Click() {
  DatosExplotacion d;
  if (!leeNumeros(d, false)) return;
  const qint32 provincia = SacaIdProvincia(txtProvincia_->text());
  d.aLocalidades = provincia < 0 ? 0 : BuscaLocalidad(provincia, txtMunicipio_->text());
  leeCajas(d);
  try {
    ModificaExplotacion(idExplotacion_, d);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se pudo guardar la explotación: %1").arg(e.mensaje()));
    return;
  }
  refrescaListaPropias();
  accept();
}
