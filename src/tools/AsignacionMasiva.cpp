/*
 * Finds animals by a filter and changes them in bulk: field values, characteristics with their
 * history, marks and herd. Selecciona turns a filter into an ordered list of keys, the form that
 * the functions taking fichas work on in slices inside one transaction. SustituyeCaracteristica
 * instead picks its rows by herd and options, and AsignaMarcados works on the sel marks that
 * MarcaCandidatos sets, so the marking must come first. Elegidos reads a different mark, selgen.
 */
#include "tools/AsignacionMasiva.h"

#include <functional>
#include <iterator>

#include <QStringList>

#include "core/Caracteristicas.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Db.h"
#include "platform/Numeros.h"
#include "ui/Progreso.h"

namespace tools::asignacion {

namespace {

// The text starts with AND and uses the alias f, so it must follow an existing condition in a
// query that names T_FICHAS f. It binds no values and so leaves the parameter order alone. A Null
// sex meets neither sex condition.
QString condicionOpciones(const Filtro& f) {
  QString c;
  if (f.estado == Estado::Vivos) c += QStringLiteral(" AND f.FechaBaja IS NULL");
  if (f.estado == Estado::Muertos) c += QStringLiteral(" AND f.FechaBaja IS NOT NULL");
  if (f.sexo == Sexo::Machos) c += QStringLiteral(" AND upper(f.Sexo) = 'M'");
  if (f.sexo == Sexo::Hembras) c += QStringLiteral(" AND upper(f.Sexo) = 'H'");
  return c;
}

// Runs `f` on the keys in slices of a few hundred, each as a comma list,
// reporting each slice done and stopping at a cancel.
void enTramos(const QVector<qint64>& fichas, const std::function<void(const QString&)>& f,
              ui::Avance* avance = nullptr) {
  // 1200 keys run as 500, 500 and 200, with 500, 1000 and 1200 reported as done; an empty list
  // never calls f. The keys are written into the text as numbers, so callers can bind the same
  // values for each slice. The loop has no exit test, so a stop at a cancel can only come as an
  // exception out of sigue, passing through the caller's transaction.
  constexpr int kTramo = 500;
  if (avance) avance->total(fichas.size());
  for (int i = 0; i < fichas.size(); i += kTramo) {
    QStringList claves;
    const int fin = qMin(i + kTramo, int(fichas.size()));
    for (int j = i; j < fin; ++j) claves << QString::number(fichas[j]);
    f(claves.join(QLatin1Char(',')));
    if (avance) {
      avance->hecho(fin);
      avance->sigue();
    }
  }
}

// A key of a characteristic row as the lists show it: 0, Null and below
// mean nothing at that level, as -1 does.
QString clave(const QString& columna) {
  // Gives 7 for 7, and -1 for 0, Null or -3. Null fails the > 0 test and falls to ELSE, so an
  // equality with a bound -1 also finds Null keys, which a plain comparison would miss.
  return QStringLiteral("(CASE WHEN %1 > 0 THEN %1 ELSE -1 END)").arg(columna);
}

// The rows of the animals `claves` that hold the characteristic whose three
// keys are bound next.
QString conClaves(const QString& claves) {
  // The three placeholders are in the order params() gives. A key of -1 asks for rows with nothing
  // at that level, not for rows with whatever value. The columns carry no alias, so this fits a
  // statement on T_CARACTERISTICAS alone.
  return QStringLiteral(" WHERE A_Fichas IN (") + claves + QStringLiteral(") AND ") + clave(QStringLiteral("A_Apartados")) +
         QStringLiteral(" = ? AND ") + clave(QStringLiteral("A_SubApartados")) + QStringLiteral(" = ? AND ") +
         clave(QStringLiteral("A_Tipos_Caracteristicas")) + QStringLiteral(" = ?");
}

// The order apartado, subapartado, caracteristica is shared by conClaves, anade and Selecciona;
// changing it here means changing their placeholders too.
db::Params params(const ClavesCaracteristica& k) { return {k.apartado, k.subapartado, k.caracteristica}; }

// One history entry for each of the animals `claves` (the bulk form of
// core::AnadeHistoricoCaracteristica).
void historia(db::Database& bd, const QString& claves, const FilaCaracteristica& d, const QString& estado,
              const QDate& fecha) {
  // Reads T_FICHAS and not the characteristic rows, so an animal gets one entry even if it holds
  // the characteristic twice or not at all. Callers decide whether an entry is due.
  bd.execute(QStringLiteral("INSERT INTO T_HISTORICO (Apartado, subApartado, Caracteristica, a_fichas, Estado, Fecha) "
                            "SELECT ?, ?, ?, A_Fichas, ?, ? FROM T_FICHAS WHERE A_Fichas IN (") +
                 claves + QStringLiteral(") ORDER BY A_Fichas"),
             {core::NormalizaTexto(d.apartado), core::NormalizaTexto(d.subapartado),
              core::NormalizaTexto(d.caracteristica), estado, fecha});
}

// Adds one row per animal found in T_FICHAS without looking whether it already holds the
// characteristic. A -1 key is stored as it is, and clave reads it back as nothing at that level.
// The herd is the fourth bound value, after the three keys.
void anade(db::Database& bd, const QString& claves, const ClavesCaracteristica& k, qint32 idGanaderia) {
  bd.execute(QStringLiteral("INSERT INTO T_CARACTERISTICAS (A_Fichas, A_Apartados, A_SubApartados, "
                            "A_Tipos_Caracteristicas, a_GANADERIAS) SELECT A_Fichas, ?, ?, ?, ? FROM T_FICHAS "
                            "WHERE A_Fichas IN (") +
                 claves + QStringLiteral(") ORDER BY A_Fichas"),
             params(k) << idGanaderia);
}

// The apartado a subapartado or a value hangs from; -1 for none.
qint64 apartadoDe(const QString& tabla, const QString& columna, qint64 id) {
  // -1 means no key was chosen, so no query is made. An unknown key or a Null apartado also ends
  // as -1.
  if (id == -1) return -1;
  const QVariant a = core::bd().scalar(
      QStringLiteral("SELECT A_Apartados FROM %1 WHERE %2 = ?").arg(tabla, columna), {id});
  return a.isNull() ? -1 : a.toLongLong();
}

}  // namespace

std::optional<double> Numero(const QString& texto) { return numeros::Lee(texto); }

Seleccion Selecciona(const Filtro& f, qint32 idGanaderia) {
  Seleccion s;
  // Without a criterion the result is empty unless the caller asks for all animals explicitly, so
  // a blank filter does not pick the whole herd by accident.
  if (f.criterio == Criterio::Ninguno && !f.sinCriterioTodos) return s;
  QString sql = QStringLiteral("SELECT f.A_Fichas, upper(f.Sexo) FROM ");
  db::Params p;
  // Each case appends its conditions and its values together. The placeholders are positional, so
  // the values must be pushed in the order in which their conditions appear in the text.
  switch (f.criterio) {
    case Criterio::Caracteristica:
      sql += QStringLiteral("T_CARACTERISTICAS c JOIN T_FICHAS f ON f.A_Fichas = c.A_Fichas WHERE ");
      // With the three keys given, a row must match at all levels, -1 standing for an empty one.
      // Otherwise the value key f.clave is enough, under whatever apartado it is held.
      if (f.caracteristica) {
        sql += clave(QStringLiteral("c.A_Apartados")) + QStringLiteral(" = ? AND ") +
               clave(QStringLiteral("c.A_SubApartados")) + QStringLiteral(" = ? AND ") +
               clave(QStringLiteral("c.A_Tipos_Caracteristicas")) + QStringLiteral(" = ?");
        p << params(*f.caracteristica);
      } else {
        sql += QStringLiteral("c.A_Tipos_Caracteristicas = ?");
        p << f.clave;
      }
      sql += QStringLiteral(" AND f.A_Ganaderias = ?");
      p << idGanaderia;
      // The herd stored on the characteristic row is tested apart from the animal's own herd,
      // which the condition above has already fixed.
      if (f.caracteristicaDeLaGanaderia) {
        sql += QStringLiteral(" AND c.a_GANADERIAS = ?");
        p << idGanaderia;
      }
      break;
    case Criterio::Destino:
      sql += QStringLiteral("T_FICHAS f WHERE f.A_Destinos = ? AND f.A_Ganaderias = ?");
      p << f.clave << idGanaderia;
      break;
    case Criterio::Guarismo:
      sql += QStringLiteral(
          "T_FICHAS f WHERE f.A_Ganaderias = ? AND f.FechaNacimiento IS NOT NULL "
          "AND anioganadero(f.FechaNacimiento) >= ? AND anioganadero(f.FechaNacimiento) <= ?");
      p << idGanaderia << f.desde << f.hasta;
      break;
    // A Null number is read as '0', so a range from 0 to 10 takes in animals without a number and
    // one from 1 to 10 leaves them out. Both ends are included.
    case Criterio::Numeros:
      sql += QStringLiteral(
          "T_FICHAS f WHERE f.A_Ganaderias = ? AND val(coalesce(f.Numero, '0')) >= ? "
          "AND val(coalesce(f.Numero, '0')) <= ?");
      p << idGanaderia << f.desde << f.hasta;
      break;
    // Matches names that begin with the text. The escaping keeps a percent sign or underscore
    // typed by the user from acting as a wildcard; the closing percent sign is added after it for
    // that reason.
    case Criterio::Nombre:
      sql += QStringLiteral("T_FICHAS f WHERE f.A_Ganaderias = ? AND f.Nombre LIKE ? ESCAPE '\\'");
      p << idGanaderia << db::escapaLike(f.nombre) + QLatin1Char('%');
      break;
    case Criterio::Ninguno:
      sql += QStringLiteral("T_FICHAS f WHERE f.A_Ganaderias = ?");
      p << idGanaderia;
      // 0 means animals of any A_Explotaciones.
      if (f.explotacionOrigen != 0) {
        sql += QStringLiteral(" AND f.A_Explotaciones = ?");
        p << f.explotacionOrigen;
      }
      break;
  }
  // This range is a further condition on top of the criterion and compares four-character years as
  // text. From 2015 to 2018, a year of 2016 passes. With sinFechaEn1900 an animal without a birth
  // date counts as 1900, so it fails that range but passes one from 1900 to 2018.
  if (!f.guarismoDesde.isEmpty() || !f.guarismoHasta.isEmpty()) {
    const QString g = QStringLiteral(
                          "(CASE WHEN f.FechaNacimiento IS NULL THEN '%1' "
                          "ELSE substr(CAST(anioganadero(f.FechaNacimiento) AS TEXT), -4) END)")
                          .arg(f.sinFechaEn1900 ? QStringLiteral("1900") : QString());
    sql += QStringLiteral(" AND ") + g + QStringLiteral(" >= ? AND ") + g + QStringLiteral(" <= ?");
    p << f.guarismoDesde << f.guarismoHasta;
  }
  sql += condicionOpciones(f) + QStringLiteral(" ORDER BY f.A_Fichas");
  const db::Snapshot filas = core::bd().snapshot(sql, p);
  // An animal can come back on several rows when it holds more than one matching characteristic.
  // The ORDER BY puts those rows together, so comparing with the previous key is enough to list it
  // once; without that order, repeats would get through.
  qint64 anterior = -1;
  for (const auto& fila : filas.filas()) {
    const qint64 id = fila[0].toLongLong();
    if (id != anterior) s.fichas << id;
    anterior = id;
    const QString sexo = fila[1].toString();
    if (sexo == QLatin1String("M")) ++s.machos;
    if (sexo == QLatin1String("H")) ++s.hembras;
  }
  return s;
}

// Two separate checks: some row, in whatever herd, holds the value, and the herd has some animal
// that meets the options. True therefore does not promise that Selecciona will find an animal
// meeting both.
bool HayCandidatosCaracteristica(const Filtro& f, qint32 idGanaderia) {
  db::Database& bd = core::bd();
  return !bd.scalar(QStringLiteral("SELECT 1 FROM T_CARACTERISTICAS WHERE A_Tipos_Caracteristicas = ? LIMIT 1"),
                    {f.clave})
              .isNull() &&
         !bd.scalar(QStringLiteral("SELECT 1 FROM T_FICHAS f WHERE f.A_Ganaderias = ?") + condicionOpciones(f) +
                        QStringLiteral(" LIMIT 1"),
                    {idGanaderia})
              .isNull();
}

void Asigna(const QVector<qint64>& fichas, const Valores& valores, ui::Avance* avance) {
  // With no values the SET list would be empty and the statement invalid.
  if (fichas.isEmpty() || valores.isEmpty()) return;
  QStringList sets;
  db::Params p;
  // Field names and values are collected in the same pass so that they stay paired. Two fields A
  // and B give SET A = ?, B = ?, with the names quoted, and the same value list serves all slices.
  for (const auto& [campo, valor] : valores) {
    sets << db::cita(campo) + QStringLiteral(" = ?");
    p << db::valorParaGuardar(valor);
  }
  const QString base = QStringLiteral("UPDATE T_FICHAS SET ") + sets.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE A_Fichas IN (");
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    enTramos(fichas, [&](const QString& claves) { bd.execute(base + claves + QLatin1Char(')'), p); }, avance);
  });
}

