// The mobile app's web service through the upload window: the equipo
// registration and how refusals are judged, the upload of the data file,
// and where the account's credentials travel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Web.h"
#include "support/Entorno.h"
#include "support/Servidores.h"
#include "sync/ConfigAPP.h"
#include "sync/clsMD5.h"
#include "sync/frmAPP.h"

namespace {

class SubidaAPP : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  prueba::ServicioWeb servidor;
  // Where the local server cannot start, the tests are skipped and not failed. The table has to be
  // created before the UPDATE, which changes the row that CreaTablaAppConfig adds; in the other
  // order the window would not get the local address.
  void SetUp() override {
    const QString e = servidor.arranca();
    if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
    web::fijaAutoridades(servidor.certificado());
    sincro::CreaTablaAppConfig(carpeta.bd());
    carpeta.bd().execute("UPDATE APP_CONFIG SET wsURL = ?", {servidor.url("/ws/").toString()});
  }
  // The authorities are shared by the whole process, so they are cleared for the next test.
  // GoogleTest calls TearDown after a skip in SetUp as well.
  void TearDown() override { web::fijaAutoridades({}); }
  QString equipoGuardado() { return carpeta.bd().scalar("SELECT NombreEquipo FROM APP_CONFIG").toString(); }
  static QStringList log(frmAPP* w) {
    QStringList l;
    for (int i = 0; i < w->lstTareas->count(); ++i) l << w->lstTareas->item(i)->text();
    return l;
  }
};

TEST_F(SubidaAPP, EstadosYGuardadoDeCredenciales) {
  auto* w = new frmAPP;
  EXPECT_TRUE(w->txtUsuario->isEnabled());
  EXPECT_FALSE(w->txtNombreEquipo->isEnabled());
  // The handler is called directly, so it has to refuse by itself and cannot lean on the state of
  // its button.
  w->wkActualizarAPP_Click();
  EXPECT_EQ(w->lblResultadoGuardarNombre->text(), "Debe existir un usuario y contraseña definidos");
  w->txtUsuario->setText("O'Brien");
  w->wkGuardarLogin_Click();
  EXPECT_EQ(w->lblReultadoGuardarLogin->text(), "Debe cumplimentar usuario y contraseña facilitados");
  EXPECT_FALSE(w->wkActualizarAPP->isEnabled());
  w->txtPassword->setText("a & b'");
  w->wkGuardarLogin_Click();
  EXPECT_EQ(w->wkGuardarLogin->text(), "Editar");
  EXPECT_FALSE(w->txtUsuario->isEnabled());
  EXPECT_TRUE(w->txtNombreEquipo->isEnabled());
  EXPECT_TRUE(w->wkActualizarAPP->isEnabled());
  // A second window on the same database shows that both texts were stored and come back with
  // their apostrophes, spaces and ampersand intact.
  delete w;
  w = new frmAPP;
  EXPECT_EQ(w->txtUsuario->text(), "O'Brien");
  EXPECT_EQ(w->txtPassword->text(), "a & b'");
  delete w;
}

TEST_F(SubidaAPP, RechazosNoGuardanElEquipo) {
  sincro::GuardaCredencialesAPP(carpeta.bd(), "", "ana", "clave");
  // Texts that begin with "!" are orders to the local server; the others are bodies it sends back.
  // The two JSON refusals differ in spacing and fields, so the judgement cannot rest on one exact
  // text.
  for (const char* respuesta : {"{\"correcto\": false}", "{\"correcto\":false,\"m\":1}", "!basura", "!fallo", "!vacio"}) {
    servidor.guion(QJsonObject{{"insertaEquipo.php", QJsonArray{respuesta}}});
    auto* w = new frmAPP;
    w->txtNombreEquipo->setText("Equipo 1");
    w->wkGuardarNombre_Click();
    EXPECT_TRUE(equipoGuardado().isEmpty()) << respuesta;
    // isHidden tells whether the button itself was hidden. isVisible would be false in any case,
    // as the window is not shown in the test.
    EXPECT_FALSE(w->wkGuardarNombre->isHidden()) << respuesta;
    EXPECT_TRUE(log(w).last().startsWith("Error") || log(w).last().startsWith("-->Error")) << respuesta;
    delete w;
  }
  servidor.guion(QJsonObject{{"insertaEquipo.php", QJsonArray{"{\"correcto\": true}"}}});
  auto* w = new frmAPP;
  w->txtNombreEquipo->setText("Equipo 1");
  w->wkGuardarNombre_Click();
  EXPECT_EQ(equipoGuardado(), "Equipo 1");
  EXPECT_TRUE(w->wkGuardarNombre->isHidden());
  delete w;
  const QJsonObject p = servidor.peticiones().last();
  QStringList cabeceras;
  // Each header is a pair of name and value. Names are lowered because HTTP ignores their case;
  // values are compared exactly.
  for (const auto& c : p["cabeceras"].toArray()) cabeceras << c.toArray()[0].toString().toLower() + "=" + c.toArray()[1].toString();
  EXPECT_TRUE(cabeceras.contains("username=ana"));
  EXPECT_TRUE(cabeceras.contains("password=" + clsMD5().CalculateMD5("clave")));
  EXPECT_TRUE(cabeceras.contains("equipo=Equipo 1"));
}

