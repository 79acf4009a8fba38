#pragma once
// The small window that adds or renames a country, a province or a locality
// of the places window, and then shows the saved row there.

#include "lookup/Ventana.h"

class QLineEdit;
class QGridLayout;
class frmPPLocalidades;

namespace lookup {

class Lista;

class VentanaAltaLugar : public Ventana {
  Q_OBJECT
 public:
  bool Alta = false;  // true adds, false modifies

  QLineEdit* txtNombre() const { return txtNombre_; }

 public slots:
  void btnGrabar_Click();
  void btnSalir_Click();

 protected:
  VentanaAltaLugar(const char* nombre, const QString& etiqueta, frmPPLocalidades* lugares);

  // The name shown when modifying.
  virtual QString nombreActual() const = 0;
  // False keeps the window open without saving (its message shown).
  virtual bool puedeGrabar() { return true; }
  // Writes the row and gives its key.
  virtual qint64 graba(const QVariant& nombre) = 0;
  // The places window's list of this level.
  virtual Lista* lista() const = 0;
  void Form_Load() override;

  frmPPLocalidades* lugares_;
  QLineEdit* txtNombre_;
  QGridLayout* campos_;
};

}  // namespace lookup
