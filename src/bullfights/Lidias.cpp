/*
 * Reads, saves, lists and deletes bullfights together with the bulls fought in them. LeeLidia
 * fills a DatosLidia for editing and GuardaLidia checks and stores it; when the date changes,
 * MueveSalidas carries the animals' exits and their register entries along. The delete functions
 * undo those exits before the rows that lead to them disappear. The Consulta functions run
 * nothing: they return SQL text, and those with placeholders fill the parameter list in the order
 * the text needs. Bulls are read with Encierro = 0 nearly throughout, so a new query on
 * T_TOROS_LIDIA has to decide on that condition too.
 */
#include "bullfights/Lidias.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <QFileInfo>
#include <QLocale>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Puntuaciones.h"
#include "movements/Salidas.h"
#include "platform/Archivos.h"
#include "platform/Numeros.h"
#include "register/EntradasRegistro.h"

namespace bullfights {

namespace {

db::Database& bd() { return core::bd(); }

QString textoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The columns of the bullfight lists, the looked-up names under their own names.
const char* const kColumnasLidia =
    "SELECT T_LIDIAS.novillada, T_LIDIAS.A_Lidias, T_LIDIAS.a_destinos, T_LIDIAS.FechaLidia, "
    "T_LIDIAS.FechaContrato, T_LIDIAS.CodPlaza, T_LIDIAS.PrecioPesetas, T_LIDIAS.PrecioEuros, "
    "T_LIDIAS.CodEmpresario, T_LIDIAS.Nif, T_LIDIAS.CodRepresentante, T_LIDIAS.SenalPesetas, "
    "T_LIDIAS.SenalEuros, T_LIDIAS.FormaPagoSenal, T_LIDIAS.FormaPagoResto, T_LIDIAS.CodProvincia, "
    "T_LIDIAS.CodLocalidad, T_LIDIAS.Observaciones, T_LIDIAS.Pendiente, T_LIDIAS.A_Ganaderias, "
    "T_LIDIAS.A_Plazas, T_LIDIAS.A_Empresarios, T_LIDIAS.A_Representantes, T_LIDIAS.A_Localidades, "
    "T_PLAZAS.Nombre AS Plaza, T_EMPRESARIOS.Nombre AS Empresario, T_EMPRESARIOS.Nif AS NifEmpresario, "
    "T_REPRESENTANTES.Nombre AS Representante, T_REPRESENTANTES.Nif AS NifRepresentante, "
    "T_LOCALIDADES.Localidad";

// Begins with a blank because it is joined directly to the column list. LEFT JOINs keep a
// bullfight whose plaza, promoter, town or representative is unset or stored as 0.
const char* const kOrigenLidia =
    " FROM T_LIDIAS LEFT JOIN T_PLAZAS ON T_LIDIAS.A_Plazas = T_PLAZAS.A_Plazas"
    " LEFT JOIN T_EMPRESARIOS ON T_LIDIAS.A_Empresarios = T_EMPRESARIOS.A_Empresarios"
    " LEFT JOIN T_LOCALIDADES ON T_LIDIAS.A_Localidades = T_LOCALIDADES.A_Localidades"
    " LEFT JOIN T_REPRESENTANTES ON T_LIDIAS.A_Representantes = T_REPRESENTANTES.A_Representantes";

// A null result, as for a key that matches nothing, becomes empty text, so callers needn't test
// for it.
QString lookup(const char* sql, qint64 id) {
  return textoDe(bd().scalar(QString::fromLatin1(sql), {id}));
}

}  // namespace

bool LeeImporte(const QString& texto, QVariant& valor, double maximo) {
  const core::Numero n = core::LeeNumero(texto, maximo);
  // On refusal `valor` keeps what it had, so the caller must look at the result first.
  if (!n.admitido()) return false;
  // An admitted empty text is stored as null, so true doesn't promise a number.
  valor = n.vacio() ? db::nulo() : QVariant(n.valor);
  return true;
}

core::Precio ImporteAGuardar(const QString& texto, const core::Precio& guardado, const QString& noNumero,
                             const QString& campo) {
  // The text is checked before it is converted, and a refusal is thrown as DatoErroneo with the
  // reason for the user. `guardado` is the pair of amounts read from the database, passed on to
  // the conversion.
  const QString motivo = core::MotivoPrecio(texto, noNumero, true, campo);
  if (!motivo.isEmpty()) throw DatoErroneo(motivo);
  return core::PrecioEnEurosAGuardar(texto, guardado, campo);
}

// `animales` is a query with one placeholder, filled by `id`, and the animal's key as first
// column. The function opens no transaction: a refusal on the third animal comes after two have
// been updated, so the caller must hold one that covers the whole loop.
void MueveSalidas(db::Database& b, const QString& animales, qint64 id, qint32 causa, const QString& causaRegistro,
                  const QDate& anterior, const QDate& nueva) {
  // Without two valid and different dates there is nothing to move.
  if (!anterior.isValid() || !nueva.isValid() || anterior == nueva) return;
  const db::Snapshot filas = b.snapshot(animales, {id});
  for (const auto& fila : filas.filas()) {
    const qint64 f = fila[0].toLongLong();
    // Checked for each animal before its update, with today as the reference date.
    const QString motivo = core::FechaImposibleEjemplar(core::TipoFecha::Baja, nueva, f, QDate::currentDate());
    if (!motivo.isEmpty()) throw DatoErroneo(motivo);
    // Cause and old date must both match, so an exit with another cause or on another day keeps
    // its date.
    b.execute(QStringLiteral("UPDATE T_FICHAS SET FechaBaja = ? WHERE A_Fichas = ? AND A_CausaBaja = ? AND "
                             "date(FechaBaja) = ?"),
              {db::fechaIso(nueva), f, causa, db::fechaIso(anterior)});
    // Its entries are corrected as the book corrects an entry, after the book's check.
    const QString libro = registro::MueveFechaApuntes(static_cast<qint32>(f), causaRegistro, anterior, nueva);
    // A text returned by the book is its refusal. The animal's row has already been updated at
    // this point, and only the exception can stop the change.
    if (!libro.isEmpty()) throw DatoErroneo(libro + QStringLiteral("\nNo se ha grabado nada."));
  }
}

QString FormatoSenal(const QString& texto) {
  QVariant v;
  // Blank text is caught first because LeeImporte may accept it as null, which would then be shown
  // as zero. Text that is no amount goes back unchanged, so the user can correct it.
  if (texto.trimmed().isEmpty() || !LeeImporte(texto, v)) return texto;
  return numeros::EscribeCorto(v.toDouble(), 2);
}

DatosLidia LeeLidia(qint64 idLidia) {
  DatosLidia d;
  // These dates serve a bullfight that isn't found: the result is then a blank form dated today.
  d.fechaLidia = d.fechaContrato = QDate::currentDate();
  db::Params p;
  const db::Snapshot rs = bd().snapshot(QString::fromLatin1(kColumnasLidia) + QString::fromLatin1(kOrigenLidia) +
                                            QStringLiteral(" WHERE T_LIDIAS.A_Lidias = ?"),
                                        {idLidia});
  if (rs.vacio()) return d;
  // A missing or unreadable date becomes today's.
  const auto fecha = [&](const char* c) {
    const QDate f = db::aFecha(rs.campo(QString::fromLatin1(c)));
    return f.isValid() ? f : QDate::currentDate();
  };
  // Negative keys become 0, so in these fields 0 stands for nothing chosen.
  const auto id = [&](const char* c) { return std::max<qint64>(0, ClaveDe(rs.campo(QString::fromLatin1(c)))); };
  d.fechaLidia = fecha("FechaLidia");
  d.fechaContrato = fecha("FechaContrato");
  d.precioEuros = core::LeeCampo(rs, QStringLiteral("PrecioEuros"));
  d.senalEuros = core::LeeCampo(rs, QStringLiteral("SenalEuros"));
  // The stored pairs travel next to the editable text because GuardaLidia needs both to work out
  // the amounts to save.
  d.precioGuardado = {rs.campo(QStringLiteral("PrecioEuros")), rs.campo(QStringLiteral("PrecioPesetas"))};
  d.senalGuardada = {rs.campo(QStringLiteral("SenalEuros")), rs.campo(QStringLiteral("SenalPesetas"))};
  d.formaPagoSenal = core::LeeCampo(rs, QStringLiteral("FormaPagoSenal"));
  d.formaPagoResto = core::LeeCampo(rs, QStringLiteral("FormaPagoResto"));
  d.observaciones = core::LeeCampo(rs, QStringLiteral("Observaciones"));
  // A null flag reads as 0, so it counts as false.
  d.pendiente = rs.campo(QStringLiteral("Pendiente")).toInt() != 0;
  d.novillada = rs.campo(QStringLiteral("novillada")).toInt() != 0;
  d.idPlaza = id("A_Plazas");
  d.idLocalidad = id("A_Localidades");
  d.idEmpresario = id("A_Empresarios");
  d.idRepresentante = id("A_Representantes");
  d.nombrePlaza = core::LeeCampo(rs, QStringLiteral("Plaza"));
  d.localidad = core::LeeCampo(rs, QStringLiteral("Localidad"));
  d.nombreEmpresario = core::LeeCampo(rs, QStringLiteral("Empresario"));
  d.nombreRepresentante = core::LeeCampo(rs, QStringLiteral("Representante"));
  return d;
}

qint64 GuardaLidia(qint64 idLidia, const DatosLidia& d, qint32 idGanaderia) {
  // Both amounts are worked out before any write, so a mistyped price or deposit throws while the
  // database is still untouched.
  const core::Precio precio = ImporteAGuardar(d.precioEuros, d.precioGuardado,
                                              QStringLiteral("El precio en euros debe ser un número"),
                                              QStringLiteral("el precio"));
  const core::Precio senal = ImporteAGuardar(d.senalEuros, d.senalGuardada,
                                             QStringLiteral("La señal en euros debe ser un número"),
                                             QStringLiteral("la señal"));
  const QVector<QPair<QString, QVariant>> valores = {
      {QStringLiteral("FechaContrato"), db::fechaIso(d.fechaContrato)},
      {QStringLiteral("FechaLidia"), db::fechaIso(d.fechaLidia)},
      {QStringLiteral("PrecioEuros"), precio.euros},
      {QStringLiteral("PrecioPesetas"), precio.pesetas},
      {QStringLiteral("SenalEuros"), senal.euros},
      {QStringLiteral("SenalPesetas"), senal.pesetas},
      {QStringLiteral("FormaPagoSenal"), core::TextoONulo(d.formaPagoSenal)},
      {QStringLiteral("FormaPagoResto"), core::TextoONulo(d.formaPagoResto)},
      {QStringLiteral("Observaciones"), core::TextoONulo(d.observaciones)},
      {QStringLiteral("Pendiente"), d.pendiente ? 1 : 0},
      {QStringLiteral("novillada"), d.novillada ? 1 : 0},
      {QStringLiteral("A_Localidades"), d.idLocalidad},
      {QStringLiteral("A_Representantes"), d.idRepresentante},
      {QStringLiteral("A_Plazas"), d.idPlaza},
      {QStringLiteral("A_Empresarios"), d.idEmpresario},
      {QStringLiteral("A_Ganaderias"), idGanaderia},
  };
  // -1 stands for a new bullfight. It has no bulls yet and so no exits to move; the result is the
  // key of the inserted row.
  if (idLidia == -1) return bd().insert(QStringLiteral("T_LIDIAS"), valores);
  db::Database& b = bd();
  b.transaccion([&] {
    // Read before the update. Afterwards it would equal the new date and MueveSalidas would return
    // without moving anything.
    const QDate anterior =
        db::aFecha(b.scalar(QStringLiteral("SELECT FechaLidia FROM T_LIDIAS WHERE A_Lidias = ?"), {idLidia}));
    b.update(QStringLiteral("T_LIDIAS"), QStringLiteral("A_Lidias"), idLidia, valores);
    // The exits its fought bulls got on the old date follow the new one.
    MueveSalidas(b,
                 QStringLiteral("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0 AND "
                                "ifnull(sobrero, 0) = 0 AND ifnull(Indultado, 0) = 0 ORDER BY A_Toros_Lidia"),
                 idLidia, movements::kCausaBajaLidia, QStringLiteral("LIDIA"), anterior, d.fechaLidia);
  });
  return idLidia;
}

namespace {
// The order by bullfight date is the same for all lists; the other two orders come from the
// caller.
QString ordenLidias(Orden orden, const QString& defecto, const QString& plaza) {
  switch (orden) {
    case Orden::Lidia: return QStringLiteral(" ORDER BY T_LIDIAS.FechaLidia DESC, T_LIDIAS.A_Lidias DESC");
    case Orden::Plaza: return plaza;
    case Orden::Defecto: break;
  }
  return defecto;
}
}  // namespace

QString ConsultaLidias(const QString& modo, qint64 idFicha, qint32 idGanaderia, Orden orden, db::Params& p) {
  QString sql = QString::fromLatin1(kColumnasLidia);
  const bool individual = modo == QLatin1String("INDIVIDUAL");
  // Has to be added before the FROM text. The column exists only in this mode, so readers of the
  // general list can't count on it.
  if (individual) sql += QStringLiteral(", T_TOROS_LIDIA.A_Fichas");
  sql += QString::fromLatin1(kOrigenLidia);
  // The condition on A_Fichas below makes this LEFT JOIN act as an inner one: only bullfights with
  // that animal remain, once for each row it has in them. Any `modo` other than INDIVIDUAL lists
  // the whole herd.
  if (individual)
    sql += QStringLiteral(" LEFT JOIN T_TOROS_LIDIA ON T_LIDIAS.A_Lidias = T_TOROS_LIDIA.A_Lidias"
                          " AND T_TOROS_LIDIA.Encierro = 0");
  sql += QStringLiteral(" WHERE T_LIDIAS.A_Ganaderias = ?");
  // Replaces whatever the list held; the animal is appended after the herd, as in the text.
  p = {idGanaderia};
  if (individual) {
    sql += QStringLiteral(" AND T_TOROS_LIDIA.A_Fichas = ?");
    p << idFicha;
  }
  return sql + ordenLidias(orden, QStringLiteral(" ORDER BY T_LIDIAS.FechaLidia DESC, T_LIDIAS.A_Lidias DESC"),
                           QStringLiteral(" ORDER BY T_PLAZAS.Nombre, T_LIDIAS.FechaLidia, T_LIDIAS.A_Lidias"));
}

// Covers every herd and needs no parameters. Within a plaza the newest bullfight comes first,
// whereas ConsultaLidias puts the oldest first.
QString ConsultaTodasLidias(Orden orden) {
  return QString::fromLatin1(kColumnasLidia) + QString::fromLatin1(kOrigenLidia) +
         ordenLidias(orden, QStringLiteral(" ORDER BY T_LIDIAS.FechaLidia DESC, T_LIDIAS.A_Lidias DESC"),
                     QStringLiteral(" ORDER BY T_PLAZAS.Nombre, T_LIDIAS.FechaLidia DESC, T_LIDIAS.A_Lidias DESC"));
}

QString ConsultaToros(qint64 idLidia, db::Params& p, int digitosGuarismo, int digitosNumero) {
  // The order follows the placeholders: digits of the year mark, then the number digits for the
  // animal, its father and its mother, and the bullfight last.
  p = {digitosGuarismo, digitosNumero, digitosNumero, digitosNumero, idLidia};
  // substr cuts the number mask from '0000', so 3 digits give '000' and anything above 4 still
  // gives four. A null number is kept null instead of being formatted. The animal's key comes
  // twice: from the bull row, and from T_FICHAS, where it is null if the record doesn't exist.
  return QStringLiteral(
      "SELECT TL.A_Toros_Lidia, TL.A_Fichas AS A_Fichas_Toro, F.A_Fichas, F.Sigla, "
      "guarismo(F.FechaNacimiento, ?) AS Guarismo, F.Sexo, "
      "CASE WHEN F.Numero IS NULL THEN NULL ELSE formato(F.Numero, substr('0000', 1, ?)) END AS Numero, "
      "F.Nombre, TL.OrdenSalida, TL.Indultado, TL.TrofeoMatador, TL.TrofeoToro, TL.PrecioPesetas, "
      "TL.PrecioEuros, TL.PesoVivo, TL.PesoCanal, TL.ObservacionesA, TL.ObservacionesT, TL.cVideo, "
      "TL.a_trofeos_torero, TL.a_trofeos_toro, TL.A_Toreros, TL.A_Lidias, F.FechaNacimiento, F.NumeroCrotal, "
      "F.NumeroIdentificacion, F.Resena, F.A_Destinos, F.a_explotaciones, F.A_Padre, F.A_Madre, F.FechaAlta, "
      "F.FechaBaja, F.CausaBaja, T_DESTINOS.Descripcion, "
      "P.Sigla AS SiglaP, P.Nombre AS NombreP, "
      "CASE WHEN P.Numero IS NULL THEN NULL ELSE formato(P.Numero, substr('0000', 1, ?)) END AS NumeroP, "
      "P.FechaNacimiento AS FechaNacimientoP, M.Sigla AS SiglaM, M.Nombre AS NombreM, "
      "CASE WHEN M.Numero IS NULL THEN NULL ELSE formato(M.Numero, substr('0000', 1, ?)) END AS NumeroM, "
      "M.FechaNacimiento AS FechaNacimientoM "
      "FROM T_TOROS_LIDIA TL LEFT JOIN T_FICHAS F ON F.A_Fichas = TL.A_Fichas "
      "LEFT JOIN T_DESTINOS ON T_DESTINOS.A_Destinos = F.A_Destinos "
      "LEFT JOIN T_FICHAS P ON P.A_Fichas = F.A_Padre LEFT JOIN T_FICHAS M ON M.A_Fichas = F.A_Madre "
      "WHERE TL.A_Lidias = ? AND TL.Encierro = 0 ORDER BY TL.A_Toros_Lidia");
}

int BuscaPlaza(const QVector<QVariant>& plazas, const QString& texto) {
  // Upper case on both sides makes the search ignore case, but accents still count.
  const QString buscado = texto.toUpper();
  for (int i = 0; i < plazas.size(); ++i)
    if (!plazas[i].isNull() && plazas[i].toString().toUpper() == buscado) return i;
  // Second choice, a name that contains the text anywhere. With "Plaza de Ronda" and "Ronda", the
  // text "ronda" gives 1 through the first loop, while "ron" gives 0 through this one. Empty text
  // is contained in every name.
  for (int i = 0; i < plazas.size(); ++i)
    if (!plazas[i].isNull() && plazas[i].toString().toUpper().contains(buscado)) return i;
  return -1;
}

bool AjustaPrecioLidia(qint64 idLidia) {
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT PrecioEuros, PrecioPesetas FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0"),
      {idLidia});
  // False means there are no bulls to add up. True doesn't mean the price was written, since bulls
  // without prices also end in true.
  if (s.vacio()) return false;
  QVector<core::Precio> precios;
  for (const auto& f : s.filas()) precios.append({f[0], f[1]});
  // Bulls with no price leave the bullfight's own as stored.
  const std::optional<core::Precio> total = core::SumaPrecios(precios);
  if (total)
    bd().update(QStringLiteral("T_LIDIAS"), QStringLiteral("A_Lidias"), idLidia,
                {{QStringLiteral("PrecioEuros"), total->euros}, {QStringLiteral("PrecioPesetas"), total->pesetas}});
  return true;
}

