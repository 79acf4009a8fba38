/*
 * Shows the program's message boxes and turns fields and typed text into values for the windows. A
 * snapshot field is read along two paths, as Spanish text through TextoDeValor or as a 32-bit
 * whole number through enteroDeValor; both catch a failed read and answer with a fallback value.
 * Numbers typed in line edits are checked here too, and a refused box gets a warning and then the
 * focus.
 */
#include "core/Mensajes.h"

#include <QApplication>
#include <cmath>
#include <optional>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include "core/Globales.h"
#include "platform/Dialogos.h"
#include "platform/Numeros.h"

namespace core {

void MuestraInformacion(const QString& texto) {
  dlg::dialogos().mensaje({kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}

void MuestraAviso(const QString& texto) {
  dlg::dialogos().mensaje({kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Aviso});
}

bool PreguntaSiNo(const QString& texto) {
  return dlg::dialogos().mensaje({kTitulo, texto, dlg::Botones::SiNo, dlg::Icono::Pregunta}) == dlg::Respuesta::Si;
}

bool PreguntaAntesDePerder(const QString& texto, dlg::Icono icono) {
  return dlg::dialogos().mensaje({kTitulo, texto, dlg::Botones::SiNo, icono, dlg::Respuesta::No}) == dlg::Respuesta::Si;
}

void MuestraError(const QString& texto) {
  dlg::dialogos().mensaje({kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Critico});
}

bool ConfirmaTecleando(const QString& titulo) {
  // The row is named in the text too: a narrow box cuts its title.
  const auto r = dlg::dialogos().entrada(titulo, titulo + QStringLiteral("\n\nSi desea seguir teclee CONTINUAR:"));
  // No answer counts as a refusal. "continuar" passes, but a blank before or after the word makes
  // it fail.
  return r && r->toUpper() == QLatin1String("CONTINUAR");
}

QString TextoDeValor(const QVariant& v, bool siNo) {
  // Null is tested before siNo, so an unset Yes/No field gives "" and not "Falso".
  if (!v.isValid() || v.isNull()) return {};
  if (siNo) return v.toInt() != 0 ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      // Decimal comma, no thousands grouping, no zeros at the end: as the default conversion writes.
      return numeros::EscribeCorto(v.toDouble());
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      // A time of midnight is taken as a date without a time, so a value stamped exactly 00:00:00
      // shows only its day.
      if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
      return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QString: {
      // Dates are stored as ISO text; show them day first.
      const QString t = v.toString();
      static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})( (\\d{2}):(\\d{2}):(\\d{2}))?$"));
      // A quick look at the length and the first hyphen spares ordinary text the regular
      // expression. Text that has the pattern but gives no valid date is returned as stored.
      if (t.size() >= 10 && t[4] == QLatin1Char('-')) {
        if (auto m = iso.match(t); m.hasMatch()) {
          const QDateTime dt = db::aFechaHora(t);
          if (dt.isValid()) {
            if (m.captured(4).isEmpty() || dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
          }
        }
      }
      return t;
    }
    default:
      return v.toString();
  }
}

QString LeeCampo(const db::Snapshot& rs, const QString& campo) {
  try {
    // esSiNo is asked of the snapshot because the value alone does not tell a Yes/No field from a
    // number.
    return TextoDeValor(rs.campo(campo), rs.esSiNo(campo));
  } catch (...) {
    return {};
  }
}

QString LeeCampoTexto(const db::Snapshot& rs, const QString& campo) { return LeeCampo(rs, campo); }

QString LeeCampoEscapado(const db::Snapshot& rs, const QString& campo) {
  QString t = LeeCampo(rs, campo);
  // O'Neil becomes O''Neil, for use inside a single-quoted SQL literal. The next two replacements
  // lose the original character, so the result should not be stored back as the field's value.
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  t.replace(QLatin1Char('"'), QLatin1Char('~'));
  t.replace(QLatin1Char('<'), QLatin1Char('-'));
  return t;
}

namespace {
// Whole number of a value the way the platform's variant conversion gives it: halves go to the even
// neighbour, Yes/No is -1/0, a date is its serial day; anything that is not a number or does not fit in
// 32 bits is nullopt.
std::optional<qint64> enteroDeValor(const QVariant& v, bool siNo) {
  const auto redondea = [](double d) -> std::optional<qint64> {
    // Infinity and NaN have no integer to convert to and must be turned away before the cast.
    if (!std::isfinite(d)) return std::nullopt;
    const double r = std::nearbyint(d);  // the default rounding mode rounds halves to even
    // The range is tested after rounding: 2147483647.4 still fits, 2147483647.5 does not. As for
    // halves, 2.5 gives 2 and 3.5 gives 4.
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<qint64>(r);
  };
  const auto serial = [&](const QDateTime& dt) {
    // Day 0 is 30/12/1899, so 01/01/1900 is 2. The time is added as a fraction of a day and then
    // rounded: noon on 02/01/1900 is 3.5 and gives 4.
    static const QDate origen(1899, 12, 30);
    return redondea(static_cast<double>(origen.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0);
  };
  if (siNo) return v.toLongLong() != 0 ? -1 : 0;
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
      const qint64 n = v.toLongLong();
      // Tested on the unsigned value, because a huge one turns negative as qint64 and could pass
      // the range check below: 18446744073709551615 would read as -1.
      if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > 2147483647ULL) return std::nullopt;
      if (n < -2147483648LL || n > 2147483647LL) return std::nullopt;
      return n;
    }
    case QMetaType::Double:
    case QMetaType::Float:
      return redondea(v.toDouble());
    case QMetaType::QDate:
      return serial(v.toDate().startOfDay());
    case QMetaType::QDateTime:
      return serial(v.toDateTime());
    default: {
      const QString t = v.toString().trimmed();
      static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
      // Dates stored as ISO text give the same serial day as real date values. This comes before
      // the number reading, where such a text would fail.
      if (iso.match(t).hasMatch()) {
        const QDateTime dt = db::aFechaHora(t);
        if (dt.isValid()) return serial(dt);
      }
      static const QLocale es(QLocale::Spanish, QLocale::Spain);
      bool ok = false;
      const double d = es.toDouble(t, &ok);
      if (!ok) return std::nullopt;
      return redondea(d);
    }
  }
}
}  // namespace

