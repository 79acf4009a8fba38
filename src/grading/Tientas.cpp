/*
 * Reads and writes the tientas of the animals, with their scores, their grades and the tested mark
 * on T_FICHAS. The save functions work on one row per animal, the one with the lowest key: they
 * update it, or insert it when there is none. Where scores change, the rows are written first and
 * core::ActualizaPuntuacionFicha is called afterwards, inside the same transaction. An edit that
 * may be cancelled needs LeeNotasTienta before the first change, as CancelaTienta puts back what
 * that call read. The current herd comes from the global g::idGanaderia, not from a parameter.
 */
#include "grading/Tientas.h"

#include <QFileInfo>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Puntuaciones.h"
#include "platform/Archivos.h"

namespace grading::tientas {

namespace {

db::Database& bd() { return core::bd(); }

// Shared by ListaTientas and TientaDeFicha, so both give the same column names; it ends in a space
// because they append WHERE directly. The inner join leaves out animals without a tienta and
// repeats those with several. Number and tienta date come twice, as stored and as shown.
const char* const kColumnasLista =
    "SELECT F.A_Fichas AS A_FICHAS, T.A_Fichas AS TA_FICHAS, T.A_Tientas AS A_TIENTAS, F.Sigla AS SIGLA, "
    "F.Sexo AS SEXO, formato(F.Numero, '000') AS NUMERO, F.Numero AS NUMEROGUARDADO, F.Nombre AS NOMBRE, "
    "F.PuntuaTemp AS puntuatemp, F.A_Destinos AS DESTINO, F.A_Explotaciones AS A_EXPLOTACIONES, "
    "F.FechaNacimiento AS FECHANACIMIENTO, guarismo(F.FechaNacimiento) AS GUARISMO, "
    "T.FechaTienta AS FECHATIENTA, strftime('%d/%m/%Y', T.FechaTienta) AS FECHAMOSTRADA, T.Lugar AS LUGAR, T.LugarRetienta AS LUGARRETIENTA, "
    "T.ObserAnimal AS OBSERANIMAL, T.ObserTorero AS OBSERTORERO, T.A_Toreros AS A_TOREROS "
    "FROM T_FICHAS F INNER JOIN T_TIENTAS T ON F.A_Fichas = T.A_Fichas ";

// An empty torero name wins over the code: with no name, code "7" is stored as 0. With a name, " 7
// " gives 7 and "abc" gives 0, so the column never gets Null from here.
QVariant toreroGuardado(const Entrada& e) {
  if (e.torero.isEmpty()) return 0;
  bool ok = false;
  const qlonglong v = e.codTorero.trimmed().toLongLong(&ok);
  return ok ? QVariant(v) : QVariant(0);
}

// Unlike toreroGuardado, text that is not a whole number, the empty text included, becomes Null
// and not 0.
QVariant toreroSimple(const QString& cod) {
  bool ok = false;
  const qlonglong v = cod.trimmed().toLongLong(&ok);
  return ok ? QVariant(v) : db::nulo();
}

// min() over no rows yields Null, which callers read as "no tienta yet". With keys 12 and 30 it
// gives 12.
QVariant primeraTienta(qint32 ficha) {
  return bd().scalar(QStringLiteral("SELECT min(A_Tientas) FROM T_TIENTAS WHERE A_Fichas = ?"), {ficha});
}

}  // namespace

// Only the date order takes in animals of herd -1 and lets todas = false narrow the list to
// idEjemplar; the orders by name and number ignore both arguments.
db::Snapshot ListaTientas(bool todas, qint32 idEjemplar, OrdenTientas orden) {
  QString sql = QString::fromLatin1(kColumnasLista);
  // Values are bound by position, so each is appended in step with its ? in the text.
  db::Params p;
  if (orden == OrdenTientas::Fecha) {
    sql += QStringLiteral("WHERE (F.A_Ganaderias = ? OR F.A_Ganaderias = -1) ");
    p << g::idGanaderia;
    if (!todas) {
      sql += QStringLiteral("AND F.A_Fichas = ? ");
      p << idEjemplar;
    }
    sql += QStringLiteral("ORDER BY T.FechaTienta DESC, GUARISMO, F.Sexo, F.Numero");
  } else {
    sql += QStringLiteral("WHERE F.A_Ganaderias = ? ");
    p << g::idGanaderia;
    sql += orden == OrdenTientas::Nombre ? QStringLiteral("ORDER BY F.Nombre") : QStringLiteral("ORDER BY val(F.Numero)");
  }
  return bd().snapshot(sql, p);
}

// Numbers are compared by value, so "7" finds a stored "007". ifnull turns a missing number into
// empty text, because a comparison with Null would never match.
db::Snapshot BuscaSinTienta(const QString& sexo, const QString& numero) {
  return bd().snapshot(
      QStringLiteral("SELECT A_Fichas, Nombre, codDestino, A_Explotaciones, Numero, guarismo(FechaNacimiento) AS GUARISMO "
                     "FROM T_FICHAS WHERE ifnull(Tentado, 0) = 0 AND Sexo = ? AND A_Ganaderias = ? "
                     "AND FechaBaja IS NULL AND val(ifnull(Numero, '')) = val(?)"),
      {sexo, g::idGanaderia, numero});
}

// The Genealogicos view returns early with the animals of herd -1, so candidato and numero have no
// effect there. Of the other views, Vivos alone drops animals with a FechaBaja. The mother is a
// left join, so animals without one stay in the list.
db::Snapshot ListaSinTienta(const QString& sexo, VistaSinTienta vista, bool candidato, const QString& numero) {
  QString sql = QStringLiteral(
      "SELECT F.A_Fichas AS A_FICHAS, F.Sigla AS SIGLA, formato(F.Numero, '000') AS NUMERO, F.Numero AS NUMEROGUARDADO, "
      "F.Nombre AS NOMBRE, F.FechaNacimiento AS FECHANACIMIENTO, formato(M.Numero, '000') AS numerom, "
      "M.Nombre AS NOMBREMADRE, strftime('%d/%m/%Y', F.FechaNacimiento) AS NACIMIENTOMOSTRADO, guarismo(F.FechaNacimiento) AS GUARISMO, F.codDestino AS CODDESTINO, "
      "F.A_Explotaciones AS A_EXPLOTACIONES "
      "FROM T_FICHAS F LEFT JOIN T_FICHAS M ON F.A_Madre = M.A_Fichas "
      "WHERE ifnull(F.Tentado, 0) = 0 AND F.Sexo = ? ");
  db::Params p{sexo};
  if (vista == VistaSinTienta::Genealogicos) {
    sql += QStringLiteral("AND F.A_Ganaderias = -1 ORDER BY GUARISMO");
    return bd().snapshot(sql, p);
  }
  sql += QStringLiteral("AND F.A_Ganaderias = ? ");
  p << g::idGanaderia;
  if (vista == VistaSinTienta::Vivos) sql += QStringLiteral("AND F.FechaBaja IS NULL ");
  // A search by number skips animals without one and adds no ORDER BY, so its row order is not
  // fixed.
  if (candidato) {
    sql += QStringLiteral("AND F.Numero IS NOT NULL AND val(F.Numero) = val(?)");
    p << numero;
  } else {
    sql += QStringLiteral("ORDER BY GUARISMO");
  }
  return bd().snapshot(sql, p);
}

// An empty code and an unknown one both give nullopt; the caller cannot tell them apart.
std::optional<Destino> DestinoPorCodigo(const QString& codigo) {
  if (codigo.isEmpty()) return std::nullopt;
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT A_Destinos, Descripcion FROM T_DESTINOS WHERE codDestino = ?"), {codigo});
  if (s.vacio()) return std::nullopt;
  return Destino{static_cast<qint32>(s.campo(0).toLongLong()), s.campo(1).toString()};
}

// A Null key, an unknown key and row -1 all give empty text: -1 stands for no destination, even if
// its row has a description.
QString DescripcionDestino(const QVariant& clave) {
  if (clave.isNull() || !clave.isValid()) return {};
  const db::Snapshot s =
      bd().snapshot(QStringLiteral("SELECT A_Destinos, Descripcion FROM T_DESTINOS WHERE A_Destinos = ?"), {clave});
  if (s.vacio() || s.campo(0).toLongLong() == -1) return {};
  return s.campo(1).toString();
}

// Null and -1 are answered without a query; 0, which toreroGuardado stores for no torero, is still
// looked up.
QString NombreTorero(const QVariant& clave) {
  if (clave.isNull() || !clave.isValid() || clave.toLongLong() == -1) return {};
  return bd().scalar(QStringLiteral("SELECT Nombre FROM T_TOREROS WHERE A_Toreros = ?"), {clave}).toString();
}

// Left joins keep the animal's row when a parent or the farm is missing; their columns are then
// Null.
db::Snapshot FichaConPadres(qint32 ficha) {
  return bd().snapshot(
      QStringLiteral("SELECT F.*, P.Nombre AS NombreP, M.Nombre AS NombreM, E.numexplotacion AS numexplotacion "
                     "FROM T_FICHAS F LEFT JOIN T_FICHAS P ON F.A_Padre = P.A_Fichas "
                     "LEFT JOIN T_FICHAS M ON F.A_Madre = M.A_Fichas "
                     "LEFT JOIN T_EXPLOTACIONES E ON F.A_Explotaciones = E.A_Explotaciones WHERE F.A_Fichas = ?"),
      {ficha});
}

// 0 and -1 both stand for no parent and cost no query.
std::optional<Padre> DatosPadre(qint64 id) {
  if (id == 0 || id == -1) return std::nullopt;
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT ifnull(Sigla, '') || guarismo(FechaNacimiento) || formato(Numero, '000'), "
                     "ifnull(Nombre, ''), ifnull(PuntuaTemp, '') FROM T_FICHAS WHERE A_Fichas = ?"),
      {id});
  if (s.vacio()) return std::nullopt;
  return Padre{s.campo(0).toString(), s.campo(1).toString(), s.campo(2).toString()};
}

