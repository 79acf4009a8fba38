/*
 * Brings the schema of an open database up to what the program reads, in small steps that
 * EjecutaActualizaciones calls in order. No record of finished steps is kept: each looks at the
 * tables, columns, views, indexes or triggers themselves. Plain additions go through anadeColumna
 * and creaTabla; steps that also set or move data put the change in one transaction, so the next
 * start finds it whole or not begun. AnadeCampoFechaFinGL1 and the index rebuild swallow their
 * errors; elsewhere a db::Error ends the run and the later steps wait for another start.
 */
#include "core/Actualizaciones.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "platform/Db.h"

namespace core {

namespace {

// Adds a column when the table exists and lacks it.
void anadeColumna(db::Database& bd, const QString& tabla, const QString& columna, const QString& tipo) {
  // SQLite has no "add if missing" for columns and a second ADD COLUMN of the same name fails,
  // hence the look first. The type goes in unquoted because it may carry constraints, as kSiNo
  // does.
  if (!bd.existeTabla(tabla) || bd.existeColumna(tabla, columna)) return;
  bd.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(db::cita(tabla), db::cita(columna), tipo));
}

// Only the name is checked: a table that exists with other columns is left as it is.
void creaTabla(db::Database& bd, const QString& tabla, const QString& definicion) {
  if (bd.existeTabla(tabla)) return;
  bd.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(db::cita(tabla), definicion));
}

// Yes/No columns the steps add: existing rows read False, never Null.
const QString kSiNo = QStringLiteral("BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0");

// A month value as text, as the conversion of a number writes it: whole
// numbers without decimals, others with a decimal comma; nothing cut.
QString comoTexto(const QString& c) {
  // The order of the cases matters: a whole real must be caught before the general real case, or
  // 3.0 would come out as "3,0" instead of "3". 2.5 gives "2,5", an integer 3 gives "3" and Null
  // gives an empty string. The argument is pasted in as SQL, so it must be a column name from the
  // code.
  return QStringLiteral(
             "CASE WHEN %1 IS NULL THEN '' "
             "WHEN typeof(%1) = 'real' AND %1 = CAST(%1 AS INTEGER) THEN CAST(CAST(%1 AS INTEGER) AS TEXT) "
             "WHEN typeof(%1) = 'real' THEN replace(CAST(%1 AS TEXT), '.', ',') "
             "ELSE CAST(%1 AS TEXT) END")
      .arg(c);
}

// These are the three substrings by which SQLite itself gives a declared type text affinity, so
// TEXT(5) counts as text and REAL does not.
bool esTexto(const QString& tipoDeclarado) {
  const QString t = tipoDeclarado.toUpper();
  return t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB"));
}

}  // namespace

void AnadeCampoHayRuta(db::Database& bd) { anadeColumna(bd, QStringLiteral("T_MEDIOS"), "HAYRUTA", "INTEGER"); }

void AnadeCamposUltimosPartos(db::Database& bd) {
  for (int n = 1; n <= 4; ++n)
    anadeColumna(bd, QStringLiteral("T_FICHAS"), QStringLiteral("FechaUltimoParto%1").arg(n), "DATE");
}

void AnadeCamposCorvino(db::Database& bd) {
  for (const char* c : {"NumeroPagina", "NumeroLinea", "NumeroHijo", "A_Fichas"})
    anadeColumna(bd, QStringLiteral("corvino"), QString::fromLatin1(c), "REAL");
  // SQLite accepts a NOT NULL column on a table with rows only if it has a default that is not
  // Null; kSiNo brings one. The REAL columns above need none and read Null in old rows.
  anadeColumna(bd, QStringLiteral("corvino"), "Impreso", kSiNo);
}

// ES is not a built-in SQLite collation, so the connection has to register it before these columns
// are compared or sorted. Password goes without it and compares byte by byte.
void CreaTablaVideosUrl(db::Database& bd) {
  creaTabla(bd, QStringLiteral("T_VIDEOS_URL"),
            QStringLiteral("A_Fichas INTEGER, Titulo TEXT(255) COLLATE ES, URL TEXT(255) COLLATE ES, "
                           "Usuario TEXT(255) COLLATE ES, Password TEXT(255)"));
}

