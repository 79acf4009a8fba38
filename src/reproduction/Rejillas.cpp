/*
 * Builds the empty table widget that callers fill with rows, one column per caption.
 */
#include "reproduction/Rejillas.h"

#include <QHeaderView>
#include <QTableWidget>

namespace reproduction {

QTableWidget* RejillaLectura(const char* nombre, const QStringList& cabeceras) {
  // The grid is created without a parent, so the caller must put it in a layout or otherwise own
  // it.
  auto* t = new QTableWidget(0, cabeceras.size());
  t->setObjectName(QString::fromLatin1(nombre));
  t->setHorizontalHeaderLabels(cabeceras);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

}  // namespace reproduction
