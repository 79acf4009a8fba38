#pragma once
// The herd-state report of the report menu: the herd's composition at a
// census date, as fixed-pitch lines printed straight to the printer.

#include <QDate>
#include <QString>
#include <QVector>

#include "platform/Db.h"
#include "platform/Informe.h"

class QWidget;

namespace reports {

// One printed line: a bold part, then a plain part, on the same line.
struct LineaEstado {
  QString negrita;
  QString texto;
  QString completa() const { return negrita + texto; }
};
using PaginasEstado = QVector<QVector<LineaEstado>>;

constexpr int kLineasPorPagina = 58;
constexpr int kAnchoLinea = 79;

// Blanks on both sides so that the text stands in the middle of 79
// columns (a half goes to the even side).
QString CentraLinea(const QString& texto);

// Every page of the report for the census date, header included, for the
// herd; hoy is the date printed in the header.
PaginasEstado LineasEstadoGanaderia(db::Database& bd, const QDate& fecha, qint32 idGanaderia, const QDate& hoy);

// The cows of a lot (filler rows without a cow are not counted).
qint64 CuentaVacasLote(db::Database& bd, qint64 idLote);

// The pages laid out in Liberation Mono 12 pt on A4 portrait.
informe::Documento DocumentoEstado(const PaginasEstado& paginas);

// Runs the herd-state report from the report menu `menu`: question, date
// prompt, printing on the default printer.
void EstadoGanaderia(QWidget* menu);

}  // namespace reports
