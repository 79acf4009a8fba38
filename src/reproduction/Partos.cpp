/*
 * Turns the calvings declared in a list into animal rows, and works out sires and calving rates
 * from what is stored. While a calf is only a list row, its characteristics and history live under
 * a negative provisional id, which GrabaPartos later replaces with the real one. That save checks
 * every row, then asks its questions, and only then writes everything in one transaction. The
 * activation data of the register decides whether the full follow-up is done or just the animal
 * row and the move. The remaining functions read lots and births and do not depend on that
 * sequence.
 */
#include "reproduction/Partos.h"

#include "animals/AltaEjemplar.h"
#include "core/Comprobaciones.h"
#include "core/Caracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "register/ApuntesRegistro.h"
#include "reproduction/Lotes.h"

namespace reproduction {

namespace {

// Provisional ids start here and go down, far away from small negative markers such as the -1 of
// an unknown parent.
constexpr qint32 kPrimerProvisional = -1000000;

QVariant fechaONulo(const QDate& d) { return d.isValid() ? QVariant(db::fechaIso(d)) : db::nulo(); }

// The animal row of a calf or abortion; `completa` for the register path.
qint32 insertaFicha(db::Database& bd, const FilaParto& f, bool completa) {
  // The two paths store blanks differently. With `completa` the reseñas go in as they are, and so
  // do number and name unless the row is an abortion; otherwise they pass through TextoONulo. The
  // entry date is the row's own on the full path and the birth date on the other.
  QVector<QPair<QString, QVariant>> v{
      {"resena", completa ? QVariant(f.resenas) : core::TextoONulo(f.resenas)},
      {"a_ganaderias", g::idGanaderia},
      {"sigla", core::TextoONulo(f.sigla)},
      {"fechanacimiento", fechaONulo(f.nacimiento)},
      {"sexo", core::TextoONulo(f.sexo)},
      {"numeroidentificacion",
       completa && !f.aborto ? QVariant(f.numeroIdentificacion) : core::TextoONulo(f.numeroIdentificacion)},
      {"nombre", completa && !f.aborto ? QVariant(f.nombre) : core::TextoONulo(f.nombre)},
      {"a_madre", f.madre},
      {"a_padre", f.padre},
      {"a_explotaciones", f.idExplotacion},
      {"a_razas", f.idRaza},
      {"a_destinos", f.idDestino},
      {"numeroextremadura", f.numeroExtremadura.isEmpty() ? db::nulo() : QVariant(f.numeroExtremadura)},
      {"fechaalta", fechaONulo(completa ? f.fechaAlta : f.nacimiento)},
  };
  if (completa) {
    v.append({"reproductor", f.reproductor ? 1 : 0});
    v.append({"NumeroCrotal", f.crotalAntiguo});
  }
  // An abortion is stored as an animal that has already left. Its exit date, when valid, keeps it
  // out of queries that take an empty FechaBaja as alive.
  if (f.aborto) {
    v.append({"aborto", 1});
    v.append({"fechabaja", fechaONulo(f.fechaBaja)});
    v.append({"causabaja", QStringLiteral("A")});
    v.append({"a_causabaja", 1});
  }
  return static_cast<qint32>(bd.insert(QStringLiteral("T_FICHAS"), v));
}

// Rehangs the rows typed before the save on the new animal. An idTemporal of 0 means that nothing
// was filed, and the early return keeps rows with id 0 from being moved.
void mueveProvisionales(db::Database& bd, qint32 idTemporal, qint32 id) {
  if (idTemporal == 0) return;
  bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET A_Fichas = ? WHERE A_Fichas = ?"), {id, idTemporal});
  bd.execute(QStringLiteral("UPDATE T_HISTORICO SET a_fichas = ? WHERE a_fichas = ?"), {id, idTemporal});
}

}  // namespace

// Two sources keep the ids unique: `ultimo` covers ids handed out in this run that have no rows
// yet, and the query covers ids still on record from before. With nothing negative stored, the
// first calls give -1000000 and then -1000001.
qint32 NuevoIdProvisional() {
  static qint32 ultimo = 0;
  db::Database& bd = core::bd();
  const QVariant minimo = bd.scalar(QStringLiteral(
      "SELECT min(m) FROM (SELECT min(A_Fichas) AS m FROM T_CARACTERISTICAS UNION ALL "
      "SELECT min(a_fichas) FROM T_HISTORICO)"));
  qint32 siguiente = ultimo == 0 ? kPrimerProvisional : ultimo - 1;
  // If the lowest stored id is -1000004 on the first call, it is not above -1000000, so the result
  // is -1000005. Positive ids never get past this test.
  if (!minimo.isNull() && minimo.toInt() <= siguiente) siguiente = minimo.toInt() - 1;
  ultimo = siguiente;
  return siguiente;
}

void BorraDatosProvisionales(qint32 idTemporal) {
  // Real animals have ids above zero, so this guard keeps a wrong argument from deleting their
  // characteristics and history.
  if (idTemporal >= 0) return;
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    bd.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Fichas = ?"), {idTemporal});
    bd.execute(QStringLiteral("DELETE FROM T_HISTORICO WHERE a_fichas = ?"), {idTemporal});
  });
}

