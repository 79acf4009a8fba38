// The tablet uploads against the local stand-in servers: the data through
// the SOAP service, the pictures through FTPS; the credentials window and
// the handheld export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "core/Globales.h"
#include "platform/Archivos.h"
#include "platform/CodigoGenealogico.h"
#include "platform/Formularios.h"
#include "platform/Secretos.h"
#include "platform/Servicios.h"
#include "platform/Web.h"
#include "support/Documentos.h"
#include "support/Entorno.h"
#include "support/Servidores.h"
#include "sync/ClavesIpad.h"
#include "sync/FTP.h"
#include "sync/Palm.h"
#include "sync/SubidaDatos.h"
#include "sync/SubidaFotos.h"
#include "sync/Ventanas.h"
#include "sync/frmClaveIpad.h"

namespace {

const QString kEspacio = "https://tableta.ejemplo/servicio/";
const QString kClaveMal =
    "El nombre de usuario y/o contraseña proporcionados para el acceso a la web del IPAD son incorrectos\r"
    "Debe indicar los datos de acceso correctamente";
const QString kError =
    "Ocurrió un error a la hora de enviar los datos. Inténtelo de nuevo y si sigue el error póngase en contacto con "
    "Soporte Técnico";
const QString kFalloFtp =
    "Hubo un error al intentar hacer la subida de información. Inténtelo de nuevo y si vuelve a dar error póngase en "
    "contacto con Soporte Técnico.";
const QString kCuentaFtp =
    "No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la contraseña que estén "
    "establecidas";

class Subida : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows are opened by name, as forms::crea does, so they have to be registered before the
    // body of a test runs.
    sincro::RegistraVentanas();
    ganaderia = prueba::anadeGanaderia(carpeta.bd(), "ABC", "Los Álamos", "U");
    // The uploads take no herd as an argument: they work on the one in g::idGanaderia, which must
    // be set before SubirDatos or SubirFotos is called.
    g::idGanaderia = ganaderia;
    carpeta.bd().insert(
        "T_FICHAS",
        {{"Sigla", "ABC"}, {"Numero", "1"}, {"Sexo", "M"}, {"Nombre", "BRAVÍO"}, {"A_Ganaderias", ganaderia}});
  }
  // Both settings outlive the fixture. A progress hook may hold references to locals of its test,
  // so one left in place would touch objects that are already gone.
  void TearDown() override {
    web::fijaAutoridades({});
    ui::alAvanzarProgreso({});
  }
  // The tablet service on the local HTTPS server; the FTP account on the
  // local FTPS server when one is given.
  void configura(const prueba::ServicioWeb* web, const prueba::ServidorFtps* ftp = nullptr) {
    // A single authorities path is set, so the certificates of both servers are joined in one
    // file. A null pointer leaves its part out: the certificate here and the settings below, which
    // then keep their defaults. Without ftp, that means no FTP account.
    const QString ca = archivos::ruta("autoridades.pem");
    QFile::remove(ca);
    prueba::escribeArchivo(ca, (web ? prueba::leeArchivo(web->certificado()) : QByteArray()) +
                                   (ftp ? prueba::leeArchivo(ftp->certificado()) : QByteArray()));
    servicios::Ajustes a;
    if (web) {
      // The port is part of the host text and belongs to the running server, so arranca has to
      // come before configura.
      a.tabletaHost = QString("127.0.0.1:%1").arg(web->puerto());
      a.tabletaEspacio = kEspacio;
      a.tabletaWeb = "https://tableta.ejemplo/";
    }
    if (ftp) {
      a.ftpServidor = "127.0.0.1";
      a.ftpPuerto = ftp->puerto();
      a.ftpUsuario = prueba::ServidorFtps::usuario();
      a.ftpClave = "Cl4ve-Ftp";
    }
    web::fijaAutoridades(ca);
    servicios::guarda(carpeta.bd(), a);
  }
  QStringList metodos(const prueba::ServicioWeb& s) {
    QStringList r;
    for (const auto& p : s.peticiones()) r << p["soap"].toObject()["metodo"].toString();
    return r;
  }
  prueba::Carpeta carpeta;
  prueba::GuionDialogos dialogos;
  qint32 ganaderia = 0;
};