void AnadeCaracteristica(const QVector<qint64>& fichas, const ClavesCaracteristica& nueva, qint32 idGanaderia,
                         ui::Avance* avance) {
  // Checked before the transaction opens, so a refusal writes nothing. No history is written on
  // this path, unlike in CambiaCaracteristicasGrupo.
  if (nueva.vacia()) throw db::Error(kSinCaracteristica);
  db::Database& bd = core::bd();
  bd.transaccion([&] { enTramos(fichas, [&](const QString& claves) { anade(bd, claves, nueva, idGanaderia); }, avance); });
}

// Works down from the finest level of the old characteristic: value, subapartado, apartado. A
// broader level gets its own update when no finer chosen level hangs from the same apartado. Say
// vieja is apartado 2, subapartado 5, value 9. If 5 and 9 both hang from 2, one update on all
// three keys does it. If 9 hangs from 3, value 9 is changed under 3, subapartado 5 under 2, and
// the apartado step is skipped because 5 covers it.
void SustituyeCaracteristica(const ClavesCaracteristica& vieja, const ClavesCaracteristica& nueva,
                             const Filtro& opciones, qint32 idGanaderia, ui::Avance* avance) {
  const qint64 apartadoValor =
      apartadoDe(QStringLiteral("T_TIPOS_CARACTERISTICAS"), QStringLiteral("A_Tipos_Caracteristicas"), vieja.caracteristica);
  const qint64 apartadoSub =
      apartadoDe(QStringLiteral("T_SUBAPARTADOS"), QStringLiteral("A_SubApartados"), vieja.subapartado);
  // Goes at the end of each update, so idGanaderia has to be the last value bound.
  const QString animales = QStringLiteral(" AND A_Fichas IN (SELECT f.A_Fichas FROM T_FICHAS f WHERE f.A_Ganaderias = ?") +
                           condicionOpciones(opciones) + QLatin1Char(')');
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    if (vieja.caracteristica != -1) {
      // The old subapartado narrows the rows when it shares the value's apartado. Otherwise the
      // two are separate choices, and the value is looked for in rows whose A_SubApartados is 0 or
      // below.
      const bool conSub = vieja.subapartado != -1 && apartadoSub == apartadoValor;
      bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET A_Tipos_Caracteristicas = ?, A_SubApartados = ?, "
                                "A_Apartados = ? WHERE A_Tipos_Caracteristicas = ? AND A_Apartados = ? AND ") +
                     (conSub ? QStringLiteral("A_SubApartados = ?") : QStringLiteral("A_SubApartados <= 0")) + animales,
                 conSub ? db::Params{nueva.caracteristica, nueva.subapartado, nueva.apartado, vieja.caracteristica,
                                     apartadoValor, vieja.subapartado, idGanaderia}
                        : db::Params{nueva.caracteristica, nueva.subapartado, nueva.apartado, vieja.caracteristica,
                                     apartadoValor, idGanaderia});
    }
    // Rewrites the two upper keys and leaves the row's value key as it was.
    if (vieja.subapartado != -1 && !(vieja.caracteristica != -1 && apartadoValor == apartadoSub))
      bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET A_SubApartados = ?, A_Apartados = ? "
                                "WHERE A_SubApartados = ? AND A_Apartados = ?") +
                     animales,
                 {nueva.subapartado, nueva.apartado, vieja.subapartado, apartadoSub, idGanaderia});
    // Moves rows of the old apartado to the new one, keeping their subapartado and value keys.
    if (vieja.apartado != -1 && !(vieja.caracteristica != -1 && apartadoValor == vieja.apartado) &&
        !(vieja.subapartado != -1 && apartadoSub == vieja.apartado))
      bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET A_Apartados = ? WHERE A_Apartados = ?") + animales,
                 {nueva.apartado, vieja.apartado, idGanaderia});
    if (avance) avance->sigue();
  });
}

