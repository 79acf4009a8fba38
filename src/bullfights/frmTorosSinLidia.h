#pragma once
// The animals that can still be bulls of a bullfight; the one picked goes
// into the bull form that opened the list.

#include "bullfights/ToroLidia.h"
#include "lookup/Ventana.h"

class QCheckBox;
class QLineEdit;

namespace lookup {
class Lista;
}

class frmTorosSinLidia : public lookup::Ventana {
  Q_OBJECT
  Q_PROPERTY(bool opcion MEMBER opcion)
  Q_PROPERTY(QString numero MEMBER numero)
  Q_PROPERTY(QString sexo MEMBER sexo)
 public:
  explicit frmTorosSinLidia(QWidget* padre = nullptr);

  bool opcion = false;
  QString numero;
  QString sexo;

  lookup::Lista* lista() const { return lista_; }

 public slots:
  void ckMuertos_Click();
  void chkMostrarGenealogicos_Click();
  void btnBuscaNombre_Click();
  void btnBuscaNumero_Click();
  void cmdAceptar_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  bool teclaEnter(QWidget* foco) override;

 private:
  // Builds the list of the current mode; false when it came out empty.
  bool construye(bullfights::OrdenToros orden);
  bullfights::ListaToros modo() const;

  lookup::Lista* lista_;
  QCheckBox *ckMuertos_, *chkMostrarGenealogicos_;
  QLineEdit *txtBuscaNumero_, *txtBuscaNombre_;
};