// The lowest key is the row primeraTienta gives the save functions, so the tienta read here is the
// one a save rewrites.
db::Snapshot TientaDeFicha(qint32 ficha) {
  return bd().snapshot(QString::fromLatin1(kColumnasLista) +
                           QStringLiteral("WHERE T.A_Fichas = ? ORDER BY T.A_Tientas LIMIT 1"),
                       {ficha});
}

// Saves the tienta and the animal's row in one transaction. False means the key was below 1 and
// nothing was written.
bool GuardaTienta(const Entrada& e) {
  if (e.ficha < 1) return false;
  bd().transaccion([&] {
    const qint32 explotacion = core::SacaIdExplotacion(e.numExplotacion);
    // The existing row and the Tentado mark must be read before anything is written: after the
    // insert and the mark, a first tienta would look like a re-test.
    const QVariant fila = primeraTienta(e.ficha);
    const bool tentado =
        bd().scalar(QStringLiteral("SELECT ifnull(Tentado, 0) FROM T_FICHAS WHERE A_Fichas = ?"), {e.ficha}).toInt() != 0;
    // A re-test: a new tienta for an animal already tested.
    const bool retienta = e.alta && !fila.isNull() && tentado;
    // A re-test rewrites the same row and only the place has a column of its own. A first tienta
    // at A and a re-test at B leave Lugar A and LugarRetienta B, with the date, torero and remarks
    // of the re-test.
    QVector<QPair<QString, QVariant>> tienta = {{"A_Toreros", toreroGuardado(e)},
                                                {"FechaTienta", db::fechaIso(e.fecha)},
                                                {retienta ? "LugarRetienta" : "Lugar", e.lugar},
                                                {"ObserAnimal", e.obserAnimal},
                                                {"ObserTorero", e.obserTorero},
                                                {"A_Fichas", e.ficha},
                                                {"A_Ganaderias", g::idGanaderia}};
    if (fila.isNull())
      bd().insert(QStringLiteral("T_TIENTAS"), tienta);
    else
      bd().update(QStringLiteral("T_TIENTAS"), QStringLiteral("A_Tientas"), fila, tienta);

    // The re-test is tested first because it also has alta set. A first tienta marks the animal as
    // tested and may rename it; the edit window may rename it but leaves the marks alone; other
    // edits keep the name and set fichacorvino.
    QVector<QPair<QString, QVariant>> animal;
    if (retienta) {
      animal = {{"A_Explotaciones", explotacion}};
    } else if (e.alta) {
      animal = {{"Tentado", 1}, {"fichacorvino", 1}, {"A_Explotaciones", explotacion}, {"Nombre", e.nombre}};
    } else if (e.ventanaEdicion) {
      animal = {{"A_Explotaciones", explotacion}, {"Nombre", e.nombre}};
    } else {
      animal = {{"fichacorvino", 1}, {"A_Explotaciones", explotacion}};
    }
    // An empty destino leaves the stored destination as it is; it does not clear it.
    if (!retienta && !e.destino.isEmpty()) animal.append({QStringLiteral("A_Destinos"), e.codDestino});
    bd().update(QStringLiteral("T_FICHAS"), QStringLiteral("A_Fichas"), e.ficha, animal);
  });
  return true;
}

