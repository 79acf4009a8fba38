/*
 * Composes the new reseña of the marked animals and writes it with its abbreviated form.
 * CambiaPelos normalises the boxes once, reads the animals in key order, composes every text in
 * memory and abbreviates them in one call before the first update. The snapshot rows, the new
 * texts and the abbreviated ones run in step, so one index ties an animal to its values.
 */
#include "tools/CambioPelos.h"

#include "core/Globales.h"
#include "core/ResenasEjemplar.h"
#include "ui/Progreso.h"

namespace tools::pelos {

QString NormalizaCaja(const QString& caja) {
  return caja.size() == 1 ? QLatin1Char(' ') + caja.toUpper() : caja.toUpper();
}

QString ComponeResena(const QString& antigua, const QStringList& cajas) {
  // A code is two characters. With "NECP" and the boxes "" and " X", position 0 keeps "NE" and
  // position 1 takes " X", which gives "NE X".
  const int codigos = antigua.size() / 2;
  QString r;
  for (int i = 0; i < 7; ++i) {
    const QString caja = i < cajas.size() ? cajas[i] : QString();
    if (!caja.isEmpty()) r += caja;
    else if (i < codigos) r += antigua.mid(2 * i, 2);
  }
  while (r.endsWith(QLatin1Char(' '))) r.chop(1);
  return r;
}

int CambiaPelos(const QStringList& cajas, const QString& condicion, const db::Params& p, ui::Avance* avance) {
  QStringList normalizadas;
  for (const QString& c : cajas) normalizadas << NormalizaCaja(c);
  db::Database& bd = core::bd();
  int cambiados = 0;
  bd.transaccion([&] {
    const db::Snapshot s = bd.snapshot(
        QStringLiteral("SELECT T_FICHAS.A_Fichas, T_FICHAS.Resena FROM T_FICHAS WHERE T_FICHAS.sel <> 0 AND (") +
            condicion + QStringLiteral(") ORDER BY T_FICHAS.A_Fichas"),
        p);
    QStringList nuevas;
    for (const auto& f : s.filas()) nuevas << ComponeResena(f[1].toString(), normalizadas);
    const QStringList abreviadas = animals::DameResenasAbreviadas(nuevas);
    // An empty reseña is stored as empty text, never Null.
    const auto texto = [](const QString& t) { return QVariant(t.isNull() ? QStringLiteral("") : t); };
    if (avance) avance->total(nuevas.size());
    for (int i = 0; i < nuevas.size(); ++i) {
      // Clearing `sel` in the same update means a rollback also brings the marks back.
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET Resena = ?, ResAbrevia = ?, sel = 0 WHERE A_Fichas = ?"),
                 {texto(nuevas[i]), texto(abreviadas[i]), s.filas()[i][0]});
      if (avance && (i % 500 == 499 || i == nuevas.size() - 1)) {
        avance->hecho(i + 1);
        avance->sigue();
      }
    }
    cambiados = static_cast<int>(nuevas.size());
  });
  return cambiados;
}

}  // namespace tools::pelos
