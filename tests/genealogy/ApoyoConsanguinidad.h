#pragma once
// A small herd for the consanguinity tests.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Db.h"

namespace prueba {

struct Res {
  QString nombre;
  QString sexo = QStringLiteral("M");
  qint32 ganaderia = 0;
  qint32 destino = -1;
  QVariant padre{}, madre{};
  QString numero{};
  QString fechaBaja{};
  QString crotal{};
  QString nacimiento = QStringLiteral("2004-10-10");
};

// One column of a result set, as texts.
inline QStringList Columna(const db::Snapshot& rs, const QString& campo) {
  QStringList r;
  const int c = rs.columnas().indice(campo);
  for (const auto& fila : rs.filas()) r << fila[c].toString();
  return r;
}

inline qint32 anadeRes(db::Database& bd, const Res& r) {
  const auto nulo = [](const QString& t) { return t.isEmpty() ? db::nulo() : QVariant(t); };
  return static_cast<qint32>(bd.insert(QStringLiteral("T_FICHAS"),
                                       {{"Nombre", nulo(r.nombre)},
                                        {"Sigla", QStringLiteral("ABC")},
                                        {"Sexo", r.sexo},
                                        {"Numero", nulo(r.numero)},
                                        {"A_Ganaderias", r.ganaderia},
                                        {"A_Destinos", r.destino},
                                        {"A_Padre", r.padre.isValid() ? r.padre : db::nulo()},
                                        {"A_Madre", r.madre.isValid() ? r.madre : db::nulo()},
                                        {"FechaBaja", nulo(r.fechaBaja)},
                                        {"NumeroIdentificacion", nulo(r.crotal)},
                                        {"FechaNacimiento", nulo(r.nacimiento)}}));
}

}  // namespace prueba
