#include "reports/Produccion.h"

#include <QHash>

#include "core/Mensajes.h"
#include "reproduction/Partos.h"

namespace reports {

int RellenaInfoProduccion(db::Database& bd, const QString& destino, bool soloVivas, int anos, qint32 ganaderia,
                          const QDate& hoy) {
  // The first destino of that name, letter case aside (accents count).
  std::optional<qint32> clave;
  const db::Snapshot destinos =
      bd.snapshot(QStringLiteral("SELECT A_Destinos, Descripcion FROM T_DESTINOS WHERE Descripcion IS NOT NULL "
                                 "ORDER BY rowid"));
  for (const auto& f : destinos.filas())
    if (f[1].toString().toLower() == destino.toLower()) {
      clave = f[0].toInt();
      break;
    }
  int filas = 0;
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFOPRODUCCION"));
    if (!clave) return;
    QString sql = QStringLiteral(
        "INSERT INTO T_INFOPRODUCCION (a_fichas, anos) SELECT f.A_Fichas, ? FROM T_FICHAS f "
        "JOIN T_DESTINOS d ON d.A_Destinos = f.A_Destinos WHERE d.A_Destinos = ? AND upper(f.Sexo) = 'H' "
        "AND f.A_Ganaderias = ? AND (f.FechaBaja IS NULL OR f.FechaBaja >= ?)");
    if (soloVivas) sql += QStringLiteral(" AND f.FechaBaja IS NULL");
    filas = bd.execute(sql, {anos, *clave, ganaderia, hoy.addYears(-anos).toString(Qt::ISODate)});
  });
  return filas;
}

namespace {

QString anoDe(const QString& fecha, const QString& modo) {
  return modo == QLatin1String("ano") ? QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(fecha)
                                      : QStringLiteral("anioganadero(%1)").arg(fecha);
}

}  // namespace

