// The exchange with the union's web service: the data document, the result,
// the transport through the local stand-in, the senders of the documents
// done, the herd-status query, the union login and the incidences.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "Apoyo.h"
#include "core/Busquedas.h"
#include "movements/VentanaMovimiento.h"
#include "herdbook/ConsultasUnion.h"
#include "herdbook/ServicioUnion.h"
#include "herdbook/Ventanas.h"
#include "platform/Archivos.h"
#include "platform/Formularios.h"
#include "platform/Secretos.h"
#include "platform/Servicios.h"
#include "platform/Web.h"
#include "support/Documentos.h"
#include "support/Servidores.h"

using namespace prueba;
using namespace herdbook;

namespace {

// The SOAP namespace shared by the saved settings and the replies built here. The final slash
// matters, since the SOAPAction header is this text followed directly by the method name.
const QString kEspacio = QStringLiteral("http://gremia.prueba/servicios/");

// Collects the non-empty texts page by page in drawing order. Joined with "|", a label and its
// value then stand side by side, which is what the tests search for.
QStringList textosDe(const informe::Documento& d) {
  QStringList r;
  for (const auto& p : d.paginas)
    for (const auto& e : p.elementos)
      if (!e.texto.isEmpty()) r << e.texto;
  return r;
}

// Wraps a body as the reply to a method. The body is inserted as raw XML, so callers escape it
// themselves, and a different namespace can be given to build a reply that must be rejected.
QString sobreRespuesta(const QString& metodo, const QString& cuerpo, const QString& espacio = kEspacio) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><%1Response xmlns=\"%2\">%3"
             "</%1Response></soap:Body></soap:Envelope>")
      .arg(metodo, espacio, cuerpo);
}

// Data document ------------------------------------------------------------------

TEST(DocumentoDatos, FilasEnOrdenValoresEscapadosYApostrofesDoblados) {
  // Each inner list becomes one DT with its attributes in the given order, and rows may have
  // different attributes. The apostrophe is doubled while quotes and angle brackets become XML
  // entities, so O'Neil goes out as O''Neil. An empty value still writes its attribute, as NU="".
  const QString ds = DocumentoDS({{{"SI", "ABC"}, {"NO", "O'Neil \"el <a&b>\""}, {"NU", ""}}, {{"SI", "XYZ"}}}, false);
  EXPECT_EQ(ds, "<DS><DT SI=\"ABC\" NO=\"O''Neil &quot;el &lt;a&amp;b&gt;&quot;\" NU=\"\"/><DT SI=\"XYZ\"/></DS>");
  // The declaration, and an empty document closed at once.
  EXPECT_EQ(DocumentoDS({}, true), "<?xml version=\"1.0\"?><DS></DS>");
}

// An empty result element reads as "", while a missing one reads as "Error". The two must stay
// apart: for the herd-status query an empty answer is a good one with no incidences, although the
// GL3 sender treats it as a failure.
TEST(ResultadoSoap, SoloElResultadoDelMetodoEnSuEspacioCuenta) {
  // The wrong namespace, another method's reply, a missing result, a SOAP fault, HTML, malformed
  // text and no bytes at all must each give "Error". The first case shows that entities are
  // decoded: &amp; comes back as a plain &.
  const struct {
    QByteArray respuesta;
    QString esperado;
  } casos[] = {
      {sobreRespuesta("GL3", "<GL3Result>https://x/y?a=1&amp;b=2</GL3Result>").toUtf8(), "https://x/y?a=1&b=2"},
      {sobreRespuesta("GL3", "<GL3Result></GL3Result>").toUtf8(), ""},
      {sobreRespuesta("GL3", "<GL3Result>CLAVE</GL3Result>").toUtf8(), "CLAVE"},
      {sobreRespuesta("GL3", "<GL3Result>x</GL3Result>", "http://otro/").toUtf8(), "Error"},
      {sobreRespuesta("GL2", "<GL2Result>x</GL2Result>").toUtf8(), "Error"},
      {sobreRespuesta("GL3", "").toUtf8(), "Error"},
      {"<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
       "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>mal</faultstring></soap:Fault></soap:Body>"
       "</soap:Envelope>",
       "Error"},
      {"<html><body>No encontrado</body></html>", "Error"},
      {"<<< esto no es XML", "Error"},
      {"", "Error"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LeeResultadoSOAP(c.respuesta, kEspacio, "GL3"), c.esperado) << c.respuesta.toStdString();
}

// Fixture -------------------------------------------------------------------------

class Union : public Documentos {
 protected:
  // Addresses the program asked to open. The hook set in SetUp records them here instead of
  // starting a browser.
  QStringList abiertas;
  ServicioWeb servidor;

  void SetUp() override {
    Documentos::SetUp();
    RegistraVentanas();
    // Tests look at which modal windows were opened, so the record starts empty.
    forms::olvidaModales();
    fijaNavegadorUnion([this](const QUrl& u) { abiertas << u.toString(); });
  }
  // The browser hook, the automatic closing of modals and the trusted authorities are set outside
  // the fixture object, so they are put back here. The hook also captures this fixture and must
  // not outlive it.
  void TearDown() override {
    fijaNavegadorUnion({});
    forms::cierraModalesSinAccion(false);
    web::fijaAutoridades({});
    Documentos::TearDown();
  }
  // Starts the stand-in and points the union's settings at it; "" when up.
  QString arranca(const QString& nombreCertificado = {}) {
    // Returns the reason when the server cannot start, and the tests then skip themselves instead
    // of failing.
    const QString e = servidor.arranca(nombreCertificado);
    if (!e.isEmpty()) return e;
    // The certificate and the port are read only once the server is running, so starting it has to
    // come first. Its certificate is trusted even when it was issued for another name, which
    // leaves the name as the only thing wrong in that test.
    web::fijaAutoridades(servidor.certificado());
    servicios::Ajustes a;
    a.gremioHost = QStringLiteral("127.0.0.1:%1").arg(servidor.puerto());
    a.gremioEspacio = kEspacio;
    servicios::guarda(bd, a);
    return {};
  }
  // Scripts one answer for the method. Plain text comes back as the method's result, while orders
  // beginning with "!" make the exchange go wrong, such as "!fallo", or stall, such as "!lento
  // 20".
  void responde(const QString& metodo, const QString& respuesta) {
    servidor.guion({{metodo, QJsonArray{respuesta}}});
  }
  // Dereferences an optional that is empty until the service settings are saved, so call it only
  // after arranca has succeeded.
  soap::Servicio servicio() { return *ServicioGremia(); }

  // A GL3 or GL4 done of the current herd; its key.
  qint64 cabecera(const char* tabla, const char* campoFecha, const QString& fecha) {
    // The date column has a different name in each table, so the caller passes it along with the
    // table name.
    return bd.insert(tabla, {{campoFecha, fecha},
                             {"Ganadero", "Juan Pérez"},
                             {"Propietario", "Propietario"},
                             {"Ganaderia", "Mía"},
                             {"Sigla", "ABC"},
                             {"Ciudad", "Salamanca"},
                             {"a_ganaderia", g::idGanaderia}});
  }
  // Adds the document and one line per animal. Sent and mark columns are left to their defaults,
  // so the lines start neither sent nor marked.
  qint64 gl3(const QString& fecha, const QVector<qint64>& animales) {
    const qint64 id = cabecera("T_GL3_REALIZADOS", "FechaGL3", fecha);
    for (qint64 a : animales) bd.insert("T_EJEMPLARES_GL3", {{"id_gl3_realizado", id}, {"a_fichas", a}});
    return id;
  }
  // A null QString for the cause or its code is stored as SQL NULL, while an empty one would be
  // stored as empty text. Tests pass QString() to get a line with no code.
  qint64 gl4(const QString& fecha, const QVector<qint64>& animales, const QString& causa = "Muerte por Lidia",
             const QString& codigo = "1") {
    const qint64 id = cabecera("T_GL4_REALIZADOS", "FechaGL4", fecha);
    for (qint64 a : animales)
      bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", id},
                                     {"a_fichas", a},
                                     {"causa", causa.isNull() ? db::nulo() : QVariant(causa)},
                                     {"causaUnion", codigo.isNull() ? db::nulo() : QVariant(codigo)}});
    return id;
  }
  // Any kind other than GL2 and GL3 opens the GL4 window.
  ConsultaHechos* consulta(Hecho h) {
    const char* n = h == Hecho::GL2 ? "frmConsultaGl2" : h == Hecho::GL3 ? "frmConsultaGl3" : "frmConsultaGl4";
    return qobject_cast<ConsultaHechos*>(forms::crea(n));
  }
  // Presses Mandar answering Yes to its question.
  void manda(ConsultaHechos* w) {
    // The answer has to be queued before the click, because the question is asked while the click
    // is still being handled.
    guion->respuestas = {dlg::Respuesta::Si};
    w->cmdMandar_Click();
  }
  // Gives an empty object when nothing has arrived, so the lookups chained onto it read as empty
  // values instead of reaching into an empty list.
  QJsonObject ultimaPeticion() {
    const auto p = servidor.peticiones();
    return p.isEmpty() ? QJsonObject() : p.last();
  }
  // The rows of the data document in the last request, already taken apart by the server, so tests
  // can compare attributes by name.
  QJsonArray filasDS() { return ultimaPeticion()["ds"].toArray(); }
};

