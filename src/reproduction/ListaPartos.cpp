/*
 * Serves the calf list of the calvings window: its column layout, the normalising and duplicate
 * check of identification numbers, the lookups about dams and sires, and the conversion of a
 * listed row into the structure that is saved. The list holds plain text cells, so the column
 * positions are the contract between the headings, the widths and the conversion. A typed number
 * should be rewritten before it is checked for duplicates, because the check compares text
 * exactly.
 */
#include "reproduction/ListaPartos.h"

#include <QDate>

#include "core/Globales.h"
#include "core/Guarismo.h"
#include "core/Mensajes.h"

namespace reproduction {

// FilaDeCeldas reads cells by these positions, counted from 0, so a column can't be moved or
// inserted here without changing the indexes there and the widths below.
QStringList CabecerasParto() {
  return {"Sigla",       "F.Nac.",         "Sx",           "Num.Id.",        "Nombre",
          "N.Madre",     "Num.Id.Madre",   "N.Padre",      "Num.Id.Padre",   "AfichasMadre",
          "AfichasPadre", "idExplotaciones", "idRaza",     "Resenas",        "a_fichasTemp",
          "a_destinos",  "ExplotacionDestino", "Reproductor", "numeroextremadura", "nombreExplotacion",
          "municipioExplotacion", "idProvincia", "aborto", "Fecha Baja",  "Fecha Alta",
          "Crotal Antiguo"};
}

// One width per heading, in the same order. The first nine are shown; the other 17 are 0 and carry
// ids and data for the save.
QVector<int> AnchosParto() {
  return {400, 1000, 300, 2000, 1758, 1000, 1458, 1000, 1500, 0, 0, 0, 0,
          0,   0,    0,   0,    0,    0,    0,    0,    0,    0, 0, 0, 0};
}

// Results beginning with "ES" are returned untouched when passed in again, so calling this twice
// does no harm. Eight characters or fewer count as a short number and are only put in upper case.
QString ReescribeNumeroIdentificacion(const QString& texto) {
  const QString t = texto.toUpper();
  if (t.isEmpty() || t.size() <= 8 || t.startsWith(QLatin1String("ES"))) return t;
  // Over 14 characters, the first four are replaced by "ES": 0724012345678901 becomes
  // ES012345678901.
  if (t.size() > 14) return QStringLiteral("ES") + t.mid(4);
  bool numero = false;
  t.left(2).toInt(&numero);
  // From 9 to 14 characters, a text whose first two don't read as a number isn't rewritten.
  if (!numero) return t;
  // Drops the first three characters and moves the last one to the front, after "ES0"; the length
  // stays the same. 12345678901234 gives "ES0", "4" and "4567890123", that is ES044567890123.
  return QStringLiteral("ES0") + t.right(1) + t.mid(3, t.size() - 4);
}

bool ExisteNumeroIdentificacion(const QString& numero, const QStringList& listados) {
  if (ExisteNumeroIdentificacionFicha(numero)) return true;
  for (const QString& n : listados)
    if (!n.isEmpty() && n == numero) return true;
  return false;
}

db::Snapshot RazasParto() { return core::bd().snapshot(QStringLiteral("select * from t_razas")); }

bool HayTiposCaracteristicas() {
  return core::bd().scalar(QStringLiteral("SELECT count(*) FROM T_TIPOS_CARACTERISTICAS")).toInt() > 0;
}

// An apartado must exist for a row to appear, while a missing subapartado or type only leaves its
// columns empty. Null and '' are treated alike when choosing between the two descriptions and the
// two codes.
db::Snapshot CaracteristicasHeredables(qint32 idProgenitor, bool madre) {
  // Hereda compared exactly, as the save copies them. A row without a code
  // of its own shows its characteristic's.
  return core::bd().snapshot(
      QStringLiteral(
          "SELECT a.Descripcion AS Apartado, s.Descripcion AS Subapartado, "
          "CASE WHEN ifnull(t.Descripcion, '') <> '' THEN t.Descripcion ELSE t.DescripcionH END AS Descripcion, "
          "CASE WHEN ifnull(c.CodCaracteristica, '') <> '' THEN c.CodCaracteristica ELSE t.CodCaracteristica END "
          "AS Cod FROM T_CARACTERISTICAS c "
          "JOIN T_APARTADOS a ON a.A_Apartados = c.A_Apartados "
          "LEFT JOIN T_SUBAPARTADOS s ON s.A_SubAPartados = c.A_SubApartados "
          "LEFT JOIN T_TIPOS_CARACTERISTICAS t ON t.A_Tipos_Caracteristicas = c.A_Tipos_Caracteristicas "
          "WHERE c.A_Fichas = ? AND a.Hereda = ? COLLATE BINARY ORDER BY a.Descripcion, c.A_Caracteristricas"),
      {idProgenitor, madre ? QStringLiteral("M") : QStringLiteral("P")});
}

QVector<qint32> BuscaProgenitores(const animals::CondicionSeleccion& c) {
  db::Snapshot s = animals::ListaSeleccion(c, animals::AlcanceSeleccion::Todas, animals::OrdenSeleccion::Numero);
  QVector<qint32> r;
  for (s.moveFirst(); !s.eof(); s.moveNext()) r << s.campo(QStringLiteral("A_Fichas")).toInt();
  return r;
}

Progenitor DatosProgenitor(qint32 id, const QString& letra) {
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT sigla, fechanacimiento, nombre, numero, numeroidentificacion FROM T_FICHAS "
                     "WHERE A_Fichas = ?"),
      {id});
  Progenitor p;
  // An id without a record returns the default, with `existe` false and empty texts.
  if (s.vacio()) return p;
  p.existe = true;
  const QDate nac = db::aFecha(s.campo(QStringLiteral("fechanacimiento")));
  const QString numero = core::LeeCampo(s, QStringLiteral("numero"));
  bool ok = false;
  const int n = numero.toInt(&ok);
  // The code is sigla, birth figure, letter and number. A number that reads as an integer is
  // padded to three digits, 7 to "007", while 1234 stays whole; other text is added as it is.
  // Without a valid birth date the figure is left out.
  p.cg = core::LeeCampo(s, QStringLiteral("sigla")) +
         (nac.isValid() ? core::DameGuarismo(nac.toString(Qt::ISODate), 3, false) : QString()) + letra +
         (ok ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : numero);
  p.nombre = core::LeeCampo(s, QStringLiteral("nombre"));
  p.identificacion = core::LeeCampo(s, QStringLiteral("numeroidentificacion"));
  return p;
}

