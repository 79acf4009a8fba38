/*
 * Builds the SQL of the animal list, with its filters, orders and searches, and reads what the
 * card shows of one animal. The functions that return a Consulta give the text and its bound
 * values without running them, and the values must be pushed in the order of their ? marks. The
 * list queries share one column list and one join list, whose aliases the row searches look up
 * later. The filter lists give the texts and keys that the conditions compare. Data is read anew
 * on each call through the connection of core::bd(), and the only write is the blank tienta.
 */
#include "animals/Fichas.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include "core/Edad.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Resenas.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/LectorImagen.h"

namespace animals {

namespace {

db::Database& bd() { return core::bd(); }

// "Lidia" or "Tienta" only: these complete table names.
QString tipoTabla(const QString& tipo) {
  // Any other text, blank included, falls to Lidia, so what the callers put into table names
  // through %1 is one of two fixed words.
  return tipo.compare(QLatin1String("Tienta"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Tienta")
                                                                           : QStringLiteral("Lidia");
}

// Holds no ? mark, so the values of a query built on it begin after it; ConsultaClavesLista relies
// on that when it cuts this text away. The quoted aliases are lookup names: FilaDeFicha and
// Coincide find the key as t_fichas.a_fichas. NumA and NumB split the identification before its
// last four characters: ES12345678 gives ES1234 and 5678, while 123 gives an empty NumA and 123.
// The video column is 1 or Null.
const QString kColumnas = QStringLiteral(
    "T_FICHAS.Sexo AS sexo, T_FICHAS.a_razas AS a_razas, T_FICHAS.PuntuaTemp AS puntuatemp, "
    "T_FICHAS.Observaciones AS observaciones, "
    "cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 1) AS CG, "
    "guarismo(T_FICHAS.FechaNacimiento) AS Guarismo, T_FICHAS.A_Fichas AS \"t_fichas.a_fichas\", "
    "T_FICHAS.Nombre AS Nombre, T_FICHAS.FechaNacimiento AS FechaNacimiento, "
    "T_FICHAS.NumeroIdentificacion AS NumeroIdentificacion, "
    "CASE WHEN length(T_FICHAS.NumeroIdentificacion) > 4 "
    "THEN substr(T_FICHAS.NumeroIdentificacion, 1, length(T_FICHAS.NumeroIdentificacion) - 4) ELSE '' END AS NumA, "
    "substr(ifnull(T_FICHAS.NumeroIdentificacion, ''), -4) AS NumB, T_FICHAS.FechaAlta AS FechaAlta, "
    "T_FICHAS.FechaBaja AS \"t_fichas.Fechabaja\", formato(T_FICHAS.Numero, '000') AS Numero, "
    "T_FICHAS.NumeroCrotal AS NumeroCrotal, T_FICHAS.Sexo AS \"T_FICHAS.Sexo\", T_FICHAS.Sigla AS Sigla, "
    "T_FICHAS.A_Bajas AS A_Bajas, T_BAJAS.FechaBaja AS \"T_BAJAS.FechaBaja\", T_BAJAS.CausaBaja AS CausaBaja, "
    "T_BAJAS.CodCausaBaja AS CodCausaBaja, T_DESTINOS.codDestino AS codDestino, "
    "T_DESTINOS.Descripcion AS Destino, T_EXPLOTACIONES.Nombre AS Explotacion, "
    "T_EXPLOTACIONES.Codigo AS CodExplotacion, T_FICHAS.A_Ganaderias AS A_Ganaderias, "
    "T_FICHASP.A_Padre AS \"T_FICHASP.A_Padre\", T_FICHASP.A_Madre AS \"T_FICHASP.A_madre\", "
    "T_FICHASM.A_Padre AS \"T_FICHASM.A_Padre\", T_FICHASM.A_Madre AS \"T_FICHASM.A_madre\", "
    "T_FICHASM.A_Fichas AS \"T_FICHASM.A_Fichas\", guarismo(T_FICHASM.FechaNacimiento) AS GuarismoM, "
    "guarismo(T_FICHASP.FechaNacimiento) AS GuarismoP, T_FICHASP.A_Fichas AS \"T_FICHASP.A_Fichas\", "
    "CASE WHEN EXISTS (SELECT 1 FROM T_VIDEOS WHERE T_VIDEOS.A_FICHAS = T_FICHAS.A_Fichas) THEN 1 END AS video");

// Every join is a left one, so an animal without destination, parents or removal keeps its row,
// with Nulls in those columns. T_FICHASM is the mother and T_FICHASP the father; kColumnas needs
// both names. ClausulaOrden can sort by T_DESTINOS, which is joined here too.
const QString kUniones = QStringLiteral(
    " FROM T_FICHAS LEFT JOIN T_DESTINOS ON T_FICHAS.A_Destinos = T_DESTINOS.A_Destinos"
    " LEFT JOIN T_GANADERIAS ON T_FICHAS.A_Ganaderias = T_GANADERIAS.A_Ganaderias"
    " LEFT JOIN T_EXPLOTACIONES ON T_FICHAS.A_Explotaciones = T_EXPLOTACIONES.A_Explotaciones"
    " LEFT JOIN T_BAJAS ON T_FICHAS.A_Bajas = T_BAJAS.A_Bajas"
    " LEFT JOIN T_FICHAS AS T_FICHASM ON T_FICHAS.A_Madre = T_FICHASM.A_Fichas"
    " LEFT JOIN T_FICHAS AS T_FICHASP ON T_FICHAS.A_Padre = T_FICHASP.A_Fichas");

// Serves the year range of the filter and two of the orders. Guarismos calls the same SQL
// function, so a year picked from that list meets the animals it came from.
const QString kAnio = QStringLiteral("anioganadero(T_FICHAS.FechaNacimiento)");
// Compares numbers by value, so 9 comes before 10, and reads a Null number as 0.
const QString kNumero = QStringLiteral("val(ifnull(T_FICHAS.Numero, 0))");
// The SQL twin of CrotalDe. Both must change together, or LocalizaEjemplar and the search in the
// loaded rows would disagree on the same animal.
const QString kCrotalSql = QStringLiteral(
    "CASE WHEN ifnull(T_FICHAS.NumeroIdentificacion, '') = '' THEN '0' "
    "ELSE substr(T_FICHAS.NumeroIdentificacion, -4) END");

// The conditions of the panel, each beginning with " AND ".
void condiciones(const FiltroFichas& f, qint32 idGanaderia, bool dentroGanaderia, QString& w, db::Params& p) {
  // Relatives may belong to other herds, so a kinship filter with a chosen animal lifts the herd
  // condition, unless soloGanaderia is set or the filter also asks about characteristics.
  const bool familiaAbierta = f.parentesco != Parentesco::NoAplica && f.idPadreSel != -1 && !f.soloGanaderia &&
                              f.apartado == Eleccion::Cualquiera;
  // dentroGanaderia overrides both ways of leaving the herd: with it, even todas keeps the
  // condition.
  if (dentroGanaderia || (!f.todas && !familiaAbierta)) {
    w += QStringLiteral(" AND T_FICHAS.A_Ganaderias = ?");
    p << idGanaderia;
  }
  switch (f.estado) {
    case Estado::Altas: w += QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL"); break;
    case Estado::Bajas: w += QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL"); break;
    case Estado::Todos: break;
  }
  switch (f.sexo) {
    case Sexo::Hembras: w += QStringLiteral(" AND T_FICHAS.Sexo = 'H'"); break;
    case Sexo::Machos: w += QStringLiteral(" AND T_FICHAS.Sexo = 'M'"); break;
    case Sexo::Ambos:
      // Ambos still leaves out a sex that is neither H, M nor Null, such as an empty text; Ninguno
      // adds no condition at all.
      w += QStringLiteral(" AND (T_FICHAS.Sexo = 'H' OR T_FICHAS.Sexo = 'M' OR T_FICHAS.Sexo IS NULL)");
      break;
    case Sexo::Ninguno: break;
  }
  // A sigla that is set but empty is a real choice: it finds the animals whose sigla is empty or
  // Null. Without a value the sigla is not looked at.
  if (f.sigla) {
    w += QStringLiteral(" AND ifnull(T_FICHAS.Sigla, '') = ?");
    p << *f.sigla;
  }
  // An animal without destination may hold -1 or Null, so both have to match.
  if (f.destino == Eleccion::Ninguna) {
    w += QStringLiteral(" AND (T_FICHAS.A_Destinos = -1 OR T_FICHAS.A_Destinos IS NULL)");
  } else if (f.destino == Eleccion::Una) {
    w += QStringLiteral(" AND T_FICHAS.A_Destinos = ?");
    p << f.idDestino;
  }
  if (f.gmoIni) {
    w += QStringLiteral(" AND ") + kAnio + QStringLiteral(" BETWEEN ? AND ?");
    // A missing end year repeats the first one: 2015 alone becomes BETWEEN 2015 AND 2015, and both
    // ends are included.
    p << *f.gmoIni << f.gmoFin.value_or(*f.gmoIni);
  }
  // characteristics held in the herd; each animal's rows are found by its
  // own key ("+" keeps the engine from walking every row of the herd per animal)
  if (f.apartado == Eleccion::Ninguna) {
    w += QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM T_CARACTERISTICAS TC WHERE TC.A_Fichas = T_FICHAS.A_Fichas"
        " AND TC.A_Apartados > 0 AND +TC.a_GANADERIAS = ?)");
    p << idGanaderia;
  } else if (f.apartado == Eleccion::Una) {
    w += QStringLiteral(
        " AND EXISTS (SELECT 1 FROM T_CARACTERISTICAS TC WHERE TC.A_Fichas = T_FICHAS.A_Fichas"
        " AND TC.A_Apartados = ? AND +TC.a_GANADERIAS = ?");
    p << f.idApartado << idGanaderia;
    // The conditions on subapartado and tipo stay inside the same EXISTS, so a single row has to
    // meet them all. In separate subqueries an animal could match with the apartado in one row and
    // the tipo in another. 0, -1 and Null all count as none.
    if (f.subapartado == Eleccion::Ninguna) {
      w += QStringLiteral(" AND (TC.A_SubApartados IS NULL OR TC.A_SubApartados IN (0, -1))");
    } else if (f.subapartado == Eleccion::Una) {
      w += QStringLiteral(" AND TC.A_SubApartados = ?");
      p << f.idSubapartado;
    }
    if (f.tipoCaracteristica == Eleccion::Ninguna) {
      w += QStringLiteral(" AND (TC.A_Tipos_Caracteristicas IS NULL OR TC.A_Tipos_Caracteristicas IN (0, -1))");
    } else if (f.tipoCaracteristica == Eleccion::Una) {
      w += QStringLiteral(" AND TC.A_Tipos_Caracteristicas = ?");
      p << f.idTipoCaracteristica;
    }
    // Closes the EXISTS opened above, so it has to follow the last condition on TC.
    w += QLatin1Char(')');
  }
  const QString t = tipoTabla(f.tipoPuntuacion);
  // The subquery is left without its closing bracket, so that a condition on P can still be added.
  // Null keys are kept out because a single Null in the list would stop NOT IN from being true for
  // any animal.
  const QString notas = QStringLiteral(
                            "SELECT N.A_Fichas FROM T_NOTAS_%1 N INNER JOIN T_PUNTUACIONES_%1 P"
                            " ON N.A_Puntuaciones_%1 = P.A_Puntuaciones_%1 WHERE N.A_Fichas IS NOT NULL")
                            .arg(t);
  if (f.puntuacion == Eleccion::Ninguna) {
    w += QStringLiteral(" AND T_FICHAS.A_Fichas NOT IN (") + notas + QLatin1Char(')');
  } else if (f.puntuacion == Eleccion::Una && OperadoresPuntuacion().contains(f.operador)) {
    // The operator goes into the SQL as text and not as a bound value, which is why it must be one
    // of OperadoresPuntuacion; with another one the scores are not filtered. Both sides are
    // rounded to whole numbers first: a filter value of 7.6 is compared as 8, so with = it matches
    // a stored 8.2.
    w += QStringLiteral(" AND T_FICHAS.A_Fichas IN (") + notas +
         QStringLiteral(" AND P.A_Tipos_Puntuaciones_%1 = ? AND CAST(round(val(P.Valor)) AS INTEGER) %2 ?)")
             .arg(t, f.operador);
    p << f.idApartadoPuntuacion << static_cast<qint64>(qRound64(db::val(f.valor)));
  }
  const QString c = tipoTabla(f.tipoCalificacion);
  if (f.calificacion == Eleccion::Ninguna) {
    w += QStringLiteral(
             " AND T_FICHAS.A_Fichas NOT IN (SELECT A_Fichas FROM T_CALIFICACIONES_%1 WHERE A_Fichas IS NOT NULL)")
             .arg(c);
  } else if (f.calificacion == Eleccion::Una) {
    // Subcategory and type are optional and narrow the same row of grades as the category. Each ?
    // is added together with its value, so a type without subcategory binds category, then type.
    w += QStringLiteral(
             " AND T_FICHAS.A_Fichas IN (SELECT A_Fichas FROM T_CALIFICACIONES_%1 WHERE A_Categorias_%1 = ?")
             .arg(c);
    p << f.idCategoria;
    if (f.idSubcategoria) {
      w += QStringLiteral(" AND A_Subcategorias_%1 = ?").arg(c);
      p << *f.idSubcategoria;
    }
    if (f.idTipoCalificacion) {
      w += QStringLiteral(" AND A_Tipos_Calificaciones_%1 = ?").arg(c);
      p << *f.idTipoCalificacion;
    }
    w += QLatin1Char(')');
  }
  // Each kinship condition also lets the chosen animal itself through, so it can stand in the list
  // beside its relatives. Its key is bound once for each ? of the condition.
  if (f.parentesco != Parentesco::NoAplica && f.idPadreSel != -1) {
    const qint32 r = f.idPadreSel;
    switch (f.parentesco) {
      case Parentesco::Hermanos:
        // One shared parent is enough, so half siblings count. The tests > 0 keep animals whose
        // parent key is 0 or -1 from passing as siblings of each other.
        w += QStringLiteral(
            " AND (T_FICHAS.A_Fichas = ?"
            " OR (T_FICHAS.A_Padre > 0 AND T_FICHAS.A_Padre = (SELECT A_Padre FROM T_FICHAS R WHERE R.A_Fichas = ?))"
            " OR (T_FICHAS.A_Madre > 0 AND T_FICHAS.A_Madre = (SELECT A_Madre FROM T_FICHAS R WHERE R.A_Fichas = ?)))");
        p << r << r << r;
        break;
      case Parentesco::Hijos:
        w += QStringLiteral(" AND (T_FICHAS.A_Padre = ? OR T_FICHAS.A_Madre = ? OR T_FICHAS.A_Fichas = ?)");
        p << r << r << r;
        break;
      case Parentesco::Nietos:
        // Goes two generations down: the subqueries give the children of the chosen animal, and a
        // row matches when its father or its mother is one of them. A child does not match merely
        // by being a child. The five values are one for the animal and two for each subquery.
        w += QStringLiteral(
            " AND (T_FICHAS.A_Fichas = ?"
            " OR T_FICHAS.A_Padre IN (SELECT H.A_Fichas FROM T_FICHAS H WHERE H.A_Padre = ? OR H.A_Madre = ?)"
            " OR T_FICHAS.A_Madre IN (SELECT H.A_Fichas FROM T_FICHAS H WHERE H.A_Padre = ? OR H.A_Madre = ?))");
        p << r << r << r << r << r;
        break;
      case Parentesco::NoAplica: break;
    }
  }
}

QString fechaTexto(const QVariant& v) {
  const QDate d = db::aFecha(v);
  // An invalid date becomes an empty text, so the card shows a blank.
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString texto(const db::Snapshot& rs, const QString& campo) { return core::TextoDeValor(rs.campo(campo)); }

// Sigla, guarismo, sex letter and number; "" when only the letter is left.
QString codigoAntepasado(const db::Snapshot& rs, const QString& sufijo, const QString& sexo) {
  // The suffix picks the columns of one ancestor, for instance SiglaP and NumeroP for the father.
  // With sigla AB, guarismo 5, letter M and number 012 the code is AB5M012. The letter is added
  // whatever the data holds, so a result equal to it means that nothing is known.
  const QString c = texto(rs, QStringLiteral("Sigla") + sufijo) +
                    cg::guarismo(db::aFecha(rs.campo(QStringLiteral("FechaNacimiento") + sufijo))) + sexo +
                    texto(rs, QStringLiteral("Numero") + sufijo);
  return c == sexo ? QString() : c;
}

// The SQL must select the text first and the key second, since the position and not the column
// name decides. A Null key reads as 0.
QVector<Item> items(const QString& sql, const db::Params& p = {}) {
  QVector<Item> r;
  const db::Snapshot rs = bd().snapshot(sql, p);
  for (const auto& fila : rs.filas()) r.push_back({core::TextoDeValor(fila.value(0)), fila.value(1).toInt()});
  return r;
}

// Takes the first column only and keeps the order of the query.
QStringList textos(const QString& sql, const db::Params& p = {}) {
  QStringList r;
  const db::Snapshot rs = bd().snapshot(sql, p);
  for (const auto& fila : rs.filas()) r << core::TextoDeValor(fila.value(0));
  return r;
}

}  // namespace

// The position of each text is the value of its Orden: OrdenDeTexto casts the index found here and
// TextoOrden uses the value as index. Moving a text, or adding one in the middle, needs the same
// change in the enum.
QStringList TextosOrden() {
  return {QStringLiteral("Destino"),      QStringLiteral("Nombre"),        QStringLiteral("F. Nacimiento"),
          QStringLiteral("C. Genealog."), QStringLiteral("Sexo Y Número"), QStringLiteral("Crotal"),
          QStringLiteral("Guarismo"),     QStringLiteral("F.Nacim. Y Numero")};
}

std::optional<Orden> OrdenDeTexto(const QString& texto) {
  // The match is exact, case included. A text that is not in the list gives nullopt, which leaves
  // the choice of a default to the caller.
  const int i = TextosOrden().indexOf(texto);
  if (i < 0) return std::nullopt;
  return static_cast<Orden>(i);
}

QString TextoOrden(Orden o) { return TextosOrden().at(static_cast<int>(o)); }

// The animal's key closes each order, so rows that tie on everything else still come in one fixed
// sequence, and two queries with the same conditions agree on positions. The query it is added to
// must name T_FICHAS, and for Orden::Destino also T_DESTINOS. Further terms may follow it, as in
// ConsultaExportacion.
QString ClausulaOrden(Orden o) {
  QString r;
  switch (o) {
    case Orden::Nombre: r = QStringLiteral("T_FICHAS.Nombre ASC"); break;
    case Orden::FechaNacimiento: r = QStringLiteral("T_FICHAS.FechaNacimiento DESC, T_FICHAS.Nombre DESC"); break;
    case Orden::Destino: r = QStringLiteral("T_DESTINOS.Descripcion, T_FICHAS.Nombre ASC"); break;
    case Orden::SexoNumero:
      r = QStringLiteral("T_FICHAS.Sexo, ") + kNumero + QStringLiteral(", T_FICHAS.FechaNacimiento ASC");
      break;
    case Orden::Crotal:
      r = QStringLiteral("substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4), T_FICHAS.Nombre ASC");
      break;
    case Orden::Guarismo:
      r = kAnio + QStringLiteral(", T_FICHAS.Sexo, ") + kNumero + QStringLiteral(", T_FICHAS.FechaNacimiento");
      break;
    case Orden::FechaNacNumero: r = QStringLiteral("T_FICHAS.FechaNacimiento ASC, T_FICHAS.Numero ASC"); break;
    case Orden::CodGenealogico:
      // The connection must already know the collation ES and the functions amp, formato and
      // anioganadero, or the query fails when it is prepared.
      r = QStringLiteral("amp(") + kAnio +
          QStringLiteral(", T_FICHAS.Sexo, formato(T_FICHAS.Numero, '000')) COLLATE ES, T_FICHAS.Nombre ASC");
      break;
  }
  return QStringLiteral(" ORDER BY ") + r + QStringLiteral(", T_FICHAS.A_Fichas");
}

QStringList OperadoresPuntuacion() {
  // condiciones accepts an operator only if it is in this list and then writes it into the SQL, so
  // an entry added here has to be a valid SQL comparison.
  return {QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral(">="),
          QStringLiteral("<"),  QStringLiteral("<="), QStringLiteral("<>")};
}

Consulta ConsultaFichas(const FiltroFichas& f, qint32 idGanaderia) {
  Consulta c;
  // The condition on the key is always present, so the pieces that condiciones adds, each starting
  // with AND, have a WHERE to follow. The order must come last, after all of them.
  c.sql = QStringLiteral("SELECT ") + kColumnas + kUniones + QStringLiteral(" WHERE T_FICHAS.A_Fichas <> 1");
  condiciones(f, idGanaderia, false, c.sql, c.params);
  c.sql += ClausulaOrden(f.orden);
  return c;
}

Consulta ConsultaIdsFichas(const FiltroFichas& f, qint32 idGanaderia) {
  Consulta c;
  // The query has no joins, which works only while condiciones names no table but T_FICHAS outside
  // its subqueries. The argument true keeps the keys within the herd, whatever todas or the
  // kinship say.
  c.sql = QStringLiteral("SELECT T_FICHAS.A_Fichas FROM T_FICHAS WHERE T_FICHAS.A_Fichas <> 1");
  condiciones(f, idGanaderia, true, c.sql, c.params);
  return c;
}

Consulta ConsultaFichasTodas(qint32 idGanaderia) {
  // The herd without any filter, in the genealogical order, with the same head as ConsultaFichas
  // so that ConsultaClavesLista accepts it too.
  return {QStringLiteral("SELECT ") + kColumnas + kUniones +
              QStringLiteral(" WHERE T_FICHAS.A_Fichas <> 1 AND T_FICHAS.A_Ganaderias = ?") +
              ClausulaOrden(Orden::CodGenealogico),
          {idGanaderia}};
}

Consulta ConsultaExportacion(const FiltroFichas& f, qint32 idGanaderia) {
  // The filter is reduced to a list of keys, so its conditions do not have to fit the many joins
  // of the export.
  const Consulta ids = ConsultaIdsFichas(f, idGanaderia);
  auto codigo = [](const QString& a) {
    return QStringLiteral("cg(%1.Sigla, %1.FechaNacimiento, %1.Sexo, %1.Numero, 2)").arg(a);
  };
  // Reads one column of the cow's latest lote. The start, the end and the two sire columns come
  // from separate subqueries, which speak of the same lote only because they share this order and
  // LIMIT 1; A_Lotes decides between two lotes with the same start. A cow without lote gets Null.
  auto lote = [](const QString& columna) {
    return QStringLiteral(
               "(SELECT %1 FROM T_HEMBRAS_LOTE HL INNER JOIN T_LOTES L ON HL.A_Lotes = L.A_Lotes"
               " LEFT JOIN T_FICHAS S ON L.A_Fichas = S.A_Fichas WHERE HL.A_Fichas_Vaca = T_FICHAS.A_Fichas"
               " ORDER BY L.FechaInicio DESC, L.A_Lotes DESC LIMIT 1)")
        .arg(columna);
  };
  Consulta c;
  // The joins to T_TIENTAS and T_TOROS_LIDIA go by the animal, not by their own keys, so an animal
  // can fill several rows: two tientas and three rows of T_TOROS_LIDIA give six. The two keys
  // added to the order at the end keep such rows in a fixed sequence.
  c.sql = QStringLiteral(
              "SELECT cg(T_FICHAS.Sigla, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, T_FICHAS.Numero, 3) AS Codigo, "
              "T_FICHAS.Nombre AS Nombre, T_FICHAS.FechaNacimiento AS Fecha_Nacimiento, "
              "T_FICHAS.NumeroIdentificacion AS NumeroIdentificacion, "
              "substr(ifnull(T_FICHAS.NumeroIdentificacion, ''), -4) AS Crotal, "
              "ifnull(T_FICHAS.Observaciones, '') AS Observaciones_Ejemplar, T_FICHAS.PuntuaTemp AS Puntuacion, ") +
          codigo(QStringLiteral("PADRE")) +
          QStringLiteral(" AS CodPadre, PADRE.Nombre AS NombrePadre, PADRE.PuntuaTemp AS Puntuaciones_Padre, ") +
          codigo(QStringLiteral("MADRE")) +
          QStringLiteral(
              " AS codMadre, MADRE.Nombre AS NombreMadre, MADRE.PuntuaTemp AS Puntuaciones_Madre, "
              "T_FICHAS.FechaBaja AS FECHA_BAJA, T_DESTINOS.Descripcion AS Destino, "
              "T_CAUSABAJA.Descripcion AS CAUSA_BAJA, T_FICHAS.FechaUltimoParto AS FECHA_ULTIMO_PARTO, ") +
          codigo(QStringLiteral("ABUELOP")) +
          QStringLiteral(" AS CodAbueloPaterno, ABUELOP.Nombre AS NombreAbueloPaterno, "
                         "ABUELOP.PuntuaTemp AS PuntuacionesAbueloPaterno, ") +
          codigo(QStringLiteral("ABUELOM")) +
          QStringLiteral(" AS CodAbueloMaterno, ABUELOM.Nombre AS NombreAbueloMaterno, "
                         "ABUELOM.PuntuaTemp AS PuntuacionesAbueloMaterno, ") +
          lote(QStringLiteral("L.FechaInicio")) + QStringLiteral(" AS Inicio_Lote, ") +
          lote(QStringLiteral("L.FechaFin")) + QStringLiteral(" AS Fin_Lote, ") + lote(codigo(QStringLiteral("S"))) +
          QStringLiteral(" AS codSemental, ") + lote(QStringLiteral("S.Nombre")) +
          QStringLiteral(
              " AS nombreSemental, T_TIENTAS.ObserAnimal AS observacionesTientaAnimal, "
              "T_TOROS_LIDIA.ObservacionesA AS observacionesLidiaAnimal, "
              "T_TIENTAS.ObserTorero AS observacionesTientaTorero, "
              "T_TOROS_LIDIA.ObservacionesT AS observacionesLidiaTorero, "
              "(SELECT archivo FROM T_FOTOS WHERE T_FOTOS.A_FICHAS = T_FICHAS.A_Fichas AND T_FOTOS.predeterminada = 1"
              " ORDER BY T_FOTOS.A_FOTOS LIMIT 1) AS Foto"
              " FROM T_FICHAS LEFT JOIN T_DESTINOS ON T_DESTINOS.A_Destinos = T_FICHAS.A_Destinos"
              " LEFT JOIN T_FICHAS AS PADRE ON PADRE.A_Fichas = T_FICHAS.A_Padre"
              " LEFT JOIN T_FICHAS AS MADRE ON MADRE.A_Fichas = T_FICHAS.A_Madre"
              " LEFT JOIN T_CAUSABAJA ON T_CAUSABAJA.A_CausaBaja = T_FICHAS.A_CausaBaja"
              " LEFT JOIN T_FICHAS AS ABUELOP ON ABUELOP.A_Fichas = PADRE.A_Padre"
              " LEFT JOIN T_FICHAS AS ABUELOM ON ABUELOM.A_Fichas = MADRE.A_Padre"
              " LEFT JOIN T_EXPLOTACIONES ON T_EXPLOTACIONES.A_Explotaciones = T_FICHAS.A_Explotaciones"
              " LEFT JOIN T_TIENTAS ON T_TIENTAS.A_Fichas = T_FICHAS.A_Fichas"
              " LEFT JOIN T_TOROS_LIDIA ON T_TOROS_LIDIA.A_Fichas = T_FICHAS.A_Fichas"
              " WHERE T_FICHAS.A_Ganaderias = ? AND T_FICHAS.A_Fichas IN (") +
          ids.sql + QLatin1Char(')') + ClausulaOrden(f.orden) +
          QStringLiteral(", T_TIENTAS.A_Tientas, T_TOROS_LIDIA.A_Toros_Lidia");
  // The herd's ? of the outer WHERE stands before the subquery in the text, so its value goes
  // first. ids.params then brings the herd a second time, for the condition inside the subquery.
  c.params << idGanaderia << ids.params;
  return c;
}

// Cuts the shared head off a list query and puts the key alone in its place, keeping joins,
// conditions and order. On unchanged data the key in row n therefore belongs to row n of the list.
// The values pass unchanged, since the columns cut away bind none.
Consulta ConsultaClavesLista(const Consulta& lista) {
  const QString cabeza = QStringLiteral("SELECT ") + kColumnas;
  // Q_ASSERT does nothing in a release build, so the caller must pass only queries with this head.
  // That of ConsultaExportacion begins otherwise and does not qualify.
  Q_ASSERT(lista.sql.startsWith(cabeza));
  return {QStringLiteral("SELECT T_FICHAS.A_Fichas") + lista.sql.mid(cabeza.size()), lista.params};
}

// There is no ORDER BY, so the rows come as the engine finds them and not in the order of ids; the
// caller has to place each one by its key. A key without an animal simply gives no row. Each key
// takes one bound value, and the engine limits how many a query may have, so long lists have to be
// read in parts.
Consulta ConsultaFilasFichas(const QVector<qint64>& ids) {
  Consulta c;
  for (qint64 id : ids) c.params << id;
  c.sql = QStringLiteral("SELECT ") + kColumnas + kUniones + QStringLiteral(" WHERE T_FICHAS.A_Fichas IN (") +
          db::marcas(ids.size()) + QLatin1Char(')');
  return c;
}

// Needs a result that carries the alias t_fichas.a_fichas. Without that column the answer is -1,
// the same as for an animal that is not among the rows.
int FilaDeFicha(const db::Snapshot& rs, qint32 idFicha) {
  const int col = rs.columnas().indice(QStringLiteral("t_fichas.a_fichas"));
  if (col < 0) return -1;
  const auto& filas = rs.filas();
  for (int i = 0; i < filas.size(); ++i)
    if (filas[i].value(col).toLongLong() == idFicha) return i;
  return -1;
}

// --- searches -------------------------------------------------------------------

QString CrotalDe(const QString& numeroIdentificacion) {
  // ES12345678 gives 5678, and an identification shorter than four characters is used whole. An
  // empty one becomes 0, so a search for 0 finds the animals without identification.
  return numeroIdentificacion.isEmpty() ? QStringLiteral("0") : numeroIdentificacion.right(4);
}

// siguiente loosens the test: a greater crotal, a name that begins with the text, or a greater
// number within the same sex. The search by key ignores it. fila must be an existing row.
bool Coincide(const db::Snapshot& rs, int fila, const Buscado& b, bool siguiente) {
  const auto& f = rs.filas().at(fila);
  auto campo = [&](const char* nombre) {
    return core::TextoDeValor(f.value(rs.columnas().indice(QString::fromLatin1(nombre))));
  };
  switch (b.criterio) {
    case Criterio::Crotal: {
      const QString c = CrotalDe(campo("NumeroIdentificacion"));
      // Crotals compare as text, character by character: 0100 comes after 0099, but 12 also comes
      // after 0100.
      return siguiente ? c > b.texto : c == b.texto;
    }
    case Criterio::Nombre: {
      const QString n = campo("Nombre");
      return siguiente ? db::pliegaTexto(n).startsWith(db::pliegaTexto(b.texto)) : db::comparaTexto(n, b.texto) == 0;
    }
    case Criterio::Sexo: {
      if (campo("sexo").toUpper() != b.texto.toUpper()) return false;
      // Numbers compare by value, so a search for 7 finds the 007 that the list shows.
      const double n = db::val(campo("Numero")), buscado = db::val(b.numero);
      return siguiente ? n > buscado : n == buscado;
    }
    case Criterio::Id: return f.value(rs.columnas().indice(QStringLiteral("t_fichas.a_fichas"))).toLongLong() == b.id;
  }
  return false;
}

// Gives the first match from the top, not the nearest value. With crotals 0009 and 0005 in that
// order, the next one after 0003 is 0009.
int BuscaFila(const db::Snapshot& rs, const Buscado& b, bool siguiente) {
  for (int i = 0; i < rs.recordCount(); ++i)
    if (Coincide(rs, i, b, siguiente)) return i;
  return -1;
}

// Looks for an animal outside the rows on show, either in the own herd or, with otras, in the
// others, and words the answer for the user. An empty texto after a search means there is nothing
// to tell.
Localizacion LocalizaEjemplar(const QString& mostrar, const Buscado& b, bool otras, Orden orden,
                              qint32 idGanaderia) {
  Localizacion r;
  QString estado;
  const bool altas = mostrar == QLatin1String("Altas"), bajas = mostrar == QLatin1String("Bajas");
  // In the own herd the search goes to the opposite state, so with Altas on show it looks among
  // the removed animals. In other herds it keeps the state on show. A mostrar that is neither
  // Altas nor Bajas sets no condition on the state.
  if ((altas && otras) || (bajas && !otras)) estado = QStringLiteral(" AND T_FICHAS.FechaBaja IS NULL");
  if ((bajas && otras) || (altas && !otras)) estado = QStringLiteral(" AND T_FICHAS.FechaBaja IS NOT NULL");
  QString criterio;
  db::Params valores;
  switch (b.criterio) {
    case Criterio::Nombre:
      criterio = QStringLiteral(" AND T_FICHAS.Nombre = ?");
      valores << b.texto;
      break;
    case Criterio::Sexo:
      criterio = QStringLiteral(" AND upper(T_FICHAS.Sexo) = ? AND ") + kNumero + QStringLiteral(" = ?");
      valores << b.texto.toUpper() << db::val(b.numero);
      break;
    case Criterio::Crotal:
      criterio = QStringLiteral(" AND ") + kCrotalSql + QStringLiteral(" = ?");
      valores << b.texto;
      break;
    case Criterio::Id:
      criterio = QStringLiteral(" AND T_FICHAS.A_Fichas = ?");
      valores << b.id;
      break;
  }
  QList<qint32> ganaderias;
  if (otras) {
    // Only the herds of type U are searched, by ascending key, so the lowest key wins when several
    // hold a match. When there are none the loop below does not run and r goes back as it was
    // created.
    const db::Snapshot propias = bd().snapshot(
        QStringLiteral("SELECT A_Ganaderias FROM T_GANADERIAS WHERE TIPOGANADERIA = 'U' AND A_Ganaderias <> ? "
                       "ORDER BY A_Ganaderias"),
        {idGanaderia});
    for (const auto& fila : propias.filas()) ganaderias << fila.value(0).toInt();
  } else {
    ganaderias << idGanaderia;
  }
  // The order matters only when several animals of a herd match, because LIMIT 1 then takes the
  // first of them.
  const Orden o = orden == Orden::FechaNacNumero ? Orden::CodGenealogico : orden;
  for (qint32 h : ganaderias) {
    // The herd's ? comes before those of the criterion in the SQL, so its value has to be pushed
    // first.
    db::Params p{h};
    p << valores;
    const db::Snapshot rs =
        bd().snapshot(QStringLiteral("SELECT T_FICHAS.A_Fichas") + kUniones +
                          QStringLiteral(" WHERE T_FICHAS.A_Fichas <> 1 AND T_FICHAS.A_Ganaderias = ?") + criterio +
                          estado + ClausulaOrden(o) + QStringLiteral(" LIMIT 1"),
                      p);
    // Reset for each herd, so a match in the own herd leaves 0 here and sets only the text; the
    // key of a herd appears only when otras found the animal there.
    r.ganaderia = 0;
    if (rs.vacio()) {
      r.texto.clear();
      continue;
    }
    if (altas)
      r.texto = QStringLiteral(
          "El ejemplar buscado se encuentra dado de baja, seleccione bajas en mostrar y vuelva a realizar la "
          "búsqueda");
    else if (bajas)
      r.texto = QStringLiteral(
          "El ejemplar buscado se encuentra dado de alta, seleccione altas en mostrar y vuelva a realizar la "
          "búsqueda");
    // The offer to change herd replaces the text about the state set just above. The search ends
    // at the first herd with a match.
    if (otras) {
      r.ganaderia = h;
      r.ficha = rs.filas().first().value(0).toInt();
      r.texto = QStringLiteral(
          "El ejemplar buscado se encuentra en otra ganadería del programa,¿desea trabajar con esa ganadería?");
      break;
    }
  }
  return r;
}

// --- the shown animal ---------------------------------------------------------------

QString UneNotas(const QStringList& notas) {
  // A note is added with a blank before it only once r holds something, so empty notes at the
  // start leave no trace. A later empty one still adds its blank: the notes A, empty and B give A
  // and B with two blanks between them.
  QString r;
  for (const QString& n : notas) r = r.isEmpty() ? n : r + QLatin1Char(' ') + n;
  return r;
}

QString TextoNotasTienta(qint32 idFicha) {
  // Uses the same order and the same joining as the scores in CargaDatosFicha, so one animal's
  // scores read alike in both places.
  return UneNotas(textos(QStringLiteral("SELECT Puntuacion FROM T_NOTAS_TIENTA WHERE A_Fichas = ? AND A_Fichas <> -1 "
                                        "ORDER BY A_Notas_Calificaciones"),
                         {idFicha}));
}

QString ColocaCausaBaja(const QString& codigo) {
  // The code must match exactly: M gives MUERTE NATURAL, while m, an empty code or an unknown one
  // gives an empty text.
  static const QList<QPair<QString, QString>> causas = {{"A", "ABORTO"},
                                                        {"M", "MUERTE NATURAL"},
                                                        {"S", "CAMPAÑA SANEAMIENTO"},
                                                        {"G", "VENTA A OTRA GANADERIA"},
                                                        {"T", "DESECHO TIENTA"},
                                                        {"D", "CALIDAD DESCENDENCIA"},
                                                        {"I", "IMPRODUCTIVIDAD"},
                                                        {"V", "DESVIEJE"},
                                                        {"O", "OTRAS"}};
  for (const auto& [c, t] : causas)
    if (codigo == c) return t;
  return {};
}

// A single query brings the animal, its parents, the father of each parent and the tienta scores
// of those four, so the card needs no further reading for them. nullopt means the key has no row.
// idGanaderia does not filter anything; it only serves to mark the ancestors that belong to
// another herd.
std::optional<DatosFicha> CargaDatosFicha(qint32 idFicha, qint32 idGanaderia) {
  // the tienta scores of one key, joined by a unit separator
  auto notas = [](const QString& clave) {
    return QStringLiteral(
               "(SELECT group_concat(ifnull(Puntuacion, ''), char(31)) FROM (SELECT Puntuacion FROM T_NOTAS_TIENTA"
               " WHERE A_Fichas = %1 AND A_Fichas <> -1 ORDER BY A_Notas_Calificaciones))")
        .arg(clave);
  };
  // The alias is also the suffix of each column, so P gives idP, NombreP and so on. llena and
  // codigoAntepasado build the same names, so a column renamed here has to change there as well.
  auto antepasado = [](const QString& a) {
    return QStringLiteral(
               "%1.A_Fichas AS id%1, %1.Nombre AS Nombre%1, %1.Sigla AS Sigla%1, %1.FechaNacimiento AS "
               "FechaNacimiento%1, formato(%1.Numero, '000') AS Numero%1, %1.A_Ganaderias AS Ganaderia%1, ")
        .arg(a);
  };
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT T_FICHAS.Nombre, T_FICHAS.NumeroCrotal, T_FICHAS.FechaNacimiento, T_FICHAS.Sigla, "
                     "T_FICHAS.Sexo, T_FICHAS.NumeroIdentificacion, T_FICHAS.Resena, "
                     "formato(T_FICHAS.Numero, '000') AS Numero, T_FICHAS.FechaBaja, T_RAZAS.Descripcion AS Raza, "
                     "T_CAUSABAJA.Descripcion AS DescCausaBaja, T_EXPLOTACIONES.NumExplotacion AS numExplotacion, "
                     "T_EXPLOTACIONES.Nombre AS Explotacion, T_FICHAS.Explotacion AS expAntiguo, "
                     "T_FICHAS.A_Padre AS claveP, T_FICHAS.A_Madre AS claveM, P.A_Padre AS claveAP, "
                     "M.A_Padre AS claveAM, ") +
          antepasado(QStringLiteral("P")) + antepasado(QStringLiteral("M")) + antepasado(QStringLiteral("AP")) +
          antepasado(QStringLiteral("AM")) + notas(QStringLiteral("P.A_Fichas")) + QStringLiteral(" AS NotasP, ") +
          notas(QStringLiteral("M.A_Fichas")) + QStringLiteral(" AS NotasM, ") + notas(QStringLiteral("P.A_Padre")) +
          QStringLiteral(" AS NotasAP, ") + notas(QStringLiteral("M.A_Padre")) +
          QStringLiteral(
              " AS NotasAM FROM T_FICHAS LEFT JOIN T_FICHAS P ON T_FICHAS.A_Padre = P.A_Fichas"
              " LEFT JOIN T_FICHAS M ON T_FICHAS.A_Madre = M.A_Fichas"
              " LEFT JOIN T_FICHAS AP ON P.A_Padre = AP.A_Fichas LEFT JOIN T_FICHAS AM ON M.A_Padre = AM.A_Fichas"
              " LEFT JOIN T_RAZAS ON T_FICHAS.a_razas = T_RAZAS.A_Razas"
              " LEFT JOIN T_CAUSABAJA ON T_FICHAS.A_CausaBaja = T_CAUSABAJA.A_CausaBaja"
              " LEFT JOIN T_EXPLOTACIONES ON T_FICHAS.A_Explotaciones = T_EXPLOTACIONES.A_Explotaciones"
              " WHERE T_FICHAS.A_Fichas = ?"),
      {idFicha});
  if (rs.vacio()) return std::nullopt;
  DatosFicha d;
  d.nombre = texto(rs, QStringLiteral("Nombre"));
  d.crotal = texto(rs, QStringLiteral("NumeroCrotal"));
  d.nacimiento = fechaTexto(rs.campo(QStringLiteral("FechaNacimiento")));
  d.sexo = texto(rs, QStringLiteral("Sexo"));
  // The same parts as in codigoAntepasado, but with the sex stored for the animal, and without
  // blanking a result that holds the letter alone.
  d.sigla = texto(rs, QStringLiteral("Sigla")) +
            cg::guarismo(db::aFecha(rs.campo(QStringLiteral("FechaNacimiento")))) + d.sexo +
            texto(rs, QStringLiteral("Numero"));
  d.numeroId = texto(rs, QStringLiteral("NumeroIdentificacion"));
  d.edad = core::CalculaEdad(rs.campo(QStringLiteral("FechaNacimiento")), rs.campo(QStringLiteral("FechaBaja")));
  d.raza = texto(rs, QStringLiteral("Raza"));
  d.causaBaja = texto(rs, QStringLiteral("DescCausaBaja"));
  d.codExplotacion = texto(rs, QStringLiteral("numExplotacion"));
  d.explotacion = texto(rs, QStringLiteral("Explotacion"));
  d.expAntiguo = texto(rs, QStringLiteral("expAntiguo"));
  const QString resena = texto(rs, QStringLiteral("Resena"));
  QString unidos;
  // Resena is read as seven codes of two characters. pelos always gets seven entries, empty past
  // the end of the text, and a last code cut to one character gets its blank back in front: ABC
  // gives AB, then C with a blank before it, then five empty ones.
  for (int k = 0; k < 7; ++k) {
    QString pieza = resena.mid(2 * k, 2);
    if (pieza.size() == 1) pieza.prepend(QLatin1Char(' '));
    d.pelos << pieza;
    unidos += pieza;
  }
  while (unidos.endsWith(QLatin1Char(' '))) unidos.chop(1);
  // By now only the blanks at the right end are gone. Those inside stay, because they keep each
  // code at its two-character place.
  d.resenas = core::DameTextoResenas(unidos, d.sexo == QLatin1String("M"));