// Transport -------------------------------------------------------------------------

TEST_F(Union, ElSobreLlegaBienFormadoConSuAccionYSusElementos) {
  const QString e = arranca();
  // The exchange tests need the local server; where it cannot start they are skipped, with its
  // reason.
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  responde("GL3", "https://127.0.0.1/gl3?id=7");
  const QString ds = DocumentoDS({{{"NO", "O'Neil"}}}, false);
  // The user and the key hold XML marks on purpose. They must be escaped in the envelope and
  // arrive as the same "a&b" and "<p>".
  EXPECT_EQ(EnviaPeticionSOAP(servicio(), "GL3", ElementosHecho(Hecho::GL3, "a&b", "<p>", ds, QDate(2024, 5, 6))),
            "https://127.0.0.1/gl3?id=7");
  const QJsonObject p = ultimaPeticion();
  QStringList cabeceras;
  // HTTP header names ignore case, so they are lowered before being compared. The values are kept
  // as sent.
  for (const auto& c : p["cabeceras"].toArray())
    cabeceras << c.toArray()[0].toString().toLower() + ": " + c.toArray()[1].toString();
  EXPECT_TRUE(cabeceras.contains("content-type: text/xml; charset=utf-8"));
  EXPECT_TRUE(cabeceras.contains("soapaction: " + kEspacio + "GL3"));
  const QJsonObject soap = p["soap"].toObject();
  EXPECT_EQ(soap["espacio"].toString(), kEspacio);
  const QJsonObject el = soap["elementos"].toObject();
  EXPECT_EQ(el["Usuario"].toString(), "a&b");
  EXPECT_EQ(el["Clave"].toString(), "<p>");
  EXPECT_EQ(el["XML"].toString(), "<DS><DT NO=\"O''Neil\"/></DS>");
  EXPECT_EQ(el["FechaGL3"].toString(), "2024-05-06");
  EXPECT_FALSE(p["cuerpo"].toString().contains("<DS>")) << "the document travels as escaped text";
}

TEST_F(Union, UnIntercambioFallidoDaError) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  // Five ways for the server to spoil an exchange; the caller must see the same "Error" for each.
  for (const char* orden : {"!fallo", "!html", "!basura", "!vacio", "!corta"}) {
    responde("GL2", orden);
    EXPECT_EQ(EnviaPeticionSOAP(servicio(), "GL2", {}), "Error") << orden;
  }
  // A stall cancelled by the user.
  responde("GL2", "!lento 20");
  // The last argument is asked whether to go on, and says no after 300 ms. Returning in under ten
  // seconds shows that the stall was abandoned and not waited out.
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(EnviaPeticionSOAP(servicio(), "GL2", {}, [&] { return t.elapsed() < 300; }), "Error");
  EXPECT_LT(t.elapsed(), 10000);
  // An endpoint that is not https is refused before any connection.
  const int antes = servidor.peticiones().size();
  soap::Servicio s = servicio();
  s.direccion.setScheme("http");
  EXPECT_EQ(EnviaPeticionSOAP(s, "GL2", {}), "Error");
  // An unchanged number of requests shows that the http address was turned down before anything
  // was sent.
  EXPECT_EQ(servidor.peticiones().size(), antes);
}

// The server's certificate is trusted but was issued for otro.ejemplo, while the address is
// 127.0.0.1. The TLS handshake has to fail on the name, so no request may reach the server.
TEST_F(Union, UnCertificadoDeOtroNombreNoSeAcepta) {
  const QString e = arranca("otro.ejemplo");
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  EXPECT_EQ(EnviaPeticionSOAP(servicio(), "GL2", {}), "Error");
  EXPECT_TRUE(servidor.peticiones().isEmpty());
}

// The server is not started here, so no settings are saved and ServicioGremia returns an empty
// optional.
TEST_F(Union, SinAjustesDelServicioLaOpcionNoEstaDisponible) {
  EXPECT_FALSE(ServicioGremia().has_value());
  const qint64 a = animal("Uno", "2020-01-01");
  gl3("2024-01-10", {a});
  QPointer<ConsultaHechos> w = consulta(Hecho::GL3);
  w->cmdMarcar_Click();
  w->cmdMandar_Click();
  // A single dialog call means the notice came without the question about sending being asked
  // first.
  ASSERT_EQ(guion->llamadas.size(), 1u);
  EXPECT_TRUE(guion->ultimo().contains("no está disponible")) << guion->ultimo().toStdString();
}

// Senders ----------------------------------------------------------------------------

