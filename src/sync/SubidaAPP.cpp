/*
 * Builds the requests for registering an equipo and uploading the data file, and reads the answer
 * to a registration. Nothing is sent from here: the caller passes the web::Peticion on and gives
 * the web::Respuesta to RechazoEquipo. Both builders expect the password as ClaveParaEnvio returns
 * it.
 */
#include "sync/SubidaAPP.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "sync/clsMD5.h"

namespace sincro {

QString ClaveParaEnvio(const QString& password, bool cifrar) {
  return cifrar ? clsMD5().CalculateMD5(password) : password;
}

web::Peticion PeticionEquipo(const QString& wsURL, const QString& endpoint, const QString& usuario,
                             const QString& claveEnvio, const QString& equipo) {
  web::Peticion p;
  p.metodo = "POST";
  // The two parts are joined as they are, so one of them must bring the slash between them.
  p.url = QUrl(wsURL + endpoint);
  p.cabeceras = {{"username", usuario.toUtf8()},
                 {"password", claveEnvio.toUtf8()},
                 {"equipo", equipo.toUtf8()},
                 {"Content-Type", "text/xml; charset=utf-8"},
                 {"SOAPAction", wsURL.toUtf8()}};
  return p;
}

web::Peticion PeticionSubida(const QString& wsURL, const QString& endpoint, const QString& rutaArchivo,
                             const QString& usuario, const QString& claveEnvio) {
  web::Peticion p;
  p.metodo = "POST";
  QUrl url(wsURL + endpoint);
  // The name is encoded beforehand so that its own "&" or "#" cannot cut the query: "a&b.txt"
  // travels as "a%26b.txt". setQuery replaces a query already present in endpoint.
  url.setQuery(QStringLiteral("archivo=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(rutaArchivo).fileName())),
               QUrl::TolerantMode);
  p.url = url;
  p.usuario = usuario;
  p.clave = claveEnvio;
  p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", wsURL.toUtf8()}};
  p.archivoCuerpo = rutaArchivo;
  return p;
}

QString CabezaRespuesta(const QByteArray& cuerpo) {
  constexpr int kCaracteres = 300;
  // Enough bytes for the characters wanted, whatever their encoding.
  const QString cabeza = QString::fromUtf8(cuerpo.left(kCaracteres * 4));
  if (cuerpo.size() <= kCaracteres && cabeza.size() <= kCaracteres) return cabeza;
  // A plain ASCII body of 5000 bytes gives 300 characters and "... (5000 bytes en total)". arg
  // acts on the literal alone, so a "%1" in the body stays untouched.
  return cabeza.left(kCaracteres) + QStringLiteral("... (%1 bytes en total)").arg(cuerpo.size());
}

QString RechazoEquipo(const web::Respuesta& r) {
  if (!r.recibida) return QStringLiteral("Error: ") + r.error;
  if (r.redireccionRechazada)
    return QStringLiteral("Error: el Servicio Web ha respondido con una redirección que no se ha seguido. ") + r.error;
  if (r.cuerpo.isEmpty())
    return r.correcta() ? QStringLiteral("Error: NO hay Respuesta del Servicio Web") : QStringLiteral("Error: ") + r.error;
  const QString cuerpo = CabezaRespuesta(r.cuerpo);
  // Checked before parsing, so an error status is a refusal whatever its body says.
  if (r.estado >= 400) return QStringLiteral("-->Error: ") + r.error + QLatin1Char(' ') + cuerpo;
  QJsonParseError e{};
  const QJsonDocument d = QJsonDocument::fromJson(r.cuerpo, &e);
  if (e.error != QJsonParseError::NoError || !d.isObject()) return QStringLiteral("-->Error: ") + cuerpo;
  // Only a boolean false refuses; an object without "correcto" counts as accepted.
  const QJsonValue correcto = d.object().value(QStringLiteral("correcto"));
  if (correcto.isBool() && !correcto.toBool()) return QStringLiteral("-->Error: ") + cuerpo;
  return {};
}

}  // namespace sincro