  auto llena = [&](Antepasado& a, const QString& alias, const QString& clave, const QString& letra) {
    // The key is kept even when no animal answers to it; existe tells whether the join found the
    // row. A Null key reads as 0.
    a.id = rs.campo(clave).toInt();
    a.existe = !rs.campo(QStringLiteral("id") + alias).isNull();
    const QVariant g = rs.campo(QStringLiteral("Ganaderia") + alias);
    // An ancestor whose herd is Null counts as one of another herd, but one without a row never
    // does.
    a.otraGanaderia = a.existe && (g.isNull() || g.toInt() != idGanaderia);
    if (a.existe) {
      a.codigo = codigoAntepasado(rs, alias, letra);
      a.nombre = texto(rs, QStringLiteral("Nombre") + alias);
    }
    const QVariant v = rs.campo(QStringLiteral("Notas") + alias);
    // Splits on the separator that the query used, character 31; changing one without the other
    // would leave the scores glued together.
    if (!v.isNull()) a.notas = UneNotas(v.toString().split(QChar(31)));
  };
  // The letter of each ancestor follows from its place in the tree and is not read from its Sexo.
  // Only the mother gets H, as AM is the mother's father.
  llena(d.padre, QStringLiteral("P"), QStringLiteral("claveP"), QStringLiteral("M"));
  llena(d.madre, QStringLiteral("M"), QStringLiteral("claveM"), QStringLiteral("H"));
  llena(d.abueloPaterno, QStringLiteral("AP"), QStringLiteral("claveAP"), QStringLiteral("M"));
  llena(d.abueloMaterno, QStringLiteral("AM"), QStringLiteral("claveAM"), QStringLiteral("M"));
  // A key of 0 or below stands for no grandfather, so scores stored under such a key must not
  // appear as his.
  if (d.abueloPaterno.id <= 0) d.abueloPaterno.notas.clear();
  if (d.abueloMaterno.id <= 0) d.abueloMaterno.notas.clear();
  return d;
}

Consulta ConsultaCaracteristicas(qint32 idFicha) {
  // The history holds texts and not keys, so the date is found by comparing descriptions, in the
  // male or the female form, with Null equal to empty. After a description changes in the
  // catalogue, entries with the old text no longer match and the date is Null. Only the latest
  // ALTA counts. Rows without tipo are left out, and so are those whose apartado is missing or not
  // marked Mostrar, in spite of the left join.
  return {QStringLiteral(
              "SELECT (SELECT max(H.Fecha) FROM T_HISTORICO H WHERE H.a_fichas = T_CARACTERISTICAS.A_Fichas"
              " AND H.Apartado = T_APARTADOS.Descripcion"
              " AND (ifnull(H.subApartado, '') = ifnull(T_SUBAPARTADOS.DescripcionHembra, '')"
              " OR ifnull(H.subApartado, '') = ifnull(T_SUBAPARTADOS.Descripcion, ''))"
              " AND (ifnull(H.Caracteristica, '') = ifnull(T_TIPOS_CARACTERISTICAS.DescripcionH, '')"
              " OR ifnull(H.Caracteristica, '') = ifnull(T_TIPOS_CARACTERISTICAS.Descripcion, ''))"
              " AND H.Estado = 'ALTA') AS FechaAltaC, T_APARTADOS.Descripcion AS Apartado,"
              " T_SUBAPARTADOS.Descripcion AS Subapartado, T_TIPOS_CARACTERISTICAS.Descripcion AS Caracteristica,"
              " T_CARACTERISTICAS.CodCaracteristica AS CodCaracteristica FROM T_CARACTERISTICAS"
              " LEFT JOIN T_APARTADOS ON T_APARTADOS.A_Apartados = T_CARACTERISTICAS.A_Apartados"
              " LEFT JOIN T_SUBAPARTADOS ON T_CARACTERISTICAS.A_SubApartados = T_SUBAPARTADOS.A_SubAPartados"
              " LEFT JOIN T_TIPOS_CARACTERISTICAS"
              " ON T_CARACTERISTICAS.A_Tipos_Caracteristicas = T_TIPOS_CARACTERISTICAS.A_Tipos_Caracteristicas"
              " WHERE T_CARACTERISTICAS.A_Fichas = ? AND T_CARACTERISTICAS.A_Tipos_Caracteristicas IS NOT NULL"
              " AND T_APARTADOS.Mostrar = 1 ORDER BY T_APARTADOS.Orden, T_CARACTERISTICAS.A_Caracteristricas"),
          {idFicha}};
}

Consulta ConsultaNotas(qint32 idFicha, bool lidia) {
  // Picks one of two sets of tables with the same layout. The left joins keep a score whose
  // catalogue entry is gone, with an empty description, and val sorts the orders by value, so 2
  // comes before 10.
  const QString t = lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta");
  return {QStringLiteral(
              "SELECT T.Descripcion AS Descripcion, N.Puntuacion AS Puntuacion FROM T_NOTAS_%1 N"
              " LEFT JOIN T_PUNTUACIONES_%1 P ON N.A_Puntuaciones_%1 = P.A_Puntuaciones_%1"
              " LEFT JOIN T_TIPOS_PUNTUACIONES_%1 T ON P.A_Tipos_Puntuaciones_%1 = T.A_Tipos_Puntuaciones_%1"
              " WHERE N.A_Fichas = ? ORDER BY val(ifnull(T.Orden, 0)), N.A_Notas_Calificaciones")
              .arg(t),
          {idFicha}};
}

Consulta ConsultaCalificaciones(qint32 idFicha, bool lidia) {
  const QString t = lidia ? QStringLiteral("Lidia") : QStringLiteral("Tienta");
  // lidia needs the grade value and shows its male text first
  const QString descripcion =
      lidia ? QStringLiteral("CASE WHEN ifnull(V.Descripcion, '') <> '' THEN V.Descripcion ELSE V.DescripcionH END")
            : QStringLiteral("CASE WHEN ifnull(V.DescripcionH, '') <> '' THEN V.DescripcionH ELSE V.Descripcion END");
  // The three texts go into one arg call, so they are placed at once and a % inside descripcion
  // would not be taken for a mark. The inner join drops a lidia grade whose value is missing,
  // while the left join keeps a tienta grade without one, with a Null Calificacion.
  return {QStringLiteral(
              "SELECT CA.Descripcion AS Categoria, SC.Descripcion AS Subcategoria, %2 AS Calificacion,"
              " C.CodCalificacion%1 AS Codigo FROM T_CALIFICACIONES_%1 C %3 JOIN T_TIPOS_CALIFICACIONES_%1 V"
              " ON C.A_Tipos_Calificaciones_%1 = V.A_Tipos_Calificaciones_%1"
              " LEFT JOIN T_CATEGORIAS_%1 CA ON C.A_Categorias_%1 = CA.A_Categorias_%1"
              " LEFT JOIN T_SUBCATEGORIAS_%1 SC ON C.A_Subcategorias_%1 = SC.A_Subcategorias_%1"
              " WHERE C.A_Fichas = ? ORDER BY V.A_Categorias_%1, val(ifnull(V.Orden, 0)),"
              " V.CodCalificacion%1, C.A_Calificaciones_%1")
              .arg(t, descripcion, lidia ? QStringLiteral("INNER") : QStringLiteral("LEFT")),
          {idFicha}};
}

QString ComentarioTienta(qint32 idFicha, bool animal) {
  // When the animal has several tientas, the one with the lowest key gives the comment. Without a
  // tienta the text is empty, just as for an empty comment.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT ObserAnimal, ObserTorero FROM T_TIENTAS WHERE A_Fichas = ? ORDER BY A_Tientas LIMIT 1"),
      {idFicha});
  if (rs.vacio()) return {};
  return core::LeeCampo(rs, animal ? QStringLiteral("ObserAnimal") : QStringLiteral("ObserTorero"));
}

