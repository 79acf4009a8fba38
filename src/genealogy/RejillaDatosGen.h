#pragma once
// The read-only lists of the genealogical data report windows.

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace genealogy::datosgen {

// Whole rows selected one at a time, not editable, the column `estirada`
// (the last when none is given) taking the width left.
inline QTableWidget* rejillaLectura(const char* nombre, const QStringList& titulos, int estirada = -1) {
  auto* t = new QTableWidget(0, titulos.size());
  t->setObjectName(QString::fromLatin1(nombre));
  t->setHorizontalHeaderLabels(titulos);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->hide();
  if (estirada < 0)
    t->horizontalHeader()->setStretchLastSection(true);
  else
    t->horizontalHeader()->setSectionResizeMode(estirada, QHeaderView::Stretch);
  return t;
}

}  // namespace genealogy::datosgen
