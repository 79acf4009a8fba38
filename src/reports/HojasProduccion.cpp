// The production reports laid out: the full report, the two sire-index
// reports and the short list. The figures they print come from Produccion.cpp.

#include "reports/Produccion.h"

#include <QHash>

#include "core/Busquedas.h"
#include "core/Mensajes.h"
#include "platform/Archivos.h"

namespace reports {

// Builds the report in three steps: a header callback given to the Redactor, a column list with
// five year columns, and one table over the rows of FilasProduccion. The report type only changes
// the titles of the year columns; their contents are read the same way for both types.
informe::Documento DocumentoProduccion(db::Database& bd, const DatosInformeProduccion& d) {
  using informe::mm;
  informe::Documento doc(QStringLiteral("Informe de Producción"), true, informe::Papel::A4);
  const QString ganaderia = core::DameNombreGanaderia(d.ganaderia);
  const QString carpeta = archivos::ruta(QStringLiteral("DivHie"));
  const bool porAno = d.tipoInforme == QLatin1String("ano");
  const QString filtro = TextoFiltroProduccion(d.lote);
  // The callback captures by reference, so the strings computed above and the caller's d must stay
  // alive until r.termina() has run. Computing them outside also keeps the herd name and filter
  // text from being looked up again each time the header is drawn.
  informe::Redactor r(doc, [&](informe::Redactor& c) {
    const double y0 = c.y;
    // The brand and the emblem sit at fixed page positions rather than at c.y, and a blank name
    // skips its image. The texts leave 25 mm free on either side, so the layout is the same with
    // or without images.
    if (!d.hierro.trimmed().isEmpty()) c.imagen(informe::rectMm(10, 8, 20, 20), carpeta, d.hierro.trimmed());
    if (!d.divisa.trimmed().isEmpty())
      c.imagen(QRectF(c.derecha() - mm(20), mm(8), mm(20), mm(20)), carpeta, d.divisa.trimmed());
    c.texto(QRectF(c.izquierda() + mm(25), y0, c.anchoUtil() - mm(50), mm(7)), QStringLiteral("Informe de Producción"),
            informe::Fuente().tam(14).bold(), Qt::AlignHCenter | Qt::AlignTop);
    c.texto(QRectF(c.izquierda() + mm(25), y0 + mm(7), c.anchoUtil() - mm(50), mm(6)), ganaderia,
            informe::Fuente().tam(11).bold(), Qt::AlignHCenter | Qt::AlignTop);
    // The header's height is fixed: 14 mm for the two titles, 5 mm for the destination line and 14
    // mm for the filter, so the body starts 33 mm below y0 however short the filter text is.
    c.y = y0 + mm(14);
    c.texto(QRectF(c.izquierda() + mm(25), c.y, c.anchoUtil() - mm(50), mm(5)),
            QStringLiteral("Destino: ") + d.destino + QStringLiteral("     Edad primer parto: ") +
                QString::number(d.anosParto) + QStringLiteral(" años"),
            informe::Fuente().tam(9));
    c.y += mm(5);
    // Windows line ends become plain newlines and outer blank lines go, so the filter text uses as
    // little as it can of its 12 mm box.
    const QString f = QString(filtro).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
    c.texto(QRectF(c.izquierda() + mm(25), c.y, c.anchoUtil() - mm(50), mm(12)), f, informe::Fuente().tam(8));
    c.y += mm(14);
  });
  QVector<informe::Columna> cols = {{QStringLiteral("Cod. Gen."), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")},
                                    {QStringLiteral("Nombre"), mm(35), Qt::AlignLeft, QStringLiteral("Nombre")}};
  // The years run backwards from anoFinal: with 2020 the columns are 2020, 2019, 2018, 2017 and
  // 2016.
  for (int k = 0; k < 5; ++k) {
    informe::Columna c((porAno ? QStringLiteral("F.Parto ") : QStringLiteral("GMO ")) + QString::number(d.anoFinal - k),
                       mm(33));
    // The row holds ten anoNpro fields, calves in 6 to 10 and their sires in 1 to 5, the newest
    // year having the highest number in each half. For k = 0 the calf is ano10pro, the sire
    // ano5pro and the date FechaParto1; for k = 4 they are ano6pro, ano1pro and FechaParto5.
    const QString cria = QStringLiteral("ano%1pro").arg(10 - k), padre = QStringLiteral("ano%1pro").arg(5 - k);
    const QString fecha = QStringLiteral("FechaParto%1").arg(k + 1);
    // Captured by value, because the column is used by the table after this pass of the loop has
    // ended and its field names are gone.
    c.valor = [=](const db::Snapshot& s) {
      const QString t = core::LeeCampo(s, cria);
      // The calf decides whether the cell has content: without one, the date and the sire are left
      // out too, even if the row holds them.
      if (t.isEmpty()) return QString();
      return t + QStringLiteral("  ") + informe::fecha(s.campo(fecha)) + QStringLiteral("\n") + core::LeeCampo(s, padre);
    };
    c.tipo = informe::Columna::Tipo::Texto;
    // In Excel the calf, the calving date (a date cell) and the sire each take a column; the dates' is
    // titled as the year report titles its calving dates, in either kind of report.
    const QString ano = QString::number(d.anoFinal - k);
    c.titulosExcel = {QStringLiteral("Cría ") + ano, QStringLiteral("F.Parto ") + ano, QStringLiteral("Padre ") + ano};
    // The values must keep the order and number of titulosExcel. A calf with no valid date still
    // returns three values, the middle one empty, so that the sire stays under its own title.
    c.valoresExcel = [=](const db::Snapshot& s) -> QVector<QVariant> {
      const QString t = core::LeeCampo(s, cria);
      if (t.isEmpty()) return {};
      const QDate f = db::aFecha(s.campo(fecha));
      return {t, f.isValid() ? QVariant(f) : QVariant(), core::LeeCampo(s, padre)};
    };
    cols << c;
  }
  informe::Columna tasa(QStringLiteral("Tasa %"), mm(16), Qt::AlignRight, QStringLiteral("media"));
  tasa.decimales = 2;
  cols << tasa << informe::Columna(QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenP"));
  informe::tabla(r, FilasProduccion(bd, d), cols);
  r.termina();
  return doc;
}

namespace {

using informe::mm;

// Reads T_INFOPRODUCCION with each animal's card, sire and destination. The codes join Sigla, the
// last two digits of the birth year, Sexo and Numero: AB, 2015, H and 12 give AB15H12. A null part
// adds nothing, and a missing sire gives an empty code. Despite the LEFT JOIN, the selgen
// condition drops rows that have no card, since NULL <> 0 is not true.
db::Snapshot filasGuarismo(db::Database& bd, const OpcionesGuarismo& o, bool conDestino) {
  QString sql = QStringLiteral(
      "SELECT ifnull(T_FICHAS.Sigla, '') || CASE WHEN T_FICHAS.FechaNacimiento IS NULL THEN '' ELSE "
      "substr('00' || anioganadero(T_FICHAS.FechaNacimiento), -2) END || ifnull(T_FICHAS.Sexo, '') || "
      "ifnull(T_FICHAS.Numero, '') AS CodGen, CASE WHEN T_FICHAS_1.A_Fichas IS NULL THEN '' ELSE "
      "ifnull(T_FICHAS_1.Sigla, '') || CASE WHEN T_FICHAS_1.FechaNacimiento IS NULL THEN '' ELSE "
      "substr('00' || anioganadero(T_FICHAS_1.FechaNacimiento), -2) END || ifnull(T_FICHAS_1.Sexo, '') || "
      "ifnull(T_FICHAS_1.Numero, '') END AS CodGenP, i.*, T_FICHAS.Nombre, T_FICHAS.FechaUltimoParto, "
      "T_FICHAS.A_Padre AS Padre, T_FICHAS_1.Nombre AS NombreP FROM T_INFOPRODUCCION i "
      "LEFT JOIN T_FICHAS ON i.a_fichas = T_FICHAS.A_Fichas "
      "LEFT JOIN T_FICHAS AS T_FICHAS_1 ON T_FICHAS.A_Padre = T_FICHAS_1.A_Fichas "
      "LEFT JOIN T_DESTINOS d ON d.A_Destinos = T_FICHAS.A_Destinos WHERE T_FICHAS.selgen <> 0");
  db::Params p;
  // The destination is compared without regard to case and passed as a bound value. Animals with
  // no destination fail the comparison and drop out.
  if (conDestino) {
    sql += QStringLiteral(" AND upper(d.Descripcion) = upper(?)");
    p << o.destino;
  }
  // Sorting by sire first keeps all the cows of a sire together. DocumentoGuarismoProduccion cuts
  // its blocks where the sire changes, so without this a sire could appear in several blocks.
  if (conDestino) sql += QStringLiteral(" ORDER BY T_FICHAS.A_Padre");
  sql += conDestino ? QStringLiteral(", ") : QStringLiteral(" ORDER BY ");
  // By rate, the highest comes first and equal rates follow the code. Otherwise the key is text,
  // the birth year padded to four digits and then the number, so a year that comes out null counts
  // as 0000 and sorts ahead of the real ones.
  sql += o.orden == OrdenProduccion::Tasa ? QStringLiteral("i.media DESC, CodGen")
                                          : QStringLiteral("substr('0000' || ifnull(anioganadero(T_FICHAS.FechaNacimiento), 0), -4) "
                                                           "|| formato(T_FICHAS.Numero, '000')");
  return bd.snapshot(sql, p);
}

// Tells a number from a date range in guarismoIni, which picks the heading. The whole trimmed text
// must convert: "12" and "12.5" do, while an empty text or "01/02/2020" does not.
bool esNumero(const QString& t) {
  bool ok = false;
  t.trimmed().toDouble(&ok);
  return ok;
}

// Title, criterion and herd on every page.
std::function<void(informe::Redactor&)> cabeceraGuarismo(const QString& titulo, const QString& rotulo,
                                                         const QString& valor, const QString& segunda,
                                                         const QString& ganaderia) {
  // Captured by value, since the returned function outlives this call and the callers pass
  // temporaries.
  return [=](informe::Redactor& c) {
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(7)), titulo, informe::Fuente().tam(14).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(8);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), ganaderia, informe::Fuente().tam(10).bold(),
            Qt::AlignHCenter | Qt::AlignTop);
    c.y += mm(6);
    c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), rotulo + valor, informe::Fuente().tam(9));
    c.y += mm(5);
    // The second line takes height only when there is one: the header is 21 mm tall without it and
    // 26 mm with it.
    if (!segunda.isEmpty()) {
      c.texto(QRectF(c.izquierda(), c.y, c.anchoUtil(), mm(5)), segunda, informe::Fuente().tam(9));
      c.y += mm(5);
    }
    c.y += mm(2);
  };
}

