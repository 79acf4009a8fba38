#include "core/Mensajes.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include "core/Globales.h"
#include "platform/Dialogos.h"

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

void MuestraError(const QString& texto) {
  dlg::dialogos().mensaje({kTitulo, texto, dlg::Botones::Aceptar, dlg::Icono::Critico});
}

bool ConfirmaTecleando(const QString& titulo) {
  // The row is named in the text too: a narrow box cuts its title.
  const auto r = dlg::dialogos().entrada(titulo, titulo + QStringLiteral("\n\nSi desea seguir teclee CONTINUAR:"));
  return r && r->toUpper() == QLatin1String("CONTINUAR");
}

QString TextoDeValor(const QVariant& v, bool siNo) {
  if (!v.isValid() || v.isNull()) return {};
  // Decimal comma, no thousands grouping: as the default conversion writes.
  static const QLocale es = [] {
    QLocale l(QLocale::Spanish, QLocale::Spain);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
  }();
  if (siNo) return v.toInt() != 0 ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
      QString t = es.toString(v.toDouble(), 'f', 10);
      // Drop trailing zeros of the decimal part, as the default conversion does.
      if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
      }
      return t;
    }
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
      return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QString: {
      // Dates are stored as ISO text; show them day first.
      const QString t = v.toString();
      static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})( (\\d{2}):(\\d{2}):(\\d{2}))?$"));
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
    return TextoDeValor(rs.campo(campo), rs.esSiNo(campo));
  } catch (...) {
    return {};
  }
}

QString LeeCampoTexto(const db::Snapshot& rs, const QString& campo) { return LeeCampo(rs, campo); }

QString LeeCampoEscapado(const db::Snapshot& rs, const QString& campo) {
  QString t = LeeCampo(rs, campo);
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  t.replace(QLatin1Char('"'), QLatin1Char('~'));
  t.replace(QLatin1Char('<'), QLatin1Char('-'));
  return t;
}

qint64 SacaEnteroCampo(const db::Snapshot& rs, const QString& campo) {
  try {
    const QVariant v = rs.campo(campo);
    if (v.isNull()) return -1;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : -1;
  } catch (...) {
    return -1;
  }
}

QString NormalizaTexto(const QString& texto) { return texto.isNull() ? QString(QLatin1String("")) : texto; }

QVariant TextoONulo(const QString& texto) { return texto.isEmpty() ? db::nulo() : QVariant(texto); }

void SeleccionaTextoActivo() {
  QWidget* w = QApplication::focusWidget();
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

namespace {
void vuelveA(QLineEdit* caja, const QString& texto) {
  MuestraAviso(texto);
  caja->setFocus();
  caja->selectAll();
}
}  // namespace

std::optional<int> LeeNumeroCaja(QLineEdit* caja, const QString& campo) {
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
  const auto a = LeeNumeroCaja(ini, campoIni);
  if (!a) return false;
  const auto b = LeeNumeroCaja(fin, campoFin);
  if (!b) return false;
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
  if (rs.vacio()) return -1;
  nombre = LeeCampo(rs, QStringLiteral("Nombre"));
  return static_cast<qint32>(rs.campo(QStringLiteral("A_Ganaderias")).toLongLong());
}

}  // namespace core