// The result tells apart an animal without photos, one with photos but none marked as default, and
// one with a default photo. In the last case archivo is set only if an image could be measured.
Foto FotoPredeterminada(qint32 idFicha) {
  Foto r;
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT archivo, predeterminada FROM T_FOTOS WHERE A_FICHAS = ? ORDER BY A_FOTOS"), {idFicha});
  if (rs.vacio()) return r;
  r.sinFotos = false;
  // Stays true only when the loop meets no photo marked as default.
  r.sinCambio = true;
  const QDir fotos(archivos::ruta(QStringLiteral("fotos")));
  for (const auto& fila : rs.filas()) {
    if (fila.value(1).toInt() == 0) continue;
    r.sinCambio = false;
    const QString nombre = core::TextoDeValor(fila.value(0));
    // The name is checked before it becomes a path. A rejected one is passed over without a
    // motivo, and the next default photo is tried.
    if (!archivos::nombreSeguro(nombre)) continue;
    const QString ruta = fotos.filePath(nombre);
    const imagen::Medida m = imagen::Mide(ruta);
    // A file that cannot be measured leaves its reason and the loop goes on. A later one that
    // works clears that reason, so archivo and motivo are not both set.
    if (m.valida()) {
      r.archivo = ruta;
      r.motivo.clear();
      break;
    }
    r.motivo = m.motivo;
  }
  return r;
}

