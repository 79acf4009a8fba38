#pragma once
// The photo editor: a picture picked in the drive, folder and file lists is
// copied into the fotos folder as a new photo of the animal, or as the new
// picture of one of its photos. Properties: situacion ("Anadir" or
// "Editar"), fichas, cg, Nombre, titulo and Archivo (editing).

#include <QDialog>

class QLineEdit;

namespace media {
class ListaUnidades;
class ListaCarpetas;
class ListaArchivos;
class MarcoFoto;
}  // namespace media

class frmAnadirFoto : public QDialog {
  Q_OBJECT
 public:
  explicit frmAnadirFoto(QWidget* padre = nullptr);
  void cmdAceptar_Click();
  void File1_Click();

  QLineEdit *txtNombre, *txtCodGenealogico, *txtTitulo;
  media::ListaUnidades* Drive1;
  media::ListaCarpetas* Dir1;
  media::ListaArchivos* File1;
  media::MarcoFoto* Frame2;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void done(int r) override;

 private:
  void Form_Load();
  void irA(const QString& carpeta);
  bool cargado_ = false;
};
