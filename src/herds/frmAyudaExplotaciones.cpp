/*
 * Lets the user mark own farms and hands a marked one to another window. The marks are kept in the
 * farm rows of the database, not in the grid, so each change is written first and the list is then
 * read again. Opening clears old marks, a double-click changes one, and accepting reads the marked
 * farms back and uses modo to choose the receiving window and its fields. The grid's model also
 * writes edited cells straight into T_EXPLOTACIONES.
 */
#include "herds/frmAyudaExplotaciones.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "herds/Explotaciones.h"
#include "platform/Dialogos.h"
#include "platform/ModeloTabla.h"
#include "ui/Apariencia.h"
#include "ui/ControlesComunes.h"

using namespace herds;
namespace ctl = ui::ctl;

namespace {

// The picker's grid: its cells are edited in place into the farm row, and
// the mark shows as a check box.
class ModeloMarcas : public db::ModeloTabla {
 public:
  // The order of the columns matters: kSel, the numeric columns 2 and 3 in setData() and its list
  // of field names all count on it.
  explicit ModeloMarcas(QObject* padre)
      : db::ModeloTabla({{QStringLiteral("Numero Explotacion"), QStringLiteral("NumExplotacion")},
                         {QStringLiteral("Nombre"), QStringLiteral("Nombre")},
                         {QStringLiteral("Hectareas"), QStringLiteral("HECTAREAS")},
                         {QStringLiteral("UGM"), QStringLiteral("UGM")},
                         {QStringLiteral("Sel."), QStringLiteral("sel")}},
                        padre) {}

  static constexpr int kSel = 4;

  // The mark column gets a check box and no text editor; the other columns can be typed in.
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = db::ModeloTabla::flags(i);
    return i.column() == kSel ? f | Qt::ItemIsUserCheckable : f | Qt::ItemIsEditable;
  }

  QVariant data(const QModelIndex& i, int rol) const override {
    if (i.column() == kSel) {
      if (rol == Qt::CheckStateRole)
        return valor(i.row(), QStringLiteral("sel")).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
      // Without this the stored number would be drawn beside the check box.
      if (rol == Qt::DisplayRole) return {};
    }
    // Opens the editor with the text the cell shows, so the user corrects the value instead of
    // starting from an empty box.
    if (rol == Qt::EditRole) return db::ModeloTabla::data(i, Qt::DisplayRole);
    return db::ModeloTabla::data(i, rol);
  }

  // Returning false refuses the edit and leaves the stored row alone. The mark is accepted only as
  // a check state and saved as 1 or 0; the other columns only as edited text.
  bool setData(const QModelIndex& i, const QVariant& v, int rol) override {
    static const char* campos[] = {"NumExplotacion", "Nombre", "HECTAREAS", "UGM", "sel"};
    const qint32 id = static_cast<qint32>(valor(i.row(), QStringLiteral("A_Explotaciones")).toLongLong());
    QVariant nuevo = v;
    if (i.column() == kSel) {
      if (rol != Qt::CheckStateRole) return false;
      nuevo = v.toInt() == Qt::Checked ? 1 : 0;
    } else if (rol != Qt::EditRole) {
      return false;
    } else if (i.column() == 2 || i.column() == 3) {
      // Hectares and UGM must parse as numbers. Text that does not is refused with the message for
      // its column, before anything is written.
      bool ok = false;
      nuevo = NumeroONulo(v.toString(), &ok);
      if (!ok) {
        core::MuestraInformacion(i.column() == 2 ? kHectareasNoNumero : kUgmNoNumero);
        return false;
      }
    }
    core::bd().update(QStringLiteral("T_EXPLOTACIONES"), QStringLiteral("A_Explotaciones"), id,
                      {{QString::fromLatin1(campos[i.column()]), nuevo}});
    // Reads the list again so the grid shows what was really stored. The index i belongs to the
    // old rows, so do not use it after this.
    carga(DameExplotacionesPropias());
    return true;
  }
};

}  // namespace

