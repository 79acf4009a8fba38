#include "reproduction/VacasPosibles.h"

#include "platform/CodigoGenealogico.h"

namespace reproduction {

namespace {
QString fecha(const QDate& d) { return db::fechaIso(d); }
const char* kPorNumero = "val(ifnull(Numero, 0))";
}  // namespace

int CargaVacasPosibles(db::Database& bd, qint32 idGanaderia, const QDate& dia, bool todas) {
  const QString destino =
      todas ? QString()
            : QStringLiteral("AND F.A_Destinos IN (SELECT A_Destinos FROM T_DESTINOS "
                             "WHERE pliega(Descripcion) = 'GANADERIA') ");
  const QString d = fecha(dia);
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_POSIBLESVACASLOTE"));
    bd.execute(
        QStringLiteral("INSERT INTO T_POSIBLESVACASLOTE (a_fichas, guarismo, NumeroIdentificacion, Nombre, "
                       "maxFechaFin, FechaUltimoParto, Numero, sexo, Fechanacimiento, sel) "
                       "SELECT F.A_Fichas, %1, F.NumeroIdentificacion, F.Nombre, max(L.FechaFin), "
                       "F.FechaUltimoParto, F.Numero, F.Sexo, F.FechaNacimiento, 0 "
                       "FROM T_FICHAS AS F LEFT JOIN T_HEMBRAS_LOTE AS H ON H.A_Fichas_Vaca = F.A_Fichas "
                       "LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                       "WHERE F.A_Ganaderias = ? AND F.Sexo = 'H' %2"
                       "AND (nullif(F.FechaBaja, '') IS NULL OR substr(F.FechaBaja, 1, 10) > ?) "
                       "GROUP BY F.A_Fichas "
                       "HAVING sum(CASE WHEN H.A_Fichas_Vaca IS NOT NULL AND L.FechaFin IS NULL THEN 1 ELSE 0 END) = 0 "
                       "AND (max(L.FechaInicio) IS NULL OR (max(substr(L.FechaInicio, 1, 10)) < ? "
                       "AND max(substr(L.FechaFin, 1, 10)) < ?))")
            .arg(cg::expresionSql(QStringLiteral("F")), destino),
        {idGanaderia, d, d, d});
  });
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_POSIBLESVACASLOTE")).toInt();
}

db::Snapshot MuestraVacasPosibles(db::Database& bd, OrdenPosibles orden) {
  const QString n = QString::fromLatin1(kPorNumero);
  QString o;
  switch (orden) {
    case OrdenPosibles::Defecto: o = n + QStringLiteral(", Nombre"); break;
    case OrdenPosibles::Numero: o = n; break;
    case OrdenPosibles::Crotal: o = QStringLiteral("ifnull(substr(NumeroIdentificacion, -4), '')"); break;
    case OrdenPosibles::Guarismo:
      o = QStringLiteral("anioganadero(Fechanacimiento), sexo, ") + n + QStringLiteral(", Fechanacimiento");
      break;
    case OrdenPosibles::BuscaCrotal: o = QStringLiteral("NumeroIdentificacion, ") + n; break;
  }
  return bd.snapshot(QStringLiteral("SELECT * FROM T_POSIBLESVACASLOTE ORDER BY %1, rowid").arg(o));
}

void DesmarcaFichas(db::Database& bd) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0"));
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET selgen = 0"));
  });
}

void CambiaMarcaVaca(db::Database& bd, qint32 idFicha) {
  bd.execute(QStringLiteral("UPDATE T_POSIBLESVACASLOTE SET sel = NOT sel WHERE a_fichas = ?"), {idFicha});
}

