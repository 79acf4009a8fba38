#pragma once
// The lots report in the viewer (full and abbreviated), and the small dialog
// that chooses between them for the current lot of the lots window.

#include <QDialog>

#include "reproduction/InformeLotes.h"
#include "ui/VisorInforme.h"

namespace reproduction {

class frmInformeLotes : public VisorInforme {
  Q_OBJECT
 public:
  explicit frmInformeLotes(QWidget* padre = nullptr) : frmInformeLotes(false, padre) {}
  CabeceraInformeLotes propiedades;
  void Carga();

 protected:
  frmInformeLotes(bool abreviado, QWidget* padre);
  void showEvent(QShowEvent* e) override;

 private:
  bool abreviado_;
  bool cargado_ = false;
};

class frmInformeLotesAbreviado : public frmInformeLotes {
  Q_OBJECT
 public:
  explicit frmInformeLotesAbreviado(QWidget* padre = nullptr) : frmInformeLotes(true, padre) {}
};

class frmOpcionInformeLotes : public QDialog {
  Q_OBJECT
 public:
  explicit frmOpcionInformeLotes(QWidget* padre = nullptr);
  // The header of the lots window's current lot.
  static CabeceraInformeLotes LeeLotes();
  void cmdFichaCompleta_Click();
  void cmdFichaAbreviada_Click();
};

}  // namespace reproduction
