#pragma once
// Animals for the pedigree tree tests, added with only the columns given.

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "platform/Db.h"

namespace prueba {

using Campos = std::initializer_list<std::pair<const char*, QVariant>>;

inline qint32 anadeAnimal(db::Database& bd, Campos campos) {
  QVector<QPair<QString, QVariant>> v;
  for (const auto& [c, valor] : campos) v.append({QString::fromLatin1(c), valor});
  return static_cast<qint32>(bd.insert(QStringLiteral("T_FICHAS"), v));
}

}  // namespace prueba
