/*
 * Reads and writes the encierros in T_ENCIERROS and their animals, which are the rows of
 * T_TOROS_LIDIA with Encierro = 1 and the encierro's A_Tientas in A_Lidias. GuardaEncierro gives
 * the key that GrabaEjemplaresEncierro needs to store animals. A chosen animal starts as a row of
 * CandidatosEncierro, is found by index with the searches and becomes an EjemplarEncierro through
 * EjemplarDeCandidato. An exit is also marked on the animal's card with the encierro's date, so
 * code that moves or undoes exits reads the stored date before it changes or deletes the record.
 */
#include "bullfights/Encierros.h"

#include <QSet>
#include <cmath>

#include "bullfights/Lidias.h"
#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "lookup/Lugares.h"
#include "movements/Salidas.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Numeros.h"
#include "register/ApuntesRegistro.h"

namespace bullfights {

namespace {

db::Database& bd() { return core::bd(); }

// The snapshot with one more column, computed from each row.
db::Snapshot conColumna(const db::Snapshot& s, const QString& nombre,
                        const std::function<QVariant(const QVector<QVariant>&)>& f) {
  QStringList nombres = s.columnas().nombres();
  nombres << nombre;
  QVector<QVector<QVariant>> filas = s.filas();
  // f sees the row as it was read; its result is appended afterwards, so existing column indexes
  // stay valid.
  for (auto& fila : filas) fila << f(fila);
  QVector<int> tipos;
  // The columns are all declared as text, the original ones included, while their cells keep the
  // values they had.
  for (int i = 0; i < nombres.size(); ++i) tipos << QMetaType::QString;
  return db::Snapshot(db::Columnas(nombres), filas, tipos);
}

// Gives the date as stored now, so a caller must ask before it updates or deletes the row. It
// takes the caller's connection to read inside that caller's transaction.
QDate fechaEncierro(db::Database& b, qint64 idEncierro) {
  return db::aFecha(b.scalar(QStringLiteral("SELECT FechaTienta FROM T_ENCIERROS WHERE A_Tientas = ?"), {idEncierro}));
}

}  // namespace

QString FormatoPrecioEncierro(const QVariant& euros) {
  // Without this an unset amount would convert to 0 and show as 000€, as if a price of zero had
  // been agreed.
  if (euros.isNull() || !euros.isValid() || euros.toString().isEmpty()) return {};
  // At least three digits: 050€; 12.000€.
  QString cifras = numeros::Escribe(euros.toDouble(), 0, numeros::Miles::Si);
  // The sign is set aside so that the padding zeros go after it: -5 becomes "5", then "005", and
  // ends as "-005€" instead of "0-5€".
  const bool negativo = cifras.startsWith(QLatin1Char('-'));
  if (negativo) cifras.remove(0, 1);
  return (negativo ? QStringLiteral("-") : QString()) + cifras.rightJustified(3, QLatin1Char('0')) +
         QStringLiteral("€");
}

// The LEFT JOINs keep an encierro in the list when its locality, representative or impresario is
// not set or not found; those cells are then Null. The key in the ORDER BY settles the order of
// equal contract dates.
db::Snapshot ListaEncierros() {
  const db::Snapshot s = bd().snapshot(QStringLiteral(
      "SELECT E.A_Tientas, E.FechaTienta, E.FechaContrato, E.A_Empresarios, E.A_Representantes, E.A_Localidades, "
      "E.PrecioEuros, E.SenalEuros, E.FormaPagoSenal, E.FormaPagoResto, E.A_Ganaderias, E.CodPlaza, "
      "E.CodEmpresario, E.CodRepresentante, E.Nif, E.Pendiente, E.PrecioPesetas, E.SenalPesetas, "
      "L.Localidad, P.Provincia, R.Nombre AS representante, EM.Nombre AS empresario "
      "FROM T_ENCIERROS E LEFT JOIN T_LOCALIDADES L ON E.A_Localidades = L.A_Localidades "
      "LEFT JOIN T_PROVINCIAS P ON L.A_Provincias = P.A_Provincias "
      "LEFT JOIN T_REPRESENTANTES R ON E.A_Representantes = R.A_Representantes "
      "LEFT JOIN T_EMPRESARIOS EM ON E.A_Empresarios = EM.A_Empresarios "
      "ORDER BY date(E.FechaContrato), E.A_Tientas"));
  // The index is looked up once and captured by value, so the lambda does not search the column
  // names again for every row.
  const int precio = s.columnas().indice(QStringLiteral("PrecioEuros"));
  return conColumna(s, QStringLiteral("Precio"),
                    [precio](const QVector<QVariant>& f) { return FormatoPrecioEncierro(f[precio]); });
}

QString ObservacionesEncierro(qint64 idEncierro) {
  return core::TextoDeValor(
      bd().scalar(QStringLiteral("SELECT Observaciones FROM T_ENCIERROS WHERE A_Tientas = ?"), {idEncierro}));
}

int BuscaFechaEncierro(const db::Snapshot& lista, const QString& campo, const QDate& fecha) {
  const int c = lista.columnas().indice(campo);
  // An invalid date must stop here: two invalid QDate values compare equal, so the loop could
  // otherwise stop at a row that has no date.
  if (c < 0 || !fecha.isValid()) return -1;
  for (int i = 0; i < lista.filas().size(); ++i)
    if (db::aFecha(lista.filas()[i][c]) == fecha) return i;
  return -1;
}

// The order matters. The date and the animals are read first because the later deletes remove
// them, the exits are undone next with that date, and the encierro's own row goes last. A failure
// on the way leaves the transaction uncommitted.
void EliminaEncierro(qint64 idEncierro) {
  db::Database& b = bd();
  b.transaccion([&] {
    const QDate fecha = fechaEncierro(b, idEncierro);
    const db::Snapshot animales = b.snapshot(
        QStringLiteral("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ?"), {idEncierro});
    for (const auto& f : animales.filas()) movements::AnulaSalidaEncierro(b, f[0].toLongLong(), fecha, true);
    b.execute(QStringLiteral("DELETE FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ?"), {idEncierro});
    b.execute(QStringLiteral("DELETE FROM T_ENCIERROS WHERE A_Tientas = ?"), {idEncierro});
  });
}

// Builds the question and changes nothing. The removal happens when the animal's key reaches
// GrabaEjemplaresEncierro in `quitados`, which is why the text speaks of saving.
QString PreguntaQuitarEjemplarEncierro(qint64 idFicha) {
  return QStringLiteral("¿Desea quitar este ejemplar del encierro?\r\nAl grabar, ") + core::NombreEjemplar(idFicha) +
         QStringLiteral(" vuelve a la ganadería como ejemplar vivo (se anula su baja por encierro); su apunte de baja "
                        "en el libro de registro se conserva, como al borrar el encierro entero.");
}

// The keys of the impresario and the representative are taken from the joined tables, under the
// names idEmp and idRep. A stored key with no matching row therefore reads as 0, not as a key that
// leads nowhere. When the encierro does not exist, d is left untouched.
bool LeeEncierro(qint64 idEncierro, DatosEncierro& d) {
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT E.*, L.Localidad, P.Provincia, EM.A_Empresarios AS idEmp, EM.Nombre AS empresario, "
                     "R.A_Representantes AS idRep, R.Nombre AS representante "
                     "FROM T_ENCIERROS E LEFT JOIN T_LOCALIDADES L ON E.A_Localidades = L.A_Localidades "
                     "LEFT JOIN T_PROVINCIAS P ON L.A_Provincias = P.A_Provincias "
                     "LEFT JOIN T_EMPRESARIOS EM ON E.A_Empresarios = EM.A_Empresarios "
                     "LEFT JOIN T_REPRESENTANTES R ON E.A_Representantes = R.A_Representantes "
                     "WHERE E.A_Tientas = ?"),
      {idEncierro});
  if (s.vacio()) return false;
  // Clears what d held before. idLocalidadElegida is not filled below, so it stays 0 and a later
  // save keeps the stored locality unless the user picks another.
  d = DatosEncierro{};
  d.fechaEncierro = db::aFecha(s.campo(QStringLiteral("FechaTienta")));
  d.fechaContrato = db::aFecha(s.campo(QStringLiteral("FechaContrato")));
  d.idEmpresario = s.campo(QStringLiteral("idEmp")).toLongLong();
  d.empresario = core::LeeCampo(s, QStringLiteral("empresario"));
  d.idRepresentante = s.campo(QStringLiteral("idRep")).toLongLong();
  d.representante = core::LeeCampo(s, QStringLiteral("representante"));
  d.senal = core::LeeCampo(s, QStringLiteral("SenalEuros"));
  d.precio = core::LeeCampo(s, QStringLiteral("PrecioEuros"));
  // The raw euros and pesetas travel beside the text shown, so that GuardaEncierro can pass both
  // to ImporteAGuardar and write an unedited amount back unchanged.
  d.senalGuardada = {s.campo(QStringLiteral("SenalEuros")), s.campo(QStringLiteral("SenalPesetas"))};
  d.precioGuardado = {s.campo(QStringLiteral("PrecioEuros")), s.campo(QStringLiteral("PrecioPesetas"))};
  d.formaPagoSenal = core::LeeCampo(s, QStringLiteral("FormaPagoSenal"));
  d.formaPagoResto = core::LeeCampo(s, QStringLiteral("FormaPagoResto"));
  d.localidad = core::LeeCampo(s, QStringLiteral("Localidad"));
  d.provincia = core::LeeCampo(s, QStringLiteral("Provincia"));
  d.observaciones = core::LeeCampo(s, QStringLiteral("Observaciones"));
  return true;
}

