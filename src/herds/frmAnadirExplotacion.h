#pragma once
// Adds farms, one after another, to the current herd or to another
// breeder's herd.

#include "herds/EditorExplotacion.h"

class frmAnadirExplotacion : public EditorExplotacion {
  Q_OBJECT
 public:
  explicit frmAnadirExplotacion(QWidget* padre = nullptr);

  // The other breeder's herd chosen for a farm that is not own; -1 = none.
  qint32 GanaderiaExterna = -1;
  // Written by the other-herds list when a herd is picked (it calls it by
  // name).
  Q_INVOKABLE void PonGanaderiaExterna(const QString& sigla, const QString& nombre, qint32 id);

 public slots:
  void cmdAceptar_Click() override;
  void chkPropia_Click();
  void cmdGanaderia_Click();

 protected:
  qint32 provinciaDeMunicipios() override;
  bool municipiosOrdenados() const override { return true; }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void CargaGanaderiaActual();
};
