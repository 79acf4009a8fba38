/*
 * Records how animals leave the herd by sale, death or slaughter, and later edits or deletes a
 * sale. Each recorder opens one transaction, checks each animal, writes the exit on its T_FICHAS
 * row and then, depending on the register's activation, links the animal to its farm and adds a
 * BAJA entry. The exit is the trio FechaBaja, CausaBaja and A_CausaBaja; undoing it requires that
 * cause and date still match, so an exit written by something else is left alone. Sales also keep
 * a group row and one line per animal, and the editor compares those stored lines with the edited
 * ones. Refusals are thrown as core::Rechazo, so a caller must be ready to catch them.
 */
#include "movements/Salidas.h"

#include <QLocale>
#include <algorithm>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "register/EntradasRegistro.h"

namespace movements {

namespace {

db::Database& bd() { return core::bd(); }

// An invalid date is stored as NULL, which the later reads treat as no date at all.
QVariant fechaONulo(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }

QString texto(const db::Snapshot& s, const char* campo) { return core::LeeCampo(s, QString::fromLatin1(campo)); }

// Name, town and province code of a farm: empty texts when it has none.
struct Lugar {
  // GrabaVenta fills these four by position from a row's own texts, so their order must not
  // change. There existe stays false, which does no harm because apuntaBaja does not read it.
  QString numero, nombre, localidad, idprovincia;
  bool existe = false;
};

// GrabaMuertes uses it for the animal's own farm, since a death has no other destination to name
// in the entry. The left joins still find a farm that has no town.
Lugar lugarExplotacion(qint32 idExplotacion) {
  Lugar l;
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT T_EXPLOTACIONES.NumExplotacion, T_EXPLOTACIONES.Nombre, T_LOCALIDADES.Localidad, "
                     "T_PROVINCIAS.idprovincia FROM (T_EXPLOTACIONES LEFT JOIN T_LOCALIDADES ON "
                     "T_EXPLOTACIONES.A_Localidades = T_LOCALIDADES.A_Localidades) LEFT JOIN T_PROVINCIAS ON "
                     "T_LOCALIDADES.A_Provincias = T_PROVINCIAS.A_Provincias WHERE A_Explotaciones = ?"),
      {idExplotacion});
  if (s.vacio()) return l;
  l.existe = true;
  l.numero = texto(s, "NumExplotacion");
  l.nombre = texto(s, "Nombre");
  l.localidad = texto(s, "Localidad");
  l.idprovincia = texto(s, "idprovincia");
  return l;
}

bool reproductor(qint32 idFicha) {
  return bd().scalar(QStringLiteral("SELECT Reproductor FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha}).toBool();
}

// The BAJA entry of an animal that leaves its farm towards `destino`.
void apuntaBaja(const AnimalSalida& a, const QDate& fecha, const QString& causa, bool declarado, bool repro,
                const Lugar& destino) {
  // Two farms meet in one entry: idExplotacion is the one the animal leaves, while the code, name,
  // town and province describe where it goes. The guide number is the animal's own document, so it
  // can differ between animals of one recording.
  registro::Movimiento m;
  m.idFicha = a.idFicha;
  m.fecha = fecha;
  m.codigoProcenDest = destino.numero;
  m.causa = causa;
  m.idExplotacion = a.idExplotacion;
  m.altaBaja = QStringLiteral("BAJA");
  m.numeroGuia = a.documento;
  m.declarado = declarado;
  m.reproductor = repro;
  m.nombreExplotacion = destino.nombre;
  m.municipioExplotacion = destino.localidad;
  m.idprovincia = destino.idprovincia;
  registro::AnadeApunteRegistro(m);
}

void escribeSalida(qint32 idFicha, const QDate& fecha, const QString& letra, qint32 causa,
                   const QVariant& matadero = {}) {
  // Only a slaughter passes matadero. Without it A_Matadero is left as it stands rather than
  // cleared. Neither update looks at an exit already stored, so the caller must have checked the
  // animal first or it would be overwritten.
  if (matadero.isValid())
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET FechaBaja = ?, CausaBaja = ?, A_CausaBaja = ?, A_Matadero = ? "
                                "WHERE A_Fichas = ?"),
                 {db::fechaIso(fecha), letra, causa, matadero, idFicha});
  else
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET FechaBaja = ?, CausaBaja = ?, A_CausaBaja = ? WHERE A_Fichas = ?"),
                 {db::fechaIso(fecha), letra, causa, idFicha});
}

void enlaza(qint32 idFicha, qint32 idExplotacion) {
  // The check beforehand keeps a second link from being added for an animal already tied to that
  // farm.
  if (!registro::ExisteFichaExplotacion(idFicha, idExplotacion))
    registro::AnadeFichaExplotacion(idFicha, idExplotacion);
}

void anadeResumen(ResultadoSalida& r, const AnimalSalida& a) {
  r.resumen += a.identificacion + QStringLiteral(",  ") + a.nombre + QStringLiteral("\r");
}

// The amount of a box, 0 when empty; refuses what is not a valid amount.
double importe(const QString& texto, const QString& campo) {
  // Callers read their amounts before opening the transaction, so a bad figure stops the recording
  // before the first write.
  const core::Numero n = core::LeeNumero(texto);
  if (!n.admitido()) throw core::Rechazo(core::MotivoNumero(n, campo));
  return n.valor;
}

QString campoPrecio(const QString& animal) {
  return QStringLiteral("el precio de ") + animal;
}

// Refuses the recording (nothing written yet) when the animal has left the
// herd or the exit date cannot be true for it.
void exigeSalidaPosible(qint64 idFicha, const QDate& fecha, const QDate& hoy) {
  // The recorders call this inside their transaction, once per animal and just before writing its
  // exit. An animal listed twice is therefore refused the second time, since its FechaBaja was
  // filled by the first pass. By then earlier animals may have been written, so the exception must
  // leave the transaction and undo them; do not catch it inside the loop.
  const QString motivo = MotivoSalidaImposible(bd(), idFicha, fecha, hoy);
  if (!motivo.isEmpty()) throw core::Rechazo(motivo);
}

}  // namespace

