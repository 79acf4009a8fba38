#include "tools/AsignacionMasiva.h"

#include <functional>

#include <QLocale>
#include <QStringList>

#include "core/Globales.h"
#include "platform/Db.h"

namespace tools::asignacion {

namespace {

QString condicionOpciones(const Filtro& f) {
  QString c;
  if (f.estado == Estado::Vivos) c += QStringLiteral(" AND f.FechaBaja IS NULL");
  if (f.estado == Estado::Muertos) c += QStringLiteral(" AND f.FechaBaja IS NOT NULL");
  if (f.sexo == Sexo::Machos) c += QStringLiteral(" AND upper(f.Sexo) = 'M'");
  if (f.sexo == Sexo::Hembras) c += QStringLiteral(" AND upper(f.Sexo) = 'H'");
  return c;
}

// Runs `f` on the keys in slices of a few hundred, each as a comma list.
void enTramos(const QVector<qint64>& fichas, const std::function<void(const QString&)>& f) {
  constexpr int kTramo = 500;
  for (int i = 0; i < fichas.size(); i += kTramo) {
    QStringList claves;
    for (int j = i; j < qMin(i + kTramo, int(fichas.size())); ++j) claves << QString::number(fichas[j]);
    f(claves.join(QLatin1Char(',')));
  }
}

}  // namespace

std::optional<double> Numero(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  double v = t.toDouble(&ok);
  if (!ok) v = QLocale(QLocale::Spanish).toDouble(t, &ok);
  if (!ok) return std::nullopt;
  return v;
}

Seleccion Selecciona(const Filtro& f, qint32 idGanaderia) {
  Seleccion s;
  if (f.criterio == Criterio::Ninguno && !f.sinCriterioTodos) return s;
  QString sql = QStringLiteral("SELECT f.A_Fichas, upper(f.Sexo) FROM ");
  db::Params p;
  switch (f.criterio) {
    case Criterio::Caracteristica:
      sql += QStringLiteral(
          "T_CARACTERISTICAS c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas "
          "WHERE c.A_Tipos_Caracteristicas = ? AND f.A_Ganaderias = ?");
      p << f.clave << idGanaderia;
      if (f.caracteristicaDeLaGanaderia) {
        sql += QStringLiteral(" AND c.a_GANADERIAS = ?");
        p << idGanaderia;
      }
      break;
    case Criterio::Destino:
      sql += QStringLiteral("T_FICHAS f WHERE f.A_Destinos = ? AND f.A_Ganaderias = ?");
      p << f.clave << idGanaderia;
      break;
    case Criterio::Guarismo:
      sql += QStringLiteral(
          "T_FICHAS f WHERE f.A_Ganaderias = ? AND f.FechaNacimiento IS NOT NULL "
          "AND anioganadero(f.FechaNacimiento) >= ? AND anioganadero(f.FechaNacimiento) <= ?");
      p << idGanaderia << f.desde << f.hasta;
      break;
    case Criterio::Numeros:
      sql += QStringLiteral(
          "T_FICHAS f WHERE f.A_Ganaderias = ? AND val(coalesce(f.Numero, '0')) >= ? "
          "AND val(coalesce(f.Numero, '0')) <= ?");
      p << idGanaderia << f.desde << f.hasta;
      break;
    case Criterio::Ninguno:
      sql += QStringLiteral("T_FICHAS f WHERE f.A_Ganaderias = ?");
      p << idGanaderia;
      if (f.explotacionOrigen != 0) {
        sql += QStringLiteral(" AND f.A_Explotaciones = ?");
        p << f.explotacionOrigen;
      }
      break;
  }
  if (!f.guarismoDesde.isEmpty() || !f.guarismoHasta.isEmpty()) {
    const QString g = QStringLiteral(
        "(CASE WHEN f.FechaNacimiento IS NULL THEN '' "
        "ELSE substr(CAST(anioganadero(f.FechaNacimiento) AS TEXT), -4) END)");
    sql += QStringLiteral(" AND ") + g + QStringLiteral(" >= ? AND ") + g + QStringLiteral(" <= ?");
    p << f.guarismoDesde << f.guarismoHasta;
  }
  sql += condicionOpciones(f) + QStringLiteral(" ORDER BY f.A_Fichas");
  const db::Snapshot filas = core::bd().snapshot(sql, p);
  qint64 anterior = -1;
  for (const auto& fila : filas.filas()) {
    const qint64 id = fila[0].toLongLong();
    if (id != anterior) s.fichas << id;
    anterior = id;
    const QString sexo = fila[1].toString();
    if (sexo == QLatin1String("M")) ++s.machos;
    if (sexo == QLatin1String("H")) ++s.hembras;
  }
  return s;
}

bool HayCandidatosCaracteristica(const Filtro& f, qint32 idGanaderia) {
  db::Database& bd = core::bd();
  return !bd.scalar(QStringLiteral("SELECT 1 FROM T_CARACTERISTICAS WHERE A_Tipos_Caracteristicas = ? LIMIT 1"),
                    {f.clave})
              .isNull() &&
         !bd.scalar(QStringLiteral("SELECT 1 FROM T_FICHAS f WHERE f.A_Ganaderias = ?") + condicionOpciones(f) +
                        QStringLiteral(" LIMIT 1"),
                    {idGanaderia})
              .isNull();
}

void Asigna(const QVector<qint64>& fichas, const Valores& valores) {
  if (fichas.isEmpty() || valores.isEmpty()) return;
  QStringList sets;
  db::Params p;
  for (const auto& [campo, valor] : valores) {
    sets << db::cita(campo) + QStringLiteral(" = ?");
    p << db::valorParaGuardar(valor);
  }
  const QString base = QStringLiteral("UPDATE T_FICHAS SET ") + sets.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE A_Fichas IN (");
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    enTramos(fichas, [&](const QString& claves) { bd.execute(base + claves + QLatin1Char(')'), p); });
  });
}

void MarcaCandidatos(const QVector<qint64>& fichas, bool limpia) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    if (limpia) bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
    enTramos(fichas, [&](const QString& claves) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (") + claves + QLatin1Char(')'));
    });
  });
}

void TraspasaGanaderia(const QVector<qint64>& fichas, qint32 destino) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    enTramos(fichas, [&](const QString& claves) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Ganaderias = ? WHERE A_Fichas IN (") + claves +
                     QLatin1Char(')'),
                 {destino});
      bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET a_GANADERIAS = ? WHERE A_Fichas IN (") + claves +
                     QLatin1Char(')'),
                 {destino});
    });
  });
}

void AsignaMarcados(qint32 idGanaderia) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Ganaderias = ? WHERE sel <> 0"), {idGanaderia});
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET codDestino = 'S' WHERE sel <> 0 AND Sexo = 'M'"));
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET codDestino = 'G' WHERE sel <> 0 AND Sexo = 'H'"));
  });
}

QVector<qint64> Elegidos(qint32 idGanaderia) {
  QVector<qint64> r;
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE selgen <> 0 AND A_Ganaderias = ? ORDER BY A_Fichas"),
      {idGanaderia});
  for (const auto& fila : s.filas()) r << fila[0].toLongLong();
  return r;
}

}  // namespace tools::asignacion
