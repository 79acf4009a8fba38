// Small utilities, field readers and message boxes.
#include <gtest/gtest.h>

#include <QFile>

#include "core/Comprobaciones.h"
#include "core/Globales.h"
#include "core/Mensajes.h"
#include "core/Utilidades.h"
#include "platform/Web.h"
#include "support/Entorno.h"

namespace {

using prueba::Carpeta;
using prueba::GuionDialogos;

TEST(Utilidades, NumeroEnLetras) {
  const std::pair<double, const char*> casos[] = {
      {0, ""},
      {1, "UNO"},
      {15, "QUINCE"},
      {16, "DIECISEIS"},
      {21, "VEINTIUNO"},
      {45, "CUARENTA Y CINCO"},
      {100, "CIEN"},
      {101, "CIENTO UNO"},
      {250, "DOSCIENTOS CINCUENTA"},
      {500, "QUINIENTOS"},
      {999, "NOVECIENTOS NOVENTA Y NUEVE"},
      {1001, "MIL UNO"},
      {2000, "DOS MIL"},
      {2001, "DOS MIL UNO"},
      {21000, "VEINTIUNO MIL"},
      {101000, "CIENTO UNO MIL"},
      {1000000, "UN MILLON"},
      {1000002, "UN MILLON DOS"},
      {2000000, "DOS MILLONES"},
      {2000003, "DOS MILLONES TRES"},
      {1e12, "UN BILLON"},
      {3e12 + 5, "TRES BILLONES CINCO"},
      {-3, ""},
      {2.5, ""},
  };
  for (const auto& [n, texto] : casos) EXPECT_EQ(core::DameNumeroEnLetras(n), QString(texto)) << n;
}

TEST(Utilidades, RedondeoMesesYRelleno) {
  EXPECT_EQ(core::RedondeaDecimales(2.5, 0), 3);
  EXPECT_EQ(core::RedondeaDecimales(-2.5, 0), -3);
  EXPECT_DOUBLE_EQ(core::RedondeaDecimales(1.234, 2), 1.23);
  EXPECT_DOUBLE_EQ(core::RedondeaDecimales(1.236, 2), 1.24);
  EXPECT_THROW(core::RedondeaDecimales(1e300, 10), std::overflow_error);
  EXPECT_EQ(core::DameNombreMes(1), "ENERO");
  EXPECT_EQ(core::DameNombreMes(9), "SEPTIEMBRE");
  EXPECT_EQ(core::DameNombreMes(0), "");
  EXPECT_EQ(core::DameNombreMes(13), "");
  EXPECT_EQ(core::RellenaIzquierda(" 42 ", 5, "0"), "00042");
  EXPECT_EQ(core::RellenaIzquierda("123456", 5, "0"), "123456");
  EXPECT_EQ(core::RellenaIzquierda("7", 3, ""), "7");
  EXPECT_EQ(core::CalculaFechaCubricion(QDate(2011, 5, 31)), QDate(2010, 8, 31));
  EXPECT_EQ(core::CalculaFechaCubricion(QDate(2010, 11, 30)), QDate(2010, 2, 28));
}

TEST(Utilidades, ArchivoDePruebaNoGuardaCredenciales) {
  Carpeta carpeta;
  core::EscribeArchivoPrueba(
      "<soap:Body><Usuario>ganadero1</Usuario><ns:Password>s3cr3t</ns:Password><Dato>12</Dato></soap:Body>");
  QFile f(core::rutaArchivoPrueba());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString t = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(core::rutaArchivoPrueba().startsWith(carpeta.ruta()));
  EXPECT_FALSE(t.contains("s3cr3t"));
  EXPECT_FALSE(t.contains("ganadero1"));
  EXPECT_TRUE(t.contains("<Dato>12</Dato>"));
  EXPECT_TRUE(t.endsWith("\n"));
  EXPECT_EQ(core::OcultaCredenciales("SELECT * FROM T_CLAVES WHERE pass = 'abc' AND x = 1"),
            "SELECT * FROM T_CLAVES WHERE pass = '****' AND x = 1");
  EXPECT_EQ(core::OcultaCredenciales("user=juan&password=clave1&x=2"), "user='****'&password='****'&x=2");
  // The web exchanges' trace goes through the same blanking.
  web::traza("POST /ws HTTP/1.1\r\nX-Api-Key: k-123\r\nCookie: sesion=a1\r\n\r\n{'password': 'p1'}");
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()),
            "POST /ws HTTP/1.1\r\nX-Api-Key: ****\r\nCookie: ****\r\n\r\n{'password': '****'}\n");
  // Each call replaces what the last one wrote.
  core::EscribeArchivoPrueba("SELECT 1");
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), "SELECT 1\n");
}

