/*
 * Reads and maintains two tables of register entries, the provisional T_REGISTROTEMP and the book
 * T_REGISTRO, through SQL on the shared core::bd() connection. The list query gives its columns
 * the alias names that the copy into the book looks up, so a snapshot of provisional entries can
 * go straight into that copy. The copy works out sense, line, sheet and balances for each entry
 * and removes the source row in the same transaction. The other functions flip or clear the
 * declared mark, or list book entries by it.
 */
#include "register/RevisionRegistro.h"

#include "core/Globales.h"
#include "register/ApuntesRegistro.h"
#include "register/ReglasRegistro.h"

namespace registro {

db::Snapshot DameListaRevision(const ConsultaRevision& c) {
  // Normal alone reads the provisional table; the other three views read the book, and Registro
  // puts no condition on the declared mark.
  const bool temporal = c.vista == VistaRevision::Normal;
  const QString t = temporal ? QStringLiteral("T_REGISTROTEMP") : QStringLiteral("T_REGISTRO");
  QString sql = QStringLiteral(
                    "SELECT t.A_REGISTRO AS A_REGISTRO, t.A_Fichas AS A_Fichas, t.A_Explotaciones AS A_Explotaciones, "
                    "t.Causa AS Causa, t.FechaAltaBaja AS FechaAltaBaja, t.NumeroGuia AS NumeroGuia, "
                    "t.CodigoProcenDest AS ProcedenciaDestino, t.BalanceM AS BalanceM, t.BalanceH AS BalanceH, "
                    "t.Declarado AS Declarado, f.NumeroIdentificacion AS NIdentificacion, f.Nombre AS Nombre, "
                    "f.Sexo AS Sexo, f.FechaNacimiento AS FechaNacimiento FROM %1 t "
                    "LEFT JOIN T_FICHAS f ON f.A_Fichas = t.A_Fichas WHERE 1 = 1")
                    .arg(t);
  db::Params p;
  // With -1 both the condition and its value are left out, so placeholders and bound values stay
  // equal in number.
  if (c.idExplotacion != -1) {
    sql += QStringLiteral(" AND t.A_Explotaciones = ?");
    p << c.idExplotacion;
  }
  // A NULL mark satisfies neither this test nor the next, so such a book entry shows only in the
  // Registro view.
  if (c.vista == VistaRevision::Declarado) sql += QStringLiteral(" AND t.Declarado <> 0");
  if (c.vista == VistaRevision::NoDeclarado) sql += QStringLiteral(" AND t.Declarado = 0");
  // Provisional entries carry their sex; register entries take the animal's.
  const QString sexo = temporal ? QStringLiteral("t.SEXO") : QStringLiteral("f.Sexo");
  if (c.sexo == SexoRevision::Machos) sql += QStringLiteral(" AND %1 = 'M'").arg(sexo);
  if (c.sexo == SexoRevision::Hembras) sql += QStringLiteral(" AND %1 = 'H'").arg(sexo);
  switch (c.orden) {
    case OrdenRevision::Ninguno: break;
    case OrdenRevision::Crotal:
      // A negative start counts from the end: "ES001234567890" sorts by "7890". The connection
      // must know the collation ES.
      sql += QStringLiteral(" ORDER BY substr(f.NumeroIdentificacion, -4) COLLATE ES");
      break;
    case OrdenRevision::Nombre: sql += QStringLiteral(" ORDER BY f.Nombre"); break;
    case OrdenRevision::FechaMovimiento: sql += QStringLiteral(" ORDER BY t.FechaAltaBaja"); break;
    case OrdenRevision::FechaNacimiento: sql += QStringLiteral(" ORDER BY f.FechaNacimiento"); break;
    case OrdenRevision::Identificacion: sql += QStringLiteral(" ORDER BY f.NumeroIdentificacion"); break;
  }
  // The key closes every order, so entries with equal dates or names keep a fixed sequence. The
  // comma form continues the ORDER BY added in the switch.
  sql += c.orden == OrdenRevision::Ninguno ? QStringLiteral(" ORDER BY t.A_REGISTRO") : QStringLiteral(", t.A_REGISTRO");
  return core::bd().snapshot(sql, p);
}

// The view must be the one the row was listed in: it picks the table, and the same number can be a
// different entry in the other. Any non-zero mark becomes 0 and 0 becomes 1; the NULL test keeps
// the ELSE branch from turning an unset mark into 1.
void CambiaDeclaradoRevision(VistaRevision vista, qint64 idRegistro) {
  const QString t = vista == VistaRevision::Normal ? QStringLiteral("T_REGISTROTEMP") : QStringLiteral("T_REGISTRO");
  core::bd().execute(
      QStringLiteral("UPDATE %1 SET Declarado = CASE WHEN Declarado <> 0 THEN 0 ELSE 1 END WHERE A_REGISTRO = ? "
                     "AND Declarado IS NOT NULL")
          .arg(t),
      {idRegistro});
}

// Both comparisons are strict. For 10 May, an animal with alta on 9 May and no baja counts, while
// one with alta or baja on 10 May itself does not. No farm is filtered, and an invalid date gives
// "0" without a query.
QString CalculaBalance(const QString& sexo, const QDate& fecha) {
  if (!fecha.isValid()) return QStringLiteral("0");
  return QString::number(core::bd()
                             .scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE Sexo = ? AND FechaAlta < ? "
                                                    "AND (FechaBaja > ? OR FechaBaja IS NULL)"),
                                     {sexo, fecha, fecha})
                             .toLongLong());
}

