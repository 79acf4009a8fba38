/*
 * Supports the window that adds or changes a bull: it builds the SQL for the animals listed, turns
 * a stored bull row into the texts and keys its boxes need, and finds a list row from typed text.
 * The text of OrdenFichasLista is meant to follow that of ConsultaFichasLista, since it relies on
 * its F alias and starts with a space. LeeToroLista resolves trophies by key or short code and
 * keeps the stored codes and prices beside the result. The two searches use no database, only the
 * rows as shown.
 */
#include "bullfights/ToroLista.h"

#include <QLocale>

#include "bullfights/Lidias.h"
#include "bullfights/ToroLidia.h"
#include "core/Globales.h"
#include "core/Mensajes.h"

namespace bullfights {

// Both branches replace p with exactly one value, for the single ? in their WHERE. The LEFT JOIN
// keeps an animal whose destino has no row in T_DESTINOS, with a Null Descripcion.
QString ConsultaFichasLista(bool cambio, qint64 idFicha, qint32 idGanaderia, db::Params& p) {
  QString sql = QStringLiteral(
      "SELECT F.A_Fichas, F.A_Explotaciones, F.A_Ganaderias, F.A_Destinos, F.Sigla, F.Sexo, F.Numero, "
      "CASE WHEN F.Numero IS NULL THEN NULL ELSE formato(F.Numero, '000') END AS NumeroTres, "
      "guarismo(F.FechaNacimiento, 3) AS Guarismo, F.FechaNacimiento, F.NumeroIdentificacion, F.Nombre, "
      "F.NumeroCrotal, F.codDestino, D.Descripcion "
      "FROM T_FICHAS F LEFT JOIN T_DESTINOS D ON D.A_Destinos = F.A_Destinos ");
  if (cambio) {
    p = {idFicha};
    return sql + QStringLiteral("WHERE F.A_Fichas = ?");
  }
  p = {idGanaderia};
  // In SQL a Null A_Destinos fails the <> 3 test, so animals without a destino are left out too.
  // NOT EXISTS looks only for rows with both flags at 0: an animal entered just as a reserve can
  // still be listed.
  return sql + QStringLiteral(
                   "WHERE F.Sexo = 'M' AND F.Numero IS NOT NULL AND F.A_Destinos <> 3 AND F.FechaBaja IS NULL "
                   "AND F.A_Ganaderias = ? "
                   "AND NOT EXISTS (SELECT 1 FROM T_TOROS_LIDIA TL WHERE TL.A_Fichas = F.A_Fichas "
                   "AND TL.sobrero = 0 AND TL.Encierro = 0)");
}

// Ordering by val() compares values, so 9 comes before 10 where text order would reverse them.
// A_Fichas settles ties, which keeps equal rows in a fixed order.
QString OrdenFichasLista(OrdenLista orden) {
  switch (orden) {
    case OrdenLista::Nombre: return QStringLiteral(" ORDER BY F.Nombre, F.A_Fichas");
    case OrdenLista::Numero: return QStringLiteral(" ORDER BY val(F.Numero), F.A_Fichas");
    case OrdenLista::NumeroGuarismo: break;
  }
  return QStringLiteral(" ORDER BY val(F.Numero), ifnull(guarismo(F.FechaNacimiento, 3), ''), F.A_Fichas");
}

namespace {

// The key of a trophy: the row's own when it names one, else the trophy whose
// short code the row holds; -1 when neither.
qint64 claveTrofeo(const db::Snapshot& rs, const char* columnaClave, const char* columnaCodigo, const char* tabla,
                   const char* clave, const char* codigo) {
  auto& bd = core::bd();
  // The stored key counts only while it is positive and still in the catalogue; otherwise the
  // short code decides.
  const qint64 k = ClaveDe(rs.campo(QLatin1String(columnaClave)));
  const QString sqlClave = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(QLatin1String(clave), QLatin1String(tabla));
  if (k > 0 && !bd.scalar(sqlClave, {k}).isNull()) return k;
  const QVariant c = rs.campo(QLatin1String(columnaCodigo));
  if (c.isNull()) return -1;
  // If several trophies share the code, the lowest key wins.
  const QVariant porCodigo = bd.scalar(
      QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1")
          .arg(QLatin1String(clave), QLatin1String(tabla), QLatin1String(codigo)),
      {c});
  return porCodigo.isNull() ? -1 : porCodigo.toLongLong();
}

}  // namespace

ToroDeLista LeeToroLista(qint64 idToroLidia) {
  ToroDeLista t;
  auto rs = core::bd().snapshot(QStringLiteral("SELECT * FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?"), {idToroLidia});
  if (rs.vacio()) return t;
  t.existe = true;
  const qint64 toro = claveTrofeo(rs, "a_trofeos_toro", "TrofeoToro", "T_TROFEOS_TORO", "A_Trofeos_Toro",
                                  "CODTROFEOSTORO");
  const qint64 torero = claveTrofeo(rs, "a_trofeos_torero", "TrofeoMatador", "T_TROFEOS_TOREROS",
                                    "A_Trofeos_Torero", "CODTROFEOSTOREROS");
  t.codTrofeoToro = QString::number(toro);
  t.codTrofeoTorero = QString::number(torero);
  t.trofeoToro = DameTrofeoToro(toro);
  t.trofeoMatador = DameTrofeoTorero(torero);
  const QVariant idTorero = rs.campo(QStringLiteral("A_Toreros"));
  const qint64 k = idTorero.isNull() ? 0 : idTorero.toLongLong();
  // A Null torero and one no longer in T_TOREROS end alike: key 0 and an empty name.
  const bool hay =
      !core::bd().scalar(QStringLiteral("SELECT A_Toreros FROM T_TOREROS WHERE A_Toreros = ?"), {k}).isNull();
  t.idTorero = hay ? k : 0;
  t.torero = hay ? DameNombreTorero(k) : QString();
  const auto texto = [&](const char* c) { return core::LeeCampo(rs, QLatin1String(c)); };
  const auto numero = [&](const char* c) { return NumeroEnCaja(rs.campo(QLatin1String(c))); };
  t.codigoToro = texto("TrofeoToro");
  t.codigoMatador = texto("TrofeoMatador");
  t.cVideo = texto("cVideo");
  t.obserToro = texto("ObservacionesA");
  t.obserMatador = texto("ObservacionesT");
  t.indultado = rs.campo(QStringLiteral("Indultado")).toInt() != 0;
  t.orden = texto("OrdenSalida");
  t.pesoCanal = numero("PesoCanal");
  t.pesoVivo = numero("PesoVivo");
  t.pesetas = numero("PrecioPesetas");
  t.euros = numero("PrecioEuros");
  // The prices are also kept as read, because the box texts lose the stored type and precision.
  t.precio = {rs.campo(QStringLiteral("PrecioEuros")), rs.campo(QStringLiteral("PrecioPesetas"))};
  return t;
}

// When the destino is not found only idDestinoSel changes; the description and code keep the
// earlier selection, so check the result before using them.
bool TomaDestino(qint64 idDestino) {
  auto rs = core::bd().snapshot(QStringLiteral("SELECT * FROM T_DESTINOS WHERE A_Destinos = ?"), {idDestino});
  if (rs.vacio()) {
    g::idDestinoSel = -1;
    return false;
  }
  g::idDestinoSel = rs.campo(QStringLiteral("A_Destinos")).toInt();
  g::descripcionDestinoSel = core::LeeCampo(rs, QStringLiteral("Descripcion"));
  g::codDestinoSel = core::LeeCampo(rs, QStringLiteral("CodDestino"));
  return true;
}

int FilaPorNombre(const QVector<QString>& nombres, const QString& texto) {
  const QString t = db::pliegaTexto(texto);
  for (int i = 0; i < nombres.size(); ++i)
    if (db::pliegaTexto(nombres[i]).contains(t)) return i;
  // The second pass relies on the rows being sorted by name. With Alba and Lucero listed, typing
  // Bravo matches neither, so the result is row 1, Lucero.
  const QString tras = texto + QLatin1Char('*');
  for (int i = 0; i < nombres.size(); ++i)
    if (db::comparaTexto(nombres[i], tras) > 0) return i;
  return -1;
}

int FilaPorNumero(const QVector<FilaNumero>& filas, const QString& texto, const QString* guarismo) {
  const double n = db::val(texto);
  // Going through a number drops leading zeros: 05 becomes 5, which is found inside 150. If no
  // number holds a 5, the first one above 5 is taken, so the rows should be in number order.
  const QString cifras = QString::number(n, 'g', 15);
  // A null guarismo pointer means no filter, whereas a pointer to an empty text accepts only rows
  // whose guarismo is empty.
  const auto vale = [&](const FilaNumero& f) { return !guarismo || f.guarismo == guarismo->trimmed(); };
  for (int i = 0; i < filas.size(); ++i)
    if (vale(filas[i]) && QString::number(db::val(filas[i].numero), 'g', 15).contains(cifras)) return i;
  for (int i = 0; i < filas.size(); ++i)
    if (vale(filas[i]) && db::val(filas[i].numero) > n) return i;
  return -1;
}

}  // namespace bullfights
