#pragma once
// The bull sheet of a bullfight: fixed-width lines, one block per bull,
// and the page breaks that keep each block on one page.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/Informe.h"

namespace bullfights {

// Appends a text as one line (28 blanks, padded to 112) or, when longer
// than 84 characters as passed, as wrapped lines. CR LF pairs are dropped.
void AnadeLineaFicha(QStringList& filas, const QString& texto);
// Wrapped lines: `sangria` blanks and the first `ancho` characters, then
// lines of 47 blanks and 68 characters.
void ParteLineaFicha(QStringList& filas, const QString& texto, int ancho, int sangria);

// For every line, whether a new page starts before it (empty lines end the
// blocks; a page is a run of 40 lines).
QVector<bool> SaltosDePagina(const QStringList& filas);

// Builds the sheet of the bullfight: refreshes the bulls' coat
// abbreviations and writes the lines into CORVINO, in one transaction.
// Gives the lines.
QStringList PreparaFichaLidia(qint64 idLidia);

// The printed pages of the lines: Courier New 8, landscape, three empty
// lines at the top of every page after a break.
informe::Documento DocumentoFichaLidia(const QStringList& filas);

// Refreshes resabrevia of the bullfight's animals from their coat codes.
void ActualizaResenaAbreviadaLidia(qint64 idLidia);

}  // namespace bullfights
