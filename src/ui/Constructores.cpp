/*
 * Builds the common controls with their object names, and places and sizes what goes with a grid.
 * The names matter: the colour scheme picks its rules by them, so a renamed control may be painted
 * differently. Most builders return a widget the caller can go on setting up, and without a parent
 * it belongs to nobody until a layout or the caller adopts it. The grid helpers work on a view
 * that already has its model.
 */
#include "ui/Constructores.h"

#include <QAbstractItemDelegate>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/TextoEntero.h"

namespace ui {

QPushButton* Boton(const char* nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromUtf8(nombre));
  // In a dialog Qt makes push buttons auto-default, and Enter would then press one of them.
  b->setAutoDefault(false);
  b->setMinimumHeight(30);
  // A picker's "..." stays narrow beside its box.
  b->setMinimumWidth(texto == QLatin1String("...") ? 30 : std::max(96, b->sizeHint().width()));
  return b;
}

void BotonDeBarra(QPushButton* b) {
  QString texto = b->text();
  // Drops the shortcut marks so that only the drawn characters are measured. The doubled mark is
  // set aside first, or the removal would take it too: "A&&B &C" becomes "A&B C".
  texto.replace(QLatin1String("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
  const int margen = 2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                          b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
  // Replaces the minimum of 96 that Boton sets. With a 40 pixel text, a margin of 6 and a frame of
  // 2 it gives 40 + 16 + 8 = 64. Measured once, so a new text or font needs another call.
  b->setMinimumWidth(b->fontMetrics().horizontalAdvance(texto) + margen + 8);
}

QRadioButton* Opcion(const char* nombre, const QString& texto, QWidget* padre, bool marcada) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(QString::fromUtf8(nombre));
  o->setChecked(marcada);
  return o;
}

QRadioButton* Opcion(const char* nombre, const QString& texto, QLayout* capa, bool marcada, QButtonGroup* grupo) {
  // The cast picks the overload that takes a widget; a bare nullptr would fit all three.
  auto* o = Opcion(nombre, texto, static_cast<QWidget*>(nullptr), marcada);
  if (grupo) grupo->addButton(o);
  capa->addWidget(o);
  return o;
}

// `grupo` must not be null. A button group does not own its buttons, so the caller still has to
// place this one in a layout or give it a parent.
QRadioButton* Opcion(const char* nombre, const QString& texto, QButtonGroup* grupo, bool marcada) {
  auto* o = Opcion(nombre, texto, static_cast<QWidget*>(nullptr), marcada);
  grupo->addButton(o);
  return o;
}

QCheckBox* Casilla(const char* nombre, const QString& texto, QWidget* padre, bool marcada) {
  auto* c = new QCheckBox(texto, padre);
  c->setObjectName(QString::fromUtf8(nombre));
  c->setChecked(marcada);
  return c;
}

QLabel* Etiqueta(const char* nombre, const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromUtf8(nombre));
  return l;
}

QTableView* Rejilla(const char* nombre, QAbstractItemModel* modelo, QWidget* padre) {
  auto* t = new QTableView(padre);
  t->setObjectName(QString::fromUtf8(nombre));
  // The view does not own the model, which must be kept alive elsewhere.
  t->setModel(modelo);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->horizontalHeader()->setStretchLastSection(true);
  t->verticalHeader()->hide();
  return t;
}

// Links neighbours pair by pair. A null entry drops both pairs it is in, so {a, null, b} does not
// link a to b. Qt links only widgets of one window, so call this once they are all placed in it.
void OrdenTabulacion(const QList<QWidget*>& orden) {
  for (int i = 1; i < orden.size(); ++i)
    if (orden[i - 1] && orden[i]) QWidget::setTabOrder(orden[i - 1], orden[i]);
}

QLineEdit* Caja(const char* nombre, int maximo, QWidget* padre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromUtf8(nombre));
  LimitaTexto(c, maximo);
  return c;
}

