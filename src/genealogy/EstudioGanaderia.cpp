/*
 * Crosses the marked sires with the marked dams and stores the consanguinity of each pair as a
 * study. The selection lives in the sel field of T_FICHAS, shared by the lists, the marking
 * functions and the calculation, and it is not limited to one herd. CalculaConsanguinidadGanaderia
 * reads the marks, computes the pairs in memory with several threads and then writes them in one
 * transaction. GuardaEstudio later adds date, title and herd to that stored study, and
 * FilasInformeEstudio joins it with the animals and the means for the report.
 */
#include "genealogy/EstudioGanaderia.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "core/Mensajes.h"

namespace genealogy {

namespace {

// Ends in WHERE, so one of the conditions below has to follow. crotal is the last four characters
// of the identification, 7890 for one ending in 567890. cg here, and val and anioganadero in the
// sort clauses, are not SQLite built-ins; the connection has to provide them.
const QString kColumnas = QStringLiteral(
    "SELECT A_Fichas AS a_fichas, Nombre AS nombre, sel, CASE WHEN sel = 1 THEN 'Sí' ELSE '' END AS marca, "
    "Sexo AS sexo, Numero AS numero, "
    "substr(ifnull(NumeroIdentificacion, ''), -4) AS crotal, cg(Sigla, FechaNacimiento, Sexo, Numero, 0) AS CodGen "
    "FROM T_FICHAS WHERE ");
// The same condition serves the list and the marking, so marking all affects exactly the animals
// listed. Destination 3 needs an empty exit date, destination 4 does not. Its one parameter is the
// herd.
const QString kMachos = QStringLiteral(
    "upper(Sexo) = 'M' AND A_Ganaderias = ? AND ((A_Destinos = 3 AND ifnull(FechaBaja, '') = '') OR A_Destinos = 4)");
const QString kHembras = QStringLiteral("upper(Sexo) = 'H' AND A_Ganaderias = ? AND A_Destinos = 7");

QString OrdenNumero() { return QStringLiteral(" ORDER BY val(ifnull(Numero, 0)), A_Fichas"); }
QString OrdenCrotal() { return QStringLiteral(" ORDER BY crotal, Nombre, A_Fichas"); }

// Takes marks from all herds but never the reserved record 1. The ascending key order fixes the
// order of the pairs, and so which pair is the last.
std::vector<qint32> Marcados(db::Database& bd, const QString& sexo) {
  std::vector<qint32> r;
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE sel = 1 AND upper(Sexo) = ? AND A_Fichas <> 1 "
                     "ORDER BY A_Fichas"),
      {sexo});
  for (const auto& fila : rs.filas()) r.push_back(fila[0].toInt());
  return r;
}

}  // namespace

db::Snapshot ListaMachosEstudio(db::Database& bd, qint32 idGanaderia, OrdenMachos orden) {
  // Ordering by name is the default that the two tests below replace. Each order ends in A_Fichas
  // so that ties always come out alike.
  QString o = QStringLiteral(" ORDER BY Nombre, A_Fichas");
  if (orden == OrdenMachos::Numero) o = OrdenNumero();
  if (orden == OrdenMachos::Crotal) o = OrdenCrotal();
  return bd.snapshot(kColumnas + kMachos + o, {idGanaderia});
}

db::Snapshot ListaHembrasEstudio(db::Database& bd, qint32 idGanaderia, OrdenHembras orden) {
  QString o = QStringLiteral(" ORDER BY anioganadero(FechaNacimiento), A_Fichas");
  if (orden == OrdenHembras::Numero) o = OrdenNumero();
  if (orden == OrdenHembras::Crotal) o = OrdenCrotal();
  return bd.snapshot(kColumnas + kHembras + o, {idGanaderia});
}

