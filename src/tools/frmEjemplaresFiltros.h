#pragma once
// The picker of the bulk windows: the candidates (`sel`) of the herd, all
// picked (`selgen`) at first; "Asignar" writes the number picked into the
// calling window's count label.

#include "ui/SelectorEjemplares.h"

namespace tools {

class frmEjemplaresFiltros : public reports::SelectorEjemplares {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(qint32 ganaderia MEMBER ganaderia)
 public:
  explicit frmEjemplaresFiltros(QWidget* padre = nullptr);
  // The caller: "gan..." the herd window, "Caracteristicas" the group
  // characteristics window, anything else the farm window.
  QString modo;
  // The herd whose candidates are listed; 0 for the current herd.
  qint32 ganaderia = 0;

 public slots:
  void cmdImprimir_Click();

 protected:
  QPair<QString, db::Params> filtroPropio() const override;
  qint32 ganaderiaLista() const override;
};

}  // namespace tools
