/*
 * Builds the owner combo and collects the boxes of a herd window into a DatosGanaderia. The boxes
 * are found by object name and type, so windows with different sets of them can share the reading.
 * Renaming a control does not break the build: its field just comes back empty.
 */
#include "herds/Controles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "herds/Ganaderias.h"

namespace herds::ctl {

QComboBox* comboPropietario(bool editable) {
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("cmbPropietario"));
  c->setMaximumWidth(220);
  c->setEditable(editable);
  c->addItems({QStringLiteral("Propietario"), QStringLiteral("Representante")});
  return c;
}

DatosGanaderia leeGanaderia(QWidget* w) {
  auto linea = [w](const char* nombre) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nombre));
    return e ? e->text() : QString();
  };
  // Same as linea for the boxes of several lines, whose text keeps its line breaks.
  auto varias = [w](const char* nombre) {
    auto* e = w->findChild<QPlainTextEdit*>(QString::fromLatin1(nombre));
    return e ? e->toPlainText() : QString();
  };
  DatosGanaderia d;
  d.siglaUnion = linea("txtSiglaUnion");
  d.sigla = linea("txtSigla");
  d.nombre = linea("txtDenominacion");
  d.representante = linea("txtRepresentante");
  // currentText also gives what was typed when the combo is editable. Without a combo the field
  // keeps its initial value.
  if (auto* c = w->findChild<QComboBox*>(QStringLiteral("cmbPropietario"))) d.propietario = c->currentText();
  d.mesesTienta = linea("txtMesesTienta");
  d.cartilla = linea("txtCartilla");
  d.explotacion = linea("txtExplotacion");
  d.telefono1 = linea("txtTelefono1");
  d.telefono2 = linea("txtTelefono2");
  d.fax = linea("txtFax");
  d.oreja = varias("txtOreja");
  d.observaciones = varias("txtObservaciones");
  return d;
}

}  // namespace herds::ctl
