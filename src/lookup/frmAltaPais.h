#pragma once
// Adds or renames a country.

#include "lookup/VentanaAltaLugar.h"

class frmAltaPais : public lookup::VentanaAltaLugar {
  Q_OBJECT
 public:
  explicit frmAltaPais(frmPPLocalidades* lugares);

  qint64 idPais = -1;
  QString NombrePais;

 protected:
  QString nombreActual() const override { return NombrePais; }
  qint64 graba(const QVariant& nombre) override;
  lookup::Lista* lista() const override;
};
