#pragma once
// The log of the ear-tagging and branding windows: the calves done while the
// window is open, never stored.

#include <QList>
#include <QStringList>

class QTableWidget;

namespace animals {

// An empty log with its headings and widths in twips (0 hides a column).
QTableWidget* historialMarcado(const QStringList& titulos, const QList<int>& anchos);
// Appends a line, centred.
void anadeLinea(QTableWidget* t, const QStringList& textos);

}  // namespace animals
