/*
 * Sends the current herd's data to the tablet web service and then the herd's pictures. SubirDatos
 * drives it all: it reads the account, tests the address, has the documents built and hands them
 * to EnviaDocumentos, which clears the account's data on the service and sends them one by one. A
 * single ClienteTableta carries the state between these steps: the account goes in through it, and
 * its last answer decides the result and feeds MotivoFallo. The documents are built once and serve
 * each attempt, so correcting the account does not build them again.
 */
#include "sync/SubidaDatos.h"

#include <QWidget>

#include "core/Globales.h"
#include "core/Mensajes.h"
#include "platform/Dialogos.h"
#include "platform/Formularios.h"
#include "platform/Servicios.h"
#include "platform/Web.h"
#include "sync/ClavesIpad.h"
#include "sync/FTP.h"
#include "sync/SubidaFotos.h"

namespace sincro {

namespace {

const QString kClaveMal = QStringLiteral(
    "El nombre de usuario y/o contraseña proporcionados para el acceso a la web del IPAD son incorrectos\r"
    "Debe indicar los datos de acceso correctamente");
const QString kError = QStringLiteral(
    "Ocurrió un error a la hora de enviar los datos. Inténtelo de nuevo y si sigue el error póngase en contacto "
    "con Soporte Técnico");

bool pregunta(const QString& texto) {
  return dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::SiNo, dlg::Icono::Informacion}) ==
         dlg::Respuesta::Si;
}

void informa(const QString& texto) {
  dlg::dialogos().mensaje({g::tituloAplicacion, texto, dlg::Botones::Aceptar, dlg::Icono::Informacion});
}

// The herd's pictures, after the data.
void subeImagenes() {
  if (!CuentaFtpCompleta()) return;
  ResultadoSubida r;
  ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("Subiendo las imágenes de la ganadería"),
                         [&](ui::Avance& av) { r = SubirImagenesGanaderia(av); });
  // An upload that could not connect, and was not cancelled, gets the connection warning;
  // otherwise only a fallidos above 0 is told. A complete upload adds no message, since the result
  // of the data has already been shown.
  if (!r.conectado && !r.cancelada)
    AvisaFalloConexion();
  else if (r.fallidos > 0)
    informa(MensajeSubida(r));
}

}  // namespace

FinEnvio EnviaDocumentos(ClienteTableta& cliente, const QList<DocumentoTableta>& docs, ui::Avance& avance,
                         bool& borrado) {
  borrado = false;
  // Set again on each call: the lambda holds a reference to this attempt's avance, while
  // SubirDatos keeps the same client across attempts.
  cliente.seguir = [&avance] { return !avance.cancelado(); };
  // Judges the state after a call. A cancel wins over whatever answer the client holds, so the
  // user is not told of a failure they caused; after that, any answer other than "CLAVE" or
  // "EXITO", an empty one included, is an error.
  auto fin = [&]() {
    if (avance.cancelado()) return FinEnvio::Cancelado;
    if (cliente.respuestaServicio == QLatin1String("CLAVE")) return FinEnvio::Clave;
    return cliente.respuestaServicio == QLatin1String("EXITO") ? FinEnvio::Exito : FinEnvio::Error;
  };
  avance.rotulo(QStringLiteral("PREPARANDO CONEXION"));
  cliente.ServicioBorrar();
  // Asked before borrado is set, so a refused account or a failed clearing leaves it false and
  // gives no reason to send the pictures.
  if (fin() != FinEnvio::Exito) return fin();
  borrado = true;
  avance.total(static_cast<int>(docs.size()));
  for (int i = 0; i < docs.size(); ++i) {
    // hecho gets the number of documents already finished: with six of them it runs from 0 to 5,
    // while the label names the one about to go.
    avance.hecho(i);
    avance.rotulo(docs[i].accion + QLatin1Char('\n') + docs[i].porcentaje);
    cliente.ServicioWeb(docs[i].texto);
    if (fin() != FinEnvio::Exito) return fin();
  }
  return FinEnvio::Exito;
}

QString MotivoFallo(const ClienteTableta& cliente) {
  if (!cliente.motivo.isEmpty()) return cliente.motivo;
  // An answer is cut to 200 characters, so one of 5,000 still fits in a message box.
  if (cliente.respuestaServicio.isEmpty()) return QStringLiteral("El servicio no ha dado ninguna respuesta.");
  return QStringLiteral("El servicio ha respondido: %1").arg(cliente.respuestaServicio.left(200));
}

QString MensajeFallo(const QString& motivo) { return kError + QStringLiteral("\n\n") + motivo; }

