/*
 * Validates dates, and reads, converts and sums prices for the code that saves them. The date
 * checks and the Motivo functions answer with a message, empty when there is no objection, whereas
 * the functions that prepare a price for a row throw Rechazo. Typed amounts go through LeeNumero,
 * whose state decides what its callers do. Conversions between currencies go through
 * PesetasDeEuros and EurosDePesetas, so the boxes, the saves and the sums round alike.
 */
#include "core/Comprobaciones.h"

#include <cmath>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Numeros.h"

namespace core {

namespace {

QString nombreTipo(TipoFecha t) {
  switch (t) {
    case TipoFecha::Baja: return QStringLiteral("baja");
    case TipoFecha::Destete: return QStringLiteral("destete");
    case TipoFecha::Parto: return QStringLiteral("parto");
    case TipoFecha::Alta: return QStringLiteral("alta");
    case TipoFecha::Nacimiento: return QStringLiteral("nacimiento");
  }
  return {};
}

QString corta(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

QString FechaImposible(TipoFecha tipo, const QDate& fecha, const QDate& nacimiento, const QString& animal,
                       const QDate& hoy) {
  // An absent date raises no objection here, so a caller that requires one must test for it
  // separately.
  if (!fecha.isValid()) return {};
  const bool parto = tipo == TipoFecha::Parto;
  const QString quien = animal.isEmpty() ? QString()
                        : parto          ? QStringLiteral(" de la madre ") + animal
                                         : QStringLiteral(" del ejemplar ") + animal;
  const QString inicio =
      QStringLiteral("La fecha de ") + nombreTipo(tipo) + quien + QStringLiteral(" (") + corta(fecha) + QStringLiteral(")");
  // Both comparisons are strict: today's date and the day of birth itself are accepted. An invalid
  // hoy switches this check off.
  if (hoy.isValid() && fecha > hoy) return inicio + QStringLiteral(" es posterior a la fecha de hoy.");
  // A birth date is exempt, since it may be the very value that replaces the stored one passed as
  // nacimiento.
  if (tipo != TipoFecha::Nacimiento && nacimiento.isValid() && fecha < nacimiento)
    return inicio + (parto ? QStringLiteral(" es anterior a la fecha de nacimiento de la madre (")
                           : QStringLiteral(" es anterior a su fecha de nacimiento (")) +
           corta(nacimiento) + QStringLiteral(").");
  return {};
}

QString NombreEjemplar(const QString& nombre, const QString& identificacion) {
  const QString n = nombre.trimmed(), i = identificacion.trimmed();
  if (n.isEmpty()) return i;
  if (i.isEmpty()) return n;
  return n + QStringLiteral(" (") + i + QStringLiteral(")");
}

QString NombreEjemplar(qint64 idFicha) {
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT Nombre, NumeroIdentificacion FROM T_FICHAS WHERE A_Fichas = ?"), {idFicha});
  if (s.vacio()) return {};
  return NombreEjemplar(TextoDeValor(s.campo(0)), TextoDeValor(s.campo(1)));
}

// ES is not a collation built into SQLite, so the connection must have it registered before this
// condition is used.
QString CondicionIdentificacion(bool exacta) {
  // A blank stored before numbers were trimmed still counts; the key comes
  // from the number's index alone.
  return QStringLiteral("A_Fichas IN (SELECT A_Fichas FROM T_FICHAS WHERE trim(NumeroIdentificacion) = ? COLLATE %1)")
      .arg(exacta ? QStringLiteral("BINARY") : QStringLiteral("ES"));
}

QString FechaImposibleEjemplar(TipoFecha tipo, const QDate& fecha, qint64 idFicha, const QDate& hoy) {
  if (!fecha.isValid()) return {};
  const db::Snapshot s = bd().snapshot(
      QStringLiteral("SELECT FechaNacimiento, Nombre, NumeroIdentificacion FROM T_FICHAS WHERE A_Fichas = ?"),
      {idFicha});
  // Without a card there is neither birth date nor name, which leaves only the comparison with
  // today.
  if (s.vacio()) return FechaImposible(tipo, fecha, {}, {}, hoy);
  return FechaImposible(tipo, fecha, db::aFecha(s.campo(0)),
                        NombreEjemplar(TextoDeValor(s.campo(1)), TextoDeValor(s.campo(2))), hoy);
}

Numero LeeNumero(const QString& texto, double maximo, bool negativos) {
  Numero r;
  if (texto.trimmed().isEmpty()) return r;
  const std::optional<double> v = numeros::Lee(texto);
  if (!v) {
    // valor stays 0 here, and PrecioComoGuardado relies on that to show "0" for unreadable text.
    r.estado = Numero::Estado::NoNumero;
    return r;
  }
  r.valor = *v;
  // The sign is tested before the size, so a huge negative amount is reported as negative. When
  // negatives are allowed, fabs applies the same limit on both sides of zero. valor is kept even
  // when refused, so callers must look at estado first.
  if (r.valor < 0 && !negativos)
    r.estado = Numero::Estado::Negativo;
  else if (std::fabs(r.valor) > maximo)
    r.estado = Numero::Estado::FueraDeRango;
  else
    r.estado = Numero::Estado::Valido;
  return r;
}

QString MotivoNumero(const Numero& n, const QString& campo) {
  switch (n.estado) {
    case Numero::Estado::Vacio:
    case Numero::Estado::Valido: return {};
    case Numero::Estado::NoNumero:
      return QStringLiteral("Revise ") + campo +
             QStringLiteral(": no es un número. Escríbalo con coma decimal, por ejemplo 1.000,50.");
    case Numero::Estado::Negativo:
      return QStringLiteral("Revise ") + campo + QStringLiteral(": no puede ser un número negativo.");
    case Numero::Estado::FueraDeRango:
      return QStringLiteral("Revise ") + campo + QStringLiteral(": el número es demasiado grande.");
  }
  return {};
}

QString MotivoPrecio(const QString& texto, const QString& noNumero, bool vacioAdmitido, const QString& campo) {
  const Numero n = LeeNumero(texto);
  if (n.valido() || (n.vacio() && vacioAdmitido)) return {};
  // An empty box reaches this line only when it is not admitted, and then shares the window's own
  // message with unreadable text.
  if (n.vacio() || n.estado == Numero::Estado::NoNumero) return noNumero;
  return MotivoNumero(n, campo);
}

// The two roundings do not undo each other: 1 peseta becomes 0.01 euros, and 0.01 euros becomes
// 1.66 and so 2 pesetas. That is why the saves below keep an untouched stored price as it is and
// do not recompute it.
double PesetasDeEuros(double euros) { return numeros::Redondea(euros * kPesetasEuro, 0); }
double EurosDePesetas(double pesetas) { return numeros::Redondea(pesetas / kPesetasEuro, 2); }

std::optional<QString> OtraMoneda(const QString& texto, bool deEuros) {
  if (texto.trimmed().isEmpty()) return QString();
  // Matched as exact text, so a bare "0" gets a bare "0" before the two-decimal format below can
  // apply.
  if (!deEuros && texto == QLatin1String("0")) return QStringLiteral("0");
  const Numero n = LeeNumero(texto);
  // nullopt tells the caller to leave the other box alone, unlike the empty string above, which
  // clears it.
  if (!n.valido()) return std::nullopt;
  return deEuros ? numeros::Escribe(PesetasDeEuros(n.valor), 0) : numeros::Escribe(EurosDePesetas(n.valor), 2);
}

QString PrecioComoGuardado(const QString& texto) {
  const Numero n = LeeNumero(texto);
  return n.vacio() ? QString() : numeros::EscribeCorto(n.valor);
}

namespace {
// The box still shows the stored value.
bool sinTocar(const QString& texto, const QVariant& guardado) {
  // An invalid QVariant means there is no stored value, so the text is then treated as typed.
  return guardado.isValid() && texto == TextoDeValor(guardado);
}
}  // namespace

QVariant PrecioAGuardar(const QString& texto, const QVariant& guardado, const QString& campo) {
  // Tested before parsing, so a stored value goes back exactly, with no rounding through its
  // displayed text and no range check.
  if (sinTocar(texto, guardado)) return guardado;
  const Numero n = LeeNumero(texto);
  if (!n.admitido()) throw Rechazo(MotivoNumero(n, campo));
  return n.vacio() ? db::nulo() : QVariant(n.valor);
}

Precio PrecioEnEurosAGuardar(const QString& texto, const Precio& guardado, const QString& campo) {
  if (sinTocar(texto, guardado.euros)) return guardado;
  // The empty second argument makes the text be parsed, because the untouched case has already
  // returned.
  const QVariant euros = PrecioAGuardar(texto, {}, campo);
  return {euros, euros.isNull() ? db::nulo() : QVariant(PesetasDeEuros(euros.toDouble()))};
}

std::optional<Precio> SumaPrecios(const QVector<Precio>& precios) {
  double euros = 0, pesetas = 0;
  bool alguno = false;
  for (const Precio& p : precios) {
    const bool hayEuros = !p.euros.isNull(), hayPesetas = !p.pesetas.isNull();
    alguno = alguno || hayEuros || hayPesetas;
    // With one price of 10 euros and no pesetas, and another of 1000 pesetas and no euros, the
    // euros add up to 10 + 6.01 = 16.01 and the pesetas to 1664 + 1000 = 2664. When a price has
    // both amounts, each is added as stored, with no conversion.
    euros += hayEuros ? p.euros.toDouble() : hayPesetas ? EurosDePesetas(p.pesetas.toDouble()) : 0;
    pesetas += hayPesetas ? p.pesetas.toDouble() : hayEuros ? PesetasDeEuros(p.euros.toDouble()) : 0;
  }
  // A stored zero counts as a known price; only an empty list or one with Null throughout gives
  // nullopt.
  if (!alguno) return std::nullopt;
  // Rounded to the cent: a sum of cents leaves no binary remainder.
  return Precio{numeros::Redondea(euros, 2), numeros::Redondea(pesetas, 2)};
}

}  // namespace core
