/*
 * Lists the lots that LotesParto finds for a mother and a birth date, and returns the sire of the
 * one chosen. Both buttons end in devuelve(), which stores the sire's id, or -1 when the user
 * leaves, and closes the window. idMadre and fechaNacimiento must be set before the first show,
 * since the list is read only then.
 */
#include "reproduction/frmmuestralotes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "reproduction/Lotes.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

namespace reproduction {

frmmuestralotes::frmmuestralotes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmmuestralotes"));
  auto* raiz = new QVBoxLayout(this);
  gridSelecEjemplares = new QTableView(this);
  gridSelecEjemplares->setObjectName(QStringLiteral("gridSelecEjemplares"));
  modelo_ = new db::ModeloTabla({{QStringLiteral("F. Inicio (1)"), QStringLiteral("fechaini_grid")},
                                 {QStringLiteral("F. Fin (1)"), QStringLiteral("ffin_grid")},
                                 {QStringLiteral("N. Madre (2)"), QStringLiteral("NombreH_grd")},
                                 {QStringLiteral("Gmo. M."), QStringLiteral("cg_h")},
                                 {QStringLiteral("N. Padre (3)"), QStringLiteral("NombreM_grd")},
                                 {QStringLiteral("Gmo. P."), QStringLiteral("cg_m")}},
                                this);
  gridSelecEjemplares->setModel(modelo_);
  // Whole single rows are selected because the choice is a lot, not a cell; cmdSeleccionar_Click
  // uses only the row of the current index.
  gridSelecEjemplares->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridSelecEjemplares->setSelectionMode(QAbstractItemView::SingleSelection);
  gridSelecEjemplares->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridSelecEjemplares->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  gridSelecEjemplares->verticalHeader()->hide();
  raiz->addWidget(gridSelecEjemplares, 1);
  const QList<QPair<const char*, QString>> leyendas = {
      {"lblInfo1", QStringLiteral("(1) Las fechas de INICIO y FIN son las reales, apareciendo entre paréntesis las "
                                  "ajustadas + - 15 días")},
      {"lblInfo2", QStringLiteral("(2) El nombre de la madre aparece en formato <CODIGO> - <NOMBRE> - <CROTAL>")},
      {"lblInfo3", QStringLiteral("(3) El nombre del padre aparece en formato <CODIGO> - <NOMBRE>")}};
  // The (1), (2) and (3) in the column captions refer to these legends, so the two lists must be
  // changed together.
  for (const auto& l : leyendas) {
    auto* e = new QLabel(l.second, this);
    e->setObjectName(QString::fromLatin1(l.first));
    raiz->addWidget(e);
  }
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  auto* sel = ui::Boton("cmdSeleccionar", QStringLiteral("Seleccionar"), this);
  auto* salir = ui::Boton("btnSalir", QStringLiteral("Salir"), this);
  connect(sel, &QPushButton::clicked, this, &frmmuestralotes::cmdSeleccionar_Click);
  connect(salir, &QPushButton::clicked, this, &frmmuestralotes::btnSalir_Click);
  botones->addWidget(sel);
  botones->addWidget(salir);
  raiz->addLayout(botones);
  ui::SecuenciaCarga(this, ui::Divisores{1.2, 1.2});
}

void frmmuestralotes::showEvent(QShowEvent* e) {
  if (!cargado_) {
    cargado_ = true;
    modelo_->carga(LotesParto(core::bd(), idMadre, fechaNacimiento));
    // Makes the first lot current, so Seleccionar works without a click on the grid first.
    if (modelo_->rowCount() > 0) gridSelecEjemplares->setCurrentIndex(modelo_->index(0, 0));
  }
  QDialog::showEvent(e);
}

// Leaves the result in two places: the member, for code that holds this dialog, and a property of
// the births window if that is open. Leaving also ends in accept(), so the dialog's result code
// does not tell a choice from none; only the value -1 does.
void frmmuestralotes::devuelve(qint32 semental) {
  VL_A_FichasP = semental;
  if (QWidget* partos = forms::busca(QStringLiteral("frmAnadirPartos")))
    partos->setProperty("VL_A_FichasP", semental);
  accept();
}

void frmmuestralotes::cmdSeleccionar_Click() {
  const QModelIndex i = gridSelecEjemplares->currentIndex();
  // With an empty list there is no current index, so the button does nothing and the window stays
  // open.
  if (!i.isValid()) return;
  // The sire's id is read from a field of the row that has no column in the grid.
  devuelve(modelo_->valor(i.row(), QStringLiteral("A_Fichas_Semental")).toInt());
}

// Passing -1 overwrites any earlier sire, so a choice made before does not survive leaving by this
// button.
void frmmuestralotes::btnSalir_Click() { devuelve(-1); }

}  // namespace reproduction
