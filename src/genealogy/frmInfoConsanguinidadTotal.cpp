/*
 * Lists the saved herd studies and opens the windows that create one or show one again. Those
 * windows are made by name through forms::crea, reparented to this dialog and run modally; the
 * list is then read again from the database, since a study may have been kept or dropped
 * meanwhile. Deleting works on the selected row and ends with the same reload.
 */
#include "genealogy/frmInfoConsanguinidadTotal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/EstudioGanaderia.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using namespace genealogy;

frmInfoConsanguinidadTotal::frmInfoConsanguinidadTotal(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoConsanguinidadTotal"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The id a_infocons, which the handlers need, is read from the model by field name and has no
  // column here.
  modelo_ = new db::ModeloTabla(
      {{QStringLiteral("F. de Creación"), QStringLiteral("Fecha")}, {QStringLiteral("Título"), QStringLiteral("Titulo")}},
      this);
  gridSelecInformes_ = new QTableView;
  gridSelecInformes_->setObjectName(QStringLiteral("gridSelecInformes"));
  gridSelecInformes_->setModel(modelo_);
  gridSelecInformes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridSelecInformes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSelecInformes_->setSelectionMode(QAbstractItemView::SingleSelection);
  gridSelecInformes_->verticalHeader()->hide();
  gridSelecInformes_->horizontalHeader()->setStretchLastSection(true);
  auto* btnAnadir = ui::Boton("btnAnadir", QStringLiteral("Anadir"));
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Previsualizar"));
  auto* btnBorrar = ui::Boton("btnBorrar", QStringLiteral("Borrar"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  for (QPushButton* b : {btnAnadir, cmdImprimir, btnBorrar, cmdSalir}) botones->addWidget(b);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(gridSelecInformes_, 1);
  cuerpo->addLayout(botones);
  connect(btnAnadir, &QPushButton::clicked, this, &frmInfoConsanguinidadTotal::btnAnadir_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmInfoConsanguinidadTotal::cmdImprimir_Click);
  connect(btnBorrar, &QPushButton::clicked, this, &frmInfoConsanguinidadTotal::btnBorrar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  CargaInformesGuardados();
  ui::SecuenciaCarga(this);
}

void frmInfoConsanguinidadTotal::CargaInformesGuardados() {
  modelo_->carga(EstudiosGuardados(core::bd()));
  // Fits the date column to the rows just loaded, so it runs after carga; the title column
  // stretches over the rest.
  gridSelecInformes_->resizeColumnToContents(0);
  if (modelo_->rowCount() > 0) gridSelecInformes_->selectRow(0);
}

void frmInfoConsanguinidadTotal::btnAnadir_Click() {
  QWidget* w = forms::crea(QStringLiteral("frmNuevoInfoCons"));
  if (!w) return;
  // setParent with a parent alone would reset the window flags and turn the window into an
  // embedded child, so its own flags are passed back in.
  w->setParent(this, w->windowFlags());
  forms::muestraModal(w);
  CargaInformesGuardados();
}

void frmInfoConsanguinidadTotal::cmdImprimir_Click() {
  const QModelIndex i = gridSelecInformes_->currentIndex();
  if (modelo_->rowCount() == 0 || !i.isValid()) {
    core::MuestraInformacion(QStringLiteral("No existe ningún informe guardado"));
    return;
  }
  QWidget* w = forms::crea(QStringLiteral("frmInfoConsGanaderia"));
  if (!w) return;
  // Both properties go in before the window is shown: frmInfoConsGanaderia loads idInforme in its
  // first showEvent, and Reimpresion keeps it from asking on closing whether to save.
  w->setProperty("idInforme", modelo_->valor(i.row(), QStringLiteral("a_infocons")).toInt());
  w->setProperty("Reimpresion", true);
  w->setParent(this, w->windowFlags());
  forms::muestraModal(w);
  CargaInformesGuardados();
}

void frmInfoConsanguinidadTotal::btnBorrar_Click() {
  const QModelIndex i = gridSelecInformes_->currentIndex();
  // The conditions run left to right, so the question appears only when a row is selected. The
  // reload below runs in either case and selects the first row again.
  if (modelo_->rowCount() > 0 && i.isValid() &&
      core::PreguntaSiNo(QStringLiteral("¿Está seguro de eliminar el informe de consanguinidad seleccionado?"))) {
    try {
      BorraEstudio(core::bd(), modelo_->valor(i.row(), QStringLiteral("a_infocons")).toInt());
    } catch (const db::Error& e) {
      core::MuestraError(QStringLiteral("No se ha podido eliminar el informe: ") + e.mensaje());
    }
  }
  CargaInformesGuardados();
}
