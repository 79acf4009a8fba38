/*
 * Works directly on the database for the utilities menu: it rebuilds the lidia grading catalogue
 * from the tienta one, works out and stores the livestock units of a farm, and resets the picture
 * names of the herds. The functions keep no state between calls. The units depend on the age
 * calculation, and the caller passes the result on to be stored, as computing and saving are
 * separate steps.
 */
#include "tools/Utilidades.h"

#include <QHash>

#include "core/Globales.h"
#include "core/Utilidades.h"
#include "platform/Archivos.h"

namespace tools {

// Follows the link that the copy leaves in `idCategoriaTienta`. If several lidia categories point
// to the same tienta one, the lowest key is returned.
qint64 DameCategoriaLidia(qint64 idTienta) {
  const QVariant v = core::bd().scalar(
      QStringLiteral("SELECT A_Categorias_Lidia FROM T_CATEGORIAS_LIDIA WHERE idCategoriaTienta = ? "
                     "ORDER BY A_Categorias_Lidia LIMIT 1"),
      {idTienta});
  return v.isNull() ? -1 : v.toLongLong();
}

bool HayCalificacionesLidia() {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_CATEGORIAS_LIDIA")).toInt() > 0;
}

void CopiaCalificacionesTientaALidia() {
  db::Database& bd = core::bd();
  // One transaction covers the deletes and the three copies. Categories are copied first, because
  // sub-categories and grade types store the new category keys, which are known only after each
  // insert.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_CATEGORIAS_LIDIA"));
    bd.execute(QStringLiteral("DELETE FROM T_SUBCATEGORIAS_LIDIA"));
    bd.execute(QStringLiteral("DELETE FROM T_TIPOS_CALIFICACIONES_LIDIA"));
    // tienta category -> the lidia category copied from it (the first one)
    QHash<qint64, qint64> lidia;
    const db::Snapshot categorias = bd.snapshot(QStringLiteral(
        "SELECT A_Categorias_Tienta, CodCategoriasTienta, Descripcion FROM T_CATEGORIAS_TIENTA "
        "ORDER BY A_Categorias_Tienta"));
    for (const auto& f : categorias.filas()) {
      const qint64 nueva = bd.insert(QStringLiteral("T_CATEGORIAS_LIDIA"), {{QStringLiteral("CodCategoriasLidia"), f[1]},
                                                                            {QStringLiteral("Descripcion"), f[2]},
                                                                            {QStringLiteral("idCategoriaTienta"), f[0]}});
      if (!lidia.contains(f[0].toLongLong())) lidia.insert(f[0].toLongLong(), nueva);
    }
    // Translates a tienta category key into the key of its copy. If tienta category 3 was inserted
    // as lidia category 41, a sub-category under 3 is stored under 41. A null key, or one with no
    // copied category, becomes -1.
    auto categoria = [&](const QVariant& idTienta) -> QVariant {
      return idTienta.isNull() ? QVariant(-1) : QVariant(lidia.value(idTienta.toLongLong(), -1));
    };
    const db::Snapshot subcategorias = bd.snapshot(QStringLiteral(
        "SELECT A_Subcategorias_Tienta, A_Categorias_Tienta, CodCalificacionTienta, Descripcion, DescripcionHembra, "
        "Orden FROM T_SUBCATEGORIAS_TIENTA ORDER BY A_Subcategorias_Tienta"));
    for (const auto& f : subcategorias.filas())
      bd.insert(QStringLiteral("T_SUBCATEGORIAS_LIDIA"), {{QStringLiteral("CodCalificacionLidia"), f[2]},
                                                          {QStringLiteral("Descripcion"), f[3]},
                                                          {QStringLiteral("DescripcionHembra"), f[4]},
                                                          {QStringLiteral("Orden"), f[5]},
                                                          {QStringLiteral("A_Categorias_Lidia"), categoria(f[1])},
                                                          {QStringLiteral("idsubcategoriatienta"), f[0]}});
    const db::Snapshot tipos = bd.snapshot(QStringLiteral(
        "SELECT A_Categorias_Tienta, CodCalificacionTienta, Descripcion, DescripcionH, Orden, ValorCalificacion, "
        "PorcGrupo, Abreviatura FROM T_TIPOS_CALIFICACIONES_TIENTA ORDER BY A_Tipos_Calificaciones_Tienta"));
    for (const auto& f : tipos.filas())
      bd.insert(QStringLiteral("T_TIPOS_CALIFICACIONES_LIDIA"), {{QStringLiteral("CodCalificacionLidia"), f[1]},
                                                                 {QStringLiteral("Descripcion"), f[2]},
                                                                 {QStringLiteral("DescripcionH"), f[3]},
                                                                 {QStringLiteral("Orden"), f[4]},
                                                                 {QStringLiteral("ValorCalificacion"), f[5]},
                                                                 {QStringLiteral("PorcGrupo"), f[6]},
                                                                 {QStringLiteral("Abreviatura"), f[7]},
                                                                 {QStringLiteral("A_Categorias_Lidia"), categoria(f[0])}});
  });
}

