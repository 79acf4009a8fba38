/*
 * Lists the animals that left up to 90 days before a given date under one of the exit conditions,
 * and lays them out with counts by sex. AnimalesSubvencion runs one query and counts its rows,
 * DocumentoSubvenciones takes over that result and draws it, and the viewer window chains the two
 * for its fecha. Both functions must get the same date, since each takes off the 90 days by
 * itself, one for the query and one for the heading.
 */
#include "reports/Subvenciones.h"

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace reports {

Subvenciones AnimalesSubvencion(db::Database& bd, const QDate& fecha) {
  // The limit is inclusive: for fecha 2024-06-30 it is 2024-04-01, so an exit on that day
  // qualifies and one on 2 April does not. Only the first ten characters of FechaBaja are
  // compared, so a time after the date cannot push the last day out. EXISTS gives an animal with
  // several T_TOROS_LIDIA rows a single row, and the left join keeps animals without a mother on
  // file.
  Subvenciones r;
  // BlancoNumero: sigla, three-digit guarismo, sex, a blank and the number "000".
  r.filas = bd.snapshot(
      QStringLiteral(
          "SELECT cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 8) AS CG, "
          "T_FICHAS.NumeroIdentificacion, T_FICHAS.Nombre, T_FICHAS.FechaNacimiento, T_FICHAS.FechaBaja, "
          "CASE WHEN Madre.A_Fichas IS NULL THEN NULL "
          "ELSE cg(Madre.Sigla, Madre.FechaNacimiento, Madre.Sexo, Madre.Numero, 8) END AS CGMadre, "
          "Madre.Nombre AS NombreMadre, Madre.NumeroIdentificacion AS IdentificacionMadre, T_FICHAS.Sexo "
          "FROM T_FICHAS LEFT JOIN T_FICHAS AS Madre ON T_FICHAS.A_Madre = Madre.A_Fichas "
          "WHERE T_FICHAS.FechaBaja IS NOT NULL AND substr(T_FICHAS.FechaBaja, 1, 10) <= ? "
          "AND (T_FICHAS.A_CausaBaja = 12 OR EXISTS (SELECT 1 FROM T_TOROS_LIDIA "
          "WHERE T_TOROS_LIDIA.A_Fichas = T_FICHAS.A_Fichas "
          "AND (T_TOROS_LIDIA.Indultado = 0 OR T_TOROS_LIDIA.Encierro <> 0))) "
          "ORDER BY T_FICHAS.FechaBaja, T_FICHAS.A_Fichas"),
      {db::fechaIso(fecha.addDays(-90))});
  r.total = r.filas.recordCount();
  for (const auto& f : r.filas.filas()) {
    // Index 8 is Sexo, the last column of the SELECT; a column added before it shifts the index. A
    // row with neither M nor H counts only in the total.
    const QString sexo = f[8].toString();
    if (sexo == QLatin1String("M")) ++r.machos;
    else if (sexo == QLatin1String("H")) ++r.hembras;
  }
  return r;
}

informe::Documento DocumentoSubvenciones(Subvenciones s, const QDate& fecha) {
  using informe::mm;
  informe::Documento d(QStringLiteral("Informe de Subvenciones"), true);
  informe::Redactor r(d, [&](informe::Redactor& c) {
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(8)), QStringLiteral("Informe de Subvenciones"),
            informe::Fuente().tam(15).bold(), Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(9);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(6)),
            QStringLiteral("Bajas hasta el ") + informe::fecha(fecha.addDays(-90)) +
                QStringLiteral(" (90 días antes del ") + informe::fecha(fecha) + QStringLiteral(")"),
            informe::Fuente().tam(10), Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(8);
  });
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(6)),
          QStringLiteral("Total ejemplares: %1      Machos: %2      Hembras: %3")
              .arg(s.total)
              .arg(s.machos)
              .arg(s.hembras),
          informe::Fuente().tam(11).bold());
  r.y += mm(8);
  // The last value of each column must match a column name or alias of the query in
  // AnimalesSubvencion.
  const QVector<informe::Columna> columnas = {
      {QStringLiteral("CG"), mm(30), Qt::AlignLeft, QStringLiteral("CG")},
      {QStringLiteral("Identificación"), mm(32), Qt::AlignLeft, QStringLiteral("NumeroIdentificacion")},
      {QStringLiteral("Nombre"), mm(40), Qt::AlignLeft, QStringLiteral("Nombre")},
      {QStringLiteral("Nacimiento"), mm(22), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
      {QStringLiteral("Baja"), mm(22), Qt::AlignLeft, QStringLiteral("FechaBaja")},
      {QStringLiteral("CG Madre"), mm(30), Qt::AlignLeft, QStringLiteral("CGMadre")},
      {QStringLiteral("Nombre Madre"), mm(40), Qt::AlignLeft, QStringLiteral("NombreMadre")},
      {QStringLiteral("Identif. Madre"), mm(32), Qt::AlignLeft, QStringLiteral("IdentificacionMadre")}};
  informe::tabla(r, std::move(s.filas), columnas);
  r.termina();
  return d;
}

}  // namespace reports

frmInformeSubvenciones::frmInformeSubvenciones(QWidget* padre) : VisorInforme(padre) {
  setObjectName(QStringLiteral("frmInformeSubvenciones"));
  setAttribute(Qt::WA_DeleteOnClose);
  ofreceWord(false);
  anadeBotonPdf(QStringLiteral("Informe"));
  setWindowTitle(g::tituloAplicacion);
  // fecha is read when this function runs, not in the constructor, because the opener can set it
  // only once the window exists. The inner function holds its own copy and does not touch the
  // window.
  preparaAlMostrar([this] {
    return [f = fecha] { return reports::DocumentoSubvenciones(reports::AnimalesSubvencion(core::bd(), f), f); };
  });
}
