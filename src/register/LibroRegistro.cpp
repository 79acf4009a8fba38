/*
 * Reads a farm's register book, numbers and searches it, and deletes entries from it.
 * NumerarRegistroExplotacion stores in OrdenRegistro the rank of each entry's cause, and
 * DameLibroExplotacion sorts by that stored value, so a book read before renumbering shows the old
 * order. BuscaEnLibro works on a book already loaded, while the searches across farms query the
 * database and return lines that TextoBusquedaExplotaciones turns into a message.
 * BajaApunteRegistro removes an entry, and its counterpart on another farm of the database if
 * there is one, only when both animal sequences stay valid.
 */
#include "register/LibroRegistro.h"

#include <array>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "register/ReglasRegistro.h"

namespace registro {

namespace {

// Also the separator by which TextoBusquedaExplotaciones tells one found line from several.
const QString kSalto = QStringLiteral("\r\n");

// The book's order of causes: the position is the index.
constexpr std::array<const char*, 19> kOrdenCausas{
    "Apertura del Libro",
    "Nacimiento",
    "Compra",
    "Baja por reposicion en no reproductores",
    "Alta por reposicion en reproductores",
    "Baja por reposicion en reproductores",
    "Alta por reposicion en no reproductores",
    "Alta Traslado",
    "Alta Traslado Temporal",
    "Baja Traslado Temporal",
    "Baja Traslado",
    "Deterioro",
    "venta",
    "Sacrificio",
    "Muerte",
    "lidia",
    "Pérdida",
    "Error Crotal Alta",
    "Error Crotal Baja",
};

// Gives the text after ORDER BY. OrdenRegistro settles ties so that, for one animal on one day, a
// Nacimiento (1) comes before a venta (12).
QString ordenSql(OrdenLibro orden) {
  switch (orden) {
    case OrdenLibro::Apertura:
      return QStringLiteral("T_REGISTRO.FechaAltaBaja, T_FICHAS.NumeroIdentificacion, T_REGISTRO.OrdenRegistro");
    case OrdenLibro::FechaMovimiento:
      return QStringLiteral("T_REGISTRO.FechaAltaBaja, T_REGISTRO.OrdenRegistro");
    case OrdenLibro::Identificacion:
      return QStringLiteral("T_FICHAS.NumeroIdentificacion, T_REGISTRO.OrdenRegistro");
    case OrdenLibro::OchoDigitos:
      return QStringLiteral("substr(T_FICHAS.NumeroIdentificacion, -8) COLLATE ES, T_REGISTRO.OrdenRegistro");
    case OrdenLibro::Crotal:
      return QStringLiteral(
          "substr(T_FICHAS.NumeroIdentificacion, -4) COLLATE ES, T_REGISTRO.FechaAltaBaja, T_REGISTRO.OrdenRegistro");
    case OrdenLibro::Guia:
      return QStringLiteral("T_REGISTRO.NumeroGuia, T_REGISTRO.FechaAltaBaja, T_REGISTRO.OrdenRegistro");
    case OrdenLibro::NumeroGuia:
      return QStringLiteral("T_REGISTRO.NumeroGuia DESC, T_REGISTRO.OrdenRegistro");
  }
  // A new OrdenLibro value needs its own case: the empty text would leave the book's query ending
  // in a bare ORDER BY.
  return {};
}

// The kind (sense in capitals) of the entries before and after an entry of
// the animal on the farm, in (date, key) order; "" when there is none.
struct Vecinos {
  QString anterior, siguiente;
};

// The entry itself is left out by strict comparison of the pair, date first and key second. For
// entry 12, an entry 10 of the same day is earlier and an entry 15 of that day is later. The date
// is bound twice because each condition names it twice.
Vecinos vecinos(db::Database& bd, qint32 ficha, qint32 explotacion, const QVariant& fecha, qint64 id) {
  const QVariant a = bd.scalar(
      QStringLiteral("SELECT AltaBaja FROM T_REGISTRO WHERE A_Fichas = ? AND A_Explotaciones = ? AND "
                     "(FechaAltaBaja < ? OR (FechaAltaBaja = ? AND A_Registro < ?)) "
                     "ORDER BY FechaAltaBaja DESC, A_Registro DESC LIMIT 1"),
      {ficha, explotacion, fecha, fecha, id});
  const QVariant s = bd.scalar(
      QStringLiteral("SELECT AltaBaja FROM T_REGISTRO WHERE A_Fichas = ? AND A_Explotaciones = ? AND "
                     "(FechaAltaBaja > ? OR (FechaAltaBaja = ? AND A_Registro > ?)) "
                     "ORDER BY FechaAltaBaja ASC, A_Registro ASC LIMIT 1"),
      {ficha, explotacion, fecha, fecha, id});
  // A missing neighbour arrives as a null value, which turns into the empty text.
  return {a.toString().toUpper(), s.toString().toUpper()};
}

// "" when deleting the entry keeps the animal's sequence on the farm a
// register's (alta first, alternating); else the reason.
QString compruebaSecuencia(db::Database& bd, qint32 ficha, qint32 explotacion, const QVariant& fecha, qint64 id) {
  // In a sequence that already alternates from an ALTA, only the last entry can go. With ALTA,
  // BAJA, ALTA, removing the first leaves a BAJA at the start, and removing the second leaves two
  // ALTA together; the third has no later entry, so neither test applies.
  const Vecinos v = vecinos(bd, ficha, explotacion, fecha, id);
  if (v.siguiente == QLatin1String("BAJA") && v.anterior.isEmpty())
    return QStringLiteral(
        "No se puede eliminar este registro ya que al eliminarlo el primer registro para el ejemplar sería una BAJA");
  if (!v.anterior.isEmpty() && v.anterior == v.siguiente)
    return QStringLiteral(
               "No se puede eliminar este registro ya que al eliminarlo van a quedar dos registros consecutivos con ") +
           v.anterior;
  return {};
}

// The name tells the user which farm's sequence blocks the deletion, since it may be the other
// farm's and not that of the open book.
void muestraRechazo(const QString& nombre, const QString& texto) {
  dlg::dialogos().mensaje({QStringLiteral("Error al intentar eliminar"),
                           QStringLiteral("Explotación ") + nombre + kSalto + kSalto + texto + kSalto + kSalto +
                               QStringLiteral("Se anulará la operación."),
                           dlg::Botones::Aceptar, dlg::Icono::Informacion});
}

// Both queries return the searched value, the farm number and the farm name in that order, so one
// loop formats either. DISTINCT gives one line per animal or guide and farm, however many entries
// they have there.
QString buscaEnExplotaciones(const QString& texto, bool porCrotal) {
  const QString sql =
      porCrotal
          ? QStringLiteral("SELECT DISTINCT F.NumeroIdentificacion, E.NumExplotacion, E.Nombre FROM T_REGISTRO R "
                           "JOIN T_FICHAS F ON F.A_Fichas = R.A_Fichas "
                           "JOIN T_EXPLOTACIONES E ON E.A_Explotaciones = R.A_Explotaciones "
                           "WHERE F.NumeroIdentificacion LIKE ? ESCAPE '\\' "
                           "ORDER BY F.NumeroIdentificacion, E.NumExplotacion, E.Nombre")
          : QStringLiteral("SELECT DISTINCT R.NumeroGuia, E.NumExplotacion, E.Nombre FROM T_REGISTRO R "
                           "JOIN T_FICHAS F ON F.A_Fichas = R.A_Fichas "
                           "JOIN T_EXPLOTACIONES E ON E.A_Explotaciones = R.A_Explotaciones "
                           "WHERE R.NumeroGuia LIKE ? ESCAPE '\\' "
                           "ORDER BY R.NumeroGuia, E.NumExplotacion, E.Nombre");
  const QString etiqueta =
      porCrotal ? QStringLiteral(" - Número identificación: ") : QStringLiteral(" - Número Guía: ");
  try {
    // The wildcard stands only in front, so the text must match the end of the value: 0506 finds
    // ES010203040506. Wildcards typed by the user are escaped to match as plain characters, in
    // line with the ESCAPE clause.
    const db::Snapshot r = core::bd().snapshot(sql, {QStringLiteral("%") + db::escapaLike(texto)});
    QStringList lineas;
    for (const auto& f : r.filas())
      lineas << QStringLiteral("Explotación: (") + core::TextoDeValor(f[1]) + QStringLiteral(") - ") +
                    core::TextoDeValor(f[2]) + etiqueta + core::TextoDeValor(f[0]);
    return lineas.join(kSalto);
  } catch (const db::Error& e) {
    // The error is shown here, so an empty result means either no match or a failure the user has
    // already seen.
    core::MuestraError(e.mensaje());
    return {};
  }
}

}  // namespace

// Left joins keep the entries whose animal, settings or breed row is missing. The order is joined
// in as text from ordenSql's fixed pieces; only the farm is bound.
db::Snapshot DameLibroExplotacion(qint32 idExplotacion, OrdenLibro orden) {
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT T_REGISTRO.idMatadero, T_REGISTRO.A_Registro, T_REGISTRO.causa, T_REGISTRO.A_Fichas, "
          "T_REGISTRO.FechaAltaBaja, T_REGISTRO.Reproductor, T_REGISTRO.A_Explotaciones, T_REGISTRO.AltaBaja, "
          "T_REGISTRO.CodigoProcenDest, T_REGISTRO.NumeroGuia, T_REGISTRO.BalanceM, T_REGISTRO.BalanceH, "
          "T_REGISTRO.Declarado, T_FICHAS.NumeroIdentificacion, T_FICHAS.FechaNacimiento, T_FICHAS.Sexo, "
          "T_EXPLOTACIONES.NumExplotacion, T_REGISTROCONF.Raza, T_REGISTROCONF.HojaInicial, "
          "T_REGISTROCONF.BalanceInicialM, T_REGISTROCONF.BalanceInicialH, T_RAZAS.Descripcion "
          "FROM T_REGISTRO LEFT JOIN T_FICHAS ON T_REGISTRO.A_Fichas = T_FICHAS.A_Fichas "
          "LEFT JOIN T_EXPLOTACIONES ON T_REGISTRO.A_Explotaciones = T_EXPLOTACIONES.A_Explotaciones "
          "LEFT JOIN T_REGISTROCONF ON T_EXPLOTACIONES.A_Explotaciones = T_REGISTROCONF.a_Explotaciones "
          "LEFT JOIN T_RAZAS ON T_FICHAS.a_Razas = T_RAZAS.a_Razas "
          "WHERE T_REGISTRO.A_Explotaciones = ? ORDER BY ") +
          ordenSql(orden),
      {idExplotacion});
}

