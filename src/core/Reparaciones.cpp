#include "core/Reparaciones.h"

#include <QDate>

#include "core/Caracteristicas.h"
#include "core/Globales.h"

namespace core {

namespace {

const QStringList kGrupo = {QStringLiteral("CODIGO"),
                            QStringLiteral("CODIGOMADRE"),
                            QStringLiteral("A_APARTADOS"),
                            QStringLiteral("A_SUBAPARTADOS"),
                            QStringLiteral("CODCARACTERISTICA"),
                            QStringLiteral("A_TIPOS_CARACTERISTICAS"),
                            QStringLiteral("A_FICHAS"),
                            QStringLiteral("A_GANADERIAS"),
                            QStringLiteral("DATOS")};

bool pedida(db::Database& b) {
  return b.scalar(QStringLiteral("SELECT repararCaracteristicas FROM t_sistema")).toInt() != 0 &&
         b.existeTabla(QStringLiteral("T_CARACTERISTICAS"));
}

// The repeated rows grouped, for animals and herds that exist: the grouped
// fields, then the keys of the group's rows. A repeated row repeats its
// animal, apartado, subapartado and type first; those few candidates, found
// on the integer fields alone, are the only rows compared whole, reached
// through the animal's index (the "+" keeps the engine off the apartado
// index, which holds thousands of rows per key).
db::Snapshot duplicadas(db::Database& b, bool unaBasta) {
  QStringList campos;
  for (const QString& c : kGrupo) campos << QStringLiteral("c.") + c;
  const QString grupo = campos.join(QStringLiteral(", "));
  return b.snapshot(
      QStringLiteral("SELECT %1, group_concat(c.rowid) FROM (SELECT A_FICHAS f, A_APARTADOS a, A_SUBAPARTADOS s, "
                     "A_TIPOS_CARACTERISTICAS t FROM T_CARACTERISTICAS GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) d "
                     "JOIN T_CARACTERISTICAS c ON c.A_FICHAS IS d.f AND c.A_APARTADOS IS d.a AND +c.A_SUBAPARTADOS IS "
                     "d.s AND +c.A_TIPOS_CARACTERISTICAS IS d.t WHERE EXISTS (SELECT 1 FROM T_FICHAS f WHERE "
                     "f.A_Fichas = c.A_FICHAS) AND EXISTS (SELECT 1 FROM T_GANADERIAS g WHERE g.A_Ganaderias = "
                     "c.A_GANADERIAS) GROUP BY %1 HAVING count(*) > 1%2")
          .arg(grupo, unaBasta ? QStringLiteral(" LIMIT 1") : QString()));
}

}  // namespace

bool HayCaracteristicasDuplicadas() {
  try {
    db::Database& b = bd();
    return pedida(b) && !duplicadas(b, true).vacio();
  } catch (const db::Error&) {
    return false;
  }
}

void ReparaCaracteristicas(const std::function<void(int, int)>& avance) {
  try {
    db::Database& b = bd();
    if (!pedida(b)) return;
    const db::Snapshot dup = duplicadas(b, false);
    if (dup.vacio()) return;
    const int total = dup.recordCount();
    b.transaccion([&] {
      int hechos = 0;
      for (const auto& fila : dup.filas()) {
        for (const QString& clave : fila[kGrupo.size()].toString().split(QLatin1Char(',')))
          b.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE rowid = ?"), {clave.toLongLong()});
        QVector<QPair<QString, QVariant>> valores;
        for (int i = 0; i < kGrupo.size(); ++i) valores.append({kGrupo[i], fila[i]});
        b.insert(QStringLiteral("T_CARACTERISTICAS"), valores);
        const auto d = DameDescripcionCaracteristica(fila[2].toInt(), fila[3].toInt(), fila[5].toInt());
        AnadeHistoricoCaracteristica(d.apartado, d.subapartado, d.caracteristica, fila[6].toInt(),
                                     QStringLiteral("ALTA"), QDate::currentDate());
        if (avance) avance(++hechos, total);
      }
    });
  } catch (const db::Error&) {
    // The repair is best effort; the data stays as it was.
  }
}

}  // namespace core
