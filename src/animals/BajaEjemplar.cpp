/*
 * Reports what still refers to an animal and deletes the animal with its dependent rows.
 * CompruebaDependenciasEjemplar reads and builds a text; EliminaEjemplar writes inside one
 * transaction and does not run that check itself, so a caller that wants to warn the user has to
 * ask for the text first. Each works through its own static list of SQL statements bound to the
 * animal's key, so a new table that names animals has to be considered for both lists.
 */
#include "animals/BajaEjemplar.h"

#include "core/Globales.h"
#include "platform/Db.h"

namespace animals {

QString CompruebaDependenciasEjemplar(qint32 idFicha) {
  struct Consulta {
    const char* sql;
    const char* frase;
  };
  static const Consulta consultas[] = {
      // Animal 1 is the reserved row of a planned mating, not a real offspring.
      {"SELECT 1 FROM T_FICHAS WHERE (A_Padre = ? OR A_Madre = ?) AND A_Fichas <> 1", " aparece como padre o madre"},
      {"SELECT 1 FROM T_LOTES WHERE A_Fichas = ?", " se encuentra en un lote"},
      {"SELECT 1 FROM T_HEMBRAS_LOTE WHERE A_Fichas_Semental = ?", " se encuentra en un lote COMO SEMENTAL."},
      {"SELECT 1 FROM T_REGISTRO WHERE A_Fichas = ?", " se encuentra en un libro de registro"},
      {"SELECT 1 FROM T_TIENTAS WHERE A_Fichas = ?", " tiene datos de tienta"},
      {"SELECT 1 FROM T_TOROS_LIDIA WHERE A_Fichas = ?", " tiene datos de lidia"},
      {"SELECT 1 FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_Fichas = ?", " se encuentra en una venta"},
      {"SELECT 1 FROM T_EJEMPLARES_SANEAMIENTO WHERE A_Fichas = ?", " se encuentra en un libro de registro"},
      {"SELECT 1 FROM T_CALIFICACIONESHEMBRAS WHERE A_Fichas = ?", " se encuentra calificado"},
      {"SELECT 1 FROM T_CALIFICACIONESMACHOS WHERE A_Fichas = ?", " se encuentra calificado"},
  };
  db::Database& bd = core::bd();
  QString razones;
  for (const Consulta& c : consultas) {
    const QString sql = QString::fromLatin1(c.sql);
    db::Params p;
    // The parents query uses the key twice and the others once, so the key is bound as many times
    // as the statement has question marks.
    for (qsizetype i = 0; i < sql.count(QLatin1Char('?')); ++i) p << idFicha;
    // A null scalar means no row matched. LIMIT 1 is enough because the phrase does not depend on
    // how many rows there are.
    if (bd.scalar(sql + QStringLiteral(" LIMIT 1"), p).isNull()) continue;
    // The phrases already begin with a blank, so an animal in a lote and in a tienta gives " se
    // encuentra en un lote , tiene datos de tienta".
    if (!razones.isEmpty()) razones += QStringLiteral(" ,");
    razones += QString::fromLatin1(c.frase);
  }
  return razones;
}

bool EliminaEjemplar(qint32 idFicha) {
  // Each statement takes exactly one placeholder, since the loop below binds the key once. The key
  // column is not spelled alike in all the tables.
  static const char* const borrados[] = {
      "DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = ?",
      "DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Semental = ?",
      "DELETE FROM T_LOTES WHERE A_Fichas = ?",
      "DELETE FROM T_REGISTRO WHERE A_Fichas = ?",
      "DELETE FROM T_TIENTAS WHERE A_Fichas = ?",
      "DELETE FROM T_TOROS_LIDIA WHERE A_Fichas = ?",
      "DELETE FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_Fichas = ?",
      "DELETE FROM T_EJEMPLARES_SANEAMIENTO WHERE A_Fichas = ?",
      "DELETE FROM T_CALIFICACIONESHEMBRAS WHERE A_Fichas = ?",
      "DELETE FROM T_CALIFICACIONESMACHOS WHERE A_Fichas = ?",
      "DELETE FROM T_BAJAS WHERE A_Fichas = ?",
      "DELETE FROM T_CARACTERISTICAS WHERE A_Fichas = ?",
      "DELETE FROM T_HISTORICO WHERE A_Fichas = ?",
      "DELETE FROM T_FOTOS WHERE A_Fichas = ?",
      "DELETE FROM T_VIDEOS WHERE A_Fichas = ?",
      "DELETE FROM T_FICHAS_EXPLOTACIONES WHERE A_Ficha = ?",
      "DELETE FROM T_NOTAS_TIENTA WHERE A_Fichas = ?",
      "DELETE FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?",
      "DELETE FROM T_NOTAS_LIDIA WHERE A_Fichas = ?",
      "DELETE FROM T_CALIFICACIONES_LIDIA WHERE A_Fichas = ?",
      "DELETE FROM T_NOTAS_ESQUEMA WHERE A_Fichas = ?",
      "DELETE FROM T_EJEMPLARES_GRUPO_COMPRA WHERE A_Fichas = ?",
      "DELETE FROM T_Ejem_Campana_Saneamiento WHERE Id_Ficha = ?",
      "DELETE FROM T_CUBRICIONES WHERE A_Fichas = ?",
      "DELETE FROM T_CONTROL_CUBRICIONES WHERE a_fichas_vaca = ?",
      "UPDATE T_FICHAS SET A_Padre = -1 WHERE A_Padre = ?",
      "UPDATE T_FICHAS SET A_Madre = -1 WHERE A_Madre = ?",
  };
  db::Database& bd = core::bd();
  bool borrado = false;
  // The sales are noted before the deletes, because the rows that link the animal to them are gone
  // afterwards.
  bd.transaccion([&] {
    // The sales the animal was in: one left without lines goes with it.
    const db::Snapshot ventas = bd.snapshot(
        QStringLiteral("SELECT DISTINCT A_GRUPOS_VENTA FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_FICHAS = ?"), {idFicha});
    // The animal's own row goes first and decides: when nothing was deleted, the lambda returns
    // before touching any dependent table and the result stays false.
    borrado = bd.execute(QStringLiteral("DELETE FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha}) > 0;
    if (!borrado) return;
    for (const char* sql : borrados) bd.execute(QString::fromLatin1(sql), {idFicha});
    // NOT EXISTS keeps a sale that still has other animals, so this has to run after the animal's
    // own sale lines are deleted.
    for (const auto& f : ventas.filas())
      bd.execute(QStringLiteral("DELETE FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA = ? AND NOT EXISTS (SELECT 1 FROM "
                                "T_EJEMPLARES_GRUPO_VENTA WHERE A_GRUPOS_VENTA = ?)"),
                 {f[0], f[0]});
  });
  return borrado;
}

}  // namespace animals