// Writes the closing figures at the current position, on the page and again as Excel rows after an
// empty one. The enlotted cows are the covered plus those withdrawn, so 10 and 2 give 12. Call it
// after the tables and before termina().
void totales(informe::Redactor& r, const FigurasSemental& t) {
  const informe::Fuente f = informe::Fuente().tam(10).bold();
  QStringList l{QStringLiteral("Nº de Hijos:") + QString::number(t.hijos),
                QStringLiteral("Nº de Vacas enlotadas:") + QString::number(t.cubiertas + t.bajas)};
  // With no covered cows there is nothing to divide by, so the index line is left out altogether.
  if (t.cubiertas != 0)
    l << QStringLiteral("Indice Medio de cubrición: ") + PorcentajeMedio(t.hijos, t.cubiertas) + QStringLiteral("%");
  l << QStringLiteral("Nº de vacas cubiertas:") + QString::number(t.cubiertas)
    << QStringLiteral("Nº de Vacas de baja:") + QString::number(t.bajas);
  r.y += mm(3);
  for (const QString& s : l) {
    r.asegura(mm(6));
    r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil(), mm(5)), s, f);
    r.y += mm(5.5);
  }
  r.documento().anadeFilaExcel({});
  for (const QString& s : l) r.documento().anadeFilaExcel({s});
}

}  // namespace