void EliminaToroLidia(qint64 idTorosLidia) {
  db::Database& b = bd();
  // Encierro is tested in the join, so a row where it isn't 0 is still found but comes without a
  // date.
  const db::Snapshot toro = b.snapshot(
      QStringLiteral("SELECT TL.A_Fichas, L.FechaLidia FROM T_TOROS_LIDIA TL LEFT JOIN T_LIDIAS L "
                     "ON L.A_Lidias = TL.A_Lidias AND TL.Encierro = 0 WHERE TL.A_Toros_Lidia = ?"),
      {idTorosLidia});
  if (toro.vacio()) return;
  const QVariant ficha = toro.campo(0);
  const QDate fecha = db::aFecha(toro.campo(1));
  b.transaccion([&] {
    if (!ficha.isNull()) {
      // Scores belong to the animal and not to one bullfight, so they go only with its last row.
      // This count takes in rows of any Encierro.
      const bool otras = b.scalar(QStringLiteral("SELECT count(*) FROM T_TOROS_LIDIA WHERE A_Fichas = ? "
                                                 "AND A_Toros_Lidia <> ?"),
                                  {ficha, idTorosLidia})
                             .toInt() > 0;
      if (!otras) {
        b.execute(QStringLiteral("DELETE FROM T_NOTAS_LIDIA WHERE A_Fichas = ?"), {ficha});
        b.execute(QStringLiteral("UPDATE T_FICHAS SET PuntuaTemp = NULL WHERE A_Fichas = ?"), {ficha});
        // Runs once the notes are deleted and PuntuaTemp is cleared, so it works on the animal
        // without its old scores.
        core::ActualizaPuntuacionFicha(ficha.toInt());
      }
      // Done whether or not the animal has other rows, with the date of this bullfight.
      movements::AnulaSalidaLidia(b, ficha.toLongLong(), fecha);
    }
    b.execute(QStringLiteral("DELETE FROM T_TOROS_LIDIA WHERE A_Toros_Lidia = ?"), {idTorosLidia});
  });
}