void CalculaProduccionVacas(db::Database& bd, int anosParto, const QString& modo, int anoFinal,
                            const std::optional<LoteProduccion>& lote) {
  QString vacas = QStringLiteral(
      "SELECT i.a_fichas AS a_fichas, f.FechaNacimiento AS nace FROM T_INFOPRODUCCION i "
      "JOIN T_FICHAS f ON f.A_Fichas = i.a_fichas WHERE f.selgen <> 0 AND f.Sexo = 'H'");
  db::Params p;
  if (lote) {
    vacas += QStringLiteral(" AND f.A_Fichas IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?)");
    p << lote->lote;
  }
  const db::Snapshot filas = bd.snapshot(vacas, p);
  QHash<qint32, int> primerAno;
  for (const auto& f : filas.filas()) {
    const QDate nace = db::aFecha(f[1]);
    // Without a birth date the whole window counts as productive.
    primerAno.insert(f[0].toInt(), nace.isValid() ? nace.year() + anosParto : anoFinal - 4);
  }
  const QHash<qint32, reproduction::PartosPorAno> partos = reproduction::CalculaPartosPorAnoVarias(
      primerAno, modo == QLatin1String("ano") ? reproduction::TipoAno::Natural : reproduction::TipoAno::Guarismo,
      anoFinal);

  // Every calf of those cows in the window; the first per cow and year counts.
  db::Params pc = p;
  pc << anoFinal - 4 << anoFinal;
  const db::Snapshot crias = bd.snapshot(
      QStringLiteral("SELECT c.A_Madre, %1 AS ano, ifnull(c.Sexo, '') || '-' || ifnull(substr(c.NumeroIdentificacion, "
                     "-4), ''), c.A_Padre, 'S - ' || ifnull(s.Numero, '') || '/' || CASE WHEN s.FechaNacimiento IS "
                     "NULL THEN '' ELSE substr('0000' || anioganadero(s.FechaNacimiento), -4) END "
                     "FROM T_FICHAS c LEFT JOIN T_FICHAS s ON s.A_Fichas = c.A_Padre "
                     "WHERE c.A_Madre IN (SELECT a_fichas FROM (%2)) AND c.FechaNacimiento IS NOT NULL "
                     "AND %1 BETWEEN ? AND ? ORDER BY c.rowid")
          .arg(anoDe(QStringLiteral("c.FechaNacimiento"), modo), vacas),
      pc);
  struct Anio {
    QString cria, padre;
  };
  QHash<qint32, QHash<int, Anio>> porVaca;
  for (const auto& f : crias.filas()) {
    QHash<int, Anio>& anios = porVaca[f[0].toInt()];
    const int ano = f[1].toInt();
    if (anios.contains(ano)) continue;
    QString cria = f[2].toString();
    if (lote && f[3].toInt() == lote->semental) cria.prepend(QStringLiteral("** "));
    anios.insert(ano, {cria, f[4].toString()});
  }

  QString sets;
  for (int k = 0; k < 5; ++k)
    sets += QStringLiteral("Ano%1 = ?, ano%1pro = ?, Ano%2 = ?, ano%2pro = ?, FechaParto%3 = ?, ")
                .arg(10 - k)
                .arg(5 - k)
                .arg(k + 1);
  const QString sql = QStringLiteral("UPDATE T_INFOPRODUCCION SET %1media = ? WHERE a_fichas = ?").arg(sets);
  bd.transaccion([&] {
    db::Preparada actualiza(bd, sql);
    for (auto it = primerAno.cbegin(); it != primerAno.cend(); ++it) {
      const qint32 vaca = it.key();
      const QHash<int, Anio> anios = porVaca.value(vaca);
      const reproduction::PartosPorAno pa = partos.value(vaca);
      db::Params v;
      for (int k = 0; k < 5; ++k) {
        const auto a = anios.constFind(anoFinal - k);
        const bool hay = a != anios.cend();
        v << hay << (hay ? a->cria : QString()) << hay << (hay ? a->padre : QString())
          << (pa.fechas[k].isValid() ? QVariant(pa.fechas[k].toString(Qt::ISODate)) : db::nulo());
      }
      v << pa.media << vaca;
      actualiza.ejecuta(v);
    }
  });
}

db::Snapshot FilasProduccion(db::Database& bd, const DatosInformeProduccion& d) {
  QString sql = QStringLiteral(
      "SELECT ifnull(T_FICHAS.Sigla, '') || CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' ELSE substr('0000' || anioganadero(T_FICHAS.FechaNacimiento), -4) END "
      "|| ifnull(T_FICHAS.Sexo, '') || ifnull(T_FICHAS.Numero, '') AS CodGen, "
      "CASE WHEN T_FICHAS_1.A_Fichas IS NULL THEN '' ELSE ifnull(T_FICHAS_1.Sigla, '') || "
      "CASE WHEN T_FICHAS_1.FechaNacimiento IS NULL THEN '' ELSE substr('00' || anioganadero(T_FICHAS_1.FechaNacimiento), -2) END || ifnull(T_FICHAS_1.Sexo, '') || "
      "ifnull(T_FICHAS_1.Numero, '') END AS CodGenP, i.*, T_FICHAS.puntuatemp, T_FICHAS.FechaNacimiento, "
      "T_FICHAS.Nombre, T_FICHAS.Numero, T_FICHAS.Sigla, T_FICHAS.Sexo, T_FICHAS.NumeroIdentificacion, "
      "T_FICHAS.A_Padre, T_FICHAS_1.Nombre AS NombreP "
      "FROM T_INFOPRODUCCION i LEFT JOIN T_FICHAS ON i.a_fichas = T_FICHAS.A_Fichas "
      "LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.A_Padre = T_FICHAS_1.A_Fichas WHERE T_FICHAS.selgen <> 0");
  db::Params p;
  if (d.lote) {
    sql += QStringLiteral(" AND T_FICHAS.A_Fichas IN (SELECT A_Fichas_Vaca FROM T_HEMBRAS_LOTE WHERE A_Lotes = ?)");
    p << d.lote->lote;
  }
  sql += d.orden == OrdenProduccion::Tasa
             ? QStringLiteral(" ORDER BY i.media DESC, ifnull(T_FICHAS.Sigla, '') || substr('00' || "
                              "ifnull(anioganadero(T_FICHAS.FechaNacimiento), ''), -2) || ifnull(T_FICHAS.Sexo, '') || "
                              "ifnull(T_FICHAS.Numero, '')")
             : QStringLiteral(" ORDER BY CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' ELSE substr('0000' || anioganadero(T_FICHAS.FechaNacimiento), -4) END || "
                              "formato(T_FICHAS.Numero, '000')");
  return bd.snapshot(sql, p);
}

