/*
 * Builds the buttons, boxes, captions, layouts and grids that windows are put together from, and
 * holds the behaviour they share. Grid searches go through situaEn, which tests the rows of a
 * snapshot and hands the first hit to ponFila, so the snapshot must list the same rows in the same
 * order as the grid's model. A picked value travels through receptor, which finds the window that
 * wants it, and then escribe or propiedad. The boxes wired together here react to textEdited,
 * which Qt emits for typing but not for setText, so writing into them from code sets nothing off.
 */
#include "ui/ControlesComunes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "core/Comprobaciones.h"
#include "core/Mensajes.h"
#include "platform/Db.h"
#include "platform/Formularios.h"
#include "platform/ModeloTabla.h"
#include "ui/Constructores.h"
#include "ui/TextoEntero.h"

namespace ui::ctl {

QPushButton* boton(const char* nombre, const QString& texto, QWidget* padre) {
  return ui::Boton(nombre, texto, padre);
}

QPushButton* botonPuntos(const char* nombre) {
  auto* b = boton(nombre, QStringLiteral("..."));
  // Equal minimum and maximum fix the width, so no layout can stretch the button.
  b->setMinimumWidth(36);
  b->setMaximumWidth(36);
  return b;
}

QHBoxLayout* fila(const QList<QWidget*>& izquierda, const QList<QWidget*>& derecha) {
  auto* l = new QHBoxLayout;
  for (QWidget* w : izquierda) l->addWidget(w);
  l->addStretch();
  for (QWidget* w : derecha) l->addWidget(w);
  return l;
}

QHBoxLayout* cabecera(const QString& texto, QPushButton* salir) {
  salir->setMinimumWidth(60);
  auto* l = new QHBoxLayout;
  // Stretch 1 against 0 gives the title the spare width and keeps the button at the right edge.
  l->addWidget(titulo(texto), 1);
  l->addWidget(salir, 0, Qt::AlignTop);
  return l;
}

QLineEdit* caja(const char* nombre, int maximo, bool soloLectura) {
  auto* e = ui::Caja(nombre, maximo);
  if (soloLectura) {
    e->setReadOnly(true);
    // Read-only alone would still let Tab or a click put the cursor in the box.
    e->setFocusPolicy(Qt::NoFocus);
  }
  return e;
}

QPlainTextEdit* cajaVarias(const char* nombre, int maximo) {
  auto* e = new QPlainTextEdit;
  e->setObjectName(QString::fromUtf8(nombre));
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next control instead of being typed into the text.
  e->setTabChangesFocus(true);
  LimitaTexto(e, maximo);
  return e;
}

QGridLayout* campos(const QList<QPair<QString, QWidget*>>& filas) {
  auto* g = new QGridLayout;
  g->setColumnStretch(1, 1);
  for (int i = 0; i < filas.size(); ++i) {
    const bool varias = qobject_cast<QPlainTextEdit*>(filas[i].second) != nullptr;
    g->addWidget(rotulo(filas[i].first, filas[i].second), i, 0, varias ? Qt::AlignTop : Qt::Alignment());
    g->addWidget(filas[i].second, i, 1);
  }
  return g;
}

QLabel* rotulo(const QString& texto, QWidget* companero) {
  auto* l = new QLabel(texto);
  if (companero) l->setBuddy(companero);
  return l;
}

QLabel* titulo(const QString& texto, const char* nombre) {
  auto* l = new QLabel(texto);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  // font() gives a copy to read from, so the changed font has to be set back on the label; 9
  // points become 14.
  QFont f = l->font();
  f.setPointSize(f.pointSize() + 5);
  f.setBold(true);
  l->setFont(f);
  return l;
}

QTableView* rejilla(const char* nombre, db::ModeloTabla* modelo) {
  auto* g = new QTableView;
  g->setObjectName(QString::fromLatin1(nombre));
  // The view does not take ownership of the model, which must stay alive while the grid shows it.
  g->setModel(modelo);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setAlternatingRowColors(true);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  return g;
}

// A filled grid with no current row counts as standing on row 0, so a result of 0 does not prove
// that the user chose that row.
int filaActual(QTableView* grid) {
  if (!grid->model() || grid->model()->rowCount() == 0) return -1;
  return grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
}

void ponFila(QTableView* grid, int fila) {
  if (!grid->model() || fila < 0 || fila >= grid->model()->rowCount()) return;
  grid->setCurrentIndex(grid->model()->index(fila, 0));
  grid->selectRow(fila);
}

// The walk starts at the parent, so it does not match `desde` itself; a null `desde` goes straight
// to the open windows.
QWidget* receptor(QWidget* desde, const QString& nombre) {
  for (QWidget* w = desde ? desde->parentWidget() : nullptr; w; w = w->parentWidget())
    if (w->objectName() == nombre) return w;
  return forms::busca(nombre);
}

void escribe(QWidget* ventana, const char* control, const QString& texto) {
  if (!ventana) return;
  const QString nombre = QString::fromLatin1(control);
  // The first kind found under that name gets the text and the others are not tried. A combo that
  // is not editable changes only if one of its entries matches the text.
  if (auto* e = ventana->findChild<QLineEdit*>(nombre)) {
    e->setText(texto);
  } else if (auto* l = ventana->findChild<QLabel*>(nombre)) {
    l->setText(texto);
  } else if (auto* c = ventana->findChild<QComboBox*>(nombre)) {
    c->setCurrentText(texto);
  }
}

void propiedad(QWidget* ventana, const char* nombre, const QVariant& valor) {
  if (ventana) ventana->setProperty(nombre, valor);
}

bool situaEn(QTableView* grid, const db::Snapshot& s, const std::function<bool(const db::Snapshot&, int)>& cumple,
             int desde) {
  for (int f = qMax(0, desde); f < s.recordCount(); ++f)
    if (cumple(s, f)) {
      ponFila(grid, f);
      return true;
    }
  return false;
}

// The result tells the caller whether to empty the search box, not whether a row was found: a
// search by number gives true even when the grid did not move.
bool buscaEjemplar(QTableView* grid, const db::Snapshot& s, BuscaPor por, const QString& t, const QString& sexo) {
  const auto texto = [](const db::Snapshot& s, int f, const char* c) {
    return s.filas()[f][s.columnas().indice(QLatin1String(c))].toString();
  };
  switch (por) {
    case BuscaPor::Numero: {
      const double n = db::val(t);
      // An empty sex matches no row, and `sexo` must arrive in upper case because only the row's
      // value is converted.
      situaEn(grid, s, [&](const db::Snapshot& s, int f) {
        return !sexo.isEmpty() && texto(s, f, "Sexo").toUpper() == sexo && db::val(texto(s, f, "Numero")) == n;
      });
      return true;
    }
    case BuscaPor::Sigla:
      // With row 4 current the search starts at 5 and does not wrap round to the top. Keeping the
      // typed text lets a repeated search step to the next animal of the same sigla.
      situaEn(grid, s, [&](const db::Snapshot& s, int f) { return db::comparaTexto(texto(s, f, "Sigla"), t) == 0; },
              filaActual(grid) + 1);
      return false;
    case BuscaPor::Guarismo:
      // Without an exact match it takes the first row whose text is greater, which is the nearest
      // one only if the rows are in ascending order: "0150" between "0149" and "0151" lands on
      // "0151". The comparison is by text, so "9" is greater than "10".
      if (!situaEn(grid, s, [&](const db::Snapshot& s, int f) { return texto(s, f, "GUARISMO") == t; }))
        situaEn(grid, s, [&](const db::Snapshot& s, int f) { return texto(s, f, "GUARISMO") > t; });
      return true;
    case BuscaPor::Crotal:
      if (!situaEn(grid, s, [&](const db::Snapshot& s, int f) { return texto(s, f, "NumIden").right(4) == t; }))
        situaEn(grid, s, [&](const db::Snapshot& s, int f) { return texto(s, f, "NumIden") > t; });
      return true;
  }
  return true;
}

void conectaSexoBusqueda(QLineEdit* txtSexo, QLineEdit* txtBusca) {
  QObject::connect(txtSexo, &QLineEdit::textEdited, txtSexo, [txtSexo, txtBusca](const QString& t) {
    const QString m = t.toUpper();
    if (m != t) txtSexo->setText(m);
    if (m == QLatin1String("H") || m == QLatin1String("M")) {
      txtBusca->setFocus();
    } else if (!m.isEmpty()) {
      core::MuestraInformacion(QStringLiteral("El sexo debe ser M o H"));
      txtSexo->clear();
      txtSexo->setFocus();
    }
  });
}

void emparejaMonedas(QLineEdit* euros, QLineEdit* pesetas) {
  // Only typing converts: a line shown keeps the price it holds, in the
  // currency it is known in.
  for (const bool deEuros : {true, false}) {
    QLineEdit* desde = deEuros ? euros : pesetas;
    QLineEdit* hacia = deEuros ? pesetas : euros;
    // With `hacia` as context the connection ends when either box is destroyed, so the captured
    // pointer is not used after its box is gone.
    QObject::connect(desde, &QLineEdit::textEdited, hacia, [hacia, deEuros](const QString& t) {
      if (const auto otra = core::OtraMoneda(deEuros ? t : t.trimmed(), deEuros)) hacia->setText(*otra);
    });
  }
}

int llenaConClaves(QListWidget* lista, const db::Snapshot& filas, std::optional<qint64> elegir) {
  int fila = 0;
  for (const auto& f : filas.filas()) {
    // Taken before the entry is added, count() is the row it is about to get, also in a list that
    // already had entries: with two there, the third row of the snapshot gives 4. If a key
    // repeats, the last match wins.
    if (elegir && f[0].toLongLong() == *elegir) fila = lista->count();
    auto* entrada = new QListWidgetItem(f[1].toString(), lista);
    entrada->setData(Qt::UserRole, f[0]);
  }
  return fila;
}

}  // namespace ui::ctl