// Null gives -1, while a value with no 32-bit whole number gives 0. A Yes is also -1, so the
// result alone does not tell it from Null.
qint64 SacaEnteroCampo(const db::Snapshot& rs, const QString& campo) {
  QVariant v;
  try {
    v = rs.campo(campo);
  } catch (...) {
    // No current record reads as an absent value; a missing field is a conversion failure.
    return rs.eof() || rs.bof() ? -1 : 0;
  }
  if (v.isNull()) return -1;
  return enteroDeValor(v, rs.esSiNo(campo)).value_or(0);
}

// Only a null QString changes, into one that is empty but not null.
QString NormalizaTexto(const QString& texto) { return texto.isNull() ? QString(QLatin1String("")) : texto; }

QVariant TextoONulo(const QString& texto) { return texto.isEmpty() ? db::nulo() : QVariant(texto); }

void SeleccionaTextoActivo() {
  QWidget* w = QApplication::focusWidget();
  // With no focused widget, or one of another kind, the cast gives null and nothing happens.
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

namespace {
void vuelveA(QLineEdit* caja, const QString& texto) {
  // The message comes first, so that focus and selection are set once the user has answered it.
  MuestraAviso(texto);
  caja->setFocus();
  caja->selectAll();
}
}  // namespace

std::optional<int> LeeNumeroCaja(QLineEdit* caja, const QString& campo) {
  // Nine digits at most keep the number below 2147483647, so toInt cannot overflow. A sign is
  // allowed, and an empty box does not match.
  static const QRegularExpression entero(QStringLiteral("^[+-]?\\d{1,9}$"));
  const QString t = caja->text().trimmed();
  if (!entero.match(t).hasMatch()) {
    vuelveA(caja, campo + QStringLiteral(" debe ser un número."));
    return std::nullopt;
  }
  return t.toInt();
}

bool LeeRangoCajas(QLineEdit* ini, QLineEdit* fin, const QString& campoIni, const QString& campoFin, int& desde,
                   int& hasta) {
  // The second box is read only when the first is good, so the user gets one message at a time.
  // desde and hasta are written only at the end and keep their values on any failure.
  const auto a = LeeNumeroCaja(ini, campoIni);
  if (!a) return false;
  const auto b = LeeNumeroCaja(fin, campoFin);
  if (!b) return false;
  // Equal ends are accepted, as a range of one number.
  if (*a > *b) {
    vuelveA(ini, campoIni + QStringLiteral(" no puede ser mayor que ") + campoFin.toLower() + QLatin1Char('.'));
    return false;
  }
  desde = *a;
  hasta = *b;
  return true;
}

qint32 DameGanaderiaPorSigla(const QString& sigla, QString& nombre) {
  const db::Snapshot rs =
      bd().snapshot(QStringLiteral("SELECT A_Ganaderias, Sigla, Nombre FROM T_GANADERIAS WHERE Sigla = ?"), {sigla});
  // Leaves before nombre is touched, so the caller keeps its old text when the sigla is unknown.
  if (rs.vacio()) return -1;
  nombre = LeeCampo(rs, QStringLiteral("Nombre"));
  return static_cast<qint32>(rs.campo(QStringLiteral("A_Ganaderias")).toLongLong());
}

}  // namespace core
