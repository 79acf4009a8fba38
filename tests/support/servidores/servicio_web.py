"""Stand-in HTTPS server for the tests: answers the SOAP methods of the
web services (whatever method the request's Body names) and plain form
posts, and records every request it receives.

    servicio_web.py CERT KEY FOLDER

Listens on a free port of 127.0.0.1 and prints "listo PORT". Stops when its
standard input closes.

Each request is written to FOLDER/registro/NNNN.json. How to answer is read
at each request from FOLDER/guion.json, a map from the SOAP method (or the
last part of the path for other requests, or "*") to a list of answers used
in turn, the last one repeated (a new guion starts every list again):
    "TEXT"                 the result TEXT (a SOAP result, or the body)
    "!fallo"               a SOAP fault, status 500
    "!vacio"               an empty body
    "!basura"              text that is not XML
    "!html"                an HTML page, status 404
    "!lento N"             waits N seconds, then answers "EXITO"
    "!corta"               closes the connection without answering
    "!redirige URL"        302 to URL ({puerto} becomes this server's port)
    "!profundo N"          the SOAP result holding elements nested N deep
    "!cabecera N"          "EXITO" after a header line of N bytes
    "!cuerpo N ESTADO"     N bytes of "x" with status ESTADO
    "!autentica TEXT"      401 until the request carries Basic credentials
Without a guion the answer is "EXITO".

A SOAP request whose element XML carries a data document (<DS> with one
<DT> per row) is recorded with its rows as "ds": a list of attribute maps
in order, the attribute names in "ds_atributos".
"""

import base64
import email.parser
import email.policy
import hashlib
import json
import os
import ssl
import sys
import threading
import time
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.sax.saxutils import escape

SOAP = "http://schemas.xmlsoap.org/soap/envelope/"

cert, clave, carpeta = sys.argv[1], sys.argv[2], sys.argv[3]
registro = os.path.join(carpeta, "registro")
os.makedirs(registro, exist_ok=True)
cerrojo = threading.Lock()
usados = {}
cuenta = [0]
ultimo_guion = [None]


def respuesta_para(clave_guion):
    ruta = os.path.join(carpeta, "guion.json")
    texto = "{}"
    if os.path.exists(ruta):
        with open(ruta, encoding="utf-8") as f:
            texto = f.read()
    guion = json.loads(texto)
    lista = guion.get(clave_guion) or guion.get("*") or ["EXITO"]
    with cerrojo:
        if texto != ultimo_guion[0]:
            ultimo_guion[0] = texto
            usados.clear()
        n = usados.get(clave_guion, 0)
        usados[clave_guion] = n + 1
    return lista[min(n, len(lista) - 1)]


def lee_soap(cuerpo):
    try:
        raiz = ET.fromstring(cuerpo)
    except ET.ParseError:
        return None
    body = raiz.find("{%s}Body" % SOAP)
    if raiz.tag != "{%s}Envelope" % SOAP or body is None or len(body) == 0:
        return None
    metodo = body[0]
    espacio, _, nombre = metodo.tag[1:].partition("}") if metodo.tag.startswith("{") else ("", "", metodo.tag)
    elementos = {}
    for hijo in metodo:
        local = hijo.tag.split("}")[-1]
        elementos[local] = hijo.text or ""
    return {"metodo": nombre, "espacio": espacio, "elementos": elementos}


def lee_ds(texto):
    if not texto:
        return None, None
    try:
        raiz = ET.fromstring(texto.encode("utf-8"))
    except ET.ParseError:
        return None, None
    if raiz.tag != "DS":
        return None, None
    filas = [dict(dt.attrib) for dt in raiz if dt.tag == "DT"]
    nombres = [list(dt.attrib.keys()) for dt in raiz if dt.tag == "DT"]
    return filas, nombres


def lee_formulario(tipo, cuerpo):
    if tipo.startswith("multipart/form-data"):
        m = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + tipo.encode() + b"\r\n\r\n" + cuerpo)
        campos, archivos = {}, {}
        for parte in m.iter_parts():
            nombre = parte.get_param("name", header="content-disposition")
            datos = parte.get_payload(decode=True) or b""
            if parte.get_filename() is not None:
                archivos[nombre] = {"nombre": parte.get_filename(), "bytes": len(datos),
                                    "md5": hashlib.md5(datos).hexdigest(), "tipo": parte.get_content_type()}
            else:
                campos[nombre] = datos.decode("utf-8", "replace")
        return {"campos": campos, "archivos": archivos}
    if tipo.startswith("application/x-www-form-urlencoded"):
        from urllib.parse import parse_qsl
        return {"campos": dict(parse_qsl(cuerpo.decode("utf-8", "replace"), keep_blank_values=True)),
                "archivos": {}}
    return None


