#pragma once
// The windows where the animals of a new campaign are marked: the generic
// one (one campaign per ticked disease, or animals added to a campaign) and
// the three of one disease, which hand their campaign to its results window.

#include "sanitary/Marcado.h"

namespace sanitary {

class frmTuberculosisMultiple : public VentanaMarcado {
  Q_OBJECT
  Q_PROPERTY(bool editar READ editar WRITE setEditar)
  Q_PROPERTY(int campana READ campana WRITE setCampana)
 public:
  explicit frmTuberculosisMultiple(QWidget* padre = nullptr);
  ~frmTuberculosisMultiple() override;

  bool editar() const;
  void setEditar(bool v);
  int campana() const;
  void setCampana(int v);

 public slots:
  void cmdAceptar_Click() override;

 protected:
  void CargaCandidatos() override;
  Consulta candidatos() const override;
  void hideEvent(QHideEvent* e) override;

 private:
  QVector<QCheckBox*> enfermedades_;
  QCheckBox* chkOtras_;
  QLineEdit* txtOtras_;
};

// The new-campaign screen of one disease.
struct DefinicionEnfermedad {
  DefinicionMarcado marcado;
  QString palabra;  // written by its results window
  int digitos;      // of "Gmo."
  bool pista;       // the marking hint is shown
};

class VentanaMarcadoEnfermedad : public VentanaMarcado {
  Q_OBJECT
 public:
  VentanaMarcadoEnfermedad(const DefinicionEnfermedad& def, QWidget* padre = nullptr);

 public slots:
  void cmdAceptar_Click() override;

 protected:
  Consulta candidatos() const override;
  bool teclaEnter() override { return false; }

 private:
  const DefinicionEnfermedad& enf_;
};

class frmBrucelosisMultiple : public VentanaMarcadoEnfermedad {
 public:
  explicit frmBrucelosisMultiple(QWidget* padre = nullptr);
};
class frmPerineumoniaMultiple : public VentanaMarcadoEnfermedad {
 public:
  explicit frmPerineumoniaMultiple(QWidget* padre = nullptr);
};
class frmLeucosisMultiple : public VentanaMarcadoEnfermedad {
 public:
  explicit frmLeucosisMultiple(QWidget* padre = nullptr);
};

}  // namespace sanitary
