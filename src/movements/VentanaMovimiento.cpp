/*
 * Base of the movement windows, plus free helpers for their grids and keys. Form_Load runs a
 * single time, from carga or from the first showing, whichever comes first, and key presses are
 * passed to the virtual tecla, which a window overrides to handle its shortcuts. The builders
 * create controls that belong to the window, so a subclass only has to place them.
 */
#include "movements/VentanaMovimiento.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "core/Globales.h"
#include "platform/ModeloTabla.h"
#include "ui/CajaFecha.h"
#include "ui/Constructores.h"
#include "ui/TeclasPrevias.h"

namespace movements {

VentanaMovimiento::VentanaMovimiento(const char* nombre, QWidget* padre) : QDialog(padre) {
  setObjectName(QString::fromLatin1(nombre));
  // The dialog deletes itself when it closes, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(g::tituloAplicacion);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The lambda calls tecla when a key arrives, not now, so the override of the derived class is
  // reached although this is the base constructor.
  ui::PreviaTeclas(this, [this](QKeyEvent* k, QWidget* foco) { return tecla(k, foco); });
}

void VentanaMovimiento::carga() {
  if (cargada_) return;
  // Set before Form_Load, so that a showing caused by the load itself does not start it again.
  cargada_ = true;
  setWindowTitle(g::tituloAplicacion);
  Form_Load();
}

void VentanaMovimiento::showEvent(QShowEvent* e) {
  carga();
  QDialog::showEvent(e);
}

bool VentanaMovimiento::tecla(QKeyEvent*, QWidget*) { return false; }

QPushButton* VentanaMovimiento::boton(const char* nombre, const QString& texto) {
  return ui::Boton(nombre, texto, this);
}

QLineEdit* VentanaMovimiento::caja(const char* nombre, int maximo) { return ui::Caja(nombre, maximo, this); }

QLabel* VentanaMovimiento::etiqueta(const QString& texto, const char* nombre) {
  auto* l = new QLabel(texto, this);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

QTableView* VentanaMovimiento::rejilla(const char* nombre, db::ModeloTabla* modelo) {
  QTableView* g = Rejilla(nombre, modelo);
  // Rejilla creates the grid without a parent; this makes the window its owner. The view does not
  // own the model, which must live as long as the grid.
  g->setParent(this);
  return g;
}

QTableWidget* VentanaMovimiento::listaElegidos(const char* nombre) {
  auto* g = new QTableWidget(this);
  g->setObjectName(QString::fromLatin1(nombre));
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  return g;
}

ui::CajaFecha* VentanaMovimiento::selectorFecha(const char* nombre, QWidget* dentro) {
  auto* d = new ui::CajaFecha(dentro ? dentro : this);
  d->setObjectName(QString::fromLatin1(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

char LetraControl(const QKeyEvent* k) {
  // Other modifiers are not looked at: Ctrl+Shift+A gives 'A' too.
  if (!(k->modifiers() & Qt::ControlModifier)) return 0;
  if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) return static_cast<char>('A' + (k->key() - Qt::Key_A));
  return 0;
}

void EnMayusculas(QLineEdit* caja) {
  QObject::connect(caja, &QLineEdit::textChanged, caja, [caja](const QString& t) {
    const QString m = t.toUpper();
    // setText emits textChanged again; the second time the text is already in capitals and the
    // chain ends.
    if (m != t) {
      caja->setText(m);
      caja->setCursorPosition(m.size());
    }
  });
}

QTableView* Rejilla(const char* nombre, db::ModeloTabla* modelo) {
  auto* g = new QTableView;
  g->setObjectName(QString::fromLatin1(nombre));
  g->setModel(modelo);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setAlternatingRowColors(true);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

int FilaActual(QTableView* grid) {
  if (!grid->model() || grid->model()->rowCount() == 0) return -1;
  // With rows but no current one it answers 0, so callers then act on the first row.
  return grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
}

void PonFila(QTableView* grid, int fila) {
  if (!grid->model() || fila < 0 || fila >= grid->model()->rowCount()) return;
  grid->setCurrentIndex(grid->model()->index(fila, 0));
  grid->selectRow(fila);
}

}  // namespace movements