class Manejador(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def envia(self, estado, cuerpo, tipo="text/xml; charset=utf-8", cabeceras=()):
        datos = cuerpo.encode("utf-8") if isinstance(cuerpo, str) else cuerpo
        self.send_response(estado)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(datos)))
        for k, v in cabeceras:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(datos)

    def atiende(self):
        n = int(self.headers.get("Content-Length") or 0)
        cuerpo = self.rfile.read(n) if n else b""
        ruta, _, consulta = self.path.partition("?")
        autorizacion = None
        a = self.headers.get("Authorization") or ""
        if a.startswith("Basic "):
            autorizacion = base64.b64decode(a[6:]).decode("utf-8", "replace")
        soap = lee_soap(cuerpo) if cuerpo else None
        registro_ = {
            "metodo": self.command, "ruta": ruta, "consulta": consulta,
            "cabeceras": [[k, v] for k, v in self.headers.items()],
            "cuerpo": cuerpo.decode("utf-8", "replace"), "cuerpo_md5": hashlib.md5(cuerpo).hexdigest(),
            "soap": soap, "formulario": lee_formulario(self.headers.get("Content-Type") or "", cuerpo),
            "autorizacion": autorizacion,
        }
        if soap and "XML" in soap["elementos"]:
            registro_["ds"], registro_["ds_atributos"] = lee_ds(soap["elementos"]["XML"])
        clave_guion = soap["metodo"] if soap else (ruta.rstrip("/").split("/")[-1] or "*")
        orden = respuesta_para(clave_guion)
        if orden.startswith("!autentica"):
            if autorizacion is None:
                self.envia(401, "", "text/plain", [("WWW-Authenticate", 'Basic realm="prueba"')])
                return
            orden = orden[len("!autentica "):]
        with cerrojo:
            cuenta[0] += 1
            nombre = os.path.join(registro, "%04d.json" % cuenta[0])
        with open(nombre + ".tmp", "w", encoding="utf-8") as f:
            json.dump(registro_, f, ensure_ascii=False)
        os.replace(nombre + ".tmp", nombre)
        if orden.startswith("!lento"):
            time.sleep(float(orden.split()[1]))
            orden = "EXITO"
        if orden == "!corta":
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if orden == "!fallo":
            self.envia(500, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s"><soap:Body>'
                       '<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Error interno del servicio'
                       '</faultstring></soap:Fault></soap:Body></soap:Envelope>' % SOAP)
        elif orden == "!vacio":
            self.envia(200, "")
        elif orden == "!basura":
            self.envia(200, "<<< esto no es XML &&&", "text/plain")
        elif orden == "!html":
            self.envia(404, "<html><body><h1>No encontrado</h1></body></html>", "text/html")
        elif orden.startswith("!profundo ") and soap:
            n, m = int(orden.split()[1]), soap["metodo"]
            self.envia(200, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s"><soap:Body>'
                       '<%sResponse xmlns="%s"><%sResult>%s%s</%sResult></%sResponse></soap:Body></soap:Envelope>'
                       % (SOAP, m, escape(soap["espacio"], {'"': "&quot;"}), m, "<a>" * n, "</a>" * n, m, m))
        elif orden.startswith("!cabecera "):
            self.envia(200, "EXITO", "text/plain", [("X-Relleno", "r" * int(orden.split()[1]))])
        elif orden.startswith("!cuerpo "):
            partes = orden.split()
            self.envia(int(partes[2]), b"x" * int(partes[1]), "text/plain")
        elif orden.startswith("!redirige "):
            destino = orden.split(None, 1)[1].replace("{puerto}", str(self.server.server_port))
            self.envia(302, "", "text/plain", [("Location", destino)])
        elif soap:
            m = soap["metodo"]
            self.envia(200, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%s" '
                       'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
                       'xmlns:xsd="http://www.w3.org/2001/XMLSchema"><soap:Body><%sResponse xmlns="%s">'
                       '<%sResult>%s</%sResult></%sResponse></soap:Body></soap:Envelope>'
                       % (SOAP, m, escape(soap["espacio"], {'"': "&quot;"}), m, escape(orden), m, m))
        else:
            self.envia(200, orden, "text/plain; charset=utf-8")

    def do_POST(self):
        self.atiende()

    def do_GET(self):
        self.atiende()


servidor = ThreadingHTTPServer(("127.0.0.1", 0), Manejador)
servidor.daemon_threads = True
contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexto.load_cert_chain(cert, clave)
servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
threading.Thread(target=servidor.serve_forever, daemon=True).start()
print("listo %d" % servidor.server_port, flush=True)
sys.stdin.read()
servidor.shutdown()
