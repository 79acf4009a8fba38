#include "core/Reparaciones.h"

#include <QDate>

#include "core/Caracteristicas.h"
#include "core/Globales.h"

namespace core {

void ReparaCaracteristicas() {
  try {
    db::Database& b = bd();
    if (b.scalar(QStringLiteral("SELECT repararCaracteristicas FROM t_sistema")).toInt() == 0) return;
    if (!b.existeTabla(QStringLiteral("T_CARACTERISTICAS"))) return;
    static const QString grupo = QStringLiteral(
        "CODIGO, CODIGOMADRE, A_APARTADOS, A_SUBAPARTADOS, CODCARACTERISTICA, A_TIPOS_CARACTERISTICAS, A_FICHAS, "
        "A_GANADERIAS, DATOS");
    const db::Snapshot dup = b.snapshot(
        QStringLiteral("SELECT %1 FROM T_CARACTERISTICAS c WHERE EXISTS (SELECT 1 FROM T_FICHAS f WHERE f.A_Fichas = "
                       "c.A_FICHAS) AND EXISTS (SELECT 1 FROM T_GANADERIAS g WHERE g.A_Ganaderias = c.A_GANADERIAS) "
                       "GROUP BY %1 HAVING count(*) > 1")
            .arg(grupo));
    if (dup.vacio()) return;
    const QStringList cols = grupo.split(QStringLiteral(", "));
    b.transaccion([&] {
      for (const auto& fila : dup.filas()) {
        QStringList cond;
        db::Params p;
        for (int i = 0; i < cols.size(); ++i) {
          cond << QStringLiteral("%1 IS ?").arg(cols[i]);
          p << fila[i];
        }
        b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE ") + cond.join(QStringLiteral(" AND ")), p);
        QVector<QPair<QString, QVariant>> valores;
        for (int i = 0; i < cols.size(); ++i) valores.append({cols[i], fila[i]});
        b.insert(QStringLiteral("T_CARACTERISTICAS"), valores);
        const auto d = DameDescripcionCaracteristica(fila[2].toInt(), fila[3].toInt(), fila[5].toInt());
        AnadeHistoricoCaracteristica(d.apartado, d.subapartado, d.caracteristica, fila[6].toInt(),
                                     QStringLiteral("ALTA"), QDate::currentDate());
      }
    });
  } catch (const db::Error&) {
    // The repair is best effort; the data stays as it was.
  }
}

}  // namespace core
