/*
 * Builds the printable report of one lot, in a full or an abbreviated form. The caller hands over
 * the heading as ready text and only the lot's id is used to query, so the heading and the rows
 * are joined here for the first time. Pictures and fonts are prepared once, a page heading closure
 * draws them, and the rows then go through a column list that differs between the two forms.
 */
#include "reproduction/InformeLotes.h"

#include <QImage>

#include "core/Busquedas.h"
#include "core/CabeceraInforme.h"
#include "core/Globales.h"
#include "genealogy/Arbol.h"
#include "platform/CodigoGenealogico.h"
#include "platform/LectorImagen.h"

namespace reproduction {

// The report doesn't call this itself. A membership with cow id 0 that is still stored would come
// out as a row, since the row query keeps memberships that find no animal. A null id is not equal
// to 0, so those rows stay.
void BorraVacasSinFicha(db::Database& bd) {
  bd.execute(QStringLiteral("DELETE FROM T_HEMBRAS_LOTE WHERE A_Fichas_Vaca = 0"));
}

db::Snapshot FilasInformeLotes(db::Database& bd, qint32 idLote) {
  // Both joins are left joins: a membership without an animal on record, or an animal without a
  // sire, still gives a row. The year is cast to text so that it sorts as one type with the '' of
  // a missing birth date, and the number is padded so that 7 sorts as 007, before 012. The
  // membership id settles ties.
  return bd.snapshot(
      QStringLiteral("SELECT %1 AS CodGenPadre, Padre.Nombre AS NombrePadre, "
                     "T_FICHAS.NumeroIdentificacion AS numeroidentificacion, T_FICHAS.PuntuaTemp AS puntuatemp, "
                     "T_FICHAS.FechaUltimoParto AS fechaultimoparto, H.A_Fichas_Vaca AS A_Fichas_Vaca, "
                     "%2 AS CodGen, H.A_Lotes AS A_Lotes, H.Consanguinidad AS Consanguinidad, "
                     "amp(substr(T_FICHAS.NumeroIdentificacion, -4), '   ', T_FICHAS.Nombre) AS Nombre "
                     "FROM T_HEMBRAS_LOTE AS H LEFT JOIN T_FICHAS ON H.A_Fichas_Vaca = T_FICHAS.A_Fichas "
                     "LEFT JOIN T_FICHAS AS Padre ON Padre.A_Fichas = T_FICHAS.A_Padre "
                     "WHERE H.A_Lotes = ? "
                     "ORDER BY ifnull(CAST(anioganadero(T_FICHAS.FechaNacimiento) AS TEXT), ''), T_FICHAS.Sexo, "
                     "formato(T_FICHAS.Numero, '000'), H.A_Hembras_Lote")
          .arg(cg::expresionSql(QStringLiteral("Padre")), cg::expresionSql(QStringLiteral("T_FICHAS"))),
      {idLote});
}

QString PinturaGanaderia(db::Database& bd, qint32 idGanaderia, const QString& sufijo) {
  const QVariant sigla =
      bd.scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {idGanaderia});
  // Null covers both a herd that isn't on record and one without a Sigla; the report then goes out
  // without that picture.
  if (sigla.isNull()) return {};
  return genealogy::ArchivoDivHie(sigla.toString(), sufijo);
}

