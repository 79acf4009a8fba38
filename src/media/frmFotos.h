#pragma once
// The photos browser: the animals, the current animal's photos, and three
// panes that show them three at a time with paging; the default photo, the
// photo editor and the single view. Properties: ficha (the animal put
// first), estado ("Solo" keeps the page on the next activation), Tag.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace media {
class MarcoFoto;
}

class frmFotos : public QDialog {
  Q_OBJECT
 public:
  explicit frmFotos(QWidget* padre = nullptr);

  void Form_Load();
  void Form_Activate();
  void MuestraPrimeraPagina();
  void CargaFotos();
  void LimpiaFotos();
  void RetrocedePagina();
  void cmdSiguiente_Click();
  void cmdAlta_Click();
  void cmdEditar_Click();
  void cmdBaja_Click();
  void cmdOkBusca_Click();
  void cmdVer_Click(int panel);
  void chkFoto_Click(int panel, bool marcada);

  QTableView *gridFichas, *gridVideos;
  QRadioButton *optNombre, *optNumero;
  QLineEdit *txtSexo, *txtBusca;
  media::MarcoFoto* panel[3];
  // "Fotografía no disponible" over a pane whose row has no readable file.
  QLabel* lblNoDisponible[3];
  QCheckBox* chkFoto[3];
  qint64 idFotoPanel[3] = {-1, -1, -1};
  // The paging cursor: a row of the photo list, or -1 / its count (before
  // the first or past the last).
  int cursor = 0;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void alCambiarAnimal();
  void leeFotos();
  void ponCursor(int fila);
  bool hayAnimal() const;
  bool hayFoto() const;
  void cargaAnimales(const QString& where, const QVariantList& params, const QString& orden);
  bool cargado_ = false;
};