frmAyudaExplotaciones::frmAyudaExplotaciones(const QString& modo_, QWidget* padre) : QDialog(padre), modo(modo_) {
  setObjectName(QStringLiteral("frmAyudaExplotaciones"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ = new ModeloMarcas(this);
  grid_ = ctl::rejilla("gridTientas", modelo_);
  // Double-click is left out of the edit triggers because it marks a farm here. Cells are edited
  // with the edit key or by clicking a cell already selected.
  grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid_->horizontalHeader()->setStretchLastSection(false);
  auto* btnAceptar = ctl::boton("btnAceptar", QStringLiteral("Aceptar"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* botones = ctl::fila({new QLabel(QStringLiteral("*Nota: Doble clik para seleccionar una explotación"))},
                            {btnAceptar, cmdSalir});
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Explotaciones propias")));
  raiz->addWidget(grid_, 1);
  raiz->addLayout(botones);

  connect(btnAceptar, &QPushButton::clicked, this, &frmAyudaExplotaciones::btnAceptar_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(grid_, &QTableView::doubleClicked, this, &frmAyudaExplotaciones::gridTientas_DblClick);

  // The rows do not depend on modo, so they can be loaded now even though a caller may set modo
  // later.
  Activa();
  ui::SecuenciaCarga(this);
}

// Marks from an earlier use would otherwise still be in the table and count as chosen. If clearing
// them fails, the user is told and the list still loads, showing the marks that remain.
void frmAyudaExplotaciones::Activa() {
  try {
    DesmarcaExplotaciones();
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se pudieron quitar las marcas de las explotaciones: %1").arg(e.mensaje()));
  }
  modelo_->carga(DameExplotacionesPropias());
  ctl::ponFila(grid_, 0);
  grid_->resizeColumnToContents(0);
}

void frmAyudaExplotaciones::gridTientas_DblClick() {
  const int fila = ctl::filaActual(grid_);
  if (fila < 0) return;
  const qint32 id = static_cast<qint32>(modelo_->valor(fila, QStringLiteral("A_Explotaciones")).toLongLong());
  // One marked farm at a time, except for the slaughter document.
  if (modo == QLatin1String("Origen") || modo == QLatin1String("Destino")) DesmarcaExplotaciones();
  InvierteMarcaExplotacion(id);
  modelo_->carga(DameExplotacionesPropias());
  // Loading replaces the rows, so the user's row is made current again by its number.
  ctl::ponFila(grid_, fila);
}

// What counts is the marks in the database, not the current row. With none, Yes keeps the window
// open to mark one and No closes it without writing to the other window.
void frmAyudaExplotaciones::btnAceptar_Click() {
  const db::Snapshot marcadas = DameExplotacionesMarcadas();
  if (marcadas.vacio()) {
    const auto r = dlg::dialogos().mensaje(
        {core::kTitulo, QStringLiteral("No ha seleccionado ninguna explotación,¿quiere seleccionarla ahora?"),
         dlg::Botones::SiNo, dlg::Icono::Informacion});
    if (r != dlg::Respuesta::Si) reject();
    return;
  }
  const QString nombre = core::LeeCampo(marcadas, QStringLiteral("nombre"));
  const qint32 id = static_cast<qint32>(marcadas.campo(QStringLiteral("a_explotaciones")).toLongLong());
  if (modo == QLatin1String("Destino")) {
    // The receiver is looked up by this exact name, so the spelling here must stay equal to that
    // window's object name. Text and key are written together, because the text alone would not
    // identify the farm.
    QWidget* w = ctl::receptor(this, QStringLiteral("frmAsiganrExlotacion"));
    ctl::escribe(w, "txtExplotacion", nombre);
    ctl::propiedad(w, "codExplotacion", id);
  } else if (modo == QLatin1String("Origen")) {
    QWidget* w = ctl::receptor(this, QStringLiteral("frmAsiganrExlotacion"));
    ctl::escribe(w, "txtExplotacionOrigen", nombre);
    ctl::propiedad(w, "codExplotacionOrigen", id);
  } else if (modo == QLatin1String("InformeSacrificios")) {
    QWidget* w = ctl::receptor(this, QStringLiteral("frmDocumSacrificios"));
    // This window gets the farm's number where the other two get its name, and its key goes to
    // codExplotacion although the text box is the origin one.
    ctl::escribe(w, "txtExplotacionOrigen", core::LeeCampo(marcadas, QStringLiteral("NumExplotacion")));
    ctl::propiedad(w, "codExplotacion", id);
  }
  // A modo that matches none of the three also ends here: the window closes as accepted with
  // nothing written.
  accept();
}
