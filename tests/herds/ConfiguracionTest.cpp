// The program configuration and the folder write test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/Carpetas.h"
#include "herds/Ayudas.h"
#include "herds/Configuracion.h"
#include "herds/frmConfiguracion.h"
#include "herds/frmSelectGanaderia.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/Secretos.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

// These tests fill in the configuration form by control name, press its buttons and compare the
// result with what herds reads from the database. A second form is often opened after saving,
// since it shows what was stored and not what the first one still had in its boxes. Folder choices
// and messages go through guion_, whose answers must be set before the press that needs them. The
// remaining tests call the folder and mail checks directly, without a form.
class Configuracion : public ::testing::Test {
 protected:
  void TearDown() override { prueba::cierraVentanas(); }
  // Finds a control by type and object name. findChild gives null when either does not match, and
  // the callers use the result unchecked, so a control renamed in the form makes the test crash
  // instead of fail.
  template <class T>
  T* control(QWidget* w, const char* nombre) {
    return w->findChild<T*>(QString::fromLatin1(nombre));
  }
  Carpeta carpeta_;
  GuionDialogos guion_;
};

TEST_F(Configuracion, CargaDesactivaYGuarda) {
  auto& f = *new frmConfiguracion;
  EXPECT_EQ(f.windowTitle(), "Configuración FERRUMBA");
  auto* copia = control<QCheckBox>(&f, "chkCopiaSeguridadAuto");
  auto* modo = control<QComboBox>(&f, "cmbDestinoCopia");
  auto* ruta = control<QLineEdit>(&f, "txtRutaCopiaSeguridad");
  EXPECT_TRUE(control<QCheckBox>(&f, "chkReparaCaracteristicas")->isChecked());
  EXPECT_TRUE(copia->isChecked());
  EXPECT_EQ(modo->currentIndex(), 0);
  // The stored path is compared with itself later, so the test does not depend on which folder a
  // new database brings.
  const QString rutaGuardada = herds::LeeConfiguracion().copiaSeguridadAutoRuta;
  EXPECT_FALSE(rutaGuardada.isEmpty());
  EXPECT_EQ(ruta->text(), rutaGuardada);
  // The path box is disabled even with the automatic copy on; the path changes through the
  // buttons, as the folder test does.
  EXPECT_FALSE(ruta->isEnabled());

  // The mode is changed before the copy is switched off, because afterwards its box is disabled.
  // The 2 must then survive both the greying and the saving.
  modo->setCurrentIndex(2);
  copia->click();  // off: greyed, values kept
  // Looked up as plain QWidget because the list mixes a combo box and buttons.
  for (const char* c : {"cmbDestinoCopia", "cmdExplorarRuta", "cmdRutaDefecto"})
    EXPECT_FALSE(control<QWidget>(&f, c)->isEnabled()) << c;
  EXPECT_EQ(modo->currentIndex(), 2);
  control<QCheckBox>(&f, "chkReparaCaracteristicas")->click();
  control<QPushButton>(&f, "cmdAceptar")->click();

  const herds::Configuracion c = herds::LeeConfiguracion();
  EXPECT_FALSE(c.repararCaracteristicas);
  EXPECT_FALSE(c.copiaSeguridadAuto);
  EXPECT_EQ(c.copiaSeguridadAutoModo, 2);
  // Switching the copy off must not erase its settings: mode and path are saved as they were,
  // ready for when it is switched on again.
  EXPECT_EQ(c.copiaSeguridadAutoRuta, rutaGuardada);

  auto& otra = *new frmConfiguracion;
  EXPECT_FALSE(control<QCheckBox>(&otra, "chkCopiaSeguridadAuto")->isChecked());
  EXPECT_FALSE(control<QComboBox>(&otra, "cmbDestinoCopia")->isEnabled());
  EXPECT_EQ(control<QComboBox>(&otra, "cmbDestinoCopia")->currentIndex(), 2);
}

TEST_F(Configuracion, CancelarNoEscribe) {
  carpeta_.bd().execute("UPDATE t_sistema SET repararCaracteristicas = NULL");  // Null counts as False
  auto& f = *new frmConfiguracion;
  EXPECT_FALSE(control<QCheckBox>(&f, "chkReparaCaracteristicas")->isChecked());
  control<QComboBox>(&f, "cmbDestinoCopia")->setCurrentIndex(1);
  control<QPushButton>(&f, "cmdCancelar")->click();
  // The form had mode 1 when it was cancelled; the stored mode is still the initial 0.
  EXPECT_EQ(herds::LeeConfiguracion().copiaSeguridadAutoModo, 0);
}