TEST_F(Subida, LosDatosLleganAlServicioYCadaRespuestaDaSuMensaje) {
  prueba::ServicioWeb servidor;
  const QString e = servidor.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(&servidor);
  // The clave holds characters that XML reserves, so it arrives whole only if they are escaped on
  // the way.
  sincro::GuardaClaveIpad(ganaderia, "ABC", "cl4ve<&>");
  // A failure keeps the text that sends the user to Soporte Técnico and
  // tells the reason under it (the service's fault, its odd answer...).
  const QString conMotivo = kError + "\n\n";
  // Each case gives the server's script, the calls it must receive and the message shown. A method
  // without a script is answered with success, as the empty first case shows: one BorrarDatos and
  // five DatosIpad. A message equal to conMotivo alone marks a reason whose wording is not fixed.
  const struct {
    QJsonObject guion;
    QStringList recibidas;
    QString mensaje;
  } casos[] = {
      {{},
       {"BorrarDatos", "DatosIpad", "DatosIpad", "DatosIpad", "DatosIpad", "DatosIpad"},
       "Datos enviados correctamente"},
      {{{"BorrarDatos", QJsonArray{"CLAVE"}}}, {"BorrarDatos"}, kClaveMal},
      {{{"BorrarDatos", QJsonArray{"!fallo"}}}, {"BorrarDatos"}, conMotivo},
      {{{"BorrarDatos", QJsonArray{"!basura"}}}, {"BorrarDatos"}, conMotivo},
      {{{"BorrarDatos", QJsonArray{"exito"}}}, {"BorrarDatos"}, conMotivo + "El servicio ha respondido: exito"},
      // a refused animal document stops the upload
      {{{"DatosIpad", QJsonArray{"EXITO", "NO ADMITIDO", "EXITO"}}},
       {"BorrarDatos", "DatosIpad", "DatosIpad"},
       conMotivo + "El servicio ha respondido: NO ADMITIDO"},
      {{{"DatosIpad", QJsonArray{"CLAVE"}}}, {"BorrarDatos", "DatosIpad"}, kClaveMal},
  };
  // The server's list of requests keeps growing from case to case, so antes counts the ones
  // already checked: after the first case it is 6, and the second looks from index 6 on.
  int antes = 0;
  for (const auto& c : casos) {
    servidor.guion(c.guion);
    dialogos->llamadas.clear();
    dialogos->respuestas = {dlg::Respuesta::Si};
    sincro::SubirDatos();
    QStringList recibidas = metodos(servidor).mid(antes);
    antes += recibidas.size();
    EXPECT_EQ(recibidas, c.recibidas) << c.mensaje.toStdString();
    const QStringList textos = dialogos->textosMostrados();
    ASSERT_GE(textos.size(), 2);
    EXPECT_TRUE(textos[0].contains("(https://tableta.ejemplo/) si quiere"));
    // Here the test asks only for the fixed beginning and more than ten characters of reason after
    // it.
    if (c.mensaje == conMotivo)
      EXPECT_TRUE(textos[1].startsWith(conMotivo) && textos[1].size() > conMotivo.size() + 10)
          << textos[1].toStdString();
    else
      EXPECT_EQ(textos[1], c.mensaje);
    // The pictures follow once the service emptied the tablet: without an FTP
    // account, the account's message and the failure.
    const bool borrado = c.recibidas.size() > 1;
    // More than one call means that BorrarDatos went well and the tablet was emptied. So a refused
    // DatosIpad still gives four texts: the question, the error and the two about the FTP account.
    // A refused BorrarDatos gives only the first two.
    EXPECT_EQ(textos.size(), borrado ? 4 : 2) << textos.join(" | ").toStdString();
    if (borrado) {
      EXPECT_EQ(textos.mid(2), (QStringList{kCuentaFtp, kFalloFtp}));
    }
  }
  // What the service received: the account and documents that parse.
  const auto p = servidor.peticiones();
  // Index 0 is the BorrarDatos of the first case, so index 1 is its first document.
  const QJsonObject el = p[1]["soap"].toObject()["elementos"].toObject();
  EXPECT_EQ(el["Usuario"].toString(), "ABC");
  EXPECT_EQ(el["Clave"].toString(), "cl4ve<&>");
  EXPECT_TRUE(el["XML"].toString().startsWith("<?xml version=\"1.0\"?><DS><EJEMPLAR ID="));
}

TEST_F(Subida, LosDatosYLasImagenesDeLaGanaderiaLleganALosServidores) {
  prueba::ServicioWeb servidor;
  prueba::ServidorFtps ftp;
  QString e = servidor.arranca();
  if (e.isEmpty()) e = ftp.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(&servidor, &ftp);
  sincro::GuardaClaveIpad(ganaderia, "ABC", "x");
  prueba::escribeArchivo(archivos::ruta("DivHie/ABC_h.gif"), "GIF h");
  prueba::escribeArchivo(archivos::ruta("DivHie/ABC_c.gif"), "GIF c");
  dialogos->respuestas = {dlg::Respuesta::Si};
  sincro::SubirDatos();
  // After the question there is a single message: pictures that arrive add none of their own.
  EXPECT_EQ(dialogos->textosMostrados().mid(1), QStringList{"Datos enviados correctamente"});
  EXPECT_EQ(metodos(servidor).size(), 6);
  // The local folder DivHie has its counterpart on the server in lower case, /www/divhie.
  EXPECT_EQ(prueba::leeArchivo(ftp.raiz() + "/www/divhie/ABC_h.gif"), "GIF h");
  EXPECT_EQ(prueba::leeArchivo(ftp.raiz() + "/www/divhie/ABC_c.gif"), "GIF c");
}

