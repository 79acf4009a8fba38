#pragma once
// Chooses a bullfight (or creates one) for an animal without one, and opens
// its bull in the bull form.

#include "lookup/Lista.h"
#include "lookup/Ventana.h"

class QLineEdit;

class frmSelLidia : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(qint64 idFicha MEMBER idFicha)
  Q_PROPERTY(qint64 idGanaderia MEMBER idGanaderia)
 public:
  explicit frmSelLidia(QWidget* padre = nullptr);

  qint64 idFicha = -1;
  qint64 idGanaderia = -1;

  lookup::Lista* lidias() const { return lidias_; }

 public slots:
  void cmdAceptar_Click();
  void cmdAnadir_Click();
  void btnBuscaPlaza_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void CargaLidias(int orden);

  lookup::Lista* lidias_;
  QLineEdit* txtBuscaPlaza_;
  int orden_ = 0;
};
