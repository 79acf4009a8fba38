#pragma once
// Adds or modifies a province of a country, with its official number.

#include "lookup/VentanaAltaLugar.h"

class frmAltaProvincia : public lookup::VentanaAltaLugar {
  Q_OBJECT
 public:
  frmAltaProvincia(lookup::Lista* lista, QWidget* padre);

  qint64 idPais = -1;
  qint64 idProvincia = -1;
  QString NombreProvincia;
  QString id;  // the official number stored now ("" when none)

  QLineEdit* txtIdProvincia() const { return txtIdProvincia_; }
  // Whether the typed official number is already another province's.
  bool ExisteIdProvincia() const;

 protected:
  QString nombreActual() const override { return NombreProvincia; }
  bool puedeGrabar() override;
  qint64 graba(const QVariant& nombre) override;
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLineEdit* txtIdProvincia_;
};
