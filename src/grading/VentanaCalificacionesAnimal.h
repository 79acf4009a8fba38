#pragma once
// The tienta or lidia grades of one animal: categories, their sub-categories
// and the grade types of the level worked on, each ticked for the animal.
// A double click or the space bar on a type gives or removes it at once.

#include "grading/Calificaciones.h"
#include "lookup/Ventana.h"

class QLabel;
class QLineEdit;

namespace lookup {
class Lista;
}

namespace grading {

class VentanaCalificacionesAnimal : public lookup::Ventana {
  Q_OBJECT
 public:
  VentanaCalificacionesAnimal(const char* nombre, Modalidad m, QWidget* padre);

  lookup::Lista* categorias() const { return categorias_; }
  lookup::Lista* subcategorias() const { return subcategorias_; }
  lookup::Lista* calificaciones() const { return calificaciones_; }
  QString modoTrabajo() const { return modo_; }

  // Clicks in the two upper lists: the level worked on.
  void ClickCategorias();
  void ClickSubcategorias();
  // Gives or removes the current grade type at the level worked on.
  void CambiaCalificacion();

 public slots:
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  qint32 ficha() const;
  qint64 categoria() const;
  qint64 subcategoria() const;  // -1 when none
  void CargaCategorias();
  void CargaSubcategorias();
  void CargaCalificaciones();
  void CalculaTotalApartado();
  void categoriaCambiada();
  void muestraModo();

  Modalidad modalidad_;
  QString modo_ = QStringLiteral("Categorias");
  lookup::Lista *categorias_, *subcategorias_, *calificaciones_;
  QLineEdit *txtNombre_, *txtCodGenealogico_, *txtCalificacionEjemplar_;
  QLabel *lblApartados_, *lblSubapartados_;
  bool cargando_ = false;
};

}  // namespace grading

class frmCalificacionesTientaAnimal : public grading::VentanaCalificacionesAnimal {
  Q_OBJECT
 public:
  explicit frmCalificacionesTientaAnimal(QWidget* padre = nullptr);
};

class frmCalificacionesLidiaAnimal : public grading::VentanaCalificacionesAnimal {
  Q_OBJECT
 public:
  explicit frmCalificacionesLidiaAnimal(QWidget* padre = nullptr);
};