// --- filter lists -------------------------------------------------------------

QVector<Item> Destinos() {
  return items(QStringLiteral("SELECT Descripcion, A_Destinos FROM T_DESTINOS WHERE Descripcion IS NOT NULL "
                              "ORDER BY Descripcion"));
}

QStringList Guarismos() {
  QStringList r;
  // The inner DISTINCT reduces the animals to their different dates, so the year is worked out
  // once for each date and not for each animal. The list covers every herd.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT DISTINCT anioganadero(d) AS g FROM (SELECT DISTINCT FechaNacimiento AS d FROM T_FICHAS "
                     "WHERE FechaNacimiento IS NOT NULL AND A_Fichas <> 1) ORDER BY g"));
  for (const auto& f : rs.filas())
    if (!f.value(0).isNull()) r << QString::number(f.value(0).toInt());
  return r;
}

QStringList Siglas(qint32 idGanaderia) {
  // Animals with a Null sigla appear as one empty entry, the same value that condiciones compares
  // when an empty sigla is chosen.
  return textos(QStringLiteral("SELECT DISTINCT ifnull(Sigla, '') AS s FROM T_FICHAS WHERE A_Ganaderias = ? "
                               "AND A_Fichas <> 1 ORDER BY s"),
                {idGanaderia});
}