void CambiaCaracteristicasGrupo(const QVector<qint64>& fichas, const CambioGrupo& c, ui::Avance* avance) {
  using Accion = CambioGrupo::Accion;
  // Giving needs a characteristic to give; the two removals ignore c.nueva. The test comes before
  // the transaction, so nothing has been written when it throws.
  if (c.accion == Accion::Dar && c.nueva.vacia()) throw db::Error(kSinCaracteristica);
  const QString baja = QStringLiteral("BAJA");
  // The history names the characteristic given by the rows whose keys are written.
  const core::DescripcionCaracteristica d = core::DameDescripcionCaracteristica(
      qint32(c.nueva.apartado), qint32(c.nueva.subapartado), qint32(c.nueva.caracteristica));
  const FilaCaracteristica alta{c.nueva, d.apartado, d.subapartado, d.caracteristica};
  // A removal goes into the history when both the subapartado and the value have a text.
  // QuitarTodas applies the same rule row by row in its WHERE.
  const bool bajaDelFiltro = !c.filtro.subapartado.isEmpty() && !c.filtro.caracteristica.isEmpty();
  db::Database& bd = core::bd();
  const auto quitaFiltro = [&](const QString& claves) {
    bd.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS") + conClaves(claves), params(c.filtro.claves));
  };
  bd.transaccion([&] {
    enTramos(
        fichas,
        [&](const QString& claves) {
          switch (c.accion) {
            case Accion::QuitarUna:
              // The entry depends on the texts, but the rows are deleted in either case.
              if (bajaDelFiltro) historia(bd, claves, c.filtro, baja, c.fecha);
              quitaFiltro(claves);
              break;
            case Accion::QuitarTodas:
              // The entries are built from the rows about to go, so this insert must run before
              // the delete. The left joins keep rows whose keys have no description: a missing
              // apartado is written as empty text, while a missing subapartado or value leaves the
              // row out of the history, though it is still deleted.
              bd.execute(
                  QStringLiteral(
                      "INSERT INTO T_HISTORICO (Apartado, subApartado, Caracteristica, a_fichas, Estado, Fecha) "
                      "SELECT coalesce(a.Descripcion, ''), s.Descripcion, t.Descripcion, c.A_Fichas, ?, ? "
                      "FROM T_CARACTERISTICAS c LEFT JOIN T_APARTADOS a ON a.A_Apartados = c.A_Apartados "
                      "LEFT JOIN T_SUBAPARTADOS s ON s.A_SubApartados = c.A_SubApartados "
                      "LEFT JOIN T_TIPOS_CARACTERISTICAS t ON t.A_Tipos_Caracteristicas = c.A_Tipos_Caracteristicas "
                      "WHERE c.A_Fichas IN (") +
                      claves +
                      QStringLiteral(") AND coalesce(s.Descripcion, '') <> '' AND coalesce(t.Descripcion, '') <> '' "
                                     "ORDER BY c.A_Fichas, c.A_Caracteristricas"),
                  {baja, c.fecha});
              bd.execute(QStringLiteral("DELETE FROM T_CARACTERISTICAS WHERE A_Fichas IN (") + claves +
                         QLatin1Char(')'));
              break;
            case Accion::Dar:
              // The old characteristic goes before the new one is added. In the other order,
              // giving the same characteristic as the filter's would delete the row just added.
              if (c.sustituye) {
                historia(bd, claves, c.filtro, baja, c.fecha);
                quitaFiltro(claves);
              }
              anade(bd, claves, c.nueva, c.ganaderia);
              historia(bd, claves, alta, QStringLiteral("ALTA"), c.fecha);
              break;
          }
        },
        avance);
  });
}