// Writes each cause's index in kOrdenCausas to OrdenRegistro with a single UPDATE, whose CASE is
// built from the array. Moving a cause in the array therefore changes the book's order after the
// next numbering.
void NumerarRegistroExplotacion(qint32 idExplotacion) {
  QString casos;
  db::Params casosP, listaP;
  for (int i = 0; i < static_cast<int>(kOrdenCausas.size()); ++i) {
    casos += QStringLiteral(" WHEN ? THEN ?");
    // The causes are bound as UTF-8 because "Pérdida" has an accent and must equal the stored
    // text.
    casosP << QString::fromUtf8(kOrdenCausas[i]) << i;
    listaP << QString::fromUtf8(kOrdenCausas[i]);
  }
  const QString posicion = QStringLiteral("CASE Causa") + casos + QStringLiteral(" END");
  // Only rows whose position changes are written.
  core::bd().execute(QStringLiteral("UPDATE T_REGISTRO SET OrdenRegistro = ") + posicion +
                         QStringLiteral(" WHERE A_Explotaciones = ? AND Causa IN (") + db::marcas(listaP.size()) +
                         QStringLiteral(") AND OrdenRegistro IS NOT ") + posicion,
                     casosP + db::Params{idExplotacion} + listaP + casosP);
}

bool bExisteCampo(const QString& nombre) {
  // The name must be written exactly as the table declares it, capitals included, although SQL
  // itself ignores them.
  return core::bd().columnas(QStringLiteral("T_REGISTRO")).contains(nombre, Qt::CaseSensitive);
}

