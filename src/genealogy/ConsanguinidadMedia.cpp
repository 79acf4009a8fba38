/*
 * Averages the consanguinity of the animals without an exit date, by sex and together, and keeps a
 * history of the results. CalculaMedias only reads: it splits the animals by sex, runs them
 * through one Calculador over one loaded pedigree and returns the means as formatted texts.
 * GuardaMedia stores such a result as a row and returns the key that BorraMedia takes and
 * MediasGuardadas lists.
 */
#include "genealogy/ConsanguinidadMedia.h"

#include <vector>

namespace genealogy {

Medias CalculaMedias(db::Database& bd, Progreso* progreso) {
  Medias m;
  std::vector<qint32> machos, hembras;
  // Key 1 is left out because it is the reserved record whose parents a herd study overwrites.
  const db::Snapshot vivos = bd.snapshot(QStringLiteral(
      "SELECT A_Fichas, Sexo FROM T_FICHAS WHERE FechaBaja IS NULL AND Sexo IN ('M', 'H') AND A_Fichas <> 1 "
      "ORDER BY A_Fichas"));
  for (const auto& fila : vivos.filas())
    (fila[1].toString().toUpper() == QLatin1String("M") ? machos : hembras).push_back(fila[0].toInt());

  const Pedigri pedigri = Pedigri::carga(bd);
  Calculador calculador(pedigri);
  const int total = static_cast<int>(machos.size() + hembras.size());
  int hecho = 0;
  const auto suma = [&](const std::vector<qint32>& ids, double& acumulado, int& cuenta) {
    for (const qint32 id : ids) {
      // hecho runs on through both groups, so progress covers males, then females. The test passes
      // at animals 1, 65, 129, which is also how often a cancel request is noticed.
      if (progreso && (hecho++ & 63) == 0) {
        if (progreso->cancelado()) return false;
        progreso->avance(hecho, total);
      }
      const Resultado r = calculador.animal(id);
      // An animal without a result enters neither the sum nor the count, so it does not pull the
      // mean towards zero.
      if (!r.calculado()) {
        ++m.incoherentes;
        continue;
      }
      acumulado += r.valor();
      ++cuenta;
    }
    return true;
  };
  double sumaMachos = 0, sumaHembras = 0;
  // The last check catches a cancel request made after the final poll; the means then stay empty.
  if (!suma(machos, sumaMachos, m.nMachos) || !suma(hembras, sumaHembras, m.nHembras) ||
      (progreso && progreso->cancelado())) {
    m.cancelado = true;
    return m;
  }
  if (progreso) progreso->avance(total, total);
  const auto media = [](double s, int n) { return n > 0 ? FormateaPorcentaje(s / n) : QString(); };
  m.machos = media(sumaMachos, m.nMachos);
  m.hembras = media(sumaHembras, m.nHembras);
  // The total weighs each animal equally: 2 males summing 0.10 and 3 females summing 0.30 give
  // 0.40 / 5 = 0.08, not the 0.075 halfway between the two means.
  m.total = media(sumaMachos + sumaHembras, m.nMachos + m.nHembras);
  return m;
}

qint32 GuardaMedia(db::Database& bd, const QDate& fecha, const Medias& m) {
  return static_cast<qint32>(bd.insert(QStringLiteral("T_CONSANGUINIDADMEDIA"), {{"fecha", db::fechaIso(fecha)},
                                                                                   {"machos", m.machos},
                                                                                   {"hembras", m.hembras},
                                                                                   {"total", m.total}}));
}

void BorraMedia(db::Database& bd, qint32 idMedia) {
  bd.execute(QStringLiteral("DELETE FROM T_CONSANGUINIDADMEDIA WHERE a_consanguinidadmedia = ?"), {idMedia});
}

db::Snapshot MediasGuardadas(db::Database& bd) {
  return bd.snapshot(
      QStringLiteral("SELECT a_consanguinidadmedia, fecha AS Fecha, total AS Total, machos AS Machos, "
                     "hembras AS Hembras FROM T_CONSANGUINIDADMEDIA ORDER BY fecha DESC, a_consanguinidadmedia DESC"));
}

}  // namespace genealogy
