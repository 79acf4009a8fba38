#pragma once
// The program's own settings in the row of t_sistema, and the mail server
// in T_CORREO (created when first saved).

#include <QString>

#include "herds/RegistroExterno.h"
#include "platform/Correo.h"

class QWidget;

namespace herds {

// The mail server the program sends with. The password is kept encrypted.
struct ConfCorreo {
  QString servidor;
  int puerto = 587;
  bool ssl = false;  // SMTPS; otherwise STARTTLS
  QString usuario;
  QString clave;
  QString nombreRemitente;
  QString direccionRemitente;
};

struct Configuracion {
  bool repararCaracteristicas = false;
  bool copiaSeguridadAuto = false;
  int copiaSeguridadAutoModo = 0;  // 0 on leaving the herd, 1 on entering, 2 both
  QString copiaSeguridadAutoRuta;
  ConfCorreo correo;
  // The outside registry whose pre-registrations are reported.
  registroexterno::Conexion registro;
};

Configuracion LeeConfiguracion();
// What is wrong with the mail settings ("" when nothing); all empty is fine.
QString CompruebaCorreo(const ConfCorreo& c);
// Writes all the settings as given, in one transaction. Throws db::Error,
// or std::runtime_error when the password cannot be encrypted.
void GuardaConfiguracion(const Configuracion& c);

// The configured server ready to send with.
correo::Servidor ServidorCorreo();
// Sends a message through the configured server on a worker thread behind
// the progress dialog. Gives "" when sent, otherwise the reason.
QString EnviaCorreo(const correo::Mensaje& m, QWidget* padre = nullptr);

}  // namespace herds
