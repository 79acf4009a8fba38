// The mobile app's data file (byte for byte), its range and its writer, the
// export window, the service settings and the password digest.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/Globales.h"
#include "platform/Db.h"
#include "platform/Secretos.h"
#include "support/Entorno.h"
#include "sync/ConfigAPP.h"
#include "sync/ExportacionAPP.h"
#include "sync/clsMD5.h"
#include "sync/frmAPP2.h"
#include "ui/Progreso.h"

namespace {

// Computes the expected digest with Qt's own MD5 over raw bytes, so CalculateMD5 is checked
// against a second implementation. The QByteArray constructor stops at the first zero byte, so the
// input must not contain one.
QString resumenDe(const char* bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(QByteArray(bytes), QCryptographicHash::Md5).toHex());
}

QByteArray lee(const QString& ruta) {
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return f.readAll();
}

class FicheroAPP : public ::testing::Test {
 protected:
  prueba::Carpeta carpeta;
  db::Database& bd() { return carpeta.bd(); }
  // Sigla and sex are fixed, so the animal's code in the file depends on the birth date and the
  // number: born 2015-01-01 with the default number 7 it reads ABC2015M007. The returned key links
  // the rows of the other tables.
  qint64 animal(const QVariant& nacimiento, const QString& numero = "7", const QVariant& ganaderia = 1) {
    return bd().insert("T_FICHAS", {{"Sigla", "ABC"},
                                    {"Numero", numero},
                                    {"Sexo", "M"},
                                    {"Nombre", "Toro " + numero},
                                    {"FechaNacimiento", nacimiento},
                                    {"A_Ganaderias", ganaderia}});
  }
  QString escribe(const sincro::RangoGuarismos& rango = {}) {
    const QString ruta = QDir(carpeta.ruta()).filePath("app.txt");
    const sincro::ResultadoAPP r = sincro::EscribeFicheroAPP(bd(), ruta, rango);
    EXPECT_TRUE(r.correcto) << r.texto.toStdString();
    return ruta;
  }
};

// A small herd whose texts carry every character the file must clean or
// encode: accents, €, a character outside the code page, quotes, # and %,
// a Null herd key, a multi-line observation, a .bmp photo, a lot without
// sire and lot rows left out.
TEST_F(FicheroAPP, FicheroCompletoByteAByte) {
  const qint32 g = prueba::anadeGanaderia(bd(), "ABC", "D'Alba 50% #1", "U");
  // Windows-1252 has € as the byte 0x80 but has no Ω, which is written as a question mark, so this
  // row covers both outcomes of the encoding.
  bd().execute("UPDATE T_GANADERIAS SET Divisa = 'Verde €', Hierro = 'Ω' WHERE A_Ganaderias = ?", {g});
  prueba::anadeGanaderia(bd(), "XYZ", "Ajena", "");
  const qint64 a = bd().insert("T_FICHAS", {{"Sigla", "ABC"},
                                            {"Numero", "7"},
                                            {"Sexo", "M"},
                                            {"Nombre", "Camarón*"},
                                            {"FechaNacimiento", "2012-08-01"},
                                            {"Observaciones", "Línea 1\nDijo 'sí' \\ 100%"},
                                            {"Resena", "NEB"},
                                            {"A_Padre", -1},
                                            {"A_Ganaderias", QVariant()}});
  bd().insert("T_FICHAS", {{"Sigla", "ABC"}, {"Numero", "8"}, {"Sexo", "H"}, {"Nombre", "Sin fecha"}});
  bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "fotos\\toro.bmp"}, {"predeterminada", 1}});
  bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "toro.BMP"}});
  // The lot gets no A_Fichas, which makes it the one without sire. The two rows below differ only
  // in the cow key, where 0 points to no animal.
  const qint64 lote = bd().insert("T_LOTES", {{"A_Ganaderias", g}, {"FechaInicio", "2020-01-02"}});
  bd().insert("T_HEMBRAS_LOTE", {{"A_Fichas_Vaca", a}, {"A_Lotes", lote}, {"A_Fichas_Semental", a}});
  bd().insert("T_HEMBRAS_LOTE", {{"A_Fichas_Vaca", 0}, {"A_Lotes", lote}, {"A_Fichas_Semental", a}});
  const QByteArray hecho = lee(escribe());
  // FERRUMBA_DATOS_SYNC must be a string literal set by the build, since the compiler joins it
  // with the file name. The comparison covers order, spacing, line ends and encoding, so an
  // intended change to the writer needs a new app_esperado.txt too.
  QFile esperado(QStringLiteral(FERRUMBA_DATOS_SYNC "/app_esperado.txt"));
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  EXPECT_EQ(hecho, esperado.readAll());
}

