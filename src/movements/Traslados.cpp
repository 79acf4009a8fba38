/*
 * Lists the herd's animals that can be moved, turns a row of that list into an AnimalTraslado,
 * checks the choice and writes the transfer. The two checks only compare the values they are given
 * and return the message to show, so they have to run before EjecutaTraslado, which tests nothing
 * itself. The farm of origin is the one read with the candidate, not read again at the time of
 * writing.
 */
#include "movements/Traslados.h"

#include <QHash>

#include "core/Globales.h"
#include "core/Mensajes.h"

namespace movements {

// The sort key is joined into the SQL because a bound parameter can't stand for a column; it comes
// only from the literals below. A new OrdenTraslado value needs its own case: with `o` empty the
// text would read "ORDER BY , T_FICHAS.A_Fichas" and the query would fail.
db::Snapshot CandidatosTraslado(OrdenTraslado orden) {
  QString o;
  switch (orden) {
    case OrdenTraslado::Nombre:
      o = QStringLiteral("T_FICHAS.Nombre");
      break;
    case OrdenTraslado::Crotal:
      // Sorts by the last four characters of the identification: "AB0012345678" is placed by
      // "5678".
      o = QStringLiteral("substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) COLLATE BINARY");
      break;
    case OrdenTraslado::FechaNacimiento:
      o = QStringLiteral("T_FICHAS.FechaNacimiento DESC");
      break;
    case OrdenTraslado::Numero:
      o = QStringLiteral("val(ifnull(T_FICHAS.Numero, '0'))");
      break;
  }
  // A_Fichas as the last key gives animals with equal names or dates a fixed order. The LEFT JOIN
  // keeps an animal whose farm has no row; its farm name and number are then null.
  return core::bd().snapshot(
      QStringLiteral("SELECT T_FICHAS.Nombre, T_FICHAS.Sexo, formato(T_FICHAS.Numero, '000') AS Numero, "
                     "T_FICHAS.Observaciones, T_FICHAS.A_Fichas, T_FICHAS.Reproductor, "
                     "T_FICHAS.NumeroIdentificacion, T_FICHAS.A_Explotaciones, T_FICHAS.FechaBaja, "
                     "T_FICHAS.FechaNacimiento, T_EXPLOTACIONES.Nombre AS NombreExplotacion, "
                     "T_EXPLOTACIONES.NumExplotacion "
                     "FROM T_FICHAS LEFT JOIN T_EXPLOTACIONES "
                     "ON T_FICHAS.A_Explotaciones = T_EXPLOTACIONES.A_Explotaciones "
                     "WHERE T_FICHAS.A_Ganaderias = ? AND T_FICHAS.FechaBaja IS NULL "
                     "AND ifnull(T_FICHAS.NumeroIdentificacion, '') <> '' "
                     "AND ifnull(T_FICHAS.A_Explotaciones, 0) <> 0 ORDER BY ") +
          o + QStringLiteral(", T_FICHAS.A_Fichas"),
      {g::idGanaderia});
}

// Columns are found by name, so the SELECT may be reordered but its names and aliases must stay.
// `fila` is not checked here and must be a row of the snapshot.
AnimalTraslado AnimalDeCandidato(const db::Snapshot& c, int fila) {
  const auto& f = c.filas()[fila];
  auto texto = [&](const char* campo) { return core::TextoDeValor(f[c.columnas().indice(QString::fromLatin1(campo))]); };
  AnimalTraslado a;
  a.numero = texto("Numero");
  a.nombre = texto("Nombre");
  a.identificacion = texto("NumeroIdentificacion");
  a.observaciones = texto("Observaciones");
  a.idExplotacion = f[c.columnas().indice(QStringLiteral("A_Explotaciones"))].toInt();
  a.idFicha = f[c.columnas().indice(QStringLiteral("A_Fichas"))].toInt();
  a.reproductor = f[c.columnas().indice(QStringLiteral("Reproductor"))].toInt() != 0;
  return a;
}

// A duplicate needs both the identification and the number to match. An empty list accepts any
// candidate; each later one must stand on the farm of those before it, so a list built through
// this check has a single origin.
QString CompruebaToroTraslado(const QList<AnimalTraslado>& elegidos, const AnimalTraslado& candidato) {
  for (const AnimalTraslado& a : elegidos)
    if (a.identificacion == candidato.identificacion && a.numero == candidato.numero)
      return QStringLiteral("El toro con el número identificativo: ") + a.identificacion + QStringLiteral(", nombre: ") +
             a.nombre + QStringLiteral(", ya está seleccionado para realizar el traslado");
  for (const AnimalTraslado& a : elegidos)
    if (a.idExplotacion != candidato.idExplotacion)
      return QStringLiteral("No puede trasladar toros de distintas explotaciones en la misma operación");
  return {};
}

QString CompruebaTraslado(const Traslado& t, bool destinoElegido) {
  if (!destinoElegido)
    return QStringLiteral("Tiene que escoger obligatoriamente una explotación para realizar un traslado.");
  if (!t.fecha.isValid())
    return QStringLiteral(
        "Tiene que escoger obligatoriamente una fecha de realización de traslado para realizar el mismo.");
  // Must come before the next test, because first() is not allowed on an empty list.
  if (t.animales.isEmpty()) return QStringLiteral("Tiene que escoger obligatoriamente los toros a trasladar.");
  // Looking at the first animal is enough as long as CompruebaToroTraslado has kept the list to
  // one origin.
  if (t.animales.first().idExplotacion == t.destino)
    return QStringLiteral("No puede trasladar un toro de una explotación a la misma explotación.");
  return {};
}

namespace {

struct DatosExplotacion {
  QString numero, nombre, localidad, idprovincia;
};

// The left joins still return a farm without locality or province, with those fields empty. An
// unknown id gives four empty strings and no error.
DatosExplotacion leeExplotacion(qint32 id) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT T_EXPLOTACIONES.NumExplotacion, T_EXPLOTACIONES.Nombre, T_LOCALIDADES.Localidad, "
                     "T_PROVINCIAS.idprovincia FROM (T_EXPLOTACIONES LEFT JOIN T_LOCALIDADES "
                     "ON T_EXPLOTACIONES.A_Localidades = T_LOCALIDADES.A_Localidades) LEFT JOIN T_PROVINCIAS "
                     "ON T_LOCALIDADES.A_Provincias = T_PROVINCIAS.A_Provincias "
                     "WHERE T_EXPLOTACIONES.A_Explotaciones = ?"),
      {id});
  DatosExplotacion d;
  if (s.vacio()) return d;
  d.numero = core::LeeCampo(s, QStringLiteral("NumExplotacion"));
  d.nombre = core::LeeCampo(s, QStringLiteral("Nombre"));
  d.localidad = core::LeeCampo(s, QStringLiteral("Localidad"));
  d.idprovincia = core::LeeCampo(s, QStringLiteral("idprovincia"));
  return d;
}

}  // namespace