// Answers with the text to show, or an empty one when the exit can go ahead. It tests in order
// that the record exists, that the animal has not already left, and that the date is possible
// given its birth and today. A negative causa switches off the allowance for the animal's own
// exit.
QString MotivoSalidaImposible(db::Database& b, qint64 idFicha, const QDate& fecha, const QDate& hoy, qint32 causa) {
  const db::Snapshot s = b.snapshot(QStringLiteral("SELECT FechaBaja, A_CausaBaja, Nombre, NumeroIdentificacion, "
                                                   "FechaNacimiento FROM T_FICHAS WHERE A_Fichas = ?"),
                                    {idFicha});
  if (s.vacio())
    return QStringLiteral("El ejemplar con clave ") + QString::number(idFicha) +
           QStringLiteral(" ya no existe. No se ha grabado nada.");
  const QString animal = core::NombreEjemplar(texto(s, "Nombre"), texto(s, "NumeroIdentificacion"));
  // Parsed for comparing and for the message; whether the animal has left is decided by the raw
  // field being NULL. A stored date that cannot be parsed thus still counts as an exit.
  const QDate baja = db::aFecha(s.campo(0));
  // Its own exit (a bullfight saved again) does not count as having left.
  const bool propia = causa >= 0 && fecha.isValid() && baja == fecha && !s.campo(1).isNull() &&
                      s.campo(1).toInt() == causa;
  // Both date and cause must agree for an exit to be its own. A bull that left on 12/05/2024
  // passes when saved again with that date and cause, but is refused for 13/05/2024 or for another
  // cause. One that passes here still goes through the date check below.
  if (!s.campo(0).isNull() && !propia)
    return QStringLiteral("El ejemplar ") + animal + QStringLiteral(" ya no está en la ganadería: fue dado de baja el ") +
           baja.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(". No se ha grabado nada.");
  return core::FechaImposible(core::TipoFecha::Baja, fecha, db::aFecha(s.campo(4)), animal, hoy);
}

// Brings an animal back to the herd only if it still holds the exit described; the result is false
// when nothing matched. A NULL cause is compared as 0, the value SacaCodCausaBajaTabla gives when
// the table has no such cause, and date() drops any time of day stored with the exit.
bool AnulaSalida(db::Database& b, qint64 idFicha, qint32 idCausaBaja, const QDate& fecha) {
  if (!fecha.isValid()) return false;
  return b.execute(QStringLiteral("UPDATE T_FICHAS SET FechaBaja = NULL, CausaBaja = NULL, A_CausaBaja = NULL "
                                  "WHERE A_Fichas = ? AND ifnull(A_CausaBaja, 0) = ? AND date(FechaBaja) = ?"),
                   {idFicha, idCausaBaja, db::fechaIso(fecha)}) > 0;
}

// Reverses MarcaSalidaLidia, so it clears fichacorvino along with the three exit fields. A column
// added to one of the two must be added to the other. An animal that has since left for another
// cause or on another date stays untouched and the answer is false.
bool AnulaSalidaLidia(db::Database& b, qint64 idFicha, const QDate& fechaLidia) {
  if (!fechaLidia.isValid()) return false;
  return b.execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 0, FechaBaja = NULL, A_CausaBaja = NULL, "
                                  "CausaBaja = NULL WHERE A_Fichas = ? AND A_CausaBaja = ? "
                                  "AND date(FechaBaja) = ?"),
                   {idFicha, kCausaBajaLidia, db::fechaIso(fechaLidia)}) > 0;
}

// Looks for the text anywhere in the description and takes the lowest key when several match.
// escapaLike together with the ESCAPE clause makes a % or _ in the text count as plain characters.
// No match gives 0, which is then written as the cause and found again by AnulaSalida.
qint32 SacaCodCausaBajaTabla(const QString& t) {
  const QVariant k = bd().scalar(QStringLiteral("SELECT A_CausaBaja FROM T_CAUSABAJA WHERE Descripcion LIKE ? "
                                                "ESCAPE '\\' ORDER BY A_CausaBaja LIMIT 1"),
                                 {QStringLiteral("%") + db::escapaLike(t) + QStringLiteral("%")});
  return k.isNull() ? 0 : k.toInt();
}

// Lists the animals of the current herd that have no exit date, the same condition
// MotivoSalidaImposible tests again at recording time. The order is built only from the fixed
// texts below, with A_Fichas last so that equal rows keep a steady order.
db::Snapshot CandidatosSalida(OrdenSalida orden) {
  QString o;
  // An order added to the enum needs its own case here: with o left empty the ORDER BY would begin
  // with a comma and the query would fail.
  switch (orden) {
    case OrdenSalida::Ninguno:
      o = QStringLiteral("T_FICHAS.A_Fichas");
      break;
    case OrdenSalida::Crotal:
      // Sorts by the last four characters of the identification, so one ending in 0987 comes
      // before one ending in 1234 whatever precedes them. Animals without identification sort as
      // '0'.
      o = QStringLiteral("substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) COLLATE BINARY, T_FICHAS.Nombre");
      break;
    case OrdenSalida::Numero:
      o = QStringLiteral("val(ifnull(T_FICHAS.Numero, '0'))");
      break;
    case OrdenSalida::Nombre:
      o = QStringLiteral("T_FICHAS.Nombre");
      break;
    case OrdenSalida::FechaNacimiento:
      // Youngest first; animals with no birth date come last, because NULL ranks lowest and the
      // order is descending.
      o = QStringLiteral("T_FICHAS.FechaNacimiento DESC");
      break;
  }
  // The left join keeps animals with no farm. Their idExplotacion is NULL, becomes 0 in
  // AnimalSalidaDeCandidato, and is how the recorders know that there is nothing to register.
  return bd().snapshot(
      QStringLiteral("SELECT T_FICHAS.A_Fichas, formato(T_FICHAS.Numero, '000') AS Numero, T_FICHAS.Nombre, "
                     "T_FICHAS.Sexo, T_FICHAS.NumeroIdentificacion, T_FICHAS.Observaciones, T_FICHAS.FechaNacimiento, "
                     "T_FICHAS.Reproductor, T_EXPLOTACIONES.A_Explotaciones AS idExplotacion, "
                     "T_EXPLOTACIONES.NumExplotacion FROM T_FICHAS LEFT JOIN T_EXPLOTACIONES "
                     "ON T_FICHAS.A_Explotaciones = T_EXPLOTACIONES.A_Explotaciones "
                     "WHERE T_FICHAS.A_Ganaderias = ? AND T_FICHAS.FechaBaja IS NULL ORDER BY ") +
          o + QStringLiteral(", T_FICHAS.A_Fichas"),
      {g::idGanaderia});
}