bool CompruebaIntervaloLotes(db::Database& bd, qint32 idFicha, const QDate& dia) {
  const db::Snapshot s = bd.snapshot(QStringLiteral("SELECT L.FechaFin FROM T_HEMBRAS_LOTE AS H "
                                                    "LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                                                    "WHERE H.A_Fichas_Vaca = ?"),
                                     {idFicha});
  for (const auto& f : s.filas()) {
    const QDate fin = db::aFecha(f[0]);
    if (fin.isValid() && fin.daysTo(dia) < 16) return false;
  }
  return true;
}

InclusionCodigo IncluyeVacaPorCodigo(db::Database& bd, qint32 idGanaderia, const QString& codigo) {
  const QVariant id = bd.scalar(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE A_Ganaderias = ? AND %1 = ? "
                                               "ORDER BY A_Fichas LIMIT 1")
                                    .arg(cg::expresionSql(QStringLiteral("T_FICHAS"))),
                                {idGanaderia, codigo});
  if (id.isNull()) return InclusionCodigo::NoEncontrada;
  if (!bd.scalar(QStringLiteral("SELECT 1 FROM T_HEMBRAS_LOTE AS H LEFT JOIN T_LOTES AS L ON L.A_Lotes = H.A_Lotes "
                                "WHERE H.A_Fichas_Vaca = ? AND L.FechaFin IS NULL LIMIT 1"),
                 {id})
           .isNull())
    return InclusionCodigo::EnLoteAbierto;
  bd.execute(QStringLiteral("UPDATE T_POSIBLESVACASLOTE SET sel = 1 WHERE a_fichas = ?"), {id});
  return InclusionCodigo::Incluida;
}

int BuscaPosiblePorNumero(const db::Snapshot& s, const QString& texto, bool& exacto) {
  const int col = s.columnas().indice(QStringLiteral("Numero"));
  const double buscado = texto.trimmed().toDouble();
  int mayor = -1;
  exacto = false;
  for (int i = 0; i < s.filas().size(); ++i) {
    const double v = s.filas()[i][col].toString().trimmed().toDouble();
    if (v == buscado) {
      exacto = true;
      return i;
    }
    if (v > buscado && mayor < 0) mayor = i;
  }
  return mayor;
}

int BuscaPosiblePorCrotal(const db::Snapshot& s, const QString& texto) {
  const int col = s.columnas().indice(QStringLiteral("NumeroIdentificacion"));
  for (int i = 0; i < s.filas().size(); ++i) {
    const QVariant v = s.filas()[i][col];
    if (!v.isNull() && v.toString().right(4) == texto) return i;
  }
  return -1;
}

int VacasPosiblesMarcadas(db::Database& bd) {
  return bd.scalar(QStringLiteral("SELECT count(*) FROM T_FICHAS WHERE A_Fichas IN "
                                  "(SELECT a_fichas FROM T_POSIBLESVACASLOTE WHERE sel)"))
      .toInt();
}

qint32 RenuevaLoteConVacas(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const QDate& dia) {
  qint32 nuevo = 0;
  bd.transaccion([&] {
    const db::Snapshot l = bd.snapshot(QStringLiteral("SELECT * FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
    if (l.vacio()) return;
    auto oBlanco = [&](const char* campo) {
      const QVariant v = l.campo(QString::fromLatin1(campo));
      return v.isNull() || v.toString().isEmpty() ? QVariant(QStringLiteral(" ")) : v;
    };
    nuevo = static_cast<qint32>(bd.insert(QStringLiteral("T_LOTES"),
                                          {{QStringLiteral("FechaInicio"), fecha(dia)},
                                           {QStringLiteral("Explotacion"), oBlanco("Explotacion")},
                                           {QStringLiteral("A_Explotaciones"), l.campo(QStringLiteral("A_Explotaciones"))},
                                           {QStringLiteral("A_Fichas"), l.campo(QStringLiteral("A_Fichas"))},
                                           {QStringLiteral("Observaciones"), oBlanco("Observaciones")},
                                           {QStringLiteral("A_Ganaderias"), l.campo(QStringLiteral("A_Ganaderias"))}}));
    bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Ganaderias, A_Fichas_Semental, "
                              "Consanguinidad, A_Lotes) SELECT A_Fichas_Vaca, A_Ganaderias, A_Fichas_Semental, "
                              "Consanguinidad, ? FROM T_HEMBRAS_LOTE WHERE A_Lotes = ? ORDER BY A_Hembras_Lote"),
               {nuevo, idLote});
    bd.execute(QStringLiteral("INSERT INTO T_HEMBRAS_LOTE (A_Fichas_Vaca, A_Lotes, A_Ganaderias, A_Fichas_Semental) "
                              "SELECT A_Fichas, ?, ?, ? FROM T_FICHAS WHERE A_Fichas IN "
                              "(SELECT a_fichas FROM T_POSIBLESVACASLOTE WHERE sel) ORDER BY A_Fichas"),
               {nuevo, idGanaderia, idSemental});
    bd.execute(QStringLiteral("UPDATE T_LOTES SET FechaFin = ? WHERE A_Lotes = ?"), {fecha(dia), idLote});
  });
  return nuevo;
}

}  // namespace reproduction
