// The window of the outside services' settings.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include "herds/frmServiciosWeb.h"
#include "platform/Servicios.h"
#include "support/Entorno.h"

namespace {

// Saves the settings window twice against a fresh program folder, once refused and once accepted,
// then checks the outcome in two ways: by reading the settings straight from the database and by
// opening a second window. The first window keeps its typed values after the refusal, so the
// second save only has to correct the server and the port.
TEST(ServiciosWeb, GuardaLoEscritoYRechazaUnServidorNoValido) {
  prueba::Carpeta carpeta;
  prueba::GuionDialogos dialogos;
  auto* w = new frmServiciosWeb;
  EXPECT_EQ(w->txtFtpCarpeta->text(), "/www");
  EXPECT_EQ(w->txtFtpPuerto->value(), 21);
  EXPECT_EQ(w->txtFtpClave->echoMode(), QLineEdit::Password);
  w->txtTabletaServidor->setText(" tableta.ejemplo.es ");
  w->txtTabletaEspacio->setText("https://tableta.ejemplo.es/ws/");
  w->txtFtpServidor->setText("ftp.ejemplo.es/../x");
  w->txtFtpClave->setText("cl4ve");
  w->cmdAceptar_Click();
  EXPECT_EQ(dialogos->ultimo(), "El servidor FTP \"ftp.ejemplo.es/../x\" no es válido.");
  // One bad server stops the whole save: the valid fields typed beside it are not stored either.
  EXPECT_FALSE(carpeta.bd().existeTabla("T_SERVICIOS_WEB"));
  w->txtFtpServidor->setText("ftp.ejemplo.es");
  w->txtFtpPuerto->setValue(990);
  w->cmdAceptar_Click();
  delete w;
  const servicios::Ajustes a = servicios::lee(carpeta.bd());
  // Stored without the blanks typed around it.
  EXPECT_EQ(a.tabletaHost, "tableta.ejemplo.es");
  EXPECT_EQ(a.tabletaEspacio, "https://tableta.ejemplo.es/ws/");
  EXPECT_EQ(a.ftpServidor, "ftp.ejemplo.es");
  EXPECT_EQ(a.ftpPuerto, 990);
  EXPECT_EQ(a.ftpClave, "cl4ve");
  // The window shows what is stored.
  auto* otra = new frmServiciosWeb;
  EXPECT_EQ(otra->txtFtpClave->text(), "cl4ve");
  EXPECT_EQ(otra->txtTabletaServidor->text(), "tableta.ejemplo.es");
  delete otra;
}

}  // namespace
