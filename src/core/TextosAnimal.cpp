/*
 * Builds the texts that describe an animal's tienta and its lidia, each from a fresh query by the
 * animal's id. DameDatosTienta and DameTextoTienta read the same single row through tienta and
 * differ only in how they word it, while DameCalificacionesTienta gives one line for each grade.
 * An animal without rows gives an empty text. DameTextoLidia also ends its line with the result of
 * DameCodigosTienta.
 */
#include "core/TextosAnimal.h"

#include <QStringList>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Puntuaciones.h"

namespace core {

namespace {

const QChar kCR(13);

// The animal's first tienta with its tester's name.
db::Snapshot tienta(qint32 idFicha) {
  // "First" goes by rowid, not by FechaTienta. The LEFT JOIN keeps a tienta that has no matching
  // torero, with a Null Probador.
  return bd().snapshot(QStringLiteral("SELECT ti.FechaTienta, ti.ObserAnimal, t.Nombre AS Probador FROM T_TIENTAS ti "
                                      "LEFT JOIN T_TOREROS t ON t.A_Toreros = ti.A_Toreros "
                                      "WHERE ti.A_Fichas = ? ORDER BY ti.rowid LIMIT 1"),
                       {idFicha});
}

}  // namespace

QString DameCalificacionesTienta(qint32 idFicha) {
  // Rows whose category has no code come first, since IS NOT NULL gives 0 for them; the rest
  // follow by the value of the code, and equal ones by rowid. The LEFT JOINs keep a grade whose
  // catalogue rows are missing.
  db::Snapshot rs = bd().snapshot(
      QStringLiteral("SELECT c.Descripcion AS Categoria, s.Descripcion AS Subcategoria, "
                     "t.Descripcion AS Calificacion, t.Descripcionh AS CalificacionH FROM T_CALIFICACIONES_TIENTA k "
                     "LEFT JOIN T_CATEGORIAS_TIENTA c ON c.A_Categorias_Tienta = k.A_Categorias_Tienta "
                     "LEFT JOIN T_SUBCATEGORIAS_TIENTA s ON s.A_Subcategorias_Tienta = k.A_Subcategorias_Tienta "
                     "LEFT JOIN T_TIPOS_CALIFICACIONES_TIENTA t "
                     "ON t.A_Tipos_Calificaciones_Tienta = k.A_Tipos_Calificaciones_Tienta "
                     "WHERE k.A_Fichas = ? "
                     "ORDER BY c.CodCategoriasTienta IS NOT NULL, val(c.CodCategoriasTienta), k.rowid"),
      {idFicha});
  QStringList lineas;
  for (; !rs.eof(); rs.moveNext()) {
    // The female wording when there is one.
    QString calificacion = LeeCampo(rs, QStringLiteral("CalificacionH"));
    if (calificacion.isEmpty()) calificacion = LeeCampo(rs, QStringLiteral("Calificacion"));
    // Both blanks are added even when a part is empty.
    lineas << LeeCampo(rs, QStringLiteral("Categoria")) + QLatin1Char(' ') +
                  LeeCampo(rs, QStringLiteral("Subcategoria")) + QLatin1Char(' ') + calificacion;
  }
  return lineas.join(kCR);
}

QString DameDatosTienta(qint32 idFicha, bool soloObservaciones) {
  const db::Snapshot rs = tienta(idFicha);
  if (rs.vacio()) return {};
  if (soloObservaciones) return LeeCampo(rs, QStringLiteral("ObserAnimal"));
  // The " / " stays even when there is no tester, unlike the " por " of DameTextoTienta.
  return LeeCampo(rs, QStringLiteral("FechaTienta")) + QStringLiteral(" / ") + LeeCampo(rs, QStringLiteral("Probador"));
}

QString DameTextoTienta(qint32 idFicha, bool resumido, bool anexarTexto, const QString& texto) {
  const db::Snapshot rs = tienta(idFicha);
  if (rs.vacio()) return {};
  const QString observaciones = LeeCampo(rs, QStringLiteral("ObserAnimal"));
  // This case leaves out date and tester. `texto` is used only here: without `resumido`,
  // `anexarTexto` changes nothing and the full text below is given.
  if (resumido && anexarTexto) return observaciones + kCR + texto;
  // No " por " with nothing after it when the tienta has no torero.
  const QString probador = LeeCampo(rs, QStringLiteral("Probador"));
  const QString linea =
      LeeCampo(rs, QStringLiteral("FechaTienta")) + (probador.isEmpty() ? QString() : QStringLiteral(" por ") + probador);
  return resumido ? linea : linea + kCR + observaciones;
}

// Takes the first row by rowid whose Encierro is 0 or Null; ifnull is needed because NOT Null is
// Null, which would drop the row.
QString DameTextoLidia(qint32 idFicha, bool soloObservaciones) {
  // Encierro rows point at another table: they are not lidias.
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT tl.ObservacionesA, l.FechaLidia, p.Nombre AS Plaza, t.Nombre AS Torero "
                                   "FROM T_TOROS_LIDIA tl "
                                   "LEFT JOIN T_LIDIAS l ON l.A_Lidias = tl.A_Lidias "
                                   "LEFT JOIN T_TOREROS t ON t.A_Toreros = tl.A_Toreros "
                                   "LEFT JOIN T_PLAZAS p ON p.A_Plazas = l.A_Plazas "
                                   "WHERE tl.A_Fichas = ? AND NOT ifnull(tl.Encierro, 0) ORDER BY tl.rowid LIMIT 1"),
                    {idFicha});
  if (rs.vacio()) return {};
  if (soloObservaciones) return LeeCampo(rs, QStringLiteral("ObservacionesA"));
  const QString sep = QStringLiteral("   ");
  // The three-blank separators stay when a field is empty, so the parts keep their order and
  // number.
  return LeeCampo(rs, QStringLiteral("FechaLidia")) + sep + LeeCampo(rs, QStringLiteral("Plaza")) + sep +
         LeeCampo(rs, QStringLiteral("Torero")) + sep + DameCodigosTienta(idFicha);
}

}  // namespace core
