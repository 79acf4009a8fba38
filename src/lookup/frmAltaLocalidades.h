#pragma once
// Adds or renames a locality of a province.

#include "lookup/VentanaAltaLugar.h"

class frmAltaLocalidades : public lookup::VentanaAltaLugar {
  Q_OBJECT
 public:
  frmAltaLocalidades(lookup::Lista* lista, QWidget* padre);

  qint64 idProvincia = -1;
  qint64 idLocalidad = -1;
  QString NombreLocalidad;

 protected:
  QString nombreActual() const override { return NombreLocalidad; }
  qint64 graba(const QVariant& nombre) override;
};