qint64 GuardaEncierro(qint64 idEncierro, const DatosEncierro& d, qint32 idGanaderia) {
  // Both amounts are worked out before the first write, so an amount that is refused leaves the
  // database as it was.
  const core::Precio senal = ImporteAGuardar(
      d.senal, d.senalGuardada, QStringLiteral("Debe indicar la señal de forma numérica"), QStringLiteral("la señal"));
  const core::Precio precio =
      ImporteAGuardar(d.precio, d.precioGuardado, QStringLiteral("Debe indicar el precio total de forma numérica"),
              QStringLiteral("el precio"));
  db::Database& b = bd();
  // An invalid date is written as Null, but the keys of the impresario and the representative go
  // in as they are, so 0 is stored when none is set.
  QVector<QPair<QString, QVariant>> v = {
      {QStringLiteral("FechaTienta"), d.fechaEncierro.isValid() ? QVariant(db::fechaIso(d.fechaEncierro)) : db::nulo()},
      {QStringLiteral("FechaContrato"),
       d.fechaContrato.isValid() ? QVariant(db::fechaIso(d.fechaContrato)) : db::nulo()},
      {QStringLiteral("PrecioEuros"), precio.euros},
      {QStringLiteral("PrecioPesetas"), precio.pesetas},
      {QStringLiteral("SenalEuros"), senal.euros},
      {QStringLiteral("SenalPesetas"), senal.pesetas},
      {QStringLiteral("FormaPagoSenal"), core::TextoONulo(d.formaPagoSenal)},
      {QStringLiteral("FormaPagoResto"), core::TextoONulo(d.formaPagoResto)},
      {QStringLiteral("A_Empresarios"), d.idEmpresario},
      {QStringLiteral("A_Representantes"), d.idRepresentante},
      {QStringLiteral("Observaciones"), core::TextoONulo(core::NormalizaTexto(d.observaciones))},
      {QStringLiteral("A_Ganaderias"), idGanaderia},
  };
  // The column is left out of the list when there is no usable choice, so the update does not
  // touch the stored locality. Adding it with 0 would wipe it.
  if (d.idLocalidadElegida > 0 && lookup::ExisteLocalidad(d.idLocalidadElegida))
    v.append({QStringLiteral("A_Localidades"), d.idLocalidadElegida});
  // A new encierro has no animals yet, so there are no exits to move and the single insert needs
  // no transaction here.
  if (idEncierro <= 0) return b.insert(QStringLiteral("T_ENCIERROS"), v);
  b.transaccion([&] {
    // Must be read before the update; afterwards the old date is gone and MueveSalidas could not
    // tell which exits belong to it.
    const QDate anterior = fechaEncierro(b, idEncierro);
    b.update(QStringLiteral("T_ENCIERROS"), QStringLiteral("A_Tientas"), idEncierro, v);
    // The exits its animals got on the old date follow the new one, and so
    // do their entries in the book.
    MueveSalidas(b,
                 QStringLiteral("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ? "
                                "ORDER BY A_Toros_Lidia"),
                 idEncierro, movements::kCausaBajaEncierro, QStringLiteral("ENCIERRO"), anterior, d.fechaEncierro);
  });
  return idEncierro;
}