TEST_F(Union, GL3EnviadoMarcaSoloLosEnviadosYAbreLaDireccion) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  // The login is stored beforehand; without it, sending would stop at the question about the
  // missing key.
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  // Three cases in one sending: a is marked in two documents, b has neither birth date nor number,
  // and c stays unmarked in a document from which another animal is sent.
  const qint64 a = animal("O'Neil", "2020-09-01", "M");
  const qint64 b = animal("Sin fecha", QString(), "H", {{"Numero", db::nulo()}});
  const qint64 c = animal("Quieta", "2020-01-01");
  const qint64 doc1 = gl3("2024-01-10", {a, c});
  const qint64 doc2 = gl3("2024-02-20", {a, b});
  responde("GL3", "https://127.0.0.1/gl3?id=9");
  QPointer<ConsultaHechos> w = consulta(Hecho::GL3);
  // The newest document first; marks in both documents, a marked twice.
  movements::PonFila(w->documentos(), 1);
  ASSERT_EQ(w->documentoActual(), doc1);
  movements::PonFila(w->ejemplares(), 1);  // females first: c, then a
  w->marcaActual();
  movements::PonFila(w->documentos(), 0);
  ASSERT_EQ(w->documentoActual(), doc2);
  // Marks every line of the selected document, doc2, adding a and b to the mark already made on a
  // in doc1.
  w->cmdMarcar_Click();
  manda(w);
  // One row per animal, in key order.
  const QJsonArray filas = filasDS();
  // Three marked lines give two rows, because a goes only once.
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].toObject()["NO"].toString(), "O''Neil");
  // A birth in September 2020 belongs to guarismo 021. The animal without a date sends an empty
  // GU, and the one without a number an empty NU.
  EXPECT_EQ(filas[0].toObject()["GU"].toString(), "021");
  EXPECT_EQ(filas[1].toObject()["GU"].toString(), "");
  EXPECT_EQ(filas[1].toObject()["NU"].toString(), "");
  // QJsonObject sorts its keys, so the order in which the attributes were written is checked
  // through the separate list ds_atributos.
  EXPECT_EQ(ultimaPeticion()["ds_atributos"].toArray()[0].toArray(),
            (QJsonArray{"SI", "GU", "SE", "NU", "NO"}));
  EXPECT_EQ(abiertas, QStringList{"https://127.0.0.1/gl3?id=9"});
  const QString hoy = QDate::currentDate().toString("yyyy-MM-dd");
  // Each text reads key:enviado:fechaEnvio:marca. The ifnull is needed because joining a NULL
  // would make the whole text NULL. Both lines of a are stamped with today's date and unmarked, as
  // is b's, while c's line stays as it was.
  EXPECT_EQ(nombres("SELECT a_fichas || ':' || enviado || ':' || ifnull(fechaEnvio, '') || ':' || marca "
                    "FROM T_EJEMPLARES_GL3 ORDER BY rowid"),
            (QStringList{QString("%1:1:%2:0").arg(a).arg(hoy), QString("%1:0::0").arg(c),
                         QString("%1:1:%2:0").arg(a).arg(hoy), QString("%1:1:%2:0").arg(b).arg(hoy)}));
  // The selected document's date, not today's.
  EXPECT_EQ(nombres("SELECT ifnull(\"FechaGL-3\", '-') FROM T_FICHAS WHERE A_Fichas IN (?, ?, ?) ORDER BY A_Fichas",
                    {a, b, c}),
            (QStringList{"2024-02-20", "2024-02-20", "-"}));
  EXPECT_EQ(guion->ultimo(), "GL3 enviado correctamente a la GREMIA@\rAl pulsar Aceptar se le abrirá una página "
                             "web con los datos del GL3 rellenos.");
}

TEST_F(Union, UnEnvioNoAceptadoNoCambiaNada) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  const qint64 a = animal("Uno", "2020-01-01");
  gl3("2024-01-10", {a});
  // CLAVE is the service's answer to a wrong login and has its own message. The other three,
  // including the empty result, share the message for a failed exchange.
  const struct {
    const char* respuesta;
    QString mensaje;
  } casos[] = {
      {"CLAVE", kClaveIncorrecta},
      {"!fallo", kFalloIntercambio},
      {"", kFalloIntercambio},  // an empty answer acknowledges nothing
      {"!corta", kFalloIntercambio},
  };
  for (const auto& c : casos) {
    responde("GL3", c.respuesta);
    // Every case opens a new window on the same document, which works only because the failed
    // sending before it changed nothing there.
    QPointer<ConsultaHechos> w = consulta(Hecho::GL3);
    w->cmdMarcar_Click();
    // The copy is taken after marking, so the marks are among the things a refused sending must
    // keep.
    const QString antes = volcado(bd);
    manda(w);
    EXPECT_EQ(guion->ultimo(), c.mensaje) << c.respuesta;
    // The work table keeps the animals; nothing else changed.
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3"), 1) << c.respuesta;
    // The work table is filled before the exchange and keeps its animal after a failure. It is
    // emptied here so that the rest of the database can be compared with the copy.
    bd.execute("DELETE FROM T_GL3");
    EXPECT_EQ(volcado(bd), antes) << c.respuesta;
    EXPECT_TRUE(abiertas.isEmpty());
    delete w.data();
  }
}

TEST_F(Union, CancelarEnLaVentanaNoMarcaNada) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  gl4("2024-01-10", {animal("Uno", "2020-01-01")});
  responde("GL4", "!lento 20");
  QPointer<ConsultaHechos> w = consulta(Hecho::GL4);
  w->cmdMarcar_Click();
  auto* cancelar = control<QPushButton>(w, "cmdCancelar");
  // The click has to arrive while cmdMandar_Click is still waiting, so the window must handle
  // events during the exchange. Naming the button as context drops the timer if the button is
  // destroyed first.
  QTimer::singleShot(300, cancelar, [cancelar] { cancelar->click(); });
  manda(w);
  EXPECT_EQ(guion->ultimo(), kFalloIntercambio);
  // Counts lines that were sent or lost their mark. Zero means that the user can press Mandar
  // again with the same selection.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL4 WHERE enviado <> 0 OR marca = 0"), 0);
  EXPECT_TRUE(control<QPushButton>(w, "cmdMandar")->isEnabled());
}

// An answer that is not a usable address does not undo the sending. It only decides whether the
// browser is asked to open something.
TEST_F(Union, SoloSeAbreUnaDireccionHttpsDelServidorConfigurado) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  const qint64 a = animal("Uno", "2020-01-01");
  const struct {
    QString respuesta;
    bool abre;
  } casos[] = {{"https://127.0.0.1/gl4?d=1", true},
               {"http://127.0.0.1/gl4?d=1", false},
               {"https://otro.ejemplo/gl4", false},
               {"OK", false}};
  for (const auto& c : casos) {
    // Each round adds a new document for the same animal, so there is an unsent line to stamp
    // every time.
    gl4("2024-01-10", {a});
    abiertas.clear();
    responde("GL4", c.respuesta);
    QPointer<ConsultaHechos> w = consulta(Hecho::GL4);
    w->cmdMarcar_Click();
    manda(w);
    EXPECT_EQ(abiertas.size(), c.abre ? 1 : 0) << c.respuesta.toStdString();
    // A success all the same: the animal is stamped.
    EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL4 WHERE enviado = 0"), 0) << c.respuesta.toStdString();
    delete w.data();
  }
}