void EliminaLidia(qint64 idLidia) {
  db::Database& b = bd();
  b.transaccion([&] {
    // The date is read while the bullfight still exists, since undoing each exit needs it.
    const QDate fecha = db::aFecha(b.scalar(QStringLiteral("SELECT FechaLidia FROM T_LIDIAS WHERE A_Lidias = ?"),
                                            {idLidia}));
    const db::Snapshot toros = b.snapshot(
        QStringLiteral("SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0 "
                       "AND A_Fichas IS NOT NULL"),
        {idLidia});
    for (const auto& fila : toros.filas()) movements::AnulaSalidaLidia(b, fila[0].toLongLong(), fecha);
    // Bulls go before the bullfight they refer to, and after the loop above has used them to find
    // the exits.
    b.execute(QStringLiteral("DELETE FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0"), {idLidia});
    b.execute(QStringLiteral("DELETE FROM T_LIDIAS WHERE A_Lidias = ?"), {idLidia});
  });
}

void QuitaDestinosLidia(qint64 idLidia) {
  db::Database& b = bd();
  b.transaccion([&] {
    // Key and code of the destination are cleared together, so neither is left pointing to it
    // alone.
    b.execute(QStringLiteral("UPDATE T_FICHAS SET A_Destinos = NULL, codDestino = NULL WHERE A_Fichas IN "
                             "(SELECT A_Fichas FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0)"),
              {idLidia});
    // The bullfight's own destination is cleared only if it has bulls, hence the same key bound
    // twice.
    b.execute(QStringLiteral("UPDATE T_LIDIAS SET a_destinos = NULL WHERE A_Lidias = ? AND EXISTS "
                             "(SELECT 1 FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0)"),
              {idLidia, idLidia});
  });
}