// The plain JOIN leaves out an animal row whose card no longer exists. The rows come in the order
// of their keys in T_TOROS_LIDIA.
db::Snapshot VerEjemplaresEncierro(qint64 idEncierro) {
  return bd().snapshot(QStringLiteral("SELECT %1 AS CodGen, F.Nombre, F.FechaNacimiento, TL.ObservacionesA "
                                      "FROM T_TOROS_LIDIA TL JOIN T_FICHAS F ON TL.A_Fichas = F.A_Fichas "
                                      "WHERE TL.Encierro = 1 AND TL.A_Lidias = ? ORDER BY TL.A_Toros_Lidia")
                           .arg(cg::expresionSql(QStringLiteral("F"), cg::Variante::NumeroTalCual2)),
                       {idEncierro});
}

// A candidate is a card of the herd with no exit date; the card with key 1 is never offered. The
// chosen order also matters to the searches by number and ear tag, which fall back on the next
// higher row and so expect a list sorted by that same value.
db::Snapshot CandidatosEncierro(qint32 idGanaderia, OrdenCandidatos orden) {
  QString sql = QStringLiteral(
                    "SELECT T_FICHAS.NumeroIdentificacion, formato(T_FICHAS.Numero, '000') AS numero, %1 AS CodGen, "
                    "T_FICHAS.A_Fichas, T_FICHAS.Nombre, T_FICHAS.FechaNacimiento, T_FICHAS.A_Explotaciones, "
                    "T_FICHAS.Reproductor, T_FICHAS.FechaBaja FROM T_FICHAS "
                    "WHERE T_FICHAS.FechaBaja IS NULL AND T_FICHAS.A_Ganaderias = ? AND T_FICHAS.A_Fichas <> 1")
                    .arg(cg::expresionSql());
  switch (orden) {
    case OrdenCandidatos::Ninguno: break;
    case OrdenCandidatos::Nombre: sql += QStringLiteral(" ORDER BY T_FICHAS.Nombre, T_FICHAS.A_Fichas"); break;
    // Sorts by numeric value, so 9 comes before 10, which a text sort would reverse. A Null number
    // counts as 0.
    case OrdenCandidatos::Numero:
      sql += QStringLiteral(" ORDER BY val(ifnull(T_FICHAS.Numero, 0)), T_FICHAS.Nombre, T_FICHAS.A_Fichas");
      break;
    // Sorts by the last four characters of the ear tag, the same piece that crotal() gives to the
    // search; change both together.
    case OrdenCandidatos::Crotal:
      sql += QStringLiteral(
          " ORDER BY substr(ifnull(T_FICHAS.NumeroIdentificacion, '0'), -4) COLLATE ES, T_FICHAS.A_Fichas");
      break;
  }
  return bd().snapshot(sql, {idGanaderia});
}

