#pragma once
// The pickers of a tienta or lidia score editor of one animal: the score
// item, then one value of the item the editor holds. The choice is written
// into the editor's boxes and its CodApartado / CodPuntuacion.

#include "grading/CatalogoPuntuaciones.h"
#include "lookup/Ventana.h"

namespace lookup {
class Lista;
}

namespace grading {

class SelectorPuntuacion : public lookup::Ventana {
  Q_OBJECT
 public:
  // `valores`: the value picker; otherwise the item picker.
  SelectorPuntuacion(const char* nombre, Sistema s, bool valores, QWidget* padre);

  lookup::Lista* lista() const { return lista_; }
  // The score editor this picker writes into (nullptr when it is not open).
  QWidget* editor() const;

 public slots:
  void cmdAceptar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  Sistema sistema_;
  bool valores_;
  lookup::Lista* lista_;
};

}  // namespace grading

class frmListaPuntuacionTienta : public grading::SelectorPuntuacion {
  Q_OBJECT
 public:
  explicit frmListaPuntuacionTienta(QWidget* padre = nullptr);
};

class frmListaPuntuacionLidia : public grading::SelectorPuntuacion {
  Q_OBJECT
 public:
  explicit frmListaPuntuacionLidia(QWidget* padre = nullptr);
};

class frmLstT_Puntuaciones_Tienta : public grading::SelectorPuntuacion {
  Q_OBJECT
 public:
  explicit frmLstT_Puntuaciones_Tienta(QWidget* padre = nullptr);
};

class frmLstT_Puntuaciones_lidia : public grading::SelectorPuntuacion {
  Q_OBJECT
 public:
  explicit frmLstT_Puntuaciones_lidia(QWidget* padre = nullptr);
};