// Reads whole rows, keys included, so that CancelaTienta can put them back after deleting the
// current ones.
NotasPrevias LeeNotasTienta(qint32 ficha) {
  return {bd().snapshot(QStringLiteral("SELECT * FROM T_NOTAS_TIENTA WHERE A_Fichas = ?"), {ficha}),
          bd().snapshot(QStringLiteral("SELECT * FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?"), {ficha})};
}

// Returns the scores and grades of each animal in the hash to the rows read earlier. Deleting
// first removes rows added since then and keeps restored rows from clashing with those still
// there; an animal whose snapshots are empty ends with none. T_TIENTAS is not touched.
void CancelaTienta(const QHash<qint32, NotasPrevias>& previas) {
  if (previas.isEmpty()) return;
  bd().transaccion([&] {
    for (auto i = previas.cbegin(); i != previas.cend(); ++i) {
      const qint32 ficha = i.key();
      bd().execute(QStringLiteral("DELETE FROM T_NOTAS_TIENTA WHERE A_Fichas = ?"), {ficha});
      bd().execute(QStringLiteral("DELETE FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?"), {ficha});
      core::ReponeFilas(bd(), QStringLiteral("T_NOTAS_TIENTA"), i.value().notas);
      core::ReponeFilas(bd(), QStringLiteral("T_CALIFICACIONES_TIENTA"), i.value().calificaciones);
      // Comes last, once the restored rows are in place.
      core::ActualizaPuntuacionFicha(ficha);
    }
  });
}