TEST_F(Configuracion, CarpetaQueNoSePuedeEscribirVuelveAPreguntar) {
  // The apostrophe is deliberate: a path pasted into an SQL text between single quotes would break
  // the statement on saving.
  const QString conComilla = carpeta_.ruta() + "/copias d'Ana";
  QDir().mkpath(conComilla);
  auto& f = *new frmConfiguracion;
  auto* ruta = control<QLineEdit>(&f, "txtRutaCopiaSeguridad");
  const QString antes = ruta->text();

  // The first folder does not exist, so the form shows its message and asks again; the empty
  // answer cancels. That makes three calls, choice, message and choice, and the old path stays.
  guion_->textos = {carpeta_.ruta() + "/no existe", std::nullopt};  // refused, then cancelled
  f.cmdExplorarRuta_Click();
  EXPECT_EQ(guion_->textosMostrados(),
            QStringList{"No tienes permiso de escritura para esta carpeta / unidad - Selecciona otra"});
  EXPECT_EQ(guion_->llamadas.size(), 3u);
  EXPECT_EQ(guion_->llamadas.front().titulo, "Seleccionar carpeta Copia Seguridad");
  EXPECT_EQ(ruta->text(), antes);

  guion_->textos = {conComilla};
  f.cmdExplorarRuta_Click();
  // Compared as QDir, not as text, so that a different way of writing the same folder does not
  // count as a difference.
  EXPECT_EQ(QDir(ruta->text()), QDir(conComilla));
  EXPECT_TRUE(QDir(conComilla).isEmpty());  // the test file is gone
  control<QPushButton>(&f, "cmdAceptar")->click();
  EXPECT_EQ(QDir(herds::LeeConfiguracion().copiaSeguridadAutoRuta), QDir(conComilla));

  auto& otra = *new frmConfiguracion;
  // Restores the program's folder in the box only; this form is not accepted, so nothing is
  // stored.
  control<QPushButton>(&otra, "cmdRutaDefecto")->click();
  EXPECT_EQ(QDir(control<QLineEdit>(&otra, "txtRutaCopiaSeguridad")->text()), QDir(archivos::carpetaPrograma()));
}

TEST_F(Configuracion, CompruebaEscrituraCarpeta) {
  // The function must say no, and not throw, when the folder is missing or when the path names a
  // file.
  EXPECT_TRUE(core::CompruebaEscrituraCarpeta(carpeta_.ruta()));
  EXPECT_FALSE(core::CompruebaEscrituraCarpeta(carpeta_.ruta() + "/falta"));
  EXPECT_FALSE(core::CompruebaEscrituraCarpeta(carpeta_.rutaBaseDatos()));  // a file
  EXPECT_FALSE(core::CompruebaEscrituraCarpeta(""));
}

TEST_F(Configuracion, ElSelectorLaAbre) {
  frmSelectGanaderia selector;
  selector.findChild<QPushButton*>("cmdConfiguracion")->click();
  EXPECT_TRUE(forms::modalesAbiertas().contains("frmConfiguracion"));
}

