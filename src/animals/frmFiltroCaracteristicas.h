#pragma once
// The filter of animals by characteristics: the user marks apartados,
// subapartados and tipos; "Aceptar" chooses the animals that hold
// them.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QPlainTextEdit;

namespace animals {
class BuscadorCatalogo;
}

class frmFiltroCaracteristicas : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmFiltroCaracteristicas(QWidget* padre = nullptr);

  lookup::Lista* apartados() const { return apartados_; }
  lookup::Lista* subapartados() const { return subapartados_; }
  lookup::Lista* caracteristicas() const { return tipos_; }

 public slots:
  void cmdQueFiltro_Click();
  void cmdLimpiar_Click();
  void cmdAceptar_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  void Inicia();
  void CargaGridSubapartados();
  void CargaGridCaracteristicas();
  void Invierte(lookup::Lista* lista, const QString& tabla);

  lookup::Lista *apartados_, *subapartados_, *tipos_;
  animals::BuscadorCatalogo* buscador_;
  QPlainTextEdit* txtFiltro_;
};
