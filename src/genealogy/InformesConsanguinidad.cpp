/*
 * Builds two printed reports from database rows and holds the query that finds an animal's
 * children. Both reports take the same path: read the rows and the header texts, give the Redactor
 * a closure that draws the header, pass the rows to informe::tabla with a column list, and call
 * termina before returning the document. The columns name fields of the snapshot, so an SQL alias
 * renamed in a query must be renamed in its column list too.
 */
#include "genealogy/InformesConsanguinidad.h"

#include <QLocale>

#include "core/Mensajes.h"
#include "genealogy/EstudioGanaderia.h"
#include "platform/CodigoGenealogico.h"

namespace genealogy {

using informe::mm;

namespace {

QString NombreGanaderia(db::Database& bd, qint32 id) {
  return bd.scalar(QStringLiteral("SELECT NOMBRE FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {id}).toString();
}

// The two texts share one line, split 70% and 30% of the usable width. The height is measured on
// the title's font and used for both boxes, so the right-hand text is centred on the title.
void Titulo(informe::Redactor& r, const QString& titulo, const QString& derecha) {
  const informe::Fuente grande = informe::Fuente().tam(14).bold();
  const double alto = informe::alto(titulo, grande);
  r.texto(QRectF(r.izquierda(), r.y, r.anchoUtil() * 0.7, alto), titulo, grande);
  r.texto(QRectF(r.izquierda() + r.anchoUtil() * 0.7, r.y, r.anchoUtil() * 0.3, alto), derecha, informe::Fuente(),
          Qt::AlignRight | Qt::AlignVCenter);
  r.y += alto + mm(2);
}

// An empty text takes no room, not even the 1 mm gap, so a study without a Cadena leaves no hole
// in the header.
void Linea(informe::Redactor& r, const QString& texto, const informe::Fuente& f = {}) {
  if (texto.isEmpty()) return;
  r.parrafo(texto, f);
  r.y += mm(1);
}

// Sigla, three-digit guarismo, sex, a blank and the number as "000".
QString CodigoConBlanco(const db::Snapshot& rs, const QString& prefijo) {
  // The prefix picks whose columns are read: empty for the animal, p_ for its sire, m_ for its
  // dam. The query must give sigla, fechanacimiento, sexo and numero under it.
  const QString sigla = core::LeeCampo(rs, prefijo + QStringLiteral("sigla"));
  const QDate nac = db::aFecha(rs.campo(prefijo + QStringLiteral("fechanacimiento")));
  return sigla + cg::guarismo(nac, 3) + core::LeeCampo(rs, prefijo + QStringLiteral("sexo")) + QLatin1Char(' ') +
         cg::numero000(core::LeeCampo(rs, prefijo + QStringLiteral("numero")));
}

}  // namespace

informe::Documento InformeEstudio(db::Database& bd, qint32 idInforme, qint32 idGanaderiaActual, const QDate& hoy) {
  const db::Snapshot filas = FilasInformeEstudio(bd, idInforme);
  informe::Documento d(QStringLiteral("Consanguinidad de la Ganadería"), true);
  const QString ganaderia = GanaderiaDelEstudio(bd, idInforme, idGanaderiaActual);
  const QString cadena = filas.vacio() ? QString() : core::LeeCampo(filas, QStringLiteral("Cadena"));
  const QString dia = QLocale(QLocale::Spanish, QLocale::Spain).toString(hoy, QStringLiteral("dd/MM/yyyy"));
  // The closure holds ganaderia, cadena and dia by reference, so they are declared before the
  // Redactor and must live until termina.
  informe::Redactor r(d, [&](informe::Redactor& c) {
    Titulo(c, QStringLiteral("Consanguinidad de la Ganadería"), dia);
    Linea(c, QStringLiteral("Ganadería: ") + ganaderia, informe::Fuente().bold());
    Linea(c, cadena);
    c.y += mm(2);
  });
  QVector<informe::Columna> columnas = {
      {QStringLiteral("Cód. Hembra"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenH")},
      {QStringLiteral("Hembra"), mm(45), Qt::AlignLeft, QStringLiteral("NombreH")},
      {QStringLiteral("Nacimiento"), mm(24), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
      {QStringLiteral("Último parto"), mm(24), Qt::AlignLeft, QStringLiteral("FechaUltimoParto")},
      {QStringLiteral("Puntuación"), mm(40), Qt::AlignLeft, QStringLiteral("PUNTUATEMP")},
      {QStringLiteral("Cód. Semental"), mm(30), Qt::AlignLeft, QStringLiteral("CodGenM")},
      {QStringLiteral("Semental"), mm(45), Qt::AlignLeft, QStringLiteral("NombreM")},
      {QStringLiteral("Consang. %"), mm(24), Qt::AlignRight, QStringLiteral("cons")}};
  informe::tabla(r, filas, columnas);
  r.termina();
  return d;
}

// The animal's own sex decides which link is followed. For 'M' the children are those naming it as
// A_Padre, and the other parent (alias o) is the dam; any other value, an empty one included,
// takes the A_Madre side with the sire as o.
db::Snapshot HijosDe(db::Database& bd, qint32 idFichas, const FiltroHijos& filtro, OrdenHijos orden) {
  const QString sexo = bd.scalar(QStringLiteral("SELECT Sexo FROM T_FICHAS WHERE A_Fichas = ?"), {idFichas}).toString();
  const bool macho = sexo == QLatin1String("M");
  // Both halves of ESTADO go through ifnull because joining a Null with || makes the whole text
  // Null; with neither cause nor date it reads ' - '. The left joins keep children with no cause
  // or no known other parent, whose CODS is then ''.
  QString sql = QStringLiteral(
      "SELECT ifnull(c.Descripcion, '') || ' - ' || ifnull(strftime('%d/%m/%Y', T_FICHAS.FechaBaja), '') AS ESTADO, "
      "T_FICHAS.FechaBaja AS fechabaja, T_FICHAS.PuntuaTemp AS puntuatemp, T_FICHAS.A_Fichas AS a_fichas, "
      "T_FICHAS.FechaNacimiento AS FechaNacimiento, T_FICHAS.Nombre AS Nombre, T_FICHAS.Numero AS Numero, "
      "T_FICHAS.Sexo AS Sexo, T_FICHAS.Sigla AS Sigla, o.Nombre AS NomPM, T_FICHAS.A_Madre AS A_Madre, "
      "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 0) AS COD, "
      "CASE WHEN o.A_Fichas IS NULL THEN '' ELSE cg(o.Sigla, o.FechaNacimiento, o.Sexo, o.Numero, 0) END AS CODS "
      "FROM T_FICHAS LEFT JOIN T_CAUSABAJA c ON c.A_CausaBaja = T_FICHAS.A_CausaBaja ");
  sql += macho ? QStringLiteral("LEFT JOIN T_FICHAS o ON o.A_Fichas = T_FICHAS.A_Madre WHERE T_FICHAS.A_Padre = ?")
               : QStringLiteral("LEFT JOIN T_FICHAS o ON o.A_Fichas = T_FICHAS.A_Padre WHERE T_FICHAS.A_Madre = ?");
  // Values are bound in the order of the question marks: the parent, then the lower year and the
  // upper year when given.
  db::Params p{idFichas};
  // Animal 1 holds a planned mating, not a calf.
  sql += QStringLiteral(" AND T_FICHAS.A_Fichas <> 1");
  if (filtro.estado == FiltroHijos::Estado::Vivos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  if (filtro.estado == FiltroHijos::Estado::Muertos) sql += QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  // Each limit stands alone and includes its own year: 2015 and 2017 keep three cattle years, 2015
  // and 0 keep 2015 and later.
  if (filtro.guarismoDesde > 0) {
    sql += QStringLiteral(" AND anioganadero(T_FICHAS.FechaNacimiento) >= ?");
    p << filtro.guarismoDesde;
  }
  if (filtro.guarismoHasta > 0) {
    sql += QStringLiteral(" AND anioganadero(T_FICHAS.FechaNacimiento) <= ?");
    p << filtro.guarismoHasta;
  }
  if (filtro.sexo == FiltroHijos::Sexo::Machos) sql += QStringLiteral(" AND T_FICHAS.Sexo = 'M'");
  if (filtro.sexo == FiltroHijos::Sexo::Hembras) sql += QStringLiteral(" AND T_FICHAS.Sexo = 'H'");
  // A_Fichas ends each sort so that equal dates, names or numbers still come out in a fixed order.
  // Ninguno adds no ORDER BY, so no order can be relied on.
  switch (orden) {
    case OrdenHijos::Ninguno:
      break;
    case OrdenHijos::FechaNacimiento:
      sql += QStringLiteral(" ORDER BY T_FICHAS.FechaNacimiento, T_FICHAS.A_Fichas");
      break;
    case OrdenHijos::Nombre:
      sql += QStringLiteral(" ORDER BY T_FICHAS.Nombre, T_FICHAS.A_Fichas");
      break;
    case OrdenHijos::Numero:
      sql += QStringLiteral(" ORDER BY val(ifnull(T_FICHAS.Numero, 0)), T_FICHAS.A_Fichas");
      break;
  }
  return bd.snapshot(sql, p);
}

informe::Documento InformeDescendientes(db::Database& bd, qint32 idFichas, qint32 idGanaderiaActual,
                                        const FiltroHijos& filtro, OrdenHijos orden) {
  informe::Documento d(QStringLiteral("Informe de la Descendencia"), true);
  // One row brings the animal and both parents. The left joins keep it when a parent is missing,
  // so an empty result means that the animal itself does not exist.
  const db::Snapshot cab = bd.snapshot(
      QStringLiteral("SELECT T_FICHAS.sexo AS sexo, T_FICHAS.fechanacimiento AS fechanacimiento, "
                     "T_FICHAS.nombre AS nombre, T_FICHAS.sigla AS sigla, T_FICHAS.numero AS numero, "
                     "p.nombre AS p_nombre, p.sigla AS p_sigla, p.sexo AS p_sexo, p.numero AS p_numero, "
                     "p.fechanacimiento AS p_fechanacimiento, m.nombre AS m_nombre, m.sigla AS m_sigla, "
                     "m.sexo AS m_sexo, m.numero AS m_numero, m.fechanacimiento AS m_fechanacimiento, "
                     "p.A_Fichas AS p_id, m.A_Fichas AS m_id "
                     "FROM T_FICHAS LEFT JOIN T_FICHAS p ON p.A_Fichas = T_FICHAS.A_Padre "
                     "LEFT JOIN T_FICHAS m ON m.A_Fichas = T_FICHAS.A_Madre WHERE T_FICHAS.A_Fichas = ?"),
      {idFichas});
  const QString ganaderia = NombreGanaderia(bd, idGanaderiaActual);
  const bool existe = !cab.vacio();
  // Must make the same choice as HijosDe, which puts the dam in NomPM and CODS for an 'M' and the
  // sire otherwise.
  const QString otro = existe && core::LeeCampo(cab, QStringLiteral("sexo")) == QLatin1String("M")
                           ? QStringLiteral("Madre")
                           : QStringLiteral("Padre");
  // Tests the joined id and not the name, since a parent may have no name. Without a parent this
  // is empty, yet the label is still printed.
  const auto padre = [&](const QString& pre, const QString& id) {
    if (!existe || cab.campo(id).isNull()) return QString();
    return core::LeeCampo(cab, pre + QStringLiteral("nombre")) + QStringLiteral("   ") + CodigoConBlanco(cab, pre);
  };
  const QString nacimiento =
      existe ? informe::fecha(cab.campo(QStringLiteral("fechanacimiento"))) : QString();

  informe::Redactor r(d, [&](informe::Redactor& c) {
    Titulo(c, QStringLiteral("Informe de la Descendencia"), ganaderia);
    if (existe) {
      Linea(c, core::LeeCampo(cab, QStringLiteral("nombre")) + QStringLiteral("   ") + CodigoConBlanco(cab, {}) +
                   QStringLiteral("   Nacimiento: ") + nacimiento,
            informe::Fuente().tam(11).bold());
      Linea(c, QStringLiteral("Padre: ") + padre(QStringLiteral("p_"), QStringLiteral("p_id")));
      Linea(c, QStringLiteral("Madre: ") + padre(QStringLiteral("m_"), QStringLiteral("m_id")));
    }
    c.y += mm(2);
  });
  const db::Snapshot hijos = HijosDe(bd, existe ? idFichas : 0, filtro, orden);
  QVector<informe::Columna> columnas = {
      {QStringLiteral("Código"), mm(30), Qt::AlignLeft, QStringLiteral("COD")},
      {QStringLiteral("Nombre"), mm(45), Qt::AlignLeft, QStringLiteral("Nombre")},
      {QStringLiteral("Nacimiento"), mm(24), Qt::AlignLeft, QStringLiteral("FechaNacimiento")},
      {QStringLiteral("Estado"), mm(55), Qt::AlignLeft, QStringLiteral("ESTADO")},
      {otro, mm(45), Qt::AlignLeft, QStringLiteral("NomPM")},
      {QStringLiteral("Código ") + otro, mm(30), Qt::AlignLeft, QStringLiteral("CODS")},
      {QStringLiteral("Puntuación"), mm(38), Qt::AlignLeft, QStringLiteral("puntuatemp")}};
  informe::tabla(r, hijos, columnas);
  r.termina();
  return d;
}

}  // namespace genealogy