namespace {

// A column the snapshot lacks gives empty text, but the row is not checked, so callers must pass a
// valid one.
QString texto(const db::Snapshot& c, int fila, const char* campo) {
  const int i = c.columnas().indice(QString::fromLatin1(campo));
  return i < 0 ? QString() : core::TextoDeValor(c.filas()[fila][i]);
}

template <class F>
int primera(const db::Snapshot& c, F cumple) {
  for (int i = 0; i < c.filas().size(); ++i)
    if (cumple(i)) return i;
  return -1;
}

QString fechaCorta(const QVariant& v) {
  const QDate d = db::aFecha(v);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A tag ending in 6789 gives "6789", one shorter than four characters is given whole, and an empty
// one counts as "0".
QString crotal(const db::Snapshot& c, int i) {
  const QString n = texto(c, i, "NumeroIdentificacion");
  return n.isEmpty() ? QStringLiteral("0") : n.right(4);
}

}  // namespace

// The whole list is tried for an equal name before any prefix counts. With rows "Lunares" and
// "Luna", the text "Luna" gives row 1; without the second row the prefix pass gives row 0.
int BuscaCandidatoNombre(const db::Snapshot& c, const QString& t) {
  const int r = primera(c, [&](int i) { return db::comparaTexto(texto(c, i, "Nombre"), t) == 0; });
  if (r >= 0) return r;
  const QString p = db::pliegaTexto(t);
  return primera(c, [&](int i) {
    return !texto(c, i, "Nombre").isEmpty() && db::pliegaTexto(texto(c, i, "Nombre")).startsWith(p);
  });
}

// Falls back on the first higher number. With 005, 012 and 030 in the list, "10" has no equal and
// gives row 1, the 012. The fallback is the nearest number above only when the list is sorted by
// number.
int BuscaCandidatoNumero(const db::Snapshot& c, const QString& t) {
  const double v = db::val(t);
  const int r = primera(c, [&](int i) { return db::val(texto(c, i, "numero")) == v; });
  if (r >= 0) return r;
  return primera(c, [&](int i) { return db::val(texto(c, i, "numero")) > v; });
}

// The text is compared with the last four characters, so it should come in that short form. With
// tags ending in 0120 and 0450, "0300" matches neither and gives row 1, the first one after it.
int BuscaCandidatoCrotal(const db::Snapshot& c, const QString& t) {
  const int r = primera(c, [&](int i) { return db::comparaTexto(crotal(c, i), t) == 0; });
  if (r >= 0) return r;
  return primera(c, [&](int i) { return db::comparaTexto(crotal(c, i), t) >= 0; });
}

EjemplarEncierro EjemplarDeCandidato(const db::Snapshot& c, int fila) {
  EjemplarEncierro e;
  // A row outside the list gives an empty animal, recognisable by idFicha 0.
  if (fila < 0 || fila >= c.recordCount()) return e;
  e.idFicha = texto(c, fila, "A_Fichas").toLongLong();
  e.codGen = texto(c, fila, "CodGen");
  e.nombre = texto(c, fila, "Nombre");
  e.nacimiento = fechaCorta(c.filas()[fila][c.columnas().indice(QStringLiteral("FechaNacimiento"))]);
  e.idExplotacion = texto(c, fila, "A_Explotaciones");
  // Reproductor may be absent from the snapshot and then counts as false, whereas FechaNacimiento
  // above is read without a check and must be there. Destination, sanitary document and farm data
  // stay empty for the caller to fill.
  const int r = c.columnas().indice(QStringLiteral("Reproductor"));
  e.reproductor = r >= 0 && c.filas()[fila][r].toInt() != 0;
  return e;
}

// Farm, destination and document are not loaded. That is enough for saving again, because
// GrabaEjemplaresEncierro changes just the observations of animals already stored.
QVector<EjemplarEncierro> EjemplaresEncierro(qint64 idEncierro) {
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT TL.A_Fichas, %1 AS CodGen, F.Nombre, F.FechaNacimiento, TL.ObservacionesA "
                     "FROM T_TOROS_LIDIA TL JOIN T_FICHAS F ON TL.A_Fichas = F.A_Fichas "
                     "WHERE TL.Encierro = 1 AND TL.A_Lidias = ? ORDER BY TL.A_Toros_Lidia")
          .arg(cg::expresionSql(QStringLiteral("F"))),
      {idEncierro});
  QVector<EjemplarEncierro> r;
  for (int i = 0; i < s.recordCount(); ++i) {
    EjemplarEncierro e;
    // The key here and the birth date below are read by position, 0 and 3, so the order of the
    // SELECT must not change without them.
    e.idFicha = s.filas()[i][0].toLongLong();
    e.codGen = texto(s, i, "CodGen");
    e.nombre = texto(s, i, "Nombre");
    e.nacimiento = fechaCorta(s.filas()[i][3]);
    e.observaciones = texto(s, i, "ObservacionesA");
    r << e;
  }
  return r;
}

