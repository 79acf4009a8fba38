/*
 * Builds animal rows for tests that need a database. A test fills in just the fields of Ficha that
 * matter to it, and anadeFicha writes the row to T_FICHAS and returns its key for use in later
 * updates or as a parent.
 */
#pragma once
// Animals and catalogue rows for the tests of the shared procedures.

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/Db.h"

namespace prueba {

// Designated initializers must follow the order of these fields. An invalid date or QVariant is
// stored as null, so a test passes QVariant() to remove the default number.
struct Ficha {
  QString sigla = QStringLiteral("ABC");
  QDate nacimiento{};
  QString sexo = QStringLiteral("H");
  QVariant numero = QStringLiteral("7");
  qint32 ganaderia = 0;
  QVariant padre{}, madre{};
  QVariant nombre{};
};

// Adds the animal and gives its key.
inline qint32 anadeFicha(db::Database& bd, const Ficha& f) {
  return static_cast<qint32>(bd.insert(
      QStringLiteral("T_FICHAS"), {{"Sigla", f.sigla},
                                   {"FechaNacimiento", f.nacimiento.isValid() ? QVariant(f.nacimiento) : db::nulo()},
                                   {"Sexo", f.sexo},
                                   {"Numero", f.numero.isValid() ? f.numero : db::nulo()},
                                   {"A_Ganaderias", f.ganaderia},
                                   {"A_Padre", f.padre.isValid() ? f.padre : db::nulo()},
                                   {"A_Madre", f.madre.isValid() ? f.madre : db::nulo()},
                                   {"Nombre", f.nombre.isValid() ? f.nombre : db::nulo()}}));
}

}  // namespace prueba