// The herd comes from g::idGanaderia, not from the lot. NumVacas is printed as given and not
// counted from the rows, so the caller must keep it in step with them.
informe::Documento GeneraInformeLotes(db::Database& bd, const CabeceraInformeLotes& c, bool abreviado) {
  informe::Documento doc(abreviado ? QStringLiteral("Informe de lote abreviado") : QStringLiteral("Informe de lote"));
  const QString ganaderia = core::DameNombreGanaderia(g::idGanaderia);
  const QString hierro = PinturaGanaderia(bd, g::idGanaderia, QStringLiteral("_h.bmp"));
  const QString divisa = PinturaGanaderia(bd, g::idGanaderia, QStringLiteral("_c.bmp"));
  const informe::Fuente normal;
  const informe::Fuente negrita = normal.bold();
  const informe::Fuente titulo = normal.tam(14).bold();
  const double lado = informe::mm(22);
  // Read once, at the size they print in, for every page.
  const QImage imgHierro = hierro.isEmpty() ? QImage() : imagen::ParaImprimir(hierro, QSizeF(lado, lado));
  const QImage imgDivisa = divisa.isEmpty() ? QImage() : imagen::ParaImprimir(divisa, QSizeF(lado, lado));
  // Captures by reference, so it may run only while this function's locals live. It must leave r.y
  // below what it drew, because the table carries on from there: 22 + 3 + 6 + 6 + 6 + 8 = 51 mm in
  // all.
  auto cabecera = [&](informe::Redactor& r) {
    const double izq = r.izquierda(), ancho = r.anchoUtil();
    if (!imgHierro.isNull()) r.imagen(QRectF(izq, r.y, lado, lado), imgHierro);
    if (!imgDivisa.isNull()) r.imagen(QRectF(r.derecha() - lado, r.y, lado, lado), imgDivisa);
    r.texto(QRectF(izq + lado, r.y, ancho - 2 * lado, informe::mm(8)), ganaderia, titulo, Qt::AlignHCenter);
    r.texto(QRectF(izq + lado, r.y + informe::mm(9), ancho - 2 * lado, informe::mm(7)),
            QStringLiteral("Lote de cubrición"), negrita, Qt::AlignHCenter);
    // Moves down by the picture's height even when there is no picture, so the layout is the same
    // for every herd. The two title lines end at 9 + 7 = 16 mm, inside those 22.
    r.y += lado + informe::mm(3);
    const double col = ancho / 2;
    // Half a line: 32 mm of label, then the value, which stops 2 mm short of the next half. With
    // 190 mm of usable width a half is 95 and the value gets 61.
    auto par = [&](double x, const QString& etiqueta, const QString& valor) {
      core::EtiquetaValor(r, x, informe::mm(32), col - informe::mm(34), etiqueta, valor);
    };
    par(izq, QStringLiteral("Semental:"), c.CGSemental + QLatin1Char(' ') + c.Semental);
    par(izq + col, QStringLiteral("Ubicación:"), c.ubicacion);
    r.y += informe::mm(6);
    par(izq, QStringLiteral("Padre:"), c.padre);
    par(izq + col, QStringLiteral("Madre:"), c.madre);
    r.y += informe::mm(6);
    par(izq, QStringLiteral("Fecha inicio:"), c.FechaInicio);
    par(izq + col, QStringLiteral("Fecha fin:"), c.FechaFin);
    r.y += informe::mm(6);
    par(izq, QStringLiteral("Nº de vacas:"), c.NumVacas);
    r.y += informe::mm(8);
  };
  informe::Redactor r(doc, cabecera);
  const db::Snapshot filas = FilasInformeLotes(bd, c.idLote);
  QVector<informe::Columna> columnas;
  // The widths of each form add up to 180 mm: 26 + 38 + 27 + 27 + 22 + 21 + 19 in full, 26 + 64 +
  // 60 + 30 abbreviated. A change to one width needs another to make up for it. Columns print in
  // the order they are appended.
  columnas << informe::Columna(QStringLiteral("Cód. Genealógico"), informe::mm(26), Qt::AlignLeft,
                               QStringLiteral("CodGen"))
           << informe::Columna(QStringLiteral("Nombre"), informe::mm(abreviado ? 64 : 38), Qt::AlignLeft,
                               QStringLiteral("Nombre"));
  if (!abreviado)
    columnas << informe::Columna(QStringLiteral("Nº Identificación"), informe::mm(27), Qt::AlignLeft,
                                 QStringLiteral("numeroidentificacion"));
  columnas << informe::Columna(QStringLiteral("Padre"), informe::mm(abreviado ? 60 : 27), Qt::AlignLeft,
                               QStringLiteral("NombrePadre"));
  if (!abreviado)
    columnas << informe::Columna(QStringLiteral("Puntuación"), informe::mm(22), Qt::AlignLeft,
                                 QStringLiteral("puntuatemp"))
             << informe::Columna(QStringLiteral("Últ. parto"), informe::mm(21), Qt::AlignLeft,
                                 QStringLiteral("fechaultimoparto"));
  informe::Columna cons(QStringLiteral("Consang."), informe::mm(abreviado ? 30 : 19), Qt::AlignRight);
  // Computed rather than read by field name, so that a cow without a value prints nothing instead
  // of a lone percent sign; a stored 12 prints as "12%".
  cons.valor = [](const db::Snapshot& s) {
    const QVariant v = s.campo(QStringLiteral("Consanguinidad"));
    return v.isNull() || v.toString().isEmpty() ? QString() : v.toString() + QLatin1Char('%');
  };
  columnas << cons;
  informe::tabla(r, filas, columnas);
  r.termina();
  return doc;
}

}  // namespace reproduction