bool ExisteNumeroIdentificacionFicha(const QString& numero) {
  if (numero.trimmed().isEmpty()) return false;
  return !core::bd()
              .snapshot(QStringLiteral("SELECT 1 FROM T_FICHAS WHERE NumeroIdentificacion = ? LIMIT 1"), {numero})
              .vacio();
}

// The checks run in order and the first reason found is the one returned. With a known dam the
// birth is also judged against her; without one only against today.
QString CompruebaFechasParto(const FilaParto& f, const QDate& hoy) {
  using core::TipoFecha;
  QString motivo = f.madre > 0 ? core::FechaImposibleEjemplar(TipoFecha::Parto, f.nacimiento, f.madre, hoy)
                               : core::FechaImposible(TipoFecha::Parto, f.nacimiento, {}, {}, hoy);
  const QString cria = core::NombreEjemplar(f.nombre, f.numeroIdentificacion);
  if (motivo.isEmpty()) motivo = core::FechaImposible(TipoFecha::Alta, f.fechaAlta, f.nacimiento, cria, hoy);
  if (motivo.isEmpty()) motivo = core::FechaImposible(TipoFecha::Baja, f.fechaBaja, f.nacimiento, cria, hoy);
  // The calf has no id until it is inserted, hence the -1.
  if (motivo.isEmpty()) motivo = animals::CompruebaGenealogia(-1, f.padre, f.madre, f.nacimiento);
  return motivo;
}