QVector<Item> Apartados() {
  return items(QStringLiteral("SELECT Descripcion, A_Apartados FROM T_APARTADOS WHERE Descripcion IS NOT NULL "
                              "ORDER BY Descripcion"));
}

QVector<Item> Subapartados(qint32 idApartado) {
  // The female text is shown when there is one, and the general one otherwise. The sort uses the
  // text shown, so the list reads in order even with both kinds mixed.
  return items(QStringLiteral("SELECT CASE WHEN ifnull(DescripcionHembra, '') = '' THEN Descripcion "
                              "ELSE DescripcionHembra END AS v, A_SubAPartados FROM T_SUBAPARTADOS "
                              "WHERE A_Apartados = ? ORDER BY v"),
               {idApartado});
}

QVector<Item> TiposCaracteristica(qint32 idApartado) {
  // Falls back from the female text to the other in the same way, here through the column
  // DescripcionH.
  return items(QStringLiteral("SELECT CASE WHEN ifnull(DescripcionH, '') = '' THEN Descripcion ELSE DescripcionH END "
                              "AS v, A_Tipos_Caracteristicas FROM T_TIPOS_CARACTERISTICAS WHERE A_Apartados = ? "
                              "ORDER BY v"),
               {idApartado});
}

QVector<Item> ApartadosPuntuacion(const QString& tipo) {
  // The %1 inside the column and table names is filled by tipoTabla, so a tipo other than Tienta
  // reads the Lidia catalogue.
  return items(QStringLiteral("SELECT Descripcion, A_Tipos_Puntuaciones_%1 FROM T_TIPOS_PUNTUACIONES_%1 "
                              "ORDER BY Orden, A_Tipos_Puntuaciones_%1")
                   .arg(tipoTabla(tipo)));
}

