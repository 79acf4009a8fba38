/*
 * Reads provinces and localities by key and checks the official number typed for a province. The
 * functions keep no state: each one that needs data runs its own query on the shared database and
 * leaves its errors to the caller.
 */
#include "lookup/Lugares.h"

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace lookup {

// Blanks around a number are dropped and two digits are the minimum, not a limit: " 6 " gives
// "06", "006" gives "06" and "123" stays "123". Other text comes back untrimmed.
QString FormateaIdProvincia(const QString& id) {
  const QString t = id.trimmed();
  bool esNumero = !t.isEmpty();
  for (QChar c : t) esNumero = esNumero && c.isDigit();
  if (!esNumero) return id;
  return QStringLiteral("%1").arg(t.toLongLong(), 2, 10, QLatin1Char('0'));
}

// The count leaves out the province being edited; on adding there is none, so -1 takes its place.
bool ExisteIdProvincia(const QString& tecleado, bool alta, qint64 idProvinciaEditada, const QString& idGuardado) {
  if (tecleado.isEmpty()) return false;
  const int otras =
      core::bd()
          .scalar(QStringLiteral("SELECT count(*) FROM T_PROVINCIAS WHERE idprovincia IS NOT NULL "
                                 "AND val(idprovincia) = val(?) AND A_Provincias <> ?"),
                  {tecleado, alta ? qint64(-1) : idProvinciaEditada})
          .toInt();
  if (otras == 0) return false;
  if (alta) return true;
  // Another province holds the same value, yet the text already stored is still accepted. With
  // "06" stored, typing "06" passes and typing "6" is reported as taken.
  return tecleado != idGuardado;
}

// The LEFT JOIN keeps a locality whose province row is missing, so `existe` depends on the
// locality alone.
LocalidadYProvincia BuscaLocalidad(const QVariant& idLocalidad) {
  LocalidadYProvincia r;
  if (idLocalidad.isNull()) return r;
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT L.A_Localidades, L.Localidad, L.A_Provincias, P.Provincia FROM T_LOCALIDADES L "
                     "LEFT JOIN T_PROVINCIAS P ON P.A_Provincias = L.A_Provincias WHERE L.A_Localidades = ?"),
      {idLocalidad});
  if (rs.vacio()) return r;
  r.existe = true;
  r.idLocalidad = core::SacaEnteroCampo(rs, QStringLiteral("A_Localidades"));
  r.idProvincia = core::SacaEnteroCampo(rs, QStringLiteral("A_Provincias"));
  r.localidad = core::LeeCampo(rs, QStringLiteral("Localidad"));
  r.provincia = core::LeeCampo(rs, QStringLiteral("Provincia"));
  return r;
}

db::Snapshot DameProvincias() {
  return core::bd().snapshot(QStringLiteral("SELECT A_Provincias, Provincia FROM T_PROVINCIAS ORDER BY Provincia"));
}

db::Snapshot DameLocalidades(qint64 idProvincia, bool ordenadas) {
  return core::bd().snapshot(
      QStringLiteral("SELECT A_Localidades, Localidad FROM T_LOCALIDADES WHERE A_Provincias = ?") +
          (ordenadas ? QStringLiteral(" ORDER BY Localidad") : QStringLiteral(" ORDER BY A_Localidades")),
      {idProvincia});
}

// With no matching row the scalar is Null, which is what tells the two cases apart.
bool ExisteLocalidad(qint64 idLocalidad) {
  return !core::bd()
              .scalar(QStringLiteral("SELECT 1 FROM T_LOCALIDADES WHERE A_Localidades = ?"), {idLocalidad})
              .isNull();
}

}  // namespace lookup