// value() gives an empty text for a cell past the end, so a short row yields defaults rather than
// failing; an empty or non-numeric id becomes 0. Cells 5 to 8 are for display and aren't read.
FilaParto FilaDeCeldas(const QStringList& c) {
  FilaParto f;
  f.sigla = c.value(0);
  f.nacimiento = QDate::fromString(c.value(1), QStringLiteral("dd/MM/yyyy"));
  f.sexo = c.value(2);
  f.numeroIdentificacion = c.value(3);
  f.nombre = c.value(4);
  f.madre = c.value(9).toInt();
  f.padre = c.value(10).toInt();
  f.idExplotacion = c.value(11).toInt();
  // An empty breed cell leaves idRaza at its initial value, which keeps "no breed given" apart
  // from a converted 0.
  if (!c.value(12).isEmpty()) f.idRaza = c.value(12).toInt();
  f.resenas = c.value(13);
  f.idTemporal = c.value(14).toInt();
  f.idDestino = c.value(15).toInt();
  f.explotacionDestino = c.value(16);
  f.reproductor = c.value(17) == QLatin1String("1");
  f.numeroExtremadura = c.value(18) == QLatin1String("0") ? QString() : c.value(18);
  f.nombreExplotacion = c.value(19);
  f.municipioExplotacion = c.value(20);
  f.idProvincia = c.value(21);
  f.aborto = c.value(22) == QLatin1String("Verdadero");
  // This cell alone is read as an ISO date; birth and registration use day/month/year. A text in
  // the wrong format gives an invalid date, without an error.
  f.fechaBaja = QDate::fromString(c.value(23), Qt::ISODate);
  f.fechaAlta = QDate::fromString(c.value(24), QStringLiteral("dd/MM/yyyy"));
  f.crotalAntiguo = c.value(25);
  return f;
}

}  // namespace reproduction