// Turns mes1 to mes11 from numbers into text. SQLite cannot change a column's type in place, so
// the values go through a second column, mesN_text, that then takes the old name. Which of the two
// columns exist, and whether mesN is already text, tells how far a month has come, and each
// combination has its own way to the end.
void ConvierteMesesControlCubriciones(db::Database& bd) {
  const QString t = QStringLiteral("T_CONTROL_CUBRICIONES");
  if (!bd.existeTabla(t)) return;
  for (int n = 1; n <= 11; ++n) {
    const QString c = QStringLiteral("mes%1").arg(n);
    const QString ct = c + QStringLiteral("_text");
    const bool hayC = bd.existeColumna(t, c);
    const bool hayCt = bd.existeColumna(t, ct);
    const bool cTexto = hayC && esTexto(bd.tipoColumna(t, c));
    // The finished state: mesN is text and no copy is left. Skipping it here keeps later starts
    // from opening a transaction for nothing.
    if (hayC && !hayCt && cTexto) continue;
    // Each column in one transaction; a conversion left half-way by an
    // earlier program is finished without losing a value.
    bd.transaccion([&] {
      if (!hayC && hayCt) {
        // The number column is gone: the text copy is all there is.
        bd.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(t, ct, c));
        // Leaves only the lambda; the loop goes on with the next month.
        return;
      }
      if (!hayC) {
        bd.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT(5) COLLATE ES").arg(t, c));
        return;
      }
      if (cTexto) {
        // The text column was added again: fill what it still lacks from
        // the copy, then drop the copy.
        bd.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(t, c, ct));
        // The copy can go only after the UPDATE above has taken its values. That UPDATE fills
        // Nulls alone, so text already in mesN, even an empty string, wins over the copy.
        bd.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, ct));
        return;
      }
      // The number column is whole: convert it afresh.
      if (hayCt) bd.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, ct));
      // An earlier copy was dropped just above because it may be half filled, while the number
      // column still holds every value. The new column is added at the end, so after the rename
      // mesN is last in the table; code must read it by name, not by position.
      bd.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT(5) COLLATE ES").arg(t, ct));
      bd.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, ct, comoTexto(c)));
      bd.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, c));
      bd.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(t, ct, c));
    });
  }
}

// Compares with case although SQLite's column names ignore it, so callers must pass the name
// spelled as the schema has it.
bool ExisteCampoSistema(db::Database& bd, const QString& nombre) {
  for (const QString& c : bd.columnas(QStringLiteral("t_sistema")))
    if (c == nombre) return true;
  return false;
}

void AnadeCampoRepararCaracteristicas(db::Database& bd) {
  if (ExisteCampoSistema(bd, QStringLiteral("repararCaracteristicas"))) return;
  // Both statements stand or fall together: if the column stayed without the UPDATE, the check
  // above would return at the next start and the mark would never be set. Rows already there get
  // 1, while rows inserted later take the default 0.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("ALTER TABLE t_sistema ADD COLUMN repararCaracteristicas ") + kSiNo);
    bd.execute(QStringLiteral("UPDATE t_sistema SET repararCaracteristicas = 1"));
  });
}

void AnadeCamposCopiaSeguridad(db::Database& bd, const QString& carpetaPrograma) {
  struct Campo {
    const char* nombre;
    const char* tipo;
    // Given to the existing rows only when the column is first added, so a setting changed
    // afterwards is not overwritten at the next start.
    QVariant valor;
  };
  const Campo campos[] = {{"copiaSeguridadAuto", "BOOLEAN NOT NULL ON CONFLICT REPLACE DEFAULT 0", 1},
                          {"copiaSeguridadAutoModo", "INTEGER", 0},
                          {"copiaSeguridadAutoRuta", "TEXT(255) COLLATE ES", carpetaPrograma}};
  for (const Campo& c : campos) {
    const QString nombre = QString::fromLatin1(c.nombre);
    if (ExisteCampoSistema(bd, nombre)) continue;
    bd.transaccion([&] {
      bd.execute(QStringLiteral("ALTER TABLE t_sistema ADD COLUMN %1 %2").arg(nombre, QString::fromLatin1(c.tipo)));
      // The value is bound, not pasted into the SQL, because the folder path may hold a quote. The
      // column name can be pasted since it comes from the list above.
      bd.execute(QStringLiteral("UPDATE t_sistema SET %1 = ?").arg(nombre), {c.valor});
    });
  }
}

void CreaTablasAuxLote(db::Database& bd) {
  creaTabla(bd, QStringLiteral("T_AUX_LOTE_MAX"), QStringLiteral("A_Fichas_Vaca INTEGER, MAX_Lote INTEGER"));
  for (int n = 1; n <= 8; ++n)
    creaTabla(bd, QStringLiteral("T_AUX_LOTE_%1").arg(n), QStringLiteral("A_Fichas_Vaca INTEGER"));
}

void AnadeCampoFechaFinGL1(db::Database& bd) {
  try {
    // On failure the column is still missing, so the next start tries again.
    anadeColumna(bd, QStringLiteral("t_lotes"), "fechafinGL1", "DATE");
  } catch (const db::Error&) {
    // This step never stops the start.
  }
}

void AnadeCampoNoImprimir(db::Database& bd) { anadeColumna(bd, QStringLiteral("t_apartados"), "NoImprimir", kSiNo); }