ResultadoPartos GrabaPartos(const QVector<FilaParto>& filas, const QString& documentoSanitario, bool declarado) {
  ResultadoPartos r;
  const registro::Activacion activacion = registro::CompruebaFechaActivacion();
  const bool registroCompleto = activacion.hoyDesdeActivacion();
  const bool apuntes = activacion.escribeApuntes();

  // Dates that cannot be true stop the save before anything is asked.
  for (const FilaParto& f : filas) {
    // One bad row stops the whole list. The state stays at its initial Detenido, with no ids.
    const QString motivo = CompruebaFechasParto(f, QDate::currentDate());
    if (!motivo.isEmpty()) {
      core::MuestraInformacion(motivo);
      return r;
    }
  }

  // Every question before anything is written.
  if (registroCompleto && apuntes) {
    for (const FilaParto& f : filas) {
      // Abortions get neither farm link nor register entry in the save, so there is nothing to ask
      // about them. The question comes once for each remaining calf whose farm is not own, and a
      // single No ends the save.
      if (f.aborto || registro::EsExplotacionPropia(f.idExplotacion)) continue;
      if (!core::PreguntaSiNo(
              QStringLiteral("Las entradas en el registro de explotaciones no se han guardado correctamente, ¿desea "
                             "continuar sin rellenar los datos del registro de explotaciones?"))) {
        r.estado = ResultadoPartos::Estado::Detenido;
        return r;
      }
    }
  }

  db::Database& bd = core::bd();
  try {
    bd.transaccion([&] {
      r.ids.clear();
      r.ultimaFicha = 0;
      for (const FilaParto& f : filas) {
        const qint32 id = insertaFicha(bd, f, registroCompleto);
        r.ids.append(id);
        if (registroCompleto) {
          r.ultimaFicha = id;
          // The calf's own characteristics are moved before the inherited ones are worked out, so
          // they are already under its real id when HeredaCaracteristicas runs.
          mueveProvisionales(bd, f.idTemporal, id);
          core::HeredaCaracteristicas(id);
          if (!f.aborto) {
            // The check avoids linking the animal twice to the same farm.
            if (!registro::ExisteFichaExplotacion(id, f.idExplotacion))
              registro::AnadeFichaExplotacion(id, f.idExplotacion);
            if (apuntes) {
              registro::Movimiento m;
              m.idFicha = id;
              m.fecha = f.fechaAlta;
              m.causa = QStringLiteral("NACIMIENTO");
              m.idExplotacion = f.idExplotacion;
              m.altaBaja = QStringLiteral("ALTA");
              m.numeroGuia = documentoSanitario;
              m.declarado = declarado;
              m.reproductor = f.reproductor;
              m.nombreExplotacion = f.nombreExplotacion;
              m.municipioExplotacion = f.municipioExplotacion;
              m.idprovincia = f.idProvincia;
              registro::AnadeApunteRegistro(m);
            }
          }
        } else {
          // Without the full register path only the typed data follows the animal, and ultimaFicha
          // stays 0.
          mueveProvisionales(bd, f.idTemporal, id);
        }
        // Comes after the insert, so the new birth is already there when the dam is updated. It
        // runs on both paths and for abortions too.
        if (f.madre > 0) animals::ActualizaUltimosPartos(f.madre);
      }
    });
  } catch (const db::Error& e) {
    // The ids gathered so far belong to rows that were rolled back, so they must not reach the
    // caller.
    r.ids.clear();
    r.ultimaFicha = 0;
    r.estado = ResultadoPartos::Estado::Fallo;
    core::MuestraError(QStringLiteral("No se han podido grabar los nacimientos: ") + e.mensaje());
    return r;
  }
  r.incluidos = filas.size();
  r.estado = ResultadoPartos::Estado::Grabado;
  return r;
}

// Sire and dates are filled in only when exactly one lot fits. With none or several, semental
// stays -1 and the caller looks at `lotes` to tell the cases apart.
PadreEnLotes BuscaPadreEnLotes(qint32 idMadre, const QDate& nacimiento) {
  PadreEnLotes p;
  db::Snapshot s = LotesParto(core::bd(), idMadre, nacimiento);
  p.lotes = s.recordCount();
  if (p.lotes == 1) {
    s.moveFirst();
    p.semental = s.campo(QStringLiteral("A_Fichas_Semental")).toInt();
    p.inicioAjustado = QDate::fromString(s.campo(QStringLiteral("fechaini")).toString(), QStringLiteral("dd/MM/yyyy"));
    // An open lot has no end text to parse, which gives an invalid date; GestacionCorta relies on
    // that.
    p.finAjustado = QDate::fromString(s.campo(QStringLiteral("ffin")).toString(), QStringLiteral("dd/MM/yyyy"));
  }
  return p;
}

// For a birth on 2024-10-15 the limit is 2024-01-15. A lot adjusted to 2024-01-15 through
// 2024-03-01 gives true, since the limit itself counts; one starting on 2024-01-10 gives false,
// because an earlier mating was possible. An open lot gives false.
bool GestacionCorta(const QDate& nacimiento, const QDate& inicioAjustado, const QDate& finAjustado) {
  if (!finAjustado.isValid() || !inicioAjustado.isValid()) return false;
  const QDate nueveMeses = nacimiento.addMonths(-9);
  return inicioAjustado >= nueveMeses && finAjustado >= nueveMeses;
}

