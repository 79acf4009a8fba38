/*
 * Builds and searches the animal lists of the consanguinity pickers, and stores a planned pair as
 * the parents of animal 1. ListaPareja reads one herd and sex into a snapshot; the searches then
 * work in memory on that snapshot and give a row index, which CodigoPareja accepts. The searches
 * scan in row order, so the order the list was read in decides which row wins.
 */
#include "genealogy/ListasConsanguinidad.h"

#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"

namespace genealogy {

// Deleting instead of updating drops whatever other columns the previous row 1 held. One
// transaction covers both statements, so row 1 is not left missing between them.
void EscribeFilaReservada(db::Database& bd, qint32 idPadre, qint32 idMadre) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_FICHAS WHERE A_Fichas = 1"));
    bd.execute(QStringLiteral("INSERT INTO T_FICHAS (A_Fichas, A_Padre, A_Madre) VALUES (1, ?, ?)"),
               {idPadre, idMadre});
  });
}

db::Snapshot ListaPareja(db::Database& bd, qint32 idGanaderia, const QString& sexo, bool soloVivos, bool porNumero) {
  QString sql = QStringLiteral(
      "SELECT A_FICHAS, Sigla, Numero, Sexo, Nombre, guarismo(FechaNacimiento, 2) AS GUARISMO, ") +
                cg::expresionSql() + QStringLiteral(" AS CG FROM T_FICHAS WHERE A_Ganaderias = ? AND Sexo = ?");
  if (soloVivos) sql += QStringLiteral(" AND FechaBaja IS NULL");
  // Equal names or numbers fall back to A_FICHAS, which keeps their order the same from one read
  // to the next.
  sql += porNumero ? QStringLiteral(" ORDER BY val(ifnull(Numero, 0)), A_FICHAS")
                   : QStringLiteral(" ORDER BY Nombre, A_FICHAS");
  return bd.snapshot(sql, {idGanaderia, sexo});
}

QString CodigoPareja(const db::Snapshot& rs, int fila) {
  // rs is const and move() changes the current row, so the row is set on a local copy.
  db::Snapshot r = rs;
  r.move(fila);
  return core::LeeCampo(r, QStringLiteral("CG"));
}

namespace {

// NULL reads as empty text. The index is not checked here, so callers must first rule out a
// negative column.
QString Texto(const db::Snapshot& rs, int fila, int col) {
  const QVariant v = rs.filas()[fila][col];
  return v.isNull() ? QString() : v.toString();
}

}  // namespace

int BuscaComienzo(const db::Snapshot& rs, const QString& campo, const QString& texto) {
  const int col = rs.columnas().indice(campo);
  // A missing column gives the same -1 as no match.
  if (col < 0) return -1;
  const QString buscado = db::pliegaTexto(texto);
  for (int i = 0; i < rs.recordCount(); ++i)
    if (db::pliegaTexto(Texto(rs, i, col)).startsWith(buscado)) return i;
  return -1;
}

int BuscaNumero(const db::Snapshot& rs, const QString& campo, const QString& texto, const QString& sexo) {
  const int col = rs.columnas().indice(campo);
  const int colSexo = rs.columnas().indice(QStringLiteral("Sexo"));
  if (col < 0) return -1;
  const double n = db::val(texto);
  int mayor = -1;
  for (int i = 0; i < rs.recordCount(); ++i) {
    // Only the row's value is upper-cased, so sexo must arrive as "M" or "H". If a sex is asked
    // for and there is no Sexo column, no row qualifies.
    if (!sexo.isEmpty() && (colSexo < 0 || Texto(rs, i, colSexo).toUpper() != sexo)) continue;
    const double v = db::val(Texto(rs, i, col));
    if (v == n) return i;
    // The scan goes on after the first larger value, because an exact match further down still
    // wins. With 3, 7, 12, looking for 5 gives row 1 and looking for 20 gives -1. That row is the
    // nearest above only if the rows ascend by number.
    if (v > n && mayor < 0) mayor = i;
  }
  return mayor;
}

int BuscaTexto(const db::Snapshot& rs, const QString& campo, const QString& texto) {
  const int col = rs.columnas().indice(campo);
  if (col < 0) return -1;
  int mayor = -1;
  for (int i = 0; i < rs.recordCount(); ++i) {
    const int c = db::comparaTexto(Texto(rs, i, col), texto);
    if (c == 0) return i;
    // With Alba, Luna, Toro, looking for "Mora" remembers row 2, the first name after it; an equal
    // name later on would still be preferred.
    if (c > 0 && mayor < 0) mayor = i;
  }
  return mayor;
}

}  // namespace genealogy
