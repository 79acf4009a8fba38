#pragma once
// The small window that adds or renames a country, a province or a locality
// of the places window, and then shows the saved row there.

#include "lookup/Ventana.h"

class QLineEdit;
class QGridLayout;

namespace lookup {

class Lista;

class VentanaAltaLugar : public Ventana {
  Q_OBJECT
 public:
  bool Alta = false;  // true adds, false modifies

  QLineEdit* txtNombre() const { return txtNombre_; }

 signals:
  // The row was saved.
  void grabado(qint64 clave);

 public slots:
  void btnGrabar_Click();
  void btnSalir_Click();

 protected:
  // lista: the places window's list of this level, which shows the saved
  // row; none when another window opened this one.
  VentanaAltaLugar(const char* nombre, const QString& etiqueta, Lista* lista, QWidget* padre);

  // The name shown when modifying.
  virtual QString nombreActual() const = 0;
  // False keeps the window open without saving (its message shown).
  virtual bool puedeGrabar() { return true; }
  // Writes the row and gives its key.
  virtual qint64 graba(const QVariant& nombre) = 0;
  Lista* lista() const { return lista_; }
  void Form_Load() override;

  Lista* lista_;
  QLineEdit* txtNombre_;
  QGridLayout* campos_;
};

}  // namespace lookup
