/*
 * Opens and empties a farm's register book in T_REGISTRO, and cleans the characteristics and lidia
 * notes tables. HojaInicialParaApertura is to be asked first: the sheet it gives goes on to
 * AbreLibro, which does not look for an earlier opening itself and would write a second set of
 * entries. The clean-ups are single statements run through limpia. Nothing is kept in memory
 * between calls; all the state is in the database.
 */
#include "tools/LibroRegistro.h"

#include "core/Globales.h"
#include "platform/Db.h"

namespace tools {

namespace {
using core::bd;
const QString kApertura = QString::fromLatin1(kCausaApertura);

// One clean-up statement in its own transaction; gives the rows it touched.
int limpia(const QString& sql) {
  int n = 0;
  bd().transaccion([&] { n = bd().execute(sql); });
  return n;
}
}  // namespace

std::optional<int> HojaInicialParaApertura(qint64 idExplotacion) {
  // Only rows with the opening cause count, so a book that already holds other entries can still
  // be opened.
  const bool abierto =
      bd().scalar(QStringLiteral("SELECT count(*) FROM T_REGISTRO WHERE A_Explotaciones = ? AND Causa = ?"),
                  {idExplotacion, kApertura})
          .toInt() > 0;
  if (abierto) return std::nullopt;
  db::Snapshot conf = bd().snapshot(QStringLiteral("SELECT HojaInicial FROM T_REGISTROCONF WHERE a_Explotaciones = ?"),
                                    {idExplotacion});
  // Without a configuration row there is no sheet to start from; the caller gets the same empty
  // result as for a book already opened.
  if (conf.vacio()) return std::nullopt;
  conf.moveFirst();
  return conf.campo(QStringLiteral("HojaInicial")).toInt();
}

int AbreLibro(qint64 idExplotacion, const QDate& fecha, int hojaInicial) {
  db::Database& b = bd();
  // Present on that day: no exit date, or an exit after it.
  db::Snapshot animales = b.snapshot(QStringLiteral("SELECT A_Fichas, Reproductor FROM T_FICHAS "
                                                    "WHERE A_Explotaciones = ? AND "
                                                    "(FechaBaja IS NULL OR date(FechaBaja) > date(?)) "
                                                    "ORDER BY A_Fichas"),
                                     {idExplotacion, db::fechaIso(fecha)});
  int n = 0;
  b.transaccion([&] {
    // Sheets fill by whole division: with hojaInicial 5, animals 1 to 10 get 5 + 1 + 0 = 6 and the
    // 11th gets 5 + 1 + 10 / 10 = 7.
    for (animales.moveFirst(); !animales.eof(); animales.moveNext()) {
      ++n;
      b.insert(QStringLiteral("T_REGISTRO"),
               {{QStringLiteral("A_Fichas"), animales.campo(QStringLiteral("A_Fichas"))},
                {QStringLiteral("A_Explotaciones"), idExplotacion},
                {QStringLiteral("numero_madrid"), n},
                {QStringLiteral("Hoja"), hojaInicial + 1 + (n - 1) / 10},
                {QStringLiteral("FechaAltaBaja"), db::fechaIso(fecha)},
                {QStringLiteral("Causa"), kApertura},
                {QStringLiteral("AltaBaja"), QStringLiteral("ALTA")},
                {QStringLiteral("Declarado"), true},
                {QStringLiteral("Reproductor"), animales.campo(QStringLiteral("Reproductor")).toBool()}});
    }
  });
  return n;
}

int BorraLibro(qint64 idExplotacion) {
  return bd().execute(QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Explotaciones = ?"), {idExplotacion});
}

// IS, unlike =, lets two Nulls match. Of equal rows with keys 4, 6 and 9 only 4 has none below it,
// so the order of deletion does not matter.
int EliminaCaracteristicasDuplicadas() {
  // The first of a set in animal order (then key order) stays.
  return limpia(QStringLiteral(
      "DELETE FROM T_CARACTERISTICAS WHERE EXISTS (SELECT 1 FROM T_CARACTERISTICAS o "
      "WHERE o.A_Fichas IS T_CARACTERISTICAS.A_Fichas AND o.Codigo IS T_CARACTERISTICAS.Codigo "
      "AND o.codigoMadre IS T_CARACTERISTICAS.codigoMadre AND o.A_Apartados IS T_CARACTERISTICAS.A_Apartados "
      "AND o.A_SubApartados IS T_CARACTERISTICAS.A_SubApartados "
      "AND o.A_Tipos_Caracteristicas IS T_CARACTERISTICAS.A_Tipos_Caracteristicas "
      "AND o.A_Caracteristricas < T_CARACTERISTICAS.A_Caracteristricas)"));
}

// A comparison with Null is not true, so a row stays as it is when either herd is Null. EXISTS
// also keeps rows without an animal from being set to Null.
int AlineaGanaderiaCaracteristicas() {
  return limpia(
      QStringLiteral("UPDATE T_CARACTERISTICAS SET a_GANADERIAS = (SELECT f.A_Ganaderias FROM T_FICHAS f "
                     "WHERE f.A_Fichas = T_CARACTERISTICAS.A_Fichas) "
                     "WHERE EXISTS (SELECT 1 FROM T_FICHAS f WHERE f.A_Fichas = T_CARACTERISTICAS.A_Fichas "
                     "AND f.A_Ganaderias <> T_CARACTERISTICAS.a_GANADERIAS)"));
}

// The comparison is > here, so of equal notes with keys 4 and 9 it is 9 that stays.
int QuitaNotasDuplicadas() {
  // The last of a set in table order stays.
  return limpia(
      QStringLiteral("DELETE FROM T_NOTAS_LIDIA WHERE EXISTS (SELECT 1 FROM T_NOTAS_LIDIA o "
                     "WHERE o.A_Fichas IS T_NOTAS_LIDIA.A_Fichas "
                     "AND trim(o.Apartado) IS trim(T_NOTAS_LIDIA.Apartado) COLLATE ES "
                     "AND trim(o.Puntuacion) IS trim(T_NOTAS_LIDIA.Puntuacion) COLLATE ES "
                     "AND o.A_Notas_Calificaciones > T_NOTAS_LIDIA.A_Notas_Calificaciones)"));
}

}  // namespace tools
