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
  // The text boxes and their columns.
  QList<QPair<QString, QLineEdit*>> cajasDeTexto() const;

  qint32 idExplotacion_;
  // Text columns the farm holds as Null.
  QSet<QString> nulas_;
};