TEST(Utilidades, CredencialesOcultasEnTodasSusFormas) {
  struct Caso {
    const char* texto;
    const char* oculto;
  };
  const Caso casos[] = {
      {"<UsuarioWS>ganadero1</UsuarioWS><Dato>12</Dato>", "<UsuarioWS>****</UsuarioWS><Dato>12</Dato>"},
      {"<wsse:Password Type=\"Texto\">s3cr3t</wsse:Password>", "<wsse:Password Type=\"Texto\">****</wsse:Password>"},
      {"<Clave><![CDATA[a<b]]></Clave>", "<Clave>****</Clave>"},
      {"<ContraseñaAcceso>x y</ContraseñaAcceso>", "<ContraseñaAcceso>****</ContraseñaAcceso>"},
      {"<TokenSesion>abc</TokenSesion>", "<TokenSesion>****</TokenSesion>"},
      {"<Usuarios><Nombre>Ana</Nombre></Usuarios>", "<Usuarios><Nombre>****</Nombre></Usuarios>"},
      {"<ns:Password>\n  <Valor>s3cr3t</Valor>\n  <Tipo><![CDATA[x]]></Tipo>\n</ns:Password><Dato>1</Dato>",
       "<ns:Password>\n  <Valor>****</Valor>\n  <Tipo>****</Tipo>\n</ns:Password><Dato>1</Dato>"},
      {"<Clave>a<Parte>b</Parte>c</Clave>", "<Clave>****<Parte>****</Parte>****</Clave>"},
      {"client_secret=abc&api_key=k1&x=2", "client_secret='****'&api_key='****'&x=2"},
      {"GET /x HTTP/1.1\r\nX-Api-Key: k-123\r\nCookie: sesion=a1; id=7\r\nHost: a",
       "GET /x HTTP/1.1\r\nX-Api-Key: ****\r\nCookie: ****\r\nHost: a"},
      {"{'password': 'p1', 'usuario': 'juan', 'n': 3}", "{'password': '****', 'usuario': '****', 'n': 3}"},
      {"datos=user%3Djuan%26password%3Dp%40ss&x=2", "datos=user%3D'****'&x=2"},
      {"%7B%22password%22%3A%22p1%22%7D", "%7B%22password%22%3A'****'"},
      {"<Acceso login=\"juan\" nombreUsuario='ana' Id=\"3\"/>",
       "<Acceso login=\"****\" nombreUsuario='****' Id=\"3\"/>"},
      {"{\"usuario\": \"juan\", \"access_token\":\"a\\\"b\", \"pin\": 7}",
       "{\"usuario\": \"****\", \"access_token\":\"****\", \"pin\": 7}"},
      {"{\"passcode\": 1234}", "{\"passcode\": \"****\"}"},
      {"ftp://juan:s3cr3t@servidor.es/carpeta", "ftp://****:****@servidor.es/carpeta"},
      {"https://juan@servidor.es/x", "https://****:****@servidor.es/x"},
      {"Authorization: Basic anVhbjpzM2NyM3Q=\r\nHost: a", "Authorization: ****\r\nHost: a"},
      {"{\"Authorization\": \"Bearer abc\"}", "{\"Authorization\": \"****\"}"},
      {"clave = 'mi clave secreta' AND x = 1", "clave = '****' AND x = 1"},
      {"Usuario: Juan Pérez\nEstado: 3", "Usuario: '****'\nEstado: 3"},
      {"password=dos palabras&x=2", "password='****'&x=2"},
      {"SELECT 1", "SELECT 1"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(core::OcultaCredenciales(QString::fromUtf8(c.texto)), QString::fromUtf8(c.oculto)) << c.texto;
}

TEST(Utilidades, BorraApuntesProvisionales) {
  Carpeta carpeta;
  for (int a : {-2, -2, 5}) carpeta.bd().insert("T_REGISTRO", {{"A_Fichas", a}});
  core::BorraApuntesProvisionales();
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_REGISTRO").toInt(), 1);
}

TEST(LeeCampo, NumerosConComaYSinSeparadorDeMiles) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.executeScript("CREATE TABLE y (n REAL); INSERT INTO y VALUES (1234567.25);");
  db::Snapshot rs = bd.snapshot("SELECT n FROM y");
  EXPECT_EQ(core::LeeCampo(rs, "n"), "1234567,25");
  // Stored amounts of every size show their cents, not the binary fraction behind them, and read back.
  for (const char* t : {"0,01", "6010,13", "60101,2", "9999999999,99", "1663859999998"})
    EXPECT_EQ(core::TextoDeValor(core::LeeNumero(t).valor), t);
  EXPECT_EQ(core::TextoDeValor(0.1 + 0.2), "0,3");
}

TEST(LeeCampo, ValoresNulosYSinFila) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.executeScript("CREATE TABLE x (t TEXT COLLATE ES, n REAL, f DATE, s BOOLEAN, e INTEGER);");
  bd.execute("INSERT INTO x VALUES (?, ?, ?, ?, ?)", {"O'Hara \"<b>", 2.5, QDate(2006, 7, 1), true, 12});
  bd.execute("INSERT INTO x VALUES (NULL, NULL, NULL, NULL, NULL)");
  db::Snapshot rs = bd.snapshot("SELECT * FROM x ORDER BY e DESC");
  EXPECT_EQ(core::LeeCampo(rs, "t"), "O'Hara \"<b>");
  EXPECT_EQ(core::LeeCampo(rs, "N"), "2,5");
  EXPECT_EQ(core::LeeCampo(rs, "f"), "01/07/2006");
  EXPECT_EQ(core::LeeCampo(rs, "s"), "Verdadero");
  EXPECT_EQ(core::LeeCampo(rs, "e"), "12");
  EXPECT_EQ(core::LeeCampo(rs, "no_existe"), "");
  EXPECT_EQ(core::LeeCampoEscapado(rs, "t"), "O''Hara ~-b>");
  EXPECT_EQ(core::SacaEnteroCampo(rs, "e"), 12);
  rs.moveNext();
  for (const char* c : {"t", "n", "f", "s", "e"}) EXPECT_EQ(core::LeeCampo(rs, c), "") << c;
  EXPECT_EQ(core::SacaEnteroCampo(rs, "e"), -1);
  rs.moveNext();  // after the last row
  EXPECT_EQ(core::LeeCampo(rs, "t"), "");
  EXPECT_EQ(core::SacaEnteroCampo(rs, "e"), -1);
  const db::Snapshot vacio = bd.snapshot("SELECT * FROM x WHERE 0");
  EXPECT_EQ(core::LeeCampo(vacio, "t"), "");
}

