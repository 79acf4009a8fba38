#pragma once
// "Cambiar Reseñas al Ejemplar": checks and saves one animal's coat codes
// before it is branded.

#include <QDialog>

class QLabel;
namespace animals {
class CajasPelo;
}

class frmResenaHerrado : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 ficha MEMBER ficha)
  Q_PROPERTY(QString sexo MEMBER sexo)

 public:
  explicit frmResenaHerrado(QWidget* padre = nullptr);

  qint32 ficha = 0;
  QString sexo;

  // Reads the animal's reseña into the boxes (runs when first shown).
  void Form_Load();
  void btnGrabar_Click();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  animals::CajasPelo* pelo_;
  QLabel* lblResenas_;
  bool cargada_ = false;
};
