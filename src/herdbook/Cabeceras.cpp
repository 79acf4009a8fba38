/*
 * Reads herd and farm records and turns dates, identification numbers and cause keys into
 * ready-made pieces of text. The functions keep no state between calls, so they can be called in
 * any order. Missing data shows in the result: existe stays false, a text comes back empty, or a
 * cause comes back as db::nulo().
 */
#include "herdbook/Cabeceras.h"

#include <QLocale>
#include <QTime>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/CodigoGenealogico.h"

namespace herdbook {

// existe separates an unknown key from a herd whose columns are merely blank.
DatosGanaderia LeeGanaderia(qint32 idGanaderia) {
  DatosGanaderia d;
  const db::Snapshot s = core::bd().snapshot(
      "SELECT nombre, representante, tiporepresentante, sigla, telefono1, datosacceso FROM T_GANADERIAS "
      "WHERE A_Ganaderias = ?",
      {idGanaderia});
  if (s.vacio()) return d;
  d.existe = true;
  d.nombre = core::LeeCampoTexto(s, "nombre");
  d.representante = core::LeeCampoTexto(s, "representante");
  d.tipoRepresentante = core::LeeCampoTexto(s, "tiporepresentante");
  d.sigla = core::LeeCampoTexto(s, "sigla");
  d.telefono = core::LeeCampoTexto(s, "telefono1");
  d.datosAcceso = core::LeeCampoTexto(s, "datosacceso");
  return d;
}

// The three rules differ for lower case and for blanks. For "p" they give Propietario,
// Representante and Propietario in the order of the cases; for an empty type, Representante,
// Representante and Propietario.
QString TextoCapacidad(const QString& tipo, Capacidad regla) {
  const QString p = QStringLiteral("Propietario"), r = QStringLiteral("Representante");
  switch (regla) {
    case Capacidad::PCualquierCaso:
      return tipo.toUpper() == QLatin1String("P") ? p : r;
    case Capacidad::SoloPMayuscula:
      return tipo == QLatin1String("P") ? p : r;
    case Capacidad::SoloRMayuscula:
      return tipo == QLatin1String("R") ? r : p;
  }
  return r;
}

namespace {

// donde becomes part of the SQL itself, so it must be a condition written in the code with a
// single ?, which valor fills. The LEFT JOINs keep a farm that has no locality, and the ordering
// makes the lowest key win when several match.
DatosFinca leeFinca(const QString& donde, const QVariant& valor) {
  DatosFinca f;
  const db::Snapshot s = core::bd().snapshot(
      "SELECT e.Nombre AS nombre, l.Localidad AS localidad, p.Provincia AS provincia, s.Pais AS pais "
      "FROM T_EXPLOTACIONES e LEFT JOIN T_LOCALIDADES l ON l.A_Localidades = e.A_Localidades "
      "LEFT JOIN T_PROVINCIAS p ON p.A_Provincias = l.A_Provincias "
      "LEFT JOIN T_PAISES s ON s.A_Paises = p.A_Paises WHERE " +
          donde + " ORDER BY e.A_Explotaciones LIMIT 1",
      {valor});
  if (s.vacio()) return f;
  f.existe = true;
  f.nombre = core::LeeCampoTexto(s, "nombre");
  f.localidad = core::LeeCampoTexto(s, "localidad");
  f.provincia = core::LeeCampoTexto(s, "provincia");
  f.pais = core::LeeCampoTexto(s, "pais");
  return f;
}

}  // namespace

// If several farms are marked as default, the one with the lowest key is returned; if none is,
// existe is false.
DatosFinca FincaPorDefecto(qint32 idGanaderia) {
  return leeFinca(QStringLiteral("e.A_Ganaderias = ? AND e.defecto <> 0"), idGanaderia);
}

DatosFinca FincaPorClave(qint32 idExplotacion) {
  return leeFinca(QStringLiteral("e.A_Explotaciones = ?"), idExplotacion);
}

DatosFinca PrimeraFinca(qint32 idGanaderia) { return leeFinca(QStringLiteral("e.A_Ganaderias = ?"), idGanaderia); }

QString Dia(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd")) : QString(); }

// The locale is fixed so the month is in Spanish whatever the system language: March gives
// "MARZO".
QString Mes(const QDate& d) {
  if (!d.isValid()) return {};
  return QLocale(QLocale::Spanish, QLocale::Spain).monthName(d.month(), QLocale::LongFormat).toUpper();
}

QString Anio(const QDate& d, int digitos) {
  if (!d.isValid()) return {};
  return digitos == 2 ? d.toString(QStringLiteral("yy")) : d.toString(QStringLiteral("yyyy"));
}

// Going to day 1 first makes the result the first of a month: 31 March 2024 gives 1 February 2024,
// and any day in January gives 1 December of the year before.
QDate MesAnterior(const QDate& hoy) { return QDate(hoy.year(), hoy.month(), 1).addMonths(-1); }

// The bands are 0-6, 7-11, 12 alone, 13-20 and 21-23. An hour outside 0-23 gives an empty text.
QString DameFranjaHoraria(int h) {
  if (h >= 0 && h <= 6) return QStringLiteral("Madrugada");
  if (h > 20 && h <= 23) return QStringLiteral("Noche");
  if (h == 12) return QStringLiteral("Mediodia");
  if (h > 12 && h <= 20) return QStringLiteral("Tarde");
  if (h >= 7 && h < 12) return QStringLiteral("Mañana");
  return {};
}

bool HoraValida(const QString& hora) {
  return QTime::fromString(hora, QStringLiteral("hh:mm")).isValid();
}

// Returns exactly 14 boxes. A number made only of digits is padded on the left, so "1234" gives
// ten zeros and then 1, 2, 3, 4; "ES12" keeps its place at the left and leaves ten empty boxes.
// Characters past the fourteenth are dropped.
QStringList CajasIdentificacion(const QString& numero) {
  QString t = numero;
  bool esNumero = !t.isEmpty();
  for (QChar c : t) esNumero = esNumero && c.isDigit();
  if (esNumero) t = t.rightJustified(14, QLatin1Char('0'));
  QStringList cajas;
  for (int i = 0; i < 14; ++i) cajas << (i < t.size() ? QString(t[i]) : QString());
  return cajas;
}

QString Guarismo(const QVariant& nacimiento, int digitos) {
  return cg::guarismo(db::aFecha(nacimiento), digitos);
}

// Finds the text and code for a cause key: 6 gives "Muerte por desecho" with "2", while an
// unlisted key such as 99 gives two nulls.
CausaUnion CausaDeUnion(const QVariant& claveCausa) {
  struct Fila {
    int claves[4];
    const char* texto;
    const char* codigo;
  };
  static const Fila kMapa[] = {
      {{10, 13, 14, 15}, "Muerte por Lidia", "1"},
      {{3, 5, 6, 0}, "Muerte por desecho", "2"},
      {{11, 12, 0, 0}, "Sacrificio", "2"},
      {{1, 2, 8, 9}, "Muerte Natural o accidental", "3"},
      {{4, 0, 0, 0}, "Baja por venta", "4"},
      {{7, 17, 0, 0}, "Baja por desecho para la reproducción", "5"},
      {{16, 0, 0, 0}, "Baja temporal", "6"},
  };
  CausaUnion r{db::nulo(), db::nulo()};
  bool ok = false;
  const int clave = claveCausa.toInt(&ok);
  // The zeros in the table only fill unused places, so keys of 0 or less must be turned away
  // before the search or 0 would match one of them.
  if (claveCausa.isNull() || !ok || clave <= 0) return r;
  for (const Fila& f : kMapa)
    for (int c : f.claves)
      if (c == clave) return {QString::fromUtf8(f.texto), QString::fromLatin1(f.codigo)};
  return r;
}

// Covers fewer keys than CausaDeUnion and is not interchangeable with it: 14 is "Muerte por Lidia"
// there and null here.
QVariant CausaDeAgrupacion(const QVariant& claveCausa) {
  bool ok = false;
  const int clave = claveCausa.toInt(&ok);
  if (claveCausa.isNull() || !ok) return db::nulo();
  switch (clave) {
    case 1:
    case 2:
      return QStringLiteral("Muerte Natural o accidental");
    case 5:
    case 6:
      return QStringLiteral("Muerte por desecho");
    case 7:
      return QStringLiteral("Baja por desecho para la reproducción");
    case 10:
    case 13:
      return QStringLiteral("Muerte por Lidia");
    case 12:
      return QStringLiteral("Sacrificio");
    default:
      return db::nulo();
  }
}

// Only the Union map yields a code; the other maps leave it null.
CausaUnion CausaSegun(MapaCausas mapa, const QVariant& claveCausa) {
  switch (mapa) {
    case MapaCausas::Union:
      return CausaDeUnion(claveCausa);
    case MapaCausas::UnionSinCodigo:
      return {CausaDeUnion(claveCausa).texto, db::nulo()};
    case MapaCausas::Agrupacion:
      return {CausaDeAgrupacion(claveCausa), db::nulo()};
    case MapaCausas::Ninguno:
      break;
  }
  return {db::nulo(), db::nulo()};
}

// mala tells which box is wrong: 1 for desde, 2 for hasta, 0 for none. A reversed range such as
// 2024 to 2020 counts against desde. inicio and fin are written only on success.
bool AniosValidos(const QString& desde, const QString& hasta, int* inicio, int* fin, int* mala) {
  // Accepts exactly four ASCII digits after trimming, from 1000 up, so " 2020 " passes and "0999"
  // does not.
  auto anio = [](const QString& t, int* n) {
    const QString s = t.trimmed();
    if (s.size() != 4) return false;
    for (QChar c : s)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    *n = s.toInt();
    return *n >= 1000;
  };
  int a = 0, b = 0;
  *mala = !anio(desde, &a) ? 1 : !anio(hasta, &b) ? 2 : a > b ? 1 : 0;
  if (*mala) return false;
  *inicio = a;
  *fin = b;
  return true;
}

}  // namespace herdbook