Totales TotalesLidia(qint64 idLidia) {
  // An aggregate without GROUP BY gives one row even without bulls: the sums are then null and the
  // count is 0. Null weights and prices are skipped by sum but their rows are counted, so weights
  // of 500 and null give 500 and 2.
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT sum(PesoVivo), sum(PesoCanal), sum(PrecioPesetas), sum(PrecioEuros), count(*) "
                     "FROM T_TOROS_LIDIA WHERE A_Lidias = ? AND Encierro = 0"),
      {idLidia});
  return {s.campo(0), s.campo(1), s.campo(2), s.campo(3), s.campo(4).toInt()};
}

bool HayCategoriasLidia() {
  // The query selects the constant 1, so a null result can only mean that the table is empty.
  return !bd().scalar(QStringLiteral("SELECT 1 FROM T_CATEGORIAS_LIDIA LIMIT 1")).isNull();
}

QString DameNombreTorero(qint64 id) { return lookup("SELECT Nombre FROM T_TOREROS WHERE A_Toreros = ?", id); }
QString DameDescripcionDestino(qint64 id) {
  return lookup("SELECT Descripcion FROM T_DESTINOS WHERE A_Destinos = ?", id);
}
QString DameCodigoDestino(qint64 id) {
  return lookup("SELECT codDestino FROM T_DESTINOS WHERE A_Destinos = ?", id);
}
QString DameNumExplotacionToro(qint64 id) {
  return lookup("SELECT NumExplotacion FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?", id);
}
QString DameNombreExplotacionToro(qint64 id) {
  return lookup("SELECT Nombre FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?", id);
}

