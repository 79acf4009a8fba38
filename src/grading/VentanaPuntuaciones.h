#pragma once
// The score catalogue of tienta, lidia or esquema: the items with, beside
// them, the values of the current item, each list with its editor under it.

#include "grading/CatalogoPuntuaciones.h"
#include "lookup/Ventana.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace lookup {
class Lista;
}

namespace grading {

class VentanaPuntuaciones : public lookup::Ventana {
  Q_OBJECT
 public:
  VentanaPuntuaciones(const char* nombre, Sistema s, QWidget* padre);

  lookup::Lista* items() const { return items_; }
  lookup::Lista* valores() const { return valores_; }
  QString modoEdicion() const { return modo_; }

  // Shows or hides the item editor / the value editor.
  void MuestraEdicionApartado(bool ver);
  void MuestraEdicionPuntuacion(bool ver);
  // Tienta: more items than the limit (the limit minus one when adding).
  bool SuperaLimiteApartados(int limite, bool alta) const;
  void CargaGridPuntuaciones(bool todas);

 public slots:
  void cmdAlta_Click();
  void cmdModificacion_Click();
  void cmdBaja_Click();
  void cmdAceptarTipos_Click();
  void cmdAltaPuntua_Click();
  void cmdModifPuntua_Click();
  void cmdBajaPuntua_Click();
  void cmdAceptarPuntua_Click();
  void cmdCancelar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void itemCambiado();
  QString sinAcento(const QString& texto) const;

  Sistema sistema_;
  lookup::Lista *items_, *valores_;
  QString modo_;
  int limite_ = 0;
  QLineEdit *txtTiposDescripcion_, *txtTiposOrden_, *txtPuntuaCodigo_, *txtPuntuaPuntua_;
  QSpinBox *txtNAprobado_ = nullptr, *txtNValorPuntua_;
  QList<QWidget*> editorItem_, editorValor_;
  QLabel* lblDescripcion_ = nullptr;
};

}  // namespace grading

class frmPuntuacionesTienta : public grading::VentanaPuntuaciones {
  Q_OBJECT
 public:
  explicit frmPuntuacionesTienta(QWidget* padre = nullptr);
};

class frmPuntuacionesLidia : public grading::VentanaPuntuaciones {
  Q_OBJECT
 public:
  explicit frmPuntuacionesLidia(QWidget* padre = nullptr);
};

class frmPuntuacionesEsquema : public grading::VentanaPuntuaciones {
  Q_OBJECT
 public:
  explicit frmPuntuacionesEsquema(QWidget* padre = nullptr);
};
