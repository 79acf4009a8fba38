/*
 * Answers small questions about herds, farms, animals and logins, each with one SELECT through
 * bd() whose first row is cut down to a text, a number or a date. Single texts go through texto
 * and single ids through entero; the lookups that need several columns or rows, or must tell a
 * missing row from a NULL, read the snapshot themselves. Several take the herd from g::idGanaderia
 * at the moment of the call, so the same call can answer differently once the current herd
 * changes. No result is kept between calls.
 */
#include "core/Busquedas.h"

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Secretos.h"

namespace core {

namespace {

// The column "v" of the first row as text; "" when there is no row.
QString texto(const QString& sql, const db::Params& params) {
  // The field is looked up by name, so every query handed to this helper has to alias its column
  // AS v.
  return LeeCampo(bd().snapshot(sql, params), QStringLiteral("v"));
}

// The first column of the first row as a whole number, or `siNoHay`.
qint32 entero(const QString& sql, const db::Params& params, qint32 siNoHay) {
  // A NULL in the column counts as no answer too and gives `siNoHay`.
  const QVariant v = bd().scalar(sql, params);
  return v.isNull() ? siNoHay : static_cast<qint32>(v.toLongLong());
}

// A table name cannot be a bound parameter, so `tabla` is pasted into the SQL: pass only fixed
// names, as the two callers do. With several rows for the herd, the lowest rowid wins. The user
// name is returned as stored, while the password goes through the secret store's descubre first.
QString claveGanaderia(const QString& tabla, bool clave) {
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT Usuario, pass FROM %1 WHERE a_ganaderia = ? ORDER BY rowid LIMIT 1").arg(tabla),
      {g::idGanaderia});
  if (!clave) return LeeCampo(rs, QStringLiteral("Usuario"));
  return secretos::almacen().descubre(LeeCampo(rs, QStringLiteral("pass")));
}

}  // namespace