QString FotoPredeterminada(qint64 idFicha) {
  const db::Snapshot fotos = bd().snapshot(
      QStringLiteral("SELECT archivo FROM T_FOTOS WHERE A_FICHAS = ? AND predeterminada <> 0 ORDER BY A_FOTOS"),
      {idFicha});
  const QDir carpeta(archivos::ruta(QStringLiteral("fotos")));
  // Several photos may be marked as default; they are tried in key order until one exists as a
  // file in the folder.
  for (const auto& fila : fotos.filas()) {
    const QString nombre = textoDe(fila[0]);
    // An empty name, or one that nombreSeguro refuses, is passed over before a path is built from
    // it.
    if (nombre.isEmpty() || !archivos::nombreSeguro(nombre)) continue;
    const QString ruta = carpeta.filePath(nombre);
    if (QFileInfo(ruta).isFile()) return ruta;
  }
  return {};
}

QString ConsultaCalificaciones(qint64 idFicha, db::Params& p) {
  p = {idFicha};
  // Each description comes through a LEFT JOIN, so an assessment with no category or subcategory
  // is still listed. Entries are sorted by category code, and within a category by key.
  return QStringLiteral(
      "SELECT C.A_Fichas, T_CATEGORIAS_LIDIA.Descripcion AS Categoria, "
      "T_SUBCATEGORIAS_LIDIA.Descripcion AS Subcategoria, T_TIPOS_CALIFICACIONES_LIDIA.Descripcion AS Calificacion, "
      "C.A_Calificaciones_Lidia FROM T_CALIFICACIONES_LIDIA C "
      "LEFT JOIN T_TIPOS_CALIFICACIONES_LIDIA ON C.A_Tipos_Calificaciones_Lidia = "
      "T_TIPOS_CALIFICACIONES_LIDIA.A_Tipos_Calificaciones_Lidia "
      "LEFT JOIN T_CATEGORIAS_LIDIA ON C.A_Categorias_Lidia = T_CATEGORIAS_LIDIA.A_Categorias_Lidia "
      "LEFT JOIN T_SUBCATEGORIAS_LIDIA ON C.A_Subcategorias_Lidia = T_SUBCATEGORIAS_LIDIA.A_Subcategorias_Lidia "
      "WHERE C.A_Fichas = ? ORDER BY T_CATEGORIAS_LIDIA.CodCategoriasLidia, C.A_Calificaciones_Lidia");
}

