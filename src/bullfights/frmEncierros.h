#pragma once
// The encierros browser: every encierro with the details of the selected
// one, searches by date, and adding, changing, deleting and viewing the
// animals of an encierro.

#include "movements/VentanaMovimiento.h"

class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmEncierros : public movements::VentanaMovimiento {
  Q_OBJECT
 public:
  explicit frmEncierros(QWidget* padre = nullptr);

  // Reads the list again and selects that encierro (the first row when
  // it is not there).
  Q_INVOKABLE void CargaEncierros(qint64 posicionaEn = -1);
  qint64 encierroActual() const;

 public slots:
  void cmdAnadir_Click();
  void cmdModificar_Click();
  void cmdEliminar_Click();
  void cmdEjemplares_Click();
  void cmdAyuda_Click();
  void btnBuscaFEncierro_Click();
  void cmdBuscarFContrato_Click();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  void MuestraDatosEncierro();
  void busca(QLineEdit* caja, const char* campo);

  db::ModeloTabla* modelo_;
  QTableView* gridEncierros_;
  QLineEdit *txtRepresentante_, *txtSenal_, *txtFormaPago_, *txtProvincia_, *txtLocalidad_;
  QPlainTextEdit* txtObservaciones_;
  QLineEdit *txtFEncierro_, *txtFContrato_;
};