void MarcaCandidatos(const QVector<qint64>& fichas, bool limpia) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    // Clears marks in the whole table, not in one herd. Without limpia the new marks add to those
    // already set; with it and an empty list, the result is no marks at all. Sharing the
    // transaction makes old and new marks change together.
    if (limpia) bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 0 WHERE sel <> 0"));
    enTramos(fichas, [&](const QString& claves) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET sel = 1 WHERE A_Fichas IN (") + claves + QLatin1Char(')'));
    });
  });
}

// The herd is stored both on the animal and on its characteristic rows, and both must move
// together. Otherwise Selecciona with caracteristicaDeLaGanaderia would look for the destination
// herd on the rows and not find the moved animals.
void TraspasaGanaderia(const QVector<qint64>& fichas, qint32 destino, ui::Avance* avance) {
  db::Database& bd = core::bd();
  bd.transaccion([&] {
    enTramos(fichas, [&](const QString& claves) {
      bd.execute(QStringLiteral("UPDATE T_FICHAS SET A_Ganaderias = ? WHERE A_Fichas IN (") + claves +
                     QLatin1Char(')'),
                 {destino});
      bd.execute(QStringLiteral("UPDATE T_CARACTERISTICAS SET a_GANADERIAS = ? WHERE A_Fichas IN (") + claves +
                     QLatin1Char(')'),
                 {destino});
    }, avance);
  });
}