void AnadeCampoLineaCorvino(db::Database& bd) {
  anadeColumna(bd, QStringLiteral("t_fichas"), "lineacorvino", "INTEGER");
}

void AnadeCamposFechaParto(db::Database& bd) {
  if (!bd.existeTabla(QStringLiteral("T_INFOPRODUCCION"))) return;
  // One transaction for the five columns: a report table with only some of the dates cannot be
  // left behind. The check above avoids opening it when there is no such table.
  bd.transaccion([&] {
    for (int i = 1; i <= 5; ++i)
      anadeColumna(bd, QStringLiteral("T_INFOPRODUCCION"), QStringLiteral("FechaParto%1").arg(i), QStringLiteral("DATE"));
  });
}

void CreaConsultaVideos(db::Database& bd) {
  // This text is compared character by character with what SQLite stored, so any edit to it, even
  // of a space, makes the view be built again once in each database. UNION drops duplicates: an
  // animal with rows in both tables appears once.
  const QString sql =
      QStringLiteral("CREATE VIEW Q_VIDEOS AS SELECT A_FICHAS FROM T_VIDEOS UNION SELECT A_FICHAS FROM T_VIDEOS_URL");
  // Made again only when missing or different, so that a database that
  // cannot be written still opens.
  if (bd.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = 'Q_VIDEOS'")).toString() ==
      sql)
    return;
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DROP VIEW IF EXISTS Q_VIDEOS"));
    bd.execute(sql);
  });
}

void AmpliaIndices(db::Database& bd) {
  struct Indice {
    const char* tabla;
    const char* nombre;
    const char* columnas;
    const char* ultima;  // the column older releases lack
  };
  static const Indice kIndices[] = {
      {"T_CARACTERISTICAS", "ix_caracteristicas_ficha", "A_Fichas, A_Apartados, A_SubApartados, A_Tipos_Caracteristicas",
       "A_Tipos_Caracteristicas"},
      {"T_FICHAS", "ix_fichas_ganaderia", "A_Ganaderias, FechaBaja, Sigla", "Sigla"},
  };
  for (const Indice& i : kIndices) {
    const QString tabla = QString::fromLatin1(i.tabla), nombre = QString::fromLatin1(i.nombre);
    if (!bd.existeTabla(tabla)) continue;
    // Made again only when it lacks the column, so that a database that
    // cannot be written still opens.
    const QString sql =
        bd.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {nombre})
            .toString();
    // Looks for the last column's full name because the table's name is in the same SQL:
    // "Caracteristicas" alone would match T_CARACTERISTICAS and hide an old index. A missing index
    // gives empty SQL, fails the test and is created.
    if (sql.contains(QLatin1String(i.ultima), Qt::CaseInsensitive)) continue;
    try {
      // The DROP is undone if the CREATE fails, so the table is not left without its index.
      bd.transaccion([&] {
        bd.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(nombre));
        bd.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(nombre, tabla, QString::fromLatin1(i.columnas)));
      });
    } catch (const db::Error&) {
      // The older index still serves; this step never stops the start.
    }
  }
}

void CreaAvisoCaracteristicasRepetidas(db::Database& bd) {
  if (!bd.existeTabla(QStringLiteral("T_CARACTERISTICAS")) || !bd.existeTabla(QStringLiteral("t_sistema"))) return;
  // The triggers as the installation writes them.
  QFile f(QStringLiteral(":/schema/20-fichas.sql"));
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString script = QString::fromUtf8(f.readAll());
  // The lazy match ends a trigger at the first "END;", across lines, so no trigger in the script
  // may hold that text earlier in its body, for example to close a CASE. Group 1 is the name and
  // group 0 the whole statement.
  static const QRegularExpression disparador(
      QStringLiteral("CREATE TRIGGER (tr_caracteristicas_\\w+).*?END;"), QRegularExpression::DotMatchesEverythingOption);
  QVector<QPair<QString, QString>> faltan;
  for (auto it = disparador.globalMatch(script); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Compared by name only: a trigger that exists with another body is not replaced.
    if (bd.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                  {m.captured(1)})
            .toInt() == 0)
      faltan.append({m.captured(1), m.captured(0)});
  }
  const bool sinCampo = !ExisteCampoSistema(bd, QStringLiteral("revisarCaracteristicas"));
  // With everything in place the mark keeps its value, so one that has been cleared stays cleared.
  if (faltan.isEmpty() && !sinCampo) return;
  bd.transaccion([&] {
    // A new column reads 1: the first entry into a herd looks.
    if (sinCampo)
      bd.execute(QStringLiteral("ALTER TABLE t_sistema ADD COLUMN revisarCaracteristicas INTEGER NOT NULL DEFAULT 1"));
    for (const auto& [nombre, sql] : faltan) bd.executeScript(sql);
    // Set also when only a trigger was missing: repeated rows may have gone in while nothing was
    // watching.
    bd.execute(QStringLiteral("UPDATE t_sistema SET revisarCaracteristicas = 1"));
  });
}

