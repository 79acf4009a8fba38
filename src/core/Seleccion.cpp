/*
 * Writes one mark to many animals in batches, adding up the rows written; an empty list gives 0.
 */
#include "core/Seleccion.h"

#include <algorithm>

#include "core/Globales.h"

namespace core {

int FijaSeleccion(const QVector<qint64>& fichas, int marca) {
  constexpr qsizetype kPorSentencia = 500;
  int n = 0;
  for (qsizetype i = 0; i < fichas.size(); i += kPorSentencia) {
    const qsizetype cuantas = std::min(kPorSentencia, fichas.size() - i);
    // The mark goes first because its placeholder precedes those of the ids.
    db::Params p{marca};
    for (qsizetype j = i; j < i + cuantas; ++j) p << fichas[j];
    n += bd().execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE A_Fichas IN (%1)").arg(db::marcas(cuantas)), p);
  }
  return n;
}

}  // namespace core