// Lists the cows of one destination by sire, each block followed by that sire's figures between
// fechaIni and fechaFin. The figures are worked out before any drawing, because both the blocks
// and the grand total use them.
informe::Documento DocumentoGuarismoProduccion(db::Database& bd, const OpcionesGuarismo& o) {
  const bool vacias = o.modo == QLatin1String("VacasVacias");
  const QString titulo = vacias ? QStringLiteral("Informe de Vacas Vacías") : QStringLiteral("Informe Indice de Sementales");
  informe::Documento d(titulo, false);
  // This affects the heading only: a number prints the destination, anything else prints
  // guarismoIni itself as the dates. The rows are filtered by destination in both cases.
  const bool numero = esNumero(o.guarismoIni);
  informe::Redactor r(d, cabeceraGuarismo(titulo, numero ? QStringLiteral("Destino ") : QStringLiteral("Fechas de enlotamiento "),
                                          numero ? o.destino : o.guarismoIni, {}, core::DameNombreGanaderia(o.ganaderia)));
  const db::Snapshot filas = filasGuarismo(bd, o, true);
  // Each sire's figures once, and the totals from them.
  QHash<qint32, FigurasSemental> porSemental;
  FigurasSemental total;
  for (const auto& f : filas.filas()) {
    const qint32 s = f[filas.columnas().indice(QStringLiteral("Padre"))].toInt();
    // A sire has one row per cow, so without this check a sire of five cows would be added to the
    // totals five times. Cows with no sire read as 0 and share a single entry.
    if (porSemental.contains(s)) continue;
    const FigurasSemental x = CalculaDatos(bd, s, o.fechaIni, o.fechaFin);
    porSemental.insert(s, x);
    total.cubiertas += x.cubiertas;
    total.bajas += x.bajas;
    total.hijos += x.hijos;
  }
  informe::OpcionesTabla ot;
  informe::Grupo g;
  g.campo = QStringLiteral("Padre");
  g.titulo = [](const db::Snapshot& s) {
    return QStringLiteral("Semental: ") + core::LeeCampo(s, QStringLiteral("CodGenP")) + QStringLiteral("  ") +
           core::LeeCampo(s, QStringLiteral("NombreP"));
  };
  g.textoTotal.clear();
  ot.grupos = {g};
  // The sire's lines under his cows: drawn row by row as each group ends.
  QVector<informe::Columna> cols = {{QStringLiteral("Cod. Gen."), mm(35), Qt::AlignLeft, QStringLiteral("CodGen")},
                                    {QStringLiteral("Nombre"), mm(55), Qt::AlignLeft, QStringLiteral("Nombre")},
                                    {QStringLiteral("Tasa %"), mm(20), Qt::AlignRight, QStringLiteral("media")}};
  // The enlotted cows are a figure of the sire (his lines below), not of a row: the sire-index mode has no
  // last column.
  if (vacias) {
    informe::Columna ultima(QStringLiteral("F.Ultimo Parto"), mm(35));
    ultima.valor = [](const db::Snapshot& s) { return informe::fecha(s.campo(QStringLiteral("FechaUltimoParto"))); };
    ultima.tipo = informe::Columna::Tipo::Fecha;
    cols << ultima;
  }
  // Lay each sire's block in turn so that his figures follow his cows.
  QVector<int> inicio;
  const int iPadre = filas.columnas().indice(QStringLiteral("Padre"));
  // Notes the row where each sire starts. Sires 4, 4, 9 give 0 and 2, and the row count added
  // after the loop closes the last block, making 0, 2, 3.
  for (int k = 0; k < filas.filas().size(); ++k)
    if (k == 0 || filas.filas()[k][iPadre] != filas.filas()[k - 1][iPadre]) inicio << k;
  inicio << filas.filas().size();
  // Each pair of neighbouring starts bounds one block: 0, 2, 3 gives rows 0 to 1 and then row 2.
  // With no rows the list is just 0 and the loop does not run.
  for (int b = 0; b + 1 < inicio.size(); ++b) {
    const db::Snapshot bloque(filas.columnas(), filas.filas().mid(inicio[b], inicio[b + 1] - inicio[b]), {});
    informe::tabla(r, bloque, cols, ot);
    // The key must be converted with toInt() as it was when the hash was filled, so that a null
    // sire finds its entry under 0.
    const FigurasSemental x = porSemental.value(filas.filas()[inicio[b]][iPadre].toInt());
    const QString pc = x.cubiertas < 1 ? QStringLiteral("0.00 %") : PorcentajeMedio(x.hijos, x.cubiertas) + QStringLiteral("%");
    for (const QString& s : {QStringLiteral("Vacas Cubiertas: ") + QString::number(x.cubiertas),
                             QStringLiteral("Vacas de Baja: ") + QString::number(x.bajas),
                             QStringLiteral("Productos Nacidos: ") + QString::number(x.hijos),
                             QStringLiteral("Porcentaje Medio: ") + pc}) {
      // Room is requested line by line, so a sire's four lines need not stay together on a page.
      // Each one is also added as an Excel row, right after the rows of its block.
      r.asegura(mm(5));
      r.texto(QRectF(r.izquierda() + mm(10), r.y, r.anchoUtil(), mm(4.5)), s, informe::Fuente().tam(9));
      r.y += mm(4.5);
      d.anadeFilaExcel({s});
    }
    r.y += mm(3);
  }
  if (!vacias) totales(r, total);
  r.termina();
  return d;
}

