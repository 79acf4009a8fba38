#pragma once
// Lists the media whose folder is missing and points one of them, with all
// its videos, at its new folder.

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace media {
class ListaUnidades;
class ListaCarpetas;
}  // namespace media

class frmRepararRutasVideos : public QDialog {
  Q_OBJECT
 public:
  explicit frmRepararRutasVideos(QWidget* padre = nullptr);
  void cmdExaminar_Click();
  void cmdCambiarRutas_Click();

  QListWidget* lstRutasMal;
  QLabel* lblRutaSeleccionada;
  QLineEdit* txtRutaSeleccionada;
  QPushButton *cmdExaminar, *cmdCambiarRutas;
  media::ListaUnidades* UnidadSeleccionada;
  media::ListaCarpetas* SeleccionaDir;

 private:
  void carga();
  void habilita(bool si);
};