TEST_F(Union, GL4EnviaElCodigoDeCausaYMarcaPorBloques) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  QVector<qint64> muchos;
  // Even positions are females and odd ones males, 60 of each, with ear tags rising from ES1000 to
  // ES1119.
  for (int i = 0; i < 120; ++i)
    muchos << animal(QString("A%1").arg(i), "2019-03-01", i % 2 ? "M" : "H",
                     {{"NumeroIdentificacion", QString("ES%1").arg(1000 + i)}});
  gl4("2023-01-01", muchos);
  QPointer<ConsultaHechos> w = consulta(Hecho::GL4);
  auto* lbl = control<QLabel>(w, "lblNumMarcados");
  EXPECT_EQ(lbl->text(), "Ejemplares marcados: Total: 0 / Machos: 0 / Hembras: 0");
  // "Siguientes" continues from an earlier block, so pressing it before "Primeros" only gives the
  // notice.
  w->cmdMarcarSiguientes_Click();
  EXPECT_EQ(guion->ultimo(), "Debe pulsar antes el botón 'Marcar Primeros' antes de marcar los siguientes");
  // A block holds 50 animals and females are listed first, so the first block takes 50 of the 60
  // females and no male.
  w->cmdMarcar44_Click();
  EXPECT_EQ(lbl->text(), "50 EJEMPLARES MARCADOS - MACHOS: 0 / HEMBRAS: 50");
  const QString primerosOrdenados =
      "SELECT count(*) FROM T_EJEMPLARES_GL4 e JOIN T_FICHAS f ON f.A_Fichas = e.a_fichas WHERE e.marca <> 0";
  EXPECT_EQ(cuenta(primerosOrdenados + " AND f.Sexo = 'H'"), 50);
  // A mark by hand beyond 50 is set back.
  movements::PonFila(w->ejemplares(), 100);
  // Row 100 lies past the 60 females, on a male not yet marked. It would be the 51st mark, so the
  // notice appears and the count stays at 50.
  w->marcaActual();
  EXPECT_EQ(guion->ultimo(),
            "Ha llegado al máximo de animales declarados por GL4. Envíe estos animales seleccionados y haga un nuevo "
            "GL4 con el resto");
  EXPECT_EQ(cuenta(primerosOrdenados), 50);
  // The second block takes the 10 females left and 40 males, the third the last 20 males, and the
  // fourth is empty: 50 + 50 + 20 = 120.
  w->cmdMarcarSiguientes_Click();
  EXPECT_EQ(lbl->text(), "50 EJEMPLARES MARCADOS - MACHOS: 40 / HEMBRAS: 10");
  w->cmdMarcarSiguientes_Click();
  EXPECT_EQ(lbl->text(), "20 EJEMPLARES MARCADOS - MACHOS: 20 / HEMBRAS: 0");
  w->cmdMarcarSiguientes_Click();
  EXPECT_EQ(lbl->text(), "0 EJEMPLARES MARCADOS - MACHOS: 0 / HEMBRAS: 0");
  delete w.data();

  // Causes: a "Sacrificio" without code goes as 2; no cause, empty.
  const qint64 s = animal("Sacrificada", "2018-01-01", "H", {{"NumeroIdentificacion", "ES77"}});
  const qint64 n = animal("Sin causa", QString(), "M", {{"NumeroIdentificacion", "ES88"}});
  const qint64 d1 = gl4("2024-03-03", {s}, "Sacrificio", QString());
  // This line leaves the cause and its code out altogether, for the case where CB must be sent
  // empty.
  bd.insert("T_EJEMPLARES_GL4", {{"id_gl4_realizado", d1}, {"a_fichas", n}});
  responde("GL4", "https://127.0.0.1/gl4");
  w = consulta(Hecho::GL4);
  // Documents are listed with the newest first, so d1 of March 2024 is selected ahead of the one
  // from January 2023.
  ASSERT_EQ(w->documentoActual(), d1);
  w->cmdMarcar_Click();
  manda(w);
  const QJsonArray filas = filasDS();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(ultimaPeticion()["ds_atributos"].toArray()[0].toArray(), (QJsonArray{"SI", "CB", "GU", "SE", "NU", "ID"}));
  EXPECT_EQ(filas[0].toObject()["CB"].toString(), "2");  // the female first
  EXPECT_EQ(filas[0].toObject()["ID"].toString(), "ES77");
  EXPECT_EQ(filas[1].toObject()["CB"].toString(), "");
  EXPECT_EQ(filas[1].toObject()["GU"].toString(), "");
  // Two dates are in play: the request carries today's, while the animals' FechaGL-4 takes the
  // document's own date, 2024-03-03.
  EXPECT_EQ(ultimaPeticion()["soap"].toObject()["elementos"].toObject()["FechaGL4"].toString(),
            QDate::currentDate().toString("yyyy-MM-dd"));
  EXPECT_EQ(nombres("SELECT \"FechaGL-4\" FROM T_FICHAS WHERE A_Fichas IN (?, ?)", {s, n}),
            (QStringList{"2024-03-03", "2024-03-03"}));
}

TEST_F(Union, GL2SinPelosDeLaUnionNoSeEnviaYConPelosLlevaLosTresPrimeros) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  // From this mother the request must carry num_madre "007", the number filled to three digits,
  // and gmo_madre "013" for a birth in September 2012.
  const qint64 madre = animal("Madre", "2012-09-15", "H", {{"Numero", "7"}});
  const qint64 cria =
      animal("Cría", "2024-03-05", "M", {{"A_Madre", madre}, {"Resena", "NEBOXXCAL"}, {"NumeroIdentificacion", "ES1"}});
  const qint64 doc = bd.insert("T_GL2_REALIZADOS", {{"fechaGL2", "2024-04-01"}, {"Finca", "La Dehesa"}, {"Mes", 3},
                                                    {"agno", 2024}, {"a_ganaderia", g::idGanaderia}});
  bd.insert("T_EJEMPLARES_GL2", {{"id_gl2_realizado", doc}, {"a_fichas", cria}});
  bd.insert("T_RESENAS", {{"codResena", "NE"}, {"Basico", 1}});
  bd.insert("T_RESENAS", {{"codResena", "BO"}, {"codGREMIA", "BOC"}});
  bd.insert("T_RESENAS", {{"codResena", "CA"}, {"codGREMIA", "CAL"}});
  // Removes the union's code from every coat row, including the ones just given one, so the
  // sending must stop with the notice before making any request.
  bd.execute("UPDATE T_RESENAS SET codGREMIA = NULL");
  QPointer<ConsultaHechos> w = consulta(Hecho::GL2);
  w->cmdMarcar_Click();
  manda(w);
  EXPECT_EQ(guion->ultimo(), "No tiene establecida la relación de pelos oficiales de la GREMIA con sus pelos "
                             "personalizados.\rAntes de continuar enviando el GL2 debe establecer la relación "
                             "dentro de Fichero Auxiliares->Reseñas");
  EXPECT_TRUE(servidor.peticiones().isEmpty());

  // From here three coats have a union code. XX is entered twice, once without a code and once
  // with YYY, and stands last in the new Resena.
  bd.execute("UPDATE T_RESENAS SET codGREMIA = 'NEG' WHERE codResena = 'NE'");
  bd.execute("UPDATE T_RESENAS SET codGREMIA = 'BOC' WHERE codResena = 'BO'");
  bd.execute("UPDATE T_RESENAS SET codGREMIA = 'CAL' WHERE codResena = 'CA'");
  bd.insert("T_RESENAS", {{"codResena", "XX"}, {"codGREMIA", "XXX"}});
  bd.execute("UPDATE T_RESENAS SET codGREMIA = NULL WHERE codResena = 'XX'");
  bd.execute("UPDATE T_FICHAS SET Resena = 'NEBOCAXX' WHERE A_Fichas = ?", {cria});
  bd.insert("T_RESENAS", {{"codResena", "XX"}, {"codGREMIA", "YYY"}});
  responde("GL2", "https://127.0.0.1/gl2");
  // The window and its mark are the same as before, since the refused attempt did not unmark the
  // calf.
  manda(w);
  const QJsonObject fila = filasDS()[0].toObject();
  EXPECT_TRUE(ultimaPeticion()["soap"].toObject()["elementos"].toObject()["XML"].toString().startsWith(
      "<?xml version=\"1.0\"?><DS><DT sigla_madre=\"ABC\""));
  EXPECT_EQ(fila["num_madre"].toString(), "007");
  EXPECT_EQ(fila["gmo_madre"].toString(), "013");
  EXPECT_EQ(fila["sigla_padre"].toString(), "");
  EXPECT_EQ(fila["num_padre"].toString(), "");
  // NEBOCAXX is read two letters at a time: NE gives NEG, BO gives BOC and CA gives CAL. XX comes
  // fourth, and there are only three coat fields to fill.
  EXPECT_EQ(fila["pelo1"].toString(), "NEG");
  EXPECT_EQ(fila["pelo2"].toString(), "BOC");
  EXPECT_EQ(fila["pelo3"].toString(), "CAL");
  EXPECT_EQ(fila["fecha_nto"].toString(), "2024-03-05");
  const QJsonObject el = ultimaPeticion()["soap"].toObject()["elementos"].toObject();
  EXPECT_EQ(QStringList(el.keys()).size(), 5);
  // The document was saved with the farm La Dehesa, but that name is not sent.
  EXPECT_EQ(el["Finca"].toString(), "");
  // The calf is stamped with the document's date and its line counts as sent.
  EXPECT_EQ(nombres("SELECT \"FechaGL-2\" || ':' || e.enviado FROM T_FICHAS f JOIN T_EJEMPLARES_GL2 e "
                    "ON e.a_fichas = f.A_Fichas"),
            QStringList{"2024-04-01:1"});
}

