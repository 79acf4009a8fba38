#pragma once
// The chooser of the other end of a movement: a farm, a slaughterhouse or a
// bullring. The opener sets `origen` and `receptor` (itself) and shows it
// modally:
//
//   QWidget* w = forms::crea("frmSelProcedenciaDestino");
//   w->setProperty("origen", "Venta");
//   w->setProperty("receptor", QVariant::fromValue<QObject*>(this));
//   forms::muestraModal(w);
//
// Aceptar writes into the receiver, in this order, the Qt properties
// nombreExplotacion, municipioExplotacion and idProvincia (declared or
// dynamic), the text of its text box (found by object name, so its change
// handling runs), then the key property (a qint32). Without a receiver the
// open window named by `origen` is used.

#include <QDialog>
#include <QPointer>

#include "movements/Procedencias.h"

class QLabel;
class QTableView;

namespace db {
class ModeloTabla;
}

class frmSelProcedenciaDestino : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString origen MEMBER origen)
  Q_PROPERTY(QObject* receptor READ receptor WRITE setReceptor)
 public:
  explicit frmSelProcedenciaDestino(QWidget* padre = nullptr);

  QString origen;
  QObject* receptor() const { return receptor_; }
  void setReceptor(QObject* r) { receptor_ = r; }

  // Loads the lists (runs on the first showing otherwise).
  void carga();
  QString tipoSeleccion() const { return tipoSeleccion_; }
  QTableView* gridExplotaciones() const { return grids_[0]; }
  QTableView* gridMataderos() const { return grids_[1]; }
  QTableView* gridPlazas() const { return grids_[2]; }

 public slots:
  void cmdSalir_Click();  // Aceptar
  void cmdExit_Click();   // Salir

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void seleccion(movements::TipoFila tipo);
  void MuestraSeleccion();
  QWidget* destino(const movements::Receptor& r) const;
  // The receiver of `origen` for the window that opened the chooser.
  const movements::Receptor* receptorDe() const;
  int indice(movements::TipoFila t) const { return static_cast<int>(t); }

  QPointer<QObject> receptor_;
  QString tipoSeleccion_;
  bool cargada_ = false;
  db::ModeloTabla* modelos_[3];
  QTableView* grids_[3];
  QLabel* titulos_[3];
  QLabel* lblSeleccion_;
};
