/*
 * Lists the saved report definitions and starts what can be done with the selected one: edit,
 * print, delete or view a summary, besides adding another. The key of a definition is kept in the
 * first cell of its row; actual reads it back and the button handlers pass it on. The list is
 * reread after the handlers that may change it and whenever the window becomes active, and the
 * selection is restored by key. The second dialog shows the columns and filters of one definition
 * without changing it.
 */
#include "genealogy/frmSelectInfoDatosgen.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "genealogy/CadenaDatosGen.h"
#include "genealogy/DefinicionDatosGen.h"
#include "genealogy/frmEditarInformeGenealogico.h"
#include "genealogy/frmFiltrosGenealogico.h"
#include "genealogy/RejillaDatosGen.h"
#include "platform/Formularios.h"
#include "platform/Informe.h"
#include "ui/Apariencia.h"
#include "ui/Constructores.h"

using namespace genealogy::datosgen;

namespace {

// The table owns the new item and deletes the one it replaces, so refilling a cell is fine. The
// extra value is stored only when given; the list uses it for the key in column 0.
void pon(QTableWidget* t, int fila, int columna, const QString& texto, const QVariant& dato = {}) {
  auto* c = new QTableWidgetItem(texto);
  if (dato.isValid()) c->setData(Qt::UserRole, dato);
  t->setItem(fila, columna, c);
}

}  // namespace

frmSelectInfoDatosgen::frmSelectInfoDatosgen(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmSelectInfoDatosgen"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  gridSelecInformes = rejillaLectura("gridSelecInformes", {QStringLiteral("F. de Creación"), QStringLiteral("Nombre"),
                                                    QStringLiteral("Descripción")});
  v->addWidget(gridSelecInformes);
  auto* b = new QHBoxLayout;
  auto* btnAnadir = ui::Boton("btnAnadir", QStringLiteral("Anadir"));
  auto* btnBorrar = ui::Boton("btnBorrar", QStringLiteral("Borrar"));
  auto* btnModificar = ui::Boton("btnModificar", QStringLiteral("Modificar"));
  auto* cmdImprimir = ui::Boton("cmdImprimir", QStringLiteral("Imprimir"));
  auto* cmdVerResumen = ui::Boton("cmdVerResumen", QStringLiteral("Ver Resumen"));
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  for (QPushButton* x : {btnAnadir, btnBorrar, btnModificar, cmdImprimir, cmdVerResumen, cmdSalir}) b->addWidget(x);
  v->addLayout(b);
  connect(btnAnadir, &QPushButton::clicked, this, &frmSelectInfoDatosgen::btnAnadir_Click);
  connect(btnBorrar, &QPushButton::clicked, this, &frmSelectInfoDatosgen::btnBorrar_Click);
  connect(btnModificar, &QPushButton::clicked, this, &frmSelectInfoDatosgen::btnModificar_Click);
  connect(cmdImprimir, &QPushButton::clicked, this, &frmSelectInfoDatosgen::cmdImprimir_Click);
  connect(cmdVerResumen, &QPushButton::clicked, this, &frmSelectInfoDatosgen::cmdVerResumen_Click);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this, ui::Divisores{1.5, 1.5});
  // Loading also selects a row if there is one, so the buttons have a definition to work on from
  // the start.
  CargaListaInformes();
}

// Coming back from another window rereads the list, which brings in changes made there. The event
// still goes on to QDialog.
bool frmSelectInfoDatosgen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) CargaListaInformes();
  return QDialog::event(e);
}

// Refills the grid and looks for the definition that was selected before. If it is gone, whatever
// row is still current stays selected, and the first row is taken only when none is.
void frmSelectInfoDatosgen::CargaListaInformes() {
  // Read before the rows are resized and refilled, since both change what actual returns.
  const qint64 antes = actual();
  db::Snapshot s = core::bd().snapshot(QStringLiteral(
      "SELECT idinforme, fechacreacion, Nombre, observaciones FROM T_INFORMES_DATOS_GENEALOGIA "
      "ORDER BY fechacreacion DESC"));
  // The rows must exist before pon puts items in them, so the count is set first.
  gridSelecInformes->setRowCount(s.recordCount());
  for (int i = 0; !s.eof(); s.moveNext(), ++i) {
    pon(gridSelecInformes, i, 0, informe::fecha(s.campo("fechacreacion")), s.campo("idinforme"));
    pon(gridSelecInformes, i, 1, s.campo("Nombre").toString());
    pon(gridSelecInformes, i, 2, s.campo("observaciones").toString());
  }
  selecciona(antes);
  if (actual() == 0 && gridSelecInformes->rowCount() > 0) gridSelecInformes->selectRow(0);
}

// Every row needs its first cell filled, because the item is used without a test;
// CargaListaInformes does this for each record. The value 0 means that nothing is selected, and
// the handlers stop on it.
qint64 frmSelectInfoDatosgen::actual() const {
  const int f = gridSelecInformes->currentRow();
  if (f < 0 || f >= gridSelecInformes->rowCount()) return 0;
  return gridSelecInformes->item(f, 0)->data(Qt::UserRole).toLongLong();
}

// Compares keys, not row numbers, as a definition may have moved after a reload. A key that is not
// in the grid leaves the selection as it was.
void frmSelectInfoDatosgen::selecciona(qint64 id) {
  for (int i = 0; i < gridSelecInformes->rowCount(); ++i)
    if (gridSelecInformes->item(i, 0)->data(Qt::UserRole).toLongLong() == id) gridSelecInformes->selectRow(i);
}

