#pragma once
// Countries, provinces and localities in three linked lists; in picker mode
// the chosen locality is handed back through idLocalidadSel,
// nombreLocalidadSel and nombreProvinciaSel.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLineEdit;
class QPushButton;

class frmPPLocalidades : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(bool modo MEMBER modo)
 public:
  explicit frmPPLocalidades(QWidget* padre = nullptr);

  bool modo = false;  // picker mode: "Aceptar" shown

  lookup::Lista* paises() const { return paises_; }
  lookup::Lista* provincias() const { return provincias_; }
  lookup::Lista* localidades() const { return localidades_; }

 public slots:
  void cmdAnadir_Pa_Click();
  void cmdModificar_Pa_Click();
  void cmdEliminar_Pa_Click();
  void cmdAnadir_Pr_Click();
  void cmdModificar_Pr_Click();
  void cmdEliminar_Pr_Click();
  void cmdAnadir_L_Click();
  void cmdModificar_L_Click();
  void cmdEliminar_L_Click();
  void btnAceptar_Click();
  void btnSalir_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  QWidget* panel(const QString& titulo, lookup::Lista* lista, QLineEdit* eco, const char* sufijo);
  void elimina(lookup::Lista* lista, const lookup::Catalogo& c, const QString& titulo, const QString& campo);

  lookup::Lista *paises_, *provincias_, *localidades_;
  QLineEdit *txtPais_, *txtProvincia_, *txtLocalidad_;
  QPushButton* btnAceptar_;
};
