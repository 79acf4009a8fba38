/*
 * Inserts minimal rows straight into the test database, so a test can set up farms, animals, book
 * settings and entries without the code under test. The id returned for a farm or an animal is
 * what the later helpers take, so those rows come first. Columns left out of an insert keep
 * whatever the table gives them.
 */
#pragma once
// Small fixtures of the register tests: farms, animals and book entries.

#include <gtest/gtest.h>

#include <QDate>

#include "core/Globales.h"
#include "support/Entorno.h"

namespace prueba {

inline qint32 anadeExplotacion(db::Database& bd, const QString& numero, bool propia = true,
                               const QString& nombre = QStringLiteral("Dehesa"), qint32 ganaderia = 0) {
  return static_cast<qint32>(bd.insert(QStringLiteral("T_EXPLOTACIONES"), {{"NumExplotacion", numero},
                                                                           {"Nombre", nombre},
                                                                           {"Propia", propia},
                                                                           {"A_Ganaderias", ganaderia}}));
}

// The animal is tied to no herd (0), and several may share one identification, since tests tell
// them apart by the returned id.
inline qint32 anadeFicha(db::Database& bd, const QString& identificacion, const QString& sexo = QStringLiteral("H")) {
  return static_cast<qint32>(bd.insert(QStringLiteral("T_FICHAS"),
                                       {{"NumeroIdentificacion", identificacion}, {"Sexo", sexo}, {"A_Ganaderias", 0}}));
}

// A farm with no row here and a farm whose HojaInicial is Null are different cases; pass
// db::nulo() for the second.
inline void anadeConf(db::Database& bd, qint32 explotacion, const QVariant& hojaInicial,
                      const QVariant& ordenPortugal = db::nulo()) {
  bd.insert(QStringLiteral("T_REGISTROCONF"),
            {{"a_Explotaciones", explotacion}, {"HojaInicial", hojaInicial}, {"ordenportugal", ordenPortugal}});
}

// An entry written directly, as a hand entry or an older book would have it.
inline qint64 anadeApunte(db::Database& bd, qint32 ficha, qint32 explotacion, const QDate& fecha,
                          const QString& altaBaja, const QString& causa = QStringLiteral("Nacimiento"),
                          const QVariant& linea = db::nulo(), const QString& codigo = {}) {
  // Hoja is not set, and no duplicate or own-farm check runs.
  return bd.insert(QStringLiteral("T_REGISTRO"), {{"A_Fichas", ficha},
                                                  {"A_Explotaciones", explotacion},
                                                  {"FechaAltaBaja", fecha},
                                                  {"AltaBaja", altaBaja},
                                                  {"Causa", causa},
                                                  {"numero_madrid", linea},
                                                  {"CodigoProcenDest", codigo}});
}

// Day comes first: dia(3, 2) is 3 February 2024.
inline QDate dia(int d, int m = 1, int a = 2024) { return QDate(a, m, d); }

}  // namespace prueba
