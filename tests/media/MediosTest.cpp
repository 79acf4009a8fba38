// Photo files and rows, media and their reachability, path repair, video
// links and the photo report import.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "core/Actualizaciones.h"
#include "media/Medios.h"
#include "media/MarcoFoto.h"
#include "platform/Archivos.h"
#include "platform/Volumenes.h"
#include "support/Documentos.h"
#include "support/Fotos.h"
#include "media/Comun.h"

using namespace prueba;

namespace {

// Exercises the media functions against a scratch folder and its database, which googletest builds
// anew for each test along with the fixture object. SetUp leaves one herd, one bull and one real
// JPEG outside the photos' folder. The tests then call media:: functions and judge them twice: by
// the files left in the folder and by the rows left in T_FOTOS, T_MEDIOS, T_VIDEOS or
// T_VIDEOS_URL. The failure tests also compare a dump of the database taken before and after.
class Medios : public ::testing::Test {
 protected:
  void SetUp() override {
    core::CreaTablaVideosUrl(carpeta.bd());
    ganaderia = anadeGanaderia(carpeta.bd(), "ABC", "Los Álamos");
    // The current herd is a global, so it is set again for each test; the herd has to exist before
    // the animal that takes its key.
    g::idGanaderia = ganaderia;
    // Herd ABC, born in March 2005, male, number 123: the code that the report tests look for is
    // ABC005M123.
    toro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "M", "123", QDate(2005, 3, 10), "TORO");
    origen = creaJpg(carpeta.ruta() + "/origen/foto.jpg");
  }
  // Some tests install false volumes, and the provider is not part of the fixture. Clearing it
  // here also covers a test that stops early at a failed ASSERT, since TearDown still runs.
  void TearDown() override { vol::fijaProveedor({}); }
  // Hidden files are not listed, so a test that must rule out a leftover hidden copy does its own
  // listing.
  QStringList fotos() const { return QDir(media::CarpetaFotos()).entryList(QDir::Files, QDir::Name); }
  // Takes a name with a one-byte file. The size matters later: a file that is still one byte long
  // was not overwritten by a photo. A failed ASSERT leaves only this helper, not the calling test.
  void toca(const QString& nombre) {
    QFile f(QDir(media::CarpetaFotos()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  Carpeta carpeta;
  qint32 ganaderia = 0, toro = 0;
  QString origen;
};

TEST_F(Medios, NombresDeFotoLibresSaltanLosTomadosPorArchivos) {
  const QString k = QString::number(toro);
  EXPECT_EQ(media::DameNombreFotoLibre(toro), k + "f00.jpg");
  toca(k + "f00.jpg");
  toca(k + "f02.jpg");  // a file without a row blocks its name too
  // The lowest free number wins, not the one after the highest: with 00 and 02 taken, the answer
  // is 01.
  EXPECT_EQ(media::DameNombreFotoLibre(toro), k + "f01.jpg");
  EXPECT_EQ(media::AnadeFoto(toro, origen, "Perfil"), k + "f01.jpg");
  // 00 and 02 were touched and 01 has just been copied, so the next photo jumps to 03.
  EXPECT_EQ(media::AnadeFoto(toro, origen, "Frente"), k + "f03.jpg");
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS WHERE A_FICHAS = ?", {toro}).toInt(), 2);
}

// A row whose file went missing keeps its name: the next photo never
// takes it, so two rows never name one file.
TEST_F(Medios, NombresDeFotoLibresSaltanLosDeOtrasFilas) {
  const QString k = QString::number(toro);
  // Stored in capitals on purpose: F00.JPG must block f00.jpg, because names that differ only in
  // case are one file on some disks.
  carpeta.bd().execute("INSERT INTO T_FOTOS (A_FICHAS, titulo, archivo) VALUES (?, 'Campo', ?)", {toro, k + "F00.JPG"});
  carpeta.bd().execute("INSERT INTO T_FOTOS (A_FICHAS, titulo, archivo) VALUES (?, 'Tentadero', ?)", {toro, k + "f01.jpg"});
  toca(k + "f02.jpg");
  // 00 and 01 are held by rows without a file and 02 by a file without a row; both sources are
  // needed to arrive at 03.
  EXPECT_EQ(media::DameNombreFotoLibre(toro), k + "f03.jpg");
  EXPECT_EQ(media::AnadeFoto(toro, origen, "Nueva"), k + "f03.jpg");
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(DISTINCT lower(archivo)) FROM T_FOTOS").toInt(), 3);
  // Another animal whose key begins the same is not in the way.
  const qint32 otro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "M", "124", QDate(2006, 3, 10), "OTRO");
  carpeta.bd().execute("INSERT INTO T_FOTOS (A_FICHAS, titulo, archivo) VALUES (?, 'x', ?)", {otro, QString::number(otro) + "f00.jpg"});
  // The bull's own numbers now run from 00 to 03, the last one from the photo added above, so 04
  // follows.
  EXPECT_EQ(media::DameNombreFotoLibre(toro), k + "f04.jpg");
}

TEST_F(Medios, SoloSeTomanComoFotoImagenesDeTamanoRazonable) {
  // The extension says JPEG and the content is plain text, so a check of the name alone would let
  // it through.
  const QString texto = carpeta.ruta() + "/origen/notas.jpg";
  escribeArchivo(texto, "esto no es una imagen");
  const QString enorme = carpeta.ruta() + "/origen/enorme.jpg";
  {
    QFile f(enorme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file begins with a true JPEG, which leaves its size as the only reason to refuse it. One
    // byte over the limit is told as 51 MB, so the figure is rounded up.
    f.write(prueba::leeArchivo(origen));
    ASSERT_TRUE(f.resize(media::kTamanoMaximoFoto + 1));  // sparse: nothing written to the disk
  }
  // A few kilobytes that would unpack into 10 GB of pixels.
  const QString bomba = carpeta.ruta() + "/origen/bomba.png";
  escribeArchivo(bomba, png(60000, 60000));
  // Under a megabyte that would take 763 MB to show.
  const QString pesada = carpeta.ruta() + "/origen/pesada.png";
  // 10000 × 10000 is exactly 100 megapixels, which the pixel limit still admits. At 16 bits for
  // each of four channels a pixel takes 8 bytes: 800,000,000 bytes, or 763 MB, which is what the
  // memory limit refuses.
  ASSERT_TRUE(escribePng16(pesada, 10000, 10000));
  const struct {
    QString archivo, mensaje;
  } casos[] = {
      {texto, "El archivo " + QDir::toNativeSeparators(texto) + " no es una imagen que el programa pueda mostrar."},
      {bomba, "La imagen " + QDir::toNativeSeparators(bomba) +
                  " mide 60000 × 60000 píxeles: una fotografía no puede pasar de 100 megapíxeles."},
      {pesada, "La imagen " + QDir::toNativeSeparators(pesada) +
                   " mide 10000 × 10000 píxeles y ocuparía 763 MB al leerla: una fotografía no puede ocupar más de "
                   "256 MB al leerla."},
      {enorme, "El archivo " + QDir::toNativeSeparators(enorme) +
                   " ocupa 51 MB: una fotografía no puede pasar de 50 MB."},
      {carpeta.ruta() + "/origen/no-existe.jpg",
       "No se puede leer el archivo " + QDir::toNativeSeparators(carpeta.ruta() + "/origen/no-existe.jpg")},
  };
  for (const auto& c : casos) {
    try {
      media::AnadeFoto(toro, c.archivo, "Perfil");
      // ADD_FAILURE records the fault and goes on, so one file wrongly accepted does not hide the
      // results of the remaining cases.
      ADD_FAILURE() << c.archivo.toStdString();
    } catch (const media::Error& e) {
      EXPECT_EQ(e.texto(), c.mensaje);
    }
  }
  // Checked after the whole round of refusals: none of them may leave a copy or a row behind.
  EXPECT_TRUE(fotos().isEmpty());
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS").toInt(), 0);
  // A real picture is copied whole.
  const QString n = media::AnadeFoto(toro, origen, "Perfil");
  EXPECT_EQ(prueba::leeArchivo(QDir(media::CarpetaFotos()).filePath(n)), prueba::leeArchivo(origen));
}

// The disk fills up while the photo is copied: told in Spanish, naming the
// photos' folder, and neither a half file nor a row is left.
TEST_F(Medios, UnDiscoLlenoAlAnadirUnaFotoSeDiceEnEspanol) {
  // The dump covers the database as a whole, so a stray write in a table other than T_FOTOS would
  // show as well.
  const QString antes = volcado(carpeta.bd());
  {
    // The false full disk lasts until the end of this block; the second attempt below needs it
    // gone.
    DiscoLleno lleno(100, -1);  // room for the start of the copy only
    try {
      media::AnadeFoto(toro, origen, "Perfil");
      ADD_FAILURE() << "copied";
    } catch (const media::Error& e) {
      EXPECT_EQ(e.texto(), "No se puede copiar la fotografía en la carpeta de fotos: el disco de la carpeta \"" +
                               QDir::toNativeSeparators(media::CarpetaFotos()) +
                               "\" está lleno. Libere espacio en ese disco y vuelva a intentarlo.");
    }
  }
  // Hidden files are included here, so a partial copy under a hidden temporary name would be
  // caught too.
  EXPECT_TRUE(QDir(media::CarpetaFotos()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(volcado(carpeta.bd()), antes);
  // With room again, the same photo is copied whole.
  const QString n = media::AnadeFoto(toro, origen, "Perfil");
  EXPECT_EQ(prueba::leeArchivo(QDir(media::CarpetaFotos()).filePath(n)), prueba::leeArchivo(origen));
}

TEST_F(Medios, ConLasCienFotosOcupadasNoSeCopiaNiSeGuarda) {
  // Takes f00 to f99, the whole range of the two-digit number; it is padded with a zero, so 7
  // gives f07.
  for (int i = 0; i < 100; ++i) toca(QStringLiteral("%1f%2.jpg").arg(toro).arg(i, 2, 10, QLatin1Char('0')));
  // An exhausted range is reported as an empty name, and AnadeFoto turns that situation into an
  // error instead of reusing a number.
  EXPECT_EQ(media::DameNombreFotoLibre(toro), QString());
  try {
    media::AnadeFoto(toro, origen, "Otra");
    FAIL();
  } catch (const media::Error& e) {
    EXPECT_EQ(e.texto(), media::kSinNombresLibres);
  }
  EXPECT_EQ(fotos().size(), 100);
  // Still the single byte written by toca: no existing file was replaced to make room for the new
  // photo.
  EXPECT_EQ(QFileInfo(QDir(media::CarpetaFotos()).filePath(QString::number(toro) + "f50.jpg")).size(), 1);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS").toInt(), 0);
}

TEST_F(Medios, UnaFotoCuyaFilaFallaNoDejaArchivoHuerfano) {
  const QString antes = volcado(carpeta.bd());
  {
    // Makes the first database write fail. The copied file is outside the database, so no rollback
    // removes it; AnadeFoto has to delete it itself.
    FalloEscritura f(1);
    EXPECT_THROW(media::AnadeFoto(toro, origen, "Perfil"), db::Error);
  }
  EXPECT_TRUE(fotos().isEmpty());
  EXPECT_EQ(volcado(carpeta.bd()), antes);
  // Editing: the new copy goes, the row keeps its former file.
  const QString primera = media::AnadeFoto(toro, origen, "Perfil");
  {
    FalloEscritura f(1);
    EXPECT_THROW(media::CambiaFoto(toro, primera, origen, "Nuevo"), db::Error);
  }
  // The copy made for the failed change is gone and the former file remains, which matters because
  // the row still names it.
  EXPECT_EQ(fotos(), QStringList{primera});
  EXPECT_EQ(carpeta.bd().scalar("SELECT archivo FROM T_FOTOS").toString(), primera);
}

TEST_F(Medios, CambiarUnaFotoCopiaDeNuevoYConservaLaPredeterminada) {
  const QString a = media::AnadeFoto(toro, origen, "Perfil");
  const QString b = media::AnadeFoto(toro, origen, "Frente");
  carpeta.bd().execute("UPDATE T_FOTOS SET predeterminada = 1 WHERE archivo = ?", {a});
  // Even with the same source picture, the change makes a new copy under a new name and points the
  // row at it.
  const QString c = media::CambiaFoto(toro, a, origen, "Perfil nuevo");
  EXPECT_NE(c, a);
  EXPECT_EQ(fotos().size(), 3);  // the former file stays
  // Ordered by key, the changed photo is still first and still the default one: a change keeps the
  // row's place and its mark, and replaces only title and file.
  const auto rs = carpeta.bd().snapshot("SELECT titulo, archivo, predeterminada FROM T_FOTOS ORDER BY A_FOTOS");
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.filas()[0][0].toString(), "Perfil nuevo");
  EXPECT_EQ(rs.filas()[0][1].toString(), c);
  EXPECT_EQ(rs.filas()[0][2].toInt(), 1);
  EXPECT_EQ(rs.filas()[1][1].toString(), b);
}

TEST_F(Medios, LaFotoPredeterminadaEsUnaSolaYSeGuardaDeUnaVez) {
  const qint32 otro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "H", "7", QDate(2006, 1, 1));
  // Every row starts as the default one, three for the bull and one for the other animal, so the
  // call has to clear marks as well as set one. The file name is never opened here.
  for (const qint32 a : {toro, toro, toro, otro})
    carpeta.bd().execute("INSERT INTO T_FOTOS (A_FICHAS, archivo, predeterminada) VALUES (?, 'x.jpg', 1)", {a});
  const qint64 segunda = carpeta.bd().scalar("SELECT A_FOTOS FROM T_FOTOS WHERE A_FICHAS = ? LIMIT 1 OFFSET 1",
                                             {toro}).toLongLong();
  EXPECT_EQ(compruebaAtomicidad(carpeta.bd(), [&] { media::MarcaPredeterminada(toro, segunda); }), 1);
  // Called again in the open, so the results below rest on this call and not on whatever state the
  // atomicity check leaves.
  media::MarcaPredeterminada(toro, segunda);
  // The marks are joined in key order, so "010" says in one comparison that the second photo is
  // marked and its neighbours are not.
  EXPECT_EQ(carpeta.bd().scalar("SELECT group_concat(predeterminada, '') FROM (SELECT predeterminada FROM T_FOTOS "
                                "WHERE A_FICHAS = ? ORDER BY A_FOTOS)",
                                {toro}).toString(),
            "010");
  // The other animal keeps its own default photo: the marks are cleared for one animal, not for
  // the whole table.
  EXPECT_EQ(carpeta.bd().scalar("SELECT predeterminada FROM T_FOTOS WHERE A_FICHAS = ?", {otro}).toInt(), 1);
}

TEST_F(Medios, LosNombresGuardadosNuncaSalenDeSuCarpeta) {
  creaJpg(carpeta.ruta() + "/secreto.jpg");
  // Stored names must be bare file names. Parent steps, subfolders, absolute paths and drive
  // letters are refused, and so are backslashes, even on systems where a backslash is an ordinary
  // character in a name.
  for (const QString n : {"../secreto.jpg", "sub/x.jpg", "..", "/etc/passwd", "C:\\x.jpg", "a\\..\\b.jpg", ""}) {
    SCOPED_TRACE(n.toStdString());
    EXPECT_EQ(media::RutaFoto(n), QString());
    EXPECT_FALSE(media::ExisteFoto(n));
    EXPECT_EQ(media::RutaVideo("/", "videos", n), QString());
  }
  EXPECT_EQ(media::RutaFoto("12f00.jpg"), QDir(media::CarpetaFotos()).filePath("12f00.jpg"));
  // The drive's first character and the folder stored without it.
  EXPECT_EQ(media::RutaVideo("/ [DATOS]", "srv/videos", "ABC005M123V01.avi"), "/srv/videos/ABC005M123V01.avi");
  EXPECT_EQ(media::RutaVideo("/", "", "ABC005M123V01.avi"), "/ABC005M123V01.avi");
  media::Video v{toro, 0, "../../etc/passwd", "t", "d"};
  // The same rule holds when a video is stored, so a name that leads out of its folder is refused
  // before it becomes a row.
  EXPECT_THROW(media::AnadeVideo(v), media::Error);
}

TEST_F(Medios, SoloSeAbrenYGuardanEnlacesHttpYHttps) {
  struct Caso {
    const char* url;
    bool valido;
  };
  for (const Caso c : {Caso{"http://videos.ejemplo/faena", true}, Caso{"  https://v.ejemplo/x?t=1  ", true},
                       Caso{"file:///etc/passwd", false}, Caso{"javascript:alert(1)", false},
                       Caso{"ftp://v.ejemplo/x", false}, Caso{"videos.ejemplo/faena", false}, Caso{"http://", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(media::EnlaceValido(c.url), c.valido);
  }
  QStringList abiertos;
  // The opener is replaced by one that only records, so the test launches no browser and can see
  // exactly which addresses would have been handed over.
  media::fijaAbridor([&](const QString& u) {
    abiertos << u;
    return true;
  });
  EXPECT_FALSE(media::AbreEnlace("file:///etc/passwd"));
  EXPECT_FALSE(media::AbreEnlace("javascript:alert(1)"));
  EXPECT_TRUE(media::AbreEnlace("  https://v.ejemplo/x  "));
  // The recorder holds a reference to a local list, so it is removed before that list goes out of
  // scope.
  media::fijaAbridor({});
  // Only the valid address reached the opener, and without its surrounding blanks; the two refused
  // ones stopped before it.
  EXPECT_EQ(abiertos, QStringList{"https://v.ejemplo/x"});
  try {
    media::GuardaEnlace(toro, {}, "Faena", "file:///etc/passwd", true);
    FAIL();
  } catch (const media::Error& e) {
    EXPECT_EQ(e.texto(), media::kEnlaceNoValido);
  }
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_VIDEOS_URL").toInt(), 0);
}

TEST_F(Medios, EnlacesUnicosPorDescripcionSalvoElQueSeEdita) {
  const qint32 otro = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "H", "7", QDate(2006, 1, 1));
  // The last argument tells a new link (true) from a change (false), and for a change the second
  // one names the link by its former description. The blanks around this description are dropped
  // on saving, as the later calls find it as "Faena 2019".
  media::GuardaEnlace(toro, {}, "  Faena 2019 ", "http://v.ejemplo/1", true);
  media::GuardaEnlace(toro, {}, "Tentadero", "http://v.ejemplo/2", true);
  media::GuardaEnlace(otro, {}, "Faena 2019", "http://v.ejemplo/3", true);
  // Descriptions are compared without regard to case and within one animal: "faena 2019" clashes
  // with the bull's own link, while the other animal could use the same words just above.
  EXPECT_THROW(media::GuardaEnlace(toro, {}, "faena 2019", "http://v.ejemplo/4", true), media::Error);
  // Changing only the address of the link being edited is allowed.
  media::GuardaEnlace(toro, "Faena 2019", "Faena 2019", "http://v.ejemplo/nuevo", false);
  // Being edited excuses a link only from clashing with itself; taking the description of the
  // bull's second link is still refused.
  EXPECT_THROW(media::GuardaEnlace(toro, "Faena 2019", "Tentadero", "http://v.ejemplo/5", false), media::Error);
  media::GuardaEnlace(toro, "Faena 2019", "Faena 2020", "http://v.ejemplo/nuevo", false);
  // Password is tested with IS NULL inside the query because a null would also read as an empty
  // string through toString. The 0 expected below means that a value is stored, not a null.
  const auto rs = carpeta.bd().snapshot(
      "SELECT Titulo, URL, Usuario, Password IS NULL FROM T_VIDEOS_URL WHERE A_Fichas = ? ORDER BY Titulo", {toro});
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.filas()[0][0].toString(), "Faena 2020");
  EXPECT_EQ(rs.filas()[0][1].toString(), "http://v.ejemplo/nuevo");
  EXPECT_EQ(rs.filas()[0][2].toString(), "");
  EXPECT_EQ(rs.filas()[0][3].toInt(), 0);
  EXPECT_EQ(rs.filas()[1][1].toString(), "http://v.ejemplo/2");
  media::BorraEnlace(toro, "Tentadero");
  // Three links were added and one deleted. The two left are the bull's renamed one and the other
  // animal's.
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_VIDEOS_URL").toInt(), 2);
}

TEST_F(Medios, LaAccesibilidadDeLosMediosNoSeBloqueaConUnaCarpetaLenta) {
  auto falsos = std::make_shared<VolumenesFalsos>();
  vol::fijaProveedor(falsos);
  const QString hay = carpeta.ruta() + "/videos";
  QDir().mkpath(hay);
  const QString lenta = carpeta.ruta() + "/red";
  QDir().mkpath(lenta);
  // The folder does exist; it is only declared slow to the false provider. That separates a folder
  // that does not answer in time from one that is not there.
  falsos->lentas << lenta;
  auto medio = [&](const QString& unidad, const QVariant& ruta, const QVariant& hayRuta) {
    return carpeta.bd().insert("T_MEDIOS", {{"TITULO", "m"}, {"UNIDAD", unidad}, {"RUTADIRECTORIO", ruta},
                                            {"HAYRUTA", hayRuta}});
  };
  // The first three media start with the flag opposite to the expected result, so a row that the
  // update skipped would fail its check.
  const qint64 a = medio("/ [DATOS]", hay, 0);
  const qint64 b = medio("/", carpeta.ruta() + "/no-esta", 1);
  const qint64 c = medio("/", lenta, 1);
  const qint64 d = medio("/", db::nulo(), db::nulo());
  media::ActualizaRutasMedios(100);
  auto hayRuta = [&](qint64 id) { return carpeta.bd().scalar("SELECT HAYRUTA FROM T_MEDIOS WHERE A_MEDIO = ?", {id}); };
  EXPECT_EQ(hayRuta(a).toInt(), 1);
  EXPECT_EQ(hayRuta(b).toInt(), 0);
  // A folder that is too slow counts as unreachable, although it exists.
  EXPECT_EQ(hayRuta(c).toInt(), 0);
  // A medium without a folder has nothing to check, so its flag stays null instead of turning into
  // 0.
  EXPECT_TRUE(hayRuta(d).isNull());
}

TEST_F(Medios, RepararUnMedioCambiaMedioYVideosDeUnaVez) {
  vol::fijaProveedor(std::make_shared<VolumenesFalsos>());
  const qint64 finca = carpeta.bd().insert(
      "T_MEDIOS", {{"TITULO", "Finca"}, {"UNIDAD", "D:"}, {"RUTADIRECTORIO", "D:\\Videos"}, {"HAYRUTA", 0}});
  const qint64 otro = carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Otro"}, {"RUTADIRECTORIO", "E:\\V"}});
  // The three videos share drive, folder and file name, so only the key of their medium can decide
  // which ones the repair moves.
  for (const qint64 m : {finca, finca, otro})
    carpeta.bd().insert("T_VIDEOS", {{"A_FICHAS", toro}, {"A_MEDIO", m}, {"UNIDAD", "D:"}, {"RUTADIRECTORIO", ":\\Videos"},
                                     {"NOMBREARCHIVO", "ABC005M123V01.avi"}});
  const QString nueva = carpeta.ruta() + "/Archivo/Videos";
  EXPECT_THROW(media::ReparaMedio(finca, nueva), media::Error);  // not there yet
  QDir().mkpath(nueva);
  // The repair touches the medium and its videos, and a failure halfway must leave neither
  // changed; otherwise the videos would point to a folder other than their medium's.
  EXPECT_EQ(compruebaAtomicidad(carpeta.bd(), [&] { media::ReparaMedio(finca, nueva); }), 2);
  media::ReparaMedio(finca, nueva);
  const auto m = carpeta.bd().snapshot("SELECT * FROM T_MEDIOS WHERE A_MEDIO = ?", {finca});
  EXPECT_EQ(m.campo("RUTADIRECTORIO").toString(), nueva);
  EXPECT_EQ(m.campo("HAYRUTA").toInt(), 1);
  // Serial and drive type are the ones the false volumes give: a repair also records the volume on
  // which the new folder lies.
  EXPECT_EQ(m.campo("nserie").toString(), "ABCD");
  EXPECT_EQ(m.campo("DRIVERTYPE").toString(), "3");
  const auto v = carpeta.bd().snapshot("SELECT * FROM T_VIDEOS ORDER BY A_VIDEO");
  // A video keeps drive and folder in separate columns, so the check joins them through RutaVideo,
  // as a reader of the row would.
  EXPECT_EQ(media::RutaVideo(v.campo("UNIDAD").toString(), v.campo("RUTADIRECTORIO").toString(), "x.avi"),
            nueva + "/x.avi");
  // The third video belongs to the other medium and keeps its old folder.
  EXPECT_EQ(v.filas()[2][v.columnas().indice("RUTADIRECTORIO")].toString(), ":\\Videos");
}

TEST_F(Medios, BorrarUnMedioSeLlevaSusVideosYNingunArchivo) {
  const qint64 m = carpeta.bd().insert("T_MEDIOS", {{"TITULO", "Finca"}, {"RUTADIRECTORIO", carpeta.ruta()}});
  carpeta.bd().insert("T_VIDEOS", {{"A_FICHAS", toro}, {"A_MEDIO", m}, {"NOMBREARCHIVO", "foto.jpg"}});
  // Both the medium and its videos are deleted, and a failure in between must undo both, so no
  // video is left with a medium that no longer exists.
  EXPECT_EQ(compruebaAtomicidad(carpeta.bd(), [&] { media::BorraMedio(m); }), 2);
  media::BorraMedio(m);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_VIDEOS").toInt(), 0);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_MEDIOS").toInt(), 0);
  EXPECT_TRUE(QFile::exists(origen));
}

TEST_F(Medios, SerieDelVolumenEnSuFormaGuardada) {
  // Only the part before the hyphen counts, in capitals and without leading zeros: 0000abcd
  // becomes ABCD. A serial made of zeros keeps one of them.
  EXPECT_EQ(vol::FormaSerie("0000abcd-1234"), "ABCD");
  EXPECT_EQ(vol::FormaSerie("FFFFFFFF"), "FFFFFFFF");
  EXPECT_EQ(vol::FormaSerie("00000000"), "0");
  EXPECT_EQ(vol::FormaSerie(""), "0");
}

TEST_F(Medios, LosArchivosDeVideoDelAnimalLlevanDosCaracteresTrasLaV) {
  const QString dir = carpeta.ruta() + "/videos";
  QDir().mkpath(dir);
  for (const char* n : {"ABC021M045V01.avi", "abc021m045v02.MPG", "ABC021M045V2.avi", "XYZ021H001V01.avi"}) {
    QFile f(dir + "/" + n);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Case does not matter in code or extension, and names come back as written on disk. V2 has a
  // single character after the V and is left out, as is the file of another animal.
  EXPECT_EQ(media::ArchivosVideo(dir, "ABC021M045"), (QStringList{"ABC021M045V01.avi", "abc021m045v02.MPG"}));
}

TEST_F(Medios, ElAjusteMantieneLaProporcionYCentra) {
  // 300 × 100 in a 200 × 100 box shrinks by 2/3 to 200 × 67, and the 33 pixels left over put the
  // top at 16.
  EXPECT_EQ(media::Ajuste({300, 100}, {200, 100}), QRect(0, 16, 200, 67));
  // Small pictures are enlarged: 10 × 20 grows five times to 50 × 100, with 75 pixels on either
  // side.
  EXPECT_EQ(media::Ajuste({10, 20}, {200, 100}), QRect(75, 0, 50, 100));
  EXPECT_EQ(media::Ajuste({}, {200, 100}), QRect());
}

// ---- The photo report

class Reportaje : public Medios {
 protected:
  // The base SetUp goes first, because the second herd is added to the database that it prepares.
  void SetUp() override {
    Medios::SetUp();
    otra = anadeGanaderia(carpeta.bd(), "XYZ", "Otra");
    dir = carpeta.ruta() + "/reportaje";
  }
  QString foto(const QString& n) { return creaJpg(dir + "/" + n); }
  // Reads the log in the order of insertion, one line for each picture as file|code|result. A
  // picture that found no animal has an empty code, which gives two bars in a row.
  QStringList log() {
    QStringList r;
    const auto rs = carpeta.bd().snapshot("SELECT archivo, codejem, Resultado FROM T_REPORTAJE ORDER BY rowid");
    for (const auto& f : rs.filas())
      r << f[0].toString() + "|" + f[1].toString() + "|" + f[2].toString();
    return r;
  }
  qint32 otra = 0;
  QString dir;
};

TEST_F(Reportaje, CadaFotoVaAlAnimalDeSuCodigoEnCualquierGanaderia) {
  // Born in October 2004: cattle year 2005; another in July 2005: 2006.
  const qint32 vaca = anadeAnimal(carpeta.bd(), otra, "XYZ", "H", "7", QDate(2004, 10, 1));
  const qint32 julio = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "H", "8", QDate(2005, 7, 1));
  // Two animals with the same code: the first one takes the picture.
  const qint32 gemelo1 = anadeAnimal(carpeta.bd(), ganaderia, "ABC", "M", "9", QDate(2005, 1, 1));
  // The second twin is written in lower case and with its number padded, yet it has the same code
  // as the first once both are normalised.
  anadeAnimal(carpeta.bd(), otra, "abc", "m", "009", QDate(2005, 2, 1));
  for (const char* n : {"ABC005M123.jpg", "abc005m123 lateral.JPG", "XYZ005H007.jpg", "ABC006H008.jpg",
                        "ABC005H008.jpg", "ABC005M009.jpg", "NADA.jpg", "ABCxx5M123.jpg", "ABC005M1234.jpg"})
    foto(n);
  QFile(dir + "/notas.txt").open(QIODevice::WriteOnly);
  foto("ABC005M123.jpeg");
  const QStringList nombres = media::FotosReportaje(dir);
  // Only the nine .jpg names are offered, in either case; the text file and the .jpeg are passed
  // over.
  EXPECT_EQ(nombres.size(), 9);
  const auto r = media::ImportaFotosReportaje(dir, nombres);
  // Six names lead to an animal. The other three do not: ABC005H008 has the wrong cattle year, and
  // NADA and ABCxx5M123 hold no code.
  EXPECT_EQ(r.incluidas, 6);
  EXPECT_EQ(r.noIncluidas, 3);
  QStringList esperado;
  // The expected log follows the order of the names as listed, so the test does not depend on how
  // the folder is sorted.
  for (const QString& n : nombres) {
    QString linea;
    if (n.startsWith("abc005m123") || n == "ABC005M123.jpg") linea = "|ABC005M123|Incluida con éxito";
    else if (n == "XYZ005H007.jpg") linea = "|XYZ005H007|Incluida con éxito";
    else if (n == "ABC006H008.jpg") linea = "|ABC006H008|Incluida con éxito";
    else if (n == "ABC005M009.jpg") linea = "|ABC005M009|Incluida con éxito";
    else if (n == "ABC005M1234.jpg") linea = "|ABC005M123|Incluida con éxito";  // the tenth character ends the code
    else linea = "||No se ha incluido";
    esperado << n + linea;
  }
  EXPECT_EQ(log(), esperado);
  auto cuenta = [&](qint32 a) {
    return carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS WHERE A_FICHAS = ? AND predeterminada = 1 AND "
                               "titulo = 'Reportaje Ferrumba'", {a}).toInt();
  };
  // Two names with the plain code, one of them in lower case, and the one with an extra digit all
  // go to the bull.
  EXPECT_EQ(cuenta(toro), 3);
  EXPECT_EQ(cuenta(vaca), 1);
  EXPECT_EQ(cuenta(julio), 1);
  EXPECT_EQ(cuenta(gemelo1), 1);
  EXPECT_EQ(fotos().size(), 6);
  const auto filas = carpeta.bd().snapshot("SELECT archivo FROM T_FOTOS");
  for (const auto& f : filas.filas())
    EXPECT_TRUE(media::ExisteFoto(f[0].toString()));
  // Again: new names for the same pictures, and only the new log.
  media::ImportaFotosReportaje(dir, {"ABC005M123.jpg"});
  EXPECT_EQ(log(), QStringList{"ABC005M123.jpg|ABC005M123|Incluida con éxito"});
  EXPECT_EQ(fotos().size(), 7);
}