// Expects the words Macho or Hembra, not the one-letter codes of FilaParto. Paloma with Macho
// gives PALOMO and Lucero with Hembra gives LUCERA; a name that needs no change keeps its case.
QString NombrePropuesto(const QString& n, const QString& sexo) {
  if (n.isEmpty()) return n;
  const QChar ultima = n.back().toUpper();
  if (sexo == QLatin1String("Macho") && ultima == QLatin1Char('A')) return n.chopped(1).toUpper() + QLatin1Char('O');
  if (sexo == QLatin1String("Hembra") && ultima == QLatin1Char('O')) return n.chopped(1).toUpper() + QLatin1Char('A');
  return n;
}

// Every cow asked for gets an entry first, so one without calvings still comes back with invalid
// dates and a media of 0.
QHash<qint32, PartosPorAno> CalculaPartosPorAnoVarias(const QHash<qint32, int>& primerAnoPorVaca, TipoAno tipo,
                                                      int anoFinal) {
  QHash<qint32, PartosPorAno> r;
  QHash<qint32, QVector<int>> anos;  // years with a calving, per cow
  for (auto it = primerAnoPorVaca.cbegin(); it != primerAnoPorVaca.cend(); ++it) r.insert(it.key(), {});
  if (primerAnoPorVaca.isEmpty()) return r;
  // A Guarismo year starts in July: the comparison adds 1 from month 7 on, so a birth in June 2023
  // counts for 2023 and one in July 2023 for 2024.
  const QString ano = tipo == TipoAno::Natural
                          ? QStringLiteral("CAST(strftime('%Y', c.FechaNacimiento) AS INTEGER)")
                          : QStringLiteral("(CAST(strftime('%Y', c.FechaNacimiento) AS INTEGER) + "
                                           "(CAST(strftime('%m', c.FechaNacimiento) AS INTEGER) >= 7))");
  // Grouping by dam and year makes twins, or two births in one year, count once, with the latest
  // date kept. The query covers all dams, and those not asked for are skipped in the loop.
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT c.A_Madre AS vaca, ") + ano + QStringLiteral(" AS ano, max(c.FechaNacimiento) AS max "
                                                                          "FROM T_FICHAS c WHERE c.A_Madre > 0 AND "
                                                                          "c.FechaNacimiento IS NOT NULL AND ") +
          ano + QStringLiteral(" BETWEEN ? AND ? GROUP BY c.A_Madre, ano"),
      {anoFinal - 4, anoFinal});
  for (const auto& fila : s.filas()) {
    const qint32 vaca = fila[0].toInt();
    auto it = r.find(vaca);
    if (it == r.end()) continue;
    // The BETWEEN limits hold this index within 0 to 4, the size of `fechas`. Widening the range
    // needs a larger array.
    const int k = anoFinal - fila[1].toInt();
    it->fechas[k] = db::aFecha(fila[2]);
    anos[vaca].append(fila[1].toInt());
  }
  for (auto it = r.begin(); it != r.end(); ++it) {
    const int p = primerAnoPorVaca.value(it.key());
    const QVector<int> a = anos.value(it.key());
    const int n = a.size();
    const int e = n == 0 ? 0 : *std::min_element(a.begin(), a.end());
    int d;
    // `d` is the number of years counted. With anoFinal 2024, a first year of 2020 or earlier
    // gives 5. A first year of 2022 gives 3, or 4 if she already calved in 2021. With calvings in
    // 2023 and 2024 and a first year of 2022, the media is 2 / 3, about 66.7. No branch gives 0,
    // so the division holds even for a first year after anoFinal.
    if (p <= anoFinal - 4)
      d = 5;
    else if (n == 0)
      d = 1;
    else if (e < p)
      d = anoFinal - e + 1;
    else
      d = anoFinal - p + 1;
    it->media = static_cast<double>(n) / d * 100.0;
  }
  return r;
}

PartosPorAno CalculaPartosPorAno(qint32 vaca, int primerAno, TipoAno tipo, int anoFinal) {
  return CalculaPartosPorAnoVarias({{vaca, primerAno}}, tipo, anoFinal).value(vaca);
}

// Only updates: a cow without a row in T_INFOPRODUCCION is left without one.
void GuardaMediaProduccion(qint32 vaca, double media) {
  core::bd().execute(QStringLiteral("UPDATE T_INFOPRODUCCION SET media = ? WHERE a_fichas = ?"), {media, vaca});
}

}  // namespace reproduction