// Gives the key of the animal whose tienta was deleted, or -1 when the tienta does not exist and
// nothing changes.
qint32 BajaTienta(qint64 aTientas) {
  qint32 ficha = -1;
  bd().transaccion([&] {
    // Read before the delete, since the tienta row is what leads from its key to the animal.
    const QVariant f = bd().scalar(QStringLiteral("SELECT A_Fichas FROM T_TIENTAS WHERE A_Tientas = ?"), {aTientas});
    if (f.isNull()) return;
    ficha = static_cast<qint32>(f.toLongLong());
    bd().execute(QStringLiteral("DELETE FROM T_TIENTAS WHERE A_Tientas = ?"), {aTientas});
    bd().execute(QStringLiteral("DELETE FROM T_NOTAS_TIENTA WHERE A_Fichas = ?"), {ficha});
    bd().execute(QStringLiteral("DELETE FROM T_CALIFICACIONES_TIENTA WHERE A_Fichas = ?"), {ficha});
    // No row updated means the animal's record is gone, so there is no score to refresh.
    if (bd().execute(QStringLiteral("UPDATE T_FICHAS SET Tentado = 0, fichacorvino = 0 WHERE A_Fichas = ?"), {ficha}) > 0)
      core::ActualizaPuntuacionFicha(ficha);
  });
  return ficha;
}

