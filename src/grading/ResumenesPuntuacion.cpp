/*
 * Copies one animal's scores onto the item rows of their scheme and builds the query that lists
 * those rows, so the table itself holds the summary of one animal at a time.
 */
#include "grading/ResumenesPuntuacion.h"

#include "core/Globales.h"

namespace grading {

void CargaPuntuaciones(Sistema s, qint32 ficha) {
  const auto& t = Tablas(s);
  db::Database& b = core::bd();
  b.transaccion([&] {
    // Comes before the -1 test, so that loading no animal still empties the summary.
    b.execute(QStringLiteral("UPDATE %1 SET puntuatemp = 0, puntuatempdes = '', puntuaexp = 0").arg(t.items));
    if (ficha == -1) return;
    // Scores whose value no longer exists lead to no item and are skipped.
    const db::Snapshot rs = b.snapshot(
        QStringLiteral("SELECT p.%1 AS item, ifnull(p.%2, '') AS codigo, n.%3 AS valor FROM %4 n "
                       "JOIN %5 p ON p.%3 = n.%3 WHERE n.A_Fichas = ? AND p.%1 IS NOT NULL ORDER BY n.rowid")
            .arg(t.claveItem, t.codValor, t.claveValor, t.notas, t.valores),
        {ficha});
    const QString sql = QStringLiteral("UPDATE %1 SET puntuatemp = ?, puntuatempdes = ?, puntuaexp = ? WHERE %2 = ?")
                            .arg(t.items, t.claveItem);
    // Rows come in rowid order: of two scores for one item, the later one stays.
    for (const auto& f : rs.filas()) b.execute(sql, {f[0], f[1], f[2], f[0]});
  });
}

QString ConsultaItemsResumen(Sistema s) {
  return QStringLiteral("SELECT * FROM %1 ORDER BY val(Orden), %2").arg(Tablas(s).items, Tablas(s).claveItem);
}

}  // namespace grading
