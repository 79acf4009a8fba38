#pragma once
// The picker of the bulk windows: the candidates (`sel`) of the herd, all
// picked (`selgen`) at first; "Asignar" writes the number picked into the
// calling window's count label.

#include "reports/frmEjemplaresTientaLidia.h"

namespace tools {

class frmEjemplaresFiltros : public reports::SelectorEjemplares {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
 public:
  explicit frmEjemplaresFiltros(QWidget* padre = nullptr);
  // The caller: "gan..." the herd window, "Caracteristicas" the group
  // characteristics window, anything else the farm window.
  QString modo;

 public slots:
  void cmdImprimir_Click();

 protected:
  QPair<QString, db::Params> filtroPropio() const override;
};

}  // namespace tools
