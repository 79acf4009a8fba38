/*
 * Lists the herds that can be sellers and writes the sigla and name of the chosen one straight
 * into the purchase window's boxes. The constructor loads the table once; a click, or Aceptar
 * through the same slot, does the writing. Nothing is returned to the caller but the dialog's
 * result.
 */
#include "herds/frmSeleccionaGanaderias.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/TeclasPrevias.h"

using namespace herds;
namespace ctl = ui::ctl;

frmSeleccionaGanaderias::frmSeleccionaGanaderias(const QString& origen_, QWidget* padre)
    : QDialog(padre), origen(origen_) {
  setObjectName(QStringLiteral("frmSeleccionaGanaderias"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new db::ModeloTabla(
      {{QStringLiteral("Sigla"), QStringLiteral("Sigla")}, {QStringLiteral("Nombre"), QStringLiteral("Nombre")}}, this);
  grid_ = ctl::rejilla("tdbExplotaciones", modelo_);
  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* botones = ctl::fila({}, {btnAceptar, cmdSalir});
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Ganadería vendedora")));
  raiz->addWidget(grid_, 1);
  raiz->addLayout(botones);

  connect(btnAceptar, &QPushButton::clicked, this, &frmSeleccionaGanaderias::btnAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(grid_, &QTableView::clicked, this, &frmSeleccionaGanaderias::tdbExplotaciones_Click);

  modelo_->carga(DameGanaderiasVendedoras());
  // The width is measured once from the rows present, so this follows the load.
  grid_->resizeColumnToContents(0);
  // Starts on the first row, so Aceptar or Enter can work without a click.
  ctl::ponFila(grid_, 0);
  ui::EnterAcepta(grid_, btnAceptar);
  ui::SecuenciaCarga(this);
}

// Does nothing without a current row or when origen is not "AnadirCompra", its default being
// empty.
void frmSeleccionaGanaderias::tdbExplotaciones_Click() {
  const int fila = ctl::filaActual(grid_);
  if (fila < 0 || origen != QLatin1String("AnadirCompra")) return;
  QWidget* w = ctl::receptor(this, QStringLiteral("frmAnadirCompra"));
  ctl::escribe(w, "txtSigla", core::TextoDeValor(modelo_->valor(fila, QStringLiteral("sIGLA"))));
  ctl::escribe(w, "lblGanaderia", core::TextoDeValor(modelo_->valor(fila, QStringLiteral("nombre"))));
}

void frmSeleccionaGanaderias::btnAceptar_Click() {
  // Writes again, since the row may have been changed with the arrow keys, which send no click.
  tdbExplotaciones_Click();
  accept();
}