void LimpiaMarcas(db::Database& bd) { bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel = 1")); }

void CambiaMarca(db::Database& bd, qint32 idFicha) {
  // Swaps 0 and 1, so it relies on sel holding one of the two.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 - sel WHERE A_Fichas = ?"), {idFicha});
}

void MarcaMachosEstudio(db::Database& bd, qint32 idGanaderia, bool marca) {
  // The mark binds first because SET comes before the herd's placeholder in the condition.
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE ") + kMachos, {marca ? 1 : 0, idGanaderia});
}

void MarcaHembrasEstudio(db::Database& bd, qint32 idGanaderia, bool marca) {
  bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = ? WHERE ") + kHembras, {marca ? 1 : 0, idGanaderia});
}

// Counts through Marcados, so the numbers match the animals the calculation would take.
QPair<int, int> CuentaMarcados(db::Database& bd) {
  return {static_cast<int>(Marcados(bd, QStringLiteral("M")).size()),
          static_cast<int>(Marcados(bd, QStringLiteral("H")).size())};
}

Estudio CalculaConsanguinidadGanaderia(db::Database& bd, qint32 idConsanguinidadMedia, Progreso* progreso) {
  Estudio e;
  const std::vector<qint32> machos = Marcados(bd, QStringLiteral("M"));
  const std::vector<qint32> hembras = Marcados(bd, QStringLiteral("H"));
  if (machos.empty()) return {Estudio::Estado::SinMachos};
  if (hembras.empty()) return {Estudio::Estado::SinHembras};

  struct Par {
    qint32 macho, hembra;
    QString cons;
  };
  // Sire-major pairs, computed by several threads over one pedigree; only
  // the first thread reports progress and reads the cancel request.
  std::vector<Par> pares(machos.size() * hembras.size());
  // The threads share this pedigree as constant data, while each one builds its own Calculador.
  const Pedigri pedigri = Pedigri::carga(bd);
  const int total = static_cast<int>(pares.size());
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that one thread,
  // and eight at most.
  const int hilos = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  std::atomic<bool> parar{false};
  std::atomic<int> hechos{0}, incoherentes{0};
  const auto trabaja = [&](int hilo) {
    Calculador calculador(pedigri);
    // Each thread takes every hilos-th pair: with 4 threads, thread 1 computes 1, 5, 9 and so on.
    // No two threads write the same element, so pares needs no lock.
    for (int k = hilo; k < total && !parar; k += hilos) {
      // Thread 0 sees only multiples of hilos, so this passes at common multiples of it and 32:
      // pairs 0, 32, 64 with 8 threads, but 0, 96, 192 with 3.
      if (hilo == 0 && progreso && (k & 31) == 0) {
        if (progreso->cancelado()) parar = true;
        progreso->avance(hechos, total);
      }
      Par& p = pares[k];
      // Recovers the pair from its index: with 3 dams, k = 7 is sire 7 / 3 = 2 and dam 7 % 3 = 1,
      // both counted from 0.
      p.macho = machos[k / hembras.size()];
      p.hembra = hembras[k % hembras.size()];
      const Resultado r = calculador.pareja(p.macho, p.hembra);
      // An incoherent pair is counted but stays in pares, so it is stored too. Without a computed
      // result cons stays empty; otherwise the fraction becomes a percentage.
      if (r.estado == Resultado::Estado::Incoherente) ++incoherentes;
      if (r.calculado()) p.cons = FormateaDosDecimales(r.f * 100.0);
      ++hechos;
    }
  };
  {
    std::vector<std::thread> otros;
    for (int h = 1; h < hilos; ++h) otros.emplace_back(trabaja, h);
    // The calling thread does the work of thread 0, so progreso is used only from the caller's
    // thread. The joins must come before pares is read and before the locals captured by reference
    // go away.
    trabaja(0);
    for (std::thread& t : otros) t.join();
  }
  // Also catches a request made after the last poll. Nothing has been written yet, so leaving here
  // needs no undoing.
  if (parar || (progreso && progreso->cancelado())) return {Estudio::Estado::Cancelado};
  if (progreso) progreso->avance(total, total);
  e.incoherentes = incoherentes;

  bd.transaccion([&] {
    e.idInforme = static_cast<qint32>(bd.insert(
        QStringLiteral("T_INFOCONS"), {{"a_consanguinidadmedia", idConsanguinidadMedia}, {"control", false}}));
    // Many pairs per statement.
    constexpr size_t kPorSentencia = 200;
    // 450 pairs go out as 200, 200 and 50. A full batch binds 800 values, which stays below 999,
    // the lower of SQLite's usual parameter limits; raising the batch size has to respect that.
    for (size_t inicio = 0; inicio < pares.size(); inicio += kPorSentencia) {
      const size_t fin = std::min(pares.size(), inicio + kPorSentencia);
      QString sql = QStringLiteral("INSERT INTO T_INFOCONSH (a_infocons, a_macho, a_fichas, CONS) VALUES ");
      db::Params valores;
      valores.reserve(static_cast<qsizetype>(4 * (fin - inicio)));
      for (size_t k = inicio; k < fin; ++k) {
        sql += k == inicio ? QStringLiteral("(?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?)");
        valores << e.idInforme << pares[k].macho << pares[k].hembra << core::TextoONulo(pares[k].cons);
      }
      bd.execute(sql, valores);
    }
    // Makes sure the reserved record exists, since the UPDATE would otherwise change no row; an
    // existing one is left alone.
    bd.execute(QStringLiteral("INSERT OR IGNORE INTO T_FICHAS (A_Fichas) VALUES (1)"));
    // The last pair joins the marked sire and the marked dam with the highest keys. back() is
    // valid because neither list is empty at this point.
    bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Padre = ?, A_Madre = ? WHERE A_Fichas = 1"),
               {pares.back().macho, pares.back().hembra});
  });
  e.parejas = static_cast<int>(pares.size());
  return e;
}