TEST(SacaEnteroCampo, TablaDeConversiones) {
  Carpeta carpeta;
  db::Database& bd = carpeta.bd();
  bd.executeScript("CREATE TABLE v (k INTEGER, n REAL, t TEXT, s BOOLEAN, e INTEGER, f DATE);");
  struct Caso {
    const char* campo;
    QVariant valor;
    qint64 esperado;
  };
  const Caso casos[] = {
      {"e", 0, 0},
      {"e", -1, -1},
      {"e", 2147483647, 2147483647},
      {"e", qint64(3000000000), 0},
      {"e", qint64(-2147483649LL), 0},
      {"n", 7.5, 8},
      {"n", 6.5, 6},
      {"n", 2.5, 2},
      {"n", -2.5, -2},
      {"n", 3.4, 3},
      {"n", 1e12, 0},
      {"t", "42", 42},
      {"t", "7,5", 8},
      {"t", "abc", 0},
      {"t", "", 0},
      {"t", "3000000000", 0},
      {"s", true, -1},
      {"s", false, 0},
      {"f", QDate(1900, 1, 1), 2},
      {"f", QDate(2006, 7, 1), 38899},
  };
  int k = 0;
  for (const Caso& c : casos)
    bd.execute(QStringLiteral("INSERT INTO v (k, %1) VALUES (?, ?)").arg(c.campo), {++k, c.valor});
  db::Snapshot rs = bd.snapshot("SELECT * FROM v ORDER BY k");
  for (const Caso& c : casos) {
    EXPECT_EQ(core::SacaEnteroCampo(rs, c.campo), c.esperado) << c.campo << " " << c.valor.toString().toStdString();
    if (QString(c.campo) != "n") EXPECT_EQ(core::SacaEnteroCampo(rs, "n"), -1);  // Null on this row
    rs.moveNext();
  }
  EXPECT_EQ(core::SacaEnteroCampo(rs, "e"), -1);  // past the last row
  EXPECT_EQ(core::SacaEnteroCampo(bd.snapshot("SELECT * FROM v WHERE 0"), "e"), -1);
  rs.moveFirst();
  EXPECT_EQ(core::SacaEnteroCampo(rs, "no_existe"), 0);
}