// Shorter form of GuardaTienta: it writes no place, name, farm or destination, and of the marks
// sets only Tentado. An animal that already has a tienta gets that row rewritten, not a second
// one.
void AltaTientaSimple(qint32 ficha, const QString& codTorero, const QDate& fecha, const QString& obserAnimal,
                      const QString& obserTorero) {
  if (ficha < 1) return;
  bd().transaccion([&] {
    const QVector<QPair<QString, QVariant>> v = {{"A_Toreros", toreroSimple(codTorero)},
                                                 {"FechaTienta", db::fechaIso(fecha)},
                                                 {"ObserAnimal", obserAnimal},
                                                 {"ObserTorero", obserTorero},
                                                 {"A_Fichas", ficha},
                                                 {"A_Ganaderias", g::idGanaderia}};
    const QVariant fila = primeraTienta(ficha);
    if (fila.isNull())
      bd().insert(QStringLiteral("T_TIENTAS"), v);
    else
      bd().update(QStringLiteral("T_TIENTAS"), QStringLiteral("A_Tientas"), fila, v);
    bd().execute(QStringLiteral("UPDATE T_FICHAS SET Tentado = 1 WHERE A_Fichas = ?"), {ficha});
  });
}

// Does nothing when the animal has no tienta. The single update needs no transaction, and T_FICHAS
// stays as it is.
void ModificaTientaSimple(qint32 ficha, const QString& codTorero, const QDate& fecha, const QString& obserAnimal,
                          const QString& obserTorero) {
  const QVariant fila = primeraTienta(ficha);
  if (fila.isNull()) return;
  bd().update(QStringLiteral("T_TIENTAS"), QStringLiteral("A_Tientas"), fila,
              {{"FechaTienta", db::fechaIso(fecha)},
               {"ObserAnimal", obserAnimal},
               {"ObserTorero", obserTorero},
               {"A_Toreros", toreroSimple(codTorero)}});
}

// Uses the texts stored in the score row, without joining the catalogue, so a score is listed even
// if its catalogue value is gone.
db::Snapshot NotasTienta(qint32 ficha) {
  return bd().snapshot(
      QStringLiteral("SELECT A_Notas_Calificaciones, Apartado, Puntuacion FROM T_NOTAS_TIENTA WHERE A_Fichas = ? "
                     "ORDER BY A_Notas_Calificaciones"),
      {ficha});
}

// ficha must be the owner of clave: the delete goes by key alone, the refresh by animal.
void BorraNotaTienta(qint64 clave, qint32 ficha) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_NOTAS_TIENTA WHERE A_Notas_Calificaciones = ?"), {clave});
    core::ActualizaPuntuacionFicha(ficha);
  });
}

// Keeps one score per item. If values 11 and 12 belong to item 3, an animal holding 11 that is
// given 12 has its row rewritten; without a score for item 3 it gets a new row.
void GuardaNotaTienta(qint32 ficha, qint64 item, qint64 valor, const QString& codigo) {
  bd().transaccion([&] {
    // The item is reached through the score's value, so a score whose value has left the catalogue
    // is not found. With several matches the lowest key is taken.
    const QVariant nota = bd().scalar(
        QStringLiteral("SELECT N.A_Notas_Calificaciones FROM T_NOTAS_TIENTA N LEFT JOIN T_PUNTUACIONES_TIENTA P "
                       "ON N.A_Puntuaciones_Tienta = P.A_Puntuaciones_Tienta "
                       "WHERE P.A_Tipos_Puntuaciones_Tienta = ? AND N.A_Fichas = ? ORDER BY N.A_Notas_Calificaciones"),
        {item, ficha});
    const QVector<QPair<QString, QVariant>> v = {{"A_Fichas", ficha},
                                                 {"A_Ganaderias", g::idGanaderia},
                                                 {"Puntuacion", nota.isNull() ? codigo : codigo.trimmed()},
                                                 {"A_Puntuaciones_Tienta", valor}};
    if (nota.isNull())
      bd().insert(QStringLiteral("T_NOTAS_TIENTA"), v);
    else
      bd().update(QStringLiteral("T_NOTAS_TIENTA"), QStringLiteral("A_Notas_Calificaciones"), nota, v);
    core::ActualizaPuntuacionFicha(ficha);
  });
}

