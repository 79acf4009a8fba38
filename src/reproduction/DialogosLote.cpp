/*
 * Supplies the lists behind the cow and lot dialogs and writes what those dialogs change. Both
 * list queries start from the same column text, so the row searches can look a field up by name in
 * either result. The writing functions compare the dates first and return the refusal text before
 * touching the database, so an empty text means that no check refused. Missing dates travel as
 * invalid QDate values and are stored as Null.
 */
#include "reproduction/DialogosLote.h"

namespace reproduction {

namespace {
// The reverse of db::aFecha for these tables: an open end must reach the database as Null, because
// ModificaLote finds open stays with IS NULL.
QVariant fecha(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }

// Ends in a blank so that a WHERE clause can be appended directly. Numero is the padded text and
// NumeroGuardado the stored value; BuscaNumeroSemental needs the second one, so it must stay in
// the list.
const QString kColumnas = QStringLiteral(
    "SELECT T_FICHAS.A_Fichas AS A_Fichas, T_FICHAS.Sigla AS Sigla, T_FICHAS.Sexo AS Sexo, "
    "formato(T_FICHAS.Numero, '0000') AS Numero, guarismo(T_FICHAS.FechaNacimiento, 2) AS Guarismo, "
    "T_FICHAS.FechaNacimiento AS FechaNacimiento, T_FICHAS.NumeroIdentificacion AS NumeroIdentificacion, "
    "T_FICHAS.Nombre AS Nombre, T_FICHAS.NumeroCrotal AS NumeroCrotal, T_DESTINOS.CodDestino AS codDestino, "
    "T_FICHAS.A_Ganaderias AS A_Ganaderias, T_FICHAS.Numero AS NumeroGuardado "
    "FROM T_FICHAS LEFT JOIN T_DESTINOS ON T_DESTINOS.A_Destinos = T_FICHAS.A_Destinos "
    "LEFT JOIN T_FICHAS AS T_FICHASP ON T_FICHASP.A_Fichas = T_FICHAS.A_Padre "
    "LEFT JOIN T_FICHAS AS T_FICHASM ON T_FICHASM.A_Fichas = T_FICHAS.A_Madre ");
}  // namespace

// The animal's key closes both orders, so cows with the same name or birth date keep a stable
// order between calls. The row with key 1 is kept out of the list, as it is in the sire list.
db::Snapshot VacasParaLote(db::Database& bd, bool porFechaNacimiento) {
  return bd.snapshot(kColumnas +
                     QStringLiteral("WHERE T_DESTINOS.CodDestino = 'G' AND T_FICHAS.Sexo = 'H' "
                                    "AND T_FICHAS.A_Fichas <> 1 ORDER BY ") +
                     (porFechaNacimiento ? QStringLiteral("T_FICHAS.FechaNacimiento, T_FICHAS.A_Fichas")
                                         : QStringLiteral("T_FICHAS.Nombre, T_FICHAS.A_Fichas")));
}

db::Snapshot SementalesParaLote(db::Database& bd, qint32 idGanaderia, bool todasGanaderias, bool porNumero) {
  db::Params p;
  // The description is folded before it is compared, so the two literals must stay in capitals and
  // without accents.
  QString where = QStringLiteral(
      "WHERE pliega(T_DESTINOS.Descripcion) IN ('SEMENTAL', 'GANADERIA') AND T_FICHAS.Sexo = 'M' "
      "AND T_FICHAS.A_Fichas <> 1 ");
  // The condition and its value are added together, which keeps placeholders and parameters equal
  // in number. For every herd, idGanaderia is ignored.
  if (!todasGanaderias) {
    where += QStringLiteral("AND T_FICHAS.A_Ganaderias = ? ");
    p << idGanaderia;
  }
  return bd.snapshot(kColumnas + where +
                         (porNumero ? QStringLiteral("ORDER BY val(T_FICHAS.Numero), T_FICHAS.Nombre, T_FICHAS.A_Fichas")
                                    : QStringLiteral("ORDER BY T_FICHAS.Nombre, T_FICHAS.A_Fichas")),
                     p);
}

// Folds both sides and walks the rows in list order, so the first hit depends on how the list was
// sorted. An unknown field gives -1, and an empty search text matches the first row, if there is
// one.
int BuscaPorInicio(const db::Snapshot& s, const QString& campo, const QString& texto) {
  const int c = s.columnas().indice(campo);
  if (c < 0) return -1;
  const QString buscado = db::pliegaTexto(texto);
  for (int i = 0; i < s.recordCount(); ++i)
    if (db::pliegaTexto(s.filas()[i][c].toString()).startsWith(buscado)) return i;
  return -1;
}

// Works in two passes over the rows. With the numbers 5, 34 and 120 in that order, typing "012"
// becomes 12 and finds 120 by its first digits; typing 13 matches no beginning, so the second pass
// gives 34.
int BuscaNumeroSemental(const db::Snapshot& s, const QString& texto) {
  const int c = s.columnas().indice(QStringLiteral("NumeroGuardado"));
  if (c < 0) return -1;
  const qint64 n = static_cast<qint64>(db::val(texto));
  // Going through a number drops the leading zeros; the stored value gets the same treatment
  // below, so "0012" and "12" compare as equal.
  const QString digitos = QString::number(n);
  for (int i = 0; i < s.recordCount(); ++i)
    if (QString::number(static_cast<qint64>(db::val(s.filas()[i][c].toString()))).startsWith(digitos)) return i;
  // Takes the first greater number in row order, which is the nearest one only when the list was
  // asked for by number.
  for (int i = 0; i < s.recordCount(); ++i)
    if (db::val(s.filas()[i][c].toString()) > static_cast<double>(n)) return i;
  return -1;
}

bool FechasVacaLote(db::Database& bd, qint32 idHembraLote, QDate& inicio, QDate& fin) {
  const db::Snapshot s = bd.snapshot(
      QStringLiteral("SELECT FechaInicio, FechaFin FROM T_HEMBRAS_LOTE WHERE A_Hembras_Lote = ?"), {idHembraLote});
  // Without a row, inicio and fin keep whatever the caller had in them.
  if (!s.hayFila()) return false;
  inicio = db::aFecha(s.campo(0));
  fin = db::aFecha(s.campo(1));
  return true;
}

QString AnadeVacaLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idVaca, const QDate& inicio,
                      const QDate& fin) {
  // Equal dates pass, so a stay of a single day is accepted.
  if (fin.isValid() && fin < inicio) return kFinAntesDeInicio;
  bd.insert(QStringLiteral("T_HEMBRAS_LOTE"), {{QStringLiteral("FechaInicio"), fecha(inicio)},
                                               {QStringLiteral("FechaFin"), fecha(fin)},
                                               {QStringLiteral("A_Fichas_Vaca"), idVaca},
                                               {QStringLiteral("A_Lotes"), idLote},
                                               {QStringLiteral("A_Fichas_Semental"), idSemental}});
  return {};
}

