#include "core/Utilidades.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/Numeros.h"
#include "platform/Web.h"

namespace core {

QString DameNombreMes(int mes) {
  static const char* nombres[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                  "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
  if (mes < 1 || mes > 12) return {};
  return QString::fromLatin1(nombres[mes - 1]);
}

double RedondeaDecimales(double valor, int decimales) { return numeros::Redondea(valor, decimales); }

QString RellenaIzquierda(const QString& texto, int longitud, const QString& relleno) {
  const QString t = texto.trimmed();
  if (relleno.isEmpty() || t.size() >= longitud) return t;
  return QString(longitud - t.size(), relleno.at(0)) + t;
}

void BorraApuntesProvisionales() { bd().execute(QStringLiteral("DELETE FROM T_REGISTRO WHERE A_Fichas = -2")); }

namespace {
QString& rutaPrueba() {
  static QString r;
  return r;
}
}  // namespace

QString rutaArchivoPrueba() {
  if (!rutaPrueba().isEmpty()) return rutaPrueba();
  return archivos::ruta(QStringLiteral("archivoprueba.txt"));
}

void fijaRutaArchivoPrueba(const QString& ruta) { rutaPrueba() = ruta; }

namespace {

// The text of every element inside a credential element's content hidden,
// its tags kept: "<Valor>x</Valor>" gives "<Valor>****</Valor>".
QString ocultaContenidoXml(const QString& contenido) {
  static const QRegularExpression cdata(QStringLiteral("<!\\[CDATA\\[.*?\\]\\]>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression texto(QStringLiteral(">(\\s*)[^<\\s][^<]*?(\\s*)<"));
  if (!contenido.contains(QLatin1Char('<')) || cdata.match(contenido).capturedStart() == 0)
    return QStringLiteral("****");
  QString r = QLatin1Char('>') + contenido + QLatin1Char('<');
  r.replace(cdata, QStringLiteral("****"));
  r.replace(texto, QStringLiteral(">\\1****\\2<"));
  return r.mid(1, r.size() - 2);
}

}  // namespace

QString OcultaCredenciales(const QString& texto) {
  constexpr auto op = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
  // A name that holds a credential: any name containing one of these words.
  static const QString nombre = QStringLiteral(
      "[\\w.-]*(?:user|usuario|login|pass|pwd|clave|contrase(?:ñ|n)a|token|secret|api[_-]?key|cookie)[\\w.-]*");
  // <ns:Password Type="..">secret</ns:Password>, with CDATA or elements inside
  static const QRegularExpression xml(QStringLiteral("<((?:[\\w.-]+:)?%1)(?:\\s[^>]*)?(?<!/)>").arg(nombre), op);
  // "password": "secret", 'password': 'secret'
  static const QRegularExpression json(
      QStringLiteral("((\"|')%1\\2\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|\\\\.)*'|[^\\s,}\\]]+)").arg(nombre),
      op);
  // scheme://user:pass@host
  static const QRegularExpression direccion(QStringLiteral("([a-z][a-z0-9+.-]*://)[^/\\s:@]+(?::[^/\\s@]*)?@"), op);
  // Authorization: Basic ..., Cookie: a=1; b=2, X-Api-Key: ...: the whole line
  static const QRegularExpression cabecera(
      QStringLiteral("(\\b(?:(?:Proxy-)?Authorization|(?:Set-)?Cookie|[\\w-]*Api-?Key)[\"']?\\s*[:=]\\s*[\"']?)"
                     "[^\\r\\n\"']*"),
      op);
  // password = 'secret', clave="a b", usuario=juan, Usuario: Juan Pérez,
  // and the same URL-encoded: password%3Dsecret
  static const QRegularExpression par(
      QStringLiteral("(\\b%1(?:%2[27])?\\s*(?:[=:]|%3D|%3A)\\s*)(?![\"']?\\*{4})(?:'([^']*)'|\"([^\"]*)\"|[^\\s&;,)<>\"'](?:[^\\r\\n&;,)<>\"']*"
                     "[^\\s&;,)<>\"'])?)")
          .arg(nombre),
      op);
  QString r;
  qsizetype desde = 0;
  for (auto it = xml.globalMatch(texto); it.hasNext();) {
    const auto m = it.next();
    if (m.capturedStart() < desde) continue;  // inside one already hidden
    const QRegularExpression cierre(QStringLiteral("</%1\\s*>").arg(QRegularExpression::escape(m.captured(1))), op);
    const auto c = cierre.match(texto, m.capturedEnd());
    const qsizetype fin = c.hasMatch() ? c.capturedStart() : texto.indexOf(QLatin1Char('<'), m.capturedEnd());
    if (fin < 0) continue;
    r += QStringView(texto).mid(desde, m.capturedEnd() - desde);
    r += ocultaContenidoXml(texto.mid(m.capturedEnd(), fin - m.capturedEnd()));
    desde = fin;
  }
  r += QStringView(texto).mid(desde);
  r.replace(json, QStringLiteral("\\1\\2****\\2"));
  r.replace(direccion, QStringLiteral("\\1****:****@"));
  r.replace(cabecera, QStringLiteral("\\1****"));
  QString s;
  desde = 0;
  for (auto it = par.globalMatch(r); it.hasNext();) {
    const auto m = it.next();
    s += QStringView(r).mid(desde, m.capturedStart() - desde);
    const QChar comilla = m.capturedStart(3) >= 0 ? QChar('"') : QChar('\'');
    s += m.captured(1) + comilla + QStringLiteral("****") + comilla;
    desde = m.capturedEnd();
  }
  s += QStringView(r).mid(desde);
  return s;
}

// The web exchanges that keep a trace write it here, blanked out.
[[maybe_unused]] const bool trazaWeb = (web::fijaTraza([](const QString& t) { EscribeArchivoPrueba(t); }), true);

void EscribeArchivoPrueba(const QVariant& valor) {
  QFile f(rutaArchivoPrueba());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
  f.write(OcultaCredenciales(valor.toString()).toUtf8());
  f.write("\n");
}

QDate CalculaFechaCubricion(const QDate& fecha) { return fecha.addMonths(-9); }

QString DameNumeroEnLetras(double numero) {
  if (numero < 0 || numero != std::floor(numero)) return {};
  const auto n = static_cast<long double>(numero);
  static const char* unidades[] = {"",     "UNO",   "DOS",  "TRES", "CUATRO", "CINCO", "SEIS",    "SIETE",
                                   "OCHO", "NUEVE", "DIEZ", "ONCE", "DOCE",   "TRECE", "CATORCE", "QUINCE"};
  static const char* decenas[] = {"",          "",        "",        "TREINTA", "CUARENTA",
                                  "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
  auto w = [](long double x) { return DameNumeroEnLetras(static_cast<double>(x)); };
  const long long v = static_cast<long long>(n);
  auto s = [](const char* c) { return QString::fromLatin1(c); };
  if (v == 0) return {};
  if (v <= 15) return s(unidades[v]);
  if (v <= 19) return QStringLiteral("DIECI") + w(v - 10);
  if (v == 20) return QStringLiteral("VEINTE");
  if (v <= 29) return QStringLiteral("VEINTI") + w(v - 20);
  if (v < 100 && v % 10 == 0) return s(decenas[v / 10]);
  if (v < 100) return w((v / 10) * 10) + QStringLiteral(" Y ") + w(v % 10);
  if (v == 100) return QStringLiteral("CIEN");
  if (v <= 199) return QStringLiteral("CIENTO ") + w(v - 100);
  if (v == 500) return QStringLiteral("QUINIENTOS");
  if (v == 700) return QStringLiteral("SETECIENTOS");
  if (v == 900) return QStringLiteral("NOVECIENTOS");
  if (v < 1000 && v % 100 == 0) return w(v / 100) + QStringLiteral("CIENTOS");
  if (v < 1000) return w((v / 100) * 100) + QLatin1Char(' ') + w(v % 100);
  if (v == 1000) return QStringLiteral("MIL");
  if (v <= 1999) return QStringLiteral("MIL ") + w(v % 1000);
  const long long millon = 1000000LL, billon = 1000000000000LL;
  if (v < millon) {
    QString r = w(v / 1000) + QStringLiteral(" MIL");
    if (v % 1000) r += QLatin1Char(' ') + w(v % 1000);
    return r;
  }
  if (v == millon) return QStringLiteral("UN MILLON");
  if (v < 2 * millon) return QStringLiteral("UN MILLON ") + w(v % millon);
  if (v < billon) {
    const long long m = v / millon;
    QString r = w(m) + QStringLiteral(" MILLONES");
    if (v - m * millon) r += QLatin1Char(' ') + w(v - m * millon);
    return r;
  }
  if (v == billon) return QStringLiteral("UN BILLON");
  if (v < 2 * billon) return QStringLiteral("UN BILLON ") + w(v - billon);
  const long long b = v / billon;
  QString r = w(b) + QStringLiteral(" BILLONES");
  if (v - b * billon) r += QLatin1Char(' ') + w(v - b * billon);
  return r;
}

}  // namespace core