TEST_F(Union, SinLoginSePreguntaYSeEnviaLoQueHaya) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  // No login is stored in this test, so Mandar asks two questions: whether to send, and then
  // whether to enter the missing login.
  gl3("2024-01-10", {animal("Uno", "2020-01-01")});
  QPointer<ConsultaHechos> w = consulta(Hecho::GL3);
  w->cmdMarcar_Click();
  // No: nothing is sent.
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::No};
  w->cmdMandar_Click();
  EXPECT_EQ(guion->ultimo(), kSinClave);
  EXPECT_TRUE(servidor.peticiones().isEmpty());
  // Yes: the dialog opens; closed without saving, the request goes out empty.
  forms::cierraModalesSinAccion(true);
  // The request still goes out with an empty user and key, and it is the service's CLAVE answer
  // that produces the final message.
  responde("GL3", "CLAVE");
  guion->respuestas = {dlg::Respuesta::Si, dlg::Respuesta::Si};
  w->cmdMandar_Click();
  EXPECT_TRUE(forms::modalesAbiertas().contains("frmClave"));
  const QJsonObject el = ultimaPeticion()["soap"].toObject()["elementos"].toObject();
  EXPECT_EQ(el["Usuario"].toString(), "");
  EXPECT_EQ(el["Clave"].toString(), "");
  EXPECT_EQ(guion->ultimo(), kClaveIncorrecta);
}

// Documents done without the service --------------------------------------------------

TEST_F(Union, BajaLiberaLosEjemplaresYEsAtomica) {
  // The animal's GL-3 date differs from the document's on purpose: removing the document clears
  // the date even when it is not the one the document gave.
  const qint64 a = animal("Uno", "2020-01-01", "H", {{"FechaGL-3", "2023-05-05"}});
  const qint64 doc = gl3("2024-01-10", {a});
  // A second document with its own animal, which must keep its header and its line when the first
  // is removed.
  const qint64 otro = gl3("2024-01-11", {animal("Dos", "2020-01-01")});
  EXPECT_GE(compruebaAtomicidad(bd, [&] { BajaHecho(Hecho::GL3, doc); }), 3);
  BajaHecho(Hecho::GL3, doc);
  EXPECT_TRUE(bd.scalar("SELECT \"FechaGL-3\" FROM T_FICHAS WHERE A_Fichas = ?", {a}).isNull());
  EXPECT_EQ(nombres("SELECT id_gl3_realizado FROM T_EJEMPLARES_GL3"), QStringList{QString::number(otro)});
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3_REALIZADOS"), 1);
}

TEST_F(Union, LaAnotacionDelEnvioEsAtomica) {
  const qint64 a = animal("Uno", "2020-01-01");
  const qint64 doc = gl4("2024-01-10", {a});
  // The order matters: lines are marked first, the work table is filled from the marks, and the
  // sending is then noted for what was gathered.
  MarcaDocumentoHecho(Hecho::GL4, doc, true);
  RellenaTrabajoHecho(Hecho::GL4);
  EXPECT_GE(compruebaAtomicidad(bd, [&] { AnotaEnvioHecho(Hecho::GL4, doc, QDate(2024, 6, 1)); }), 3);
  EXPECT_GE(compruebaAtomicidad(bd, [&] { RellenaTrabajoHecho(Hecho::GL4); }), 2);
}

TEST_F(Union, ImprimirRellenaLaHojaHastaSusLineas) {
  QVector<qint64> v;
  // One animal more than the 44 lines of the sheet, created in key order so that the one left out
  // can be told by its key.
  for (int i = 0; i < 45; ++i) v << animal(QString("A%1").arg(i), "2020-01-01");
  const qint64 doc = bd.insert("T_GL2_REALIZADOS", {{"fechaGL2", "2024-04-01"}, {"a_ganaderia", g::idGanaderia}});
  for (qint64 a : v) bd.insert("T_EJEMPLARES_GL2", {{"id_gl2_realizado", doc}, {"a_fichas", a}});
  MarcaDocumentoHecho(Hecho::GL2, doc, true);
  EXPECT_EQ(RellenaTrabajoHecho(Hecho::GL2), 45);
  // Returns true here, where an animal had to be left off the sheet, and false below for a GL3
  // that fits. The highest key still marked is v[43], so it is the 45th animal that drops out.
  EXPECT_TRUE(PreparaImpresionHecho(Hecho::GL2));
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL2 WHERE Marca <> 0"), 44);
  EXPECT_EQ(cuenta("SELECT max(A_Fichas) FROM T_GL2 WHERE Marca <> 0"), v[43]);
  // Three GL3 animals make 41 blank lines.
  const qint64 d3 = gl3("2024-01-10", {v[0], v[1], v[2]});
  MarcaDocumentoHecho(Hecho::GL3, d3, true);
  RellenaTrabajoHecho(Hecho::GL3);
  EXPECT_FALSE(PreparaImpresionHecho(Hecho::GL3));
  // The sheet is always filled to 44 lines: 3 animals plus 41 blank ones, which carry 0 as their
  // animal key.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3"), 44);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL3 WHERE a_fichas = 0"), 41);
}

