#pragma once
// Takes chosen cows out of an open lot: the lot closes on the date of the
// change and a new open lot goes on with the cows that stay.

#include <QDialog>
#include <QList>

class QDateEdit;
class QTableView;

namespace db {
class ModeloTabla;
}

namespace reproduction {

class frmSacarVacas : public QDialog {
  Q_OBJECT
  Q_PROPERTY(qint32 idLote MEMBER idLote)
 public:
  explicit frmSacarVacas(QWidget* padre = nullptr);
  qint32 idLote = 0;

  void cmdSacaVaca_Click();
  void cmdAceptar_Click();
  void cmdSalir_Click();

  QDateEdit* dtFechaCambio;
  QTableView* gridHembras;
  QTableView* TDBGrid1;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void carga();
  QList<qint32> sacadas;  // A_Hembras_Lote of the cows marked to go
  db::ModeloTabla* DC_Hembras;
  db::ModeloTabla* dc_HembrasSacadas;
  bool cargado_ = false;
};

}  // namespace reproduction