// The row must exist in the book; it isn't checked. A crotal is searched by its last four
// characters, so ES010203040506 gives 0506, and a shorter number is used whole. A missing
// identification gives "0", a missing guide the empty text.
QString ClaveBusqueda(const db::Snapshot& libro, int fila, bool porCrotal) {
  const auto& f = libro.filas()[fila];
  if (porCrotal) {
    const QVariant id = f[libro.columnas().indice(QStringLiteral("NumeroIdentificacion"))];
    return id.isNull() ? QStringLiteral("0") : id.toString().right(4);
  }
  return f[libro.columnas().indice(QStringLiteral("NumeroGuia"))].toString();
}

// Returns the first matching row in the book's own order, or -1. With keys 0102 and 0506, the text
// 0300 has no exact match, while `mayor` stops at 0506. That is the next key only if the book is
// sorted upwards by the same key.
int BuscaEnLibro(const db::Snapshot& libro, bool porCrotal, const QString& texto, bool mayor) {
  const int guia = libro.columnas().indice(QStringLiteral("NumeroGuia"));
  for (int i = 0; i < libro.recordCount(); ++i) {
    // Entries without a guide are passed over, or their empty key would match an empty search
    // text.
    if (!porCrotal && libro.filas()[i][guia].isNull()) continue;
    const int c = db::comparaTexto(ClaveBusqueda(libro, i, porCrotal), texto);
    if (mayor ? c > 0 : c == 0) return i;
  }
  return -1;
}

QString BuscaCrotalEnExplotaciones(const QString& texto) { return buscaEnExplotaciones(texto, true); }

QString BuscaGuiaEnExplotaciones(const QString& texto) { return buscaEnExplotaciones(texto, false); }

