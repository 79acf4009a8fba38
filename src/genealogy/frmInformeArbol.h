#pragma once
// The printed pedigree tree in the report viewer: built as the window
// loads from the options (and e-mail) windows beneath it.

#include <QMap>

#include "ui/VisorInforme.h"

class frmInformeArbol : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeArbol(QWidget* padre = nullptr);

  // The values the root panel got (tests).
  QMap<QString, QString> raiz;

 private:
  void GeneraInformeArbol();
};
