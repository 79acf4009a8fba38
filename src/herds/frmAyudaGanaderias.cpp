/*
 * Shows the herds to choose from and writes the double-clicked one into the window that asked for
 * it. origen does two jobs: it is passed to the query that fills the list on first showing, and it
 * selects the receiving window and fields on a double-click. It must therefore be set before the
 * window is shown.
 */
#include "herds/frmAyudaGanaderias.h"

#include <QHBoxLayout>
#include <QHeaderView>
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

using namespace herds;
namespace ctl = ui::ctl;

namespace {

// Reads a field of a row as text, whether or not the grid shows it as a column.
QString campo(db::ModeloTabla* m, int fila, const char* nombre) {
  return core::TextoDeValor(m->valor(fila, QString::fromLatin1(nombre)));
}

}  // namespace

// Loads no rows, because a window opened by name is built with an empty origen and receives the
// real one afterwards.
frmAyudaGanaderias::frmAyudaGanaderias(const QString& origen_, QWidget* padre) : QDialog(padre), origen(origen_) {
  setObjectName(QStringLiteral("frmAyudaGanaderias"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);

  modelo_ =
      new db::ModeloTabla({{QStringLiteral("sigla"), QStringLiteral("sigla")},
                           {QStringLiteral("Denominación de la Ganadería"), QStringLiteral("Nombre")},
                           {QStringLiteral("Nombre del Propietario o Representante"), QStringLiteral("Representante")}},
                          this);
  grid_ = ctl::rejilla("tbgGanaderias", modelo_);
  grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  auto* nota = new QLabel(QStringLiteral("*Nota: Doble click para seleccionar"));
  auto* btnSalir = ctl::boton("btnSalir", QStringLiteral("Salir"));
  auto* cmdSalir = ctl::boton("cmdSalir", QStringLiteral("Salir"));
  auto* botones = ctl::fila({}, {btnSalir, cmdSalir});
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(ctl::titulo(QStringLiteral("Ganaderías")));
  raiz->addWidget(grid_, 1);
  raiz->addWidget(nota);
  raiz->addLayout(botones);

  connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
  connect(grid_, &QTableView::doubleClicked, this, &frmAyudaGanaderias::tbgGanaderias_DblClick);

  ui::SecuenciaCarga(this);
}

void frmAyudaGanaderias::showEvent(QShowEvent* e) {
  // Loads once, on the first showing, and before the base class handles the event. Changing origen
  // later does not reload the rows, but it does change where a double-click writes.
  if (!cargada_) {
    cargada_ = true;
    modelo_->carga(DameGanaderiasAyuda(origen));
    grid_->resizeColumnToContents(0);
    ctl::ponFila(grid_, 0);
  }
  QDialog::showEvent(e);
}

// Writes the choice at once and does not close the window, so another double-click replaces the
// first choice until the user leaves. An origen that matches no branch writes nothing.
void frmAyudaGanaderias::tbgGanaderias_DblClick() {
  const int fila = ctl::filaActual(grid_);
  if (fila < 0) return;
  const QString sigla = campo(modelo_, fila, "sigla"), nombre = campo(modelo_, fila, "nombre");
  // The key is not among the visible columns but must be in the query's rows; only the two
  // transfer cases pass it on.
  const qint32 id = static_cast<qint32>(modelo_->valor(fila, QStringLiteral("a_ganaderias")).toLongLong());
  if (origen == QLatin1String("AyudaAltaGeneral")) {
    QWidget* w = ctl::receptor(this, QStringLiteral("frmAltaEjemplar"));
    ctl::escribe(w, "txtSigla", sigla);
    ctl::escribe(w, "lblGanaderia", nombre);
    // The sigla now comes from the herd list, so the mark for a wrong one is taken off along with
    // writing it.
    ctl::propiedad(w, "SiglaMalPuesta", false);
  } else if (origen == QLatin1String("Ventas")) {
    QWidget* w = ctl::receptor(this, QStringLiteral("frmEditarVenta"));
    ctl::escribe(w, "txtSigla", sigla);
    ctl::escribe(w, "lblGanaderia", nombre);
  } else if (origen == QLatin1String("TraspasoGanaderiaOrigen")) {
    // The transfer window works with the herd's name and key and gets no sigla. Origin and
    // destination go to separate fields, so choosing one leaves the other as it was.
    QWidget* w = ctl::receptor(this, QStringLiteral("frmAsignarGanaderia"));
    ctl::escribe(w, "txtGanaderiaOrigen", nombre);
    ctl::propiedad(w, "codGanaderiaOrigen", id);
  } else if (origen == QLatin1String("TraspasoGanaderiaDestino")) {
    QWidget* w = ctl::receptor(this, QStringLiteral("frmAsignarGanaderia"));
    ctl::escribe(w, "txtGanaderiaDestino", nombre);
    ctl::propiedad(w, "codGanaderiaDestino", id);
  }
}