TEST_F(Subida, SinCuentaSePideYUnaCancelacionNoTocaLaTableta) {
  prueba::ServicioWeb servidor;
  const QString e = servidor.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(&servidor);

  // No account: the question, then the credentials window; nothing is sent.
  dialogos->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  sincro::SubirDatos();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmClaveIpad"});
  EXPECT_TRUE(
      dialogos->textosMostrados().value(1).startsWith("No tiene definido los datos de acceso a la web del IPAD"));
  // No to the first question: nothing at all.
  sincro::GuardaClaveIpad(ganaderia, "ABC", "x");
  dialogos->llamadas.clear();
  dialogos->respuestas = {dlg::Respuesta::No};
  sincro::SubirDatos();
  EXPECT_EQ(dialogos->llamadas.size(), 1u);

  // A cancel while the documents are built: no BorrarDatos.
  ui::alAvanzarProgreso([](QProgressDialog* d) {
    // Presses the progress dialog's cancel button from inside the progress step, as a user would
    // while the documents are being built.
    if (auto* b = d->findChild<QPushButton*>()) b->click();
  });
  dialogos->llamadas.clear();
  dialogos->respuestas = {dlg::Respuesta::Si};
  sincro::SubirDatos();
  // The question is the only text shown: a cancel is not reported as an error.
  EXPECT_EQ(dialogos->textosMostrados().size(), 1);
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

TEST_F(Subida, UnaCuentaRechazadaSeCorrigeYSeEnviaDeNuevo) {
  prueba::ServicioWeb servidor;
  const QString e = servidor.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(&servidor);
  sincro::GuardaClaveIpad(ganaderia, "ABC", "vieja");
  // The answers are used in order: the first BorrarDatos is refused and the repeated one accepted.
  servidor.guion({{"BorrarDatos", QJsonArray{"CLAVE", "EXITO"}}});
  // The starting text proves that the hook ran: without it clave would still be "sin abrir" and
  // fail the check for an empty field.
  QString usuario, clave = "sin abrir";
  // Runs when the modal window opens and plays the user: it notes what the fields show, types the
  // new clave and accepts. The static_cast holds because frmClaveIpad is the modal window opened
  // on this path, as the list checked below confirms.
  forms::alAbrirModal([&](QWidget* w) {
    auto* v = static_cast<frmClaveIpad*>(w);
    usuario = v->txtNombre->text();
    clave = v->txtClave->text();
    v->txtClave->setText("nueva");
    v->btnEntrar_Click();
  });
  dialogos->respuestas = {dlg::Respuesta::Si};
  sincro::SubirDatos();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmClaveIpad"});
  EXPECT_EQ(usuario, "ABC");
  EXPECT_EQ(clave, "");  // the stored password is not shown again
  const QStringList textos = dialogos->textosMostrados();
  ASSERT_GE(textos.size(), 3);
  EXPECT_EQ(textos[1], kClaveMal);
  EXPECT_EQ(textos[2], "Datos enviados correctamente");
  EXPECT_EQ(sincro::LeeClaveIpad(ganaderia).clave, "nueva");
  const auto p = servidor.peticiones();
  // Seven calls: the refused BorrarDatos, the repeated one and five DatosIpad.
  ASSERT_EQ(p.size(), 7);
  EXPECT_EQ(p[1]["soap"].toObject()["metodo"].toString(), "BorrarDatos");
  EXPECT_EQ(p[1]["soap"].toObject()["elementos"].toObject()["Clave"].toString(), "nueva");

  // Closing the window without saving gives up.
  forms::olvidaModales();
  servidor.guion({{"BorrarDatos", QJsonArray{"CLAVE"}}});
  dialogos->llamadas.clear();
  dialogos->respuestas = {dlg::Respuesta::Si};
  sincro::SubirDatos();
  EXPECT_EQ(forms::modalesAbiertas(), QStringList{"frmClaveIpad"});
  // The refusal is told and nothing follows it: no second attempt and no general error.
  EXPECT_EQ(dialogos->textosMostrados().mid(1), QStringList{kClaveMal});
}

TEST_F(Subida, SinDireccionNiConexionSeDiceElMotivoAntesDePrepararLosDatos) {
  prueba::ServicioWeb servidor;
  const QString e = servidor.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  sincro::GuardaClaveIpad(ganaderia, "ABC", "x");
  QStringList pasos;
  ui::alAvanzarProgreso([&](QProgressDialog* d) {
    if (!pasos.contains(d->labelText())) pasos << d->labelText();
  });
  // Each case prepares its own state just before the upload, replacing the settings left by the
  // case before. An empty motivo means that only the presence of a reason is checked, not its
  // wording.
  const struct {
    const char* nombre;
    std::function<void()> prepara;
    QString motivo;
  } casos[] = {
      {"sin direccion", [&] { servicios::guarda(carpeta.bd(), servicios::Ajustes{}); },
       "No está configurada la dirección del servicio web del IPAD."},
      {"certificado no fiable",
       [&] {
         // configura puts the right certificate in place, and clearing the authorities afterwards
         // leaves the client with none that vouches for the local server. In the other order
         // configura would set them again.
         configura(&servidor);
         web::fijaAutoridades({});
       },
       {}},
      {"servidor parado",
       [&] {
         // The settings keep the port of a server that no longer listens. It has to be stopped
         // after configura, which reads its port and certificate.
         configura(&servidor);
         servidor.para();
       },
       "No se puede conectar con el servidor \"127.0.0.1\". Compruebe la conexión a internet."},
  };
  for (const auto& c : casos) {
    c.prepara();
    pasos.clear();
    dialogos->llamadas.clear();
    dialogos->respuestas = {dlg::Respuesta::Si};
    sincro::SubirDatos();
    const QStringList textos = dialogos->textosMostrados();
    ASSERT_EQ(textos.size(), 2) << c.nombre;
    EXPECT_TRUE(textos[1].startsWith(kError + "\n\n")) << c.nombre;
    if (!c.motivo.isEmpty())
      EXPECT_EQ(textos[1], kError + "\n\n" + c.motivo) << c.nombre;
    else
      EXPECT_GT(textos[1].size(), kError.size() + 10) << c.nombre;
    EXPECT_FALSE(pasos.contains("PREPARANDO LOS DATOS")) << c.nombre;
  }
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

TEST_F(Subida, UnaRespuestaQueNoLlegaATiempoEsError) {
  prueba::ServicioWeb servidor;
  const QString e = servidor.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(&servidor);
  servidor.guion({{"BorrarDatos", QJsonArray{"!lento 6"}}, {"DatosIpad", QJsonArray{"EXITO", "OTRA COSA"}}});
  sincro::ClienteTableta c;
  // The limit is one second, well below the delay scripted for BorrarDatos, so that call ends in a
  // timeout: respuestaServicio becomes "Error" and the reason goes to motivo. The same object must
  // then work for the next calls, where the service's answer is kept as it came.
  c.servicio.segundosTotal = 1;
  c.usuarioTableta = "ABC";
  c.claveTableta = "x";
  c.ServicioBorrar();
  EXPECT_EQ(c.respuestaServicio, "Error");
  EXPECT_EQ(c.motivo, "El servidor \"127.0.0.1\" no ha respondido a tiempo.");
  c.ServicioWeb("<DS></DS>");
  EXPECT_EQ(c.respuestaServicio, "EXITO");
  c.ServicioWeb("<DS></DS>");
  EXPECT_EQ(c.respuestaServicio, "OTRA COSA");
}

TEST_F(Subida, LasFotosLleganALaCarpetaDeLaGanaderia) {
  prueba::ServidorFtps ftp;
  const QString e = ftp.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(nullptr, &ftp);
  const QString fotos = archivos::ruta("fotos");
  auto animal = [&](const QString& nombre) {
    return carpeta.bd().insert("T_FICHAS", {{"Sigla", "ABC"}, {"Nombre", nombre}, {"A_Ganaderias", ganaderia}});
  };
  // One picture is tried per animal, and each of the four ends differently: a sends its default
  // a2.jpg, b is refused for its path, c counts as missing and d sends its only one. Hence two
  // sent, one not found and one that could not be sent.
  const qint64 a = animal("A"), b = animal("B"), c = animal("C"), d = animal("D");
  auto foto = [&](qint64 animal, const QString& archivo, bool pred) {
    carpeta.bd().insert("T_FOTOS", {{"A_FICHAS", animal}, {"archivo", archivo}, {"predeterminada", pred}});
  };
  foto(a, "a1.jpg", false);
  foto(a, "a2.jpg", true);  // the default one goes
  foto(b, "../fuera.jpg", true);
  foto(c, "falta.jpg", true);
  foto(c, "c2.jpg", false);  // never tried: the first one is missing
  foto(d, "d.jpg", false);
  for (const char* n : {"a1.jpg", "a2.jpg", "c2.jpg", "d.jpg"})
    prueba::escribeArchivo(fotos + "/" + n, QByteArray("JPEG ") + n);
  // This file exists where ../fuera.jpg leads from the fotos folder, so b's picture is held back
  // for its path and not for want of a file.
  prueba::escribeArchivo(archivos::ruta("fuera.jpg"), "no");

  dialogos->respuestas = {dlg::Respuesta::Si};
  sincro::SubirFotos();
  EXPECT_EQ(dialogos->ultimo(),
            "Subida terminada: 2 archivos enviados.\r\nNo se encuentran en el disco 1 archivos.\r\nNo se han podido "
            "enviar 1 archivos.");
  EXPECT_EQ(QDir(ftp.raiz() + "/www/ABC").entryList(QDir::Files | QDir::Hidden), (QStringList{"a2.jpg", "d.jpg"}));
  EXPECT_EQ(prueba::leeArchivo(ftp.raiz() + "/www/ABC/a2.jpg"), "JPEG a2.jpg");
  EXPECT_FALSE(QFile::exists(ftp.raiz() + "/fuera.jpg"));
  EXPECT_FALSE(QFile::exists(ftp.raiz() + "/www/fuera.jpg"));

  // The herd's pictures go to divhie; a herd whose sigla is no plain name
  // sends nothing.
  prueba::escribeArchivo(archivos::ruta("DivHie/ABC_c.gif"), "GIF c");
  ui::Avance avance;
  sincro::ResultadoSubida r = sincro::SubirImagenesGanaderia(avance);
  EXPECT_EQ(r.enviados, 1);
  EXPECT_EQ(prueba::leeArchivo(ftp.raiz() + "/www/divhie/ABC_c.gif"), "GIF c");
  carpeta.bd().execute("UPDATE T_GANADERIAS SET SIGLA = '../' WHERE A_Ganaderias = ?", {ganaderia});
  prueba::escribeArchivo(archivos::ruta("DivHie/.._c.gif"), "x");
  r = sincro::SubirImagenesGanaderia(avance);
  EXPECT_EQ(r.enviados, 0);
  EXPECT_EQ(r.fallidos, 1);
}

TEST_F(Subida, UnServidorFtpSinCifradoSeRechaza) {
  prueba::ServidorFtps ftp;
  // The argument false starts the server without encryption. The client must give up before it
  // hands over the picture, and the user gets the general failure text.
  const QString e = ftp.arranca(false);
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  configura(nullptr, &ftp);
  const qint64 a = carpeta.bd().insert("T_FICHAS", {{"Sigla", "ABC"}, {"A_Ganaderias", ganaderia}});
  carpeta.bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "a.jpg"}});
  prueba::escribeArchivo(archivos::ruta("fotos/a.jpg"), "JPEG");
  dialogos->respuestas = {dlg::Respuesta::Si};
  sincro::SubirFotos();
  EXPECT_EQ(dialogos->ultimo(), kFalloFtp);
  EXPECT_FALSE(QFile::exists(ftp.raiz() + "/www/ABC/a.jpg"));
}

