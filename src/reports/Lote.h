#pragma once
// Many animal sheets in one run: each sheet (with the page that follows it)
// is built on a worker thread with its own connection and appended to one
// document, behind the progress dialog with its cancel button; the run ends
// in one print job or one PDF. No window opens per sheet, and nothing of the
// database is written.

#include <QString>
#include <QVector>
#include <functional>

#include "platform/Informe.h"

class QWidget;

namespace reports {

// One sheet of a run: the sheet window's name (the caller chooses one or
// two pages and the sex), the animal and whether it carries its coefficient.
struct PeticionHoja {
  QString ventana;
  qint32 idFicha = 0;
  bool consang = false;
};

// Builds the run into doc; the coefficients come from one pedigree read once
// for the run. False when the user cancelled (doc is then left empty).
bool ConstruyeLote(const QVector<PeticionHoja>& lista, informe::Documento& doc, QWidget* padre = nullptr);
// The run as one job on the default printer, no dialog. False when
// cancelled (nothing printed) or the printer failed (the user is told).
bool ImprimeLote(const QVector<PeticionHoja>& lista, QWidget* padre = nullptr);
// The run as one PDF where the user chooses (proposed "Fichas"). Gives the
// file written, or "" when the user cancelled the dialog or the run (no
// file is left) or the file could not be written (the user is told).
QString GuardaLotePdf(const QVector<PeticionHoja>& lista, QWidget* padre = nullptr);

// Tests: called on the worker after each sheet of a run (1 first); {}
// removes it.
void trasCadaFicha(std::function<void(int)> f);

}  // namespace reports
