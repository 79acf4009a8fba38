#pragma once
// The animals outside the own herds (of other breeders' herds or of none):
// the user marks some of them and moves them into an own herd, chosen in
// the window, or hides them for good from every herd list, leaving them to
// the pedigree.

#include "tools/RevisionEjemplares.h"

namespace tools {

class frmBuscaEjemplares : public RevisionEjemplares {
  Q_OBJECT
 public:
  explicit frmBuscaEjemplares(QWidget* padre = nullptr);

  ModeloFichasMarcadas* lista() const { return lista_; }

 public slots:
  void CambiaMarcaEjemplar() override;
  void btnBuscaNumero_Click() override;
  void cmdPasarEjemplar_Click() override;
};

}  // namespace tools
