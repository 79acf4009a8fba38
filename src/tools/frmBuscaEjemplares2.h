#pragma once
// The duplicates review: the animals recorded more than once, their groups
// told apart by colour; the user marks the animal that stays in each group
// and an own herd, and merges the groups into the marked animals or hides
// the marked animals for good.

#include "tools/RevisionEjemplares.h"

namespace tools {

// The list of the review: the rows of every second group are coloured.
class ModeloDuplicados : public ModeloFichasMarcadas {
 public:
  explicit ModeloDuplicados(QObject* padre = nullptr);
  QVariant data(const QModelIndex& i, int rol) const override;
};

class frmBuscaEjemplares2 : public RevisionEjemplares {
  Q_OBJECT
 public:
  explicit frmBuscaEjemplares2(QWidget* padre = nullptr);

  ModeloDuplicados* lista() const { return static_cast<ModeloDuplicados*>(lista_); }

 public slots:
  void CambiaMarcaEjemplar() override;
  void TDBGrid1_DblClick();
  void btnBuscaNumero_Click() override;
  void cmdPasarEjemplar_Click() override;

 protected:
  void cargada() override;
};

}  // namespace tools
