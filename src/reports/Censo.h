#pragma once
// The herd census: how many animals of the current herd belong to a census
// class (age class in cattle years plus one condition) at a census date.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Db.h"

namespace reports {

// The sigla that the keys "SiglasEralas", "SiglasUtreras" and
// "SiglasCuatreñas" count; the herd-state report writes it before each.
inline QString siglaEstado;

// The WHERE text of a census key, with its bound values in order.
struct CondicionCenso {
  QString sql;
  db::Params params;
};

// The condition over T_FICHAS of a key for a sex ("H" picks the female rule
// of "Utreras" and "Cuatreñas"), a census date and a herd. nullopt for a key
// outside the table (matched exactly).
std::optional<CondicionCenso> CondicionClase(const QString& sexo, const QDate& fecha, const QString& categoria,
                                             qint32 idGanaderia, const QString& sigla = {});

// The count of a key; -1 for a key outside the table (nothing is queried).
qint64 CuentaCenso(db::Database& bd, const QString& sexo, const QDate& fecha, const QString& categoria,
                   qint32 idGanaderia, const QString& sigla = {});

// Every count of a herd's census at a date, for both sexes, in one pass over
// its animals: the same conditions as CuentaCenso, keyed "H|" or "M|" and the
// key. The sigla keys, which need their sigla, are left to CuentaCenso.
QHash<QString, qint64> CuentasCenso(db::Database& bd, const QDate& fecha, qint32 idGanaderia);

// The same on the program's database, current herd and siglaEstado.
qint64 CuentaEjemplaresEstado(const QString& sexo, const QDate& fecha, const QString& categoria);

// The distinct siglas of the animals of a key's class (the key without its
// sigla condition), sorted.
QStringList SiglasCenso(db::Database& bd, const QString& sexo, const QDate& fecha, const QString& categoria,
                        qint32 idGanaderia);

// Every key of the table, in its order.
QStringList ClavesCenso();

}  // namespace reports