// Carries over what the database knows of the animal. The document, price and destination are not
// set here and have to be filled in before recording.
AnimalSalida AnimalSalidaDeCandidato(const db::Snapshot& c, int fila) {
  AnimalSalida a;
  // A row outside the list, such as -1 when none is current, gives an animal with its default
  // values.
  if (fila < 0 || fila >= c.recordCount()) return a;
  // Reading a row moves the snapshot's cursor, so the move is made on a local copy and not on the
  // caller's const list.
  db::Snapshot s = c;
  s.move(fila);
  a.idFicha = static_cast<qint32>(s.campo(QStringLiteral("A_Fichas")).toLongLong());
  a.numero = texto(s, "Numero");
  a.nombre = texto(s, "Nombre");
  a.identificacion = texto(s, "NumeroIdentificacion");
  a.observaciones = texto(s, "Observaciones");
  a.idExplotacion = static_cast<qint32>(s.campo(QStringLiteral("idExplotacion")).toLongLong());
  a.numExplotacion = texto(s, "NumExplotacion");
  return a;
}

// Pairs the text to show with the herd's key, leaving out the current herd, which cannot buy from
// itself. The sigla PAR is put first, then the rest by key.
QList<QPair<QString, qint32>> CompradoresVenta() {
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT A_Ganaderias, Sigla, Nombre FROM T_GANADERIAS WHERE A_Ganaderias <> ? "
                     "ORDER BY (Sigla = 'PAR') DESC, A_Ganaderias"),
      {g::idGanaderia});
  QList<QPair<QString, qint32>> r;
  for (const auto& f : s.filas()) {
    const QString nombre = core::TextoDeValor(f[2]);
    const qint32 id = static_cast<qint32>(f[0].toLongLong());
    // The herd for private buyers shows its bare name. Another reads, for sigla ABC, key 12 and
    // name Los Olmos, "ABC---> 12, Los Olmos". The test goes by name, whereas the sorting above
    // goes by sigla.
    r << qMakePair(nombre == kNombreParticular ? nombre
                                              : core::TextoDeValor(f[1]) + QStringLiteral("---> ") +
                                                    QString::number(id) + QStringLiteral(", ") + nombre,
                   id);
  }
  return r;
}

QList<QPair<QString, qint32>> FormasPago() {
  const db::Snapshot s =
      bd().snapshot(QStringLiteral("SELECT A_Formas_Pago, DESCRIPCION FROM T_FORMAS_PAGO ORDER BY DESCRIPCION"));
  QList<QPair<QString, qint32>> r;
  for (const auto& f : s.filas()) {
    const QString k = QString::number(f[0].toLongLong());
    // A one-digit key gets two leading spaces so that it lines up with longer ones: 3 becomes "
    // 3, " and 12 stays "12, ".
    r << qMakePair((k.size() == 1 ? QStringLiteral("  ") : QString()) + k + QStringLiteral(", ") +
                       core::TextoDeValor(f[1]),
                   static_cast<qint32>(f[0].toLongLong()));
  }
  return r;
}

// Unlike importe, a text that is not an acceptable number gives NULL here instead of a refusal, so
// use it only where losing the entry quietly is acceptable.
QVariant LeeComision(const QString& t) {
  const core::Numero n = core::LeeNumero(t);
  return n.admitido() ? QVariant(n.valor) : db::nulo();
}

QVariant LeePrecio(const QString& t) { return LeeComision(t); }

// n picks the wording and the width of the star lines: 40 stars for exactly one animal, 43 for any
// other count, zero included. lineas is expected as anadeResumen builds it, with each line already
// ending in a carriage return.
QString TextoResumen(int n, const QString& uno, const QString& varios, const QString& lineas) {
  const QString estrellas(n == 1 ? 40 : 43, QLatin1Char('*'));
  return estrellas + QStringLiteral("\r") + (n == 1 ? uno : varios) + QStringLiteral("\r") + estrellas +
         QStringLiteral("\r") + lineas;
}

QString TextoErrorBaseDatos(const db::Error& e) {
  const QString texto =
      QStringLiteral("Se ha producido un error en la Base de Datos, por favor, consulte con su distribuidor\n");
  // A locked database only calls for another try, so the engine's own message is left out; other
  // errors carry it at the end for whoever gives support.
  if (e.esBloqueo())
    return texto + QStringLiteral("La base de datos está ocupada por otro programa y no se ha grabado nada. "
                                  "Inténtelo de nuevo dentro de unos momentos.");
  return texto + QStringLiteral("No se ha grabado nada.\n") + e.mensaje();
}

QString TextoSinExplotacion(const QString& identificacion) {
  return QStringLiteral("El ejemplar ") + identificacion +
         QStringLiteral(" no se ha podido introducir automáticamente en el registro puesto que no tenia ninguna "
                        "explotación definida");
}