TEST_F(Union, ImprimirAbreElDocumentoConLaCabeceraDelElegidoYCierra) {
  const qint64 a = animal("Uno", "2020-01-01");
  const qint64 b = animal("Dos", "2020-01-01");
  // Two documents of different dates are both marked for one sheet. Its heading can only come from
  // one of them, the one selected when printing.
  gl3("2024-01-10", {a});
  gl3("2024-02-20", {b});
  QPointer<ConsultaHechos> w = consulta(Hecho::GL3);
  w->show();
  movements::PonFila(w->documentos(), 1);
  w->cmdMarcar_Click();
  movements::PonFila(w->documentos(), 0);
  w->cmdMarcar_Click();
  int lineas = 0;
  QDate fecha;
  QString ciudad;
  // The hook runs while the document window is open, the moment at which the work table and the
  // heading can be seen as the sheet uses them.
  forms::alAbrirModal([&](QWidget* v) {
    EXPECT_EQ(v->objectName(), "frmGL3");
    lineas = cuenta("SELECT count(*) FROM T_GL3");
    // The opened window is also a DatosDocumento, so the heading is reached by casting across from
    // QWidget. A failed ASSERT leaves only this lambda, not the test.
    auto* d = dynamic_cast<DatosDocumento*>(v);
    ASSERT_NE(d, nullptr);
    fecha = d->fecha;
    ciudad = d->ciudad;
  });
  w->cmdImprimir_Click();
  // Two animals and 42 blank lines.
  EXPECT_EQ(lineas, 44);
  EXPECT_EQ(fecha, QDate(2024, 2, 20));
  EXPECT_EQ(ciudad, "Salamanca");
  // No event loop is running here to carry out deleteLater, so the pending deletions are delivered
  // by hand before looking at whether the window is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(Union, UnGL4DeVariosHechosImprimeYSellaSoloLosCincuentaPrimeros) {
  QVector<qint64> a, b;
  for (int i = 0; i < 30; ++i) {
    // Thirty males tagged from ES1000 in the older document and thirty females from ES2000 in the
    // newer one, 60 in all against a limit of 50.
    a << animal(QString("A%1").arg(i), "2020-01-01", "M", {{"NumeroIdentificacion", QString("ES%1").arg(1000 + i)}});
    b << animal(QString("B%1").arg(i), "2020-01-01", "H", {{"NumeroIdentificacion", QString("ES%1").arg(2000 + i)}});
  }
  gl4("2024-01-10", a);
  gl4("2024-02-20", b);
  QPointer<ConsultaHechos> w = consulta(Hecho::GL4);
  w->show();
  movements::PonFila(w->documentos(), 1);
  w->cmdMarcar_Click();
  movements::PonFila(w->documentos(), 0);
  w->cmdMarcar_Click();
  int enHoja = -1;
  forms::alAbrirModal([&](QWidget*) {
    // The count is taken with the sheet open, since the work table is empty by the end. The Yes is
    // queued here as well, for the question that follows inside the open document.
    enHoja = cuenta("SELECT count(*) FROM T_GL4 WHERE Marca <> 0 AND A_Fichas IS NOT NULL");
    guion->respuestas = {dlg::Respuesta::Si};
  });
  w->cmdImprimir_Click();
  EXPECT_EQ(enHoja, 50);
  EXPECT_TRUE(guion->textosMostrados().contains(
      "Ha selecionado mas de 50 ejemplares; puesto que en este documento solo se pueden inscribir 50 ejemplares "
      "solo se ejecutara esta operación sobre los 50 primeros, para imprimir el resto tendra que repetir el proceso "
      "anterior"));
  // The sheet's order: the 30 females, then the first 20 males by ear tag.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE [FechaGL-4] IS NOT NULL"), 50);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_EJEMPLARES_GL4 WHERE impreso <> 0"), 50);
  // Twenty males fit after the 30 females, ES1000 to ES1019. The ten from ES1020 on keep an empty
  // date, ready for another GL4.
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_FICHAS WHERE [FechaGL-4] IS NULL AND Sexo = 'M' AND "
                   "NumeroIdentificacion >= 'ES1020'"),
            10);
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_GL4"), 0);
}

TEST_F(Union, LosInformesDeIncidenciasYDelEditorSoloGuardanEnPdf) {
  for (const char* nombre : {"frmInformeIncidencias", "frmInformeEditGL"}) {
    QWidget* v = forms::crea(nombre);
    ASSERT_NE(v, nullptr) << nombre;
    EXPECT_NE(v->findChild<QWidget*>("cmdGuardarPDF"), nullptr) << nombre;
    for (const char* b : {"cmdPdf", "cmdWord", "cmdExcel"}) {
      // A button may be missing or hidden. For a child widget isHidden tells whether it was itself
      // hidden, so the window need not be shown first.
      auto* boton = v->findChild<QWidget*>(b);
      EXPECT_TRUE(!boton || boton->isHidden()) << nombre << " " << b;
    }
    delete v;
  }
}

// Herd status --------------------------------------------------------------------------

TEST_F(Union, EstadoGanaderiaEligeLosVivosDentroDeSuEdad) {
  // The day is fixed and births are counted back from it in days, so each age limit can be tested
  // on both sides exactly.
  const QDate hoy(2024, 6, 30);
  auto nacido = [&](int dias) { return hoy.addDays(-dias).toString("yyyy-MM-dd"); };
  const qint64 vaca = bd.insert("T_DESTINOS", {{"Descripcion", "Vaca Madre"}});
  const qint64 otro = bd.insert("T_DESTINOS", {{"Descripcion", "Tentadero"}});
  // A male of 1824 days is sent and one of 1825 (5 × 365) is not. For the unnumbered females
  // below, the limit falls between 5474 and 5475 days (15 × 365).
  const qint64 m1824 = animal("M1824", nacido(1824), "M");
  animal("M1825", nacido(1825), "M");
  const qint64 h5474 = animal("H5474", nacido(5474), "H", {{"Numero", db::nulo()}});
  animal("H5475", nacido(5475), "H", {{"Numero", db::nulo()}});
  // Three females of the same age differ only in destination: "Vaca Madre" and "ganaderia",
  // whatever its case, count as herd cows, while "Tentadero" does not.
  const qint64 hVaca = animal("HVaca", nacido(100), "H", {{"A_Destinos", vaca}});
  animal("HOtro", nacido(100), "H", {{"A_Destinos", otro}});
  // A numbered, childless female goes only as a herd cow, not as a sire.
  const qint64 semental = bd.insert("T_DESTINOS", {{"Descripcion", "SEMENTAL"}});
  const qint64 ganaderia = bd.insert("T_DESTINOS", {{"Descripcion", "ganaderia"}});
  animal("HSemental", nacido(100), "H", {{"A_Destinos", semental}});
  const qint64 hGanaderia = animal("HGanaderia", nacido(100), "H", {{"A_Destinos", ganaderia}});
  // Her destination would leave her out; having a calf is what brings her in.
  const qint64 hMadre = animal("HMadre", nacido(2000), "H", {{"A_Destinos", otro}});
  // The calf has a leaving cause, so it is not sent itself, yet it still counts for its mother,
  // who goes with NUMHIJOS="1".
  animal("Hija", nacido(10), "H", {{"A_Madre", hMadre}, {"CausaBaja", "M"}});
  animal("Muerto", nacido(10), "M", {{"CausaBaja", "M"}});
  animal("SinFecha", QString(), "M");
  animal("Ajeno", nacido(10), "M", {}, otra);
  const DocumentoEstado d = DocumentoEstadoGanaderia(g::idGanaderia, hoy);
  EXPECT_EQ(d.enviados, (QSet<qint64>{m1824, h5474, hVaca, hMadre, hGanaderia}));
  // 1824 days before 30 June 2024 is 3 July 2019, which already belongs to cattle year 2020. The
  // code sent here carries the year in full, ABC2020M.
  EXPECT_TRUE(d.ds.startsWith(QString("<?xml version=\"1.0\"?><DS><DT ID=\"%1\" COD=\"ABC2020M").arg(m1824)))
      << d.ds.toStdString();
  EXPECT_TRUE(d.ds.contains(QString("ID=\"%1\" COD=\"ABC").arg(hMadre)));
  EXPECT_TRUE(d.ds.contains("NOM=\"HMadre\" CODPROP=\"ABC\" CODCRI=\"ABC\" SEXO=\"H\" NUMHIJOS=\"1\""));
  EXPECT_TRUE(d.ds.contains("DESTINO=\"Vaca Madre\""));
  EXPECT_TRUE(d.ds.endsWith("ESTADO=\"V\"/></DS>"));
  // No animal at all: the root closed at once.
  EXPECT_EQ(DocumentoEstadoGanaderia(otra + 100, hoy).ds, "<?xml version=\"1.0\"?><DS></DS>");
}