TEST(Textos, TextoONuloYNormaliza) {
  EXPECT_TRUE(core::TextoONulo("").isNull());
  EXPECT_EQ(core::TextoONulo(" ").toString(), " ");
  EXPECT_EQ(core::NormalizaTexto(QString()), "");
  EXPECT_FALSE(core::NormalizaTexto(QString()).isNull());
}

TEST(Mensajes, CajasConTituloIconoYBotones) {
  GuionDialogos guion;
  guion->respuestas = {dlg::Respuesta::No, dlg::Respuesta::Si};
  core::MuestraInformacion("hola");
  core::MuestraAviso("cuidado");
  EXPECT_FALSE(core::PreguntaSiNo("¿Seguro?"));
  EXPECT_TRUE(core::PreguntaSiNo("¿Seguro?"));
  ASSERT_EQ(guion->llamadas.size(), 4u);
  for (const auto& l : guion->llamadas) EXPECT_EQ(l.titulo, "Ferrumba");
  EXPECT_EQ(guion->llamadas[0].icono, dlg::Icono::Informacion);
  EXPECT_EQ(guion->llamadas[1].icono, dlg::Icono::Aviso);
  EXPECT_EQ(guion->llamadas[2].icono, dlg::Icono::Pregunta);
  EXPECT_EQ(guion->llamadas[2].botones, dlg::Botones::SiNo);
}

TEST(Mensajes, ConfirmaTecleando) {
  const std::pair<std::optional<QString>, bool> casos[] = {
      {QString("CONTINUAR"), true}, {QString("continuar"), true}, {QString(" CONTINUAR"), false},
      {QString(""), false},         {std::nullopt, false},
  };
  for (const auto& [texto, esperado] : casos) {
    GuionDialogos guion;
    guion->textos.push_back(texto);
    EXPECT_EQ(core::ConfirmaTecleando("Va a eliminar el destino X"), esperado)
        << texto.value_or("<cancelar>").toStdString();
    EXPECT_EQ(guion->llamadas[0].titulo, "Va a eliminar el destino X");
    EXPECT_EQ(guion->llamadas[0].texto, "Va a eliminar el destino X\n\nSi desea seguir teclee CONTINUAR:");
  }
}

TEST(Ganaderias, PorSigla) {
  Carpeta carpeta;
  const qint32 id = prueba::anadeGanaderia(carpeta.bd(), "ABC", "LA PRUEBA");
  prueba::anadeGanaderia(carpeta.bd(), "O'H", "APOSTROFO");
  QString nombre = "sin tocar";
  EXPECT_EQ(core::DameGanaderiaPorSigla("abc", nombre), id);
  EXPECT_EQ(nombre, "LA PRUEBA");
  nombre = "sin tocar";
  EXPECT_EQ(core::DameGanaderiaPorSigla("ZZZ", nombre), -1);
  EXPECT_EQ(nombre, "sin tocar");
  EXPECT_GT(core::DameGanaderiaPorSigla("O'H", nombre), 0);
  EXPECT_EQ(nombre, "APOSTROFO");
}

}  // namespace