// Writes the sale group, then for each animal its exit and its sale line, and last the register
// part. Before the activation takes effect, or for an animal without a farm, the register part is
// skipped but the sale itself still stands.
ResultadoSalida GrabaVenta(const Venta& v, const registro::Activacion& activacion, const QDate& hoy) {
  ResultadoSalida r;
  const bool registra = hoy >= activacion.efectiva();
  const double comision = importe(v.comision, QStringLiteral("la comisión"));
  // Prices are read for all animals before the transaction and matched to them by index, so both
  // lists must keep the same order and length.
  QList<double> precios;
  for (const AnimalSalida& a : v.animales)
    precios << importe(a.precio, campoPrecio(core::NombreEjemplar(a.nombre, a.identificacion)));
  bd().transaccion([&] {
    // Starting from an empty result inside the transaction means that running this body again
    // would not repeat summary lines or warnings.
    r = {};
    const qint32 causa = SacaCodCausaBajaTabla(QStringLiteral("VENTA A OTRA GANADERIA"));
    // The group goes in first because every line stores its key.
    r.idGrupo = bd().insert(QStringLiteral("T_GRUPOS_VENTA"),
                            {{QStringLiteral("FechaVenta"), db::fechaIso(v.fecha)},
                             {QStringLiteral("A_Ganaderias"), v.idComprador},
                             {QStringLiteral("Sigla"), v.sigla},
                             {QStringLiteral("INTERMEDIARIO"), v.intermediario},
                             {QStringLiteral("COMISION"), comision},
                             {QStringLiteral("A_FORMAS_PAGO"), v.formaPago},
                             {QStringLiteral("destinatarioparticular"), v.destinatario}});
    // Null for a sale without animals, but then the loop that dereferences it does not run.
    const AnimalSalida* primero = v.animales.isEmpty() ? nullptr : &v.animales.first();
    for (int i = 0; i < v.animales.size(); ++i) {
      const AnimalSalida& a = v.animales[i];
      // Must come before escribeSalida: once the exit is written, the check would find the animal
      // already gone.
      exigeSalidaPosible(a.idFicha, v.fecha, hoy);
      anadeResumen(r, a);
      escribeSalida(a.idFicha, v.fecha, QStringLiteral("V"), causa);
      const double precio = precios[i];
      bd().insert(QStringLiteral("T_EJEMPLARES_GRUPO_VENTA"), {{QStringLiteral("FECHAVENTA"), db::fechaIso(v.fecha)},
                                                               {QStringLiteral("A_GANADERIAS"), v.idComprador},
                                                               {QStringLiteral("SIGLA"), v.sigla},
                                                               {QStringLiteral("PRECIOEUROS"), precio},
                                                               {QStringLiteral("A_GRUPOS_VENTA"), r.idGrupo},
                                                               {QStringLiteral("A_FICHAS"), a.idFicha}});
      if (!registra) continue;
      // 0 stands for no farm. The user gets a warning in place of an entry, and the exit and sale
      // line written above are kept.
      if (a.idExplotacion == 0) {
        r.avisos << TextoSinExplotacion(a.identificacion);
        continue;
      }
      const bool repro = reproductor(a.idFicha);
      enlaza(a.idFicha, a.idExplotacion);
      // The link to the farm is made even when the activation writes no entries, which is why this
      // test comes after enlaza.
      if (!activacion.escribeApuntes()) continue;
      // The first row's destination lends its name, town and province to a
      // row of the same destination number that has none.
      QString nombre = a.nombreExplotacion, municipio = a.municipioExplotacion, provincia = a.idProvincia;
      // One filled text is enough to stop the borrowing, so texts of two places are never mixed.
      // If the first row goes to D1 with the name La Dehesa, a later D1 row with three blanks
      // takes that name, town and province, while a D2 row keeps its blanks. Comparing addresses
      // works because a refers to an element of the same list as primero.
      if (nombre.isEmpty() && municipio.isEmpty() && provincia.isEmpty() && primero != &a &&
          a.destino == primero->destino) {
        nombre = primero->nombreExplotacion;
        municipio = primero->municipioExplotacion;
        provincia = primero->idProvincia;
      }
      apuntaBaja(a, v.fecha, QStringLiteral("VENTA"), v.declarado, repro, {a.destino, nombre, municipio, provincia});
    }
  });
  return r;
}

// Records each death with its exit, farm link and BAJA entry. No activation date is compared with
// hoy here: the link is made for any animal with a farm, and only the entry depends on
// escribeApuntes.
ResultadoSalida GrabaMuertes(const Muertes& d, const registro::Activacion& activacion, const QDate& hoy) {
  ResultadoSalida r;
  bd().transaccion([&] {
    r = {};
    for (const AnimalSalida& a : d.animales) {
      exigeSalidaPosible(a.idFicha, d.fecha, hoy);
      anadeResumen(r, a);
      // The letter tells an accident, A, from another death, M; both carry the same cause key 2,
      // given directly instead of being looked up by description.
      escribeSalida(a.idFicha, d.fecha, d.accidente ? QStringLiteral("A") : QStringLiteral("M"), 2);
      if (a.idExplotacion == 0) {
        r.avisos << TextoSinExplotacion(a.identificacion);
        continue;
      }
      // The entry's destination is the animal's own farm, looked up per animal because one
      // recording may cover several farms.
      const Lugar l = lugarExplotacion(a.idExplotacion);
      enlaza(a.idFicha, a.idExplotacion);
      if (!activacion.escribeApuntes()) continue;
      apuntaBaja(a, d.fecha, QStringLiteral("MUERTE"), d.declarado, reproductor(a.idFicha), l);
    }
  });
  return r;
}

namespace {

// Keeps three cases apart for its callers: no such slaughterhouse (existe false), one whose number
// is NULL (the mark), and one with a stored number, which may be empty.
Lugar lugarMatadero(qint32 idMatadero) {
  Lugar l;
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT T_MATADEROS.NumExplotacion, T_MATADEROS.Nombre, T_LOCALIDADES.Localidad, "
                     "T_PROVINCIAS.idprovincia FROM (T_MATADEROS LEFT JOIN T_LOCALIDADES ON "
                     "T_MATADEROS.A_Localidades = T_LOCALIDADES.A_Localidades) LEFT JOIN T_PROVINCIAS ON "
                     "T_LOCALIDADES.A_Provincias = T_PROVINCIAS.A_Provincias WHERE T_MATADEROS.A_Mataderos = ?"),
      {idMatadero});
  if (s.vacio()) return l;
  l.existe = true;
  l.numero = s.campo(0).isNull() ? QString() : texto(s, "NumExplotacion");
  l.nombre = texto(s, "Nombre");
  l.localidad = texto(s, "Localidad");
  l.idprovincia = texto(s, "idprovincia");
  if (s.campo(0).isNull()) l.numero = QStringLiteral("\x01");  // marks a Null number
  return l;
}