int ActualizaLibroRegistro(const db::Snapshot& provisionales) {
  db::Database& bd = core::bd();
  const db::Columnas& c = provisionales.columnas();
  auto col = [&](const QVector<QVariant>& f, const char* n) { return f[c.indice(QString::fromLatin1(n))]; };
  int copiadas = 0;
  bd.transaccion([&] {
    for (const auto& f : provisionales.filas()) {
      // A copy, because DameSentidoCausa overwrites its argument in capitals; the insert takes the
      // cause from the row again and so keeps its original spelling.
      QString causa = col(f, "Causa").toString();
      const QString sentido = DameSentidoCausa(causa);
      const QDate fecha = db::aFecha(col(f, "FechaAltaBaja"));
      const qint32 explotacion = col(f, "A_Explotaciones").toInt();
      const qint32 ficha = col(f, "A_Fichas").toInt();
      // Asked for row by row, when the earlier entries of the batch already stand in the book.
      const LineaHoja lh = NumeraApunte(explotacion, ficha, sentido);
      // The balances are counted anew from T_FICHAS for the entry's date; those in the provisional
      // row are not carried over.
      bd.insert(QStringLiteral("T_REGISTRO"), {{"A_Fichas", col(f, "A_Fichas")},
                                               {"A_Explotaciones", col(f, "A_Explotaciones")},
                                               {"FechaAltaBaja", col(f, "FechaAltaBaja")},
                                               {"Causa", col(f, "Causa")},
                                               {"AltaBaja", sentido},
                                               {"Declarado", col(f, "Declarado")},
                                               {"CodigoProcenDest", col(f, "ProcedenciaDestino")},
                                               {"NumeroGuia", col(f, "NumeroGuia")},
                                               {"BalanceM", CalculaBalance(QStringLiteral("M"), fecha).toLongLong()},
                                               {"BalanceH", CalculaBalance(QStringLiteral("H"), fecha).toLongLong()},
                                               {"numero_madrid", lh.linea},
                                               {"Hoja", lh.hoja}});
      // Deleting by key spares provisional entries added after the snapshot was taken.
      bd.execute(QStringLiteral("DELETE FROM T_REGISTROTEMP WHERE A_REGISTRO = ?"), {col(f, "A_REGISTRO")});
      ++copiadas;
    }
  });
  return copiadas;
}

// Only the comparison operator changes with the argument; entries of every farm are listed, oldest
// first.
db::Snapshot DameMovimientosDeclarados(bool declarados) {
  return core::bd().snapshot(
      QStringLiteral("SELECT r.A_Registro AS A_REGISTRO, f.NumeroIdentificacion AS NIdentificacion, f.Nombre AS Nombre, "
                     "f.Sexo AS Sexo, f.FechaNacimiento AS FechaNacimiento, r.FechaAltaBaja AS FechaAltaBaja, "
                     "r.nombreExplotacion AS NombreExplotacion, r.Causa AS Causa FROM T_REGISTRO r "
                     "LEFT JOIN T_FICHAS f ON f.A_Fichas = r.A_Fichas WHERE r.Declarado %1 0 "
                     "ORDER BY r.FechaAltaBaja, r.A_Registro")
          .arg(declarados ? QStringLiteral("<>") : QStringLiteral("=")));
}

// Sets the mark instead of flipping it, so a repeated call changes nothing.
void OcultaMovimiento(qint64 idRegistro) {
  core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET Declarado = 0 WHERE A_Registro = ?"), {idRegistro});
}

}  // namespace registro