TEST_F(Union, LaRespuestaDeEstadoSeLeeAntesDeGuardar) {
  // The character that separates the fields of an answer line: the animal's key, then the text.
  const QChar s(0x00AC);
  const QSet<qint64> enviados{5, 7};
  // Kept are the lines whose key was among those sent, with the text up to the next separator, so
  // "x" is dropped. A line with no separator, a key that is not a number and the unsent animal 9
  // are passed over. Animal 5 appears twice and keeps both texts, in order.
  const RespuestaEstado r =
      LeeRespuestaEstado(QString("5%1Falta crotal%1x\n7%1Madre 'rara'\nbasura\nabc%1no\n9%1ajeno\n5%1Otra\n").arg(s),
                         enviados);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.incidencias, (QVector<QPair<qint64, QString>>{{5, "Falta crotal"}, {7, "Madre 'rara'"}, {5, "Otra"}}));
  // A line with key 0 makes the whole answer an error wherever it stands, and the good lines
  // before it are thrown away too.
  for (const QString& t : {QString("0%1Usuario incorrecto").arg(s), QString("5%1a\n7%1b\n0%1Caído").arg(s)}) {
    const RespuestaEstado e = LeeRespuestaEstado(t, enviados);
    EXPECT_TRUE(e.error);
    EXPECT_TRUE(e.incidencias.isEmpty());
  }
  EXPECT_TRUE(LeeRespuestaEstado("", enviados).incidencias.isEmpty());
  EXPECT_GE(compruebaAtomicidad(bd, [&] { GuardaIncidencias(r.incidencias, QDate(2024, 1, 2)); }), 2);
}

TEST_F(Union, LaConsultaDeEstadoGuardaSoloUnaRespuestaBuena) {
  const QString e = arranca();
  if (!e.isEmpty()) GTEST_SKIP() << e.toStdString();
  GuardaClaveWeb(g::idGanaderia, "ABC", "s3cr3t");
  // A living male one year old, within the age limit, so the query has one animal to send.
  const qint64 a = animal("Uno", QDate::currentDate().addYears(-1).toString("yyyy-MM-dd"), "M");
  bd.insert("T_INCIDENCIAS", {{"a_fichas", a}, {"incidencia", "anterior"}, {"fecha", "2020-01-01"}});
  const QChar s(0x00AC);
  forms::cierraModalesSinAccion(true);
  // The cases share one table and must run in this order: the three failures have to leave
  // "anterior" in place, and the two good answers then replace what is stored. The last, an empty
  // answer, clears the table and still opens the list. An empty message means that the message is
  // not checked.
  const struct {
    QString respuesta;
    QString mensaje;
    QStringList guardadas;
    bool lista;
  } casos[] = {
      {"!fallo", kFalloIntercambio, {"anterior"}, false},
      {QString("0%1Usuario incorrecto").arg(s),
       "Usuario incorrecto\r\nLa consulta de incidencias no puede continuar, compruebe que los datos de acceso a la "
       "GREMIA@ son los correctos y vuelva a intentarlo",
       {"anterior"},
       false},
      {QString("%2%1Uno\n%2%1Dos\n0%1Caído").arg(s).arg(a), "", {"anterior"}, false},
      {QString("%2%1Sin crotal\n%2%1Sin padre").arg(s).arg(a), "", {"Sin crotal", "Sin padre"}, true},
      {"", "", {}, true},
  };
  for (const auto& c : casos) {
    responde("EstadoGanaderia", c.respuesta);
    guion->llamadas.clear();
    forms::olvidaModales();
    auto* w = qobject_cast<frmConexionGREMIA*>(forms::crea("frmConexionGREMIA"));
    // The window may delete itself while it runs. The QPointer then turns null, and deleting null
    // does nothing.
    QPointer<frmConexionGREMIA> vigila(w);
    w->ejecuta();
    if (!c.mensaje.isEmpty()) {
      EXPECT_EQ(guion->ultimo(), c.mensaje) << c.respuesta.toStdString();
    }
    EXPECT_EQ(nombres("SELECT incidencia FROM T_INCIDENCIAS ORDER BY rowid"), c.guardadas) << c.respuesta.toStdString();
    EXPECT_EQ(forms::modalesAbiertas().contains("frmEjemplaresIncidencias"), c.lista) << c.respuesta.toStdString();
    const QJsonObject el = ultimaPeticion()["soap"].toObject()["elementos"].toObject();
    // This request carries no date, only the login and the document. QJsonObject gives its keys in
    // alphabetical order.
    EXPECT_EQ(QStringList(el.keys()), (QStringList{"Clave", "Usuario", "XML"}));
    delete vigila.data();
  }
  // One run per opening, however often the window shows again.
  responde("EstadoGanaderia", "!fallo");
  const int antes = servidor.peticiones().size();
  auto* w = qobject_cast<frmConexionGREMIA*>(forms::crea("frmConexionGREMIA"));
  w->show();
  // The run begins some time after the window is shown, so the test waits for the first request,
  // up to 100 × 100 ms.
  for (int i = 0; i < 100 && servidor.peticiones().size() == antes; ++i) QTest::qWait(100);
  EXPECT_EQ(servidor.peticiones().size(), antes + 1);
  w->hide();
  w->show();
  // Gives a second run the time to show itself, if showing the window again had started one.
  QTest::qWait(200);
  EXPECT_EQ(servidor.peticiones().size(), antes + 1);
  delete w;
}

// Login --------------------------------------------------------------------------------