CajasClave DialogoClave(QDialog* dialogo, int maximo) {
  auto etiqueta = [](const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  CajasClave c;
  c.txtNombre = Caja("txtNombre", maximo);
  c.txtClave = Caja("txtClave", maximo);
  c.txtClave->setEchoMode(QLineEdit::Password);
  auto* campos = new QFormLayout;
  campos->addRow(etiqueta("lblNombre", QStringLiteral("Nombre de Usuario:")), c.txtNombre);
  campos->addRow(etiqueta("lblClave", QStringLiteral("Clave de entrada:")), c.txtClave);
  // Handed back unconnected: the caller decides what entering does.
  c.btnEntrar = Boton("btnEntrar", QStringLiteral("Entrar"));
  auto* btnSalir = Boton("btnSalir", QStringLiteral("Salir"));
  auto* btnCerrar = Boton("btnCerrar", QStringLiteral("Cerrar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(c.btnEntrar);
  botones->addWidget(btnSalir);
  botones->addWidget(btnCerrar);
  // Installed on the dialog, which must have no layout yet; it makes the dialog the parent of
  // everything added below.
  auto* cuerpo = new QVBoxLayout(dialogo);
  cuerpo->addWidget(etiqueta("imgLogo", {}), 0, Qt::AlignHCenter);
  cuerpo->addStretch(1);
  cuerpo->addLayout(campos);
  cuerpo->addStretch(1);
  cuerpo->addLayout(botones);
  QObject::connect(btnSalir, &QPushButton::clicked, dialogo, &QDialog::reject);
  QObject::connect(btnCerrar, &QPushButton::clicked, dialogo, &QDialog::reject);
  return c;
}

void AbreListaEnCelda(QWidget* lista, const QTableView* grid, int columna, const QSize& tamano) {
  // `lista` needs a parent that also contains the grid, since mapTo works only towards an
  // ancestor. With no current cell the rectangle is empty and the list opens level with the top of
  // the viewport.
  QWidget* ventana = lista->parentWidget();
  const QRect celda = grid->visualRect(grid->currentIndex());
  QRect r(grid->viewport()->mapTo(
              ventana, QPoint(grid->columnViewportPosition(columna) + grid->columnWidth(columna), celda.top())),
          tamano);
  // the room: the window, less what of it lies off the screen
  QRect sitio = ventana->rect();
  if (QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen()) {
    const QRect visible = pantalla->availableGeometry();
    sitio &= QRect(ventana->mapFromGlobal(visible.topLeft()), visible.size());
  }
  // A window wholly off the screen leaves no room at all; its own area is used then.
  if (sitio.isEmpty()) sitio = ventana->rect();
  // Right and bottom come first, left and top last, so a list too big for the room keeps its top
  // left corner in view. In a room 800 wide, a list of 300 at x = 600 moves to 500; one of 900
  // would land at -100 and is put at 0.
  r.moveRight(std::min(r.right(), sitio.right()));
  r.moveBottom(std::min(r.bottom(), sitio.bottom()));
  r.moveLeft(std::max(r.left(), sitio.left()));
  r.moveTop(std::max(r.top(), sitio.top()));
  lista->setGeometry(r);
  lista->show();
  lista->raise();
  lista->setFocus();
}

int AnchoColumna(const QTableView* grid, int columna, int muestra) {
  const QAbstractItemModel* m = grid->model();
  int ancho = grid->horizontalHeader()->sectionSizeHint(columna);
  if (!m) return ancho;
  const int filas = m->rowCount();
  // each cell as its delegate draws it (font, prefix, margins), and the grid line
  QStyleOptionViewItem opcion;
  opcion.initFrom(grid);
  opcion.font = grid->font();
  opcion.fontMetrics = grid->fontMetrics();
  opcion.features = QStyleOptionViewItem::HasDisplay;
  const int linea = grid->showGrid() ? 1 : 0;
  const auto mide = [&](int fila) {
    const QModelIndex i = m->index(fila, columna);
    if (i.data(Qt::DisplayRole).toString().isEmpty()) return;
    ancho = std::max(ancho, grid->itemDelegateForIndex(i)->sizeHint(opcion, i).width() + linea);
  };
  const int primeras = std::min(filas, muestra);
  for (int f = 0; f < primeras; ++f) mide(f);
  if (grid->isVisible()) {
    // Starts after the rows already measured. With 10000 rows, a sample of 50 and rows 400 to 430
    // on screen, it measures 0 to 49 and then 400 to 430.
    const int arriba = std::max(primeras, grid->rowAt(0));
    int abajo = grid->rowAt(grid->viewport()->height() - 1);
    // No row at the bottom edge means the rows end above it, so the last row closes the range.
    if (abajo < 0) abajo = filas - 1;
    for (int f = arriba; f <= std::min(abajo, arriba + muestra); ++f) mide(f);
  }
  return ancho;
}

void AjustaColumnas(QTableView* grid, int muestra) {
  if (!grid->model()) return;
  for (int c = 0; c < grid->model()->columnCount(); ++c)
    if (!grid->isColumnHidden(c)) grid->setColumnWidth(c, AnchoColumna(grid, c, muestra));
}

}  // namespace ui
