#pragma once
// Branding: the herd's living animals without number, by ear tag or dam,
// with a log of the calves done that can be undone line by line.

#include <QDialog>

#include "animals/Marcado.h"

class QLineEdit;
class QTableView;
class QTableWidget;
namespace db {
class ModeloTabla;
}

class frmHerrado : public QDialog {
  Q_OBJECT
 public:
  explicit frmHerrado(QWidget* padre = nullptr);

  void btnBuscaNumero_Click();
  void btnBuscaCrotal_Click();
  void cmdAceptar_Click();
  void btnBaja_Click();
  void CambiaResenas();
  QTableView* lista() const { return gridHerrado_; }
  QTableWidget* historial() const { return gridFecha_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void CargaLista();

  animals::OrdenMarcado orden_ = animals::OrdenMarcado::Crotal;
  db::ModeloTabla* modelo_;
  QTableView* gridHerrado_;
  QTableWidget* gridFecha_;
  QLineEdit *txtFuego_, *txtBuscaCrotal_, *txtBuscaNumero_;
};