// Here each listed animal is itself passed to CalculaDatos as the sire, and the list is one flat
// table with no destination filter or groups. The figures are stored by a_fichas first, and the
// columns look them up while the table is laid out.
informe::Documento DocumentoGuarismo(db::Database& bd, const OpcionesGuarismo& o) {
  const bool vacias = o.modo == QLatin1String("VacasVacias");
  const QString titulo = vacias ? QStringLiteral("Informe de Vacas Vacías") : QStringLiteral("Informe Indice de Sementales");
  informe::Documento d(titulo, false);
  const bool numero = esNumero(o.guarismoIni);
  informe::Redactor r(d, cabeceraGuarismo(titulo, numero ? QStringLiteral("Guarismo ") : QStringLiteral("Fechas de enlotamiento "),
                                          o.guarismoIni, numero ? QString() : o.filtroGuarismo2,
                                          core::DameNombreGanaderia(o.ganaderia)));
  const db::Snapshot filas = filasGuarismo(bd, o, false);
  // Each animal's figures over its own lots, computed once.
  QHash<qint32, FigurasSemental> por;
  FigurasSemental total;
  for (const auto& f : filas.filas()) {
    const qint32 a = f[filas.columnas().indice(QStringLiteral("a_fichas"))].toInt();
    if (por.contains(a)) continue;
    // An aggregate without GROUP BY returns one row even when no lot matches, so a null first
    // field is what marks an animal with no usable dates; it keeps default figures. Lots still
    // open are ignored. Closed lots from 1 March to 30 April and from 1 June to 31 July give a
    // single span from 1 March to 31 July, gap included.
    const db::Snapshot l = bd.snapshot(
        QStringLiteral("SELECT MIN(FechaInicio), MAX(FechaFin) FROM T_LOTES WHERE A_Fichas = ? AND FechaFin IS NOT NULL"), {a});
    FigurasSemental x;
    if (!l.campo(0).isNull()) x = CalculaDatos(bd, a, db::aFecha(l.campo(0)), db::aFecha(l.campo(1)));
    por.insert(a, x);
    total.cubiertas += x.cubiertas;
    total.bajas += x.bajas;
    total.hijos += x.hijos;
  }
  QVector<informe::Columna> cols = {{QStringLiteral("Cod. Gen."), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")},
                                    {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
                                    {QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenP")}};
  // Makes a column reader for whichever figure the member pointer names. It copies the hash,
  // cheaply because QHash shares its data, so it must be created after the loop above has filled
  // it.
  const auto figura = [por](int FigurasSemental::*m) {
    return [por, m](const db::Snapshot& s) { return QString::number(por.value(s.campo(QStringLiteral("a_fichas")).toInt()).*m); };
  };
  if (vacias) {
    informe::Columna c(QStringLiteral("F.Ultimo Parto"), mm(30));
    c.valor = [](const db::Snapshot& s) { return informe::fecha(s.campo(QStringLiteral("FechaUltimoParto"))); };
    cols << c;
  } else {
    informe::Columna h(QStringLiteral("Hijos"), mm(20), Qt::AlignRight);
    h.valor = figura(&FigurasSemental::hijos);
    informe::Columna v(QStringLiteral("V.Cubiertas"), mm(25), Qt::AlignRight);
    v.valor = figura(&FigurasSemental::cubiertas);
    cols << h << v;
  }
  informe::tabla(r, filas, cols);
  // The totals belong to the sire index only; the list of empty cows ends with its table.
  if (!vacias) totales(r, total);
  r.termina();
  return d;
}

// The number of years is only printed in the heading and does not filter the rows, which come from
// whatever T_INFOPRODUCCION holds at the time.
informe::Documento DocumentoAbreviado(db::Database& bd, int anos, OrdenProduccion orden, qint32 ganaderia) {
  informe::Documento d(QStringLiteral("Informe de Producción"), false);
  informe::Redactor r(d, cabeceraGuarismo(QStringLiteral("Informe de Producción"), QStringLiteral("Años: "),
                                          QString::number(anos), {}, core::DameNombreGanaderia(ganaderia)));
  // Only the order is set, because filasGuarismo reads nothing else from the options when it is
  // not filtering by destination.
  OpcionesGuarismo o;
  o.orden = orden;
  informe::tabla(r, filasGuarismo(bd, o, false),
                 {{QStringLiteral("Cod. Gen."), mm(30), Qt::AlignLeft, QStringLiteral("CodGen")},
                  {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
                  {QStringLiteral("Padre"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenP")},
                  {QStringLiteral("Nombre Padre"), mm(45), Qt::AlignLeft, QStringLiteral("NombreP")},
                  {QStringLiteral("Tasa %"), mm(20), Qt::AlignRight, QStringLiteral("media"), false, 2}});
  r.termina();
  return d;
}

}  // namespace reports