void GuardaEstudio(db::Database& bd, qint32 idInforme, const QDate& fecha, const QString& titulo,
                   qint32 idGanaderia) {
  // Only completes the header; the pairs and the link to the means were stored by the calculation.
  bd.execute(QStringLiteral("UPDATE T_INFOCONS SET fecha = ?, titulo = ?, a_ganaderia = ? WHERE a_infocons = ?"),
             {db::fechaIso(fecha), core::TextoONulo(titulo), idGanaderia, idInforme});
}

void BorraEstudio(db::Database& bd, qint32 idInforme) {
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_INFOCONS WHERE a_infocons = ?"), {idInforme});
    bd.execute(QStringLiteral("DELETE FROM T_INFOCONSH WHERE a_infocons = ?"), {idInforme});
  });
}

db::Snapshot EstudiosGuardados(db::Database& bd) {
  return bd.snapshot(QStringLiteral("SELECT a_infocons, fecha AS Fecha, titulo AS Titulo FROM T_INFOCONS "
                                    "ORDER BY a_infocons"));
}

db::Snapshot FilasInformeEstudio(db::Database& bd, qint32 idInforme) {
  // The left joins keep the study's row when it has no pairs, and a pair's row when an animal or
  // the means are gone. Cadena is empty for a study linked to no means; elsewhere ifnull is needed
  // because joining text with NULL would turn the whole line into NULL.
  return bd.snapshot(
      QStringLiteral(
          "SELECT CASE WHEN ifnull(i.a_consanguinidadmedia, 0) <> 0 THEN "
          "'Cons.Media Total: ' || ifnull(m.total, '') || ' Cons.Media Machos: ' || ifnull(m.machos, '') || "
          "' Cons.Media Hembras: ' || ifnull(m.hembras, '') ELSE '' END AS Cadena, "
          "i.a_infocons AS a_infocons, "
          "cg(h.Sigla, h.FechaNacimiento, h.Sexo, h.Numero, 7) AS CodGenH, "
          "cg(s.Sigla, s.FechaNacimiento, s.Sexo, s.Numero, 7) AS CodGenM, "
          "h.A_Fichas AS A_FichasH, h.Nombre AS NombreH, s.A_Fichas AS A_FichasM, s.Nombre AS NombreM, "
          "p.CONS AS cons, h.FechaNacimiento AS FechaNacimiento, h.FechaUltimoParto AS FechaUltimoParto, "
          "h.PuntuaTemp AS PUNTUATEMP "
          "FROM T_INFOCONS i LEFT JOIN T_INFOCONSH p ON p.a_infocons = i.a_infocons "
          "LEFT JOIN T_FICHAS h ON h.A_Fichas = p.a_fichas "
          "LEFT JOIN T_FICHAS s ON s.A_Fichas = p.a_macho "
          "LEFT JOIN T_CONSANGUINIDADMEDIA m ON m.a_consanguinidadmedia = i.a_consanguinidadmedia "
          "WHERE i.a_infocons = ? ORDER BY h.A_Fichas, s.A_Fichas"),
      {idInforme});
}

QString GanaderiaDelEstudio(db::Database& bd, qint32 idInforme, qint32 idGanaderiaActual) {
  const QVariant suya =
      bd.scalar(QStringLiteral("SELECT a_ganaderia FROM T_INFOCONS WHERE a_infocons = ?"), {idInforme});
  // A study with no herd recorded, or with a number of 0 or less, takes the current herd's name.
  const qint32 id = suya.isNull() || suya.toInt() <= 0 ? idGanaderiaActual : suya.toInt();
  return bd.scalar(QStringLiteral("SELECT Nombre FROM T_GANADERIAS WHERE A_Ganaderias = ?"), {id}).toString();
}

}  // namespace genealogy