QVector<Item> CodigosPuntuacion(const QString& tipo, qint32 idApartado) {
  // idApartado is a key from ApartadosPuntuacion of the same tipo; the two catalogues have
  // separate tables, so a key of one means nothing in the other.
  return items(QStringLiteral("SELECT Descripcion, A_Puntuaciones_%1 FROM T_PUNTUACIONES_%1 "
                              "WHERE A_Tipos_Puntuaciones_%1 = ? ORDER BY A_Puntuaciones_%1")
                   .arg(tipoTabla(tipo)),
               {idApartado});
}

QStringList ValoresPuntuacion(const QString& tipo, qint32 idApartado, const QString& codigo) {
  // The inner join limits the values to those some animal really holds, so a value that exists
  // only in the catalogue is not offered. The code is matched by its description and not by its
  // key.
  return textos(QStringLiteral("SELECT DISTINCT P.Valor FROM T_NOTAS_%1 N INNER JOIN T_PUNTUACIONES_%1 P "
                               "ON N.A_Puntuaciones_%1 = P.A_Puntuaciones_%1 WHERE P.A_Tipos_Puntuaciones_%1 = ? "
                               "AND P.Descripcion = ? ORDER BY P.Valor")
                    .arg(tipoTabla(tipo)),
                {idApartado, codigo});
}

