#pragma once
// Dates as a Spanish office types them: day, month and year, with "/", "-"
// or "." between them or with none ("10032021", "100321").

#include <QDate>
#include <QString>

namespace core {

// The year a two-digit year stands for: the nearest one not more than five
// years after today's ("21" in 2026 is 2021, "31" is 2031, "32" is 1932).
int AnioDeDosCifras(int anio, const QDate& hoy = QDate::currentDate());

// A typed date: the date, or why the text gives none.
struct FechaTecleada {
  QDate fecha;         // invalid when the text is no date
  QString error;       // empty when the date is good
  bool vacia = false;  // nothing but blanks was typed
};
// Reads day/month/year (day and month of one or two digits, the year of two
// or four) in any digits; refuses a date the calendar does not have.
FechaTecleada LeeFechaTecleada(const QString& texto, const QDate& hoy = QDate::currentDate());

}  // namespace core
