#pragma once
// The grading catalogue of tienta or of lidia: categories, the
// sub-categories and the grade types of the current category, with the
// editors that add and change them and the deletions.

#include "grading/CatalogoCalificaciones.h"
#include "lookup/Ventana.h"

class QLabel;

namespace lookup {
class Lista;
}

namespace grading {

class VentanaCalificaciones : public lookup::Ventana, public CatalogoCalificaciones {
  Q_OBJECT
 public:
  VentanaCalificaciones(const char* nombre, Modalidad m, QWidget* padre);

  Modalidad modalidad() const override { return modalidad_; }
  lookup::Lista* categorias() const override { return categorias_; }
  lookup::Lista* subcategorias() const override { return subcategorias_; }
  lookup::Lista* tipos() const override { return tipos_; }

  // Binds the two lower lists to the current category (-10 when none).
  void SigueCategoria(bool subcategoriasPorNumero);

 public slots:
  void AltaApartado();
  void ModifApartado();
  void BajaApartado();
  void AltaSubapartado();
  void ModifSubapartado();
  void BajaSubapartado();
  void AltaCalificacion();
  void ModifCalificacion();
  void BajaCalificacion();
  void Salir();
  void Ayuda();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  bool tienta() const { return modalidad_ == Modalidad::Tienta; }
  qint64 categoriaActual() const;
  void abreEditorApartado(const QString& opcion);
  void abreEditorSubapartado(const QString& opcion);
  void abreEditorCalificacion(const QString& opcion, const QString& orden = {});
  void elimina(Nivel n, lookup::Lista* lista, const QString& titulo);
  bool teclaCtrl(char letra);

  Modalidad modalidad_;
  lookup::Lista *categorias_, *subcategorias_, *tipos_;
  bool cargando_ = false;
};

}  // namespace grading

class frmCalificacionesTienta : public grading::VentanaCalificaciones {
  Q_OBJECT
 public:
  explicit frmCalificacionesTienta(QWidget* padre = nullptr);
};

class frmCalificacionesLidia : public grading::VentanaCalificaciones {
  Q_OBJECT
 public:
  explicit frmCalificacionesLidia(QWidget* padre = nullptr);
};