QVector<Item> Categorias(const QString& tipo) {
  // The codes sort by value, so 2 comes before 10, and the key decides between equal ones.
  return items(QStringLiteral("SELECT Descripcion, A_Categorias_%1 FROM T_CATEGORIAS_%1 WHERE Descripcion IS NOT NULL "
                              "ORDER BY val(CodCategorias%1), A_Categorias_%1")
                   .arg(tipoTabla(tipo)));
}

QVector<Item> Subcategorias(const QString& tipo, qint32 idCategoria) {
  // DISTINCT weighs text and key together, so two subcategories with the same text under different
  // keys both stay in the list.
  return items(QStringLiteral("SELECT DISTINCT CASE WHEN ifnull(DescripcionHembra, '') = '' THEN Descripcion "
                              "ELSE DescripcionHembra END AS v, A_Subcategorias_%1 FROM T_SUBCATEGORIAS_%1 "
                              "WHERE A_Categorias_%1 = ? ORDER BY A_Subcategorias_%1")
                   .arg(tipoTabla(tipo)),
               {idCategoria});
}

QVector<Item> TiposCalificacion(const QString& tipo, qint32 idCategoria) {
  // Ordered by key and not by text, unlike TiposCaracteristica.
  return items(QStringLiteral("SELECT DISTINCT CASE WHEN ifnull(DescripcionH, '') = '' THEN Descripcion "
                              "ELSE DescripcionH END AS v, A_Tipos_Calificaciones_%1 FROM T_TIPOS_CALIFICACIONES_%1 "
                              "WHERE A_Categorias_%1 = ? ORDER BY A_Tipos_Calificaciones_%1")
                   .arg(tipoTabla(tipo)),
               {idCategoria});
}