TEST_F(Reportaje, UnFalloDejaTodoComoEstabaYUnaCancelacionGuardaLoHecho) {
  for (const char* n : {"ABC005M123.jpg", "ABC005M123b.jpg", "ABC005M123c.jpg"}) foto(n);
  const QStringList nombres = {"ABC005M123.jpg", "ABC005M123b.jpg", "ABC005M123c.jpg"};
  carpeta.bd().execute("INSERT INTO T_REPORTAJE (archivo) VALUES ('anterior.jpg')");
  const QString antes = volcado(carpeta.bd());
  {
    FalloEscritura f(4);  // the second picture's photo row
    EXPECT_THROW(media::ImportaFotosReportaje(dir, nombres), db::Error);
  }
  // The photo row of the first picture is undone too, and the former log is back, although an
  // import replaces it.
  EXPECT_EQ(volcado(carpeta.bd()), antes);
  // The first picture had already been copied when the second one failed, so its file has to be
  // removed as well.
  EXPECT_TRUE(fotos().isEmpty());
  // The callback answers false from 2 on. Unlike a failure, that keeps the two pictures already
  // done, with their files, rows and log lines.
  const auto r = media::ImportaFotosReportaje(dir, nombres, [](int n) { return n < 2; });
  EXPECT_TRUE(r.cancelado);
  EXPECT_EQ(log().size(), 2);
  EXPECT_EQ(fotos().size(), 2);
  EXPECT_EQ(carpeta.bd().scalar("SELECT count(*) FROM T_FOTOS").toInt(), 2);
}

