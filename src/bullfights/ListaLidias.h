#pragma once
// A window whose bullfight list the bullfight editor refreshes.

#include <QtGlobal>

namespace bullfights {

class ListaLidias {
 public:
  virtual ~ListaLidias() = default;
  // Reads the list again and stands on that bullfight.
  virtual void muestraLidia(qint64 idLidia) = 0;
};

}  // namespace bullfights
