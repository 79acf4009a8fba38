#pragma once
// Edits one farm.

#include "herds/EditorExplotacion.h"

class frmModifExplotacion : public EditorExplotacion {
  Q_OBJECT
 public:
  explicit frmModifExplotacion(qint32 idExplotacion, QWidget* padre = nullptr);

  qint32 idExplotacion() const { return idExplotacion_; }

 public slots:
  void cmdAceptar_Click() override;

 protected:
  qint32 provinciaDeMunicipios() override;
  bool municipiosOrdenados() const override { return false; }

 private:
  qint32 idExplotacion_;
};
