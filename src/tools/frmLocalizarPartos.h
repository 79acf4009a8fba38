#pragma once
// The cows of the current herd, marked by hand, whose last calving date is
// recomputed from the birth dates of their calves.

#include <QDialog>
#include <functional>

class QLineEdit;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace tools {

// Recomputes the last calving of every marked (`sel`) animal in one
// transaction; gives how many. `avance` hears the cows done and their total
// after each one; an exception it throws (a cancel) undoes them all.
int CalculaUltimosPartosMarcados(const std::function<void(int hechas, int total)>& avance = {});

class frmLocalizarPartos : public QDialog {
  Q_OBJECT
 public:
  explicit frmLocalizarPartos(QWidget* padre = nullptr);
  QTableView* grid() const { return gridCompras_; }

 public slots:
  void cmdCalcularParto_Click();
  void conmuta(bool avanza);
  void buscaCrotal();
  void buscaNumIden();
  void buscaNumero();
  void buscaNombre();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void carga(bool primeraFila);
  void marcaTodas(bool valor);
  // Makes current the first row from the top that meets `cumple`.
  bool situa(const std::function<bool(int)>& cumple);
  QString texto(int fila, const char* campo) const;
  db::ModeloTabla* modelo_;
  QTableView* gridCompras_;
  QLineEdit *txtCrotal_, *txtBusNumIden_, *txtBuscaNumero_, *txtNombre_;
  QString orden_;
};

}  // namespace tools