TEST_F(FicheroAPP, RangoDeGuarismosComoTexto) {
  // The four birth dates sit on both sides of the two limits. A guarismo year runs from 1 July to
  // 30 June and is named after the year it ends in, so 2010 to 2012 covers 2009-07-01 up to
  // 2012-06-30, and the days just outside must be dropped.
  const qint64 fuera1 = animal("2009-06-30", "1");
  const qint64 dentro1 = animal("2009-07-01", "2");
  const qint64 dentro2 = animal("2012-06-30", "3");
  const qint64 fuera2 = animal("2012-07-01", "4");
  const qint64 sinFicha = dentro2 + 100;  // records of an animal that is gone
  // Each of the five keys gets one row in four tables, so the count of two per table further down
  // shows that the filter works in each of them.
  for (qint64 a : {fuera1, dentro1, dentro2, fuera2, sinFicha}) {
    bd().insert("T_FOTOS", {{"A_FICHAS", a}, {"archivo", "f.jpg"}});
    bd().insert("T_CARACTERISTICAS", {{"A_Fichas", a}, {"a_GANADERIAS", 900}});
    bd().insert("T_TIENTAS", {{"A_Fichas", a}, {"Lugar", "Placita"}});
    bd().insert("T_NOTAS_TIENTA", {{"A_Fichas", a}});
  }
  const QByteArray t = lee(escribe({"2010", "2012"}));
  for (qint64 a : {dentro1, dentro2}) {
    const QByteArray n = QByteArray::number(a);
    EXPECT_TRUE(t.contains("VALUES (" + n + ",")) << a;
    EXPECT_TRUE(t.contains("VALUES (" + n + ", 'f.jpg'")) << a;
    EXPECT_TRUE(t.contains("," + n + ",900)#")) << a;
    EXPECT_TRUE(t.contains("'Placita', '', ''" "," + n + ")#")) << a;
    EXPECT_TRUE(t.contains("T_NOTAS_TIENTA (a_fichas,puntuacion,apartado) VALUES (" + n + ",")) << a;
  }
  for (qint64 a : {fuera1, fuera2, sinFicha}) EXPECT_FALSE(t.contains("(" + QByteArray::number(a) + ",")) << a;
  // The space after the table name keeps a longer name with the same beginning out of the count.
  for (const char* tabla : {"T_FOTOS", "T_CARACTERISTICAS", "T_TIENTAS", "T_NOTAS_TIENTA"})
    EXPECT_EQ(t.count(QByteArray("INSERT INTO ") + tabla + " "), 2) << tabla;
  // Born on 2009-07-01, animal number 2 falls in guarismo 2010, and its number is padded to three
  // digits.
  EXPECT_TRUE(t.contains("'ABC2010M002')#"));
}

