#pragma once
// Spreadsheets (.xlsx): typed cells (dates as dates, numbers as numbers),
// a bold header row that stays in view, an autofilter and column widths.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/Db.h"

namespace hoja {

// One sheet: header titles and rows of values. A QDate, QDateTime or a text
// in the stored ISO date form becomes a date cell; numbers stay numbers;
// booleans become TRUE/FALSE; Null leaves the cell empty; the rest is text.
struct Tabla {
  QString nombre;              // sheet name ("" gives "Hoja1", "Hoja2"...)
  QStringList titulos;         // row 1
  QVector<QVector<QVariant>> filas;
  QVector<double> anchos;      // in characters; missing or 0 fits the contents
  QVector<int> decimales;      // numbers shown with this many decimals; missing or -1 as they come
  QVector<bool> porCiento;     // numbers shown as a percentage with two decimals (0.2465 as 24,65 %)
};

// The sheet of a result set: its rows, and its column names as titles unless
// titulos is given.
Tabla tablaDe(const db::Snapshot& s, const QStringList& titulos = {});
// Writes the sheets to an .xlsx file at ruta (the file is written whole or
// not at all). Gives "" or the reason.
QString escribe(const QString& ruta, const QVector<Tabla>& hojas);
// The same, calling avance(rows written, rows in all) as the rows go; avance
// may throw to stop: then no file is left.
QString escribe(const QString& ruta, const QVector<Tabla>& hojas,
                const std::function<void(qsizetype hechas, qsizetype total)>& avance);

// Exports a query (or a result set) to a new spreadsheet the user saves
// where he likes, then opens it with the system's spreadsheet program: the
// column names (or titulos) in row 1, one row per record in query order.
// A failure is told to the user. Gives the file written, or "".
QString ExportaConsultaExcel(db::Database& bd, const QString& sql, const db::Params& params = {},
                             const QStringList& titulos = {});
QString ExportaConsultaExcel(const db::Snapshot& s, const QStringList& titulos = {});

}  // namespace hoja