void EjecutaTraslado(const Traslado& t, const registro::Activacion& activacion) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    const bool conVinculos = activacion.hoyDesdeActivacion();
    const DatosExplotacion destino = conVinculos ? leeExplotacion(t.destino) : DatosExplotacion{};
    // Origins already read, by farm id: ten animals from one farm cost a single query.
    QHash<qint32, DatosExplotacion> origenes;
    for (const AnimalTraslado& a : t.animales) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Explotaciones = ? WHERE A_Fichas = ?"), {t.destino, a.idFicha});
      if (!conVinculos) continue;
      if (!origenes.contains(a.idExplotacion)) origenes.insert(a.idExplotacion, leeExplotacion(a.idExplotacion));
      const DatosExplotacion& origen = origenes[a.idExplotacion];
      // Links are added only where missing, so an animal that returns to a farm it was linked to
      // before does not get a second one.
      for (qint32 explotacion : {a.idExplotacion, t.destino})
        if (!registro::ExisteFichaExplotacion(a.idFicha, explotacion))
          registro::AnadeFichaExplotacion(a.idFicha, explotacion);
      if (!activacion.escribeApuntes()) continue;
      // Each entry belongs to one farm and names the other as its counterpart. Moving from farm 3
      // to farm 7, the BAJA has idExplotacion 3 and the number of farm 7, and the ALTA has
      // idExplotacion 7 and the number of farm 3.
      registro::Movimiento baja;
      baja.idFicha = a.idFicha;
      baja.fecha = t.fecha;
      baja.codigoProcenDest = destino.numero;
      baja.causa = QStringLiteral("BAJA TRASLADO");
      baja.idExplotacion = a.idExplotacion;
      baja.altaBaja = QStringLiteral("BAJA");
      baja.numeroGuia = t.numeroGuia;
      baja.declarado = t.declarado;
      baja.reproductor = a.reproductor;
      baja.nombreExplotacion = t.nombreExplotacion;
      baja.municipioExplotacion = t.municipioExplotacion;
      baja.idprovincia = t.idProvincia;
      registro::AnadeApunteRegistro(baja);
      // The copy carries the animal, date, guide, declared and breeder marks over. Every field
      // that depends on the farm has to be set again below, or the ALTA would name the destination
      // as its own origin.
      registro::Movimiento alta = baja;
      alta.codigoProcenDest = origen.numero;
      alta.causa = QStringLiteral("ALTA TRASLADO");
      alta.idExplotacion = t.destino;
      alta.altaBaja = QStringLiteral("ALTA");
      alta.nombreExplotacion = origen.nombre;
      alta.municipioExplotacion = origen.localidad;
      alta.idprovincia = origen.idprovincia;
      registro::AnadeApunteRegistro(alta);
    }
  });
}

QString TextoConfirmacionTraslado(const QList<AnimalTraslado>& animales) {
  const QChar cr(13);
  const bool uno = animales.size() == 1;
  const QString estrellas(uno ? 40 : 43, QLatin1Char('*'));
  QString texto = estrellas + cr +
                  (uno ? QStringLiteral("Toro seleccionado para trasladar: ")
                       : QStringLiteral("Toros seleccionados para trasladar: ")) +
                  cr + estrellas + cr;
  for (const AnimalTraslado& a : animales) texto += a.identificacion + QStringLiteral(",  ") + a.nombre + cr;
  return texto;
}

QString TextoErrorTraslado() {
  return QStringLiteral("Se ha producido un error en la Base de Datos, por favor, consulte con su distribuidor");
}

}  // namespace movements