QString TextoFiltroProduccion(const std::optional<LoteProduccion>& lote) {
  if (!lote) return QStringLiteral("\r\nFiltros: TODOS los lotes (sementales)");
  return QStringLiteral("Lote: Semental ") + lote->nombre + QStringLiteral(" (") + lote->codgen +
         QStringLiteral(")\r\n           Fecha Inicio: ") + lote->inicio + QStringLiteral(" - Fecha Fin: ") +
         lote->fin +
         QStringLiteral("\r\n(**) - Indica que el parto se relaciona con el semental del lote seleccionado");
}

std::optional<int> AnoDeCaja(const QString& texto) {
  QString d;
  for (QChar c : texto.trimmed()) {
    if (!c.isDigit()) break;
    d += c;
  }
  if (d.isEmpty() || d.size() > 5) return std::nullopt;
  return d.toInt();
}


FigurasSemental CalculaDatos(db::Database& bd, qint32 semental, const QDate& inicio, const QDate& fin) {
  FigurasSemental f;
  const QString i = inicio.toString(Qt::ISODate), fi = fin.toString(Qt::ISODate);
  const QString lotes = QStringLiteral(
      "SELECT A_Lotes FROM T_LOTES WHERE A_Fichas = ? AND FechaInicio >= ? AND FechaFin IS NOT NULL AND FechaFin <= ?");
  const QString cubiertas = QStringLiteral(
      "SELECT DISTINCT h.A_Fichas_Vaca FROM T_HEMBRAS_LOTE h JOIN T_FICHAS v ON v.A_Fichas = h.A_Fichas_Vaca "
      "WHERE h.A_Lotes IN (%1) AND h.A_Fichas_Semental = ? AND (v.FechaBaja IS NULL OR "
      "(julianday(v.FechaBaja) - julianday(?) >= 290 AND julianday(v.FechaBaja) - julianday(?) >= 290))")
                                .arg(lotes);
  const db::Params pc{semental, i, fi, semental, i, fi};
  f.cubiertas = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(cubiertas), pc).toInt();
  db::Params ph{semental};
  ph += pc;
  ph << i << fi;
  f.hijos = bd.scalar(QStringLiteral("SELECT COUNT(*) FROM T_FICHAS c WHERE c.A_Padre = ? AND c.A_Madre IN (%1) "
                                     "AND julianday(c.FechaNacimiento) - julianday(?) >= 290 "
                                     "AND julianday(c.FechaNacimiento) - julianday(?) <= 290")
                          .arg(cubiertas),
                      ph)
                .toInt();
  const int todas = bd.scalar(QStringLiteral("SELECT COUNT(DISTINCT A_Fichas_Vaca) FROM T_HEMBRAS_LOTE WHERE A_Lotes IN (%1)")
                                  .arg(lotes),
                              {semental, i, fi})
                        .toInt();
  f.bajas = todas - f.cubiertas;
  return f;
}

QString PorcentajeMedio(int hijos, int vacas) {
  QString t = QString::number(hijos * 100.0 / vacas, 'f', 2);
  if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace reports
