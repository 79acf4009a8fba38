#pragma once
// The sire and the cow pickers of the future-mating window.

#include "genealogy/SelectorPareja.h"

class frmMachos : public genealogy::SelectorPareja {
  Q_OBJECT
 public:
  explicit frmMachos(QWidget* padre = nullptr);
};

class frmHembras : public genealogy::SelectorPareja {
  Q_OBJECT
 public:
  explicit frmHembras(QWidget* padre = nullptr);
};