TEST_F(FicheroAPP, CanceladoOFalloNoDejanArchivo) {
  animal("2015-01-01");
  const QString ruta = QDir(carpeta.ruta()).filePath("app.txt");
  ui::Avance avance;
  // The cancel is requested before the writer starts. It comes out as an exception, while the
  // database failure below comes back as a result with correcto false.
  avance.cancela();
  EXPECT_THROW(sincro::EscribeFicheroAPP(bd(), ruta, {}, {}, {}, &avance), ui::Cancelado);
  bd().execute("DROP TABLE T_TOREROS");
  const sincro::ResultadoAPP r = sincro::EscribeFicheroAPP(bd(), ruta, {});
  EXPECT_FALSE(r.correcto);
  EXPECT_TRUE(r.texto.startsWith(' ')) << r.texto.toStdString();
  EXPECT_TRUE(r.texto.contains("T_TOROS_LIDIA")) << r.texto.toStdString();
  // One listing covers both attempts. QDir::Hidden is needed for names that begin with a dot, or a
  // leftover temporary file would go unseen.
  EXPECT_EQ(QDir(carpeta.ruta()).entryList({"*.txt", ".*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FicheroAPP, NombreSinCerosALaIzquierda) {
  prueba::anadeGanaderia(bd(), "ABC", "Una", "U");
  prueba::anadeGanaderia(bd(), "OTR", "Ajena", "");
  prueba::anadeGanaderia(bd(), "XYZ", "Otra", "U");
  // Date and time parts are joined without padding: 2024, 3, 5, 9, 7 and 3 give 202435973. Only
  // the two herds added with "U" lend their sigla, so OTR is skipped.
  EXPECT_EQ(sincro::NombreFicheroAPP(bd(), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))), "APP_ABCXYZ_202435973.txt");
  EXPECT_EQ(sincro::NombreFicheroAPP(bd(), QDateTime(QDate(2024, 11, 14), QTime(18, 45, 30))),
            "APP_ABCXYZ_20241114184530.txt");
}

TEST(ValoresAPP, LimpiezaYResena) {
  // The last case fixes the order of the work: the quote has to go first, turning x.bm'p into
  // x.bmp, and only then can the .bmp ending be removed. The ending is matched in lower case, so
  // toro.BMP keeps it.
  struct Caso {
    const char *entrada, *limpio;
  } casos[] = {{"D'Alba", "DAlba"},     {"50%", "50"},         {"a#b*c", "abc"},
               {"toro.bmp", "toro"},    {"toro.BMP", "toro.BMP"}, {"fotos\\toro.jpg", "fotostoro.jpg"},
               {"x.bm'p", "x"}};
  for (const Caso& c : casos) EXPECT_EQ(sincro::LimpiaValorAPP(QString::fromUtf8(c.entrada)), c.limpio) << c.entrada;
  EXPECT_EQ(sincro::ResenaAPP("NEBLCA"), "NE - BL - CA");
  EXPECT_EQ(sincro::ResenaAPP("NEB"), "NE - B");
  EXPECT_EQ(sincro::ResenaAPP(""), "");
  EXPECT_EQ(sincro::Windows1252(QString::fromUtf8("ñ€Ω\n")), QByteArray("\xF1\x80?\n"));
}

TEST_F(FicheroAPP, VentanaEscribeOCancela) {
  prueba::GuionDialogos guion;
  animal("2015-01-01");
  auto* w = new frmAPP2;
  w->txtGuarismoIni->clear();
  w->txtGuarismofin->clear();
  w->wkActualizarAPP_Click();  // the save dialog is cancelled
  EXPECT_EQ(w->txtGuarismoIni->text(), "0000");
  EXPECT_EQ(w->txtGuarismofin->text(), "9999");
  EXPECT_EQ(w->lblTareaActual->text(), "Seleccione una ruta y nombre de archivo...");
  EXPECT_TRUE(guion->textosMostrados().isEmpty());
  EXPECT_TRUE(QDir(carpeta.ruta()).entryList({"*.txt"}, QDir::Files).isEmpty());

  const QString ruta = QDir(carpeta.ruta()).filePath("elegido.txt");
  // A queued text is the path the save dialog answers with. With the queue empty, as above, the
  // dialog counts as cancelled.
  guion->textos.push_back(ruta);
  w->wkActualizarAPP_Click();
  EXPECT_EQ(w->lblTareaActual->text(), "Fin de Proceso");
  EXPECT_EQ(w->pbBarraProgreso->value(), 100);
  EXPECT_EQ(w->txtRutaGenerada->text(), QDir::toNativeSeparators(ruta));
  EXPECT_TRUE(guion->ultimo().endsWith(" creado correctamente."));
  EXPECT_TRUE(lee(ruta).contains("'ABC2015M007')#"));
  delete w;
}

TEST(MD5, VectoresYBytesDelTexto) {
  struct Caso {
    QString texto;
    const char* resumen;
  } casos[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // One object serves all the vectors, so state left over from a previous text would show as a
  // wrong digest. The 62-character text leaves no room for the length in its 64-byte block and the
  // 80-character one is longer than a block, so both need a second one.
  clsMD5 md5;
  for (const Caso& c : casos) EXPECT_EQ(md5.CalculateMD5(c.texto), c.resumen) << c.texto.toStdString();
  // One byte per character in Windows-1252.
  EXPECT_EQ(md5.CalculateMD5(QString::fromUtf8("ñ")), resumenDe("\xF1"));
  // The letter a is written as \x61 because a hexadecimal escape takes in the hex digits that
  // follow it: \xF1a would be read as a single escape.
  EXPECT_EQ(md5.CalculateMD5(QString::fromUtf8("Contraseña€")), resumenDe("Contrase\xF1\x61\x80"));
  // 32767 is the largest signed 16-bit value and the longest text accepted; one character more
  // throws.
  EXPECT_NO_THROW(md5.CalculateMD5(QString(32767, 'x')));
  EXPECT_THROW(md5.CalculateMD5(QString(32768, 'x')), std::overflow_error);
}

TEST_F(FicheroAPP, AjustesDeLaAplicacion) {
  // False means the table was not there and has been created. Later calls find it and return true,
  // even when they have to put the row back.
  EXPECT_FALSE(sincro::CreaTablaAppConfig(bd()));
  sincro::ConfigAPP c = sincro::LeeConfigAPP(bd());
  EXPECT_TRUE(c.wsURL.startsWith("https://")) << c.wsURL.toStdString();
  EXPECT_TRUE(c.wsURL.endsWith("/zovovaderud/webservice/"));
  EXPECT_EQ(c.wsCrearEquipo, "insertaEquipo.php");
  EXPECT_EQ(c.wsSubidaBD, "subeBD.php");
  EXPECT_TRUE(c.usuario.isEmpty() && c.password.isEmpty() && c.nombreEquipo.isEmpty());

  // The table exists: nothing added; emptied: the row comes back.
  EXPECT_TRUE(sincro::CreaTablaAppConfig(bd()));
  EXPECT_EQ(bd().scalar("SELECT COUNT(*) FROM APP_CONFIG").toInt(), 1);
  bd().execute("DELETE FROM APP_CONFIG");
  EXPECT_TRUE(sincro::CreaTablaAppConfig(bd()));
  EXPECT_EQ(bd().scalar("SELECT COUNT(*) FROM APP_CONFIG").toInt(), 1);

  // An older database's plain password is read as it is.
  bd().execute("UPDATE APP_CONFIG SET Password = 'antigua'");
  EXPECT_EQ(sincro::LeeConfigAPP(bd()).password, "antigua");

  sincro::GuardaCredencialesAPP(bd(), "", "O'Brien", "cla've & más");
  c = sincro::LeeConfigAPP(bd());
  EXPECT_EQ(c.usuario, "O'Brien");
  EXPECT_EQ(c.password, "cla've & más");
  const QString guardada = bd().scalar("SELECT Password FROM APP_CONFIG").toString();
  const QString resumen = bd().scalar("SELECT PasswordMD5 FROM APP_CONFIG").toString();
  // Both columns are stored protected. PasswordMD5 holds the digest of the clear password, not of
  // the protected text, so it has to be uncovered before comparing.
  EXPECT_TRUE(secretos::Almacen::estaProtegido(guardada));
  EXPECT_TRUE(secretos::Almacen::estaProtegido(resumen));
  EXPECT_EQ(secretos::almacen().descubre(resumen), clsMD5().CalculateMD5("cla've & más"));
  sincro::GuardaNombreEquipoAPP(bd(), "Equipo 1");
  EXPECT_EQ(sincro::LeeConfigAPP(bd()).nombreEquipo, "Equipo 1");
}

}  // namespace