QString DameNombreGanaderia(qint32 idGanaderia) {
  return texto(QStringLiteral("SELECT Nombre AS v FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {idGanaderia});
}

QString SacaNombreGanaderiaPorId(qint32 idGanaderia) { return DameNombreGanaderia(idGanaderia); }

QString DameSiglaGanaderiaActual() {
  return texto(QStringLiteral("SELECT Sigla AS v FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {g::idGanaderia});
}

QString DameSiglasGanaderiasUsuario() {
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' ORDER BY A_Ganaderias"));
  // Read by position, as this query has no v alias. Each row adds its blank first, so with no
  // herds the result is "", without a stray blank.
  QString r;
  for (const auto& fila : rs.filas()) r += QLatin1Char(' ') + TextoDeValor(fila[0]);
  return r;
}

QString DameNombreExplotacion(qint32 idExplotacion) {
  return texto(QStringLiteral("SELECT Nombre AS v FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"), {idExplotacion});
}

QString DameLocalidadExplotacion(qint32 idExplotacion) {
  return texto(QStringLiteral("SELECT l.Localidad AS v FROM T_EXPLOTACIONES e "
                              "LEFT JOIN T_LOCALIDADES l ON l.A_Localidades = e.A_Localidades "
                              "WHERE e.A_Explotaciones = ?"),
               {idExplotacion});
}

std::optional<qint32> DameProvinciaExplotacion(qint32 idExplotacion) {
  const db::Snapshot rs = bd().snapshot(QStringLiteral("SELECT p.A_Provincias AS v FROM T_EXPLOTACIONES e "
                                                       "LEFT JOIN T_LOCALIDADES l ON l.A_Localidades = e.A_Localidades "
                                                       "LEFT JOIN T_PROVINCIAS p ON p.A_Provincias = l.A_Provincias "
                                                       "WHERE e.A_Explotaciones = ?"),
                                        {idExplotacion});
  // The LEFT JOINs keep the farm's row even when its town or province is missing, so an empty
  // snapshot can only mean that the farm does not exist. That -1 comes inside a filled optional:
  // has_value() alone does not prove that a province was found.
  if (rs.vacio()) return -1;
  const QVariant v = rs.campo(0);
  // The id is taken from T_PROVINCIAS, not from the town, so a town pointing to a province that is
  // not there also ends here.
  if (v.isNull()) return std::nullopt;
  return static_cast<qint32>(v.toLongLong());
}

// If two farms share the number, the lowest id is given.
qint32 SacaIdExplotacion(const QString& numExplotacion) {
  return entero(QStringLiteral("SELECT A_Explotaciones FROM T_EXPLOTACIONES WHERE NumExplotacion = ? "
                               "ORDER BY A_Explotaciones LIMIT 1"),
                {numExplotacion}, 0);
}

QString DameDescripcionRaza(qint32 idRaza) {
  return texto(QStringLiteral("SELECT Descripcion AS v FROM T_RAZAS WHERE A_Razas = ?"), {idRaza});
}

QString DameRazaFicha(qint32 idFicha) {
  return texto(QStringLiteral("SELECT r.Descripcion AS v FROM T_FICHAS f LEFT JOIN T_RAZAS r ON r.A_Razas = f.A_Razas "
                              "WHERE f.A_Fichas = ?"),
               {idFicha});
}

QString DameDescripcionCausaBaja(qint32 idCausaBaja) {
  return texto(QStringLiteral("SELECT Descripcion AS v FROM T_CAUSABAJA WHERE A_CausaBaja = ?"), {idCausaBaja});
}

QString DameNombreMatadero(qint32 idMatadero) {
  return texto(QStringLiteral("SELECT Nombre AS v FROM T_MATADEROS WHERE A_Mataderos = ?"), {idMatadero});
}

QString DameNombreFicha(qint32 idFicha) {
  // Raised by Qt and not in the SQL: SQLite's built-in upper() changes only ASCII letters and
  // would leave ñ or á as they are.
  return texto(QStringLiteral("SELECT Nombre AS v FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha}).toUpper();
}

QString DameClaveWeb(bool clave) { return claveGanaderia(QStringLiteral("T_CLAVES"), clave); }

QString DameClaveIpad(bool clave) { return claveGanaderia(QStringLiteral("T_CLAVES_Ipad"), clave); }

qint32 DamePrimeraFichaSeleccionada() {
  // guarismo and val are not SQLite built-ins, so the connection must have them registered or the
  // query fails. A missing Numero sorts as 0, and A_Fichas settles ties so that the choice is
  // repeatable.
  return entero(QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel <> 0 "
                               "ORDER BY guarismo(FechaNacimiento, 3), Sexo, val(ifnull(Numero, 0)), A_Fichas LIMIT 1"),
                {}, -1);
}

QString SacaCodigoGenealogico(qint32 idFicha) {
  // The same expression BuscaFichaPorCodigo compares with, so a code given here can be searched
  // for there.
  return texto(QStringLiteral("SELECT %1 AS v FROM T_FICHAS WHERE A_Fichas = ?").arg(cg::expresionSql()), {idFicha});
}

qint32 BuscaFichaPorCodigo(const QString& codigo, qint32 idGanaderia) {
  // Compared with the ES collation (case-insensitive), which the index on the
  // code uses too.
  QString sql = QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE %1 = ? COLLATE ES").arg(cg::expresionSql());
  // Values are bound in the order of their question marks: the code first, then the herd if its
  // condition is added.
  db::Params p{codigo};
  if (idGanaderia != -1) {
    sql += QStringLiteral(" AND A_Ganaderias = ?");
    p << idGanaderia;
  }
  // Animals sharing a code resolve to the lowest id.
  return entero(sql + QStringLiteral(" ORDER BY A_Fichas LIMIT 1"), p, -1);
}

// A current herd of -1 would widen this search to every herd.
qint32 SacaFichaPorCodigo(const QString& codigo) { return BuscaFichaPorCodigo(codigo, g::idGanaderia); }

QDate DameFechaNacimientoExportacion(qint32 idFicha) {
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT FechaNacimiento, NumeroIdentificacion, Nombre FROM T_FICHAS WHERE A_Fichas = ?"),
      {idFicha});
  // A missing animal gives an invalid date as well, so it takes the same path as one without a
  // birth date: the warning, then the substitute.
  const QDate d = rs.hayFila() ? db::aFecha(rs.campo(QStringLiteral("FechaNacimiento"))) : QDate();
  if (d.isValid()) return d;
  MuestraAviso(QStringLiteral("ADVERTENCIA: No existe fecha de nacimiento definida para el ejemplar ") +
               LeeCampo(rs, QStringLiteral("NumeroIdentificacion")) + QStringLiteral(" - ") +
               LeeCampo(rs, QStringLiteral("Nombre")) +
               QStringLiteral("\r\nSe continuará con el proceso de exportacion sin este dato"));
  // Day zero of OLE Automation dates. It is a valid QDate, so callers cannot detect the missing
  // birth date with isValid().
  return QDate(1899, 12, 30);
}

}  // namespace core