QString ConsultaPuntuaciones(qint64 idFicha, db::Params& p) {
  p = {idFicha};
  // The description is two steps away: the note leads to its scoring entry, and that entry to its
  // type. A type without an order number is sorted as '0'.
  return QStringLiteral(
      "SELECT N.A_Notas_Calificaciones, N.A_Fichas, T.Descripcion, N.Puntuacion FROM T_NOTAS_LIDIA N "
      "LEFT JOIN T_PUNTUACIONES_LIDIA V ON N.A_Puntuaciones_Lidia = V.A_Puntuaciones_Lidia "
      "LEFT JOIN T_TIPOS_PUNTUACIONES_LIDIA T ON V.A_Tipos_Puntuaciones_Lidia = T.A_Tipos_Puntuaciones_Lidia "
      "WHERE N.A_Fichas = ? ORDER BY val(ifnull(T.Orden, '0')), N.A_Notas_Calificaciones");
}

namespace {
// A matched pair of statements. The first takes one key and returns the text and then the key of
// the row to write; the second takes the text and then that key.
struct FilaTexto {
  const char* sqlLee;
  const char* sqlGuarda;
};
FilaTexto filaTexto(const QString& modo) {
  // The comparison is exact and case-sensitive; any other mode reads and writes the herd's text.
  // For an animal with several bull rows, the one with the lowest key is used.
  if (modo == QLatin1String("Lidia"))
    return {"SELECT retienta, A_Toros_Lidia FROM T_TOROS_LIDIA WHERE A_Fichas = ? ORDER BY A_Toros_Lidia LIMIT 1",
            "UPDATE T_TOROS_LIDIA SET retienta = ? WHERE A_Toros_Lidia = ?"};
  return {"SELECT datosacceso, A_Ganaderias FROM T_GANADERIAS WHERE A_Ganaderias = ?",
          "UPDATE T_GANADERIAS SET datosacceso = ? WHERE A_Ganaderias = ?"};
}
}  // namespace

