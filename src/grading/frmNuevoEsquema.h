#pragma once
// The esquema score entry of the first marked animal: what the breeder needs
// to judge it, and the grid of esquema items where each value chosen is
// stored at once.

#include "lookup/Ventana.h"
#include "platform/Db.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace lookup {
class Lista;
}

class frmNuevoEsquema : public lookup::Ventana {
  Q_OBJECT
 public:
  explicit frmNuevoEsquema(QWidget* padre = nullptr);

  QString opcion;   // "Modificar" loads the animal
  qint32 ficha = -1;

  lookup::Lista* puntuaciones() const { return puntuaciones_; }
  lookup::Lista* calificaciones() const { return calificaciones_; }
  QListWidget* lista() const { return List1_; }

 public slots:
  void gridPuntuaciones_Click();
  void List1_Click(QListWidgetItem* item);
  void cmdEliminaPuntua_Click();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdSalir_Click();
  void cmdMostrar_Click();
  void cmdvd1Panatalla_Click();
  void cmdAyuda_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void RefrescaPuntuaciones();
  void CargaCalificaciones();
  void MuestraFotoEjemplar();
  void CargaPadres();
  void llenaValores();
  bool teclaCtrl(char letra);

  lookup::Lista *puntuaciones_, *calificaciones_;
  QListWidget* List1_;
  QLabel *lblCodigo_, *lblNombre_, *lblPuntuaciones_, *lblTipoFecha_, *dtTienta_, *Imagen_, *Label21_;
  QLabel *lblSiglaP_, *lblNombreP_, *lblNotasP_, *lblSiglaM_, *lblNombreM_, *lblNotasM_;
  QLineEdit* txtObserAnimal_;
  QRadioButton *O_Calif_Tientas_, *O_Calif_Lidias_;
  bool foto_ = false;
  db::Snapshot notasAlAbrir_;
};