void frmSelectInfoDatosgen::btnAnadir_Click() {
  forms::abreModal(QStringLiteral("frmInfoDatosGenealogicos"), {});
  // The window is modal, so a definition saved in it is already stored when the list is read
  // again.
  CargaListaInformes();
}

void frmSelectInfoDatosgen::btnBorrar_Click() {
  const qint64 id = actual();
  if (id == 0) return;
  if (!core::PreguntaSiNo(QStringLiteral("¿Desea realmente elminar el informe especificado?"))) return;
  // A failed delete is told to the user and the list is reread either way, so the grid shows what
  // the database really holds.
  try {
    DefinicionDatosGen::borra(core::bd(), id);
  } catch (const db::Error& e) {
    core::MuestraError(QStringLiteral("No se ha podido borrar el informe: ") + e.mensaje());
  }
  CargaListaInformes();
}

void frmSelectInfoDatosgen::cmdImprimir_Click() {
  const qint64 id = actual();
  if (id == 0) return core::MuestraInformacion(QStringLiteral("No existe ningún informe a Imprimir."));
  // Printing passes through the filter window first, which is opened for the selected definition.
  abreCargada<frmFiltrosGenealogico>(this, id);
  CargaListaInformes();
}

void frmSelectInfoDatosgen::btnModificar_Click() {
  const qint64 id = actual();
  if (id == 0) return core::MuestraInformacion(QStringLiteral("No existe ningún informe a editar."));
  // The definition's own editor: its columns and scores, then on to widths, filters and the report.
  abreCargada<frmEditarInformeGenealogico>(this, id);
  CargaListaInformes();
}

void frmSelectInfoDatosgen::cmdVerResumen_Click() {
  const qint64 id = actual();
  if (id == 0) return;
  auto* r = new frmResumenGenInformes(this);
  // The key has to be set before carga, which reads the definition by it.
  r->idInforme = id;
  r->carga();
  // The summary deletes itself on close, so r must not be used after this call. Nothing can have
  // changed, and the list is not reread.
  forms::muestraModal(r);
}

// Builds the empty widgets only; carga fills them. Here gridSelecInformes lists the columns of one
// report, not the reports as in the other dialog.
frmResumenGenInformes::frmResumenGenInformes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmResumenGenInformes"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  lblNombre = new QLabel;
  lblNombre->setObjectName(QStringLiteral("lblNombre"));
  lblFecha = new QLabel;
  lblFecha->setObjectName(QStringLiteral("lblFecha"));
  lblObservaciones = new QLabel;
  lblObservaciones->setObjectName(QStringLiteral("lblObservaciones"));
  lblObservaciones->setWordWrap(true);
  f->addRow(QStringLiteral("Nombre"), lblNombre);
  f->addRow(QStringLiteral("Fecha Creacion"), lblFecha);
  f->addRow(QStringLiteral("Observaciones "), lblObservaciones);
  v->addLayout(f);
  auto* h = new QHBoxLayout;
  auto* campos = new QGroupBox(QStringLiteral("Campos del Informe"));
  auto* vc = new QVBoxLayout(campos);
  gridSelecInformes = rejillaLectura("gridSelecInformes", {QStringLiteral("Campo"), QStringLiteral("Tamaño del Campo")});
  vc->addWidget(gridSelecInformes);
  auto* filtros = new QGroupBox(QStringLiteral("Filtros"));
  auto* vf = new QVBoxLayout(filtros);
  lstFiltros = new QListWidget;
  lstFiltros->setObjectName(QStringLiteral("lstFiltros"));
  vf->addWidget(lstFiltros);
  h->addWidget(campos, 2);
  h->addWidget(filtros, 1);
  v->addLayout(h);
  auto* cmdSalir = ui::Boton("cmdSalir", QStringLiteral("Salir"));
  v->addWidget(cmdSalir, 0, Qt::AlignRight);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  ui::SecuenciaCarga(this);
}

// Needs idInforme to be set. It can be called again, since the grid is resized and overwritten and
// the filter list emptied first.
void frmResumenGenInformes::carga() {
  const DefinicionDatosGen d = DefinicionDatosGen::carga(core::bd(), idInforme);
  lblNombre->setText(d.nombre);
  lblFecha->setText(informe::fecha(d.fechacreacion));
  lblObservaciones->setText(d.observaciones);
  gridSelecInformes->setRowCount(d.columnas.size());
  for (int i = 0; i < d.columnas.size(); ++i) {
    pon(gridSelecInformes, i, 0, d.columnas[i].nombre);
    // Characters of the small type, whatever the stored size.
    const int caracteres = static_cast<int>(d.columnas[i].tamano / 567 / 0.15 + 0.1);
    // A stored size of 1701 gives 3, then 20, and 20.1 is cut to 20. The added 0.1 keeps a
    // quotient that falls just under a whole number from losing one.
    pon(gridSelecInformes, i, 1, QString::number(caracteres) + QStringLiteral(" carac"));
  }
  lstFiltros->clear();
  // A definition without filters leaves the list empty.
  if (!d.filtros.hay) return;
  const PreguntasFiltro& p = d.filtros;
  // Pairs each filter flag with its caption; the order here is the order on screen. Only the
  // filters in use are named, without any values.
  const std::pair<bool, const char*> lineas[] = {{p.fechabaja, "Fecha de Baja"}, {p.fechanacimiento, "Fecha de Nacimiento"},
                                                 {p.vivos, "Vivos"},          {p.crotal, "Crotal"},
                                                 {p.guarismo, "Guarismo"},    {p.sexo, "Sexo"},
                                                 {p.numero, "Numero"}};
  for (const auto& [si, texto] : lineas)
    if (si) lstFiltros->addItem(QString::fromUtf8(texto));
}
