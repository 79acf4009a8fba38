#pragma once
// The media sources editor: a named folder on a drive from which video
// files are taken. Properties: situacion ("Alta" or "Editar"), idMedio.

#include <QDialog>

class QLineEdit;

namespace media {
class ListaUnidades;
class ListaCarpetas;
}  // namespace media

class frmAnadirFuente : public QDialog {
  Q_OBJECT
 public:
  explicit frmAnadirFuente(QWidget* padre = nullptr);
  void cmdAceptar_Click();

  QLineEdit *txtTitulo, *txtDescripcion;
  media::ListaUnidades* Drive1;
  media::ListaCarpetas* Dir1;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool cargado_ = false;
  // Editing a medium whose folder could not be shown: its stored drive and
  // folder, kept unless the user picks another folder.
  QString unidadGuardada_, rutaGuardada_;
  bool carpetaCambiada_ = false;
};