// A picture too big or that cannot be decoded says so in its frame.
TEST_F(Medios, ElMarcoDiceQueNoPuedeMostrarLaImagen) {
  const QString bomba = carpeta.ruta() + "/origen/bomba.png", rota = carpeta.ruta() + "/origen/rota.png";
  escribeArchivo(bomba, png(60000, 60000));
  // The header is sound, so the frame accepts the file and starts to load it; the fault appears
  // only on decoding. The oversized one above is refused at once, from its measurements.
  escribeArchivo(rota, png(200, 100, QByteArray(64, 'x')));  // a sane size, pixels garbled
  media::MarcoFoto marco("marco");
  marco.resize(300, 200);
  marco.show();
  EXPECT_FALSE(marco.muestra(bomba));
  EXPECT_EQ(marco.aviso(),
            "No se puede mostrar la imagen \"bomba.png\": mide 60000 × 60000 píxeles y el programa no "
            "muestra imágenes de más de 100 megapíxeles.");
  ASSERT_TRUE(marco.muestra(rota));
  // Loading ends in the event loop, which qWait keeps running. The wait is bounded at about two
  // seconds, so a load that never finishes fails the test instead of hanging it.
  for (int i = 0; i < 200 && marco.cargando(); ++i) QTest::qWait(10);
  EXPECT_EQ(marco.aviso(),
            "No se puede mostrar la imagen \"rota.png\": el archivo está dañado o el equipo no tiene "
            "memoria suficiente para leerlo.");
  ASSERT_TRUE(marco.muestra(origen));
  for (int i = 0; i < 200 && marco.cargando(); ++i) QTest::qWait(10);
  // The same frame is used throughout, so this also shows that a good picture clears the earlier
  // warning.
  EXPECT_EQ(marco.aviso(), "");
  EXPECT_FALSE(marco.imagen()->pixmap().isNull());
}

}  // namespace