QString TextoBusquedaExplotaciones(bool porCrotal, const QString& texto, const QString& lineas) {
  // Expects the lines as the searches across farms return them. The separator stands only between
  // lines, so a text without it holds a single farm, which fits straight into the sentence.
  if (lineas.isEmpty())
    return (porCrotal ? QStringLiteral("El Crotal ") : QStringLiteral("El Código de Guía ")) + texto +
           QStringLiteral(" no se encuentra en ninguna explotación de esta ganadería.");
  if (!lineas.contains(kSalto))
    return (porCrotal ? QStringLiteral("Se ha encontrado el crotal ")
                      : QStringLiteral("Se ha encontrado el código de Guía ")) +
           texto + QStringLiteral(" en la ") + lineas + kSalto + kSalto +
           QStringLiteral("Debe cambiar al libro de dicha explotación para consultar sus datos.");
  return (porCrotal ? QStringLiteral("Se han encontrado equivalencias al crotal ")
                    : QStringLiteral("Se han encontrado equivalencias al código de Guia ")) +
         texto + QStringLiteral(" en las siguientes explotaciones: ") + kSalto + kSalto + lineas + kSalto + kSalto +
         QStringLiteral("Debe cambiar al libro de alguna de dichas explotaciones para consultar sus datos.");
}

// All checks on both farms come before the question, so the user is never asked to confirm a
// deletion that would be refused. Returns true only once the deletion has been carried out.
bool BajaApunteRegistro(qint64 idRegistro) {
  db::Database& bd = core::bd();
  const db::Snapshot e = bd.snapshot(QStringLiteral("SELECT A_Fichas, A_Explotaciones, FechaAltaBaja, Causa, "
                                                    "CodigoProcenDest FROM T_REGISTRO WHERE A_Registro = ?"),
                                     {idRegistro});
  if (e.vacio()) {
    core::MuestraInformacion(QStringLiteral("No hay entradas en el registro"));
    return false;
  }
  const qint32 ficha = static_cast<qint32>(e.campo(0).toLongLong());
  const qint32 explotacion = static_cast<qint32>(e.campo(1).toLongLong());
  const QVariant fecha = e.campo(2);
  const QString causa = e.campo(3).toString();
  const QString codigo = e.campo(4).toString();

  QString nombre = core::DameNombreExplotacion(explotacion);
  QString rechazo = compruebaSecuencia(bd, ficha, explotacion, fecha, idRegistro);
  if (!rechazo.isEmpty()) {
    muestraRechazo(nombre, rechazo);
    return false;
  }

  // 0 means that there is no counterpart. One is looked for only if the entry names another farm's
  // code and its cause has an opposite sense.
  qint64 espejo = 0;
  if (!codigo.isEmpty() && !DameSentidoContrario(causa).isEmpty()) {
    const db::Snapshot otra = bd.snapshot(QStringLiteral("SELECT A_Explotaciones, Nombre FROM T_EXPLOTACIONES "
                                                         "WHERE NumExplotacion = ? ORDER BY A_Explotaciones LIMIT 1"),
                                          {codigo});
    // A code that belongs to no farm in T_EXPLOTACIONES is no obstacle: only the chosen entry is
    // deleted.
    if (!otra.vacio()) {
      const qint32 otraExplotacion = static_cast<qint32>(otra.campo(0).toLongLong());
      // From here on a refusal concerns the other farm, so the message must carry its name.
      nombre = core::TextoDeValor(otra.campo(1));
      // The counterpart is the entry of the same animal on the same date with the opposite cause.
      // If several match, the one with the highest key is taken.
      const QVariant m = bd.scalar(
          QStringLiteral("SELECT A_Registro FROM T_REGISTRO WHERE Causa = ? AND A_Fichas = ? AND "
                         "A_Explotaciones = ? AND FechaAltaBaja = ? ORDER BY FechaAltaBaja DESC, A_Registro DESC "
                         "LIMIT 1"),
          {DameCausaContraria(causa), ficha, otraExplotacion, fecha});
      if (!m.isNull()) {
        espejo = m.toLongLong();
        // The other farm's sequence has to survive the loss of its entry too; a refusal there
        // stops the whole deletion.
        rechazo = compruebaSecuencia(bd, ficha, otraExplotacion, fecha, espejo);
        if (!rechazo.isEmpty()) {
          muestraRechazo(nombre, rechazo);
          return false;
        }
      }
    }
  }

  // Any answer other than Si leaves the register as it was.
  if (dlg::dialogos().mensaje({core::kTitulo, QStringLiteral("Esta seguro de querer eliminar esta entrada en el registro?"),
                               dlg::Botones::SiNo, dlg::Icono::Informacion}) != dlg::Respuesta::Si)
    return false;
  // Both entries go in one transaction, because removing only one would leave a movement recorded
  // on a single farm.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Registro = ?"), {idRegistro});
    if (espejo) bd.execute(QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Registro = ?"), {espejo});
  });
  return true;
}

}  // namespace registro