TEST_F(Subida, LaClienteFtpRecorreCarpetasYDiceSuEstado) {
  prueba::ServidorFtps ftp;
  const QString e = ftp.arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  web::fijaAutoridades(ftp.certificado());
  ftp.creaCarpeta("/www/divhie");
  QStringList estados;
  sincro::FTP f;
  f.Usuario = prueba::ServidorFtps::usuario();
  f.PassWord = "x";
  f.Servidor = "127.0.0.1";
  f.Puerto = ftp.puerto();
  // The callback is kept beyond this call: later statuses, up to the one of Desconectar, also
  // arrive in estados, so the list has to outlive the connection.
  ASSERT_TRUE(f.ConectarFtp([&](const QString& t) { estados << t; }));
  f.setDirectorioAct("/www");
  f.CambiarDirectorio("/divhie");  // "/www//divhie" is the same folder
  EXPECT_EQ(f.carpetaActual(), "/www/divhie");
  // A change that fails leaves the current folder as it was, so the calls that follow still work
  // in /www/divhie.
  f.CambiarDirectorio("no-existe");
  EXPECT_EQ(f.carpetaActual(), "/www/divhie");
  f.CrearDirectorio("nueva");
  f.CrearDirectorio("nueva");
  QList<sincro::ElementoFtp> lista;
  f.ListView = &lista;
  f.ListarArchivos();
  ASSERT_EQ(lista.size(), 2);
  EXPECT_EQ(lista[0].texto, "../Subir un nivel");
  EXPECT_EQ(lista[1].texto, "nueva");
  f.Desconectar();
  f.CrearDirectorio("otra");  // no status any more
  EXPECT_EQ(
      estados,
      (QStringList{"...Intentando conectar a: 127.0.0.1", "Conectado a: 127.0.0.1", "Error al cambiar de directorio",
                   "Error al crear el directorio, compruebe el nombre que sea válido", "Desconectado de: 127.0.0.1"}));
  sincro::FTP vacio;
  EXPECT_FALSE(vacio.ConectarFtp());
  EXPECT_EQ(dialogos->ultimo(), kCuentaFtp);
}

