/*
 * A first dialog takes the range and passes it through the two properties of the second, which
 * must be set before showing it. The second keeps the animals to choose from and those picked in
 * two grids.
 */
#pragma once
// Weaning: the range of cattle years, and the window that dates the weaned
// animals.

#include <QDialog>

#include "platform/Db.h"
#include "reproduction/Destete.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace reproduction {

class frmGuarismoDestete : public QDialog {
  Q_OBJECT
 public:
  explicit frmGuarismoDestete(QWidget* padre = nullptr);
  void cmdAceptar_Click();
  QLineEdit *txtGuarismoIni, *txtGuarismofin;
  QPushButton *cmdAceptar, *cmdExit;
};

class frmDestete : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString guarismoIni MEMBER guarismoIni)
  Q_PROPERTY(QString guarismoFin MEMBER guarismoFin)
 public:
  explicit frmDestete(QWidget* padre = nullptr);
  // The cattle-year range, as typed.
  QString guarismoIni, guarismoFin;

  void Carga(const FiltroDestete& filtro = {});  // the animal list again
  void cmdBuscaFiltro_Click();
  // True searches by ear tag, false by the mother's number.
  void Busca(bool porCrotal);
  void Marca(int fila);  // toggles a row's mark
  void cmdMarcarTodos_Click(bool marca);
  void cmdPasar_Click();
  void cmdQuitar_Click();
  void cmdEstablecerFecha_Click();

  QTableWidget *gridDestete, *gridFecha;
  QDateEdit* dtFecha;
  QLineEdit *txtMes, *txtAgno, *txtBuscaCrotal, *txtBuscaNumero;
  QPushButton *cmdBuscaFiltro, *cmdQuitarFiltro, *btnBuscaCrotal, *btnBuscaNumero;
  QPushButton *cmdMarcarTodos, *cmdDesmarcarTodos, *cmdPasar, *cmdQuitar, *cmdEstablecerFecha, *cmdInfoDestete,
      *cmdExit, *cmdAyuda;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The records behind gridDestete: record i is row i, and Busca relies on it.
  db::Snapshot lista_;
  // Set by the first Carga, which also clears old marks.
  bool cargado_ = false;
};

}  // namespace reproduction