// Decides whether a slaughter can be entered in the register. The mark for a NULL number must be
// turned down here, or it would end up in the book as a destination code.
bool numeroValido(const QString& n) {
  return !n.isEmpty() && n != QLatin1String("\x01") && n != QLatin1String("0") && n != QLatin1String("-1");
}

}  // namespace

// Gives the same warning once per animal, so three animals bring three equal texts and an empty
// list means nothing to warn of. It reads the slaughterhouse itself and writes nothing, so it can
// be called apart from GrabaSacrificio.
QStringList AvisosMatadero(const Sacrificio& s) {
  const Lugar l = lugarMatadero(s.idMatadero);
  QString aviso;
  if (!l.existe)
    aviso = QStringLiteral("El matadero de destino no tiene un número de explotación válido.");
  else if (l.numero == QLatin1String("\x01"))
    aviso = QStringLiteral("El matadero seleccionado no tiene definido un número de explotación");
  QStringList r;
  if (!aviso.isEmpty())
    for (int i = 0; i < s.animales.size(); ++i) r << aviso;
  return r;
}

ResultadoSalida GrabaSacrificio(const Sacrificio& s, const registro::Activacion& activacion, const QDate& hoy) {
  ResultadoSalida r;
  const Lugar l = lugarMatadero(s.idMatadero);
  // The order of the tests matters: fecha is dereferenced only after escribeApuntes has answered
  // true. The slaughterhouse is common to the whole recording, so the answer is worked out once
  // for all animals.
  const bool registra = activacion.escribeApuntes() && hoy >= *activacion.fecha && numeroValido(l.numero);
  bd().transaccion([&] {
    r = {};
    const qint32 causa = SacaCodCausaBajaTabla(QStringLiteral("SACRIFICIO"));
    for (const AnimalSalida& a : s.animales) {
      exigeSalidaPosible(a.idFicha, s.fecha, hoy);
      anadeResumen(r, a);
      // The slaughterhouse key is stored on the animal even when nothing goes to the register.
      escribeSalida(a.idFicha, s.fecha, QStringLiteral("S"), causa, s.idMatadero);
      // Without registration there is no farm link and no warning about a missing farm either,
      // unlike a death.
      if (!registra) continue;
      if (a.idExplotacion == 0) {
        r.avisos << TextoSinExplotacion(a.identificacion);
        continue;
      }
      enlaza(a.idFicha, a.idExplotacion);
      apuntaBaja(a, s.fecha, QStringLiteral("SACRIFICIO"), s.declarado, reproductor(a.idFicha), l);
    }
  });
  return r;
}

// --- Sales editor

db::Snapshot ListaVentas() {
  return bd().snapshot(QStringLiteral("SELECT * FROM T_GRUPOS_VENTA ORDER BY A_GRUPOS_VENTA"));
}

// The animal is joined strictly, so a line without its T_FICHAS row is not returned, while the
// parents are left joins and come back as NULL when unknown. Ordering by the line's key keeps the
// lines in the order they were added.
db::Snapshot EjemplaresVenta(qint64 idGrupo) {
  return bd().snapshot(
      QStringLiteral(
          "SELECT L.A_Ejemplares_Grupo, L.A_GRUPOS_VENTA, L.PRECIOEUROS, L.FECHAVENTA, F.A_Fichas, F.Sigla, "
          "F.FechaNacimiento, F.Sexo, F.NumeroIdentificacion, F.Nombre, formato(F.Numero, '000') AS Numero, "
          "F.A_Madre, F.A_Padre, F.CausaBaja, M.Nombre AS NombreM, M.Sigla AS SiglaM, "
          "formato(M.Numero, '000') AS NumeroM, guarismo(M.FechaNacimiento) AS GuarismoM, P.Nombre AS NombreP, "
          "P.Sigla AS SiglaP, formato(P.Numero, '000') AS NumeroP, guarismo(P.FechaNacimiento) AS GuarismoP "
          "FROM T_EJEMPLARES_GRUPO_VENTA L JOIN T_FICHAS F ON L.A_FICHAS = F.A_Fichas "
          "LEFT JOIN T_FICHAS P ON F.A_Padre = P.A_Fichas LEFT JOIN T_FICHAS M ON F.A_Madre = M.A_Fichas "
          "WHERE L.A_GRUPOS_VENTA = ? ORDER BY L.A_Ejemplares_Grupo"),
      {idGrupo});
}

