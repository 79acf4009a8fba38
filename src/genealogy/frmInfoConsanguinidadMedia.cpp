/*
 * Lists the stored mean consanguinity runs in a grid and lets the user add, delete or choose one.
 * modo_ decides which buttons show: empty for upkeep, anything else for choosing. The grid is
 * refilled from the database after an add or a delete instead of editing the model. Choosing hands
 * the run's id to the study window above this one through a Qt property, then closes the dialog as
 * accepted.
 */
#include "genealogy/frmInfoConsanguinidadMedia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/ConsanguinidadMedia.h"
#include "genealogy/frmFechaConsanguinidadMedia.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using namespace genealogy;

frmInfoConsanguinidadMedia::frmInfoConsanguinidadMedia(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmInfoConsanguinidadMedia"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Each pair is a column heading and the field it shows. The id a_consanguinidadmedia has no
  // column, yet the handlers read it from the model by field name.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Fecha Consanguinidad"), QStringLiteral("Fecha")},
                                 {QStringLiteral("Media Total"), QStringLiteral("Total")},
                                 {QStringLiteral("Media Machos"), QStringLiteral("Machos")},
                                 {QStringLiteral("Media Hembras"), QStringLiteral("Hembras")}},
                                this);
  gridSelecInformes_ = new QTableView;
  gridSelecInformes_->setObjectName(QStringLiteral("gridSelecInformes"));
  gridSelecInformes_->setModel(modelo_);
  gridSelecInformes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridSelecInformes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSelecInformes_->setSelectionMode(QAbstractItemView::SingleSelection);
  gridSelecInformes_->verticalHeader()->hide();
  gridSelecInformes_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  btnAnadir_ = ui::Boton("btnAnadir", QStringLiteral("Anadir"));
  btnBorrar_ = ui::Boton("btnBorrar", QStringLiteral("Borrar"));
  cmdSeleccionar_ = ui::Boton("cmdSeleccionar", QStringLiteral("Seleccionar"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  auto* imgLogo = new QLabel;
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(imgLogo);
  botones->addStretch(1);
  for (QPushButton* b : {btnAnadir_, btnBorrar_, cmdSeleccionar_, cmdSalir}) botones->addWidget(b);
  auto* cuerpo = new QVBoxLayout(this);
  cuerpo->addWidget(gridSelecInformes_, 1);
  cuerpo->addLayout(botones);
  connect(btnAnadir_, &QPushButton::clicked, this, &frmInfoConsanguinidadMedia::btnAnadir_Click);
  connect(btnBorrar_, &QPushButton::clicked, this, &frmInfoConsanguinidadMedia::btnBorrar_Click);
  connect(cmdSeleccionar_, &QPushButton::clicked, this, &frmInfoConsanguinidadMedia::cmdSeleccionar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  // Needs the buttons above to exist, since ponModo shows and hides them. A caller that wants the
  // choosing mode sets modo after construction.
  ponModo({});
  CargaCalculosMedia();
  ui::SecuenciaCarga(this);
}

void frmInfoConsanguinidadMedia::ponModo(const QString& m) {
  modo_ = m;
  btnAnadir_->setVisible(modo_.isEmpty());
  btnBorrar_->setVisible(modo_.isEmpty());
  cmdSeleccionar_->setVisible(!modo_.isEmpty());
}

void frmInfoConsanguinidadMedia::CargaCalculosMedia() {
  modelo_->carga(MediasGuardadas(core::bd()));
  // Selecting row 0 makes it the current index, so Borrar and Seleccionar have a target straight
  // after loading; an empty list leaves none.
  if (modelo_->rowCount() > 0) gridSelecInformes_->selectRow(0);
}

void frmInfoConsanguinidadMedia::btnAnadir_Click() {
  forms::muestraModal(new frmFechaConsanguinidadMedia(this));
  CargaCalculosMedia();
}

void frmInfoConsanguinidadMedia::btnBorrar_Click() {
  const QModelIndex i = gridSelecInformes_->currentIndex();
  if (modelo_->rowCount() == 0 || !i.isValid()) return;
  if (core::PreguntaSiNo(QStringLiteral("¿Está seguro de eliminar el cálculo de la consanguinidad seleccionada?"))) {
    try {
      BorraMedia(core::bd(), modelo_->valor(i.row(), QStringLiteral("a_consanguinidadmedia")).toInt());
    } catch (const db::Error& e) {
      core::MuestraError(QStringLiteral("No se ha podido eliminar el cálculo: ") + e.mensaje());
    }
  }
  // Reloads after a refusal or a database error as well, which puts the selection back on the
  // first row.
  CargaCalculosMedia();
}

void frmInfoConsanguinidadMedia::cmdSeleccionar_Click() {
  const QModelIndex i = gridSelecInformes_->currentIndex();
  if (modelo_->rowCount() == 0 || !i.isValid()) return;
  if (!core::PreguntaSiNo(QStringLiteral("¿Está seguro de querer seleccionar éste cálculo para tomarlo de referencia "
                                         "en el cálculo de la consanguinida de la ganadería?")))
    return;
  // Climbs the chain of parents to the nearest widget named frmNuevoInfoCons and leaves the id
  // there as a property. For the id to arrive, this dialog must be opened beneath that window and
  // the object name must match exactly.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (w->objectName() == QLatin1String("frmNuevoInfoCons")) {
      w->setProperty("idConsanguinidadMedia",
                     modelo_->valor(i.row(), QStringLiteral("a_consanguinidadmedia")).toInt());
      break;
    }
  accept();
}
