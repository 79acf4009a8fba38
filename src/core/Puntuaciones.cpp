/*
 * Builds the text summaries of an animal's scores from the note tables and stores them on its row
 * in T_FICHAS. A rebuild reads the notes grouped by animal, joins each group into one text and
 * updates the rows whose text differs, so the notes must be stored before it is called. Only
 * RecalculaPuntuaciones opens a transaction of its own. Putting saved rows back does not refresh
 * the summaries.
 */
#include "core/Puntuaciones.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Db.h"

namespace core {

// REPLACE swaps the whole row, so a column absent from the snapshot would not keep its value. Rows
// added to the table since the snapshot was read are left there, and an empty snapshot changes
// nothing.
void ReponeFilas(db::Database& bd, const QString& tabla, const db::Snapshot& filas) {
  QStringList columnas;
  for (int i = 0; i < filas.columnas().cuenta(); ++i) columnas << db::cita(filas.columnas().nombre(i));
  const QString sql = QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                          .arg(db::cita(tabla), columnas.join(QLatin1Char(',')), db::marcas(columnas.size()));
  for (const auto& f : filas.filas()) bd.execute(sql, f);
}

namespace {

using Ficha = std::optional<qint32>;  // nullopt: every animal
using Items = QHash<qint32, QStringList>;

// Each query gives the animal and one item, in the summary's order; %1 is
// the condition on the animal.
const QString kTienta = QStringLiteral(
    "SELECT n.A_Fichas, p.CodPuntuacionTienta FROM T_NOTAS_TIENTA n "
    "LEFT JOIN T_PUNTUACIONES_TIENTA p ON p.A_Puntuaciones_Tienta = n.A_Puntuaciones_Tienta "
    "LEFT JOIN T_TIPOS_PUNTUACIONES_TIENTA t ON t.A_Tipos_Puntuaciones_Tienta = p.A_Tipos_Puntuaciones_Tienta "
    "%1 ORDER BY n.A_Fichas, val(t.Orden), n.rowid");
// Lidia items keep the order of Orden as stored, not its numeric value.
const QString kLidia = QStringLiteral(
    "SELECT n.A_Fichas, n.Puntuacion FROM T_NOTAS_LIDIA n "
    "LEFT JOIN T_PUNTUACIONES_LIDIA p ON p.A_Puntuaciones_Lidia = n.A_Puntuaciones_Lidia "
    "LEFT JOIN T_TIPOS_PUNTUACIONES_LIDIA t ON t.A_Tipos_Puntuaciones_Lidia = p.A_Tipos_Puntuaciones_Lidia "
    "%1 ORDER BY n.A_Fichas, t.Orden, n.rowid");
// The LEFT JOINs keep a note whose score is gone, as a null item. rowid settles ties, so equal
// Orden values give the same text each time.
const QString kEsquema = QStringLiteral(
    "SELECT n.A_Fichas, p.CodPuntuacionEsquema FROM T_NOTAS_ESQUEMA n "
    "LEFT JOIN T_PUNTUACIONES_ESQUEMA p ON p.A_Puntuaciones_Esquema = n.A_Puntuaciones_Esquema "
    "LEFT JOIN T_TIPOS_PUNTUACIONES_ESQUEMA t ON t.A_Tipos_Puntuaciones_Esquema = p.A_Tipos_Puntuaciones_Esquema "
    "%1 ORDER BY n.A_Fichas, val(t.Orden), n.rowid");

Items leeItems(const QString& consulta, const Ficha& ficha) {
  db::Params p;
  if (ficha) p << *ficha;
  // The condition and its parameter hang on the same test, so the number of placeholders and of
  // values agree.
  const db::Snapshot rs = bd().snapshot(consulta.arg(ficha ? QStringLiteral("WHERE n.A_Fichas = ?") : QString()), p);
  Items r;
  for (const auto& f : rs.filas()) r[static_cast<qint32>(f[0].toLongLong())] << TextoDeValor(f[1]);
  return r;
}

// Joined with blanks; empty items at the start leave no trace.
QString uneConBlancos(const QStringList& items) {
  QString r;
  // An empty item after the first text does leave its blank: "", "A", "", "B" gives "A", then "A
  // ", then "A  B" with two blanks.
  for (const QString& i : items) r = r.isEmpty() ? i : r + QLatin1Char(' ') + i;
  return r;
}

// Stores resumen(animal) in `campo` of the animal, or of every animal, where
// it differs. Gives the number of animals.
int escribeResumenes(const QString& campo, const Ficha& ficha, const std::function<QString(qint32)>& resumen) {
  db::Database& b = bd();
  db::Params p;
  if (ficha) p << *ficha;
  // `campo` becomes part of the SQL as it is, so it must be a fixed column name and not text from
  // the user.
  const db::Snapshot rs = b.snapshot(QStringLiteral("SELECT A_Fichas, %1 FROM T_FICHAS %2")
                                         .arg(campo, ficha ? QStringLiteral("WHERE A_Fichas = ?") : QString()),
                                     p);
  db::Preparada q(b, QStringLiteral("UPDATE T_FICHAS SET %1 = ? WHERE A_Fichas = ?").arg(campo));
  for (const auto& f : rs.filas()) {
    const qint32 id = static_cast<qint32>(f[0].toLongLong());
    const QString nuevo = resumen(id);
    // A NULL column is written even when the new summary is empty, so it ends up as text.
    if (!f[1].isNull() && f[1].toString() == nuevo) continue;
    // uneConBlancos gives a null string for an animal without scores; it is made empty, not null,
    // before it is bound.
    q.ejecuta({nuevo.isNull() ? QString(QLatin1String("")) : nuevo, id});
  }
  // Counts the animals found, not the rows changed: 50 animals with 3 new summaries give 50, and 0
  // means there was no animal.
  return rs.recordCount();
}

int reescribePuntuaTemp(const Ficha& ficha) {
  const Items tienta = leeItems(kTienta, ficha);
  const Items lidia = leeItems(kLidia, ficha);
  // Both sets of scores are read once and looked up by animal; one without notes gets an empty
  // list. The slash appears only between two texts, so lidia scores alone give "7 8".
  return escribeResumenes(QStringLiteral("PuntuaTemp"), ficha, [&](qint32 id) {
    const QString t = uneConBlancos(tienta.value(id));
    const QString l = uneConBlancos(lidia.value(id));
    if (!t.isEmpty() && !l.isEmpty()) return t + QLatin1Char('/') + l;
    return t.isEmpty() ? l : t;
  });
}

}  // namespace

// The id is taken literally: -1 means every animal only in RecalculaPuntuaciones.
void ActualizaPuntuacionFicha(qint32 idFicha) { reescribePuntuaTemp(idFicha); }

void ActualizaPuntuacionEsquema(qint32 idFicha) {
  const Items esquema = leeItems(kEsquema, idFicha);
  escribeResumenes(QStringLiteral("puntuaesquema"), idFicha,
                   [&](qint32 id) { return uneConBlancos(esquema.value(id)); });
}

int RecalculaPuntuaciones(qint32 idFicha) {
  int n = 0;
  // The message waits until the transaction is over, so success is not announced for rows still
  // unsaved.
  bd().transaccion([&] { n = reescribePuntuaTemp(idFicha == -1 ? Ficha() : Ficha(idFicha)); });
  if (n > 0)
    MuestraInformacion(QStringLiteral("Puntuaciones escritas correctamente"));
  else if (idFicha == -1)
    MuestraAviso(QStringLiteral("No hay ningún ejemplar: no se ha escrito ninguna puntuación."));
  else
    MuestraAviso(QStringLiteral("No existe el ejemplar: no se ha escrito ninguna puntuación."));
  return n;
}

QString DameCodigosTienta(qint32 idFicha) {
  // In the order the scores were stored; a missing code leaves its hyphen.
  const db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT p.CodPuntuacionTienta FROM T_NOTAS_TIENTA n "
                     "LEFT JOIN T_PUNTUACIONES_TIENTA p ON p.A_Puntuaciones_Tienta = n.A_Puntuaciones_Tienta "
                     "WHERE n.A_Fichas = ? ORDER BY n.rowid"),
      {idFicha});
  QStringList codigos;
  for (const auto& f : rs.filas()) codigos << TextoDeValor(f[0]);
  // Unlike uneConBlancos, join keeps empty codes wherever they stand: "A", "", "B" gives "A--B".
  // No notes give an empty text.
  return codigos.join(QLatin1Char('-'));
}

}  // namespace core