namespace {

// Undoes the exit a sale line wrote, when it is still that exit.
void anulaLinea(qint64 idLinea, qint32 causa, const QDate& fechaGrupo) {
  // Reads the line to learn its animal and date, so it has to run before the line is deleted.
  const db::Snapshot l = bd().snapshot(
      QStringLiteral("SELECT A_FICHAS, FECHAVENTA FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_Ejemplares_Grupo = ?"),
      {idLinea});
  if (l.vacio()) return;
  const QDate f = db::aFecha(l.campo(1));
  // The line's own date comes first and the sale's date stands in when it has none. With neither,
  // AnulaSalida changes nothing. Its answer is ignored on purpose of the flow: an animal whose
  // exit has changed since is simply left as it is.
  AnulaSalida(bd(), l.campo(0).toLongLong(), causa, f.isValid() ? f : fechaGrupo);
}

// A stored line's animal follows the sale to its new date: its exit, while
// still the sale's, and its BAJA VENTA entries, corrected as the book
// corrects an entry. A line and a sale stored with no date leave no date to
// move from: the sale's exit the animal holds with none takes the new one.
// Refuses a date that cannot be true for it.
void mueveFechaLinea(qint64 idLinea, qint32 causa, const QDate& fechaGrupo, const QDate& fecha) {
  // Takes the old date from the stored line, so it must run before GuardaVenta writes the new date
  // over all lines.
  const db::Snapshot l = bd().snapshot(
      QStringLiteral("SELECT A_FICHAS, FECHAVENTA FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_Ejemplares_Grupo = ?"),
      {idLinea});
  if (l.vacio() || !fecha.isValid()) return;
  const qint32 ficha = l.campo(0).toInt();
  const QDate f = db::aFecha(l.campo(1));
  // May still be invalid when neither the line nor the sale has a date. The update below then
  // binds NULL, and its IS comparison matches an exit with no date, which a plain = would not.
  const QDate antes = f.isValid() ? f : fechaGrupo;
  // A line can already stand on the new date although the sale did not: with the sale on 5 March,
  // the line on 1 March and the new date 1 March, there is nothing to move.
  if (antes == fecha) return;
  // Checked before touching the exit, against the stored animal and today's date.
  const QString motivo = core::FechaImposibleEjemplar(core::TipoFecha::Baja, fecha, ficha, QDate::currentDate());
  if (!motivo.isEmpty()) throw core::Rechazo(motivo + QStringLiteral(" No se ha grabado nada."));
  // the exit on the old date, or the sale's exit with none
  bd().execute(QStringLiteral("UPDATE T_FICHAS SET FechaBaja = ? WHERE A_Fichas = ? AND ifnull(A_CausaBaja, 0) = ? "
                              "AND date(FechaBaja) IS ?"),
               {db::fechaIso(fecha), ficha, causa, antes.isValid() ? QVariant(db::fechaIso(antes)) : db::nulo()});
  // no entry of the book stands on no date
  if (!antes.isValid()) return;
  // A non-empty answer is the book's reason for not moving the entries. The exit was already
  // updated above, so the refusal has to leave the transaction for both to stay in step.
  const QString libro = registro::MueveFechaApuntes(ficha, QStringLiteral("VENTA"), antes, fecha);
  if (!libro.isEmpty()) throw core::Rechazo(libro + QStringLiteral("\nNo se ha grabado nada."));
}

}  // namespace

// Looks first among the other lines of the sale, which may not be stored yet, and then in the
// herd; an empty answer means the number is free. It is meant for lines whose animal is still to
// be created, since one already in the herd would find its own record.
QString MotivoIdentificacionRepetida(const QList<LineaVenta>& lineas, int fila, const QString& identificacion) {
  const QString id = identificacion.trimmed();
  // Blank identifications are not compared, so several animals without one can share a sale.
  if (id.isEmpty()) return {};
  auto nombrado = [](const QString& nombre) {
    return nombre.trimmed().isEmpty() ? QString() : QStringLiteral(" (") + nombre.trimmed() + QStringLiteral(")");
  };
  // Both sides are trimmed and folded alike, so the comparison does not hang on how each was
  // typed; row fila is skipped because it would match itself.
  const QString clave = db::pliegaTexto(id);
  for (int i = 0; i < lineas.size(); ++i)
    if (i != fila && db::pliegaTexto(lineas[i].identificacion.trimmed()) == clave)
      return QStringLiteral("El número de identificación ") + id + QStringLiteral(" ya está en esta venta") +
             nombrado(lineas[i].nombre) + QStringLiteral(".");
  // The herd key is bound second, after the identification that the condition takes, so the two
  // values must stay in this order.
  const db::Snapshot s = bd().snapshot(QStringLiteral("SELECT Nombre FROM T_FICHAS WHERE ") +
                                           core::CondicionIdentificacion(false) +
                                           QStringLiteral(" AND A_Ganaderias = ? ORDER BY A_Fichas LIMIT 1"),
                                       {id, g::idGanaderia});
  if (!s.vacio())
    return QStringLiteral("El número de identificación ") + id +
           QStringLiteral(" ya es el de un ejemplar de la ganadería") + nombrado(texto(s, "Nombre")) +
           QStringLiteral(".");
  return {};
}

// A line not yet stored has no exit to undo and gets the short question. For a stored one the text
// announces what GuardaVenta will do through anulaLinea, so change both together.
QString PreguntaQuitarLinea(const LineaVenta& l) {
  const QString pregunta = QStringLiteral("Desea borrar este toro?");
  if (l.idLinea <= 0) return pregunta;
  return pregunta + QStringLiteral("\r\nAl grabar la venta, ") + core::NombreEjemplar(l.nombre, l.identificacion) +
         QStringLiteral(" vuelve a la ganadería como ejemplar vivo (se anula su baja por venta); su apunte de baja "
                        "en el libro de registro se conserva, como al borrar la venta entera.");
}

