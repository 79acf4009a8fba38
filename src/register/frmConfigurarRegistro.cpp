/*
 * Shows the farms in a grid that is filled once, while the dialog is being built, and offers
 * nothing but a button to leave.
 */
#include "register/frmConfigurarRegistro.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/ModeloTabla.h"
#include "register/ConfRegistro.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

namespace ctl = ui::ctl;

frmConfigurarRegistro::frmConfigurarRegistro(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConfigurarRegistro"));
  // The dialog is deleted when it closes, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  auto* modelo = new db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                                      {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                      {QStringLiteral("Raza"), QStringLiteral("Raza")},
                                      {QStringLiteral("B. Inicial Machos"), QStringLiteral("BalanceInicialM")},
                                      {QStringLiteral("B. Inicial Hembras"), QStringLiteral("BalanceInicialH")}},
                                     this);
  gridTientas_ = ctl::rejilla("gridTientas", modelo);
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Exit"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(gridTientas_, 1);
  raiz->addLayout(ctl::fila({}, {cmdExit}));
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  modelo->carga(registro::DameExplotacionesGanaderia());
  // Must follow the load, since the widths are measured from the cells present.
  gridTientas_->resizeColumnsToContents();
  // The spare width goes to column 1, the name, and not to the last column. Setting it to stretch
  // after the resize replaces its measured width, while the other columns keep theirs.
  gridTientas_->horizontalHeader()->setStretchLastSection(false);
  gridTientas_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  ctl::ponFila(gridTientas_, 0);
}
