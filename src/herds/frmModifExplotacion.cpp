/*
 * Edits one stored farm on top of the common farm editor: the constructor reads the record into
 * the boxes and cmdAceptar_Click writes it back. Two members carry from load to save what the
 * boxes cannot show: idLocalidad_, the key of the place, and nulas_, the text columns that were
 * Null. The save uses them to leave untouched data as it was instead of deriving it again from the
 * visible text.
 */
#include "herds/frmModifExplotacion.h"

#include <QCheckBox>
#include <QLineEdit>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "lookup/Lugares.h"
#include "ui/Apariencia.h"
#include "ui/TeclasPrevias.h"

using namespace herds;

frmModifExplotacion::frmModifExplotacion(qint32 idExplotacion, QWidget* padre)
    : EditorExplotacion("frmModifExplotacion", QStringLiteral("Modificar explotación"), false, padre),
      idExplotacion_(idExplotacion) {
  // the window sees every key first: Enter saves
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget*) {
    // Returning true consumes the key, so Enter does not also act on the focused control; other
    // keys go on as usual.
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    cmdAceptar_Click();
    return true;
  });
  const db::Snapshot rs = LeeExplotacion(idExplotacion_);
  if (!rs.vacio()) {
    // The place shown keeps its keys; untouched, the farm's own key is
    // written back (none, stored as -1 or Null, is written as 0).
    const QVariant localidad = rs.campo(QStringLiteral("A_Localidades"));
    if (!localidad.isNull() && localidad.toInt() != 0 && localidad.toInt() != -1) {
      // Kept before the lookup on purpose: if key 412 is not found or has no province, both boxes
      // stay empty, yet an untouched save still writes 412.
      idLocalidad_ = localidad.toInt();
      const lookup::LocalidadYProvincia lugar = lookup::BuscaLocalidad(localidad);
      if (lugar.existe && !lugar.provincia.isEmpty()) {
        txtMunicipio_->setText(lugar.localidad);
        txtProvincia_->setText(lugar.provincia);
        idProvincia_ = static_cast<qint32>(lugar.idProvincia);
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
    // Null and an empty text look the same in a box, so the Null columns are noted here for the
    // save.
    for (const auto& [columna, caja] : cajasDeTexto())
      if (rs.campo(columna).isNull()) nulas_.insert(columna);
    chkPropia_->setChecked(rs.campo(QStringLiteral("Propia")).toInt() != 0);
    chkDefecto_->setChecked(rs.campo(QStringLiteral("defecto")).toInt() != 0);
  }
  ui::SecuenciaCarga(this);
}

// Load and save both walk this list, and the column names serve as keys in nulas_, so one spelling
// has to serve both.
QList<QPair<QString, QLineEdit*>> frmModifExplotacion::cajasDeTexto() const {
  return {{QStringLiteral("NumExplotacion"), txtNumExplotacion_},
          {QStringLiteral("Sigla"), txtSigla_},
          {QStringLiteral("Nombre"), txtNombre_},
          {QStringLiteral("razonsocial"), txtRazonSocial_},
          {QStringLiteral("dni"), txtDni_}};
}

// Returns the key of the province shown, or -1 after telling the user that none is filled in.
qint32 frmModifExplotacion::provinciaDeMunicipios() {
  if (txtProvincia_->text().isEmpty()) {
    core::MuestraInformacion(kSinProvincia);
    return -1;
  }
  return idProvincia_;
}

void frmModifExplotacion::cmdAceptar_Click() {
  DatosExplotacion d;
  if (!leeNumeros(d, false)) return;
  // The place is resolved again only if the user changed it; otherwise the key noted at load is
  // used.
  d.aLocalidades = lugarCambiado_ ? localidadElegida() : idLocalidad_;
  leeCajas(d);
  // A column goes back as Null only if it was Null and its box is still empty. A dni loaded as
  // Null and left blank stays Null; one loaded as an empty text is not marked, nor is one typed in
  // since.
  for (const auto& [columna, caja] : cajasDeTexto())
    if (nulas_.contains(columna) && caja->text().isEmpty()) d.nulas.insert(columna);
  try {
    ModificaExplotacion(idExplotacion_, d);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se pudo guardar la explotación: %1").arg(e.mensaje()));
    return;
  }
  // Comes after the write, so the refreshed list can show the new values; a failed save returns
  // earlier and keeps the window open.
  refrescaListaPropias();
  accept();
}