// Subtracts years, months and days separately, then borrows from the left. Born 20-11-2020 and
// seen on 5-3-2023, it starts at 3 years, -8 months, -15 days; the days become 15 and the months
// -9, which become 3, leaving 2 years, 3 months and 15 days. Days must be settled first, since
// their borrow can turn the months negative.
Edad DameEdadEjemplar(const QVariant& nacimiento, const QDateTime& ahora) {
  const QDate n = db::aFecha(nacimiento);
  if (!n.isValid() || QDateTime(n, QTime(0, 0)) > ahora) return {};
  const QDate hoy = ahora.date();
  int anos = hoy.year() - n.year(), meses = hoy.month() - n.month(), dias = hoy.day() - n.day();
  if (dias < 0) {
    dias = 30 - std::abs(dias);
    --meses;
  }
  if (meses < 0) {
    meses = 12 - std::abs(meses);
    --anos;
  }
  return {qint16(dias), qint16(meses), qint16(anos)};
}

// Counts the animals with no leaving date. Three of two years or more and two yearlings add 30 +
// 12 = 42 tenths, that is 4.2, stored as 4.
qint32 CalculaUGM(qint64 idExplotacion, const QDateTime& ahora) {
  const db::Snapshot rs = core::bd().snapshot(
      QStringLiteral("SELECT FechaNacimiento FROM T_FICHAS WHERE A_Explotaciones = ? AND FechaBaja IS NULL"),
      {idExplotacion});
  // in tenths, so that the sum is exact
  qint64 decimas = 0;
  for (const auto& f : rs.filas()) {
    const Edad e = DameEdadEjemplar(f[0], ahora);
    // Two full years or more count as one unit, from six months up to two years as 0.6, and
    // younger animals as nothing. An animal with no birth date, or a future one, has age zero and
    // so adds nothing either.
    if (e.anos >= 2)
      decimas += 10;
    else if (e.anos >= 1 || e.meses >= 6)
      decimas += 6;
  }
  return qint32(core::RedondeaDecimales(double(decimas) / 10.0, 0));
}

// A key that matches no farm updates no row.
void GuardaUGM(qint64 idExplotacion, qint32 ugm) {
  core::bd().execute(QStringLiteral("UPDATE T_EXPLOTACIONES SET UGM = ? WHERE A_Explotaciones = ?"),
                     {ugm, idExplotacion});
}

void ReparaNombresDivisaHierro() {
  db::Database& bd = core::bd();
  const db::Snapshot rs = bd.snapshot(QStringLiteral("SELECT A_Ganaderias, SIGLA_UNION FROM T_GANADERIAS"));
  bd.transaccion([&] {
    for (const auto& f : rs.filas()) {
      // Both names start as null and stay so for a null sigla, which wipes any earlier names. A
      // sigla "ABC" gives "ABC_c.gif" and "ABC_h.gif".
      QVariant divisa = db::nulo(), hierro = db::nulo();
      if (!f[1].isNull()) {
        const QString sigla = f[1].toString();
        // the names are looked up inside the DivHie folder
        if (!sigla.isEmpty() && !archivos::nombreSeguro(sigla)) continue;
        divisa = sigla + QStringLiteral("_c.gif");
        hierro = sigla + QStringLiteral("_h.gif");
      }
      bd.execute(QStringLiteral("UPDATE T_GANADERIAS SET divisa = ?, hierro = ? WHERE A_Ganaderias = ?"),
                 {divisa, hierro, f[0]});
    }
  });
}

}  // namespace tools