// Brings a stored sale into line with the edited one: it updates the group, undoes and deletes the
// lines taken out, moves or reprices those kept, and adds the new ones. Amounts, repeated
// identifications and a missing date for new animals are checked before the transaction; what
// depends on stored data is checked within it.
void GuardaVenta(const EdicionVenta& e) {
  const double comision = importe(e.comision, QStringLiteral("la comisión"));
  // Filled in the order of e.lineas and read by index in the transaction. Each price is worked out
  // from the edited text together with the stored amount.
  QList<QVariant> precios;
  for (const LineaVenta& l : e.lineas)
    precios << core::PrecioAGuardar(l.euros, l.eurosGuardados,
                                    campoPrecio(core::NombreEjemplar(l.nombre, l.identificacion)));
  for (int i = 0; i < e.lineas.size(); ++i) {
    const LineaVenta& l = e.lineas[i];
    if (l.idFicha > 0) continue;  // no animal to create
    const QString motivo = MotivoIdentificacionRepetida(e.lineas, i, l.identificacion);
    if (!motivo.isEmpty()) throw core::Rechazo(motivo + QStringLiteral(" No se ha grabado nada."));
  }
  // An added animal leaves the herd on the sale's date.
  const QString sinFecha = QStringLiteral("Debe indicar la fecha de la venta");
  // Lines with an idFicha do not need the date at this point; whether a sale may stay undated is
  // settled below from what is stored.
  if (!e.fecha.isValid() &&
      std::any_of(e.lineas.begin(), e.lineas.end(), [](const LineaVenta& l) { return l.idFicha <= 0; }))
    throw core::Rechazo(sinFecha);
  bd().transaccion([&] {
    const db::Snapshot g = bd().snapshot(
        QStringLiteral("SELECT A_Ganaderias, FechaVenta, Sigla FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA = ?"),
        {e.idGrupo});
    if (g.vacio()) throw db::Error(QStringLiteral("La venta ya no existe."));
    // Read before the group is updated, since removing and moving lines both need the old date. If
    // old and new are both invalid they compare equal, so an undated sale saved without a date
    // moves nothing.
    const QDate fechaAntes = db::aFecha(g.campo(1));
    // A sale stored with a date keeps one.
    if (fechaAntes.isValid() && !e.fecha.isValid()) throw core::Rechazo(sinFecha);
    // The date left as stored: each line keeps its own, and so do the exits.
    const bool otraFecha = e.fecha != fechaAntes;
    // The buyer is the herd of the sigla: a new sigla brings its herd, and
    // so does a sigla that no longer matches the stored herd.
    QVariant comprador = g.campo(0);
    QString sigla = e.sigla.trimmed();
    // Compares siglas trimmed and folded. It captures the edited sigla by reference, so it has to
    // be used before sigla is replaced by the herd's own.
    auto otra = [&](const QVariant& v) {
      return db::pliegaTexto(sigla) != db::pliegaTexto(core::TextoDeValor(v).trimmed());
    };
    const QVariant siglaComprador =
        bd().scalar(QStringLiteral("SELECT Sigla FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {comprador});
    // Say the sale holds ABC. Typing another sigla makes the first test true; leaving ABC when the
    // stored herd is now called XYZ makes the second true, and the herd that now bears ABC is
    // sought. A stored herd without a sigla, read as NULL, does not force a change by itself.
    const bool otroComprador = otra(g.campo(2)) || (!siglaComprador.isNull() && otra(siglaComprador));
    if (otroComprador) {
      const db::Snapshot h = bd().snapshot(
          QStringLiteral("SELECT A_Ganaderias, Sigla FROM T_GANADERIAS WHERE Sigla = ? AND A_Ganaderias <> ? "
                         "ORDER BY A_Ganaderias LIMIT 1"),
          {sigla, g::idGanaderia});
      // The current herd is excluded from the search, so entering its own sigla ends here as well.
      if (h.vacio())
        throw core::Rechazo(QStringLiteral("Ninguna ganadería compradora tiene la sigla \"") + sigla +
                            QStringLiteral("\". Elija el comprador con el botón \"...\". No se ha grabado nada."));
      comprador = h.campo(0);
      // Takes the sigla as the herd has it, so group and lines store that spelling rather than the
      // typed one.
      sigla = core::TextoDeValor(h.campo(1));
    }
    const qint32 causa = SacaCodCausaBajaTabla(QStringLiteral("VENTA A OTRA GANADERIA"));
    bd().update(QStringLiteral("T_GRUPOS_VENTA"), QStringLiteral("A_GRUPOS_VENTA"), e.idGrupo,
                {{QStringLiteral("FechaVenta"), fechaONulo(e.fecha)},
                 {QStringLiteral("A_Ganaderias"), comprador},
                 {QStringLiteral("Sigla"), sigla},
                 {QStringLiteral("Observaciones"), core::TextoONulo(e.observaciones)},
                 {QStringLiteral("INTERMEDIARIO"), e.intermediario},
                 {QStringLiteral("COMISION"), comision},
                 {QStringLiteral("A_FORMAS_PAGO"), e.formaPago}});
    // Lines no longer in the grid: their exits undone, then deleted.
    QList<qint64> quedan;
    // Only stored lines have a positive idLinea; new ones are told apart by that and are added
    // further down.
    for (const LineaVenta& l : e.lineas)
      if (l.idLinea > 0) quedan << l.idLinea;
    const db::Snapshot antes = bd().snapshot(
        QStringLiteral("SELECT A_Ejemplares_Grupo FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_GRUPOS_VENTA = ?"),
        {e.idGrupo});
    for (const auto& f : antes.filas()) {
      const qint64 id = f[0].toLongLong();
      if (quedan.contains(id)) continue;
      anulaLinea(id, causa, fechaAntes);
      bd().execute(QStringLiteral("DELETE FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_Ejemplares_Grupo = ?"), {id});
    }
    for (int i = 0; i < e.lineas.size(); ++i) {
      const LineaVenta& l = e.lineas[i];
      const QVariant& precio = precios[i];
      // For a stored line only the price and, if the sale's date changed, the date can change
      // here; its animal is not replaced.
      if (l.idLinea > 0) {
        if (otraFecha) mueveFechaLinea(l.idLinea, causa, fechaAntes, e.fecha);
        bd().execute(QStringLiteral("UPDATE T_EJEMPLARES_GRUPO_VENTA SET PRECIOEUROS = ? WHERE A_Ejemplares_Grupo = ?"),
                     {precio, l.idLinea});
        continue;
      }
      qint64 ficha = l.idFicha;
      // Only a line without an animal creates a record, in the current herd. It is born and sold
      // in one save, so the record is never seen as living once the transaction ends.
      if (ficha <= 0) {
        // There is no stored record to check yet, so the birth date typed in the line is used.
        const QString motivo = core::FechaImposible(core::TipoFecha::Baja, e.fecha, l.nacimiento,
                                                    core::NombreEjemplar(l.nombre, l.identificacion),
                                                    QDate::currentDate());
        if (!motivo.isEmpty()) throw core::Rechazo(motivo);
        // The birth date also serves as the entry date, and empty texts are stored as NULL. The
        // new key is then used for both the exit and the sale line.
        ficha = bd().insert(QStringLiteral("T_FICHAS"),
                            {{QStringLiteral("A_Ganaderias"), g::idGanaderia},
                             {QStringLiteral("Sigla"), l.sigla},
                             {QStringLiteral("FechaNacimiento"), fechaONulo(l.nacimiento)},
                             {QStringLiteral("Sexo"), l.sexo},
                             {QStringLiteral("NumeroIdentificacion"), core::TextoONulo(l.identificacion.trimmed())},
                             {QStringLiteral("Nombre"), core::TextoONulo(l.nombre)},
                             {QStringLiteral("A_Madre"), l.idMadre},
                             {QStringLiteral("A_Padre"), l.idPadre},
                             {QStringLiteral("Numero"), core::TextoONulo(l.numero)},
                             {QStringLiteral("FechaAlta"), fechaONulo(l.nacimiento)}});
        // Written without the usual check for an earlier exit, since the record has just been
        // created and its date was tested above.
        escribeSalida(static_cast<qint32>(ficha), e.fecha, QStringLiteral("V"), causa);
      }
      bd().insert(QStringLiteral("T_EJEMPLARES_GRUPO_VENTA"), {{QStringLiteral("FECHAVENTA"), fechaONulo(e.fecha)},
                                                               {QStringLiteral("A_GANADERIAS"), comprador},
                                                               {QStringLiteral("SIGLA"), sigla},
                                                               {QStringLiteral("PRECIOEUROS"), precio},
                                                               {QStringLiteral("A_GRUPOS_VENTA"), e.idGrupo},
                                                               {QStringLiteral("A_FICHAS"), ficha}});
    }
    // A new date and buyer of the sale stand on every line.
    if (otraFecha)
      bd().execute(QStringLiteral("UPDATE T_EJEMPLARES_GRUPO_VENTA SET FECHAVENTA = ? WHERE A_GRUPOS_VENTA = ?"),
                   {fechaONulo(e.fecha), e.idGrupo});
    // Reaches the kept lines, which still hold the previous buyer; those just added already have
    // the new one.
    if (otroComprador)
      bd().execute(QStringLiteral("UPDATE T_EJEMPLARES_GRUPO_VENTA SET A_GANADERIAS = ?, SIGLA = ? "
                                  "WHERE A_GRUPOS_VENTA = ?"),
                   {comprador, sigla, e.idGrupo});
  });
}

// The date and cause are read first and the exits undone while the lines still exist, then the
// lines go before their group. BAJA entries in the register are not touched, as with a single line
// removed in the editor.
void BorraVenta(qint64 idGrupo) {
  bd().transaccion([&] {
    const QDate fecha = db::aFecha(
        bd().scalar(QStringLiteral("SELECT FechaVenta FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA = ?"), {idGrupo}));
    const qint32 causa = SacaCodCausaBajaTabla(QStringLiteral("VENTA A OTRA GANADERIA"));
    const db::Snapshot l = bd().snapshot(
        QStringLiteral("SELECT A_Ejemplares_Grupo FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_GRUPOS_VENTA = ?"), {idGrupo});
    for (const auto& f : l.filas()) anulaLinea(f[0].toLongLong(), causa, fecha);
    bd().execute(QStringLiteral("DELETE FROM T_EJEMPLARES_GRUPO_VENTA WHERE A_GRUPOS_VENTA = ?"), {idGrupo});
    bd().execute(QStringLiteral("DELETE FROM T_GRUPOS_VENTA WHERE A_GRUPOS_VENTA = ?"), {idGrupo});
  });
}

QString SacaNombreGanaderia(qint64 id) {
  return core::TextoDeValor(
      bd().scalar(QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {id}));
}

// Several herds may share a sigla; the one with the lowest key gives its name. The current herd is
// not left out, unlike in the buyer search of GuardaVenta.
QString SacaNombreGanaderiaSigla(const QString& sigla) {
  return core::TextoDeValor(bd().scalar(
      QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE Sigla = ? ORDER BY A_Ganaderias LIMIT 1"), {sigla}));
}

}  // namespace movements

namespace movements {

// The parameter bd hides the helper of the same name, so the update runs on the database passed
// in. It filters by key alone and replaces any exit the animal has, so check with
// MotivoSalidaImposible beforehand; repeating it with the same date leaves the same values.
void MarcaSalidaLidia(db::Database& bd, qint64 idFicha, const QDate& fechaLidia) {
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 1, A_CausaBaja = ?, CausaBaja = 'L', FechaBaja = ? "
                            "WHERE A_Fichas = ?"),
             {kCausaBajaLidia, db::fechaIso(fechaLidia), idFicha});
}

}  // namespace movements

namespace movements {

// Follows the same rule as the other undoings: the cause must be kCausaBajaEncierro and the day
// must match, otherwise nothing changes and the answer is false. corvino decides whether
// fichacorvino is reset too; when false, the flag keeps its value.
bool AnulaSalidaEncierro(db::Database& bd, qint64 idFicha, const QDate& fechaEncierro, bool corvino) {
  if (!fechaEncierro.isValid()) return false;
  // The cause goes with the date, as undoing any other exit does.
  const QString fijar = corvino ? QStringLiteral("fichacorvino = 0, FechaBaja = NULL, A_CausaBaja = NULL, CausaBaja = NULL")
                                : QStringLiteral("FechaBaja = NULL, A_CausaBaja = NULL, CausaBaja = NULL");
  // Only one of the two fixed texts above is pasted into the statement; the key, cause and date
  // are bound as values.
  return bd.execute(QStringLiteral("UPDATE T_FICHAS SET %1 WHERE A_Fichas = ? AND A_CausaBaja = ? "
                                   "AND date(FechaBaja) = ?")
                        .arg(fijar),
                    {idFicha, kCausaBajaEncierro, db::fechaIso(fechaEncierro)}) > 0;
}

}  // namespace movements