TEST(TamanoKb, KilobytesConDosDecimalesYComa) {
  // 128 bytes are exactly 0.125 Kb and give 0,12, so a half goes to the even digit. Zeros at the
  // end are dropped, as in 0,5 and 10, and thousands are not separated: 1049000 / 1024 is
  // 1024.414, shown as 1024,41.
  const struct {
    qint64 bytes;
    const char* texto;
  } casos[] = {{512, "0,5 Kb"},  {128, "0,12 Kb"},        {1024, "1 Kb"},
               {10240, "10 Kb"}, {1049000, "1024,41 Kb"}, {0, "0 Kb"}};
  for (const auto& c : casos) EXPECT_EQ(sincro::TamanoKb(c.bytes), c.texto) << c.bytes;
}

TEST_F(Subida, LaVentanaDeClavesGuardaUnaFilaProtegida) {
  auto* w = qobject_cast<frmClaveIpad*>(forms::crea("frmClaveIpad"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtNombre->text(), "ABC");
  EXPECT_EQ(w->txtClave->text(), "");
  EXPECT_EQ(w->txtClave->echoMode(), QLineEdit::Password);
  // The user name comes filled in with the herd's sigla, so the first refusal is about the clave.
  // Once both fields are empty, the name is asked for first.
  w->btnEntrar_Click();
  EXPECT_EQ(dialogos->ultimo(), "Debe indicar la clave de entrada a la web del IPAD");
  w->txtNombre->clear();
  w->btnEntrar_Click();
  EXPECT_EQ(dialogos->ultimo(), "Debe indicar el nombre de usuario de entrada a la web del IPAD");
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_CLAVES_IPAD").toInt(), 0);
  w->txtNombre->setText(" abc ");
  w->txtClave->setText("s3cr'eta");
  QTest::keyClick(w->txtClave, Qt::Key_Return);
  delete w;
  // The first pass checks the row saved by the window. The save at its end replaces that row, so
  // the second pass must still count one, now with "otra". The blanks around the user name are
  // kept both times.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_CLAVES_IPAD").toInt(), 1);
    const QString guardada = carpeta.bd().scalar("SELECT pass FROM T_CLAVES_IPAD").toString();
    EXPECT_TRUE(secretos::Almacen::estaProtegido(guardada));
    EXPECT_FALSE(guardada.contains("s3cr"));
    const sincro::ClaveIpad c = sincro::LeeClaveIpad(ganaderia);
    EXPECT_EQ(c.usuario, " abc ");
    EXPECT_EQ(c.clave, vez == 0 ? "s3cr'eta" : "otra");
    sincro::GuardaClaveIpad(ganaderia, " abc ", "otra");
  }
  // A password stored in the clear by an earlier installation is read as it is.
  carpeta.bd().execute("UPDATE T_CLAVES_IPAD SET pass = 'antigua'");
  EXPECT_EQ(sincro::LeeClaveIpad(ganaderia).clave, "antigua");
}

