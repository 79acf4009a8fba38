/*
 * Lists the herds of other breeders in a grid and opens the windows that add, edit or delete them.
 * The handlers take the herd from the grid's current row, through the key in its A_Ganaderias
 * column. After a change the rows are read again by Requery rather than patched in place, so the
 * grid follows the database. When opened for a farm, the window also shows a select button that
 * passes the herd's sigla, name and key to the farm window and closes.
 */
#include "herds/frmEditarGanaderias.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Ganaderias.h"
#include "herds/frmModifGanaderia.h"
#include "herds/frmNuevaGanaderiaGeneral.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"
#include "ui/frmMuestraTexto.h"

using namespace herds;
namespace ctl = ui::ctl;

frmEditarGanaderias::frmEditarGanaderias(bool Explotacion, QWidget* padre) : QDialog(padre), explotacion_(Explotacion) {
  setObjectName(QStringLiteral("frmEditarGanaderias"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  // Each pair is a heading and the column behind it. The loaded rows hold more than is shown:
  // A_Ganaderias and Observaciones are read through valor() without being grid columns, so the
  // query has to keep returning them.
  modelo_ = new db::ModeloTabla({{QStringLiteral("Sigla"), QStringLiteral("Sigla")},
                                 {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                                 {QStringLiteral("Propietario/Representante"), QStringLiteral("Representante")},
                                 {QStringLiteral("Telefono"), QStringLiteral("Telefono1")},
                                 {QStringLiteral("Telefono 2"), QStringLiteral("Telefono2")},
                                 {QStringLiteral("Fax"), QStringLiteral("Fax")}},
                                this);
  grid_ = ctl::rejilla("tdbExplotaciones", modelo_);
  // Sections 1 and 2, the name and the owner, share the spare width. They are positions in the
  // list above and must follow it if columns are moved.
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);

  auto* cmdAnadir = ctl::boton("cmdAnadir", QStringLiteral("Anadir"));
  auto* cmdModificar = ctl::boton("cmdModificar", QStringLiteral("Modificar"));
  auto* cmdEliminar = ctl::boton("cmdEliminar", QStringLiteral("Eliminar"));
  auto* cmdObservaciones = ctl::boton("cmdObservaciones", QStringLiteral("Observaciones"));
  cmdSeleccionar_ = ctl::boton("cmdSeleccionar", QStringLiteral("Seleccionar"));
  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdExit = ctl::boton("cmdExit", QStringLiteral("Salir"));

  auto* botones =
      ctl::fila({cmdAnadir, cmdModificar, cmdEliminar, cmdObservaciones, cmdSeleccionar_}, {btnAceptar, cmdExit});

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Ganaderías de otros ganaderos")));
  raiz->addWidget(grid_, 1);
  raiz->addLayout(botones);

  connect(cmdAnadir, &QPushButton::clicked, this, &frmEditarGanaderias::cmdAnadir_Click);
  connect(cmdModificar, &QPushButton::clicked, this, &frmEditarGanaderias::cmdModificar_Click);
  // A double-click edits even when the window was opened to pick a herd; picking goes through the
  // select button.
  connect(grid_, &QTableView::doubleClicked, this, &frmEditarGanaderias::cmdModificar_Click);
  connect(cmdEliminar, &QPushButton::clicked, this, &frmEditarGanaderias::cmdEliminar_Click);
  connect(cmdObservaciones, &QPushButton::clicked, this, &frmEditarGanaderias::cmdObservaciones_Click);
  connect(cmdSeleccionar_, &QPushButton::clicked, this, &frmEditarGanaderias::cmdSeleccionar_Click);
  connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  Requery();
  // Picking makes sense only when a farm is waiting for a herd.
  cmdSeleccionar_->setVisible(explotacion_);
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
}

// Reloads the rows and chooses the current one. A key of 0 or less means no preference.
void frmEditarGanaderias::Requery(qint32 ganaderia) {
  modelo_->carga(DameOtrasGanaderias());
  grid_->resizeColumnToContents(0);
  // Row 0 is set before the search, so a key that is no longer in the list, such as that of a
  // deleted herd, leaves the first row current.
  ctl::ponFila(grid_, 0);
  if (ganaderia <= 0) return;
  for (int i = 0; i < modelo_->rowCount(); ++i)
    if (modelo_->valor(i, QStringLiteral("A_Ganaderias")).toLongLong() == ganaderia) ctl::ponFila(grid_, i);
}

// Gives the key of the current herd, or 0 when no row is current, a value Requery takes as no
// preference.
qint32 frmEditarGanaderias::actual() const {
  const int fila = ctl::filaActual(grid_);
  return fila < 0 ? 0 : static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Ganaderias")).toLongLong());
}

// Cancelling the new-herd window skips the reload and so keeps the current row; accepting it
// returns to the first row.
void frmEditarGanaderias::cmdAnadir_Click() {
  auto* w = new frmNuevaGanaderiaGeneral(this);
  if (forms::muestraModal(w) == QDialog::Accepted) Requery();
}

void frmEditarGanaderias::cmdModificar_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No ha definido ninguna ganadería"));
    return;
  }
  // The key is taken before the window opens, so that the reload can return to the same herd even
  // if its row has moved. The reload happens whatever the window's result. Option 2 is what lets
  // frmModifGanaderia edit the sigla.
  const qint32 editada = actual();
  forms::muestraModal(new frmModifGanaderia(2, editada, this));
  Requery(editada);
}

// Deletion needs a typed confirmation and then a yes; refusing either one leaves the data and the
// current row alone.
void frmEditarGanaderias::cmdEliminar_Click() {
  if (modelo_->rowCount() == 0) {
    core::MuestraInformacion(QStringLiteral("No tiente ganaderías definidas"));
    return;
  }
  if (!core::ConfirmaTecleando(QStringLiteral("Va a eliminar la ganadería seleccionada"))) return;
  if (!core::PreguntaSiNo(QStringLiteral("¿Esta seguro de querer eleiminar la ganadería seleccionada?"))) return;
  // An empty string means the herd was deleted. With an error the list is reloaded as well, so it
  // shows what is really stored.
  const QString error = EliminaGanaderiaOtra(actual());
  if (!error.isEmpty()) core::MuestraAviso(error);
  Requery();
}

// Without a current row the notes window still opens, with an empty text.
void frmEditarGanaderias::cmdObservaciones_Click() {
  const int fila = ctl::filaActual(grid_);
  const QString notas =
      fila < 0 ? QString() : core::TextoDeValor(modelo_->valor(fila, QStringLiteral("Observaciones")));
  frmMuestraTexto::Muestra(QStringLiteral("Obsevaciones Gandería"), notas, false, this);
}

void frmEditarGanaderias::cmdSeleccionar_Click() {
  const int fila = ctl::filaActual(grid_);
  // With no current row there is nothing to hand over, and the window stays open. The call below
  // finds PonGanaderiaExterna by name at run time, so its name and its argument types, two QString
  // and a qint32, must match the receiver's; the compiler does not check them.
  if (fila < 0) return;
  // The farm window that asked for the herd takes it.
  if (QWidget* destino = ctl::receptor(this, QStringLiteral("frmAnadirExplotacion")))
    QMetaObject::invokeMethod(destino, "PonGanaderiaExterna",
                              Q_ARG(QString, core::TextoDeValor(modelo_->valor(fila, QStringLiteral("sigla")))),
                              Q_ARG(QString, core::TextoDeValor(modelo_->valor(fila, QStringLiteral("nombre")))),
                              Q_ARG(qint32, actual()));
  accept();
}