namespace {

// The credentials window with the stored user and an empty password; true
// when the user saved new ones.
bool corrigeClave() {
  QWidget* w = forms::crea(QStringLiteral("frmClaveIpad"));
  // Without a window nothing can be corrected; false makes SubirDatos leave its sending loop.
  if (!w) {
    forms::noDisponible(QStringLiteral("Acceso Ipad"));
    return false;
  }
  w->setProperty("sinClave", true);
  return forms::muestraModal(w) == 1;
}

}  // namespace

void SubirDatos() {
  const QString web = servicios::lee(core::bd()).tabletaWeb;
  if (!pregunta(QStringLiteral("Se va a proceder a subir la información de la ganadería a la aplicación web para el "
                               "IPAD.\r\nRecuerde que debe tener rellenos los datos para el acceso a la web del ipad "
                               "(") +
                web +
                QStringLiteral(") si quiere que el proceso se realice correctamente.\r\nEl ordenador desde el que el "
                               "envíe debe tener conexión a internet.\r\n¿Desea continuar realizando el envío de "
                               "datos?")))
    return;
  ClienteTableta cliente;
  const ClaveIpad cuenta = LeeClaveIpad(g::idGanaderia);
  cliente.usuarioTableta = cuenta.usuario;
  cliente.claveTableta = cuenta.clave;
  // Both halves of the account are required. Filling them in here does not resume the upload: the
  // method returns after the window closes and has to be started again.
  if (cliente.usuarioTableta.isEmpty() || cliente.claveTableta.isEmpty()) {
    if (!pregunta(QStringLiteral("No tiene definido los datos de acceso a la web del IPAD, debe rellenarlos antes "
                                 "de continuar\r\n¿Desea introducir ahora los datos de acceso?")))
      return;
    forms::abreModal(QStringLiteral("frmClaveIpad"), QStringLiteral("Acceso Ipad"));
    return;
  }

  // The address and the connection first: building the documents takes
  // seconds that a missing setting or a server out of reach would waste.
  if (cliente.servicio.direccion.isEmpty()) {
    informa(MensajeFallo(QStringLiteral("No está configurada la dirección del servicio web del IPAD.")));
    return;
  }
  QString sinConexion;
  bool cancelada = false;
  // Cancelling during the test ends the upload quietly. The flag is kept apart because a cancelled
  // test may also leave a reason in sinConexion, which must not be shown as a failure.
  if (!ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("PREPARANDO CONEXION"), [&](ui::Avance& a) {
        sinConexion = web::compruebaConexion(cliente.servicio.direccion, 15, [&a] { return !a.cancelado(); });
        cancelada = a.cancelado();
      }) ||
      cancelada)
    return;
  if (!sinConexion.isEmpty()) {
    informa(MensajeFallo(sinConexion));
    return;
  }

  QList<DocumentoTableta> docs;
  // Copied before the work starts, so the documents belong to the herd that is current at this
  // point.
  const qint32 ganaderia = g::idGanaderia;
  if (!ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("PREPARANDO LOS DATOS"),
                              [&](ui::Avance& a) { docs = GeneraDocumentosTableta(core::bd(), ganaderia, a); }))
    return;

  bool imagenes = false;
  for (;;) {
    // Starts as Error so that an attempt that ends without setting it is reported as a failure,
    // not as a success.
    FinEnvio fin = FinEnvio::Error;
    bool borrado = false;
    ui::ejecutaConProgreso(g::tituloAplicacion, QStringLiteral("PREPARANDO CONEXION"),
                           [&](ui::Avance& a) { fin = EnviaDocumentos(cliente, docs, a, borrado); });
    // Remembers a clearing made in any attempt. If the first one clears the data, a document is
    // then answered with "CLAVE" and the user gives up in the window, the break below still leads
    // to the pictures.
    imagenes = imagenes || borrado;
    if (fin == FinEnvio::Clave) {
      // The service refused the account: the user may correct it and the
      // documents already built go again.
      informa(kClaveMal);
      if (!corrigeClave()) break;
      const ClaveIpad nueva = LeeClaveIpad(g::idGanaderia);
      cliente.usuarioTableta = nueva.usuario;
      cliente.claveTableta = nueva.clave;
      continue;
    }
    // A return and not a break: a cancel skips the pictures too, even when the clearing had gone
    // through.
    if (fin == FinEnvio::Cancelado) return;
    informa(fin == FinEnvio::Exito ? QStringLiteral("Datos enviados correctamente") : MensajeFallo(MotivoFallo(cliente)));
    break;
  }
  if (imagenes) subeImagenes();
}

}  // namespace sincro