TEST_F(Subida, ElVolcadoAlTerminalPortatil) {
  db::Database& bd = carpeta.bd();
  const qint64 destino = bd.insert("T_DESTINOS", {{"Descripcion", "Tentadero"}});
  const qint64 vaca = bd.insert("T_FICHAS", {{"Sigla", "ABC"},
                                             {"Numero", "7"},
                                             {"Sexo", "H"},
                                             {"Nombre", "LUCERA"},
                                             {"FechaNacimiento", "2003-08-15"},
                                             {"A_Destinos", destino},
                                             {"A_Ganaderias", ganaderia}});
  for (const char* f : {"2005-01-01", "2006-01-01", "2007-01-01"})
    bd.insert("T_TIENTAS", {{"A_Fichas", vaca}, {"FechaTienta", f}, {"ObserAnimal", QString("obs ") + f}});
  for (const char* p : {"7", "8", "9"}) bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", vaca}, {"Puntuacion", p}});
  EXPECT_EQ(sincro::DamePuntuacionesTienta(static_cast<qint32>(vaca)), "7 - 8 - 9");

  // Creating the window is enough to run the whole export: no button is pressed, and t_palm is
  // already filled when it is read below.
  auto* w = forms::crea("frmConverPalm");
  ASSERT_NE(w, nullptr);
  delete w;
  // There is one row per animal and tienta, and one for an animal without any, so the cow's three
  // tientas add two rows to the count of animals.
  const int total = bd.scalar("SELECT count(*) FROM T_FICHAS").toInt() + 2;
  db::Database& palm = db::Database::en(sincro::RutaPalm());
  EXPECT_EQ(palm.scalar("SELECT count(*) FROM t_palm").toInt(), total);
  const db::Snapshot rs = palm.snapshot(
      "SELECT codigo, destino, fechatienta, obseranimal, puntuaciones FROM t_palm WHERE a_fichas = ? ORDER BY "
      "fechatienta",
      {vaca});
  ASSERT_EQ(rs.recordCount(), 3);
  // A birth after 30 June 2003 belongs to guarismo 2004, written here with two digits.
  EXPECT_EQ(rs.filas()[0][0].toString(), "ABC04H007");
  EXPECT_EQ(rs.filas()[0][1].toString(), "Tentadero");
  EXPECT_EQ(rs.filas()[2][3].toString(), "obs 2007-01-01");
  for (const auto& f : rs.filas()) EXPECT_EQ(f[4].toString(), "7 - 8 - 9");
  // The other animal is the one from SetUp, which has no tienta and no notes: it still gets its
  // row, with a Null date and no scores.
  const db::Snapshot otro =
      palm.snapshot("SELECT fechatienta, destino, puntuaciones FROM t_palm WHERE a_fichas <> ?", {vaca});
  ASSERT_FALSE(otro.vacio());
  EXPECT_TRUE(otro.filas()[0][0].isNull());
  EXPECT_EQ(otro.filas()[0][2].toString(), "");

  // Replaced whole or not at all.
  bd.execute("DELETE FROM T_TIENTAS");
  {
    // The block ends the forced write failure before the next export. The failed one must leave
    // the earlier rows in place, although the tientas behind them are already deleted.
    prueba::FalloEscritura fallo(3);
    EXPECT_THROW(sincro::ExportaPalm(), db::Error);
  }
  EXPECT_EQ(palm.scalar("SELECT count(*) FROM t_palm").toInt(), total);
  EXPECT_EQ(sincro::ExportaPalm(), total - 2);
}

