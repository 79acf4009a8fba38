/*
 * Builds the printed mating sheet of one lot from its membership rows. A single query joins each
 * cow to her sire, the lot and her monthly control row; the generator takes the sire's data from
 * those rows and the dates from LeeCabeceraControlCubriciones. Everything the heading prints is
 * worked out before the Redactor is created, because the heading function refers to those
 * variables. The table then picks its fields by the aliases of the query, so the two must change
 * together.
 */
#include "reproduction/InformeControlCubriciones.h"

#include "core/Busquedas.h"
#include "core/CabeceraInforme.h"
#include "core/Globales.h"
#include "reproduction/ControlCubriciones.h"

namespace reproduction {

db::Snapshot FilasInformeControlCubriciones(db::Database& bd, qint32 idLote) {
  // The left joins keep a cow without animal record, sire or control row. A second control row for
  // the same lot and cow would print her twice. Missing birth dates sort as empty text and so come
  // first, and the padded number puts 7 (007) before 12 (012). The ear tag is cut to its last four
  // characters: "ES0123456789" prints as "6789".
  return bd.snapshot(
      QStringLiteral(
          "SELECT F.PuntuaTemp AS PuntuaTemp, F.FechaUltimoParto AS FechaUltimoParto, H.A_Fichas_Vaca AS A_Fichas_Vaca, "
          "CASE WHEN F.A_Fichas IS NULL THEN '' ELSE ifnull(F.Sigla, '') || ifnull(guarismo(F.FechaNacimiento), '') || "
          "ifnull(F.Sexo, '') || ifnull(F.Numero, '') END AS CodGen, "
          "ifnull(guarismo(S.FechaNacimiento), '') AS GUARISMO, substr(ifnull(F.NumeroIdentificacion, ''), -4) AS crotal, "
          "H.A_Lotes AS A_Lotes, H.Consanguinidad AS Consanguinidad, F.Nombre AS Nombre, "
          "H.A_Fichas_Semental AS A_Fichas_Semental, S.Nombre AS NombreSemental, "
          "CASE WHEN S.A_Fichas IS NULL THEN NULL ELSE formato(S.Numero, '000') END AS numeroSemental, "
          "S.Sigla AS SiglaSemental, L.Explotacion AS Explotacion, L.FechaInicio AS FechaInicio, L.FechaFin AS FechaFin, "
          "C.Mes1 AS mes1, C.Mes2 AS mes2, C.Mes3 AS mes3, C.Mes4 AS mes4, C.Mes5 AS mes5, C.Mes6 AS mes6, "
          "C.Mes7 AS mes7, C.Mes8 AS mes8, C.Mes9 AS mes9, C.Mes10 AS mes10, C.Mes11 AS mes11 "
          "FROM T_HEMBRAS_LOTE H LEFT JOIN T_FICHAS F ON H.A_Fichas_Vaca = F.A_Fichas "
          "LEFT JOIN T_FICHAS S ON H.A_Fichas_Semental = S.A_Fichas "
          "LEFT JOIN T_LOTES L ON H.A_Lotes = L.A_Lotes "
          "LEFT JOIN T_CONTROL_CUBRICIONES C ON C.A_lotes = H.A_Lotes AND C.a_fichas_vaca = H.A_Fichas_Vaca "
          "WHERE L.A_Lotes = ? "
          "ORDER BY ifnull(guarismo(F.FechaNacimiento), ''), ifnull(formato(F.Numero, '000'), ''), H.A_Hembras_Lote"),
      {idLote});
}

// nVacas is printed as given and is not compared with the rows, so the caller must count the same
// cows.
informe::Documento GeneraInformeControlCubriciones(db::Database& bd, qint32 idLote, qint32 nVacas) {
  informe::Documento doc(QStringLiteral("Control de Cubriciones"), true);
  const db::Snapshot filas = FilasInformeControlCubriciones(bd, idLote);
  const CabeceraControlCubriciones lote = LeeCabeceraControlCubriciones(bd, idLote);
  // The sire of the first cow that has one; the lot's farm text (" " is none).
  QString semental, codigo;
  // Walks a copy, because `filas` itself is constant and is still needed from its beginning for
  // the table.
  for (db::Snapshot s = filas; !s.eof(); s.moveNext()) {
    // The query gives Null here when the membership's sire has no animal record, so such rows are
    // passed over. If no row has a sire, name and code print empty.
    if (s.campo(QStringLiteral("numeroSemental")).isNull())
      continue;
    semental = s.campo(QStringLiteral("NombreSemental")).toString();
    // Joins the parts without separators: "AB", "7" and "012" give "AB7012".
    codigo = s.campo(QStringLiteral("SiglaSemental")).toString() + s.campo(QStringLiteral("GUARISMO")).toString() +
             s.campo(QStringLiteral("numeroSemental")).toString();
    break;
  }
  // An empty farm is stored as a single blank, which trimming turns back into empty text.
  const QString explotacion =
      bd.scalar(QStringLiteral("SELECT Explotacion FROM T_LOTES WHERE A_Lotes = ?"), {idLote}).toString().trimmed();
  const QString ganaderia = core::DameNombreGanaderia(g::idGanaderia);

  const informe::Fuente normal;
  // Captures by reference, so the variables it uses must live as long as the Redactor. It lays out
  // two lines of three pairs, each pair a third of the usable width, and moves r.y on by 15 mm in
  // all.
  auto cabecera = [&](informe::Redactor& r) {
    core::CabeceraGanaderia(r, ganaderia, QStringLiteral("Control de Cubriciones"));
    const double izq = r.izquierda(), col = r.anchoUtil() / 3;
    auto par = [&](double x, const QString& etiqueta, const QString& valor) {
      core::EtiquetaValor(r, x, informe::mm(28), col - informe::mm(30), etiqueta, valor);
    };
    par(izq, QStringLiteral("Semental:"), semental);
    par(izq + col, QStringLiteral("Fecha inicio:"), informe::fecha(lote.FechaInicio));
    par(izq + 2 * col, QStringLiteral("Ubicación:"), explotacion);
    r.y += informe::mm(6);
    par(izq, QStringLiteral("Código:"), codigo);
    par(izq + col, QStringLiteral("Fecha fin:"), informe::fecha(lote.FechaFin));
    par(izq + 2 * col, QStringLiteral("Nº de vacas:"), QString::number(nVacas));
    r.y += informe::mm(9);
  };
  informe::Redactor r(doc, cabecera);
  const informe::Fuente cuerpo = normal.tam(9);
  QVector<informe::Columna> columnas;
  columnas << informe::Columna(QStringLiteral("Cód. Genealógico"), informe::mm(22), Qt::AlignLeft,
                               QStringLiteral("CodGen"))
           << informe::Columna(QStringLiteral("Crotal"), informe::mm(12), Qt::AlignLeft, QStringLiteral("crotal"))
           << informe::Columna(QStringLiteral("Nombre"), informe::mm(32), Qt::AlignLeft, QStringLiteral("Nombre"))
           << informe::Columna(QStringLiteral("Puntuación"), informe::mm(21), Qt::AlignLeft,
                               QStringLiteral("PuntuaTemp"))
           << informe::Columna(QStringLiteral("Últ. parto"), informe::mm(19), Qt::AlignLeft,
                               QStringLiteral("FechaUltimoParto"));
  informe::Columna cons(QStringLiteral("Consang."), informe::mm(17), Qt::AlignRight);
  // Needs its own function to add the percent sign: 3.5 prints as "3.5%", while a missing value
  // stays empty instead of showing a lone sign.
  cons.valor = [](const db::Snapshot& s) {
    const QVariant v = s.campo(QStringLiteral("Consanguinidad"));
    return v.isNull() || v.toString().isEmpty() ? QString() : v.toString() + QLatin1Char('%');
  };
  columnas << cons;
  // 123 mm is the sum of the six fixed columns (22 + 12 + 32 + 21 + 19 + 17), and the rest is
  // shared by the eleven months. A usable width of 277 mm gives 14 mm each. Changing a fixed width
  // means changing this sum too.
  const double anchoMes = (r.anchoUtil() - informe::mm(123)) / 11;
  // The captions count from the lot's start date, so mes1 is a position within the lot and not
  // January.
  for (int n = 1; n <= 11; ++n)
    columnas << informe::Columna(CaptionMes(lote.FechaInicio, n), anchoMes, Qt::AlignHCenter,
                                 QStringLiteral("mes%1").arg(n));
  informe::OpcionesTabla o;
  o.cuerpo = cuerpo;
  o.cabecera = cuerpo.bold();
  informe::tabla(r, filas, columnas, o);
  r.termina();
  return doc;
}

}  // namespace reproduction
