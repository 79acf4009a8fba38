/*
 * Builds SOAP requests, sends them through web::envia and turns the answers into a Resultado.
 * llama is the whole path: sobre writes the envelope, cleaning each value with textoXml, and
 * leeRespuesta looks for the result in the body that comes back. The failure messages are settled
 * in two places, the reader for what the body says and llama for what the transport says. Nothing
 * is shared between calls.
 */
#include "platform/Soap.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

const QString kSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// No answer of the services is nested anywhere near this deep.
constexpr int kProfundidadMaxima = 100;

bool caracterValido(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

QString sinRespuesta() { return QStringLiteral("El servicio no ha devuelto ninguna respuesta."); }
QString ilegible() { return QStringLiteral("La respuesta del servicio no se puede leer."); }
QString sinResultado() { return QStringLiteral("La respuesta del servicio no trae el resultado esperado."); }

bool es(const QXmlStreamReader& r, const QString& espacio, const QString& nombre) {
  return r.namespaceUri() == espacio && r.name() == nombre;
}

}  // namespace

// Works on UTF-16 units: a high surrogate followed by a low one is copied as a pair, and a
// surrogate on its own is dropped. So "A", a lone U+D83D and "B" give "AB". Without this the
// writer could produce an envelope that the other end cannot parse.
QString textoXml(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
      r += c;
      r += texto.at(++i);
    } else if (!c.isSurrogate() && caracterValido(c.unicode())) {
      r += c;
    }
  }
  return r;
}

QByteArray sobre(const QString& espacio, const QString& metodo, const Elementos& elementos) {
  QByteArray b;
  QXmlStreamWriter w(&b);
  w.writeStartElement(QStringLiteral("soap:Envelope"));
  w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
  w.writeAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
  w.writeAttribute(QStringLiteral("xmlns:soap"), kSoap);
  w.writeStartElement(QStringLiteral("soap:Body"));
  w.writeStartElement(metodo);
  // Declared as the default namespace, so the unprefixed children written below belong to the
  // service's namespace as well.
  w.writeAttribute(QStringLiteral("xmlns"), espacio);
  for (const auto& [nombre, valor] : elementos) w.writeTextElement(nombre, textoXml(valor));
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  // The writer is never asked for a document start, so the declaration is put in front here; the
  // writer's output to a byte array is UTF-8, as it states.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + b;
}

Resultado leeRespuesta(const QByteArray& respuesta, const QString& espacio, const QString& metodo) {
  Resultado res;
  if (respuesta.trimmed().isEmpty()) {
    res.error = sinRespuesta();
    return res;
  }
  // One loop over the tokens with the depth counted: no recursion however
  // deep the answer, and an answer deeper than any real one is refused.
  // Envelope is level 1, Body 2, the response or the fault 3, the result or
  // the faultstring 4; their text is gathered whatever it holds inside.
  QXmlStreamReader r(respuesta);
  // For a method "Alta" the names sought are "AltaResponse" and, inside it, "AltaResult".
  const QString respuestaMetodo = metodo + QStringLiteral("Response");
  const QString resultadoMetodo = metodo + QStringLiteral("Result");
  int nivel = 0;
  bool enSobre = false, enCuerpo = false, enRespuesta = false, enFallo = false;
  bool hallado = false, esFallo = false, demasiadoHondo = false;
  int nivelRecogida = 0;  // level of the element whose text is gathered; 0 none
  QString texto, fallo, recogido;
  QString* destino = nullptr;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      // Counted before anything else, even while text is being gathered, so that each end tag
      // finds the level of its own start tag. The 101st nested level ends the reading.
      if (++nivel > kProfundidadMaxima) {
        demasiadoHondo = true;
        break;
      }
      // Elements inside the one being gathered only change the depth; their text still joins the
      // rest. A result holding "a", a child with "b" and then "c" gives "abc".
      if (nivelRecogida) continue;
      if (nivel == 1) {
        enSobre = es(r, kSoap, QStringLiteral("Envelope"));
      } else if (nivel == 2) {
        enCuerpo = enSobre && es(r, kSoap, QStringLiteral("Body"));
      } else if (nivel == 3 && enCuerpo) {
        enFallo = es(r, kSoap, QStringLiteral("Fault"));
        esFallo = esFallo || enFallo;
        // Once a result has been found, later response elements are passed over: the first one
        // counts.
        enRespuesta = !enFallo && !hallado && es(r, espacio, respuestaMetodo);
      } else if (nivel == 4 && enFallo && r.name() == QLatin1String("faultstring")) {
        nivelRecogida = nivel;
        recogido.clear();
        destino = &fallo;
      } else if (nivel == 4 && enRespuesta && !hallado && es(r, espacio, resultadoMetodo)) {
        nivelRecogida = nivel;
        recogido.clear();
        destino = &texto;
        hallado = true;
      }
    } else if (r.isEndElement()) {
      // An end tag has level 1 or more, so 0 never matches and destino is set whenever this is
      // entered. The fault text is trimmed because it goes into a message; the result keeps its
      // blanks, which may be data.
      if (nivel == nivelRecogida) {
        *destino = destino == &fallo ? recogido.trimmed() : recogido;
        nivelRecogida = 0;
      }
      // The flags belong to the element now closing, so they are cleared before the level drops.
      // Otherwise a sibling's children could be taken for those of the response or the fault.
      if (nivel == 3) enFallo = enRespuesta = false;
      if (nivel == 2) enCuerpo = false;
      --nivel;
    } else if (nivelRecogida && (r.isCharacters() || r.isEntityReference())) {
      recogido += r.text();
    }
  }
  // The order matters: text gathered before a syntax error is discarded, and a fault wins over a
  // result found in the same answer.
  if (demasiadoHondo || r.hasError()) {
    res.error = ilegible();
  } else if (esFallo) {
    res.falloServicio = true;
    res.error = fallo.isEmpty() ? QStringLiteral("El servicio ha respondido con un error.")
                                : QStringLiteral("El servicio ha respondido con un error: %1").arg(fallo);
  } else if (!hallado) {
    res.error = sinResultado();
  } else {
    res.ok = true;
    res.texto = texto;
  }
  return res;
}

Resultado llama(const Servicio& s, const QString& metodo, const Elementos& elementos, const web::Seguir& seguir,
                bool traza) {
  web::Peticion p;
  p.metodo = "POST";
  p.url = s.direccion;
  p.cuerpo = sobre(s.espacio, metodo, elementos);
  p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", (s.espacio + metodo).toUtf8()}};
  p.segundosConexion = s.segundosConexion;
  p.segundosTotal = s.segundosTotal;
  if (traza) web::traza(QString::fromUtf8(p.cuerpo));
  const web::Respuesta r = web::envia(p, seguir);
  if (traza && r.recibida) web::traza(QString::fromUtf8(r.cuerpo));
  Resultado res;
  // Without an answer there is no body to read; the transport's message and the cancelled mark
  // pass to the caller unchanged.
  if (!r.recibida) {
    res.error = r.error;
    res.cancelada = r.cancelada;
    return res;
  }
  // The body decides: a fault comes with status 500, and a page of the
  // server's own with any status lacks the result.
  res = leeRespuesta(r.cuerpo, s.espacio, metodo);
  // For an error page, the transport's message (such as "El servidor ha respondido 404.") tells
  // more than a missing result. A fault keeps the service's own text.
  if (!res.ok && !res.falloServicio && !r.correcta()) res.error = r.error;
  return res;
}

}  // namespace soap
