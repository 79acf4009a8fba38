/*
 * Shows the rows of one markable table in a two-column grid and lets the user change report marks
 * one at a time or all together. datos_ keeps the rows last read and lista_ shows them in the same
 * order, so a grid row is also the index into datos_, where columns 0, 1 and 2 are read as key,
 * name and mark. Changes go to the database first and are then read back, so the ticks show what
 * is stored. A derived window must call montaVentana before it is used.
 */
#include "bullfights/SelectorMarcas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "ui/Apariencia.h"

namespace bullfights {

SelectorMarcas::SelectorMarcas(const char* nombre, Marcas marcas, const char* grid, QWidget* padre)
    : VentanaMovimiento(nombre, padre), marcas_(marcas) {
  lista_ = new QTableWidget(this);
  lista_->setObjectName(QString::fromLatin1(grid));
  lista_->setColumnCount(2);
  lista_->setHorizontalHeaderLabels({QStringLiteral("NOMBRE"), QStringLiteral("Sel.")});
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->verticalHeader()->hide();
  lista_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  lista_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  connect(lista_, &QTableWidget::cellDoubleClicked, this, [this] { CambiaMarca(); });
}

// Only remembers the search box; the derived window must place it itself, for instance inside
// derecha. Until this has run busqueda_ is null, and btnBuscaNombre_Click needs it.
void SelectorMarcas::montaVentana(QLineEdit* busqueda, QWidget* derecha) {
  busqueda_ = busqueda;
  auto* cmdMarcarTodos = boton("cmdMarcarTodos", QStringLiteral("Marcar Todos"));
  auto* cmdDesmarcar = boton("cmdDesmarcar", QStringLiteral("Desmarcar Todos"));
  auto* btnSalir = boton("btnSalir", QStringLiteral("Salir"));
  auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"));
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(lista_, 1);
  auto* marcas = new QHBoxLayout;
  marcas->addWidget(cmdMarcarTodos);
  marcas->addWidget(cmdDesmarcar);
  marcas->addStretch();
  izquierda->addLayout(marcas);
  auto* col = new QVBoxLayout;
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(etiqueta(QString(), "imgLogo"));
  arriba->addStretch();
  arriba->addWidget(btnSalir);
  col->addLayout(arriba);
  col->addWidget(derecha);
  col->addStretch();
  col->addWidget(cmdAceptar, 0, Qt::AlignRight);
  auto* h = new QHBoxLayout(this);
  h->addLayout(izquierda, 3);
  h->addLayout(col, 2);
  connect(cmdMarcarTodos, &QPushButton::clicked, this, &SelectorMarcas::cmdMarcarTodos_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &SelectorMarcas::cmdDesmarcar_Click);
  connect(cmdAceptar, &QPushButton::clicked, this, &SelectorMarcas::cmdAceptar_Click);
  connect(btnSalir, &QPushButton::clicked, this, &QWidget::close);
}

void SelectorMarcas::Form_Load() {
  ui::SecuenciaCarga(this, ui::Tamano::PantallaCompleta);
  try {
    // Each opening marks every row again, so a selection from an earlier use is not kept. If that
    // fails, the list is still loaded.
    MarcaTodas(marcas_, true);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  carga(0);
}

void SelectorMarcas::carga(int fila) {
  try {
    // A failed read throws before the assignment, so datos_ and the grid both keep their former
    // rows and still match.
    datos_ = ListaMarcas(marcas_);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  lista_->setRowCount(datos_.recordCount());
  for (int i = 0; i < datos_.recordCount(); ++i) {
    auto* nombre = new QTableWidgetItem(core::TextoDeValor(datos_.filas()[i][1]));
    auto* sel = new QTableWidgetItem;
    // Without ItemIsUserCheckable a click cannot flip the tick by itself; the change has to pass
    // through CambiaMarca, which stores it.
    sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sel->setCheckState(datos_.filas()[i][2].toInt() != 0 ? Qt::Checked : Qt::Unchecked);
    lista_->setItem(i, 0, nombre);
    lista_->setItem(i, 1, sel);
  }
  if (fila >= 0 && fila < lista_->rowCount()) lista_->setCurrentCell(fila, 0);
}

int SelectorMarcas::filaActual() const {
  const int f = lista_->currentRow();
  return f >= 0 && f < lista_->rowCount() && lista_->currentItem() ? f : -1;
}

void SelectorMarcas::CambiaMarca() {
  const int f = filaActual();
  if (f < 0) return;
  try {
    // The qualified name reaches the free function; unqualified, this method would hide it.
    bullfights::CambiaMarca(marcas_, datos_.filas()[f][0].toLongLong());
    datos_ = ListaMarcas(marcas_);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
    return;
  }
  // The new read may return fewer rows than the grid shows, hence the check. Only this tick is
  // redrawn, so the current row stays put.
  if (f < datos_.recordCount())
    lista_->item(f, 1)->setCheckState(datos_.filas()[f][2].toInt() != 0 ? Qt::Checked : Qt::Unchecked);
}

void SelectorMarcas::cmdMarcarTodos_Click() {
  try {
    MarcaTodas(marcas_, true);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  carga(0);
  lista_->setFocus();
}

void SelectorMarcas::cmdDesmarcar_Click() {
  try {
    MarcaTodas(marcas_, false);
  } catch (const db::Error& e) {
    core::MuestraError(e.mensaje());
  }
  carga(0);
  lista_->setFocus();
}

void SelectorMarcas::btnBuscaNombre_Click() {
  if (lista_->rowCount() > 0) {
    // Searches the rows already loaded. Without a match the current row stays, and the box is
    // emptied either way.
    const int f = BuscaNombreMarcas(datos_, busqueda_->text());
    if (f >= 0) lista_->setCurrentCell(f, 0);
  }
  busqueda_->clear();
}

bool SelectorMarcas::tecla(QKeyEvent* k, QWidget* foco) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (foco != lista_ || (!enter && k->key() != Qt::Key_Space)) return false;
  const int f = filaActual();
  // The key still counts as handled when no row is current, so it goes no further. With 3 rows,
  // Space on row 2 changes its mark and clears the current row; the next Space changes nothing.
  if (f < 0) return true;
  CambiaMarca();
  if (f + 1 < lista_->rowCount()) {
    lista_->setCurrentCell(f + 1, 0);
  } else {
    // Past the last row: nothing is current until the user picks a row.
    lista_->setCurrentItem(nullptr);
    lista_->clearSelection();
  }
  return true;
}

}  // namespace bullfights
