/*
 * Lists the user's own farms and, on a double click, writes the chosen farm's number into the box
 * txtNumExplotacion of another window. Which window depends on opcion, given by the caller and
 * matched against a fixed table. The constructor loads the rows once.
 */
#include "herds/frmSelectExplotacion.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Explotaciones.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

frmSelectExplotacion::frmSelectExplotacion(const QString& opcion_, QWidget* padre) : QDialog(padre), opcion(opcion_) {
  setObjectName(QStringLiteral("frmSelectExplotacion"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Hectareas"), QStringLiteral("HECTAREAS")},
                                 {QStringLiteral("UGM"), QStringLiteral("UGM")}},
                                this);
  grid_ = ctl::rejilla("gridTientas", modelo_);
  // Column 1 must exist before its mode can be set, so this follows the creation of the grid with
  // its model. The name takes the spare width in place of the last column.
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);
  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* btnSalir = ctl::boton("btnSalir", QStringLiteral("Salir"));
  auto* botones =
      ctl::fila({new QLabel(QStringLiteral("* Doble Click para seleccionar Explotación"))}, {btnAceptar, btnSalir});
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Explotaciones propias")));
  raiz->addWidget(grid_, 1);
  raiz->addLayout(botones);

  // Aceptar only closes the dialog; the writing is done by the double click, which leaves it open.
  connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(grid_, &QTableView::doubleClicked, this, &frmSelectExplotacion::gridTientas_DblClick);

  modelo_->carga(DameExplotacionesPropias());
  grid_->resizeColumnToContents(0);
  ctl::ponFila(grid_, 0);
  ui::SecuenciaCarga(this);
}

void frmSelectExplotacion::gridTientas_DblClick() {
  const int fila = ctl::filaActual(grid_);
  if (fila < 0) return;
  // Pairs each opcion with the object name of its receiving window. With "LidiaAlta" the number
  // goes to frmLidiasGrandes2. The comparison is exact and the keys differ, so one window at most
  // is written; an opcion outside the table writes nothing. A new caller needs its own pair here.
  static const QList<QPair<QString, QString>> receptores = {
      {QStringLiteral("TientaAlta"), QStringLiteral("frmTientasGrandes2")},
      {QStringLiteral("TientaEditar"), QStringLiteral("frmTientasGrandes3")},
      {QStringLiteral("LidiaAlta"), QStringLiteral("frmLidiasGrandes2")},
      {QStringLiteral("LidiaEditar"), QStringLiteral("frmLidiasGrandes3")},
      {QStringLiteral("Tienta"), QStringLiteral("frmTientasGrande")}};
  for (const auto& r : receptores)
    if (opcion == r.first)
      ctl::escribe(ctl::receptor(this, r.second), "txtNumExplotacion",
                   core::TextoDeValor(modelo_->valor(fila, QStringLiteral("numexplotacion"))));
}