// Takes the marked animals of whatever herd, and leaves the marks set. The steps select by sel,
// which none of them changes, so each sees the same animals. Progress counts statements, 1 to 3,
// not animals.
void AsignaMarcados(qint32 idGanaderia, ui::Avance* avance) {
  const struct {
    const char* sql;
    db::Params p;
  } pasos[] = {{"UPDATE T_FICHAS SET A_Ganaderias = ? WHERE sel <> 0", {idGanaderia}},
               {"UPDATE T_FICHAS SET codDestino = 'S' WHERE sel <> 0 AND Sexo = 'M'", {}},
               {"UPDATE T_FICHAS SET codDestino = 'G' WHERE sel <> 0 AND Sexo = 'H'", {}}};
  db::Database& bd = core::bd();
  if (avance) avance->total(std::size(pasos));
  bd.transaccion([&] {
    int hechos = 0;
    for (const auto& paso : pasos) {
      bd.execute(QString::fromLatin1(paso.sql), paso.p);
      if (avance) {
        avance->hecho(++hechos);
        avance->sigue();
      }
    }
  });
}

// Uses selgen, which MarcaCandidatos and AsignaMarcados do not touch. Animals with a Null mark are
// left out, and the keys come in ascending order.
QVector<qint64> Elegidos(qint32 idGanaderia) {
  QVector<qint64> r;
  const db::Snapshot s = core::bd().snapshot(
      QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE selgen <> 0 AND A_Ganaderias = ? ORDER BY A_Fichas"),
      {idGanaderia});
  for (const auto& fila : s.filas()) r << fila[0].toLongLong();
  return r;
}

}  // namespace tools::asignacion