// --- commands -----------------------------------------------------------------

QVector<qint32> LidiasFicha(qint32 idFicha) {
  QVector<qint32> r;
  // The inner join leaves out rows whose lidia does not exist. An animal entered twice in the same
  // lidia gives its key twice.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT T_LIDIAS.A_Lidias FROM T_TOROS_LIDIA INNER JOIN T_LIDIAS "
                     "ON T_TOROS_LIDIA.A_Lidias = T_LIDIAS.A_Lidias WHERE T_TOROS_LIDIA.A_Fichas = ? "
                     "ORDER BY T_TOROS_LIDIA.A_Toros_Lidia"),
      {idFicha});
  for (const auto& f : rs.filas()) r << f.value(0).toInt();
  return r;
}

bool FichaEnGanaderia(qint32 idFicha, qint32 idGanaderia) {
  // The query selects a constant, so a Null answer can only mean that no row matched.
  return !bd().scalar(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE A_Fichas = ? AND A_Ganaderias = ?"),
                      {idFicha, idGanaderia})
              .isNull();
}

bool TieneTienta(qint32 idFicha) {
  return !bd().scalar(QStringLiteral("SELECT 1 FROM T_TIENTAS WHERE A_Fichas = ? LIMIT 1"), {idFicha}).isNull();
}

void AnadeTientaEnBlanco(qint32 idFicha) {
  // Null when the animal has no birth date or does not exist; the invalid date that results leaves
  // FechaTienta Null below.
  const QDate nacimiento =
      db::aFecha(bd().scalar(QStringLiteral("SELECT FechaNacimiento FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha}));
  // Selecting from T_FICHAS copies the animal's own herd and inserts nothing when the key does not
  // exist. The date is 24 months after birth: 15/03/2020 gives 15/03/2022, and 29/02/2020 gives
  // 28/02/2022 because addMonths stays within the month. It does not look for an earlier tienta,
  // so a caller that wants just one asks TieneTienta first.
  bd().execute(QStringLiteral("INSERT INTO T_TIENTAS (A_Toreros, FechaTienta, A_Fichas, A_Ganaderias) "
                              "SELECT 0, ?, A_Fichas, A_Ganaderias FROM T_FICHAS WHERE A_Fichas = ?"),
               {nacimiento.isValid() ? QVariant(db::fechaIso(nacimiento.addMonths(24))) : db::nulo(), idFicha});
}

std::optional<QString> ObservacionesFicha(qint32 idFicha) {
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT Observaciones FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha});
  // nullopt means the animal is gone, which the caller can tell from an animal whose observations
  // are empty.
  if (rs.vacio()) return std::nullopt;
  return core::LeeCampo(rs, QStringLiteral("Observaciones"));
}

bool HayCatalogoCaracteristicas() {
  // One row in one of the tables is enough for true, and the search stops there. False means that
  // all of them are empty.
  for (const char* t : {"T_TIPOS_CARACTERISTICAS", "T_SUBAPARTADOS", "T_APARTADOS"})
    if (!bd().scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QString::fromLatin1(t))).isNull()) return true;
  return false;
}

QString CodigoGenealogicoLista(const std::function<QVariant(const QString&)>& campo) {
  QString r;
  // campo is asked by the column aliases of kColumnas, in the order in which the code is written.
  // The parts are joined without separators, and an empty part leaves no gap.
  for (const char* c : {"Sigla", "Guarismo", "sexo", "Numero"}) r += core::TextoDeValor(campo(QString::fromLatin1(c)));
  return r;
}

QString DireccionGremia(const QString& base, const QString& usuario) {
  QUrl url(base + QStringLiteral("/Identificacion.aspx"));
  QUrlQuery q;
  // The user's text is encoded before it goes into the query, because QUrlQuery would leave
  // characters such as + as they are: a+b becomes a%2Bb and a&b becomes a%26b, so neither can be
  // read as a blank or as the start of another parameter.
  q.setQueryItems({{QStringLiteral("torvela"), QStringLiteral("1")},
                   {QStringLiteral("usuario"), QString::fromLatin1(QUrl::toPercentEncoding(usuario))}});
  url.setQuery(q);
  return url.toString(QUrl::FullyEncoded);
}

QString AnioActualizacion() {
  // An empty t_sistema or a missing date gives an empty text instead of a year.
  const QDate d = db::aFecha(bd().scalar(QStringLiteral("SELECT fechaactualizacion FROM t_sistema LIMIT 1")));
  return d.isValid() ? QString::number(d.year()) : QString();
}

QStringList LineasAyuda() {
  // These are texts for display and bind no key, so a shortcut changed elsewhere has to be changed
  // here by hand.
  return {QStringLiteral("CTRL+I Informe"),           QStringLiteral("CTRL+F Ficheros Auxiliares"),
          QStringLiteral("CTRL+P Procesos"),          QStringLiteral("CTRL+L Lotes"),
          QStringLiteral("CTRL+S Sanidad"),           QStringLiteral("Ctrl+U Utilidades"),
          QStringLiteral("CTRL+B Libro de Registro"), QStringLiteral("CTRL+A Arbol"),
          QStringLiteral("CTRL+D Lidia"),             QStringLiteral("CTRL+T Tienta"),
          QStringLiteral("Ctrl+C Consanguinidad"),    QStringLiteral("CTRL+R Características"),
          QStringLiteral("CTRL+N Alta"),              QStringLiteral("CTRL+E Editar"),
          QStringLiteral("CTRL+X Baja"),              QStringLiteral("CTRL+O Comentarios")};
}

}  // namespace animals
