#pragma once
// The videos browser of one animal (property ficha): its video files on
// reachable media, shown three at a time in player panes, and its video
// links. Property estado: "Solo" while the single player has just closed.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace reproductor {
class Reproductor;
}

class frmvideos : public QDialog {
  Q_OBJECT
 public:
  explicit frmvideos(QWidget* padre = nullptr);

  void Form_Activate();
  void MuestraVideos();
  void CargaVideos();
  void LimpiaVideos();
  void AjustaReproductores();
  void BuscaVideosEjemplar();
  void BuscaURLEjemplar();
  void cmdVervideos_Click();
  void cmdSiguiente_Click();
  void cmdAlta_Click();
  void cmdEditar_Click();
  void cmdBaja_Click();
  void cmdAltaU_Click();
  void cmdEditarU_Click();
  void cmdBajaU_Click();
  void cmdURL_Click();
  void cmdPantalla_Click(int panel);
  void audio(int panel, bool a);

  QTabWidget* TabStrip1;
  QTableView *gridFichas, *gridVideos, *gridFichasURL, *grdVideosURL;
  QRadioButton *optNombre, *optNumero, *optNombreU, *optNumeroU;
  QLineEdit *txtBusca, *txtBuscarU;
  reproductor::Reproductor* video[3];
  QPushButton* audioA[3];
  QPushButton* audioB[3];
  bool verVideos = false;
  // The current video: a row of the list, or its count when past the last.
  int cursor = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool Form_Load();
  void editaEnlace(bool alta);
  void leeVideos();
  void leeEnlaces();
  void AvisaMedioNoDisponible(qint64 idMedio);
  void listaGanaderia(bool porNombre);
  bool buscaAnimales(QTableView* grid, bool porNombre, const QString& texto);
  bool hayFila(const QTableView* grid) const;
  bool hayVideo() const;
  QWidget* editorVideo(const QString& situacion);
  bool cargado_ = false;
};