QString LeeTextoRetienta(const QString& modo, qint64 ficha, qint64 idGanaderia) {
  const FilaTexto f = filaTexto(modo);
  // The key must suit the statement chosen by filaTexto: the animal for "Lidia", the herd
  // otherwise.
  const db::Snapshot s =
      bd().snapshot(QString::fromLatin1(f.sqlLee), {modo == QLatin1String("Lidia") ? ficha : idGanaderia});
  return s.vacio() ? QString() : textoDe(s.campo(0));
}

bool GuardaTextoRetienta(const QString& modo, qint64 ficha, qint64 idGanaderia, const QString& texto) {
  const FilaTexto f = filaTexto(modo);
  const db::Snapshot s =
      bd().snapshot(QString::fromLatin1(f.sqlLee), {modo == QLatin1String("Lidia") ? ficha : idGanaderia});
  // The text is only updated, never inserted, so without a row nothing is stored and the caller
  // gets false.
  if (s.vacio()) return false;
  // A null QString is replaced by an empty one, so the column receives empty text and not NULL.
  // The key is the one just read, which keeps reading and writing on the same row.
  bd().execute(QString::fromLatin1(f.sqlGuarda), {texto.isNull() ? QStringLiteral("") : texto, s.campo(1)});
  return true;
}

qint64 AnadeToroExpress(db::Database& b, qint64 idLidia, qint64 idFicha, qint64 idGanaderia) {
  // Sets just the three keys and leaves the other columns to the table's defaults. It runs on the
  // database passed in, opens no transaction, and returns the key of the new row. It makes no
  // check for the same animal already being in the bullfight.
  return b.insert(QStringLiteral("T_TOROS_LIDIA"), {{QStringLiteral("A_Lidias"), idLidia},
                                                    {QStringLiteral("A_Fichas"), idFicha},
                                                    {QStringLiteral("A_Ganaderias"), idGanaderia}});
}

}  // namespace bullfights