// The export as it was written row by row through the program, into a table
// beside t_palm: the reference the engine's copy must match.
void exportaFilaAFila(db::Database& bd, db::Database& palm) {
  // The left joins keep animals without destination or tienta. Ordering by A_Tientas fixes the
  // sequence of an animal's rows, and the later comparison by rowid depends on it.
  const db::Snapshot rs = bd.snapshot(
      QStringLiteral("SELECT f.A_Fichas, f.A_Padre, f.A_Madre, %1 AS Codigo, f.FechaNacimiento, d.Descripcion, "
                     "t.FechaTienta, t.ObserAnimal, f.Nombre, f.NumeroIdentificacion, f.FechaBaja "
                     "FROM (T_FICHAS f LEFT JOIN T_DESTINOS d ON f.A_Destinos = d.A_Destinos) "
                     "LEFT JOIN T_TIENTAS t ON f.A_Fichas = t.A_Fichas ORDER BY f.A_Fichas, t.A_Tientas")
          .arg(cg::expresionSql(QStringLiteral("f"), cg::Variante::Compacto2)));
  QHash<qint64, QString> notas;
  const db::Snapshot puntuaciones = bd.snapshot("SELECT A_Fichas, Puntuacion FROM T_NOTAS_TIENTA ORDER BY rowid");
  for (const auto& f : puntuaciones.filas()) {
    QString& t = notas[f[0].toLongLong()];
    // The separator depends on the text so far and not on the number of scores, so leading empty
    // scores leave no trace while later ones leave a bare separator. For animal c in the test
    // below, an empty text, a Null, a blank and 4 give two blanks, a hyphen, a blank and 4.
    if (!t.isEmpty()) t += QStringLiteral(" - ");
    // A null QString added to a null one stays null, so an animal with nothing but Null scores
    // ends as Null, while a single empty text turns it into an empty string.
    t += f[1].isNull() ? QString() : f[1].toString();
  }
  palm.execute("DROP TABLE IF EXISTS t_antes");
  // WHERE 0 takes over the columns without any row, so t_palm has to exist already.
  palm.execute("CREATE TABLE t_antes AS SELECT * FROM t_palm WHERE 0");
  db::Preparada alta(palm, "INSERT INTO t_antes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (const auto& f : rs.filas()) {
    db::Params p(f.begin(), f.end());
    // The query gives eleven values and the scores are the twelfth. An animal without notes gets
    // the null string that value() returns for an absent key.
    p << notas.value(f[0].toLongLong());
    alta.ejecuta(p);
  }
}