TEST_F(Configuracion, CorreoSeGuardaConLaClaveCifrada) {
  auto& f = *new frmConfiguracion;
  EXPECT_EQ(control<QSpinBox>(&f, "txtPuertoCorreo")->value(), 587);
  // The spaces around the server, and later around the driver, are meant to be trimmed on saving;
  // the values read back have none.
  control<QLineEdit>(&f, "txtServidorCorreo")->setText(" smtp.ejemplo.es ");
  control<QComboBox>(&f, "cmbSeguridadCorreo")->setCurrentIndex(1);
  control<QSpinBox>(&f, "txtPuertoCorreo")->setValue(465);
  control<QLineEdit>(&f, "txtUsuarioCorreo")->setText("ganadero");
  control<QLineEdit>(&f, "txtClaveCorreo")->setText("toro bravo");
  control<QLineEdit>(&f, "txtNombreRemitente")->setText("Ganadería de la Peña");
  control<QLineEdit>(&f, "txtDireccionRemitente")->setText("mal@");
  // One bad address stops the whole save: not even the mail table has been created. The form stays
  // open with its values, so the test corrects that box and presses again.
  control<QPushButton>(&f, "cmdAceptar")->click();
  EXPECT_EQ(guion_->ultimo(), "La dirección del remitente \"mal@\" no es válida.");
  EXPECT_FALSE(carpeta_.bd().existeTabla("T_CORREO"));
  control<QLineEdit>(&f, "txtDireccionRemitente")->setText("pena@ejemplo.es");
  control<QLineEdit>(&f, "txtControladorRegistro")->setText(" FreeTDS ");
  control<QLineEdit>(&f, "txtServidorRegistro")->setText("registro\\SQL");
  control<QLineEdit>(&f, "txtBaseRegistro")->setText("Registro");
  control<QLineEdit>(&f, "txtUsuarioRegistro")->setText("lector");
  control<QLineEdit>(&f, "txtClaveRegistro")->setText("vara larga");
  control<QPushButton>(&f, "cmdAceptar")->click();

  // Read straight from the table, because ServidorCorreo returns the password already decrypted
  // and would not show how it is stored.
  const QString guardada = carpeta_.bd().scalar("SELECT clave FROM T_CORREO").toString();
  EXPECT_NE(guardada, "toro bravo");
  EXPECT_TRUE(secretos::Almacen::estaProtegido(guardada));
  const correo::Servidor s = herds::ServidorCorreo();
  EXPECT_EQ(s.host, "smtp.ejemplo.es");
  EXPECT_EQ(s.puerto, 465);
  // Entry 1 of the security box is the one that must come back as ssl.
  EXPECT_TRUE(s.ssl);
  EXPECT_EQ(s.usuario, "ganadero");
  EXPECT_EQ(s.clave, "toro bravo");
  EXPECT_EQ(s.nombreRemitente, "Ganadería de la Peña");
  EXPECT_EQ(s.direccionRemitente, "pena@ejemplo.es");
  auto& otra = *new frmConfiguracion;
  // The form loads the password decrypted and only masks it on screen, so accepting again without
  // touching the box keeps the same password.
  EXPECT_EQ(control<QLineEdit>(&otra, "txtClaveCorreo")->text(), "toro bravo");
  EXPECT_EQ(control<QLineEdit>(&otra, "txtClaveCorreo")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(control<QComboBox>(&otra, "cmbSeguridadCorreo")->currentIndex(), 1);
  // The registry's password too is kept encrypted and shown masked.
  EXPECT_TRUE(secretos::Almacen::estaProtegido(carpeta_.bd().scalar("SELECT clave FROM T_REGISTRO_EXTERNO").toString()));
  EXPECT_EQ(control<QLineEdit>(&otra, "txtControladorRegistro")->text(), "FreeTDS");
  EXPECT_EQ(control<QLineEdit>(&otra, "txtServidorRegistro")->text(), "registro\\SQL");
  EXPECT_EQ(control<QLineEdit>(&otra, "txtClaveRegistro")->text(), "vara larga");
  EXPECT_EQ(control<QLineEdit>(&otra, "txtClaveRegistro")->echoMode(), QLineEdit::Password);

  // All or nothing.
  herds::Configuracion c = herds::LeeConfiguracion();
  // Changes one value in each of the three parts, program, mail and registry, so that a save
  // broken off halfway would leave them out of step.
  c.copiaSeguridadAutoModo = 1;
  c.correo.servidor = "otro.ejemplo.es";
  c.registro.usuario = "otro";
  EXPECT_EQ(prueba::compruebaAtomicidad(carpeta_.bd(), [&] { herds::GuardaConfiguracion(c); }), 5);
}

TEST_F(Configuracion, SinServidorNoSeEnviaCorreo) {
  // A new database has no mail set up. Sending must answer with this text before it tries any
  // connection.
  EXPECT_EQ(herds::EnviaCorreo({"a@b.es", "x", "y", ""}),
            "Falta configurar el servidor de correo y la dirección del remitente en la configuración del programa.");
  EXPECT_EQ(herds::CompruebaCorreo({"smtp.ejemplo.es\r\nX", 25, false, "", "", "", ""}),
            "El servidor de correo \"smtp.ejemplo.es\r\nX\" no es válido.");
  // The line break is in the user here, but the same message covers the sender's name, which goes
  // into a mail header, where a line break would end the header.
  EXPECT_EQ(herds::CompruebaCorreo({"smtp.ejemplo.es", 25, false, "yo\r\n", "", "", ""}),
            "El usuario y el nombre del remitente no pueden llevar saltos de línea.");
  // Blank mail settings pass the check, so the configuration can be saved by those who send no
  // mail; only sending asks for them.
  EXPECT_EQ(herds::CompruebaCorreo({}), "");
}

}  // namespace