TEST_F(SubidaAPP, LosRechazosDicenQuePasoYElRegistroQuedaCorto) {
  sincro::GuardaCredencialesAPP(carpeta.bd(), "", "ana", "clave");
  const struct {
    const char* respuesta;
    const char* empieza;  // the last log line
    const char* contiene;
  } casos[] = {
      {"!redirige http://127.0.0.1:{puerto}/otro",
       "Error: el Servicio Web ha respondido con una redirección que no se ha seguido.", "no se ha seguido"},
      {"!cuerpo 5000000 500", "-->Error: El servidor ha respondido 500. xxx", "(5000000 bytes en total)"},
      {"!cuerpo 5000000 200", "-->Error: xxx", "(5000000 bytes en total)"},
      {"!cabecera 300000", "Error: La respuesta del servidor \"127.0.0.1\" trae cabeceras demasiado grandes",
       "no se ha podido recibir"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    servidor.guion(QJsonObject{{"insertaEquipo.php", QJsonArray{c.respuesta}}});
    frmAPP w;
    w.txtNombreEquipo->setText("Equipo 1");
    w.wkGuardarNombre_Click();
    const QString ultima = log(&w).last();
    EXPECT_TRUE(ultima.startsWith(QString::fromUtf8(c.empieza))) << ultima.left(300).toStdString();
    EXPECT_TRUE(ultima.contains(QString::fromUtf8(c.contiene))) << ultima.left(300).toStdString();
    // Only a piece of a five-million-byte answer may reach the log, next to its total size. The
    // limit applies to all the lines together.
    EXPECT_LT(log(&w).join("\n").size(), 2000);
    EXPECT_FALSE(ultima.contains("memory"));
    EXPECT_TRUE(equipoGuardado().isEmpty());
  }
}

TEST_F(SubidaAPP, SubeElFicheroSinCredencialesEnLaDireccion) {
  sincro::GuardaCredencialesAPP(carpeta.bd(), "Equipo 1", "ana", "secreta");
  servidor.guion(QJsonObject{{"subeBD.php", QJsonArray{"!autentica OK"}}});
  auto* w = new frmAPP;
  // With the box unticked the password travels as typed, which lets the test expect ana:secreta in
  // the authorisation and look for "secreta" in each path and query.
  w->chkEncriptarPassword->setChecked(false);
  w->chkEliminarTemporal->setChecked(true);
  w->wkActualizarAPP_Click();
  const QStringList l = log(w);
  EXPECT_EQ(l.last(), "--> Fichero eliminado correctamente.") << l.join("\n").toStdString();
  EXPECT_TRUE(l.contains("--> Respuesta Servicio Web: OK")) << l.join("\n").toStdString();
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"APP_*"}, QDir::Files).isEmpty());
  const QJsonObject p = servidor.peticiones().last();
  EXPECT_EQ(p["ruta"].toString(), "/ws/subeBD.php");
  // Two underscores in a row, because no herd was added in this test and the siglas that go
  // between them are empty.
  EXPECT_TRUE(p["consulta"].toString().startsWith("archivo=APP__")) << p["consulta"].toString().toStdString();
  EXPECT_EQ(p["autorizacion"].toString(), "ana:secreta");
  EXPECT_TRUE(p["cuerpo"].toString().startsWith("CREATE TABLE IF NOT EXISTS T_GANADERIAS"));
  for (const auto& q : servidor.peticiones())
    for (const char* campo : {"ruta", "consulta"}) EXPECT_FALSE(q[campo].toString().contains("secreta"));

  // A failed upload is told, and the file is kept when asked.
  servidor.guion(QJsonObject{{"subeBD.php", QJsonArray{"!fallo"}}});
  w->chkEliminarTemporal->setChecked(false);
  w->wkActualizarAPP_Click();
  // The first upload ended well, so the single line with this text must come from the failure,
  // whether or not the window keeps its earlier lines.
  EXPECT_TRUE(log(w).filter("Error: ").size() == 1) << log(w).join("\n").toStdString();
  EXPECT_TRUE(log(w).last().startsWith("Se ha dejado el Fichero temporal en la sigiente ruta: "));
  // The first upload's file was deleted, so the one found here belongs to the failed upload.
  EXPECT_EQ(QDir(carpeta.ruta()).entryList({"APP_*"}, QDir::Files).size(), 1);
  delete w;
}

}  // namespace