void CreaTablaFiltroCaracteristicas(db::Database& bd) {
  // The primary key lets an animal be in the table only once.
  creaTabla(bd, QStringLiteral("T_FILTRO_CARACTERISTICAS"), QStringLiteral("A_Fichas INTEGER PRIMARY KEY"));
}

void SeparaOrdenFichas(db::Database& bd) {
  const QString conf = QStringLiteral("T_REGISTROCONF");
  if (!bd.existeTabla(conf)) return;
  // Rows an older release wrote: the column is missing, or empty in rows a
  // conversion copied into a new file.
  const bool falta = !bd.existeColumna(conf, QStringLiteral("ordenfichas"));
  const QString pendientes = falta ? QStringLiteral("ordenportugal IS NOT NULL")
                                   : QStringLiteral("ordenportugal IS NOT NULL AND ordenfichas IS NULL");
  // The missing column must be tested first, since the condition names ordenfichas when it is
  // there. Rows with a Null ordenportugal are never pending.
  if (!falta && bd.scalar(QStringLiteral("SELECT count(*) FROM T_REGISTROCONF WHERE ") + pendientes).toInt() == 0)
    return;
  const bool hayEnlaces = bd.existeTabla(QStringLiteral("T_FICHAS_EXPLOTACIONES"));
  bd.transaccion([&] {
    if (falta) bd.execute(QStringLiteral("ALTER TABLE T_REGISTROCONF ADD COLUMN ordenfichas INTEGER"));
    const db::Snapshot filas = bd.snapshot(
        QStringLiteral("SELECT rowid, a_Explotaciones, ordenportugal, ordenextremadura FROM T_REGISTROCONF WHERE ") +
        pendientes);
    for (const auto& f : filas.filas()) {
      const qint64 guardado = f[2].toLongLong();
      // The configuration window writes the number into both fields and the
      // links raised only the first: the copy is what the user last saved.
      if (!f[3].isNull() && f[3].toLongLong() <= guardado) {
        // With 120 stored and a copy of 100, ordenfichas becomes 120 and ordenportugal 100. A copy
        // above the stored number is not used; that row goes on to the links below.
        bd.execute(QStringLiteral("UPDATE T_REGISTROCONF SET ordenfichas = ?, ordenportugal = ordenextremadura "
                                  "WHERE rowid = ?"),
                   {guardado, f[0]});
        continue;
      }
      QSet<qint64> numeros;
      if (hayEnlaces) {
        const db::Snapshot n = bd.snapshot(
            QStringLiteral("SELECT DISTINCT numExtremadura FROM T_FICHAS_EXPLOTACIONES WHERE a_explotacion = ? "
                           "AND numExtremadura IS NOT NULL"),
            {f[1]});
        for (const auto& e : n.filas()) numeros.insert(e[0].toLongLong());
      }
      // Steps down while a link holds the number: stored 120 with links 118, 119 and 120 gives
      // 117, but without a link 120 it stays at 120. It stops at 0 at the latest, and with no
      // links table the set is empty and the stored value stands.
      qint64 ultimo = guardado;
      while (ultimo > 0 && numeros.contains(ultimo)) --ultimo;
      bd.execute(QStringLiteral("UPDATE T_REGISTROCONF SET ordenfichas = ?, ordenportugal = ?, ordenextremadura = ? "
                                "WHERE rowid = ?"),
                 {guardado, ultimo, ultimo, f[0]});
    }
  });
}

// Also run on the in-memory model database that Arranque.cpp compares restored files with, there
// with an empty folder, so no step may count on existing rows. CreaTablaVideosUrl goes before
// CreaConsultaVideos because the view reads its table.
void EjecutaActualizaciones(db::Database& bd, const QString& carpetaPrograma) {
  AnadeCampoHayRuta(bd);
  AnadeCamposUltimosPartos(bd);
  AnadeCamposCorvino(bd);
  CreaTablaVideosUrl(bd);
  ConvierteMesesControlCubriciones(bd);
  AnadeCampoRepararCaracteristicas(bd);
  AnadeCamposCopiaSeguridad(bd, carpetaPrograma);
  CreaTablasAuxLote(bd);
  AnadeCampoFechaFinGL1(bd);
  AnadeCampoNoImprimir(bd);
  AnadeCampoLineaCorvino(bd);
  AnadeCamposFechaParto(bd);
  CreaConsultaVideos(bd);
  AmpliaIndices(bd);
  CreaAvisoCaracteristicasRepetidas(bd);
  CreaTablaFiltroCaracteristicas(bd);
  SeparaOrdenFichas(bd);
}

}  // namespace core
