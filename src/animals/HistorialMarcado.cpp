/*
 * Makes a read-only grid that selects one whole row at a time, and appends rows of text to it. The
 * table is created without a parent, so the caller must give it one or delete it.
 */
#include "animals/HistorialMarcado.h"

#include <QHeaderView>
#include <QTableWidget>

#include "ui/Apariencia.h"

namespace animals {

QTableWidget* historialMarcado(const QStringList& titulos, const QList<int>& anchos) {
  auto* t = new QTableWidget(0, static_cast<int>(titulos.size()));
  t->setObjectName(QStringLiteral("gridFecha"));
  t->setHorizontalHeaderLabels(titulos);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  for (int i = 0; i < anchos.size(); ++i) {
    t->setColumnWidth(i, anchos[i] / ui::kTwipsPorPixel);
    // A width of 0 marks a column whose text is kept in the row but not shown.
    if (anchos[i] == 0) t->setColumnHidden(i, true);
  }
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

void anadeLinea(QTableWidget* t, const QStringList& textos) {
  const int fila = t->rowCount();
  t->insertRow(fila);
  for (int i = 0; i < textos.size(); ++i) {
    auto* item = new QTableWidgetItem(textos[i]);
    item->setTextAlignment(Qt::AlignCenter);
    // The table takes ownership of the item.
    t->setItem(fila, i, item);
  }
}

}  // namespace animals
