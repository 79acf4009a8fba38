/*
 * A rename reads the public idPais and NombrePais, so both must be set beforehand; idPais starts
 * at -1.
 */
#pragma once
// Adds or renames a country.

#include "lookup/VentanaAltaLugar.h"

class frmAltaPais : public lookup::VentanaAltaLugar {
  Q_OBJECT
 public:
  frmAltaPais(lookup::Lista* lista, QWidget* padre);

  qint64 idPais = -1;
  QString NombrePais;

 protected:
  QString nombreActual() const override { return NombrePais; }
  qint64 graba(const QVariant& nombre) override;
};
