/*
 * Copies inheritable characteristics from an animal's parents, appends history rows, and looks up
 * the catalogue texts that such rows hold. All of it runs on the connection given by bd().
 * HeredaCaracteristicas does not call the history function, so a caller that wants entries for
 * inherited rows must add them.
 */
#include "core/Caracteristicas.h"

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace core {

void HeredaCaracteristicas(qint32 idFicha) {
  db::Database& b = bd();
  const db::Snapshot padres =
      b.snapshot(QStringLiteral("SELECT A_Padre, A_Madre FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha});
  // Only a missing card is an error; a card without parents passes and copies nothing.
  if (padres.vacio()) throw db::Error(QStringLiteral("No existe el ejemplar %1.").arg(idFicha));
  // Hereda is compared exactly: "p" is not "P".
  static const QString copia = QStringLiteral(
      "INSERT INTO T_CARACTERISTICAS (A_Fichas, A_Apartados, A_SubApartados, A_Tipos_Caracteristicas, a_GANADERIAS) "
      "SELECT ?, c.A_Apartados, c.A_SubApartados, c.A_Tipos_Caracteristicas, ? FROM T_CARACTERISTICAS c "
      "JOIN T_APARTADOS a ON a.A_Apartados = c.A_Apartados "
      "WHERE c.A_Fichas = ? AND a.Hereda = ? COLLATE BINARY ORDER BY c.A_Caracteristricas");
  // One transaction covers both sides, so a failure on the dam's rows also undoes the sire's.
  b.transaccion([&] {
    const std::pair<const char*, const char*> lados[] = {{"A_Padre", "P"}, {"A_Madre", "M"}};
    for (const auto& [campo, marca] : lados) {
      const QVariant padre = padres.campo(QLatin1String(campo));
      // Null and -1 both stand for no parent; that side is skipped and the other is still copied.
      if (padre.isNull() || padre.toLongLong() == -1) continue;
      b.execute(copia, {idFicha, g::idGanaderia, padre, QLatin1String(marca)});
    }
  });
}

void AnadeHistoricoCaracteristica(const QString& apartado, const QString& subapartado, const QString& caracteristica,
                                  qint32 idFicha, const QString& estado, const QDate& fecha) {
  // The row keeps normalized texts, not catalogue keys, so a later renaming in the catalogue
  // leaves past entries unchanged.
  bd().insert(QStringLiteral("T_HISTORICO"), {{"Apartado", NormalizaTexto(apartado)},
                                              {"Subapartado", NormalizaTexto(subapartado)},
                                              {"Caracteristica", NormalizaTexto(caracteristica)},
                                              {"a_fichas", idFicha},
                                              {"Estado", NormalizaTexto(estado)},
                                              {"Fecha", fecha}});
}

DescripcionCaracteristica DameDescripcionCaracteristica(qint32 idApartado, qint32 idSubapartado, qint32 idTipo) {
  // Three scalar subqueries with no outer FROM give exactly one row; an id that is missing yields
  // Null in its own column and does not lose the other two.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT (SELECT Descripcion FROM T_APARTADOS WHERE A_Apartados = ?) AS a, "
                     "(SELECT Descripcion FROM T_SUBAPARTADOS WHERE A_SubApartados = ?) AS s, "
                     "(SELECT Descripcion FROM T_TIPOS_CARACTERISTICAS WHERE A_Tipos_Caracteristicas = ?) AS t"),
      {idApartado, idSubapartado, idTipo});
  return {LeeCampo(rs, QStringLiteral("a")), LeeCampo(rs, QStringLiteral("s")), LeeCampo(rs, QStringLiteral("t"))};
}

}  // namespace core
