#pragma once
// The video file editor: a medium is chosen, then one of the animal's files
// in its folder, with a title and a description. Also adds, edits and
// deletes media. Properties: situacion ("Anadir" or "Editar"), ficha,
// idVideo, codgen (the animal's code, which names its files).

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QTableView;

namespace media {
class ListaArchivos;
}

class frmAnadirVideo : public QDialog {
  Q_OBJECT
 public:
  explicit frmAnadirVideo(QWidget* padre = nullptr);
  void CargaMedios();
  void CargaArchivosMedio();
  void cmdAlta_Click();
  void cmdEditar_Click();
  void cmdBaja_Click();
  void cmdAnadir_Click();

  QTableView* gridApartadoCalificaciones;
  QGroupBox* frPaso2;
  media::ListaArchivos* File1;
  QLineEdit *txtTitulo, *txtDescripcion;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool hayMedio() const;
  QVariant campoMedio(const QString& campo) const;
  bool cargado_ = false;
};
