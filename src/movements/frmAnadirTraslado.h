/*
 * Sets out the transfer window on top of VentanaMovimiento, with two grids and the input widgets
 * held as members. Farm data come in from outside through the Q_PROPERTY members, while the chosen
 * animals are kept in elegidos_, which other code can read through elegidos() but not change.
 */
#pragma once
// Transfer of animals of the current herd from their farm to another farm.

#include <QList>

#include "movements/Traslados.h"
#include "movements/VentanaMovimiento.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;

namespace db {
class ModeloTabla;
}

class frmAnadirTraslado : public movements::VentanaMovimiento {
  Q_OBJECT
  Q_PROPERTY(bool TrasladoBaja MEMBER TrasladoBaja)
  Q_PROPERTY(qint32 nExplotacion MEMBER nExplotacion)
  Q_PROPERTY(QString nombreExplotacion MEMBER nombreExplotacion)
  Q_PROPERTY(QString municipioExplotacion MEMBER municipioExplotacion)
  Q_PROPERTY(QString idProvincia MEMBER idProvincia)
 public:
  explicit frmAnadirTraslado(QWidget* padre = nullptr);

  // Each of these fields backs the Q_PROPERTY of the same name, so a caller can set it through
  // setProperty without this header. When one is renamed, the macro and the strings that name it
  // must follow: setProperty with an undeclared name only creates a dynamic property and leaves
  // the field at its default.
  bool TrasladoBaja = false;
  qint32 nExplotacion = 0;
  QString nombreExplotacion, municipioExplotacion, idProvincia;

  QTableView* gridCompras() const { return gridCompras_; }
  QTableWidget* gridToros() const { return gridToros_; }
  const QList<movements::AnimalTraslado>& elegidos() const { return elegidos_; }

 public slots:
  void gridCompras_DblClick();
  void btnAceptar_Click();
  void btnEliminar_Click();
  void btnBaja_Click();
  void btnObserva_Click();
  void cmdfrmSelecProcedencia_Click();
  void cmdAyuda_Click();
  void btnBuscaCrotal_Click();
  void btnBuscaNumero_Click();
  void btnBuscar_Click();

 protected:
  void Form_Load() override;
  bool tecla(QKeyEvent* k, QWidget* foco) override;

 private:
  void cargaCandidatos();
  void ConfiguraGridTraslado();
  void CuentaToros();
  void muestraElegidos();
  int filaElegida() const;
  void quita(int fila);
  movements::OrdenTraslado orden_ = movements::OrdenTraslado::Nombre;
  QList<movements::AnimalTraslado> elegidos_;
  db::ModeloTabla* modelo_;
  QTableView* gridCompras_;
  QTableWidget* gridToros_;
  QLabel* lblNToros_;
  QLineEdit *txtBuscaCrotal_, *txtBusSexo_, *txtBuscaNumero_, *txtNombre_, *Combo_EXPLOTA_, *txtDocumSanitario_;
  QDateEdit* dtFechaBaja_;
  QCheckBox* ckDeclarado_;
};