QStringList GrabaEjemplaresEncierro(qint64 idEncierro, const QDate& fecha, const QVector<EjemplarEncierro>& filas,
                                    bool declarado, qint32 idGanaderia, const QVector<qint64>& quitados) {
  // Asked once, before the transaction opens; the answer then decides for each new animal whether
  // the farm link and the book entry are made.
  const registro::Activacion act = registro::CompruebaFechaActivacion(registro::AvisoActivacion::Informacion);
  QStringList sinExplotacion;
  db::Database& b = bd();
  b.transaccion([&] {
    sinExplotacion.clear();
    QSet<qint64> vistos;
    // In this first use the set holds the animals to keep, so one that is both in `quitados` and
    // in `filas` stays in the encierro.
    for (const EjemplarEncierro& e : filas) vistos.insert(e.idFicha);
    // The animals taken out, unless passed again: back to the herd as the
    // encierro's deletion gives them back.
    const QDate fechaGuardada = fechaEncierro(b, idEncierro);
    for (qint64 id : quitados) {
      if (vistos.contains(id)) continue;
      const int borradas = b.execute(
          QStringLiteral("DELETE FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ? AND A_Fichas = ?"),
          {idEncierro, id});
      // The exit is undone only if a row was really deleted; otherwise a key that was not in this
      // encierro could lose an exit. The stored date is passed, not the parameter, because it is
      // the one the exits follow.
      if (borradas > 0) movements::AnulaSalidaEncierro(b, id, fechaGuardada, true);
    }
    // From here the set has another job: it marks the animals already handled, so that a repeated
    // one is skipped.
    vistos.clear();
    QSet<qint64> guardados;
    const db::Snapshot ya = b.snapshot(
        QStringLiteral("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE Encierro = 1 AND A_Lidias = ?"), {idEncierro});
    for (const auto& f : ya.filas()) guardados.insert(f[0].toLongLong());
    // first() must not be called on an empty vector, and `filas` may be empty when animals are
    // just being taken out.
    const EjemplarEncierro primero = filas.isEmpty() ? EjemplarEncierro{} : filas.first();
    for (const EjemplarEncierro& e : filas) {
      if (vistos.contains(e.idFicha)) continue;
      vistos.insert(e.idFicha);
      const QVariant obs = core::TextoONulo(e.observaciones);
      // An animal already stored has its exit and its book entry, so repeating the steps below
      // would duplicate them.
      if (guardados.contains(e.idFicha)) {
        b.execute(QStringLiteral("UPDATE T_TOROS_LIDIA SET ObservacionesA = ? WHERE Encierro = 1 AND A_Lidias = ? "
                                 "AND A_Fichas = ?"),
                  {obs, idEncierro, e.idFicha});
        continue;
      }
      // The check comes before this animal's writes, but earlier animals may already be written;
      // the exception leaves the transaction, which undoes those and the removals too.
      const QString motivo = movements::MotivoSalidaImposible(b, e.idFicha, fecha, QDate::currentDate());
      if (!motivo.isEmpty()) throw DatoErroneo(motivo);
      b.insert(QStringLiteral("T_TOROS_LIDIA"), {{QStringLiteral("A_Ganaderias"), idGanaderia},
                                                 {QStringLiteral("Encierro"), true},
                                                 {QStringLiteral("A_Lidias"), idEncierro},
                                                 {QStringLiteral("A_Fichas"), e.idFicha},
                                                 {QStringLiteral("ObservacionesA"), obs}});
      b.execute(QStringLiteral("UPDATE T_FICHAS SET fichacorvino = 1, FechaBaja = ?, A_CausaBaja = ? "
                               "WHERE A_Fichas = ?"),
                {db::fechaIso(fecha), movements::kCausaBajaEncierro, e.idFicha});
      // The row and the exit above are stored in any case; the farm link and the book entry depend
      // on the activation date.
      if (!act.hoyDesdeActivacion()) continue;
      // Without a farm there is nothing to link or to enter in the book, yet the animal stays in
      // the encierro with its exit. Its name is kept for the notice at the end.
      if (e.idExplotacion.isEmpty()) {
        sinExplotacion << e.nombre;
        continue;
      }
      const qint32 explotacion = e.idExplotacion.toInt();
      const auto ficha = static_cast<qint32>(e.idFicha);
      if (!registro::ExisteFichaExplotacion(ficha, explotacion)) registro::AnadeFichaExplotacion(ficha, explotacion);
      if (!act.escribeApuntes()) continue;
      // Without a destination of its own the entry takes the first row's.
      const EjemplarEncierro& d = e.destino.isEmpty() ? primero : e;
      // Destination, farm name, municipality and province come together from d, so an entry never
      // mixes two destinations. If the first row goes to A and the second has none, the second
      // takes all four values of the first.
      registro::Movimiento m;
      m.idFicha = ficha;
      m.fecha = fecha;
      m.codigoProcenDest = d.destino;
      m.causa = QStringLiteral("ENCIERRO");
      m.idExplotacion = explotacion;
      m.altaBaja = QStringLiteral("BAJA");
      // The document falls back by itself, apart from the destination: an animal with its own
      // destination but no document keeps the former and takes the first row's document.
      m.numeroGuia = e.documSanitario.isEmpty() ? primero.documSanitario : e.documSanitario;
      m.declarado = declarado;
      m.reproductor = e.reproductor;
      m.idMatadero = QStringLiteral("0");
      m.nombreExplotacion = d.nombreExplotacion;
      m.municipioExplotacion = d.municipioExplotacion;
      m.idprovincia = d.idProvincia;
      registro::AnadeApunteRegistro(m);
    }
  });
  // The notices wait until the transaction is over, so that no message box holds it open and none
  // is shown for a save that failed.
  for (const QString& n : sinExplotacion)
    core::MuestraInformacion(QStringLiteral("El ejemplar ") + n +
                             QStringLiteral(" no se ha podido introducir automáticamente en el registro puesto "
                                            "que no tenia ninguna explotación definida"));
  return sinExplotacion;
}

}  // namespace bullfights
