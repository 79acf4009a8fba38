#pragma once
// SOAP 1.1 calls to the web services: the envelope is written with
// QXmlStreamWriter (values go in as element text, escaped by the writer),
// the answer read with QXmlStreamReader by element name and namespace. A
// SOAP fault, an empty or unreadable answer, or an answer without the
// method's result element is a failure, never a result.

#include <QList>
#include <QPair>
#include <QString>

#include "platform/Web.h"

namespace soap {

// A service: its endpoint (https) and its namespace URI, which qualifies the
// method elements and, followed by the method's name, forms the SOAPAction.
struct Servicio {
  QUrl direccion;
  QString espacio;
  int segundosConexion = 20;
  int segundosTotal = 300;
};

// The request's child elements of the method element, in order.
using Elementos = QList<QPair<QString, QString>>;

struct Resultado {
  bool ok = false;
  QString texto;  // the result element's text when ok ("" included)
  QString error;  // why not, in Spanish, when not ok
  bool cancelada = false;
  bool falloServicio = false;  // the service answered a SOAP fault
};

// The text without the characters XML cannot carry (controls other than
// tab, line feed and carriage return, lone surrogates, U+FFFE/U+FFFF).
QString textoXml(const QString& texto);

// The request: declaration, soap:Envelope (xsi, xsd, soap), soap:Body, the
// method element with the service namespace as its default, and one child
// per element holding its value as text.
QByteArray sobre(const QString& espacio, const QString& metodo, const Elementos& elementos);

// Reads <metodo>Response/<metodo>Result in the service namespace inside
// the envelope's Body. An answer nested deeper than any real one (100
// levels) is unreadable.
Resultado leeRespuesta(const QByteArray& respuesta, const QString& espacio, const QString& metodo);

// Posts the request (Content-Type "text/xml; charset=utf-8", SOAPAction the
// namespace followed by the method, bare) and reads its answer. With
// `traza` the request and then the answer go to web::traza.
Resultado llama(const Servicio& s, const QString& metodo, const Elementos& elementos,
                const web::Seguir& seguir = {}, bool traza = false);

}  // namespace soap
