#pragma once
// The earlier bullfight browser: the herd's bullfights with their bulls,
// contract data, the bull's card, photo and genealogy.

#include "bullfights/Lidias.h"
#include "bullfights/ListaLidias.h"
#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QLabel;

class frmLidias : public lookup::Ventana, public bullfights::ListaLidias {
  Q_OBJECT
  Q_PROPERTY(QString modo MEMBER modo)
  Q_PROPERTY(qint64 idFicha MEMBER idFicha)
 public:
  explicit frmLidias(QWidget* padre = nullptr);

  QString modo;
  qint64 idFicha = -1;

  lookup::Lista* lidias() const { return lidias_; }
  lookup::Lista* toros() const { return toros_; }
  void muestraLidia(qint64 idLidia) override;

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void btnAnadirToro_Click();
  void btnModificarToro_Click();
  void btnEliminarToro_Click();
  void btnAjustar_Click();
  void cmdVerTorero_Click();
  void cmdObserToro_Click();
  void vd3Panatalla_Click();

 protected:
  void Form_Load() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void cambiaLidia();
  void cambiaToro();

  lookup::Lista *lidias_, *toros_;
  QCheckBox* chPendiente_ = nullptr;
  QLabel* Imagen_ = nullptr;
  QString foto_;  // the file of the photo shown, "" when none
};