// Deletes by value, so repeated scores with that value go together; scores with other values stay.
void BorraNotaDeValor(qint32 ficha, qint64 valor) {
  bd().transaccion([&] {
    bd().execute(QStringLiteral("DELETE FROM T_NOTAS_TIENTA WHERE A_Puntuaciones_Tienta = ? AND A_Fichas = ?"),
                 {valor, ficha});
    core::ActualizaPuntuacionFicha(ficha);
  });
}

// Items without an order count as 0 and come before those with a positive one.
db::Snapshot ItemsPuntuacion() {
  return bd().snapshot(
      QStringLiteral("SELECT * FROM T_TIPOS_PUNTUACIONES_TIENTA ORDER BY iif(Orden IS NULL, 0, val(Orden))"));
}

// Sorted by number: 10 follows 9, where text order would put it first.
db::Snapshot ValoresPuntuacion(qint64 item) {
  return bd().snapshot(QStringLiteral("SELECT A_Puntuaciones_Tienta, CodPuntuacionTienta, Valor FROM "
                                      "T_PUNTUACIONES_TIENTA WHERE A_Tipos_Puntuaciones_Tienta = ? ORDER BY val(Valor)"),
                       {item});
}

// A table name cannot be bound as a parameter, so it is joined into the text and must be a valid
// SQL identifier.
bool HayFilas(const QString& tabla) {
  return bd().scalar(QStringLiteral("SELECT count(*) FROM ") + tabla).toInt() > 0;
}

// The number goes in as stored: sex M and number 7 end in "M7" here and in "M 007" in
// CodigoEspaciado.
QString CodigoCompacto(qint32 ficha) {
  return bd()
      .scalar(QStringLiteral("SELECT ifnull(Sigla,'') || guarismo(FechaNacimiento) || ifnull(Sexo,'') || "
                             "ifnull(Numero,'') FROM T_FICHAS WHERE A_Fichas = ?"),
              {ficha})
      .toString();
}

// A missing Sigla or Sexo leaves its separator in place, so the code still has three spaces.
QString CodigoEspaciado(qint32 ficha) {
  return bd()
      .scalar(QStringLiteral("SELECT ifnull(Sigla,'') || ' ' || guarismo(FechaNacimiento) || ' ' || ifnull(Sexo,'') || "
                             "' ' || formato(Numero, '000') FROM T_FICHAS WHERE A_Fichas = ?"),
              {ficha})
      .toString();
}

// Gives the path of the first photo marked as default that passes both checks below. A marked
// photo that fails one does not end the search: the next marked one is tried. Empty text means
// none was found.
QString FotoPredeterminada(qint32 ficha) {
  const db::Snapshot s =
      bd().snapshot(QStringLiteral("SELECT archivo, PREDETERMINaDA FROM T_FOTOS WHERE A_FICHAS = ?"), {ficha});
  for (int i = 0; i < s.recordCount(); ++i) {
    const QVariant pred = s.filas()[i][1];
    if (!pred.toBool()) continue;
    const QString nombre = s.filas()[i][0].toString();
    // The stored name becomes part of a path, so it is checked before the path is built.
    if (!archivos::nombreSeguro(nombre)) continue;
    const QString ruta = archivos::ruta(QStringLiteral("fotos/") + nombre);
    if (QFileInfo::exists(ruta)) return ruta;
  }
  return {};
}

}  // namespace grading::tientas
