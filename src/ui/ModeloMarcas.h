#pragma once
// A grid model whose last column, the mark `sel`, shows as a check box.

#include "platform/ModeloTabla.h"

namespace reproduction {

class ModeloMarcas : public db::ModeloTabla {
 public:
  using db::ModeloTabla::ModeloTabla;
  QVariant data(const QModelIndex& i, int rol) const override {
    if (i.column() == columnCount() - 1) {
      if (rol == Qt::CheckStateRole) return valor(i.row(), QStringLiteral("sel")).toBool() ? Qt::Checked : Qt::Unchecked;
      if (rol == Qt::DisplayRole) return {};
    }
    return db::ModeloTabla::data(i, rol);
  }
};

}  // namespace reproduction
