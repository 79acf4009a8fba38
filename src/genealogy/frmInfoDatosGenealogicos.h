#pragma once
// Designs a new genealogical data report: its columns and sort from the
// field catalogue, the filters it will ask, type size, paper and title.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class frmInfoDatosGenealogicos : public QDialog {
  Q_OBJECT
 public:
  explicit frmInfoDatosGenealogicos(QWidget* padre = nullptr);

  void anadeCampo();
  void quitaCampo();
  void anadeOrden();
  void quitaOrden();
  // Writes the definition being designed and hands it to the next window;
  // false when it could not be written.
  bool preparaImpresion();
  void cmdImprimir_Click();
  QString DameOrden() const;

  QListWidget *lstCamposOrigen, *lstCamposDestino, *lstOrdenes;
  QRadioButton *opAscen, *opDescen, *opFechaBajaSi, *opFechaNaciSi, *opCrotalSi, *optNumeroSi, *opDiez, *opSiete,
      *opHorizintal, *opVertical, *opFolio, *opCuartilla;
  QCheckBox* ckNumero;
  QLineEdit* txtTitulo;

 protected:
  // Backspace in the column list or the sort list takes out its entry.
  bool eventFilter(QObject* o, QEvent* e) override;
};
