/*
 * Reads and changes the destinos and carries them over to animals and bullfights. Adding, changing
 * and deleting go through the shared catalogue operations, while the queries and the assignment to
 * a bullfight's animals use their own SQL.
 */
#include "lookup/Destinos.h"

#include "core/Globales.h"
#include "lookup/Catalogos.h"

namespace lookup {

// The text and params belong together: without a sexo there is no placeholder and params is left
// empty. Otherwise rows marked 'A' come along with those of the sexo asked for.
QString ConsultaDestinos(const QString& sexo, db::Params& params) {
  params.clear();
  if (sexo.isEmpty()) return QStringLiteral("SELECT * FROM T_DESTINOS ORDER BY Descripcion");
  params << sexo;
  return QStringLiteral("SELECT * FROM T_DESTINOS WHERE Sexo = ? OR Sexo = 'A' ORDER BY Descripcion");
}

int CuentaFichasConDestino(qint64 idDestino) {
  return core::bd().scalar(QStringLiteral("SELECT count(1) FROM T_FICHAS WHERE A_Destinos = ?"), {idDestino}).toInt();
}

// Codes differing only in case or accents count as equal. While a destino is being edited its own
// stored row is counted too.
int CuentaCodigoDestino(const QString& codigo) {
  return core::bd()
      .scalar(QStringLiteral("SELECT count(*) FROM T_DESTINOS WHERE pliega(codDestino) = pliega(?)"), {codigo})
      .toInt();
}

namespace {
// Adding and changing both write all six columns, so a change needs a completely filled Destino.
Valores valores(const Destino& d) {
  return {{"Descripcion", d.descripcion}, {"codDestino", d.codigo}, {"Cubricion", d.cubricion},
          {"Ganaderia", d.ganaderia},     {"GL3", d.gl3},            {"Sexo", d.sexo}};
}
}  // namespace

qint64 AnadeDestino(const Destino& d) { return Inserta(cat::Destinos, valores(d)); }

void ModificaDestino(qint64 idDestino, const Destino& d) { Actualiza(cat::Destinos, idDestino, valores(d)); }

QString EliminaDestino(qint64 idDestino) {
  // Animals are not among the uses in cat::Destinos, so they never block the deletion. They are
  // released only once no lidia has refused it.
  return EliminaFila(cat::Destinos, idDestino, [&] {
    core::bd().execute(QStringLiteral("UPDATE T_FICHAS SET A_Destinos = NULL WHERE A_Destinos = ?"), {idDestino});
  });
}

void AsignaDestinoTorosLidia(qint64 idLidia, qint64 idDestino, const QString& codigo) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    // Encierro rows share the key numbers of bullfights: leave them out.
    QString sql = QStringLiteral("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Lidias = ?");
    // The filter is added only where the column exists; a Null there counts as a bullfight row.
    if (bd.existeColumna(QStringLiteral("T_TOROS_LIDIA"), QStringLiteral("Encierro")))
      sql += QStringLiteral(" AND (Encierro = 0 OR Encierro IS NULL)");
    const db::Snapshot toros = bd.snapshot(sql, {idLidia});
    // Each animal gets both the key and the code, so the two stay in step.
    for (const auto& fila : toros.filas()) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Destinos = ?, codDestino = ? WHERE A_Fichas = ?"),
                 {idDestino, codigo, fila[0]});
    }
    // A bullfight without any animals keeps the destino it had.
    if (!toros.vacio())
      bd.execute(QStringLiteral("UPDATE T_LIDIAS SET a_destinos = ? WHERE A_Lidias = ?"), {idDestino, idLidia});
  });
}

}  // namespace lookup