QString ModificaVacaLote(db::Database& bd, qint32 idHembraLote, qint32 idLote, qint32 idVaca, const QDate& inicio,
                         const QDate& fin) {
  const db::Snapshot l =
      bd.snapshot(QStringLiteral("SELECT FechaInicio, FechaFin FROM T_LOTES WHERE A_Lotes = ?"), {idLote});
  // A lot that does not exist or has no date on one side gives an invalid limit, and the checks
  // below then skip that side.
  const QDate iniLote = l.hayFila() ? db::aFecha(l.campo(0)) : QDate();
  const QDate finLote = l.hayFila() ? db::aFecha(l.campo(1)) : QDate();
  if (iniLote.isValid() && inicio < iniLote)
    return QStringLiteral("No es posible añadir una vaca con fecha de inicio \r\n anterior a la creación del lote");
  // For a lot ending on 30 June, a stay ending on 5 July is refused, while one with no end is
  // accepted.
  if (finLote.isValid() && fin.isValid() && fin > finLote)
    return QStringLiteral("No es posible añadir una vaca con fecha de inicio o fecha de fin \r\n fuera del intervalo "
                          "de inicio y fin del lote");
  if (fin.isValid() && fin < inicio) return kFinAntesDeInicio;
  bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET FechaInicio = ?, FechaFin = ?, A_Fichas_Vaca = ?, A_Lotes = ? "
                            "WHERE A_Hembras_Lote = ?"),
             {fecha(inicio), fecha(fin), idVaca, idLote, idHembraLote});
  return {};
}

qint32 AnadeLote(db::Database& bd, qint32 idSemental, qint32 idGanaderia, const QDate& inicio, const QDate& fin,
                 QString* error) {
  if (fin.isValid() && fin < inicio) {
    // Written only on refusal; after a success the caller's text is unchanged, so the returned key
    // is what tells the two apart.
    if (error) *error = kFinAntesDeInicio;
    return 0;
  }
  return static_cast<qint32>(bd.insert(QStringLiteral("T_LOTES"), {{QStringLiteral("FechaInicio"), fecha(inicio)},
                                                                   {QStringLiteral("FechaFin"), fecha(fin)},
                                                                   {QStringLiteral("A_Fichas"), idSemental},
                                                                   {QStringLiteral("A_Ganaderias"), idGanaderia}}));
}

QString ModificaLote(db::Database& bd, qint32 idLote, qint32 idSemental, qint32 idGanaderia, const QDate& inicio,
                     const QDate& fin, qint32 idExplotacion, bool ajustaVacas) {
  if (fin.isValid() && fin < inicio) return kFinAntesDeInicio;
  // The lot and its cows' ends change together; if the second update fails, the lot must not keep
  // the new end alone.
  bd.transaccion([&] {
    bd.execute(QStringLiteral("UPDATE T_LOTES SET FechaInicio = ?, FechaFin = ?, A_Fichas = ?, A_Ganaderias = ?, "
                              "A_Explotaciones = ? WHERE A_Lotes = ?"),
               {fecha(inicio), fecha(fin), idSemental, idGanaderia, idExplotacion, idLote});
    // Open stays are closed too, not just those that run past the end. With an end of 2024-06-30,
    // stays ending 2024-07-15 or still open get 2024-06-30, and one ending 2024-05-01 is kept.
    // Only the first ten characters are compared, so a time stored after the date does not make
    // the same day count as later.
    if (ajustaVacas && fin.isValid())
      bd.execute(QStringLiteral("UPDATE T_HEMBRAS_LOTE SET FechaFin = ? WHERE A_Lotes = ? "
                                "AND (FechaFin IS NULL OR substr(FechaFin, 1, 10) > ?)"),
                 {fecha(fin), idLote, fecha(fin)});
  });
  return {};
}

}  // namespace reproduction
