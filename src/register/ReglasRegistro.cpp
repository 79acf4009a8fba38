/*
 * Holds the table of movement causes and decides whether an animal's movement may be entered or
 * moved in the register. Lookups by cause give its sense (ALTA or BAJA) and, for trades and
 * transfers, the mirror cause and its letter. The origin/destination check uses that letter to
 * tell which causes need another farm, and warns or asks through dialogs. The movement check
 * settles the animal and farm, then tests the date against the animal's other entries on that
 * farm, so that altas and bajas alternate. It reports by text, where empty means accepted, and
 * ValidaMovimientoRegistro turns that text into a warning and a bool.
 */
#include "register/ReglasRegistro.h"

#include <array>

#include "core/Mensajes.h"
#include "platform/Db.h"
#include "platform/Dialogos.h"

namespace registro {

namespace {

// One row of the cause table. The texts are UTF-8 literals, so they must go through
// QString::fromUtf8 or the accent in "Pérdida" would be misread under another encoding.
struct Causa {
  const char* texto;
  // Written in mixed case ("ALTA", "Baja"), so code that compares senses must put both in capitals
  // first, as compruebaMovimiento does.
  const char* sentido;
  // The cause seen from the other farm, in capitals; empty when the cause has no mirror, which is
  // the test buscaConEspejo relies on.
  const char* contraria;
  // Initial of the mirror's sense, not of this row's: Compra is an ALTA and carries B because its
  // mirror, VENTA, is a BAJA.
  const char* letra;
};

// In the order DameSentidoCausa tries them.
constexpr std::array<Causa, 16> kCausas{{
    {"Apertura del Libro", "ALTA", "", ""},
    {"Nacimiento", "ALTA", "", ""},
    {"Compra", "ALTA", "VENTA", "B"},
    {"Venta Vida", "Baja", "", ""},
    {"Venta", "Baja", "COMPRA", "A"},
    {"Sacrificio", "Baja", "", ""},
    {"Muerte", "Baja", "", ""},
    {"Alta Traslado", "ALTA", "BAJA TRASLADO", "B"},
    {"Baja Traslado", "Baja", "ALTA TRASLADO", "A"},
    {"Lidia", "Baja", "", ""},
    {"Alta Traslado Temporal", "ALTA", "BAJA TRASLADO TEMPORAL", "B"},
    {"Baja Traslado Temporal", "Baja", "ALTA TRASLADO TEMPORAL", "A"},
    {"Deterioro", "Baja", "", ""},
    {"Pérdida", "Baja", "", ""},
    {"Error Crotal Alta", "ALTA", "", ""},
    {"Error Crotal Baja", "Baja", "", ""},
}};

// Compares whole texts in capitals, so "venta" finds Venta and not Venta Vida. The pointer leads
// into the static table and stays valid; an unknown or empty cause gives nullptr, which callers
// must test.
const Causa* busca(const QString& causa) {
  const QString m = causa.toUpper();
  for (const Causa& c : kCausas)
    if (QString::fromUtf8(c.texto).toUpper() == m) return &c;
  return nullptr;
}

// Only the causes with a mirror take part in the mirror lookups.
const Causa* buscaConEspejo(const QString& causa) {
  const Causa* c = busca(causa);
  return c && *c->contraria ? c : nullptr;
}

const QString kSaltos = QStringLiteral("\r\n\r\n");

// Only an explicit Sí counts as consent; any other answer is taken as a refusal.
bool preguntaInformacion(const QString& texto) {
  return dlg::dialogos().mensaje({core::kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

// A movement next to a date: its sense in capitals and its date.
struct Vecino {
  // While false, sentido and fecha hold nothing usable, so test it first.
  bool existe = false;
  QString sentido;
  QDate fecha;
};

// The latest movement of the animal on the farm strictly before `fecha`
// (antes) or the earliest strictly after it, the entry `excluido` left out.
Vecino vecino(db::Database& bd, qint32 ficha, qint32 explotacion, qint64 excluido, const QDate& fecha, bool antes) {
  // Both comparisons are strict: entries on the date itself are left to the same-day rule. When
  // several entries share the nearest date, the key decides: the highest key looking back, the
  // lowest looking forward, which is the entry adjoining the date in date and key order.
  const QString sql = antes ? QStringLiteral(
                                  "SELECT AltaBaja, FechaAltaBaja FROM T_REGISTRO WHERE A_Fichas = ? AND "
                                  "A_Explotaciones = ? AND A_Registro <> ? AND FechaAltaBaja < ? "
                                  "ORDER BY FechaAltaBaja DESC, A_Registro DESC LIMIT 1")
                            : QStringLiteral(
                                  "SELECT AltaBaja, FechaAltaBaja FROM T_REGISTRO WHERE A_Fichas = ? AND "
                                  "A_Explotaciones = ? AND A_Registro <> ? AND FechaAltaBaja > ? "
                                  "ORDER BY FechaAltaBaja ASC, A_Registro ASC LIMIT 1");
  const db::Snapshot r = bd.snapshot(sql, {ficha, explotacion, excluido, fecha});
  if (r.vacio()) return {};
  return {true, r.campo(0).toString().toUpper(), db::aFecha(r.campo(1))};
}

// Expects capitals. Any text other than ALTA or BAJA is opposite to nothing, so an unknown sense
// is refused as soon as it has a neighbour.
bool opuestos(const QString& a, const QString& b) {
  return (a == QLatin1String("ALTA") && b == QLatin1String("BAJA")) ||
         (a == QLatin1String("BAJA") && b == QLatin1String("ALTA"));
}

// Returns the reason for refusal, or an empty text when the movement fits. An idRegistro of -1
// means a new movement; otherwise fecha and sentido are the proposed values for that stored entry.
QString compruebaMovimiento(db::Database& bd, const QDate& fecha, const QString& sentido, qint64 idRegistro,
                            qint32 idFicha, qint32 idExplotacion, const QString& numeroIdentificacion,
                            const QString& numExplotacion) {
  qint32 ficha = idFicha;
  qint32 explotacion = idExplotacion;
  QDate referencia(1899, 12, 30);
  if (idRegistro != -1) {
    const db::Snapshot e = bd.snapshot(
        QStringLiteral("SELECT A_Fichas, A_Explotaciones, FechaAltaBaja FROM T_REGISTRO WHERE A_Registro = ?"),
        {idRegistro});
    if (e.vacio()) return QStringLiteral("No existe el apunte del registro que se quiere comprobar.");
    // For a stored entry its own animal and farm replace the ones passed in, and its stored date
    // becomes the old position that rule 4 examines.
    ficha = static_cast<qint32>(e.campo(0).toLongLong());
    explotacion = static_cast<qint32>(e.campo(1).toLongLong());
    referencia = db::aFecha(e.campo(2));
  } else {
    // An id of -1 asks for a lookup by number. If several rows share the number, the lowest key is
    // taken.
    if (ficha == -1) {
      if (numeroIdentificacion.isEmpty()) return QStringLiteral("No existe número de Identificación.");
      const QVariant f = bd.scalar(
          QStringLiteral("SELECT A_Fichas FROM T_FICHAS WHERE NumeroIdentificacion = ? ORDER BY A_Fichas LIMIT 1"),
          {numeroIdentificacion});
      if (f.isNull()) return QStringLiteral("No existe Número de Identificación.");
      ficha = static_cast<qint32>(f.toLongLong());
    }
    if (explotacion == -1) {
      if (numExplotacion.isEmpty()) return QStringLiteral("No existe número de explotación");
      const QVariant x = bd.scalar(QStringLiteral("SELECT A_Explotaciones FROM T_EXPLOTACIONES WHERE "
                                                  "NumExplotacion = ? ORDER BY A_Explotaciones LIMIT 1"),
                                   {numExplotacion});
      if (x.isNull()) return QStringLiteral("No existe número de explotación");
      explotacion = static_cast<qint32>(x.toLongLong());
    }
  }
  const db::Snapshot propia = bd.snapshot(
      QStringLiteral("SELECT NumExplotacion FROM T_EXPLOTACIONES WHERE A_Explotaciones = ? AND Propia <> 0"),
      {explotacion});
  // The sequence rules bind only the user's own farms; for any other farm the movement is accepted
  // here.
  if (propia.vacio()) return {};

  const QString cabecera = QStringLiteral("ERROR EN EXPLOTACIÓN ") + core::TextoDeValor(propia.campo(0)) +
                           QStringLiteral(":") + kSaltos;
  const QString cierre = kSaltos + QStringLiteral("Se anulará la operación..");
  const QString s = sentido.toUpper();

  // Rule 1: movements of the same date must pair up.
  const db::Snapshot mismoDia =
      bd.snapshot(QStringLiteral("SELECT AltaBaja FROM T_REGISTRO WHERE A_Fichas = ? AND A_Explotaciones = ? "
                                 "AND FechaAltaBaja = ? AND A_Registro <> ? ORDER BY A_Registro"),
                  {ficha, explotacion, fecha, idRegistro});
  // Other entries on the same date replace rules 2 and 3, since the date alone cannot order them.
  // With one ALTA stored that day, a BAJA passes (1 and 1) but a second ALTA is refused (2 and 0).
  if (!mismoDia.vacio()) {
    int altas = 0, bajas = 0;
    auto cuenta = [&](const QString& sentidoMayus) {
      if (sentidoMayus == QLatin1String("ALTA")) ++altas;
      if (sentidoMayus == QLatin1String("BAJA")) ++bajas;
    };
    for (const auto& f : mismoDia.filas()) cuenta(f[0].toString().toUpper());
    // The query left this movement out, so it is added with its proposed sense.
    cuenta(s);
    if (altas != bajas)
      return cabecera + QStringLiteral("Error de movimientos en la fecha ") +
             fecha.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral(": No existe el mismo número de altas que de bajas para este ejemplar");
  } else {
    // Rule 2: the movement before.
    const Vecino antes = vecino(bd, ficha, explotacion, idRegistro, fecha, true);
    // With nothing earlier, an ALTA may open the sequence but a BAJA may not.
    if (!antes.existe) {
      if (s == QLatin1String("BAJA"))
        return cabecera +
               QStringLiteral("Se está intentando insertar un registro de BAJA sin existir ANTES un registro de ALTA.") +
               cierre;
    } else if (!opuestos(antes.sentido, s)) {
      return cabecera + QStringLiteral("Se está intentando insertar un registro de ") + s +
             QStringLiteral(" DESPUÉS de un registro de ") + antes.sentido + cierre;
    }
    // Rule 3: the movement after.
    const Vecino despues = vecino(bd, ficha, explotacion, idRegistro, fecha, false);
    // Having no later movement is fine; an existing one must have the opposite sense.
    if (despues.existe && !opuestos(despues.sentido, s))
      return cabecera + QStringLiteral("Se está intentando insertar un registro de ") + s +
             QStringLiteral(" ANTES de un registro de ") + despues.sentido + cierre;
  }

  // Rule 4: the neighbours the movement leaves behind at its old date.
  const Vecino p = vecino(bd, ficha, explotacion, idRegistro, referencia, true);
  const Vecino n = vecino(bd, ficha, explotacion, idRegistro, referencia, false);
  // Refused only if the new date passes one of the two neighbours. With ALTA 1 January, BAJA 1
  // March and ALTA 1 May, moving the BAJA to 1 June satisfies rule 2 but leaves two ALTAs
  // together, as 1 May is before 1 June. Moving it to 1 April still separates them.
  if (p.existe && n.existe && p.sentido == n.sentido && (p.fecha > fecha || n.fecha < fecha))
    return cabecera +
           QStringLiteral("El movimiento implica cambio de orden en las fechas y como resultado van a quedar dos "
                          "movimientos de ") +
           p.sentido + QStringLiteral(" consecutivos.") + cierre;
  // The same for the first movement: with ALTA 1 January and BAJA 1 March, moving the ALTA to 1
  // April would leave the BAJA first.
  if (!p.existe && n.existe && n.sentido == QLatin1String("BAJA") && n.fecha < fecha)
    return cabecera +
           QStringLiteral("El movimiento implica cambio de orden en las fechas y como resultado va a quedar una BAJA "
                          "como primer movimiento.") +
           cierre;
  return {};
}

}  // namespace

// Also rewrites the caller's text in capitals, even when the cause is unknown and the result is
// empty.
QString DameSentidoCausa(QString& causa) {
  causa = causa.toUpper();
  const Causa* c = busca(causa);
  return c ? QString::fromUtf8(c->sentido) : QString();
}

// Empty both for unknown causes and for those without a mirror; ValidaOrigenDestino reads that as
// "no other farm involved".
QString DameSentidoContrario(const QString& causa) {
  const Causa* c = buscaConEspejo(causa);
  return c ? QString::fromUtf8(c->letra) : QString();
}

QString DameCausaContraria(const QString& causa) {
  const Causa* c = buscaConEspejo(causa);
  return c ? QString::fromUtf8(c->contraria) : QString();
}

// Venta Vida is kept out of the list offered but stays in the table, so DameSentidoCausa still
// resolves entries that carry it.
QStringList CausasMovimiento() {
  QStringList r;
  for (const Causa& c : kCausas)
    if (qstrcmp(c.texto, "Venta Vida") != 0) r << QString::fromUtf8(c.texto);
  return r;
}

// A declared movement with a blank or repeated farm is refused outright; an undeclared one is left
// to the user's answer. False means do not save.
bool ValidaOrigenDestino(const QString& numOrigenDestino, const QString& numExplotacion, const QString& causa,
                         bool declarar) {
  if (DameSentidoContrario(causa).isEmpty()) return true;
  if (numOrigenDestino.isEmpty()) {
    if (declarar) {
      core::MuestraInformacion(
          QStringLiteral("Se ha especificado una causa de alta que implica traslado y no se ha especificado "
                         "explotación de ORIGEN / DESTINO. ") +
          kSaltos +
          QStringLiteral("Como el check de DECLARAR está marcado, es OBLIGATORIO especificar una explotación de "
                         "ORIGEN / DESTINO."));
      return false;
    }
    if (!preguntaInformacion(QStringLiteral("Se ha especificado una causa de alta que implica traslado pero no se ha "
                                            "especificado explotación de ORIGEN / DESTINO. ") +
                             kSaltos +
                             QStringLiteral("Como el check de DECLARAR está desmarcado, se puede guardar con ese "
                                            "dato en blanco. ¿Desea continuar?")))
      return false;
  }
  // A blank number the user accepted also reaches this comparison, which is by exact text.
  if (numOrigenDestino == numExplotacion) {
    if (declarar) {
      core::MuestraInformacion(
          QStringLiteral("Se ha especificado una causa de alta que implca traslado y la explotación de ORIGEN y "
                         "DESTINO es la misma. ") +
          kSaltos +
          QStringLiteral("como el check de DECLARAR está marcado, es OBLIGATORIO que las explotaciones de origen y "
                         "destino sean diferentes."));
      return false;
    }
    return preguntaInformacion(QStringLiteral("Se ha especificado una causa de alta que implica traslado pero las "
                                              "explotaciones de ORIGEN / DESTINO son iguales. ") +
                               kSaltos +
                               QStringLiteral("Como el check de DECLARAR está desmarcado, se puede guardar con esos "
                                              "datos repetidos. ¿Desea continuar?"));
  }
  return true;
}

// Exceptions become the returned text, so a failed query counts as a refusal and never as an
// accepted movement.
QString CompruebaMovimientoRegistro(db::Database& bd, const QDate& fecha, const QString& sentido, qint64 idRegistro,
                                    qint32 idFicha, qint32 idExplotacion, const QString& numeroIdentificacion,
                                    const QString& numExplotacion) {
  try {
    return compruebaMovimiento(bd, fecha, sentido, idRegistro, idFicha, idExplotacion, numeroIdentificacion,
                               numExplotacion);
  } catch (const db::Error& e) {
    return e.mensaje();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

bool ValidaMovimientoRegistro(db::Database& bd, const QDate& fecha, const QString& sentido, qint64 idRegistro,
                              qint32 idFicha, qint32 idExplotacion, const QString& numExplotacion) {
  const db::Snapshot e = bd.snapshot(
      QStringLiteral("SELECT Propia FROM T_EXPLOTACIONES WHERE A_Explotaciones = ?"), {idExplotacion});
  // A farm that is not the user's own needs no check. A missing row does not end here: with
  // idExplotacion at -1, the check below can still find the farm by numExplotacion.
  if (!e.vacio() && e.campo(0).toInt() == 0) return true;
  const QString r =
      CompruebaMovimientoRegistro(bd, fecha, sentido, idRegistro, idFicha, idExplotacion, QString(), numExplotacion);
  if (r.isEmpty()) return true;
  core::MuestraAviso(r);
  return false;
}

}  // namespace registro