TEST_F(Union, ElLoginSeCompruebaYSeGuardaCifrado) {
  // A herd of type "O", known to the program but not accepted as a login, which sets it apart from
  // the own herd XYZ.
  anadeGanaderia(bd, "FOR", "Forastera", "O");
  // Each case gives the expected message and which boxes are to be emptied. A wrong length empties
  // only the name, an unknown herd empties both, and a missing value empties neither. "A'C" has
  // the right length, so its apostrophe reaches the herd lookup, where it must simply match
  // nothing. Case is ignored: "abc" is accepted.
  const struct {
    QString usuario, clave, mensaje;
    bool vaciaNombre, vaciaClave;
  } casos[] = {
      {"", "x", "Debe indicar el nombre de usuario de entrada a la web del libro", false, false},
      {"AB", "x", "Debe indicar el nombre de usuario con 3 carácteres", true, false},
      {"ABCD", "x", "Debe indicar el nombre de usuario con 3 carácteres", true, false},
      {"ABC", "", "Debe indicar la clave de entrada a la web del libro", false, false},
      {"FOR", "x", "La clave de usuario no coincide con ninguna ganadería del programa", true, true},
      {"A'C", "x", "La clave de usuario no coincide con ninguna ganadería del programa", true, true},
      {"abc", "x", "", false, false},
      {"xyz", "x", "", false, false},  // another own herd
  };
  for (const auto& c : casos) {
    const ComprobacionClave r = CompruebaClaveWeb(c.usuario, c.clave);
    EXPECT_EQ(r.mensaje, c.mensaje) << c.usuario.toStdString();
    EXPECT_EQ(r.vaciaNombre, c.vaciaNombre) << c.usuario.toStdString();
    EXPECT_EQ(r.vaciaClave, c.vaciaClave) << c.usuario.toStdString();
  }
  // Through the dialog: a refusal writes nothing, Entrar stores it as typed.
  auto* w = qobject_cast<frmClave*>(forms::crea("frmClave"));
  QPointer<frmClave> vigila(w);
  EXPECT_EQ(control(w, "txtNombre")->text(), "");
  control(w, "txtNombre")->setText("ABCD");
  control(w, "txtClave")->setText("s3cr&t");
  // Four letters are refused: the name is emptied, the key stays for the next try, and T_CLAVES is
  // still empty.
  w->btnEntrar_Click();
  EXPECT_EQ(control(w, "txtNombre")->text(), "");
  EXPECT_EQ(control(w, "txtClave")->text(), "s3cr&t");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CLAVES"), 0);
  control(w, "txtNombre")->setText("abc");
  w->btnEntrar_Click();
  EXPECT_TRUE(vigila.isNull() || !vigila->isVisible());
  // The flag chooses what comes back: false the user, true the key in readable form.
  EXPECT_EQ(core::DameClaveWeb(false), "abc");
  EXPECT_EQ(core::DameClaveWeb(true), "s3cr&t");
  // Reads the column directly, past the functions that decrypt it, to see what was really stored.
  const QString guardada = bd.scalar("SELECT pass FROM T_CLAVES").toString();
  EXPECT_NE(guardada, "s3cr&t");
  EXPECT_TRUE(secretos::Almacen::estaProtegido(guardada));
  // Saved again: the same row.
  GuardaClaveWeb(g::idGanaderia, "ABC", "otra");
  EXPECT_EQ(cuenta("SELECT count(*) FROM T_CLAVES"), 1);
  EXPECT_EQ(LeeClaveWeb(g::idGanaderia), (QPair<QString, QString>{"ABC", "otra"}));
  // The dialog of a herd with its login shows it.
  auto* w2 = forms::crea("frmClave");
  EXPECT_EQ(control(w2, "txtNombre")->text(), "ABC");
  // The stored key is loaded into the dialog but shown masked.
  EXPECT_EQ(control<QLineEdit>(w2, "txtClave")->echoMode(), QLineEdit::Password);
  delete w2;
}

// Incidences ----------------------------------------------------------------------------

TEST_F(Union, LaListaDeIncidenciasMarcaOrdenaBuscaEImprime) {
  const qint64 padre = animal("Padre", "2010-02-02", "M", {{"Numero", "3"}});
  const qint64 a = animal("Zalamera", "2020-03-01", "H", {{"A_Padre", padre}, {"Numero", "12"}});
  // The name holds both SQL LIKE wildcards, so a search that did not escape them would match other
  // names.
  const qint64 b = animal("Al_Fin%", "2021-08-01", "M", {{"Numero", "9"}});
  const qint64 ajeno = animal("Ajeno", "2021-01-01", "M", {}, otra);
  const qint64 suelto = animal("Suelto", "2021-01-01", "M");
  for (const auto& [id, t] : QVector<QPair<qint64, QString>>{{a, "Uno"}, {a, "Dos"}, {b, "Tres"}, {ajeno, "x"}})
    bd.insert("T_INCIDENCIAS", {{"a_fichas", id}, {"incidencia", t}, {"fecha", "2024-01-01"}});
  // Marks left over from before: one animal has no incidences and the other belongs to another
  // herd. Opening the window must clear both and mark only the herd's animals with incidences.
  bd.execute("UPDATE T_FICHAS SET selgen = 1 WHERE A_Fichas IN (?, ?)", {suelto, ajeno});
  auto* w = qobject_cast<frmEjemplaresIncidencias*>(forms::crea("frmEjemplaresIncidencias"));
  EXPECT_EQ(nombres("SELECT Nombre FROM T_FICHAS WHERE selgen <> 0 ORDER BY Nombre"),
            (QStringList{"Al_Fin%", "Zalamera"}));
  EXPECT_EQ(columna(w->grid(), 1), (QStringList{"Al_Fin%", "Zalamera", "Zalamera"}));
  // Column 4 shows the father's code for Zalamera: born in February 2010, male, number 3 filled to
  // 003.
  EXPECT_EQ(columna(w->grid(), 4)[1], "ABC010M003");
  w->ordena(OrdenIncidencias::Numero);
  // Number 9 comes before 12, the reverse of what comparing the digits as text would give, and
  // Zalamera's two incidences keep the order they were entered in.
  EXPECT_EQ(columna(w->grid(), 5), (QStringList{"Tres", "Uno", "Dos"}));
  // The name search takes % and _ literally.
  control(w, "txtNombre")->setText("al_f");
  w->btnBuscar_Click();
  EXPECT_EQ(movements::FilaActual(w->grid()), 0);
  control(w, "txtNombre")->setText("Z");
  w->btnBuscar_Click();
  // Found at the first of Zalamera's two rows. The search box is emptied afterwards, ready for the
  // next name.
  EXPECT_EQ(movements::FilaActual(w->grid()), 1);
  EXPECT_EQ(control(w, "txtNombre")->text(), "");
  // Sex and number: the number, or the next greater one.
  control(w, "txtBusSexo")->setText("H");
  control(w, "txtBuscaNumero")->setText("7");
  w->btnBuscarNumero_Click();
  // No female has number 7. Number 9 is the next one up but is a male, so the search stops at
  // Zalamera with 12.
  EXPECT_EQ(movements::FilaActual(w->grid()), 1);
  // The report: the marked animals' incidences, in the list's order, counted.
  const informe::Documento d = InformeIncidencias(OrdenIncidencias::Numero);
  const QString textos = textosDe(d).join("|");
  // The totals count incidences and not animals: Zalamera's two make Hembras 2.
  EXPECT_TRUE(textos.contains("Total incidencias:|3|Machos:|1|Hembras:|2")) << textos.toStdString();
  EXPECT_LT(textos.indexOf("Tres"), textos.indexOf("Uno"));
  // The report is built from the marks, so removing them all leaves it with a total of 0 although
  // the incidences are still stored.
  w->cmdDesmarcar_Click();
  EXPECT_TRUE(textosDe(InformeIncidencias(OrdenIncidencias::Nombre)).join("|").contains("Total incidencias:|0"));
  EXPECT_GE(compruebaAtomicidad(bd, [] { PreparaMarcasIncidencias(); }), 2);
  delete w;
}

}  // namespace
