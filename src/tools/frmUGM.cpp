/*
 * Shows the own farms in a grid and computes the UGM of the current one on request.
 * btnAceptar_Click takes the farm's key from the grid's model, shows the figure, stores it only
 * after a Yes, and then calls carga() again so that the grid shows what the table holds.
 */
#include "tools/frmUGM.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "tools/Utilidades.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

namespace ctl = ui::ctl;

frmUGM::frmUGM(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmUGM"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  // Each pair is a column title and the query field it shows; the names must match those selected
  // in carga().
  dynExplotaciones_ = new db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                                           {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                           {QStringLiteral("Hectareas"), QStringLiteral("HECTAREAS")},
                                           {QStringLiteral("UGM"), QStringLiteral("UGM")}},
                                          this);
  gridTientas_ = ctl::rejilla("gridTientas", dynExplotaciones_);
  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Calculo de UGM(Unidad Ganado Mayor)"), "Label1"));
  raiz->addWidget(gridTientas_, 1);
  raiz->addLayout(ctl::fila({btnAceptar}, {cmdExit}));
  connect(btnAceptar, &QPushButton::clicked, this, &frmUGM::btnAceptar_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);

  ui::SecuenciaCarga(this);
  carga();
  // Section 1 is Nombre, the second column given to the model, and it takes the spare width.
  gridTientas_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  ctl::ponFila(gridTientas_, 0);
}

// A_Explotaciones has no column in the grid, but it must stay in the query because
// btnAceptar_Click reads it from the model by name.
void frmUGM::carga() {
  dynExplotaciones_->carga(core::bd().snapshot(
      QStringLiteral("SELECT A_Explotaciones, NumExplotacion, Nombre, HECTAREAS, UGM FROM T_EXPLOTACIONES "
                     "WHERE Propia = 1 ORDER BY Nombre")));
}

void frmUGM::btnAceptar_Click() {
  if (dynExplotaciones_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No ha definido ninguna explotación."));
    return;
  }
  // The row number is kept because the reload after saving replaces the rows, and the same
  // position is selected again at the end.
  const int fila = ctl::filaActual(gridTientas_);
  const qint64 id = dynExplotaciones_->valor(fila, QStringLiteral("A_Explotaciones")).toLongLong();
  const qint32 ugm = tools::CalculaUGM(id);
  core::MuestraInformacion(QStringLiteral("Usted tiene %1 UGM en esta explotación.").arg(ugm));
  if (dlg::dialogos().mensaje({g::tituloAplicacion, QStringLiteral("¿Desea guardar este calculo?"),
                               dlg::Botones::SiNo, dlg::Icono::Ninguno}) != dlg::Respuesta::Si)
    return;
  // A failed save returns before the reload, so the grid keeps its rows and selection.
  try {
    tools::GuardaUGM(id, ugm);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  carga();
  ctl::ponFila(gridTientas_, fila);
}