TEST_F(Subida, ElVolcadoAlTerminalPortatilComoFilaAFila) {
  db::Database& bd = carpeta.bd();
  const qint64 destino = bd.insert("T_DESTINOS", {{"Descripcion", "Tentadero"}});
  const auto ficha = [&](const QVariant& numero, const QVariant& nacido, const QVariant& dest, const QVariant& padre) {
    return bd.insert("T_FICHAS", {{"Sigla", "ABC"}, {"Numero", numero}, {"Sexo", "H"}, {"Nombre", "Ñ"},
                                  {"FechaNacimiento", nacido}, {"A_Destinos", dest}, {"A_Padre", padre},
                                  {"A_Ganaderias", ganaderia}});
  };
  // Each animal brings its own edge: b has no number, no birth date and a destination that does
  // not exist; c has a letter in its number and -1 as sire; d has only Null scores, e none at all
  // and vacia a single empty one.
  const qint64 a = ficha("7", "2003-08-15", destino, db::nulo());
  const qint64 b = ficha(db::nulo(), db::nulo(), 999, "12");
  const qint64 c = ficha("12a", "2003-06-30", db::nulo(), -1);
  const qint64 d = ficha("1", "2010-01-01", destino, 0);
  const qint64 e = ficha("2", "2011-01-01", destino, 0);
  const qint64 vacia = ficha("3", "2012-01-01", destino, 0);
  // The dates are entered out of order, so an export sorted by date would differ from the
  // reference, which follows A_Tientas.
  for (const char* f : {"2007-01-01", "2005-01-01", "2006-01-01"})
    bd.insert("T_TIENTAS", {{"A_Fichas", a}, {"FechaTienta", f}, {"ObserAnimal", QString("obs ") + f}});
  bd.insert("T_TIENTAS", {{"A_Fichas", c}, {"FechaTienta", db::nulo()}, {"ObserAnimal", ""}});
  // Scores out of entry order between animals, empty and Null ones, a
  // blank, and notes of no animal or of an animal that does not exist.
  const QList<std::pair<QVariant, QVariant>> notas{
      {a, "7"}, {b, db::nulo()}, {a, ""}, {c, ""}, {a, "8"}, {b, ""}, {c, db::nulo()}, {d, db::nulo()},
      {a, db::nulo()}, {a, "9"}, {b, "5"}, {c, " "}, {c, "4"}, {db::nulo(), "3"}, {9999, "2"}, {d, db::nulo()}, {vacia, ""}};
  for (const auto& [f, p] : notas) bd.insert("T_NOTAS_TIENTA", {{"A_Fichas", f}, {"Puntuacion", p}});
  (void)e;
  // The export has to run first, since exportaFilaAFila copies the columns of t_palm for its own
  // table.
  ASSERT_GT(sincro::ExportaPalm(), 0);
  db::Database& palm = db::Database::en(sincro::RutaPalm());
  exportaFilaAFila(bd, palm);
  const auto filas = [&](const char* tabla) {
    // quote() makes the stored type visible: Null, the number 12 and the text '12' give three
    // different results, so a value copied with another type is found.
    const db::Snapshot s = palm.snapshot(QStringLiteral("SELECT quote(a_fichas), quote(a_padre), quote(a_madre), quote(codigo), "
                                        "quote(fechanacimiento), quote(destino), quote(fechatienta), "
                                        "quote(obseranimal), quote(nombre), quote(numeroidentificacion), "
                                        "quote(fechabaja), quote(puntuaciones) FROM %1 ORDER BY rowid")
                                            .arg(QLatin1String(tabla)));
    return s.filas();
  };
  const auto nuevas = filas("t_palm");
  EXPECT_EQ(nuevas, filas("t_antes"));
  // Two empty tables would also be equal, and the count rules that out. The three tientas of a add
  // two rows to the one per animal; the single one of c adds none.
  EXPECT_EQ(nuevas.size(), bd.scalar("SELECT count(*) FROM T_FICHAS").toInt() + 2);
  // The scores of a are 7, empty, 8, Null and 9: the empty and the Null one each leave a gap
  // between separators. Its three rows repeat the same text, so one is enough.
  EXPECT_EQ(palm.scalar("SELECT puntuaciones FROM t_palm WHERE a_fichas = ? LIMIT 1", {a}).toString(),
            "7 -  - 8 -  - 9");
  EXPECT_EQ(palm.scalar("SELECT puntuaciones FROM t_palm WHERE a_fichas = ?", {c}).toString(), "  - 4");
  EXPECT_TRUE(palm.scalar("SELECT puntuaciones FROM t_palm WHERE a_fichas = ?", {e}).isNull());
  EXPECT_TRUE(palm.scalar("SELECT puntuaciones FROM t_palm WHERE a_fichas = ?", {d}).isNull());
  EXPECT_EQ(palm.scalar("SELECT quote(puntuaciones) FROM t_palm WHERE a_fichas = ?", {vacia}).toString(), "''");
  // The animals' database is not left attached.
  const db::Snapshot bases = palm.snapshot("PRAGMA database_list");
  for (const auto& f : bases.filas()) EXPECT_NE(f[1].toString(), "principal");
}

}  // namespace

namespace {

TEST(TextoPorcentaje, CuentaYPorcentajeConMitadesAlPar) {
  // Halves go to the even number: 12.5 gives 12, 37.5 gives 38 and 99.5 gives 100, so 100 % can
  // appear with one photo still to go. 198 of 199 is 99.497 and stays at 99.
  const struct {
    int i, n;
    const char* texto;
  } casos[] = {{0, 3, "0 de 3 fotos subidas \r\n0 %"},     {2, 3, "2 de 3 fotos subidas \r\n67 %"},
               {1, 8, "1 de 8 fotos subidas \r\n12 %"},    {3, 8, "3 de 8 fotos subidas \r\n38 %"},
               {199, 200, "199 de 200 fotos subidas \r\n100 %"}, {198, 199, "198 de 199 fotos subidas \r\n99 %"}};
  for (const auto& c : casos) EXPECT_EQ(sincro::TextoPorcentaje(c.i, c.n, " fotos subidas "), c.texto) << c.i;
}

}  // namespace
