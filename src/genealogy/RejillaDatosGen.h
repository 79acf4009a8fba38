#pragma once
// The read-only lists of the genealogical data report windows.

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace genealogy::datosgen {

// Whole rows selected one at a time, not editable, the last column stretched.
inline QTableWidget* rejillaLectura(const char* nombre, const QStringList& titulos) {
  auto* t = new QTableWidget(0, titulos.size());
  t->setObjectName(QString::fromLatin1(nombre));
  t->setHorizontalHeaderLabels(titulos);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

}  // namespace genealogy::datosgen
